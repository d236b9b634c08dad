/*
 * Gives the contour tests two independent views of a working mesh: counts of irregular edges, and
 * a binary STL file that an outside tool can read. Both work on the live faces and skip those
 * marked removed. Neither changes the mesh, and both use the corner order of a face as its
 * direction.
 */
#include "WorkingMeshChecks.h"

#include <QFile>

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace ContourTest {

using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;

EdgeCounts CountEdges(const std::vector<WorkingFace>& faces)
{
    std::map<std::pair<unsigned, unsigned>, int> directed;
    for (const WorkingFace& f : faces) {
        if (f.removed)
            continue;
        // In a closed, evenly oriented surface each edge is run once in each direction by its two
        // faces.
        for (int k = 0; k < 3; ++k)
            ++directed[{ f.face.indices[k], f.face.indices[(k + 1) % 3] }];
    }
    EdgeCounts counts;
    // An edge used both ways is visited twice, once per direction, while a border edge is visited
    // once. Two faces running the same way along an edge give n = 2 and reverse = 0, which counts
    // as misoriented and as border.
    for (const auto& [edge, n] : directed) {
        const auto back = directed.find({ edge.second, edge.first });
        const int reverse = back == directed.end() ? 0 : back->second;
        if (n > 1)
            ++counts.misoriented;
        if (reverse == 0)
            ++counts.border;
        if (n + reverse > 2)
            ++counts.overused;
    }
    return counts;
}

bool WriteBinaryStl(const QString& path, const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    char header[80] = {};
    file.write(header, 80);
    std::uint32_t count = 0;
    // The count precedes the records, so it needs a pass of its own with the same test for removed
    // faces as the loop below.
    for (const WorkingFace& f : faces)
        count += f.removed ? 0 : 1;
    file.write(reinterpret_cast<const char*>(&count), 4);
    for (const WorkingFace& f : faces) {
        if (f.removed)
            continue;
        // Twelve floats hold the normal and three corners: 48 bytes, and the two attribute bytes
        // make a 50-byte STL record.
        float record[12] = {};
        const PointD& p0 = vertices[f.face.indices[0]].vertex.position;
        const PointD& p1 = vertices[f.face.indices[1]].vertex.position;
        const PointD& p2 = vertices[f.face.indices[2]].vertex.position;
        const double ux = p1.x - p0.x, uy = p1.y - p0.y, uz = p1.z - p0.z;
        const double vx = p2.x - p0.x, vy = p2.y - p0.y, vz = p2.z - p0.z;
        const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        // A face without area has no direction; its normal stays 0, 0, 0 and the division is
        // avoided.
        if (length > 0.0) {
            record[0] = static_cast<float>(nx / length);
            record[1] = static_cast<float>(ny / length);
            record[2] = static_cast<float>(nz / length);
        }
        for (int k = 0; k < 3; ++k) {
            const PointD& p = vertices[f.face.indices[k]].vertex.position;
            record[3 + 3 * k] = static_cast<float>(p.x);
            record[4 + 3 * k] = static_cast<float>(p.y);
            record[5 + 3 * k] = static_cast<float>(p.z);
        }
        file.write(reinterpret_cast<const char*>(record), sizeof record);
        const std::uint16_t attributes = 0;
        file.write(reinterpret_cast<const char*>(&attributes), 2);
    }
    return file.error() == QFileDevice::NoError;
}


} // namespace ContourTest
