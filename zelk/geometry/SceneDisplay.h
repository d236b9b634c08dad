#pragma once

#include "zelk/geometry/SceneForward.h"
#include "zelk/geometry/SceneTools.h"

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
    // The tools the shown tabs run on this scene (SceneTools.h): view state, never undone or saved.
    // A tab starts its tools as one set and ends that set; a tool is on while a started set holds
    // it, and a set started again is started once. Starting or ending a set sends what its tools'
    // rules name, once for a whole call; a set already in that state sends nothing.
    virtual bool IsToolOn(SceneTool tool) const = 0;
    virtual void StartTools(SceneTools tools) = 0;
    virtual void EndTools(SceneTools tools) = 0;
    // Ends one set and starts another as one change (a tab moving from one page to the next).
    virtual void SwitchTools(SceneTools ended, SceneTools started) = 0;
    virtual bool AreCurvesDrawn() const = 0;

    // Layer 0 to 5; any other is ignored.
    virtual void SetImplantLayerSwitch(int layer, bool value) = 0;
    virtual void SetPicturePlane(
        int plane, int picture, bool flag, History::HistorySet* set)
        = 0;
    virtual void ResetPicturePlanes(bool flag, History::HistorySet* set) = 0;

    // Every object takes the colour (into set), then the objects rebuild their buffers.
    virtual void SetAllObjectsColor(const Math::Color& colour, History::HistorySet* set) = 0;
    virtual bool AreImplantsVisible() const = 0;
    virtual bool AreNervesVisible() const = 0;
    virtual void SetCutPermille(int permille) = 0;

    // Whether Shift was held when the tooth was chosen: the long-axis handles of its bracket show.
    virtual void SetBracketAxisHandles(bool on) = 0;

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
    // Settings and switches the tabs keep on the scene without undo (SceneDisplayState.h); made on
    // first use, one per scene.
    virtual SceneDisplayState& GetDisplayState() const = 0;
    virtual bool IsShowBracketsInArches() const = 0;
    // Bases hidden and the hidden side (0 none, 1 left, 2 right), set by SetHideBases and
    // SetHiddenSide: a change is one undo step of its own and refreshes the components and the views.
    virtual bool GetHideBases() const = 0;
    virtual void SetJawsVisibilityFlags(bool upper, bool lower) = 0;
    // The four manipulator switches: implants tab, 3D objects tab, segmentation editing, vectors tab.
    virtual void SetManipulatorSwitch(int which, bool on) = 0;
    virtual bool IsRefreshPending() const = 0;

    virtual void SetRestrictionPoints(bool lower, std::vector<Math::Point> points) = 0;
    // Unites the insert layers of the first two implants, each placed by its implant, into one new
    // object; the union and both parts join the object list with new type codes. Nothing with fewer
    // than two implants or when the union fails. False when nothing was added.
    virtual bool UniteFirstTwoImplants() = 0;
    // A scene that holds the jaws of two compared models.
    virtual void SetComparisonModel() = 0;
    virtual void InvalidateXRayTexture() = 0;
    virtual bool IsPictureFlagSet() const = 0;
    virtual void PaintAllObjects() = 0;
    // A mode of the scene takes presses where no object lies (GeometryPickingAdditional.cpp): the
    // tracing, the cut window's cut position, the arch-positioning points. The current tool takes
    // them besides (PickToolPoints::PickBesideObjects).
    virtual bool IsPickingBesideObjectsMode() const = 0;
    // Implants rebuild themselves from the insert dimensions; the scene repaints.
    virtual void RegenerateImplants() = 0;

    virtual const Math::Point& GetCutPosition() const = 0;
    // GUI thread, with the view's context current and its matrices loaded.
    virtual void PaintObjects(unsigned firstType, unsigned lastType, bool previewView) = 0;
    // Cutting polygon (GeometryCuttingPolygon.cpp). A corner that would make the outline cross
    // itself is refused, as is a first corner when the scene has no vertex to take the depth from.
    virtual bool AddViewPoint(const Math::Point& point, const Math::Vector& direction) = 0;
    virtual void PaintToothContours() = 0;
    virtual void PaintManipulator(bool first, bool second, bool third) = 0;
    // Whether the nearest visible surface under (x, y) belongs to the selection (an object, or an
    // object of the selected group).
    virtual bool IsOnSelected(const Math::Matrix& view, float x, float y) const = 0;
    virtual void SetCutPositionHint(bool shown) = 0;
    virtual void PaintIntraoralSetPoints() = 0;
    virtual void PaintToothContourPoints() = 0;
    // Handles: vertex i (0 .. n-1), the base centre n, the depth end n + 1, a ring n + 2. The ray
    // is the mouse's in scene coordinates.
    virtual bool CheckMoveCuttingPolygon(
        const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection, bool grab)
        = 0;
    virtual void SetCutPosition(const Math::Point& at) = 0;
    // Sub-passes of the object pass: the two auxiliary point lists (then brackets, motions, arches,
    // drill-guide region and set points), the drill-guide region, the selected object's set points.
    virtual void PaintAuxiliaryPoints() = 0;
    // 0: numbered green points, 1: blue points; nothing fills them yet.
    virtual std::vector<Math::Point>& GetAuxiliaryPoints(int list) = 0;
    virtual void MoveCuttingPolygon(
        const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection)
        = 0;
    virtual bool IsCuttingPolygonDragged() const = 0;
    // Mouse drags of the selection; a whole drag is one undo step, recorded at its first move.
    virtual void DragSelectedMove(
        const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
        = 0;
    // The arrow-key nudge of a view: one undo step for a run of presses.
    virtual void NudgeSelected(const Math::Matrix& view, float dx, float dy) = 0;
    virtual void DragSelectedScale(
        const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
        = 0;
    // The same as a view with its own jaws sees it: a jaw it hides takes no click, which goes on to
    // the jaw behind.
    virtual bool PickShownGeometryObjectPoint(float x, float y, const Math::Matrix& view,
        Math::GeometryObjectPoint& out, unsigned firstType, unsigned lastType, bool upperShown,
        bool lowerShown)
        = 0;
    // Hands the label to the observers at the point's normalised device coordinates.
    virtual void PaintText(const Math::Point& at, const wchar_t* text, int colour, int placement, float scale)
        = 0;
    virtual void PaintCuttingPolygon() = 0;
    virtual std::array<int, 200>& GetOcclusionHistogram() = 0;
    virtual const std::set<int>& GetCollidingObjects() const = 0;
    virtual void PaintDrillGuideRegion() = 0;
    // Frame passes of owned items (GeometryPaintFramePasses.cpp): the set-up distance labels, the
    // tooth contours and their points, the movement manipulator of the selection.
    virtual void PaintCurveValues() = 0;
    virtual void MoveCuttingPolygonFinished() = 0;
    virtual int GetCuttingPolygonHandle() const = 0;
    virtual void FinishSelectedMove() = 0;
    // Wheel over an axis arrow (handle 1, 2 or 4): shift along that axis.
    virtual void WheelMoveSelected(int& handle, int& delta) = 0;
    virtual void FinishSelectedScale() = 0;
    virtual bool PickPoint(
        float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out)
        = 0;
    // The filter of every pick: the jaw clip and the side clip of the parameters.
    virtual bool PassesClipPlanes(const Math::Point& ndcPoint, const Math::Matrix& view) const = 0;
    // The view shows a hint while set; the segmentation tab sets it when it opens the cut window.
    virtual bool IsCutPositionHintShown() const = 0;
    virtual void PaintOcclusionHistogram(int x, int y) = 0;
    virtual void PaintSuperimpositionModelPoints() = 0;

    virtual bool IsOcclusionColouringShown() const = 0;
    // Rows the aligners tab has selected; the tab keeps them here while the scene lives.
    virtual std::vector<int>& GetAlignerRowSelections() = 0;
    virtual void DragSelectedRotate(const Math::Matrix& view, const Math::Point& point, const Math::Vector& a,
        const Math::Vector& b, bool first)
        = 0;
    virtual void DragSelectedPivot(
        const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first)
        = 0;
    virtual int GetCuttingPolygonRingFlags() const = 0;
    virtual bool HasMovedSelection() const = 0;
    virtual void FinishSelectedRotate() = 0;
    virtual void FinishSelectedPivot() = 0;
    virtual void PaintSuperimpositionReferencePoints() = 0;
    virtual void PaintCoordinateSystemPoints() = 0;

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
