#pragma once

namespace Zelk::Contours {

class ContourScene;
class CutTeethPreviewWindow;

// Process-wide state the segmentation tab shares with the scene. GUI thread only.

// Whether a finished edit of a 3D arch closes the contacts of its teeth; false at start, written
// only by the segmentation tab's check box.
bool* GetArchCollisionCheckFlag();
// The slot of the tab's cut-teeth window; null until a tab stores its window, and cleared again when
// that tab goes.
CutTeethPreviewWindow** GetCutTeethWindowSlot();
void SetCutTeethWindow(CutTeethPreviewWindow** slot, CutTeethPreviewWindow* window);
// Moves the slider of the window in the slot; nothing without one.
void SetCutTeethSliderValue(CutTeethPreviewWindow** slot, int value);
// The scene's way to the preview: the window in the slot follows its slider again when it shows the
// study of scene; nothing without a window.
void UpdateCutTeethPreviewOf(CutTeethPreviewWindow** slot, const ContourScene* scene);

} // namespace Zelk::Contours
