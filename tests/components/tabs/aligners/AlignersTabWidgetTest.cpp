// The aligners tab on a staged pair of teeth (an upper one moved 1 mm, five positions; a lower one
// 0.5 mm, three): the jaws' lists and sliders, the step slider and its arrows, the highlight of the
// current step, the step table read from the staging and edited into step layouts, and the
// placements keyed by treatment step.
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"
#include "geometry/SceneFixtures.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/SceneParameters.h"
#include "support/TempDir.h"
#include "support/UrlRecorder.h"
#include "zelk/components/controls/MyLabel.h"
#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/geometry/AlignerMatrixIndices.h"
#include "zelk/geometry/AlignerStaging.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::AlignersTabWidget;
using Zelk::Geometry::AlignerMatrixMap;
using Zelk::Math::Matrix;

namespace {

// Drives a real aligners tab through its child widgets, found by object name, and checks the
// outcome in the scene's stage indices, the scene parameters or a written file. The fixture stages
// two shifted teeth before the tab is built, so each of its tests starts from five upper and three
// lower positions. Stage index 0 is the common step, 1 the upper jaw and 2 the lower jaw. Tests
// that open dialogs install a fake as the current dialogs and take it out again before it goes out
// of scope. The placement index functions are tested on plain maps, without a tab.
Matrix Shifted(float x)
{
    Matrix m;
    m.Translate(x, 0.0f, 0.0f);
    return m;
}

// Waits until the report's thread has finished and its objects are gone.
void WaitForReport(QPointer<QThread> thread)
{
    // A fatal assertion in a helper returns from the helper alone, so callers wrap this call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    ASSERT_NE(thread, nullptr) << "no report was started";
    QEventLoop loop;
    QTimer poll;
    // Polling covers a thread that finished before the wait began, whose finished signal would no
    // longer come. The QPointer turns null when the thread object is deleted, which also counts as
    // done, so the pointer is tested before isFinished is called on it.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!thread || thread->isFinished())
            loop.quit();
    });
    poll.start(20);
    // Bounds the wait at 60 seconds. Running out of time reports no failure here; the callers
    // notice it when they open the report file.
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    // processEvents does not carry out deleteLater requests by itself, so the deferred deletions
    // are sent explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Owns the study, the staged teeth and the shown tab, and offers lookups that read the tab's
// widgets afresh on each call, so a rebuilt list or table is not read through stale pointers.
class AlignersTab : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The history manager is one instance for the whole process, so steps left by an earlier
        // test are dropped before the scene is built, and again in TearDown.
        Zelk::History::HistoryManager::Instance().Clear();
        Zelk::Geometry::Geometry& scene = Scene();
        m_upper = SceneFixtures::AddBracketMeasuredTooth(scene, 3);
        m_lower = SceneFixtures::AddBracketMeasuredTooth(scene, 20);
        // Runs while both teeth still stand where they were added. The shifts come afterwards and
        // are the movement that the staging divides into positions.
        NamedMatricesOf(&scene)->InitializeNamedMatrices(nullptr);
        m_upper->SetMatrix(Shifted(1.0f));
        m_lower->SetMatrix(Shifted(0.5f));
        Zelk::History::HistorySet set;
        // The set only collects what staging records. It is a local that is not handed to the
        // history manager, so the staging does not become an undo step there.
        const auto staged = Zelk::Geometry::StageAligners(scene, {}, &set);
        // Both counts fit a start position plus one for each 0.25 mm: 1.0 / 0.25 + 1 = 5 and 0.5 /
        // 0.25 + 1 = 3. The expected numbers in the tests below rest on these two, hence the fatal
        // assertions.
        ASSERT_EQ(staged.upperPositions, 5);
        ASSERT_EQ(staged.lowerPositions, 3);
        m_tab = std::make_unique<AlignersTabWidget>(QStringLiteral("Aligners"), nullptr, Qt::WindowFlags());
        m_tab->resize(400, 900);
        // The tests send mouse clicks and keys and move the focus, which needs a shown, active
        // window.
        ASSERT_TRUE(ZelkTest::ShowActive(m_tab));
        m_tab->SetStudy(&m_study);
    }
    void TearDown() override
    {
        // The tab goes first, while the study it was given still exists; the study is a member and
        // lives until the fixture itself is destroyed.
        m_tab.reset();
        Zelk::History::HistoryManager::Instance().Clear();
    }
    Zelk::Geometry::Geometry& Scene() { return *m_study.GetCurrentGeometry(); }
    // Searches all descendants, and yields null when the name is absent or belongs to a widget of
    // another type.
    template <class T> T* Find(const char* name) { return m_tab->findChild<T*>(QLatin1String(name)); }
    QListWidget* List(bool upper) { return Find<QListWidget>(upper ? "AlignerList" : "LowerAlignerList"); }
    QSlider* StepSlider() { return Find<QSlider>("AlignerStepSlider"); }
    // The step table's cells in a grid column, top down: 0 the step labels, then a check box and a
    // label each for the upper jaw (1, 2), the lower jaw (3, 4) and the tooth (5, 6).
    template <class T> std::vector<T*> Cells(int gridColumn)
    {
        auto* grid = qobject_cast<QGridLayout*>(Find<QWidget>("AlignerStepTable")->layout());
        std::vector<T*> cells;
        // Table rows begin at grid row 2. Empty positions and widgets of another type are skipped,
        // so the result can be shorter than the number of rows, and an index into it counts
        // matching cells.
        for (int row = 2; grid && row < grid->rowCount(); ++row)
            if (QLayoutItem* item = grid->itemAtPosition(row, gridColumn))
                if (auto* cell = qobject_cast<T*>(item->widget()))
                    cells.push_back(cell);
        return cells;
    }
    QStringList Labels(int column)
    {
        QStringList texts;
        // Maps a table column to the grid column of its labels: 1, 2 and 3 become 2, 4 and 6.
        for (QLabel* label : Cells<QLabel>(2 * column))
            texts << label->text();
        return texts;
    }
    std::vector<bool> Checks(int column)
    {
        std::vector<bool> checks;
        // The check box stands one grid column before its label, so table columns 1, 2 and 3
        // become grid columns 1, 3 and 5.
        for (QCheckBox* box : Cells<QCheckBox>(2 * column - 1))
            checks.push_back(box->isChecked());
        return checks;
    }
    QStringList Highlighted()
    {
        QStringList names;
        // Collects "name:text" for the labels whose object name marks them as current. Two labels
        // with the same name and text give two entries, as when both jaws stand at step 1.
        for (QLabel* label : m_tab->findChildren<QLabel*>())
            if (label->objectName().startsWith(QLatin1String("CurrentAlignerStep")))
                names << label->objectName() + QLatin1Char(':') + label->text();
        // Sorting frees the comparison from the order in which the labels were created: "Middle"
        // comes before "Side", and digits before "Start".
        names.sort();
        return names;
    }

    // Declared before the tab, so even without the reset in TearDown the tab would be destroyed
    // before the study.
    Zelk::Studies::Study m_study { true };
    // Plain pointers to teeth held by the scene. The stripping test takes the upper one out and
    // releases it, after which this pointer must not be used.
    Zelk::Geometry::GeometryObject* m_upper = nullptr;
    Zelk::Geometry::GeometryObject* m_lower = nullptr;
    std::unique_ptr<AlignersTabWidget> m_tab;
};

} // namespace

TEST_F(AlignersTab, ListsThePositionsAndKeepsAListWhoseCountIsUnchanged)
{
    ASSERT_EQ(List(true)->count(), 5);
    ASSERT_EQ(List(false)->count(), 3);
    // The user data of an item holds its position index counted from 0, so the fifth item carries
    // 4.
    EXPECT_EQ(List(true)->item(4)->data(Qt::UserRole).toInt(), 4);
    EXPECT_EQ(Find<QSlider>("UpperAlignerSlider")->maximum(), 4);
    EXPECT_EQ(Find<QSlider>("LowerAlignerSlider")->maximum(), 2);
    EXPECT_TRUE(StepSlider()->isEnabled());
    // The common slider reaches as far as the longer jaw: the larger of 4 and 2.
    EXPECT_EQ(StepSlider()->maximum(), 4);

    // Renamed positions of the same count leave the list as the user left it.
    const QString before = List(true)->item(1)->text();
    // This is a copy of the map, so the renaming reaches the scene only through EditParameters
    // below.
    auto names = ParametersOf(Scene()).GetParameters().alignerMapA;
    names[1] = L"Renamed";
    SceneTest::EditParameters(Scene(), [&](auto& p) { p.alignerMapA = names; });
    m_tab->SetStudy(&m_study);
    // The count is still 5, so setting the same study again must not refill the list. The old
    // text, in place of "Renamed", shows that it did not.
    EXPECT_EQ(List(true)->item(1)->text(), before);
}

TEST_F(AlignersTab, TheStepTableReadsWhichJawMovesAtEachStep)
{
    EXPECT_EQ(Checks(1), std::vector<bool>({ true, true, true, true, true }));
    // The lower jaw has positions 0 to 2, so its boxes are checked in the first three rows, the
    // start row included, and clear for steps 3 and 4.
    EXPECT_EQ(Checks(2), std::vector<bool>({ true, true, true, false, false }));
    EXPECT_EQ(Labels(1), QStringList({ "Start", "1", "2", "3", "4" }));
    // A step in which the jaw does not move shows two spaces instead of a number, so the column
    // still has a label in each of the five rows.
    EXPECT_EQ(Labels(2), QStringList({ "Start", "1", "2", "  ", "  " }));
    // Nothing selected: the tooth column starts and stays.
    EXPECT_EQ(Labels(3), QStringList({ "Start", "  ", "  ", "  ", "  " }));
    for (QCheckBox* box : m_tab->findChildren<QCheckBox*>())
        EXPECT_FALSE(box->isEnabled());
}

TEST_F(AlignersTab, TheStepSliderMovesBothJawsAndStopsEachAtItsLastPosition)
{
    auto* previous = Find<QPushButton>("PreviousStepButton");
    auto* next = Find<QPushButton>("NextStepButton");
    EXPECT_EQ(StepSlider()->value(), 0);
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    EXPECT_TRUE(Highlighted().isEmpty());

    // The clicks add up over the rows, so the slider stands at 1, 3 and 4. The upper jaw follows
    // it, while the lower one stops at 2: at slider 3 the expected stage indices are 3 and 2.
    // Highlights are listed in the sorted order that Highlighted returns.
    const struct {
        int clicks;
        int upper;
        int lower;
        bool previous;
        bool next;
        QStringList highlighted;
    } rows[] = {
        // Nothing is selected, so the tooth column stays at its start.
        { 1, 1, 1, true, true,
            { "CurrentAlignerStepMiddle:1", "CurrentAlignerStepSide:1", "CurrentAlignerStepSide:1",
                "CurrentAlignerStepSide:Start" } },
        { 2, 3, 2, true, true,
            { "CurrentAlignerStepMiddle:3", "CurrentAlignerStepSide:2", "CurrentAlignerStepSide:3",
                "CurrentAlignerStepSide:Start" } },
        { 1, 4, 2, true, false,
            { "CurrentAlignerStepMiddle:4", "CurrentAlignerStepSide:2", "CurrentAlignerStepSide:4",
                "CurrentAlignerStepSide:Start" } },
    };
    for (const auto& row : rows) {
        for (int i = 0; i < row.clicks; ++i)
            next->click();
        SCOPED_TRACE(StepSlider()->value());
        // One click has to reach the common step, both jaws' stage indices, both lists and the
        // buttons together; each is checked against the same row.
        EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(0), StepSlider()->value());
        EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(1), row.upper);
        EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(2), row.lower);
        EXPECT_EQ(List(true)->currentRow(), row.upper);
        EXPECT_EQ(List(false)->currentRow(), row.lower);
        EXPECT_EQ(previous->isEnabled(), row.previous);
        EXPECT_EQ(next->isEnabled(), row.next);
        EXPECT_EQ(Highlighted(), row.highlighted);
    }
    // A step label takes the slider there; back at 0 nothing is highlighted.
    QTest::mouseClick(Cells<Zelk::Components::MyLabel>(0).at(2), Qt::LeftButton);
    // Entry 2 of column 0 is the third label from the top, below "Start" and "1", and so stands
    // for step 2.
    EXPECT_EQ(StepSlider()->value(), 2);
    // Ends because the button is disabled once the slider reaches 0, here after two clicks.
    while (previous->isEnabled())
        previous->click();
    EXPECT_EQ(StepSlider()->value(), 0);
    EXPECT_TRUE(Highlighted().isEmpty());
}

TEST_F(AlignersTab, PickingAJawPositionByHandDropsTheCommonStepTheKeyboardDoesNot)
{
    // Puts both jaws and the common step at 1, so that a kept step (1) and a dropped one (-1) can
    // be told apart below.
    Find<QPushButton>("NextStepButton")->click();
    ASSERT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(0), 1);
    // The keyboard moves the list's row, and the common step stays.
    List(false)->setFocus();
    // Moves the lower list from row 1 to row 2, its last.
    QTest::keyClick(List(false), Qt::Key_Down);
    EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(2), 2);
    EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(0), 1);
    // A click on an item drops it.
    QListWidget* upper = List(true);
    // Item views take mouse events on their viewport, and visualItemRect is given in the
    // viewport's coordinates, so the click goes there rather than to the list itself.
    QTest::mouseClick(upper->viewport(), Qt::LeftButton, Qt::NoModifier,
        upper->visualItemRect(upper->item(3)).center());
    EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(1), 3);
    // An index of -1 means that no common step is set; the upper jaw keeps the position that was
    // picked.
    EXPECT_EQ(ObjectSceneOf(&Scene())->GetStageIndex(0), -1);
    EXPECT_EQ(Find<QSlider>("UpperAlignerSlider")->value(), 3);
}

TEST_F(AlignersTab, ClearingEmptiesTheTabAndAStudyOfNoneLeavesItEmpty)
{
    m_tab->ClearAligners();
    m_tab->UpdateComponents(nullptr);
    EXPECT_EQ(List(true)->count(), 0);
    EXPECT_EQ(List(false)->count(), 0);
    EXPECT_TRUE(Labels(1).isEmpty());
    EXPECT_FALSE(StepSlider()->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("PreviousStepButton")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("NextStepButton")->isEnabled());
    // Without the main window there is nobody to accept for.
    EXPECT_FALSE(Find<QPushButton>("AcceptButton")->isVisibleTo(m_tab.get()));
}

// The indices number the distinct placements in key order, one entry for each map entry. Keys may
// have gaps: 0, 1, 2, 5, 6 with P, P, Q, Q, R give 0, 0, 1, 1, 2, and nothing is made up for 3 and
// 4.
TEST(AlignerMatrixIndices, DistinctPlacementsAndStepKeys)
{
    const Matrix p = Shifted(0.0f), q = Shifted(1.0f), r = Shifted(2.0f);
    const AlignerMatrixMap map { { 0, p }, { 1, p }, { 2, q }, { 5, q }, { 6, r } };
    EXPECT_EQ(Zelk::Geometry::GetAlignerMatrixIndices(map), std::vector<int>({ 0, 0, 1, 1, 2 }));
    EXPECT_EQ(Zelk::Geometry::CountDistinctAlignerMatrices(map), 3);
    EXPECT_EQ(Zelk::Geometry::CountDistinctAlignerMatrices({}), 0);
    // 0, 0, 1, 2, 2, 2 keeps one 2 at the end: P, P, Q, R.
    const AlignerMatrixMap keyed
        = Zelk::Geometry::KeyAlignerMatricesBySteps(Zelk::Geometry::GetDistinctAlignerMatrices(map), { 0, 0, 1, 2, 2, 2 });
    // Guards the lookups below, since at() throws for a key that is not in the map. The repeated 0
    // at the front is kept as a step in which nothing moves.
    ASSERT_EQ(keyed.size(), 4u);
    EXPECT_EQ(keyed.at(0), p);
    EXPECT_EQ(keyed.at(1), p);
    EXPECT_EQ(keyed.at(2), q);
    EXPECT_EQ(keyed.at(3), r);
}

TEST_F(AlignersTab, PrintPdfAsksForTheFileThenTheCaseAndWritesTheReport)
{
    FakeUserDialogs dialogs;
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    UrlRecorder opened(QStringLiteral("file"));
    ZelkTest::TempDir folder;
    auto* print = Find<QPushButton>("PrintPdfButton");
    ASSERT_NE(print, nullptr);
    ASSERT_TRUE(print->isEnabled());

    // Cancelling the file choice, then the case dialog, writes nothing.
    QTest::mouseClick(print, Qt::LeftButton);
    // No file name has been set in the fake yet, so the first click ends at the file choice and
    // the case dialog is not reached.
    EXPECT_EQ(dialogs.dialogsRun, 0);
    dialogs.nextSaveFile = folder.FilePath(QStringLiteral("report"));
    dialogs.acceptDialogs = false;
    QTest::mouseClick(print, Qt::LeftButton);
    EXPECT_EQ(dialogs.dialogsRun, 1);
    // A refused case dialog must stop everything before a report thread is created.
    EXPECT_EQ(m_tab->GetReportThread(), nullptr);

    // A study without a file proposes "_diagram.pdf"; the name typed and the date picked go in.
    ASSERT_EQ(dialogs.proposedPaths.size(), 2);
    EXPECT_TRUE(dialogs.proposedPaths[0].endsWith(QStringLiteral("/_diagram.pdf"))) << dialogs.proposedPaths[0].toStdString();
    EXPECT_EQ(dialogs.filters[0], QStringLiteral("PDF file (*.pdf)"));
    dialogs.acceptDialogs = true;
    // The hook looks at the case dialog and fills it in before it is accepted. An ASSERT inside it
    // leaves just the hook, not the test.
    dialogs.beforeAccept = [](QDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Name and date"));
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("CaseNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_TRUE(name->text().isEmpty());
        name->setText(QStringLiteral("Case Beta"));
        auto* calendar = dialog->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    };
    QTest::mouseClick(print, Qt::LeftButton);
    ASSERT_NO_FATAL_FAILURE(WaitForReport(m_tab->GetReportThread()));
    // The chosen name was "report" without a suffix, so the tab has to append ".pdf" itself.
    QFile written(folder.FilePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // A PDF file begins with "%PDF", so the first five bytes are enough to tell a report from an
    // empty or foreign file.
    EXPECT_TRUE(written.read(5).startsWith("%PDF"));
    EXPECT_TRUE(dialogs.criticals.isEmpty()) << dialogs.criticals.join(',').toStdString();
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
}

// Enter in the case's name box writes the report as Ok does, although Cancel comes first.
TEST_F(AlignersTab, EnterInTheCaseNameWritesTheReport)
{
    FakeUserDialogs dialogs;
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    UrlRecorder opened(QStringLiteral("file"));
    ZelkTest::TempDir folder;
    dialogs.nextSaveFile = folder.FilePath(QStringLiteral("entered"));
    dialogs.execDialogs = true;
    bool accepted = false;
    dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("CaseNameEdit"));
        ASSERT_NE(name, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(dialog));
        QTest::mouseClick(name, Qt::LeftButton);
        // The focus arrives through events, so it is awaited before typing; otherwise the keys
        // could be sent before the name box is the focused widget.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == name; }, ZelkTest::kEffectWaitMs));
        QTest::keyClicks(name, QStringLiteral("Case Gamma"));
        ASSERT_TRUE(ZelkTest::ClickKey(name, Qt::Key_Return));
        // Recorded inside the hook straight after the key, so the result comes from Enter and not
        // from anything done to the dialog after the hook returns.
        accepted = !dialog->isVisible() && dialog->result() == QDialog::Accepted;
    };
    QTest::mouseClick(Find<QPushButton>("PrintPdfButton"), Qt::LeftButton);
    EXPECT_TRUE(accepted) << "Enter did not close the box as Ok";
    ASSERT_NO_FATAL_FAILURE(WaitForReport(m_tab->GetReportThread()));
    QFile written(folder.FilePath(QStringLiteral("entered.pdf")));
    EXPECT_TRUE(written.open(QIODevice::ReadOnly)) << "no report written";
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
}

// "Calculate stripping" measures the steps of the jaws that have positions, behind one progress
// dialog that closes by itself at the end; a failure is shown and the dialog reset.
TEST_F(AlignersTab, CalculateStrippingMeasuresTheStagedJawsBehindTheSharedProgressDialog)
{
    struct Case {
        const char* name;
        bool upperNames, lowerNames, removeUpperTooth;
        int rows; // -1: the table is left alone
        const char* critical;
    };
    // With both jaws the row count is that of the longer one, 5; the lower jaw alone gives 3. The
    // case that removes a tooth has to stay last, because the tooth is not put back for a later
    // case.
    const Case cases[] = {
        { "both jaws", true, true, false, 5, "" },
        { "upper only", true, false, false, 5, "" },
        { "lower only", false, true, false, 3, "" },
        { "no positions", false, false, false, -1, "" },
        { "positions without teeth", true, false, true, -1, "Error / No teeth" },
    };
    FakeUserDialogs dialogs;
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    // Copies both maps up front, since each case overwrites the scene's maps with either these or
    // empty ones.
    const auto names = std::make_pair(
        ParametersOf(Scene()).GetParameters().alignerMapA, ParametersOf(Scene()).GetParameters().alignerMapB);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.criticals.clear();
        SceneTest::EditParameters(Scene(), [&](auto& p) {
            p.alignerMapA = c.upperNames ? names.first : decltype(names.first) {};
            p.alignerMapB = c.lowerNames ? names.second : decltype(names.second) {};
        });
        // The user deleted the upper tooth after staging; it is freed at the end of the case.
        Zelk::Geometry::SceneObjects::ItemRelease release = nullptr;
        if (c.removeUpperTooth)
            release = ItemsOf(Scene()).RemoveItem(m_upper);
        // Plants a marker row with id 77, outside the step ids 0 to 4. Finding it afterwards
        // proves that the table was left alone, and its absence that the table was replaced.
        Zelk::Geometry::SetupDistances tables;
        tables.initialRows.emplace_back(77);
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.setupDistances = tables; });

        auto* stripping = Find<QPushButton>("CalculateStrippingButton");
        ASSERT_NE(stripping, nullptr);
        ASSERT_TRUE(stripping->isVisibleTo(m_tab.get()));
        ASSERT_TRUE(stripping->isEnabled());
        QTest::mouseClick(stripping, Qt::LeftButton);
        // Carries out pending deletions before the progress dialog is looked up, so a dialog that
        // had been marked for deletion would not be found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        const auto& rows = ParametersOf(Scene()).GetParameters().setupDistances.initialRows;
        if (c.rows < 0) {
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].id, 77);
        } else {
            ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.rows));
            for (int step = 0; step < c.rows; ++step)
                EXPECT_EQ(rows[static_cast<std::size_t>(step)].id, step);
        }
        EXPECT_EQ(dialogs.criticals.join(QLatin1Char(',')), QLatin1String(c.critical));
        auto* progress = m_tab->findChild<QProgressDialog*>(QStringLiteral("AlignersProgressDialog"));
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress, static_cast<QProgressDialog*>(m_tab->GetAlignersProgressDialog()));
        EXPECT_FALSE(progress->isVisible());
        // The progress dialog offers no push button, and so no Cancel.
        EXPECT_EQ(progress->findChild<QPushButton*>(), nullptr);
        // The release function is null in the cases that removed nothing. It runs after the
        // checks, when the calculation no longer needs the tooth.
        if (release)
            release(m_upper);
    }
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
}
