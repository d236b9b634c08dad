#pragma once

class QObject;

namespace Zelk::Studies {

class Study;

// The stripping check after an open: every set-up model whose stages differ and whose set-up
// distance table lacks rows has its current positions stored in its current stage and the table
// computed again (through the registered calculator; nothing without one). progressDialog may be
// null. GUI thread.
void CalculateSetupDistances(Study& study, QObject* progressDialog);

} // namespace Zelk::Studies
