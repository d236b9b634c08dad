/*
 * Drives the treatment schedule wizard with key presses and mouse clicks, then checks the record
 * it edits, the colours of its tree items and the controls it shows. Tests on the shared fixture
 * call Open first and pick a page with Select, since Shown() is read for the page on view. List
 * and sequence tests run from tables of cases on fixtures derived from that one. A save and load
 * round trip, a read-only run compared byte for byte and checks of the window size complete the
 * set.
 */
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/RecordWizards.h"
#include "zelk/components/tabs/interview/InterviewToothPicker.h"
#include "zelk/studies/Study.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using Zelk::Components::TreatmentScheduleWizard;
using Zelk::Components::WizardFrame;
using Zelk::Interview::ScheduleItem;
using T = Zelk::Interview::TreatmentScheduleData;

using ZelkTest::Press;
using ZelkTest::State;
using ZelkTest::StatusColor;

namespace {


void Type(QWidget* editor, const QString& text)
{
    editor->setFocus();
    QTest::keyClicks(editor, text);
}

// Clears first because the list editors keep their fields after Add: typing "b" behind a kept "a"
// would otherwise give "ab".
void Retype(QLineEdit* line, const QString& text)
{
    line->clear();
    Type(line, text);
}

void SetWeeks(QSpinBox* box, int weeks)
{
    // Selecting the number makes the typed digits replace it instead of joining the old ones.
    box->selectAll();
    Type(box, QString::number(weeks));
}

// A schedule wizard shown offscreen, owning its record as the interview tab opens it.
class TreatmentScheduleWizardTest : public ::testing::Test {
protected:
    // With no argument the wizard gets a null record and supplies its own, which Record() then
    // returns. The function is void because ASSERT_TRUE returns from the function it stands in.
    void Open(std::unique_ptr<T> data = nullptr)
    {
        wizard = std::make_unique<TreatmentScheduleWizard>(std::move(data), nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(wizard.get()));
    }
    void Select(int position) { wizard->GetTree()->setCurrentItem(wizard->GetItem(position)); }
    // Refers to the record held by the wizard, so it needs a prior Open, and a copy must be made
    // before the wizard is reset.
    T& Record() { return *wizard->GetTreatmentScheduleData(); }
    const TreatmentScheduleWizard::Controls& Shown() { return wizard->GetShownControls(); }
    const TreatmentScheduleWizard::ListEditor& Editor(TreatmentScheduleWizard::List list)
    {
        return Shown().lists[static_cast<std::size_t>(list)];
    }
    // Position 0 stands for the schedule as a whole; its colour follows from the topics at the
    // other positions.
    QColor ItemColor(int position) { return wizard->GetItem(position)->foreground(0).color(); }

    FakeUserDialogs dialogs;
    std::unique_ptr<TreatmentScheduleWizard> wizard;
};

TEST_F(TreatmentScheduleWizardTest, ABracketChoiceReachesTheRecordWithTheNextScheduleStore)
{
    Open();
    Select(T::Treatment);
    // A bracket is stored as its index + 1: brackets[1] becomes 2 and brackets[2] becomes 3,
    // leaving 0 for no choice.
    Press(Shown().brackets[1]);
    EXPECT_EQ(Record().bracketLine, 0) << "a bracket click stores nothing by itself";
    // Typing the goal triggers the store, and that store also picks up the bracket pressed before.
    Type(Shown().treatmentGoal, "close spaces");
    EXPECT_EQ(Record().bracketLine, 2);
    EXPECT_EQ(Record().treatmentGoal, L"close spaces");
    EXPECT_EQ(ItemColor(T::Treatment), StatusColor(State::Partial));
    EXPECT_EQ(ItemColor(0), StatusColor(State::Empty)) << "no topic complete yet";
    Type(Shown().treatmentDescription, "fixed");
    EXPECT_EQ(ItemColor(T::Treatment), StatusColor(State::Complete));
    EXPECT_EQ(ItemColor(0), StatusColor(State::Partial));
}

TEST_F(TreatmentScheduleWizardTest, NoHidesThePreTreatmentDetailsAndYesBringsThemBack)
{
    Open();
    Select(T::PreTreatment);
    EXPECT_TRUE(Shown().preTreatmentText->isHidden());
    // The answer is stored at once, unlike a bracket choice: 2 for YES and 1 for NO.
    Press(Shown().preTreatmentYes);
    EXPECT_EQ(Record().preTreatment, 2);
    EXPECT_EQ(ItemColor(T::PreTreatment), StatusColor(State::Partial)) << "YES without tooth or text";
    auto* chart = Shown().preTreatmentChart;
    ASSERT_FALSE(chart->isHidden());
    // In the chart's own coordinates this point lies on the tooth with index 0; a change of the
    // chart's layout needs a new point.
    QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(195, 95));
    EXPECT_EQ(Record().preTreatmentTeeth[0], 1);
    EXPECT_EQ(ItemColor(T::PreTreatment), StatusColor(State::Complete)) << "a marked tooth counts at once";
    Type(Shown().preTreatmentText, "extract 14");
    // NO hides the text and the chart but keeps their contents, so a later YES shows "extract 14"
    // and the marked tooth again.
    Press(Shown().preTreatmentNo);
    EXPECT_EQ(Record().preTreatment, 1);
    EXPECT_TRUE(Shown().preTreatmentText->isHidden());
    EXPECT_TRUE(Shown().preTreatmentChart->isHidden());
    Press(Shown().preTreatmentYes);
    EXPECT_FALSE(Shown().preTreatmentText->isHidden());
    EXPECT_EQ(Shown().preTreatmentText->toPlainText(), "extract 14");
    EXPECT_EQ(Shown().preTreatmentChart->GetTeeth()[0], 1);
}

TEST_F(TreatmentScheduleWizardTest, TheWholeSchedulePageIsStoredBeforeATopicShows)
{
    Open();
    Type(Shown().otherNotes, "x");
    Press(Shown().otherInfoYes);
    Type(Shown().mainProblem, "crowding");
    // If the field were read back as rich text, the tags would be lost and the record would hold
    // "Class II" alone.
    Type(Shown().diagnosis, "<b>Class II</b>");
    Select(T::MainProblem);
    EXPECT_EQ(Record().mainProblem, L"crowding");
    EXPECT_EQ(Record().diagnosis, L"<b>Class II</b>") << "plain text both ways";
    EXPECT_EQ(Record().otherInfo, 2);
    EXPECT_EQ(Record().otherNotes, L"x");
    EXPECT_EQ(Shown().mainProblem->toPlainText(), "crowding");
}

struct ListCase {
    TreatmentScheduleWizard::List list;
    const char* title;
    const char* nameCheck;
};

class TreatmentScheduleWizardLists : public TreatmentScheduleWizardTest,
                                     public ::testing::WithParamInterface<ListCase> {
protected:
    std::vector<ScheduleItem>& Items()
    {
        // Returns the live vector in the record, not a copy, so a call after a click sees the
        // current entries. The default branch serves Treatments.
        switch (GetParam().list) {
        case TreatmentScheduleWizard::Devices:
            return Record().devices;
        case TreatmentScheduleWizard::Wires:
            return Record().wires;
        default:
            return Record().treatments;
        }
    }
    void Add(const QString& name, int weeks)
    {
        const auto& editor = Editor(GetParam().list);
        Retype(editor.name, name);
        SetWeeks(editor.weeks, weeks);
        QTest::mouseClick(editor.add, Qt::LeftButton);
    }
    std::vector<std::wstring> Names()
    {
        std::vector<std::wstring> names;
        for (const auto& item : Items())
            names.push_back(item.name);
        return names;
    }
    void ClickRow(int row)
    {
        // A list widget takes mouse events on its viewport, and visualItemRect gives the row in
        // the viewport's coordinates.
        QListWidget* list = Editor(GetParam().list).list;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(row)).center());
    }
};

TEST_P(TreatmentScheduleWizardLists, RefusesAnEntryWithoutNameOrWeeks)
{
    const ListCase& c = GetParam();
    const QString title = QString::fromLatin1(c.title);
    Open();
    Select(T::Treatment);
    const QString weeksBox = title + " / Please enter correct number of weeks";
    const QString nameBox = title + " / " + c.nameCheck;
    struct Row {
        const char* name;
        int weeks;
        QStringList boxes;
    };
    // Both checks run even when the first fails, name before weeks: an empty name with 0 weeks
    // gives two boxes, one missing value gives one.
    for (const Row& row : {Row {"", 0, {nameBox, weeksBox}}, Row {"NiTi", 0, {weeksBox}}, Row {"", 5, {nameBox}}}) {
        dialogs.informations.clear();
        Add(QString::fromLatin1(row.name), row.weeks);
        EXPECT_EQ(dialogs.informations, row.boxes) << row.name << " " << row.weeks;
        EXPECT_TRUE(Items().empty());
        EXPECT_EQ(Editor(c.list).list->count(), 0);
    }
}

TEST_P(TreatmentScheduleWizardLists, AddSaveMoveAndRemoveActOnTheRememberedRow)
{
    const ListCase& c = GetParam();
    Open();
    Select(T::Treatment);
    Add("a", 2);
    Add("b", 3);
    Add("c", 4);
    ASSERT_EQ(Names(), (std::vector<std::wstring> {L"a", L"b", L"c"}));
    EXPECT_EQ(Editor(c.list).list->item(1)->text(), QString::fromStdWString(Items()[1].GetListText()));
    // Save belongs to a clicked row: it is hidden after Add, shown once a row is clicked, and
    // hidden again after a move or a return to the page.
    EXPECT_TRUE(Editor(c.list).save->isHidden());

    ClickRow(1);
    EXPECT_EQ(wizard->GetRememberedRow(c.list), 1);
    EXPECT_EQ(Editor(c.list).name->text(), "b");
    EXPECT_EQ(Editor(c.list).weeks->value(), 3);
    ASSERT_FALSE(Editor(c.list).save->isHidden());
    Retype(Editor(c.list).name, "B");
    QTest::mouseClick(Editor(c.list).save, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"a", L"B", L"c"}));
    EXPECT_EQ(Editor(c.list).list->currentRow(), 1) << "the remembered row is shown after the rebuild";

    // The entry moves but the remembered row does not. Row 1 trades places with row 0, giving B,
    // a, c; row 1 now holds "a", so the second press moves "a" up and restores a, B, c.
    QTest::mouseClick(Editor(c.list).up, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"B", L"a", L"c"}));
    QTest::mouseClick(Editor(c.list).up, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"a", L"B", L"c"})) << "a second press swaps back";
    EXPECT_EQ(Editor(c.list).list->currentRow(), 1);
    EXPECT_TRUE(Editor(c.list).save->isHidden());

    ClickRow(2);
    QTest::mouseClick(Editor(c.list).down, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"a", L"B", L"c"})) << "the last row does not move down";

    // Removing row 0 of a, B, c leaves B, c with row 0 still remembered, so the next press removes
    // B without a new click.
    ClickRow(0);
    QTest::mouseClick(Editor(c.list).remove, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"B", L"c"}));
    EXPECT_EQ(Editor(c.list).list->currentRow(), 0) << "the next entry is the one shown";
    QTest::mouseClick(Editor(c.list).remove, Qt::LeftButton);
    EXPECT_EQ(Names(), (std::vector<std::wstring> {L"c"}));

    // Leaving the page keeps the remembered row; coming back, Remove acts on it.
    Select(T::MainProblem);
    Select(T::Treatment);
    EXPECT_EQ(wizard->GetRememberedRow(c.list), 0);
    EXPECT_TRUE(Editor(c.list).save->isHidden());
    QTest::mouseClick(Editor(c.list).remove, Qt::LeftButton);
    EXPECT_TRUE(Items().empty());
    QTest::mouseClick(Editor(c.list).remove, Qt::LeftButton);
    EXPECT_TRUE(Items().empty()) << "nothing left to remove";
}

// Runs both list tests once for each list. A further list needs a row here and its own case in
// Items(), whose default would return the treatments.
INSTANTIATE_TEST_SUITE_P(Schedule, TreatmentScheduleWizardLists,
    ::testing::Values(ListCase {TreatmentScheduleWizard::Devices, "Add device info", "Please fill device's name"},
        ListCase {TreatmentScheduleWizard::Wires, "Add wire info", "Please fill wire's name"},
        ListCase {TreatmentScheduleWizard::Treatments, "Add treatment info", "Please fill treatment's name"}));

struct SequenceCase {
    QDate today;
    bool more;
    std::vector<int> weeks;
};

class TreatmentScheduleWizardSequences : public TreatmentScheduleWizardTest,
                                         public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(TreatmentScheduleWizardSequences, ReplaceTheWiresWithTimedSteps)
{
    const SequenceCase& c = GetParam();
    Open();
    // Months differ in length, so the week counts depend on the starting date; it must be fixed
    // before the crowding button is pressed.
    wizard->SetToday(c.today);
    Select(T::Treatment);
    const auto& wires = Editor(TreatmentScheduleWizard::Wires);
    Retype(wires.name, "by hand");
    SetWeeks(wires.weeks, 9);
    QTest::mouseClick(wires.add, Qt::LeftButton);
    QTest::mouseClick(c.more ? Shown().crowdingMore4 : Shown().crowdingLess4, Qt::LeftButton);
    std::vector<int> weeks;
    for (const auto& wire : Record().wires) {
        weeks.push_back(wire.weeks);
        EXPECT_TRUE(wire.description.empty());
    }
    EXPECT_EQ(weeks, c.weeks);
    EXPECT_EQ(Record().wires.front().name, c.more ? L"0.014-inch Cu NiTi" : L"0.016-inch Cu NiTi");
    EXPECT_EQ(Record().wires.back().name, L"0.019 x 0.025-inch SS");
    EXPECT_EQ(wires.list->count(), static_cast<int>(c.weeks.size()));
    // The sequence leaves the entry fields as they were, so Add without typing makes another "by
    // hand" wire.
    QTest::mouseClick(wires.add, Qt::LeftButton);
    EXPECT_EQ(Record().wires.back().name, L"by hand") << "entries added later go behind the sequence";
}

// From 15 March 2025 steps of 4, 4, 8 and 6 months last 122, 123, 242 and 184 days; divided by 7
// and rounded, that is 17, 18, 35 and 26 weeks. From 31 January 2024 the second step, 31 May to 30
// September, has 122 days and gives 17.
INSTANTIATE_TEST_SUITE_P(Crowding, TreatmentScheduleWizardSequences,
    ::testing::Values(SequenceCase {QDate(2025, 3, 15), true, {17, 18, 35, 26}},
        SequenceCase {QDate(2025, 3, 15), false, {26, 52, 26}},
        SequenceCase {QDate(2024, 1, 31), true, {17, 17, 35, 26}}));

TEST(TreatmentScheduleSequence, KeepsTheDayOfMonthCutToShorterMonths)
{
    // 31 Jan, 31 May, 30 Sep 2024, then the 30th stays: 30 May and 30 Nov 2025.
    QDate day(2024, 1, 31);
    for (const QDate& expected : {QDate(2024, 5, 31), QDate(2024, 9, 30), QDate(2025, 5, 30), QDate(2025, 11, 30)}) {
        // Counting in whole months carries the step over New Year: September 2024 to May 2025 is
        // 12 + 5 - 9 = 8.
        const int months = expected.year() * 12 + expected.month() - day.year() * 12 - day.month();
        EXPECT_EQ(TreatmentScheduleWizard::GetSequenceWeeks(day, {months}).front(),
            static_cast<int>(std::round(day.daysTo(expected) / 7.0)));
        // The next step starts from the date already cut short, which is why 30 September leads to
        // 30 May and not to the 31st.
        day = day.addMonths(months);
        EXPECT_EQ(day, expected);
    }
}

// Saves a copy of the record through a study of its own, so equal strings mean equal saved
// interviews. EXPECT_TRUE is needed here because ASSERT_TRUE cannot stand in a function that
// returns a value.
std::string ScheduleBytes(const T& record)
{
    Zelk::Studies::Study study(false);
    study.GetTreatmentSchedules().push_back(std::make_shared<T>(record));
    std::ostringstream out;
    EXPECT_TRUE(study.SaveInterviews(out));
    return out.str();
}

TEST(TreatmentScheduleWizardReadOnly, WritesNothingWhateverIsClicked)
{
    FakeUserDialogs dialogs;
    T record;
    // The values differ from those of an empty record, so a wizard that stored blank pages would
    // change the bytes.
    record.mainProblem = L"crowding";
    record.preTreatment = 2;
    record.preTreatmentTeeth[4] = 1;
    record.bracketLine = 3;
    record.wires = {ScheduleItem {L"NiTi", L"upper", 6}, ScheduleItem {L"SS", L"", 8}};
    record.otherInfo = 1;
    const std::string before = ScheduleBytes(record);
    {
        // Passing the record by address opens the wizard for viewing only. It does not own the
        // record, which therefore has to outlive it.
        TreatmentScheduleWizard wizard(&record, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(&wizard));
        for (int position = 0; position < 6; ++position) {
            SCOPED_TRACE(position);
            wizard.GetTree()->setCurrentItem(wizard.GetItem(position));
            QWidget* page = wizard.GetCurrentPage();
            ASSERT_NE(page, nullptr);
            for (auto* edit : page->findChildren<QTextEdit*>()) {
                EXPECT_TRUE(edit->isReadOnly());
                QTest::keyClicks(edit, "x");
            }
            for (auto* button : page->findChildren<QAbstractButton*>()) {
                EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
                Press(button);
            }
            for (auto* chart : page->findChildren<Zelk::Components::InterviewToothPicker*>())
                QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, QPoint(195, 95));
        }
        QTest::mouseClick(wizard.GetCancelButton(), Qt::LeftButton);
        EXPECT_EQ(wizard.GetItem(T::MainProblem)->foreground(0).color(), StatusColor(State::Complete));
    }
    // The wizard is destroyed by now, so a write made while it closes would show in the comparison
    // too.
    EXPECT_EQ(ScheduleBytes(record), before);
}

TEST_F(TreatmentScheduleWizardTest, AnEditedScheduleSavedAndLoadedGivesTheSameRecord)
{
    Open();
    wizard->SetToday(QDate(2025, 3, 15));
    Select(T::Treatment);
    Type(Shown().treatmentGoal, "level");
    Type(Shown().treatmentDescription, "fixed appliance");
    Press(Shown().brackets[2]);
    Type(Shown().bracketsText, "ceramic upper");
    QTest::mouseClick(Shown().crowdingMore4, Qt::LeftButton);
    const auto& devices = Editor(TreatmentScheduleWizard::Devices);
    Retype(devices.name, "Elastics");
    Retype(devices.description, "class II");
    SetWeeks(devices.weeks, 12);
    QTest::mouseClick(devices.add, Qt::LeftButton);
    Type(Shown().visitFrequency, "6 weeks");
    Type(Shown().retentionRecommendations, "retainer");
    Select(T::PreTreatment);
    Press(Shown().preTreatmentYes);
    QTest::mouseClick(Shown().preTreatmentChart, Qt::LeftButton, Qt::NoModifier, QPoint(70, 380));
    // Accept comes before the record is copied, so the copy is of the accepted schedule.
    QTest::mouseClick(wizard->GetAcceptButton(), Qt::LeftButton);

    Zelk::Studies::Study study(true);
    study.GetTreatmentSchedules().push_back(std::make_shared<T>(Record()));
    wizard.reset();
    std::string bytes;
    ASSERT_TRUE(study.SaveStudyToBuffer(bytes));
    Zelk::Studies::Study loaded(false);
    const std::vector<char> copy(bytes.begin(), bytes.end());
    ASSERT_TRUE(loaded.LoadStudyFromBuffer(copy.data(), copy.size(), false));
    ASSERT_EQ(loaded.GetTreatmentSchedules().size(), 1u);
    const T& a = *study.GetTreatmentSchedules()[0];
    const T& b = *loaded.GetTreatmentSchedules()[0];
    // Fixed values are checked as well, because two records that had both lost a field would still
    // compare equal. The 4 wires are the crowdingMore4 sequence.
    EXPECT_EQ(b.preTreatmentTeeth[7], 1);
    EXPECT_EQ(b.bracketLine, 3);
    EXPECT_EQ(b.wires.size(), 4u);
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(name); SAME(date); SAME(mainProblem); SAME(preTreatment); SAME(preTreatmentText); SAME(preTreatmentTeeth);
    SAME(diagnosis); SAME(treatmentGoal); SAME(treatmentDescription); SAME(bracketLine); SAME(bracketsText);
    SAME(visitFrequency); SAME(treatmentRecommendations); SAME(retentionRecommendations); SAME(otherInfo);
    SAME(otherNotes);
#undef SAME
    for (auto [x, y] : {std::pair {&a.wires, &b.wires}, std::pair {&a.devices, &b.devices},
             std::pair {&a.treatments, &b.treatments}}) {
        // The loop runs over the first list and indexes both, so unequal lengths must stop the
        // test here.
        ASSERT_EQ(x->size(), y->size());
        for (std::size_t i = 0; i < x->size(); ++i) {
            EXPECT_EQ((*x)[i].name, (*y)[i].name);
            EXPECT_EQ((*x)[i].description, (*y)[i].description);
            EXPECT_EQ((*x)[i].weeks, (*y)[i].weeks);
        }
    }
}

TEST(WizardFrameSize, FollowsTheDesktop)
{
    using Rule = WizardFrame::SizeRule;
    struct Row {
        QSize desktop;
        Rule rule;
        QSize size;
    };
    // The rows lie on both sides of the limit: LargerThanLaptop refuses 1366 x 768 and accepts
    // 1367 x 769, while AtLeastLaptop accepts 1366 x 768 and refuses 1366 x 767. A refused desktop
    // gets a window of 800 x 600.
    for (const Row& row : {Row {{1366, 768}, Rule::LargerThanLaptop, {800, 600}},
             Row {{1920, 1080}, Rule::LargerThanLaptop, {1366, 768}}, Row {{1367, 769}, Rule::LargerThanLaptop, {1366, 768}},
             Row {{1366, 767}, Rule::AtLeastLaptop, {800, 600}}, Row {{1366, 768}, Rule::AtLeastLaptop, {1366, 768}}}) {
        EXPECT_EQ(WizardFrame::PickSize(row.desktop, row.rule), row.size)
            << row.desktop.width() << "x" << row.desktop.height();
    }
    // The typed empty unique_ptr selects the constructor that owns its record; a bare nullptr
    // would match the pointer constructor better.
    TreatmentScheduleWizard wizard(std::unique_ptr<T>(), nullptr);
    const QSize expected = WizardFrame::PickSize(
        QGuiApplication::primaryScreen()->availableGeometry().size(), Rule::LargerThanLaptop);
    EXPECT_EQ(wizard.minimumSize(), expected);
    EXPECT_EQ(wizard.size(), expected);
}

// Run by the two desktop checks of the build, each on an X server of its own screen size.
TEST(WizardFrameSize, OnTheDesktopOfThisRun)
{
    // The value is width, x, height, so "1366x768" splits into 1366 and 768. An unset variable
    // reads as empty and skips the test.
    const QByteArray expected = qgetenv("ZELK_EXPECTED_WIZARD_SIZE");
    if (expected.isEmpty())
        GTEST_SKIP() << "only on a desktop of a known size";
    TreatmentScheduleWizard wizard(std::unique_ptr<T>(), nullptr);
    const QList<QByteArray> parts = expected.split('x');
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(wizard.minimumSize(), QSize(parts[0].toInt(), parts[1].toInt()));
}

} // namespace
