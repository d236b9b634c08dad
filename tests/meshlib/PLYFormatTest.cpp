/*
 * Checks reading and writing of PLY mesh files from two sides. The fixture-based tests go through
 * real files in a temporary directory: a text or byte string is written out, loaded into a mesh or
 * refused, and the resulting vertices, polygons, colours and log lines are compared, while the
 * save tests read the written file back. The plain tests call the parser on bytes in memory and
 * look at the elements, rows and value conversions beneath the mesh. Most tests are tables of rows
 * run in a loop under SCOPED_TRACE, so a failure names its row. Two tests cut files at successive
 * lengths, which ties refusal to the exact number of bytes present.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/MeshFixtures.h"
#include "support/TempDir.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/PLYFile.h"
#include "zelk/meshlib/PLYFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using MeshLib::Color;
using MeshLib::Mesh;
using MeshLibTest::LogCapture;
using MeshLibTest::ReadBytes;
using MeshLibTest::WriteBytes;
namespace fs = std::filesystem;

namespace {

// Gives a test its own directory and one-step loading. LoadPLY and SavePLY take paths, so even
// small header texts must pass through a file.
class PLYFormatTest : public ::testing::Test {
protected:
    fs::path File(const char* name) const { return fs::path(m_dir.FilePath(QString::fromUtf8(name)).toStdString()); }
    // Writes the text under one fixed name and loads it from there, so a test can call this
    // repeatedly with a different text. The std::string carries its own length, which lets binary
    // bodies contain zero bytes.
    bool Load(const std::string& text, Mesh& mesh)
    {
        WriteBytes(File("in.ply"), text);
        return MeshLib::LoadPLY(&mesh, File("in.ply"));
    }

    ZelkTest::TempDir m_dir;
};

// Declares three vertices and one face, so a body appended to it needs nine coordinates and then
// one list row such as "3 0 1 2".
const char* const kTriangleHeader = "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                    "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n";

// The tolerance covers expectations typed with about five digits: 128/255 is 0.5019608, while the
// table says 0.50196.
void ExpectColor(const Color& actual, const Color& expected)
{
    EXPECT_NEAR(actual.red, expected.red, 1e-5);
    EXPECT_NEAR(actual.green, expected.green, 1e-5);
    EXPECT_NEAR(actual.blue, expected.blue, 1e-5);
    EXPECT_NEAR(actual.alpha, expected.alpha, 1e-5);
}

// Yields the four bytes of the value with the low byte first, the order a binary_little_endian
// body takes unchanged. Big-endian bodies need them reversed by the caller.
std::string Float(float value)
{
    std::string bytes;
    MeshLib::FileNumbers::AppendF32(bytes, value);
    return bytes;
}

// Builds a float from an exact bit pattern, which lets a test pick the bytes that land in a file.
// Copying with memcpy avoids reading an integer through a float pointer, which the language does
// not define.
float FloatFromBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace

TEST_F(PLYFormatTest, VertexColoursAreScaledOnlyWhenAChannelExceedsOne)
{
    // The expected colours follow one rule: as soon as a channel is above one, the channels are
    // divided by 255, including those left at their default of one. Red 200 alone therefore gives
    // 200/255 = 0.78431 for red but 1/255 = 0.0039216 for green and blue. An alpha the file does
    // not declare stays one. Bytes "1 1 1" exceed nothing and remain full white.
    struct Row {
        const char* name;
        const char* properties;
        const char* values;
        Color expected;
    };
    const Row rows[] = {
        {"bytes", "property uchar red\nproperty uchar green\nproperty uchar blue\n", "255 128 0",
         {1.0f, 0.50196f, 0.0f, 1.0f}},
        {"bytes that look like fractions", "property uchar red\nproperty uchar green\nproperty uchar blue\n", "1 1 1",
         {1.0f, 1.0f, 1.0f, 1.0f}},
        {"red alone scales the defaults too", "property uchar red\n", "200", {0.78431f, 0.0039216f, 0.0039216f, 1.0f}},
        {"alpha", "property uchar r\nproperty uchar g\nproperty uchar b\nproperty uchar a\n", "0 0 0 128",
         {0.0f, 0.0f, 0.0f, 0.50196f}},
        {"no alpha keeps alpha one", "property uchar red\n", "200", {0.78431f, 0.0039216f, 0.0039216f, 1.0f}},
        {"floats", "property float red\nproperty float green\nproperty float blue\nproperty float alpha\n",
         "0.25 0.5 0.75 0.5", {0.25f, 0.5f, 0.75f, 0.5f}},
        {"later property wins", "property uchar red\nproperty uchar r\n", "10 255", {1.0f, 0.0039216f, 0.0039216f, 1.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's properties follow x, y and z, so its values must come after the position in
        // the three vertex lines. The triangle is needed because a file without any polygon is
        // refused.
        const std::string text = std::string("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\n"
                                             "property float z\n") +
                                 row.properties + "element face 1\nproperty list uchar int vertex_indices\nend_header\n" +
                                 "1 2 3 " + row.values + "\n4 2 3 " + row.values + "\n1 5 3 " + row.values +
                                 "\n3 0 1 2\n";
        Mesh mesh;
        ASSERT_TRUE(Load(text, mesh));
        // Stops here on a wrong count, since the lines below dereference vertex 0.
        ASSERT_EQ(mesh.GetVertexCount(), 3u);
        // Mirrored in X, as every mesh file is read.
        EXPECT_EQ(mesh.GetVertex(0)->GetPosition(), glm::dvec3(-1, 2, 3));
        // The file has one colour per vertex, and loading puts it into both colour layers.
        ExpectColor(mesh.GetVertex(0)->GetColor(0), row.expected);
        ExpectColor(mesh.GetVertex(0)->GetColor(1), row.expected);
    }
}

TEST_F(PLYFormatTest, FacesComeFromTheSecondElementsVertexIndices)
{
    struct Row {
        const char* name;
        std::string text;
        std::size_t vertices;
        std::size_t polygons;
        // Corner count of polygon 0 only. It tells a face kept whole (4 for the quad) from one
        // that was split (3).
        std::size_t firstPolygonCorners;
    };
    // In the repeated-corner row the list 0 1 2 0 3 4 comes back to vertex 0 halfway, so it
    // separates into the loops 0 1 2 and 0 3 4, giving two polygons of three corners over five
    // vertices. The CR LF row combines several header liberties in one file, so a failure there
    // may stem from any of them.
    const std::vector<Row> rows = {
        {"triangle", std::string(kTriangleHeader) + "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n", 3, 1, 3},
        {"quad stays whole",
         "ply\nformat ascii 1.0\nelement vertex 4\nproperty double x\nproperty double y\nproperty double z\n"
         "element face 1\nproperty list uchar uint vertex_indices\nend_header\n0 0 0 1 0 0 1 1 0 0 1 0 4 0 1 2 3\n",
         4, 1, 4},
        {"vertex_index, as most converters name the list",
         "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
         "element face 1\nproperty list uchar int vertex_index\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
         3, 1, 3},
        {"a face with a repeated corner is split into two triangles",
         "ply\nformat ascii 1.0\nelement vertex 5\nproperty float x\nproperty float y\nproperty float z\n"
         "element face 1\nproperty list uchar int vertex_indices\nend_header\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n"
         "-1 -1 0\n6 0 1 2 0 3 4\n",
         5, 2, 3},
        {"one element only", "ply\nformat ascii 1.0\nelement vertex 2\nproperty float x\nend_header\n1\n2\n", 2, 0, 0},
        {"CR LF, blank lines, no ply line and version 2.0",
         "format ascii 2.0\r\n\r\nelement vertex 3\r\nproperty float x\r\nproperty float y\r\nproperty float z\r\n"
         "comment hello\r\nelement face 1\r\nproperty list uchar int vertex_indices\r\nend_header\r\n"
         "0 0 0\r\n1 0 0\r\n0 1 0\r\n3 0 1 2\r\n",
         3, 1, 3},
        {"list count type outside the table reads a plain value",
         "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\nproperty list bogus float y\nproperty float z\n"
         "end_header\n1 2 3\n",
         1, 0, 0},
        {"extra elements are read and ignored",
         std::string("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                     "element face 1\nproperty list uchar int vertex_indices\nelement edge 1\nproperty int a\n"
                     "property int b\nend_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n0 1\n"),
         3, 1, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Mesh mesh;
        // Vertices without a face are no surface.
        if (row.polygons == 0) {
            LogCapture log(5);
            // The vertices parse, yet the load must fail and hand over an empty mesh. For these
            // rows the vertices figure describes the file, not the mesh.
            EXPECT_FALSE(Load(row.text, mesh));
            EXPECT_EQ(mesh.GetVertexCount(), 0u);
            continue;
        }
        ASSERT_TRUE(Load(row.text, mesh));
        EXPECT_EQ(mesh.GetVertexCount(), row.vertices);
        ASSERT_EQ(mesh.GetPolygonCount(), row.polygons);
        if (row.polygons > 0) {
            EXPECT_EQ(mesh.GetPolygon(0)->GetVertexCount(), row.firstPolygonCorners);
        }
    }
}

TEST_F(PLYFormatTest, TextureCoordinatesAreFlippedInV)
{
    Mesh mesh;
    // Both lists stand in the same face row: "3 0 1 2" are the corners, "4 0.25 0.75 0.5 0.5" are
    // two u, v pairs handed to the corners in list order.
    ASSERT_TRUE(Load("ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                     "element face 1\nproperty list uchar int vertex_indices\nproperty list uchar float texcoord\n"
                     "end_header\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2 4 0.25 0.75 0.5 0.5\n",
                     mesh));
    ASSERT_EQ(mesh.GetPolygonCount(), 1u);
    // v becomes 1 - v, so 0.75 turns into 0.25. These fractions are exact in binary, which is why
    // plain equality works.
    EXPECT_EQ(mesh.GetVertex(0)->GetTextureCoordinate(), glm::vec2(0.25f, 0.25f));
    EXPECT_EQ(mesh.GetVertex(1)->GetTextureCoordinate(), glm::vec2(0.5f, 0.5f));
    // The list has no pair for the third corner.
    EXPECT_EQ(mesh.GetVertex(2)->GetTextureCoordinate(), glm::vec2(0.0f, 0.0f));
}

TEST_F(PLYFormatTest, BinaryBodiesInBothByteOrdersGiveTheSameMesh)
{
    // Builds the same two triangles in either byte order, so that one list of numbers serves both
    // files and a difference between the meshes can come only from the reading.
    auto body = [](bool bigEndian) {
        std::string bytes;
        // Takes a value with its low byte first and reverses it for the big-endian body. It must
        // be called once per number: reversing several numbers together would also swap their
        // order.
        auto put = [&](const std::string& value) {
            bytes += bigEndian ? std::string(value.rbegin(), value.rend()) : value;
        };
        // The first body byte is 10, a line end to a careless header reader.
        const float positions[] = {FloatFromBits(0x0000000Au), 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0};
        for (float p : positions)
            put(Float(p));
        for (int face = 0; face < 2; ++face) {
            // The list count is a uchar, a single byte, so it has no byte order and bypasses put.
            bytes += '\3';
            const std::int32_t corners[2][3] = {{0, 1, 2}, {1, 3, 2}};
            for (std::int32_t c : corners[face]) {
                std::string value(4, '\0');
                // Copies the index in the host's byte order, which matches what put expects on a
                // little-endian machine.
                std::memcpy(value.data(), &c, 4);
                put(value);
            }
        }
        return bytes;
    };
    const std::string header = "element vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
                               "element face 2\nproperty list uchar int vertex_indices\nend_header\n";
    Mesh little;
    Mesh big;
    ASSERT_TRUE(Load("ply\nformat binary_little_endian 1.0\n" + header + body(false), little));
    // The first two header lines end in CR LF and the rest in LF, so the header reader also has to
    // cope with mixed line ends before a binary body.
    ASSERT_TRUE(Load("ply\r\nformat binary_big_endian 1.0\r\n" + header + body(true), big));
    ASSERT_EQ(little.GetPolygonCount(), 2u);
    MeshLibTest::ExpectSameMesh(big, little);
    // An exact comparison: the denormal must survive bit for bit, with only its sign changed by
    // the mirroring in X.
    EXPECT_EQ(little.GetVertex(0)->GetPosition().x, -double(FloatFromBits(0x0000000Au)));
}

TEST_F(PLYFormatTest, BrokenFilesAreRefusedWithoutAddingAnything)
{
    const std::string vertexHeader =
        "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n";
    const std::string faceHeader = "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
    const std::string vertices = "0 0 0\n1 0 0\n0 1 0\n";
    struct Row {
        const char* name;
        std::string text;
        // A part of the expected log message, searched for in the captured lines. It separates a
        // refusal in the header from one in the body or in the building of faces.
        const char* logged;
    };
    // The limits are picked closely: 4294967296 is 2^32, one more than 32 bits hold, and corner 3
    // is one past the last of three vertices. The huge counts announce far more data than the file
    // has, so reading must end in a plain refusal. With face declared before vertex, the first
    // element serves as vertices and the second is searched for corners, hence the missing list.
    // In the row whose faces are not taken, vertices 0 and 1 share a position.
    const std::vector<Row> rows = {
        {"unknown encoding", "ply\nformat binary_middle_endian 1.0\nend_header\n", "Could not read PLY header"},
        {"no format line", "ply\nelement vertex 0\nend_header\n", "Invalid format"},
        {"no end_header", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float x\n", "Could not read PLY header"},
        {"empty file", "", "Could not read PLY header"},
        {"property before any element", "ply\nformat ascii 1.0\nproperty float x\nend_header\n",
         "Could not read PLY header"},
        {"negative count", "ply\nformat ascii 1.0\nelement vertex -1\nproperty float x\nend_header\n",
         "Could not read PLY header"},
        {"count that is no number", "ply\nformat ascii 1.0\nelement vertex many\nproperty float x\nend_header\n",
         "Could not read PLY header"},
        {"count beyond 32 bits", "ply\nformat ascii 1.0\nelement vertex 4294967296\nproperty float x\nend_header\n",
         "Could not read PLY header"},
        {"huge ASCII count", "ply\nformat ascii 1.0\nelement vertex 2147483647\nproperty float x\nend_header\n1 2 3\n",
         "Could not read PLY content"},
        {"huge binary count",
         "ply\nformat binary_little_endian 1.0\nelement vertex 2000000000\nproperty double x\nend_header\n" +
             std::string(64, '\0'),
         "Could not read PLY content"},
        {"huge list count",
         "ply\nformat binary_little_endian 1.0\nelement face 1\nproperty list uint int vertex_indices\nend_header\n"
         "\xff\xff\xff\x7f\0\0\0\0",
         "Could not read PLY content"},
        {"unknown type", "ply\nformat ascii 1.0\nelement vertex 1\nproperty float128 x\nend_header\n1\n",
         "Invalid data type"},
        {"corner beyond the vertex rows", vertexHeader + faceHeader + vertices + "3 0 1 3\n",
         "Could not read PLY content"},
        {"negative corner", vertexHeader + faceHeader + vertices + "3 0 1 -1\n", "Could not read PLY content"},
        {"face rows without a corner list the reader knows",
         vertexHeader + "element face 1\nproperty list uchar int corners\nend_header\n" + vertices + "3 0 1 2\n",
         "has no corner list \"vertex_indices\" or \"vertex_index\"; its properties: corners"},
        {"elements are taken by order, not by name",
         "ply\nformat ascii 1.0\nelement face 1\nproperty list uchar int vertex_indices\nelement vertex 3\n"
         "property float x\nproperty float y\nproperty float z\nend_header\n3 0 1 2\n0 0 0\n1 0 0\n0 1 0\n",
         "has no corner list"},
        {"faces of which the mesh takes none", vertexHeader + faceHeader + "0 0 0\n0 0 0\n0 1 0\n3 0 1 2\n",
         "none of the file's 1 polygons could be added"},
        {"ASCII body cut short", vertexHeader + faceHeader + vertices + "3 0 1\n", "Could not read PLY content"},
        {"an element after good faces cut short",
         vertexHeader + "element face 1\nproperty list uchar int vertex_indices\nelement edge 2\nproperty int a\n"
                        "end_header\n" + vertices + "3 0 1 2\n5\n",
         "Could not read PLY content"},
        {"word where a number belongs", vertexHeader + faceHeader + "0 0 0\n1 x 0\n0 1 0\n3 0 1 2\n",
         "Could not read PLY content"},
        {"binary body cut short",
         "ply\nformat binary_little_endian 1.0\nelement vertex 2\nproperty float x\nend_header\n" + Float(1.0f),
         "Could not read PLY content"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Created anew for every row, so a message logged for an earlier row cannot satisfy this
        // one.
        LogCapture log;
        Mesh mesh;
        // One vertex is already in the mesh, so the counts below show both that the refused file
        // added nothing and that it did not clear what was there. This matters most where good
        // vertices and faces precede the broken part.
        mesh.AddVertex(9, 9, 9);
        EXPECT_FALSE(Load(row.text, mesh));
        EXPECT_EQ(mesh.GetVertexCount(), 1u);
        EXPECT_EQ(mesh.GetPolygonCount(), 0u);
        // On failure the first captured line is printed; the check for an empty log keeps front()
        // from being called on nothing.
        EXPECT_TRUE(log.Contains(row.logged)) << (log.Lines().empty() ? "" : log.Lines().front());
    }
}

// A keyword the reader does not know costs only its own line, and the elements after it must still
// be read. A known keyword with a bad count, by contrast, refuses the file.
TEST_F(PLYFormatTest, UnknownHeaderWordsAreSkippedWithAWarning)
{
    LogCapture log(3);
    Mesh mesh;
    ASSERT_TRUE(Load("ply\nformat ascii 1.0\nobj_info scanner\nelement vertex 3\nproperty float x\nproperty float y\n"
                     "property float z\nelement face 1\nproperty list uchar int vertex_indices\nend_header\n"
                     "0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n",
                     mesh));
    EXPECT_EQ(mesh.GetVertexCount(), 3u);
    EXPECT_TRUE(log.Contains("Unknown header value: obj_info"));
}

TEST_F(PLYFormatTest, SavePlyWritesPolygonsWholeWithClampedRoundedColours)
{
    Mesh mesh;
    // These coordinates probe the number text: a small fraction and a large whole number must come
    // out as plain decimals, without exponent or trailing zeros.
    mesh.AddVertex(12.5, 0.000125, 1234567.0);
    mesh.AddVertex(1e-5, 1, 0);
    mesh.AddVertex(0, 1, 1);
    mesh.AddVertex(0, 0, 1);
    MeshLibTest::AddFace(mesh, {0, 1, 2, 3});
    // Expected bytes are 255 0 128 255: 1.5 is clamped to one, -0.25 to zero, and 0.5 * 255 =
    // 127.5 rounds up to 128.
    mesh.GetVertex(0)->SetColor(1, {1.5f, -0.25f, 0.5f, 1.0f});
    // Layer 0 gets a clearly different colour, so writing the wrong layer would give 0 0 0 0 and
    // fail the check.
    mesh.GetVertex(0)->SetColor(0, {0.0f, 0.0f, 0.0f, 0.0f});
    ASSERT_TRUE(MeshLib::SavePLY(&mesh, File("out.ply")));
    const std::string text = ReadBytes(File("out.ply"));
    const std::string header =
        "ply\nformat ascii 1.0\ncomment VEXAPLAN generated\nelement vertex 4\nproperty float x\nproperty float y\n"
        "property float z\nproperty float nx\nproperty float ny\nproperty float nz\nproperty uchar red\n"
        "property uchar green\nproperty uchar blue\nproperty uchar alpha\nelement face 1\n"
        "property list uchar int vertex_indices\nend_header\n";
    // Must hold before the body is split off, because substr throws when its start lies beyond the
    // end of a shorter text.
    ASSERT_EQ(text.substr(0, header.size()), header);
    const std::string body = text.substr(header.size());
    // x mirrored back, as SaveSTL writes it.
    EXPECT_EQ(body.substr(0, body.find('\n')).substr(0, 22), "-12.5 0.000125 1234567");
    // Colour layer 1, clamped into 0..255 and rounded.
    EXPECT_NE(body.find(" 255 0 128 255\n"), std::string::npos) << body;
    // The quad stays one row of four corners, not two triangles.
    EXPECT_NE(body.find("\n4 0 1 2 3\n"), std::string::npos) << body;
}

TEST_F(PLYFormatTest, SavedColoursComeBackOnTheByteScale)
{
    Mesh mesh;
    MeshLibTest::BuildTetrahedron(mesh);
    // Of these channels only 0.5 changes on the way: it is stored as 128 and returns as 0.50196.
    // The others are whole steps of 1/255, such as 0.2 = 51/255. The black vertex still has alpha
    // 255 in the file, a value above one.
    const Color colors[] = {{1.0f, 0.5f, 0.0f, 1.0f}, {0.2f, 0.4f, 0.6f, 0.8f}, {0, 0, 0, 1}, {1, 1, 1, 1}};
    for (std::uint32_t i = 0; i < 4; ++i)
        mesh.GetVertex(i)->SetColor(1, colors[i]);
    ASSERT_TRUE(MeshLib::SavePLY(&mesh, File("colours.ply")));
    Mesh loaded;
    ASSERT_TRUE(MeshLib::LoadPLY(&loaded, File("colours.ply")));
    // Saving and loading each mirror X, so the two cancel and the positions must match the source.
    MeshLibTest::ExpectSameMesh(loaded, mesh);
    for (std::uint32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Color& c = loaded.GetVertex(i)->GetColor(1);
        const Color& e = colors[i];
        // The expectation repeats the writer's rounding to a byte, so the tolerance can be much
        // tighter than half a colour step.
        EXPECT_NEAR(c.red, std::round(e.red * 255) / 255, 1e-6);
        EXPECT_NEAR(c.green, std::round(e.green * 255) / 255, 1e-6);
        EXPECT_NEAR(c.blue, std::round(e.blue * 255) / 255, 1e-6);
        EXPECT_NEAR(c.alpha, std::round(e.alpha * 255) / 255, 1e-6);
    }
}

// Reads through GetValues(row, property), where a scalar is a span of one value and a list a span
// of its entries. The face element puts a scalar behind a list of varying length, so its place has
// to be found per row: after no entries in row 0 and after two in row 1.
TEST(PLYFileTest, TheImageHoldsEveryDeclaredRowAndValue)
{
    const std::string text = "ply\nformat ascii 1.0\nelement vertex 2\nproperty uchar red\nproperty double x\n"
                             "element face 2\nproperty list uchar int vertex_indices\nproperty short q\nend_header\n"
                             "255 -1.5\n7 2.25\n0 -3\n2 4 5 -7\n";
    MeshLib::PLYData ply;
    std::string error;
    ASSERT_TRUE(MeshLib::ParsePLY(text.data(), text.size(), ply, &error)) << error;
    ASSERT_EQ(ply.elements.size(), 2u);
    const MeshLib::PLYElement& vertices = ply.elements[0];
    const MeshLib::PLYElement& faces = ply.elements[1];
    EXPECT_EQ(vertices.GetValues(0, 0)[0].AsInt(), 255);
    EXPECT_EQ(vertices.GetValues(1, 1)[0].AsDouble(), 2.25);
    EXPECT_EQ(faces.GetValues(0, 0).size, 0u);
    EXPECT_EQ(faces.GetValues(0, 1)[0].AsInt(), -3);
    ASSERT_EQ(faces.GetValues(1, 0).size, 2u);
    EXPECT_EQ(faces.GetValues(1, 0)[1].AsUInt(), 5u);
    EXPECT_EQ(faces.GetValues(1, 1)[0].AsInt(), -7);
    // Row 2 and property 2 are each one past the end. Both give an empty span, so a caller can
    // test the size instead of checking the indices first.
    EXPECT_EQ(faces.GetValues(2, 0).size, 0u);
    EXPECT_EQ(faces.GetValues(0, 2).size, 0u);
}

// A float at the edge of its range, written as its shortest text, reads back as that float: the
// text "3.4028235e+38" lies just above the largest float as a double. Past the half step that rounds
// down to it, the text is no float and stays the double it names.
TEST(PLYFileTest, FloatsAtTheEdgeOfTheirRangeReadBackAsWritten)
{
    const float largest = std::numeric_limits<float>::max();
    const float smallest = std::numeric_limits<float>::denorm_min();
    // The fourth number is just below the halfway point above the largest float, about
    // 3.40282357e+38, and so rounds down to it. 1e39 is far past that point.
    const std::string text = "ply\nformat ascii 1.0\nelement vertex 1\nproperty float a\nproperty float b\n"
                             "property float c\nproperty float d\nproperty float e\nend_header\n"
        + MeshLib::FileNumbers::FormatExact(largest) + " " + MeshLib::FileNumbers::FormatExact(-largest) + " "
        + MeshLib::FileNumbers::FormatExact(smallest) + " 3.4028235677e+38 1e39\n";
    MeshLib::PLYData ply;
    std::string error;
    ASSERT_TRUE(MeshLib::ParsePLY(text.data(), text.size(), ply, &error)) << error;
    const MeshLib::PLYElement& vertices = ply.elements.at(0);
    EXPECT_EQ(vertices.GetValues(0, 0)[0].AsFloat(), largest);
    // Read as a double, the value must be the float's own, 3.40282347e+38, and not the slightly
    // larger 3.4028235e+38 of the text: the rounding to float happens when the value is parsed.
    EXPECT_EQ(vertices.GetValues(0, 0)[0].AsDouble(), double(largest));
    EXPECT_EQ(vertices.GetValues(0, 1)[0].AsDouble(), -double(largest));
    EXPECT_EQ(vertices.GetValues(0, 2)[0].AsFloat(), smallest);
    EXPECT_EQ(vertices.GetValues(0, 3)[0].AsDouble(), double(largest)) << "within half a step of the largest float";
    EXPECT_EQ(vertices.GetValues(0, 4)[0].AsDouble(), 1e39);
}

TEST(PLYFileTest, ValueConversions)
{
    using MeshLib::PLYValue;
    // Integers keep their low 32 bits: 0x100000005 becomes 5, and -1 read as unsigned becomes
    // 0xFFFFFFFF.
    EXPECT_EQ(PLYValue::FromInt(0x1'0000'0005ll).AsInt(), 5);
    EXPECT_EQ(PLYValue::FromInt(-1).AsUInt(), 0xFFFFFFFFu);
    // Doubles are cut toward zero, and out-of-range ones are clamped (1e300 gives 2147483647),
    // with NaN as zero. A bare cast would be undefined for the last two.
    EXPECT_EQ(PLYValue::FromDouble(-2.9).AsInt(), -2);
    EXPECT_EQ(PLYValue::FromDouble(3.9).AsUInt(), 3u);
    EXPECT_EQ(PLYValue::FromDouble(1e300).AsInt(), 2147483647);
    EXPECT_EQ(PLYValue::FromDouble(std::nan("")).AsUInt(), 0u);
    EXPECT_EQ(PLYValue::FromInt(3).AsFloat(), 3.0f);
}

TEST_F(PLYFormatTest, EveryTruncationOfAGoodFileIsRefused)
{
    Mesh source;
    MeshLibTest::BuildTetrahedron(source);
    ASSERT_TRUE(MeshLib::SavePLY(&source, File("good.ply")));
    const std::string ascii = ReadBytes(File("good.ply"));
    std::string binary = "ply\nformat binary_big_endian 1.0\nelement vertex 3\nproperty double x\nproperty float y\n"
                         "property short z\nelement face 1\nproperty list uchar uint vertex_indices\nend_header\n";
    for (int row = 0; row < 3; ++row)
        binary += std::string(8, '\0') + std::string(4, '\0') + std::string("\0", 1) + char(row);
    // One count byte and three big-endian indices 0, 1, 2 make 13 bytes.
    binary += std::string("\3\0\0\0\0\0\0\0\1\0\0\0\2", 13);
    Mesh whole;
    // The uncut file has to load first; otherwise the refusals below would say nothing about the
    // cuts.
    ASSERT_TRUE(Load(binary, whole));
    ASSERT_EQ(whole.GetPolygonCount(), 1u);
    struct Row {
        const char* name;
        const std::string* bytes;
        std::size_t lastRefused; // cuts up to here must fail
    };
    // The ASCII file may lose its final line end; its last index has one digit.
    ASSERT_EQ(ascii.substr(ascii.size() - 3), " 3\n");
    // Without its final line end the ASCII file is still complete, so its refusals stop one byte
    // earlier, where the last digit is missing too. In the binary file even the last single byte
    // is required.
    const Row rows[] = {{"ASCII", &ascii, ascii.size() - 2}, {"binary", &binary, binary.size() - 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        for (std::size_t size = 0; size <= row.lastRefused; ++size) {
            Mesh mesh;
            EXPECT_FALSE(Load(row.bytes->substr(0, size), mesh)) << "cut at " << size;
            EXPECT_EQ(mesh.GetVertexCount(), 0u) << "cut at " << size;
        }
    }
}

// The importer reads the body row by row, element after element; every cut of these files must
// give what the stored reading gives: the same rows, or the same reason.
TEST(PLYFileTest, RowByRowReadingMatchesTheStoredBodyAtEveryCut)
{
    std::string little = "ply\nformat binary_little_endian 1.0\nelement vertex 2\nproperty float x\nproperty uchar c\n"
                         "element edge 1\nproperty list uchar short e\nelement face 1\n"
                         "property list uchar int vertex_indices\nproperty double w\nend_header\n";
    for (float x : { 1.5f, -2.0f })
        little += Float(x) + std::string(1, '\x07');
    // An edge list of two shorts, 1 and -1. The explicit lengths here and below keep the zero
    // bytes inside the strings.
    little += std::string("\x02\x01\x00\xFF\xFF", 5);
    little += std::string("\x03\x00\x00\x00\x00\x01\x00\x00\x00\x01\x00\x00\x00", 13) + std::string(8, '\0');
    std::string big = "ply\nformat binary_big_endian 1.0\nelement vertex 1\nproperty short x\n"
                      "element face 1\nproperty list ushort uint vertex_indices\nend_header\n";
    // The short -2, a two-byte list count of 3 and three zero indices: 2 + 2 + 12 = 16 bytes.
    big += std::string("\xFF\xFE\x00\x03\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 16);
    const std::string ascii = "ply\nformat ascii 1.0\ncomment x\nelement vertex 3\nproperty float x\nproperty int i\n"
                              "element other 2\nproperty list uchar float l\nelement face 2\n"
                              "property list uchar uint vertex_indices\nend_header\n"
                              "0.1 1\n-2e3 2\n3.25 -3\n2 1 2\n0\n3 0 1 2\n4 0 1 2 2\n";
    const std::string* const files[] = { &little, &big, &ascii };
    for (const std::string* file : files) {
        // Runs from the empty file up to and including the whole one, so both refusal and success
        // are compared.
        for (std::size_t cut = 0; cut <= file->size(); ++cut) {
            SCOPED_TRACE(file->substr(0, 30) + " cut at " + std::to_string(cut));
            const std::string bytes = file->substr(0, cut);
            MeshLib::PLYData stored;
            std::string storedError;
            const bool storedRead = MeshLib::ParsePLY(bytes.data(), bytes.size(), stored, &storedError);

            MeshLib::PLYData rows;
            std::string rowsError;
            std::size_t at = 0;
            bool rowsRead = MeshLib::ReadPLYHeader(rows, bytes.data(), bytes.size(), at, &rowsError);
            // Holds values by element, row and position. It is sized after the header has been
            // read, since only then is the number of elements known.
            std::vector<std::vector<std::vector<double>>> seen(rows.elements.size());
            // Stops at the first element that fails, which leaves that element's reason in
            // rowsError.
            for (std::size_t e = 0; rowsRead && e < rows.elements.size(); ++e) {
                const auto keep = [&](const MeshLib::PLYRow& row, std::size_t) {
                    seen[e].emplace_back();
                    for (std::size_t k = 0; k < row.size; ++k)
                        seen[e].back().push_back(row.values[k].AsDouble());
                    return true;
                };
                std::size_t consumed = 0;
                rowsRead = MeshLib::ReadPLYRows(
                    rows.encoding, rows.elements[e], bytes.data() + at, bytes.size() - at, keep, consumed, &rowsError);
                // The next element begins where this one ended; the rows carry no marker of their
                // own, so a wrong count here would misread everything after it.
                at += consumed;
            }
            // Gives the row-by-row path the same answer for a header without an encoding as a full
            // parse: refusal with "Invalid format".
            if (rowsRead && rows.encoding == MeshLib::PLYEncoding::None) {
                rowsRead = false;
                rowsError = "Invalid format";
            }
            ASSERT_EQ(rowsRead, storedRead);
            if (!storedRead) {
                // For a refused cut only the reasons are compared; rows already seen before the
                // failure do not count.
                EXPECT_EQ(rowsError, storedError);
                continue;
            }
            for (std::size_t e = 0; e < stored.elements.size(); ++e) {
                const MeshLib::PLYElement& element = stored.elements[e];
                // rowStarts has one entry more than there are rows, so that row r spans from entry
                // r to entry r + 1. An empty list is handled apart because 0 - 1 would wrap to a
                // huge unsigned count.
                const std::size_t count = element.rowStarts.empty() ? 0 : element.rowStarts.size() - 1;
                ASSERT_EQ(seen[e].size(), count);
                for (std::size_t r = 0; r < count; ++r) {
                    const std::size_t size = element.rowStarts[r + 1] - element.rowStarts[r];
                    ASSERT_EQ(seen[e][r].size(), size);
                    for (std::size_t k = 0; k < size; ++k)
                        EXPECT_EQ(seen[e][r][k], element.values[element.rowStarts[r] + k].AsDouble());
                    for (std::size_t p = 0; p < element.properties.size(); ++p) {
                        // Lays a row view over the stored values, so that finding a property
                        // within a single row can be checked against finding it in the whole
                        // element.
                        const MeshLib::PLYRow row { element.values.data() + element.rowStarts[r], size };
                        EXPECT_EQ(row.Get(element, p).size, element.GetValues(r, p).size);
                    }
                }
            }
        }
    }
}

TEST(PLYFileTest, AVisitorThatStopsEndsTheReadingWithoutAReason)
{
    const std::string text = "1\n2\n3\n";
    MeshLib::PLYElement element;
    element.name = "vertex";
    element.count = 3;
    // The Invalid count type marks a plain value rather than a list, so each row here is one
    // integer.
    element.properties.push_back({ "x", MeshLib::PLYType::Invalid, MeshLib::PLYType::Int });
    int visited = 0;
    std::size_t lastOffset = 0;
    // Returns true for the first row and false for the second, which must keep the third from
    // being visited.
    const auto stopAtTwo = [&](const MeshLib::PLYRow& row, std::size_t offset) {
        EXPECT_EQ(row.size, 1u);
        lastOffset = offset;
        return ++visited < 2;
    };
    // Stopping and failing both return false. The preset text shows that a stop leaves the error
    // alone, which is how a caller can tell them apart.
    std::string error = "untouched";
    std::size_t consumed = 0;
    EXPECT_FALSE(MeshLib::ReadPLYRows(
        MeshLib::PLYEncoding::Ascii, element, text.data(), text.size(), stopAtTwo, consumed, &error));
    EXPECT_EQ(visited, 2);
    // In "1\n2\n3\n" the digit 2 is byte 2, so offset 3 lies just behind the second row's value,
    // before its line end.
    EXPECT_EQ(lastOffset, 3u);
    EXPECT_EQ(error, "untouched");
}
