// Measurements against the files that keep them: undo and redo restore the study file byte for byte,
// and what a study file or a laboratory file brings back measures what was picked.
#include "studies/StudyTestSupport.h"
#include "support/TempDir.h"

#include "support/SceneParameters.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryMeasurementRemoval.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelWriter.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Measurements::Measurement;
using Zelk::Studies::Study;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;

// The type has no default here, so each point states its jaw; that decides whether the lower jaw's
// translation applies to it.
GeometryObjectPoint At(float x, float y, float z, int type)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    return p;
}

// Both jaws, the lower one moved, so values depend on the objects' matrices.
void AddJaws(Geometry& model)
{
    ZelkTest::AddTetrahedron(model, kUpperJaw, L"Maxilla");
    GeometryObject* lower = ZelkTest::AddTetrahedron(model, kLowerJaw, L"Mandible");
    lower->GetObjectParameters().lowerJaw = true;
    // Points on the lower jaw are stored in its own coordinates. A stored (4, 6, 3) therefore
    // measures from (4, 7.5, 1).
    lower->GetMoveableParameters().transformation.Translate(0.0f, 1.5f, -2.0f);
}

std::shared_ptr<Measurement> Tooth(Geometry& model, unsigned id)
{
    // Called for its effect on the map: it makes sure the id has an entry, and at() would throw
    // std::out_of_range without one. Later calls with the same id return the same measurement, so
    // tests may fetch it again instead of keeping it.
    GM::GetToothMeasurement(model, id);
    return MeasuringOf(model).GetToothMeasurements().at(static_cast<int>(id));
}

std::string Saved(Study& study)
{
    std::string bytes;
    // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
    // function that returns a string. A failed save is reported, and the caller still gets a
    // string.
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    // Fields that belong to the act of saving are taken out, so two saves of the same state
    // compare equal.
    return ZelkTest::WithoutSaveFields(bytes);
}

// Undo steps live in a singleton, so the history is emptied before and after each test.
class MeasurementFilesTest : public ::testing::Test {
protected:
    void SetUp() override { HistoryManager::Instance().Clear(); }
    void TearDown() override { HistoryManager::Instance().Clear(); }
};

// The tooth measurements the comparison picks: a width on each jaw, an arch length against the upper
// width and a point-to-line distance.
void PickToothMeasurements(Geometry& model)
{
    const auto upperWidth = Tooth(model, 49);
    GM::AddPoint(model, upperWidth, At(-17.0f, 2.0f, 1.0f, kUpperJaw), nullptr);
    GM::AddPoint(model, upperWidth, At(17.5f, 1.0f, 0.5f, kUpperJaw), nullptr);
    // The two points lie on different jaws, so this value depends on where the lower jaw stands,
    // unlike the upper width.
    const auto lowerWidth = Tooth(model, 20);
    GM::AddPoint(model, lowerWidth, At(1.0f, 2.0f, 3.0f, kLowerJaw), nullptr);
    GM::AddPoint(model, lowerWidth, At(4.0f, -2.0f, 3.5f, kUpperJaw), nullptr);
    // One point is enough for this kind; the measurement it refers to supplies the rest.
    GM::AddPoint(model, Tooth(model, 53), At(0.5f, 9.0f, 4.0f, kUpperJaw), nullptr);
    // The order of the picks has a meaning: the first two span the line and the third is the point
    // whose distance is taken.
    const auto toLine = Tooth(model, 111);
    GM::AddPoint(model, toLine, At(0.0f, 0.0f, 0.0f, kLowerJaw), nullptr);
    GM::AddPoint(model, toLine, At(10.0f, 0.0f, 0.0f, kLowerJaw), nullptr);
    GM::AddPoint(model, toLine, At(5.0f, 3.0f, 4.0f, kUpperJaw), nullptr);
}

} // namespace

TEST_F(MeasurementFilesTest, UndoAndRedoGiveByteEqualStudyFiles)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddJaws(model);
    // Both tooth measurements are made before the history is cleared and the first file is saved.
    // Otherwise their entries would first appear in the middle of the steps and blur what each
    // step changed.
    const auto width = Tooth(model, 49);
    const auto archLength = Tooth(model, 53);
    HistoryManager::Instance().Clear();

    // files[0] is the state before any step and files[k] the state after step k, so eleven steps
    // give twelve files.
    std::vector<std::string> files { Saved(study) };
    struct Step {
        const char* name;
        std::function<void()> apply;
    };
    // Steps build on each other. The second point completes the measurement made by the first, so
    // "create another" starts a new one, and "remove" at index 0 then takes the first and leaves
    // the second.
    const Step steps[] = {
        { "create", [&] { GM::AddPointToPointMeasurementPoint(model, At(1, 2, 3, kUpperJaw)); } },
        { "second point", [&] { GM::AddPointToPointMeasurementPoint(model, At(4, 6, 3, kLowerJaw)); } },
        { "rename", [&] { GM::SetName(model, MeasuringOf(model).GetMeasurements()[0], L"Overjet at 11"); } },
        { "hide", [&] { GM::SetVisible(model, MeasuringOf(model).GetMeasurements()[0], false); } },
        { "tooth point", [&] { GM::AddPoint(model, width, At(-17, 2, 1, kUpperJaw), nullptr); } },
        { "tooth point 2", [&] { GM::AddPoint(model, width, At(17, 2, 1, kUpperJaw), nullptr); } },
        { "drag", [&] { GM::MovePoint(model, width, 0, At(-16, 3, 1, kUpperJaw)); } },
        { "arch length", [&] { GM::AddPoint(model, archLength, At(0, 9, 4, kUpperJaw), nullptr); } },
        { "skip", [&] { GM::Skip(model, width, nullptr); } },
        { "create another", [&] { GM::AddPointToPointMeasurementPoint(model, At(7, 7, 7, kUpperJaw)); } },
        { "remove", [&] { GM::RemoveMeasurement(model, 0, nullptr); } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply();
        files.push_back(Saved(study));
        // An empty string here means the save gave nothing, and comparing such results would prove
        // nothing.
        ASSERT_FALSE(files.back().empty());
        EXPECT_NE(files.back(), files[files.size() - 2]) << "the step changed nothing in the file";
    }
    // Each step must be exactly one undo step, or the loops below would pair files with the wrong
    // step.
    ASSERT_EQ(HistoryManager::Instance().GetUndoCount(), static_cast<int>(std::size(steps)));
    // Runs backwards: with k = 11 it undoes "remove" and expects files[10], and with k = 1 it
    // undoes "create" and expects files[0]. Testing k > 0 before using k - 1 keeps the unsigned
    // index from wrapping.
    for (std::size_t k = std::size(steps); k > 0; --k) {
        SCOPED_TRACE(steps[k - 1].name);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(Saved(study), files[k - 1]) << "undo";
    }
    // Forward again: redoing steps[k - 1] must give files[k], the file saved when that step first
    // ran.
    for (std::size_t k = 1; k <= std::size(steps); ++k) {
        SCOPED_TRACE(steps[k - 1].name);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(Saved(study), files[k]) << "redo";
    }
}

TEST_F(MeasurementFilesTest, StudyAndLaboratoryFilesMeasureWhatWasPicked)
{
    Study picked(true);
    Geometry& model = *picked.GetGeometry(0);
    AddJaws(model);
    PickToothMeasurements(model);
    GM::AddPointToPointMeasurementPoint(model, At(1, 2, 3, kUpperJaw));
    // The measurement begun by the call above is still incomplete, so this point completes it; the
    // list holds one measurement afterwards.
    GM::AddPointToPointMeasurementPoint(model, At(4, 6, 3, kLowerJaw));

    // Every value the comparison expects, with the ids of the tooth measurements.
    const unsigned ids[] = { 49, 20, 53, 111 };
    std::map<unsigned, float> values;
    for (unsigned id : ids) {
        // Read before saving, so these are the values the loaded and the laboratory scene are held
        // against. The lower bound below keeps a zero from passing as a match.
        values[id] = GM::GetValue(model, *Tooth(model, id));
        EXPECT_GT(values[id], 0.5f) << "id " << id << " measures something";
    }
    // The line lies on the moved lower jaw, the point on the upper one: (5, 3, 4) from a line now at
    // y = 1.5, z = -2 is sqrt(1.5^2 + 6^2) away.
    EXPECT_NEAR(values[111], std::sqrt(1.5f * 1.5f + 36.0f), 1e-4f);
    // The points are (1, 2, 3) on the upper jaw and (4, 6, 3) on the lower one, which stands at
    // (4, 7.5, 1). The distance is sqrt(9 + 30.25 + 4), about 6.58, so a lost jaw translation
    // would show.
    const float freeValue = GM::GetValue(model, *MeasuringOf(model).GetMeasurements()[0]);

    // The study file.
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("picked.vexa"));
    picked.SetSavePath(path.toStdWString(), nullptr, true);
    ASSERT_TRUE(picked.SaveStudy());
    Study loaded(false);
    loaded.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    Geometry& fromStudy = *loaded.GetGeometry(0);
    for (unsigned id : ids) {
        SCOPED_TRACE(id);
        // Looks in the map directly. Tooth() would make a missing entry and so hide that the file
        // had lost it.
        const auto m = MeasuringOf(fromStudy).GetToothMeasurements().find(static_cast<int>(id));
        ASSERT_NE(m, MeasuringOf(fromStudy).GetToothMeasurements().end());
        EXPECT_EQ(m->second->GetMeasurementType(), Tooth(model, id)->GetMeasurementType());
        EXPECT_EQ(m->second->GetKind(), Tooth(model, id)->GetKind());
        EXPECT_NEAR(GM::GetValue(fromStudy, *m->second), values[id], 1e-4f);
    }
    ASSERT_EQ(MeasuringOf(fromStudy).GetMeasurements().size(), 1u);
    EXPECT_NEAR(GM::GetValue(fromStudy, *MeasuringOf(fromStudy).GetMeasurements()[0]), freeValue, 1e-4f);

    // The laboratory file keeps the point-to-point tooth measurements.
    std::ostringstream lab;
    // The header goes into the stream first, with the measurement chunk written after it; the
    // reader gets both as one buffer.
    ASSERT_TRUE(Zelk::Geometry::LabModelWriter::WriteHeader(lab, 3));
    ASSERT_TRUE(MeasuringOf(model).SaveZELKToothMeasurements(lab, Zelk::Geometry::LabModelReader::kChunkMeasurements, 0, 54, 0, 0, nullptr));
    const std::string bytes = lab.str();
    Zelk::Geometry::LabModel read;
    Zelk::Geometry::LabModelReader reader(read);
    ASSERT_TRUE(reader.LoadZELKBuffer(bytes.data(), bytes.size(), L"lab", nullptr, false));
    const Zelk::Geometry::OwnedScene fromLabOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& fromLab = *fromLabOwner;
    // The records name jaws by object type, and their values depend on the jaws' matrices. The new
    // scene therefore gets the same jaws, with the same translation, before the records are added.
    AddJaws(fromLab);
    MeasuringOf(fromLab).AddLabModelRecords(read);
    // Only the two widths are expected back here; the arch length and the point-to-line distance
    // are not point-to-point measurements.
    for (unsigned id : { 49u, 20u }) {
        SCOPED_TRACE(id);
        const auto m = MeasuringOf(fromLab).GetToothMeasurements().find(static_cast<int>(id));
        ASSERT_NE(m, MeasuringOf(fromLab).GetToothMeasurements().end());
        EXPECT_EQ(m->second->GetKind(), Tooth(model, id)->GetKind());
        EXPECT_NEAR(GM::GetValue(fromLab, *m->second), values[id], 1e-3f);
    }
}

TEST_F(MeasurementFilesTest, PAREntriesSurviveSaveAndLoad)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddJaws(model);
    Zelk::Measurements::PARIndexAnalyse* par = MeasuringOf(model).GetPARIndexAnalyse();
    ASSERT_NE(par, nullptr);
    // Scores set away from zero give the comparison something to lose; the third argument is the
    // one found again at index 2.
    par->SetRightBuccalOcclusion(1, 0, 2);
    par->SetCenterline(1);
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("par.vexa"));
    study.SetSavePath(path.toStdWString(), nullptr, true);
    ASSERT_TRUE(study.SaveStudy());
    Study loaded(false);
    loaded.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    const Zelk::Measurements::PARIndexAnalyse* read = MeasuringOf(*loaded.GetGeometry(0)).GetPARIndexAnalyse();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetScores(), par->GetScores());
    // Two lists of untouched defaults would also be equal, so one known score is checked by its
    // value.
    EXPECT_EQ(read->GetScores()[2], 2);
}

TEST_F(MeasurementFilesTest, ToothMeasurementReferencePointsSurviveSaveAndLoad)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddJaws(model);
    GM::AddPoint(model, Tooth(model, 126), At(1.0f, 2.0f, 3.0f, kUpperJaw), nullptr);
    GM::AddPoint(model, Tooth(model, 127), At(-4.0f, 5.5f, -1.0f, kLowerJaw), nullptr);
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("reference.vexa"));
    study.SetSavePath(path.toStdWString(), nullptr, true);
    ASSERT_TRUE(study.SaveStudy());
    Study loaded(false);
    loaded.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    Geometry& read = *loaded.GetGeometry(0);
    // Both jaws are covered: 126 was picked on the upper jaw and 127 on the lower one.
    for (const int id : { 126, 127 }) {
        SCOPED_TRACE(id);
        const auto found = MeasuringOf(read).GetToothMeasurements().find(id);
        ASSERT_NE(found, MeasuringOf(read).GetToothMeasurements().end());
        const Measurement& m = *found->second;
        const Measurement& picked = *Tooth(model, static_cast<unsigned>(id));
        EXPECT_EQ(m.GetMeasurementType(), Measurement::Type::ReferencePoint);
        EXPECT_EQ(m.GetKind(), picked.GetKind());
        ASSERT_TRUE(m.GetPoints()[0].defined);
        // Compared exactly and without the jaw's matrix: the stored object coordinates have to
        // come back, not the world position.
        EXPECT_EQ(m.GetPoints()[0].point.position, picked.GetPoints()[0].point.position);
        EXPECT_EQ(m.GetPoints()[0].point.objectType, picked.GetPoints()[0].point.objectType);
    }
}

TEST_F(MeasurementFilesTest, RunningTheScenesAnalysesAddsNoUndoStep)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddJaws(model);
    // Only this tooth gets a width, 8.5 from end to end, so the analyses have to run with the
    // other teeth unmeasured.
    GM::AddPoint(model, Tooth(model, 0), At(0, 0, 0, kUpperJaw), nullptr);
    GM::AddPoint(model, Tooth(model, 0), At(8.5f, 0, 0, kUpperJaw), nullptr);
    // Taken after the two picks, which record steps themselves; any growth from here on comes from
    // the analyses.
    const int steps = HistoryManager::Instance().GetUndoCount();
    // Runs twice, so the second pass works on whatever entries and state the first one left
    // behind.
    for (int run = 0; run < 2; ++run)
        for (Zelk::Measurements::Analyse* analyse : MeasuringOf(model).GetAnalyses())
            if (auto* bolton = dynamic_cast<Zelk::Measurements::BoltonAnalyse*>(analyse))
                bolton->Calculate();
            else if (auto* par = dynamic_cast<Zelk::Measurements::PARIndexAnalyse*>(analyse))
                par->Calculate();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    // Walks the whole map, including entries that the analyses may have added while running.
    for (const auto& entry : MeasuringOf(model).GetToothMeasurements()) {
        SCOPED_TRACE(entry.first);
        EXPECT_FALSE(entry.second->IsSkipped()) << "an unmeasured tooth is not absent";
    }
}

namespace {

// The parameter is a reference to an array of exactly three points, so a call with another number
// does not compile. The plane is returned so that a measurement can share it.
std::shared_ptr<Zelk::Measurements::CustomPlane> AddCustomPlane(Geometry& model, const Zelk::Math::Point (&p)[3])
{
    auto plane = std::make_shared<Zelk::Measurements::CustomPlane>();
    for (int k = 0; k < 3; ++k)
        plane->points[k] = { At(p[k].x, p[k].y, p[k].z, kUpperJaw), true };
    MeasuringOf(model).GetCustomPlanes().push_back(plane);
    return plane;
}

// Writes into the measurement and the scene's list directly, not through the editing functions, so
// picking order and refusals do not apply.
template <class T> std::shared_ptr<T> Picked(Geometry& model, const wchar_t* name, std::vector<GeometryObjectPoint> points)
{
    auto m = std::make_shared<T>();
    m->SetName(name);
    // Grows the list but never shrinks it. With no points given, as for the plane-to-plane kind,
    // the measurement keeps the slots it was built with; with more points than slots, room is made
    // before the loop writes.
    m->GetPoints().resize(std::max<std::size_t>(points.size(), m->GetPoints().size()));
    for (std::size_t i = 0; i < points.size(); ++i)
        m->GetPoints()[i] = { points[i], true };
    MeasuringOf(model).GetMeasurements().push_back(m);
    return m;
}

// One measurement of every kind the tools add, on the moved lower jaw where it matters.
void AddEveryKind(Geometry& model)
{
    using namespace Zelk::Measurements;
    // These three points span the plane z = 0, and the next three span y = z. The two planes meet
    // at 45 degrees, which gives the plane-to-plane measurement an angle that is neither 0 nor 90.
    const Zelk::Math::Point horizontal[3] = { { 0, 0, 0 }, { 0, 1, 0 }, { 1, 0, 0 } };
    const Zelk::Math::Point tilted[3] = { { 0, 0, 0 }, { 0, 1, 1 }, { 1, 0, 0 } };
    auto a = AddCustomPlane(model, horizontal);
    auto b = AddCustomPlane(model, tilted);
    // The order of these calls fixes the list indices that later tests use: overbite is 2, the
    // segment 5 and the area 6. A new kind belongs at the end, and the expected count of seven
    // must follow.
    Picked<AngleMeasurement>(model, L"angle", { At(4, 0, 0, kUpperJaw), At(0, 0, 0, kUpperJaw), At(0, 3, 0, kLowerJaw) });
    Picked<OverjetMeasurement>(model, L"overjet", { At(9, 9, 9, kUpperJaw), At(0, 2, 5, kUpperJaw), At(0, -1, 2, kLowerJaw) });
    Picked<OverbiteMeasurement>(model, L"overbite", { At(9, 9, 9, kUpperJaw), At(0, 2, 5, kUpperJaw), At(0, -1, 2, kLowerJaw) });
    // This kind takes its value from two planes, so it is given no points.
    auto p2p = Picked<PlaneToPlaneMeasurement>(model, L"planes", {});
    p2p->GetPlaneA().plane = a;
    p2p->GetPlaneB().plane = b;
    // With the jaw's translation the point stands at (3, 4.5, 2), which is 2 away from the plane z
    // = 0.
    auto p2plane = Picked<PointToPlaneMeasurement>(model, L"height", { At(3, 3, 4, kLowerJaw) });
    p2plane->GetPlane().plane = a;
    auto segment = Picked<SegmentMeasurement>(model, L"segment",
        { At(0, 0, 0, kUpperJaw), At(3, 0, 0, kUpperJaw), At(3, 4, 0, kLowerJaw) });
    // Both flags are set so that the file has to carry them: the loading test checks the finished
    // flag and IsComplete() on the segment it gets back.
    segment->SetAllFinished(true);
    segment->SetSkipped(true);
    // The corners form a 10 by 10 square around the origin at z = 4, which has to cover part of
    // the upper jaw for the area to be above zero.
    Picked<SegmentAreaMeasurement>(model, L"area",
        { At(-5, -5, 4, kUpperJaw), At(-5, 5, 4, kUpperJaw), At(5, 5, 4, kUpperJaw), At(5, -5, 4, kUpperJaw) });
}

} // namespace

TEST_F(MeasurementFilesTest, EveryKindMeasuresTheSameAfterSaveAndLoad)
{
    Study original(true);
    Geometry& model = *original.GetGeometry(0);
    AddJaws(model);
    AddEveryKind(model);
    std::vector<float> values;
    for (const auto& m : MeasuringOf(model).GetMeasurements())
        values.push_back(GM::GetValue(model, *m));
    // Guards the index 6 used next and ties the test to the seven kinds added above.
    ASSERT_EQ(values.size(), 7u);
    EXPECT_GT(values[6], 0.0f) << "the area covers part of the upper jaw";

    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("kinds.vexa"));
    original.SetSavePath(path.toStdWString(), nullptr, true);
    ASSERT_TRUE(original.SaveStudy());
    Study loaded(false);
    loaded.SetSourceStudyFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    Geometry& back = *loaded.GetGeometry(0);
    // An assertion, since the loop indexes both lists with the same i and relies on the file
    // keeping their order.
    ASSERT_EQ(MeasuringOf(back).GetMeasurements().size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Measurement& m = *MeasuringOf(back).GetMeasurements()[i];
        SCOPED_TRACE(QString::fromStdWString(m.GetName()).toStdString());
        EXPECT_EQ(m.GetMeasurementType(), MeasuringOf(model).GetMeasurements()[i]->GetMeasurementType());
        EXPECT_NEAR(GM::GetValue(back, m), values[i], 1e-4f);
        EXPECT_EQ(GM::GetDescription(back, m), GM::GetDescription(model, *MeasuringOf(model).GetMeasurements()[i]));
    }
    // The unchecked cast relies on index 5 being the segment; the loop above compares the type at
    // each index with that of the original.
    const auto& segment = static_cast<const Zelk::Measurements::SegmentMeasurement&>(*MeasuringOf(back).GetMeasurements()[5]);
    EXPECT_TRUE(segment.IsAllFinished());
    EXPECT_TRUE(segment.IsComplete());
}

TEST_F(MeasurementFilesTest, RemovalsAreUndoneByteForByte)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddJaws(model);
    AddEveryKind(model);
    // Index 2 is the overbite. Hidden, it must survive the removal of the visible measurements.
    MeasuringOf(model).GetMeasurements()[2]->SetVisible(false);
    HistoryManager::Instance().Clear();
    std::vector<std::string> files { Saved(study) };
    struct Step {
        const char* name;
        std::function<void()> apply;
    };
    const Step steps[] = {
        { "remove the selected area",
            [&] {
                // The selection is written straight into the scene's parameters, where
                // RemoveSelectedMeasurement finds it; index 6 is the area.
                SceneTest::EditParameters(model, [&](auto& p) { p.selectedMeasurement = 6; });
                GM::RemoveSelectedMeasurement(model);
            } },
        { "remove the visible ones", [&] { GM::RemoveVisibleMeasurements(model); } },
        { "remove a plane",
            [&] {
                // Index 1 is the tilted plane. The measurement that refers to it is already gone
                // at this point, removed with the visible ones.
                SceneTest::EditParameters(model, [&](auto& p) { p.selectedPlane = 1; });
                GM::RemoveSelectedPlane(model);
            } },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.apply();
        files.push_back(Saved(study));
        EXPECT_TRUE(files.back() != files[files.size() - 2]) << "the step changed nothing in the file";
    }
    // Of the seven, the area went first and five visible ones followed. The segment is among them:
    // being skipped does not make it hidden.
    EXPECT_EQ(MeasuringOf(model).GetMeasurements().size(), 1u) << "only the hidden overbite stays";
    // Compared as flags: a byte dump of two study files helps nobody.
    for (std::size_t k = std::size(steps); k > 0; --k) {
        SCOPED_TRACE(steps[k - 1].name);
        // Undoing the second step has to put back five measurements at their old places, since the
        // file keeps the order of the list.
        HistoryManager::Instance().Undo();
        EXPECT_TRUE(Saved(study) == files[k - 1]) << "undo";
    }
    // The same pairing as in the undo loop, read forwards: after redoing steps[k - 1] the study
    // must match files[k].
    for (std::size_t k = 1; k <= std::size(steps); ++k) {
        SCOPED_TRACE(steps[k - 1].name);
        HistoryManager::Instance().Redo();
        EXPECT_TRUE(Saved(study) == files[k]) << "redo";
    }
}
