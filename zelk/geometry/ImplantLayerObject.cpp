/*
 * Turns a loose list of triangle corners into an indexed mesh object. Sorting brings equal corners
 * together, each run of equals becomes one vertex, and the triangles are rewritten in terms of
 * those vertices. Faces are counted before the object is made, so an input with no usable face
 * allocates no object.
 */
#include "zelk/geometry/ImplantLayerObject.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace Zelk::Geometry {

GeometryObject* CreateImplantLayerObject(
    Geometry* owner, const std::vector<Math::Point>& corners, const Math::Matrix& matrix)
{
    // Rounds down to whole triangles: 7 corners give 7 / 3 * 3 = 6, and fewer than 3 give 0.
    const std::size_t count = corners.size() / 3 * 3;
    if (count == 0)
        return nullptr;
    // Weld by sorting the corners: the layer repeats each ring point in every triangle that uses it.
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = static_cast<std::uint32_t>(i);
    // Coordinates are compared exactly, with no tolerance, so corners that differ by the smallest
    // rounding stay separate vertices.
    const auto less = [&corners](std::uint32_t a, std::uint32_t b) {
        const Math::Point& p = corners[a];
        const Math::Point& q = corners[b];
        if (p.x != q.x)
            return p.x < q.x;
        if (p.y != q.y)
            return p.y < q.y;
        return p.z < q.z;
    };
    std::sort(order.begin(), order.end(), less);
    std::vector<std::uint32_t> vertexOf(count);
    std::vector<std::uint32_t> firstCorner;
    firstCorner.reserve(count / 3);
    for (std::size_t i = 0; i < count; ++i) {
        // In sorted order a corner starts a new vertex only if it is greater than the one before
        // it. Triangles P Q R and R Q S, with P < Q < R < S, give vertexOf 0 1 2 2 1 3: six
        // corners, four vertices.
        if (i == 0 || less(order[i - 1], order[i]))
            firstCorner.push_back(order[i]);
        vertexOf[order[i]] = static_cast<std::uint32_t>(firstCorner.size() - 1);
    }
    unsigned faceCount = 0;
    for (std::size_t t = 0; t < count; t += 3) {
        const std::uint32_t a = vertexOf[t], b = vertexOf[t + 1], c = vertexOf[t + 2];
        if (a != b && b != c && a != c)
            ++faceCount;
    }
    if (faceCount == 0)
        return nullptr;
    auto* object = new (std::nothrow) GeometryObject(owner, false);
    if (!object)
        return nullptr;
    if (!object->CreateVertices(static_cast<unsigned>(firstCorner.size())) || !object->CreateFaces(faceCount)) {
        ReleaseGeometryObject(object);
        return nullptr;
    }
    RenderableVertex* vertices = object->GetVertices();
    for (std::size_t v = 0; v < firstCorner.size(); ++v)
        vertices[v].position = corners[firstCorner[v]] * matrix;
    RenderableFace* faces = object->GetFaces();
    unsigned f = 0;
    for (std::size_t t = 0; t < count; t += 3) {
        const std::uint32_t a = vertexOf[t], b = vertexOf[t + 1], c = vertexOf[t + 2];
        // This must be the same test as in the counting loop above, because the face array has
        // exactly faceCount entries.
        if (a == b || b == c || a == c)
            continue;
        faces[f].indices[0] = a;
        faces[f].indices[1] = b;
        faces[f].indices[2] = c;
        faces[f].flags = RenderableFace::Smooth;
        ++f;
    }
    // Normals and bounds come last, as they depend on the placed vertices and the finished faces.
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return object;
}

void ReleaseGeometryObject(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace Zelk::Geometry
