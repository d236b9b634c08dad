#include "zelk/geometry/GeometryObject.h"

#include "zelk/utils/VertexConnections.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/MemoryPool.h"

#include <QDebug>
#include <QString>

#include <cmath>
#include <cstring>
#include <new>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kPoolBlockSize = 10000000;

// Reserves perCorner entries in a vertex's list for each face corner on it, once, then lets fill append.
template <class Fill>
void BuildLists(std::vector<VertexConnections>& lists, const RenderableFace* faces, unsigned faceCount,
    unsigned perCorner, Fill fill)
{
    std::vector<unsigned> sizes(lists.size(), 0);
    for (unsigned f = 0; f < faceCount; ++f)
        for (auto c : faces[f].indices)
            sizes[c] += perCorner;
    for (std::size_t v = 0; v < lists.size(); ++v) {
        lists[v].SetCount(std::min(sizes[v] + lists[v].GetCount(), 65535u));
        lists[v].MemoryAlloc();
        lists[v].SetCount(0);
    }
    fill();
}

Math::Vector EdgeVector(const Math::Point& a, const Math::Point& b)
{
    return Math::Vector(b - a);
}

} // namespace

void GeometryObject::BuildVertexConnections(std::vector<VertexConnections>& lists) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    for (unsigned f = 0; f < faceCount; ++f)
        for (auto c : faces[f].indices)
            if (c >= lists.size()) {
                Utils::Log("GeometryObject::BuildVertexConnections face %u has a corner beyond the vertex lists", f);
                return;
            }
    BuildLists(
        lists, faces, faceCount, 2,
        [&]() {
            auto add = [&](std::uint32_t to, std::uint32_t item) {
                VertexConnections& list = lists[to];
                for (unsigned i = 0; i < list.GetCount(); ++i)
                    if (list[i] == item)
                        return;
                list.AddConnection(item);
            };
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                add(p[0], p[1]), add(p[0], p[2]);
                add(p[1], p[0]), add(p[1], p[2]);
                add(p[2], p[1]), add(p[2], p[0]);
            }
        });
}

void GeometryObject::PrepareEdgeFaces(std::vector<VertexConnections>& lists, bool directed) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    BuildLists(
        lists, faces, faceCount, 4,
        [&]() {
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                for (int k = 0; k < 3; ++k) {
                    std::uint32_t a = p[k], b = p[(k + 1) % 3];
                    if (!directed && b < a)
                        std::swap(a, b);
                    lists[a].AddConnection(b, f);
                }
            }
        });
}

void GeometryObject::PrepareEdgeIds(std::vector<VertexConnections>& lists, unsigned& edgeCount) const
{
    const RenderableFace* faces = GetFaces();
    const unsigned faceCount = GetFaceCount();
    BuildLists(
        lists, faces, faceCount, 6,
        [&]() {
            for (unsigned f = 0; f < faceCount; ++f) {
                const auto& p = faces[f].indices;
                for (int k = 0; k < 3; ++k) {
                    const std::uint32_t lo = std::min(p[k], p[(k + 1) % 3]);
                    const std::uint32_t hi = std::max(p[k], p[(k + 1) % 3]);
                    VertexConnections& list = lists[lo];
                    std::uint32_t number = edgeCount;
                    bool found = false;
                    for (unsigned i = 0; i + 2 < list.GetCount(); i += 3) {
                        if (list[i] == hi) {
                            number = list[i + 2];
                            found = true;
                            break;
                        }
                    }
                    if (!found)
                        ++edgeCount;
                    list.AddConnection(hi, f, number);
                }
            }
        });
}

void GeometryObject::GetEdgeIds(
    const std::vector<VertexConnections>& lists, unsigned face, int& e01, int& e12, int& e20) const
{
    if (face >= GetFaceCount()) {
        e01 = e12 = e20 = 0;
        return;
    }
    const auto& p = GetFaces()[face].indices;
    int* out[3] = { &e01, &e12, &e20 };
    for (int k = 0; k < 3; ++k) {
        const std::uint32_t lo = std::min(p[k], p[(k + 1) % 3]);
        const std::uint32_t hi = std::max(p[k], p[(k + 1) % 3]);
        const VertexConnections& list = lists[lo];
        for (unsigned i = 0; i + 2 < list.GetCount(); i += 3) {
            if (list[i] == hi) {
                *out[k] = static_cast<int>(list[i + 2]);
                break;
            }
        }
    }
}

bool GeometryObject::GetMeshHoles(std::list<std::list<int>>& holes) const
{
    struct EdgeRecord {
        bool fold = false;
        int count = 0;
        Math::Vector normal;
        std::vector<unsigned> faces;
    };
    std::map<int, std::map<int, EdgeRecord>> table;
    const RenderableFace* faces = GetFaces();
    for (unsigned i = 0; i < GetFaceCount(); ++i) {
        const auto& p = faces[i].indices;
        const int order[6][2] = { { 0, 1 }, { 1, 0 }, { 1, 2 }, { 2, 1 }, { 2, 0 }, { 0, 2 } };
        for (const auto& o : order) {
            EdgeRecord& record = table[static_cast<int>(p[o[0]])][static_cast<int>(p[o[1]])];
            if (record.count == 0) {
                record.count = 1;
                record.normal = faces[i].normal;
                record.faces.push_back(i);
            } else {
                ++record.count;
                record.faces.push_back(i);
                if (faces[i].normal.Dot(record.normal) < -0.98f)
                    record.fold = true;
            }
        }
    }
    bool result = true;
    std::list<std::pair<int, int>> open;
    for (const auto& [a, row] : table) {
        for (const auto& [b, record] : row) {
            if (record.count == 2 && !record.fold)
                continue;
            result = false;
            for (unsigned f : record.faces) {
                const auto& p = faces[f].indices;
                const auto ua = static_cast<std::uint32_t>(a), ub = static_cast<std::uint32_t>(b);
                if ((p[0] == ua && p[1] == ub) || (p[1] == ua && p[2] == ub) || (p[2] == ua && p[0] == ub))
                    open.emplace_back(a, b);
            }
        }
    }
    while (!open.empty()) {
        holes.emplace_back();
        std::list<int>& hole = holes.back();
        hole.push_back(open.front().first);
        hole.push_back(open.front().second);
        open.pop_front();
        for (bool found = true; found;) {
            found = false;
            for (auto it = open.begin(); it != open.end(); ++it) {
                if (it->first == hole.back()) {
                    hole.push_back(it->second);
                    open.erase(it);
                    found = true;
                    break;
                }
            }
        }
        for (bool found = true; found;) {
            found = false;
            for (auto it = open.begin(); it != open.end(); ++it) {
                if (it->second == hole.front()) {
                    hole.push_front(it->first);
                    open.erase(it);
                    found = true;
                    break;
                }
            }
        }
        if (hole.front() != hole.back())
            Utils::Log("Found not closed hole");
    }
    Utils::Log("Found %d holes", static_cast<int>(holes.size()));
    return result;
}

GeometryObject* GeometryObject::GetConnectedPart(unsigned face) const
{
    const unsigned faceCount = GetFaceCount();
    if (faceCount == 0 || face >= faceCount)
        return nullptr;
    Utils::MemoryPool pool(kPoolBlockSize);
    std::vector<VertexConnections> lists(GetVertexCount());
    for (VertexConnections& list : lists)
        list.SetMemoryPool(&pool);
    PrepareVertexFaces(lists);

    std::vector<std::int64_t> parent(faceCount, -1);
    const RenderableFace* faces = GetFaces();
    parent[face] = face;
    unsigned visited = 1;
    std::int64_t current = face;
    while (true) {
        std::int64_t next = -1;
        for (int k = 0; k < 3 && next < 0; ++k) {
            const VertexConnections& list = lists[faces[current].indices[k]];
            for (unsigned i = 0; i < list.GetCount(); ++i) {
                if (parent[list[i]] < 0) {
                    next = list[i];
                    break;
                }
            }
        }
        if (next >= 0) {
            parent[next] = current;
            ++visited;
            current = next;
        } else if (current == face) {
            break;
        } else {
            current = parent[current];
        }
    }
    for (VertexConnections& list : lists)
        list.SetCount(0);
    if (visited == faceCount)
        return nullptr;
    std::vector<bool> marks(faceCount);
    for (unsigned f = 0; f < faceCount; ++f)
        marks[f] = parent[f] >= 0;
    return CreateObjectFromFaces(marks, true);
}

float GeometryObject::GetFaceArea(unsigned face) const
{
    if (face >= GetFaceCount())
        return 0.0f;
    const auto& p = GetFaces()[face].indices;
    const RenderableVertex* v = GetVertices();
    const Math::Vector a = EdgeVector(v[p[0]].position, v[p[1]].position);
    const Math::Vector b = EdgeVector(v[p[0]].position, v[p[2]].position);
    return static_cast<float>(0.5 * a.Cross(b).Length());
}

float GeometryObject::GetArea() const
{
    double sum = 0.0;
    const RenderableVertex* v = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& p = faces[f].indices;
        const Math::Vector a = EdgeVector(v[p[0]].position, v[p[1]].position);
        const Math::Vector b = EdgeVector(v[p[0]].position, v[p[2]].position);
        sum += a.Cross(b).Length() * 0.5;
    }
    return static_cast<float>(sum);
}

float GeometryObject::GetVolume() const
{
    float sum = 0.0f;
    const RenderableVertex* v = GetVertices();
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f) {
        const auto& p = faces[f].indices;
        const Math::Vector p0(v[p[0]].position), p1(v[p[1]].position), p2(v[p[2]].position);
        sum += p0.Dot(p1.Cross(p2)) * 0.16666667f;
    }
    return std::fabs(sum);
}

bool GeometryObject::HaveSmoothFaces() const
{
    unsigned count = 0;
    const RenderableFace* faces = GetFaces();
    for (unsigned f = 0; f < GetFaceCount(); ++f)
        if (faces[f].flags & RenderableFace::Smooth)
            ++count;
    if (count == 0) {
        qDebug().noquote() << QString::fromStdWString(GetDisplayName()) << "No Smooth faces : " << count
                           << "/" << GetFaceCount();
        return false;
    }
    return true;
}

std::uint8_t* GeometryObject::GetMeshData(unsigned& size) const
{
    const std::uint64_t bytes = static_cast<std::uint64_t>(GetVertexCount()) * 12
        + static_cast<std::uint64_t>(GetFaceCount()) * 12 + 8;
    std::uint8_t* data = bytes > 0xFFFFFFFFull ? nullptr : new (std::nothrow) std::uint8_t[bytes];
    if (!data) {
        size = 0;
        return nullptr;
    }
    size = static_cast<unsigned>(bytes);
    std::uint8_t* out = data;
    auto putU32 = [&out](std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            *out++ = static_cast<std::uint8_t>(value >> (8 * i));
    };
    auto putFloat = [&putU32](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, 4);
        putU32(bits);
    };
    putU32(GetVertexCount());
    for (unsigned i = 0; i < GetVertexCount(); ++i) {
        const Math::Point& p = GetVertices()[i].position;
        putFloat(p.x), putFloat(p.y), putFloat(p.z);
    }
    putU32(GetFaceCount());
    for (unsigned f = 0; f < GetFaceCount(); ++f)
        for (auto c : GetFaces()[f].indices)
            putU32(c);
    return data;
}

bool GeometryObject::IsInBoundBox(const Math::Point& point)
{
    CalculateBoundBox();
    const Math::Matrix model = GetModelMatrix();
    // All eight corners: a turned box is bounded by them, not by its two extreme corners.
    auto contains = [&model, &point](const Math::BoundingBox& box) {
        Math::Point corners[8];
        box.GetCorners(corners);
        Math::BoundingBox world;
        world.Reset(corners[0] * model);
        for (int i = 1; i < 8; ++i)
            world.AddPoint(corners[i] * model);
        return world.Contains(point);
    };
    if (!contains(m_boundBox) || m_boundBox.children.empty())
        return false;
    for (const Math::BoundingBox& cell : m_boundBox.children)
        if (contains(cell))
            return true;
    return false;
}

} // namespace Zelk::Geometry
