#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Point.h"

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Geometry {

class Geometry;

// What a pick tool does with the points the views pick for it; a tool that takes points implements
// this and hands it out as its handler's Points(). Stateless, as the handlers are. The defaults
// take nothing.
class PickToolPoints {
public:
    PickToolPoints() = default;
    PickToolPoints(const PickToolPoints&) = delete;
    PickToolPoints& operator=(const PickToolPoints&) = delete;

    // What a tool that takes no points answers.
    static const PickToolPoints& None();

    // A point picked on an object while the tool is available; false when the tool refused it.
    virtual bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const;
    // A point picked on the volume rendering.
    virtual bool AddVolumePoint(Geometry& scene, const Math::Point& position) const;
    // A point of the slice and panoramic views, where no object lies under the pointer.
    virtual bool AddSlicePoint(Geometry& scene, const Math::Point& position) const;
    // The tool takes single points on the volume rendering as well as on the model.
    virtual bool TakesVolumePoints() const;
    // A press the scene takes beside the objects at (x, y) (normalised view coordinates): true when
    // the tool has a point there (out, scene coordinates) for the view to add. By default a press
    // on the X-ray picture in the tracing mode goes to the tracing.
    virtual bool PickBesideObjects(
        Geometry& scene, float x, float y, const Math::Matrix& view, Math::Point& out) const;
    // The point PickBesideObjects gave, as the view's layout hands it on; false when the tool took
    // none. By default none is taken.
    virtual bool AddPointBesideObjects(Geometry& scene, const Math::Point& position) const;

protected:
    ~PickToolPoints() = default;
};

} // namespace Zelk::Geometry
