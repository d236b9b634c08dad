#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// What the scene shows and how: the work mode, the tabs shown, the camera, the picture planes,
// the cut and the visibility of curves, implants and nerves.
class SceneDisplay {
public:
    virtual WorkMode GetWorkMode() const = 0;
    virtual void SetBracketDisplayMode(int mode) = 0;

    // The camera of the current view, held back while an undo step replays.
    virtual void SetCameraXYZ(
        const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
        = 0;
    virtual void SetCamera(
        const Math::Vector& translation, const Math::Vector& rotation, float zoom, History::HistorySet* set)
        = 0;
    virtual void InvalidateObjects(bool geometry) = 0;
    virtual void SetWorkMode(WorkMode mode) = 0;
    virtual bool IsEditingAllowed() const = 0;
    virtual void SetDrillGuideTabShown(bool shown) = 0;
    virtual bool IsNotesTabShown() const = 0;
    virtual bool AreCurvesDrawn() const = 0;

    // Layer 0 to 5; any other is ignored.
    virtual void SetImplantLayerSwitch(int layer, bool value) = 0;
    virtual void SetPicturePlane(
        int plane, int picture, bool addToHistory, bool flag, History::HistorySet* set)
        = 0;
    virtual void ResetPicturePlanes(bool addToHistory, bool flag, History::HistorySet* set) = 0;

    // Every object takes the colour (into set), then the objects rebuild their buffers.
    virtual void SetAllObjectsColor(const Math::Color& colour, History::HistorySet* set) = 0;
    virtual bool AreImplantsVisible() const = 0;
    virtual bool AreNervesVisible() const = 0;
    virtual void SetCutPermille(int permille) = 0;

    // Whether Shift was held when the tooth was chosen: the long-axis handles of its bracket show.
    virtual void SetBracketAxisHandles(bool on) = 0;

    // Stays on once set: leaving the implants tab keeps the implant handles available.
    virtual void SetImplantsTabShown(bool shown) = 0;

protected:
    ~SceneDisplay() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneDisplay& DisplayOf(Geometry& scene);
const SceneDisplay& DisplayOf(const Geometry& scene);

// Draws the picture of each picture plane on its slice frame, see-through; a plane whose index names
// no picture of the scene's own list draws nothing. GUI thread, the view's context current.
void PaintPicturePlanes(Geometry& scene);

} // namespace Zelk::Geometry
