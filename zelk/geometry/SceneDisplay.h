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


    // Members outside code calls besides those above.
    virtual int GetCutPermille() const = 0;
    // The four slice-frame pictures, 0 and 1 on +Y and -Y, 2 and 3 on +X and -X.
    virtual OpenGL::BigImageWithMatrix& GetSliceFrame(int index) const = 0;
    virtual bool IsComparisonModel() const = 0;
    // Colour-scanned models drawn in their scan colours (SetScanColorsShown); no undo.
    virtual bool AreScanColorsShown() const = 0;
    virtual int GetHiddenSide() const = 0;
    // Which of the seven bracket measurements the brackets draw, 1 to 7; 0 none. A plain value: no
    // undo, no notification; the views show it at their next repaint.
    virtual int GetBracketDisplayMode() const = 0;
    // The reference grid's display flag; no undo, no notification.
    virtual void SetGridShown(bool shown) = 0;
    // While the cut window is open the views show the cut plane at the cut position.
    virtual bool IsCutWindowMode() const = 0;
    virtual void SetArchesTabShown(bool shown) = 0;
    virtual void SetBracketsTabShown(bool shown) = 0;
    // Tab flags the picks look at.
    virtual void SetMotionTabShown(bool shown) = 0;
    // Settings and switches the tabs keep on the scene without undo (SceneDisplayState.h); made on
    // first use, one per scene.
    virtual SceneDisplayState& GetDisplayState() const = 0;
    virtual bool IsImplantsTabShown() const = 0;
    virtual bool IsShowBracketsInArches() const = 0;
    // Bases hidden and the hidden side (0 none, 1 left, 2 right), set by SetHideBases and
    // SetHiddenSide: a change is one undo step of its own and refreshes the components and the views.
    virtual bool GetHideBases() const = 0;
    virtual void SetJawsVisibilityFlags(bool upper, bool lower) = 0;
    // The four manipulator switches: implants tab, 3D objects tab, segmentation editing, vectors tab.
    virtual void SetManipulatorSwitch(int which, bool on) = 0;
    virtual bool IsArticulatorTabShown() const = 0;
    virtual bool IsRefreshPending() const = 0;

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
