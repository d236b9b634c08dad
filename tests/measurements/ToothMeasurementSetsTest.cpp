#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/GeometryToothMeasurementSets.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/PhantomTeeth.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "support/SceneParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::ToothBracket;
using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;
namespace GM = Zelk::Geometry::GeometryMeasurements;

namespace {

int IndexOf(int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; }

// A tooth record centred at x along the arch: its measurement points span the plane x = const,
// its two reference points (the contact points) lie half a millimetre to either side of it. Without
// contact points the record is the one the segmentation leaves: none of them taken.
void AddRecord(Geometry& scene, int fdi, float x, bool contactPoints = true)
{
    auto bracket = std::make_unique<ToothBracket>(Zelk::Geometry::BracketsOf(&scene), IndexOf(fdi), 0);
    BracketSettings& s = bracket->GetSettings();
    s.measurementPoints[0] = Point(x, 0, 0);
    s.measurementPoints[1] = Point(x, 1, 0);
    s.measurementPoints[2] = Point(x, 0, 1);
    if (contactPoints) {
        s.SetReferencePoint(GeometryObjectPoint(x + 0.5f, 0, 0), 0);
        s.SetReferencePoint(GeometryObjectPoint(x - 0.5f, 0, 0), 1);
    }
    AppliancesOf(scene).SetToothBracket(IndexOf(fdi), std::move(bracket));
}

float Length(const Geometry& scene, int id)
{
    const auto& table = MeasuringOf(scene).GetToothMeasurements();
    const auto found = table.find(id);
    if (found == table.end())
        return -1.0f;
    const auto& p = found->second->GetPoints();
    return p[0].point.position.Distance(p[1].point.position);
}

GeometryObjectPoint At(float x, float y, float z, int type = 0)
{
    GeometryObjectPoint p(x, y, z);
    p.objectType = type;
    return p;
}

class ToothMeasurementSetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_parSegments = Settings::Instance().GetGeneral().createParIndexSegments;
    }
    void TearDown() override
    {
        Settings::Instance().ChangeGeneral().createParIndexSegments = m_parSegments;
        HistoryManager::Instance().Clear();
    }
    void MeasureWidth(int id, const Point& a, const Point& b)
    {
        SceneTest::EditParameters(m_scene, [&](auto& p) { p.toothMeasurementId = id; });
        EXPECT_TRUE(GM::AddToothMeasurementPoint(m_scene, At(a.x, a.y, a.z)));
        EXPECT_TRUE(GM::AddToothMeasurementPoint(m_scene, At(b.x, b.y, b.z)));
    }

    Zelk::Geometry::OwnedScene m_sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& m_scene = *m_sceneOwner;
    bool m_parSegments = false;
};

} // namespace

TEST_F(ToothMeasurementSetsTest, LundstromSegmentsTakeTheNeighbourWhenATeethIsMissing)
{
    // 17 is missing: S1 starts at 16's far side; S2 spans 15 and 14 (13 and 12 missing there).
    AddRecord(m_scene, 16, 0);
    AddRecord(m_scene, 15, 10);
    AddRecord(m_scene, 14, 20);
    AddRecord(m_scene, 36, 0);
    AddRecord(m_scene, 34, 20);
    GM::AddLundstromMeasurements(m_scene);
    EXPECT_NEAR(Length(m_scene, 136), 20.0f, 1e-5f);
    const auto& table = MeasuringOf(m_scene).GetToothMeasurements();
    ASSERT_TRUE(table.count(136));
    EXPECT_EQ(table.at(136)->GetName(), L"TM_LUNDSTROM_S1");
    EXPECT_EQ(table.at(136)->GetKind(), 2);
    EXPECT_EQ(table.at(136)->GetPoints()[0].point.objectType, 0);
    // S2 needs 13 or 12 at its far end.
    EXPECT_FALSE(table.count(137));
    // A lower segment lies on the lower jaw.
    ASSERT_TRUE(table.count(142));
    EXPECT_EQ(table.at(142)->GetKind(), 3);
    EXPECT_EQ(table.at(142)->GetPoints()[1].point.objectType, 0x10000);
    EXPECT_NEAR(Length(m_scene, 142), 20.0f, 1e-5f);
}

TEST_F(ToothMeasurementSetsTest, WithoutTheFirstMolarsTheFirstSegmentIsLeftAsItWas)
{
    AddRecord(m_scene, 15, 10);
    AddRecord(m_scene, 14, 20);
    AddRecord(m_scene, 13, 30);
    GM::AddLundstromMeasurements(m_scene);
    const auto& table = MeasuringOf(m_scene).GetToothMeasurements();
    EXPECT_FALSE(table.count(136));
    ASSERT_TRUE(table.count(137));
    EXPECT_NEAR(Length(m_scene, 137), 20.0f, 1e-5f);
}

// Teeth only segmented have records but no contact points: they give no segment, where the load
// made one of no length that the analysis counted as measured (the whole width sum as crowding). A
// tooth without contact points leaves the contact to its neighbour.
TEST_F(ToothMeasurementSetsTest, LundstromSegmentsComeOnlyFromTeethWithTheirContactPoints)
{
    const auto segment = [](const wchar_t* name, const Point& a, const Point& b) {
        auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        m->SetName(name);
        m->GetPoints()[0] = { At(a.x, a.y, a.z), true };
        m->GetPoints()[1] = { At(b.x, b.y, b.z), true };
        return m;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<int, bool>> teeth; // FDI number, with its contact points
        // What S1 (id 136) held before the load.
        std::shared_ptr<Zelk::Measurements::Measurement> held;
        float length; // S1 after the load, -1 for none
    };
    const Case cases[] = {
        { "segmented teeth", { { 17, false }, { 16, false }, { 15, false }, { 14, false } }, nullptr, -1.0f },
        { "the neighbours without theirs", { { 17, false }, { 16, true }, { 15, true }, { 14, false } }, nullptr, 11.0f },
        { "all with theirs", { { 17, true }, { 16, true }, { 15, true }, { 14, true } }, nullptr, 19.0f },
        // A study saved after an earlier load holds its segment of no length: it goes.
        { "made of no length before", { { 16, false }, { 15, false } },
            segment(L"TM_LUNDSTROM_S1", Point(), Point()), -1.0f },
        // The user's own measurement of the segment stays, whoever made it first.
        { "measured by the user", { { 16, false }, { 15, false } }, segment(L"", Point(), Point(17, 0, 0)), 17.0f },
        { "measured again by the user", { { 16, false }, { 15, false } },
            segment(L"TM_LUNDSTROM_S1", Point(), Point(16, 0, 0)), 16.0f },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zelk::Geometry::OwnedScene owner = Zelk::Geometry::MakeScene();
        Geometry& scene = *owner;
        // 17 at 0 and 14 at 20 along the arch, 16 and 15 between them: S1 spans 19 mm from 17's
        // contact point to 14's, 11 mm from 16's to 15's.
        const float at[] = { 0, 5, 15, 20 };
        for (const auto& [fdi, contacts] : c.teeth)
            AddRecord(scene, fdi, at[17 - fdi], contacts);
        if (c.held)
            MeasuringOf(scene).GetToothMeasurements()[136] = c.held;
        GM::AddLundstromMeasurements(scene);
        EXPECT_NEAR(Length(scene, 136), c.length, 1e-5f);
        EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements().count(137), 0u);
    }
}

// The program's own phantom teeth stand in a whole arch, each touching its neighbours: a segment
// reaches from the contact before its first tooth to the contact after its second, so it is as long
// as those two teeth are wide. It took the neighbours' far contacts, four teeth long. The lower
// second molars stand 2 mm off the first ones and are left out: S7 and S12 end at the first molars'
// own contacts.
TEST_F(ToothMeasurementSetsTest, LundstromSegmentsOfThePhantomArchSpanTheirTwoTeeth)
{
    Zelk::Geometry::OwnedScene owner = Zelk::Geometry::MakeScene();
    Geometry& scene = *owner;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int tooth = 1; tooth <= (quadrant <= 2 ? 7 : 6); ++tooth) {
            const int fdi = quadrant * 10 + tooth;
            const Zelk::Geometry::PhantomToothPoints* row = Zelk::Geometry::FindPhantomToothPoints(fdi > 30 ? fdi + 256 : fdi);
            ASSERT_NE(row, nullptr) << fdi;
            auto bracket = std::make_unique<ToothBracket>(Zelk::Geometry::BracketsOf(&scene), IndexOf(fdi), 0);
            BracketSettings& s = bracket->GetSettings();
            for (int k = 0; k < row->measurementPointCount; ++k)
                s.measurementPoints[k] = row->measurementPoints[k];
            s.SetReferencePoint(GeometryObjectPoint(row->firstWidthPoint.x, row->firstWidthPoint.y, row->firstWidthPoint.z), 0);
            s.SetReferencePoint(GeometryObjectPoint(row->secondWidthPoint.x, row->secondWidthPoint.y, row->secondWidthPoint.z), 1);
            AppliancesOf(scene).SetToothBracket(IndexOf(fdi), std::move(bracket));
        }
    const auto width = [](int fdi) {
        const Zelk::Geometry::PhantomToothPoints* row = Zelk::Geometry::FindPhantomToothPoints(fdi > 30 ? fdi + 256 : fdi);
        return row->firstWidthPoint.Distance(row->secondWidthPoint);
    };
    GM::AddLundstromMeasurements(scene);
    const std::pair<int, std::pair<int, int>> segments[] = { { 136, { 16, 15 } }, { 137, { 14, 13 } },
        { 138, { 12, 11 } }, { 139, { 21, 22 } }, { 140, { 23, 24 } }, { 141, { 25, 26 } }, { 142, { 36, 35 } },
        { 143, { 34, 33 } }, { 144, { 32, 31 } }, { 145, { 41, 42 } }, { 146, { 43, 44 } }, { 147, { 45, 46 } } };
    for (const auto& [id, teeth] : segments) {
        SCOPED_TRACE(id);
        // Neighbours' contact points lie within a millimetre of each other, and the chord over two
        // teeth of the curved arch is a little shorter than their widths.
        EXPECT_NEAR(Length(scene, id), width(teeth.first) + width(teeth.second), 1.5f);
    }
}

TEST_F(ToothMeasurementSetsTest, ParSegmentsJoinTheNearestEndsAndFollowARemeasuredWidth)
{
    Settings::Instance().ChangeGeneral().createParIndexSegments = false;
    MeasureWidth(4, Point(0, 0, 0), Point(7, 0, 0));
    MeasureWidth(5, Point(8, 0, 0), Point(18, 0, 0));
    EXPECT_FALSE(MeasuringOf(m_scene).GetToothMeasurements().count(54));

    Settings::Instance().ChangeGeneral().createParIndexSegments = true;
    MeasureWidth(5, Point(8, 0, 0), Point(18, 0, 0));
    ASSERT_TRUE(MeasuringOf(m_scene).GetToothMeasurements().count(54));
    EXPECT_NEAR(Length(m_scene, 54), 1.0f, 1e-5f);
    const int steps = HistoryManager::Instance().GetUndoCount();

    // Measured again, the width's near end moved: the segment follows in the same undo step.
    MeasureWidth(5, Point(18, 0, 0), Point(9.5f, 0, 0));
    EXPECT_NEAR(Length(m_scene, 54), 2.5f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 2);
    HistoryManager::Instance().Undo();
    EXPECT_NEAR(Length(m_scene, 54), 1.0f, 1e-5f);
}

TEST_F(ToothMeasurementSetsTest, ParSegmentsAcrossTheMidlineAndTheWholeTable)
{
    Settings::Instance().ChangeGeneral().createParIndexSegments = true;
    SceneTest::EditParameters(m_scene, [&](auto& p) { p.toothMeasurementId = 8; });
    // Widths of 21 (id 8), 11 (id 0), 41 (id 24) and 31 (id 16), set directly.
    struct Width {
        int id;
        Point a, b;
    };
    const Width widths[] = {
        { 8, Point(1, 0, 0), Point(9, 0, 0) },
        { 0, Point(-1, 0, 0), Point(-9, 0, 0) },
        { 24, Point(1, 0, -5), Point(6, 0, -5) },
        { 16, Point(-0.5f, 0, -5), Point(-6, 0, -5) },
    };
    for (const Width& w : widths)
        MeasureWidth(w.id, w.a, w.b);
    auto set = std::make_unique<Zelk::History::HistorySet>();
    GM::CalculateParIndexSegments(m_scene, set.get());
    EXPECT_NEAR(Length(m_scene, 59), 2.0f, 1e-5f);
    EXPECT_NEAR(Length(m_scene, 70), 1.5f, 1e-5f);
    EXPECT_EQ(MeasuringOf(m_scene).GetToothMeasurements().at(70)->GetKind(), 3);
    EXPECT_FALSE(MeasuringOf(m_scene).GetToothMeasurements().count(58));
}

TEST_F(ToothMeasurementSetsTest, AReadLaboratoryModelGetsItsParSegments)
{
    Settings::Instance().ChangeGeneral().createParIndexSegments = true;
    Zelk::Geometry::LabModel lab;
    const float ends[2][2] = { { 0.0f, 7.0f }, { 8.0f, 18.0f } };
    for (int k = 0; k < 2; ++k) {
        Zelk::Geometry::LabToothMeasurement width;
        width.kind = 2;
        width.visible = true;
        for (int i = 0; i < 2; ++i) {
            width.points[i].position = Point(ends[k][i], 0, 0);
            width.points[i].defined = true;
        }
        lab.toothMeasurements[4 + k] = width;
    }
    Zelk::Geometry::AddLabModelToScene(lab, m_scene);
    EXPECT_NEAR(Length(m_scene, 54), 1.0f, 1e-5f);
    // The load is no step the user can undo.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
}
