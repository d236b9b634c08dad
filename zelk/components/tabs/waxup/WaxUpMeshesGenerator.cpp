// Writes the wax-up tab's stand-in crowns at build time: one closed binary STL per permanent tooth,
// a rounded block of the tooth's usual crown width, depth and height, standing on z = 0 with its
// occlusal face up and its mesio-distal width along x. The resource list files them under
// ":/resources/waxup/<FDI number>.stl", where the study looks for a wax-up tooth's shape.
// Usage: waxupmeshesgenerator <output folder>

#include "zelk/math/MathConstants.h"

#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Crown {
    float width; // mesio-distal, mm
    float depth; // bucco-lingual, mm
    float height; // cervical to occlusal, mm
};

// By position from the midline, 1 (central incisor) to 8 (third molar).
const Crown kUpper[8] = { { 8.5f, 7.0f, 10.5f }, { 6.5f, 6.0f, 9.0f }, { 7.5f, 8.0f, 10.0f }, { 7.0f, 9.0f, 8.5f },
    { 6.5f, 9.0f, 7.5f }, { 10.0f, 11.0f, 7.5f }, { 9.0f, 11.0f, 7.0f }, { 8.5f, 10.5f, 6.5f } };
const Crown kLower[8] = { { 5.0f, 6.0f, 9.0f }, { 5.5f, 6.0f, 9.5f }, { 7.0f, 7.5f, 11.0f }, { 7.0f, 7.5f, 8.5f },
    { 7.0f, 8.0f, 8.0f }, { 11.0f, 10.5f, 7.5f }, { 10.5f, 10.0f, 7.0f }, { 10.0f, 9.5f, 7.0f } };

struct Vertex {
    float x, y, z;
};

// A signed power keeping the sign: exponents below 1 square the block's sides off.
float Rounded(float value, float exponent)
{
    return std::copysign(std::pow(std::fabs(value), exponent), value);
}

// Rings from the cervical pole to the occlusal pole of a super-ellipsoid squashed into the crown's box,
// so the mesh is closed and every face winds outward.
void MakeCrown(const Crown& crown, std::vector<Vertex>& vertices, std::vector<std::uint32_t>& faces)
{
    constexpr int kRings = 16, kSegments = 32;
    constexpr float kSides = 0.4f, kCaps = 0.5f;
    vertices.push_back({ 0.0f, 0.0f, 0.0f });
    for (int i = 1; i < kRings; ++i) {
        const float theta = float(Zelk::Math::kPi) * (float(i) / kRings - 0.5f);
        const float across = Rounded(std::cos(theta), kCaps);
        const float up = Rounded(std::sin(theta), kCaps);
        for (int j = 0; j < kSegments; ++j) {
            const float phi = 2.0f * float(Zelk::Math::kPi) * float(j) / kSegments;
            vertices.push_back({ 0.5f * crown.width * across * Rounded(std::cos(phi), kSides),
                0.5f * crown.depth * across * Rounded(std::sin(phi), kSides), 0.5f * crown.height * (1.0f + up) });
        }
    }
    vertices.push_back({ 0.0f, 0.0f, crown.height });
    const auto ring = [](int i, int j) { return std::uint32_t(1 + (i - 1) * kSegments + (j % kSegments)); };
    const std::uint32_t top = std::uint32_t(vertices.size() - 1);
    for (int j = 0; j < kSegments; ++j) {
        faces.insert(faces.end(), { 0, ring(1, j + 1), ring(1, j) });
        for (int i = 1; i + 1 < kRings; ++i) {
            faces.insert(faces.end(), { ring(i, j), ring(i, j + 1), ring(i + 1, j + 1) });
            faces.insert(faces.end(), { ring(i, j), ring(i + 1, j + 1), ring(i + 1, j) });
        }
        faces.insert(faces.end(), { ring(kRings - 1, j), ring(kRings - 1, j + 1), top });
    }
}

bool WriteStl(const QString& path, const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& faces)
{
    QByteArray bytes(80, '\0');
    const std::uint32_t count = std::uint32_t(faces.size() / 3);
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
        const Vertex& a = vertices[faces[f]];
        const Vertex& b = vertices[faces[f + 1]];
        const Vertex& c = vertices[faces[f + 2]];
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        float n[3] = { uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx };
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (float& value : n)
            value = length > 0.0f ? value / length : 0.0f;
        bytes.append(reinterpret_cast<const char*>(n), 12);
        for (const Vertex* v : { &a, &b, &c })
            bytes.append(reinterpret_cast<const char*>(v), 12);
        bytes.append(2, '\0');
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: waxupmeshesgenerator <output folder>\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "waxupmeshesgenerator: cannot make %s\n", argv[1]);
        return 1;
    }
    std::string list = "<RCC>\n  <qresource prefix=\"/resources/waxup\">\n";
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int position = 1; position <= 8; ++position) {
            const Crown& crown = (quadrant <= 2 ? kUpper : kLower)[position - 1];
            std::vector<Vertex> vertices;
            std::vector<std::uint32_t> faces;
            MakeCrown(crown, vertices, faces);
            const QString name = QStringLiteral("%1%2.stl").arg(quadrant).arg(position);
            if (!WriteStl(folder + QLatin1Char('/') + name, vertices, faces)) {
                std::fprintf(stderr, "waxupmeshesgenerator: cannot write %s\n", qPrintable(name));
                return 1;
            }
            list += "    <file alias=\"" + name.toStdString() + "\">" + (folder + QLatin1Char('/') + name).toStdString()
                + "</file>\n";
        }
    list += "  </qresource>\n</RCC>\n";
    QFile file(folder + QStringLiteral("/waxup.qrc"));
    if (!file.open(QIODevice::WriteOnly) || file.write(list.data(), qint64(list.size())) != qint64(list.size())) {
        std::fprintf(stderr, "waxupmeshesgenerator: cannot write the resource list\n");
        return 1;
    }
    return 0;
}
