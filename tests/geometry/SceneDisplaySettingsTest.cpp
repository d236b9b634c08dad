/*
 * Drives the functions that switch what a scene displays, and some lookups beside them, and
 * compares the outcome with three records: the scene's stored parameters and state, the undo count
 * of the history manager, and the event names an observer collected. The history manager is shared
 * by the whole process, so the fixture clears it around each test, while scene and log are new
 * each time. Event lists are compared whole, so the order and the number of reports count as well
 * as their kind. The lookup tests need no scene and run without the fixture.
 */
#include "SceneEventLog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneDisplaySwitches.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/images/InternalImage.h"
#include "zelk/geometry/SceneDisplaySettings.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneDisplayState.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Events = std::vector<std::string>;
namespace Geo = Zelk::Geometry;

namespace {

class SceneDisplaySettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Steps left by an earlier test would shift the absolute counts checked below.
        HistoryManager::Instance().Clear();
        NotificationsOf(scene).AddObserver(&log);
    }
    // Runs before the members are destroyed, so the history lets go of its steps while the scene
    // still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    // Must stay declared before scene: members are initialised in this order, and the reference
    // binds to what the owner holds.
    Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    SceneTest::EventLog log;
};

} // namespace

TEST_F(SceneDisplaySettingsTest, UndoableSwitchesRecordAndReportAsTheirCallersNeed)
{
    // The curves are display switches: a step and a refresh on a change, nothing unchanged.
    Geo::SetShowCurves(scene, false);
    // Curves start hidden, so setting false is no change.
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    Geo::SetShowCurves(scene, true);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(log.events, (Events { "CC", "RP" }));
    // A separate flag with a step of its own, which makes two in total.
    Geo::SetShowCurvesInGlobalScope(scene, true);
    EXPECT_TRUE(ParametersOf(scene).GetParameters().showCurvesInGlobalScope);
    EXPECT_EQ(Steps(), 2);

    // The safety zones are a view no chunk keeps: an undo step only on a change, into a caller's
    // set too, and the study stays unmodified.
    HistoryManager::Instance().Clear();
    log.events.clear();
    Geo::SetShowImplantSafetyZones(scene, false, nullptr);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    auto set = std::make_unique<Zelk::History::HistorySet>();
    // With a set passed in, the step goes there and the manager's count stays 0, but the reports
    // are sent at once. No "MD" among them means that the study is not marked as modified.
    Geo::SetShowImplantSafetyZones(scene, true, set.get());
    EXPECT_EQ(Steps(), 0);
    EXPECT_EQ(log.events, (Events { "CC", "RP" }));
    // release() gives up the pointer's ownership as the manager takes the set; the Undo that
    // follows then reverts the switch through it.
    HistoryManager::Instance().AddHistorySet(set.release());
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(ParametersOf(scene).GetParameters().safetyZonesShown);
    // Drops what the undo itself reported. The zones are hidden again, so the next call is a real
    // change.
    log.events.clear();
    Geo::SetShowImplantSafetyZones(scene, true, nullptr);
    EXPECT_EQ(log.events, (Events { "CC", "RP" }));
}

TEST_F(SceneDisplaySettingsTest, SetupPictureOfTheSameIndexOnlyAsksForARefresh)
{
    // The index starts at -1, which means no picture. Passing -1 again changes no parameter, and
    // the true argument just raises the refresh flag.
    Geo::SetSetupPicture(scene, -1, true, nullptr);
    EXPECT_TRUE(DisplayOf(scene).GetDisplayState().setupPictureRefresh);
    EXPECT_EQ(Steps(), 0);
    EXPECT_TRUE(log.events.empty());
    EXPECT_FALSE(Geo::HasSetupPicture(scene));

    Geo::SetSetupPicture(scene, 2, false, nullptr);
    EXPECT_TRUE(Geo::HasSetupPicture(scene));
    // The false argument takes back the flag raised by the first call.
    EXPECT_FALSE(DisplayOf(scene).GetDisplayState().setupPictureRefresh);
    EXPECT_EQ(Steps(), 1);
    EXPECT_EQ(log.events, (Events { "MD", "CC", "RP" }));
    // A refresh: stored silently.
    log.events.clear();
    {
        // While this store-only change is in scope, the setter's own change makes no step and
        // sends nothing. The checks come after the closing brace, so they also cover the end of
        // the change.
        Zelk::Geometry::ParameterChange stored(ParametersOf(scene), nullptr, Zelk::Geometry::kStoreOnly);
        Geo::SetSetupPicture(scene, 3, true, nullptr);
    }
    EXPECT_EQ(ParametersOf(scene).GetParameters().setupPictureIndex, 3);
    EXPECT_EQ(Steps(), 1);
    EXPECT_TRUE(log.events.empty());
    HistoryManager::Instance().Undo();
    // Back to -1 and not to 2: the one recorded step went from -1 to 2, and the silent store of 3
    // added none.
    EXPECT_EQ(ParametersOf(scene).GetParameters().setupPictureIndex, -1);
}

TEST_F(SceneDisplaySettingsTest, MovementHandlesFollowTheKeysHeld)
{
    // The rows share one scene, so their order matters: the events expected in a row depend on the
    // handles the row before left. "shift alone" sends nothing because "ctrl alone" already
    // switched both off.
    const struct {
        const char* name;
        Qt::KeyboardModifiers keys;
        bool first;
        bool second;
        Events sent;
    } rows[] = {
        { "no key", Qt::NoModifier, true, false, { "GC" } },
        { "ctrl and shift", Qt::ControlModifier | Qt::ShiftModifier, false, true, { "GC" } },
        { "ctrl alone", Qt::ControlModifier, false, false, { "GC" } },
        // The same handles: the objects are not drawn again.
        { "shift alone", Qt::ShiftModifier, false, false, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        log.events.clear();
        Geo::UpdateGizmoFromKeyboard(scene, row.keys);
        EXPECT_EQ(log.events, row.sent);
        EXPECT_EQ(ParametersOf(scene).GetParameters().gizmoFlags[0], row.first);
        EXPECT_EQ(Geo::IsSecondGizmoFlagSet(scene), row.second);
        EXPECT_EQ(Geo::IsGizmoVisible(scene), row.first || row.second);
    }
    EXPECT_EQ(Steps(), 0);
}

TEST(SceneDisplayLookupsTest, NextToothAlongTheArchRunsFromTheSecondQuadrantRoundToTheFirst)
{
    // Each arch has 16 indices. For base 16 the walk is 31 down to 24, then 16 up to 23.
    for (const unsigned base : { 0u, 16u }) {
        SCOPED_TRACE(base);
        unsigned index = base + 15;
        std::vector<unsigned> walk { index };
        // The call moves index on in place and returns false at the end of the arch, leaving index
        // on the last tooth.
        while (Geo::GetNextToothAlongArch(index))
            walk.push_back(index);
        std::vector<unsigned> expected;
        for (unsigned i = 15; i >= 8; --i)
            expected.push_back(base + i);
        for (unsigned i = 0; i <= 7; ++i)
            expected.push_back(base + i);
        EXPECT_EQ(walk, expected);
        EXPECT_EQ(index, base + 7);
    }
    // The first index past both arches: refused and left unchanged.
    unsigned other = 32;
    EXPECT_FALSE(Geo::GetNextToothAlongArch(other));
    EXPECT_EQ(other, 32u);
}

TEST(SceneDisplayLookupsTest, SegmentAndPlane)
{
    // The plane is n . p + d = 0, so z - 2 = 0 gives d = -2. The first segment runs from z = 4 to
    // z = 0 and meets it halfway.
    const Vector n(0, 0, 1); // z = 2
    const double d = -2.0;
    EXPECT_EQ(Geo::IntersectSegmentWithPlane(n, d, Point(1, 1, 4), Point(1, 1, 0)), Point(1, 1, 2));
    // Parallel: far along (a - b) on the side the sign of n . b + d points to.
    EXPECT_EQ(Geo::IntersectSegmentWithPlane(n, d, Point(1, 0, 0), Point(0, 0, 0)), Point(100000, 0, 0));
    // Here n . b + d is 5 - 2 = 3, so x goes to -100000; in the case above it is 0 - 2 = -2 and x
    // goes to +100000.
    EXPECT_EQ(Geo::IntersectSegmentWithPlane(n, d, Point(1, 0, 5), Point(0, 0, 5)), Point(-100000, 0, 5));
}

TEST(SceneDisplayLookupsTest, HeightImageGreysOnlyValuesAboveTheThreshold)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    // A colour that is no grey, so a pixel left alone can be told from a written one.
    image.fill(qRgba(1, 2, 3, 4));
    const float values[3] = { 0.2f, 0.75f, 1.0f };
    Geo::FillHeightImage(0.5f, values, 3, 1, &image);
    EXPECT_EQ(image.pixel(0, 0), qRgba(1, 2, 3, 4));
    // 0.75 lies halfway between the threshold 0.5 and 1.0: 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(image.pixel(1, 0), qRgba(127, 127, 127, 255));
    EXPECT_EQ(image.pixel(2, 0), qRgba(255, 255, 255, 255));
    // A null image must be accepted; there is nothing to check but that the call returns.
    Geo::FillHeightImage(0.5f, values, 3, 1, nullptr);
    EXPECT_TRUE(Geo::IsUpperToothNumber(15));
    EXPECT_FALSE(Geo::IsUpperToothNumber(16));
}

TEST_F(SceneDisplaySettingsTest, GingivaGoesHalfTransparentOrStaysNearlyOpaqueWhileChangedModelsFade)
{
    using Settings = Zelk::ApplicationSettings::ApplicationSettings;
    const auto add = [this](int type) {
        auto* object = new Zelk::Geometry::GeometryObject(&scene, false, NamedMatricesOf(&scene));
        object->SetType(static_cast<unsigned>(type));
        ItemsOf(scene).AdoptObject(object);
        return object;
    };
    // The lower gingiva's type is the upper one's plus 0x10000. The plain 0x10000 lacks the 0x700
    // part and stands for an object that is no gingiva.
    Zelk::Geometry::GeometryObject* upper = add(0x700);
    Zelk::Geometry::GeometryObject* lower = add(0x10700);
    Zelk::Geometry::GeometryObject* jaw = add(0x10000);
    lower->SetVisible(false, nullptr);
    // Taken after the set-up, so steps made by adding or hiding objects do not count.
    const int steps = Steps();
    struct Row {
        bool fading;
        float expected;
    };
    for (const Row& row : { Row { false, 0.5f }, Row { true, 0.9f } }) {
        SCOPED_TRACE(row.fading);
        // Reset for each row, or the second would start from the 0.5 of the first.
        upper->GetObjectParameters().color.a = 1.0f;
        Settings::Instance().SetHideNotOriginal(row.fading);
        Geo::SetJawsTransparency(scene, 0.5f);
        EXPECT_FLOAT_EQ(upper->GetObjectParameters().color.a, row.expected);
        EXPECT_FLOAT_EQ(lower->GetObjectParameters().color.a, 1.0f) << "a hidden gingiva is left alone";
        EXPECT_FLOAT_EQ(jaw->GetObjectParameters().color.a, 1.0f) << "only the gingiva";
    }
    // The settings object outlives this test, so the option is switched off again for the tests
    // after it.
    Settings::Instance().SetHideNotOriginal(false);
    EXPECT_EQ(Steps(), steps) << "no undo step while dragging";
    float l = -1.0f, u = -1.0f;
    Geo::GetGingivaTransparency(scene, l, u);
    EXPECT_FLOAT_EQ(u, 0.9f);
    // The lower value goes back as it was read; the upper one rises from the 0.9 of the last row
    // to 1.
    Geo::SetGingivaTransparency(scene, l, 1.0f);
    EXPECT_FLOAT_EQ(upper->GetObjectParameters().color.a, 1.0f);
}

TEST_F(SceneDisplaySettingsTest, SetupStagePositionCountsTheIntermediateStages)
{
    struct Row {
        std::vector<std::uint32_t> stages;
        std::uint32_t current;
        unsigned position, count;
    };
    // Positions count from 1: stage 7 in { 4, 7, 9 } is 2 of 3. A current stage outside the list,
    // such as 5, gives position 0 but still the full count.
    const Row rows[] = { { {}, 3, 0, 0 }, { { 4, 7, 9 }, 7, 2, 3 }, { { 4, 7, 9 }, 5, 0, 3 }, { { 4 }, 4, 1, 1 } };
    for (const Row& row : rows) {
        ParametersOf(scene).GetTreatmentState().intermediateStageIds = row.stages;
        NamedMatricesOf(&scene)->GetNamedMatricesTable().finalId = row.current;
        // 99 is no expected result, so a 0 must have been written by the call.
        unsigned position = 99, count = 99;
        Geo::GetSetupStagePosition(scene, position, count);
        EXPECT_EQ(position, row.position);
        EXPECT_EQ(count, row.count);
    }
}

TEST_F(SceneDisplaySettingsTest, SwappingPicturesExchangesTwoEntriesOnly)
{
    // A reference to the scene's own list, so it shows each swap without being fetched again.
    const auto& pictures = RecordsOf(scene).GetInternalImages();
    auto* a = new Zelk::Images::InternalImage();
    auto* b = new Zelk::Images::InternalImage();
    // Index -1 appends, so a lands at 0 and b at 1.
    RecordsOf(scene).InsertInternalImage(a, -1);
    RecordsOf(scene).InsertInternalImage(b, -1);
    log.events.clear();
    Geo::SwapPictures(scene, 0, 1);
    EXPECT_EQ(pictures, (std::vector<Zelk::Images::InternalImage*> { b, a }));
    // With two entries, 2 is just past the end and -1 before the start; one bad index is enough to
    // leave the list as it is.
    for (const auto& outside : { std::pair { 0, 2 }, std::pair { -1, 0 } }) {
        Geo::SwapPictures(scene, outside.first, outside.second);
        EXPECT_EQ(pictures, (std::vector<Zelk::Images::InternalImage*> { b, a }));
    }
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(Steps(), 0);
}
