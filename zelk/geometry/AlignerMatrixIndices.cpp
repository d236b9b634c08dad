/*
 * Reduces a tooth's placements to runs of equal neighbours and spreads distinct placements over
 * steps again. The first three functions compare neighbours in key order, so index k names element
 * k of the distinct list.
 */
#include "zelk/geometry/AlignerMatrixIndices.h"

namespace Zelk::Geometry {

std::vector<int> GetAlignerMatrixIndices(const AlignerMatrixMap& matrices)
{
    std::vector<int> indices;
    const Math::Matrix* previous = nullptr;
    // Placements A, A, B, A give 0, 0, 1, 2: a placement that comes back later gets a new number.
    int index = 0;
    for (const auto& entry : matrices) {
        if (previous && *previous != entry.second)
            ++index;
        indices.push_back(index);
        previous = &entry.second;
    }
    return indices;
}

int CountDistinctAlignerMatrices(const AlignerMatrixMap& matrices)
{
    const std::vector<int> indices = GetAlignerMatrixIndices(matrices);
    return indices.empty() ? 0 : indices.back() + 1;
}

std::vector<Math::Matrix> GetDistinctAlignerMatrices(const AlignerMatrixMap& matrices)
{
    std::vector<Math::Matrix> distinct;
    for (const auto& entry : matrices)
        if (distinct.empty() || distinct.back() != entry.second)
            distinct.push_back(entry.second);
    return distinct;
}

void DropTrailingRepeats(std::vector<int>& values)
{
    // 0, 0, 1, 2, 2 becomes 0, 0, 1, 2; earlier repeats stay.
    while (values.size() >= 2 && values[values.size() - 2] == values.back())
        values.pop_back();
}

AlignerMatrixMap KeyAlignerMatricesBySteps(const std::vector<Math::Matrix>& distinct, std::vector<int> positions)
{
    DropTrailingRepeats(positions);
    AlignerMatrixMap keyed;
    // Steps are numbered placement by placement, so positions must ascend for step j to show
    // positions[j]. A, B with 0, 0, 1 gives A, A, B.
    int step = 0;
    for (std::size_t k = 0; k < distinct.size(); ++k) {
        const bool last = k + 1 == distinct.size();
        for (const int position : positions) {
            if (position != static_cast<int>(k))
                continue;
            keyed[step++] = distinct[k];
            // The last placement needs no repeats: the tooth stays there.
            if (last)
                break;
        }
    }
    return keyed;
}

} // namespace Zelk::Geometry
