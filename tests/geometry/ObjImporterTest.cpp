// The OBJ importer on Debian's assimp test models, and the polygon split it uses.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/geometry/importers/ObjImporter.h"

#include "support/TempDir.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Importers::CreateImporter;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Geometry::Importers::TriangulatePolygon;

namespace {

// The trailing slash is needed because file names are appended directly.
const QString kModels = QStringLiteral("/usr/share/assimp/models/");

// Imports a file and keeps its first object. Import hands over raw pointers that the caller owns,
// so the others are deleted here. Null stands both for a file that gets no importer and for an
// import that yields no object.
std::unique_ptr<GeometryObject> ImportOne(Geometry& scene, const QString& path)
{
    const ImportOptions options;
    auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    if (!importer)
        return nullptr;
    std::vector<GeometryObject*> objects = importer->Import();
    for (std::size_t i = 1; i < objects.size(); ++i)
        delete objects[i];
    return std::unique_ptr<GeometryObject>(objects.empty() ? nullptr : objects[0]);
}

// Adds up half the length of the cross product of two edges per triangle, with p holding x, y, z
// triples. For (0,0,0), (2,0,0), (2,0,1) the cross product is (0,-2,0) and the area 1. Lengths
// carry no sign, so overlapping or reversed triangles add to the sum instead of cancelling.
double TriangleArea(const double* p, const std::vector<std::uint32_t>& triangles)
{
    double area = 0;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const double* a = p + 3 * triangles[t];
        const double* b = p + 3 * triangles[t + 1];
        const double* c = p + 3 * triangles[t + 2];
        const double u[3] = { b[0] - a[0], b[1] - a[1], b[2] - a[2] };
        const double v[3] = { c[0] - a[0], c[1] - a[1], c[2] - a[2] };
        const double n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
        area += 0.5 * std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    }
    return area;
}

// Flattens positions and face indices into the layout TriangleArea reads, so imported meshes are
// measured by the same code as raw polygons. The sums are done in double to keep rounding small
// over many faces.
double ObjectArea(const GeometryObject& object)
{
    std::vector<double> p;
    for (unsigned v = 0; v < object.GetVertexCount(); ++v) {
        const auto& q = object.GetVertices()[v].position;
        p.insert(p.end(), { q.x, q.y, q.z });
    }
    std::vector<std::uint32_t> t;
    for (unsigned f = 0; f < object.GetFaceCount(); ++f)
        t.insert(t.end(), object.GetFaces()[f].indices, object.GetFaces()[f].indices + 3);
    return TriangleArea(p.data(), t);
}

} // namespace

TEST(ObjImporter, PolygonsSplitIntoTrianglesOfTheirArea)
{
    // An L of area 3 in the x-z plane (the plane whose turn runs against y), and a quad of the same area
    // walked round three times.
    const double l[] = { 0, 0, 0, 2, 0, 0, 2, 0, 1, 1, 0, 1, 1, 0, 2, 0, 0, 2 };
    // Corners are indices into the six points of l. The quad 0, 1, 2, 5 has the corners (0,0),
    // (2,0), (2,1), (0,2) in x and z, which also enclose an area of 3.
    struct Case {
        const char* name;
        std::vector<std::uint32_t> corners;
        double area;
        std::size_t triangles;
    } cases[] = {
        { "concave L", { 0, 1, 2, 3, 4, 5 }, 3.0, 4 },
        { "concave L the other way round", { 5, 4, 3, 2, 1, 0 }, 3.0, 4 },
        { "quad walked three times", { 0, 1, 2, 5, 0, 1, 2, 5, 0, 1, 2, 5 }, 3.0, 2 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<std::uint32_t> triangles;
        TriangulatePolygon(l, row.corners.data(), row.corners.size(), triangles);
        // The output holds three indices per triangle. A simple polygon with n corners gives n - 2
        // triangles, so the L with 6 corners gives 4; the quad listed three times has 12 entries
        // but must still give 2.
        EXPECT_EQ(triangles.size(), 3 * row.triangles);
        const double area = TriangleArea(l, triangles);
        // The area exposes triangles that cross the notch of the L. A plain fan from the first
        // corner of the reversed row would add up to 0.5 + 0.5 + 1 + 2 = 4 instead of 3.
        EXPECT_NEAR(area, row.area, 1e-9);
    }
}

TEST(ObjImporter, RealFilesGiveTheirCounts)
{
    // A zero means that the exact count is not checked for that file; it still has to import with
    // at least one face.
    struct Case {
        const char* file;
        unsigned vertices;
        unsigned triangles;
    } cases[] = {
        { "OBJ/box.obj", 8, 12 },
        { "OBJ/WusonOBJ.obj", 0, 0 },
        { "OBJ/spider.obj", 0, 0 },
        { "OBJ/number_formats.obj", 0, 0 },
        { "OBJ/multiple_spaces.obj", 0, 0 },
        { "OBJ/concave_polygon.obj", 64, 0 },
        { "OBJ/box_longline.obj", 8, 0 },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        // Checked before the import, because a missing model would otherwise look like an importer
        // failure. ASSERT ends the whole test here, so the remaining rows are not run.
        ASSERT_TRUE(QFile::exists(kModels + row.file)) << "run scripts/install-deps.sh";
        const auto object = ImportOne(scene, kModels + row.file);
        ASSERT_NE(object, nullptr);
        EXPECT_GT(object->GetFaceCount(), 0u);
        if (row.vertices) {
            EXPECT_EQ(object->GetVertexCount(), row.vertices);
        }
        if (row.triangles) {
            EXPECT_EQ(object->GetFaceCount(), row.triangles);
        }
    }
}

TEST(ObjImporter, SameModelAsStlHasTheSameArea)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto stl = ImportOne(scene, kModels + "STL/Wuson.stl");
    const auto obj = ImportOne(scene, kModels + "OBJ/WusonOBJ.obj");
    ASSERT_NE(stl, nullptr);
    ASSERT_NE(obj, nullptr);
    // Only face counts are compared, not vertex counts, since the two formats store shared corners
    // differently.
    EXPECT_EQ(obj->GetFaceCount(), stl->GetFaceCount());
    // The tolerance is relative, one part in ten thousand of the STL area, so it does not depend
    // on the size of the model.
    EXPECT_NEAR(ObjectArea(*obj), ObjectArea(*stl), 1e-4 * ObjectArea(*stl));
}

TEST(ObjImporter, FilesWithoutFacesOrBrokenAreRefused)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // The point cloud is well formed but has no faces, while the other two are broken. Refusal
    // means a null result from ImportOne; an exception escaping the importer would fail the test.
    for (const char* file : { "OBJ/point_cloud.obj", "invalid/malformed.obj", "invalid/malformed2.obj" }) {
        SCOPED_TRACE(file);
        EXPECT_EQ(ImportOne(scene, kModels + file), nullptr);
    }
}

namespace {

// Like ImportOne, but takes ownership of all the objects and keeps the importer's order, which the
// tests below use to tell the parts apart. A file that gets no importer gives an empty list.
std::vector<std::unique_ptr<GeometryObject>> ImportAll(Geometry& scene, const QString& path)
{
    const ImportOptions options;
    auto importer = CreateImporter(path.toStdWString(), nullptr, &scene, &options);
    std::vector<std::unique_ptr<GeometryObject>> result;
    if (!importer)
        return result;
    for (GeometryObject* object : importer->Import())
        result.emplace_back(object);
    return result;
}

// Returns void because ASSERT_TRUE can only be used in such functions. A failed open leaves this
// helper but not the calling test. The QFile destructor closes the file, so the text is written
// out before an importer opens it.
void WriteText(const QString& path, const char* text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(ObjImporter, SpiderTakesTheTextureOfItsLastMaterial)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto objects = ImportAll(scene, kModels + "OBJ/spider.obj");
    // Groups are not objects: the file has no object line.
    ASSERT_EQ(objects.size(), 1u);
    const GeometryObject& spider = *objects[0];
    EXPECT_GT(spider.GetFaceCount(), 1000u);
    EXPECT_FALSE(spider.GetTextureImage().isNull());
    // Two null images would also have equal sizes, so this comparison means something only after
    // the null check above it.
    EXPECT_EQ(spider.GetTextureImage().size(), QImage(kModels + "OBJ/engineflare1.jpg").size());
    // One texture record belongs to one face and holds the coordinates of its three corners, hence
    // the comparison with the face count and not the vertex count.
    ASSERT_EQ(spider.GetTextureCoordinateCount(), spider.GetFaceCount());
}

TEST(ObjImporter, ObjectLinesSplitTheFileAndCarryTheirOwnMaterial)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.FilePath("skin.png")));
    // The texture path is written with a backslash, as .\skin.png, and must still be found next to
    // the material file.
    WriteText(dir.FilePath("parts.mtl"), "# colours play no part\nnewmtl Skin\nKd 1 0 0\nmap_Kd .\\skin.png\n"
                                         "newmtl Plain\nKd 0 1 0\n");
    // The file covers four situations: a face before any object line, an object with a material,
    // one without, and one with no content. Vertex numbers run on through the whole file, so the
    // first vertex after "o first" is number 5.
    WriteText(dir.FilePath("parts.obj"),
        "usemtl Skin\n" // before the library: not found, nothing chosen
        "mtllib parts.mtl\n"
        "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
        "vt 0 0\nvt 1 0\nvt 1 1\n"
        "f 1 2 3\n"
        "o first\n"
        "v 0 0 1\nv 1 0 1\nv 1 1 1\n"
        "usemtl Skin\n"
        "f 5/1 6/2 7/3\n"
        "o second\n"
        "v 0 0 2\nv 1 0 2\nv 1 1 2\nv 0 1 2\nv 0.5 2 2\n"
        "f 8 9 10 11 12\n"
        "f 1 8 9\n" // uses a vertex of the first part
        "o empty\n");
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const auto objects = ImportAll(scene, dir.FilePath("parts.obj"));
    // The three are the unnamed part before the first object line, "first" and "second"; "empty"
    // has no geometry and yields no object.
    ASSERT_EQ(objects.size(), 3u);

    const GeometryObject& before = *objects[0];
    EXPECT_TRUE(before.GetObjectParameters().name.empty());
    // The face uses only vertices 1 to 3, yet the unused fourth one is kept.
    EXPECT_EQ(before.GetVertexCount(), 4u);
    EXPECT_EQ(before.GetFaceCount(), 1u);
    // The material was requested before its library was named, so this part stays without texture.
    EXPECT_EQ(before.GetTextureCoordinateCount(), 0u);

    const GeometryObject& first = *objects[1];
    EXPECT_EQ(first.GetObjectParameters().name, L"first");
    ASSERT_EQ(first.GetVertexCount(), 3u);
    ASSERT_EQ(first.GetFaceCount(), 1u);
    // File numbers 5, 6 and 7 must become 0, 1 and 2, because indices count within the object and
    // start at zero.
    EXPECT_EQ(first.GetFaces()[0].indices[0], 0u);
    EXPECT_EQ(first.GetFaces()[0].indices[2], 2u);
    EXPECT_FALSE(first.GetTextureImage().isNull());
    ASSERT_EQ(first.GetTextureCoordinateCount(), 1u);
    const auto& uv = first.GetTextureCoordinates()[0].uv;
    // The v coordinate is flipped to 1 - v on import: the file's (0,0), (1,0), (1,1) become (0,1),
    // (1,1), (1,0).
    const float expected[3][2] = { { 0, 1 }, { 1, 1 }, { 1, 0 } };
    for (int c = 0; c < 3; ++c) {
        EXPECT_FLOAT_EQ(uv[c][0], expected[c][0]);
        EXPECT_FLOAT_EQ(uv[c][1], expected[c][1]);
    }

    // No material carries over; a pentagon gives three triangles; the borrowed vertex is copied.
    const GeometryObject& second = *objects[2];
    EXPECT_EQ(second.GetObjectParameters().name, L"second");
    EXPECT_TRUE(second.GetTextureImage().isNull());
    EXPECT_EQ(second.GetFaceCount(), 4u);
    // Five vertices of its own, 8 to 12, plus the copy of vertex 1 make six.
    EXPECT_EQ(second.GetVertexCount(), 6u);
    // A file number left untranslated, such as 8, would point past the six vertices of this
    // object.
    for (unsigned f = 0; f < second.GetFaceCount(); ++f)
        for (unsigned index : second.GetFaces()[f].indices)
            EXPECT_LT(index, second.GetVertexCount());
}

TEST(ObjImporter, BadTextureNumbersAndMissingMaterialsKeepTheShape)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // A texture number beyond the list leaves its corner untextured; the shape stays.
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.FilePath("t.png")));
    WriteText(dir.FilePath("t.mtl"), "newmtl T\nmap_Kd t.png\n");
    // Corner 2 asks for texture coordinate 9 of a list of one, and corner 3 gives a letter instead
    // of a number.
    WriteText(dir.FilePath("bad.obj"), "mtllib t.mtl\nusemtl T\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0.25 0.5\n"
                                       "f 1/1 2/9 3/x\n");
    const auto bad = ImportAll(scene, dir.FilePath("bad.obj"));
    ASSERT_EQ(bad.size(), 1u);
    // The face still gets its texture record, because one of its corners is valid.
    ASSERT_EQ(bad[0]->GetTextureCoordinateCount(), 1u);
    const auto& uv = bad[0]->GetTextureCoordinates()[0].uv;
    EXPECT_FLOAT_EQ(uv[0][0], 0.25f);
    // The flip 1 - 0.5 leaves 0.5 unchanged, so this value checks that the coordinate is read and
    // not its direction.
    EXPECT_FLOAT_EQ(uv[0][1], 0.5f);
    EXPECT_FLOAT_EQ(uv[1][0], 0.0f);
    // A missing library or texture leaves the mesh without texture.
    WriteText(dir.FilePath("lost.obj"), "mtllib nowhere.mtl\nusemtl Skin\nv 0 0 0\nv 1 0 0\nv 1 1 0\nvt 0 0\n"
                                        "f 1/1 2/1 3/1\n");
    const auto lost = ImportAll(scene, dir.FilePath("lost.obj"));
    ASSERT_EQ(lost.size(), 1u);
    // The file's texture numbers are valid here, but without an image no coordinates are stored.
    EXPECT_EQ(lost[0]->GetTextureCoordinateCount(), 0u);
    // Object lines without any vertex give nothing.
    WriteText(dir.FilePath("names.obj"), "o a\no b\n");
    EXPECT_TRUE(ImportAll(scene, dir.FilePath("names.obj")).empty());
}

// A file of one object of triangles is read straight into the arrays; the same file with a
// material line goes the whole way through the stored reading. Both must give the same object.
TEST(ObjImporter, TriangleFilesReadStraightGiveWhatTheWholeReadingGives)
{
    // The distinct field is the answer expected from GivesDistinctPositions after the straight
    // reading.
    struct Case {
        const char* name;
        QByteArray text;
        bool distinct;
    };
    // A false answer does not prove a repeated position: in "vertices after faces" all four
    // positions differ, yet false is expected. In the textured row, -3 counts back from the last
    // of three vertices and so names the first, and texture number 9 is out of range.
    const Case cases[] = {
        { "plain", "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0.5\nf 1 2 3\nf 1 3 4\n", true },
        { "colours, some vertices white", "v 0 0 0\nv 1 0 0 0.5 0.25 1\nv 1 1 0\nf 1 2 3\n", true },
        { "negative and textured corners, normals",
            "v 0 0 0\nv 2 0 0\nv 2 2 0\nvt 0 0\nvt 1 0\nvn 0 0 1\nf -3/1/1 -2/2/1 -1/9/1\n", true },
        { "named object, CR LF and comments", "# scan\r\no jaw extra\r\nv 0 0 0\r\nv 3 0 0\r\nv 0 3 0 # tip\r\nf 1 2 3\r\n",
            true },
        { "vertices after faces", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\nv 0 0 1\nf 1 2 4\n", false },
        { "a repeated position", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 1 0 0\nf 1 2 3\nf 1 4 3\n", false },
        { "unused vertex and degenerate face", "v 0 0 0\nv 1 0 0\nv 0 1 0\nv 7 7 7\nf 1 2 2\nf 1 2 3\n", true },
    };
    ZelkTest::TempDir dir;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString straightPath = dir.WriteFile("straight.obj", c.text);
        // The added line names a material that no library defines, so it changes how the file is
        // read but not what the object should look like.
        const QString wholePath = dir.WriteFile("whole.obj", c.text + "usemtl none\n");
        // The flip and the scale go to both importers, so a reading that ignored one of them would
        // differ in its indices or positions.
        ImportOptions options;
        options.flipWinding = true;
        options.scale = 2.0f;
        auto straightImporter = CreateImporter(straightPath.toStdWString(), nullptr, &scene, &options);
        auto wholeImporter = CreateImporter(wholePath.toStdWString(), nullptr, &scene, &options);
        const std::vector<GeometryObject*> straight = straightImporter->Import();
        const std::vector<GeometryObject*> whole = wholeImporter->Import();
        ASSERT_EQ(straight.size(), 1u);
        ASSERT_EQ(whole.size(), 1u);
        // Ownership is taken only after the size checks, since element 0 exists only if they
        // passed.
        std::unique_ptr<GeometryObject> a(straight[0]);
        std::unique_ptr<GeometryObject> b(whole[0]);
        // Asked after Import, as the answer depends on what was read. The whole reading is
        // expected to answer false for every row, even where the positions do differ.
        EXPECT_EQ(straightImporter->GivesDistinctPositions(), c.distinct);
        EXPECT_FALSE(wholeImporter->GivesDistinctPositions());
        EXPECT_EQ(a->GetObjectParameters().name, b->GetObjectParameters().name);
        // Equal counts are asserted before the loops, because both arrays are indexed with the
        // bounds of the first object.
        ASSERT_EQ(a->GetVertexCount(), b->GetVertexCount());
        ASSERT_EQ(a->GetFaceCount(), b->GetFaceCount());
        for (unsigned v = 0; v < a->GetVertexCount(); ++v) {
            const auto& p = a->GetVertices()[v];
            const auto& q = b->GetVertices()[v];
            EXPECT_EQ(p.position, q.position) << v;
            // One channel is sampled from each of the three stored colours. The row with colours
            // gives a vertex 0.5, 0.25 and 1, so swapped channels would be noticed.
            EXPECT_EQ(p.sourceColor.r, q.sourceColor.r) << v;
            EXPECT_EQ(p.color.g, q.color.g) << v;
            EXPECT_EQ(p.adjustedColor.b, q.adjustedColor.b) << v;
        }
        // Corners are compared in order, so a different winding fails even when a face uses the
        // same three vertices.
        for (unsigned f = 0; f < a->GetFaceCount(); ++f)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(a->GetFaces()[f].indices[k], b->GetFaces()[f].indices[k]) << f;
    }
}
