#pragma once

#include "zelk/math/Matrix.h"

#include <map>
#include <vector>

namespace Zelk::Geometry {

// A tooth's placements keyed by aligner position or treatment step.
using AlignerMatrixMap = std::map<int, Math::Matrix>;

// One entry per placement in key order: the number of the distinct placement it shows, 0 for the
// first and one more each time the placement differs from the one before.
std::vector<int> GetAlignerMatrixIndices(const AlignerMatrixMap& matrices);
// The number of distinct consecutive placements; 0 for none.
int CountDistinctAlignerMatrices(const AlignerMatrixMap& matrices);
// The first placement and every one that differs from the one before, in key order.
std::vector<Math::Matrix> GetDistinctAlignerMatrices(const AlignerMatrixMap& matrices);
// Keys the distinct placements by treatment step: step j shows distinct placement positions[j].
// The trailing repeats of the last position are dropped first, and positions beyond the
// placements get no step, so that the tooth stays at its last one.
AlignerMatrixMap KeyAlignerMatricesBySteps(const std::vector<Math::Matrix>& distinct, std::vector<int> positions);
// The trailing repeats of the last value dropped, the value kept once.
void DropTrailingRepeats(std::vector<int>& values);

} // namespace Zelk::Geometry
