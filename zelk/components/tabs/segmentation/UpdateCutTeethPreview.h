#pragma once

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Contours {

class CutTeethPreviewWindow;

// Moves the cut-teeth preview to the slider of the window in the slot: the study's current scene
// cuts its teeth at that per mille of the upper arch, and the window's view turns to look at the
// arch point there, without an undo step. Nothing without a window, a study or a current scene.
void UpdateCutTeethPreview(CutTeethPreviewWindow** slot, Studies::Study* study);

} // namespace Zelk::Contours
