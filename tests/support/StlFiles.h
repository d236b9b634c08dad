#pragma once

#include "zelk/math/Point.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace ZelkTest {

// A binary STL of the indexed triangles (three corners each), each facet's normal from its winding;
// false when it could not be written.
inline bool WriteStlTriangles(const QString& path, const std::vector<Zelk::Math::Point>& points,
    const std::vector<std::uint32_t>& triangles)
{
    using Zelk::Math::Point;
    QByteArray bytes(80, ' ');
    const auto count = std::uint32_t(triangles.size() / 3);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    const auto put = [&bytes](const Point& p) {
        const float xyz[3] = { p.x, p.y, p.z };
        bytes.append(reinterpret_cast<const char*>(xyz), sizeof xyz);
    };
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const Point &p0 = points[triangles[k]], &p1 = points[triangles[k + 1]], &p2 = points[triangles[k + 2]];
        const Point u = p1 - p0, w = p2 - p0;
        Point n(u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x);
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        if (length > 0.0f)
            n = n * (1.0f / length);
        put(n);
        put(p0);
        put(p1);
        put(p2);
        bytes.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The triangles of a binary STL file, three corners each, as written (x mirrored by the writer);
// empty when it cannot be read.
inline std::vector<Zelk::Math::Point> ReadStlCorners(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 84)
        return {};
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    if (bytes.size() < 84 + static_cast<qint64>(count) * 50)
        return {};
    std::vector<Zelk::Math::Point> corners;
    for (std::uint32_t t = 0; t < count; ++t)
        for (int c = 0; c < 3; ++c) {
            float xyz[3];
            std::memcpy(xyz, bytes.constData() + 84 + t * 50 + 12 + c * 12, 12);
            corners.emplace_back(xyz[0], xyz[1], xyz[2]);
        }
    return corners;
}

// A binary STL of one tetrahedron with corners at the origin and on the three unit axes.
inline QByteArray TetrahedronStl()
{
    const float corners[4][3] = { { 0, 0, 0 }, { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } };
    const int faces[4][3] = { { 0, 2, 1 }, { 0, 1, 3 }, { 0, 3, 2 }, { 1, 2, 3 } };
    QByteArray bytes(80, '\0');
    const std::uint32_t count = 4;
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& face : faces) {
        const float normal[3] = { 0, 0, 0 };
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        for (int corner : face)
            bytes.append(reinterpret_cast<const char*>(corners[corner]), 12);
        bytes.append(2, '\0');
    }
    return bytes;
}

} // namespace ZelkTest
