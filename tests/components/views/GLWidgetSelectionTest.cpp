#include "zelk/geometry/Geometry.h"
#include "support/ActiveWindow.h"
#include "support/SceneParameters.h"
#include "components/views/ViewFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using Zelk::Components::GLWidget;
using Zelk::Geometry::Color;
using Zelk::Math::Point;
using ViewFixtures::Hue;

namespace {

int CountIn(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    const QRect inside = area.intersected(image.rect());
    for (int j = inside.top(); j <= inside.bottom(); ++j)
        for (int i = inside.left(); i <= inside.right(); ++i)
            n += test(image.pixel(i, j)) ? 1 : 0;
    return n;
}

bool IsWhite(QRgb p) { return qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) > 230; }
bool IsYellow(QRgb p) { return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) < 80; }
bool IsPureRed(QRgb p) { return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60; }
bool IsPureGreen(QRgb p) { return qGreen(p) > 200 && qRed(p) < 60 && qBlue(p) < 60; }
bool IsGrey(QRgb p) { return qRed(p) > 90 && qRed(p) < 170 && qAbs(qRed(p) - qGreen(p)) < 10 && qAbs(qRed(p) - qBlue(p)) < 10; }

// The text rows of the upper left corner, from "Selected:" down.
QRect Row(int index) { return QRect(10, ViewFixtures::OverlayRowBaseline(index) - 10, 160, 11); }

// A central incisor of the upper jaw (FDI 11) as the only object, red.
class GLWidgetSelectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scene = m_study.GetGeometry(0);
        m_tooth = ViewFixtures::AddBox(*m_scene, kTooth, Point(0, 0, 0), 4.0f, Color(1, 0, 0, 1));
        m_tooth->SetNameValue(L"Incisor");
        // A tooth's own colour is its second one; the scene paints contact colours over it.
        m_tooth->GetObjectParameters().secondColor = Color(1, 0, 0, 1);
    }
    void Select() { m_scene->SelectGeometryItem(kTooth, true, nullptr); }

    static constexpr int kTooth = 11 << 8;
    Zelk::Studies::Study m_study { true };
    Zelk::Geometry::Geometry* m_scene = nullptr;
    Zelk::Geometry::GeometryObject* m_tooth = nullptr;
};

} // namespace

TEST_F(GLWidgetSelectionTest, SelectionDescriptionNamesTheObjectOrSaysNone)
{
    EXPECT_EQ(m_scene->GetSelectionDescription(), L"None");
    Select();
    EXPECT_EQ(m_scene->GetSelectionDescription(), L"Incisor");
}

// "Selected: " takes the first row whenever the view has a study, an owner and a scene, so the
// pick hint moves to the second row; a preview view shows neither the line nor moves the hint.
TEST_F(GLWidgetSelectionTest, SelectedLineTakesTheFirstRowOutsidePreviews)
{
    // Wide enough for the hint on one line.
    ViewFixtures::ShownLayout shown(&m_study, 520, 200);
    SceneTest::ArrangePickTool(*m_scene, PickTool::CoordinateSystemPoints);
    const QImage normal = shown.view->ScreenShot();
    shown.view->SetPreviewView(true);
    const QImage preview = shown.view->ScreenShot();
    shown.view->SetPreviewView(false);
    SceneTest::ArrangePickTool(*m_scene, PickTool::None);

    EXPECT_GT(CountIn(normal, Row(0), IsWhite), 20);
    EXPECT_GT(CountIn(normal, Row(1), IsWhite), 20) << "the hint on the second row";
    EXPECT_EQ(CountIn(normal, Row(2), IsWhite), 0);
    EXPECT_GT(CountIn(preview, Row(0), IsWhite), 20) << "the hint on the first row";
    EXPECT_EQ(CountIn(preview, Row(1), IsWhite), 0);
}

// The rotation text of the selected tooth takes the colour of its grade; the mouse help stands at
// the right edge.
TEST_F(GLWidgetSelectionTest, MovementTextsTakeTheColourOfTheirGrade)
{
    // Wide enough that the box stays clear of the text column.
    ViewFixtures::ShownLayout shown(&m_study, 800, 300);
    shown.view->SetShowSelectionInfo(true);
    Select();
    // Where the tooth stands now is its initial position, which its turns are measured from.
    Zelk::Geometry::NamedMatricesOf(m_scene)->InitializeNamedMatrices(nullptr);
    const auto& limits = Zelk::ApplicationSettings::ApplicationSettings::Instance().GetMovementThresholds();
    struct Case {
        const char* name;
        float rotation;
        std::function<bool(QRgb)> colour;
    };
    const Case cases[] = {
        { "within", limits.centralIncisorsRotationWarning * 0.5f, IsWhite },
        { "warning", (limits.centralIncisorsRotationWarning + limits.centralIncisorsRotationCritical) * 0.5f, IsYellow },
        { "critical", limits.centralIncisorsRotationCritical + 1.0f, IsPureRed },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Turned since its initial position about the upright through its middle.
        Zelk::Math::Matrix turned;
        turned.RotateZ(c.rotation);
        m_tooth->SetMatrix(turned);
        const QImage image = shown.view->ScreenShot();
        EXPECT_GT(CountIn(image, Row(1), c.colour), 15);
        const int width = image.width();
        EXPECT_GT(CountIn(image, QRect(width - 120, 35, 100, 50), IsWhite), 20) << "mouse help at the right";
        EXPECT_EQ(CountIn(image, QRect(width - 19, 35, 19, 60), IsWhite), 0) << "right edge at width - 20";
    }
    // Back where it stood the turn reads 0, in white.
    m_tooth->SetMatrix(Zelk::Math::Matrix());
    const QImage still = shown.view->ScreenShot();
    EXPECT_EQ(CountIn(still, Row(1), IsPureRed), 0);
    EXPECT_EQ(CountIn(still, Row(1), IsYellow), 0);
    EXPECT_GT(CountIn(still, Row(1), IsWhite), 15);
    shown.view->SetShowSelectionInfo(false);
}

// Holding exactly Ctrl shows a green cross at the selected item's pivot, Shift a circle of radius 90.
TEST_F(GLWidgetSelectionTest, CtrlOrShiftMarksTheSelectedPivot)
{
    ViewFixtures::ShownLayout shown(&m_study, 300, 300);
    Select();
    QWindow* window = shown.layout.window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QImage none = shown.view->ScreenShot();
    QTest::keyPress(window, Qt::Key_Control, Qt::ControlModifier);
    const QImage cross = shown.view->ScreenShot();
    QTest::keyRelease(window, Qt::Key_Control, Qt::NoModifier);
    QTest::keyPress(window, Qt::Key_Shift, Qt::ShiftModifier);
    const QImage circle = shown.view->ScreenShot();
    QTest::keyRelease(window, Qt::Key_Shift, Qt::NoModifier);

    // The pivot of an unmoved box lies at the origin, which the fitted camera puts in the middle.
    int count = 0;
    double x = 0, y = 0;
    EXPECT_FALSE(ViewFixtures::CentreOf(none, Hue::Green, x, y));
    ASSERT_TRUE(ViewFixtures::CentreOf(cross, Hue::Green, x, y, &count));
    EXPECT_NEAR(x, 150, 4);
    EXPECT_NEAR(y, 150, 4);
    EXPECT_GE(count, 60) << "two 40-pixel lines";
    EXPECT_LT(count, 200);
    ASSERT_TRUE(ViewFixtures::CentreOf(circle, Hue::Green, x, y, &count));
    EXPECT_GT(count, 400) << "a circle of radius 90";
    EXPECT_TRUE(IsPureGreen(circle.pixel(150 + 90, 150)) || IsPureGreen(circle.pixel(150 + 89, 150)));
}

// The cut prompt and the arch-centre prompts stand centred near the bottom in half-white.
TEST_F(GLWidgetSelectionTest, PickingPromptsStandCentredAtTheBottom)
{
    ViewFixtures::ShownLayout shown(&m_study, 400, 300);
    // The prompts are seen against the background.
    m_tooth->SetVisible(false, nullptr);
    const QRect bottom(0, 300 - 80, 400, 30);
    EXPECT_EQ(CountIn(shown.view->ScreenShot(), bottom, IsGrey), 0);

    m_scene->SetCutPositionHint(true);
    const QImage cut = shown.view->ScreenShot();
    m_scene->SetCutPositionHint(false);
    const int grey = CountIn(cut, bottom, IsGrey);
    EXPECT_GT(grey, 100);
    // Centred: as much on the left half as on the right.
    const int left = CountIn(cut, QRect(0, 220, 200, 30), IsGrey);
    EXPECT_NEAR(left, grey - left, grey / 4);

    m_scene->SetArchPositioningMode(0, true);
    const QImage arch = shown.view->ScreenShot();
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.archPositioningPoints[0] = Point(1, 2, 3); });
    const QImage second = shown.view->ScreenShot();
    for (int i = 0; i < 4; ++i)
        SceneTest::EditParameters(
            *m_scene, [&](auto& p) { p.archPositioningPoints[i] = Point(1, 2, 3 + i); });
    const QImage done = shown.view->ScreenShot();
    m_scene->SetArchPositioningMode(0, false);
    for (int i = 0; i < 4; ++i)
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.archPositioningPoints[i] = Point(); });
    EXPECT_GT(CountIn(arch, bottom, IsGrey), 100);
    EXPECT_GT(CountIn(second, bottom, IsGrey), 100);
    EXPECT_NE(CountIn(arch, bottom, IsGrey), CountIn(second, bottom, IsGrey)) << "the next prompt";
    EXPECT_EQ(CountIn(done, bottom, IsGrey), 0) << "all four points picked";
}

// The four arch-centre points of the upper jaw: large points in red, dark red, green and blue.
TEST_F(GLWidgetSelectionTest, ArchCentrePointsAreDrawnInTheirFourColours)
{
    // The upper points lie where the ruler writes its numbers, with their edges.
    auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
    const bool ruler = general.showRuler;
    general.showRuler = false;
    struct RulerBack {
        bool& shown;
        bool before;
        ~RulerBack() { shown = before; }
    } rulerBack { general.showRuler, ruler };
    ViewFixtures::ShownLayout shown(&m_study, 300, 300);
    // In front of the box and inside the fitted view.
    const Point at[4] = { Point(-2.5f, -8, 2.5f), Point(2.5f, -8, 2.5f), Point(-2.5f, -8, -2.5f), Point(2.5f, -8, -2.5f) };
    for (int i = 0; i < 4; ++i)
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.archPositioningPoints[i] = at[i]; });
    const QImage off = shown.view->ScreenShot();
    m_scene->SetArchPositioningMode(0, true);
    const QImage on = shown.view->ScreenShot();
    m_scene->SetArchPositioningMode(0, false);
    for (int i = 0; i < 4; ++i)
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.archPositioningPoints[i] = Point(); });

    const auto darkRed = [](QRgb p) { return qRed(p) > 100 && qRed(p) < 150 && qGreen(p) < 30 && qBlue(p) < 30; };
    EXPECT_EQ(CountIn(off, off.rect(), IsPureGreen), 0);
    Zelk::Math::Matrix view;
    shown.view->GetViewMatrix(view, true, true, true);
    const std::function<bool(QRgb)> colours[4] = { IsPureRed, darkRed, IsPureGreen,
        [](QRgb p) { return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60; } };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Point p = at[i];
        p.Transform(view);
        const int x = static_cast<int>(150 + 150 * p.x), y = static_cast<int>(150 - 150 * p.y);
        // A point of size 20 covers about 400 pixels around its centre, over the red box too.
        EXPECT_GT(CountIn(on, QRect(x - 9, y - 9, 18, 18), colours[i]), 250);
    }
}

// While the cut window is open a half-black square stands in the vertical plane through the z axis
// and the cut point, darkening what lies behind it.
TEST_F(GLWidgetSelectionTest, CutPlaneDarkensWhatLiesBehindIt)
{
    // Front view: the plane y = 0 through the cut point (10, 0, 0) covers x from 0 to 20 and hides
    // the right half of the box behind it (at y = 10), seen from the front as its left half.
    m_tooth->SetVisible(false, nullptr);
    ViewFixtures::AddBox(*m_scene, 1, Point(0, 10, 0), 4.0f, Color(0, 0, 1, 1));
    ViewFixtures::ShownLayout shown(&m_study, 300, 300);
    const QImage open = [&] {
        m_scene->SetCutWindowMode(true);
        m_scene->SetCutPosition(Point(10, 0, 0));
        const QImage image = shown.view->ScreenShot();
        m_scene->SetCutWindowMode(false);
        return image;
    }();
    const QImage closed = shown.view->ScreenShot();
    m_scene->SetCutPosition(Point());
    double cx = 0, cy = 0;
    ASSERT_TRUE(ViewFixtures::CentreOf(closed, Hue::Blue, cx, cy));
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    const auto blue = [](const QImage& image, int px, int py) { return qBlue(image.pixel(px, py)); };
    const int sides[2] = { x - 8, x + 8 };
    int darker = 0;
    for (int side : sides) {
        EXPECT_GT(blue(closed, side, y), 100);
        if (blue(open, side, y) < blue(closed, side, y) * 0.75)
            ++darker;
        else
            EXPECT_EQ(blue(open, side, y), blue(closed, side, y));
    }
    EXPECT_EQ(darker, 1) << "one half of the box lies behind the square";
}

// The set-up slider shows in the set-up work modes only, outside previews, with the scene's step;
// moving it sets the step as one undo step.
TEST_F(GLWidgetSelectionTest, SetupSliderFollowsTheWorkModeAndSetsTheStep)
{
    ViewFixtures::ShownLayout shown(&m_study, 400, 300);
    Zelk::Components::Slider* slider = shown.view->GetSetupSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->minimum(), 0);
    EXPECT_EQ(slider->maximum(), 1000);
    struct Row {
        WorkMode mode;
        bool preview;
        bool shown;
    };
    const Row rows[] = { { WorkMode::Default, false, false }, { WorkMode::Segmentation, false, true },
        { WorkMode::Aligners, false, true }, { WorkMode::AutoSetup, false, true },
        { WorkMode::AutoSetup, true, false }, { WorkMode::Analysis, false, false } };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.mode) << (row.preview ? " preview" : ""));
        m_scene->SetWorkMode(row.mode);
        shown.view->SetPreviewView(row.preview);
        shown.view->ScreenShot();
        EXPECT_EQ(slider->isVisible(), row.shown);
    }
    shown.view->SetPreviewView(false);
    EXPECT_EQ(slider->width(), 200) << "half the view";
    EXPECT_EQ(slider->height(), 9) << "3 % of the view";
    EXPECT_EQ(slider->x(), 400 / 2 - 200 / 2) << "centred";

    m_scene->SetWorkMode(WorkMode::Segmentation);
    m_scene->SetSetupTranslationStep(400);
    shown.view->ScreenShot();
    EXPECT_EQ(slider->value(), 400);
    EXPECT_EQ(m_scene->GetSetupStepState().translationStep, 400) << "showing the step sets nothing";

    Zelk::History::HistoryManager& history = Zelk::History::HistoryManager::Instance();
    history.Clear();
    // The slider arms for one undo step when it takes the focus; the view's window is not active
    // here, so the focus arrives as the event itself.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(slider, &focusIn);
    emit slider->sliderPressed();
    slider->setValue(600);
    slider->setValue(700);
    EXPECT_EQ(m_scene->GetSetupStepState().translationStep, 700);
    EXPECT_EQ(m_scene->GetSetupStepState().sliderStep, 700);
    ASSERT_EQ(history.GetUndoCount(), 1) << "one drag, one undo step";
    history.Undo();
    EXPECT_EQ(m_scene->GetSetupStepState().translationStep, 400);
    m_scene->SetWorkMode(WorkMode::Default);
}

TEST(GLWidgetActionsTest, RetranslateSetsTheActionTexts)
{
    GLWidget view(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    QStringList texts;
    QList<int> directions;
    for (QAction* action : view.findChildren<QAction*>()) {
        texts << action->text();
        if (action->data().isValid())
            directions << action->data().toInt();
    }
    for (const char* text : { "Back", "Front", "Top", "Bottom", "Left", "Right", "Set note", "Set picture",
             "Set newest note", "Set oldest note", "Set minimal tooth distance", "Set tooth mesial stripping",
             "Set tooth distal stripping" })
        EXPECT_TRUE(texts.contains(QLatin1String(text))) << text;
    EXPECT_EQ(directions, (QList<int> { 5, 4, 2, 3, 0, 1 }));
}

namespace {

int TextRows(const QImage& image, int most)
{
    int rows = 0;
    for (int i = 0; i < most; ++i)
        rows += CountIn(image, Row(i), IsWhite) > 15 ? 1 : 0;
    return rows;
}

// Lines of white text in the left column, wherever their baselines fall: runs of pixel rows
// holding white, parted by at least one empty pixel row.
int TextLines(const QImage& image)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 30; y < image.height(); ++y) {
        const bool white = CountIn(image, QRect(10, y, 160, 1), IsWhite) > 0;
        lines += white && !inLine ? 1 : 0;
        inLine = white;
    }
    return lines;
}

} // namespace

// The articulator's values stand below the selection texts of an item that moves with the
// mandible, each only when it is not at rest, and the condyle turned around by the articulator's mode.
TEST_F(GLWidgetSelectionTest, ArticulatorLinesFollowTheMandibleSelection)
{
    ViewFixtures::ShownLayout shown(&m_study, 800, 400);
    shown.view->SetShowSelectionInfo(true);
    Select();
    struct Case {
        const char* name;
        bool lowerJaw;
        float protrusion;
        float opening;
        int rotateAround;
        float left;
        float right;
        int extraRows;
    };
    const Case cases[] = {
        { "at rest", true, 0.0f, 0.0f, 1, 0.0f, 0.0f, 0 },
        { "protrusion and left condyle", true, 1.5f, 0.0f, 1, 2.5f, 3.5f, 2 },
        { "opening and right condyle", true, 0.0f, -4.0f, 2, 2.5f, 3.5f, 2 },
        { "below the threshold", true, 0.0005f, -0.0005f, 1, 0.0005f, 3.5f, 0 },
        { "three values, mode 1", true, 1.5f, 2.0f, 1, 2.5f, 3.5f, 3 },
        { "upper jaw", false, 1.5f, 2.0f, 1, 2.5f, 3.5f, 0 },
    };
    shown.view->ScreenShot();
    int atRest = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_tooth->GetMoveableParameters().lowerJaw = c.lowerJaw;
        SceneTest::EditParameters(*m_scene, [&c](auto& p) {
            p.articulator.condylesProtrusion = c.protrusion;
            p.articulator.openingAngle = c.opening;
            p.articulator.rotateAround = c.rotateAround;
            p.articulator.leftCondyleRotationAngle = c.left;
            p.articulator.rightCondyleRotationAngle = c.right;
        });
        const int rows = TextLines(shown.view->ScreenShot());
        if (atRest < 0)
            atRest = rows;
        EXPECT_EQ(rows, atRest + c.extraRows);
    }
    EXPECT_GE(atRest, 1) << "the selected line";
    SceneTest::EditParameters(*m_scene, [](auto& p) { p.articulator = Zelk::Geometry::ArticulatorState(); });
    shown.view->SetShowSelectionInfo(false);
}

// With collisions shown a view of a layout always says so; a found contact says it once more, with
// or without a layout.
TEST_F(GLWidgetSelectionTest, CollisionLinesFollowTheCollisionDisplay)
{
    {
        ViewFixtures::ShownLayout shown(&m_study, 400, 300);
        EXPECT_EQ(TextRows(shown.view->ScreenShot(), 6), 1) << "the selected line alone";
        SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionShown(true); });
        SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(2); });
        EXPECT_EQ(TextRows(shown.view->ScreenShot(), 6), 2);
        m_tooth->SetCollisionContact(12 << 8, 0.1f, 0.0f);
        EXPECT_EQ(TextRows(shown.view->ScreenShot(), 6), 3);
        SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(1); });
        EXPECT_EQ(TextRows(shown.view->ScreenShot(), 6), 1) << "distance colouring is no collision display";
        SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(2); });
    }
    GLWidget bare(nullptr, nullptr, GLWidget::Front, 1.0f, 0);
    bare.resize(400, 300);
    ASSERT_TRUE(ZelkTest::ShowActive(&bare));
    bare.SetStudy(&m_study, GLWidget::Front);
    const QImage withContact = bare.ScreenShot();
    m_tooth->RemoveCollisionContact(12 << 8);
    const QImage without = bare.ScreenShot();
    EXPECT_EQ(TextRows(withContact, 6), 1);
    EXPECT_GT(CountIn(withContact, Row(0), IsWhite), 15) << "no selected line without a layout";
    EXPECT_EQ(TextRows(without, 6), 0);
    SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionShown(false); });
    SceneTest::Quietly(ParametersOf(*m_scene), [&](auto& s) { s.SetOcclusionDisplayKind(0); });
}
