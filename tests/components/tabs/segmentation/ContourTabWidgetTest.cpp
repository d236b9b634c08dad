// The segmentation tab's pieces that the scene and the undo history reach: the cut-teeth window
// slot and its preview, the arch collision switch, the undoable neighbour count, and the set-ups
// made in one go with the distances run behind the shared progress dialog.
#include "components/views/ViewFixtures.h"
#include "geometry/SceneFixtures.h"

#include "support/SceneParameters.h"
#include "zelk/arches/Arch.h"
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchShape.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/AttachmentShapeSource.h"
#include "zelk/components/attachments/AttachmentDialogCommands.h"
#include "zelk/components/tabs/segmentation/ContourTabWidget.h"
#include "zelk/components/tabs/segmentation/CutTeethFloatingWindow.h"
#include "zelk/components/views/GLWidget.h"
#include "zelk/components/tabs/segmentation/HistoryCommandContourTabWidget.h"
#include "zelk/components/views/OneViewWidget.h"
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/SharedProgressDialog.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabs/segmentation/UpdateCutTeethPreview.h"
#include "zelk/contours/CutTeethGlobals.h"
#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SceneTreatmentState.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/namedmatrices/NamedMatrices.h"
#include "zelk/studies/Study.h"
#include "support/BoxAttachmentShape.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFile>
#include <QProgressBar>
#include <QComboBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

using Zelk::Components::ContourTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Math::Point;

namespace {

// The scene of this fixture has an upper arch curve of five points, symmetrical about the y axis.
// The tests build the tab themselves, since several of them depend on when it appears and when it
// is destroyed.
class ContourTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        Zelk::Arches::ArchCurve& curve = *Scene().GetUpperArchCurve();
        curve.Points = { Point(-20, 10, 0), Point(-10, -10, 0), Point(0, -15, 0), Point(10, -10, 0), Point(20, 10, 0) };
    }
    void TearDown() override
    {
        // The history is emptied while the study still exists, because its commands may point into
        // the scene.
        HistoryManager::Instance().Clear();
        *Zelk::Contours::GetArchCollisionCheckFlag() = false;
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study->GetCurrentGeometry(); }

    std::unique_ptr<Zelk::Studies::Study> m_study;
};

// The camera the preview must take for the arch point a.
void ExpectedCamera(const Point& a, Point& translation, Point& angles)
{
    Zelk::Math::Plane plane;
    // This plane stands upright through the z axis and the arch point, so its normal is horizontal
    // and crosses the direction to the point at a right angle. For the point (0, -15, 0) the
    // normal lies along x. A point on the z axis itself would give no plane.
    plane.SetByPoints(Point(0, 0, 0), a, Point(0, 0, 1));
    Zelk::Math::Matrix r;
    r.SetAxes(Zelk::Math::Vector(0, 0, 1), plane.normal);
    r.GetEulerAngles(angles);
    const Point q = a * r;
    // The turned arch point is negated, which brings it to the middle of the view, and its last
    // two coordinates change places: a turned point (1, 2, 3) gives the translation (-1, -3, -2).
    translation = Point(-q.x, -q.z, -q.y);
}

} // namespace

TEST_F(ContourTab, WithoutATabThePreviewDoesNothing)
{
    // The slot is one for the whole process and is empty while no tab lives. If it were filled
    // here, the calls below would test something else.
    ASSERT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), nullptr);
    Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
    Zelk::Contours::SetCutTeethSliderValue(Zelk::Contours::GetCutTeethWindowSlot(), 10);
    EXPECT_EQ(Scene().GetCutPermille(), -1);
}

TEST_F(ContourTab, PreviewTurnsToTheArchPointWithoutAnUndoStep)
{
    {
        // The inner block ends the tab's life early, so that the slot can be checked after it.
        ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
        ASSERT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), tab.GetCutTeethWindow());
        tab.SetStudy(m_study.get());
        Zelk::Components::CutTeethFloatingWindow* window = tab.GetCutTeethWindow();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Cut teeth"));
        // Positions are in thousandths of the arch, so 1000 positions run from 0 to 999.
        EXPECT_EQ(window->GetSlider()->minimum(), 0);
        EXPECT_EQ(window->GetSlider()->maximum(), 999);
        Zelk::Arches::ArchCurve& curve = *Scene().GetUpperArchCurve();
        const Point first = curve.GetPointAtPermille(0);
        EXPECT_NEAR(first.Distance(curve.GetCurveInterpolationPoints().front()), 0.0f, 1e-4f)
            << "slider 0 is the curve's first sample";

        // Both ends and the middle. The 0 comes after 999, so that setting it really moves the
        // slider.
        for (int permille : { 999, 0, 500 }) {
            SCOPED_TRACE(permille);
            // The slider moved from outside, as the scene's additional-point picking does.
            Zelk::Contours::SetCutTeethSliderValue(Zelk::Contours::GetCutTeethWindowSlot(), permille);
            Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
            EXPECT_EQ(Scene().GetCutPermille(), permille);
            Point translation, angles, expectedTranslation, expectedAngles;
            float zoom = 0.0f;
            window->GetView()->GetCamera(translation, angles, zoom);
            ExpectedCamera(curve.GetPointAtPermille(permille), expectedTranslation, expectedAngles);
            EXPECT_NEAR(translation.Distance(expectedTranslation), 0.0f, 1e-3f);
            EXPECT_NEAR(angles.Distance(expectedAngles), 0.0f, 1e-2f);
            EXPECT_FLOAT_EQ(zoom, 3.0f);
            EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
        }
        // The two ends of the arch are looked at from two sides.
        Point unused, atStart, atEnd;
        ExpectedCamera(curve.GetPointAtPermille(0), unused, atStart);
        ExpectedCamera(curve.GetPointAtPermille(999), unused, atEnd);
        // Shows that the expected angles really differ between the ends; otherwise a camera that
        // does not turn could pass the angle checks above.
        EXPECT_GT(atStart.Distance(atEnd), 10.0f);
    }
    // The tab is gone: the slot must not keep its window.
    EXPECT_EQ(*Zelk::Contours::GetCutTeethWindowSlot(), nullptr);
    Zelk::Contours::UpdateCutTeethPreview(Zelk::Contours::GetCutTeethWindowSlot(), m_study.get());
}

TEST_F(ContourTab, ArticulatorAndCutPickOfTheSceneMoveThePreview)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    Zelk::Components::CutTeethFloatingWindow* window = tab.GetCutTeethWindow();
    window->GetSlider()->setValue(700);
    ASSERT_EQ(Scene().GetCutPermille(), 700);

    // A new jaw pose: the section is cut again at the slider, and the preview adds no undo step.
    Scene().SetCutPermille(5);
    {
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        Scene().SetArticulatorRotationAngle(3.0f);
    }
    // The 5 was a marker unequal to the slider's 700. Reading 700 again proves that the change of
    // pose cut the scene at the slider once more.
    EXPECT_EQ(Scene().GetCutPermille(), 700);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    Scene().SetCutPermille(5);
    // This change is made outside the unrecorded scope, so it records a step, while the cut it
    // sets off must not add a second one.
    Scene().SetLeftCondyleRotationAngle(2.0f);
    EXPECT_EQ(Scene().GetCutPermille(), 700);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the angle's own step only";

    // The scene of another study does not move this preview.
    {
        Zelk::Studies::Study other(true);
        Scene().SetCutPermille(5);
        const Zelk::History::GestureScope unrecorded(Zelk::History::kUnrecorded);
        // The tab follows the scene of its own study: the pose of the other one changes, and the
        // marker 5 has to stay.
        other.GetCurrentGeometry()->SetBothCondylesProtrusion(1.0f);
        EXPECT_EQ(Scene().GetCutPermille(), 5);
    }

    // Picking the cut position on the model moves the slider there and turns the preview to it.
    ViewFixtures::AddBox(Scene(), 11 << 8, Point(-10, -10, 0), 1.0f, Zelk::Geometry::Color(1, 1, 1, 1));
    // In this mode a pick on the model is taken as the cut position. The box above was placed at
    // the arch point (-10, -10, 0), so the pick at those coordinates has a surface to hit.
    Scene().SetCutWindowMode(true);
    Point at;
    ASSERT_TRUE(Scene().PickAdditionalPoint(-10.0f, -10.0f, Zelk::Math::Matrix(), at));
    const int picked = window->GetSlider()->value();
    // (-10, -10) is the curve's second point, a third of its length from the start.
    EXPECT_GT(picked, 250);
    // Measured along straight pieces the curve is 22.36 + 11.18 + 11.18 + 22.36 = 67.08 long, and
    // 22.36 / 67.08 is about 333 thousandths. The two bounds leave room for the interpolated curve
    // to differ from the straight pieces.
    EXPECT_LT(picked, 420);
    EXPECT_EQ(Scene().GetCutPermille(), picked);
    Point translation, angles, expectedTranslation, expectedAngles;
    float zoom = 0.0f;
    window->GetView()->GetCamera(translation, angles, zoom);
    ExpectedCamera(Scene().GetUpperArchCurve()->GetPointAtPermille(picked), expectedTranslation, expectedAngles);
    EXPECT_NEAR(translation.Distance(expectedTranslation), 0.0f, 1e-3f);
    EXPECT_NEAR(angles.Distance(expectedAngles), 0.0f, 1e-2f);
    // Still the one step of the condyle angle; the pick and the turn of the preview record
    // nothing.
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
}

TEST_F(ContourTab, ArchCollisionSwitchIsWrittenOnlyByTheUser)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    tab.GetArchCollisionBox()->click();
    EXPECT_TRUE(*Zelk::Contours::GetArchCollisionCheckFlag());
    tab.GetArchCollisionBox()->click();
    EXPECT_FALSE(*Zelk::Contours::GetArchCollisionCheckFlag());
    // Filling the controls from the flag writes nothing back.
    *Zelk::Contours::GetArchCollisionCheckFlag() = true;
    // The flag was changed behind the tab's back, and setting the study again refills the
    // controls. The box has to take the flag's value, and not the flag the old state of the box.
    tab.SetStudy(m_study.get());
    EXPECT_TRUE(tab.GetArchCollisionBox()->isChecked());
    EXPECT_TRUE(*Zelk::Contours::GetArchCollisionCheckFlag());
}

TEST_F(ContourTab, NeighbourCountIsOneUndoStepInTabAndScene)
{
    // The box is there to use while the upper points are picked.
    Scene().SetSetupCopy(true);
    SceneTest::EditParameters(Scene(), [](auto& p) { p.contourStep = 1; });
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    ASSERT_TRUE(tab.GetNeighbourPointsBox()->isEnabled());
    EXPECT_EQ(tab.GetNeighbourPoints(), 3);
    EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, 3);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0) << "filling the tab records nothing";

    // What is sent to the slot and what the tab must keep of it. The count is held within 0 to 10:
    // 7 stays, 25 becomes 10 and -4 becomes 0.
    struct Case {
        int typed;
        int stored;
    };
    const Case cases[] = { { 7, 7 }, { 25, 10 }, { -4, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The rounds build on one another: the count before them is 3, then 7, then 10, as each
        // round ends with a Redo.
        const int before = tab.GetNeighbourPoints();
        const int steps = HistoryManager::Instance().GetUndoCount();
        // The slot is called directly, so that 25 and -4 reach the tab's own limits and are not
        // stopped by the spin box first.
        tab.valueChangedSpinBoxSlot(c.typed);
        EXPECT_EQ(tab.GetNeighbourPoints(), c.stored);
        EXPECT_EQ(tab.GetNeighbourPointsBox()->value(), c.stored);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, c.stored);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);

        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.GetNeighbourPoints(), before);
        EXPECT_EQ(tab.GetNeighbourPointsBox()->value(), before);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, before);
        HistoryManager::Instance().Redo();
        EXPECT_EQ(tab.GetNeighbourPoints(), c.stored);
        EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, c.stored);
        // A command that swaps states back and forth has to give the same result the second time;
        // one that kept the wrong half on the way would show here.
        HistoryManager::Instance().Undo();
        EXPECT_EQ(tab.GetNeighbourPoints(), before) << "undo again gives the first state";
        HistoryManager::Instance().Redo();
    }
    // The program's own setting of the box sends nothing; the user's key is a step.
    tab.valueChangedSpinBoxSlot(5);
    const int steps = HistoryManager::Instance().GetUndoCount();
    tab.GetNeighbourPointsBox()->setValue(6);
    EXPECT_EQ(tab.GetNeighbourPoints(), 5);
    // The box was moved to 6 without telling the tab, which stays at 5. The Up key then goes from
    // 6 to 7, so the tab jumps from 5 to 7 in one step.
    QTest::keyClick(tab.GetNeighbourPointsBox(), Qt::Key_Up);
    EXPECT_EQ(tab.GetNeighbourPoints(), 7);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps + 1);
}

TEST_F(ContourTab, CommandOfAGoneTabDoesNothing)
{
    auto tab = std::make_unique<ContourTabWidget>(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab->SetStudy(m_study.get());
    tab->valueChangedSpinBoxSlot(8);
    tab.reset();
    Scene().GetTreatmentState().contourNeighbourCount = 8;
    // The tab is gone but its command is still in the history. Undo must leave the scene alone
    // too: had the command swapped its state, the count would be back at 3 and not at 8.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(Scene().GetTreatmentState().contourNeighbourCount, 8);

    // Kinds other than 0 do nothing.
    ContourTabWidget other(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    const int value = 9;
    // The command offers the value 9 under kind 1, and the tab has to stay at its 3.
    Zelk::History::Components::HistoryCommandContourTabWidget command(nullptr, 1, &other, m_study.get(), &value);
    command.SwapState();
    EXPECT_EQ(other.GetNeighbourPoints(), 3);
}

namespace {

// What the shared progress dialog showed while a set-up ran behind it.
class DialogWatch : public QObject {
public:
    explicit DialogWatch(Zelk::Components::ProgressDialog* dialog) : m_dialog(dialog)
    {
        // Two ways of watching: the event filter sees the dialog open, and the signal of its bar
        // delivers the progress values. The watch is the context object of the connection, so the
        // connection ends with it.
        dialog->installEventFilter(this);
        connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, this,
            [this](int value) { values.push_back(value); });
    }
    // The dialog is shared and outlives the watch, so the filter is taken off before the watch
    // goes.
    ~DialogWatch() override { m_dialog->removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The label is read at the moment of showing, because it is changed while the work runs.
        if (event->type() == QEvent::Show)
            labelsAtShow.push_back(m_dialog->labelText());
        return false;
    }
    std::vector<QString> labelsAtShow;
    std::vector<int> values;

private:
    Zelk::Components::ProgressDialog* m_dialog;
};

// A study whose one model is a set-up: a jaw and the two upper central incisors, bracketed on a
// straight wire, with the two standard stages.
class SetupButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        // The calculation is reached through a global hook, which is set here and emptied again in
        // TearDown.
        Zelk::Components::RegisterSetupDistancesCalculator();
        auto model = std::make_shared<Zelk::Geometry::Geometry>();
        model->SetSetupCopy(true);
        model->SetName(L"SETUP");
        auto shape = std::make_unique<Zelk::Arches::ArchShape>();
        shape->Points = { Point(-50, 0, 0), Point(0, 0, 0), Point(50, 0, 0) };
        model->GetUpperArch()->Shapes.push_back(std::move(shape));
        // The shape has moved into the arch by now; restoring index 0 makes the straight line the
        // arch in use.
        model->GetUpperArch()->RestoreShapeByIndex(0);
        SceneFixtures::FillCube(*SceneFixtures::AddObject(*model, 0), 10.0f, Point());
        for (int index : { 0, 8 }) {
            const int type = Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index));
            SceneFixtures::FillCube(*SceneFixtures::AddObject(*model, type), 2.0f, Point());
            auto bracket = std::make_unique<Zelk::Brackets::ToothBracket>(model.get(), index, 0);
            bracket->GetSettings().use = true;
            bracket->GetSettings().positioned = true;
            bracket->GetSettings().onWire = true;
            model->SetToothBracket(index, std::move(bracket));
        }
        model->InitializeNamedMatrices(nullptr);
        // The brackets stand on their wires: the page offers the layout from brackets.
        SceneTest::EditParameters(*model, [](auto& p) { p.bracketsOnWires = true; });
        m_scene = model.get();
        // Made with false, the study brings no model of its own, so the one added next is its only
        // model.
        m_study = std::make_unique<Zelk::Studies::Study>(false);
        m_study->AddGeometry(model);
        // Cleared again, so that building the model cannot add to the undo counts the tests
        // compare.
        HistoryManager::Instance().Clear();
    }
    void TearDown() override
    {
        Zelk::Geometry::SetSetupDistancesCalculator(nullptr);
        HistoryManager::Instance().Clear();
    }
    std::wstring CurrentStageName() const
    {
        return m_scene->GetNamedMatricesTable().names.at(m_scene->GetFinalMatrixID());
    }

    std::unique_ptr<Zelk::Studies::Study> m_study;
    Zelk::Geometry::Geometry* m_scene = nullptr;
};

} // namespace

TEST_F(SetupButtons, LayoutFromBracketsRunsTheDistancesBehindTheSharedDialog)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(m_study.get());
    auto* button = tab.findChild<QPushButton*>(QStringLiteral("CopyFromBracketsButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Create layout from brackets on wire"));
    Zelk::Components::ProgressDialog* dialog = Zelk::Components::GetSharedProgressDialog();
    ASSERT_EQ(dialog, Zelk::Components::GetSharedProgressDialog()) << "one dialog for every call";
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    // Set up before the click, because the whole run, from opening the dialog to closing it, takes
    // place inside click(). The checks after it need no waiting.
    DialogWatch watch(dialog);

    button->click();

    EXPECT_EQ(CurrentStageName(), L"Setup from brackets");
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1) << "the distances add no step of their own";
    // Opened with its own label over 0 to 100, followed by the worker to the end, closed after.
    ASSERT_EQ(watch.labelsAtShow.size(), 1u);
    EXPECT_EQ(watch.labelsAtShow[0], QStringLiteral("Calculating setup distances"));
    EXPECT_EQ(dialog->minimum(), 0);
    EXPECT_EQ(dialog->maximum(), 100);
    ASSERT_FALSE(watch.values.empty());
    EXPECT_EQ(watch.values.back(), 100);
    // A bar that jumps back would break the order, and the last value of 100 shows that the worker
    // reached the end.
    EXPECT_TRUE(std::is_sorted(watch.values.begin(), watch.values.end()));
    // The worker has put its own text in place of the opening one, with the name the fixture gave
    // the model.
    EXPECT_EQ(dialog->labelText(), QStringLiteral("Calculating stripping for \nSETUP"));
    EXPECT_FALSE(dialog->isVisible());
    // One row per stage but the initial position: "Manual setup" and the new one.
    const auto& rows = m_scene->GetParameters().setupDistances.finalRows;
    ASSERT_EQ(rows.size(), 2u);
    // The table now has three stages. The initial position is left out, so the first row is stage
    // 2 and the second the stage just made.
    EXPECT_EQ(rows[0].id, 2);
    EXPECT_EQ(rows[1].id, static_cast<int>(m_scene->GetFinalMatrixID()));
}

TEST_F(SetupButtons, DialogClosesAlsoWhenTheDistancesStopAtAnError)
{
    // A set-up model without teeth: the worker stops before its last value, which would have
    // closed the dialog.
    auto model = std::make_shared<Zelk::Geometry::Geometry>();
    model->SetSetupCopy(true);
    SceneFixtures::FillCube(*SceneFixtures::AddObject(*model, 0), 10.0f, Point());
    model->InitializeNamedMatrices(nullptr);
    Zelk::Studies::Study study(false);
    study.AddGeometry(model);
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    tab.SetStudy(&study);
    DialogWatch watch(Zelk::Components::GetSharedProgressDialog());
    tab.findChild<QPushButton*>(QStringLiteral("CopyFromBracketsButton"))->click();
    EXPECT_EQ(model->GetNamedMatricesTable().names.at(model->GetFinalMatrixID()), L"Setup from brackets");
    EXPECT_EQ(watch.labelsAtShow.size(), 1u);
    // 100 must not appear. A QProgressDialog can close by itself on reaching its maximum, so
    // without this check the closed dialog below would prove nothing about the error path.
    EXPECT_TRUE(std::find(watch.values.begin(), watch.values.end(), 100) == watch.values.end());
    EXPECT_FALSE(Zelk::Components::GetSharedProgressDialog()->isVisible());
}

TEST_F(SetupButtons, ArchButtonsMakeTheirStagesAndNothingWithoutAStudy)
{
    ContourTabWidget tab(QStringLiteral("Teeth Segmentation"), nullptr, Qt::WindowFlags());
    // No study: nothing happens.
    for (const char* name : { "CopyFromBracketsButton", "CopyFrom3DArchButton", "CopyFromArchButton" })
        tab.findChild<QPushButton*>(QLatin1String(name))->click();
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    // Brackets standing on their wires keep the arch layouts off: the user takes them off first.
    SceneTest::EditParameters(*m_scene, [](auto& p) { p.bracketsOnWires = false; });
    tab.SetStudy(m_study.get());
    auto* fromArch = tab.findChild<QPushButton*>(QStringLiteral("CopyFromArchButton"));
    EXPECT_FALSE(fromArch->isEnabled());
    // It waits for the 3D arch curves to be shown.
    auto* showCurves = tab.findChild<QCheckBox*>(QStringLiteral("ShowCurvesCheckBox"));
    ASSERT_TRUE(showCurves->isEnabled());
    showCurves->click();
    tab.UpdateComponents(m_study.get());
    // Showing the curves may have recorded steps of its own, so the counts below are compared with
    // this one and not with 0.
    const int shown = HistoryManager::Instance().GetUndoCount();
    ASSERT_TRUE(fromArch->isEnabled());
    // These teeth have no measured widths, so the curves have no place for them: no layout, and
    // the user is told why (the layout made on measured teeth is the window's road test).
    FakeUserDialogs dialogs;
    // Kept to tell a refused layout from a made one: the final stage must stay the same in the
    // first case and change in the second.
    const std::uint32_t first = m_scene->GetFinalMatrixID();
    fromArch->click();
    ASSERT_EQ(dialogs.informations.size(), 1);
    EXPECT_TRUE(dialogs.informations.front().startsWith(QStringLiteral("Create layout from arch / No layout was made")))
        << dialogs.informations.front().toStdString();
    EXPECT_EQ(m_scene->GetFinalMatrixID(), first);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), shown);
    // The same teeth without widths are good enough for this button: it adds a third stage to the
    // two standard ones, as one undo step.
    tab.findChild<QPushButton*>(QStringLiteral("CopyFrom3DArchButton"))->click();
    EXPECT_EQ(CurrentStageName(), L"Setup from arch");
    EXPECT_NE(m_scene->GetFinalMatrixID(), first);
    EXPECT_EQ(m_scene->GetNamedMatricesTable().names.size(), 3u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), shown + 1);
}

namespace {

// Adds a named tooth in the shape of a box. The scene adopts the object, so the caller gets a
// pointer it must not delete. The box starts at the corner (-1, -1, -1) and has edges of 2, which
// centres it on the origin.
Zelk::Geometry::GeometryObject* AddTooth(Zelk::Geometry::Geometry& scene, int index, const wchar_t* name)
{
    auto* tooth = new Zelk::Geometry::GeometryObject(&scene, false, &scene);
    scene.AdoptObject(tooth);
    tooth->SetType(static_cast<unsigned>(Zelk::Geometry::GetTypeOfToothIndex(static_cast<unsigned>(index))));
    tooth->SetNameValue(name);
    tooth->CreateBox(Point(-1, -1, -1), Zelk::Math::Vector(2, 0, 0), Zelk::Math::Vector(0, 2, 0),
        Zelk::Math::Vector(0, 0, 2));
    return tooth;
}

} // namespace

TEST_F(ContourTab, TheAttachmentButtonPutsALibraryAttachmentOnTheChosenTooth)
{
    namespace Attach = Zelk::Geometry::AttachmentsOnTeeth;
    // The shape provider and the dialog below are static hooks shared by the process; both are set
    // back to null at the end of the test.
    Zelk::Brackets::AttachmentShapeSource::SetProvider(&ZelkTest::BoxAttachmentPack);
    // The user picks an attachment of kind other: on this path a point of pressure.
    Zelk::Components::AttachmentDialogCommands::SetDialog([](Attach::AttachmentChoice& choice, bool edit) {
        EXPECT_FALSE(edit);
        choice.kind = 3;
        choice.library = 1000;
        choice.size = 1;
        choice.lingual = true;
        return true;
    });
    ContourTabWidget tab(QStringLiteral("Setup"), nullptr, Qt::WindowFlags());
    Zelk::Geometry::GeometryObject* first = AddTooth(Scene(), 0, L"Tooth A");
    Zelk::Geometry::GeometryObject* second = AddTooth(Scene(), 1, L"Tooth B");
    // Separate teeth: the set-up page, where the button is.
    tab.SetStudy(m_study.get());
    ASSERT_TRUE(tab.GetNewAttachmentButton()->isEnabled());

    // Nothing selected: the user names the tooth.
    QString offered;
    // The click below blocks in a modal dialog. The timer is queued before it and fires inside the
    // dialog's own event loop, where it can read the offered names and answer.
    QTimer::singleShot(0, [&offered] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        offered = ask->comboBoxItems().join(QLatin1Char(','));
        ask->setTextValue(QStringLiteral("Tooth B"));
        ask->accept();
    });
    tab.GetNewAttachmentButton()->click();
    EXPECT_EQ(offered, QStringLiteral("Tooth A,Tooth B"));
    ASSERT_EQ(second->GetObjectParameters().attachments.size(), 1u);
    const Zelk::Geometry::GeometryObject* attachment = second->GetObjectParameters().attachments.front();
    // The stored type is 2 although the dialog's choice was kind 3: the two are numbered
    // differently.
    EXPECT_EQ(attachment->GetObjectParameters().attachmentType, 2);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);

    // A selected tooth is taken without asking.
    Scene().SelectGeometryItemById(static_cast<int>(first->GetType()));
    // No answer is queued this time, so a question would leave the click waiting.
    tab.GetNewAttachmentButton()->click();
    EXPECT_EQ(first->GetObjectParameters().attachments.size(), 1u);

    // A name of no tooth adds nothing.
    Scene().SelectGeometryItemById(9999);
    QTimer::singleShot(0, [] {
        auto* ask = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(ask, nullptr);
        ask->setTextValue(QStringLiteral("Tooth Z"));
        ask->accept();
    });
    tab.GetNewAttachmentButton()->click();
    EXPECT_EQ(first->GetObjectParameters().attachments.size() + second->GetObjectParameters().attachments.size(), 2u);

    Zelk::Components::AttachmentDialogCommands::SetDialog(nullptr);
    Zelk::Brackets::AttachmentShapeSource::SetProvider(nullptr);
}

// Attachments read from an STL file go onto the selected tooth, or the one the user names, as one
// undo step, coloured by kind; what is not attached is freed (the sanitizer build sees a leak).
TEST_F(ContourTab, ImportedAttachmentsGoOntoTheChosenToothInOneUndoStep)
{
    ZelkTest::TempDir folder;
    const QString empty = folder.FilePath(QStringLiteral("empty.stl"));
    {
        QFile file(empty);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("solid nothing\nendsolid nothing\n");
    }
    // Sample models that come with the assimp package and have to be installed at this path. The
    // slash at the end matters: the stored folder is compared with this string.
    const QString models = QStringLiteral("/usr/share/assimp/models/STL/");
    enum Selection { None, FirstTooth, Attachment };
    // One row is one import: what the user has selected and answers, and what must be found
    // afterwards. A kind of 0 means that nothing is attached; otherwise it is 2 when negative is
    // set and 1 when it is not.
    struct Case {
        const char* name;
        QString file;
        bool negative;
        Selection selected;
        const char* typed; // the answer to the tooth list
        bool asked;
        int onSecond; // attachments the second tooth carries afterwards
        int kind;
        const char* critical;
    };
    // The selected tooth is used without a question. With no tooth selected, or with an attachment
    // selected, the user is asked; an unknown name and a cancelled list both leave the teeth as
    // they are. The file without facets is the one row with an error message, as choosing no file
    // is not an error.
    const Case cases[] = {
        { "triangle on the selected tooth", models + QStringLiteral("triangle.stl"), false, FirstTooth, "", false, 0, 1, "" },
        { "spider on a named tooth", models + QStringLiteral("Spider_binary.stl"), true, None, "Tooth B", true, 1, 2, "" },
        { "an attachment selected", models + QStringLiteral("triangle.stl"), false, Attachment, "Tooth B", true, 1, 1, "" },
        { "a name of no tooth", models + QStringLiteral("triangle.stl"), false, None, "Tooth Z", true, 0, 0, "" },
        { "the list cancelled", models + QStringLiteral("triangle.stl"), false, None, "", true, 0, 0, "" },
        { "no facet", empty, false, FirstTooth, "", false, 0, 0, "Error / No objects found" },
        { "no file chosen", QString(), false, FirstTooth, "", false, 0, 0, "" },
    };
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    // The import writes the folder into the shared settings, so the earlier value is kept here and
    // put back after the loop.
    const std::wstring keptPath = settings.GetAttachementPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied before the old study is replaced, so that no step points into a scene that is
        // gone.
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        ContourTabWidget tab(QStringLiteral("Setup"), nullptr, Qt::WindowFlags());
        Zelk::Geometry::GeometryObject* first = AddTooth(Scene(), 0, L"Tooth A");
        Zelk::Geometry::GeometryObject* second = AddTooth(Scene(), 1, L"Tooth B");
        tab.SetStudy(m_study.get());
        int firstBefore = 0;
        if (c.selected == FirstTooth) {
            Scene().SelectGeometryItemById(static_cast<int>(first->GetType()));
        } else if (c.selected == Attachment) {
            // An attachment already on the first tooth is what the user picked.
            auto* earlier = new Zelk::Geometry::GeometryObject(&Scene(), false, &Scene());
            earlier->CreateBox(Point(0, 0, 1), Zelk::Math::Vector(0.5f, 0, 0), Zelk::Math::Vector(0, 0.5f, 0),
                Zelk::Math::Vector(0, 0, 0.5f));
            ASSERT_TRUE(Zelk::Geometry::AttachmentsOnTeeth::AddAttachmentToTooth(Scene(), first, earlier, 1));
            // The row depends on this: adding the attachment also selects it, so the selection is
            // not a tooth.
            ASSERT_TRUE(Scene().GetSelectedGeometryObject()->IsAttachment());
            firstBefore = 1;
        } else {
            Scene().SelectGeometryItemById(9999);
        }
        // Adding the earlier attachment and selecting may have recorded steps; from here the count
        // shows the import alone.
        HistoryManager::Instance().Clear();
        FakeUserDialogs dialogs;
        dialogs.nextFile = c.file;
        dialogs.nextItem = QLatin1String(c.typed);
        tab.LoadAttachmentActionTriggered(c.negative);

        ASSERT_EQ(dialogs.captions.value(0), QStringLiteral("Open model file"));
        EXPECT_EQ(dialogs.filters.value(0), QStringLiteral("Model files (*.stl)"));
        EXPECT_EQ(dialogs.itemQuestions.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(dialogs.offeredItems.join(QLatin1Char(',')), QStringLiteral("Tooth A,Tooth B"));
        }
        EXPECT_EQ(dialogs.criticals.join(QLatin1Char(',')), QLatin1String(c.critical));
        // The first tooth gets the new attachment when there is one and the second did not get it.
        // Triangle on the selected tooth: kind 1 and second 0 give 1. Spider: second 1 gives 0.
        // Cancelled list: kind 0 gives 0.
        const int onFirst = c.kind > 0 && c.onSecond == 0 ? 1 : 0;
        EXPECT_EQ(static_cast<int>(first->GetObjectParameters().attachments.size()), firstBefore + onFirst);
        ASSERT_EQ(static_cast<int>(second->GetObjectParameters().attachments.size()), c.onSecond);
        EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), c.kind > 0 ? 1 : 0);
        if (c.kind == 0)
            continue;
        Zelk::Geometry::GeometryObject* owner = c.onSecond ? second : first;
        const Zelk::Geometry::GeometryObject* made = owner->GetObjectParameters().attachments.back();
        EXPECT_EQ(made->GetObjectParameters().attachmentType, c.kind);
        // The colours are found by kind: 29 + 1 = 30 for kind 1 and 31 for kind 2. Only red, green
        // and blue are compared below, so the alpha may differ.
        const Zelk::Math::Color expected = settings.GetColor(29 + c.kind);
        const Zelk::Math::Color& colour = made->GetObjectParameters().color;
        EXPECT_EQ(std::make_tuple(colour.r, colour.g, colour.b), std::make_tuple(expected.r, expected.g, expected.b));
        EXPECT_GT(made->GetFaceCount(), 0u);
        // The folder of the file is where the next import starts.
        EXPECT_EQ(QString::fromStdWString(settings.GetAttachementPath()), models);
        HistoryManager::Instance().Undo();
        EXPECT_EQ(static_cast<int>(owner->GetObjectParameters().attachments.size()), owner == first ? firstBefore : 0);
    }
    settings.SetAttachementPath(keptPath);
    HistoryManager::Instance().Clear();
}
