#include "zelk/geometry/importers/ObjImporter.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportFile.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProgressValueGuard.h"

#include <QString>

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry::Importers {

namespace {

std::vector<GeometryObject*> Fail(const std::string& reason, const std::wstring& path)
{
    Utils::Log("ObjImporter: %s in file: %ls", reason.c_str(), path.c_str());
    return {};
}

// The shortest loop that the corner list repeats; the whole list when it repeats none.
std::size_t GetPeriod(const std::uint32_t* corners, std::size_t count)
{
    for (std::size_t period = 3; period < count; ++period) {
        if (count % period != 0)
            continue;
        bool repeats = true;
        for (std::size_t i = period; i < count && repeats; ++i)
            repeats = corners[i] == corners[i - period];
        if (repeats)
            return period;
    }
    return count;
}

double Cross2(const double* a, const double* b, const double* c)
{
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
}

} // namespace

void TriangulatePolygon(const double* positions, const std::uint32_t* corners, std::size_t count,
    std::vector<std::uint32_t>& triangles)
{
    count = GetPeriod(corners, count);
    if (count < 3)
        return;
    if (count == 3) {
        triangles.insert(triangles.end(), corners, corners + 3);
        return;
    }
    // Newell's normal picks the plane to work in: the two axes across its largest component.
    double normal[3] = { 0, 0, 0 };
    for (std::size_t i = 0; i < count; ++i) {
        const double* p = positions + 3 * std::size_t(corners[i]);
        const double* q = positions + 3 * std::size_t(corners[(i + 1) % count]);
        normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
        normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
        normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
    }
    int drop = 2;
    if (std::fabs(normal[0]) >= std::fabs(normal[1]) && std::fabs(normal[0]) >= std::fabs(normal[2]))
        drop = 0;
    else if (std::fabs(normal[1]) >= std::fabs(normal[2]))
        drop = 1;
    const int u = drop == 0 ? 1 : 0;
    const int v = drop == 2 ? 1 : 2;
    // Counter-clockwise in the plane (u, v), whatever the polygon's own turn; (x, z) runs against the
    // turn the normal's y measures.
    const double sign = (normal[drop] < 0 ? -1.0 : 1.0) * (drop == 1 ? -1.0 : 1.0);
    std::vector<double> flat(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        const double* p = positions + 3 * std::size_t(corners[i]);
        flat[2 * i] = p[u];
        flat[2 * i + 1] = sign * p[v];
    }
    std::vector<std::size_t> loop(count);
    for (std::size_t i = 0; i < count; ++i)
        loop[i] = i;
    const auto at = [&](std::size_t corner) { return &flat[2 * corner]; };
    const auto isEar = [&](std::size_t k) {
        const std::size_t n = loop.size();
        const std::size_t a = loop[(k + n - 1) % n], b = loop[k], c = loop[(k + 1) % n];
        if (Cross2(at(a), at(b), at(c)) <= 0)
            return false;
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t p = loop[j];
            if (p == a || p == b || p == c || corners[p] == corners[a] || corners[p] == corners[b]
                || corners[p] == corners[c])
                continue;
            if (Cross2(at(a), at(b), at(p)) >= 0 && Cross2(at(b), at(c), at(p)) >= 0
                && Cross2(at(c), at(a), at(p)) >= 0)
                return false;
        }
        return true;
    };
    while (loop.size() > 3) {
        const std::size_t n = loop.size();
        std::size_t ear = n;
        for (std::size_t k = 0; k < n && ear == n; ++k)
            if (isEar(k))
                ear = k;
        // A degenerate remainder (collinear or crossing corners): cut any corner rather than stop.
        if (ear == n)
            ear = 0;
        triangles.push_back(corners[loop[(ear + n - 1) % n]]);
        triangles.push_back(corners[loop[ear]]);
        triangles.push_back(corners[loop[(ear + 1) % n]]);
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    for (std::size_t k : loop)
        triangles.push_back(corners[k]);
}

std::vector<GeometryObject*> ObjImporter::Import()
{
    ImportFile file(QString::fromStdWString(GetPath()));
    const bool opened = file.Open();
    ByteProgress progress(GetProgress(), opened ? file.GetSize() : 0);
    Utils::ProgressValueGuard guard(GetProgress(), progress.GetFinal());
    if (!opened)
        return Fail("cannot open the file", GetPath());
    MeshLib::ObjData obj;
    std::string error;
    if (!MeshLib::ParseObj(file.GetData(), file.GetSize(), obj, &error))
        return Fail(error, GetPath());
    if (obj.GetFaceCount() == 0)
        return Fail("no faces", GetPath());

    std::vector<std::uint32_t> triangles;
    triangles.reserve(obj.faceIndices.size());
    std::size_t start = 0;
    for (const std::uint32_t size : obj.faceSizes) {
        if (size < 3)
            return Fail("a face with fewer than three corners", GetPath());
        TriangulatePolygon(obj.positions.data(), obj.faceIndices.data() + start, size, triangles);
        start += size;
    }
    if (triangles.empty())
        return Fail("no faces", GetPath());

    std::unique_ptr<GeometryObject> object(new (std::nothrow) GeometryObject(GetGeometry(), false));
    const std::size_t vertexCount = obj.GetVertexCount();
    const std::size_t faceCount = triangles.size() / 3;
    if (!object || !object->CreateVertices(static_cast<unsigned>(vertexCount))
        || !object->CreateFaces(static_cast<unsigned>(faceCount)))
        return Fail("memory error", GetPath());
    const ImportOptions& options = GetOptions();
    RenderableVertex* vertices = object->GetVertices();
    const bool coloured = obj.colors.size() == 3 * vertexCount;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const double* p = &obj.positions[3 * i];
        vertices[i].position = Math::Point(static_cast<float>(-p[0] * options.scale + options.offset.x),
            static_cast<float>(p[1] * options.scale + options.offset.y),
            static_cast<float>(p[2] * options.scale + options.offset.z));
        if (coloured) {
            vertices[i].sourceColor = Color(obj.colors[3 * i], obj.colors[3 * i + 1], obj.colors[3 * i + 2], 1.0f);
            vertices[i].color = vertices[i].adjustedColor = vertices[i].sourceColor;
        }
    }
    RenderableFace* faces = object->GetFaces();
    for (std::size_t f = 0; f < faceCount; ++f) {
        for (int c = 0; c < 3; ++c)
            faces[f].indices[options.flipWinding ? 2 - c : c] = triangles[3 * f + std::size_t(c)];
    }
    return { object.release() };
}

} // namespace Zelk::Geometry::Importers
