#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Zelk::Implants {


double ImplantLayer::GetLength() const
{
    double length = 0.0;
    for (double height : heightVector)
        length += height;
    return length;
}

bool ImplantLayer::BuildMesh()
{
    triangles.clear();
    if (!meshFile.empty() || (radiusVector.empty() && heightVector.empty()))
        return true;
    // A catalogue profile has one radius more than heights, each segment running from one radius
    // to the next, and counts its segments; it is turned with a fixed number of sides.
    const bool catalogueProfile = IsCatalogueProfile();
    if (catalogueProfile && numberOfSegments != heightVector.size())
        return false;
    if (!catalogueProfile && (numberOfSegments < 3 || numberOfSegments > 4096 || radiusVector.size() != heightVector.size()))
        return false;
    for (double h : heightVector)
        if (!std::isfinite(h))
            return false;
    for (double r : radiusVector)
        if (!std::isfinite(r) || r < 0.0)
            return false;
    if (catalogueProfile && heightVector.empty())
        return true;
    // The profile from the axis at the bottom, up each step's side and across to the next step,
    // back to the axis at the top: turned about z it encloses the layer, so cutters and exports are
    // closed solids.
    struct ProfilePoint {
        double radius;
        double z;
        bool top; // part of the top step, which the top-segment angles tilt
    };
    const std::size_t steps = catalogueProfile ? 0 : radiusVector.size();
    std::vector<ProfilePoint> profile;
    profile.reserve(2 * radiusVector.size() + 2);
    double bottom = offset;
    if (catalogueProfile) {
        profile.push_back({ 0.0, bottom, false });
        for (std::size_t i = 0; i < radiusVector.size(); ++i) {
            profile.push_back({ outerRadiusOverride ? outerRadius : radiusVector[i], bottom, false });
            if (i < heightVector.size())
                bottom += heightVector[i];
        }
    }
    for (std::size_t i = 0; i < steps; ++i) {
        const double radius = outerRadiusOverride ? outerRadius : radiusVector[i];
        const bool top = steps > 1 && i + 1 == steps;
        if (i == 0)
            profile.push_back({ 0.0, bottom, top });
        profile.push_back({ radius, bottom, top });
        bottom += heightVector[i];
        profile.push_back({ radius, bottom, top });
    }
    profile.push_back({ 0.0, catalogueProfile ? profile.back().z : bottom, steps > 1 });
    const double topBase = heightVector.empty() ? bottom : bottom - heightVector.back();
    const bool tilted = steps > 1 && (topSegmentAngle != 0.0 || rotationAngle != 0.0);
    const double ty = topSegmentAngle * Math::kPi / 180.0;
    const double tz = rotationAngle * Math::kPi / 180.0;
    const auto place = [&](const ProfilePoint& p, double angle) {
        double x = p.radius * std::cos(angle);
        double y = p.radius * std::sin(angle);
        double z = p.z;
        if (tilted && p.top) {
            // About y, then about z, around the foot of the top step.
            const double h = z - topBase;
            const double x1 = x * std::cos(ty) + h * std::sin(ty);
            const double z1 = -x * std::sin(ty) + h * std::cos(ty);
            x = x1 * std::cos(tz) - y * std::sin(tz);
            y = x1 * std::sin(tz) + y * std::cos(tz);
            z = topBase + z1;
        }
        return Math::Point(float(x), float(y), float(z));
    };
    const std::uint32_t around = GetSidesAround();
    const double step = 2.0 * Math::kPi / double(around);
    triangles.reserve((profile.size() - 1) * around * 6);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const ProfilePoint& from = profile[i];
        const ProfilePoint& to = profile[i + 1];
        if (from.radius == to.radius && from.z == to.z)
            continue;
        for (std::uint32_t k = 0; k < around; ++k) {
            const double a = step * k;
            // The last segment ends on the very angle the first starts at, so the seam welds.
            const double b = step * ((k + 1) % around);
            const Math::Point p0 = place(from, a);
            const Math::Point p1 = place(from, b);
            const Math::Point p2 = place(to, b);
            const Math::Point p3 = place(to, a);
            // A corner on the axis makes one of the two triangles a sliver of no area.
            if (from.radius > 0.0)
                triangles.insert(triangles.end(), { p0, p1, p2 });
            if (to.radius > 0.0)
                triangles.insert(triangles.end(), { p0, p2, p3 });
        }
    }
    return true;
}

} // namespace Zelk::Implants
