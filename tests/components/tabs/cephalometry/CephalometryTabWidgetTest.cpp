/*
 * Drives the whole cephalometry tab on a study with one X-ray picture. An observer stub passes the
 * scene's notices back to the tab, as a main window would, so a click runs the full circle from
 * control to scene to refreshed controls. The tests press buttons found by their text, then read
 * the scene, the tab and the undo history, where counts are compared with one taken just before
 * the action. Answers to modal windows are queued before the click that opens them, because that
 * click does not return until the window closes. History, settings and the definitions folder
 * outlive a test, so the fixture sets them anew.
 */
#include "components/tabs/cephalometry/CephalometryTabFixture.h"

#include "support/ActiveWindow.h"
#include "support/SceneParameters.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/cephalometry/CephalometryLiveTable.h"
#include "zelk/components/tabs/cephalometry/CustomCephalometryHelp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QPushButton>
#include <QScrollArea>
#include <QToolBox>

#include <gtest/gtest.h>

using Zelk::Geometry::PickTool;
using Zelk::Geometry::WorkMode;

using namespace CephalometryTabTest;
using Zelk::Cephalometry::Cephalometry;
using Zelk::Components::CephalometryTabWidget;
using Zelk::History::HistoryManager;
using Zelk::Images::InternalImage;

namespace {

constexpr int kUserPoints = 4; // lateral.xml: four traced points, then four derived ones

class CephalometryTab : public testing::Test {
protected:
    void SetUp() override
    {
        // The history is one object for the whole process, so steps left by another test would
        // still be in it.
        HistoryManager::Instance().Clear();
        // With a single file in the folder the tab selects it by itself, and Start can be pressed
        // without choosing a definition.
        FillDefinitions({ { QStringLiteral("lateral.xml"), ZelkTest::ReadDataFile("cephalometry/lateral.xml") } });
        auto& general = Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral();
        // The help window test switches this setting, so its value is set here and not assumed.
        general.showHelpCephalometryPicture = true;
        general.showNameCephalometryPoint = true;
        m_scene = m_study.GetCurrentGeometry();
        m_picture = new InternalImage(-1);
        m_picture->Allocate(1, L"Lateral X-ray", L"");
        m_picture->GetData() = EncodedPicture(200, 160);
        // An uncalibrated picture would make Start ask about calibration, and tests that queue no
        // answer for that would wait on the message box.
        m_picture->SetCalibrated(true);
        RecordsOf(*m_scene).InsertInternalImage(m_picture, -1);
        SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 0; });
        // The stub gets its tab and study before it is registered, and it is registered before
        // SetStudy, so notices raised by that first refresh already reach the tab.
        m_stub.tab = &m_tab;
        m_stub.study = &m_study;
        m_study.AddObserver(&m_stub);
        m_tab.SetStudy(&m_study);
        m_tab.visibilityChangedSlot(true);
    }
    void TearDown() override
    {
        // The stub ignores notices once its tab is null, so detaching the study below cannot start
        // another refresh.
        m_stub.tab = nullptr;
        m_tab.SetStudy(nullptr);
        // This runs while m_study still exists; the members are destroyed only after TearDown.
        HistoryManager::Instance().Clear();
    }

    // An analysis of lateral.xml on the picture with its first placed user points placed.
    Cephalometry* Trace(int placed)
    {
        // The steps below use the unrecorded calls, so preparing a tracing does not disturb the
        // undo counts. Trace(2) places points 0 and 1 and leaves point 2 current. A new call
        // replaces the picture's analysis, so a pointer from an earlier call is not to be used
        // after it.
        auto analysis = std::make_unique<Cephalometry>();
        // EXPECT is used because gtest's ASSERT macros return without a value and do not compile
        // in a function that returns a pointer.
        EXPECT_TRUE(analysis->LoadDefinition(ZelkTest::DataFile("cephalometry/lateral.xml").toStdWString()));
        analysis->SetCurrentPointUnrecorded(-1);
        analysis->NextPointUnrecorded();
        for (int i = 0; i < placed; ++i) {
            analysis->SetPointPositionUnrecorded(
                analysis->GetCurrentPointIndex(), Zelk::Math::Point(0.0f, 10.0f * i, 5.0f * i));
            analysis->NextPointUnrecorded();
        }
        m_picture->SetCephalometry(std::move(analysis));
        // The analysis comes back through the scene, so this relies on xrayIndex still pointing at
        // m_picture.
        return CephalometryOf(*m_scene).GetCurrentCephalometry();
    }
    QPushButton* Button(const QString& text) const
    {
        // The first child with exactly this text wins, so a changed label breaks the search. The
        // recorded failure names the missing text before null is returned; Action() and CheckBox()
        // work the same way.
        for (QPushButton* button : m_tab.findChildren<QPushButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_tab.findChildren<QAction*>())
            if (action->text() == text)
                return action;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    QCheckBox* CheckBox(const QString& text) const
    {
        for (QCheckBox* box : m_tab.findChildren<QCheckBox*>())
            if (box->text() == text)
                return box;
        ADD_FAILURE() << "no check box " << text.toStdString();
        return nullptr;
    }
    int UndoCount() const { return HistoryManager::Instance().GetUndoCount(); }

    // The order of these members matters: destruction runs backwards, so the tab goes before the
    // study it shows, and the study before the stub that is registered as its observer.
    MainWindowStub m_stub;
    Zelk::Studies::Study m_study { true };
    CephalometryTabWidget m_tab { QStringLiteral("Cephalometry"), nullptr, Qt::WindowFlags() };
    Zelk::Geometry::Geometry* m_scene = nullptr;
    InternalImage* m_picture = nullptr;
    ModalAnswers m_answers;
};

} // namespace

// Both picture lists of the compare page offer exactly the completely traced pictures.
TEST_F(CephalometryTab, ComparePageListsOnlyCompleteTracings)
{
    for (int placed : { 2, kUserPoints }) {
        SCOPED_TRACE(placed);
        m_tab.SetStudy(&m_study);
        // Page 2 is still open from the first pass, and choosing the open page again is no change
        // for a QToolBox. Going through page 0 makes the switch below a real one that fills the
        // lists again.
        m_tab.GetToolBox()->setCurrentIndex(0);
        Trace(placed);
        m_tab.GetToolBox()->setCurrentIndex(2);
        for (Zelk::Components::PictureListView* list : { m_tab.GetCompareToList(), m_tab.GetCompareWithList() }) {
            EXPECT_FALSE(list->GetOnlyActiveModel());
            EXPECT_EQ(list->GetStudy(), &m_study);
            // Two of four points give an empty list, four of four give one entry. The ASSERT also
            // protects the access to item 0.
            ASSERT_EQ(list->GetItemCount(), placed == kUserPoints ? 1 : 0);
            if (list->GetItemCount() == 1) {
                EXPECT_EQ(list->GetItem(0)->GetPicture(), m_picture);
                list->SetSelectedItem(0, false);
                EXPECT_EQ(list->GetSelectedPicture(), m_picture);
            }
        }
    }
    // Leaving page 2 has to end the compare mode that opening it turned on.
    m_tab.GetToolBox()->setCurrentIndex(0);
    EXPECT_FALSE(RecordsOf(*m_scene).IsCephalometryCompareMode());
}

TEST_F(CephalometryTab, RefreshSetsEveryControlFromTheStudy)
{
    // The page is the one expected after setup, not the one setup asks for: the second row asks
    // for page 1 and ends on page 0. The results flag also covers "Start from the beginning", and
    // draw also covers "Add help line".
    struct Row {
        const char* name;
        std::function<void()> setup;
        int page;
        bool start, next, prev, results, names, edit, draw, drawChecked, showLinesChecked;
        std::vector<QColor> rows; // the point list's row colours
    };
    const QColor green(0, 180, 0), red(Qt::red), black(Qt::black);
    const Row rows[] = {
        { "no study", [&] { m_tab.SetStudy(nullptr); }, 0, false, false, false, false, false, true, false, false,
            true, {} },
        { "scene without analysis: page 1 falls back to page 0",
            [&] { m_tab.GetToolBox()->setCurrentIndex(1); }, 0, true, true, true, true, true, true, true, false, true,
            {} },
        { "tracing with the soft-tissue pen",
            [&] {
                Trace(2);
                // The pen is chosen before the page switch, because the refresh caused by the
                // switch reads it to check the matching action.
                PickingOf(*m_scene).SetPickMode(PickTool::DrawSoftTissue, nullptr);
                m_tab.GetToolBox()->setCurrentIndex(1);
            },
            1, true, true, true, true, true, true, true, true, true, { green, green, red, black } },
        { "tracing at its first point",
            [&] {
                Trace(0);
                m_tab.GetToolBox()->setCurrentIndex(1);
            },
            1, true, true, false, true, true, true, true, false, true, { red, black, black, black } },
        { "complete tracing",
            [&] {
                Trace(kUserPoints);
                m_tab.GetToolBox()->setCurrentIndex(1);
            },
            1, true, false, true, true, true, true, true, false, true, { green, green, green, green } },
        { "page 2 shows the comparison switches",
            [&] {
                Trace(kUserPoints);
                // Hiding part 0 of the second tracing must show up as an unchecked "Show lines" on
                // page 2.
                CephalometryOf(*m_scene).SetSecondTracingPartShown(0, false);
                m_tab.GetToolBox()->setCurrentIndex(2);
            },
            2, true, true, true, true, true, true, true, false, false, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the same state: no analysis, no pen, all of the comparison parts
        // used here shown, the study set and page 0 open. The first row detaches the study, so
        // without SetStudy the rows after it would test a tab without one.
        m_picture->SetCephalometry(nullptr);
        PickingOf(*m_scene).SetPickMode(PickTool::None, nullptr);
        CephalometryOf(*m_scene).SetSecondTracingPartShown(0, true);
        m_tab.SetStudy(&m_study);
        m_tab.GetToolBox()->setCurrentIndex(0);
        row.setup();
        EXPECT_EQ(m_tab.GetToolBox()->currentIndex(), row.page);
        EXPECT_EQ(Button(QStringLiteral("Start"))->isEnabled(), row.start);
        EXPECT_EQ(Button(QStringLiteral("Next point"))->isEnabled(), row.next);
        EXPECT_EQ(Button(QStringLiteral("Prev point"))->isEnabled(), row.prev);
        EXPECT_EQ(Button(QStringLiteral("Results"))->isEnabled(), row.results);
        EXPECT_EQ(Button(QStringLiteral("Start from the beginning"))->isEnabled(), row.results);
        EXPECT_EQ(CheckBox(QStringLiteral("Show cephalometry point name"))->isEnabled(), row.names);
        EXPECT_TRUE(Action(QStringLiteral("Add new cephalometry"))->isEnabled());
        EXPECT_EQ(Action(QStringLiteral("Edit cephalometry"))->isEnabled(), row.edit);
        EXPECT_EQ(Action(QStringLiteral("Draw soft tissue"))->isEnabled(), row.draw);
        EXPECT_EQ(Action(QStringLiteral("Add help line"))->isEnabled(), row.draw);
        EXPECT_EQ(Action(QStringLiteral("Draw soft tissue"))->isChecked(), row.drawChecked);
        EXPECT_FALSE(Action(QStringLiteral("Erase soft tissue"))->isChecked());
        EXPECT_FALSE(CheckBox(QStringLiteral("Move along line"))->isChecked());
        // The state of this switch is compared just on the comparison page, where the refresh sets
        // it from the scene.
        if (row.page == 2) {
            EXPECT_EQ(Action(QStringLiteral("Show lines"))->isChecked(), row.showLinesChecked);
        }
        EXPECT_EQ(RecordsOf(*m_scene).IsCephalometryCompareMode(), row.page == 2);
        // The count has to match before the loop uses the index on the list as well as on the
        // expected colours.
        ASSERT_EQ(m_tab.GetPointList()->count(), static_cast<int>(row.rows.size()));
        // Green, red and the text colour, made readable on the list's ground.
        const QColor ground = m_tab.GetPointList()->palette().color(QPalette::Base);
        for (std::size_t i = 0; i < row.rows.size(); ++i) {
            const QColor shown = m_tab.GetPointList()->item(int(i))->foreground().color();
            EXPECT_EQ(shown, Zelk::Components::ReadableColour(row.rows[i], ground)) << i;
            EXPECT_GE(Zelk::Components::ContrastRatio(shown, ground), 4.5) << i;
        }
        // A guard left standing after the refresh would make the tab treat later user input as its
        // own updates.
        EXPECT_FALSE(m_tab.IsUpdating());
    }
}

TEST_F(CephalometryTab, DefinitionsListTheFolderAndKeepASingleOneSelected)
{
    EXPECT_EQ(m_tab.GetDefinitionsBox()->count(), 1);
    EXPECT_EQ(m_tab.GetDefinitionsBox()->currentIndex(), 0);
    // Each is listed by the name it gives itself, else by its file's name without ".xml".
    FillDefinitions({ { QStringLiteral("b.xml"), "<C Name=\"Steiner\"/>" }, { QStringLiteral("A.xml"), "<C/>" },
        { QStringLiteral("notes.txt"), "" }, { QStringLiteral("c.xml"), "not a definition" } });
    m_tab.SetStudy(&m_study);
    // Three of the four files count: notes.txt is left out, but c.xml is listed although its
    // content is no definition. A bad file is therefore noticed at Start and not here.
    ASSERT_EQ(m_tab.GetDefinitionsBox()->count(), 3);
    EXPECT_EQ(m_tab.GetDefinitionsBox()->itemText(0), QStringLiteral("A"));
    EXPECT_EQ(m_tab.GetDefinitionsBox()->itemText(1), QStringLiteral("Steiner"));
    EXPECT_EQ(m_tab.GetDefinitionsBox()->itemText(2), QStringLiteral("c"));
    // The paths run parallel to the entries of the box: entry 1 shows "Steiner" and path 1 ends in
    // the five characters of b.xml.
    EXPECT_EQ(m_tab.GetDefinitionPaths()[1].substr(m_tab.GetDefinitionPaths()[1].size() - 5), L"b.xml");
    FillDefinitions({});
    m_tab.SetStudy(&m_study);
    EXPECT_EQ(m_tab.GetDefinitionsBox()->count(), 0);
    EXPECT_FALSE(Button(QStringLiteral("Start"))->isEnabled());
    EXPECT_FALSE(Action(QStringLiteral("Edit cephalometry"))->isEnabled());
    EXPECT_TRUE(Action(QStringLiteral("Add new cephalometry"))->isEnabled());
}

// Switching to page 1 without an analysis falls back to page 0, whose notice refreshes the tab
// again inside the first refresh.
TEST_F(CephalometryTab, NestedRefreshKeepsTheGuardAndAddsNoUndoStep)
{
    const int before = UndoCount();
    // The refreshes made by SetUp may have left entries here that say nothing about the page
    // switch below.
    m_stub.guardAfterNested.clear();
    m_tab.GetToolBox()->setCurrentIndex(1);
    EXPECT_EQ(m_tab.GetToolBox()->currentIndex(), 0);
    // The stub adds an entry when a refresh returns inside another one of its own or while the tab
    // is still guarded. If the inner refresh dropped the guard, the list could stay empty and the
    // loop below would pass without checking anything, so an empty list is a failure too.
    EXPECT_FALSE(m_stub.guardAfterNested.empty());
    for (bool guarded : m_stub.guardAfterNested)
        EXPECT_TRUE(guarded);
    EXPECT_FALSE(m_tab.IsUpdating());
    EXPECT_EQ(UndoCount(), before);
}

TEST_F(CephalometryTab, AdjustmentsRecordOneStepPerDragAndReset)
{
    Trace(0);
    m_tab.resize(320, 900);
    // The tab has to be really shown, because the slider positions below depend on its layout and
    // the group must be visible to open.
    ASSERT_TRUE(ZelkTest::ShowActive(&m_tab));
    m_tab.GetToolBox()->setCurrentIndex(1);
    auto sliders = m_tab.findChildren<QSlider*>();
    ASSERT_EQ(sliders.size(), 5);
    // Sliders are told apart only by their position among the children, so a slider added before
    // this one would shift the index.
    QSlider* brightness = sliders[1];
    // The pointer comes over the folded group and clicks it open.
    Zelk::Components::GroupBox* group = nullptr;
    for (Zelk::Components::GroupBox* box : m_tab.findChildren<Zelk::Components::GroupBox*>())
        if (box->title() == QStringLiteral("Adjustments:"))
            group = box;
    ASSERT_NE(group, nullptr);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(group, &enter);
    QTest::mouseClick(group, Qt::LeftButton, Qt::NoModifier, QPoint(20, 6));
    ASSERT_TRUE(brightness->isVisible());
    // Turns a slider value into the pixel at the middle of its handle. The handle's left edge can
    // travel the width less the handle's length: with a handle of 10 in a slider of 110 it travels
    // 100, so the middle value has its left edge at 50 and its centre at 55.
    const auto handle = [brightness](int value) {
        const int length = brightness->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, brightness);
        const int x = QStyle::sliderPositionFromValue(
            brightness->minimum(), brightness->maximum(), value, brightness->width() - length);
        return QPoint(x + length / 2, brightness->height() / 2);
    };
    const int before = UndoCount();
    // A drag over ten values and its release: one step.
    QTest::mousePress(brightness, Qt::LeftButton, Qt::NoModifier, handle(brightness->value()));
    for (int value = brightness->value() + 3; value <= 40; value += 3) {
        // A move has no button of its own but reports the left one as held, which is what keeps
        // the drag going.
        QMouseEvent move(QEvent::MouseMove, handle(value), brightness->mapToGlobal(handle(value)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(brightness, &move);
    }
    QTest::mouseRelease(brightness, Qt::LeftButton, Qt::NoModifier, handle(40));
    EXPECT_EQ(UndoCount(), before + 1);
    const int dragged = ParametersOf(*m_scene).GetParameters().xrayBrightness;
    // The last move aims at 39 and one pixel can stand for several values, so the result is only
    // near 40. The exact value is kept for the comparisons that follow.
    EXPECT_NEAR(dragged, 40, 3);
    // The keys after the release: one step more.
    QTest::keyClick(brightness, Qt::Key_Left);
    QTest::keyClick(brightness, Qt::Key_Left);
    // Two key presses lower the value by 2 but together add one step.
    EXPECT_EQ(UndoCount(), before + 2);
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayBrightness, dragged - 2);
    Button(QStringLiteral("Reset adjustments"))->click();
    EXPECT_EQ(UndoCount(), before + 3);
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayBrightness, 0);
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayGamma, 100);
    EXPECT_EQ(sliders[1]->value(), 0);
    // The first undo takes back the reset and the second both key presses, which leads to the
    // value at the end of the drag.
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayBrightness, dragged);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayBrightness, 0) << "the drag undone to where it began";
}

TEST_F(CephalometryTab, StartIsOneUndoStepThatBringsBackTheOldAnalysis)
{
    // An unfinished tracing is replaced without a question, so no answer is queued here.
    Cephalometry* old = Trace(2);
    const Zelk::Math::Point placed = old->GetPoints()[1].position;
    const int before = UndoCount();
    Button(QStringLiteral("Start"))->click();
    EXPECT_EQ(UndoCount(), before + 1);
    Cephalometry* started = CephalometryOf(*m_scene).GetCurrentCephalometry();
    ASSERT_NE(started, nullptr);
    // The old analysis is still read after Start has replaced it: the undo step has to keep that
    // very object, not a copy of its data.
    EXPECT_NE(started, old);
    EXPECT_EQ(started->GetCurrentPointIndex(), 0);
    EXPECT_FALSE(started->GetPoints()[1].placed);
    EXPECT_EQ(m_tab.GetToolBox()->currentIndex(), 1);
    EXPECT_EQ(m_tab.GetCurrentDefinitionPath(), m_tab.GetDefinitionPaths()[0]);
    EXPECT_TRUE(CephalometryOf(*m_scene).IsCephalometryMode());

    HistoryManager::Instance().Undo();
    ASSERT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    EXPECT_TRUE(old->GetPoints()[1].placed);
    EXPECT_TRUE(old->GetPoints()[1].position == placed);
    EXPECT_EQ(old->GetCurrentPointIndex(), 2);
    HistoryManager::Instance().Redo();
    // Redo likewise returns the same new object, so pointers taken before the undo are valid again
    // as the current analysis.
    EXPECT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), started);
}

TEST_F(CephalometryTab, StartOnACompleteTracingAsksBeforeOverwriting)
{
    Cephalometry* old = Trace(kUserPoints);
    const int before = UndoCount();
    // The answer is queued before the click: the message box runs its own event loop inside
    // click(), and the timer of ModalAnswers presses the button from there.
    m_answers.Button(QMessageBox::No);
    Button(QStringLiteral("Start"))->click();
    ASSERT_EQ(m_answers.seen.size(), 1u);
    EXPECT_EQ(m_answers.seen[0],
        QStringLiteral("Overwrite: Do you want overwrite present cephalometry that was done on this picture?"));
    // Declining changes nothing: same object, all points still placed, no undo step.
    EXPECT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    EXPECT_TRUE(old->AreAllPointsPlaced());
    EXPECT_EQ(UndoCount(), before);

    m_answers.Button(QMessageBox::Yes);
    Button(QStringLiteral("Start"))->click();
    EXPECT_NE(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    EXPECT_TRUE(old->AreAllPointsPlaced());
}

TEST_F(CephalometryTab, StartWithAnInvalidDefinitionKeepsTheOldAnalysis)
{
    Cephalometry* old = Trace(2);
    FillDefinitions({ { QStringLiteral("broken.xml"),
        R"(<C><Points><Point Name="Gonion" ID="0" Function="0"/></Points></C>)" } });
    // The tab reads the folder again only on a refresh, and the single broken file then becomes
    // the selected definition.
    m_tab.SetStudy(&m_study);
    const int before = UndoCount();
    m_answers.Button(QMessageBox::Ok);
    Button(QStringLiteral("Start"))->click();
    ASSERT_EQ(m_answers.seen.size(), 1u);
    EXPECT_EQ(m_answers.seen[0], QStringLiteral("Cephalometry: Can not load cephalometry due to invalid XML file"));
    // The definition has to be loaded completely before the old analysis is touched, so a failure
    // leaves its points, its current point and the history alone.
    EXPECT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    EXPECT_EQ(old->GetCurrentPointIndex(), 2);
    EXPECT_TRUE(old->GetPoints()[1].placed);
    EXPECT_EQ(UndoCount(), before);

    // A picture chosen on the way stays chosen, and its choice can be undone.
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = -1; });
    // Answers are used in the order they were queued: first the picture dialog, which takes the
    // first entry, then the message about the definition.
    m_answers.Add([](QWidget* window) {
        auto* list = window->findChild<QListView*>();
        list->setCurrentIndex(list->model()->index(0, 0));
        static_cast<QDialog*>(window)->accept();
    });
    m_answers.Button(QMessageBox::Ok);
    Button(QStringLiteral("Start"))->click();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayIndex, 0);
    EXPECT_EQ(CephalometryOf(*m_scene).GetCurrentCephalometry(), old);
    // The one new step is the choice of the picture, as the failed Start adds none.
    EXPECT_EQ(UndoCount(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayIndex, -1);
}

TEST_F(CephalometryTab, StartWithoutPictureAsksForOneAndRecordsTheChoice)
{
    // The study has one picture, so index 5 names none and Start must treat it like no picture at
    // all.
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 5; }); // pictures were removed since
    // Cancelling the choice.
    m_answers.Add([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    m_answers.Button(QMessageBox::Ok);
    Button(QStringLiteral("Start"))->click();
    ASSERT_EQ(m_answers.seen.size(), 1u);
    EXPECT_EQ(m_answers.seen[0], QStringLiteral("Cephalometry: Can not do cephalometry without set cephalometry image."));
    EXPECT_EQ(m_picture->GetCephalometry(), nullptr);

    // Choosing the picture: the choice belongs to the Start step.
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = -1; });
    const int before = UndoCount();
    m_answers.Add([](QWidget* window) {
        auto* list = window->findChild<QListView*>();
        list->setCurrentIndex(list->model()->index(0, 0));
        static_cast<QDialog*>(window)->accept();
    });
    Button(QStringLiteral("Start"))->click();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayIndex, 0);
    ASSERT_NE(m_picture->GetCephalometry(), nullptr);
    // Choice and tracing share one step, so a single undo removes the analysis and also sets the
    // index back to -1.
    EXPECT_EQ(UndoCount(), before + 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(ParametersOf(*m_scene).GetParameters().xrayIndex, -1);
    EXPECT_EQ(m_picture->GetCephalometry(), nullptr);
}

TEST_F(CephalometryTab, CalibrationIsOfferedForAnUncalibratedPicture)
{
    struct Row {
        const char* name;
        QMessageBox::StandardButton answer;
        const char* viewerButton; // clicked after the calibration; null: none
        bool calibrated;
        bool traced;
    };
    const Row rows[] = {
        { "no: tracing without calibration", QMessageBox::No, nullptr, false, true },
        { "yes, then Ok: Start goes on by itself", QMessageBox::Yes, "Ok", true, true },
        { "yes, then Cancel: nothing traced", QMessageBox::Yes, "Cancel", false, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row that ends with Ok changes the picture's own bytes, so the uncalibrated state and
        // the full-size picture are both restored for every row.
        m_picture->SetCephalometry(nullptr);
        m_picture->SetCalibrated(false);
        m_picture->GetData() = EncodedPicture(200, 160);
        m_answers.seen.clear();
        m_answers.Button(row.answer);
        Button(QStringLiteral("Start"))->click();
        ASSERT_EQ(m_answers.seen.size(), 1u);
        EXPECT_TRUE(m_answers.seen[0].startsWith(QStringLiteral("Calibration: Do you want to calibrate picture?")));
        if (row.viewerButton) {
            // The viewer does not block: click() has returned and the window stands open. Start is
            // still pending, and the viewer's Ok carries it on without another press.
            Zelk::Components::ViewPictureWidget* viewer = m_tab.GetPictureViewer();
            ASSERT_NE(viewer, nullptr);
            EXPECT_TRUE(m_tab.GetPictureWindow()->isVisible());
            // 100 pixels are 20 mm: the copy is scaled to 4 pixels per millimetre.
            viewer->PickPoint(QPointF(10, 10));
            viewer->PickPoint(QPointF(110, 10));
            viewer->SetLength(20);
            // Calibrating comes before Ok or Cancel, so the Cancel row shows that a finished
            // calibration is still dropped when the window is cancelled.
            for (QPushButton* button : viewer->findChildren<QPushButton*>())
                if (button->text() == QStringLiteral("Calibrate"))
                    button->click();
            for (QPushButton* button : viewer->findChildren<QPushButton*>())
                if (button->text() == QLatin1String(row.viewerButton))
                    button->click();
        }
        EXPECT_EQ(m_picture->IsCalibrated(), row.calibrated);
        EXPECT_EQ(m_picture->GetCephalometry() != nullptr, row.traced);
        if (row.calibrated) {
            const QImage image = QImage::fromData(
                reinterpret_cast<const uchar*>(m_picture->GetData().data()), int(m_picture->GetData().size()));
            // 100 pixels for 20 mm are 5 per millimetre. Going to 4 is a factor of 0.8, which
            // turns 200 by 160 into 160 by 128.
            EXPECT_EQ(image.size(), QSize(160, 128));
            // The calibration is its own step before the Start step.
            HistoryManager::Instance().Undo();
            HistoryManager::Instance().Undo();
            EXPECT_FALSE(m_picture->IsCalibrated());
            EXPECT_EQ(m_picture->GetCephalometry(), nullptr);
        }
        // An answer left in the queue would be given to the first window of the next row.
        EXPECT_EQ(m_answers.Pending(), 0);
    }
}

TEST_F(CephalometryTab, StepsAreOneUndoStepEach)
{
    Cephalometry* analysis = Trace(2);
    m_tab.GetToolBox()->setCurrentIndex(1);
    const int before = UndoCount();
    Button(QStringLiteral("Next point"))->click();
    EXPECT_EQ(UndoCount(), before + 1);
    // The step goes from point 2 to point 3 although point 2 was never placed, so points can be
    // skipped.
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 3);
    EXPECT_EQ(PickingOf(*m_scene).GetPickTool(), PickTool::CephalometricStepPoint);
    Button(QStringLiteral("Prev point"))->click();
    EXPECT_EQ(UndoCount(), before + 2);
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 2);
    // Undo runs backwards through the steps: it first takes back "Prev point", which returns to 3,
    // then "Next point", which returns to 2.
    HistoryManager::Instance().Undo();
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 3);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 2);
}

TEST_F(CephalometryTab, StartFromTheBeginningUnplacesEveryPointInOneStep)
{
    Cephalometry* analysis = Trace(kUserPoints);
    // The table is opened on purpose: after the restart the tracing is no longer complete, and its
    // window must be gone and not merely hidden.
    m_tab.UpdateResultsTable(true);
    ASSERT_NE(m_tab.GetResultsTableWindow(), nullptr);
    const int before = UndoCount();
    Button(QStringLiteral("Start from the beginning"))->click();
    EXPECT_EQ(UndoCount(), before + 1);
    EXPECT_EQ(m_tab.GetResultsTableWindow(), nullptr);
    // The loop covers the derived points too, which lose their places together with the traced
    // ones.
    for (const auto& point : analysis->GetPoints())
        EXPECT_FALSE(point.placed);
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 0);
    // The restart empties the same analysis object and does not replace it, so the pointer stays
    // good and one undo fills it again.
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(analysis->AreAllPointsPlaced());
}

TEST_F(CephalometryTab, HelpWindowFollowsTheCurrentPointWhileWanted)
{
    Cephalometry* analysis = Trace(1);
    QImage help(400, 300, QImage::Format_RGB32);
    help.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    help.save(&buffer, "PNG");
    analysis->GetHelpPictures() = { bytes.toStdString() };
    // Trace(1) leaves point 1 current, so this is the point whose help is shown. Id 0 is the first
    // entry of the list filled above.
    analysis->GetPoints()[1].helpPictureId = 0;

    m_tab.UpdateHelpPicture(true);
    ASSERT_NE(m_tab.GetHelpWindow(), nullptr);
    EXPECT_TRUE(m_tab.GetHelpWindow()->isVisible());
    // The place comes from the definition of point 1 and lies inside the 400 by 300 picture.
    EXPECT_EQ(m_tab.GetHelpWindow()->place.x, 300.0f);
    EXPECT_EQ(m_tab.GetHelpWindow()->place.y, 60.0f);

    // The window needs the setting, a visible tab and a current analysis. Each is taken away in
    // turn with the others restored, so each must be enough to hide it.
    Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral().showHelpCephalometryPicture = false;
    m_tab.UpdateHelpPicture(true);
    EXPECT_FALSE(m_tab.GetHelpWindow()->isVisible());
    Zelk::ApplicationSettings::ApplicationSettings::Instance().ChangeGeneral().showHelpCephalometryPicture = true;
    m_tab.visibilityChangedSlot(false);
    m_tab.UpdateHelpPicture(true);
    EXPECT_FALSE(m_tab.GetHelpWindow()->isVisible());
    // Another picture index past the list: no analysis, nothing shown.
    m_tab.visibilityChangedSlot(true);
    SceneTest::EditParameters(*m_scene, [&](auto& p) { p.xrayIndex = 3; });
    m_tab.UpdateHelpPicture(true);
    EXPECT_FALSE(m_tab.GetHelpWindow()->isVisible());
}

TEST_F(CephalometryTab, ResultsTableShowsOnlyForACompleteTracing)
{
    Trace(3);
    m_tab.UpdateResultsTable(true);
    // With three of four points the window may be hidden or not made yet, and both count as not
    // shown.
    EXPECT_TRUE(m_tab.GetResultsTableWindow() == nullptr || !m_tab.GetResultsTableWindow()->isVisible());
    Trace(kUserPoints);
    m_tab.UpdateResultsTable(true);
    ASSERT_NE(m_tab.GetResultsTableWindow(), nullptr);
    EXPECT_TRUE(m_tab.GetResultsTableWindow()->isVisible());
    m_tab.HideFloatingWindows();
    // Hiding keeps the window object, so the pointer can still be asked here; starting from the
    // beginning removes it.
    EXPECT_FALSE(m_tab.GetResultsTableWindow()->isVisible());
}

TEST_F(CephalometryTab, ShowingTheTabPutsAHalfTracingBackOnItsFirstOpenPoint)
{
    Cephalometry* analysis = Trace(2);
    // Point 0 is placed already, so the current point is moved off the first open one to give the
    // tab something to correct.
    analysis->SetCurrentPointIndex(0);
    m_tab.visibilityChangedSlot(false);
    EXPECT_FALSE(CephalometryOf(*m_scene).IsCephalometryMode());
    m_tab.visibilityChangedSlot(true);
    EXPECT_TRUE(CephalometryOf(*m_scene).IsCephalometryMode());
    // Points 0 and 1 are placed, so the first open point is 2.
    EXPECT_EQ(analysis->GetCurrentPointIndex(), 2);
    EXPECT_EQ(DisplayOf(*m_scene).GetWorkMode(), WorkMode::Cephalometry);
}
