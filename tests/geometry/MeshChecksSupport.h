#pragma once

#include "zelk/geometry/GeometryObject.h"

#include <algorithm>
#include <map>
#include <utility>

namespace GeometryObjectTest {

// Whether every undirected edge is used by exactly two faces, and by them in opposite directions.
inline bool IsClosedAndOriented(const Zelk::Geometry::GeometryObject& object)
{
    std::map<std::pair<unsigned, unsigned>, int> directed;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& c = object.GetFaces()[f].indices;
        for (int k = 0; k < 3; ++k)
            ++directed[{ c[k], c[(k + 1) % 3] }];
    }
    for (const auto& [edge, count] : directed) {
        const auto back = directed.find({ edge.second, edge.first });
        if (count != 1 || back == directed.end() || back->second != 1)
            return false;
    }
    return object.GetFaceCount() > 0;
}

} // namespace GeometryObjectTest
