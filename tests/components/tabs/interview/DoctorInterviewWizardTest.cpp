/*
 * Drives the doctor interview dialog through its widgets and checks the record it edits, the page
 * it shows and the colours of its tree items. A test opens the wizard, moves through the tree or
 * the navigation buttons, presses answers or types, then reads the result back. The fixture
 * helpers share one wizard, so Open has to come first. Topic keys double as tree positions, and
 * position 0 is the overview page, where the topics can be answered together. The last two tests
 * cover the locked mode and a round trip through a saved study.
 */
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"

#include "support/ActiveWindow.h"
#include "support/RecordWizards.h"
#include "zelk/components/tabs/interview/InterviewToothPicker.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

using Zelk::Components::DoctorInterviewWizard;
using Zelk::Components::InterviewToothPicker;
using Zelk::Interview::DoctorInterviewData;
using D = Zelk::Interview::DoctorInterviewData;

using ZelkTest::Press;
using ZelkTest::State;
using ZelkTest::StatusColor;

namespace {


QColor ItemColor(const DoctorInterviewWizard& wizard, int position)
{
    return wizard.GetItem(position)->foreground(0).color();
}

// A wizard shown offscreen on a new record, as the interview tab's "Doctor interview" opens it.
class DoctorInterviewWizardTest : public ::testing::Test {
protected:
    // The data moves into the wizard; with none given, the wizard starts on an empty record. A
    // second call builds the new wizard before the assignment destroys the old one, so references
    // taken from the old one end here. A failed ASSERT leaves Open, not the calling test.
    void Open(std::unique_ptr<DoctorInterviewData> data = nullptr)
    {
        wizard = std::make_unique<DoctorInterviewWizard>(std::move(data), nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(wizard.get()));
    }
    D& Record() { return *wizard->GetDoctorInterviewData(); }
    // An answer that is not on the current page records a failure and yields an empty static
    // object, so the reference stays valid and Choose stops at its range check instead of
    // indexing.
    const DoctorInterviewWizard::Answer& Shown(int key)
    {
        const auto* answer = wizard->FindShownAnswer(key);
        EXPECT_NE(answer, nullptr) << "answer " << key << " not shown";
        static DoctorInterviewWizard::Answer none;
        return answer ? *answer : none;
    }
    // The option is a zero-based button index, while the record stores index plus one: option 2 of
    // oral hygiene is stored as 3. The answer must be on the current page; on the overview no
    // Select is needed first.
    void Choose(int key, int option)
    {
        const auto& answer = Shown(key);
        ASSERT_LT(static_cast<std::size_t>(option), answer.buttons.size());
        Press(answer.buttons[static_cast<std::size_t>(option)]);
    }
    void Select(int position)
    {
        wizard->GetTree()->setCurrentItem(wizard->GetItem(position));
    }
    void TypeInto(QWidget* editor, const QString& text)
    {
        editor->setFocus();
        QTest::keyClicks(editor, text);
    }
    // The press point of tooth index 0 (FDI 11) on a chart.
    static QPoint Incisor(const InterviewToothPicker* chart)
    {
        // The coordinates are for scale 1 and are cut to whole pixels after scaling: at 0.92, 195
        // and 95 become 179 and 87.
        return QPoint(int(195 * chart->GetScale()), int(95 * chart->GetScale()));
    }

    std::unique_ptr<DoctorInterviewWizard> wizard;
};

TEST_F(DoctorInterviewWizardTest, NewRecordOpensOnTheOverviewWithEveryItemEmpty)
{
    Open();
    EXPECT_EQ(wizard->windowTitle(), "Clinical study");
    EXPECT_EQ(wizard->GetTree()->topLevelItemCount(), 15);
    EXPECT_EQ(wizard->GetItem(0)->text(0), "Clinical study");
    EXPECT_EQ(wizard->GetItem(14)->text(0), "14. RTG");
    EXPECT_EQ(wizard->GetShownItem(), wizard->GetItem(0));
    EXPECT_EQ(wizard->GetShownAnswers().size(), 14u) << "thirteen choice topics, inflammations twice";
    EXPECT_NE(wizard->GetShownRtg(), nullptr);
    for (int position = 0; position < 15; ++position)
        EXPECT_EQ(ItemColor(*wizard, position), StatusColor(State::Empty)) << position;
}

TEST_F(DoctorInterviewWizardTest, AnsweringEveryTopicTurnsEveryItemComplete)
{
    Open();
    // Keys 9, 11, 12 and 14 are left out because those topics are answered below. For the ten
    // listed, option 0 is enough for Complete even with no description typed.
    for (int key : {1, 2, 3, 4, 5, 6, 7, 8, 10, 13})
        Choose(key, 0);
    Choose(D::OralHygiene, 2);
    // The second option is used because the first would leave the topic Partial until a tooth is
    // marked.
    Choose(D::NecessaryTreatment, 1);
    Choose(DoctorInterviewWizard::kGingivitis, 1);
    EXPECT_EQ(ItemColor(*wizard, D::Inflammations), StatusColor(State::Partial)) << "one inflammation answered";
    // Unlike necessary treatment, this first option needs no marked tooth for the item to become
    // Complete.
    Choose(DoctorInterviewWizard::kPeriodontitis, 0);
    EXPECT_EQ(ItemColor(*wizard, 0), StatusColor(State::Partial));
    Press(wizard->GetShownRtg()->boxes[0]);

    for (int position = 0; position < 15; ++position)
        EXPECT_EQ(ItemColor(*wizard, position), StatusColor(State::Complete)) << position;
    EXPECT_EQ(Record().oralHygiene, 3);
    EXPECT_EQ(Record().necessaryTreatment, 2);
    EXPECT_EQ(Record().gingivitis, 2);
    EXPECT_EQ(Record().periodontitis, 1);
    EXPECT_TRUE(Record().pantomogram);
}

// A tooth press writes to the record at once, while the item colour is worked out again when an
// answer button is pressed. The test walks through that gap: still Partial after the press on the
// chart, Complete after the next answer.
TEST_F(DoctorInterviewWizardTest, NecessaryTreatmentNeedsAToothAndRecoloursAtTheNextAnswer)
{
    Open();
    Select(D::NecessaryTreatment);
    Choose(D::NecessaryTreatment, 0);
    EXPECT_EQ(ItemColor(*wizard, D::NecessaryTreatment), StatusColor(State::Partial));
    // The reference and its widgets are used across the presses below, which works because
    // answering does not rebuild the page.
    const auto& answer = Shown(D::NecessaryTreatment);
    ASSERT_FALSE(answer.chart->isHidden()) << "YES shows the chart";
    ASSERT_FALSE(answer.editor->isHidden());

    QTest::mouseClick(answer.chart, Qt::LeftButton, Qt::NoModifier, Incisor(answer.chart));
    EXPECT_EQ(Record().necessaryTreatmentTeeth[0], 1);
    EXPECT_EQ(answer.chart->GetTeeth()[0], 1) << "the chart shows the toggled tooth";
    EXPECT_EQ(ItemColor(*wizard, D::NecessaryTreatment), StatusColor(State::Partial)) << "not before the next answer";
    // Presses the option that is already chosen: the stored answer stays the same and the colour
    // catches up with the marked tooth.
    Choose(D::NecessaryTreatment, 0);
    EXPECT_EQ(ItemColor(*wizard, D::NecessaryTreatment), StatusColor(State::Complete));

    QTest::mouseClick(answer.chart, Qt::LeftButton, Qt::NoModifier, Incisor(answer.chart));
    EXPECT_EQ(Record().necessaryTreatmentTeeth[0], 0) << "a second press unmarks";
}

// Marked teeth are stored but do not count as an X-ray; a checked box or text in the other field
// does.
TEST_F(DoctorInterviewWizardTest, RtgTeethAloneLeaveTheXRaysEmpty)
{
    Open();
    Select(D::Rtg);
    const auto* rtg = wizard->GetShownRtg();
    ASSERT_NE(rtg, nullptr);
    QTest::mouseClick(rtg->chart, Qt::LeftButton, Qt::NoModifier, Incisor(rtg->chart));
    Select(D::Speech);
    EXPECT_EQ(Record().rtgTeeth[0], 1);
    EXPECT_EQ(ItemColor(*wizard, D::Rtg), StatusColor(State::Empty));
    Select(D::Rtg);
    TypeInto(wizard->GetShownRtg()->other, "bite-wing");
    EXPECT_EQ(Record().rtgOtherText, L"bite-wing");
    EXPECT_EQ(ItemColor(*wizard, D::Rtg), StatusColor(State::Complete));
}

struct NavigationCase {
    const char* what;
    int from;
    int button; // 0 previous topic, 1 previous item, 2 next item, 3 next topic
    int to;
};

class DoctorInterviewWizardNavigation : public DoctorInterviewWizardTest,
                                        public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(DoctorInterviewWizardNavigation, MovesAlongTheItems)
{
    const NavigationCase& c = GetParam();
    Open();
    Select(c.from);
    // The array order has to match the codes in NavigationCase::button.
    QPushButton* buttons[] = {wizard->GetPrevTopicButton(), wizard->GetPrevItemButton(), wizard->GetNextItemButton(),
        wizard->GetNextTopicButton()};
    QTest::mouseClick(buttons[c.button], Qt::LeftButton);
    EXPECT_EQ(wizard->GetTree()->currentItem(), wizard->GetItem(c.to)) << c.what;
    EXPECT_EQ(wizard->GetShownItem(), wizard->GetItem(c.to)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Buttons, DoctorInterviewWizardNavigation,
    ::testing::Values(NavigationCase {"previous topic on the first item", 0, 0, 0},
        NavigationCase {"previous item on the first item", 0, 1, 0}, NavigationCase {"next item on the last", 14, 2, 14},
        NavigationCase {"next topic on the last", 14, 3, 14}, NavigationCase {"next item", 0, 2, 1},
        NavigationCase {"next topic", 0, 3, 1}, NavigationCase {"previous item", 7, 1, 6},
        NavigationCase {"previous topic", 7, 0, 6}));

// Cancel does not undo edits: both ways of closing leave the text in the record and differ in
// result(). The dialog object outlives its closing, so the record and the tree can still be read
// afterwards.
TEST_F(DoctorInterviewWizardTest, TypedTextIsInTheRecordAfterASwitchAndAfterClosing)
{
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "cancel");
        Open();
        Select(D::Speech);
        Choose(D::Speech, 1);
        TypeInto(Shown(D::Speech).editor, "lisp");
        EXPECT_EQ(Record().speechText, L"lisp") << "stored as it is typed";
        Select(D::FaceProportion);
        EXPECT_EQ(Record().speechText, L"lisp");
        Choose(D::FaceProportion, 1);
        TypeInto(Shown(D::FaceProportion).editor, "long");
        QTest::mouseClick(accept ? wizard->GetAcceptButton() : wizard->GetCancelButton(), Qt::LeftButton);
        EXPECT_EQ(wizard->result(), accept ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(Record().faceProportionText, L"long");
        EXPECT_EQ(wizard->GetCurrentPage(), nullptr) << "closing stores and removes the page";
        Select(D::Speech);
        EXPECT_EQ(wizard->GetCurrentPage(), nullptr) << "no switch after closing";
    }
}

TEST_F(DoctorInterviewWizardTest, HygienisationAndOtherNotesStoreTheirTextWhenThePageIsLeft)
{
    Open();
    for (int topic : {int(D::ProfessionalHygiene), int(D::OtherNotes)}) {
        SCOPED_TRACE(topic);
        Select(topic);
        Choose(topic, 0);
        TypeInto(Shown(topic).editor, "scale");
        // Both branches name strings inside the record, so text refers to the stored string and is
        // not a copy; the second check then sees what leaving the page wrote.
        const std::wstring& text = topic == D::OtherNotes ? Record().otherNotesText : Record().professionalHygieneText;
        EXPECT_TRUE(text.empty()) << "not while typed";
        Select(D::Speech);
        EXPECT_EQ(text, L"scale");
    }
}

// The second answer hides the editor but clears neither its text nor the record's, so going back
// to the first answer brings the description back.
TEST_F(DoctorInterviewWizardTest, ADescriptionHiddenByTheOtherAnswerKeepsItsText)
{
    Open();
    Select(D::GingivalSmile);
    Choose(D::GingivalSmile, 0);
    TypeInto(Shown(D::GingivalSmile).editor, "2 mm");
    Choose(D::GingivalSmile, 1);
    EXPECT_TRUE(Shown(D::GingivalSmile).editor->isHidden());
    EXPECT_EQ(Record().gingivalSmileText, L"2 mm");
    Choose(D::GingivalSmile, 0);
    EXPECT_FALSE(Shown(D::GingivalSmile).editor->isHidden());
    EXPECT_EQ(Shown(D::GingivalSmile).editor->toPlainText(), "2 mm");
}

// Stored 0 means unanswered and checks no button; stored 4 checks index 3. Checking a button while
// restoring must not count as a new answer, which the last check confirms after the page is left.
TEST_F(DoctorInterviewWizardTest, OralHygieneRestoresEveryStoredValue)
{
    for (int stored = 0; stored <= 5; ++stored) {
        SCOPED_TRACE(stored);
        auto data = std::make_unique<D>();
        data->oralHygiene = stored;
        Open(std::move(data));
        Select(D::OralHygiene);
        const auto& answer = Shown(D::OralHygiene);
        ASSERT_EQ(answer.buttons.size(), 5u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(answer.buttons[static_cast<std::size_t>(i)]->isChecked(), i + 1 == stored) << i;
        EXPECT_EQ(answer.buttons[4]->text(), "5 - good");
        Select(D::Speech);
        EXPECT_EQ(Record().oralHygiene, stored) << "restoring and leaving change nothing";
    }
}

// Read as HTML, this text would come back as "lisp & more". Several rounds are made because a
// conversion could also add up with each store and reload.
TEST_F(DoctorInterviewWizardTest, AMarkupLookingDescriptionStaysAsTyped)
{
    auto data = std::make_unique<D>();
    data->speech = 2;
    data->speechText = L"<b>lisp</b> & <i>more</i>";
    Open(std::move(data));
    for (int round = 0; round < 3; ++round) {
        Select(D::Speech);
        EXPECT_EQ(Shown(D::Speech).editor->toPlainText(), "<b>lisp</b> & <i>more</i>");
        Select(D::FaceProportion);
    }
    EXPECT_EQ(Record().speechText, L"<b>lisp</b> & <i>more</i>");
}

TEST_F(DoctorInterviewWizardTest, APageThatFailsToBuildLeavesTheWizardSwitching)
{
    Open();
    bool fail = true;
    // The hook holds fail by reference, so clearing the flag lets later builds through without
    // installing another hook.
    wizard->SetPageBuildHook([&fail] {
        if (fail)
            throw std::runtime_error("page build");
    });
    Select(D::Speech);
    EXPECT_EQ(wizard->GetCurrentPage(), nullptr);
    fail = false;
    Select(D::FaceProportion);
    ASSERT_NE(wizard->GetCurrentPage(), nullptr);
    EXPECT_EQ(wizard->GetShownItem(), wizard->GetItem(D::FaceProportion));
    // A failed build must not leave updates switched off in the page area, or later pages would
    // not be painted.
    EXPECT_TRUE(wizard->GetPageArea()->updatesEnabled());
    Choose(D::FaceProportion, 0);
    EXPECT_EQ(Record().faceProportion, 1);
}

// Saves a copy of the record in a study of its own, so comparing two results compares what the
// save format holds. A failed save is reported, and the bytes written so far are returned.
std::string InterviewBytes(const D& record)
{
    Zelk::Studies::Study study(false);
    study.GetDoctorInterviews().push_back(std::make_shared<D>(record));
    std::ostringstream out;
    EXPECT_TRUE(study.SaveInterviews(out));
    return out.str();
}

TEST(DoctorInterviewWizardReadOnly, LocksEveryControlAndWritesNothing)
{
    D record;
    record.speech = 2;
    record.speechText = L"lisp";
    record.necessaryTreatment = 1;
    record.necessaryTreatmentTeeth[3] = 1;
    record.gingivitis = 1;
    record.oralHygiene = 4;
    record.rtgOtherText = L"cbct";
    const std::string before = InterviewBytes(record);
    {
        // Passing a pointer instead of a unique_ptr opens the wizard locked and leaves ownership
        // with the caller. The enclosing block ends the wizard's life before the final comparison,
        // so a write made on destruction would show as well.
        DoctorInterviewWizard wizard(&record, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&wizard));
        for (int position = 0; position < 15; ++position) {
            SCOPED_TRACE(position);
            wizard.GetTree()->setCurrentItem(wizard.GetItem(position));
            QWidget* page = wizard.GetCurrentPage();
            ASSERT_NE(page, nullptr);
            for (auto* button : page->findChildren<QAbstractButton*>()) {
                EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
                // The press must have no effect. The byte comparison at the end proves that, also
                // for the keys and the chart click below.
                Press(button);
            }
            for (auto* editor : page->findChildren<QTextEdit*>()) {
                EXPECT_TRUE(editor->isReadOnly());
                QTest::keyClicks(editor, "x");
            }
            for (auto* line : page->findChildren<QLineEdit*>()) {
                EXPECT_TRUE(line->isReadOnly());
                QTest::keyClicks(line, "x");
            }
            for (auto* chart : page->findChildren<InterviewToothPicker*>()) {
                EXPECT_FALSE(chart->isEnabled());
                EXPECT_FLOAT_EQ(chart->GetScale(), 0.92f);
                // Almost the point that Incisor gives for tooth index 0 at this scale, (179, 87),
                // so an enabled chart would mark that tooth.
                QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(180, 87));
            }
        }
        QTest::mouseClick(wizard.GetAcceptButton(), Qt::LeftButton);
        EXPECT_EQ(ItemColor(wizard, D::NecessaryTreatment), StatusColor(State::Complete)) << "colours follow the record";
    }
    EXPECT_EQ(InterviewBytes(record), before) << "the caller's record is alive and unchanged";
}

// EXPECT instead of ASSERT reports all differing fields in one run. A field that is not listed is
// not compared, so a new record field has to be added here.
void ExpectSameClinicalStudy(const D& a, const D& b)
{
    EXPECT_EQ(a.date, b.date);
    EXPECT_EQ(a.name, b.name);
    EXPECT_EQ(a.secondDate, b.secondDate);
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(speech); SAME(speechText); SAME(faceProportion); SAME(faceProportionText); SAME(gingivalSmile);
    SAME(gingivalSmileText); SAME(duringSmile); SAME(blackCorridors); SAME(mandibleMotion); SAME(mandibleMotionText);
    SAME(teethProportion); SAME(teethProportionText); SAME(gingivaConstruction); SAME(gingivaConstructionText);
    SAME(oralHygiene); SAME(professionalHygiene); SAME(professionalHygieneText); SAME(necessaryTreatment);
    SAME(necessaryTreatmentText); SAME(necessaryTreatmentTeeth); SAME(gingivitis); SAME(gingivitisText);
    SAME(gingivitisTeeth); SAME(periodontitis); SAME(periodontitisText); SAME(periodontitisTeeth); SAME(otherNotes);
    SAME(otherNotesText); SAME(pantomogram); SAME(cephalogram); SAME(jointsClosed); SAME(jointsOpen);
    SAME(cbctMaxilla); SAME(cbctMandible); SAME(rtgTeeth); SAME(rtgOtherText); SAME(reservedAnswer); SAME(reservedText);
#undef SAME
}

TEST_F(DoctorInterviewWizardTest, AnEditedStudySavedAndLoadedGivesTheSameRecord)
{
    Open();
    Choose(D::Speech, 1);
    TypeInto(Shown(D::Speech).editor, "lisp");
    Choose(D::OralHygiene, 4);
    Choose(D::NecessaryTreatment, 0);
    const auto& treatment = Shown(D::NecessaryTreatment);
    QTest::mouseClick(treatment.chart, Qt::LeftButton, Qt::NoModifier, Incisor(treatment.chart));
    Choose(DoctorInterviewWizard::kPeriodontitis, 0);
    TypeInto(Shown(DoctorInterviewWizard::kPeriodontitis).editor, "deep pockets");
    Choose(D::OtherNotes, 0);
    TypeInto(Shown(D::OtherNotes).editor, "see photos");
    Press(wizard->GetShownRtg()->boxes[5]);
    // Other notes reach the record when their page is left, so the wizard has to be closed before
    // the record is copied into the study. That copy in turn has to be made before the reset
    // destroys the wizard's record.
    QTest::mouseClick(wizard->GetAcceptButton(), Qt::LeftButton);

    Zelk::Studies::Study study(true);
    study.GetDoctorInterviews().push_back(std::make_shared<D>(Record()));
    wizard.reset();
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    const std::vector<char> copy(bytes.begin(), bytes.end());
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(copy.data(), copy.size(), false));
    ASSERT_EQ(loaded.GetDoctorInterviews().size(), 1u);
    const D& back = *loaded.GetDoctorInterviews()[0];
    // Comparing the two records alone would also pass if the edits had reached neither, so three
    // edited values are checked by themselves.
    EXPECT_EQ(back.otherNotesText, L"see photos");
    EXPECT_EQ(back.necessaryTreatmentTeeth[0], 1);
    EXPECT_TRUE(back.cbctMandible);
    ExpectSameClinicalStudy(*study.GetDoctorInterviews()[0], back);
}

} // namespace
