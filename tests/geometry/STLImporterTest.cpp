// The importer frame and the STL importer, on hand-made facets and on Debian's assimp test models.
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/StlFile.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include "support/Admesh.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::RenderableFace;
using Zelk::Geometry::Importers::CreateImporter;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Math::Point;

namespace {

// The trailing slash lets a test append a bare file name. The files come from an installed
// package, so tests that use them depend on the machine they run on.
const QString kModels = QStringLiteral("/usr/share/assimp/models/STL/");

// Lays out 80 header bytes, a 32-bit count, then 50 bytes a facet, so n facets take 84 + 50 * n
// bytes: two give 184. Tests cut and patch the result at these offsets.
QByteArray BinaryStl(const std::vector<std::array<float, 9>>& facets)
{
    // A header of zeros does not begin with "solid"; tests that want that ambiguity write the word
    // in themselves.
    QByteArray bytes(80, '\0');
    const auto count = static_cast<std::uint32_t>(facets.size());
    bytes.append(reinterpret_cast<const char*>(&count), 4);
    for (const auto& corners : facets) {
        // The normal is (0, 0, 1) whatever the corners are, so a test can tell a normal taken from
        // the file from one worked out from the triangle.
        const float normal[3] = { 0, 0, 1 };
        bytes.append(reinterpret_cast<const char*>(normal), 12);
        bytes.append(reinterpret_cast<const char*>(corners.data()), 36);
        bytes.append(2, '\0');
    }
    return bytes;
}

// Owns the imported objects. First() lends a pointer that lasts as long as this struct, and gives
// null when the import yielded nothing, which is how tests see a refusal.
struct Imported {
    std::vector<std::unique_ptr<GeometryObject>> objects;
    GeometryObject* First() const { return objects.empty() ? nullptr : objects.front().get(); }
};

// A path with no importer and a file the importer refuses both come back as an empty result; tests
// that must tell them apart read the log or call CreateImporter themselves. The importer gets the
// address of the options, which is sound for the default argument too, as that temporary lives
// until the caller's full expression ends.
Imported Import(Geometry& scene, const QString& path, const ImportOptions& options = ImportOptions(),
    Zelk::Utils::Progress* progress = nullptr)
{
    Imported result;
    auto importer = CreateImporter(path.toStdWString(), progress, &scene, &options);
    if (!importer)
        return result;
    // Import() hands over raw pointers; each goes straight into a unique_ptr, so the objects
    // outlive the importer, which is destroyed on return.
    for (GeometryObject* object : importer->Import())
        result.objects.emplace_back(object);
    return result;
}

// Passes both calls on to the base and keeps no state of its own; the test reads the outcome
// through the base's GetMaximum and GetValue.
class RecordingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override { Progress::SetRange(minimum, maximum); }
    void SetValue(int value) override { Progress::SetValue(value); }
};

// GoogleTest builds a new fixture for each test, so each starts with an empty scene and an empty
// log directory, and counts of log messages take in that test's imports alone. Test files go to a
// second directory, apart from the logs.
class STLImporterLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, so no test runs with its log
        // going somewhere it cannot read back.
        ASSERT_TRUE(m_logDir.IsValid());
        // What is set is the start of a path, not a whole file name, which is why ReadLog looks
        // for *.log instead of opening one known file.
        Zelk::Utils::SetLogFilePrefix((m_logDir.Path() + QStringLiteral("/test")).toStdWString());
    }
    // Runs before the fixture's members are destroyed, so the prefix stops pointing into the log
    // directory while that directory still exists.
    void TearDown() override { Zelk::Utils::SetLogFilePrefix(std::wstring()); }
    // Joins the whole text logged since the test began. In a test with several rows the messages
    // of earlier rows are still in it, so a check must count over all rows, look for a file's own
    // name, or take the last match.
    QByteArray ReadLog() const
    {
        QByteArray all;
        const QDir dir(m_logDir.Path());
        for (const QString& name : dir.entryList({ QStringLiteral("*.log") }, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }

    ZelkTest::TempDir m_logDir;
    ZelkTest::TempDir m_dir;
    // Must stay declared before m_scene: members are initialised in declaration order, and the
    // reference is bound by dereferencing this owner.
    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
};

} // namespace

// The test creates none of these files, so the choice has to be made from the path's text without
// opening anything. Letter case does not matter, and the suffix must be the last one:
// "model.stl.bak" gets no importer.
TEST(CreateImporter, ChoosesBySuffixAlone)
{
    struct Case {
        const wchar_t* path;
        bool importer;
    } cases[] = {
        { L"model.stl", true },
        { L"MODEL.STL", true },
        { L"a/b/jaw.Stl", true },
        { L".stl", true },        // four units: still tested
        { L"stl", false },        // three units
        { L"model.stl.bak", false },
        { L"model", false },
        { L"model.xyz", false },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const ImportOptions options;
    for (const Case& row : cases) {
        SCOPED_TRACE(QString::fromWCharArray(row.path).toStdString());
        // The importer is a temporary that is gone at the end of the statement; Import() is not
        // called on it, so the scene is left alone.
        EXPECT_EQ(CreateImporter(row.path, nullptr, &scene, &options) != nullptr, row.importer);
    }
}

// The corners in a row stand in the file's order, already mirrored, scaled and moved; order[c]
// says which of them the face holds at place c. For the offset row, file corner (1, 0, 0) gives x
// = -1 * 2 + 1 = -1, y = 0 + 2 and z = 0 + 3. Offsetting before scaling would give other numbers.
TEST_F(STLImporterLog, FacetIsMirroredScaledAndOrderedByTheOptions)
{
    const QString path = m_dir.WriteFile("one.stl", BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 } }));
    struct Case {
        const char* name;
        bool flip;
        float scale;
        Point offset;
        Point corners[3];
        unsigned order[3];
        // Smoothness follows the area after scaling: the triangle has area 0.5 at scale 1 and 2 at
        // scale 2, and the limit is 1.
        bool smooth;
    } cases[] = {
        { "defaults", false, 1, Point(), { Point(0, 0, 0), Point(-1, 0, 0), Point(0, 1, 0) }, { 0, 1, 2 }, true },
        { "flipped", true, 1, Point(), { Point(0, 0, 0), Point(-1, 0, 0), Point(0, 1, 0) }, { 2, 1, 0 }, true },
        { "scaled", false, 2, Point(), { Point(0, 0, 0), Point(-2, 0, 0), Point(0, 2, 0) }, { 0, 1, 2 }, false },
        { "offset after scale", false, 2, Point(1, 2, 3),
            { Point(1, 2, 3), Point(-1, 2, 3), Point(1, 4, 3) }, { 0, 1, 2 }, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ImportOptions options;
        options.flipWinding = row.flip;
        options.scale = row.scale;
        options.offset = row.offset;
        const Imported imported = Import(m_scene, path, options);
        ASSERT_EQ(imported.objects.size(), 1u);
        const GeometryObject& object = *imported.First();
        ASSERT_EQ(object.GetFaceCount(), 1u);
        ASSERT_EQ(object.GetVertexCount(), 3u);
        const RenderableFace& face = object.GetFaces()[0];
        // Goes through the face's indices instead of reading vertices 0 to 2 directly, so the
        // check holds however the importer numbers its vertices when the winding is flipped.
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(object.GetVertices()[face.indices[c]].position, row.corners[row.order[c]]) << c;
        EXPECT_EQ((face.flags & RenderableFace::Smooth) != 0, row.smooth);
        EXPECT_FLOAT_EQ(face.normal.z, 1.0f); // as stored: neither mirrored nor normalised
    }
}

TEST_F(STLImporterLog, CornersAtOnePositionShareAVertex)
{
    // Six corners on four positions: (1, 0, 0) and (0, 1, 0) lie on the edge both facets share.
    const QString path = m_dir.WriteFile(
        "two.stl", BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 }, { 1, 0, 0, 1, 1, 0, 0, 1, 0 } }));
    const Imported imported = Import(m_scene, path);
    ASSERT_NE(imported.First(), nullptr);
    EXPECT_EQ(imported.First()->GetVertexCount(), 4u);
    EXPECT_EQ(imported.First()->GetFaceCount(), 2u);
    // Corner (1, 0, 0) comes first in the second facet and second in the first one, so both places
    // must hold the same index.
    EXPECT_EQ(imported.First()->GetFaces()[1].indices[0], imported.First()->GetFaces()[0].indices[1]);
}

// Loose triangles have a vertex for every corner, far more than a closed mesh, so the weld's table
// grows on the way; shared corners among them, repeated after the growth, still find their vertex.
TEST_F(STLImporterLog, LooseTrianglesKeepEveryCornerAndRepeatsStillWeld)
{
    std::vector<std::array<float, 9>> facets;
    // First seen, first numbered: the vertices follow the file's corner order.
    const unsigned loose = 3000;
    for (unsigned i = 0; i < loose; ++i) {
        // Triangles are 1 wide and start 3 apart, so no two of them touch and the 3,000 give 9,000
        // separate vertices. The largest x is 8,998, a whole number that float holds exactly, so
        // repeats match bit for bit.
        const float x = float(i) * 3.0f;
        facets.push_back({ x, 0, 0, x + 1, 0, 0, x, 1, 0 });
    }
    // The first ones again, the other way round, after the table has grown.
    const unsigned repeated = 100;
    for (unsigned i = 0; i < repeated; ++i) {
        const float x = float(i) * 3.0f;
        facets.push_back({ x, 1, 0, x + 1, 0, 0, x, 0, 0 });
    }
    const Imported imported = Import(m_scene, m_dir.WriteFile("loose.stl", BinaryStl(facets)));
    ASSERT_NE(imported.First(), nullptr);
    const GeometryObject& object = *imported.First();
    ASSERT_EQ(object.GetFaceCount(), loose + repeated);
    // The file has 9,300 corners, but the last 300 must add no vertex.
    EXPECT_EQ(object.GetVertexCount(), 3 * loose);
    for (unsigned i = 0; i < loose; ++i)
        EXPECT_EQ(object.GetFaces()[i].indices[0], 3 * i);
    // A repeated facet lists its corners backwards, so its first index equals the earlier facet's
    // third, and the middle one stays in place.
    for (unsigned i = 0; i < repeated; ++i) {
        const auto& first = object.GetFaces()[i];
        const auto& again = object.GetFaces()[loose + i];
        EXPECT_EQ(again.indices[0], first.indices[2]);
        EXPECT_EQ(again.indices[1], first.indices[1]);
        EXPECT_EQ(again.indices[2], first.indices[0]);
    }
    // x is mirrored on import.
    EXPECT_EQ(object.GetVertices()[3 * (loose - 1) + 1].position, Point(-(float(loose - 1) * 3.0f + 1.0f), 0, 0));
}

namespace {

// The facets of a grid of kSide by kSide points, shuffled, with heights that keep them from lying in
// one plane.
constexpr unsigned kSide = 246; // 120,050 facets

// Splits each of the 245 by 245 cells into two triangles. The 120,050 facets have 360,150 corners
// on 60,516 positions, so most corners meet a vertex made earlier, often from far away in the
// file.
std::vector<std::array<float, 9>> ShuffledGridFacets()
{
    // The x and y steps are multiples of a quarter, exact in float, so a grid point reached from
    // different cells has the same bits. The height has no part in telling points apart, as x and
    // y already differ.
    const auto position = [](unsigned i, unsigned j) {
        return std::array<float, 3> { float(i) * 0.75f + 3.0f, float(j) * 0.5f - 40.0f, float((i * 7 + j * 3) % 11) };
    };
    std::vector<std::array<float, 9>> facets;
    for (unsigned i = 0; i + 1 < kSide; ++i) {
        for (unsigned j = 0; j + 1 < kSide; ++j) {
            // Both triangles run along the cell's diagonal from (i, j) to (i + 1, j + 1), so they
            // share two corners and start at the same one.
            for (const auto& corners : { std::array<std::array<unsigned, 2>, 3> { { { i, j }, { i + 1, j }, { i + 1, j + 1 } } },
                     std::array<std::array<unsigned, 2>, 3> { { { i, j }, { i + 1, j + 1 }, { i, j + 1 } } } }) {
                std::array<float, 9> facet;
                for (int c = 0; c < 3; ++c) {
                    const auto p = position(corners[c][0], corners[c][1]);
                    std::copy(p.begin(), p.end(), facet.begin() + 3 * c);
                }
                facets.push_back(facet);
            }
        }
    }
    // The seed is fixed, so with one standard library the order is the same on each run and a
    // failure can be repeated.
    std::mt19937 random(11);
    std::shuffle(facets.begin(), facets.end(), random);
    return facets;
}

} // namespace

// A large shuffled file, whose positions the welder gives back page by page as it makes the
// vertices: every corner still gets the vertex of its position numbered in the order the file first
// shows it, at that position, and each face its facet's normal.
TEST_F(STLImporterLog, LargeShuffledFileNumbersVerticesInFileOrder)
{
    const std::vector<std::array<float, 9>> facets = ShuffledGridFacets();
    const Imported imported = Import(m_scene, m_dir.WriteFile("large.stl", BinaryStl(facets)));
    ASSERT_NE(imported.First(), nullptr);
    const GeometryObject& object = *imported.First();
    ASSERT_EQ(object.GetFaceCount(), facets.size());
    // One vertex for each grid point, 246 * 246 = 60,516. A higher count means a weld was missed,
    // a lower one that different positions were merged.
    ASSERT_EQ(object.GetVertexCount(), kSide * kSide);

    // A second, simple weld to check the importer's against: the map gives each position the
    // number of positions seen before it.
    std::map<std::array<float, 3>, unsigned> numbers;
    // Errors are counted and checked once after the loop; an expectation for each corner could
    // print up to 360,150 failures.
    unsigned wrongCorners = 0;
    unsigned wrongNormals = 0;
    for (std::size_t f = 0; f < facets.size(); ++f) {
        // Faces are taken to stand in the file's facet order, so face f is compared with facet f.
        const RenderableFace& face = object.GetFaces()[f];
        for (int c = 0; c < 3; ++c) {
            // The key is the position as imported, with x negated, so it serves both for the
            // numbering and for the comparison with the stored vertex.
            const std::array<float, 3> p { -facets[f][3 * c], facets[f][3 * c + 1], facets[f][3 * c + 2] };
            // emplace leaves an existing entry alone and returns it, so numbers.size() counts just
            // for a position not seen before. The first position gets 0, the next new one 1, and a
            // repeat gets its old number back.
            const unsigned expected = numbers.emplace(p, unsigned(numbers.size())).first->second;
            wrongCorners += face.indices[c] != expected
                || object.GetVertices()[face.indices[c]].position != Point(p[0], p[1], p[2]);
        }
        wrongNormals += face.normal != Zelk::Math::Vector(0, 0, 1);
    }
    EXPECT_EQ(wrongCorners, 0u);
    EXPECT_EQ(wrongNormals, 0u);
}

// Normals made while the file is read are the bits the object's own CalculateNormals makes: face
// order, winding, faces too large to be smooth, and a file large enough to have its sums added
// beside the read on a second core.
TEST_F(STLImporterLog, MadeNormalsAreTheBitsOfCalculateNormals)
{
    // Facets that share vertices, so vertex normals are sums over several faces. Float addition
    // depends on its order, so equal bits need the same faces added in the same order.
    const std::vector<std::array<float, 9>> small = {
        { 0, 0, 0, 1, 0, 0, 0, 1, 0 },
        { 1, 0, 0, 1, 1, 0.5f, 0, 1, 0 },
        { 0, 0, 0, 0, 1, 0, -0.3f, 0.2f, 0.9f },
        { 1, 0, 0, 9, 0, 0, 1, 7, 3 }, // area above 1: not smooth
        { 0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f }, // two corners at one vertex
    };
    struct Case {
        const char* name;
        std::vector<std::array<float, 9>> facets;
        bool flip;
        // Scale 2.5 multiplies areas by 6.25. The first small facet goes from 0.5 to 3.125 and so
        // crosses the limit for smooth faces, which the unscaled row leaves it below.
        float scale;
    } cases[] = {
        { "small", small, false, 1.0f },
        { "small flipped and scaled", small, true, 2.5f },
        { "large shuffled", ShuffledGridFacets(), false, 1.0f },
        { "large shuffled flipped", ShuffledGridFacets(), true, 1.0f },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ImportOptions options;
        options.makeNormals = true;
        options.flipWinding = row.flip;
        options.scale = row.scale;
        const Imported imported = Import(m_scene, m_dir.WriteFile("normals.stl", BinaryStl(row.facets)), options);
        ASSERT_NE(imported.First(), nullptr);
        GeometryObject& object = *imported.First();
        ASSERT_EQ(object.GetFaceCount(), row.facets.size());
        // Face normals first, then vertex normals, so the normal of vertex v stands at
        // GetFaceCount() + v. They have to be copied here because CalculateNormals works on the
        // same object.
        std::vector<Zelk::Math::Vector> made;
        for (unsigned f = 0; f < object.GetFaceCount(); ++f)
            made.push_back(object.GetFaces()[f].normal);
        for (unsigned v = 0; v < object.GetVertexCount(); ++v)
            made.push_back(object.GetVertices()[v].normal);
        object.CalculateNormals();
        // Compared as bytes, which is stricter than ==: 0 and -0 count as different, and a NaN
        // matches a NaN of the same bits.
        unsigned differing = 0;
        for (unsigned f = 0; f < object.GetFaceCount(); ++f)
            differing += std::memcmp(&made[f], &object.GetFaces()[f].normal, sizeof made[f]) != 0;
        for (unsigned v = 0; v < object.GetVertexCount(); ++v)
            differing += std::memcmp(&made[object.GetFaceCount() + v], &object.GetVertices()[v].normal,
                             sizeof made[v]) != 0;
        EXPECT_EQ(differing, 0u);
    }
}

TEST_F(STLImporterLog, BrokenFilesAreRefusedWithTheMessage)
{
    // Two facets, 184 bytes in all; the rows below are made by cutting this or by overwriting its
    // count.
    QByteArray good = BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 }, { 1, 0, 0, 1, 1, 0, 0, 1, 0 } });
    // 84 + 50 * n is the real size in 32-bit arithmetic: 50 * (2 + 2^31) = 100 + 25 * 2^32.
    const std::uint32_t count = 2u + (1u << 31);
    QByteArray wrapping = good;
    // The count is the four bytes at offset 80. The file's length stays 184, so a size check done
    // in 32 bits would find nothing wrong.
    wrapping.replace(80, 4, QByteArray(reinterpret_cast<const char*>(&count), 4));
    // With 183 bytes the size does not fit the count, and the "solid" header must not let the file
    // through as text either. Replacing five bytes with five keeps the count at offset 80.
    QByteArray solidTruncated = good.left(good.size() - 1);
    solidTruncated.replace(0, 5, "solid");
    // The "no facets" row is 84 bytes with a count of 0, so its size agrees with its count and it
    // is refused for being empty. The "count beyond the bytes" row promises two facets and holds
    // one.
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        { "no facets", good.left(84).replace(80, 4, QByteArray(4, '\0')) },
        { "one byte short, header solid", solidTruncated },
        { "count beyond the bytes", good.left(84 + 50) },
        { "wrapping count", wrapping },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = m_dir.WriteFile("bad.stl", row.bytes);
        EXPECT_TRUE(Import(m_scene, path).objects.empty());
    }
    // The log is read once after all the rows, so it must hold four messages in total.
    EXPECT_EQ(ReadLog().count("Geometry::LoadSTLFile Not valid STL file"), 4);
}

// A binary file padded after its records still imports; the padding is logged in the mesh library's
// words, with the file's name.
TEST_F(STLImporterLog, BytesAfterTheLastFacetAreLogged)
{
    const QByteArray good = BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 }, { 1, 0, 0, 1, 1, 0, 0, 1, 0 } });
    // The count still says two facets, so the seven added bytes are exactly what the message has
    // to report.
    const QString path = m_dir.WriteFile("padded.stl", good + QByteArray(7, 'x'));
    const Imported imported = Import(m_scene, path);
    ASSERT_NE(imported.First(), nullptr);
    EXPECT_EQ(imported.First()->GetFaceCount(), 2u);
    const QByteArray expected = "Geometry::LoadSTLFile '" + path.toUtf8() + "' bytes after the last facet ignored: 7";
    EXPECT_TRUE(ReadLog().contains(expected)) << ReadLog().constData();

    // The log still holds the padded file's message, so the check on this file looks for its own
    // name in front of the words.
    const QString exact = m_dir.WriteFile("exact.stl", good);
    ASSERT_NE(Import(m_scene, exact).First(), nullptr);
    EXPECT_FALSE(ReadLog().contains("exact.stl' bytes after the last facet"));
}

// Files of points or lines are refused by the program's importers with the mesh library's reason.
using ImporterLog = STLImporterLog;
// The alias gives these checks a suite name of their own while they keep the fixture's log
// directory and scene.
TEST_F(ImporterLog, PointAndLineFilesAreRefusedAsHoldingNoSurface)
{
    for (const char* file : { "OBJ/point_cloud.obj", "OBJ/testpoints.obj", "OBJ/testline.obj", "PLY/points.ply" }) {
        SCOPED_TRACE(file);
        const QString path = QStringLiteral("/usr/share/assimp/models/") + QString::fromUtf8(file);
        ASSERT_TRUE(QFile::exists(path)) << "Debian's assimp-testmodels package is missing";
        EXPECT_TRUE(Import(m_scene, path).objects.empty());
        const QByteArray log = ReadLog();
        // The log grows with each file, so the last occurrence is the one for the file just
        // imported; the first would belong to the first file in the list.
        const int at = log.lastIndexOf(MeshLib::kNoSurfaceReason);
        ASSERT_GE(at, 0) << log.constData();
        // With no line break before the match, lastIndexOf gives -1 and the sum is 0, the start of
        // the log.
        const int start = log.lastIndexOf('\n', at) + 1;
        const int end = log.indexOf('\n', at);
        // Cutting out the one line shows that the path and the reason stand together. When no line
        // break follows, the length -1 makes mid() take everything up to the end.
        const QByteArray line = log.mid(start, end < 0 ? -1 : end - start);
        EXPECT_TRUE(line.contains(path.toUtf8())) << line.constData();
    }
}

TEST_F(STLImporterLog, ProgressEndsAtTheFileSizeEvenOnFailure)
{
    const QByteArray good = BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 } });
    // The whole file is 134 bytes, the cut one 127 and refused. In both cases the maximum and the
    // final value must equal the bytes on disk, so a progress bar does not stop short after a
    // failure.
    for (const QByteArray& bytes : { good, good.left(good.size() - 7) }) {
        RecordingProgress progress;
        const QString path = m_dir.WriteFile("p.stl", bytes);
        Import(m_scene, path, ImportOptions(), &progress);
        EXPECT_EQ(progress.GetMaximum(), bytes.size());
        EXPECT_EQ(progress.GetValue(), bytes.size());
    }
}

TEST_F(STLImporterLog, ResourcePathsAreReadWithoutATemporaryFile)
{
    // QFile::copy does not overwrite, which is no hindrance in the test's new directory. If the
    // copy fails, the null check after the import reports it.
    QFile::copy(kModels + "Spider_binary.stl", m_dir.FilePath("r.stl"));
    // Qt's search paths stand in for the compiled-in resources: both go through the Qt file layer.
    QDir::setSearchPaths("zelktest", { m_dir.Path() });
    // The "zelktest:" prefix means something to Qt's file classes alone, so opening this path by
    // any other means would fail. The suffix still ends the string, so the importer is chosen as
    // usual.
    const Imported imported = Import(m_scene, QStringLiteral("zelktest:r.stl"));
    ASSERT_NE(imported.First(), nullptr);
    EXPECT_EQ(imported.First()->GetFaceCount(), 1368u);
}

// The two Spider files must give the same facet count through the binary and the text reader.
TEST(STLImporterRealFiles, AssimpModelsGiveTheirFacetCounts)
{
    struct Case {
        const char* file;
        unsigned facets;
    } cases[] = {
        { "Wuson.stl", 3732 },
        { "3DSMaxExport.STL", 2000 }, // upper-case suffix, header not starting with "solid"
        { "Spider_binary.stl", 1368 },
        { "Spider_ascii.stl", 1368 },
    };
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.file);
        // Checked first, so an absent package is reported as such and does not look like a failed
        // import.
        ASSERT_TRUE(QFile::exists(kModels + row.file)) << "run scripts/install-deps.sh";
        const Imported imported = Import(scene, kModels + row.file);
        ASSERT_EQ(imported.objects.size(), 1u);
        EXPECT_EQ(imported.First()->GetFaceCount(), row.facets);
        EXPECT_GT(imported.First()->GetVertexCount(), 0u);
        // Three vertices a facet would mean that no corners were welded; a count below that shows
        // some were.
        EXPECT_LT(imported.First()->GetVertexCount(), 3 * row.facets);
    }
}

// admesh measures the file before import and after export, so the result is judged by a tool
// outside the program. Import mirrors x, and a mirrored mesh with its winding kept has its volume
// negated; the signed volume therefore shows whether export undoes the mirroring.
TEST(STLImporterRealFiles, ImportThenExportKeepsFacetsAndSignedVolume)
{
    ZelkTest::TempDir dir;
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    for (const char* file : { "Wuson.stl", "sphereWithHole.stl", "Spider_binary.stl" }) {
        SCOPED_TRACE(file);
        const ZelkTest::AdmeshReport source = ZelkTest::RunAdmesh(kModels + file);
        ASSERT_TRUE(source.ok) << "admesh missing: run scripts/install-deps.sh";
        const Imported imported = Import(scene, kModels + file);
        ASSERT_NE(imported.First(), nullptr);
        const QString out = dir.FilePath(QString(file) + ".out.stl");
        ASSERT_TRUE(imported.First()->ExportToSTL(out.toStdWString()));
        QFile exported(out);
        ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
        // The size of a binary STL with no bytes after its records.
        EXPECT_EQ(exported.size(), 84 + 50 * qint64(imported.First()->GetFaceCount()));
        const ZelkTest::AdmeshReport back = ZelkTest::RunAdmesh(out);
        ASSERT_TRUE(back.ok);
        // The tolerance is relative for volumes above 1 and a fixed 1e-5 below that, so a volume
        // near zero does not demand an impossible match.
        EXPECT_NEAR(back.volume, source.volume, 1e-5 * std::max(1.0, std::abs(source.volume)));
        EXPECT_EQ(back.parts, source.parts);
    }
}

// ASCII facets are read one at a time as the welder needs them; the object must be the one the
// binary file of the same facets gives, bit for bit, and text that is not STL to its end must still
// go the whole reader's way.
TEST_F(STLImporterLog, TextReadFacetByFacetGivesTheObjectOfItsBinaryFile)
{
    // arg() fills the lowest-numbered marker wherever it occurs, so the first call sets both %1
    // places and the second sets %2.
    const char* const facet = "facet normal 0 0 1\n outer loop\n  vertex %1 0 0\n  vertex 1 %1 0\n  vertex 0 1 %2\n"
                              " endloop\nendfacet\n";
    QByteArray many = "solid many\n";
    // The remainders repeat, so the 15,000 corners fall on just 206 positions: 97 on the x axis,
    // 97 with x = 1, 13 with varying z, less the shared (1, 0, 0). The weld thus meets many
    // repeats among its new vertices.
    for (int i = 0; i < 5000; ++i)
        many += QString::fromLatin1(facet).arg(i % 97).arg(-0.5 * (i % 13)).toLatin1();
    many += "endsolid many\n";
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The rows cover what a facet-by-facet reader can trip over: -0, line ends and letter case, a
    // second solid in one file, an absent endsolid, many facets, and a very long first line.
    const Case cases[] = {
        { "one facet", "solid a\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 2 0 0\nvertex 0 2 -0\n"
                       "endloop\nendfacet\nendsolid a\n" },
        { "CR LF, capitals and two solids",
            "SOLID a\r\nFacet Normal 0 0 -1\r\nOuter Loop\r\nVertex 0 0 0\r\nVertex 0 3 0\r\nVertex 3 0 0\r\nEndLoop\r\n"
            "EndFacet\r\nendsolid\r\nsolid b\r\nfacet normal 1 0 0 outer loop vertex 0 0 0 vertex 0 1 0 vertex 0 0 1 "
            "endloop endfacet\r\nendsolid b\r\n" },
        { "cut after a whole facet", "solid c\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\n"
                                     "vertex 0 1 0\nendloop\nendfacet\n" },
        { "more facets than the sample the table is sized from", many },
        { "a solid name of 4,200 bytes", "solid " + QByteArray(4200, 'n') + "\nfacet normal 0 0 1\nouter loop\n"
                                         "vertex 0 0 0\nvertex 2 0 0\nvertex 0 2 0\nendloop\nendfacet\nendsolid\n" },
    };
    // Both settings, so that normals taken from the file and normals made while reading have to
    // agree between the two formats.
    for (const bool makeNormals : { false, true }) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (makeNormals ? ", made normals" : ""));
            // The binary twin is made by the mesh library, which parses the whole text at once and
            // writes the facets out. That gives a reference independent of the importer's
            // facet-by-facet reading.
            MeshLib::StlData stl;
            ASSERT_TRUE(MeshLib::ParseStl(c.text.constData(), std::size_t(c.text.size()), stl));
            std::ostringstream binary;
            ASSERT_TRUE(MeshLib::WriteBinaryStl(binary, stl));
            const QString textPath = m_dir.WriteFile("text.stl", c.text);
            const QString binaryPath = m_dir.WriteFile("binary.stl", QByteArray::fromStdString(binary.str()));
            ImportOptions options;
            options.makeNormals = makeNormals;
            const Imported fromText = Import(m_scene, textPath, options);
            const Imported fromBinary = Import(m_scene, binaryPath, options);
            ASSERT_NE(fromText.First(), nullptr);
            ASSERT_NE(fromBinary.First(), nullptr);
            const GeometryObject& a = *fromText.First();
            const GeometryObject& b = *fromBinary.First();
            ASSERT_EQ(a.GetVertexCount(), b.GetVertexCount());
            ASSERT_EQ(a.GetFaceCount(), b.GetFaceCount());
            for (unsigned v = 0; v < a.GetVertexCount(); ++v) {
                const auto& p = a.GetVertices()[v];
                const auto& q = b.GetVertices()[v];
                // Bytes are compared because == would let a -0 in one object pass for a +0 in the
                // other.
                EXPECT_EQ(std::memcmp(&p.position, &q.position, sizeof p.position), 0) << v;
                EXPECT_EQ(std::memcmp(&p.normal, &q.normal, sizeof p.normal), 0) << v;
            }
            // Compares the face records as one block, so indices, normals and flags must all
            // agree, in the same order.
            EXPECT_EQ(std::memcmp(a.GetFaces(), b.GetFaces(), a.GetFaceCount() * sizeof *a.GetFaces()), 0);
        }
    }
}

TEST_F(STLImporterLog, TextThatFailsPartWayIsReadWhole)
{
    // A binary file whose header begins with "solid" and which has bytes after its records: its
    // header does not read as facets, so the whole reader takes it as binary.
    QByteArray padded = BinaryStl({ { 0, 0, 0, 1, 0, 0, 0, 1, 0 } }) + QByteArray(3, '\n');
    // Six bytes replace six, so the count and the facet keep their offsets and the file is still
    // valid as binary.
    padded.replace(0, 6, "solid ");
    const QString paddedPath = m_dir.WriteFile("padded.stl", padded);
    const Imported binary = Import(m_scene, paddedPath);
    ASSERT_NE(binary.First(), nullptr);
    EXPECT_EQ(binary.First()->GetFaceCount(), 1u);
    // Text broken after a good facet is refused, with the reader's reason.
    const QString brokenPath = m_dir.WriteFile("broken.stl",
        "solid x\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n"
        "facet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 zero 0\n");
    EXPECT_TRUE(Import(m_scene, brokenPath).objects.empty());
    const QByteArray log = ReadLog();
    // One failure in the whole log: the broken text. The padded file may start out as text, but
    // giving that up must not be logged as a refusal.
    EXPECT_EQ(log.count("Geometry::LoadSTLFile Not valid STL file"), 1);
    // The padding is reported once, even though the file may be looked at in two ways.
    EXPECT_EQ(log.count("bytes after the last facet ignored: 3"), 1);
}

// Smooth faces are those of area below 1, at the float steps either side of 1 too.
TEST_F(STLImporterLog, FacesOfAreaBelowOneAreSmooth)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Legs of 2 and y give an area of exactly y, so the rows put the area at 1, one float step
    // below and one above. The limit itself is not smooth. A NaN area fails any "below"
    // comparison, so that face is not smooth, while a face of area 0 is.
    struct Case {
        const char* name;
        std::array<float, 9> facet;
        bool smooth;
    } cases[] = {
        { "area 1", { 0, 0, 0, 2, 0, 0, 0, 1, 0 }, false },
        { "a float step below 1", { 0, 0, 0, 2, 0, 0, 0, std::nextafter(1.0f, 0.0f), 0 }, true },
        { "a float step above 1", { 0, 0, 0, 2, 0, 0, 0, std::nextafter(1.0f, 2.0f), 0 }, false },
        { "no area", { 0, 0, 0, 1, 1, 1, 2, 2, 2 }, true },
        { "a corner not a number", { 0, 0, 0, 1, 0, 0, nan, 0, 0 }, false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const Imported imported = Import(m_scene, m_dir.WriteFile("area.stl", BinaryStl({ row.facet })));
        ASSERT_NE(imported.First(), nullptr);
        ASSERT_EQ(imported.First()->GetFaceCount(), 1u);
        EXPECT_EQ((imported.First()->GetFaces()[0].flags & RenderableFace::Smooth) != 0, row.smooth);
    }
}

// Corners share a vertex when their positions are the same bits, -0 taken as +0: a NaN corner
// shares only with the same NaN.
TEST_F(STLImporterLog, CornersOfOnePositionShareAVertexByTheirBits)
{
    // Builds a float from its bits, so that two NaNs with different payloads can be told apart;
    // numeric_limits offers just one quiet NaN.
    const auto floatOf = [](std::uint32_t bits) {
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    };
    const float nan = floatOf(0x7FC00001u);
    const float otherNan = floatOf(0x7FC00002u);
    // In the first row six corners fall on three positions once the signs of zero are ignored. The
    // NaN rows both expect 4 for different reasons: in "one NaN twice" the NaN corner is shared
    // and (5, 5, 5) is the extra vertex, while in "two NaNs" the NaN corners stay apart and the
    // other two are shared.
    struct Case {
        const char* name;
        std::vector<std::array<float, 9>> facets;
        Point offset; // -0 keeps the sign of a -0 the file's mirroring leaves
        unsigned vertices;
    } cases[] = {
        { "-0 and +0 on every axis", { { 0, 0, 0, 1, 0, 0, 0, 1, 0 }, { -0.0f, -0.0f, -0.0f, 0, 1, 0, 1, 0, 0 } },
            Point(-0.0f, -0.0f, -0.0f), 3 },
        { "one NaN twice", { { nan, 1, 2, 1, 0, 0, 0, 1, 0 }, { 0, 1, 0, nan, 1, 2, 5, 5, 5 } }, Point(), 4 },
        { "two NaNs", { { nan, 1, 2, 1, 0, 0, 0, 1, 0 }, { 0, 1, 0, otherNan, 1, 2, 1, 0, 0 } }, Point(), 4 },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        ImportOptions options;
        // Adding +0 to -0 gives +0, which would wipe out the sign before the weld sees it; adding
        // -0 leaves it.
        options.offset = row.offset;
        const Imported imported = Import(m_scene, m_dir.WriteFile("bits.stl", BinaryStl(row.facets)), options);
        ASSERT_NE(imported.First(), nullptr);
        const GeometryObject& object = *imported.First();
        EXPECT_EQ(object.GetVertexCount(), row.vertices);
        for (unsigned v = 0; v < object.GetVertexCount(); ++v) {
            const Point& p = object.GetVertices()[v].position;
            // Whichever sign of zero came first, the stored vertex must hold +0. A NaN is not
            // equal to 0, so it passes this check.
            for (const float c : { p.x, p.y, p.z })
                EXPECT_FALSE(c == 0.0f && std::signbit(c)) << "vertex " << v << " holds -0";
        }
    }
}

namespace {

// A shuffled grid far from zero but for every tenth row, which lies within 1 of zero: enough
// vertices that may meet another for the importer to search them beside its records, few enough
// that it copies them out. nudged: one corner a float step from its twin in that band.
std::vector<std::array<float, 9>> BandGridFacets(bool nudged)
{
    constexpr unsigned kRows = 420;
    const auto position = [](unsigned i, unsigned j) {
        return std::array<float, 3> { float(i) * 0.75f + 3.0f, float(j) * 0.5f + 3.0f, j % 10 == 0 ? 0.5f : 5.0f };
    };
    std::vector<std::array<float, 9>> facets;
    for (unsigned i = 0; i + 1 < kRows; ++i) {
        for (unsigned j = 0; j + 1 < kRows; ++j) {
            const auto a = position(i, j), b = position(i + 1, j), c = position(i + 1, j + 1), d = position(i, j + 1);
            facets.push_back({ a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2] });
            facets.push_back({ a[0], a[1], a[2], c[0], c[1], c[2], d[0], d[1], d[2] });
        }
    }
    std::mt19937 random(5);
    std::shuffle(facets.begin(), facets.end(), random);
    if (nudged) {
        // Changes the z of the first corner in one facet, and stops there. Both triangles of a
        // cell start at the same grid point, so the other one still holds the old position and the
        // two vertices lie one float step apart.
        for (auto& facet : facets) {
            if (facet[2] == 0.5f) {
                facet[2] = std::nextafter(0.5f, 1.0f);
                break;
            }
        }
    }
    return facets;
}

} // namespace

// The importer searches its positions for the weld's merges and says when there are none; the
// object's own full weld agrees.
TEST_F(STLImporterLog, ImporterTellsWhenTheWeldHasNothingToMerge)
{
    // The size of a float step grows with the value: about 6e-8 at 0.5 but about 9.5e-7 at 10. The
    // weld merges across the first and not across the second, so the same one-step nudge has
    // opposite results near zero and far out.
    const auto step = [](float value) { return std::nextafter(value, 100.0f); };
    struct Case {
        const char* name;
        std::vector<std::array<float, 9>> facets;
        bool nothingToWeld;
    } cases[] = {
        { "apart near zero", { { 0.25f, 0.5f, 0.5f, 0.75f, 0.5f, 0.5f, 0.25f, 1.5f, 0.5f } }, true },
        { "a float step apart near zero",
            { { 0.25f, 0.5f, 0.5f, 0.75f, 0.5f, 0.5f, 0.25f, 1.5f, 0.5f },
                { step(0.25f), 0.5f, 0.5f, 0.75f, 3.0f, 0.5f, 0.25f, 1.5f, 3.0f } },
            false },
        { "a float step apart on the one axis near zero",
            { { 10, 20, 0.5f, 11, 20, 0.5f, 10, 21, 0.5f }, { 10, 20, step(0.5f), 12, 22, 0.5f, 10, 21, 3 } }, false },
        { "a float step apart far out",
            { { 10, 20, 30, 11, 20, 30, 10, 21, 30 }, { step(10), 20, 30, 12, 22, 30, 10, 21, 33 } }, true },
        { "a band near zero, searched beside the records", BandGridFacets(false), true },
        { "a band near zero with a float step in it", BandGridFacets(true), false },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const QString path = m_dir.WriteFile("near.stl", BinaryStl(row.facets));
        const ImportOptions options;
        // Import() above drops its importer, but here it is needed afterwards to answer
        // LeavesNothingToWeld, so the steps are written out. The options are a named local that
        // outlives it.
        auto importer = CreateImporter(path.toStdWString(), nullptr, &m_scene, &options);
        ASSERT_NE(importer, nullptr);
        std::vector<GeometryObject*> objects = importer->Import();
        ASSERT_EQ(objects.size(), 1u);
        std::unique_ptr<GeometryObject> object(objects.front());
        // Asked before WeldVertices changes the object, then checked against what that weld really
        // does: the vertex count must stay the same exactly when the importer said there was
        // nothing to merge.
        EXPECT_EQ(importer->LeavesNothingToWeld(), row.nothingToWeld);
        const unsigned before = object->GetVertexCount();
        object->WeldVertices(false);
        EXPECT_EQ(object->GetVertexCount() == before, row.nothingToWeld);
    }
}
