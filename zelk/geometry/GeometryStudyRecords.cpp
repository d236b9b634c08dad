// The scene's appliance lists in the order the study file writes them.
#include "zelk/geometry/Geometry.h"

namespace Zelk::Geometry {

std::vector<int> Geometry::GetToothBracketIndices() const
{
    std::vector<int> indices;
    indices.reserve(m_toothBrackets.size());
    for (const auto& entry : m_toothBrackets)
        if (entry.second)
            indices.push_back(entry.first);
    return indices;
}

std::vector<int> Geometry::GetToothMotionIndices() const
{
    std::vector<int> indices;
    indices.reserve(m_toothMotions.size());
    for (const auto& entry : m_toothMotions)
        if (entry.second)
            indices.push_back(entry.first);
    return indices;
}

} // namespace Zelk::Geometry
