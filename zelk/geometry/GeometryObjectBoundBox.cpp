#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/BuildCellTree.h"
#include "zelk/utils/Log.h"

#include <QElapsedTimer>

namespace Zelk::Geometry {

void GeometryObject::CalculateBoundBox()
{
    if (m_boundBoxCalculated)
        return;
    m_boundBoxCalculated = true;
    m_boundBox.children.clear();
    m_boundBox.vertices.clear();
    m_boundBox.faces.clear();
    QElapsedTimer timer;
    timer.start();
    const unsigned vertexCount = GetVertexCount();
    const unsigned faceCount = GetFaceCount();
    Utils::Log("Calculate bound box %d faces %d vertices", static_cast<int>(faceCount),
        static_cast<int>(vertexCount));

    BuildCellTree(m_boundBox, GetVertices(), vertexCount, GetFaces(), faceCount);
    Utils::Log("Bound box calculated in %d ms", static_cast<int>(timer.elapsed()));
}

} // namespace Zelk::Geometry
