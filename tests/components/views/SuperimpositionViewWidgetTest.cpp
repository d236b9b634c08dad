// The superimposition layout shown with a comparison study made from two generated cases, and
// with an ordinary study: the picks fill the two point lists, the actions follow them, Superimpose
// lays the moved model back onto the other, and the common transformation couples the cameras.
#include "components/views/ViewFixtures.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PointerDrag.h"

#include "support/SceneParameters.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/views/SuperimpositionViewWidget.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using Zelk::Components::GLWidget;
using Zelk::Components::SuperimpositionViewWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using Layout = SuperimpositionViewWidget;

namespace {

Zelk::Math::GeometryObjectPoint On(int type, const Point& at)
{
    Zelk::Math::GeometryObjectPoint point(at.x, at.y, at.z);
    point.objectType = type;
    return point;
}

constexpr int kFirstMaxilla = 0x20001;
constexpr int kSecondMaxilla = 0x20201;
constexpr int kLoadedModel = 0x20001;
const Point kLoadedCentre(0, 0, -3);
constexpr float kLoadedHalf = 14.0f;

class SuperimpositionProbe : public SuperimpositionViewWidget {
public:
    using SuperimpositionViewWidget::GetViewRect;
};

// The rigid move of the first case: 20 degrees about z, then 10 about x, then a shift.
Point Moved(const Point& p)
{
    const double a = 20.0 * M_PI / 180.0;
    const double b = 10.0 * M_PI / 180.0;
    const double x = p.x * std::cos(a) - p.y * std::sin(a);
    const double y = p.x * std::sin(a) + p.y * std::cos(a);
    const double z = p.z;
    return Point(float(x + 3.0), float(y * std::cos(b) - z * std::sin(b) - 2.0),
        float(y * std::sin(b) + z * std::cos(b) + 1.5));
}

Point MovedBack(const Point& q)
{
    const double a = 20.0 * M_PI / 180.0;
    const double b = 10.0 * M_PI / 180.0;
    const double x = q.x - 3.0, y = q.y + 2.0, z = q.z - 1.5;
    const double y1 = y * std::cos(b) + z * std::sin(b);
    const double z1 = -y * std::sin(b) + z * std::cos(b);
    return Point(
        float(x * std::cos(a) + y1 * std::sin(a)), float(-x * std::sin(a) + y1 * std::cos(a)), float(z1));
}

// A jaw as a box of edge 2h around c; moved, every corner and edge goes through Moved.
void AddJaw(Zelk::Studies::Study& study, int type, const Point& c, float h, bool moved)
{
    auto* object = new GeometryObject(study.GetCurrentGeometry(), false, NamedMatricesOf(study.GetCurrentGeometry()));
    ItemsOf(*study.GetCurrentGeometry()).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    const Point corner(c.x - h, c.y - h, c.z - h);
    const Point ends[3] = { Point(corner.x + 2 * h, corner.y, corner.z),
        Point(corner.x, corner.y + 2 * h, corner.z), Point(corner.x, corner.y, corner.z + 2 * h) };
    const Point from = moved ? Moved(corner) : corner;
    Vector edges[3];
    for (int i = 0; i < 3; ++i) {
        const Point to = moved ? Moved(ends[i]) : ends[i];
        edges[i] = Vector(to.x - from.x, to.y - from.y, to.z - from.z);
    }
    object->CreateBox(from, edges[0], edges[1], edges[2]);
    object->CalculateBoundBoxLimits();
    object->GetObjectParameters().color = Zelk::Geometry::Color(1, 1, 1, 1);
}

void AddCase(Zelk::Studies::Study& study, bool moved)
{
    AddJaw(study, 0, Point(0, 0, 6), 10.0f, moved);
    // The jaws overlap, so a pick at the middle of a view lands on one of them.
    AddJaw(study, 0x10000, Point(0, 0, -12), 10.0f, moved);
}

class SuperimpositionLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        Zelk::Studies::Study first(true);
        Zelk::Studies::Study second(true);
        AddCase(first, true);
        AddCase(second, false);
        ASSERT_TRUE(m_comparison.CreateComparisonModel(&first, &second));
        AddCase(m_ordinary, false);
        // A model loaded for superimposition, around the study's own.
        AddJaw(m_ordinary, kLoadedModel, kLoadedCentre, kLoadedHalf, false);
        m_layout.resize(800, 600);
        // Exposed, not activated: the clicks go straight to the views, and an activation would hand the
        // focus, and with it the active view, to the first view.
        m_layout.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_layout, ZelkTest::kEffectWaitMs));
        m_layout.EnsureViews();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        Show(&m_comparison);
    }
    void TearDown() override
    {
        m_layout.hide();
        HistoryManager::Instance().Clear();
    }

    void Show(Zelk::Studies::Study* study)
    {
        m_layout.SetStudy(study);
        QTest::qWait(20);
        m_layout.UpdateActions();
        HistoryManager::Instance().Clear();
    }
    GLWidget* View(Layout::ViewIndex index) const { return m_layout.GetView(index); }
    QAction* Action(Layout::ActionIndex index) const { return m_layout.GetAction(index); }
    Zelk::Geometry::Geometry& Scene() { return *m_layout.GetStudy()->GetCurrentGeometry(); }
    std::size_t Upper() { return ParametersOf(Scene()).GetParameters().superimpositionPoints.size(); }
    std::size_t Lower() { return ParametersOf(Scene()).GetParameters().superimpositionTargets.size(); }
    // A right click the given pixels off the view's centre, as the main window then refreshes.
    void Pick(Layout::ViewIndex index, int dx = 0, int dy = 0)
    {
        GLWidget* view = View(index);
        QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, view->rect().center() + QPoint(dx, dy));
        m_layout.UpdateActions();
    }
    // Triggers an action the way its tool button does: only while it is enabled.
    bool Trigger(Layout::ActionIndex index)
    {
        if (!Action(index)->isEnabled())
            return false;
        Action(index)->trigger();
        m_layout.UpdateActions();
        return true;
    }
    static void Wheel(GLWidget* view, int notches)
    {
        const QPointF at(view->rect().center());
        QWheelEvent wheel(at, QPointF(view->mapToGlobal(at.toPoint())), QPoint(), QPoint(0, 120 * notches),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }

    // A case with a CBCT volume: 200 mm of bright voxels around the models.
    void AddVolume(Zelk::Studies::Study& study)
    {
        Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
        constexpr unsigned kSize = 20;
        for (unsigned l = 0; l < kSize; ++l) {
            Zelk::Layers::Layer* layer = volume.AddLayer();
            ASSERT_TRUE(layer->Allocate(kSize, kSize, 16));
            for (unsigned i = 0; i < kSize * kSize; ++i)
                layer->GetSamples()[i] = 0x8000 + 1000;
        }
        volume.SetVoxelSize(10.0f, 10.0f, 10.0f);
        volume.RecalculateMinMax();
        volume.viewState.volumeRange[0] = 0x8000 + 500;
        volume.viewState.volumeRange[1] = 0xFFFF;
    }

    FakeUserDialogs m_dialogs;
    Zelk::Studies::Study m_comparison { false };
    Zelk::Studies::Study m_ordinary { true };
    Zelk::Studies::Study m_withVolume { true };
    SuperimpositionProbe m_layout;
};

TEST_F(SuperimpositionLayout, ThreeViewsAndTheToolBars)
{
    ASSERT_EQ(m_layout.GetViews().size(), 3u);
    for (GLWidget* view : m_layout.GetViews()) {
        EXPECT_EQ(view->GetInitialViewDirection(), GLWidget::Front);
        EXPECT_EQ(view->GetStudy(), &m_comparison);
        EXPECT_GE(view->width(), 200);
    }
    EXPECT_EQ(m_layout.GetViewState().activeGLWidget, View(Layout::ResultView));
    // Upper above lower on the left, the result view on the right, the tool bars above the lower view.
    const QPoint upper = View(Layout::UpperView)->mapTo(&m_layout, QPoint(0, 0));
    const QPoint lower = View(Layout::LowerView)->mapTo(&m_layout, QPoint(0, 0));
    const QPoint result = View(Layout::ResultView)->mapTo(&m_layout, QPoint(0, 0));
    EXPECT_EQ(upper, QPoint(0, 0));
    EXPECT_EQ(lower.x(), 0);
    EXPECT_GT(lower.y(), View(Layout::UpperView)->height() + m_layout.GetToolBar()->height() - 1);
    EXPECT_EQ(result.y(), 0);
    EXPECT_NEAR(result.x(), 400, 2);
    const QList<QAction*> placed = m_layout.GetToolBar()->actions();
    ASSERT_EQ(placed.size(), 4);
    EXPECT_EQ(placed[0]->text(), QStringLiteral("Superimpose"));
    EXPECT_EQ(placed[1]->text(), QStringLiteral("Clear points"));
    EXPECT_EQ(placed[2]->text(), QStringLiteral("Clear last point on upper view"));
    EXPECT_EQ(placed[3]->text(), QStringLiteral("Clear last point on lower view"));
    EXPECT_EQ(m_layout.GetOptionsToolBar()->actions().size(), 5);
    EXPECT_EQ(m_layout.GetToolBar()->iconSize(), QSize(64, 64));
    EXPECT_FALSE(m_layout.CanShowPlanes());
    EXPECT_FALSE(m_layout.AllowsObjectGizmo());
}

// Right clicks fill the list of their view; Superimpose needs three pairs or more, as many above
// as below.
TEST_F(SuperimpositionLayout, SuperimposeIsEnabledByEqualListsOfThreeOrMore)
{
    EXPECT_FALSE(Action(Layout::SuperimposeAction)->isEnabled());
    EXPECT_FALSE(Action(Layout::ClearPointsAction)->isEnabled());
    const int offsets[4] = { -30, 0, 30, 15 };
    for (int i = 0; i < 3; ++i)
        Pick(Layout::UpperView, offsets[i], offsets[i] / 2);
    ASSERT_EQ(Upper(), 3u);
    EXPECT_EQ(Lower(), 0u);
    EXPECT_TRUE(Action(Layout::ClearLastUpperAction)->isEnabled());
    EXPECT_FALSE(Action(Layout::ClearLastLowerAction)->isEnabled());
    for (int i = 0; i < 3; ++i)
        Pick(Layout::LowerView, offsets[i], offsets[i] / 2);
    ASSERT_EQ(Lower(), 3u);
    EXPECT_TRUE(Action(Layout::SuperimposeAction)->isEnabled()) << "3 and 3";
    Pick(Layout::LowerView, offsets[3], 0);
    ASSERT_EQ(Lower(), 4u);
    EXPECT_FALSE(Action(Layout::SuperimposeAction)->isEnabled()) << "3 and 4";
    EXPECT_FALSE(Action(Layout::SingleModeAction)->isEnabled()) << "no each-part mode in a comparison";

    ASSERT_TRUE(Trigger(Layout::ClearLastLowerAction));
    ASSERT_TRUE(Trigger(Layout::ClearLastLowerAction));
    ASSERT_TRUE(Trigger(Layout::ClearLastUpperAction));
    EXPECT_EQ(Upper(), 2u);
    EXPECT_EQ(Lower(), 2u);
    EXPECT_FALSE(Action(Layout::SuperimposeAction)->isEnabled()) << "2 and 2";
    ASSERT_TRUE(Trigger(Layout::ClearPointsAction));
    EXPECT_EQ(Upper() + Lower(), 0u);
    EXPECT_FALSE(Action(Layout::ClearPointsAction)->isEnabled());
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Upper() + Lower(), 4u) << "clearing is one step";
}

// Six landmarks of the moved case and their places on the other: Superimpose lays the first
// maxilla onto the second within 0.01 mm, and one undo puts it back.
TEST_F(SuperimpositionLayout, SuperimposeBringsTheMovedModelBackInOneUndoStep)
{
    const QPoint offsets[6] = { { -40, -30 }, { 40, -30 }, { 0, 0 }, { -40, 30 }, { 40, 30 }, { 10, -50 } };
    GeometryObject* moved = ItemsOf(Scene()).GetGeometryObjectOfType(kFirstMaxilla);
    GeometryObject* fixed = ItemsOf(Scene()).GetGeometryObjectOfType(kSecondMaxilla);
    ASSERT_NE(moved, nullptr);
    ASSERT_NE(fixed, nullptr);
    const auto world = [this](GeometryObject* object, unsigned vertex) {
        Point out;
        MeasurementsOf(&Scene())->GetGeometryObjectPointWorldPosition(
            On(object->GetType(), object->GetVertices()[vertex].position), out);
        return out;
    };
    for (const QPoint& offset : offsets) {
        const std::size_t before = Upper();
        Pick(Layout::UpperView, offset.x(), offset.y());
        ASSERT_EQ(Upper(), before + 1) << "the pick lands on the first case";
        // The lower view reports the same landmark on the second case.
        Point picked;
        ASSERT_TRUE(MeasurementsOf(&Scene())->GetGeometryObjectPointWorldPosition(
            ParametersOf(Scene()).GetParameters().superimpositionPoints.back(), picked));
        emit View(Layout::LowerView)
            ->GeometryObjectPointPicked(View(Layout::LowerView), On(kSecondMaxilla, MovedBack(picked)));
        emit View(Layout::LowerView)->FinishGeometryObjectPointPicked(View(Layout::LowerView));
        m_layout.UpdateActions();
    }
    EXPECT_TRUE(m_dialogs.warnings.isEmpty()) << m_dialogs.warnings.join('\n').toStdString();
    ASSERT_EQ(Lower(), 6u);
    std::vector<Point> start;
    for (unsigned i = 0; i < moved->GetVertexCount(); ++i)
        start.push_back(world(moved, i));
    HistoryManager::Instance().Clear();

    ASSERT_TRUE(Trigger(Layout::SuperimposeAction));
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    EXPECT_EQ(Upper() + Lower(), 0u);
    ASSERT_EQ(moved->GetVertexCount(), fixed->GetVertexCount());
    float worst = 0.0f;
    for (unsigned i = 0; i < moved->GetVertexCount(); ++i)
        worst = std::max(worst, world(moved, i).Distance(world(fixed, i)));
    EXPECT_LT(worst, 0.01f);

    HistoryManager::Instance().Undo();
    worst = 0.0f;
    for (unsigned i = 0; i < moved->GetVertexCount(); ++i)
        worst = std::max(worst, world(moved, i).Distance(start[i]));
    EXPECT_LT(worst, 1e-4f);
    EXPECT_EQ(Upper(), 6u) << "the undo brings the points back";
}

// A point of the lower list pressed in the lower view follows the mouse over the second model;
// the drag is one undo step.
TEST_F(SuperimpositionLayout, LowerPointDragsOverTheSecondModel)
{
    Pick(Layout::LowerView);
    ASSERT_EQ(Lower(), 1u);
    const Point before = ParametersOf(Scene()).GetParameters().superimpositionTargets[0].point;
    HistoryManager::Instance().Clear();
    GLWidget* lower = View(Layout::LowerView);
    const QPointF centre = lower->rect().center();
    ZelkTest::DragWithLeftButton(lower, centre, centre + QPointF(30, 15));
    ASSERT_EQ(Lower(), 1u);
    const Point after = ParametersOf(Scene()).GetParameters().superimpositionTargets[0].point;
    EXPECT_GT(after.Distance(before), 0.5f);
    EXPECT_EQ(Upper(), 0u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_LT(ParametersOf(Scene()).GetParameters().superimpositionTargets[0].point.Distance(before), 1e-5f);
}

// The second pair of the lower list is 15 mm longer than the upper one.
TEST_F(SuperimpositionLayout, PairsOfDifferentDistancesAreSuspicious)
{
    Pick(Layout::UpperView, -5, 0);
    Pick(Layout::UpperView, 5, 0);
    Pick(Layout::LowerView, -60, 0);
    EXPECT_TRUE(m_dialogs.warnings.isEmpty());
    Pick(Layout::LowerView, 60, 0);
    ASSERT_EQ(m_dialogs.warnings.size(), 1);
    EXPECT_TRUE(m_dialogs.warnings[0].startsWith(QStringLiteral("Suspicious points / ")))
        << m_dialogs.warnings[0].toStdString();
    EXPECT_TRUE(m_dialogs.warnings[0].contains(QStringLiteral("second compared study")));
    EXPECT_EQ(Lower(), 2u) << "the point stays";
}

// A wheel step in the lower view: with the common transformation both views zoom and one undo
// restores both; without it the upper view keeps its camera.
TEST_F(SuperimpositionLayout, CommonTransformationZoomsBothViewsInOneStep)
{
    GLWidget* upper = View(Layout::UpperView);
    GLWidget* lower = View(Layout::LowerView);
    const float upperZoom = upper->GetCameraState().zoom;
    const float lowerZoom = lower->GetCameraState().zoom;

    ASSERT_FALSE(Action(Layout::CommonTransformationAction)->isChecked());
    Wheel(lower, 1);
    EXPECT_GT(lower->GetCameraState().zoom, lowerZoom);
    EXPECT_EQ(upper->GetCameraState().zoom, upperZoom) << "not coupled";
    const float zoomed = lower->GetCameraState().zoom;
    HistoryManager::Instance().Clear();

    ASSERT_TRUE(Trigger(Layout::CommonTransformationAction));
    ASSERT_TRUE(Action(Layout::CommonTransformationAction)->isChecked());
    Wheel(lower, 1);
    Wheel(lower, 1);
    EXPECT_GT(lower->GetCameraState().zoom, zoomed);
    EXPECT_NEAR(upper->GetCameraState().zoom, upperZoom + 0.1f, 1e-5f);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the two notches merge";
    HistoryManager::Instance().Undo();
    EXPECT_EQ(lower->GetCameraState().zoom, zoomed);
    EXPECT_EQ(upper->GetCameraState().zoom, upperZoom);

    // The result view is never coupled.
    const float resultZoom = View(Layout::ResultView)->GetCameraState().zoom;
    Wheel(View(Layout::ResultView), 1);
    EXPECT_EQ(upper->GetCameraState().zoom, upperZoom);
    EXPECT_EQ(lower->GetCameraState().zoom, zoomed);
    EXPECT_GT(View(Layout::ResultView)->GetCameraState().zoom, resultZoom);
}

// Outside comparisons the sections are offered: the same section twice shows none again, in the
// lower and the result view, one undo step each.
TEST_F(SuperimpositionLayout, SectionActionsToggleInTheLowerAndResultViews)
{
    EXPECT_FALSE(Action(Layout::LeftSectionAction)->isEnabled()) << "no volume in a comparison";
    Show(&m_ordinary);
    const struct {
        Layout::ActionIndex action;
        int mode;
    } rows[] = { { Layout::LeftSectionAction, 1 }, { Layout::FrontSectionAction, 3 },
        { Layout::RightSectionAction, 2 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mode);
        ASSERT_TRUE(Trigger(row.action));
        EXPECT_EQ(View(Layout::LowerView)->GetCameraState().volumeSection, row.mode);
        EXPECT_EQ(View(Layout::ResultView)->GetCameraState().volumeSection, row.mode);
        EXPECT_EQ(View(Layout::UpperView)->GetCameraState().volumeSection, 0);
        EXPECT_TRUE(Action(row.action)->isChecked());
        ASSERT_TRUE(Trigger(row.action));
        EXPECT_EQ(View(Layout::LowerView)->GetCameraState().volumeSection, 0);
        EXPECT_EQ(View(Layout::ResultView)->GetCameraState().volumeSection, 0);
        EXPECT_FALSE(Action(row.action)->isChecked());
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 6);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(View(Layout::LowerView)->GetCameraState().volumeSection, 2);
    EXPECT_EQ(View(Layout::ResultView)->GetCameraState().volumeSection, 2);
}

// In an ordinary study a pick on the model in the lower view joins the lower list at its place.
TEST_F(SuperimpositionLayout, OrdinaryStudyPicksTheModelAboveAndItsPlaceBelow)
{
    Show(&m_ordinary);
    EXPECT_TRUE(Action(Layout::SingleModeAction)->isEnabled());
    Pick(Layout::UpperView);
    ASSERT_EQ(Upper(), 1u);
    EXPECT_LT(ParametersOf(Scene()).GetParameters().superimpositionPoints[0].objectType, 0x20000);
    Pick(Layout::LowerView);
    ASSERT_EQ(Lower(), 1u);
    // On the loaded model, which the lower view draws instead of the study's own.
    const Point t = ParametersOf(Scene()).GetParameters().superimpositionTargets[0].point;
    const float onBox = std::max({ std::fabs(t.x - kLoadedCentre.x), std::fabs(t.y - kLoadedCentre.y),
        std::fabs(t.z - kLoadedCentre.z) });
    EXPECT_NEAR(onBox, kLoadedHalf, 0.01f);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().superimpositionTargets[0].value, 0);
    EXPECT_EQ(Upper(), 1u);
    EXPECT_FALSE(Action(Layout::SingleModeAction)->isEnabled()) << "points are picked";
    EXPECT_FALSE(m_layout.IsVolumeShownIn(View(Layout::UpperView)));
    EXPECT_TRUE(m_layout.IsVolumeShownIn(View(Layout::LowerView)));
    EXPECT_TRUE(m_layout.IsVolumeShownIn(View(Layout::ResultView)));
    ASSERT_TRUE(Trigger(Layout::ClearPointsAction));
    ASSERT_TRUE(Trigger(Layout::SingleModeAction));
    EXPECT_TRUE(ParametersOf(Scene()).GetParameters().superimpositionSingleMode);
    EXPECT_TRUE(Action(Layout::SingleModeAction)->isChecked());
    HistoryManager::Instance().Undo();
    m_layout.UpdateActions();
    EXPECT_FALSE(Action(Layout::SingleModeAction)->isChecked());
}

// With a volume the lower view picks voxels: the upper point on the model, the lower in the volume
// that only the lower and the result view show.
TEST_F(SuperimpositionLayout, StudyWithVolumePicksTheModelAboveAndTheVolumeBelow)
{
    AddCase(m_withVolume, false);
    AddVolume(m_withVolume);
    Show(&m_withVolume);
    EXPECT_TRUE(Action(Layout::LeftSectionAction)->isEnabled());
    Pick(Layout::UpperView);
    ASSERT_EQ(Upper(), 1u);
    Pick(Layout::LowerView);
    ASSERT_EQ(Lower(), 1u);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().superimpositionTargets[0].value, 1000) << "a voxel, not a surface";
    EXPECT_EQ(Upper(), 1u);
    ASSERT_TRUE(Trigger(Layout::ClearPointsAction));
}

TEST_F(SuperimpositionLayout, TypeRangesPerView)
{
    struct Row {
        const char* name;
        Zelk::Studies::Study* study;
        bool single;
        unsigned ranges[3][2];
    };
    const unsigned all = 0xFFFFFFFEu;
    const Row rows[] = {
        { "comparison", &m_comparison, false, { { 0x20001, 0x20200 }, { 0x20201, 0x20400 }, { 0, all } } },
        { "own model", &m_ordinary, false, { { 0, 0x20000 }, { 0x20000, all }, { 0, all } } },
        { "each part separately", &m_ordinary, true, { { 0, all }, { 0, all }, { 0, all } } },
        { "no study", nullptr, false, { { 0, all }, { 0, all }, { 0, all } } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.study)
            SceneTest::EditParameters(
                *row.study->GetCurrentGeometry(), [&](auto& p) { p.superimpositionSingleMode = row.single; });
        Show(row.study);
        for (int index = 0; index < 3; ++index) {
            const GLWidget* view = View(static_cast<Layout::ViewIndex>(index));
            EXPECT_EQ(m_layout.GetFirstPickType(view), row.ranges[index][0]) << index;
            EXPECT_EQ(m_layout.GetLastPickType(view), row.ranges[index][1]) << index;
        }
    }
    // Without a study nothing is offered.
    EXPECT_FALSE(Action(Layout::CommonTransformationAction)->isEnabled());
    EXPECT_FALSE(Action(Layout::LeftSectionAction)->isEnabled());
}

TEST_F(SuperimpositionLayout, DoubleClickStaysInTheLayout)
{
    qRegisterMetaType<GLWidget*>();
    QSignalSpy doubleClicks(&m_layout, &Layout::ViewDoubleClick);
    ASSERT_TRUE(doubleClicks.isValid());
    for (GLWidget* view : m_layout.GetViews())
        QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, view->rect().center());
    EXPECT_EQ(doubleClicks.count(), 0);
}

// The result view keeps its corner axes when the settings switch them off in the other views.
TEST_F(SuperimpositionLayout, ResultViewShowsItsAxesAlways)
{
    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    const bool saved = general.showCoordinate;
    general.showCoordinate = false;
    // Red pixels of the sagittal axis, which starts an eighth of the view in from the lower left
    // corner and runs to the right in the front view.
    const auto redInCorner = [](GLWidget* view) {
        const QImage frame = view->RenderOffscreen(false);
        const int w = frame.width(), h = frame.height();
        int red = 0;
        for (int y = h - h / 8 - 3; y <= h - h / 8 + 3; ++y)
            for (int x = w / 8; x < w / 4; ++x)
                red += ViewFixtures::HueOf(frame.pixel(x, y)) == ViewFixtures::Hue::Red;
        return red;
    };
    const int result = redInCorner(View(Layout::ResultView));
    const int upper = redInCorner(View(Layout::UpperView));
    general.showCoordinate = saved;
    EXPECT_GT(result, 10);
    EXPECT_EQ(upper, 0);
}

// The picture keeps the views' arrangement: the upper view over the lower one, the result view
// beside them, each scaled by the picture's size over the layout's.
TEST_F(SuperimpositionLayout, ScreenShotPlacesTheThreeViews)
{
    const GLWidget* upper = View(Layout::UpperView);
    const GLWidget* lower = View(Layout::LowerView);
    const GLWidget* result = View(Layout::ResultView);
    EXPECT_EQ(m_layout.GetWidth(), upper->width() + result->width());
    EXPECT_EQ(m_layout.GetHeight(), result->height());
    EXPECT_EQ(m_layout.GetViewRect(upper), QRect(0, 0, upper->width(), upper->height()));
    EXPECT_EQ(m_layout.GetViewRect(lower), QRect(0, upper->height(), lower->width(), lower->height()));
    EXPECT_EQ(m_layout.GetViewRect(result), QRect(upper->width(), 0, result->width(), result->height()));
    std::unique_ptr<QImage> image(m_layout.ScreenShot(1000, 700));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(1000, 700));
}

} // namespace
