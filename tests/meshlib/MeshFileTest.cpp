#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"
#include "support/TempDir.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <sstream>

using MeshLib::Mesh;
using MeshLib::Polygon;
using MeshLib::Vertex;
using MeshLibTest::LogCapture;
using MeshLibTest::ReadBytes;
using MeshLibTest::WriteBytes;
namespace fs = std::filesystem;

namespace {

class MeshFileTest : public ::testing::Test {
protected:
    fs::path File(const char* name) const { return fs::path(m_dir.FilePath(QString::fromUtf8(name)).toStdString()); }

    ZelkTest::TempDir m_dir;
};

// A mesh with a quad, two triangles and coordinates that are not round.
void BuildMixedMesh(Mesh& mesh)
{
    mesh.AddVertex(0.125, -2.5, 3.0);
    mesh.AddVertex(4.75, -2.5, 3.0);
    mesh.AddVertex(4.75, 1.5, 3.25);
    mesh.AddVertex(0.125, 1.5, 3.25);
    mesh.AddVertex(2.0, -0.5, 7.5);
    MeshLibTest::AddFace(mesh, {0, 1, 2, 3});
    MeshLibTest::AddFace(mesh, {0, 4, 1});
    MeshLibTest::AddFace(mesh, {1, 4, 2});
}

// The triangles of every polygon by corner positions, each rotated to start at its smallest
// corner, so that meshes can be compared whatever their element order.
std::vector<std::array<std::array<double, 3>, 3>> TrianglesOf(const Mesh& mesh)
{
    Mesh copy;
    mesh.CopyTo(&copy);
    copy.TriangulatePolygons();
    std::vector<std::array<std::array<double, 3>, 3>> triangles;
    for (Polygon* polygon : copy.GetPolygonList()) {
        std::array<std::array<double, 3>, 3> t;
        for (unsigned k = 0; k < 3; ++k) {
            const glm::dvec3 p = polygon->GetVertex(k)->GetPosition();
            t[k] = {p.x, p.y, p.z};
        }
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        triangles.push_back(t);
    }
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

} // namespace

TEST_F(MeshFileTest, LoadStlMirrorsXAndMarksEverythingNative)
{
    WriteBytes(File("one.stl"), MeshLibTest::StlFile(1, MeshLibTest::StlRecord({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1})));
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadSTL(&mesh, File("one.stl").wstring()));
    ASSERT_EQ(mesh.GetVertexCount(), 3u);
    ASSERT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_EQ(mesh.GetVertex(0)->GetPosition(), glm::dvec3(-1, 0, 0));
    EXPECT_EQ(mesh.GetVertex(1)->GetPosition(), glm::dvec3(0, 1, 0));
    EXPECT_EQ(mesh.GetVertex(2)->GetPosition(), glm::dvec3(0, 0, 1));
    for (Vertex* vertex : mesh.GetVertexList())
        EXPECT_TRUE(vertex->IsOriginal());
    EXPECT_TRUE(mesh.GetPolygon(0)->IsOriginal());
}

TEST_F(MeshFileTest, LoadStlSkipsAFacetWithMergedCornersAndNamesThem)
{
    WriteBytes(File("merged.stl"), MeshLibTest::StlFile(1, MeshLibTest::StlRecord({0, 0, 1, 2, 3, 4, 2, 3, 4, 5, 6, 7})));
    LogCapture log(3);
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadSTL(&mesh, File("merged.stl").wstring()));
    EXPECT_EQ(mesh.GetPolygonCount(), 0u);
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_TRUE(log.Contains("Merged vertices found for triangle"));
    // The raw corner, X not negated.
    EXPECT_NE(log.Lines()[1].find(" 2 3 4"), std::string::npos) << log.Lines()[1];
    EXPECT_NE(log.Lines()[3].find(" 5 6 7"), std::string::npos) << log.Lines()[3];
}

TEST_F(MeshFileTest, SaveStlWritesTheTrianglesOfEachPolygonWithTheNormalOfTheMirroredCorners)
{
    Mesh mesh;
    // A quad in the plane x = 2 facing +x; mirrored to x = -2 with the same corner order it
    // faces +x still.
    mesh.AddVertex(2, 0, 0);
    mesh.AddVertex(2, 1, 0);
    mesh.AddVertex(2, 1, 1);
    mesh.AddVertex(2, 0, 1);
    MeshLibTest::AddFace(mesh, {0, 1, 2, 3});
    ASSERT_TRUE(MeshLib::SaveSTL(&mesh, File("quad.stl")));
    const std::string bytes = ReadBytes(File("quad.stl"));
    ASSERT_EQ(bytes.size(), 184u);
    EXPECT_EQ(MeshLib::FileNumbers::LoadU32(bytes.data() + 80), 2u);
    for (std::size_t record = 84; record < bytes.size(); record += 50) {
        EXPECT_EQ(MeshLib::FileNumbers::LoadF32(bytes.data() + record), 1.0f);
        EXPECT_EQ(MeshLib::FileNumbers::LoadF32(bytes.data() + record + 12), -2.0f);
    }
    // Ear clipping marks corners as selected; a writer leaves the mesh as it was.
    for (Vertex* vertex : mesh.GetVertexList())
        EXPECT_FALSE(vertex->IsSelected());
}

TEST_F(MeshFileTest, EachFormatGivesBackWhatItWrote)
{
    struct Row {
        const char* file;
        bool polygonsWhole;
    };
    const Row rows[] = {{"round.stl", false}, {"round.obj", false}, {"round.mesh", true}, {"round.ply", true}};
    Mesh original;
    BuildMixedMesh(original);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        ASSERT_TRUE(MeshLib::SaveMesh(&original, File(row.file)));
        Mesh loaded;
        ASSERT_TRUE(MeshLib::LoadMesh(&loaded, File(row.file)));
        if (row.polygonsWhole)
            MeshLibTest::ExpectSameMesh(loaded, original);
        else
            EXPECT_EQ(TrianglesOf(loaded), TrianglesOf(original));
        // What was read, written again and read back, is what was read.
        ASSERT_TRUE(MeshLib::SaveMesh(&loaded, File(row.file)));
        Mesh again;
        ASSERT_TRUE(MeshLib::LoadMesh(&again, File(row.file)));
        MeshLibTest::ExpectSameMesh(again, loaded);
    }
}

TEST_F(MeshFileTest, UnitCubeReadAndWrittenAgainIsTheSameOutwardFile)
{
    // An outward unit cube as other programs write it: no mirroring.
    Mesh cube;
    MeshLibTest::BuildUnitCube(cube);
    std::string records;
    for (Polygon* polygon : cube.GetPolygonList()) {
        std::vector<float> values = {float(polygon->GetNormal().x), float(polygon->GetNormal().y),
                                     float(polygon->GetNormal().z)};
        for (unsigned k = 0; k < 3; ++k) {
            const glm::dvec3 p = polygon->GetVertex(k)->GetPosition();
            values.insert(values.end(), {float(p.x), float(p.y), float(p.z)});
        }
        records += MeshLibTest::StlRecord(values);
    }
    const std::string outward = MeshLibTest::StlFile(12, records);
    WriteBytes(File("outward.stl"), outward);

    Mesh loaded;
    ASSERT_TRUE(MeshLib::LoadSTL(&loaded, File("outward.stl").wstring()));
    ASSERT_TRUE(MeshLib::SaveSTL(&loaded, File("cube.stl")));
    EXPECT_EQ(fs::file_size(File("cube.stl")), 684u);
    EXPECT_EQ(ReadBytes(File("cube.stl")), outward);

    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {QString::fromStdString(File("cube.stl").string())});
    ASSERT_TRUE(admesh.waitForFinished(30000)) << "admesh is missing: run scripts/install-deps.sh";
    const std::string report = admesh.readAllStandardOutput().toStdString();
    auto number = [&report](const char* label) {
        std::smatch match;
        if (!std::regex_search(report, match, std::regex(std::string(label) + R"(\s*:\s*(-?[0-9.]+))")))
            return -1.0;
        return std::stod(match[1]);
    };
    EXPECT_EQ(number("Number of facets"), 12.0) << report;
    EXPECT_NEAR(number("Volume"), 1.0, 1e-6) << report;
    // admesh turns facets that face inwards; a writer that mirrored without care would need it.
    EXPECT_EQ(number("Facets reversed"), 0.0) << report;
    EXPECT_EQ(number("Degenerate facets"), 0.0) << report;
}

TEST_F(MeshFileTest, LoadStlSplitSortsFacetsByAttributeWithoutMirroring)
{
    const std::string records = MeshLibTest::StlRecord({0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 0) +
                                MeshLibTest::StlRecord({0, 0, 1, 5, 0, 0, 6, 1, 0, 5, 1, 0}, 7);
    WriteBytes(File("split.stl"), MeshLibTest::StlFile(2, records));
    Mesh first;
    Mesh second;
    ASSERT_TRUE(MeshLib::LoadSTLSplit(&first, &second, File("split.stl")));
    ASSERT_EQ(first.GetPolygonCount(), 1u);
    ASSERT_EQ(second.GetPolygonCount(), 1u);
    EXPECT_EQ(first.GetVertex(0)->GetPosition(), glm::dvec3(1, 0, 0));
    EXPECT_EQ(second.GetVertex(1)->GetPosition(), glm::dvec3(6, 1, 0));
}

TEST_F(MeshFileTest, AsciiStlIsReadLikeBinary)
{
    WriteBytes(File("ascii.stl"), "solid one\n facet normal 0 0 1\n  outer loop\n   vertex 1 0 0\n   vertex 0 1 0\n"
                                  "   vertex 0 0 0\n  endloop\n endfacet\nendsolid one\nsolid two\nendsolid\n");
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadSTL(&mesh, File("ascii.stl").wstring()));
    ASSERT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_EQ(mesh.GetVertex(0)->GetPosition(), glm::dvec3(-1, 0, 0));
}

TEST_F(MeshFileTest, SaveObjWritesTheDocumentedLines)
{
    Mesh mesh;
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    mesh.AddVertex(1e-5, 123456789012345.0, 0.1);
    MeshLibTest::AddFace(mesh, {0, 1, 2});
    ASSERT_TRUE(MeshLib::SaveOBJ(&mesh, File("tri.obj")));
    EXPECT_EQ(ReadBytes(File("tri.obj")),
              "# Exported by MeshLib\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1e-05 1.23456789012e+14 0.1\nf 1 2 3\n");
}

TEST_F(MeshFileTest, LoadObjTakesTheVertexPartOfCornersAndRelativeIndices)
{
    WriteBytes(File("faces.obj"), "# comment\r\nv 0 0 0\r\nv 1 0 0\r\nvt 0 0\r\nv 0 1 0 0.5 0.5 0.5\r\nv 1 1 0\r\n"
                                  "g group\r\nf 1/1/1 2/2/2 3/3/3\r\nf -3// -1 -2 # last\r\n\r\nusemtl x\r\n"
                                  "v 5 5 5 # fifth\r\nv 6 6 6 1 0 0 extra\r\n");
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadOBJ(&mesh, File("faces.obj")));
    ASSERT_EQ(mesh.GetVertexCount(), 6u);
    ASSERT_EQ(mesh.GetPolygonCount(), 2u);
    EXPECT_EQ(mesh.GetPolygon(0)->GetVertex(2)->GetIndex(), 2u);
    EXPECT_EQ(mesh.GetPolygon(1)->GetVertex(0)->GetIndex(), 1u);
    EXPECT_EQ(mesh.GetPolygon(1)->GetVertex(1)->GetIndex(), 3u);
    EXPECT_EQ(mesh.GetPolygon(1)->GetVertex(2)->GetIndex(), 2u);
}

TEST_F(MeshFileTest, BrokenTextFilesAreRefusedWithoutAddingAnything)
{
    struct Row {
        const char* name;
        const char* file;
        const char* text;
    };
    const Row rows[] = {
        {"face index beyond the vertices", "a.obj", "v 0 0 0\nv 1 0 0\r\n\n\rv 0 1 0\nf 1 2 4\n"},
        {"face index zero", "b.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 0 1 2\n"},
        {"relative index before the first vertex", "c.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf -1 -2 -4\n"},
        {"face before its vertices", "d.obj", "f 1 2 3\nv 0 0 0\nv 1 0 0\nv 0 1 0\n"},
        {"vertex word that is no number", "e.obj", "v 0 zero 0\n"},
        {"vertex with two numbers", "f.obj", "v 0 0\n"},
        {"face word that is no number", "g.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 x\n"},
        {"face index out of 64-bit range", "h.obj", "v 0 0 0\nf 1 1 99999999999999999999999\n"},
        {"ASCII STL cut inside a facet", "i.stl", "solid x\n facet normal 0 0 1\n outer loop\n vertex 1 0 0\n"},
        {"ASCII STL with a word where a number belongs", "j.stl",
         "solid x\nfacet normal 0 0 1\nouter loop\nvertex a 0 0\nvertex 0 1 0\nvertex 0 0 0\nendloop\nendfacet\n"},
        {"text that is neither STL", "k.stl", "hello"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(File(row.file), row.text);
        Mesh mesh;
        mesh.AddVertex(9, 9, 9);
        EXPECT_FALSE(MeshLib::LoadMesh(&mesh, File(row.file)));
        EXPECT_EQ(mesh.GetVertexCount(), 1u);
        EXPECT_EQ(mesh.GetPolygonCount(), 0u);
    }
    // The error names the line, blank ones and CR LF ends counted.
    LogCapture log;
    Mesh mesh;
    WriteBytes(File("a.obj"), rows[0].text);
    EXPECT_FALSE(MeshLib::LoadOBJ(&mesh, File("a.obj")));
    EXPECT_TRUE(log.Contains("face index out of range (line 6)")) << (log.Lines().empty() ? "" : log.Lines()[0]);
}

TEST_F(MeshFileTest, OwnMeshFileKeepsColoursFlagsAndTags)
{
    Mesh original;
    BuildMixedMesh(original);
    original.GetVertex(1)->SetCurrentColor({0.25f, 0.5f, 0.75f, 0.125f});
    original.GetVertex(2)->SetSelected(true);
    original.GetVertex(3)->SetMark(-42);
    original.GetPolygon(0)->SetColor({0.5f, 0.0f, 1.0f, 0.5f});
    original.GetPolygon(1)->SetFlat(true);
    original.GetPolygon(2)->SetSelected(true);
    ASSERT_TRUE(MeshLib::SaveMESH(&original, File("model.mesh")));
    const std::string bytes = ReadBytes(File("model.mesh"));
    EXPECT_EQ(bytes.substr(0, 16), "MeshLib::Mesh   ");
    EXPECT_EQ(bytes.substr(bytes.size() - 16), "   MeshLib::Mesh");
    EXPECT_EQ(bytes.size(), 16 + 4 + 5 * 33 + 4 + (22 + 16) + 2 * (22 + 12) + 16u);

    Mesh loaded;
    ASSERT_TRUE(MeshLib::LoadMESH(&loaded, File("model.mesh")));
    MeshLibTest::ExpectSameMesh(loaded, original);
    EXPECT_EQ(loaded.GetVertex(1)->GetCurrentColor(), (MeshLib::Color{0.25f, 0.5f, 0.75f, 0.125f}));
    EXPECT_TRUE(loaded.GetVertex(2)->IsSelected());
    EXPECT_EQ(loaded.GetVertex(3)->GetMark(), -42);
    EXPECT_EQ(loaded.GetPolygon(0)->GetColor(), (MeshLib::Color{0.5f, 0.0f, 1.0f, 0.5f}));
    EXPECT_TRUE(loaded.GetPolygon(1)->IsFlat());
    EXPECT_FALSE(loaded.GetPolygon(0)->IsFlat());
    EXPECT_TRUE(loaded.GetPolygon(2)->IsSelected());
    for (Vertex* vertex : loaded.GetVertexList())
        EXPECT_TRUE(vertex->IsOriginal());
    for (Polygon* polygon : loaded.GetPolygonList())
        EXPECT_TRUE(polygon->IsOriginal());
}

TEST_F(MeshFileTest, BrokenBinaryFilesAreRefusedWithoutAddingAnything)
{
    Mesh source;
    BuildMixedMesh(source);
    ASSERT_TRUE(MeshLib::SaveMESH(&source, File("good.mesh")));
    ASSERT_TRUE(MeshLib::SaveSTL(&source, File("good.stl")));
    const std::string mesh = ReadBytes(File("good.mesh"));
    const std::string stl = ReadBytes(File("good.stl"));
    const std::size_t polygonsAt = 16 + 4 + 5 * 33;

    auto withU32 = [](std::string bytes, std::size_t at, std::uint32_t value) {
        std::string word;
        MeshLib::FileNumbers::AppendU32(word, value);
        return bytes.replace(at, 4, word);
    };
    struct Row {
        const char* name;
        const char* file;
        std::string bytes;
    };
    const std::vector<Row> rows = {
        {"other header", "a.mesh", "MeshLib::Mash   " + mesh.substr(16)},
        {"huge vertex count", "b.mesh", withU32(mesh, 16, 0xFFFFFFFFu)},
        {"huge polygon count", "c.mesh", withU32(mesh, polygonsAt, 0x7FFFFFFFu)},
        {"huge corner count", "d.mesh", withU32(mesh, polygonsAt + 4 + 18, 0x40000000u)},
        {"corner index beyond the vertices", "e.mesh", withU32(mesh, polygonsAt + 4 + 22, 5)},
        {"STL count larger than the file", "f.stl", withU32(stl, 80, 0xFFFFFFFFu)},
        {"STL count smaller than the file", "g.stl", withU32(stl, 80, 1)},
        {"STL without a count", "h.stl", std::string(82, '\0')},
        {"empty STL", "i.stl", std::string()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(File(row.file), row.bytes);
        Mesh target;
        target.AddVertex(9, 9, 9);
        EXPECT_FALSE(MeshLib::LoadMesh(&target, File(row.file)));
        EXPECT_EQ(target.GetVertexCount(), 1u);
    }
    // Every truncation of a good file is refused, or reads what is whole; nothing reads past it.
    for (const std::string* bytes : {&mesh, &stl}) {
        const char* name = bytes == &mesh ? "cut.mesh" : "cut.stl";
        for (std::size_t size = 0; size < bytes->size(); ++size) {
            WriteBytes(File(name), bytes->substr(0, size));
            Mesh target;
            const bool loaded = MeshLib::LoadMesh(&target, File(name));
            // Only the trailer of the own format may be missing.
            EXPECT_EQ(loaded, bytes == &mesh && size >= bytes->size() - 16) << name << " cut at " << size;
        }
    }
}

TEST_F(MeshFileTest, ExtensionChoosesTheFormatWhateverItsCase)
{
    WriteBytes(File("model.STL"), MeshLibTest::StlFile(1, MeshLibTest::StlRecord({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1})));
    WriteBytes(File("model.txt"), ReadBytes(File("model.STL")));
    Mesh mesh;
    EXPECT_TRUE(MeshLib::LoadMesh(&mesh, File("model.STL")));
    EXPECT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_FALSE(MeshLib::LoadMesh(&mesh, File("model.txt")));
    EXPECT_FALSE(MeshLib::LoadMesh(&mesh, File("model")));
    EXPECT_FALSE(MeshLib::SaveMesh(&mesh, File("copy.txt")));
    EXPECT_FALSE(fs::exists(File("copy.txt")));
    for (const char* name : {"copy.Obj", "copy.MESH", "copy.PlY"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(MeshLib::SaveMesh(&mesh, File(name)));
        Mesh again;
        ASSERT_TRUE(MeshLib::LoadMesh(&again, File(name)));
        EXPECT_EQ(again.GetPolygonCount(), 1u);
    }
}

TEST_F(MeshFileTest, WritersReportAFileThatCannotBeWritten)
{
    Mesh mesh;
    BuildMixedMesh(mesh);
    LogCapture log;
    for (const char* name : {"missing/a.stl", "missing/a.obj", "missing/a.mesh", "missing/a.ply"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(MeshLib::SaveMesh(&mesh, File(name)));
    }
    EXPECT_TRUE(log.Contains("MeshLib::SaveSTL - File is not opened"));
    Mesh target;
    EXPECT_FALSE(MeshLib::LoadMesh(&target, File("missing/a.stl")));
}

TEST_F(MeshFileTest, AFailedSaveLeavesTheExistingFileAsItWas)
{
    Mesh mesh;
    BuildMixedMesh(mesh);
    ASSERT_TRUE(MeshLib::SaveMESH(&mesh, File("keep.mesh")));
    const std::string before = ReadBytes(File("keep.mesh"));
    // The scratch file cannot be made when a folder already has its name.
    fs::create_directory(File("keep.mesh.part~"));
    Mesh other;
    MeshLibTest::BuildUnitCube(other);
    EXPECT_FALSE(MeshLib::SaveMESH(&other, File("keep.mesh")));
    EXPECT_EQ(ReadBytes(File("keep.mesh")), before);
}

TEST(MeshFileTokens, ReadTokenAndEndsWith)
{
    std::istringstream stream("  v\t1.5\n");
    EXPECT_EQ(MeshLib::ReadToken(stream), "v");
    EXPECT_EQ(MeshLib::ReadToken(stream), "1.5");
    EXPECT_EQ(MeshLib::ReadToken(stream), "");
    EXPECT_TRUE(MeshLib::EndsWith("model.stl", ".stl"));
    EXPECT_FALSE(MeshLib::EndsWith("stl", "model.stl"));
    EXPECT_TRUE(MeshLib::EndsWith("x", ""));
}
