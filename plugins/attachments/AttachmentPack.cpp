/*
 * Builds the whole catalogue of one attachment pack in the constructor: the switch on the library
 * number fills the names, the codes and one mesh per module, then the tail adds the preview and
 * the name pointers. The shape helpers write body, critical points and jig into a module that add
 * has just appended. Nothing is appended after construction, which keeps the pointers from Find
 * and the name texts valid as long as the pack lives.
 */
#include "AttachmentPack.h"

#include "plugins/packmesh/PackShapes.h"

#include <QBuffer>
#include <QColor>
#include <QImage>

#include <cmath>

namespace Zelk::AttachmentPacks {

namespace {

using PackMeshes::Vec3;

// The stand-in shapes keep the catalogue's counts and extents: an ellipsoid between low and high
// with its critical points around the middle section.
void BuildEllipsoid(AttachmentMesh& module, Vec3 low, Vec3 high, int points, int faces, int critical)
{
    // Extents need not be symmetric: pack 1006 runs from x = -1.49 to 0.53, which gives a centre
    // of -0.48 and a half axis of 1.01.
    const Vec3 centre { 0.5f * (low.x + high.x), 0.5f * (low.y + high.y), 0.5f * (low.z + high.z) };
    const Vec3 half { 0.5f * (high.x - low.x), 0.5f * (high.y - low.y), 0.5f * (high.z - low.z) };
    PackMeshes::BuildRingBody(module.body, points, faces, 24, PackMeshes::Ellipsoid(centre, half));
    PackMeshes::AddOutline(module.body.criticalPoints, critical, centre.x, half.y, half.z);
}

void BuildBlock(AttachmentMesh& module, Vec3 low, Vec3 high, int points, int faces, int critical)
{
    // The box takes its corners as they are; only the outline needs a centre and half extents.
    PackMeshes::BuildBox(module.body, low, high, points, faces);
    PackMeshes::AddOutline(module.body.criticalPoints, critical, 0.5f * (low.x + high.x),
        0.5f * (high.y - low.y), 0.5f * (high.z - low.z));
}

void SetCubeJig(AttachmentMesh& module, float edge)
{
    // The cube is centred on the origin wherever the body lies: an edge of 2 puts its corners at
    // -1 and 1.
    const float h = 0.5f * edge;
    PackMeshes::BuildBox(module.jig, { -h, -h, -h }, { h, h, h }, 8, 12);
}

// Cube k: edge 0.5 (k + 1); critical points on the square outline of the middle section.
void BuildCube(AttachmentMesh& module, int k)
{
    // This is half the edge: k = 3 gives h = 1, an edge of 2, which is why code 3 carries the name
    // "2mm".
    const float h = 0.25f * static_cast<float>(k + 1);
    PackMeshes::BuildBox(module.body, { -h, -h, -h }, { h, h, h }, 8, 12);
    // Each pair is y and z in units of h. The first eight are the corners and side midpoints of
    // the square, the last two are extra points on its sides.
    const float outline[10][2] = { { 1, 1 }, { 1, 0 }, { 0, 1 }, { -1, 1 }, { -1, 0 }, { -1, -1 }, { 1, -1 },
        { 0, -1 }, { 0.5f, 1 }, { -0.5f, -1 } };
    // Rows are taken from the front, so their order matters and the count must not pass ten.
    const int count = k == 2 ? 10 : k == 7 ? 9 : 8;
    for (int i = 0; i < count; ++i)
        module.body.criticalPoints.insert(
            module.body.criticalPoints.end(), { 0.015f, outline[i][0] * h, outline[i][1] * h });
    // The jig is a copy of the body, so this has to follow BuildBox.
    module.jig.points = module.body.points;
    module.jig.faces = module.body.faces;
}

QColor PreviewColour(int libraryNumber)
{
    // Steps the hue by 40 degrees per pack: 1000 gives 0 and 1008 gives 320, so the nine packs all
    // differ.
    return QColor::fromHsv((libraryNumber - 1000) * 40 % 360, 160, 220);
}

// A disc of the pack's colour on a transparent ground, as PNG in base64.
std::string MakePreview(int libraryNumber)
{
    QImage image(512, 512, QImage::Format_RGBA8888);
    image.fill(Qt::transparent);
    const QRgb colour = PreviewColour(libraryNumber).rgba();
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 512; ++x) {
            // Squared distances avoid a root. The test is strict: on the middle row x = 455 is
            // painted and x = 456, exactly 200 away, stays transparent.
            const int dx = x - 256, dy = y - 256;
            if (dx * dx + dy * dy < 200 * 200)
                image.setPixel(x, y, colour);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

} // namespace

AttachmentPack::AttachmentPack(int libraryNumber)
    : m_libraryNumber(libraryNumber)
{
    // The reference points into m_modules and would dangle after a reallocation. Each case
    // therefore reserves its count or adds a single module, and finishes one module before adding
    // the next.
    auto add = [this](int code) -> AttachmentMesh& {
        m_modules.emplace_back();
        m_modules.back().code = code;
        return m_modules.back();
    };
    switch (libraryNumber) {
    case 1000:
        // Names and codes run in parallel, and the number of names is the length reported for
        // both. The modules may hold more codes than are listed: here 0 to 7 exist, but only 3 to
        // 7 are offered.
        m_names = { "2mm", "2.5mm", "3mm", "3.5mm", "4mm" };
        m_codes = { 3, 4, 5, 6, 7 };
        m_modules.reserve(8);
        for (int k = 0; k < 8; ++k)
            BuildCube(add(k), k);
        break;
    case 1001: {
        m_names = { "3mm x 2mm", "4mm x 2.5mm", "1/2 2mm x 1.5mm", "1/2 3mm x 2mm" };
        m_codes = { 20, 21, 22, 23 };
        m_modules.reserve(4);
        BuildEllipsoid(add(20), { -1, -1, -1.5f }, { 1, 1, 1.5f }, 519, 960, 4);
        m_modules.back().jig.points = m_modules.back().body.points;
        m_modules.back().jig.faces = m_modules.back().body.faces;
        BuildEllipsoid(add(21), { -1.3f, -1.3f, -2 }, { 1.3f, 1.3f, 2 }, 512, 960, 4);
        SetCubeJig(m_modules.back(), 2.0f);
        BuildEllipsoid(add(22), { -1, -1, 0 }, { 1, 1, 1.5f }, 304, 570, 5);
        SetCubeJig(m_modules.back(), 2.0f);
        BuildEllipsoid(add(23), { -1.35f, -1.35f, -0.28f }, { 1.35f, 1.35f, 1.78f }, 301, 570, 5);
        SetCubeJig(m_modules.back(), 2.0f);
        break;
    }
    case 1002: {
        m_names = { "2mm", "2.5mm", "3mm", "3.5mm", "4mm" };
        m_codes = { 43, 44, 45, 46, 47 };
        const int points[8] = { 482, 487, 491, 519, 489, 514, 504, 503 };
        m_modules.reserve(8);
        for (int k = 40; k <= 47; ++k) {
            // Code 43 gives a radius of 1, the "2mm" at the head of the list; codes 40 to 42 are
            // smaller and unlisted.
            const float r = 0.25f * static_cast<float>(k - 39);
            AttachmentMesh& module = add(k);
            BuildEllipsoid(module, { -r, -r, -r }, { r, r, r }, points[k - 40], 960, k == 44 ? 5 : 4);
            module.jig.points = module.body.points;
            module.jig.faces = module.body.faces;
        }
        break;
    }
    case 1003:
        m_names = { "3mm", "4mm", "5mm" };
        m_codes = { 60, 61, 62 };
        m_modules.reserve(3);
        for (int k = 0; k < 3; ++k) {
            const float h = 0.5f * static_cast<float>(3 + k);
            AttachmentMesh& module = add(60 + k);
            BuildBlock(module, { -0.925f, -h, -1 }, { 0.325f, h, 1 }, 8, 22, 3);
            module.jig.points = module.body.points;
            module.jig.faces = module.body.faces;
        }
        break;
    case 1004:
        m_type = 1;
        m_names = { "1mm", "2mm" };
        m_codes = { 80, 81 };
        m_modules.reserve(8);
        for (int k = 80; k <= 87; ++k) {
            const float s = static_cast<float>(k - 79);
            const int points = k == 82 ? 370 : k == 83 ? 402 : 338;
            const int faces = k == 82 ? 736 : k == 83 ? 800 : 672;
            // Only code 80's low end departs from the scaled formula, -0.06 against -0.065; the
            // special values for 81 equal what the formula gives for s = 2.
            const float low = k == 80 ? -0.06f : k == 81 ? -0.13f : -0.065f * s;
            const float high = k == 80 ? 0.47f : k == 81 ? 0.94f : 0.47f * s;
            BuildEllipsoid(
                add(k), { low, -0.5f * s, -0.5f * s }, { high, 0.5f * s, 0.5f * s }, points, faces, 3);
            SetCubeJig(m_modules.back(), 0.5f);
        }
        break;
    case 1005:
        m_type = 1;
        m_names = { "3mm", "4mm", "5mm" };
        m_codes = { 70, 71, 72 };
        m_modules.reserve(3);
        for (int k = 0; k < 3; ++k) {
            const float h = 0.5f * static_cast<float>(3 + k);
            BuildEllipsoid(add(70 + k), { -0.25f, -0.5f, -h }, { 0.5f, 0.5f, h }, 308, 612, 4);
            SetCubeJig(m_modules.back(), 0.5f);
        }
        break;
    case 1006:
        m_type = 2;
        m_names = { "3mm" };
        m_codes = { 100 };
        BuildEllipsoid(add(100), { -1.49f, -1.5f, -1.5f }, { 0.53f, 1.5f, 1.5f }, 939, 1874, 3);
        SetCubeJig(m_modules.back(), 0.5f);
        break;
    case 1007:
        m_type = 2;
        m_names = { "3mm" };
        m_codes = { 110 };
        BuildEllipsoid(add(110), { -0.5f, -1.17f, -1.17f }, { 0.5f, 1.17f, 1.17f }, 615, 1190, 4);
        SetCubeJig(m_modules.back(), 0.5f);
        break;
    case 1008: {
        m_names = { "3mm x 2.5mm x 1.5mm", "3.5mm x  2.5mm x 1.5mm", "4mm x  2.5mm x 1.5mm",
            "4.5mm x  2.5mm x 1.5mm", "5mm x  2.5mm x 1.5mm", "3mm x 2.5mm x 2mm", "3.5mm x  2.5mm x 2mm",
            "4mm x  2.5mm x 2mm", "4.5mm x  2.5mm x 2mm", "5mm x  2.5mm x 2mm" };
        m_codes = { 120, 121, 122, 123, 124, 125, 126, 127, 128, 129 };
        m_modules.reserve(10);
        for (int k = 0; k < 10; ++k) {
            // k % 5 picks the length and k < 5 the height, matching the order of the names: k = 7
            // gives 4 by 2, the entry "4mm x  2.5mm x 2mm".
            const float halfLength = 0.5f * (3.0f + 0.5f * static_cast<float>(k % 5));
            const float halfHeight = k < 5 ? 0.75f : 1.0f;
            const float low = k % 2 == 0 ? -1.95f : -2.05f;
            BuildBlock(add(120 + k), { low, -halfLength, -halfHeight },
                { low + 2.5f, halfLength, halfHeight }, 15, 20, 6);
            SetCubeJig(m_modules.back(), 0.5f);
        }
        break;
    }
    default:
        // Leaves before the preview and the name pointers, so the lists and the picture stay empty
        // and the type stays 0.
        return;
    }
    m_image = MakePreview(libraryNumber);
    // The pointers lead into the strings of m_names, so they are taken once that list is complete.
    // Changing it later, or copying the pack, would leave them dangling.
    for (const std::string& name : m_names)
        m_nameTexts.push_back(name.c_str());
}

AttachmentMesh* AttachmentPack::Find(int code)
{
    for (AttachmentMesh& module : m_modules)
        if (module.code == code)
            return &module;
    return nullptr;
}

} // namespace Zelk::AttachmentPacks
