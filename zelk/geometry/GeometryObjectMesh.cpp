#include "zelk/geometry/GeometryObject.h"

#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/RenderableNormals.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/NormalizeInPlace.h"
#include "zelk/math/Plane.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/ProcessUtils.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zelk::Geometry {

namespace {

MeshLib::Color ToMeshLibColor(const Color& c)
{
    return MeshLib::Color { c.r, c.g, c.b, c.a };
}

std::uint32_t ReadU32(const unsigned char* p)
{
    return qFromLittleEndian<quint32>(p);
}

// The face normal's direction before it is normalised: (p2 - p1) x (p0 - p1).
[[gnu::always_inline]] inline Math::Vector FaceCross(const RenderableVertex* vertices, const RenderableFace& face)
{
    const Math::Point& p0 = vertices[face.indices[0]].position;
    const Math::Point& p1 = vertices[face.indices[1]].position;
    const Math::Point& p2 = vertices[face.indices[2]].position;
    const Math::Vector e1(p2 - p1);
    const Math::Vector e2(p0 - p1);
    return e1.Cross(e2);
}

// Below this many faces the normals are made on the caller's thread alone.
constexpr unsigned kNormalPartFaces = 200000;
constexpr unsigned kMaxNormalParts = 4;

// work(part) for every part, the last on the caller's thread, the others each on a thread of its own.
template <class Work>
void RunNormalParts(unsigned parts, const Work& work)
{
    std::vector<std::thread> threads;
    threads.reserve(parts - 1);
    for (unsigned part = 0; part + 1 < parts; ++part) {
        try {
            threads.emplace_back([&work, part]() { work(part); });
        } catch (const std::system_error&) {
            work(part); // no thread to be had: the parts are independent
        }
    }
    work(parts - 1);
    for (std::thread& thread : threads)
        thread.join();
}

float ReadFloat(const unsigned char* p)
{
    const std::uint32_t bits = ReadU32(p);
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

// The same sums in the same order as one thread makes them, so the normals come out bit for bit
// alike: the faces' cross products first, each part a range of faces; then each part adds them to
// the vertices of its own range of vertices, in face order; then the faces' are normalised.
void CalculateNormalsInParts(
    RenderableVertex* vertices, unsigned vertexCount, RenderableFace* faces, unsigned faceCount, unsigned parts)
{
    const auto valid = [vertexCount](const RenderableFace& face) {
        return face.indices[0] < vertexCount && face.indices[1] < vertexCount && face.indices[2] < vertexCount;
    };
    const auto rangeOf = [parts](unsigned count, unsigned part) {
        return std::make_pair(unsigned(std::uint64_t(count) * part / parts),
            unsigned(std::uint64_t(count) * (part + 1) / parts));
    };
    constexpr unsigned kAhead = 8;
    RunNormalParts(parts, [&](unsigned part) {
        const auto [first, last] = rangeOf(faceCount, part);
        for (unsigned f = first; f < last; ++f) {
            if (f + kAhead < last) {
                for (const std::uint32_t corner : faces[f + kAhead].indices)
                    if (corner < vertexCount)
                        __builtin_prefetch(&vertices[corner].position);
            }
            if (valid(faces[f]))
                faces[f].normal = FaceCross(vertices, faces[f]);
        }
    });
    RunNormalParts(parts, [&](unsigned part) {
        const auto [first, last] = rangeOf(vertexCount, part);
        for (unsigned i = first; i < last; ++i)
            vertices[i].normal = Math::Vector();
        for (unsigned f = 0; f < faceCount; ++f) {
            if (f + kAhead < faceCount) {
                for (const std::uint32_t corner : faces[f + kAhead].indices)
                    if (corner >= first && corner < last)
                        __builtin_prefetch(&vertices[corner].normal.z, 1);
            }
            const RenderableFace& face = faces[f];
            if (!(face.flags & RenderableFace::Smooth) || !valid(face))
                continue;
            for (const std::uint32_t corner : face.indices)
                if (corner >= first && corner < last)
                    vertices[corner].normal += face.normal;
        }
        for (unsigned i = first; i < last; ++i) {
            Math::Vector& normal = vertices[i].normal;
            Math::NormalizeInPlace(normal.x, normal.y, normal.z);
        }
    });
    RunNormalParts(parts, [&](unsigned part) {
        const auto [first, last] = rangeOf(faceCount, part);
        for (unsigned f = first; f < last; ++f) {
            if (valid(faces[f])) {
                Math::Vector& normal = faces[f].normal;
                Math::NormalizeInPlace(normal.x, normal.y, normal.z);
            }
        }
    });
}

} // namespace

void GeometryObject::CreateMesh(bool worldCoordinates)
{
    if (m_meshBuilt)
        return;
    if (!m_mesh)
        m_mesh = new Mesh::Mesh();
    m_mesh->Clear();
    m_mesh->Reserve(static_cast<int>(GetVertexCount()), static_cast<int>(GetFaceCount()));
    const Math::Matrix model = GetModelMatrix();

    std::vector<int> map;
    map.reserve(GetVertexCount());
    const RenderableVertex* vertices = GetVertices();
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        Math::Point p = vertices[i].position;
        if (worldCoordinates)
            p.Transform(model);
        const int index = m_mesh->AddVertex(p.x, p.y, p.z);
        map.push_back(index);
        Mesh::Vertex* v = m_mesh->GetVertex(index);
        v->normal = vertices[i].normal;
        v->color[0] = vertices[i].color.r;
        v->color[1] = vertices[i].color.g;
        v->color[2] = vertices[i].color.b;
        v->color[3] = vertices[i].color.a;
    }
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        if (c[0] >= map.size() || c[1] >= map.size() || c[2] >= map.size())
            continue;
        const int t = m_mesh->AddTriangle(map[c[0]], map[c[1]], map[c[2]], 1);
        if (t < 0)
            continue;
        Mesh::Triangle* triangle = m_mesh->GetTriangle(t);
        triangle->flat = 0;
        triangle->selected = (faces[f].flags & RenderableFace::Selected) ? 1 : 0;
    }
    m_meshBuilt = true;
}

void GeometryObject::FillMeshLibMesh(MeshLib::Mesh& target) const
{
    target.Clear();
    target.Reserve(GetVertexCount(), GetFaceCount());
    std::vector<MeshLib::Vertex*> corners;
    corners.reserve(GetVertexCount());
    const RenderableVertex* vertices = GetVertices();
    const unsigned count = GetVertexCount();
    // The weld waits on memory far more than on arithmetic: each vertex's search starts its loads
    // some vertices ahead, so that several are under way at once.
    constexpr unsigned kPrefetchDistance = 4;
    std::vector<std::uint32_t> keys(count);
    for (unsigned i = 0; i < count; ++i) {
        const Math::Point& p = vertices[i].position;
        keys[i] = target.GetPositionKey(glm::dvec3(p.x, p.y, p.z));
    }
    for (unsigned i = 0; i < count; ++i) {
        for (int step = 0; step < 3; ++step) {
            const unsigned ahead = i + kPrefetchDistance * unsigned(3 - step);
            if (ahead < count)
                target.PrefetchPosition(keys[ahead], step);
        }
        const RenderableVertex& source = vertices[i];
        MeshLib::Vertex* v = target.AddVertex(source.position.x, source.position.y, source.position.z);
        v->SetColor(0, ToMeshLibColor(source.color));
        v->SetColor(1, ToMeshLibColor(source.sourceColor));
        v->SetLabel(source.meshTag);
        v->SetOriginal(source.original != 0);
        corners.push_back(v);
    }
    const RenderableFace* faces = GetFaces();
    std::vector<MeshLib::Vertex*> polygon(3);
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& c = faces[f].indices;
        if (c[0] >= corners.size() || c[1] >= corners.size() || c[2] >= corners.size())
            continue;
        polygon[0] = corners[c[0]];
        polygon[1] = corners[c[1]];
        polygon[2] = corners[c[2]];
        target.AddPolygon(polygon, false);
    }
}

void GeometryObject::CreateMeshLibMesh()
{
    if (m_meshLibMeshBuilt)
        return;
    if (!m_meshLibMesh)
        m_meshLibMesh = new MeshLib::Mesh();
    bool initialIsNew = false;
    if (!m_initialMeshLibMesh) {
        m_initialMeshLibMesh = new MeshLib::Mesh();
        initialIsNew = true;
    }
    FillMeshLibMesh(*m_meshLibMesh);
    m_meshLibMeshBuilt = true;
    if (initialIsNew)
        FillMeshLibMesh(*m_initialMeshLibMesh);
}

void GeometryObject::CalculateNormals()
{
    // Normals are recomputed after every change of the mesh; so is the pick tree.
    InvalidatePickTree();
    RenderableVertex* vertices = GetVertices();
    const unsigned vertexCount = GetVertexCount();
    const unsigned faceCount = GetFaceCount();
    const unsigned parts = faceCount < kNormalPartFaces ? 1u : std::min(Utils::GetUsableCoreCount(), kMaxNormalParts);
    if (parts > 1) {
        CalculateNormalsInParts(vertices, vertexCount, GetFaces(), faceCount, parts);
        return;
    }
    for (unsigned i = 0; i < vertexCount; ++i)
        vertices[i].normal = Math::Vector();
    RenderableNormals(GetFaces(), faceCount, vertices, vertexCount).Finish();
}

void GeometryObject::CalculateBoundBoxLimits()
{
    InvalidatePickTree();
    const unsigned count = GetVertexCount();
    if (count == 0) {
        m_boundBox = Math::BoundingBox();
        return;
    }
    const RenderableVertex* vertices = GetVertices();
    m_boundBox.Reset(vertices[0].position);
    for (unsigned i = 0; i < count; ++i)
        m_boundBox.AddPoint(vertices[i].position);
}

Math::BoundingBox& GeometryObject::GetWorldBoundBox(Math::BoundingBox& out) const
{
    out = Math::BoundingBox();
    const unsigned count = GetVertexCount();
    if (count == 0)
        return out;
    const Math::Matrix model = GetModelMatrix();
    const RenderableVertex* vertices = GetVertices();
    out.Reset(vertices[0].position * model);
    for (unsigned i = 0; i < count; ++i)
        out.AddPoint(vertices[i].position * model);
    return out;
}

void GeometryObject::UpdateAfterMeshChange()
{
    m_boundBox.children.clear();
    m_boundBox.vertices.clear();
    m_boundBox.faces.clear();
    // The emptied tree must not pass for a built one, or inside tests would find no faces.
    m_boundBoxCalculated = false;
    InvalidateMeshAnalyses();
    CalculateNormals();
    CalculateBoundBoxLimits();
    m_buffersDirty = true;
}

void GeometryObject::ApplyMatrix(const Math::Matrix& m, History::HistorySet* set)
{
    RecordParameters(set);
    Math::Point& pivot = m_parameters.points[m_parameters.currentPoint];
    pivot.Transform(m);
    Math::Matrix transformation = m;
    transformation.Multiply(m_parameters.transformation);
    m_parameters.transformation = transformation;
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

void GeometryObject::ApplyMatrixToPivot(const Math::Matrix& m, History::HistorySet* set)
{
    RecordParameters(set);
    m_parameters.points[m_parameters.currentPoint].Transform(m);
    if (!set) {
        NotifyStateChanged();
        NotifyViewChanged();
    }
    NotifyModified();
}

void GeometryObject::WeldVertices(bool positionsDistinct)
{
    const unsigned count = GetVertexCount();
    if (count == 0)
        return;
    RenderableVertex* vertices = GetVertices();

    // A spatial hash of cells 16 tolerances wide, in flat arrays: each cell's representatives form a
    // list through next[], and a slot holds the first of them. A vertex searches the neighbour cell
    // of an axis only when it lies within a tolerance of that side, so most searches see one cell.
    // Of several representatives within reach the lowest index wins.
    struct Key {
        std::int64_t x, y, z;
        bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    constexpr double kCellTolerances = 16.0;
    const double cell = kCellTolerances * static_cast<double>(Math::kEpsilonF);
    constexpr double kLimit = 4.0e18;
    auto keyOf = [cell](const Math::Point& p, Key& key, double fraction[3]) {
        const double c[3] = { p.x / cell, p.y / cell, p.z / cell };
        std::int64_t k[3];
        for (int a = 0; a < 3; ++a) {
            const double f = std::floor(c[a]);
            if (!(std::fabs(f) < kLimit))
                return false;
            k[a] = static_cast<std::int64_t>(f);
            if (fraction)
                fraction[a] = c[a] - f;
        }
        key = { k[0], k[1], k[2] };
        return true;
    };
    auto hashOf = [](const Key& k) {
        std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull;
        h ^= (h >> 29) + static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full;
        h ^= (h >> 31) + static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull;
        return h ^ (h >> 32);
    };

    // From 2 away from zero on an axis the floats lie further apart than the tolerance, so a vertex
    // that far out on every axis is equal only to its own position: with positions distinct it
    // neither merges nor is merged into.
    const auto alone = [positionsDistinct](const Math::Point& p) {
        return positionsDistinct && std::fabs(p.x) >= 2.0f && std::fabs(p.y) >= 2.0f && std::fabs(p.z) >= 2.0f;
    };
    constexpr unsigned kNone = 0xFFFFFFFFu;
    // Only the vertices that may meet another enter the cells; the table is sized for those.
    std::size_t candidates = count;
    if (positionsDistinct) {
        candidates = 0;
        for (unsigned i = 0; i < count; ++i)
            candidates += alone(vertices[i].position) ? 0 : 1;
    }
    std::size_t capacity = 1024;
    while (capacity < 2 * candidates)
        capacity *= 2;
    const std::size_t mask = capacity - 1;
    // A cell's representatives, in the order they entered: the vertex and the entry before it.
    struct Entry {
        unsigned vertex;
        unsigned next;
    };
    std::vector<unsigned> table(capacity, kNone);
    std::vector<Entry> entries;
    entries.reserve(candidates);
    // Vertices merged into a lower one, with that one: few, or none when the importer welded.
    std::vector<std::pair<unsigned, unsigned>> merged;
    // The slot of the cell: the one holding a representative of it, or the empty one it would take.
    auto slotOf = [&](const Key& key) {
        for (std::size_t slot = hashOf(key) & mask;; slot = (slot + 1) & mask) {
            const unsigned head = table[slot];
            Key headKey;
            if (head == kNone
                || (keyOf(vertices[entries[head].vertex].position, headKey, nullptr) && headKey == key))
                return slot;
        }
    };
    // A little slack: a needless neighbour search costs time, a missed one a weld.
    const double reach = 1.01 / kCellTolerances;
    // The table slot of a vertex this many ahead is fetched into the cache now, and the vertex its
    // cell's first entry names at half the distance: both are random reads of large arrays.
    constexpr unsigned kAhead = 16;
    const auto prefetch = [&](unsigned ahead, bool entry) {
        Key key;
        if (ahead >= count || alone(vertices[ahead].position) || !keyOf(vertices[ahead].position, key, nullptr))
            return;
        const std::size_t slot = hashOf(key) & mask;
        if (!entry) {
            __builtin_prefetch(&table[slot]);
        } else if (table[slot] != kNone) {
            __builtin_prefetch(&vertices[entries[table[slot]].vertex].position);
        }
    };
    for (unsigned i = 0; i < count; ++i) {
        prefetch(i + kAhead, false);
        prefetch(i + kAhead / 2, true);
        Key key;
        double fraction[3];
        const Math::Point& p = vertices[i].position;
        if (alone(p))
            continue;
        if (!keyOf(p, key, fraction))
            continue; // not finite: equal to nothing
        int low[3];
        int high[3];
        for (int a = 0; a < 3; ++a) {
            low[a] = fraction[a] < reach ? -1 : 0;
            high[a] = 1.0 - fraction[a] < reach ? 1 : 0;
        }
        unsigned best = kNone;
        for (int dx = low[0]; dx <= high[0]; ++dx) {
            for (int dy = low[1]; dy <= high[1]; ++dy) {
                for (int dz = low[2]; dz <= high[2]; ++dz) {
                    const unsigned head = table[slotOf({ key.x + dx, key.y + dy, key.z + dz })];
                    for (unsigned e = head; e != kNone; e = entries[e].next) {
                        const unsigned r = entries[e].vertex;
                        if (r < best && vertices[r].position == p)
                            best = r;
                    }
                }
            }
        }
        if (best != kNone) {
            merged.emplace_back(i, best);
            continue;
        }
        const std::size_t slot = slotOf(key);
        entries.push_back({ i, table[slot] });
        table[slot] = static_cast<unsigned>(entries.size() - 1);
    }
    std::vector<unsigned>().swap(table);
    std::vector<Entry>().swap(entries);
    if (merged.empty()) {
        m_buffersDirty = true;
        return;
    }

    std::vector<unsigned> map(count);
    for (unsigned i = 0; i < count; ++i)
        map[i] = i;
    for (const auto& [vertex, representative] : merged)
        map[vertex] = representative;
    std::vector<std::pair<unsigned, unsigned>>().swap(merged);
    // A simulated gum's pulls move with their vertices, as the records do.
    std::vector<Math::Vector> offsets;
    if (const Math::Vector* pulls = GetSoftTissueOffsets())
        offsets.assign(pulls, pulls + count);
    unsigned kept = 0;
    for (unsigned i = 0; i < count; ++i) {
        if (map[i] == i) {
            if (kept != i) {
                vertices[kept] = vertices[i];
                if (!offsets.empty())
                    offsets[kept] = offsets[i];
            }
            map[i] = kept++;
        } else {
            map[i] = map[map[i]]; // the representative has a lower index and is already compacted
        }
    }
    RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        for (std::uint32_t& index : faces[f].indices) {
            if (index < count)
                index = map[index];
        }
    }
    if (kept != count) {
        std::vector<RenderableVertex> keptVertices(vertices, vertices + kept);
        if (CreateVertices(kept)) {
            std::copy(keptVertices.begin(), keptVertices.end(), GetVertices());
            if (!offsets.empty())
                if (Math::Vector* pulls = MakeSoftTissueOffsets())
                    std::copy(offsets.begin(), offsets.begin() + kept, pulls);
        }
    }
    m_buffersDirty = true;
}

bool GeometryObject::SetMeshFromBuffer(const void* data, std::size_t byteCount)
{
    if (!data || byteCount < 8)
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    const std::uint64_t vertexCount = ReadU32(bytes);
    const std::uint64_t facesAt = 4 + 12 * vertexCount;
    if (byteCount < facesAt + 4)
        return false;
    const std::uint64_t faceCount = ReadU32(bytes + facesAt);
    if (byteCount < facesAt + 4 + 12 * faceCount)
        return false;
    const unsigned char* indices = bytes + facesAt + 4;
    for (std::uint64_t i = 0; i < 3 * faceCount; ++i) {
        if (ReadU32(indices + 4 * i) >= vertexCount)
            return false;
    }

    if (!CreateVertices(static_cast<unsigned>(vertexCount)))
        return false;
    RenderableVertex* vertices = GetVertices();
    for (std::uint64_t i = 0; i < vertexCount; ++i) {
        const unsigned char* p = bytes + 4 + 12 * i;
        vertices[i].position = Math::Point(ReadFloat(p), ReadFloat(p + 4), ReadFloat(p + 8));
    }
    if (!CreateFaces(static_cast<unsigned>(faceCount)))
        return false;
    RenderableFace* faces = GetFaces();
    for (std::uint64_t f = 0; f < faceCount; ++f) {
        for (int k = 0; k < 3; ++k)
            faces[f].indices[k] = ReadU32(indices + 12 * f + 4 * k);
    }
    CalculateNormals();
    return true;
}

void GeometryObject::Smooth(unsigned iterations)
{
    RenderableVertex* vertices = GetVertices();
    const RenderableFace* faces = GetFaces();
    const unsigned vertexCount = GetVertexCount();
    std::vector<Math::Vector> sums(vertexCount);
    std::vector<unsigned> counters(vertexCount);
    for (unsigned it = 0; it < iterations; ++it) {
        std::fill(sums.begin(), sums.end(), Math::Vector());
        std::fill(counters.begin(), counters.end(), 0u);
        for (unsigned f = 0; f < GetFaceCount(); ++f) {
            const auto& c = faces[f].indices;
            if (c[0] >= vertexCount || c[1] >= vertexCount || c[2] >= vertexCount)
                continue;
            Math::Vector corners(vertices[c[0]].position);
            corners += vertices[c[1]].position;
            corners += vertices[c[2]].position;
            for (std::uint32_t index : c) {
                sums[index] += corners;
                counters[index] += 3;
            }
        }
        for (unsigned i = 0; i < vertexCount; ++i) {
            if (counters[i] != 0)
                sums[i] *= 1.0f / static_cast<float>(counters[i]);
            vertices[i].position = Math::Point(sums[i]);
        }
    }
    CalculateNormals();
}

void GeometryObject::ProjectFrameVector(Math::Vector& frame, Math::Vector& direction, Math::Vector& next)
{
    frame.Normalize();
    direction.Normalize();
    next.Normalize();
    Math::Plane plane;
    plane.SetByPoints(Math::Point(frame), Math::Point(), Math::Point(direction));
    Math::Vector v(plane.ProjectPoint(Math::Point(next)));
    v.Normalize();
    frame = v.Cross(plane.normal);
}

void GeometryObject::RefreshSelectedFaceColours()
{
    OpenGL::VertexBuffer& buffer = m_vertexBuffer;
    // Indexed vertices are shared between faces: a face's colour cannot change in place.
    const bool holdsArrays = !buffer.IsIndexed() && buffer.GetPositions() && buffer.GetNormals()
        && buffer.GetColors() && (GetTextureCoordinateCount() == 0 || buffer.GetTextureCoordinates());
    if (!holdsArrays) {
        m_buffersDirty = true;
        return;
    }
    float alpha = m_parameters.color.a;
    Color groupColor;
    if (m_scene && IsInGroup() && m_scene->GetGroupColor(GetGroupId(), groupColor))
        alpha = groupColor.a;
    if (m_buffersAllocated) {
        const unsigned faceCount = std::min(GetFaceCount(), buffer.GetCapacity());
        buffer.SetFilledCount(faceCount);
        const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
        const float highlight[4] = { 0.05f * gl->GetRedMultiplier(), 0.7f * gl->GetGreenMultiplier(),
            0.9f * gl->GetBlueMultiplier(), alpha };
        const RenderableFace* faces = GetFaces();
        float* colors = buffer.GetColors();
        for (unsigned f = 0; f < faceCount; ++f) {
            if (!(faces[f].flags & RenderableFace::Selected))
                continue;
            for (int k = 0; k < 3; ++k)
                std::copy(highlight, highlight + 4, colors + 12 * f + 4 * k);
        }
    }
    buffer.Upload();
}

} // namespace Zelk::Geometry
