#pragma once

#include "zelk/contours/ContourCrownRegions.h"
#include "zelk/math/Edge.h"
#include "zelk/math/VectorD.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <utility>
#include <vector>

namespace Zelk::Contours {
class ToothContour;
}

namespace ContourTest {

// The label the contour job gives a tooth's crown faces, as mark and part number.
constexpr int kCrownLabelOffset = 11;

// The contours of a jaw cut into it as the contour job cuts them, once their points are anchored:
// every loop cut in one pass into the faces of part number 0, each seen along the one axis, and
// the crown each loop bounds labelled with its tooth index + 11 where the crown stays within its
// contour; what lies between loops and is no crown gets part number 255.
struct OnePassCut {
    std::vector<std::vector<std::vector<Zelk::Geometry::Edge>>> segments; // each contour's chains
    std::vector<int> failedSegment; // each contour's, -1 where it cut whole
    Zelk::Contours::CrownRegions regions;
    bool regionsFound = false;
    std::vector<int> taken; // the teeth whose crowns were labelled
};
OnePassCut CutCrownsInOnePass(std::vector<Zelk::Geometry::WorkingFace>& faces,
    std::vector<Zelk::Geometry::WorkingVertexD>& vertices, const std::vector<std::pair<int, const Zelk::Contours::ToothContour*>>& contours,
    const Zelk::Math::VectorD& axis);

} // namespace ContourTest
