// The PLY importer on Debian's assimp test models and on small files in both byte orders.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include "support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Importers::CreateImporter;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Math::Point;

namespace {

const QString kModels = QStringLiteral("/usr/share/assimp/models/");

// Gives null both when no importer is made for the file and when the import yields no object, so
// callers cannot tell the two apart. The caller owns the result.
std::unique_ptr<GeometryObject> ImportOne(Geometry& scene, const QString& path, const ImportOptions& options = {})
{
    auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    EXPECT_LE(objects.size(), 1u);
    // Extra objects already fail the check above; freeing them keeps that failure from leaking as
    // well.
    for (std::size_t i = 1; i < objects.size(); ++i)
        delete objects[i];
    return std::unique_ptr<GeometryObject>(objects.empty() ? nullptr : objects[0]);
}

// Adds up half the length of the cross product of two edges per triangle. The sum does not depend
// on vertex order, sharing or mirroring, so it suits comparing imports of different formats. For
// the 2 x 2 square, each triangle gives 0.5 * 4 = 2, together 4.
double Area(const GeometryObject& object)
{
    double area = 0;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f) {
        const auto& face = object.GetFaces()[f];
        const Point& a = object.GetVertices()[face.indices[0]].position;
        const Point& b = object.GetVertices()[face.indices[1]].position;
        const Point& c = object.GetVertices()[face.indices[2]].position;
        area += 0.5 * Zelk::Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z).Cross(
            Zelk::Math::Vector(c.x - a.x, c.y - a.y, c.z - a.z)).Length();
    }
    return area;
}

// One square of two triangles in binary PLY of the given byte order.
QByteArray BinarySquare(bool bigEndian)
{
    // The data must follow the newline after end_header at once, as the reader takes the very next
    // byte as the first coordinate.
    QByteArray bytes = QByteArray("ply\nformat ") + (bigEndian ? "binary_big_endian" : "binary_little_endian")
        + " 1.0\nelement vertex 4\nproperty float x\nproperty float y\nproperty float z\nproperty uchar red\n"
          "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
    // Values come in the machine's own order, taken to be little-endian, and are reversed for the
    // big-endian file.
    const auto put = [&](const void* data, int size) {
        QByteArray value(static_cast<const char*>(data), size);
        if (bigEndian)
            std::reverse(value.begin(), value.end());
        bytes += value;
    };
    const float corners[4][3] = { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 2, 0 }, { 0, 2, 0 } };
    for (const auto& c : corners) {
        for (float v : c)
            put(&v, 4);
        // Single bytes have no byte order, so the colour and the corner count below bypass put. A
        // vertex takes 3 * 4 + 1 = 13 bytes.
        bytes += char(255);
    }
    bytes += char(4);
    for (std::int32_t i : { 0, 1, 2, 3 })
        put(&i, 4);
    return bytes;
}

} // namespace

TEST(PlyImporter, RealFilesGiveTheirDeclaredCounts)
{
    struct Case {
        const char* file;
        unsigned vertices;
        // Counted after faces are split: the cube's 6 quads give 12 triangles.
        unsigned triangles;
    } cases[] = {
        { "PLY/cube.ply", 8, 12 },        // quads, faces named "vertex_index", uint8/int32 type names
        { "PLY/cube_binary.ply", 8, 12 },
        { "PLY/float-color.ply", 3, 1 },   // colours as floats
        { "PLY/cube_uv.ply", 24, 12 },     // per-vertex s, t
        { "PLY/Wuson.ply", 11184, 3732 },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        ASSERT_TRUE(QFile::exists(kModels + row.file)) << "run scripts/install-deps.sh";
        const auto object = ImportOne(scene, kModels + row.file);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetVertexCount(), row.vertices);
        EXPECT_EQ(object->GetFaceCount(), row.triangles);
    }
    const auto uv = ImportOne(scene, kModels + "PLY/cube_uv.ply");
    // There are 24 vertices but 12 coordinates, so the two counts must not be taken for one
    // another.
    EXPECT_EQ(uv->GetTextureCoordinateCount(), 12u);
    const auto coloured = ImportOne(scene, kModels + "PLY/float-color.ply");
    EXPECT_FLOAT_EQ(coloured->GetVertices()[0].sourceColor.b, 1.0f);
}

TEST(PlyImporter, BothByteOrdersGiveTheSameMirroredSquare)
{
    ZelkTest::TempDir dir;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (bool big : { false, true }) {
        SCOPED_TRACE(big ? "big endian" : "little endian");
        const QString path = dir.WriteFile(big ? "big.ply" : "little.ply", BinarySquare(big));
        const auto object = ImportOne(scene, path);
        ASSERT_NE(object, nullptr);
        // Stops here on a wrong count, because the face at index 1 is read below.
        ASSERT_EQ(object->GetFaceCount(), 2u);
        // The file says (2, 0, 0): the importer mirrors x.
        EXPECT_EQ(object->GetVertices()[1].position, Point(-2, 0, 0));
        // The byte 255 becomes 1.0, so whole-number colours are scaled to the range 0 to 1.
        EXPECT_FLOAT_EQ(object->GetVertices()[1].sourceColor.r, 1.0f);
        EXPECT_NEAR(Area(*object), 4.0, 1e-6);
        // The quad 0 1 2 3 is split from its first corner, which leaves 0, 2, 3 for the second
        // triangle.
        const auto& second = object->GetFaces()[1];
        EXPECT_EQ(second.indices[0], 0u);
        EXPECT_EQ(second.indices[1], 2u);
        EXPECT_EQ(second.indices[2], 3u);
    }
}

TEST(PlyImporter, FilesWithoutFacesOrBrokenAreRefused)
{
    ZelkTest::TempDir dir;
    QByteArray outOfRange = BinarySquare(false);
    const std::int32_t bad = 9;
    // The last four bytes are the quad's last corner index. It changes from 3 to 9, while only
    // vertices 0 to 3 exist.
    std::memcpy(outOfRange.data() + outOfRange.size() - 4, &bad, 4);
    // Besides the two model files, this covers data that ends inside the last index, an index out
    // of range, and a header with an uppercase first word and no elements.
    const QString paths[] = {
        kModels + "PLY/points.ply",
        kModels + "invalid/empty.ply",
        dir.WriteFile("short.ply", BinarySquare(false).chopped(3)),
        dir.WriteFile("index.ply", outOfRange),
        dir.WriteFile("header.ply", QByteArray("PLY\nformat ascii 1.0\nend_header\n")),
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(ImportOne(scene, path), nullptr);
    }
}

TEST(PlyImporter, SameModelAsStlHasTheSameAreaAndBox)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto stl = ImportOne(scene, kModels + "STL/Wuson.stl");
    const auto ply = ImportOne(scene, kModels + "PLY/Wuson.ply");
    ASSERT_NE(stl, nullptr);
    ASSERT_NE(ply, nullptr);
    // The tolerance is relative to the area. Vertex counts are not compared, since STL stores the
    // corners of each triangle separately.
    EXPECT_NEAR(Area(*ply), Area(*stl), 1e-4 * Area(*stl));
    // The boxes have to be calculated before they are read below.
    stl->CalculateBoundBox();
    ply->CalculateBoundBox();
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR((&ply->GetBoundBox().min.x)[k], (&stl->GetBoundBox().min.x)[k], 1e-4);
        EXPECT_NEAR((&ply->GetBoundBox().max.x)[k], (&stl->GetBoundBox().max.x)[k], 1e-4);
    }
}

TEST(PlyImporter, TellsWhetherItsPositionsAreDistinct)
{
    ZelkTest::TempDir dir;
    const QByteArray header = "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                              "property float z\nelement face 2\nproperty list uchar int vertex_indices\nend_header\n";
    struct Case {
        const char* name;
        QByteArray body;
        // In the second case vertex 3 repeats vertex 1 at (2, 0, 0), though both faces still have
        // three different corners.
        bool distinct;
    };
    const Case cases[] = {
        { "apart", "0 0 0\n2 0 0\n2 2 0\n0 2 0\n3 0 1 2\n3 0 2 3\n", true },
        { "a repeated corner", "0 0 0\n2 0 0\n2 2 0\n2 0 0\n3 0 1 2\n3 0 2 3\n", false },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.WriteFile(QString::fromUtf8(c.name) + ".ply", header + c.body);
        ImportOptions options;
        // Made here rather than through ImportOne, because the importer itself is asked about the
        // positions after the import.
        auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
        ASSERT_NE(importer, nullptr);
        const std::vector<GeometryObject*> objects = importer->Import();
        ASSERT_EQ(objects.size(), 1u);
        // The repeated corner is reported, not merged: all 4 vertices stay.
        EXPECT_EQ(objects[0]->GetVertexCount(), 4u);
        EXPECT_EQ(importer->GivesDistinctPositions(), c.distinct);
        // Import hands its objects over to the caller, who has to free them.
        delete objects[0];
    }
}
