/*
 * Checks reading and writing of STL, OBJ, PLY and the library's own mesh format, either by saving
 * a mesh to a temporary folder and reading it back, or by giving the readers bytes made by hand.
 * LoadSTL negates X and SaveSTL negates it again, so a round trip alone cannot show a mirrored
 * file; RawTriangles and ReadFacets look at the stored numbers for that. Many refused inputs are
 * read into a mesh that already holds one vertex, which shows whether a failed load added
 * anything. Captured log lines confirm what the readers and writers report.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"
#include "support/TempDir.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/ObjFile.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"
#include "zelk/meshlib/StlFile.h"

#include <QProcess>

#include <sys/mman.h>
#include <unistd.h>

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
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

// gtest makes a new fixture object for each test, so each has a TempDir of its own and file names
// can repeat from test to test. File gives a path in that folder without creating the file, which
// the checks for a missing file rely on.
class MeshFileTest : public ::testing::Test {
protected:
    fs::path File(const char* name) const { return fs::path(m_dir.FilePath(QString::fromUtf8(name)).toStdString()); }

    ZelkTest::TempDir m_dir;
};

// A mesh with a quad, two triangles and coordinates that are not round.
void BuildMixedMesh(Mesh& mesh)
{
    // The coordinates are multiples of 1/8, which a float holds exactly, so a format that stores
    // floats can still be compared without a tolerance. The faces use indices from 0, so the mesh
    // has to start empty.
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
    // Triangulating changes the mesh, so it is done on a copy and the caller's polygons stay
    // whole.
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
        // Rotating keeps the winding, which sorting the corners would lose: (b, c, a) becomes (a,
        // b, c), while the flipped triangle (a, c, b) stays different.
        std::rotate(t.begin(), std::min_element(t.begin(), t.end()), t.end());
        triangles.push_back(t);
    }
    std::sort(triangles.begin(), triangles.end());
    return triangles;
}

} // namespace

TEST_F(MeshFileTest, LoadStlMirrorsXAndMarksEverythingNative)
{
    // The stored normal is zero, so the facet has to be accepted on its corners alone. The first
    // corner is (1, 0, 0) in the file and (-1, 0, 0) in the mesh.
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
    // The first facet repeats (2, 3, 4) and is left with two distinct corners, so it is dropped.
    // The second is sound, so the load as a whole still succeeds.
    WriteBytes(File("merged.stl"), MeshLibTest::StlFile(2, MeshLibTest::StlRecord({0, 0, 1, 2, 3, 4, 2, 3, 4, 5, 6, 7}) +
                                                              MeshLibTest::StlRecord({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0})));
    LogCapture log(3);
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadSTL(&mesh, File("merged.stl").wstring()));
    EXPECT_EQ(mesh.GetPolygonCount(), 1u);
    // One heading, three corner lines and the summary make five. The count is asserted because the
    // checks below pick lines by position.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_TRUE(log.Contains("Merged vertices found for triangle"));
    // The raw corner, X not negated.
    EXPECT_NE(log.Lines()[1].find(" 2 3 4"), std::string::npos) << log.Lines()[1];
    EXPECT_NE(log.Lines()[3].find(" 5 6 7"), std::string::npos) << log.Lines()[3];
    // And the count, at warning level, so that a user's log shows what the model lost.
    EXPECT_NE(log.Lines()[4].find("1 of 2 polygons dropped: 1 with fewer than three distinct corners, 0 running"),
              std::string::npos)
        << log.Lines()[4];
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
    // A header of 80 bytes, a count of 4 and two facets of 50 make 184, the quad being written as
    // two triangles.
    ASSERT_EQ(bytes.size(), 184u);
    EXPECT_EQ(MeshLib::FileNumbers::LoadU32(bytes.data() + 80), 2u);
    // In a record the normal takes bytes 0 to 11 and the first corner starts at byte 12, so the
    // two reads are the X of the normal and the X of that corner.
    for (std::size_t record = 84; record < bytes.size(); record += 50) {
        EXPECT_EQ(MeshLib::FileNumbers::LoadF32(bytes.data() + record), 1.0f);
        EXPECT_EQ(MeshLib::FileNumbers::LoadF32(bytes.data() + record + 12), -2.0f);
    }
    // Ear clipping marks corners as selected; a writer leaves the mesh as it was.
    for (Vertex* vertex : mesh.GetVertexList())
        EXPECT_FALSE(vertex->IsSelected());
}

TEST_F(MeshFileTest, SaveStlWritesEveryPolygonHoweverSmall)
{
    // Ear clipping's fixed allowance found no ear in a polygon of area under about 1e-4: the quad
    // went out as no facet at all.
    for (const double side : {1.0, 1e-3, 1e-6}) {
        SCOPED_TRACE(side);
        Mesh mesh;
        // The tolerance shrinks with the polygon and is set before any vertex is added. Otherwise
        // the corners of the smallest one, about 1e-6 apart, would weld into a single vertex.
        mesh.SetTolerance(side * 1e-3);
        mesh.AddVertex(0, 0, 0);
        mesh.AddVertex(side, 0, 0);
        mesh.AddVertex(side, side, 0);
        mesh.AddVertex(side / 2, side * 1.5, 0);
        mesh.AddVertex(0, side, 0);
        // The outline is a square with a gable on top: the square gives side squared and the gable
        // a quarter of that. Five corners need 5 - 2 = 3 triangles.
        MeshLibTest::AddFace(mesh, {0, 1, 2, 3, 4});
        ASSERT_TRUE(MeshLib::SaveSTL(&mesh, File("small.stl")));
        const std::string bytes = ReadBytes(File("small.stl"));
        ASSERT_EQ(bytes.size(), 84u + 3 * 50u);
        EXPECT_EQ(MeshLib::FileNumbers::LoadU32(bytes.data() + 80), 3u);
        // The facets cover the polygon: 1.25 side squared.
        double area = 0;
        for (std::size_t record = 84; record < bytes.size(); record += 50) {
            glm::dvec3 corner[3];
            // Corner c and the axis give the byte offset after the 12 bytes of the normal. The
            // last value, Z of corner 2, is at 12 + 24 + 8 = 44, just before the attribute at 48.
            for (int c = 0; c < 3; ++c)
                for (int axis = 0; axis < 3; ++axis)
                    corner[c][axis] = MeshLib::FileNumbers::LoadF32(bytes.data() + record + 12 + 12 * c + 4 * axis);
            area += 0.5 * glm::length(glm::cross(corner[1] - corner[0], corner[2] - corner[0]));
        }
        // The allowed error is scaled by the area too; a fixed one would accept anything at a side
        // of 1e-6, where the whole polygon covers 1.25e-12.
        EXPECT_NEAR(area, 1.25 * side * side, 1e-5 * side * side);
    }
}

TEST_F(MeshFileTest, PlyPositionsAreDoublesWhereFloatsWouldLoseVertices)
{
    const struct {
        const char* name;
        double x1, x2;
        bool doubles;
    } cases[] = {
        {"floats hold the positions", 100.0, 100.25, false},
        // A float steps by 0.0078 at 1e5: rounding moves this vertex by more than the tolerance.
        {"a float moves a vertex by the tolerance", 100000.0004, 100001.0, true},
        // At 100 a float steps by 7.6e-6: the second vertex's float lies within the tolerance of
        // the first, and the two would weld when read back.
        {"floats weld two vertices", 100.0, 100.0 + 1.00002e-4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh original;
        // The vertex count asserted below shows that the mesh itself keeps the points apart, so a
        // join after reading would come from the file's numbers. The third point, 1 away in y,
        // keeps the triangle from being a line.
        original.AddVertex(c.x1, 0, 0);
        original.AddVertex(c.x2, 0, 0);
        original.AddVertex(c.x1, 1, 0);
        ASSERT_EQ(original.GetVertexCount(), 3u);
        MeshLibTest::AddFace(original, {0, 1, 2});
        ASSERT_TRUE(MeshLib::SavePLY(&original, File("precise.ply")));
        const std::string bytes = ReadBytes(File("precise.ply"));
        // The two header searches expect opposite answers, so the file must declare one type and
        // not the other.
        EXPECT_EQ(bytes.find("property double x\nproperty double y\nproperty double z\n") != std::string::npos, c.doubles);
        EXPECT_EQ(bytes.find("property float x\n") != std::string::npos, !c.doubles);
        Mesh loaded;
        ASSERT_TRUE(MeshLib::LoadMesh(&loaded, File("precise.ply")));
        ASSERT_EQ(loaded.GetVertexCount(), 3u);
        // With doubles the positions must come back exactly, as ExpectSameMesh is called with its
        // default tolerance of zero.
        if (c.doubles)
            MeshLibTest::ExpectSameMesh(loaded, original);
    }
}

TEST_F(MeshFileTest, EachFormatGivesBackWhatItWrote)
{
    struct Row {
        const char* file;
        bool polygonsWhole;
    };
    // STL holds triangles only, so the quad comes back as two of them, and the facets are compared
    // without regard to element order. The other formats must return the same polygons with the
    // same corner indices.
    const Row rows[] = {{"round.stl", false}, {"round.obj", true}, {"round.mesh", true}, {"round.ply", true}};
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
        // This second round is compared exactly and in order even for STL: once the mesh consists
        // of triangles, another save and load must not reorder or split anything.
        Mesh again;
        ASSERT_TRUE(MeshLib::LoadMesh(&again, File(row.file)));
        MeshLibTest::ExpectSameMesh(again, loaded);
    }
}

// Points the reader keeps apart must come back apart: the text writers give every coordinate the
// digits it needs, at small and large coordinates alike.
TEST_F(MeshFileTest, TextFormatsGiveBackPointsJustBeyondTheWeldTolerance)
{
    const double tolerance = Mesh::kDefaultTolerance;
    for (const char* file : {"near.ply", "near.obj"}) {
        for (const float base : {0.5f, 100.0f, 250.0f, 1e5f}) {
            SCOPED_TRACE(std::string(file) + " at " + std::to_string(base));
            // The first float step past the tolerance: the x columns are as close as a file of
            // floats can hold them apart.
            float next = base;
            // Near 0.5 a float step is about 6e-8, so this takes many steps; near 1e5 one step of
            // 0.0078 is already past the tolerance. The margin of 1.05 keeps the gap clear of the
            // limit itself.
            while (double(next) - double(base) <= 1.05 * tolerance)
                next = std::nextafter(next, 2.0f * base);
            // The third column repeats the gap of the first two, so each column has a neighbour at
            // the closest distance that must survive.
            const float xs[] = {base, next, next + (next - base)};
            Mesh original;
            for (const float x : xs) {
                original.AddVertex(double(x), double(base), double(base));
                original.AddVertex(double(x), double(base + 1.0f), double(base));
            }
            // Column k holds vertices 2k and 2k + 1. The triangles form a strip in which
            // neighbours run their shared edge in opposite directions, as the mesh requires of
            // them.
            MeshLibTest::AddFace(original, {0, 2, 1});
            MeshLibTest::AddFace(original, {1, 2, 3});
            MeshLibTest::AddFace(original, {2, 4, 3});
            MeshLibTest::AddFace(original, {3, 4, 5});
            ASSERT_EQ(original.GetPolygonCount(), 4u);
            ASSERT_TRUE(MeshLib::SaveMesh(&original, File(file)));
            Mesh loaded;
            ASSERT_TRUE(MeshLib::LoadMesh(&loaded, File(file)));
            // Every coordinate was computed as a float before it was widened, so the file can hold
            // it exactly and no tolerance is given.
            MeshLibTest::ExpectSameMesh(loaded, original);
        }
    }
}

TEST_F(MeshFileTest, UnitCubeReadAndWrittenAgainIsTheSameOutwardFile)
{
    // An outward unit cube as other programs write it: no mirroring.
    Mesh cube;
    MeshLibTest::BuildUnitCube(cube);
    std::string records;
    for (Polygon* polygon : cube.GetPolygonList()) {
        // The normals are stored as the cube has them, because the file is compared byte for byte
        // further down and the writer computes its own normals.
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
    // Equal bytes mean that the X negated on loading was negated back on saving, and that the
    // facet order, the first corner of each facet and the normals all survived.
    EXPECT_EQ(ReadBytes(File("cube.stl")), outward);

    QProcess admesh;
    admesh.start(QStringLiteral("admesh"), {QString::fromStdString(File("cube.stl").string())});
    // waitForFinished also returns false when the program could not be started, which is why the
    // message speaks of a missing install.
    ASSERT_TRUE(admesh.waitForFinished(30000)) << "admesh is missing: run scripts/install-deps.sh";
    const std::string report = admesh.readAllStandardOutput().toStdString();
    auto number = [&report](const char* label) {
        std::smatch match;
        // The pattern takes the number that follows the label and a colon. A label that is not in
        // the report gives -1, which none of the checks below accepts, so a changed report cannot
        // pass unnoticed.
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

// Six times the signed volume of the triangles given as corner coordinates, nine per triangle.
double SignedVolume6(const std::vector<double>& corners)
{
    // For a closed surface the triple products a . (b x c) add up to six times the volume,
    // positive when the triangles face outwards. The unit cube gives 6, and its mirror image with
    // the same corner order gives -6.
    double sum = 0.0;
    for (std::size_t i = 0; i + 9 <= corners.size(); i += 9) {
        const glm::dvec3 a(corners[i], corners[i + 1], corners[i + 2]);
        const glm::dvec3 b(corners[i + 3], corners[i + 4], corners[i + 5]);
        const glm::dvec3 c(corners[i + 6], corners[i + 7], corners[i + 8]);
        sum += glm::dot(a, glm::cross(b, c));
    }
    return sum;
}

// The triangles as the file stores them, read without the mesh library's mirroring.
std::vector<double> RawTriangles(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    std::vector<double> corners;
    if (path.extension() == ".stl") {
        MeshLib::StlData stl;
        EXPECT_TRUE(MeshLib::ParseStl(bytes.data(), bytes.size(), stl));
        corners.assign(stl.corners.begin(), stl.corners.end());
        return corners;
    }
    MeshLib::PLYData ply;
    EXPECT_TRUE(MeshLib::ParsePLY(bytes.data(), bytes.size(), ply));
    const MeshLib::PLYElement& vertices = ply.elements.at(0);
    const MeshLib::PLYElement& faces = ply.elements.at(1);
    // Writers use either name for the corner list: SavePLY writes vertex_indices and the file made
    // by hand below has vertex_index. Taking the larger result picks the property that was found.
    const int list = std::max(faces.FindProperty("vertex_indices"), faces.FindProperty("vertex_index"));
    for (std::size_t row = 0; row < std::size_t(faces.count); ++row) {
        const MeshLib::PLYElement::Span face = faces.GetValues(row, std::size_t(list));
        // A face is split as a fan from its first corner, so a quad gives (0, 1, 2) and (0, 2, 3).
        // That is enough for the cube's faces, which are triangles.
        for (std::size_t k = 1; k + 1 < face.size; ++k) {
            for (std::size_t corner : {std::size_t(0), k, k + 1}) {
                for (std::size_t axis = 0; axis < 3; ++axis)
                    corners.push_back(vertices.GetValues(face[corner].AsUInt(), axis)[0].AsDouble());
            }
        }
    }
    return corners;
}

TEST_F(MeshFileTest, StlAndPlyWrittenFromEitherFormatKeepTheModelsHandedness)
{
    // An outward unit cube as other programs write it, in both formats.
    Mesh cube;
    MeshLibTest::BuildUnitCube(cube);
    std::string records;
    std::string ply = "ply\nformat ascii 1.0\nelement vertex 8\nproperty float x\nproperty float y\n"
                      "property float z\nelement face 12\nproperty list uchar int vertex_index\nend_header\n";
    for (Vertex* vertex : cube.GetVertexList()) {
        const glm::dvec3& p = vertex->GetPosition();
        ply += std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(p.z) + '\n';
    }
    for (Polygon* polygon : cube.GetPolygonList()) {
        // The normals are left zero, so the handedness of the STL input can come from the corner
        // order alone.
        std::vector<float> values = {0, 0, 0};
        ply += "3";
        for (unsigned k = 0; k < 3; ++k) {
            const glm::dvec3 p = polygon->GetVertex(k)->GetPosition();
            values.insert(values.end(), {float(p.x), float(p.y), float(p.z)});
            ply += ' ' + std::to_string(polygon->GetVertex(k)->GetIndex());
        }
        ply += '\n';
        records += MeshLibTest::StlRecord(values);
    }
    WriteBytes(File("in.stl"), MeshLibTest::StlFile(12, records));
    WriteBytes(File("in.ply"), ply);
    const std::vector<double> original = RawTriangles(File("in.stl"));
    // Both inputs are measured before the library has loaded either of them, so a wrong sign later
    // comes from loading or saving and not from the test data.
    ASSERT_NEAR(SignedVolume6(original), 6.0, 1e-9);
    ASSERT_NEAR(SignedVolume6(RawTriangles(File("in.ply"))), 6.0, 1e-9);

    for (const char* from : {"in.stl", "in.ply"}) {
        Mesh loaded;
        ASSERT_TRUE(MeshLib::LoadMesh(&loaded, File(from)));
        for (const char* to : {"out.stl", "out.ply"}) {
            SCOPED_TRACE(std::string(from) + " to " + to);
            ASSERT_TRUE(MeshLib::SaveMesh(&loaded, File(to)));
            const std::vector<double> written = RawTriangles(File(to));
            // Still the outward cube, not its inside-out mirror image.
            EXPECT_NEAR(SignedVolume6(written), 6.0, 1e-9);
            // The sizes have to match before the next check, which reads nine values from the
            // start of both lists. Those nine are the first triangle, whose corners must keep
            // their values and their order.
            ASSERT_EQ(written.size(), original.size());
            EXPECT_TRUE(std::equal(original.begin(), original.begin() + 9, written.begin()));
            Mesh again;
            ASSERT_TRUE(MeshLib::LoadMesh(&again, File(to)));
            // The mesh read back must match the one in memory as well. The volume check alone
            // would miss a mirroring that the reader and the writer disagree on.
            EXPECT_EQ(TrianglesOf(again), TrianglesOf(loaded));
        }
    }
}

TEST_F(MeshFileTest, ReadersTakeWhatOtherWritersWriteAndSayWhatTheyLeaveOut)
{
    const std::string triangle = MeshLibTest::StlRecord({0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0});
    // The second facet runs the diagonal from (0, 1, 0) to (1, 0, 0), opposite to the first, so
    // both can be added to one mesh.
    const std::string twoFacets = MeshLibTest::StlFile(2, triangle + MeshLibTest::StlRecord({0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 0}));
    std::string solidHeader = MeshLibTest::StlFile(1, triangle);
    // This overwrites 12 of the 80 header bytes with 12 others, so the count stays at byte 80 and
    // the file is still a whole binary STL.
    solidHeader.replace(0, 12, "solid binary");
    // Each character becomes two bytes after a byte-order mark, with the zero byte first for
    // big-endian. The braces build a string from the listed characters, so the zero byte is kept.
    auto utf16 = [](const std::string& text, bool bigEndian) {
        std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char c : text)
            out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
        return out;
    };
    const std::string box = "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3 4\n";
    struct Row {
        const char* name;
        const char* file;
        std::string bytes;
        bool loads;
        std::size_t polygons;
        const char* logged;
    };
    // Bytes after the last facet are tolerated and counted in the log, while a file one byte short
    // of its count is refused. The keyhole outline visits corners 1 and 5 twice and comes apart
    // into 1 2 3 4 and 5 6 7. In row l the triangle repeats the edge from 1 to 2 that the quad
    // already runs, so it is dropped and the quad stays.
    const std::vector<Row> rows = {
        {"binary STL ending in a newline", "a.stl", twoFacets + "\n", true, 2, "bytes after the last facet ignored: 1"},
        {"binary STL with a facet's worth of padding", "b.stl", twoFacets + std::string(50, '\0'), true, 2,
         "bytes after the last facet ignored: 50"},
        {"binary STL whose header says solid, with a trailing newline", "c.stl", solidHeader + "\n", true, 1,
         "bytes after the last facet ignored: 1"},
        {"binary STL shorter than its count", "d.stl", twoFacets.substr(0, twoFacets.size() - 1), false, 0,
         "file shorter than its facet count"},
        {"ASCII STL in capitals", "e.stl",
         "SOLID PART\nFACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 0 0 0\nVERTEX 1 0 0\nVERTEX 0 1 0\nENDLOOP\nENDFACET\n"
         "ENDSOLID PART\n",
         true, 1, ""},
        {"empty OBJ", "f.obj", "", false, 0, "no vertices and no faces"},
        {"OBJ of comments only", "g.obj", "# nothing\n\n", false, 0, "no vertices and no faces"},
        {"UTF-16 OBJ", "h.obj", utf16(box, false), false, 0, "UTF-16"},
        {"UTF-16 OBJ, big-endian", "i.obj", utf16(box, true), false, 0, "UTF-16"},
        {"OBJ with a UTF-8 byte-order mark", "j.obj", "\xEF\xBB\xBF" + box, true, 1, ""},
        {"keyhole outline split at its repeated corner", "k.obj",
         "v 0 0 0\nv 4 0 0\nv 4 4 0\nv 0 4 0\nv 1 1 0\nv 1 2 0\nv 2 2 0\nf 1 2 3 4 1 5 6 7 5\n", true, 2,
         "1 polygons that visit a corner twice were split into simple polygons; 0 pieces left out"},
        {"face running a directed edge another one runs", "l.obj", box + "f 1 2 3\n", true, 1,
         "1 of 2 polygons dropped: 0 with fewer than three distinct corners, 1 running a directed edge"},
        {"OBJ whose faces are all refused", "m.obj", "v 0 0 0\nv 1 0 0\nf 1 2 1\n", false, 0,
         "none of the file's 1 polygons could be added"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteBytes(File(row.file), row.bytes);
        LogCapture log(3);
        Mesh mesh;
        // This vertex is in the mesh before the load. After a refused load it must be the only one
        // left, which shows that nothing from the file was added.
        mesh.AddVertex(9, 9, 9);
        EXPECT_EQ(MeshLib::LoadMesh(&mesh, File(row.file)), row.loads);
        EXPECT_EQ(mesh.GetPolygonCount(), row.polygons);
        if (!row.loads) {
            EXPECT_EQ(mesh.GetVertexCount(), 1u);
        }
        // An empty text means that the file must load without a single log line at the captured
        // level, so a needless warning fails the row.
        if (*row.logged) {
            EXPECT_TRUE(log.Contains(row.logged)) << (log.Lines().empty() ? "no log line" : log.Lines().back());
        } else {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        }
    }
}

TEST_F(MeshFileTest, LoadStlSplitSortsFacetsByAttributeWithoutMirroring)
{
    // The first facet has attribute 0 and goes to the first mesh; the second has attribute 7 and
    // goes to the second.
    const std::string records = MeshLibTest::StlRecord({0, 0, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0}, 0) +
                                MeshLibTest::StlRecord({0, 0, 1, 5, 0, 0, 6, 1, 0, 5, 1, 0}, 7);
    WriteBytes(File("split.stl"), MeshLibTest::StlFile(2, records));
    Mesh first;
    Mesh second;
    ASSERT_TRUE(MeshLib::LoadSTLSplit(&first, &second, File("split.stl")));
    ASSERT_EQ(first.GetPolygonCount(), 1u);
    ASSERT_EQ(second.GetPolygonCount(), 1u);
    // X is 1 here as in the file, whereas LoadSTL would give -1 for the same corner.
    EXPECT_EQ(first.GetVertex(0)->GetPosition(), glm::dvec3(1, 0, 0));
    EXPECT_EQ(second.GetVertex(1)->GetPosition(), glm::dvec3(6, 1, 0));
}

TEST_F(MeshFileTest, AsciiStlIsReadLikeBinary)
{
    // A second, empty solid follows the first, so the reader has to accept more after endsolid
    // than the end of the file.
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
    // No face uses this vertex, yet it must be written. Its values ask for an exponent, for
    // fifteen digits and for 0.1 without a tail of rounding digits.
    mesh.AddVertex(1e-5, 123456789012345.0, 0.1);
    MeshLibTest::AddFace(mesh, {0, 1, 2});
    ASSERT_TRUE(MeshLib::SaveOBJ(&mesh, File("tri.obj")));
    // Face corners are counted from 1 in the file, so the mesh indices 0, 1, 2 appear as 1 2 3.
    EXPECT_EQ(ReadBytes(File("tri.obj")),
              "# Exported by MeshLib\nv 0 0 0\nv 1 0 0\nv 0 1 0\nv 1e-05 123456789012345 0.1\nf 1 2 3\n");
}

TEST_F(MeshFileTest, LoadObjTakesTheVertexPartOfCornersAndRelativeIndices)
{
    // Lines end in CR LF, corners carry texture and normal parts in several forms, and vertices
    // have extra numbers or words after the third coordinate. Commands such as g, vt and usemtl
    // are passed over.
    WriteBytes(File("faces.obj"), "# comment\r\nv 0 0 0\r\nv 1 0 0\r\nvt 0 0\r\nv 0 1 0 0.5 0.5 0.5\r\nv 1 1 0\r\n"
                                  "g group\r\nf 1/1/1 2/2/2 3/3/3\r\nf -3// -1 -2 # last\r\n\r\nusemtl x\r\n"
                                  "v 5 5 5 # fifth\r\nv 6 6 6 1 0 0 extra\r\n");
    Mesh mesh;
    ASSERT_TRUE(MeshLib::LoadOBJ(&mesh, File("faces.obj")));
    ASSERT_EQ(mesh.GetVertexCount(), 6u);
    ASSERT_EQ(mesh.GetPolygonCount(), 2u);
    EXPECT_EQ(mesh.GetPolygon(0)->GetVertex(2)->GetIndex(), 2u);
    // Four vertices have been read when the second face comes, so -3, -1 and -2 mean indices 4 - 3
    // = 1, 3 and 2. The two vertices that follow the face must not shift them.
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
    // The relative index -4 with three vertices would point one place before the first. A face may
    // refer only to vertices read so far, so the one that stands ahead of its vertices is refused
    // although they come later.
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
        // The vertex added beforehand is still the only one, even where good vertex lines came
        // before the broken line.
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
    // The colour parts are sums of a few powers of two, so a float holds them exactly and they can
    // be compared with equality.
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
    // The file has a 16-byte header, a 4-byte vertex count, 33 bytes per vertex, a 4-byte polygon
    // count, 22 bytes plus 4 per corner for each polygon, and a 16-byte trailer. For the quad and
    // two triangles that makes 311 bytes.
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
    // Nothing in the saved mesh was marked as original here, so these flags come from loading.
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
    // This is the offset of the polygon count, byte 185. The first polygon begins 4 bytes later;
    // its corner count is 18 bytes into it and its first corner index 22 bytes in.
    const std::size_t polygonsAt = 16 + 4 + 5 * 33;

    // The bytes are taken by value, so each row damages its own copy and the good file stays as it
    // was for the truncation loop.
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
    // The counts claim far more elements than the bytes that follow could hold, so they have to be
    // checked against the file size. Corner index 5 is the first invalid one for five vertices,
    // and 82 bytes end in the middle of the STL facet count.
    const std::vector<Row> rows = {
        {"other header", "a.mesh", "MeshLib::Mash   " + mesh.substr(16)},
        {"huge vertex count", "b.mesh", withU32(mesh, 16, 0xFFFFFFFFu)},
        {"huge polygon count", "c.mesh", withU32(mesh, polygonsAt, 0x7FFFFFFFu)},
        {"huge corner count", "d.mesh", withU32(mesh, polygonsAt + 4 + 18, 0x40000000u)},
        {"corner index beyond the vertices", "e.mesh", withU32(mesh, polygonsAt + 4 + 22, 5)},
        {"STL count larger than the file", "f.stl", withU32(stl, 80, 0xFFFFFFFFu)},
        {"STL whose facets all merge", "g.stl",
         MeshLibTest::StlFile(1, MeshLibTest::StlRecord({0, 0, 1, 2, 3, 4, 2, 3, 4, 5, 6, 7}))},
        {"STL without facets", "j.stl", MeshLibTest::StlFile(0, "")},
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
        // Each shorter length is tried. The own format takes 311 bytes, so cuts at 295 to 310 lose
        // part or all of the trailer and still load; anything shorter is refused, and so is every
        // cut of the STL.
        for (std::size_t size = 0; size < bytes->size(); ++size) {
            WriteBytes(File(name), bytes->substr(0, size));
            Mesh target;
            const bool loaded = MeshLib::LoadMesh(&target, File(name));
            // Only the trailer of the own format may be missing.
            EXPECT_EQ(loaded, bytes == &mesh && size >= bytes->size() - 16) << name << " cut at " << size;
        }
    }
}

// A huge file of zeros is an STL of no facets told by its first bytes: the readers take its start and
// its count, and touch nothing past its records (the bytes after the first page cannot be read here).
// So is one that begins with "solid" but has no facet line after it, as a binary header may.
TEST(StlFileStart, ZerosAfterTheCountAreNeverScanned)
{
    // Protection can be changed only in whole pages, so the size is taken from the system and not
    // assumed.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t size = 64 * page;
    for (const char* start : { "", "solid", "solid scan\n", "SOLID scan\r\n\0\0facet" }) {
        SCOPED_TRACE(start);
        void* mapped = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(mapped, MAP_FAILED);
        std::memcpy(mapped, start, std::strlen(start));
        // From here on, a read beyond the first page ends the test program with a memory fault, so
        // a reader that scans the zeros cannot go unnoticed.
        ASSERT_EQ(mprotect(static_cast<char*>(mapped) + page, size - page, PROT_NONE), 0);
        const auto* data = static_cast<const char*>(mapped);
        EXPECT_FALSE(MeshLib::StartsAsTextStl(data, size));
        // The start texts end before byte 80, so the count stored there is still zero and the file
        // is an STL without facets.
        EXPECT_EQ(MeshLib::GetCertainBinaryStlFacetCount(data, size), 0u);
        MeshLib::StlData stl;
        EXPECT_TRUE(MeshLib::ParseStl(data, size, stl));
        EXPECT_EQ(stl.GetFacetCount(), 0u);
        // All that follows the 84 bytes of header and count is reported as trailing, worked out
        // from the size alone. With pages of 4096 bytes that is 262144 - 84 = 262060.
        EXPECT_EQ(stl.trailingBytes, size - 84);
        munmap(mapped, size);
    }
}

// A text STL is told by its first facet (or its end) on the line after "solid", in any case and with
// any line ends, whatever its name's length; a binary header that only begins with "solid" is no text.
TEST(StlFileStart, TextIsToldByItsFirstFacetLine)
{
    // The name may be very long, hold bytes beyond ASCII or be followed by blank lines, but
    // control bytes in it rule text out. The words have to be whole: neither solidjaw nor facets
    // will do. The scanner row is a complete binary file: 18 characters and 62 spaces fill the
    // header, then come the count 1 and 50 bytes of facet.
    const struct {
        std::string bytes;
        bool text;
    } cases[] = {
        { "solid jaw\n  facet normal 0 0 1\n", true },
        { "SOLID\r\nFACET NORMAL 0 0 1\r\n", true },
        { "solid empty\nendsolid empty\n", true },
        { "solid " + std::string(5000, 'x') + "\nfacet normal 0 0 1\n", true },
        { "solid \xC5\xBCuchwa\n\n\n\tfacet normal 0 0 1\n", true },
        { "solid scan\x01\x02\nfacet normal 0 0 1\n", false },
        { "solid jaw\nfacets normal 0 0 1\n", false },
        { "solidjaw\nfacet normal 0 0 1\n", false },
        { "solid by a scanner" + std::string(62, ' ') + std::string("\x01\0\0\0", 4) + std::string(50, '\0'), false },
        { "facet normal 0 0 1\n", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 40));
        // The length is passed along because some cases contain zero bytes, at which a plain C
        // string would end.
        EXPECT_EQ(MeshLib::StartsAsTextStl(c.bytes.data(), c.bytes.size()), c.text);
    }
}

TEST_F(MeshFileTest, ExtensionChoosesTheFormatWhateverItsCase)
{
    WriteBytes(File("model.STL"), MeshLibTest::StlFile(1, MeshLibTest::StlRecord({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1})));
    // The same bytes are stored under another extension, so a refusal further down is due to the
    // name and not to the content.
    WriteBytes(File("model.txt"), ReadBytes(File("model.STL")));
    Mesh mesh;
    EXPECT_TRUE(MeshLib::LoadMesh(&mesh, File("model.STL")));
    EXPECT_EQ(mesh.GetPolygonCount(), 1u);
    EXPECT_FALSE(MeshLib::LoadMesh(&mesh, File("model.txt")));
    EXPECT_FALSE(MeshLib::LoadMesh(&mesh, File("model")));
    EXPECT_FALSE(MeshLib::SaveMesh(&mesh, File("copy.txt")));
    // A refused save must not leave an empty file behind either.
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
    // The folder named missing is never created, so none of these files can be opened for writing.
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
    // The bytes are kept to show later that the file was left untouched, and not rewritten with
    // something similar.
    const std::string before = ReadBytes(File("keep.mesh"));
    // The scratch file cannot be made when a folder already has its name.
    fs::create_directory(File("keep.mesh.part~"));
    Mesh other;
    MeshLibTest::BuildUnitCube(other);
    // The other mesh is a different shape, so a save that got through in spite of the blocked
    // scratch file would change the bytes.
    EXPECT_FALSE(MeshLib::SaveMESH(&other, File("keep.mesh")));
    EXPECT_EQ(ReadBytes(File("keep.mesh")), before);
}

TEST(MeshFileTokens, ReadTokenAndEndsWith)
{
    // Spaces, tabs and line ends all separate tokens, and at the end of the stream the token is
    // empty, which is how a caller can tell that nothing is left.
    std::istringstream stream("  v\t1.5\n");
    EXPECT_EQ(MeshLib::ReadToken(stream), "v");
    EXPECT_EQ(MeshLib::ReadToken(stream), "1.5");
    EXPECT_EQ(MeshLib::ReadToken(stream), "");
    EXPECT_TRUE(MeshLib::EndsWith("model.stl", ".stl"));
    // Here the suffix is longer than the text, which must give false and not a read before its
    // start. An empty suffix matches any text.
    EXPECT_FALSE(MeshLib::EndsWith("stl", "model.stl"));
    EXPECT_TRUE(MeshLib::EndsWith("x", ""));
}

TEST(ObjFileTest, LineCountsAreThoseTheReaderReads)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t vertices;
        std::size_t faces;
    };
    // The second case mixes a lone CR, CR LF, leading blanks and a last line without an end. In
    // the third, v and f occur only as parts of longer words, in a comment or as an argument, and
    // none of these counts.
    const Case cases[] = {
        { "plain", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n", 3, 1 },
        { "byte-order mark, blanks and CR", "\xEF\xBB\xBFv 0 0 0\r  v 1 0 0\r\n\tv 0 1 0\rf 1 2 3", 3, 1 },
        { "other commands", "vt 0 0\nvn 0 0 1\nvp 1\n# v 1 2 3\nfo 1\no f\n", 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counts start at 9, so a function that left them alone or added to them would fail,
        // also where zero is expected.
        std::size_t vertices = 9;
        std::size_t faces = 9;
        MeshLib::CountObjLines(c.text.data(), c.text.size(), vertices, faces);
        EXPECT_EQ(vertices, c.vertices);
        EXPECT_EQ(faces, c.faces);
        MeshLib::ObjData obj;
        // The counts are compared with the parser only for text that it accepts; the expected
        // numbers above are checked in any case.
        if (MeshLib::ParseObj(c.text.data(), c.text.size(), obj)) {
            EXPECT_EQ(obj.GetVertexCount(), c.vertices);
            EXPECT_EQ(obj.GetFaceCount(), c.faces);
        }
    }
}

namespace {

// The facets of a binary STL: their total area, and whether each turns the way of its neighbours'
// first (all facets of a flat polygon face one way).
struct StlFacets {
    // With no facets read, the area is zero and oneWay stays true, so a test should look at the
    // count as well.
    std::size_t count = 0;
    double area = 0;
    bool oneWay = true;
};

StlFacets ReadFacets(const std::string& bytes)
{
    StlFacets facets;
    glm::dvec3 first(0.0);
    // The bound on the whole record leaves out an incomplete one at the end, so the reads below
    // stay inside the bytes.
    for (std::size_t record = 84; record + 50 <= bytes.size(); record += 50) {
        glm::dvec3 corner[3];
        for (int c = 0; c < 3; ++c)
            for (int axis = 0; axis < 3; ++axis)
                corner[c][axis] = MeshLib::FileNumbers::LoadF32(bytes.data() + record + 12 + 12 * c + 4 * axis);
        const glm::dvec3 cross = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        // The first facet sets the direction that the others are measured against. Its own product
        // with itself is positive unless it has no area, so a first facet without area makes
        // oneWay false.
        if (facets.count++ == 0)
            first = cross;
        // The area is summed without sign, so a facet that is turned over adds to the total and
        // does not cancel out. This flag tells such a cover from a proper one.
        facets.oneWay = facets.oneWay && glm::dot(cross, first) > 0;
        facets.area += 0.5 * glm::length(cross);
    }
    return facets;
}

} // namespace

TEST_F(MeshFileTest, SaveStlCoversAConcavePolygonExactlyOrRefusesIt)
{
    // A hexagon 0.008 across with one reflex corner: a fan from its first corner turned one facet
    // over and covered 5.44e-5 for 4.16e-5.
    const double s = 0.008;
    Mesh mesh;
    mesh.SetTolerance(1e-6);
    for (const glm::dvec2 p : {glm::dvec2(0, 0), glm::dvec2(1, 0), glm::dvec2(1, 0.5), glm::dvec2(1, 1), glm::dvec2(0.5, 0.3), glm::dvec2(0, 1)})
        mesh.AddVertex(p.x * s, p.y * s, 0);
    MeshLibTest::AddFace(mesh, {0, 1, 2, 3, 4, 5});
    ASSERT_TRUE(MeshLib::SaveSTL(&mesh, File("hexagon.stl")));
    const StlFacets facets = ReadFacets(ReadBytes(File("hexagon.stl")));
    // Six corners need 6 - 2 = 4 triangles. The corner at (1, 0.5) lies on a straight side but
    // still has to be a corner of some facet, or the count would be lower.
    EXPECT_EQ(facets.count, 4u);
    EXPECT_TRUE(facets.oneWay);
    // The outline covers 0.65 of the square around it, which for a side of 0.008 is 4.16e-5. The
    // allowed error is scaled by the same square.
    EXPECT_NEAR(facets.area, 0.65 * s * s, 1e-4 * s * s);
    Mesh back;
    ASSERT_TRUE(MeshLib::LoadSTL(&back, File("hexagon.stl").wstring()));
    // The mesh that reads the file has its default tolerance, and none of the four facets may
    // collapse or be refused under it.
    EXPECT_EQ(back.GetPolygonCount(), 4u);

    // A quad that crosses itself has no triangles inside its outline: the save is refused by name
    // and the file written before stays as it was.
    Mesh crossed;
    // In this corner order the side from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at
    // the middle of the square.
    crossed.AddVertex(0, 0, 0);
    crossed.AddVertex(1, 1, 0);
    crossed.AddVertex(1, 0, 0);
    crossed.AddVertex(0, 1, 0);
    MeshLibTest::AddFace(crossed, {0, 1, 2, 3});
    // The hexagon's file is reused as the target, so the refused save has something to lose.
    const std::string before = ReadBytes(File("hexagon.stl"));
    LogCapture log;
    EXPECT_FALSE(MeshLib::SaveSTL(&crossed, File("hexagon.stl")));
    EXPECT_TRUE(log.Contains("hexagon.stl not written: polygon 0 has no triangles inside its outline"));
    EXPECT_EQ(ReadBytes(File("hexagon.stl")), before);
}

TEST_F(MeshFileTest, SavePlyKeepsAPolygonOfMoreThan255CornersWhole)
{
    Mesh mesh;
    std::vector<Vertex*> corners;
    // A list length stored in one byte ends at 255, so 300 corners need the wider count that the
    // header check below looks for.
    for (std::uint32_t i = 0; i < 300; ++i) {
        const double angle = 2 * M_PI * i / 300;
        corners.push_back(mesh.AddVertex(10 * std::cos(angle), 10 * std::sin(angle), 0));
    }
    mesh.AddPolygon(corners, false);
    ASSERT_EQ(mesh.GetPolygonCount(), 1u);
    ASSERT_TRUE(MeshLib::SavePLY(&mesh, File("round.ply")));
    EXPECT_NE(ReadBytes(File("round.ply")).find("element face 1\nproperty list uint int vertex_indices\n"), std::string::npos);
    Mesh back;
    ASSERT_TRUE(MeshLib::LoadPLY(&back, File("round.ply")));
    ASSERT_EQ(back.GetPolygonCount(), 1u);
    EXPECT_EQ(back.GetPolygon(0)->GetVertexCount(), 300u);
    // Positions may be rounded to floats in the file. Near 10 a float steps by about 1e-6, so 1e-5
    // leaves room for that and for little else.
    MeshLibTest::ExpectSameMesh(back, mesh, 1e-5);
}

TEST_F(MeshFileTest, SaveStlSaysWhenFloatsJoinVerticesTheMeshKeepsApart)
{
    // Floats near 1000 step by 6.1e-5: each vertex moves less than 1e-3, yet two vertices
    // 1.0001e-3 apart round to 0.98e-3 apart, within the tolerance the mesh keeps them apart by.
    const struct {
        const char* name;
        double tolerance;
        glm::dvec3 first, second;
        bool warned;
    } cases[] = {
        {"floats hold the positions", 1e-5, {100.0, 0, 0}, {100.25, 0, 0}, false},
        {"vertices 1e-4 apart near 1e5", 1e-5, {100000.0, 0, 0}, {100000.0001, 0, 0}, true},
        {"a pair joins along x", 1e-3, {1000.0, 0, 0}, {1000.0010001, 0, 0}, true},
        {"a pair joins along -y", 1e-3, {0, -1000.0010001, 0}, {0, -1000.0, 0}, true},
        {"a pair joins across the cells of x, y and z", 1e-3, {1000.0010001, -1000.0, 1000.0},
            {1000.0, -1000.0010001, 1000.0010001}, true},
        {"a pair stays apart", 1e-3, {1000.0, 0, 0}, {1000.0012, 0, 0}, false},
    };
    // Near 1000 the distance 1.0001e-3 becomes 16 float steps, or 0.98e-3, and 1.2e-3 becomes 20
    // steps, or 1.22e-3, so the first pair joins and the second does not. In the row across x, y
    // and z each axis comes down to 0.98e-3 and a warning is expected although the straight
    // distance is about 1.7e-3, so closeness counts axis by axis there.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh mesh;
        // The tolerance has to be in place before the vertices are added, since it decides whether
        // the close pair is kept as two; the count of three confirms that it was.
        mesh.SetTolerance(c.tolerance);
        mesh.AddVertex(c.first.x, c.first.y, c.first.z);
        mesh.AddVertex(c.second.x, c.second.y, c.second.z);
        mesh.AddVertex(c.first.x, c.first.y + 1, c.first.z);
        ASSERT_EQ(mesh.GetVertexCount(), 3u);
        MeshLibTest::AddFace(mesh, {0, 1, 2});
        LogCapture log;
        // The save succeeds in all rows: joined vertices are a matter for a warning and not a
        // reason to refuse the file.
        ASSERT_TRUE(MeshLib::SaveSTL(&mesh, File("floats.stl")));
        // Comparing with the expected flag checks both sides, so a warning on a file that keeps
        // its vertices apart fails the row too.
        EXPECT_EQ(log.Contains("floats.stl its float coordinates move or join vertices the mesh keeps apart"), c.warned)
            << (log.Lines().empty() ? std::string() : log.Lines().front());
    }
}
