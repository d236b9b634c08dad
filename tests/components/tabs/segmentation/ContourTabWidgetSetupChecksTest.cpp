// The set-up page's checks and movement switches, each triggered from the page's own controls: the
// collision and stripping switches, the occlusion update, the pivots, the bone restriction, the plane
// of rotation and the 3D arch curves; and the values the refresh shows for the selection.
#include "zelk/geometry/Geometry.h"
#include "geometry/SceneEventLog.h"
#include "geometry/SceneFixtures.h"
#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/math/Plane.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using Zelk::Components::ContourTabWidget;
using Zelk::Geometry::Color;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// The scene is a set-up copy holding teeth 3 and 4. The undo history and the application settings
// are singletons that outlive a test, so the fixture cleans both up; otherwise one test's switches
// and undo steps would reach the next.
class SetupChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Scene().SetSetupCopy(true);
        m_tooth = SceneFixtures::AddBracketMeasuredTooth(Scene(), 3);
        m_neighbour = SceneFixtures::AddBracketMeasuredTooth(Scene(), 4);
        Scene().InitializeNamedMatrices(nullptr);
        // The log is attached before the tab exists, so it also hears events raised by SetStudy
        // and the first refresh. The camera count of 0 in the alignment test therefore covers
        // those as well.
        Scene().AddObserver(&m_log);
        m_tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
        m_tab->SetStudy(&m_study);
        m_tab->UpdateComponents(&m_study);
    }
    void TearDown() override
    {
        // The tab goes first, while the study it was given still lives. The log must then be
        // detached by hand: members are destroyed in reverse order, so m_log dies before m_study
        // and the scene would be left with a dangling observer.
        m_tab.reset();
        Scene().RemoveObserver(&m_log);
        HistoryManager::Instance().Clear();
        // Clearing the history does not take a setting back, because settings lie outside it (see
        // the stripping test). They are switched off one by one here.
        auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
        settings.SetBiomechanicsPlane(false);
        settings.SetScrewMovement(false);
        settings.SetShowStrippingForAllTeeth(false);
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    // Looks the control up by its Qt object name and type, at any depth below the tab. The result
    // is null when nothing matches, so names here must equal the page's object names exactly.
    template <class T> T* Find(const char* name) { return m_tab->findChild<T*>(QLatin1String(name)); }
    // The action as the user finds it in the page's tool bar: shown and enabled.
    QAction* ToolBarAction(const char* name)
    {
        // EXPECT is used because gtest's ASSERT macros need a void function. A hidden or disabled
        // action is reported under its name and the test goes on.
        auto* action = Find<QAction>(name);
        EXPECT_TRUE(action->isVisible() && action->isEnabled()) << name;
        return action;
    }
    // Selects through the scene's parameters, not through the page. The selection is a type code
    // and not a pointer, so it is unambiguous only while one object has that type. The closing
    // refresh lets the page read the new selection.
    void Select(Zelk::Geometry::GeometryObject* object)
    {
        const int type = object->GetType();
        SceneTest::EditParameters(Scene(), [type](auto& p) {
            p.selectionIsObject = true;
            p.selectedObjectType = type;
        });
        m_tab->UpdateComponents(&m_study);
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    // Declared first and so destroyed last: the teeth pointers, the log and the tab all refer to
    // this study's scene.
    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::GeometryObject* m_tooth = nullptr;
    Zelk::Geometry::GeometryObject* m_neighbour = nullptr;
    SceneTest::EventLog m_log;
    std::unique_ptr<ContourTabWidget> m_tab;
};

} // namespace

TEST_F(SetupChecks, CollisionDetectionOffTurnsEveryTeethWhiteAgain)
{
    const Color red { 1.0f, 0.0f, 0.0f, 1.0f };
    const Color white { 1.0f, 1.0f, 1.0f, 1.0f };
    QAction* detect = ToolBarAction("DetectCollisionAction");
    detect->trigger();
    EXPECT_TRUE(Scene().GetParameters().collisionDetection);
    // The refresh must leave the action checked, since trigger() flips the checked state and the
    // second trigger below has to mean "off".
    m_tab->UpdateComponents(&m_study);
    EXPECT_TRUE(detect->isChecked());
    // An earlier collision left both teeth red.
    for (auto* tooth : { m_tooth, m_neighbour })
        tooth->GetObjectParameters().color = red;
    // The red was written straight into the teeth, with no real collision behind it. White
    // afterwards shows that switching off resets the colours itself, whatever left them changed.
    detect->trigger();
    EXPECT_FALSE(Scene().GetParameters().collisionDetection);
    for (auto* tooth : { m_tooth, m_neighbour })
        EXPECT_TRUE(tooth->GetObjectParameters().color == white);
}

TEST_F(SetupChecks, TheStrippingSettingFollowsTheBoxWhileOnlyTheScenesFlagIsUndone)
{
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    auto* stripping = Find<QCheckBox>("ShowStrippingForAllTeethCheckBox");
    ASSERT_TRUE(stripping->isVisibleTo(m_tab.get()) && stripping->isEnabled());
    const int undo = UndoCount();
    // One click writes two places, the scene's flag and the application setting, but adds a single
    // undo step.
    stripping->click();
    EXPECT_TRUE(Scene().GetParameters().strippingForAllTeeth);
    EXPECT_TRUE(settings.GetShowStrippingForAllTeeth());
    EXPECT_EQ(UndoCount(), undo + 1);
    // From here the two differ: the scene's flag is false again and the setting is still true.
    // That difference lets the refresh below prove which of them the box shows.
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Scene().GetParameters().strippingForAllTeeth);
    EXPECT_TRUE(settings.GetShowStrippingForAllTeeth());
    // The refresh shows the scene's flag and leaves the setting alone.
    m_tab->UpdateComponents(&m_study);
    EXPECT_FALSE(stripping->isChecked());
    EXPECT_TRUE(settings.GetShowStrippingForAllTeeth());
}

TEST_F(SetupChecks, TheOcclusionUpdateSwitchIsOneUndoStepPerChange)
{
    QAction* occlusion = ToolBarAction("AutomaticallyUpdateOcclusionAction");
    const int undo = UndoCount();
    occlusion->trigger();
    EXPECT_TRUE(Scene().GetParameters().automaticOcclusionUpdate);
    EXPECT_EQ(UndoCount(), undo + 1);
    HistoryManager::Instance().Undo();
    EXPECT_FALSE(Scene().GetParameters().automaticOcclusionUpdate);
    // The refresh shows the undone state, so the next click switches it on again.
    m_tab->UpdateComponents(&m_study);
    EXPECT_FALSE(occlusion->isChecked());
    // trigger() flips the action's own checked state. If the refresh had left it checked after the
    // undo, this would switch the update off.
    occlusion->trigger();
    EXPECT_TRUE(Scene().GetParameters().automaticOcclusionUpdate);
}

TEST_F(SetupChecks, ThePivotSwitchesShowWithThePlaneBoxAndChooseEachObjectsPivot)
{
    EXPECT_FALSE(Find<QAction>("UseSecondPivotPointAction")->isVisible());
    // The click shows the pivot actions, which ToolBarAction below requires to be visible. The
    // plane setting behind the box is reset in TearDown.
    Find<QCheckBox>("BiomechnicPlaneCheckBox")->click();
    const struct {
        const char* action;
        // The value of currentPoint while the switch is on; both switches return it to 1 when
        // turned off.
        int pivotOn;
    } rows[] = {
        { "UseSecondPivotPointAction", 2 },
        { "MoveAdditionalCORAction", 3 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        QAction* pivot = ToolBarAction(row.action);
        const int undo = UndoCount();
        pivot->trigger();
        EXPECT_TRUE(pivot->isChecked());
        // No object is selected in this test, yet the tooth's pivot changes, so the switch does
        // not depend on a selection.
        EXPECT_EQ(m_tooth->GetMoveableParameters().currentPoint, row.pivotOn);
        pivot->trigger();
        EXPECT_EQ(m_tooth->GetMoveableParameters().currentPoint, 1);
        EXPECT_EQ(UndoCount(), undo + 2);
    }
}

TEST_F(SetupChecks, TheBoneRestrictionIsTheScenesAndTheRefreshShowsIt)
{
    QAction* restrict = ToolBarAction("RestrictMovementAction");
    const int undo = UndoCount();
    restrict->trigger();
    EXPECT_TRUE(Scene().IsMovementRestricted());
    // Unlike the occlusion switch, the restriction is not recorded: the count stays the same, and
    // only a second trigger takes it back.
    EXPECT_EQ(UndoCount(), undo);
    m_tab->UpdateComponents(&m_study);
    EXPECT_TRUE(restrict->isChecked());
    restrict->trigger();
    EXPECT_FALSE(Scene().IsMovementRestricted());
}

TEST_F(SetupChecks, AligningTheViewNeedsThreePlanePointsOfTheSelection)
{
    auto* align = Find<QPushButton>("AlignViewToPlaneButton");
    // Counts the log's "Camera" entries only, so other events, such as those a selection may
    // raise, do not disturb the result.
    const auto cameraCalls = [this] { return std::count(m_log.events.begin(), m_log.events.end(), "Camera"); };
    // Nothing selected, then a tooth of two plane points: the views stay.
    align->click();
    Select(m_tooth);
    m_tooth->GetRidgePoints(2) = { Point(0, 0, 0), Point(1, 0, 0) };
    align->click();
    EXPECT_EQ(cameraCalls(), 0);
    // The plane z = 0: the views look along its normal, at zoom 1, and nothing is recorded.
    m_tooth->GetRidgePoints(2) = { Point(1, 0, 0), Point(0, 1, 0), Point(0, 0, 0) };
    const int undo = UndoCount();
    align->click();
    // ASSERT, because the zoom and rotation read below mean something only once a camera event has
    // filled them in.
    ASSERT_EQ(cameraCalls(), 1);
    EXPECT_FLOAT_EQ(m_log.cameraZoom, 1.0f);
    EXPECT_EQ(UndoCount(), undo);
    // The plane z = 0 seen from above with p2 -> p1 (the y axis) upwards: rows (-1, 0, 0), (0, 0, 1)
    // and (0, 1, 0), whose angles are 90, 0 and 180 degrees.
    EXPECT_NEAR(m_log.cameraRotation.x, 90.0f, 1e-3f);
    EXPECT_NEAR(m_log.cameraRotation.y, 0.0f, 1e-3f);
    // A turn of -180 degrees is the same as one of 180, so the sign is dropped.
    EXPECT_NEAR(std::fabs(m_log.cameraRotation.z), 180.0f, 1e-3f);
}

TEST_F(SetupChecks, MovingTheArchPointsOnThePlaneFlattensBothCurves)
{
    Zelk::Arches::ArchCurve* upper = Scene().GetUpperArchCurve();
    Zelk::Arches::ArchCurve* lower = Scene().GetLowerArchCurve();
    // The ends and the middle point span the plane z = 4y / 15. At y = 10 that is z = 2.67, so the
    // second and fourth points, with z = 0, start about 2.58 away from it and must move.
    upper->Points = { Point(-20, 0, 0), Point(-10, 10, 0), Point(0, 15, 4), Point(10, 10, 0), Point(20, 0, 0) };
    lower->Points = { Point(-20, 0, -5), Point(0, 15, -1), Point(20, 0, -5) };
    Find<QPushButton>("Move3DArchPointToPlaneButton")->click();
    Zelk::Math::Plane plane;
    // The plane is taken from the curve after the click. The check therefore demands that the five
    // points share a plane, not that particular ones stayed where they were.
    plane.SetByPoints(upper->Points.front(), upper->Points.back(), upper->Points[2]);
    for (const Point& p : upper->Points)
        EXPECT_NEAR(plane.GetDistance(p), 0.0, 1e-4);
    // Three points lie in their own plane already.
    EXPECT_FLOAT_EQ(lower->Points[1].z, -1.0f);
}

TEST_F(SetupChecks, TheSelectionsBiomechanicsAreShownForAnyObject)
{
    auto& values = m_tooth->GetObjectParameters();
    values.momentForceRatio = 8.5f;
    values.rotationCenterDistance = 1.25f;
    // The vector is shown with two decimals. 0.125 is exact in binary and so a true tie, which the
    // label must round up to 0.13; -2.5 is padded to -2.50, while the ratio and the distance keep
    // their short form.
    values.biomechanicsVector = Zelk::Math::Vector(1.0f, -2.5f, 0.125f);
    // Selected only after the values are set, because the refresh inside Select is what fills the
    // labels.
    Select(m_tooth);
    EXPECT_EQ(Find<QLabel>("BiomechanicLabel2")->text(), QStringLiteral("M/F: 8.5 mm"));
    EXPECT_EQ(Find<QLabel>("BiomechanicLabel1")->text(), QStringLiteral("COR <-> AXIS: 1.25 mm"));
    // The height is not set in this test; it comes from the measured tooth that the fixture
    // builds.
    EXPECT_EQ(Find<QLabel>("BiomechanicLabel3")->text(), QStringLiteral("ToothHeight: 2 mm"));
    EXPECT_EQ(Find<QLabel>("BiomechanicLabel4")->text(), QStringLiteral("VECTOR X: 1.00 Y:-2.50 Z:0.13"));
    EXPECT_TRUE(Find<QAction>("ShowOnlySelectedToothAction")->isEnabled());
}
