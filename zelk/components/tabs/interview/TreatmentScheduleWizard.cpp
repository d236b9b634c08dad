/*
 * Presents a treatment schedule as a tree of six entries, each with a page built on demand, and
 * writes the edits into a TreatmentScheduleData that is either owned or borrowed. BuildPage
 * creates widgets from the data and keeps their pointers in m_controls; the store methods read the
 * same widgets back, and StorePage then drops the pointers. Entry 0 stacks all five topics on one
 * page, while the others show one topic. Texts are stored as they change, and list entries and
 * teeth are written straight into the data. m_busy silences row changes made by code.
 */
#include "zelk/components/tabs/interview/TreatmentScheduleWizard.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/interview/InterviewToothPicker.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

using Interview::ScheduleItem;
using Interview::TreatmentScheduleData;
using T = TreatmentScheduleData;

namespace {

// The index is the tree position: 0 is the page with everything, and 1 to 5 double as the topic
// numbers, so the order must follow the topic constants. The macro only marks a text for
// translation; its context has to match the class for tr() to find it later.
const char* const kItemLabels[] = {
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Treatment schedule"),
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "1. Main problem"),
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "2. Do this person need pre-treatment orthodontic?"),
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "3. Diagnosis"),
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "4. Treatment schedule"),
    QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "5. Other info"),
};
// Must equal the number of labels above, since the constructor indexes them up to this bound.
constexpr int kPositions = 6;

// The labels and messages of one timed list.
struct ListTexts {
    // These stay untranslated source texts; tr() is applied where a widget or message is made, so
    // the language in force then is used.
    const char* name;
    const char* time;
    const char* add;
    const char* save;
    const char* remove;
    // Shown by ReadEntry when the name is empty, under the title that follows.
    const char* nameCheck;
    const char* title;
};

// Indexed by the List value, so the rows must stay in the order devices, wires, treatments.
const ListTexts kListTexts[] = {
    {QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Device name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Device time"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add device"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Save device"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Remove selected device"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Please fill device's name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add device info")},
    {QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Wire name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Wire time"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add Wire"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Save Wire"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Remove selected Wire"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Please fill wire's name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add wire info")},
    {QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Treatment name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Treatment time"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add Treatment"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Save Treatment"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Remove selected Treatment"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Please fill treatment's name"),
        QT_TRANSLATE_NOOP("Zelk::Components::TreatmentScheduleWizard", "Add treatment info")},
};

QString ToQString(const std::wstring& text) { return QString::fromStdWString(text); }

QWidget* WrapPage(QGroupBox* group)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    group->setParent(page);
    layout->addWidget(group);
    // The empty widget takes the spare height because the group has no stretch of its own, which
    // keeps the group at the top of a tall page.
    layout->addWidget(new QWidget(page), 5000);
    return page;
}

QIcon ArrowIcon(const char* name)
{
    return CreateIconWithDisabledState(
        ApplicationSettings::ApplicationSettings::Instance().GetLayoutResourcePath(QString::fromLatin1(name)));
}

} // namespace

// The editable form. A null pointer is replaced by a fresh schedule, so there is always an object
// to edit, and the wizard owns it.
TreatmentScheduleWizard::TreatmentScheduleWizard(std::unique_ptr<TreatmentScheduleData> data, QWidget* parent)
    : TreatmentScheduleWizard(nullptr, data ? std::move(data) : std::make_unique<TreatmentScheduleData>(), parent, false)
{
}

// The viewing form. The wizard only borrows the schedule, so the caller must keep it alive as long
// as the wizard.
TreatmentScheduleWizard::TreatmentScheduleWizard(TreatmentScheduleData* data, QWidget* parent)
    : TreatmentScheduleWizard(data, nullptr, parent, true)
{
}

// Both public constructors end here. m_data points at the owned schedule if there is one and at
// the caller's otherwise; it reads m_owned, so m_owned has to be declared before m_data in the
// class.
TreatmentScheduleWizard::TreatmentScheduleWizard(
    TreatmentScheduleData* data, std::unique_ptr<TreatmentScheduleData> owned, QWidget* parent, bool readOnly)
    : WizardFrame(parent, readOnly, tr("Treatment schedule"), SizeRule::LargerThanLaptop)
    , m_owned(std::move(owned))
    , m_data(m_owned ? m_owned.get() : data)
{
    GetPageArea()->setContentsMargins(5, 5, 5, 5);
    for (int position = 0; position < kPositions; ++position) {
        auto* item = new QTreeWidgetItem(QStringList(tr(kItemLabels[position])));
        GetTree()->addTopLevelItem(item);
        // The tree owns the item. This second list gives PositionOf and UpdateItemsColor a fixed
        // index for it.
        m_items.push_back(item);
    }
    // Stays last, because building a page and colouring the tree both look up m_items.
    FinishSetUp(m_items.front(), m_items);
}

TreatmentScheduleWizard::~TreatmentScheduleWizard()
{
    // With the pointers emptied, a store method called during the teardown finds no control and
    // leaves the data alone.
    m_controls = {};
    // SelectEntry uses its editor widgets without a null check, and those pointers are now null.
    // The flag makes it return first if a dying list reports a row change.
    m_busy = true;
    DiscardPage();
}

// Returns -1 for an item that is not one of the six, null included; callers treat that as having
// no page.
int TreatmentScheduleWizard::PositionOf(QTreeWidgetItem* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void TreatmentScheduleWizard::UpdateItemsColor()
{
    if (!m_data)
        return;
    // The first entry shows the colour for the schedule as a whole, the rest that of their own
    // topic.
    m_items[0]->setForeground(0, m_data->GetSummaryColor());
    for (int topic = T::MainProblem; topic <= T::OtherInfo; ++topic)
        m_items[static_cast<std::size_t>(topic)]->setForeground(0, m_data->GetTopicColor(topic));
}

// Turns steps in months into whole weeks, each step starting where the previous one ended, so
// equal steps can differ. From 1 January of a common year, {4, 4} spans 120 and then 123 days:
// 17.14 rounds to 17 and 17.57 to 18.
std::vector<int> TreatmentScheduleWizard::GetSequenceWeeks(const QDate& day, const std::vector<int>& months)
{
    std::vector<int> weeks;
    QDate previous = day;
    for (int step : months) {
        // addMonths falls back to the last day of a shorter month, and the next step then counts
        // from that earlier day.
        const QDate next = previous.addMonths(step);
        weeks.push_back(static_cast<int>(std::round(static_cast<double>(previous.daysTo(next)) / 7.0)));
        previous = next;
    }
    return weeks;
}

// ---- Pages ----

QWidget* TreatmentScheduleWizard::BuildPage(QTreeWidgetItem* item)
{
    // Starts from null pointers so that controls of topics absent from the new page read as
    // missing in the store methods and ShowAnswerDetails.
    m_controls = {};
    const int position = PositionOf(item);
    // Leaves before m_busy is set; otherwise the flag would stay on and row selection would be
    // ignored from then on.
    if (position < 0)
        return nullptr;
    m_busy = true;
    QWidget* page = nullptr;
    if (position > 0) {
        page = CreateTopic(position);
    } else {
        auto* group = new QGroupBox(tr("Treatment schedule"));
        auto* layout = new QVBoxLayout(group);
        // All five topics fill the one m_controls together, which works because each topic uses
        // its own members.
        for (int topic = T::MainProblem; topic <= T::OtherInfo; ++topic)
            layout->addWidget(CreateTopic(topic));
        page = WrapPage(group);
    }
    m_busy = false;
    return page;
}

// Expects a topic number from 1 to 5; the default branch serves OtherInfo.
QWidget* TreatmentScheduleWizard::CreateTopic(int topic)
{
    switch (topic) {
    case T::MainProblem:
        return CreateMainProblem();
    case T::PreTreatment:
        return CreatePreTreatment();
    case T::Diagnosis:
        return CreateDiagnosis();
    case T::Treatment:
        return CreateSchedule();
    default:
        return CreateOtherInfo();
    }
}

// Makes an editor that hands its text to store on every change. The caller must put the returned
// pointer into m_controls, because store finds the editor there and not through an argument.
QTextEdit* TreatmentScheduleWizard::CreateTextEdit(
    const std::wstring& text, QWidget* parent, void (TreatmentScheduleWizard::*store)())
{
    auto* edit = new QTextEdit(parent);
    edit->setFixedWidth(540);
    // Plain text both ways: a text that looks like markup stays as typed.
    edit->setPlainText(ToQString(text));
    edit->setReadOnly(IsReadOnly());
    // Connected after the text is set, so filling the editor stores nothing. On the schedule page
    // this matters: StoreSchedulePage checks only treatmentGoal, and a signal from a later editor
    // during construction would reach pointers that are still null.
    connect(edit, &QTextEdit::textChanged, this, [this, store] {
        (this->*store)();
        // Follows the store because the colours are computed from the data, not from the widgets.
        UpdateItemsColor();
    });
    return edit;
}

QWidget* TreatmentScheduleWizard::CreateMainProblem()
{
    auto* group = new QGroupBox(tr("1. Main problem"));
    auto* layout = new QVBoxLayout(group);
    m_controls.mainProblem = CreateTextEdit(m_data->mainProblem, group, &TreatmentScheduleWizard::StoreMainProblemPage);
    layout->addWidget(m_controls.mainProblem, 1, Qt::AlignHCenter);
    return WrapPage(group);
}

QWidget* TreatmentScheduleWizard::CreatePreTreatment()
{
    auto* group = new QGroupBox(tr("2. Do this person need pre-treatment orthodontic?"));
    auto* layout = new QVBoxLayout(group);
    auto* row = new QHBoxLayout;
    // Makes YES and NO exclude each other while still allowing neither at the start.
    auto* answers = new QButtonGroup(group);
    m_controls.preTreatment = answers;
    m_controls.preTreatmentYes = new QRadioButton(tr("YES"), group);
    m_controls.preTreatmentNo = new QRadioButton(tr("NO"), group);
    for (QRadioButton* button : {m_controls.preTreatmentYes, m_controls.preTreatmentNo}) {
        answers->addButton(button);
        row->addWidget(button);
        button->setEnabled(!IsReadOnly());
    }
    // The answer is kept as 2 for yes and 1 for no; with any other value both buttons start
    // unchecked, and StorePreTreatmentPage writes 0 for that state.
    m_controls.preTreatmentYes->setChecked(m_data->preTreatment == 2);
    m_controls.preTreatmentNo->setChecked(m_data->preTreatment == 1);
    layout->addLayout(row);
    m_controls.preTreatmentText =
        CreateTextEdit(m_data->preTreatmentText, group, &TreatmentScheduleWizard::StorePreTreatmentPage);
    layout->addWidget(m_controls.preTreatmentText, 1, Qt::AlignHCenter);
    // Viewing, the chart stays clickable but changes nothing.
    m_controls.preTreatmentChart = new InterviewToothPicker(group, 1.0f);
    m_controls.preTreatmentChart->SetTeeth(m_data->preTreatmentTeeth.data());
    layout->addWidget(m_controls.preTreatmentChart);
    connect(m_controls.preTreatmentChart, &InterviewToothPicker::clicked, this,
        [this](Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth) { PreTreatmentToothPicked(static_cast<int>(tooth)); });
    // idClicked reports clicks by the user and not setChecked, so restoring the answer above
    // stores nothing. Storing comes first in the handler because the two calls after it read the
    // new answer from the data.
    connect(answers, &QButtonGroup::idClicked, this, [this](int) {
        StorePreTreatmentPage();
        ShowAnswerDetails();
        UpdateItemsColor();
    });
    // Sets the starting visibility, as no click has happened yet.
    ShowAnswerDetails();
    return WrapPage(group);
}

QWidget* TreatmentScheduleWizard::CreateDiagnosis()
{
    auto* group = new QGroupBox(tr("3. Diagnosis"));
    auto* layout = new QVBoxLayout(group);
    m_controls.diagnosis = CreateTextEdit(m_data->diagnosis, group, &TreatmentScheduleWizard::StoreDiagnosisPage);
    layout->addWidget(m_controls.diagnosis, 1, Qt::AlignHCenter);
    return WrapPage(group);
}

QWidget* TreatmentScheduleWizard::CreateSchedule()
{
    auto* group = new QGroupBox(tr("4. Treatment schedule"));
    auto* layout = new QVBoxLayout(group);
    // The editors made here share one store method, so a change in any of them writes back all the
    // texts of the schedule page and the bracket choice.
    auto addTextGroup = [&](const QString& title, const std::wstring& text) {
        auto* box = new QGroupBox(title, group);
        auto* boxLayout = new QVBoxLayout(box);
        QTextEdit* edit = CreateTextEdit(text, box, &TreatmentScheduleWizard::StoreSchedulePage);
        boxLayout->addWidget(edit);
        layout->addWidget(box);
        return edit;
    };
    m_controls.treatmentGoal = addTextGroup(tr("Treatment goal"), m_data->treatmentGoal);
    m_controls.treatmentDescription = addTextGroup(tr("Treatment main description"), m_data->treatmentDescription);

    auto* brackets = new QGroupBox(tr("Used brackets"), group);
    auto* bracketsLayout = new QVBoxLayout(brackets);
    auto* bracketsRow = new QHBoxLayout;
    auto* bracketsGroup = new QButtonGroup(brackets);
    // Lines are numbered from 1, so a stored 0 checks none. The buttons are appended in that
    // order, and StoreSchedulePage gets the line back as index + 1.
    for (int line = 1; line <= 3; ++line) {
        auto* button = new QRadioButton(TreatmentScheduleData::GetBracketLineLabel(line), brackets);
        button->setChecked(m_data->bracketLine == line);
        button->setEnabled(!IsReadOnly());
        bracketsGroup->addButton(button);
        bracketsRow->addWidget(button);
        m_controls.brackets.push_back(button);
    }
    bracketsLayout->addLayout(bracketsRow);
    m_controls.bracketsText = CreateTextEdit(m_data->bracketsText, brackets, &TreatmentScheduleWizard::StoreSchedulePage);
    bracketsLayout->addWidget(m_controls.bracketsText);
    layout->addWidget(brackets);

    auto addListGroup = [&](const QString& title, List list) {
        auto* box = new QGroupBox(title, group);
        auto* boxLayout = new QVBoxLayout(box);
        boxLayout->addWidget(CreateListEditor(list, box));
        layout->addWidget(box);
    };
    addListGroup(tr("Used medical devices"), Devices);
    addListGroup(tr("Wires"), Wires);
    m_controls.visitFrequency = addTextGroup(tr("Visits frequency"), m_data->visitFrequency);
    addListGroup(tr("Additional treatments"), Treatments);
    m_controls.treatmentRecommendations = addTextGroup(tr("Treatment recomendations"), m_data->treatmentRecommendations);
    m_controls.retentionRecommendations = addTextGroup(tr("Retention recomendations"), m_data->retentionRecommendations);
    return WrapPage(group);
}

// Builds the editor for one timed list; the three lists share this code and differ in their texts,
// their vector and the extra sequence buttons for wires. The list value is captured by the
// handlers, which look the widgets up again in m_controls.
QWidget* TreatmentScheduleWizard::CreateListEditor(List list, QWidget* parent)
{
    const ListTexts& texts = kListTexts[list];
    ListEditor& editor = m_controls.lists[static_cast<std::size_t>(list)];
    auto* widget = new QWidget(parent);
    auto* grid = new QGridLayout(widget);
    grid->addWidget(new QLabel(tr(texts.name), widget), 0, 0);
    editor.name = new QLineEdit(widget);
    grid->addWidget(editor.name, 0, 1);
    grid->addWidget(new QLabel(tr("Description"), widget), 1, 0);
    editor.description = new QLineEdit(widget);
    grid->addWidget(editor.description, 1, 1);
    grid->addWidget(new QLabel(tr(texts.time), widget), 2, 0);
    editor.weeks = new QSpinBox(widget);
    // 0 stands for a time not yet entered and is refused by ReadEntry, so the accepted values are
    // 1 to 100.
    editor.weeks->setRange(0, 100);
    grid->addWidget(editor.weeks, 2, 1);
    editor.add = new QPushButton(tr(texts.add), widget);
    grid->addWidget(editor.add, 3, 0, 1, 2);
    editor.save = new QPushButton(tr(texts.save), widget);
    // Shown by SelectEntry once a row is chosen, since there is nothing to overwrite before that.
    editor.save->hide();
    grid->addWidget(editor.save, 4, 0, 1, 2);
    editor.list = new QListWidget(widget);
    // Rows are added in vector order, which the entry methods rely on when they use a row as an
    // index.
    for (const ScheduleItem& item : Items(list))
        editor.list->addItem(ToQString(item.GetListText()));
    grid->addWidget(editor.list, 5, 0, 1, 2);
    editor.up = new QPushButton(widget);
    editor.up->setIcon(ArrowIcon("arrow_up.png"));
    editor.down = new QPushButton(widget);
    editor.down->setIcon(ArrowIcon("arrow_down.png"));
    // Both arrows share one grid cell beside the list, one held to its top and the other to its
    // bottom.
    grid->addWidget(editor.up, 5, 2, Qt::AlignTop);
    grid->addWidget(editor.down, 5, 2, Qt::AlignBottom);
    editor.remove = new QPushButton(tr(texts.remove), widget);
    grid->addWidget(editor.remove, 6, 0, 1, 2);
    if (list == Wires) {
        auto* sequences = new QGroupBox(tr("Defined sequences"), widget);
        auto* row = new QHBoxLayout(sequences);
        m_controls.crowdingLess4 = new QPushButton(tr("Add sequence for crowding < 4 mm"), sequences);
        m_controls.crowdingMore4 = new QPushButton(tr("Add sequence for crowding > 4 mm"), sequences);
        row->addWidget(m_controls.crowdingLess4);
        row->addWidget(m_controls.crowdingMore4);
        grid->addWidget(sequences, 7, 0, 1, 2);
        // The two lists run in parallel: 6 months for the first wire, 12 for the second, 6 for the
        // third. They must be equally long.
        connect(m_controls.crowdingLess4, &QPushButton::clicked, this, [this] {
            AddWireSequence({6, 12, 6}, {"0.016-inch Cu NiTi", "0.018 x 0.025-inch NiTi", "0.019 x 0.025-inch SS"});
        });
        connect(m_controls.crowdingMore4, &QPushButton::clicked, this, [this] {
            AddWireSequence({4, 4, 8, 6},
                {"0.014-inch Cu NiTi", "0.018-inch Cu NiTi", "0.018 x 0.025-inch NiTi", "0.019 x 0.025-inch SS"});
        });
    }
    // Disabling the container covers its children, so when viewing neither the fields, the buttons
    // nor the rows respond.
    widget->setEnabled(!IsReadOnly());
    connect(editor.add, &QPushButton::clicked, this, [this, list] { AddEntry(list); });
    connect(editor.save, &QPushButton::clicked, this, [this, list] { SaveEntry(list); });
    connect(editor.remove, &QPushButton::clicked, this, [this, list] { RemoveEntry(list); });
    connect(editor.up, &QPushButton::clicked, this, [this, list] { MoveEntry(list, -1); });
    connect(editor.down, &QPushButton::clicked, this, [this, list] { MoveEntry(list, 1); });
    // Connected after the rows are in, so filling the list selects nothing.
    connect(editor.list, &QListWidget::currentRowChanged, this, [this, list](int row) { SelectEntry(list, row); });
    return widget;
}

QWidget* TreatmentScheduleWizard::CreateOtherInfo()
{
    auto* group = new QGroupBox(tr("5. Other info"));
    auto* layout = new QVBoxLayout(group);
    layout->setAlignment(Qt::AlignHCenter);
    auto* row = new QHBoxLayout;
    auto* answers = new QButtonGroup(group);
    m_controls.otherInfoYes = new QRadioButton(tr("YES"), group);
    m_controls.otherInfoNo = new QRadioButton(tr("NO"), group);
    for (QRadioButton* button : {m_controls.otherInfoYes, m_controls.otherInfoNo}) {
        answers->addButton(button);
        row->addWidget(button);
        button->setEnabled(!IsReadOnly());
    }
    m_controls.otherInfoYes->setChecked(m_data->otherInfo == 2);
    m_controls.otherInfoNo->setChecked(m_data->otherInfo == 1);
    layout->addLayout(row);
    m_controls.otherNotes = CreateTextEdit(m_data->otherNotes, group, &TreatmentScheduleWizard::StoreOtherInfoPage);
    // Lifts the fixed width set by CreateTextEdit: this editor may shrink with the page but still
    // grows no wider than 540.
    m_controls.otherNotes->setMinimumWidth(0);
    m_controls.otherNotes->setMaximumWidth(540);
    layout->addWidget(m_controls.otherNotes);
    connect(answers, &QButtonGroup::idClicked, this, [this](int) {
        StoreOtherInfoPage();
        UpdateItemsColor();
        ShowAnswerDetails();
    });
    ShowAnswerDetails();
    return WrapPage(group);
}

// Shows the follow-up fields only for the answer yes. Hiding does not clear them: text and marked
// teeth stay in the data and reappear when the answer returns to yes.
void TreatmentScheduleWizard::ShowAnswerDetails()
{
    // The text stands for the chart too, as both are set before the first call. On the combined
    // page that call comes while otherNotes is still null, hence the separate check below.
    if (m_controls.preTreatmentText) {
        m_controls.preTreatmentText->setVisible(m_data->preTreatment == 2);
        m_controls.preTreatmentChart->setVisible(m_data->preTreatment == 2);
    }
    if (m_controls.otherNotes)
        m_controls.otherNotes->setVisible(m_data->otherInfo == 2);
}

void TreatmentScheduleWizard::PreTreatmentToothPicked(int tooth)
{
    // The chart sends clicks even when viewing, so the refusal has to be made here, before the
    // index is used on the array.
    if (!IsEditable() || tooth < 0 || tooth >= InterviewToothPicker::kTeeth)
        return;
    auto& flag = m_data->preTreatmentTeeth[static_cast<std::size_t>(tooth)];
    // A press toggles the tooth: 0 becomes 1, and 1 becomes 0.
    flag = (flag + 1) % 2;
    // The chart does not mark the pressed tooth by itself, so the changed states are handed back
    // to it for drawing.
    if (m_controls.preTreatmentChart)
        m_controls.preTreatmentChart->SetTeeth(m_data->preTreatmentTeeth.data());
    UpdateItemsColor();
}

// ---- Storing ----

void TreatmentScheduleWizard::StorePage(QTreeWidgetItem* item)
{
    // An unknown item stores nothing, yet its controls are still let go below.
    const int position = PositionOf(item);
    if (position == 0) {
        // The topics write separate fields, so their order has no effect on the result.
        for (int topic : {T::MainProblem, T::PreTreatment, T::Treatment, T::OtherInfo, T::Diagnosis})
            StoreTopic(topic);
    } else if (position > 0) {
        StoreTopic(position);
    }
    // The page goes next; its lists' clearing must not count as a selection.
    for (const ListEditor& editor : m_controls.lists)
        if (editor.list)
            disconnect(editor.list, nullptr, this, nullptr);
    // Dropped only after storing and disconnecting, which both need the pointers. From here on a
    // late store call finds no control and cannot overwrite the data.
    m_controls = {};
}

void TreatmentScheduleWizard::StoreTopic(int topic)
{
    switch (topic) {
    case T::MainProblem:
        StoreMainProblemPage();
        break;
    case T::PreTreatment:
        StorePreTreatmentPage();
        break;
    case T::Diagnosis:
        StoreDiagnosisPage();
        break;
    case T::Treatment:
        StoreSchedulePage();
        break;
    default:
        StoreOtherInfoPage();
        break;
    }
}

void TreatmentScheduleWizard::StoreMainProblemPage()
{
    // A null control means that the current page lacks this topic; the stored text is then kept
    // and not replaced by an empty one. The other store methods follow the same rule.
    if (IsEditable() && m_controls.mainProblem)
        m_data->mainProblem = m_controls.mainProblem->toPlainText().toStdWString();
}

void TreatmentScheduleWizard::StorePreTreatmentPage()
{
    if (!IsEditable() || !m_controls.preTreatmentText)
        return;
    // With neither button checked the answer is 0. The teeth are not read here because
    // PreTreatmentToothPicked has already written them.
    m_data->preTreatment = m_controls.preTreatmentYes->isChecked() ? 2 : m_controls.preTreatmentNo->isChecked() ? 1 : 0;
    m_data->preTreatmentText = m_controls.preTreatmentText->toPlainText().toStdWString();
}

void TreatmentScheduleWizard::StoreDiagnosisPage()
{
    if (IsEditable() && m_controls.diagnosis)
        m_data->diagnosis = m_controls.diagnosis->toPlainText().toStdWString();
}

void TreatmentScheduleWizard::StoreSchedulePage()
{
    // treatmentGoal stands for the whole page: it is created first, and CreateSchedule fills in
    // the rest before anything is stored. A new editor on this page must likewise exist by the
    // time CreateSchedule returns.
    if (!IsEditable() || !m_controls.treatmentGoal)
        return;
    // Reset first so that no checked button yields 0. If the second button is checked, i is 1 and
    // the line becomes 2.
    m_data->bracketLine = 0;
    for (std::size_t i = 0; i < m_controls.brackets.size(); ++i)
        if (m_controls.brackets[i]->isChecked())
            m_data->bracketLine = static_cast<std::int32_t>(i + 1);
    // Only the texts are copied from here on; the device, wire and treatment vectors were updated
    // at the click that changed them.
    m_data->treatmentGoal = m_controls.treatmentGoal->toPlainText().toStdWString();
    m_data->treatmentDescription = m_controls.treatmentDescription->toPlainText().toStdWString();
    m_data->bracketsText = m_controls.bracketsText->toPlainText().toStdWString();
    m_data->visitFrequency = m_controls.visitFrequency->toPlainText().toStdWString();
    m_data->treatmentRecommendations = m_controls.treatmentRecommendations->toPlainText().toStdWString();
    m_data->retentionRecommendations = m_controls.retentionRecommendations->toPlainText().toStdWString();
}

void TreatmentScheduleWizard::StoreOtherInfoPage()
{
    // Off this topic's page the radio buttons are null as well, so this one check guards them all.
    if (!IsEditable() || !m_controls.otherNotes)
        return;
    m_data->otherInfo = m_controls.otherInfoYes->isChecked() ? 2 : m_controls.otherInfoNo->isChecked() ? 1 : 0;
    m_data->otherNotes = m_controls.otherNotes->toPlainText().toStdWString();
}

// ---- The timed lists ----

std::vector<ScheduleItem>& TreatmentScheduleWizard::Items(List list)
{
    // Gives a reference to the live vector, so changes made through it are changes to the
    // schedule. The default branch serves the treatments.
    switch (list) {
    case Devices:
        return m_data->devices;
    case Wires:
        return m_data->wires;
    default:
        return m_data->treatments;
    }
}

// Fills entry from the editors of one list and tells whether it is usable. On failure entry is
// left untouched and the user has been informed.
bool TreatmentScheduleWizard::ReadEntry(List list, ScheduleItem& entry)
{
    const ListEditor& editor = m_controls.lists[static_cast<std::size_t>(list)];
    const ListTexts& texts = kListTexts[list];
    const bool named = !editor.name->text().isEmpty();
    const bool timed = editor.weeks->value() > 0;
    // Both checks run before returning, so an empty name and a time of 0 bring up two messages,
    // one after the other.
    if (!named)
        UserDialogs::Current().ShowInformation(this, tr(texts.title), tr(texts.nameCheck));
    if (!timed)
        UserDialogs::Current().ShowInformation(this, tr(texts.title), tr("Please enter correct number of weeks"));
    if (!named || !timed)
        return false;
    entry.name = editor.name->text().toStdWString();
    entry.description = editor.description->text().toStdWString();
    entry.weeks = editor.weeks->value();
    return true;
}

void TreatmentScheduleWizard::AddEntry(List list)
{
    if (!IsEditable())
        return;
    ScheduleItem entry;
    if (!ReadEntry(list, entry))
        return;
    // Added at the end of the vector and of the widget alike, so rows and indexes still match
    // without a rebuild, and the selected row is not disturbed.
    Items(list).push_back(entry);
    m_controls.lists[static_cast<std::size_t>(list)].list->addItem(ToQString(entry.GetListText()));
}

void TreatmentScheduleWizard::SaveEntry(List list)
{
    if (!IsEditable())
        return;
    ScheduleItem entry;
    if (!ReadEntry(list, entry))
        return;
    auto& items = Items(list);
    // Taken from m_remembered, which SelectEntry keeps. It can be -1 or lie past the end of a
    // shortened list, so it is checked before use.
    const int row = m_remembered[list];
    if (row >= 0 && row < static_cast<int>(items.size()))
        items[static_cast<std::size_t>(row)] = entry;
    // Refreshes the row's text and selects it again; the Save button stays visible for further
    // changes.
    RebuildList(list);
}

void TreatmentScheduleWizard::SelectEntry(List list, int row)
{
    // RebuildList clears and selects rows itself; reacting to that would lose the remembered row
    // and overwrite what is being typed.
    if (m_busy)
        return;
    // -1 is remembered too, which makes a later save, remove or move leave the vector as it is.
    m_remembered[list] = row;
    const ListEditor& editor = m_controls.lists[static_cast<std::size_t>(list)];
    const auto& items = Items(list);
    if (row >= 0 && row < static_cast<int>(items.size())) {
        const ScheduleItem& item = items[static_cast<std::size_t>(row)];
        editor.name->setText(ToQString(item.name));
        editor.description->setText(ToQString(item.description));
        // The spin box limits the value to its range: an item of 120 weeks would show 100, and
        // saving it would store 100.
        editor.weeks->setValue(item.weeks);
        editor.save->show();
    } else {
        editor.save->hide();
    }
}

void TreatmentScheduleWizard::RemoveEntry(List list)
{
    if (!IsEditable())
        return;
    auto& items = Items(list);
    const int row = m_remembered[list];
    if (row >= 0 && row < static_cast<int>(items.size()))
        items.erase(items.begin() + row);
    // The remembered number stays, so after removing row 1 of three, row 1 is current again and
    // holds the former row 2. After removing the last row the number is out of range and nothing
    // is selected.
    RebuildList(list);
    // The rebuild is silent, so the fields still show the removed entry. Saving now would write it
    // over the entry that took its place.
    m_controls.lists[static_cast<std::size_t>(list)].save->hide();
}

// step is -1 for up and 1 for down. The remembered row keeps its number, so the selection stays
// with the position and not with the moved entry.
void TreatmentScheduleWizard::MoveEntry(List list, int step)
{
    if (!IsEditable())
        return;
    auto& items = Items(list);
    const int row = m_remembered[list];
    const int other = row + step;
    // Both positions must exist: in a list of three, row 2 down gives other = 3, and the list is
    // merely rebuilt in the same order.
    if (row >= 0 && other >= 0 && row < static_cast<int>(items.size()) && other < static_cast<int>(items.size()))
        std::swap(items[static_cast<std::size_t>(row)], items[static_cast<std::size_t>(other)]);
    RebuildList(list);
    m_controls.lists[static_cast<std::size_t>(list)].save->hide();
}

void TreatmentScheduleWizard::RebuildList(List list)
{
    QListWidget* widget = m_controls.lists[static_cast<std::size_t>(list)].list;
    // Without this, clear() would report that no row is current, and SelectEntry would forget the
    // row needed a few lines below.
    m_busy = true;
    widget->clear();
    for (const ScheduleItem& item : Items(list))
        widget->addItem(ToQString(item.GetListText()));
    // The row the next Remove or arrow acts on is the one shown current.
    const int row = m_remembered[list];
    if (row >= 0 && row < widget->count())
        widget->setCurrentRow(row);
    // A plain flag, not a counter: calling this while other code holds m_busy would end that
    // code's quiet phase early.
    m_busy = false;
}

// Replaces the whole wire list with a ready-made sequence; wires entered before are dropped. names
// needs at least as many entries as months, since it is indexed by the resulting weeks.
void TreatmentScheduleWizard::AddWireSequence(const std::vector<int>& months, const std::vector<const char*>& names)
{
    if (!IsEditable())
        return;
    // Not under the busy flag: a current row cleared away counts as no selection.
    m_data->wires.clear();
    QListWidget* widget = m_controls.lists[Wires].list;
    widget->clear();
    // A valid m_today takes the place of the clock. The day matters because months differ in
    // length, so the same sequence can give other week counts on another day.
    const QDate today = m_today.isValid() ? m_today : QDate::currentDate();
    const std::vector<int> weeks = GetSequenceWeeks(today, months);
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        ScheduleItem item;
        item.name = QString::fromLatin1(names[i]).toStdWString();
        item.weeks = weeks[i];
        m_data->wires.push_back(item);
        // Vector and widget grow together, which keeps row and index equal for later edits.
        widget->addItem(ToQString(item.GetListText()));
    }
}

} // namespace Zelk::Components
