/*
 * Checks how an interview is displayed and what closing the dialog does to it. A table of cases
 * builds the widget for each mode and compares labels, editors and title. The remaining tests
 * press OK or Cancel: OK on an editable, unfilled interview creates a new version and turns the
 * shown one into a superseded version, while the other cases leave the interview untouched. The
 * filled flag is what separates a superseded version from the current one.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/interview/DynamicInterviewWidget.h"

#include <QDate>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using Zelk::Components::DynamicInterviewWidget;
using Zelk::Interview::Interview;
using Zelk::Interview::InterviewQuestion;

namespace dynamic_interview_test {

// The fixed date, 2 March 2021, lies in the past, so tests can tell a kept date from a new one.
Interview Make(bool filled, std::vector<InterviewQuestion> questions)
{
    Interview interview;
    interview.name = L"Anamnesis";
    interview.day = 2;
    interview.month = 3;
    interview.year = 2021;
    interview.SetFilled(filled);
    interview.questions = std::move(questions);
    return interview;
}

const char* const kRed = "QLabel { background-color: red; color: white }";

// Per question: the left (or only) editor's text and whether it takes typing, the right one's, and
// the label's style; "-" for no right editor.
struct ShownQuestion {
    const char* left;
    const char* right;
    bool rightEditable;
    bool red;
};

// The lists questions and shown run in parallel, with one entry of shown for each question in the
// same order.
struct ModeCase {
    const char* name;
    bool filled;
    bool readOnly;
    std::vector<InterviewQuestion> questions;
    std::vector<ShownQuestion> shown;
    const char* title;
};

class DynamicInterviewModes : public ::testing::TestWithParam<ModeCase> { };

TEST_P(DynamicInterviewModes, ShowsTheEditorsOfTheMode)
{
    const ModeCase& c = GetParam();
    Interview interview = Make(c.filled, c.questions);
    DynamicInterviewWidget player(&interview, nullptr, c.readOnly);
    EXPECT_EQ(player.windowTitle().toStdString(), c.title);
    // The sizes must match before the loop indexes labels and editors with the same i.
    ASSERT_EQ(player.GetLabels().size(), c.shown.size());
    for (std::size_t i = 0; i < c.shown.size(); ++i) {
        SCOPED_TRACE(i);
        const ShownQuestion& s = c.shown[i];
        EXPECT_EQ(player.GetLabels()[i]->text().toStdString(),
            std::to_string(i + 1) + ") " + QString::fromStdWString(c.questions[i].question).toStdString());
        EXPECT_EQ(player.GetFirstEditors()[i]->toPlainText().toStdString(), s.left);
        EXPECT_TRUE(player.GetFirstEditors()[i]->isReadOnly());
        // A question with a single editor has a null entry here, so the indexes stay aligned with
        // the labels.
        QTextEdit* right = player.GetSecondEditors()[i];
        if (std::string(s.right) == "-") {
            EXPECT_EQ(right, nullptr);
        } else {
            ASSERT_NE(right, nullptr);
            EXPECT_EQ(right->toPlainText().toStdString(), s.right);
            EXPECT_EQ(right->isReadOnly(), !s.rightEditable);
        }
        EXPECT_EQ(player.GetLabels()[i]->styleSheet().toStdString(), s.red ? kRed : "");
    }
}

// Question fields are text, template text and answer. In an editable current version an existing
// answer replaces the template on the left ("some" twice); a superseded or read-only one shows
// template and answer side by side. An empty answer falls back to the template ("none" twice). The
// read-only view turns the label red where the two differ, as with "none" and "some", but not for
// "May" and "May". With an empty template it shows the answer in one editor, unmarked.
INSTANTIATE_TEST_SUITE_P(Modes, DynamicInterviewModes,
    ::testing::Values(
        ModeCase {"FreshTemplate", false, false, {{L"Pain?", L"none", L""}},
            {{"none", "none", true, false}}, "Interview"},
        ModeCase {"CurrentVersion", false, false, {{L"Pain?", L"none", L"some"}},
            {{"some", "some", true, false}}, "Interview"},
        ModeCase {"SupersededVersion", true, false, {{L"Pain?", L"none", L"some"}},
            {{"none", "some", true, false}}, "Interview"},
        ModeCase {"ReadOnlyWithPreviousAnswer", true, true,
            {{L"Pain?", L"none", L"some"}, {L"Since?", L"May", L"May"}, {L"Where?", L"", L"left"}},
            {{"none", "some", false, true}, {"May", "May", false, false}, {"left", "-", false, false}},
            "Interview - READONLY"},
        ModeCase {"ReadOnlyFreshTemplate", false, true, {{L"Pain?", L"none", L""}},
            {{"none", "none", false, false}}, "Interview - READONLY"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DynamicInterviewWidget, OkOnACurrentInterviewMakesOneNewVersion)
{
    Interview interview = Make(false, {{L"Pain?", L"none", L""}, {L"Since?", L"", L"May"}});
    DynamicInterviewWidget player(&interview, nullptr, false);
    ASSERT_TRUE(ZelkTest::ShowActive(&player));
    player.GetDateEdit()->setDate(QDate(2000, 1, 1));
    QTextEdit* answer = player.GetSecondEditors()[0];
    // The right editor starts with the template text "none", so it is emptied before typing.
    answer->clear();
    answer->setFocus();
    QTest::keyClicks(answer, "<b>yes</b>");
    QTest::mouseClick(player.GetOkButton(), Qt::LeftButton);
    EXPECT_EQ(player.result(), QDialog::Accepted);
    ASSERT_NE(player.GetNewVersion(), nullptr);
    const Interview& next = *player.GetNewVersion();
    EXPECT_FALSE(next.IsFilled());
    EXPECT_EQ(next.name, L"Anamnesis");
    const QDate today = QDate::currentDate();
    EXPECT_EQ(QDate(static_cast<int>(next.year), static_cast<int>(next.month), static_cast<int>(next.day)), today)
        << "the date editor has no effect";
    ASSERT_EQ(next.questions.size(), 2u);
    EXPECT_EQ(next.questions[0].answer, L"<b>yes</b>") << "kept as typed";
    EXPECT_EQ(next.questions[0].templateText, L"none");
    // The earlier answer becomes the new template text, so a later view can mark what changed
    // since. Question 0 had no answer, so its template "none" is carried over.
    EXPECT_EQ(next.questions[1].answer, L"May");
    EXPECT_EQ(next.questions[1].templateText, L"May");
    EXPECT_TRUE(interview.IsFilled());
    // The shown version is renamed and marked filled, while the new one keeps the plain name.
    EXPECT_EQ(interview.name, L"Anamnesis zmieniony");
    EXPECT_EQ(interview.questions[0].answer, L"") << "the shown version keeps its answers";

    // Viewing the new version shows the typed text as it was typed, and marks the change.
    Interview stored = next;
    DynamicInterviewWidget view(&stored, nullptr, true);
    EXPECT_EQ(view.GetSecondEditors()[0]->toPlainText(), "<b>yes</b>");
    EXPECT_EQ(view.GetLabels()[0]->styleSheet(), kRed);
    EXPECT_TRUE(view.GetLabels()[1]->styleSheet().isEmpty());
}

TEST(DynamicInterviewWidget, OkOnASupersededOrReadOnlyInterviewChangesNothing)
{
    // The fourth pair, false and false, is the one that makes a new version and is tested above.
    for (const auto& [filled, readOnly] : {std::pair {true, false}, std::pair {false, true}, std::pair {true, true}}) {
        SCOPED_TRACE(std::to_string(filled) + " " + std::to_string(readOnly));
        Interview interview = Make(filled, {{L"Pain?", L"none", L"some"}});
        // The name already carries the suffix, so a second renaming would show up in the check
        // below.
        interview.name = L"Anamnesis zmieniony";
        DynamicInterviewWidget player(&interview, nullptr, readOnly);
        ASSERT_TRUE(ZelkTest::ShowActive(&player));
        if (!readOnly) {
            player.GetSecondEditors()[0]->setFocus();
            // A superseded version accepts typing, but OK drops it: the answer stays "some".
            QTest::keyClicks(player.GetSecondEditors()[0], "x");
        }
        QTest::mouseClick(player.GetOkButton(), Qt::LeftButton);
        EXPECT_EQ(player.result(), QDialog::Accepted);
        EXPECT_EQ(player.GetNewVersion(), nullptr);
        EXPECT_EQ(interview.name, L"Anamnesis zmieniony");
        EXPECT_EQ(interview.IsFilled(), filled);
        EXPECT_EQ(interview.questions[0].answer, L"some");
    }
}

TEST(DynamicInterviewWidget, CancelMakesNoVersionAndAnEmptyInterviewStillRevises)
{
    Interview interview = Make(false, {{L"Pain?", L"none", L""}});
    DynamicInterviewWidget player(&interview, nullptr, false);
    ASSERT_TRUE(ZelkTest::ShowActive(&player));
    QTest::mouseClick(player.GetCancelButton(), Qt::LeftButton);
    EXPECT_EQ(player.result(), QDialog::Rejected);
    EXPECT_EQ(player.GetNewVersion(), nullptr);
    EXPECT_FALSE(interview.IsFilled());

    // An interview with no questions still goes through the whole revision on OK: a new version,
    // also without questions, and the shown one marked filled.
    Interview empty = Make(false, {});
    DynamicInterviewWidget emptyPlayer(&empty, nullptr, false);
    ASSERT_TRUE(ZelkTest::ShowActive(&emptyPlayer));
    EXPECT_TRUE(emptyPlayer.GetLabels().empty());
    EXPECT_EQ(emptyPlayer.GetDateEdit()->date(), QDate(2021, 3, 2));
    QTest::mouseClick(emptyPlayer.GetOkButton(), Qt::LeftButton);
    ASSERT_NE(emptyPlayer.GetNewVersion(), nullptr);
    EXPECT_TRUE(emptyPlayer.GetNewVersion()->questions.empty());
    EXPECT_TRUE(empty.IsFilled());
}

} // namespace dynamic_interview_test
