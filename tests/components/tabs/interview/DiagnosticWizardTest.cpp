/*
 * Drives the diagnosis wizard with simulated clicks and compares the chain of sections, the
 * visible tree topics and the stored record with what the answers should produce. Free functions
 * turn the wizard's state into short strings and find buttons by section and index, while a
 * fixture owns the wizard and opens it on its own record or on a caller's. A click can replace the
 * sections on show, so it is followed by a settling step and buttons are looked up again
 * afterwards. One test walks the answer paths recursively; the others follow chosen paths,
 * withdrawal, viewing and a round trip through a study.
 */
#include "zelk/components/tabs/interview/DiagnosticWizard.h"

#include "support/ActiveWindow.h"
#include "support/RecordWizards.h"
#include "zelk/components/controls/RussianGroupBox.h"
#include "zelk/interview/DiagnosisTree.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using Zelk::Components::DiagnosticWizard;
using Zelk::Interview::DiagnosisSectionId;
using Zelk::Interview::DiagnosisSectionKind;
using Zelk::Interview::DiagnosticData;
using ZelkTest::Press;

namespace diagnostic_wizard_test {

// Lets the replaced pages go and the new one lay out.
void Settle()
{
    // The order matters. The first pass runs pending events, which may schedule deletions;
    // processEvents() doesn't carry out deferred deletes by itself here, so they are sent
    // explicitly; the last pass handles what the deletions set off, such as a new layout.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// A failed assertion returns from this helper, not from the calling test. It still keeps a null or
// hidden button from being pressed.
void Click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible()) << button->text().toStdString();
    Press(button);
    Settle();
}

// Clicks a checkable group box's own mark, in its title strip.
void ClickMark(QGroupBox* box)
{
    // The point counts from the box's top left corner and has to hit the check mark. Without a
    // position the click would go to the middle of the box, among its contents.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(10, 8));
    Settle();
}

// Visible: the item and every ancestor not hidden.
bool IsShown(QTreeWidgetItem* item)
{
    // Hiding a parent doesn't set the hidden flag of its children, so the item's own isHidden()
    // isn't enough and the walk goes up to the top level.
    for (; item; item = item->parent())
        if (item->isHidden())
            return false;
    return true;
}

// Counts from 4 because topics 1 to 3 are the top-level items, which stay on show. The numbers
// come in ascending order with a space between them, as in "4 5 24"; an empty string means no
// topic below the top level is visible.
std::string ShownTopics(const DiagnosticWizard& wizard)
{
    std::string topics;
    for (int n = 4; n <= Zelk::Interview::kDiagnosisTopicCount; ++n)
        if (IsShown(wizard.GetTopic(n)))
            topics += (topics.empty() ? "" : " ") + std::to_string(n);
    return topics;
}

// Unlike Chain, this includes the bite problems at index 0 and leaves the answers out.
std::string Titles(const DiagnosticWizard& wizard)
{
    std::string titles;
    for (const auto& section : wizard.GetShownSections())
        titles += (titles.empty() ? "" : " > ") + section.box->title().toStdString();
    return titles;
}

// The chain after the bite problems, as each section's title with its answer, and the verdict.
std::string Chain(const DiagnosticWizard& wizard)
{
    std::string chain;
    const auto& sections = wizard.GetShownSections();
    for (std::size_t i = 1; i < sections.size(); ++i) {
        const auto& section = sections[i];
        std::string part = section.box->title().toStdString();
        // A verdict is written with a colon, a question with an equals sign and its checked
        // buttons joined by "+". An unanswered question therefore ends in "=", as in "Patient=",
        // and two ticked boxes give "Had=Obserwation+Surgery".
        if (section.verdict) {
            part += ": " + section.verdict->text().toStdString();
        } else {
            std::string answers;
            for (QAbstractButton* button : section.buttons)
                if (button->isChecked())
                    answers += (answers.empty() ? "" : "+") + button->text().toStdString();
            part += "=" + answers;
        }
        chain += (chain.empty() ? "" : " > ") + part;
    }
    return chain;
}

// Looks at the last section alone, since a verdict closes the chain; an empty string means the
// chain still ends on a question. The text lives in a static string that the next call overwrites,
// so compare or copy it before calling again.
const std::string& Verdict(const DiagnosticWizard& wizard)
{
    static const std::string none;
    static std::string text;
    const auto& last = wizard.GetShownSections().back();
    if (!last.verdict)
        return none;
    text = last.box->title().toStdString() + ": " + last.verdict->text().toStdString();
    return text;
}

// Gives null when the section isn't in the current chain. Use the pointer before the next click,
// which may replace the sections.
const DiagnosticWizard::Section* Find(const DiagnosticWizard& wizard, DiagnosisSectionId id)
{
    for (const auto& section : wizard.GetShownSections())
        if (section.id == id)
            return &section;
    return nullptr;
}

// A section not on show or an index past its buttons gives null, which Click reports as a failed
// assertion instead of crashing.
QAbstractButton* Button(const DiagnosticWizard& wizard, DiagnosisSectionId id, std::size_t index)
{
    const auto* section = Find(wizard, id);
    return section && index < section->buttons.size() ? section->buttons[index] : nullptr;
}

// Answers through the wizard, one click per step: the section and the option (or box) to click.
void Answer(DiagnosticWizard& wizard, std::initializer_list<std::pair<DiagnosisSectionId, std::size_t>> steps)
{
    // The button is looked up only after the previous click, because a section may not exist until
    // the question above it is answered. A step on an option that is already checked withdraws it.
    for (const auto& [id, index] : steps) {
        SCOPED_TRACE(static_cast<int>(id));
        Click(Button(wizard, id, index));
    }
}

class DiagnosticWizardTest : public ::testing::Test {
protected:
    // Hands the record to the wizard for editing. With null the wizard starts on a blank record,
    // which Record() then reaches.
    void Open(std::unique_ptr<DiagnosticData> data = nullptr)
    {
        wizard = std::make_unique<DiagnosticWizard>(std::move(data), nullptr);
        Show();
    }
    // Passing a plain pointer leaves the record with its owner and opens the wizard for viewing,
    // with its sections disabled.
    void View(DiagnosticData& data)
    {
        wizard = std::make_unique<DiagnosticWizard>(&data, nullptr);
        Show();
    }
    void Show()
    {
        ASSERT_TRUE(ZelkTest::ShowActive(wizard.get()));
        Settle();
    }
    // Refers to the record the wizard works on, not to a copy, so a read right after a click shows
    // what that click stored. Needs an open wizard.
    DiagnosticData& Record() { return *wizard->GetRecord(); }

    // Every answer reachable from the section at depth, depth first: each option in turn (the
    // answers below it given the same way), each box alone. Records each end reached.
    void Explore(std::size_t depth, std::vector<std::string>& ends)
    {
        const auto& sections = wizard->GetShownSections();
        // An answer that opens nothing further leaves no section at this depth. Such a path adds
        // no entry to ends.
        if (depth >= sections.size())
            return;
        // The id, kind and button count are taken before the first click, because clicks may
        // rebuild the sections. From here on buttons are found again by id.
        const DiagnosisSectionId id = sections[depth].id;
        const DiagnosisSectionKind kind = Zelk::Interview::GetDiagnosisSection(id).kind;
        if (kind == DiagnosisSectionKind::Verdict) {
            // An end holds the chain and, in braces, the visible topics, so one comparison covers
            // both the sections and the tree.
            ends.push_back(Chain(*wizard) + " {" + ShownTopics(*wizard) + "}");
            return;
        }
        const std::size_t count = sections[depth].buttons.size();
        for (std::size_t i = 0; i < count; ++i) {
            QAbstractButton* button = Button(*wizard, id, i);
            if (kind == DiagnosisSectionKind::Choice) {
                // An option can already be on when a stored answer comes back with its section.
                // Clicking it then would withdraw it and cut the branch short.
                if (!button->isChecked())
                    Click(button);
                Explore(depth + 1, ends);
            } else {
                // The box is ticked, followed down and unticked before the next one, so three
                // boxes give three branches and not the seven possible combinations.
                Click(button);
                Explore(depth + 1, ends);
                // Looked up again, as the clicks since the first one may have replaced the button.
                Click(Button(*wizard, id, i));
            }
        }
        if (kind == DiagnosisSectionKind::Choice)
            for (QAbstractButton* button : wizard->GetShownSections()[depth].buttons)
                if (button->isChecked()) {
                    Click(button); // withdrawn, so the next branch starts clean
                    // The click may have replaced the very list this loop runs over, so the loop
                    // must not go on.
                    break;
                }
    }

    std::unique_ptr<DiagnosticWizard> wizard;
};

// The entries stand in the order Explore reaches the ends, and they are compared by position.
// Adding or moving an option in the wizard shifts the entries after it.
const std::vector<std::string> kEveryEnd = {
#include "DiagnosticWizardPaths.inc"
};

TEST_F(DiagnosticWizardTest, EveryAnswerPathEndsOnItsVerdict)
{
    Open();
    std::vector<std::string> ends;
    // Depth 1 is the patient question; the bite problems at depth 0 are not explored.
    Explore(1, ends);
    const std::vector<std::string>& expected = kEveryEnd;
    // Prints each end as a quoted literal with a comma, the form the initializer of kEveryEnd
    // takes. It comes before the size check so that the list is printed even when the counts
    // differ.
    if (qEnvironmentVariableIsSet("ZELK_PRINT_DIAGNOSIS_PATHS"))
        for (const std::string& end : ends)
            std::printf("\"%s\",\n", end.c_str());
    // Has to stop the test on a mismatch, since the loop below indexes expected up to the size of
    // ends.
    ASSERT_EQ(ends.size(), expected.size());
    for (std::size_t i = 0; i < ends.size(); ++i)
        EXPECT_EQ(ends[i], expected[i]) << "end " << i;
    // Everything withdrawn on the way back: only the three top-level items are left.
    EXPECT_EQ(ShownTopics(*wizard), "");
    EXPECT_EQ(Titles(*wizard), "Bite problems > Patient");
}

TEST_F(DiagnosticWizardTest, ANewRecordAsksTheRootQuestionsOnly)
{
    Open();
    EXPECT_EQ(wizard->windowTitle(), "Diagnosis made by:");
    EXPECT_EQ(wizard->GetTree()->headerItem()->text(0), "Diagnostic");
    EXPECT_EQ(Titles(*wizard), "Bite problems > Patient");
    EXPECT_EQ(Chain(*wizard), "Patient=");
    EXPECT_EQ(ShownTopics(*wizard), "");
    EXPECT_EQ(wizard->GetTree()->topLevelItemCount(), 3);
    for (QPushButton* button : {wizard->GetPrevTopicButton(), wizard->GetPrevItemButton(),
             wizard->GetNextItemButton(), wizard->GetNextTopicButton()})
        EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(wizard->GetAcceptButton()->text(), "Save");
    // A record the wizard owns can be edited, so its sections are enabled; the read-only test
    // expects the opposite.
    EXPECT_TRUE(wizard->GetShownSections()[0].widget->isEnabled());
}

TEST_F(DiagnosticWizardTest, WithdrawnAnswersComeBackWhenGivenAgain)
{
    using S = DiagnosisSectionId;
    Open();
    // Indexes count from 0 but most stored answers from 1, with 0 for unanswered. Option 1 of
    // MatureDiseaseDevices is thus stored as 2, the value checked further down.
    Answer(*wizard, {{S::Age, 0}, {S::MatureDefect, 1}, {S::MatureAddDisease, 0}, {S::MatureDiseaseTreatment, 1},
                        {S::MatureDiseaseDevices, 1}});
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: NO Treat device");
    const std::string full = Chain(*wizard);

    // "mature" again: withdrawn, the chain ends on the question, the branch's items hide.
    Click(Button(*wizard, S::Age, 0));
    EXPECT_EQ(Record().patientAge, 0);
    EXPECT_EQ(Chain(*wizard), "Patient=");
    for (int topic : {4, 5, 24, 25})
        EXPECT_TRUE(wizard->GetTopic(topic)->isHidden()) << topic;
    EXPECT_EQ(Record().matureDiseaseDevices, 2) << "answers below stay stored";
    Click(Button(*wizard, S::Age, 0));
    EXPECT_EQ(Chain(*wizard), full);

    // A child's branch, then back to the adult one and again to the child's.
    Click(Button(*wizard, S::Age, 1));
    EXPECT_EQ(Chain(*wizard), "Patient=kid > Defect=dental defect > Patient end growth=")
        << "the defect answer is shared";
    // KidDefect option 0 changes the shared defect from dental to skeletal. Going back to "mature"
    // therefore opens a different adult path, and the first adult chain returns only once
    // MatureDefect option 1 makes the defect dental again.
    Answer(*wizard, {{S::KidDefect, 0}, {S::KidEffect, 1}, {S::KidNoEffectSurgery, 0}});
    const std::string child = Chain(*wizard);
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: NO Treat");
    Click(Button(*wizard, S::Age, 0));
    EXPECT_EQ(Chain(*wizard),
        "Patient=mature > Defect=skeletal defect > Necessary surgical treatment=")
        << "the child's skeletal answer is the adult's too";
    Click(Button(*wizard, S::MatureDefect, 1));
    EXPECT_EQ(Chain(*wizard), full);
    // The same exchange the other way round: the defect is dental now, so the child's chain needs
    // its skeletal answer given again, after which the deeper answers return by themselves.
    Click(Button(*wizard, S::Age, 1));
    Click(Button(*wizard, S::KidDefect, 0));
    EXPECT_EQ(Chain(*wizard), child);
}

TEST_F(DiagnosticWizardTest, BoxesDecideTheVerdictAtOnce)
{
    using S = DiagnosisSectionId;
    Open();
    Answer(*wizard, {{S::Age, 1}, {S::KidDefect, 0}, {S::KidEffect, 0}, {S::KidEndGrowth, 1},
                        {S::KidGrowingSurgery, 1}, {S::KidOrthopedic, 0}, {S::DefectType, 0}, {S::NarrowJaw, 0},
                        {S::NarrowJawAge, 0}});
    Click(Button(*wizard, S::NarrowJawBelow11, 1));
    EXPECT_TRUE(Record().board);
    EXPECT_TRUE(IsShown(wizard->GetTopic(77)));
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: TREAT");
    // The second click unticks the box. With no box ticked the chain ends on the question again,
    // so Verdict is empty.
    Click(Button(*wizard, S::NarrowJawBelow11, 1));
    EXPECT_FALSE(IsShown(wizard->GetTopic(77)));
    EXPECT_EQ(Verdict(*wizard), "");

    // 11 to 15: implants win over a hyrax.
    Click(Button(*wizard, S::NarrowJawAge, 1));
    Click(Button(*wizard, S::NarrowJaw11To15, 0));
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: TREAT");
    EXPECT_TRUE(IsShown(wizard->GetTopic(79)));
    // The first box isn't clicked off before this one. The new verdict comes from both being
    // ticked, and topic 79 gives way to topic 80.
    Click(Button(*wizard, S::NarrowJaw11To15, 1));
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: NO Treat");
    EXPECT_FALSE(IsShown(wizard->GetTopic(79)));
    EXPECT_TRUE(IsShown(wizard->GetTopic(80)));
    EXPECT_FALSE(IsShown(wizard->GetTopic(73))) << "no answer shows item 73";

    // Class III above 10: item 100 reads "No treat" above the verdict "TREAT".
    Click(Button(*wizard, S::DefectType, 1));
    Answer(*wizard, {{S::Class3, 0}, {S::Class3Jaw, 0}, {S::Class3MaxillaAge, 1}, {S::Class3Above10, 0}});
    EXPECT_EQ(wizard->GetTopic(100)->text(0), "No treat");
    EXPECT_TRUE(IsShown(wizard->GetTopic(100)));
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: TREAT");
    // The same two flags on the family pages.
    Click(Button(*wizard, S::Class3Jaw, 1));
    Click(Button(*wizard, S::Class3Family, 1));
    // The "Had" box is ticked without a click on this page, because it shows a flag stored from an
    // earlier one. Cutting at the last "Had" spares the test the long chain before it.
    EXPECT_EQ(Chain(*wizard).substr(Chain(*wizard).rfind("Had")),
        "Had=Board Bollard > DIAGNOSIS: NO Treat temporary");
}

TEST_F(DiagnosticWizardTest, BiteProblemsKeepEveryMark)
{
    using S = DiagnosisSectionId;
    Open();
    const auto& problems = wizard->GetShownProblems();
    EXPECT_FALSE(problems.frontBackKindBox->isVisible());
    // Fetched through the wizard again for each click, since a click may rebuild the page and
    // leave earlier widget pointers dangling.
    Click(wizard->GetShownProblems().frontBackClass[1]);
    EXPECT_EQ(Record().frontBackClass, 2);
    EXPECT_TRUE(wizard->GetShownProblems().frontBackKindBox->isVisible());
    Click(wizard->GetShownProblems().frontBackKind[1]);
    // Option 0 hides the kind box without clearing the kind. The kind was chosen under option 1,
    // is hidden here, and shows as checked again under option 2.
    Click(wizard->GetShownProblems().frontBackClass[0]);
    EXPECT_FALSE(wizard->GetShownProblems().frontBackKindBox->isVisible());
    Click(wizard->GetShownProblems().frontBackClass[2]);
    EXPECT_TRUE(wizard->GetShownProblems().frontBackKind[1]->isChecked()) << "the stored kind comes back";

    // A box's own mark, then an answer elsewhere: the mark stays.
    EXPECT_FALSE(wizard->GetShownProblems().kinds[0][0]->isEnabled());
    // The kinds inside a checkable group box stay disabled until the box is marked, so the mark
    // has to come before the click on a kind.
    ClickMark(wizard->GetShownProblems().boxes[0]);
    EXPECT_TRUE(Record().crossbite);
    ASSERT_TRUE(wizard->GetShownProblems().kinds[0][0]->isEnabled());
    Click(wizard->GetShownProblems().kinds[0][1]);
    EXPECT_EQ(Record().crossbiteKind, 2);
    ClickMark(wizard->GetShownProblems().boxes[3]);
    // An answer in another section can rebuild the page, so the marks on boxes 0 and 3 have to
    // come back from the record.
    Click(Button(*wizard, S::Age, 1));
    EXPECT_TRUE(wizard->GetShownProblems().boxes[0]->isChecked());
    EXPECT_TRUE(wizard->GetShownProblems().boxes[3]->isChecked());
    EXPECT_TRUE(Record().overbite);
    EXPECT_EQ(wizard->GetShownProblems().boxes[2]->title(), "Asymetry");
    EXPECT_EQ(wizard->GetShownProblems().kinds[2][0]->text(), "skeletal asymetry");
    // Taking the mark off keeps the kind answered.
    ClickMark(wizard->GetShownProblems().boxes[0]);
    EXPECT_FALSE(Record().crossbite);
    EXPECT_EQ(Record().crossbiteKind, 2);
}

TEST_F(DiagnosticWizardTest, ChildDefectTypes)
{
    using S = DiagnosisSectionId;
    Open();
    Answer(*wizard, {{S::Age, 1}, {S::KidDefect, 1}, {S::KidDentalEndGrowth, 1}});
    EXPECT_EQ(Titles(*wizard), "Bite problems > Patient > Defect > Patient end growth > Defect type");
    const auto& types = wizard->GetShownDefectTypes();
    EXPECT_FALSE(types.crowding->isChecked());
    EXPECT_FALSE(types.lackOfTeeth->isChecked());
    // The escaped bytes are UTF-8, so the literal goes through fromUtf8 before it is compared with
    // the button's text.
    EXPECT_EQ(types.crowdingDevice[0]->text(), QString::fromUtf8("p\xc5\x82ytka Schwarza, Twin Block, aparat Haasa"));
    EXPECT_EQ(Verdict(*wizard), "");

    ClickMark(wizard->GetShownDefectTypes().crowding);
    EXPECT_TRUE(Record().crowding);
    // The mark alone doesn't finish the question: the chain gets its verdict only after an
    // appliance is chosen.
    EXPECT_EQ(Verdict(*wizard), "") << "no appliance chosen yet";
    Click(wizard->GetShownDefectTypes().crowdingDevice[0]);
    EXPECT_EQ(Record().crowdingTreatment, 1);
    EXPECT_FALSE(Record().lackOfPermanentTeeth) << "the crowding box is not the missing teeth' one";
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: TREAT");
    EXPECT_TRUE(IsShown(wizard->GetTopic(28)));
    // Transposition needs a specialist whatever else is ticked.
    Click(wizard->GetShownDefectTypes().types[8]);
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: NO Treat");
    EXPECT_FALSE(IsShown(wizard->GetTopic(28)));
    // Topics 28 and 29 exclude each other here: 28 goes with the TREAT verdict and 29 with NO
    // Treat.
    EXPECT_TRUE(IsShown(wizard->GetTopic(29)));
    // Unticked again because transposition alone gives NO Treat, which would hide whether the
    // appliances decide the next verdict.
    Click(wizard->GetShownDefectTypes().types[8]);
    // Missing teeth with different appliances need one too.
    ClickMark(wizard->GetShownDefectTypes().lackOfTeeth);
    // This option stores 2 while crowding holds 1, so the two appliances differ.
    Click(wizard->GetShownDefectTypes().lackOfTeethDevice[1]);
    EXPECT_EQ(Record().lackOfTeethTreatment, 2);
    EXPECT_EQ(Verdict(*wizard), "DIAGNOSIS: NO Treat");
    // Taking the crowding mark off drops its appliance at once.
    ClickMark(wizard->GetShownDefectTypes().crowding);
    EXPECT_FALSE(Record().crowding);
    // Unlike the kind of a bite problem, which outlives its mark, the appliance goes back to 0.
    // The buttons are checked as well, since radio buttons that exclude one another don't accept a
    // plain uncheck and could still show the old choice.
    EXPECT_EQ(Record().crowdingTreatment, 0);
    EXPECT_FALSE(wizard->GetShownDefectTypes().crowdingDevice[0]->isChecked());
    EXPECT_FALSE(wizard->GetShownDefectTypes().crowdingDevice[1]->isChecked());
}

TEST_F(DiagnosticWizardTest, WaitForPubertyTitleFollowsTheFrontBackClass)
{
    // Covers the unanswered 0 and the four classes. Class 3 alone gets the longer title; the
    // verdict text after the colon is the same for all five.
    for (int frontBackClass : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(frontBackClass);
        // A new record is needed in each pass because Open moves it into the wizard. Filling the
        // fields directly opens the wizard with the chain already complete, with no clicks.
        auto data = std::make_unique<DiagnosticData>();
        data->frontBackClass = frontBackClass;
        data->patientAge = 2;
        data->defect = 2;
        data->kidGrowthAffectsTreatment = 1;
        data->kidEndGrowth = 2;
        data->kidGrowingSurgery = 2;
        data->kidOrthopedicTreatment = 1;
        data->defectType = 3;
        data->class2Orthopedic = 1;
        data->class2DuringPuberty = 2;
        data->class2PubertyWas = 2;
        Open(std::move(data));
        EXPECT_EQ(Verdict(*wizard),
            frontBackClass == 3 ? "DIAGNOSIS - Adjust the position of the incisors and wait for puberty: NO Treat temporary"
                                : "DIAGNOSIS - wait for puberty: NO Treat temporary");
    }
}

// Writes a copy of the record through a study that holds nothing else, so two records can be
// compared without listing their fields. A field that SaveInterviews doesn't write would not show
// up as a difference.
std::string InterviewBytes(const DiagnosticData& record)
{
    Zelk::Studies::Study study(false);
    study.GetDiagnostics().push_back(std::make_shared<DiagnosticData>(record));
    std::ostringstream out;
    EXPECT_TRUE(study.SaveInterviews(out));
    return out.str();
}

// The deepest path: a growing child's Class III with a family answer.
DiagnosticData DeepRecord()
{
    // Stored answers count from 1: patientAge 2 is "kid", defect 2 is "skeletal defect", and in
    // the yes or no questions 1 is YES and 2 is NO. The expected chain in the read-only test
    // spells out these values.
    DiagnosticData d;
    d.patientAge = 2;
    d.defect = 2;
    d.kidGrowthAffectsTreatment = 1;
    d.kidEndGrowth = 2;
    d.kidGrowingSurgery = 2;
    d.kidOrthopedicTreatment = 1;
    d.defectType = 2;
    d.class3Orthopedic = 1;
    d.class3Jaw = 2;
    d.class3FamilyDefect = 1;
    d.observation = true;
    d.surgery = true;
    // The bite problem fields don't appear in Chain, which skips that section, but they do take
    // part in the comparison of saved bytes.
    d.frontBackClass = 4;
    d.crossbite = true;
    d.crossbiteKind = 1;
    return d;
}

TEST_F(DiagnosticWizardTest, ReadOnlyShowsTheWholeChainAndWritesNothing)
{
    DiagnosticData record = DeepRecord();
    record.conclusion = L"dr A";
    // Taken before the wizard sees the record, so a write at any later stage, from opening to
    // destruction, changes the comparison at the end.
    const std::string before = InterviewBytes(record);
    View(record);
    EXPECT_EQ(wizard->windowTitle(), "Diagnosis made by:dr A");
    const std::string chain = Chain(*wizard);
    EXPECT_EQ(chain,
        "Patient=kid > Defect=skeletal defect > Growth affect effects of treatment=YES > Patient end growth=NO > "
        "Necessary surgery=NO > Orthopedic treatments / functional necessary=YES > Defect type=Defects class 3 > "
        "Necessary orthopedic effect=YES > Defect concerns:=Mn > Does anyone in the family had a similar defect?=YES "
        "> Had=Obserwation+Surgery > DIAGNOSIS: NO Treat temporary");
    EXPECT_EQ(ShownTopics(*wizard), "") << "the tree is not rebuilt from the answers";
    for (const auto& section : wizard->GetShownSections()) {
        // Being disabled is checked first and then tried out: the presses below must not change an
        // answer. Press is used without Settle so that nothing rebuilds the lists while they are
        // being looped over; one Settle follows both loops.
        EXPECT_FALSE(section.widget->isEnabled()) << section.box->title().toStdString();
        for (QAbstractButton* button : section.buttons)
            Press(button);
    }
    for (QAbstractButton* button : wizard->GetShownProblems().frontBackClass)
        Press(button);
    Settle();
    EXPECT_EQ(Chain(*wizard), chain);
    // A topic chosen in the tree rebuilds the same chain.
    QTreeWidget* tree = wizard->GetTree();
    // visualItemRect() gives viewport coordinates, so the click is sent to the viewport and not to
    // the tree itself.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
        tree->visualItemRect(wizard->GetTopic(3)).center());
    Settle();
    // Shows that the click landed on topic 3; otherwise an unchanged chain would prove nothing.
    EXPECT_EQ(tree->currentItem(), wizard->GetTopic(3));
    EXPECT_EQ(Chain(*wizard), chain);
    QTest::mouseClick(wizard->GetCancelButton(), Qt::LeftButton);
    // Destroyed before the comparison, so that anything written on the way out would be noticed
    // too.
    wizard.reset();
    EXPECT_EQ(InterviewBytes(record), before) << "and the record outlives the wizard";
}

TEST_F(DiagnosticWizardTest, CancelKeepsTheAnswers)
{
    using S = DiagnosisSectionId;
    Open();
    Answer(*wizard, {{S::Age, 0}, {S::MatureDefect, 0}, {S::MatureSurgery, 0}});
    QTest::mouseClick(wizard->GetCancelButton(), Qt::LeftButton);
    EXPECT_FALSE(wizard->isVisible());
    EXPECT_EQ(wizard->result(), QDialog::Rejected);
    // Answers go into the record with each click, so Cancel takes none of them back and differs
    // from Save in the result code.
    EXPECT_EQ(Record().patientAge, 1);
    // The defect options don't follow the usual numbering: the first, skeletal, is stored as 2 and
    // the second, dental, as 1.
    EXPECT_EQ(Record().defect, 2);
    EXPECT_EQ(Record().matureSurgery, 1);
}

TEST_F(DiagnosticWizardTest, AnsweredRecordSurvivesTheStudyFile)
{
    using S = DiagnosisSectionId;
    Open();
    Click(wizard->GetShownProblems().frontBackClass[3]);
    ClickMark(wizard->GetShownProblems().boxes[4]);
    Click(wizard->GetShownProblems().kinds[4][0]);
    Answer(*wizard, {{S::Age, 1}, {S::KidDefect, 1}, {S::KidDentalEndGrowth, 1}});
    Click(wizard->GetShownDefectTypes().types[3]);
    ClickMark(wizard->GetShownDefectTypes().lackOfTeeth);
    Click(wizard->GetShownDefectTypes().lackOfTeethDevice[0]);
    QTest::mouseClick(wizard->GetAcceptButton(), Qt::LeftButton);
    EXPECT_EQ(wizard->result(), QDialog::Accepted);

    Zelk::Studies::Study study(false);
    // The study gets a copy, while the wizard keeps its own record for the comparison further
    // down.
    study.GetDiagnostics().push_back(std::make_shared<DiagnosticData>(Record()));
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    // Stops the test before element 0 is read from an empty list.
    ASSERT_EQ(loaded.GetDiagnostics().size(), 1u);
    const DiagnosticData& d = *loaded.GetDiagnostics()[0];
    EXPECT_EQ(d.frontBackClass, 4);
    EXPECT_TRUE(d.openbite);
    EXPECT_EQ(d.openbiteKind, 1);
    EXPECT_EQ(d.patientAge, 2);
    EXPECT_EQ(d.defect, 1);
    EXPECT_EQ(d.kidDentalEndGrowth, 2);
    EXPECT_TRUE(d.kidDefectTypes[3]);
    EXPECT_TRUE(d.lackOfPermanentTeeth);
    EXPECT_EQ(d.lackOfTeethTreatment, 1);
    EXPECT_FALSE(d.crowding);
    EXPECT_EQ(d.crowdingTreatment, 0);
    // Has to come before the call to View below, which replaces the wizard together with the
    // record it owns.
    EXPECT_EQ(InterviewBytes(d), InterviewBytes(Record()));

    // A value no option carries, written into a study file and read back, shows nothing checked.
    DiagnosticData crafted = DeepRecord();
    crafted.defectType = 5;
    // assign() drops the diagnosis saved earlier, so the crafted one is at index 0 when the file
    // is read back.
    study.GetDiagnostics().assign({std::make_shared<DiagnosticData>(crafted)});
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study damaged(false);
    ASSERT_TRUE(damaged.LoadStudyFromBuffer(bytes.data(), bytes.size(), false));
    View(*damaged.GetDiagnostics()[0]);
    // Skips the three characters of the last " > " to leave the final part. The chain stops at the
    // unanswered question, although the record still holds the class III answers below it.
    EXPECT_EQ(Chain(*wizard).substr(Chain(*wizard).rfind(" > ") + 3), "Defect type=");
}

// Under xvfb-run on a screen of the size the build names: the wizard takes 1366 x 768 from a desktop
// of at least that size, else 800 x 600.
TEST(DiagnosticWizardSize, OnTheDesktopOfThisRun)
{
    // The variable holds width and height joined by an "x", such as 1366x768, which splits into
    // two parts. Unset and empty both skip the test.
    const QByteArray expected = qgetenv("ZELK_EXPECTED_DIAGNOSIS_SIZE");
    if (expected.isEmpty())
        GTEST_SKIP() << "only on a desktop of a known size";
    // The empty unique_ptr is spelled out because a bare nullptr would pick the constructor that
    // takes a plain pointer.
    DiagnosticWizard wizard(std::unique_ptr<DiagnosticData>(), nullptr);
    const QList<QByteArray> parts = expected.split('x');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(wizard.minimumSize(), QSize(parts[0].toInt(), parts[1].toInt()));
    // The wizard opens at exactly its minimum size, so the user can enlarge it but not shrink it.
    EXPECT_EQ(wizard.size(), wizard.minimumSize());
}

} // namespace diagnostic_wizard_test
