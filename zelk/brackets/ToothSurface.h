#pragma once

#include "zelk/math/Point.h"

#include <cstdint>
#include <vector>

namespace Zelk::Brackets {

// The mesh of the tooth an appliance sits on, in the tooth's own coordinates: vertex positions and
// three vertex indices per face.
struct ToothSurface {
    std::vector<Math::Point> vertices;
    std::vector<std::uint32_t> faces;

    // Every face index is below the vertex count.
    bool IsValid() const
    {
        if (faces.size() % 3 != 0)
            return false;
        for (std::uint32_t index : faces)
            if (index >= vertices.size())
                return false;
        return true;
    }
};

} // namespace Zelk::Brackets
