#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;
class PickToolCanvas;

// A mouse event as a 3D view hands it to a tool: the pointer in the view's normalised coordinates,
// the view matrix, the pointer's ray in scene coordinates, and the range of object types the view
// picks on.
struct PickToolEvent {
    float x = 0.0f;
    float y = 0.0f;
    const Math::Matrix* view = nullptr;
    Math::Point rayStart;
    Math::Vector rayDirection;
    unsigned firstType = 0;
    unsigned lastType = 0;
    // The press of this drag picked a point on a model for the tool, and the button is still held.
    bool afterPick = false;
};

// What one pick tool does with the points the views pick and with the gestures the views hand it
// while it is the scene's current tool.
// Handlers hold no state of their own: what a tool has picked so far lives in the scene's
// parameter block, so undo brings it back with the tool. The defaults are a tool that takes nothing.
class PickToolHandler {
public:
    PickToolHandler() = default;
    PickToolHandler(const PickToolHandler&) = delete;
    PickToolHandler& operator=(const PickToolHandler&) = delete;
    virtual ~PickToolHandler();

    // What a press on the X-ray tracing grabbed: a landmark, a soft-tissue contour's point or a
    // help line's end.
    struct TracingGrab {
        bool helpLine = false;
        int line = -1;
        int point = -1;
        int landmark = -1;
    };

    // Whether a pick is used now: the tab or page that offers the tool is shown and the point has
    // somewhere to go. The views show the tool's hint and pick on objects only then.
    virtual bool IsAvailable(const Geometry& scene) const;
    // A point picked on an object while the tool is available; false when the tool refused it.
    virtual bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const;
    // A press over a view that shows the objects, before the view's own use of it; true when the
    // tool grabbed something, so the press goes no further.
    virtual bool Press(Geometry& scene, const PickToolEvent& event) const;
    // The mouse moved with a button held over a view; true when the tool took the move, so the
    // view does not turn.
    virtual bool Move(Geometry& scene, const PickToolEvent& event) const;
    // The button went up, or the layout ended the drag; the tool that had the press gets it.
    virtual void Release(Geometry& scene) const;
    // The mouse moved with no button held over a view that shows the objects: the cursor (a file
    // of the views' cursors) for what the tool would grab there; null leaves the cursor to the view.
    virtual const char* Hover(Geometry& scene, const PickToolEvent& event) const;
    // A point picked on the volume rendering.
    virtual bool AddVolumePoint(Geometry& scene, const Math::Point& position) const;
    // A point of the slice and panoramic views, where no object lies under the pointer.
    virtual bool AddSlicePoint(Geometry& scene, const Math::Point& position) const;
    // The measurements page lists what the tool makes; the slice views pick for it there.
    virtual bool IsMeasurementPageTool() const;
    // The tool takes single points on the volume rendering as well as on the model.
    virtual bool TakesVolumePoints() const;
    // The tool's overlay while a view paints: its hint lines in the 3D views, its marks on the slice
    // views' sections. By default none.
    virtual void Draw(const Geometry& scene, PickToolCanvas& canvas) const;
    // A press the scene takes beside the objects at (x, y) (normalised view coordinates): true when
    // the tool has a point there (out, scene coordinates) for the view to add. By default a press
    // on the X-ray picture in the tracing mode goes to the tracing.
    virtual bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const;
    // The point PickBesideObjects gave, as the view's layout hands it on; false when the tool took
    // none. By default none is taken.
    virtual bool AddPointBesideObjects(Geometry& scene, const Math::Point& position) const;

    // On the cephalometric tracing of the X-ray picture:
    // A click; false leaves it to the landmark placement. With selectOnly the click only chooses
    // what lies under it.
    virtual bool PressOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing,
        const Math::GeometryObjectPoint& point, bool selectOnly) const;
    // A press where no landmark lies; true when it grabbed a contour point or a help line end.
    virtual bool GrabOnTracing(Cephalometry::Cephalometry& tracing, const Math::Point& position, TracingGrab& grab) const;
    // A drag of what the press grabbed to a point of the picture; the first move opens its undo
    // step. By default a grabbed landmark follows and nothing else does.
    virtual void DragOnTracing(Geometry& scene, Cephalometry::Cephalometry& tracing, const TracingGrab& grab,
        const Math::Point& to, bool firstMove) const;
    // A press of the pen on the tracing, in the primary mouse mode or another: what it began.
    virtual TracingStroke BeginStroke(Geometry& scene, Cephalometry::Cephalometry& tracing, const Math::GeometryObjectPoint& point,
        bool primaryMode) const;
};

} // namespace Zelk::Geometry
