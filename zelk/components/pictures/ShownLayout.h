#pragma once

class QWidget;

namespace Zelk::Components {

class BaseViewWidget;

// The view layout on show in the main window; null without a window or a shown layout.
BaseViewWidget* FindShownLayout(QWidget* mainWindow);

} // namespace Zelk::Components
