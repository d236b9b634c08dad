/*
 * Tests the editor for interview templates, first its question list and buttons, then writing the
 * template to a folder. The fixture tests keep one visible editor and compare three views of it:
 * the rows on screen, the questions in the interview object and the state of the buttons. The
 * write tests call ExecAndWrite, which runs the editor again after a refused or failed write, so
 * their hooks count the runs and act differently in each. Messages and yes/no questions are
 * answered and recorded by the fake dialogs.
 */
#include "zelk/components/tabs/interview/InterviewWizard.h"
#include "zelk/interview/Interview.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"
#include "support/XmlLint.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using Zelk::Components::InterviewWizard;

namespace interview_wizard_test {

// Helpers that work the editor like a user, plus readers for the list and for the stored
// questions. Comparing both readers catches a list that has drifted away from its data.
class InterviewWizardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The editor must be visible and active before a test starts, or its text fields would not
        // get the focus they need for typing.
        ASSERT_TRUE(ZelkTest::ShowActive(&editor));
    }

    // Replaces the whole text. Deleting first matters for an empty text: typing nothing sends no
    // keys, so a selected old text would otherwise stay.
    void Type(QTextEdit* edit, const QString& text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void ClickRow(int row)
    {
        QListWidget* list = editor.GetQuestionList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
            list->visualItemRect(list->item(row)).center());
    }
    // Goes through the real fields and the button. The button appends whether or not a row is
    // selected, because with a selection it means "Save question as new".
    void AddQuestion(const QString& question, const QString& answer)
    {
        Type(editor.GetQuestionEdit(), question);
        Type(editor.GetAnswerEdit(), answer);
        Click(editor.GetAddButton());
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < editor.GetQuestionList()->count(); ++i)
            rows << editor.GetQuestionList()->item(i)->text();
        return rows;
    }
    // Gives each question as text, "=" and proposed answer, such as "Pain?=none", read from the
    // interview and not from the list.
    QStringList Stored() const
    {
        QStringList texts;
        for (const auto& q : editor.GetInterview()->questions)
            texts << QString::fromStdWString(q.question) + QLatin1Char('=') + QString::fromStdWString(q.templateText);
        return texts;
    }
    // "adding" or "editing", from what the buttons show; anything else is a mixed state.
    QString ButtonState() const
    {
        // The save button has to be both hidden and disabled here, so an editor with only one half
        // of the change done does not pass as "adding".
        const bool adding = editor.GetAddButton()->text() == "Add question" && !editor.GetRemoveButton()->isEnabled()
            && editor.GetSaveButton()->isHidden() && !editor.GetSaveButton()->isEnabled();
        const bool editing = editor.GetAddButton()->text() == "Save question as new"
            && editor.GetRemoveButton()->isEnabled() && editor.GetSaveButton()->isVisible()
            && editor.GetSaveButton()->isEnabled();
        return adding ? "adding" : editing ? "editing" : "mixed";
    }

    // Declared before the editor so that it is in place when the editor is built and is destroyed
    // after it.
    FakeUserDialogs dialogs;
    InterviewWizard editor {"New interview", nullptr};
};

TEST_F(InterviewWizardTest, StartsEmptyWithEveryButtonAvailable)
{
    EXPECT_EQ(editor.windowTitle(), "New interview");
    EXPECT_TRUE(editor.GetInterview()->questions.empty());
    EXPECT_TRUE(editor.GetInterview()->name.empty());
    EXPECT_FALSE(editor.GetInterview()->IsFilled());
    // A fresh editor shows all its buttons, unlike the "adding" state that follows the first
    // change, where saving is hidden and removing is disabled.
    for (QPushButton* button : {editor.GetAddButton(), editor.GetSaveButton(), editor.GetRemoveButton(),
             editor.GetUpButton(), editor.GetDownButton(), editor.GetCreateButton(), editor.GetCancelButton()}) {
        EXPECT_TRUE(button->isVisible()) << button->text().toStdString();
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
    }
    // The skin has no arrow pictures: the buttons say what they do.
    EXPECT_EQ(editor.GetUpButton()->text(), QStringLiteral("Move up"));
    EXPECT_EQ(editor.GetDownButton()->text(), QStringLiteral("Move down"));

    // "Save question" is offered before anything is selected, and then does nothing.
    Type(editor.GetQuestionEdit(), "Pain?");
    // The question field holds text, so this is not the empty question case. With no row selected
    // there is nothing to replace, and no message appears either.
    Click(editor.GetSaveButton());
    EXPECT_TRUE(editor.GetInterview()->questions.empty());
    EXPECT_TRUE(dialogs.criticals.isEmpty());
}

TEST_F(InterviewWizardTest, KeepsTheListNumberedThroughAddsRemovesAndSaves)
{
    AddQuestion("Pain?", "none");
    AddQuestion("Since?", "May");
    AddQuestion("Where?", "");
    // The number is part of the row's text and counts from 1, so it has to be rebuilt whenever
    // rows come, go or move.
    EXPECT_EQ(Rows(), QStringList({"1) Pain?", "2) Since?", "3) Where?"}));
    EXPECT_EQ(ButtonState(), "adding");
    EXPECT_TRUE(editor.GetQuestionEdit()->toPlainText().isEmpty());
    EXPECT_TRUE(editor.GetAnswerEdit()->toPlainText().isEmpty());
    EXPECT_EQ(editor.GetQuestionList()->currentRow(), -1);

    ClickRow(1);
    EXPECT_EQ(ButtonState(), "editing");
    EXPECT_EQ(editor.GetQuestionEdit()->toPlainText(), "Since?");
    EXPECT_EQ(editor.GetAnswerEdit()->toPlainText(), "May");
    // Removing closes the gap, so "Where?" goes from 3 to 2. The removed text stays in the fields,
    // with the focus on the question.
    Click(editor.GetRemoveButton());
    EXPECT_EQ(Rows(), QStringList({"1) Pain?", "2) Where?"}));
    EXPECT_EQ(ButtonState(), "adding");
    EXPECT_EQ(editor.GetQuestionEdit()->toPlainText(), "Since?") << "left for putting back";
    EXPECT_EQ(editor.GetAnswerEdit()->toPlainText(), "May");
    EXPECT_TRUE(editor.GetQuestionEdit()->hasFocus());
    // The kept text can be added again with a single click; the question then gets the last place
    // and not its old one.
    Click(editor.GetAddButton());
    EXPECT_EQ(Rows(), QStringList({"1) Pain?", "2) Where?", "3) Since?"}));

    // "Save question as new" appends the edited copy and leaves the selected question.
    ClickRow(0);
    // Only the question is retyped. The answer "none" was loaded by the click on row 0 and goes
    // into the new question along with it.
    Type(editor.GetQuestionEdit(), "Pain now?");
    Click(editor.GetAddButton());
    EXPECT_EQ(Stored(), QStringList({"Pain?=none", "Where?=", "Since?=May", "Pain now?=none"}));

    // "Save question" replaces the selected one in place.
    ClickRow(1);
    // Here only the answer changes, and the question loaded by the click on row 1 is saved back
    // with it. Count and order stay the same.
    Type(editor.GetAnswerEdit(), "left");
    Click(editor.GetSaveButton());
    EXPECT_EQ(Stored(), QStringList({"Pain?=none", "Where?=left", "Since?=May", "Pain now?=none"}));
    EXPECT_EQ(ButtonState(), "adding");
    EXPECT_EQ(editor.GetQuestionList()->currentRow(), -1);
}

TEST_F(InterviewWizardTest, MovesSwapNeighboursAndStopAtTheEnds)
{
    // Each case gives the row to select and the direction, followed by the rows, the current row
    // and the question text expected afterwards.
    const struct {
        int row;
        bool up;
        QStringList rows;
        int selected;
        const char* shown;
    } cases[] = {
        {0, true, {"1) A", "2) B", "3) C"}, 0, "A"},
        {2, false, {"1) A", "2) B", "3) C"}, 2, "C"},
        {1, true, {"1) B", "2) A", "3) C"}, 0, "B"},
        {1, false, {"1) A", "2) C", "3) B"}, 2, "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + (c.up ? " up" : " down"));
        // One editor serves all the cases, so the questions are cleared first and the list is
        // rebuilt from them; the other way round the old rows would stay.
        editor.GetInterview()->ClearQuestions();
        editor.RefreshQuestionList();
        // The answers are the lower-case letters, so the check below can tell whether an answer
        // moved together with its question.
        for (const char* q : {"A", "B", "C"})
            AddQuestion(q, QString(q).toLower());
        ClickRow(c.row);
        Click(c.up ? editor.GetUpButton() : editor.GetDownButton());
        EXPECT_EQ(Rows(), c.rows);
        // The selection follows the moved question: B moved up from row 1 is current in row 0, and
        // its text stays in the fields.
        EXPECT_EQ(editor.GetQuestionList()->currentRow(), c.selected);
        EXPECT_EQ(editor.GetQuestionEdit()->toPlainText(), c.shown);
        EXPECT_EQ(editor.GetAnswerEdit()->toPlainText(), QString(c.shown).toLower());
        // A real move puts the buttons back to "adding" although a row is current. A move stopped
        // at either end changes nothing, so the state stays "editing".
        const bool moved = c.rows != QStringList({"1) A", "2) B", "3) C"});
        EXPECT_EQ(ButtonState(), moved ? "adding" : "editing");
    }
    // Without a selection the moves do nothing.
    editor.RefreshQuestionList();
    const QStringList before = Rows();
    Click(editor.GetUpButton());
    Click(editor.GetDownButton());
    EXPECT_EQ(Rows(), before);
}

TEST_F(InterviewWizardTest, RefusesAnEmptyQuestionOrName)
{
    // Fills only the answer, so the click on the add button meets an empty question and gives the
    // first of the three messages below.
    Type(editor.GetAnswerEdit(), "an answer without a question");
    Click(editor.GetAddButton());
    AddQuestion("Pain?", "none");
    ClickRow(0);
    Type(editor.GetQuestionEdit(), "");
    Click(editor.GetSaveButton());
    Click(editor.GetCreateButton());
    // The three refusals in the order of the clicks: adding, saving over the selected question,
    // and creating without a name.
    EXPECT_EQ(dialogs.criticals,
        QStringList({"Adding question error / Question is empty", "Saving question error / Question is empty",
            "Creating error / Name is empty"}));
    // The refused save must not have emptied the stored question, although its field was cleared.
    EXPECT_EQ(Stored(), QStringList({"Pain?=none"}));
    EXPECT_TRUE(editor.isVisible()) << "an empty name keeps the editor open";
    EXPECT_EQ(editor.result(), QDialog::Rejected);
}

// The dialog runner does not show the editor; the user sees it before typing.
void Show(QDialog* dialog)
{
    ASSERT_TRUE(ZelkTest::ShowActive(dialog));
}

// Asks the xmllint tool for one value of the file. If the tool cannot be started or finds nothing,
// the result is empty and the comparison fails. Trimming removes the line break after the printed
// value.
QString XPath(const QString& path, const QString& expression)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

TEST(InterviewWizardWrite, WritesATemplateThatReadsBackAndAsksBeforeReplacing)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir folder;
    const QString path = folder.FilePath("Anamnesis.xml");
    // The hook is set before an editor exists and serves whichever one this points to, so it must
    // be set before ExecAndWrite is called.
    InterviewWizard* running = nullptr;
    QString name = "Anamnesis";
    dialogs.beforeAccept = [&](QDialog* dialog) {
        Show(dialog);
        running->GetNameEdit()->setFocus();
        running->GetNameEdit()->selectAll();
        QTest::keyClicks(running->GetNameEdit(), name);
        QTest::mouseClick(running->GetCreateButton(), Qt::LeftButton);
    };
    {
        InterviewWizard editor("New interview", nullptr);
        running = &editor;
        // The third pair holds characters with a meaning in XML, so the checks below show that
        // they are escaped on writing and restored on reading.
        for (auto [q, a] : {std::pair {L"Pain?", L"none"}, std::pair {L"Since?", L""}, std::pair {L"Where & why?", L"<left>"}})
            editor.GetInterview()->AddQuestion(q, a);
        ASSERT_TRUE(editor.ExecAndWrite(folder.Path()));
    }
    EXPECT_EQ(ZelkTest::XmlLintErrors(path), "");
    EXPECT_EQ(XPath(path, "string(/Interview/@Name)"), "Anamnesis");
    EXPECT_EQ(XPath(path, "count(/Interview/Questions/Question)"), "3");
    // IDs count from 0, unlike the numbers in the editor's list, so the third question has ID 2.
    EXPECT_EQ(XPath(path, "string(/Interview/Questions/Question[@ID='2']/@Question)"), "Where & why?");
    EXPECT_EQ(XPath(path, "string(/Interview/Questions/Question[@ID='2']/@Template)"), "<left>");
    EXPECT_EQ(XPath(path, "string(/Interview/Questions/Question[@ID='0']/@Template)"), "none");
    Zelk::Interview::Interview read;
    ASSERT_TRUE(read.LoadInterview(path));
    EXPECT_EQ(read.name, L"Anamnesis");
    ASSERT_EQ(read.questions.size(), 3u);
    EXPECT_EQ(read.questions[2].question, L"Where & why?");
    EXPECT_EQ(read.questions[2].templateText, L"<left>");
    EXPECT_EQ(read.questions[1].templateText, L"");

    // A taken name: "No" goes back to the editor with everything still in it, "Yes" replaces.
    const QByteArray first = [&] {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    {
        InterviewWizard editor("New interview", nullptr);
        running = &editor;
        editor.GetInterview()->AddQuestion(L"Other?", L"");
        dialogs.dialogsRun = 0;
        // The first question about replacing the file is answered with "No"; the hook queues the
        // "Yes" in the second run.
        dialogs.yesQueue = {false};
        int runs = 0;
        dialogs.beforeAccept = [&](QDialog* dialog) {
            Show(dialog);
            ++runs;
            if (runs == 1) {
                // The name is typed only in the first run. The second run has to find it still in
                // the field, and pressing the button is enough there.
                QTest::keyClicks(running->GetNameEdit(), name);
            } else {
                EXPECT_EQ(running->GetNameEdit()->text(), "Anamnesis") << "the editor keeps its input";
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                EXPECT_EQ(f.readAll(), first) << "nothing replaced after No";
                dialogs.yesQueue = {true};
            }
            QTest::mouseClick(running->GetCreateButton(), Qt::LeftButton);
        };
        ASSERT_TRUE(editor.ExecAndWrite(folder.Path()));
        EXPECT_EQ(runs, 2);
        // The list of questions was not reset, so a total of two also shows that the first write,
        // to a free name, asked nothing.
        EXPECT_EQ(dialogs.questions.size(), 2);
    }
    // The same object is loaded a second time. One question and not four shows that loading
    // replaces what it held before.
    ASSERT_TRUE(read.LoadInterview(path));
    ASSERT_EQ(read.questions.size(), 1u);
    EXPECT_EQ(read.questions[0].question, L"Other?");
}

TEST(InterviewWizardWrite, AFailedWriteReopensTheEditorAndCancelWritesNothing)
{
    FakeUserDialogs dialogs;
    ZelkTest::TempDir folder;
    InterviewWizard editor("New interview", nullptr);
    int runs = 0;
    dialogs.beforeAccept = [&](QDialog* dialog) {
        Show(dialog);
        ++runs;
        // The second run finds "a/b" still in the field, so it is selected to be overwritten.
        editor.GetNameEdit()->selectAll();
        // The slash makes "a/b" point into a subfolder that does not exist, so the file cannot be
        // written. The second name works and ends the loop.
        QTest::keyClicks(editor.GetNameEdit(), runs == 1 ? "a/b" : "Empty");
        QTest::mouseClick(editor.GetCreateButton(), Qt::LeftButton);
    };
    ASSERT_TRUE(editor.ExecAndWrite(folder.Path()));
    // One call of ExecAndWrite covers both runs: the failure gives a message and opens the editor
    // again, and the call returns only after the good write.
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.criticals.size(), 1);
    EXPECT_TRUE(dialogs.criticals[0].startsWith("Interview / Can not save interview file")) << dialogs.criticals[0].toStdString();
    EXPECT_TRUE(dialogs.criticals[0].endsWith("a/b")) << "names the file";
    EXPECT_TRUE(QFile::exists(folder.FilePath("Empty.xml"))) << "a template without questions is written";

    InterviewWizard cancelled("New interview", nullptr);
    // The name is valid this time, so only the cancelling can be the reason why no file appears.
    dialogs.acceptDialogs = false;
    dialogs.beforeAccept = [&](QDialog* dialog) {
        Show(dialog);
        QTest::keyClicks(cancelled.GetNameEdit(), "Cancelled");
        QTest::mouseClick(cancelled.GetCancelButton(), Qt::LeftButton);
    };
    EXPECT_FALSE(cancelled.ExecAndWrite(folder.Path()));
    EXPECT_FALSE(QFile::exists(folder.FilePath("Cancelled.xml")));
}

} // namespace interview_wizard_test
