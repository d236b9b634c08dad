#pragma once

#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {

// Region a surgical drill guide is built from: plane points 0 to 2, outline points after them, and
// the guide's dimensions. Lives in the scene's parameter block so every edit of it undoes with it.
class DrillGuideRegion {
public:
    static constexpr float kDefaultHeight = 10.0f;
    static constexpr float kDefaultAdditionalHeight = 1.0f;
    static constexpr float kDefaultThickness = 2.0f;

    void Reset()
    {
        points.clear();
        height = kDefaultHeight;
        additionalHeight = kDefaultAdditionalHeight;
        thickness = kDefaultThickness;
    }

    std::vector<Math::Point> points;
    float height = kDefaultHeight;
    // Distance of the outline below the plane points, against the plane normal.
    float additionalHeight = kDefaultAdditionalHeight;
    float thickness = kDefaultThickness;
};

} // namespace Zelk::Geometry
