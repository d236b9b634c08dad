#include "zelk/arches/ArchShape.h"

#include "zelk/arches/Arch.h"

namespace Zelk::Arches {

float ArchShape::GetLength(const Arch* arch) const
{
    if (!arch || Points.size() < 2)
        return 0.0f;
    const Math::Vector& s = arch->Parameters.Scale;
    double length = 0.0;
    for (std::size_t i = 1; i < Points.size(); ++i) {
        const Math::Point d = Points[i] - Points[i - 1];
        const Math::Point scaled(d.x * s.x, d.y * s.y, d.z * s.z);
        length += scaled.Distance(Math::Point());
    }
    return static_cast<float>(length);
}

} // namespace Zelk::Arches
