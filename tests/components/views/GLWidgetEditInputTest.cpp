/*
 * Drives the view's editing input with synthetic mouse, wheel and slider events and checks the
 * scene, the gingiva's opacity and the undo count. Pixels are not hard-coded where they matter: a
 * test projects a scene point or scans the view for a handle, and draws first where that depends
 * on the last paint. Menus and dialogs block the event that opens them, so their answers are
 * queued as timers before the click, with a second timer nested in the first for a dialog opened
 * from a menu. TearDown resets the settings, key state and handlers, which outlive the fixture.
 */
#include "zelk/geometry/GeometryObjectScene.h"
#include "components/views/ViewFixtures.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/StudyTabTools.h"
#include "zelk/utils/KeyboardState.h"
#include "support/BoxAttachmentShape.h"
#include "support/SceneParameters.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Geometry::WorkMode;

using Zelk::Components::GLWidget;
using Zelk::Geometry::GeometryObject;
using Zelk::History::HistoryManager;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
namespace Attach = Zelk::Geometry::AttachmentsOnTeeth;
namespace Dialogs = Zelk::Components::AttachmentDialogCommands;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// Tooth 21 as a red box of edge 10 at the origin and the upper gingiva beside it, seen from the
// front in a 201 x 201 view.
class GLWidgetEditInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window's answer to a double click and a moved attachment.
        Dialogs::RegisterViewHandler();
        scene = m_study.GetGeometry(0);
        // The size given is half an edge, so 5 makes the box reach from -5 to 5 on each axis. The
        // gingiva, with 2 around x = 30, spans 28 to 32 and does not touch it.
        tooth = ViewFixtures::AddBox(*scene, kTooth, Point(), 5.0f, Zelk::Geometry::Color(1, 0, 0, 1));
        gingiva = ViewFixtures::AddBox(*scene, 0x700, Point(30, 0, 0), 2.0f, Zelk::Geometry::Color(0, 1, 0, 1));
        m_shown = std::make_unique<ViewFixtures::ShownLayout>(&m_study, 201, 201);
        ASSERT_TRUE(m_shown->exposed);
        view = m_shown->view;
        view->SetViewDirection(GLWidget::Front, false);
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        // These settings belong to the process, not the fixture. They are reset here and not at
        // the end of the tests that change them, because a failed ASSERT leaves a test early.
        Settings::Instance().SetCustomGizmosDesign(true);
        Zelk::Utils::KeyboardState::Instance().SetPressed(Qt::Key_Alt, false);
        // A test's dialog handler captures that test's local counter by reference, so it must not
        // stay installed after the test has returned.
        Dialogs::SetDialog(nullptr);
        Zelk::Brackets::AttachmentShapeSource::SetProvider(nullptr);
        m_shown.reset();
        HistoryManager::Instance().Clear();
    }
    int Steps() const { return HistoryManager::Instance().GetUndoCount(); }

    // The tooth number sits above the low byte of the id: 21 << 8 is 0x1500, and the neighbour 22
    // << 8 is 0x1600.
    static constexpr int kTooth = 21 << 8;
    Zelk::Studies::Study m_study { true };
    std::unique_ptr<ViewFixtures::ShownLayout> m_shown;
    Zelk::Geometry::Geometry* scene = nullptr;
    GeometryObject* tooth = nullptr;
    GeometryObject* gingiva = nullptr;
    GLWidget* view = nullptr;
};

} // namespace

TEST_F(GLWidgetEditInputTest, ObjectDragFadesTheGingivaAndTheReleaseRestoresIt)
{
    DisplayOf(*scene).SetManipulatorSwitch(1, true);
    ItemsOf(*scene).SelectGeometryItemById(kTooth);
    view->SetObjectMouseModeUnrecorded(2);
    // The box was made with an alpha of 1, so restoring exactly 0.8 shows that the press
    // remembered the current value and not a default.
    gingiva->GetObjectParameters().color.a = 0.8f;
    Zelk::Utils::KeyboardState& keys = Zelk::Utils::KeyboardState::Instance();
    // A mouse event sent by the test presses no key, so the held keys are given twice: in
    // KeyboardState and as modifiers of the events.
    keys.SetPressed(Qt::Key_Control, true);
    keys.SetPressed(Qt::Key_Shift, true);
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    // In a view of 201 pixels, 100 is the exact middle, with 100 pixels on either side.
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton, both);
    QMouseEvent move(QEvent::MouseMove, QPoint(110, 100), Qt::NoButton, Qt::LeftButton, both);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(110, 100), Qt::LeftButton, Qt::NoButton, both);
    QApplication::sendEvent(view, &press);
    QApplication::sendEvent(view, &move);
    EXPECT_FLOAT_EQ(gingiva->GetObjectParameters().color.a, 0.5f) << "faded while the tooth moves";
    QApplication::sendEvent(view, &release);
    keys.SetPressed(Qt::Key_Control, false);
    keys.SetPressed(Qt::Key_Shift, false);
    EXPECT_FLOAT_EQ(gingiva->GetObjectParameters().color.a, 0.8f) << "back as the press found it";
}

TEST_F(GLWidgetEditInputTest, DoubleClickOnAToothAddsAnAttachmentThroughTheDialog)
{
    Zelk::Brackets::AttachmentShapeSource::SetProvider(&ZelkTest::BoxAttachmentPack);
    int asked = 0;
    // Stands in for the dialog: it fills in the choice and returns true for accepted. The edit
    // flag must be false, because the tooth has no attachment yet and a new one is being made.
    Dialogs::SetDialog([&asked](Attach::AttachmentChoice& choice, bool edit) {
        ++asked;
        EXPECT_FALSE(edit);
        choice.kind = 1;
        choice.library = 1000;
        choice.size = 1;
        return true;
    });
    const std::size_t objects = ItemsOf(*scene).GetObjects().size();
    const QPoint onTooth = ZelkTest::PixelOf(*view, Point());
    // The same click is sent twice, before and after the tab is shown, so the tab is the one
    // difference between being ignored and opening the dialog. The click near the corner between
    // them shows that the tab alone is not enough.
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, onTooth);
    EXPECT_EQ(asked, 0) << "only while the teeth-segmentation tab shows";
    DisplayOf(*scene).StartTools(Zelk::Studies::TabTools::kContour);
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(asked, 0) << "nothing under the cursor";
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, onTooth);
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(ItemsOf(*scene).GetObjects().size(), objects + 1);
    EXPECT_EQ(tooth->GetObjectParameters().attachments.size(), 1u);
    EXPECT_EQ(Steps(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ItemsOf(*scene).GetObjects().size(), objects);

    // The comma expression counts the call and then returns false, which means cancelled. The undo
    // above has taken the attachment away, so this click starts from a bare tooth again.
    Dialogs::SetDialog([&asked](Attach::AttachmentChoice&, bool) { return ++asked, false; });
    QTest::mouseDClick(view, Qt::LeftButton, Qt::NoModifier, onTooth);
    EXPECT_EQ(ItemsOf(*scene).GetObjects().size(), objects) << "a cancelled dialog adds nothing";
}

TEST_F(GLWidgetEditInputTest, AlignerSliderSpansTheStagesOfTheLongerJaw)
{
    DisplayOf(*scene).SetWorkMode(WorkMode::Aligners);
    struct Row {
        int upper, lower, value, stage;
    };
    // The slider's 0 to 1000 is scaled to the larger of the two counts and the fraction is
    // dropped. With 10 and 4, 500 gives 500 * 10 / 1000 = 5. With 3 and 7, 1000 gives 7, but 999
    // gives 6.993 and so 6. With no stages the result stays 0.
    const Row rows[] = { { 10, 4, 500, 5 }, { 3, 7, 1000, 7 }, { 3, 7, 999, 6 }, { 0, 0, 800, 0 }, { 4, 4, 0, 0 } };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        // Index 0 is the upper jaw and 1 the lower. The rows put the longer jaw on either side, so
        // reading just one of the two would fail.
        ParametersOf(*scene).GetTreatmentState().alignerStageCounts[0] = row.upper;
        ParametersOf(*scene).GetTreatmentState().alignerStageCounts[1] = row.lower;
        view->SetupSliderValueChangedSlot(row.value);
        EXPECT_EQ(ParametersOf(*scene).GetTreatmentState().currentAlignerStage, row.stage);
    }
    EXPECT_EQ(Steps(), 0) << "an aligner stage is no undo step";
    EXPECT_EQ(ObjectSceneOf(scene)->GetSetupStep(), 0) << "the set-up step stays";

    // The mode decides what the same slot changes. Here the value is taken unscaled as the set-up
    // step, is kept in two places that must agree, and can be undone.
    DisplayOf(*scene).SetWorkMode(WorkMode::Default);
    view->SetupSliderValueChangedSlot(400);
    EXPECT_EQ(ObjectSceneOf(scene)->GetSetupStep(), 400);
    EXPECT_EQ(ParametersOf(*scene).GetSetupStepState().sliderStep, 400);
    EXPECT_EQ(Steps(), 1);
}

TEST_F(GLWidgetEditInputTest, RightClickOnADistanceLabelOffersTheMinimalDistance)
{
    // This tooth spans 7 to 17 and the first one ends at 5, so the label at x = 6 lies in the
    // middle of the gap. That gap is 2 wide while the table says 1.25, so the dialog's value can
    // only have come from the table.
    ViewFixtures::AddBox(*scene, 22 << 8, Point(12, 0, 0), 5.0f, Zelk::Geometry::Color(0, 0, 1, 1));
    Zelk::Geometry::ToothDistanceTable table = ParametersOf(*scene).GetParameters().toothDistances;
    table.distances.push_back({ Point(6, 0, 0), 1.25f });
    // The pair of tooth ids leads to a position in distances, here 0, which is how a label is
    // traced back to its two teeth.
    table.pairIndex[{ kTooth, 22 << 8 }] = 0;
    SceneTest::EditParameters(*scene, [&table](auto& p) { p.toothDistances = std::move(table); });
    const QPoint at = ZelkTest::PixelOf(*view, Point(6, 0, 0));
    ASSERT_GE(at.x(), 0);

    QStringList shown;
    double offered = -1.0;
    // Must be called before the right click, because an open popup holds up the release or press
    // that raised it. The closures write to this test's locals by reference, so they have to run
    // before the test ends.
    const auto answerMenu = [&] {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                shown << action->text();
            // The action is fetched before the menu is closed, and value(0) gives null for an
            // empty menu where an index would be out of range.
            QAction* first = menu->actions().value(0);
            menu->close();
            if (!first)
                return;
            // The distance dialog runs from the action; it is cancelled after its value is read.
            QTimer::singleShot(0, [&] {
                if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
                    offered = dialog->doubleValue();
                    dialog->reject();
                }
            });
            // The trigger does not return until the dialog is closed, so the timer that reads and
            // cancels the dialog is queued above it.
            first->trigger();
        });
    };
    answerMenu();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    // With no menu to open, the queued answer is still waiting. It is run here, finds no popup and
    // ends, so it cannot answer the second round in place of its own timer.
    QApplication::processEvents();
    EXPECT_TRUE(shown.isEmpty()) << "labels hidden: no distance menu";

    // Both switches are turned on unrecorded; recorded, they would add to the count that must
    // still be 0 at the end.
    SceneTest::Unrecorded(ParametersOf(*scene), [&](auto& s) { s.SetShowCurves(true); });
    SceneTest::Unrecorded(ParametersOf(*scene), [&](auto& s) { s.SetShowCurvesInGlobalScope(true); });
    answerMenu();
    QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
    QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringList { "Set minimal tooth distance" });
    EXPECT_EQ(view->GetContextTooth(), kTooth);
    EXPECT_NEAR(offered, 1.25, 1e-6) << "the dialog starts at the labelled distance";
    EXPECT_EQ(Steps(), 0) << "a cancelled dialog changes nothing";
}

TEST_F(GLWidgetEditInputTest, RightClickOnAnArchToothSetsItsStripping)
{
    // The upper arch's Bolton display with tooth 21 measured 10 wide: from the midline at x = 50 of
    // the wire to x = 60, moved so that it runs through the red box along x.
    Zelk::Arches::Arch& arch = *ArchesOf(*scene).GetUpperArch();
    // A straight wire of length 100 along x puts the midline at 50 and makes distances along the
    // wire equal to differences in x.
    auto shape = std::make_unique<Zelk::Arches::ArchShape>();
    shape->Points = { Point(0, 0, 0), Point(100, 0, 0) };
    arch.Shapes.push_back(std::move(shape));
    arch.RestoreShapeByIndex(0);
    // Moving the wire by -55 takes the tooth's stretch from 50 to 60 onto -5 to 5, the same extent
    // as the red box.
    arch.Parameters.Position = Point(-55, 0, 0);
    arch.Parameters.ShowBolton = true;
    auto width = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
    width->GetPoints()[0].defined = width->GetPoints()[1].defined = true;
    width->GetPoints()[1].point.position = Point(10, 0, 0);
    MeasuringOf(*scene).GetToothMeasurements()[8] = width;
    SceneTest::Unrecorded(ParametersOf(*scene), [&](auto& s) { s.SetShowCurves(true); });
    SceneTest::Unrecorded(ParametersOf(*scene), [&](auto& s) { s.SetShowCurvesInGlobalScope(true); });
    Zelk::Arches::ArchCurve& curve = *ArchesOf(*scene).GetUpperArchCurve();
    // Tooth 21 lies in the second quadrant: its distal side is side 1, its mesial side 2.
    curve.SetToothValue(kTooth, 2, -0.2f, nullptr);
    // update() just queues a paint, so the events are processed to have the curve drawn before its
    // place on the screen is used.
    view->update();
    QApplication::processEvents();

    // Where the view draws the middle of the tooth on the wire.
    Matrix m;
    view->GetViewMatrix(m, true, true, true);
    // The wire's points are in the arch's own coordinates, so the arch's matrix is joined to the
    // view's. The point at 55 then lands at x = 0 in the scene, the middle of the box.
    m.Multiply(arch.GetModelMatrix());
    const Point middle = Point(55, 0, 0) * m;
    float nearest = 0.0f;
    const QPoint at = ZelkTest::NearestPixel(*view, middle, &nearest);
    // A pixel is always a rounded place. This check stops the test if even the nearest one is too
    // far from the wire for the click to mean anything.
    ASSERT_LT(nearest, 0.01f);

    struct Row {
        const char* name;
        int action; // 0 mesial, 1 distal
        bool accept;
        double typed;
        int side;
        double offered; // the value the dialog starts at
        float kept;
        int steps;
        const char* title;
    };
    // The rows build on each other, and the history is not cleared between them. The cancelled row
    // leaves -0.2, so the second still starts there, keeps -0.5 and makes step 1. The distal side
    // was never set, so it starts at 0, and its step is the second. Changing the order would
    // change the expected values.
    const Row rows[] = {
        { "mesial, cancelled", 0, false, -0.5, 2, -0.2, -0.2f, 0, "Set tooth mesial stripping (-)" },
        { "mesial, accepted", 0, true, -0.5, 2, -0.2, -0.5f, 1, "Set tooth mesial stripping (-)" },
        { "distal, accepted", 1, true, -0.3, 1, 0.0, -0.3f, 2, "Set tooth distal stripping (-)" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList shown;
        QString title;
        // A value no row offers, so a dialog that did not open fails the comparison instead of
        // passing by chance.
        double offered = -99.0;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions())
                shown << action->text();
            // The row's number is the action's place in the menu, which the check on the shown
            // titles below confirms. A place past the end gives null.
            QAction* chosen = menu->actions().value(row.action);
            menu->close();
            if (!chosen)
                return;
            // The stripping dialog runs from the action: a value is typed, then accepted or cancelled.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                title = dialog->windowTitle();
                auto* box = dialog->findChild<QDoubleSpinBox*>();
                if (!box) {
                    dialog->reject();
                    return;
                }
                // The starting value has to be read before the new one is typed over it.
                offered = box->value();
                box->setValue(row.typed);
                if (!row.accept) {
                    dialog->reject();
                    return;
                }
                // The button is found by its text and clicked, so the dialog's own handling of
                // Accept is tested and not just its closing.
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == QStringLiteral("Accept"))
                        button->click();
            });
            chosen->trigger();
        });
        QTest::mousePress(view, Qt::RightButton, Qt::NoModifier, at);
        QTest::mouseRelease(view, Qt::RightButton, Qt::NoModifier, at);
        QApplication::processEvents();
        EXPECT_EQ(shown, (QStringList { "Set tooth mesial stripping", "Set tooth distal stripping" }));
        EXPECT_EQ(view->GetContextTooth(), kTooth);
        EXPECT_EQ(title, QString::fromLatin1(row.title));
        EXPECT_NEAR(offered, row.offered, 1e-6) << "the dialog starts at the kept value";
        EXPECT_FLOAT_EQ(curve.GetToothValue(kTooth, row.side), row.kept);
        EXPECT_EQ(Steps(), row.steps);
    }
    // One undo takes back the last accepted row alone: the distal side returns to 0, while the
    // mesial side keeps the -0.5 of the row before.
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(curve.GetToothValue(kTooth, 1), 0.0f) << "undo takes the distal stripping back";
    EXPECT_FLOAT_EQ(curve.GetToothValue(kTooth, 2), -0.5f);
}

TEST_F(GLWidgetEditInputTest, AltWheelOverAHandleMovesOrTurnsTheSelection)
{
    DisplayOf(*scene).SetManipulatorSwitch(1, true);
    ItemsOf(*scene).SelectGeometryItemById(kTooth);
    // The handles take their size from the settings when the view draws them.
    view->repaint();
    struct Row {
        const char* name;
        int mode;
        bool ring;
    };
    // The move mode comes first on purpose. The view starts in turn mode, and choosing the current
    // mode again switches it off, so each row must ask for a mode other than the one in force.
    const Row rows[] = {
        { "move mode, over an arrow", 2, false },
        { "turn mode, over a ring", 1, true },
    };
    Zelk::Utils::KeyboardState& keys = Zelk::Utils::KeyboardState::Instance();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        view->SetObjectMouseModeUnrecorded(row.mode);
        Matrix m;
        view->GetViewMatrix(m, true, true, true);
        QPoint at(-1, -1);
        // Both loops also test the found pixel, so the scan stops at the first hit and does not
        // run on through the remaining rows.
        for (int y = 0; y < 201 && at.x() < 0; ++y)
            for (int x = 0; x < 201 && at.x() < 0; ++x) {
                float nx = 0, ny = 0;
                view->ToNormalized(x, y, nx, ny);
                // The fourth argument asks for rings instead of arrows and so follows the mode.
                // The answer is one handle's value: 1, 2 or 4 for an arrow, 8, 16 or 32 for a
                // ring.
                const int handle = PickingOf(*scene).CheckMoveSelectionAxis(m, nx, ny, row.mode == 1, false);
                const bool ring = handle == 8 || handle == 16 || handle == 32;
                const bool arrow = handle == 1 || handle == 2 || handle == 4;
                if (row.ring ? ring : arrow)
                    at = QPoint(x, y);
            }
        ASSERT_GE(at.x(), 0) << "the handle is drawn somewhere in the view";
        const Matrix before = tooth->GetObjectParameters().transformation;
        const float zoom = view->GetCameraState().zoom;
        const int steps = Steps();
        keys.SetPressed(Qt::Key_Alt, true);
        // Qt counts 120 for one notch of a usual wheel, so 240 is two notches. The pixel delta is
        // left empty, as a plain wheel sends none.
        QWheelEvent wheel(QPointF(at), QPointF(view->mapToGlobal(at)), QPoint(), QPoint(0, 240), Qt::NoButton,
            Qt::AltModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        keys.SetPressed(Qt::Key_Alt, false);
        const Matrix after = tooth->GetObjectParameters().transformation;
        bool changed = false;
        for (int i = 0; i < 16; ++i)
            changed = changed || std::fabs(after.m[i] - before.m[i]) > 1e-6;
        EXPECT_TRUE(changed) << "the tooth moved or turned";
        // Without Alt over a handle the wheel would be free to zoom, so an unchanged zoom shows
        // that the event was used up by the edit.
        EXPECT_FLOAT_EQ(view->GetCameraState().zoom, zoom) << "the wheel did not zoom";
        EXPECT_GT(Steps(), steps) << "the step can be undone";
        // Puts the tooth back, so the next row looks for its handle around the original placement.
        HistoryManager::Instance().Undo();
    }
}

TEST_F(GLWidgetEditInputTest, TurningFromAPressOnTheSelectionKeepsTheGingiva)
{
    // The classic rings run all round, so one of them crosses the tooth on the screen.
    Settings::Instance().SetCustomGizmosDesign(false);
    DisplayOf(*scene).SetManipulatorSwitch(1, true);
    ItemsOf(*scene).SelectGeometryItemById(kTooth);
    // The study came with the turn mode on; choosing it again would turn it off.
    if (view->GetCameraState().objectMouseMode != 1)
        view->SetObjectMouseModeUnrecorded(1);
    view->repaint();
    // A ring pixel over the tooth and one beside it.
    Matrix m;
    view->GetViewMatrix(m, true, true, true);
    // The scan has no early exit, so each variable ends up with the last matching pixel of its
    // kind. Either one stays at -1 if no such pixel exists, and the assertions below catch that.
    QPoint onTooth(-1, -1), beside(-1, -1);
    for (int y = 0; y < 201; ++y)
        for (int x = 0; x < 201; ++x) {
            float nx = 0, ny = 0;
            view->ToNormalized(x, y, nx, ny);
            const int handle = PickingOf(*scene).CheckMoveSelectionAxis(m, nx, ny, true, false);
            if (handle != 8 && handle != 16 && handle != 32)
                continue;
            (DisplayOf(*scene).IsOnSelected(m, nx, ny) ? onTooth : beside) = QPoint(x, y);
        }
    ASSERT_GE(onTooth.x(), 0);
    ASSERT_GE(beside.x(), 0);
    struct Row {
        const char* name;
        QPoint press;
        float alphaWhileTurned;
    };
    // Both rows make the same turn and differ only in where it is pressed. Over the selected tooth
    // the gingiva keeps 0.8; beside it the gingiva fades to 0.5 until the release.
    const Row rows[] = {
        { "pressed on a ring over the selected tooth", onTooth, 0.8f },
        { "pressed on a ring beside the tooth", beside, 0.5f },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The undone turn of the row before is drawn again, handles and all.
        view->repaint();
        gingiva->GetObjectParameters().color.a = 0.8f;
        QMouseEvent press(QEvent::MouseButtonPress, row.press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // A move of a few pixels is enough to start the turn. The opacity is checked between this
        // event and the release, the one moment at which the two rows differ.
        QMouseEvent move(QEvent::MouseMove, row.press + QPoint(3, 2), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(
            QEvent::MouseButtonRelease, row.press + QPoint(3, 2), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        QApplication::sendEvent(view, &move);
        EXPECT_FLOAT_EQ(gingiva->GetObjectParameters().color.a, row.alphaWhileTurned);
        QApplication::sendEvent(view, &release);
        EXPECT_FLOAT_EQ(gingiva->GetObjectParameters().color.a, 0.8f);
        // The ring pixels were found before the first turn, so the turn is undone to make them
        // valid for the next row.
        HistoryManager::Instance().Undo();
    }
}
