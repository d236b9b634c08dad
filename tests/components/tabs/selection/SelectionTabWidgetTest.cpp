// The selection tab driven through its buttons and brush-size box, offscreen, with the test as the
// owner that refreshes it after each change; and the floating object position window.
#include "support/ActiveWindow.h"
#include "geometry/SceneFixtures.h"

#include "zelk/components/tabs/selection/SelectionTabWidget.h"
#include "zelk/components/tabs/vectors/Object3DPositionHelper.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Selection.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Zelk::Components::SelectionTabWidget;
using Zelk::History::HistoryManager;

// The tests act on one study that holds a single cube, object 0x100, and read the outcome in two
// places: the scene for the brush and the face flags, and the shared HistoryManager for the number
// of steps. A change reaches the tab's controls through UpdateComponents, which Click calls after
// the mouse event and which a test calls itself after an undo. A test that undoes and then looks
// at a control must refresh first.
class SelectionTabTest : public ::testing::Test {
protected:
    // The history is a singleton that outlives a test, so it is emptied first and the undo counts
    // below can start from zero. The cube is in place before the tab gets the study.
    void SetUp() override
    {
        HistoryManager::Instance().Clear();
        m_study = std::make_unique<Zelk::Studies::Study>(true);
        SceneFixtures::FillCube(*SceneFixtures::AddObject(*Scene(), 0x100), 1.0f, SceneFixtures::Point(0, 0, 0));
        m_tab = std::make_unique<SelectionTabWidget>(QStringLiteral("Selection"), nullptr, Qt::WindowFlags());
        // A fatal failure here leaves SetUp before the tab has a study; GoogleTest then skips the
        // test body but still runs TearDown.
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        m_tab->UpdateComponents(m_study.get());
    }
    void TearDown() override
    {
        // The tab goes before the study whose pointer it was given, and the history is cleared
        // last, so no steps of this scene stay for the next test.
        m_tab.reset();
        m_study.reset();
        HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry* Scene() const { return m_study->GetCurrentGeometry(); }
    Zelk::Geometry::Selection& Brush() const { return *Scene()->GetFaceSelection(); }
    // Counts on the object itself and not through the tab, so a test sees what a button did to the
    // scene. The mask picks out the Selected bit, and other flags on a face don't change the
    // count.
    int SelectedFaces() const
    {
        const auto* object = Scene()->GetGeometryObjectOfType(0x100);
        int count = 0;
        for (unsigned f = 0; f < object->GetFaceCount(); ++f)
            count += (object->GetFaces()[f].flags & Zelk::Geometry::RenderableFace::Selected) ? 1 : 0;
        return count;
    }
    // A click on an enabled button, then the owner's refresh.
    void Click(QPushButton* button)
    {
        // ASSERT_TRUE returns from this helper alone: on a disabled button there is no click and
        // no refresh, the failure is recorded, and the calling test runs on.
        ASSERT_TRUE(button->isEnabled()) << button->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
        m_tab->UpdateComponents(m_study.get());
    }
    int Undos() const { return HistoryManager::Instance().GetUndoCount(); }
    bool Open(QWidget* control) const { return control->isEnabled(); }

    // Declared before the tab, so the study would also be destroyed after it without the resets in
    // TearDown.
    std::unique_ptr<Zelk::Studies::Study> m_study;
    std::unique_ptr<SelectionTabWidget> m_tab;
};

TEST_F(SelectionTabTest, ControlsFollowTheBrushAndTheStudy)
{
    const struct {
        const char* name;
        Zelk::Studies::Study* study;
        bool started;
        bool start, others;
    } rows[] = {
        { "idle brush", m_study.get(), false, true, false },
        { "running brush", m_study.get(), true, false, true },
        { "no study", nullptr, false, false, false },
    };
    Zelk::Studies::Study empty(false);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The brush is switched just when its state differs from the row. The first row finds it
        // idle and calls nothing, the second starts it, the third stops it again, so the rows
        // depend on their order.
        if (row.started != Brush().IsActive())
            row.started ? Brush().Start() : Brush().Stop();
        m_tab->UpdateComponents(row.study);
        EXPECT_EQ(Open(m_tab->GetStartButton()), row.start);
        // Stop, Clear, Invert and the size box open and close together, which is why one column
        // holds the expected state of all four.
        for (QWidget* control : std::initializer_list<QWidget*> { m_tab->GetStopButton(), m_tab->GetClearButton(),
                 m_tab->GetInvertButton(), m_tab->GetBrushSizeSpinBox() })
            EXPECT_EQ(Open(control), row.others);
    }
    // A study without a model: Start is offered and does nothing.
    ASSERT_EQ(empty.GetCurrentGeometry(), nullptr);
    m_tab->UpdateComponents(&empty);
    // Taken just before the click, so any steps left by starting and stopping the brush in the
    // rows don't matter.
    const int undos = Undos();
    Click(m_tab->GetStartButton());
    EXPECT_EQ(Undos(), undos);
    // Click has refreshed with m_study by now, so this reads the state for that study, whose brush
    // the last row stopped. It also means that the last study handed to the tab isn't the local
    // one that ends with this test.
    EXPECT_TRUE(Open(m_tab->GetStartButton()));
}

TEST_F(SelectionTabTest, EachButtonIsOneUndoStepAndARefreshKeepsTheRedoList)
{
    Click(m_tab->GetStartButton());
    EXPECT_TRUE(Brush().IsActive());
    EXPECT_EQ(Scene()->GetPickTool(), Zelk::Geometry::PickTool::BrushSelection);
    EXPECT_EQ(Undos(), 1);
    const int faces = static_cast<int>(Scene()->GetGeometryObjectOfType(0x100)->GetFaceCount());
    // Nothing is selected yet, so inverting selects all faces of the cube.
    Click(m_tab->GetInvertButton());
    EXPECT_EQ(SelectedFaces(), faces);
    EXPECT_EQ(Undos(), 2);
    Click(m_tab->GetClearButton());
    EXPECT_EQ(SelectedFaces(), 0);
    EXPECT_EQ(Undos(), 3);
    // Takes back the Clear alone: the faces are selected again and the count falls from 3 to 2,
    // which the size check below builds on.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(SelectedFaces(), faces);

    // A run of typed sizes is one step; undone, the box follows at the refresh without a step.
    QDoubleSpinBox* size = m_tab->GetBrushSizeSpinBox();
    const float before = Brush().GetBrushSize();
    // With the old text selected, the first key replaces it; otherwise the digits would be
    // inserted into the old number.
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("4.25"));
    // The brush has the new size while the box is still being edited, without Return or a change
    // of focus.
    EXPECT_FLOAT_EQ(Brush().GetBrushSize(), 4.25f);
    // The undo above left 2 steps and the four typed characters add one together: 3, where a step
    // per key would give 6.
    EXPECT_EQ(Undos(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_FLOAT_EQ(Brush().GetBrushSize(), before);
    const int redos = HistoryManager::Instance().GetRedoCount();
    // Without a redo entry the comparison below would hold even if the refresh had emptied the
    // list.
    ASSERT_GT(redos, 0);
    // The refresh writes the old size into the box. If that were taken for user input, it would
    // record a new step and the redo entry would be lost.
    m_tab->UpdateComponents(m_study.get());
    EXPECT_FLOAT_EQ(static_cast<float>(size->value()), before);
    EXPECT_EQ(HistoryManager::Instance().GetRedoCount(), redos);
    EXPECT_FLOAT_EQ(Brush().GetBrushSize(), before);

    Click(m_tab->GetStopButton());
    EXPECT_FALSE(Brush().IsActive());
    // The faces were still selected from the undone Clear, so this shows that Stop drops the
    // selection as well.
    EXPECT_EQ(SelectedFaces(), 0);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Brush().IsActive());
}

TEST_F(SelectionTabTest, HidingTheTabStopsARunningBrushInOneStep)
{
    // The slot is called directly, so the test needs no dock or main window to hide the tab.
    m_tab->visibilityChangedSlot(false);
    EXPECT_EQ(Undos(), 0) << "an idle brush records nothing";
    Click(m_tab->GetStartButton());
    // Gives the brush a selection to lose, so that hiding has two things to undo: the running
    // state and the selected faces.
    Click(m_tab->GetInvertButton());
    const int undos = Undos();
    m_tab->visibilityChangedSlot(false);
    EXPECT_FALSE(Brush().IsActive());
    EXPECT_EQ(SelectedFaces(), 0);
    // Stopping and deselecting count as one step, so the single undo below must bring back both.
    EXPECT_EQ(Undos(), undos + 1);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(Brush().IsActive());
    EXPECT_GT(SelectedFaces(), 0);
}

TEST(Object3DPositionHelperTest, ButtonsSendTheTypedValuesWithinTheirRanges)
{
    Zelk::Components::Object3DPositionHelper window;
    ASSERT_TRUE(ZelkTest::ShowActive(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Object position"));
    EXPECT_EQ(window.size(), QSize(300, 200));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.hasMouseTracking());
    // The string form finds the signal by its signature at run time, so the parameter types here
    // must match the declaration; a spy that finds no signal stays at a count of 0.
    QSignalSpy rotate(&window, SIGNAL(Rotate(float, float, float)));
    QSignalSpy translate(&window, SIGNAL(Translate(float, float, float)));

    // Zeros are sent too.
    QTest::mouseClick(window.GetRotateButton(), Qt::LeftButton);
    ASSERT_EQ(rotate.count(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(rotate.at(0).at(i).toFloat(), 0.0f);

    // Typed beyond the range, a value stops at its end.
    const struct {
        // One row per edited box: what is typed and what the signal must carry, for example "400"
        // in a rotation box gives 360. The boxes left out keep their zero, which the checks below
        // rely on.
        QDoubleSpinBox* box;
        const char* typed;
        float sent;
    } rows[] = {
        { window.GetRotationSpinBox(0), "400", 360.0f },
        { window.GetRotationSpinBox(2), "-12.5", -12.5f },
        { window.GetTranslationSpinBox(1), "1500", 999.0f },
        { window.GetTranslationSpinBox(2), "-2000", -999.0f },
    };
    for (const auto& row : rows) {
        row.box->selectAll();
        QTest::keyClicks(row.box, QLatin1String(row.typed));
        // Return commits the typed text before the next box is edited.
        QTest::keyClick(row.box, Qt::Key_Return);
    }
    QTest::mouseClick(window.GetRotateButton(), Qt::LeftButton);
    QTest::mouseClick(window.GetTranslateButton(), Qt::LeftButton);
    // The click on the untouched boxes was the first Rotate, so the typed values are in entry 1 of
    // that spy but in entry 0 of the Translate spy.
    ASSERT_EQ(rotate.count(), 2);
    ASSERT_EQ(translate.count(), 1);
    EXPECT_EQ(rotate.at(1).at(0).toFloat(), 360.0f);
    // Box 1 wasn't edited. Its zero between 360 and -12.5 shows that the box index is also the
    // position of the argument.
    EXPECT_EQ(rotate.at(1).at(1).toFloat(), 0.0f);
    EXPECT_EQ(rotate.at(1).at(2).toFloat(), -12.5f);
    EXPECT_EQ(translate.at(0).at(0).toFloat(), 0.0f);
    EXPECT_EQ(translate.at(0).at(1).toFloat(), 999.0f);
    EXPECT_EQ(translate.at(0).at(2).toFloat(), -999.0f);

    // Nearly opaque under the pointer, half transparent beside it.
    EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
    QEvent in(QEvent::Enter);
    // sendEvent delivers before it returns and leaves the event with the caller, so an event on
    // the stack will do and the opacity can be checked at once, wherever the real pointer is.
    QApplication::sendEvent(&window, &in);
    EXPECT_NEAR(window.windowOpacity(), 0.9, 0.01);
    QEvent out(QEvent::Leave);
    QApplication::sendEvent(&window, &out);
    EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
}

} // namespace
