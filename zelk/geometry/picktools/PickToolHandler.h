#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/picktools/PickToolPoints.h"
#include "zelk/geometry/picktools/PickToolTracing.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::History {
class HistorySet;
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

// What one pick tool does while it is the scene's current tool: when it starts and ends, the
// gestures the views hand it, its drawing, and, through two small interfaces of their own, the
// points the views pick for it and its gestures on the X-ray tracing.
// Handlers hold no state of their own: what a tool has picked so far lives in the scene's
// parameter block, so undo brings it back with the tool. The defaults are a tool that takes nothing.
class PickToolHandler {
public:
    PickToolHandler() = default;
    PickToolHandler(const PickToolHandler&) = delete;
    PickToolHandler& operator=(const PickToolHandler&) = delete;
    virtual ~PickToolHandler();

    // The tool stops being the current one, or becomes it (again, when the switch names the current
    // tool): called by the scene's SwitchPickTool inside its change, so whatever they store is
    // recorded and undone with the switch. A tool clears the points it collects as it starts. By
    // default nothing happens.
    virtual void End(Geometry& scene) const;
    virtual void Start(Geometry& scene) const;
    // The tool's own action (the scene's TogglePickTool) switched it on or off: what the action does
    // beside the switch, recorded into set with it. By default nothing.
    virtual void Toggled(Geometry& scene, History::HistorySet& set) const;
    // Whether a pick is used now: the tab or page that offers the tool is shown and the point has
    // somewhere to go. The views show the tool's hint and pick on objects only then.
    virtual bool IsAvailable(const Geometry& scene) const;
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
    // The measurements page lists what the tool makes; the slice views pick for it there.
    virtual bool IsMeasurementPageTool() const;
    // The tool's overlay while a view paints: its hint lines in the 3D views, its marks on the slice
    // views' sections. By default none.
    virtual void Draw(const Geometry& scene, PickToolCanvas& canvas) const;
    // The points the views pick for the tool; by default it takes none.
    virtual const PickToolPoints& Points() const;
    // The tool's gestures on the X-ray tracing; by default those of the landmarks.
    virtual const PickToolTracing& Tracing() const;
};

} // namespace Zelk::Geometry
