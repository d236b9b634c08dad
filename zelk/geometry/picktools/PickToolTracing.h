#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

namespace Zelk::Cephalometry {
class Cephalometry;
}

namespace Zelk::Geometry {

class Geometry;

// What a pick tool does on the cephalometric tracing of the X-ray picture; the tracing's tools
// implement this and hand it out as their handler's Tracing(). Stateless, as the handlers are. By
// default a click is left to the landmark placement and a grabbed landmark follows the pointer.
class PickToolTracing {
public:
    PickToolTracing() = default;
    PickToolTracing(const PickToolTracing&) = delete;
    PickToolTracing& operator=(const PickToolTracing&) = delete;

    // What a tool with no tracing gestures of its own does.
    static const PickToolTracing& Landmarks();

    // What a press on the tracing grabbed: a landmark, a soft-tissue contour's point or a help
    // line's end.
    struct TracingGrab {
        bool helpLine = false;
        int line = -1;
        int point = -1;
        int landmark = -1;
    };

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
    virtual TracingStroke BeginStroke(Geometry& scene, Cephalometry::Cephalometry& tracing,
        const Math::GeometryObjectPoint& point, bool primaryMode) const;

protected:
    ~PickToolTracing() = default;
};

} // namespace Zelk::Geometry
