/*
 * Checks that tooth measurements are tied to the right teeth once a study has been saved and
 * loaded. Tetrahedra stand in for the jaw and teeth, and a measurement's tooth is read from the
 * objectType of its points. One test goes through a memory buffer, the other through a file on
 * disk. Both touch the process-wide undo history, so it is compared before and after a load or
 * cleared at the end.
 */
#include "StudyTestSupport.h"
#include "support/TempDir.h"

#include "../geometry/BracketFixtures.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using ZelkTest::AddTetrahedron;
using Zelk::Geometry::Geometry;
using Zelk::Math::Point;
using Zelk::Studies::Study;

namespace {

// Turns a two-digit tooth number into a running index, eight per quadrant, and asks for its object
// type: 14 gives 0 * 8 + 4 - 1 = 3, and 21 gives 8. The units digit must be 1 to 8, since 20 would
// give 7, the index of 18.
int ToothType(int fdi)
{
    return Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>((fdi / 10 - 1) * 8 + fdi % 10 - 1));
}

} // namespace

TEST(StudyLoadBindings, SeparateTeethGetTheirSegmentMeasurementsAndHeights)
{
    Study saved(true);
    Geometry* model = saved.GetGeometry(0);
    AddTetrahedron(*model, 0, L"Maxilla");
    for (int fdi : { 11, 12, 13, 14, 15, 16, 21, 22 })
        AddTetrahedron(*model, ToothType(fdi), L"Tooth");
    // Segment measurements as the segmentation left them, on the jaw.
    for (int id : { 32, 33, 34, 58, 59 }) {
        // Only position and the defined flag are set. The tooth types expected below are never
        // assigned here, so they have to come out of the save and load.
        auto segment = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        for (auto& p : segment->GetPoints()) {
            p.point.position = Point(1, 2, 3);
            p.defined = true;
        }
        model->GetToothMeasurements()[id] = segment;
    }
    // Tooth 14 has its bracket measured.
    Zelk::Brackets::ToothBracket* bracket = BracketFixtures::AddBracket(*model, 3);
    const Point points[4] = { Point(0, 0, 0), Point(0, 0, 8), Point(3, 0, 1), Point(3, 1, 6) };
    for (int k = 0; k < 4; ++k) {
        Zelk::Math::GeometryObjectPoint q;
        q.position = points[k];
        bracket->GetSettings().SetMeasurementPoint(q, k);
    }
    std::string bytes;
    ASSERT_TRUE(saved.SaveStudyToBuffer(bytes));

    // Taken after the setup, so steps added while building the study don't count against the load.
    const int steps = Zelk::History::HistoryManager::Instance().GetUndoCount();
    Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    Geometry* back = loaded.GetGeometry(0);
    // The order of the two teeth matters: 59 expects 21 on its first point and 11 on its second.
    const struct {
        int id;
        int first, second;
    } rows[] = { { 32, 15, 16 }, { 33, 13, 14 }, { 34, 11, 12 }, { 58, 11, 12 }, { 59, 21, 11 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        const auto& m = back->GetToothMeasurements().at(row.id);
        EXPECT_EQ(m->GetPoints()[0].point.objectType, ToothType(row.first));
        EXPECT_EQ(m->GetPoints()[1].point.objectType, ToothType(row.second));
    }
    // The height of tooth 14 lies on the tooth, and loading added no undo step.
    ASSERT_EQ(back->GetToothMeasurements().count(76 + 3), 1u);
    EXPECT_EQ(back->GetToothMeasurements().at(76 + 3)->GetPoints()[0].point.objectType, ToothType(14));
    EXPECT_EQ(Zelk::History::HistoryManager::Instance().GetUndoCount(), steps);
}

TEST(StudyLoadBindings, ALoadedCaseKeepsItsHeightsOnTheTeeth)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("heights.vexa"));
    {
        Study saved(true);
        Geometry* model = saved.GetGeometry(0);
        AddTetrahedron(*model, 0, L"Maxilla");
        AddTetrahedron(*model, 0x700, L"Gingiva");
        AddTetrahedron(*model, ToothType(14), L"Tooth 14");
        Zelk::Brackets::ToothBracket* bracket = BracketFixtures::AddBracket(*model, 3);
        const Point points[4] = { Point(0, 0, 0), Point(0, 0, 8), Point(3, 0, 1), Point(3, 1, 6) };
        for (int k = 0; k < 4; ++k) {
            Zelk::Math::GeometryObjectPoint q;
            q.position = points[k];
            bracket->GetSettings().SetMeasurementPoint(q, k);
        }
        saved.SetSavePath(path.toStdWString(), nullptr, false);
        ASSERT_TRUE(saved.SaveStudy());
    }
    Study loaded(false);
    loaded.SetSourceModelFile(path.toStdWString(), nullptr);
    ASSERT_TRUE(loaded.Load());
    int found = 0;
    // The height isn't assumed to be on a particular model, so all are searched. The count
    // afterwards keeps the test from passing when none has it.
    for (std::size_t i = 0; i < loaded.GetGeometryCount(); ++i) {
        const Geometry* model = loaded.GetGeometry(static_cast<unsigned>(i));
        const auto height = model->GetToothMeasurements().find(76 + 3);
        if (height == model->GetToothMeasurements().end())
            continue;
        ++found;
        EXPECT_EQ(height->second->GetPoints()[0].point.objectType, ToothType(14));
        EXPECT_EQ(height->second->GetPoints()[1].point.objectType, ToothType(14));
    }
    EXPECT_GT(found, 0);
    Zelk::History::HistoryManager::Instance().Clear();
}
