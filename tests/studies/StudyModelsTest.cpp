/*
 * Checks how a study builds, replaces, copies and reloads whole models: comparison and
 * superimposition models, laboratory model files, and set-up copies with their records. Small
 * tetrahedron scenes or a generated laboratory file go in, and the tests then look at the model
 * list, the current index, the loading model and the objects of each scene. Loads follow a fixed
 * order: a source is set on the study first, then Load reads it. The undo history is a
 * process-wide singleton, so tests that count or leave steps clear it themselves.
 */
#include "zelk/arches/GavartArch.h"
#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "support/TempDir.h"

#include "zelk/brackets/Motion.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurementPicks.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/studies/StudyModelRecords.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Studies::Study;
using ZelkTest::AddTetrahedron;
using ZelkTest::ObjectsOf;

namespace {

// Upper jaw, a lower tooth and the lower jaw; the tooth is moved by 10 along x.
void FillJaws(Geometry& model)
{
    // Type codes carry the jaw: 0 is the upper jaw, 0x10000 the lower jaw, and (36 + 256) << 8 =
    // 0x12400 a tooth that belongs to the lower one.
    AddTetrahedron(model, 0, L"Maxilla");
    GeometryObject* tooth = AddTetrahedron(model, (36 + 256) << 8, L"Tooth 36");
    Zelk::Math::Matrix moved;
    // The shift sits in the object's matrix and not in its vertices, so a merge has to apply the
    // matrix to get world coordinates.
    moved.Translate(10.0f, 0.0f, 0.0f);
    tooth->SetMatrix(moved);
    AddTetrahedron(model, 0x10000, L"Mandible");
}

} // namespace

TEST(StudyModelsTest, ComparisonModelHoldsBothStudiesJaws)
{
    Study first(true);
    FillJaws(*first.GetGeometry(0));
    Study second(true);
    // The second study has no lower jaw, which is the case behind the empty "Second mandible" row
    // below.
    AddTetrahedron(*second.GetGeometry(0), 0, L"Maxilla");
    Study study(true);
    study.AddGeometry(std::make_shared<Geometry>());
    // The second of two models is made current so that the test can tell an unchanged index from
    // one reset to 0 or moved to the new model.
    study.SetCurrentGeometryIndex(1);

    // The comparison is appended as model 2, while the two existing models and the current index
    // stay as they were.
    ASSERT_TRUE(study.CreateComparisonModel(&first, &second));
    ASSERT_EQ(study.GetGeometryCount(), 3u);
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 1u);
    EXPECT_TRUE(study.IsComparison());
    const Geometry* comparison = study.GetGeometry(2);
    EXPECT_EQ(comparison->GetParameters().selectedObjectType, 0x20001);
    EXPECT_TRUE(comparison->IsComparisonModel());
    EXPECT_FALSE(study.GetGeometry(1)->IsComparisonModel());
    const auto objects = ObjectsOf(comparison);
    ASSERT_EQ(objects.size(), 4u);
    struct Row {
        int type;
        const wchar_t* name;
        unsigned vertices;
        float green;
    };
    // The four objects are expected even when a jaw has no mesh. The first mandible has 8
    // vertices, 4 from the tooth and 4 from the jaw; the second has 0. Their codes step by 0x100
    // from 0x20001, and the green value tells the two studies apart.
    const Row rows[] = {
        { 0x20001, L"First maxilla", 4, 129 / 255.0f },
        { 0x20101, L"First mandible", 8, 129 / 255.0f },
        { 0x20201, L"Second maxilla", 4, 1.0f },
        { 0x20301, L"Second mandible", 0, 1.0f },
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(objects[i]->GetType(), rows[i].type);
        EXPECT_EQ(objects[i]->GetObjectParameters().name, rows[i].name);
        EXPECT_EQ(objects[i]->GetVertexCount(), rows[i].vertices);
        EXPECT_EQ(objects[i]->GetObjectParameters().color.g, rows[i].green);
        EXPECT_EQ(objects[i]->GetObjectParameters().secondColor.g, rows[i].green);
    }
    // The merged lower jaw carries the moved tooth first, in world coordinates, then the jaw; every
    // face names a vertex of the merged mesh.
    const GeometryObject& lower = *objects[1];
    // Vertex 0 is the tooth's first vertex, 0.1 plus the 10 of its matrix; vertex 4 is the jaw's
    // first, which was never moved.
    EXPECT_FLOAT_EQ(lower.GetVertices()[0].position.x, 0.1f + 10.0f);
    EXPECT_FLOAT_EQ(lower.GetVertices()[4].position.x, 0.1f);
    // Face 4 is the jaw's first face. Its own index 0 must be raised by the tooth's 4 vertices, or
    // it would name a vertex of the tooth.
    EXPECT_EQ(lower.GetFaces()[4].indices[0], 4u);
    EXPECT_EQ(lower.GetFaceCount(), 8u);
    for (unsigned f = 0; f < lower.GetFaceCount(); ++f)
        for (unsigned corner : lower.GetFaces()[f].indices)
            EXPECT_LT(corner, lower.GetVertexCount());
}

TEST(StudyModelsTest, SuperimpositionBecomesTheOnlyModel)
{
    Study source(true);
    FillJaws(*source.GetGeometry(0));
    source.AddGeometry(std::make_shared<Geometry>());
    AddTetrahedron(*source.GetGeometry(1), 0, L"Maxilla");

    Study study(true);
    // The study starts with two models, so a count of 1 afterwards proves that the superimposition
    // replaced them instead of joining them.
    study.AddGeometry(std::make_shared<Geometry>());
    ASSERT_TRUE(study.CreateSuperimposition(source.GetGeometry(0), source.GetGeometry(1)));
    ASSERT_EQ(study.GetGeometryCount(), 1u);
    // With the list cut to one entry, both the current index and the loading model have to name
    // the model that is left.
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 0u);
    EXPECT_EQ(study.GetLoadingModel(), study.GetGeometry(0));
    EXPECT_TRUE(study.IsComparison());
    EXPECT_TRUE(study.IsSuperimposition());
    EXPECT_TRUE(study.GetGeometry(0)->IsComparisonModel());
    EXPECT_EQ(ObjectsOf(study.GetGeometry(0)).size(), 4u);
    EXPECT_EQ(study.GetSetupGeometry(), nullptr) << "a comparison study never makes a set-up model";

    // A missing model makes the call return false; the other argument is valid, so the null alone
    // decides.
    Study empty(true);
    EXPECT_FALSE(empty.CreateSuperimposition(nullptr, source.GetGeometry(1)));
}

TEST(StudyModelsTest, ComparisonChunk)
{
    struct Row {
        const char* name;
        std::uint32_t value;
        bool comparison;
    };
    // Only the exact value 1 marks a comparison; 2 reads as false, so the chunk is not a plain
    // nonzero test.
    const Row rows[] = { { "zero", 0, false }, { "one", 1, true }, { "two is no comparison", 2, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Zelk::Utils::ChunkOutput chunk;
        chunk.WriteU32(row.value);
        Study study(true);
        // The study starts with the opposite mark, so the expected value can only come from the
        // chunk that was read.
        study.SetComparison(!row.comparison);
        const std::string file = ZelkTest::StudyFileBuilder().Chunk(0x202, chunk).Build();
        ASSERT_TRUE(study.LoadStudyFromBuffer(file.data(), file.size(), false));
        EXPECT_EQ(study.IsComparison(), row.comparison);
        // A file without per-model chunks keeps the mark in the model being read.
        EXPECT_EQ(study.GetLoadingModel()->IsComparisonModel(), row.comparison);
    }
    // The same mark has to survive a round trip through the study's own writer, not only a chunk
    // built by hand.
    Study comparison(true);
    comparison.SetComparison(true);
    std::string bytes;
    ASSERT_TRUE(comparison.SaveStudyToBuffer(bytes));
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    EXPECT_TRUE(loaded.IsComparison());

    ZelkTest::LogCapture log;
    Study cut(false);
    // The chunk holds 2 bytes where a 32-bit value needs 4, so the read fails and the whole load
    // returns false.
    const std::string file = ZelkTest::StudyFileBuilder().RawChunk(0x202, 2, "ab").Build();
    EXPECT_FALSE(cut.LoadStudyFromBuffer(file.data(), file.size(), false));
    EXPECT_NE(log.Read().find("Study::LoadChunkCOMPARISON read error(1)"), std::string::npos);
}

namespace {

// A laboratory model file with an upper and a lower jaw of one triangle each.
QByteArray LabModelFile()
{
    // Writes header, then compressed meshes, then names and colours into one stream. The checks
    // are EXPECT and not ASSERT because a failing ASSERT returns without a value, which does not
    // compile in a function that returns one.
    Zelk::Geometry::LabModel model;
    for (int type : { 0, 0x10000 }) {
        Zelk::Geometry::LabObject object;
        object.type = type;
        object.name = type == 0 ? L"Lab maxilla" : L"Lab mandible";
        object.lowerJaw = type != 0;
        // Flat x, y, z triples: the vertices are (0,0,0), (1,0,0) and (0,1,0). The measurement
        // test picks the first two, which lie 1 apart.
        object.vertices = { 0, 0, 0, 1, 0, 0, 0, 1, 0 };
        object.faces = { 0, 1, 2 };
        object.faceFlags = { 1 };
        model.objects.push_back(object);
    }
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(Zelk::Geometry::LabModelWriter::WriteHeader(out, 3));
    EXPECT_TRUE(Zelk::Geometry::LabModelWriter::SaveCompressedZELKData(out, model, 0, nullptr));
    EXPECT_TRUE(Zelk::Geometry::LabModelWriter::SaveZELKObjectNameAndColor(out, model));
    const std::string bytes = out.str();
    // The length is passed explicitly because the binary data may hold zero bytes, at which a
    // plain C string would end.
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

// Names come in the order ObjectsOf gives the objects, so comparing two lists also checks the
// order of the scene.
std::vector<std::wstring> Names(const Geometry* model)
{
    std::vector<std::wstring> names;
    for (const GeometryObject* object : ObjectsOf(model))
        names.push_back(object->GetObjectParameters().name);
    return names;
}

} // namespace

TEST(StudyModelsTest, LaboratoryModelFileOpensAsACase)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("case.qvr"), LabModelFile());
    Study study(false);
    study.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(study.Load());
    EXPECT_TRUE(study.IsLabModelLoaded());
    // A model without a reference counts as changed: its untouched copy goes first.
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    // The current model is the second one, flagged as the set-up copy, so edits to an opened case
    // go there and not into model 0.
    EXPECT_EQ(study.GetCurrentGeometryIndex(), 1u);
    EXPECT_TRUE(study.GetGeometry(1)->IsSetupCopy());
    EXPECT_FALSE(study.GetGeometry(0)->IsSetupCopy());
    for (unsigned m = 0; m < 2; ++m) {
        EXPECT_EQ(Names(study.GetGeometry(m)), std::vector<std::wstring>({ L"Lab maxilla", L"Lab mandible" }));
        EXPECT_EQ(ObjectsOf(study.GetGeometry(m))[1]->GetFaceCount(), 1u);
    }
    EXPECT_EQ(study.GetStudyPath(), path.toStdWString());
    EXPECT_TRUE(study.HasFile());
    // Adding the second model during the load must not make a freshly opened case look edited.
    EXPECT_FALSE(study.IsModified());
}

TEST(StudyModelsTest, MeasurementOnAnOpenedLaboratoryCaseSurvivesSaveAndReopen)
{
    ZelkTest::TempDir dir;
    const QString lab = dir.WriteFile(QStringLiteral("case.qvr"), LabModelFile());
    // This block ends before the file is opened again, so nothing of the first study is alive when
    // the measurement is read back.
    const std::wstring saved = dir.FilePath(QStringLiteral("measured.vexa")).toStdWString();
    {
        Study study(false);
        study.SetSourceModelFile(lab.toStdWString(), nullptr);
        ASSERT_TRUE(study.Load());
        Geometry* model = study.GetCurrentGeometry();
        ASSERT_NE(model, nullptr);
        // Two picks on the upper jaw's triangle with the point-to-point tool of the measurements tab.
        study.SetMeasurementsTabActive(true, false);
        model->SetPointToPointMeasurementMode();
        // The tool needs two picks for one measurement. These lie at x = 0 and x = 1, so the value
        // checked below is 1.
        for (float x : { 0.0f, 1.0f }) {
            Zelk::Math::GeometryObjectPoint point(x, 0.0f, 0.0f);
            // Ties the pick to the upper jaw, whose type code is 0.
            point.objectType = 0;
            ASSERT_TRUE(Zelk::Geometry::GeometryMeasurements::AddMeasurementPoint(*model, point));
        }
        ASSERT_EQ(model->GetMeasurements().size(), 1u);
        ASSERT_NEAR(Zelk::Geometry::GeometryMeasurements::GetValue(*model, *model->GetMeasurements().front()), 1.0f,
            1e-5f);
        study.SetSavePath(saved, nullptr, true);
        ASSERT_TRUE(study.SaveStudy());
        EXPECT_EQ(study.GetStudyPath(), saved);
        // The history is shared by all studies in the process, so steps recorded for this one are
        // dropped before it is destroyed.
        Zelk::History::HistoryManager::Instance().Clear();
    }
    // Opened again the way the File menu opens a file, and as a study file.
    for (bool byContent : { true, false }) {
        SCOPED_TRACE(byContent ? "by content" : "study file");
        Study reopened(false);
        if (byContent)
            reopened.SetSourceModelFile(saved, nullptr);
        else
            reopened.SetSourceStudyFile(saved, nullptr);
        ASSERT_TRUE(reopened.Load());
        // The saved file already holds both models, so reopening must not add another copy.
        ASSERT_EQ(reopened.GetGeometryCount(), 2u);
        const Geometry* model = reopened.GetGeometry(1);
        ASSERT_EQ(model->GetMeasurements().size(), 1u);
        EXPECT_NEAR(Zelk::Geometry::GeometryMeasurements::GetValue(*model, *model->GetMeasurements().front()), 1.0f,
            1e-5f);
        // The measurement was made on the current model, index 1, and must not show up in the
        // other one after the reload.
        EXPECT_TRUE(reopened.GetGeometry(0)->GetMeasurements().empty());
    }
}

TEST(StudyModelsTest, ReplacingALaboratoryModelActsOnTheCurrentModel)
{
    ZelkTest::TempDir dir;
    const QString path = dir.WriteFile(QStringLiteral("new.qvr"), LabModelFile());
    Study study(true);
    study.AddGeometry(std::make_shared<Geometry>());
    // Each model gets a jaw of type 0, which a laboratory file replaces, and an object of type
    // 0x20001, which has to stay.
    for (unsigned m = 0; m < 2; ++m) {
        AddTetrahedron(*study.GetGeometry(m), 0, L"Old maxilla");
        AddTetrahedron(*study.GetGeometry(m), 0x20001, L"First maxilla");
    }
    // A save leaves the last model as the loading model; the user works on the first.
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    ASSERT_EQ(study.GetLoadingModel(), study.GetGeometry(1));
    // Current and loading model now differ, so the result shows which of the two the replacement
    // acts on.
    study.SetCurrentGeometryIndex(0);
    study.SetSourceLabModelFile(path.toStdWString(), nullptr);
    // Cleared so that the undo count checked below covers nothing but this load.
    Zelk::History::HistoryManager::Instance().Clear();
    ASSERT_TRUE(study.Load());
    EXPECT_TRUE(study.IsLabModelLoaded());
    // The scene keeps its objects sorted by type code.
    EXPECT_EQ(Names(study.GetGeometry(0)),
        std::vector<std::wstring>({ L"Lab maxilla", L"Lab mandible", L"First maxilla" }));
    // The other model keeps its old jaw although it was the loading model when Load was called.
    EXPECT_EQ(Names(study.GetGeometry(1)), std::vector<std::wstring>({ L"Old maxilla", L"First maxilla" }));
    // One undo step brings the old model back.
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 1);
    Zelk::History::HistoryManager::Instance().Undo();
    std::vector<std::wstring> restored = Names(study.GetGeometry(0));
    // Sorted by name because this check is about which objects came back, not about their order.
    std::sort(restored.begin(), restored.end());
    EXPECT_EQ(restored, std::vector<std::wstring>({ L"First maxilla", L"Old maxilla" }));
    Zelk::History::HistoryManager::Instance().Clear();

    // A file that fails to read keeps the model as it was.
    const QString cut = dir.WriteFile(QStringLiteral("cut.qvr"), LabModelFile().left(40));
    // The 40 bytes are a cut-off start of a valid file, so the source exists but cannot be read to
    // its end.
    study.SetSourceLabModelFile(cut.toStdWString(), nullptr);
    {
        ZelkTest::LogCapture log;
        EXPECT_FALSE(study.Load());
    }
    // The earlier load set this flag to true, so a failed load has to clear it.
    EXPECT_FALSE(study.IsLabModelLoaded());
    EXPECT_EQ(Names(study.GetGeometry(0)), restored);
    // The history was cleared before this load, so 0 means that a failed load leaves no step that
    // undoes nothing.
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), 0);

    Study missing(true);
    // No file of this name was written to the directory, so the load fails on opening and not on
    // content.
    missing.SetSourceLabModelFile(dir.FilePath(QStringLiteral("none.qvr")).toStdWString(), nullptr);
    ZelkTest::LogCapture log;
    EXPECT_FALSE(missing.Load());
    EXPECT_FALSE(missing.IsLabModelLoaded());
}

TEST(StudyModelsTest, SetupCopyTakesTheRecordsOfTheFirstModel)
{
    Study study(true);
    Geometry* original = study.GetGeometry(0);
    FillJaws(*original);
    // Three different channel values, so a copied colour can be told from a default one.
    ObjectsOf(original)[0]->GetObjectParameters().color = Zelk::Geometry::Color(0.5f, 0.25f, 1.0f, 1.0f);
    original->SetChunk9990Text(L"lab text");
    original->GetNamedMatricesTable().names = { { 1, L"Initial position" }, { 2, L"Manual setup" } };
    Zelk::Studies::StudyModelAppliances* appliances = study.GetModelAppliances(original);
    ASSERT_NE(appliances, nullptr);
    // The appliances are given settings such as 7 and 3 to see whether contents are copied and not
    // just slots. Bracket 20 and motion 29 are checked only for presence and for the model they
    // point to, apart from bracket 20, which must also be a new object.
    original->SetToothBracket(13, std::make_unique<Zelk::Brackets::ToothBracket>(original, 13, 2));
    original->GetToothBracket(13)->GetSettings().tork = 7;
    original->AddToothMotion(5, std::make_unique<Zelk::Brackets::Motion>(original, 5, 1));
    original->GetToothMotion(5)->GetSettings().type = 3;
    original->GetGavartArch().upperPoints = { Zelk::Math::Point(1.0f, 2.0f, 3.0f) };
    original->SetToothBracket(20, std::make_unique<Zelk::Brackets::ToothBracket>(original, 20, 1));
    original->AddToothMotion(29, std::make_unique<Zelk::Brackets::Motion>(original, 29, 0));
    auto measurement = std::make_unique<Zelk::Measurements::PointToPointMeasurement>();
    measurement->SetName(L"Width");
    measurement->GetPoints()[1].point.position = Zelk::Math::Point(4.0f, 0.0f, 0.0f);
    original->GetMeasurements().push_back(std::move(measurement));
    // Held as a shared pointer here, so the test can later compare the copy's address with the
    // original's.
    auto toothMeasurement = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    toothMeasurement->SetName(L"Tooth 16");
    original->GetToothMeasurements()[5] = toothMeasurement;

    // The study keeps the copy as its last model; the returned pointer names that same object.
    const std::shared_ptr<Geometry> setup = study.CreateSetupGeometry();
    ASSERT_EQ(study.GetGeometryCount(), 2u);
    EXPECT_EQ(study.GetGeometry(1), setup.get());
    EXPECT_TRUE(setup->IsSetupCopy());
    EXPECT_EQ(setup->GetName(), L"SETUP");
    EXPECT_EQ(setup->GetChunk9990Text(), L"lab text");

    const auto objects = ObjectsOf(setup.get());
    // In type order these are the upper jaw (0), the lower jaw (0x10000) and the tooth (0x12400),
    // which the indices below depend on.
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]->GetVertexCount(), ObjectsOf(original)[0]->GetVertexCount());
    EXPECT_EQ(objects[0]->GetObjectParameters().color.b, 1.0f);
    // Only what does not belong to the upper jaw moves with the mandible.
    Geometry scratch;
    // A new object shows the default of the lowerJaw flag, so the upper jaw is compared with that
    // default instead of a fixed value.
    auto* fresh = new GeometryObject(&scratch, false, &scratch);
    scratch.AdoptObject(fresh);
    EXPECT_EQ(objects[0]->GetObjectParameters().lowerJaw, fresh->GetObjectParameters().lowerJaw);
    EXPECT_TRUE(objects[1]->GetObjectParameters().lowerJaw);
    EXPECT_TRUE(objects[2]->GetObjectParameters().lowerJaw);

    Zelk::Studies::StudyModelAppliances* copied = study.GetModelAppliances(setup.get());
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(setup->GetToothBracket(13), nullptr);
    EXPECT_EQ(setup->GetToothBracket(13)->GetSettings().tork, 7);
    // A bracket points back to its model. A copy that still named the original would work on the
    // wrong scene and be left dangling if that model went first.
    EXPECT_EQ(setup->GetToothBracket(13)->GetGeometry(), setup.get());
    EXPECT_NE(setup->GetToothBracket(13), original->GetToothBracket(13));
    ASSERT_NE(setup->GetToothMotion(5), nullptr);
    EXPECT_EQ(setup->GetToothMotion(5)->GetSettings().type, 3);
    EXPECT_EQ(setup->GetToothMotion(5)->GetGeometry(), setup.get());
    ASSERT_EQ(setup->GetGavartArch().upperPoints.size(), 1u);
    ASSERT_NE(setup->GetToothBracket(20), nullptr);
    EXPECT_NE(setup->GetToothBracket(20), original->GetToothBracket(20));
    EXPECT_EQ(setup->GetToothBracket(20)->GetGeometry(), setup.get());
    ASSERT_NE(setup->GetToothMotion(29), nullptr);
    EXPECT_EQ(setup->GetToothMotion(29)->GetGeometry(), setup.get());
    EXPECT_EQ(setup->GetNamedMatricesTable().names, original->GetNamedMatricesTable().names);

    const auto& measurements = setup->GetMeasurements();
    ASSERT_EQ(measurements.size(), 1u);
    EXPECT_EQ(measurements[0]->GetName(), L"Width");
    EXPECT_EQ(measurements[0]->GetPoints()[1].point.position.x, 4.0f);
    // Different addresses prove separate objects, so editing a measurement in the set-up leaves
    // the original's alone.
    EXPECT_NE(measurements[0], original->GetMeasurements()[0]);
    const auto& toothMeasurements = setup->GetToothMeasurements();
    ASSERT_EQ(toothMeasurements.count(5), 1u);
    EXPECT_EQ(toothMeasurements.at(5)->GetName(), L"Tooth 16");
    // The map holds shared pointers, so copying the map alone would leave both models with one
    // measurement; a different address rules that out.
    EXPECT_NE(toothMeasurements.at(5), toothMeasurement);
    // The original keeps its own records.
    EXPECT_EQ(original->GetMeasurements().size(), 1u);
    // Making the copy must not move the loading model on to it.
    EXPECT_EQ(study.GetLoadingModel(), original);
}
