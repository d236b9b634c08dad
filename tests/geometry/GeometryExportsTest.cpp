/*
 * Puts closed cubes of known size into a scene, exports them as STL into a temporary folder and
 * measures what arrived on disk. Each file is judged twice: by the length and count field of its
 * binary layout, and by the external admesh program, which reports facets and volume. A cube of
 * half edge h has 12 triangles and volume (2h)^3, so both measures have exact expected values. The
 * helpers signal failure through special return values instead of failing the test, so callers
 * must compare with the exact number they want.
 */
#include "tests/support/TempDir.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstring>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

// Closed unit-sized cube of edge 2 * h around c, faces wound outward.
void FillCube(GeometryObject& object, float h, const Point& c)
{
    // The bits of a corner number choose its side: bit 0 for x, bit 1 for y, bit 2 for z. Quad {
    // 0, 2, 3, 1 } is therefore the face at z = -h, walked first along +y and then along +x, which
    // gives a normal towards -z, out of the cube. Reordering a row would flip that face and spoil
    // the volume.
    static const unsigned kQuads[6][4] = { { 0, 2, 3, 1 }, { 4, 5, 7, 6 }, { 0, 1, 5, 4 }, { 2, 6, 7, 3 },
        { 0, 4, 6, 2 }, { 1, 3, 7, 5 } };
    // The ASSERT macros compile only in functions that return void, so this helper has to keep
    // that return type.
    ASSERT_TRUE(object.CreateVertices(8));
    ASSERT_TRUE(object.CreateFaces(12));
    // Corner 5 is binary 101 and lands at (c.x + h, c.y - h, c.z + h).
    for (unsigned i = 0; i < 8; ++i)
        object.GetVertices()[i].position
            = Point(c.x + ((i & 1) ? h : -h), c.y + ((i & 2) ? h : -h), c.z + ((i & 4) ? h : -h));
    for (unsigned q = 0; q < 6; ++q) {
        const unsigned* k = kQuads[q];
        // Both triangles start at k[0] and share the diagonal to k[2], which keeps the winding of
        // the quad. Quad q fills faces 2q and 2q + 1, so q = 5 ends with face 11, the last of the
        // 12.
        const unsigned tri[2][3] = { { k[0], k[1], k[2] }, { k[0], k[2], k[3] } };
        for (int t = 0; t < 2; ++t)
            std::memcpy(object.GetFaces()[q * 2 + t].indices, tri[t], sizeof tri[t]);
    }
    // Runs last because normals follow from the finished positions and the winding of the indices.
    object.CalculateNormals();
}

// Triangle count of a binary STL file: an 80-byte header, a 4-byte count, then 50 bytes per
// triangle. A file that cannot be opened or is shorter than 84 bytes gives 0xFFFFFFFF; one whose
// length disagrees with its count gives 0xFFFFFFFE. A cube must take 84 + 50 * 12 = 684 bytes.
std::uint32_t StlCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0xFFFFFFFFu;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 84)
        return 0xFFFFFFFFu;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.constData() + 80, 4);
    // The count is widened before the multiplication, since a garbage count times 50 could wrap in
    // 32 bits and match the size by chance.
    return bytes.size() == 84 + 50 * static_cast<qint64>(count) ? count : 0xFFFFFFFEu;
}

// admesh's facet count and volume of a file.
std::pair<double, double> AdmeshFacetsAndVolume(const QString& path)
{
    const QString admesh = QStandardPaths::findExecutable(QStringLiteral("admesh"));
    // A missing program gives -2, kept apart from the -1 of a failed run, so that a test can tell
    // an absent tool from a bad file.
    if (admesh.isEmpty())
        return { -2.0, -2.0 };
    QProcess process;
    process.start(admesh, { path });
    // Also false when the process never started or needs more than 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return { -1.0, -1.0 };
    const QString report = QString::fromLocal8Bit(process.readAllStandardOutput());
    // Reads the number after "label :" at its first place in the report, or -1 when the label does
    // not occur.
    const auto number = [&](const QString& label) {
        const QRegularExpressionMatch match
            = QRegularExpression(label + QStringLiteral("\\s*:\\s*(-?[0-9.eE+-]+)")).match(report);
        return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
    };
    return { number(QStringLiteral("Number of facets")), number(QStringLiteral("Volume")) };
}

class GeometryExportsTest : public ::testing::Test {
protected:
    GeometryObject* Add(const std::wstring& name, float h, const Point& c, bool visible = true)
    {
        auto* object = new GeometryObject(&m_scene, false, &m_scene);
        // The count is read before the object is adopted, so the first object gets type 0, the
        // second 0x100, and so on; no two objects added this way share a type.
        object->SetType(static_cast<unsigned>(m_scene.GetObjects().size()) * 0x100u);
        object->GetObjectParameters().name = name;
        object->GetObjectParameters().visible = visible;
        FillCube(*object, h, c);
        m_scene.AdoptObject(object);
        return object;
    }

    // Declared before the scene, so the folder is removed only after the scene is gone.
    ZelkTest::TempDir m_dir;
    Geometry m_scene;
};

} // namespace

TEST(GeometryExportNamesTest, NamesBecomeOneSafeComponent)
{
    struct Row {
        const wchar_t* name;
        const wchar_t* expected;
    };
    // A colon is dropped, while separators, line breaks and wildcards each turn into an
    // underscore. A leading dot or pair of dots becomes one underscore, so "../../etc/passwd"
    // starts with four: one for each ".." and one for the slash after it. An empty name still
    // needs a file, hence "object".
    const Row rows[] = {
        { L"Tooth: 11", L"Tooth 11" },
        { L"../../etc/passwd", L"____etc_passwd" },
        { L"a\\b/c", L"a_b_c" },
        { L"..", L"_" },
        { L".hidden", L"_hidden" },
        { L"", L"object" },
        { L"x\ny*?", L"x_y__" },
        { L"Zahn \u00e4", L"Zahn \u00e4" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(QString::fromWCharArray(row.name).toStdString());
        EXPECT_EQ(Zelk::Geometry::MakeExportFileName(row.name), std::wstring(row.expected));
    }
}

TEST_F(GeometryExportsTest, OneReadableFilePerVisibleObject)
{
    ASSERT_TRUE(m_dir.IsValid());
    Add(L"Tooth: 11", 1.0f, Point(0, 0, 0));
    Add(L"../escape", 2.0f, Point(10, 0, 0));
    Add(L"Hidden", 1.0f, Point(-10, 0, 0), false);
    const QString folder = m_dir.FilePath(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(folder));

    ASSERT_TRUE(m_scene.ExportVisibleObjectsSeperately((folder + QStringLiteral("/")).toStdWString()));

    // The exact list also proves that the hidden object left no file.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
        (QStringList { QStringLiteral("Tooth 11.stl"), QStringLiteral("__escape.stl") }));
    // Had the "../" in the name been kept, the file would have landed here, one level above the
    // export folder.
    EXPECT_FALSE(QFile::exists(m_dir.FilePath(QStringLiteral("escape.stl"))));
    // Half edges 1 and 2 give volumes 2^3 = 8 and 4^3 = 64.
    const struct {
        const char* file;
        double volume;
    } expected[] = { { "Tooth 11.stl", 8.0 }, { "__escape.stl", 64.0 } };
    for (const auto& row : expected) {
        SCOPED_TRACE(row.file);
        const QString path = folder + QStringLiteral("/") + QString::fromLatin1(row.file);
        EXPECT_EQ(StlCount(path), 12u);
        const auto [facets, volume] = AdmeshFacetsAndVolume(path);
        ASSERT_NE(facets, -2.0) << "admesh is installed by scripts/install-deps.sh";
        EXPECT_EQ(facets, 12.0);
        EXPECT_NEAR(volume, row.volume, 1e-3);
    }
}

TEST_F(GeometryExportsTest, PerObjectFailureIsReportedAndDoesNotStopTheOthers)
{
    Add(L"a", 1.0f, Point());
    Add(L"b", 1.0f, Point());
    // These folders are never created, so neither object can be written.
    const QString missing = m_dir.FilePath(QStringLiteral("no/such/folder/"));
    EXPECT_FALSE(m_scene.ExportVisibleObjectsSeperately(missing.toStdWString()));
    EXPECT_TRUE(QDir(m_dir.Path()).entryList(QDir::Files).isEmpty());
}

TEST_F(GeometryExportsTest, WholeSceneExportWritesVisibleObjectsOnly)
{
    Add(L"a", 1.0f, Point(0, 0, 0));
    Add(L"b", 1.0f, Point(5, 0, 0));
    Add(L"c", 1.0f, Point(9, 0, 0), false);
    struct Row {
        const char* name;
        bool (Geometry::*run)(const std::wstring&);
    };
    // Both exports take a path and return success, so one set of checks serves them through a
    // member pointer.
    for (const Row& row : { Row { "stl", &Geometry::ExportToSTL }, Row { "upload", &Geometry::ExportForUpload } }) {
        SCOPED_TRACE(row.name);
        const QString path = m_dir.FilePath(QString::fromLatin1(row.name) + QStringLiteral(".stl"));
        ASSERT_TRUE((m_scene.*row.run)(path.toStdWString()));
        // Two visible cubes of 12 triangles each; the hidden third would make it 36. The cubes do
        // not overlap, so their volumes add up to 8 + 8 = 16.
        EXPECT_EQ(StlCount(path), 24u);
        EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmpsave")));
        const auto [facets, volume] = AdmeshFacetsAndVolume(path);
        EXPECT_EQ(facets, 24.0);
        EXPECT_NEAR(volume, 16.0, 1e-3);
    }
}

TEST_F(GeometryExportsTest, FailedWholeSceneExportKeepsTheOldFile)
{
    Add(L"a", 1.0f, Point());
    // A folder where the temporary file should go makes the write fail.
    const QString path = m_dir.WriteFile(QStringLiteral("scene.stl"), QByteArray("old"));
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral(".tmpsave")));
    EXPECT_FALSE(m_scene.ExportToSTL(path.toStdWString()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The old content survives only if the export leaves the target alone until the temporary file
    // is complete.
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST_F(GeometryExportsTest, ForceObjectsAreNamedWithTheirValue)
{
    GeometryObject* vector = Add(L"Pull", 1.0f, Point());
    // Replaces the type that Add chose; the bracketed value in the file name is expected for this
    // kind of object.
    vector->SetType(static_cast<unsigned>(m_scene.GetNewVectorType()));
    ASSERT_TRUE(m_scene.ExportVisibleObjectsSeperately((m_dir.Path() + QStringLiteral("/")).toStdWString()));
    const QStringList files = QDir(m_dir.Path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("Pull[")) && files[0].endsWith(QStringLiteral("].stl")))
        << files[0].toStdString();
}
