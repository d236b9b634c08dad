// What every kind of load leaves behind: stages on every model, and a laboratory model file opened
// as a case built by the scene's own builder, with its digest mark.
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "geometry/LabFileBuilder.h"
#include "support/TempDir.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelDigest.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/math/RenderableFace.h"
#include "zelk/namedmatrices/NamedMatricesTable.h"
#include "zelk/studies/Study.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

using Zelk::Geometry::Geometry;
using Zelk::Studies::Study;
using ZelkTest::AddTetrahedron;
using ZelkTest::ObjectsOf;
using ZelkTest::TempDir;

namespace {

// Takes the length from the string, since the file bytes may contain zeros.
QByteArray AsBytes(const std::string& bytes)
{
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// The full laboratory fixture (regions, X-ray placement, model state 5) with the laboratory's
// brackets after it.
std::string LabFileWithBrackets()
{
    // A second model that holds nothing but one bracket, so only the bracket data is written and
    // can be put after the fixture's bytes as further chunks.
    Zelk::Geometry::LabModel brackets;
    Zelk::Geometry::LabBracket bracket;
    bracket.toothNumber = 8;
    bracket.use = true;
    bracket.angulation = 4.0f;
    brackets.brackets[8] = bracket;
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(Zelk::Geometry::LabModelWriter::SaveZELKLabBrackets(out, brackets, 0, 0, nullptr));
    return ZelkTest::MakeFullFile().Bytes() + out.str();
}

// The file followed by the digest chunk that matches its digest-fed chunks.
std::string WithMatchingDigest(const std::string& file)
{
    unsigned char computed[16];
    unsigned char stored[16];
    // Compute returns both the digest worked out from the chunks and the one stored in the file.
    // Only the computed one is used here, as the value to append.
    EXPECT_TRUE(Zelk::Geometry::LabModelDigest::Compute(file.data(), file.size(), computed, stored));
    // A chunk is its id, its length and its data: 10000, then 16, then the 16 digest bytes. The
    // explicit length keeps zero bytes inside the digest.
    return file + ZelkTest::U32Bytes(10000) + ZelkTest::U32Bytes(16)
        + std::string(reinterpret_cast<const char*>(computed), 16);
}

// Tests the InRegion bit alone, so faces that carry other flags as well are still counted.
int FacesInRegion(const Geometry& model)
{
    int count = 0;
    for (const Zelk::Geometry::GeometryObject* object : ObjectsOf(&model))
        for (unsigned f = 0; f < object->GetFaceCount(); ++f)
            if (object->GetFaces()[f].flags & Zelk::Geometry::RenderableFace::InRegion)
                ++count;
    return count;
}

} // namespace

TEST(StudyOpenedFilesTest, EveryLoadGivesEveryModelItsStages)
{
    // A model saved before it had stages: no stage table, no stage matrices.
    Study original(true);
    AddTetrahedron(*original.GetGeometry(0), 0x1100, L"Tooth");
    AddTetrahedron(*original.GetGeometry(0), 0x1200, L"Tooth");
    // Guards the premise: if the model already had stages here, finding them after a load would
    // prove nothing about the load.
    ASSERT_EQ(NamedMatricesOf(original.GetGeometry(0))->GetNamedMatricesTable().initialId, Zelk::NamedMatrices::kNoNamedMatrix);
    std::string studyBytes;
    ASSERT_TRUE(original.SaveStudyToBuffer(studyBytes));

    // The source is set through a function because the study has a separate setter for each kind
    // of load; the steps after it are the same for all rows.
    struct Row {
        const char* name;
        const char* file;
        std::string bytes;
        std::function<void(Study&, const std::wstring&)> setSource;
        bool result;
    };
    const Row rows[] = {
        { "study file", "a.vexa", studyBytes,
            [](Study& s, const std::wstring& p) { s.SetSourceStudyFile(p, nullptr); }, true },
        { "study file opened as a case", "a.vexa", studyBytes,
            [](Study& s, const std::wstring& p) { s.SetSourceModelFile(p, nullptr); }, true },
        { "laboratory model file opened as a case", "a.qvr", ZelkTest::MakeFullFile().Bytes(),
            [](Study& s, const std::wstring& p) { s.SetSourceModelFile(p, nullptr); }, true },
        { "folder of study files", "a.vexa", studyBytes,
            [](Study& s, const std::wstring& p) { s.SetSourceStudyFolder(p, nullptr); }, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new directory for each row, so the folder load cannot meet a file that another row
        // wrote.
        TempDir dir;
        const QString path = dir.WriteFile(QString::fromLatin1(row.file), AsBytes(row.bytes));
        Study study(false);
        row.setSource(study, path.toStdWString());
        EXPECT_EQ(study.Load(), row.result);
        // Without a model the loop below would run zero times and the row would pass unchecked.
        ASSERT_GT(study.GetGeometryCount(), 0u);
        for (unsigned m = 0; m < study.GetGeometryCount(); ++m) {
            SCOPED_TRACE(m);
            const Geometry* model = study.GetGeometry(m);
            // The set-up copy an opened case gets afterwards lists the stage names only.
            if (RecordsOf(*model).GetName() == L"SETUP")
                continue;
            const auto& table = NamedMatricesOf(model)->GetNamedMatricesTable();
            // Both ids are checked before they are used as keys, because at() throws on a key that
            // is not in the table.
            ASSERT_NE(table.initialId, Zelk::NamedMatrices::kNoNamedMatrix);
            ASSERT_NE(table.finalId, Zelk::NamedMatrices::kNoNamedMatrix);
            EXPECT_EQ(table.names.at(table.initialId), L"Initial position");
            EXPECT_EQ(table.names.at(table.finalId), L"Manual setup");
            // Names in the table are not enough: each object also needs a matrix of its own under
            // both ids.
            for (const Zelk::Geometry::GeometryObject* object : ObjectsOf(model)) {
                EXPECT_EQ(object->GetNamedMatrices().GetMap().count(table.initialId), 1u);
                EXPECT_EQ(object->GetNamedMatrices().GetMap().count(table.finalId), 1u);
            }
        }
    }
}

TEST(StudyOpenedFilesTest, LaboratoryFileOpenedAsACaseKeepsRegionsPicturesAndBrackets)
{
    TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("case.qvr"), AsBytes(LabFileWithBrackets()));
    Study study(false);
    study.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load());
    // The set-up path gives two models, and the one checked here is index 1, so the laboratory's
    // data must be present in the model the user goes on to edit.
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    // Without a digest the model counts as changed: it follows its untouched copy.
    const Geometry& loaded = *study.GetGeometry(1);
    EXPECT_EQ(FacesInRegion(loaded), 1) << "region marks of the faces";
    EXPECT_EQ(ParametersOf(loaded).GetParameters().modelState, 5);
    EXPECT_EQ(ParametersOf(loaded).GetParameters().xrayIndex, 2);
    EXPECT_FLOAT_EQ(ParametersOf(loaded).GetParameters().xrayPlacement[1], 2.5f);
    // The bracket model filled above has a single entry, number 8, yet 32 brackets are expected,
    // so this count is not the number of entries put in.
    EXPECT_EQ(AppliancesOf(loaded).GetToothBracketCount(), 32) << "the laboratory's brackets";
}

TEST(StudyOpenedFilesTest, UntouchedLaboratoryOriginalIsMarkedUnchanged)
{
    struct Row {
        const char* name;
        std::string file;
        bool original;
    };
    const std::string plain = ZelkTest::MakeFullFile().Bytes();
    // Both rows use the same laboratory data and differ only in the digest chunk, so the chunk
    // alone decides the mark.
    const Row rows[] = {
        { "digest matches", WithMatchingDigest(plain), true },
        { "no digest", plain, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The scene's builder on its own.
        Zelk::Geometry::LabModel lab;
        ASSERT_TRUE(ZelkTest::LoadBuffer(row.file, lab));
        // The owner has to stay in scope while the reference below is used, since it holds the
        // scene.
        const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
        Zelk::Geometry::Geometry& scene = *sceneOwner;
        Zelk::Geometry::AddLabModelToScene(lab, scene);
        // Checked on the bare scene first, so a failure here points to the builder and not to the
        // steps Load adds.
        EXPECT_EQ(Study::IsUnchangedSinceReference(scene), row.original);

        // Opened as a case: an unchanged original stays first and its set-up copy follows.
        TempDir dir;
        const QString path = dir.WriteFile(QStringLiteral("case.qvr"), AsBytes(row.file));
        Study study(false);
        study.SetSourceModelFile(path.toStdWString(), nullptr);
        ASSERT_TRUE(study.Load());
        ASSERT_EQ(study.GetGeometryCount(), 2u);
        // Both rows end with two models, so the count cannot tell them apart; the mark on model 0
        // does. It is true with a matching digest and false without one.
        EXPECT_EQ(Study::IsUnchangedSinceReference(*study.GetGeometry(0)), row.original);
        EXPECT_TRUE(RecordsOf(*study.GetGeometry(1)).IsSetupCopy());
    }
}
