// The study's mesh imports (load kinds 4, 5 and 7): the jaws and one more object from a real STL
// file, with the import options, kept through a save and a reopen of the study file.
#include "zelk/studies/Study.h"

#include "StudyTestSupport.h"
#include "support/TempDir.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::Importers::ImportOptions;
using Zelk::Studies::Study;

namespace {

// The face counts expected below, 3732 for this file and 1368 for the spider, belong to these
// exact models; another mesh at the same path breaks them.
const std::wstring kWuson = L"/usr/share/assimp/models/STL/Wuson.stl";
const std::wstring kSpider = L"/usr/share/assimp/models/STL/Spider_binary.stl";

// Returns the largest absolute x, y or z, so a vertex at (-3, 2, 1) counts as 3. An object without
// vertices gives 0, which the baseline check rejects.
float LargestCoordinate(const GeometryObject& object)
{
    float largest = 0.0f;
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const auto& p = object.GetVertices()[i].position;
        largest = std::max({ largest, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z) });
    }
    return largest;
}

// The values must equal what GetSourceKind() returns, because the test compares them through a
// cast to int.
enum class ImportKind { Maxilla = 4, Mandible = 5, Object = 7 };

// Only chooses the source; the import itself happens in the Load() that the caller makes next.
void SetSource(Study& study, ImportKind kind, const std::wstring& path, const ImportOptions& options)
{
    if (kind == ImportKind::Maxilla)
        study.SetSourceMeshFile(path, options, nullptr);
    else if (kind == ImportKind::Mandible)
        study.SetSourceMeshFileAsModel(path, options, nullptr);
    else
        study.SetSourceMeshImport(path, options, std::wstring(), nullptr);
}

class StudyMeshImports : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing model gives one
    // clear message instead of a string of failed imports.
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(QString::fromStdWString(kWuson))) << "run scripts/install-deps.sh";
    }
};

} // namespace

TEST_F(StudyMeshImports, EachKindImportsWithItsOptionsAndSurvivesSaveAndReopen)
{
    const struct {
        const char* name;
        ImportKind kind;
        int type; // checked for the jaws only
        // What Load() returns after a successful import. It is false for the extra object, so
        // success has to be read from IsMeshImported().
        bool loadReports;
    } rows[] = {
        { "upper jaw", ImportKind::Maxilla, 0x0, true },
        { "lower jaw", ImportKind::Mandible, 0x10000, true },
        { "one more object", ImportKind::Object, 0, false },
    };
    // Size of the mesh with default options, the baseline for the scale check. Load()'s result is
    // ignored below because this kind reports false even when the import worked.
    float unscaled = 0.0f;
    {
        Study study(true);
        SetSource(study, ImportKind::Object, kWuson, ImportOptions());
        study.Load();
        ASSERT_TRUE(study.IsMeshImported());
        unscaled = LargestCoordinate(*ZelkTest::ObjectsOf(study.GetCurrentGeometry()).at(0));
        ASSERT_GT(unscaled, 0.0f);
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ImportOptions options;
        options.scale = 40.0f;
        Study study(true);
        SetSource(study, row.kind, kWuson, options);
        EXPECT_EQ(study.GetSourceKind(), int(row.kind));
        EXPECT_EQ(study.GetImportPath(), kWuson);
        EXPECT_FLOAT_EQ(study.GetMeshOptions().scale, 40.0f);
        EXPECT_EQ(study.Load(), row.loadReports);
        EXPECT_TRUE(study.IsMeshImported());
        EXPECT_TRUE(study.IsModified());

        const auto objects = ZelkTest::ObjectsOf(study.GetCurrentGeometry());
        ASSERT_EQ(objects.size(), 1u);
        const GeometryObject& imported = *objects[0];
        EXPECT_EQ(imported.GetFaceCount(), 3732u);
        if (row.kind != ImportKind::Object) {
            EXPECT_EQ(imported.GetType(), row.type);
        }
        // The tolerance is a thousandth of the expected size: a baseline of 2 would expect 80,
        // give or take 0.08.
        EXPECT_NEAR(LargestCoordinate(imported), 40.0f * unscaled, 1e-3f * 40.0f * unscaled) << "scaled";

        ZelkTest::TempDir dir;
        const std::wstring path = dir.FilePath(QStringLiteral("imported.vexa")).toStdWString();
        study.SetSavePath(path, nullptr, true);
        ASSERT_TRUE(study.SaveStudy());
        Study reopened(false);
        reopened.SetSourceStudyFile(path, nullptr);
        ASSERT_TRUE(reopened.Load());
        const auto read = ZelkTest::ObjectsOf(reopened.GetCurrentGeometry());
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0]->GetType(), imported.GetType());
        ASSERT_EQ(read[0]->GetFaceCount(), imported.GetFaceCount());
        // Fatal on a mismatch, because the loop below indexes both vertex arrays with one count.
        // Positions are then compared exactly, so the file must keep them without rounding.
        ASSERT_EQ(read[0]->GetVertexCount(), imported.GetVertexCount());
        for (unsigned i = 0; i < imported.GetVertexCount(); ++i)
            ASSERT_EQ(read[0]->GetVertices()[i].position, imported.GetVertices()[i].position) << i;
    }
}

TEST_F(StudyMeshImports, JawImportReplacesTheJawOfTheCurrentModelOnly)
{
    Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    study.SetCurrentGeometryIndex(1);
    study.SetSourceMeshFileAsModel(kWuson, ImportOptions(), nullptr);
    ASSERT_TRUE(study.Load());
    // Same kind and same model as the first import, but another mesh. One object with 1368 faces
    // afterwards shows replacement; two objects would mean it was added.
    study.SetSourceMeshFileAsModel(kSpider, ImportOptions(), nullptr);
    ASSERT_TRUE(study.Load());
    const auto objects = ZelkTest::ObjectsOf(study.GetGeometry(1));
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0]->GetType(), 0x10000);
    EXPECT_EQ(objects[0]->GetFaceCount(), 1368u);
    EXPECT_TRUE(ZelkTest::ObjectsOf(study.GetGeometry(0)).empty());
}

TEST_F(StudyMeshImports, FailedImportsReportFalseAndClearTheOutcome)
{
    ZelkTest::TempDir dir;
    // The file is 200 zero bytes. Read as binary STL, the triangle count at byte 80 is 0, so it
    // has no geometry to offer.
    const std::wstring truncated = dir.WriteFile(QStringLiteral("cut.stl"), QByteArray(200, '\0')).toStdWString();
    for (ImportKind kind : { ImportKind::Maxilla, ImportKind::Mandible, ImportKind::Object }) {
        SCOPED_TRACE(int(kind));
        Study study(true);
        // A good import comes first so that IsMeshImported() is true; the later false then proves
        // that a failure resets it. For the extra object this is the telling check, since its
        // Load() returns false either way.
        SetSource(study, kind, kWuson, ImportOptions());
        study.Load();
        ASSERT_TRUE(study.IsMeshImported());
        const std::size_t before = ZelkTest::ObjectsOf(study.GetCurrentGeometry()).size();
        for (const std::wstring& path : { truncated, dir.FilePath(QStringLiteral("missing.stl")).toStdWString() }) {
            SetSource(study, kind, path, ImportOptions());
            EXPECT_FALSE(study.Load());
            EXPECT_FALSE(study.IsMeshImported());
            EXPECT_EQ(ZelkTest::ObjectsOf(study.GetCurrentGeometry()).size(), before);
        }
        // No current model to import into.
        Study empty(false);
        SetSource(empty, kind, kWuson, ImportOptions());
        EXPECT_FALSE(empty.Load());
        EXPECT_FALSE(empty.IsMeshImported());
    }
}

TEST_F(StudyMeshImports, APhantomToothNumberMakesTheNextImportThatToothOnce)
{
    Study study(true);
    // A failed import keeps the number for the next one.
    ZelkTest::TempDir dir;
    // The pending number is 287. It survives the failed import and drops to -1 once an import
    // succeeds.
    study.SetPhantomToothNumber(31 + 256);
    study.SetSourceMeshImport(dir.FilePath(QStringLiteral("missing.stl")).toStdWString(), ImportOptions(),
        std::wstring(), nullptr);
    study.Load();
    EXPECT_FALSE(study.IsMeshImported());
    EXPECT_EQ(study.GetPhantomToothNumber(), 31 + 256);

    study.SetSourceMeshImport(kWuson, ImportOptions(), std::wstring(), nullptr);
    study.Load();
    ASSERT_TRUE(study.IsMeshImported());
    EXPECT_EQ(study.GetPhantomToothNumber(), -1);
    // The type is the phantom number times 256: 287 * 256 = 73472.
    const GeometryObject* phantom = ItemsOf(*study.GetCurrentGeometry()).GetGeometryObjectOfType(73472);
    ASSERT_NE(phantom, nullptr);
    EXPECT_EQ(phantom->GetObjectParameters().name, L"Tooth: 31 (Phantom)");
    EXPECT_TRUE(phantom->IsPhantom());

    // The next import is an object like any other.
    study.Load();
    // The source is still set, so the second Load() brings in the same mesh again. With the number
    // used up, it becomes a separate, ordinary object.
    ASSERT_TRUE(study.IsMeshImported());
    const auto objects = ZelkTest::ObjectsOf(study.GetCurrentGeometry());
    ASSERT_EQ(objects.size(), 2u);
    // The phantom is told apart by address, so the checks fall on the newly added object.
    for (const GeometryObject* object : objects)
        if (object != phantom) {
            EXPECT_FALSE(object->IsPhantom());
            EXPECT_NE(object->GetObjectParameters().name, L"Tooth: 31 (Phantom)");
        }
}
