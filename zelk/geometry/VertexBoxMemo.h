#pragma once

#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

struct RenderableVertex;

// The box of a mesh's vertices moved by a matrix. While a memo lives, a mesh measured once under a
// matrix is not walked again: fitting every view of the window to a new model measures each of its
// objects once per view direction instead of once per view. The meshes must not change while it
// lives. GUI thread; an inner memo leaves the outer one in use.
class VertexBoxMemo {
public:
    VertexBoxMemo();
    ~VertexBoxMemo();
    VertexBoxMemo(const VertexBoxMemo&) = delete;
    VertexBoxMemo& operator=(const VertexBoxMemo&) = delete;

    // The smallest and largest coordinates of the moved vertices; false without vertices.
    static bool Measure(const RenderableVertex* vertices, unsigned count, const Math::Matrix& m,
        Math::Point& low, Math::Point& high);

private:
    bool m_owner = false;
};

} // namespace Zelk::Geometry
