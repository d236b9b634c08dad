#include "zelk/implants/ImplantLayer.h"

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
    if (numberOfSegments < 3 || numberOfSegments > 4096 || radiusVector.size() != heightVector.size())
        return false;
    for (std::size_t i = 0; i < radiusVector.size(); ++i)
        if (!std::isfinite(radiusVector[i]) || !std::isfinite(heightVector[i]) || radiusVector[i] < 0.0)
            return false;
    const double step = 2.0 * M_PI / double(numberOfSegments);
    double bottom = offset;
    for (std::size_t i = 0; i < radiusVector.size(); ++i) {
        const double radius = outerRadiusOverride ? outerRadius : radiusVector[i];
        const double top = bottom + heightVector[i];
        for (std::uint32_t k = 0; k < numberOfSegments; ++k) {
            const double a = step * k;
            const double b = step * (k + 1);
            const Math::Point p0(float(radius * std::cos(a)), float(radius * std::sin(a)), float(bottom));
            const Math::Point p1(float(radius * std::cos(b)), float(radius * std::sin(b)), float(bottom));
            const Math::Point p2(float(radius * std::cos(b)), float(radius * std::sin(b)), float(top));
            const Math::Point p3(float(radius * std::cos(a)), float(radius * std::sin(a)), float(top));
            triangles.insert(triangles.end(), { p0, p1, p2, p0, p2, p3 });
        }
        bottom = top;
    }
    return true;
}

} // namespace Zelk::Implants
