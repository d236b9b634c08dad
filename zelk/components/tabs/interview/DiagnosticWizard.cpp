/*
 * Leads the user through a diagnosis as a chain of questions on one page, in which the answers so
 * far decide what comes next. BuildPage walks the chain computed from the record and builds a
 * section for each step. The handlers copy the buttons' state into the record, several of them
 * also show or hide topics in the tree, and then they ask for the page to be rebuilt. The record
 * is the lasting state, while the widget pointers are valid for one page only. In read-only mode
 * the sections are disabled and the handlers return without writing.
 */
#include "zelk/components/tabs/interview/DiagnosticWizard.h"

#include "zelk/components/controls/GroupButton.h"
#include "zelk/components/controls/RussianGroupBox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace Zelk::Components {

using Interview::DiagnosisSection;
using Interview::DiagnosisSectionId;
using Interview::DiagnosisSectionKind;
using Interview::DiagnosticData;
using S = DiagnosisSectionId;

namespace {

// Translates at the time of the call, so the tables can hold plain source literals and still
// follow the current language.
QString Text(const char* source) { return QCoreApplication::translate(Interview::kDiagnosisTextContext, source); }

// Runs parallel to kProblemFields and m_problems.boxes. The position also decides the group: 0 to
// 2 go under the transverse heading, 3 and 4 under the vertical one.
const char* const kProblemBoxes[] = {QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Crossbite"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Overhang"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Asymetry"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Overbite"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Openbite")};

// Names the two record fields behind a problem box by pointer to member, so that one loop can
// restore or save the five problems alike.
struct ProblemFields {
    bool DiagnosticData::*ticked;
    std::int32_t DiagnosticData::*kind;
};
const ProblemFields kProblemFields[] = {{&DiagnosticData::crossbite, &DiagnosticData::crossbiteKind},
    {&DiagnosticData::overhang, &DiagnosticData::overhangKind},
    {&DiagnosticData::asymmetry, &DiagnosticData::asymmetryKind},
    {&DiagnosticData::overbite, &DiagnosticData::overbiteKind},
    {&DiagnosticData::openbite, &DiagnosticData::openbiteKind}};

// The position of a text is its index in kidDefectTypes, so reordering the table would attach
// existing flags to other defects.
const char* const kDefectTypes[] = {QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Crossbite front/back"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Openbite front"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Present milk teeth"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Ectopic eruption"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Additional teeth"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Delayed teeth eruption"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Ankylosis milk molars"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Diastema"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Transposition"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Primary eruption disorder"),
    QT_TRANSLATE_NOOP("Zelk::Components::DiagnosticWizard", "Traumatic teeth displacement")};

// The escapes spell one letter in UTF-8, which is why the text goes through QString::fromUtf8. It
// is shown as it is, without translation.
const char* const kAppliances = "p\xc5\x82ytka Schwarza, Twin Block, aparat Haasa";

// 1 checks the first button, 2 the second, anything else neither.
std::int32_t CheckedNumber(const std::array<QRadioButton*, 2>& buttons)
{
    // The reverse of Restore: a pair restored from 2 gives 2 again, and a pair with nothing
    // checked gives 0.
    return buttons[0]->isChecked() ? 1 : buttons[1]->isChecked() ? 2 : 0;
}

void Restore(const std::array<QRadioButton*, 2>& buttons, std::int32_t value)
{
    buttons[0]->setChecked(value == 1);
    buttons[1]->setChecked(value == 2);
}

// Two radio buttons in a row under their own group, inside parent.
std::array<QRadioButton*, 2> MakePair(QWidget* parent, const QString& first, const QString& second, GroupButton*& group)
{
    // The row becomes the parent's own layout, so the parent must not have one yet. The group is
    // handed back for the caller to connect, which can then happen after the stored answer has
    // been restored.
    auto* row = new QHBoxLayout(parent);
    std::array<QRadioButton*, 2> buttons {{new QRadioButton(first, parent), new QRadioButton(second, parent)}};
    group = new GroupButton(parent);
    for (QRadioButton* button : buttons) {
        row->addWidget(button);
        group->addButton(button);
    }
    return buttons;
}

} // namespace

// The editing form: the wizard owns the record, and a null one is replaced by a fresh record, so
// m_data is never null here.
DiagnosticWizard::DiagnosticWizard(std::unique_ptr<DiagnosticData> data, QWidget* mainWindow)
    : DiagnosticWizard(nullptr, data ? std::move(data) : std::make_unique<DiagnosticData>(), mainWindow, false)
{
}

// The read-only form: the record stays with the caller, must not be null, and has to outlive the
// wizard, which keeps a plain pointer to it.
DiagnosticWizard::DiagnosticWizard(DiagnosticData* data, QWidget* mainWindow)
    : DiagnosticWizard(data, nullptr, mainWindow, true)
{
}

// The base class is initialised first, so the title reads the conclusion from the parameters while
// owned still holds the record. Only afterwards does the record move into m_owned.
DiagnosticWizard::DiagnosticWizard(
    DiagnosticData* data, std::unique_ptr<DiagnosticData> owned, QWidget* mainWindow, bool readOnly)
    : WizardFrame(mainWindow, readOnly,
        tr("Diagnosis made by:") + QString::fromStdWString((owned ? owned.get() : data)->conclusion),
        SizeRule::AtLeastLaptop)
    , m_owned(std::move(owned))
    , m_data(m_owned ? m_owned.get() : data)
{
    for (QPushButton* button :
        {GetPrevTopicButton(), GetPrevItemButton(), GetNextItemButton(), GetNextTopicButton()})
        button->hide();
    GetAcceptButton()->setText(tr("Save"));
    GetPageArea()->setContentsMargins(5, 5, 5, 5);
    GetTree()->setHeaderLabel(tr("Diagnostic"));

    // Topics are numbered from 1, so the extra slot lets a topic number serve directly as the
    // index; slot 0 stays null.
    m_topics.assign(Interview::kDiagnosisTopicCount + 1, nullptr);
    for (int number = 1; number <= Interview::kDiagnosisTopicCount; ++number) {
        const Interview::DiagnosisTopic& topic = Interview::GetDiagnosisTopic(number);
        auto* item = new QTreeWidgetItem(QStringList(Text(topic.label)));
        if (topic.parent == 0) {
            GetTree()->addTopLevelItem(item);
        } else {
            // The parent's item must already exist, so a parent needs a lower number than its
            // children.
            m_topics[static_cast<std::size_t>(topic.parent)]->addChild(item);
            // Subtopics start hidden and are revealed by answers. Hiding comes after addChild
            // because Qt ignores setHidden on an item that isn't in a tree yet.
            item->setHidden(true);
        }
        m_topics[static_cast<std::size_t>(number)] = item;
    }
    FinishSetUp(m_topics[1], {m_topics[1], m_topics[2], m_topics[3]});
}

DiagnosticWizard::~DiagnosticWizard()
{
    // The sections hold raw pointers to widgets of the page, so they are dropped before the page
    // is.
    m_sections.clear();
    DiscardPage();
}

QTreeWidgetItem* DiagnosticWizard::GetTopic(int number) const
{
    // A number outside the range gives null, which ShowTopic ignores, so callers can pass a topic
    // number without checking it first.
    return number >= 1 && number <= Interview::kDiagnosisTopicCount ? m_topics[static_cast<std::size_t>(number)]
                                                                     : nullptr;
}

void DiagnosticWizard::ShowTopic(int number, bool shown)
{
    if (QTreeWidgetItem* item = GetTopic(number))
        item->setHidden(!shown);
}

// Builds the page from the record alone; the tree item passed in isn't used. Old pointers are
// cleared first, because the save handlers take a non-null pointer as the sign that their section
// is on the page.
QWidget* DiagnosticWizard::BuildPage(QTreeWidgetItem*)
{
    m_sections.clear();
    m_problems = {};
    m_defectTypes = {};
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* chain = new QGroupBox(tr("Diagnostic"), page);
    auto* chainLayout = new QVBoxLayout(chain);
    for (DiagnosisSectionId id : Interview::WalkDiagnosisChain(*m_data))
        chainLayout->addWidget(BuildSection(id, chain));
    layout->addWidget(chain);
    // The empty widget takes the spare height through its large stretch factor, which keeps the
    // questions together at the top.
    layout->addWidget(new QWidget(page), 5000);
    return page;
}

// Creates the frame of one question and leaves its contents to the builder for its kind. The
// builder must set section.box, which is added to the layout afterwards.
QWidget* DiagnosticWizard::BuildSection(DiagnosisSectionId id, QWidget* parent)
{
    const DiagnosisSection& question = Interview::GetDiagnosisSection(id);
    Section section;
    section.id = id;
    section.widget = new QWidget(parent);
    auto* layout = new QVBoxLayout(section.widget);
    switch (question.kind) {
    case DiagnosisSectionKind::Problems:
        BuildProblems(section);
        break;
    case DiagnosisSectionKind::Choice:
        BuildChoice(section, question);
        break;
    case DiagnosisSectionKind::Boxes:
        BuildBoxes(section, question);
        break;
    case DiagnosisSectionKind::DefectTypes:
        BuildDefectTypes(section);
        break;
    case DiagnosisSectionKind::Verdict:
        BuildVerdict(section, question);
        break;
    }
    layout->addWidget(section.box);
    section.widget->setEnabled(!IsReadOnly());
    // Stored as a copy once the builder has filled it. The builders' lambdas therefore capture the
    // id and not the section, which is a local variable here.
    m_sections.push_back(section);
    return section.widget;
}

void DiagnosticWizard::BuildChoice(Section& section, const DiagnosisSection& question)
{
    section.box = new QGroupBox(Text(question.title), section.widget);
    QBoxLayout* row = question.vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(section.box))
                                        : static_cast<QBoxLayout*>(new QHBoxLayout(section.box));
    auto* group = new GroupButton(section.box);
    for (const Interview::DiagnosisOption& option : question.options) {
        auto* button = new QRadioButton(
            option.translated ? Text(option.text) : QString::fromUtf8(option.text), section.box);
        row->addWidget(button);
        group->addButton(button);
        // The option whose value equals the stored answer is checked. If none matches, the
        // question appears unanswered.
        button->setChecked(option.value == m_data->*question.field);
        section.buttons.push_back(button);
    }
    const DiagnosisSectionId id = section.id;
    // buttonClicked reports clicks and not setChecked calls, so restoring the answer doesn't count
    // as answering.
    connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
        [this, id](QAbstractButton*) { AnswerChoice(id); });
}

void DiagnosticWizard::BuildBoxes(Section& section, const DiagnosisSection& question)
{
    section.box = new QGroupBox(Text(question.title), section.widget);
    auto* row = new QHBoxLayout(section.box);
    // The family pages hold their last two boxes in a group of their own.
    QGroupBox* endGrowth = nullptr;
    // With four boxes the row holds box 0, box 1 and then the inner group with boxes 2 and 3. With
    // any other number they all stand directly in the row.
    if (question.boxes.size() == 4) {
        endGrowth = new QGroupBox(tr("If patient end growth"), section.box);
        new QHBoxLayout(endGrowth);
    }
    for (std::size_t i = 0; i < question.boxes.size(); ++i) {
        QWidget* holder = endGrowth && i >= 2 ? static_cast<QWidget*>(endGrowth) : section.box;
        auto* box = new QCheckBox(Text(question.boxes[i].text), holder);
        box->setChecked(m_data->*question.boxes[i].field);
        holder->layout()->addWidget(box);
        section.buttons.push_back(box);
        if (endGrowth && i == 1)
            row->addWidget(endGrowth);
    }
    const DiagnosisSectionId id = section.id;
    // Connected after the marks are restored: stateChanged also fires for changes made by code, so
    // an earlier connection would run AnswerBoxes during building.
    for (QAbstractButton* box : section.buttons)
        connect(static_cast<QCheckBox*>(box), &QCheckBox::stateChanged, this, [this, id](int) { AnswerBoxes(id); });
}

void DiagnosticWizard::BuildVerdict(Section& section, const DiagnosisSection& verdict)
{
    // Class 3 is the button "Class II, gr. 2", as BuildProblems stores the button's index plus
    // one. The alternative title applies only if the verdict has one.
    const bool class2Gr2 = verdict.class2Gr2Title && m_data->frontBackClass == 3;
    section.box = new QGroupBox(Text(class2Gr2 ? verdict.class2Gr2Title : verdict.title), section.widget);
    auto* layout = new QVBoxLayout(section.box);
    section.verdict = new QLabel(Text(verdict.label), section.box);
    layout->addWidget(section.verdict);
}

// Builds the first, hand-made question: the front-back class with its kind, then five problem
// boxes with a kind each. They share SaveProblems, which reads the whole section again on any
// click.
void DiagnosticWizard::BuildProblems(Section& section)
{
    section.box = new QGroupBox(Text(Interview::GetDiagnosisSection(S::Problems).title), section.widget);
    auto* layout = new QVBoxLayout(section.box);
    std::vector<GroupButton*> groups;

    auto* frontBack = new QGroupBox(tr("Front-back"), section.box);
    auto* frontBackLayout = new QVBoxLayout(frontBack);
    auto* classes = new QWidget(frontBack);
    auto* classRow = new QHBoxLayout(classes);
    auto* classGroup = new GroupButton(classes);
    const QString classTexts[] = {tr("Class I"), tr("Class II, gr. 1"), tr("Class II, gr. 2"), tr("Class III")};
    for (std::size_t i = 0; i < 4; ++i) {
        auto* button = new QRadioButton(classTexts[i], classes);
        // Button i stands for class i + 1, which leaves 0 for "not answered" with no button
        // checked.
        button->setChecked(m_data->frontBackClass == static_cast<int>(i) + 1);
        classRow->addWidget(button);
        classGroup->addButton(button);
        m_problems.frontBackClass[i] = button;
    }
    groups.push_back(classGroup);
    frontBackLayout->addWidget(classes);
    m_problems.frontBackKindBox = new QGroupBox(frontBack);
    GroupButton* kindGroup = nullptr;
    m_problems.frontBackKind = MakePair(m_problems.frontBackKindBox, tr("skeletal"), tr("dental"), kindGroup);
    Restore(m_problems.frontBackKind, m_data->frontBackKind);
    groups.push_back(kindGroup);
    frontBackLayout->addWidget(m_problems.frontBackKindBox);
    m_problems.frontBackKindBox->setVisible(m_data->frontBackClass >= 2 && m_data->frontBackClass <= 4);
    layout->addWidget(frontBack);

    auto* transverse = new QGroupBox(tr("Tranverse"), section.box);
    auto* transverseLayout = new QVBoxLayout(transverse);
    auto* vertical = new QGroupBox(tr("Vertical"), section.box);
    auto* verticalLayout = new QVBoxLayout(vertical);
    for (std::size_t i = 0; i < 5; ++i) {
        QGroupBox* holder = i < 3 ? transverse : vertical;
        auto* box = new RussianGroupBox(Text(kProblemBoxes[i]), holder);
        box->setCheckable(true);
        GroupButton* group = nullptr;
        // Box 2, the asymmetry, has its own wording for the two kinds; the stored values are still
        // 1 and 2.
        m_problems.kinds[i] = i == 2 ? MakePair(box, tr("skeletal asymetry"), tr("dental asymetry"), group)
                                     : MakePair(box, tr("skeletal"), tr("dental"), group);
        box->setChecked(m_data->*kProblemFields[i].ticked);
        Restore(m_problems.kinds[i], m_data->*kProblemFields[i].kind);
        groups.push_back(group);
        (i < 3 ? transverseLayout : verticalLayout)->addWidget(box);
        m_problems.boxes[i] = box;
        // The box's own mark is an answer too.
        connect(box, &QGroupBox::clicked, this, [this](bool) { SaveProblems(); });
    }
    layout->addWidget(transverse);
    layout->addWidget(vertical);
    // The groups are collected above and connected together at the end, after their answers have
    // been restored.
    for (GroupButton* group : groups)
        connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton*) { SaveProblems(); });
}

void DiagnosticWizard::BuildDefectTypes(Section& section)
{
    section.box = new QGroupBox(Text(Interview::GetDiagnosisSection(S::KidDefectTypes).title), section.widget);
    auto* grid = new QGridLayout(section.box);
    for (std::size_t i = 0; i < m_defectTypes.types.size(); ++i) {
        auto* box = new QCheckBox(Text(kDefectTypes[i]), section.box);
        box->setChecked(m_data->kidDefectTypes[i]);
        // Four boxes to a row: index 10, the last, lands in row 2, column 2. That leaves rows 3
        // and 4 free for the first group box below and rows 5 and 6 for the second.
        grid->addWidget(box, static_cast<int>(i / 4), static_cast<int>(i % 4));
        m_defectTypes.types[i] = box;
        section.buttons.push_back(box);
    }
    GroupButton* lackGroup = nullptr;
    GroupButton* crowdingGroup = nullptr;
    m_defectTypes.lackOfTeeth = new RussianGroupBox(tr("Lack of permanent teeth"), section.box);
    m_defectTypes.lackOfTeeth->setCheckable(true);
    m_defectTypes.lackOfTeethDevice = MakePair(
        m_defectTypes.lackOfTeeth, QString::fromUtf8(kAppliances), tr("Different"), lackGroup);
    m_defectTypes.lackOfTeeth->setChecked(m_data->lackOfPermanentTeeth);
    Restore(m_defectTypes.lackOfTeethDevice, m_data->lackOfTeethTreatment);
    grid->addWidget(m_defectTypes.lackOfTeeth, 3, 0, 2, 4);
    m_defectTypes.crowding = new RussianGroupBox(tr("Crowding"), section.box);
    m_defectTypes.crowding->setCheckable(true);
    m_defectTypes.crowdingDevice
        = MakePair(m_defectTypes.crowding, QString::fromUtf8(kAppliances), tr("Different"), crowdingGroup);
    m_defectTypes.crowding->setChecked(m_data->crowding);
    Restore(m_defectTypes.crowdingDevice, m_data->crowdingTreatment);
    grid->addWidget(m_defectTypes.crowding, 5, 0, 2, 4);

    // Restored above; connected only now, so that building never writes the record.
    for (QCheckBox* box : m_defectTypes.types)
        connect(box, &QCheckBox::stateChanged, this, [this](int) { SaveDefectTypes(); });
    for (QGroupBox* box : {static_cast<QGroupBox*>(m_defectTypes.lackOfTeeth), static_cast<QGroupBox*>(m_defectTypes.crowding)})
        connect(box, &QGroupBox::clicked, this, [this](bool) { SaveDefectTypes(); });
    for (GroupButton* group : {lackGroup, crowdingGroup})
        connect(group, QOverload<QAbstractButton*>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton*) { SaveDefectTypes(); });
}

// Finds the section on the current page, or null if the chain doesn't include it at present. The
// pointer refers into m_sections and is valid until that vector changes.
const DiagnosticWizard::Section* DiagnosticWizard::FindShown(DiagnosisSectionId id) const
{
    for (const Section& section : m_sections)
        if (section.id == id)
            return &section;
    return nullptr;
}

// Stores the answer to a single-choice question and shows the topics that belong to it.
void DiagnosticWizard::AnswerChoice(DiagnosisSectionId id)
{
    const Section* section = FindShown(id);
    if (!section || IsReadOnly())
        return;
    const DiagnosisSection& question = Interview::GetDiagnosisSection(id);
    // The number of options serves as "none chosen", and the loop stops as soon as a checked
    // button replaces it.
    std::size_t chosen = question.options.size();
    for (std::size_t i = 0; i < section->buttons.size() && chosen == question.options.size(); ++i)
        if (section->buttons[i]->isChecked())
            chosen = i;
    {
        // Hiding the current topic must not rebuild the page whose button is delivering this click.
        const QSignalBlocker blocker(GetTree());
        // Topics of all options are hidden before those of the chosen one are shown. Options may
        // share a topic: if one lists 5 and 6 and the chosen one 6 and 7, then 6 is hidden first
        // and ends up visible. A single pass could hide it again.
        for (std::size_t i = 0; i < question.options.size(); ++i)
            for (int topic : question.options[i].topics)
                ShowTopic(topic, false);
        if (chosen < question.options.size())
            for (int topic : question.options[chosen].topics)
                ShowTopic(topic, true);
    }
    // Written before the refresh, because the rebuilt page takes the rest of the chain from the
    // record. With no button checked the answer goes back to 0.
    m_data->*question.field = chosen < question.options.size() ? question.options[chosen].value : 0;
    GetTree()->expandAll();
    RefreshPage();
}

void DiagnosticWizard::AnswerBoxes(DiagnosisSectionId id)
{
    const Section* section = FindShown(id);
    if (!section || IsReadOnly())
        return;
    const DiagnosisSection& question = Interview::GetDiagnosisSection(id);
    // The buttons were added in the order of question.boxes, so one index serves both.
    for (std::size_t i = 0; i < question.boxes.size(); ++i)
        m_data->*question.boxes[i].field = section->buttons[i]->isChecked();
    // The verdict is worked out from the record, so it must come after the loop that writes the
    // new marks.
    const DiagnosisSectionId verdict = question.boxVerdict(*m_data);
    {
        const QSignalBlocker blocker(GetTree());
        ShowTopic(question.treatTopic, verdict == S::Treat);
        // At most one of the two topics is shown: Treat shows the first, End shows neither, and
        // any other verdict shows the second.
        ShowTopic(question.otherTopic, verdict != S::Treat && verdict != S::End);
    }
    // The verdict below the boxes follows them at once.
    RefreshPage();
}

void DiagnosticWizard::SaveProblems()
{
    // BuildPage resets m_problems, so a null first box means that the section is not on the page
    // and there is nothing to read.
    if (IsReadOnly() || !m_problems.boxes[0])
        return;
    // Starting from 0 also ends the loop at the first checked button; the third button gives 3,
    // and none leaves 0.
    m_data->frontBackClass = 0;
    for (std::size_t i = 0; i < 4 && m_data->frontBackClass == 0; ++i)
        if (m_problems.frontBackClass[i]->isChecked())
            m_data->frontBackClass = static_cast<int>(i) + 1;
    m_data->frontBackKind = CheckedNumber(m_problems.frontBackKind);
    for (std::size_t i = 0; i < 5; ++i) {
        m_data->*kProblemFields[i].ticked = m_problems.boxes[i]->isChecked();
        // The kind is stored whether or not its box is ticked, unlike in SaveDefectTypes, where an
        // unticked box sets the treatment to 0.
        m_data->*kProblemFields[i].kind = CheckedNumber(m_problems.kinds[i]);
    }
    GetTree()->expandAll();
    RefreshPage();
}

void DiagnosticWizard::SaveDefectTypes()
{
    // crowding is the last widget BuildDefectTypes creates in this structure, so if it is set the
    // others are too.
    if (IsReadOnly() || !m_defectTypes.crowding)
        return;
    for (std::size_t i = 0; i < m_defectTypes.types.size(); ++i)
        m_data->kidDefectTypes[i] = m_defectTypes.types[i]->isChecked();
    m_data->lackOfPermanentTeeth = m_defectTypes.lackOfTeeth->isChecked();
    m_data->crowding = m_defectTypes.crowding->isChecked();
    // Unticking the box clears the stored treatment, so no choice is left behind for a defect that
    // is no longer marked.
    m_data->lackOfTeethTreatment = m_data->lackOfPermanentTeeth ? CheckedNumber(m_defectTypes.lackOfTeethDevice) : 0;
    m_data->crowdingTreatment = m_data->crowding ? CheckedNumber(m_defectTypes.crowdingDevice) : 0;
    {
        // Blocked for the same reason as in AnswerChoice: changing the current topic must not
        // rebuild the page while one of its boxes is still reporting.
        const QSignalBlocker blocker(GetTree());
        const bool noTreat = m_data->NeedsSpecialistTreatment();
        // Specialist treatment takes precedence: if both checks are true, topic 29 is shown and 28
        // hidden. If neither is true, both are hidden.
        ShowTopic(28, !noTreat && m_data->NeedsTreatment());
        ShowTopic(29, noTreat);
    }
    GetTree()->expandAll();
    RefreshPage();
}

// Ends the four answer handlers. The rebuild is requested for later, since the button whose signal
// is being handled belongs to the page that will be replaced.
void DiagnosticWizard::RefreshPage()
{
    RebuildPageLater();
    // Scrolls to the bottom because the chain grows downwards and the next question or the verdict
    // appears at its end.
    if (QScrollBar* bar = GetPageArea()->verticalScrollBar())
        bar->setValue(bar->maximum());
}

} // namespace Zelk::Components
