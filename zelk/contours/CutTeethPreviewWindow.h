#pragma once

namespace Zelk::Math {
class Point;
}
namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Contours {

class ContourScene;

// What the contour code needs of the teeth-segmentation tab's "Cut teeth" window: its slider
// (0 to 999, per mille of the arch) and its preview view. The window lives with the tab; the
// contour code reaches it only through the process-wide slot.
class CutTeethPreviewWindow {
public:
    virtual ~CutTeethPreviewWindow() = default;

    virtual int GetSliderValue() const = 0;
    virtual void SetSliderValue(int value) = 0;
    // Turns the preview view: camera translation, rotation angles in degrees, zoom; recorded into set.
    virtual void SetPreviewCamera(
        const Math::Point& translation, const Math::Point& angles, float zoom, History::HistorySet* set) = 0;
    // Redraws the preview view after the scene's section changed.
    virtual void RefreshPreview() = 0;
    // Moves the preview to the slider again when the window shows the study that holds scene; the
    // scene calls this after it changed what the section shows.
    virtual void UpdatePreviewOf(const ContourScene* scene) = 0;
};

} // namespace Zelk::Contours
