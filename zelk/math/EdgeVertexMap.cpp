/*
 * Looks up a mesh edge and, on a miss, stores the new id under both vertex orders.
 */
#include "zelk/math/EdgeVertexMap.h"

namespace Zelk::Math {

int EdgeVertexMap::GetVertexId(int a, int b)
{
    const auto found = m_ids.find({ a, b });
    if (found != m_ids.end())
        return found->second;
    const int id = m_nextId++;
    m_ids.emplace(std::make_pair(a, b), id);
    m_ids.emplace(std::make_pair(b, a), id);
    return id;
}

} // namespace Zelk::Math
