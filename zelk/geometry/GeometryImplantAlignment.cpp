/*
 * Lines up the selected implant, or the top of its abutment, with the first one marked as leading.
 * FindPair looks up both partners and World gives their scene matrices; AlignToLeading then
 * replaces the implant's placement, while AlignAbutment changes only the two angles of the
 * abutment top and reports the outcome.
 */
#include "zelk/geometry/GeometryImplantAlignment.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

// In degrees; a tilt of exactly 45 is still accepted.
constexpr double kWidestTilt = 45.0;

// A non-null implant pointer implies that the Moveable beside it was taken from the same index, so
// callers test just the implant pointers.
struct Pair {
    Moveable* selected = nullptr;
    SceneImplant* selectedImplant = nullptr;
    Moveable* leading = nullptr;
    SceneImplant* leadingImplant = nullptr;
};

Pair FindPair(const Geometry& scene, bool abutment)
{
    Pair pair;
    const std::vector<Moveable*>& implants = ItemsOf(scene).GetImplants();
    const int selected = ParametersOf(scene).GetParameters().selectedImplant;
    if (selected >= 0 && static_cast<std::size_t>(selected) < implants.size()) {
        pair.selected = implants[static_cast<std::size_t>(selected)];
        pair.selectedImplant = ItemsOf(scene).GetSceneImplant(selected);
    }
    for (std::size_t i = 0; i < implants.size(); ++i) {
        SceneImplant* implant = ItemsOf(scene).GetSceneImplant(static_cast<int>(i));
        if (implant && (abutment ? implant->IsLeadingAbutment() : implant->IsLeading())) {
            pair.leading = implants[i];
            pair.leadingImplant = implant;
            break;
        }
    }
    return pair;
}

Math::Matrix World(const Geometry& scene, const Moveable& implant)
{
    Math::Matrix m = ItemsOf(scene).GetGlobalMatrix();
    m.Multiply(implant.GetModelMatrix());
    return m;
}

} // namespace

// Gives the selected implant the leading one's rotation while the middle of its body stays in
// place.
void AlignToLeading(Geometry& scene)
{
    const Pair pair = FindPair(scene, false);
    if (!pair.selectedImplant || !pair.leadingImplant)
        return;
    const Math::Matrix ml = World(scene, *pair.leading);
    const Math::Matrix ms = World(scene, *pair.selected);
    Math::Point angles;
    ml.GetEulerAngles(angles);
    const float h = static_cast<float>(pair.selectedImplant->GetBodyLength(true));
    const Math::Point middle = Math::Point(0.0f, 0.0f, -h / 2.0f) * ms;
    Math::Matrix placement = ItemsOf(scene).GetGlobalMatrix();
    // Cancels the global matrix, because the points and angles used below are in scene
    // coordinates.
    if (!placement.Invert())
        return;
    placement.Translate(middle.x, middle.y, middle.z);
    placement.RotateZ(angles.z);
    placement.RotateY(angles.y);
    placement.RotateX(angles.x);
    // Puts the body's middle back on the pivot. For a length of 10 the middle is at z = -5; this
    // step lifts it to 0, where the rotations can't shift it.
    placement.Translate(0.0f, 0.0f, h / 2.0f);
    pair.selectedImplant->SetPlacement(placement);
    NotificationsOf(scene).NotifyRepaint();
    NotificationsOf(scene).NotifyComponentsChanged();
}

AbutmentAlignment AlignAbutment(Geometry& scene)
{
    const Pair pair = FindPair(scene, true);
    double leadingTilt = 0.0, leadingTurn = 0.0;
    if (!pair.selectedImplant || !pair.leadingImplant
        || !pair.leadingImplant->GetAbutmentTopAngles(leadingTilt, leadingTurn))
        return AbutmentAlignment::Nothing;
    const Math::Matrix ml = World(scene, *pair.leading);
    const Math::Matrix ms = World(scene, *pair.selected);
    // The leading abutment's top segment moved to the selected implant, in its own coordinates.
    Math::Matrix p = ms;
    if (!p.Invert())
        return AbutmentAlignment::Nothing;
    // Brings the leading origin onto the selected one, so only the direction differs: origins at x
    // = 10 and x = 30 give a shift of 20.
    const Math::Point shift = (Math::Point() * ms) - (Math::Point() * ml);
    p.Translate(shift.x, shift.y, shift.z);
    p.Multiply(ml);
    p.RotateY(static_cast<float>(leadingTilt));
    p.RotateZ(static_cast<float>(leadingTurn));
    const Math::Point a = Math::Point(0.0f, 0.0f, 1.0f) * p;
    const Math::Point o = Math::Point() * p;
    const double ax = double(a.x) - o.x, ay = double(a.y) - o.y, az = double(a.z) - o.z;
    const double r = std::sqrt(ax * ax + ay * ay);
    // Angle away from the z axis: (0, 0, 1) gives 90 - 90 = 0, and (1, 0, 0) gives 90 - 0 = 90,
    // which is too wide.
    const double tilt = 90.0 - std::atan2(az, r) * 180.0 / Math::kPi;
    if (std::fabs(tilt) > kWidestTilt)
        return AbutmentAlignment::TooWide;
    // Measured from x towards y: a lean along x gives 0, along y 90.
    const double turn = 90.0 - std::atan2(ax, ay) * 180.0 / Math::kPi;
    if (!pair.selectedImplant->SetAbutmentTopAngles(tilt, turn))
        return AbutmentAlignment::Nothing;
    return AbutmentAlignment::Aligned;
}

} // namespace Zelk::Geometry
