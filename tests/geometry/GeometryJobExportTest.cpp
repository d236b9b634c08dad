// The whole-scene STL export and the single-object export: which objects go out, the records, the
// progress, and what a failed write leaves, read back by admesh where it can.
#include "SceneFixtures.h"

#include "support/Admesh.h"
#include "support/ReadFile.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryJobExport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/GeometryObjectImporter.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/math/Matrix.h"
#include "zelk/utils/Progress.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryGroup;
using Zelk::Geometry::GeometryJobExport;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace ModelExportTest {

const QString kModels = QStringLiteral("/usr/share/assimp/models/STL/");

// Copies the bytes instead of casting the pointer, since records are 50 bytes long and their
// floats are often not aligned: the second record starts at 134. The offset is not checked, so the
// caller has to know the size first.
float FloatAt(const QByteArray& bytes, int offset)
{
    float value;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return value;
}

// The largest gap between a record's normal and the unit normal of its corners as written; -1 for a
// file whose size does not match its count.
double WorstNormal(const QByteArray& bytes)
{
    // A binary STL begins with an 80 byte header and a 4 byte count; with less than that the count
    // cannot be read.
    if (bytes.size() < 84)
        return -1.0;
    std::uint32_t count;
    std::memcpy(&count, bytes.constData() + 80, 4);
    // Widened to 64 bits before multiplying, because 50 times a large 32 bit count would wrap
    // round and might match by accident.
    if (bytes.size() != 84 + 50 * qint64(count))
        return -1.0;
    // A file without triangles keeps this 0, the best value there is, so callers have to check the
    // number of facets separately.
    double worst = 0.0;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each record has the normal at r, the corners at r + 12, r + 24 and r + 36, and two bytes
        // at the end. For the second triangle r is 134 and its last corner starts at 170.
        const int r = 84 + 50 * int(i);
        double c[3][3];
        for (int k = 0; k < 3; ++k)
            for (int a = 0; a < 3; ++a)
                c[k][a] = FloatAt(bytes, r + 12 + 12 * k + 4 * a);
        const double u[3] = { c[1][0] - c[0][0], c[1][1] - c[0][1], c[1][2] - c[0][2] };
        const double v[3] = { c[2][0] - c[0][0], c[2][1] - c[0][1], c[2][2] - c[0][2] };
        // The cross product follows the order of the corners, so a normal that points to the wrong
        // side shows up as a gap and not just one that is slightly off.
        double n[3] = { u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0] };
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (int a = 0; a < 3; ++a) {
            // A triangle without area has no direction; for it a normal of zeros is expected,
            // which also avoids dividing by zero.
            const double expected = length > 0.0 ? n[a] / length : 0.0;
            worst = std::max(worst, std::abs(expected - FloatAt(bytes, r + 4 * a)));
        }
    }
    return worst;
}

using ZelkTest::RecordingProgress;

// A row of count triangles along x, all in the plane z = 0.
void FillStrip(GeometryObject& object, unsigned count)
{
    // An ASSERT here leaves only this helper, not the test that called it. Neighbouring triangles
    // share two vertices, hence count + 2 of them.
    ASSERT_TRUE(object.CreateVertices(count + 2));
    ASSERT_TRUE(object.CreateFaces(count));
    // The vertices go up and down in pairs: (0,0), (0,1), (1,0), (1,1) and so on.
    for (unsigned i = 0; i < count + 2; ++i)
        object.GetVertices()[i].position = Point(float(i / 2), float(i % 2), 0.0f);
    // Face f takes vertices f to f + 2, so neighbouring faces turn in opposite directions. The
    // strip suits tests of counts and sizes, not of orientation.
    for (unsigned f = 0; f < count; ++f) {
        const unsigned corners[3] = { f, f + 1, f + 2 };
        std::memcpy(object.GetFaces()[f].indices, corners, sizeof corners);
    }
    object.CalculateNormals();
}

class GeometryJobExportTest : public ::testing::Test {
protected:
    GeometryObject* AddCube(int type, const Point& centre)
    {
        GeometryObject* object = SceneFixtures::AddObject(m_scene, type);
        SceneFixtures::FillCube(*object, 1.0f, centre);
        return object;
    }
    // The scene takes the group over, so the test must not delete it.
    GeometryGroup* AddGroup(int id, bool visible)
    {
        auto* group = new GeometryGroup(&m_scene);
        group->SetId(id);
        group->SetVisible(visible, nullptr);
        m_scene.AdoptGroup(group);
        return group;
    }
    // Progress goes in through the sink, while Run() itself gets none. The job is gone when this
    // returns, so the tests read the file only after that.
    bool Export(const QString& path, Zelk::Utils::Progress* progress = nullptr)
    {
        GeometryJobExport job(&m_scene);
        job.SetParameters(path.toStdWString(), 0, 0);
        job.SetProgressSink(progress);
        job.Run(nullptr, std::wstring());
        return job.GetResult();
    }

    ZelkTest::TempDir m_dir;
    Geometry m_scene;
};

} // namespace ModelExportTest

using namespace ModelExportTest;

TEST_F(GeometryJobExportTest, OnlyObjectsShownWithTheirGroupAreWritten)
{
    struct Row {
        const char* name;
        bool visible;
        int groupId; // -1: in no group
        bool written;
    };
    const Row rows[] = {
        { "shown, in no group", true, -1, true },
        { "hidden", false, -1, false },
        { "shown, in a hidden group", true, 5, false },
        { "shown, in a shown group", true, 6, true },
        { "shown, its group id names no group", true, 9, true },
        { "hidden, in a shown group", false, 6, false },
    };
    // Groups 5 and 6 exist and 9 does not: an object whose group cannot be found counts as shown.
    AddGroup(5, false);
    AddGroup(6, true);
    int expected = 0;
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        // Steps of 4 along x keep the cubes apart, so that admesh counts each one as a part of its
        // own.
        GeometryObject* cube = AddCube(int(i + 1) * 0x100, Point(4.0f * float(i), 0, 0));
        cube->SetVisible(rows[i].visible, nullptr);
        cube->GetParameters().groupId = rows[i].groupId;
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(GeometryJobExport::IsExported(m_scene, *cube), rows[i].written);
        // Twelve triangles for each written cube. Three rows are written, which makes 36 facets, 3
        // parts and a file of 84 + 1800 = 1884 bytes.
        expected += rows[i].written ? 12 : 0;
    }
    const QString path = m_dir.FilePath(QStringLiteral("scene.stl"));
    ASSERT_TRUE(Export(path));
    EXPECT_EQ(ZelkTest::ReadAll(path).size(), 84 + 50 * expected);
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok) << "admesh is installed by scripts/install-deps.sh";
    EXPECT_EQ(report.facets, expected);
    EXPECT_EQ(report.parts, expected / 12);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmpsave")));
}

TEST_F(GeometryJobExportTest, EmptySceneGivesHeaderAndZeroCount)
{
    // The scene does hold an object, only a hidden one. Having nothing to write still counts as
    // success.
    AddCube(0x100, Point())->SetVisible(false, nullptr);
    RecordingProgress progress;
    const QString path = m_dir.FilePath(QStringLiteral("empty.stl"));
    ASSERT_TRUE(Export(path, &progress));
    const QByteArray bytes = ZelkTest::ReadAll(path);
    ASSERT_EQ(bytes.size(), 84);
    EXPECT_EQ(bytes.left(84), QByteArray(84, '\0'));
    EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>> { { 0, 0 } }));
}

TEST_F(GeometryJobExportTest, ProgressCountsThousandsOfTriangles)
{
    FillStrip(*SceneFixtures::AddObject(m_scene, 0x100), 2500);
    RecordingProgress progress;
    ASSERT_TRUE(Export(m_dir.FilePath(QStringLiteral("strip.stl")), &progress));
    // The range is in whole thousands with the rest dropped: 2500 triangles give a maximum of 2.
    EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>> { { 0, 2 } }));
    // The start, faces 0, 1000 and 2000, and the end.
    EXPECT_EQ(progress.values, (std::vector<int> { 0, 0, 1, 2, 2 }));
}

TEST_F(GeometryJobExportTest, CornersAreMirroredAndTheNormalIsTheWrittenTriangles)
{
    GeometryObject* triangle = SceneFixtures::AddObject(m_scene, 0x100);
    ASSERT_TRUE(triangle->CreateVertices(3));
    ASSERT_TRUE(triangle->CreateFaces(1));
    // Counter-clockwise seen from +z, so the stored normal is +z. The export negates x, which
    // reverses the turning, and the normal that fits the written corners is therefore -z.
    const Point corners[3] = { Point(1, 2, 3), Point(2, 2, 3), Point(1, 3, 3) };
    for (int k = 0; k < 3; ++k)
        triangle->GetVertices()[k].position = corners[k];
    const unsigned order[3] = { 0, 1, 2 };
    std::memcpy(triangle->GetFaces()[0].indices, order, sizeof order);
    triangle->CalculateNormals();
    ASSERT_GT(triangle->GetFaces()[0].normal.z, 0.5f) << "stored in the object's own coordinates";

    const QString path = m_dir.FilePath(QStringLiteral("triangle.stl"));
    ASSERT_TRUE(Export(path));
    const QByteArray bytes = ZelkTest::ReadAll(path);
    ASSERT_EQ(bytes.size(), 84 + 50);
    // The normal first, then the three corners. All are small whole numbers that a float holds
    // exactly, so they can be compared without a tolerance.
    const float expected[12] = { 0, 0, -1, -1, 2, 3, -2, 2, 3, -1, 3, 3 };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(FloatAt(bytes, 84 + 4 * i), expected[i]) << "float " << i;
    EXPECT_EQ(bytes.mid(84 + 48, 2), QByteArray(2, '\0'));
}

// Both exports place the corners with the object's matrices; neither writes the stored normal.
TEST_F(GeometryJobExportTest, EveryNormalFitsItsCornersInBothExports)
{
    GeometryObject* cube = AddCube(0x100, Point(1, 2, 3));
    // With a turn about two axes and a shift, a normal copied unturned from the object would no
    // longer fit its corners.
    Matrix placement;
    placement.RotateX(35);
    placement.RotateZ(-70);
    placement.Translate(4, -1, 2);
    cube->SetMatrix(placement);
    const QString whole = m_dir.FilePath(QStringLiteral("whole.stl"));
    const QString single = m_dir.FilePath(QStringLiteral("single.stl"));
    ASSERT_TRUE(Export(whole));
    ASSERT_TRUE(cube->ExportToSTL(single.toStdWString()));
    for (const QString& path : { whole, single }) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray bytes = ZelkTest::ReadAll(path);
        EXPECT_EQ(bytes.size(), 84 + 12 * 50);
        const double worst = WorstNormal(bytes);
        // Needed next to the upper bound: the -1 for a malformed file would pass that one.
        EXPECT_GE(worst, 0.0);
        EXPECT_LT(worst, 1e-5);
    }
    EXPECT_EQ(ZelkTest::ReadAll(whole), ZelkTest::ReadAll(single)) << "one object: the two files agree byte for byte";
}

TEST_F(GeometryJobExportTest, RealModelKeepsFacetsAndSignedVolume)
{
    const QString source = kModels + QStringLiteral("Wuson.stl");
    ASSERT_TRUE(QFile::exists(source)) << "assimp-testmodels from scripts/install-deps.sh";
    const ZelkTest::AdmeshReport before = ZelkTest::RunAdmesh(source);
    ASSERT_TRUE(before.ok) << "admesh is installed by scripts/install-deps.sh";
    Zelk::Geometry::Importers::ImportOptions options;
    auto importer = Zelk::Geometry::Importers::CreateImporter(source.toStdWString(), nullptr, &m_scene, &options);
    ASSERT_NE(importer, nullptr);
    const std::vector<GeometryObject*> imported = importer->Import();
    ASSERT_EQ(imported.size(), 1u);
    imported.front()->SetType(0x100);
    // The scene takes over the imported object. The pointer in the vector stays usable below
    // because the scene keeps the object.
    m_scene.AdoptObject(imported.front());
    // If the hidden cube were written, the file would have 12 facets more than the source.
    GeometryObject* hidden = AddCube(0x200, Point(100, 0, 0));
    hidden->SetVisible(false, nullptr);

    const QString path = m_dir.FilePath(QStringLiteral("wuson.stl"));
    ASSERT_TRUE(Export(path));
    const ZelkTest::AdmeshReport after = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(after.ok);
    EXPECT_EQ(after.facets, int(imported.front()->GetFaceCount()));
    EXPECT_EQ(after.facets, before.facets);
    // Relative to the size of the model, but never tighter than 1e-5, so that a tiny volume does
    // not ask for more than floats can give.
    EXPECT_NEAR(after.volume, before.volume, 1e-5 * std::max(1.0, std::abs(before.volume)));
    EXPECT_LT(WorstNormal(ZelkTest::ReadAll(path)), 1e-4);
}

// The file system refuses the bytes past a size limit, as a full disk would half way through.
TEST_F(GeometryJobExportTest, WriteErrorHalfWayKeepsTheOldFileAndNoTemporary)
{
    // Exactly 84 + 50 * 20000 = 1000084 bytes, so the limit of 300000 set below stops the export
    // after just under 6000 triangles.
    FillStrip(*SceneFixtures::AddObject(m_scene, 0x100), 20000); // about 1 MB
    const QString path = m_dir.WriteFile(QStringLiteral("model.stl"), "old");
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises this signal, which ends the process by default. When it is
    // ignored, the write returns an error instead, and that is the case to be tested.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Only the soft limit is lowered; an ordinary process may raise it again up to the hard limit,
    // which makes the restore below possible.
    limited.rlim_cur = 300000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = Export(path);
    // The limit holds for the whole process, so it is put back before any check that might stop
    // the test or write output of its own.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ZelkTest::ReadAll(path), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmpsave")));
}

TEST_F(GeometryJobExportTest, UnwritableFolderFailsWithoutAFile)
{
    AddCube(0x100, Point());
    const QString path = m_dir.FilePath(QStringLiteral("no/such/folder/model.stl"));
    EXPECT_FALSE(Export(path));
    EXPECT_FALSE(QFile::exists(path));
    // Without a scene the job must report failure and leave no file, even though this folder can
    // be written to.
    GeometryJobExport none(nullptr);
    none.SetParameters(m_dir.FilePath(QStringLiteral("none.stl")).toStdWString(), 0, 0);
    none.Run(nullptr, std::wstring());
    EXPECT_FALSE(none.GetResult());
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(QStringLiteral("none.stl"))));
}
