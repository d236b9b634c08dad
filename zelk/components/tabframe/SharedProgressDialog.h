#pragma once

namespace Zelk::Components {

class ProgressDialog;

// The one progress dialog of the scene's own calculations that run on the GUI thread: made on first
// use, without a parent, staying on top, application-modal, with no cancel button and a fixed size.
// Later calls answer the same dialog; it goes when the application's event loop ends.
ProgressDialog* GetSharedProgressDialog();

} // namespace Zelk::Components
