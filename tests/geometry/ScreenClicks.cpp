#include "ScreenClicks.h"

#include <cmath>

namespace ScreenClicks {

using Zelk::Math::PointD;
using Zelk::Math::VectorD;

namespace {

// The perspective view's near and far planes, mm from the eye.
constexpr double kNear = 1.0, kFar = 1000.0;
// The orthographic view's depth range round the point it looks at, mm.
constexpr double kDepthRange = 1000.0;
// Every object type a pick may meet, as the step's view lets it.
constexpr unsigned kAllPickTypes = 0xFFFFFFFEu;

// The screen's right and up ways for a camera, across its eyeward.
void ScreenAxes(const VectorD& eyeward, VectorD& right, VectorD& up)
{
    const VectorD helper = std::abs(eyeward.y) < 0.9 ? VectorD(0.0, 1.0, 0.0) : VectorD(1.0, 0.0, 0.0);
    right = helper.Cross(eyeward);
    right.Normalize();
    up = eyeward.Cross(right);
    up.Normalize();
}

} // namespace

Zelk::Math::Matrix Camera::ViewMatrix() const
{
    VectorD toward = eyeward;
    toward.Normalize();
    VectorD right, up;
    ScreenAxes(toward, right, up);
    // In the camera's frame: across the screen in mm, and into the scene from the eye (or from the
    // point looked at less half the depth range).
    const VectorD into = -toward;
    const double depth = distance > 0.0 ? distance : 0.5 * kDepthRange;
    Zelk::Math::Matrix frame;
    const VectorD rows[3] = { right, up, into };
    for (int r = 0; r < 3; ++r) {
        frame[0 + r] = rows[r].x;
        frame[4 + r] = rows[r].y;
        frame[8 + r] = rows[r].z;
        frame[12 + r] = -(rows[r].x * lookAt.x + rows[r].y * lookAt.y + rows[r].z * lookAt.z) + (r == 2 ? depth : 0.0);
    }
    // Onto the normalised screen: pixelsPerMm at the point looked at.
    const double sx = pixelsPerMm / (kViewWidth / 2), sy = pixelsPerMm / (kViewHeight / 2);
    Zelk::Math::Matrix projection;
    if (distance > 0.0) {
        projection[0] = sx * distance;
        projection[5] = sy * distance;
        projection[10] = (kFar + kNear) / (kFar - kNear);
        projection[11] = 1.0;
        projection[14] = -2.0 * kFar * kNear / (kFar - kNear);
        projection[15] = 0.0;
    } else {
        projection[0] = sx;
        projection[5] = sy;
        projection[10] = 1.0 / kDepthRange;
    }
    projection.Multiply(frame);
    return projection;
}

ScreenClick ClickOn(const Camera& camera, const PointD& place, double right, double up)
{
    VectorD toward = camera.eyeward;
    toward.Normalize();
    VectorD across, high;
    ScreenAxes(toward, across, high);
    const PointD aimed = place + across * right + high * up;
    Zelk::Math::Point at(aimed);
    at.Transform(camera.ViewMatrix());
    ScreenClick click;
    click.camera = camera;
    click.x = at.x;
    click.y = at.y;
    return click;
}

bool Pick(Zelk::Geometry::Geometry& scene, const ScreenClick& click, bool upper, Zelk::Math::GeometryObjectPoint& out)
{
    return scene.PickShownGeometryObjectPoint(click.x, click.y, click.camera.ViewMatrix(), out, 0u, kAllPickTypes, upper, !upper);
}

} // namespace ScreenClicks
