/*
 * Checks how a renderable object makes and resizes its arrays, writes itself as a binary STL file
 * and finds the face under a screen point. The export tests build an object, set its path and
 * sometimes its matrices, export into a temporary folder and read the bytes back by offset: an
 * 80-byte header, a 4-byte count, then 50 bytes a face. Expected corners come from the object's
 * own export matrix, while an outside STL reader checks the volume. The pick tests stack two
 * triangles and compare face, depth and position.
 */
#include "SceneTestItems.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/utils/Progress.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace SceneTest;
using Zelk::Geometry::RenderableFace;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

using Settings = Zelk::ApplicationSettings::ApplicationSettings;

// Unit cube [0, 1]^3 wound outwards, normals by the face normal formula.
void MakeCube(TestItem& item)
{
    const Point corners[8] = { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 1 },
        { 1, 1, 1 }, { 0, 1, 1 } };
    const unsigned faces[12][3] = { { 0, 2, 1 }, { 0, 3, 2 }, { 4, 5, 6 }, { 4, 6, 7 }, { 0, 1, 5 },
        { 0, 5, 4 }, { 3, 6, 2 }, { 3, 7, 6 }, { 0, 4, 7 }, { 0, 7, 3 }, { 1, 2, 6 }, { 1, 6, 5 } };
    // ASSERT_TRUE returns from the function it stands in and needs that function to be void, so a
    // failure here ends the helper and not the calling test.
    ASSERT_TRUE(item.CreateVertices(8));
    ASSERT_TRUE(item.CreateFaces(12));
    for (int i = 0; i < 8; ++i)
        item.GetVertices()[i].position = corners[i];
    for (int i = 0; i < 12; ++i) {
        RenderableFace& f = item.GetFaces()[i];
        std::copy(faces[i], faces[i] + 3, f.indices);
        // Both vectors are taken against corner 1, so the product is the same whichever way
        // SetFromPoints points. Face 0 has the corners (0,0,0), (1,1,0), (1,0,0) and gives
        // (0,-1,0) x (-1,-1,0) = (0,0,-1), down and out of the cube.
        Vector a, b;
        a.SetFromPoints(corners[f.indices[2]], corners[f.indices[1]]);
        b.SetFromPoints(corners[f.indices[0]], corners[f.indices[1]]);
        f.normal = a.Cross(b);
        f.normal.Normalize();
        // Marked original, so that a test can clear single faces and see just those left out.
        f.original = 1;
    }
}

// Copies the bytes instead of casting the pointer because records are 50 bytes long: the second
// starts at 134, which is not a multiple of 4, so its floats are not aligned.
float ReadFloat(const QByteArray& bytes, int offset)
{
    float value;
    std::memcpy(&value, bytes.constData() + offset, 4);
    return value;
}

quint32 ReadCount(const QByteArray& bytes)
{
    quint32 count;
    std::memcpy(&count, bytes.constData() + 80, 4);
    return count;
}

// A file that cannot be opened reads as empty, so a missing export shows up in the size checks.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the calls in order, repeats included, so a test can compare the whole sequence.
class RecordingProgress : public Zelk::Utils::Progress {
public:
    void SetRange(int minimum, int maximum) override { ranges.push_back({ minimum, maximum }); }
    void SetValue(int value) override { values.push_back(value); }
    std::vector<std::pair<int, int>> ranges;
    std::vector<int> values;
};

class RenderableTest : public ::testing::Test {
protected:
    // The setting lives in one shared instance. Left on, it would drop faces from the exports of
    // later tests; TearDown also runs after a failed assertion.
    void TearDown() override { Settings::Instance().SetHideNotOriginal(false); }
    ZelkTest::TempDir m_dir;
};

} // namespace

TEST_F(RenderableTest, CreateCallsReplaceOrFreeTheArrays)
{
    TestItem item;
    ASSERT_TRUE(item.CreateVertices(3));
    // The last element is looked at, which shows that construction reached the end of the array.
    EXPECT_EQ(item.GetVertices()[2].color.a, 1.0f);
    EXPECT_EQ(item.GetVertices()[2].original, 0);
    ASSERT_TRUE(item.CreateFaces(2));
    EXPECT_EQ(item.GetFaces()[1].flags, 0);
    ASSERT_TRUE(item.CreateTextureCooridnates(2));

    // A count of zero is a success: it frees the array and leaves a null pointer, so callers must
    // not take null for a failed call.
    EXPECT_TRUE(item.CreateVertices(0));
    EXPECT_EQ(item.GetVertices(), nullptr);
    EXPECT_EQ(item.GetVertexCount(), 0u);
    EXPECT_TRUE(item.CreateFaces(0));
    EXPECT_EQ(item.GetFaces(), nullptr);
    EXPECT_TRUE(item.CreateTextureCooridnates(0));
    EXPECT_EQ(item.GetTextureCoordinates(), nullptr);
}

// An array stays if the new count fits into it and is at least half its size. Of ten, 5, 9 and 10
// stay; 4 falls below half and 11 does not fit, so both get a new array.
TEST_F(RenderableTest, ResizeKeepsAnArrayItFillsAtLeastHalfOf)
{
    TestItem item;
    ASSERT_TRUE(item.CreateVertices(10));
    ASSERT_TRUE(item.CreateFaces(10));
    // count, whether the arrays of ten stay
    const struct {
        unsigned count;
        bool kept;
    } cases[] = { { 9, true }, { 5, true }, { 10, true }, { 4, false }, { 11, false } };
    for (const auto& c : cases) {
        // The size an array was made with decides what a resize does, so each case starts from new
        // arrays of ten and not from what the case before left.
        ASSERT_TRUE(item.CreateVertices(10));
        ASSERT_TRUE(item.CreateFaces(10));
        // A kept array keeps what it held; a new one starts constructed. (A new array may well take
        // the old one's address, which the allocator just freed.)
        item.GetVertices()[0].position.x = 42.0f;
        item.GetFaces()[0].indices[0] = 7;
        ASSERT_TRUE(item.ResizeVertices(c.count));
        ASSERT_TRUE(item.ResizeFaces(c.count));
        EXPECT_EQ(item.GetVertexCount(), c.count);
        EXPECT_EQ(item.GetFaceCount(), c.count);
        EXPECT_EQ(item.GetVertices()[0].position.x == 42.0f, c.kept) << c.count;
        EXPECT_EQ(item.GetFaces()[0].indices[0] == 7u, c.kept) << c.count;
    }
    // Shrinking step by step measures against the array as made, not the last count.
    ASSERT_TRUE(item.CreateFaces(10));
    item.GetFaces()[0].indices[0] = 7;
    ASSERT_TRUE(item.ResizeFaces(6));
    EXPECT_EQ(item.GetFaces()[0].indices[0], 7u);
    // 4 is more than half of 6 but less than half of 10, so a new array comes and the 7 is gone.
    // Measured against the last count, the array would have stayed.
    ASSERT_TRUE(item.ResizeFaces(4));
    EXPECT_EQ(item.GetFaces()[0].indices[0], 0u);
    ASSERT_TRUE(item.ResizeFaces(0));
    EXPECT_EQ(item.GetFaces(), nullptr);
}

// Corners are the export matrix applied to the positions with x mirrored; the normal is that of the
// corners as written, not the stored one of the object's own coordinates.
TEST_F(RenderableTest, ExportWritesTransformedMirroredCorners)
{
    TestItem cube;
    MakeCube(cube);
    Matrix placement;
    placement.Translate(5, -2, 1);
    placement.RotateZ(30);
    cube.SetMatrix(placement);
    Matrix scale;
    scale.Scale(2, 2, 2);
    cube.SetScaleMatrix(scale);
    const QString path = m_dir.FilePath("cube.stl");
    cube.SetExportPath(path.toStdWString());
    ASSERT_TRUE(cube.ExportToSTL(nullptr));

    const QByteArray bytes = ReadFile(path);
    // Stops the test on a wrong size, since the reads below go by offset and would run past a
    // shorter file.
    ASSERT_EQ(bytes.size(), 84 + 12 * 50);
    EXPECT_EQ(bytes.left(80), QByteArray(80, '\0'));
    EXPECT_EQ(ReadCount(bytes), 12u);
    const Matrix m = cube.GetExportMatrix();
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const RenderableFace& face = cube.GetFaces()[i];
        // Within a record the normal is at 0, the three corners at 12, 24 and 36, and two further
        // bytes at 48.
        const int record = 84 + 50 * i;
        Point written[3];
        for (int k = 0; k < 3; ++k) {
            const Point p = cube.GetVertices()[face.indices[k]].position * m;
            written[k] = Point(-p.x, p.y, p.z);
            // Corners are compared exactly because the test does the same float product as the
            // expected export; the normal below is worked out anew and gets a tolerance.
            EXPECT_EQ(ReadFloat(bytes, record + 12 + 12 * k), -p.x);
            EXPECT_EQ(ReadFloat(bytes, record + 16 + 12 * k), p.y);
            EXPECT_EQ(ReadFloat(bytes, record + 20 + 12 * k), p.z);
        }
        Vector u, v;
        u.SetFromPoints(written[1], written[0]);
        v.SetFromPoints(written[2], written[0]);
        Vector n = u.Cross(v);
        n.Normalize();
        EXPECT_NEAR(ReadFloat(bytes, record), n.x, 1e-5);
        EXPECT_NEAR(ReadFloat(bytes, record + 4), n.y, 1e-5);
        EXPECT_NEAR(ReadFloat(bytes, record + 8), n.z, 1e-5);
        EXPECT_EQ(bytes.mid(record + 48, 2), QByteArray(2, '\0'));
    }
    // The temporary file bears the target's base name and must be gone after a successful export
    // too.
    EXPECT_FALSE(QFile::exists(m_dir.FilePath("cube.tmpsave")));
}

// An independent STL reader sees a closed solid of the scaled volume.
TEST_F(RenderableTest, ExportedCubeReadsBackAsAClosedSolid)
{
    const QString admesh = QStandardPaths::findExecutable(QStringLiteral("admesh"));
    ASSERT_FALSE(admesh.isEmpty()) << "admesh is installed by scripts/install-deps.sh";
    TestItem cube;
    MakeCube(cube);
    Matrix placement;
    placement.RotateX(40);
    placement.Translate(1, 2, 3);
    cube.SetMatrix(placement);
    Matrix scale;
    scale.Scale(2, 3, 1.5f);
    cube.SetScaleMatrix(scale);
    const QString path = m_dir.FilePath("cube.stl");
    cube.SetExportPath(path.toStdWString());
    ASSERT_TRUE(cube.ExportToSTL(nullptr));

    QProcess process;
    process.start(admesh, { path });
    // Waits at most 30 seconds; a program that does not start fails here as well.
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Takes the first number after the label and its colon. A label that is not in the report
    // gives -1, which neither check below accepts.
    const auto number = [&](const QString& label) {
        const QRegularExpressionMatch match
            = QRegularExpression(label + QStringLiteral("\\s*:\\s*(-?[0-9.eE+-]+)")).match(report);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    EXPECT_EQ(number(QStringLiteral("Number of facets")), 12.0) << report.toStdString();
    // The unit cube scaled by 2, 3 and 1.5 has the volume 9; turning and moving it change nothing.
    EXPECT_NEAR(number(QStringLiteral("Volume")), 9.0, 1e-3) << report.toStdString();
}

TEST_F(RenderableTest, EmptyObjectExportsHeaderAndZeroCount)
{
    TestItem empty;
    const QString path = m_dir.FilePath("empty.stl");
    empty.SetExportPath(path.toStdWString());
    ASSERT_TRUE(empty.ExportToSTL(nullptr));
    const QByteArray bytes = ReadFile(path);
    ASSERT_EQ(bytes.size(), 84);
    EXPECT_EQ(ReadCount(bytes), 0u);
}

TEST_F(RenderableTest, HiddenNotOriginalFacesStayOutOfTheFile)
{
    TestItem cube;
    MakeCube(cube);
    for (int i : { 1, 4, 9 })
        cube.GetFaces()[i].original = 0;
    Settings::Instance().SetHideNotOriginal(true);
    const QString path = m_dir.FilePath("original.stl");
    cube.SetExportPath(path.toStdWString());
    ASSERT_TRUE(cube.ExportToSTL(nullptr));
    const QByteArray bytes = ReadFile(path);
    EXPECT_EQ(ReadCount(bytes), 9u);
    EXPECT_EQ(bytes.size(), 84 + 9 * 50);
    // The second record is face 2: face 1 was skipped.
    const Point corner = cube.GetVertices()[cube.GetFaces()[2].indices[1]].position * cube.GetExportMatrix();
    // 84 + 50 is the second record, and 24 skips its normal and first corner. Corner 1 of face 2
    // is (1,0,1) in the cube, that of face 1 is (0,1,0), so a record of the wrong face shows.
    EXPECT_EQ(ReadFloat(bytes, 84 + 50 + 24), -corner.x);
    EXPECT_EQ(ReadFloat(bytes, 84 + 50 + 28), corner.y);
    EXPECT_EQ(ReadFloat(bytes, 84 + 50 + 32), corner.z);
}

// A failed export never touches the file it would have replaced and leaves no temporary file.
TEST_F(RenderableTest, FailedExportsKeepTheOldFile)
{
    struct Row {
        const char* name;
        QString target;
        QString blocker; // a folder that stands in the export's way
        // Also the expected return value of the export.
        bool replaced;
    } rows[] = {
        { "replaces an existing file", QStringLiteral("old.stl"), QString(), true },
        { "temporary file sits beside the target", QStringLiteral("b.stl"), QStringLiteral("b.tmpsave"),
            false },
        { "dotted folder, no extension", QStringLiteral("scan.v1/model"),
            QStringLiteral("scan.v1/model.tmpsave"), false },
        { "target is a folder", QStringLiteral("folder.stl"), QStringLiteral("folder.stl"), false },
        { "missing folder", QStringLiteral("missing/x.stl"), QString(), false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDir(m_dir.Path()).mkpath(QStringLiteral("scan.v1"));
        const QString target = m_dir.FilePath(row.target);
        if (!row.blocker.isEmpty())
            QDir(m_dir.Path()).mkpath(row.blocker);
        // Worked out after the blocker is made, so a target that is now a folder counts as having
        // no old file, as does one in a missing folder.
        const bool hadFile = !QFileInfo(target).isDir() && QFileInfo(target).dir().exists();
        if (hadFile)
            m_dir.WriteFile(row.target, "previous");

        TestItem cube;
        MakeCube(cube);
        cube.SetExportPath(target.toStdWString());
        EXPECT_EQ(cube.ExportToSTL(nullptr), row.replaced);
        if (hadFile) {
            // 684 is the cube, 84 + 12 * 50; 8 is the length of "previous".
            EXPECT_EQ(ReadFile(target).size(), row.replaced ? 684 : 8);
        }
        // Only the file name loses its extension. For scan.v1/model this gives
        // scan.v1/model.tmpsave; cutting the whole path at its last dot would give scan.tmpsave.
        const QString temporary
            = QFileInfo(target).dir().filePath(QFileInfo(target).completeBaseName() + ".tmpsave");
        // Where the blocker is the temporary path itself, the test put a folder there, so there is
        // no leftover to look for.
        if (row.blocker.isEmpty() || !temporary.endsWith(row.blocker)) {
            EXPECT_FALSE(QFileInfo(temporary).isFile());
        }
    }
}

TEST_F(RenderableTest, ExportReportsProgressPerThousandFaces)
{
    TestItem item;
    ASSERT_TRUE(item.CreateVertices(3));
    ASSERT_TRUE(item.CreateFaces(2500));
    RecordingProgress progress;
    item.SetExportPath(m_dir.FilePath("many.stl").toStdWString());
    ASSERT_TRUE(item.ExportToSTL(&progress));
    ASSERT_EQ(progress.ranges.size(), 1u);
    EXPECT_EQ(progress.ranges[0], std::make_pair(0, 2));
    // 2500 faces in thousands round down to a range of 0 to 2. The values must come in just this
    // order, with 0 and 2 twice.
    EXPECT_EQ(progress.values, (std::vector<int> { 0, 0, 1, 2, 2 }));
}

namespace {

// Two triangles over the same screen area, the second nearer; m is the identity, so model space
// is screen space.
void MakeStackedTriangles(TestItem& item, float firstDepth, float secondDepth)
{
    ASSERT_TRUE(item.CreateVertices(6));
    ASSERT_TRUE(item.CreateFaces(2));
    // Each triangle has its own vertices so that the depths can differ. The long side runs along x
    // + y = 4, so (3, 3) lies in the box around the triangle but outside the triangle itself.
    const Point points[6] = { { 0, 0, firstDepth }, { 4, 0, firstDepth }, { 0, 4, firstDepth },
        { 0, 0, secondDepth }, { 4, 0, secondDepth }, { 0, 4, secondDepth } };
    for (int i = 0; i < 6; ++i)
        item.GetVertices()[i].position = points[i];
    const unsigned faces[2][3] = { { 0, 1, 2 }, { 3, 4, 5 } };
    for (int i = 0; i < 2; ++i)
        std::copy(faces[i], faces[i] + 3, item.GetFaces()[i].indices);
}

} // namespace

TEST_F(RenderableTest, PickPointFindsTheNearestAcceptedFace)
{
    const auto any = [](const Point&) { return true; };
    struct Row {
        const char* name;
        float first, second;
        float x, y;
        bool hit;
        unsigned face;
    } rows[] = {
        { "nearer second face wins", 0.5f, 0.2f, 1, 1, true, 1 },
        { "nearer first face wins", 0.2f, 0.5f, 1, 1, true, 0 },
        { "equal depth keeps the first", 0.3f, 0.3f, 1, 1, true, 0 },
        { "on the box edge reaches the plane test", 0.5f, 0.2f, 0, 2, true, 1 },
        { "inside the box, outside the triangle", 0.5f, 0.2f, 3, 3, false, 0 },
        { "outside the box", 0.5f, 0.2f, 5, 1, false, 0 },
        { "behind the seeded depth", 2.0f, 3.0f, 1, 1, false, 0 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestItem item;
        MakeStackedTriangles(item, row.first, row.second);
        // Goes in as the depth a face must beat and comes out as that of the hit. With 1.0 the
        // triangles at 2.0 and 3.0 are too far, and a face at equal depth does not replace the one
        // found before.
        float depth = 1.0f;
        Zelk::Geometry::Renderable::PickHit hit;
        EXPECT_EQ(item.PickPoint(row.x, row.y, depth, Matrix(), hit, any), row.hit);
        if (row.hit) {
            EXPECT_EQ(hit.faceIndex, row.face);
            EXPECT_FLOAT_EQ(depth, row.face == 0 ? row.first : row.second);
        }
    }
}

TEST_F(RenderableTest, PickPointReportsModelSpaceAndHonoursTheFilter)
{
    TestItem item;
    MakeStackedTriangles(item, 0.5f, 0.2f);
    // Model space to screen: scaled by 0.1 and shifted.
    Matrix m;
    // The scale acts first although it is called last: model point (1, 1) goes to 0.1 + 0.5 = 0.6
    // and 0.1 + 0.25 = 0.35, the point picked below.
    m.Translate(0.5f, 0.25f, 0);
    m.Scale(0.1f, 0.1f, 1);
    float depth = 1.0f;
    Zelk::Geometry::Renderable::PickHit hit;
    // Refuses the nearer triangle at 0.2, so the pick must go on to the one at 0.5 and not end as
    // a miss.
    const auto skipNear = [](const Point& p) { return p.z > 0.3f; };
    ASSERT_TRUE(item.PickPoint(0.6f, 0.35f, depth, m, hit, skipNear));
    EXPECT_EQ(hit.faceIndex, 0u);
    EXPECT_NEAR(hit.position.x, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.position.y, 1.0f, 1e-4f);
    EXPECT_NEAR(hit.position.z, 0.5f, 1e-4f);
}
