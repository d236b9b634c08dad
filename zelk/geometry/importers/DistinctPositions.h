#pragma once

#include <cstddef>

namespace Zelk::Geometry {
struct RenderableVertex;
}

namespace Zelk::Geometry::Importers {

// True when no two of the vertices hold equal positions (-0 equal to +0, a NaN equal to nothing),
// so the scene's weld searches only near the axes. False also when the memory for the search
// cannot be had: then nothing is known. The table lives only for the call, 8 bytes a vertex at most.
bool ArePositionsDistinct(const RenderableVertex* vertices, std::size_t count);

} // namespace Zelk::Geometry::Importers
