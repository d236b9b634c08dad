/*
 * Drives the interview tab with mouse and key events against a study with known records, then
 * checks the study, the lists and the dialogs that ran. The tests start from the same saved,
 * unmodified study and a temporary documents folder with two templates. Dialogs and messages end
 * up in the fake dialogs object: its beforeAccept hook plays the user inside a dialog, and its
 * acceptDialogs flag decides between accepting and cancelling. Since the study starts unmodified,
 * IsModified later tells whether an action touched it. Lists are refilled by SetStudy, so a test
 * that changes files on disk calls it again before looking.
 */
#include "zelk/components/tabs/interview/DiagnosticWizard.h"
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"
#include "zelk/components/tabs/interview/DynamicInterviewWidget.h"
#include "zelk/components/tabs/interview/InterviewTabWidget.h"
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/interview/DiagnosticData.h"
#include "zelk/interview/DoctorInterviewData.h"
#include "zelk/interview/Interview.h"
#include "zelk/interview/TreatmentScheduleData.h"
#include "zelk/studies/Study.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/ListUserActions.h"
#include "support/TempDir.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <sstream>

using Zelk::Components::InterviewTabWidget;
using Zelk::Studies::Study;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;
using Command = InterviewTabWidget::Command;

namespace interview_tab_test {

// Written in the form the list rows use, because a newly taken or revised interview is expected to
// carry the current date.
const QString kToday = QDate::currentDate().toString("yyyy-MM-dd");

// Shared setup of the tab tests: a study with two interviews and one record of each other kind,
// shown in a tab that is visible and active so that clicks reach it.
class InterviewTabTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are one instance for the whole process, so the old directory is kept here
        // and put back in TearDown; otherwise later tests would work in a deleted temporary
        // folder.
        m_oldDocuments = Settings::Instance().GetDocumentsDirectory();
        Settings::Instance().SetDocumentsDirectory(m_documents.Path().toStdWString());
        // The template folder is read from the settings, so it is asked for only after the
        // documents directory was switched.
        QDir().mkpath(TemplateFolder());
        WriteTemplate(L"Anamnesis", {{L"Pain?", L"none"}, {L"Since?", L""}});
        WriteTemplate(L"Habits", {{L"Smoking?", L"no"}});
        FillStudy();
        // Saved, as a study the user opened: nothing unsaved yet.
        study.SetSavePath(m_documents.FilePath("study").toStdWString(), nullptr, false);
        // The save must come after FillStudy, which changes the study behind the tab's back. The
        // assertion below it fixes the starting point for the later checks of IsModified.
        ASSERT_TRUE(study.SaveStudy());
        ASSERT_FALSE(study.IsModified());
        // As wide as the dock holding it.
        tab.resize(400, 900);
        ASSERT_TRUE(ZelkTest::ShowActive(&tab));
        // Last step, because this call fills the lists and the template box from what the study
        // and the folder hold by now.
        tab.SetStudy(&study);
    }
    void TearDown() override { Settings::Instance().SetDocumentsDirectory(m_oldDocuments); }

    static QString TemplateFolder() { return QString::fromStdWString(Settings::Instance().GetInterviewDirectory()); }
    // Each pair is a question and its proposed answer; the latter is stored as the template text.
    // The file is named after the template, so "Habits" is offered as "Habits.xml".
    static void WriteTemplate(const std::wstring& name, std::vector<std::pair<std::wstring, std::wstring>> questions)
    {
        Zelk::Interview::Interview t;
        t.name = name;
        for (auto& [q, a] : questions)
            t.AddQuestion(q, a);
        // A failed assertion leaves only this helper, not the test that called it; the test is
        // still marked as failed.
        ASSERT_TRUE(t.SaveInterview(TemplateFolder()));
    }
    // One record of every kind, and a second interview.
    void FillStudy()
    {
        // Only the day differs: with month 2 and year 2022 below, day 4 becomes the row "Anamnesis
        // : 2022-02-04" and day 9 the row "Habits : 2022-02-09".
        for (const auto& [name, day] : {std::pair {L"Anamnesis", 4u}, std::pair {L"Habits", 9u}}) {
            auto interview = std::make_shared<Zelk::Interview::Interview>();
            interview->name = name;
            interview->day = day;
            interview->month = 2;
            interview->year = 2022;
            interview->AddQuestion(L"Pain?", L"none");
            // Differs from the proposed answer "none", so the given answer and the template text
            // can be told apart.
            interview->questions[0].answer = L"some";
            // Goes straight into the study's own vector, so the tab learns of it only through the
            // next SetStudy.
            study.GetInterviews().push_back(interview);
        }
        auto doctor = std::make_shared<Zelk::Interview::DoctorInterviewData>();
        doctor->name = L"Clinical";
        doctor->date = QDate(2022, 3, 1);
        study.GetDoctorInterviews().push_back(doctor);
        auto schedule = std::make_shared<Zelk::Interview::TreatmentScheduleData>();
        schedule->name = L"Plan";
        schedule->date = QDate(2022, 3, 2);
        study.GetTreatmentSchedules().push_back(schedule);
        auto diagnosis = std::make_shared<Zelk::Interview::DiagnosticData>();
        diagnosis->conclusion = L"Positive";
        diagnosis->date = QDate(2022, 3, 3);
        study.GetDiagnostics().push_back(diagnosis);
    }

    // The point is in viewport coordinates, which is why the click helpers send their events to
    // the viewport and not to the list itself. The row must exist, since its item is looked up by
    // index.
    static QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
    static void ClickRow(QListWidget* list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
    }
    static void DoubleClickRow(QListWidget* list, int row)
    {
        // The plain click comes first to make the row current, as it would be for a user who
        // double-clicks.
        ClickRow(list, row);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, RowCentre(list, row));
    }
    // Presses the tool bar button of the action.
    void Press(Command command)
    {
        // Tests go through the visible button and do not trigger the action directly, so a command
        // that is missing from the tool bars, hidden or disabled fails here.
        QAction* action = tab.GetAction(command);
        // widgetForAction returns null for a bar that does not hold the action, so the search goes
        // on until the right bar is found.
        for (QToolBar* bar : tab.findChildren<QToolBar*>())
            if (QWidget* button = bar->widgetForAction(action)) {
                // A click on a hidden or disabled button would do nothing, and the test would then
                // fail far from the cause.
                ASSERT_TRUE(button->isVisible()) << action->text().toStdString();
                ASSERT_TRUE(button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        // Reached only when no bar had a button for the action, because the loop returns after its
        // click.
        FAIL() << "no button for " << action->text().toStdString();
    }
    // A right click on the point of the list; the menu's entry of that text is clicked when one opens.
    // Returns the entries of the menu that opened, none when no menu opened.
    QStringList RightClick(QListWidget* list, const QPoint& at, const QString& choose)
    {
        // Filled by the timer callback through a reference, so the callback has to run before this
        // function returns.
        QStringList entries;
        // Queued before the event is sent, because an open menu may block in its own event loop.
        // The callback then runs inside that loop and can work the menu from there.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction* action : menu->actions()) {
                // Entries are collected before the click, so the returned list also names those
                // that come before or after the chosen one.
                entries << action->text();
                if (action->text() == choose)
                    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
            }
            // When no entry matched, the menu is still open and has to be closed, or a blocking
            // menu would never hand control back.
            if (menu->isVisible())
                menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &event);
        // If no menu opened, no inner loop has run the timer yet. Running it now keeps it from
        // firing later, when the captured locals are gone.
        QApplication::processEvents();
        return entries;
    }
    // Serialises one schedule by putting it alone into a fresh study. The pointer is shared and
    // not copied, so calling this before and after an action shows whether that very record was
    // changed in place.
    static std::string ScheduleBytes(const std::shared_ptr<Zelk::Interview::TreatmentScheduleData>& schedule)
    {
        Study holder(false);
        holder.GetTreatmentSchedules().push_back(schedule);
        std::ostringstream out;
        EXPECT_TRUE(holder.SaveInterviews(out));
        return out.str();
    }

    // Members are destroyed in reverse order: the tab goes first, then the study it points to,
    // then the dialogs, and the temporary folder last. Keep the tab below everything it uses.
    ZelkTest::TempDir m_documents;
    std::wstring m_oldDocuments;
    FakeUserDialogs dialogs;
    Study study {true};
    InterviewTabWidget tab {"Interview", nullptr, Qt::WindowFlags()};
};

TEST_F(InterviewTabTest, ListsEveryRecordAndEveryTemplate)
{
    EXPECT_EQ(tab.GetTabType(), 21);
    EXPECT_EQ(tab.GetTabTypeName(), "NoName");
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetInterviewList()), QStringList({"Anamnesis : 2022-02-04", "Habits : 2022-02-09"}));
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetDoctorList()), QStringList({"Clinical : 2022-03-01"}));
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetScheduleList()), QStringList({"Plan : 2022-03-02"}));
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetDiagnosticList()), QStringList({"Positive : 2022-03-03"}));
    QStringList templates;
    // The box is read in its own order and sorted afterwards, so the test does not depend on how
    // the folder is listed.
    for (int i = 0; i < tab.GetTemplateBox()->count(); ++i)
        templates << tab.GetTemplateBox()->itemText(i);
    templates.sort();
    EXPECT_EQ(templates, QStringList({"Anamnesis.xml", "Habits.xml"}));
    EXPECT_FALSE(tab.GetAction(Command::PrintDoctorInterview)->isEnabled()) << "no print layout exists";
    // Filling the lists must not count as a change to the study.
    EXPECT_FALSE(study.IsModified());
}

// Takes the study away and gives it back, so both directions of the switch are covered on one tab.
TEST_F(InterviewTabTest, WithoutAStudyEveryControlIsOffAndTheListsEmpty)
{
    tab.SetStudy(nullptr);
    for (QWidget* w : std::initializer_list<QWidget*> {tab.GetStartButton(), tab.GetInterviewList(),
             tab.GetDoctorList(), tab.GetScheduleList(), tab.GetDiagnosticList()}) {
        EXPECT_FALSE(w->isEnabled());
        // The start button is in the same loop but is no list, so the cast leaves it out of the
        // count check.
        if (auto* list = qobject_cast<QListWidget*>(w)) {
            EXPECT_EQ(list->count(), 0);
        }
    }
    for (Command c : {Command::CreateInterview, Command::EditInterview, Command::DeleteInterview})
        EXPECT_FALSE(tab.GetAction(c)->isEnabled());
    // The bar with CreateInterview is passed over, since its three commands were just checked one
    // by one. The other bars must be off as a whole.
    for (QToolBar* bar : tab.findChildren<QToolBar*>())
        if (!bar->widgetForAction(tab.GetAction(Command::CreateInterview))) {
            EXPECT_FALSE(bar->isEnabled());
        }
    EXPECT_EQ(tab.GetTemplateBox()->count(), 2) << "templates are listed with or without a study";
    tab.SetStudy(&study);
    EXPECT_TRUE(tab.GetStartButton()->isEnabled());
    EXPECT_TRUE(tab.GetAction(Command::CreateInterview)->isEnabled());
    // A taken interview is never removed: the command stays off and its tool tip says why.
    EXPECT_FALSE(tab.GetAction(Command::DeleteInterview)->isEnabled());
    EXPECT_TRUE(tab.GetAction(Command::DeleteInterview)->toolTip().contains("cannot be deleted"));
}

TEST_F(InterviewTabTest, StartingAnInterviewAppendsOneRecordAndMarksTheStudy)
{
    tab.GetTemplateBox()->setCurrentIndex(tab.GetTemplateBox()->findText("Anamnesis.xml"));
    // Runs while the tab's dialog is up and does what the user would do. The cast also proves that
    // the start button opened the interview player and no other dialog.
    dialogs.beforeAccept = [](QDialog* dialog) {
        auto* player = dynamic_cast<Zelk::Components::DynamicInterviewWidget*>(dialog);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->GetSecondEditors()[0]->toPlainText(), "none") << "the proposed answer";
        // Shown here so that the answer field can take the focus and the typed keys.
        player->show();
        QTextEdit* answer = player->GetSecondEditors()[0];
        answer->setFocus();
        answer->selectAll();
        // Typed over the selected proposal. The markup must be stored letter for letter, as
        // checked below, and not be turned into bold text.
        QTest::keyClicks(answer, "<b>yes</b>");
        QTest::mouseClick(player->GetOkButton(), Qt::LeftButton);
    };
    QTest::mouseClick(tab.GetStartButton(), Qt::LeftButton);
    ASSERT_EQ(study.GetInterviews().size(), 3u);
    EXPECT_TRUE(study.IsModified());
    const auto& taken = *study.GetInterviews().back();
    EXPECT_EQ(taken.name, L"Anamnesis");
    EXPECT_FALSE(taken.IsFilled());
    EXPECT_EQ(taken.questions[0].answer, L"<b>yes</b>");
    // The proposal survives beside the answer, although the user overwrote it in the editor.
    EXPECT_EQ(taken.questions[0].templateText, L"none");
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetInterviewList()).last(), "Anamnesis : " + kToday);

    // A cancelled player adds nothing.
    dialogs.acceptDialogs = false;
    // Without this the old hook would still type an answer and press OK in the dialog that is
    // meant to be cancelled.
    dialogs.beforeAccept = nullptr;
    QTest::mouseClick(tab.GetStartButton(), Qt::LeftButton);
    EXPECT_EQ(study.GetInterviews().size(), 3u);
}

TEST_F(InterviewTabTest, AnEmptyTemplateFolderSaysTheFileCannotBeOpened)
{
    // The files go while the tab already lists them, so the SetStudy below is needed to make the
    // box read the folder again.
    for (const QString& file : QDir(TemplateFolder()).entryList(QDir::Files))
        QFile::remove(QDir(TemplateFolder()).filePath(file));
    tab.SetStudy(&study);
    EXPECT_EQ(tab.GetTemplateBox()->count(), 0);
    QTest::mouseClick(tab.GetStartButton(), Qt::LeftButton);
    ASSERT_EQ(dialogs.criticals.size(), 1);
    EXPECT_TRUE(dialogs.criticals[0].startsWith("Interview / Can not open interview file"));
    // The message takes the place of the player: no dialog runs and no record is added.
    EXPECT_EQ(dialogs.dialogsRun, 0);
    EXPECT_EQ(study.GetInterviews().size(), 2u);
}

TEST_F(InterviewTabTest, TheTemplateBoxKeepsItsChoiceAcrossRefreshes)
{
    QComboBox* box = tab.GetTemplateBox();
    box->setCurrentIndex(box->findText("Habits.xml"));
    // A third template can shift the positions in the box, so the choice has to be kept by its
    // text and not by its index.
    WriteTemplate(L"Aaa", {});
    tab.SetStudy(&study);
    EXPECT_EQ(box->count(), 3);
    EXPECT_EQ(box->currentText(), "Habits.xml");
    // Now the chosen file itself disappears. With its text gone from the folder, the box falls
    // back to the first entry.
    QFile::remove(QDir(TemplateFolder()).filePath("Habits.xml"));
    tab.SetStudy(&study);
    EXPECT_EQ(box->count(), 2) << "rebuilt, whatever it held";
    EXPECT_EQ(box->currentIndex(), 0);

    // A template made in the editor is offered at once.
    dialogs.beforeAccept = [](QDialog* dialog) {
        // The editor is worked by finding its line edit and the button labelled "Create", so
        // changing that label breaks this hook.
        dialog->show();
        auto* name = dialog->findChild<QLineEdit*>();
        QTest::keyClicks(name, "Fresh");
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Create")
                QTest::mouseClick(button, Qt::LeftButton);
    };
    Press(Command::CreateInterview);
    // The typed name plus ".xml" must be in the box without another SetStudy. The streamed
    // messages show, on failure, whether the editor ran and what it complained about.
    EXPECT_NE(box->findText("Fresh.xml"), -1) << dialogs.criticals.join(";").toStdString() << dialogs.dialogsRun;
    EXPECT_FALSE(study.IsModified()) << "a template is no record of the study";
}

TEST_F(InterviewTabTest, RevisingAnInterviewKeepsTheOldVersionUnderALongerName)
{
    // Accepts the player without typing anything; even an unchanged revision produces a new
    // record.
    dialogs.beforeAccept = [](QDialog* dialog) {
        auto* player = dynamic_cast<Zelk::Components::DynamicInterviewWidget*>(dialog);
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->windowTitle(), "Interview");
        QTest::mouseClick(player->GetOkButton(), Qt::LeftButton);
    };
    // The edit command works on the current row, so the row is clicked before the button is
    // pressed.
    ClickRow(tab.GetInterviewList(), 1);
    Press(Command::EditInterview);
    // The old record keeps its place and its date and gets the longer name. The revision takes the
    // plain name and the current date and goes to the end, so two rows become three.
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetInterviewList()),
        QStringList({"Anamnesis : 2022-02-04", "Habits zmieniony : 2022-02-09", "Habits : " + kToday}));
    EXPECT_TRUE(study.IsModified());

    // The old version is superseded: revising it again adds nothing.
    ClickRow(tab.GetInterviewList(), 1);
    // The menu still offers the entry for the superseded row and the entry is chosen, yet the
    // count below stays at three.
    EXPECT_EQ(RightClick(tab.GetInterviewList(), RowCentre(tab.GetInterviewList(), 1), "Edit interview"),
        QStringList({"Edit interview"}));
    EXPECT_EQ(study.GetInterviews().size(), 3u);

    // Without a current row nothing opens.
    tab.SetStudy(&study);
    // Refilling the lists has left no current row. The button can still be pressed, so the command
    // itself has to notice that there is nothing to edit.
    const int runs = dialogs.dialogsRun;
    Press(Command::EditInterview);
    EXPECT_EQ(dialogs.dialogsRun, runs);
}

TEST_F(InterviewTabTest, RevisingAClinicalStudyTwiceLeavesTheFirstUnchanged)
{
    // Holding the pointer allows a check of identity at the end: the same object must still be in
    // first place with its old name.
    const auto first = study.GetDoctorInterviews()[0];
    int runs = 0;
    dialogs.beforeAccept = [&](QDialog* dialog) {
        auto* wizard = dynamic_cast<Zelk::Components::DoctorInterviewWizard*>(dialog);
        ASSERT_NE(wizard, nullptr);
        EXPECT_TRUE(wizard->IsEditable());
        EXPECT_NE(wizard->GetDoctorInterviewData(), first.get()) << "a copy is edited";
        // The counter goes up before the comparison, so the first dialog writes "First revision"
        // and the second one "Second revision".
        wizard->GetDoctorInterviewData()->name = ++runs == 1 ? L"First revision" : L"Second revision";
    };
    // Both rounds revise row 0, the original, and not the copy made in the first round. That gives
    // two revisions side by side, in the order in which they were made.
    for (int i = 0; i < 2; ++i) {
        ClickRow(tab.GetDoctorList(), 0);
        EXPECT_EQ(RightClick(tab.GetDoctorList(), RowCentre(tab.GetDoctorList(), 0), "Edit clinical study"),
            QStringList({"Edit clinical study", "Print clinical study"}));
    }
    // Unlike a revised interview, a revised clinical study keeps the date of its original.
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetDoctorList()),
        QStringList({"Clinical : 2022-03-01", "First revision : 2022-03-01", "Second revision : 2022-03-01"}));
    EXPECT_EQ(study.GetDoctorInterviews()[0], first);
    EXPECT_EQ(first->name, L"Clinical");
    EXPECT_TRUE(study.IsModified());
}

TEST_F(InterviewTabTest, NewDiagnosesAndSchedulesAreAppendedOnlyWhenAccepted)
{
    // The same button is pressed first with a cancelled and then with an accepted dialog, so the
    // counts go from 1 to 1 to 2.
    dialogs.acceptDialogs = false;
    Press(Command::Diagnostic);
    EXPECT_EQ(study.GetDiagnostics().size(), 1u);
    EXPECT_FALSE(study.IsModified());
    dialogs.acceptDialogs = true;
    Press(Command::Diagnostic);
    EXPECT_EQ(study.GetDiagnostics().size(), 2u);
    Press(Command::TreatmentSchedule);
    EXPECT_EQ(study.GetTreatmentSchedules().size(), 2u);
    Press(Command::DoctorInterview);
    EXPECT_EQ(study.GetDoctorInterviews().size(), 2u);
    EXPECT_EQ(tab.GetDiagnosticList()->count(), 2);
    EXPECT_EQ(tab.GetScheduleList()->count(), 2);
    EXPECT_TRUE(study.IsModified());
}

TEST_F(InterviewTabTest, EditingAScheduleOrDiagnosisAppendsARevisedCopy)
{
    const auto stored = study.GetTreatmentSchedules()[0];
    // Taken before the edit; equal bytes afterwards prove that the wizard worked on a copy and
    // left the stored record alone.
    const std::string before = ScheduleBytes(stored);
    // One hook serves both edits below: the casts pick the wizard that is running and change one
    // field of its record.
    dialogs.beforeAccept = [](QDialog* dialog) {
        if (auto* wizard = dynamic_cast<Zelk::Components::TreatmentScheduleWizard*>(dialog))
            wizard->GetTreatmentScheduleData()->name = L"Plan B";
        if (auto* wizard = dynamic_cast<Zelk::Components::DiagnosticWizard*>(dialog))
            wizard->GetRecord()->conclusion = L"Negative";
    };
    ClickRow(tab.GetScheduleList(), 0);
    RightClick(tab.GetScheduleList(), RowCentre(tab.GetScheduleList(), 0), "Edit treatment schedule");
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetScheduleList()), QStringList({"Plan : 2022-03-02", "Plan B : 2022-03-02"}));
    EXPECT_EQ(ScheduleBytes(stored), before);
    ClickRow(tab.GetDiagnosticList(), 0);
    RightClick(tab.GetDiagnosticList(), RowCentre(tab.GetDiagnosticList(), 0), "Edit diagnostic");
    EXPECT_EQ(ZelkTest::ListTexts(tab.GetDiagnosticList()), QStringList({"Positive : 2022-03-03", "Negative : 2022-03-03"}));
}

TEST_F(InterviewTabTest, DoubleClicksViewTheStoredRecordsReadOnly)
{
    // The dialogs are accepted on purpose: even then, viewing must add no record and leave the
    // study unmodified.
    dialogs.acceptDialogs = true;
    std::vector<std::string> seen;
    // Notes one text for each dialog. A wizard counts as read-only here only if it also holds the
    // stored record itself, compared by address; a read-only copy would give the shorter text and
    // fail.
    dialogs.beforeAccept = [&](QDialog* dialog) {
        if (auto* p = dynamic_cast<Zelk::Components::DynamicInterviewWidget*>(dialog))
            seen.push_back(p->windowTitle().toStdString());
        if (auto* w = dynamic_cast<Zelk::Components::DoctorInterviewWizard*>(dialog))
            seen.push_back(w->GetDoctorInterviewData() == study.GetDoctorInterviews()[0].get() && w->IsReadOnly()
                    ? "clinical read-only" : "clinical");
        if (auto* w = dynamic_cast<Zelk::Components::TreatmentScheduleWizard*>(dialog))
            seen.push_back(w->GetTreatmentScheduleData() == study.GetTreatmentSchedules()[0].get() && w->IsReadOnly()
                    ? "schedule read-only" : "schedule");
        if (auto* w = dynamic_cast<Zelk::Components::DiagnosticWizard*>(dialog))
            seen.push_back(w->GetRecord() == study.GetDiagnostics()[0].get() && w->IsReadOnly()
                    ? "diagnosis read-only" : "diagnosis");
    };
    DoubleClickRow(tab.GetInterviewList(), 0);
    DoubleClickRow(tab.GetDoctorList(), 0);
    DoubleClickRow(tab.GetScheduleList(), 0);
    DoubleClickRow(tab.GetDiagnosticList(), 0);
    // The texts follow the order of the double clicks, so a wrong, missing or extra dialog shows
    // up too.
    EXPECT_EQ(seen, std::vector<std::string>({"Interview - READONLY", "clinical read-only", "schedule read-only",
                        "diagnosis read-only"}));
    EXPECT_EQ(study.GetInterviews().size(), 2u);
    EXPECT_EQ(study.GetInterviews()[0]->name, L"Anamnesis");
    EXPECT_EQ(study.GetDoctorInterviews().size(), 1u);
    EXPECT_FALSE(study.IsModified());
}

TEST_F(InterviewTabTest, ARightClickBelowTheLastRowOpensNoMenu)
{
    for (QListWidget* list : {tab.GetInterviewList(), tab.GetDoctorList(), tab.GetScheduleList(), tab.GetDiagnosticList()}) {
        // Ten pixels below the last row's bottom edge is empty list area, where no item can be
        // found for a menu.
        const QRect last = list->visualItemRect(list->item(list->count() - 1));
        EXPECT_TRUE(RightClick(list, QPoint(last.center().x(), last.bottom() + 10), "").isEmpty());
    }
}

TEST_F(InterviewTabTest, ASavedAndLoadedStudyListsTheSameRows)
{
    dialogs.beforeAccept = [](QDialog* dialog) {
        if (auto* player = dynamic_cast<Zelk::Components::DynamicInterviewWidget*>(dialog))
            QTest::mouseClick(player->GetOkButton(), Qt::LeftButton);
    };
    // The study is changed before it is saved, so the comparison also covers a superseded
    // interview, its revision and a new diagnosis.
    ClickRow(tab.GetInterviewList(), 0);
    Press(Command::EditInterview);
    Press(Command::Diagnostic);
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Study loaded(false);
    const std::vector<char> copy(bytes.begin(), bytes.end());
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(copy.data(), copy.size(), false));
    InterviewTabWidget other("Interview", nullptr, Qt::WindowFlags());
    // A second tab on the loaded study builds its rows from scratch, while the first one shows
    // rows that grew through edits.
    other.SetStudy(&loaded);
    for (auto [a, b] : {std::pair {tab.GetInterviewList(), other.GetInterviewList()},
             std::pair {tab.GetDoctorList(), other.GetDoctorList()},
             std::pair {tab.GetScheduleList(), other.GetScheduleList()},
             std::pair {tab.GetDiagnosticList(), other.GetDiagnosticList()}})
        EXPECT_EQ(ZelkTest::ListTexts(a), ZelkTest::ListTexts(b));
    // Two interviews plus one revision make three. This also rules out that the lists matched only
    // because both were empty.
    EXPECT_EQ(other.GetInterviewList()->count(), 3);
}

} // namespace interview_tab_test
