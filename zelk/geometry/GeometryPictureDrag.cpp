#include "zelk/geometry/Geometry.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"

namespace Zelk::Geometry {

namespace {

// Half the length of a bar of the cross drawn at the contour's pivot: the cross is the grip.
constexpr float kPivotCrossReach = 2.5f;

// The tracing whose current contour the picture's point control acts on; null when the picture
// shows no such control (outside cephalometry mode, or while two tracings are compared).
Cephalometry::Cephalometry* ControlledTracing(const Geometry& scene)
{
    if (!scene.IsCephalometryMode() || scene.IsCephalometryCompareMode())
        return nullptr;
    Cephalometry::Cephalometry* tracing = scene.GetCurrentCephalometry();
    return tracing && tracing->HasCurrentContour() ? tracing : nullptr;
}

// The picture points under the last screen point and under the cursor now; false when either
// misses the picture's plane.
bool PicturePointsOfStep(Geometry& scene, const Math::Matrix& view, const Math::Point& last,
    const Math::Vector& delta, Math::Point& from, Math::Point& to)
{
    Math::GeometryObjectPoint a, b;
    if (!scene.PickCephalometryPicturePoint(last.x, last.y, view, a, false)
        || !scene.PickCephalometryPicturePoint(last.x + delta.x, last.y + delta.y, view, b, false))
        return false;
    from = a.position;
    to = b.position;
    return true;
}

Math::Vector PictureStepVector(const Math::Point& from, const Math::Point& to)
{
    return Math::Vector(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace

bool Geometry::HasPictureControl() const
{
    return ControlledTracing(*this) != nullptr;
}

int Geometry::CheckPictureDrag(const Math::Matrix& view, float x, float y, bool rotate)
{
    const Cephalometry::Cephalometry* tracing = ControlledTracing(*this);
    Math::GeometryObjectPoint hit;
    // The plane of the picture, not the picture alone: the ring may reach past its edge.
    if (!tracing || !PickCephalometryPicturePoint(x, y, view, hit, false))
        return 0;
    if (rotate)
        return tracing->IsOnContourRing(hit.position) ? 1 : 0;
    const Math::Point& pivot = tracing->GetContours()[std::size_t(tracing->GetCurrentContour())].point;
    return Math::Distance(hit.position, pivot) <= kPivotCrossReach ? 2 : 0;
}

void Geometry::RotatePictureStep(
    const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
{
    Cephalometry::Cephalometry* tracing = ControlledTracing(*this);
    Math::Point from, to;
    if (!tracing || !PicturePointsOfStep(*this, view, last, delta, from, to))
        return;
    // The first call only records the step and where the turn starts; the second turns.
    if (first)
        tracing->StartContourRotation(from);
    tracing->RotateCurrentContour(to);
    if (first)
        NotifyModified();
}

void Geometry::MovePictureStep(
    const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
{
    Cephalometry::Cephalometry* tracing = ControlledTracing(*this);
    Math::Point from, to;
    if (!tracing || !PicturePointsOfStep(*this, view, last, delta, from, to))
        return;
    if (first)
        tracing->MoveCurrentContour(PictureStepVector(from, to));
    else
        tracing->MoveCurrentContourUnrecorded(PictureStepVector(from, to));
    if (first)
        NotifyModified();
}

void Geometry::MovePictureCenterStep(
    const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first)
{
    Cephalometry::Cephalometry* tracing = ControlledTracing(*this);
    Math::Point from, to;
    if (!tracing || !PicturePointsOfStep(*this, view, last, delta, from, to))
        return;
    if (first)
        tracing->MoveCurrentContourPivot(PictureStepVector(from, to));
    else
        tracing->MoveCurrentContourPivotUnrecorded(PictureStepVector(from, to));
    if (first)
        NotifyModified();
}

void Geometry::EndPictureHandle()
{
    // Every release of the rotate tool comes here; only a shown control has an arc to put away.
    Cephalometry::Cephalometry* tracing = ControlledTracing(*this);
    if (!tracing)
        return;
    tracing->EndContourRotation();
    NotifyRepaint();
}

} // namespace Zelk::Geometry
