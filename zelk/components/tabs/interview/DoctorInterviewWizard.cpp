/*
 * Turns a table of questions into the clinical study's pages and carries the answers between the
 * controls and the record. A table row names an answer's options, the record fields behind it and
 * the option that reveals its description; one generic builder makes the controls from that row,
 * while the X-ray topic is laid out by hand. Building a page fills m_answers and m_rtg with
 * pointers to the controls on screen, and the save methods read the controls back through them. A
 * click or an edit therefore saves to the record first and only then refreshes visibility and tree
 * colours, which are taken from the record. The pointers are valid just as long as the page, so
 * they are emptied whenever a page is built, stored or discarded.
 */
#include "zelk/components/tabs/interview/DoctorInterviewWizard.h"

#include "zelk/components/tabs/interview/InterviewToothPicker.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

using Interview::DoctorInterviewData;

namespace {

// One answer of the study: its options, when its description shows, and where it lives.
struct AnswerKind {
    // A topic number, or kGingivitis / kPeriodontitis for the two halves of the inflammations
    // topic. Clicks, saves and lookups find the row by it.
    int key;
    // Source text, translated when the page is built.
    const char* title;
    // The order matters: option i is stored in the record as i + 1, and 0 stands for no answer
    // yet. Reordering options would change the meaning of records already filled in.
    std::vector<const char*> options;
    // The answer for which the description (and chart) show; 0: no description.
    int describedBy;
    // Pointers to members let one set of methods read and write whichever field the row names.
    std::int32_t DoctorInterviewData::*answer;
    // Null when the answer has no description; no editor is built then.
    std::wstring DoctorInterviewData::*text;
    // Null when the answer has no tooth chart.
    DoctorInterviewData::ToothSet DoctorInterviewData::*teeth;
    // The description reaches the record as it is typed, not only when the page is left.
    bool storesWhileTyped;
};

using D = DoctorInterviewData;

// The rows are built on the first call and live until the program ends, so references to them can
// be kept freely.
const std::vector<AnswerKind>& Kinds()
{
    // QT_TRANSLATE_NOOP merely marks a text for extraction and yields it unchanged. The context
    // given must stay the qualified class name, because tr() looks the text up under it later. As
    // an example of describedBy, Speech has 2 and opens its description on the second option,
    // while Gingival smile has 1 and opens it on YES.
    static const std::vector<AnswerKind> kinds = {
        {D::Speech, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "1. Speech"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Speech correct"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Spech i\tncorrect")},
            2, &D::speech, &D::speechText, nullptr, true},
        {D::FaceProportion, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "2. Face proportion"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Correct"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Incorrect")},
            2, &D::faceProportion, &D::faceProportionText, nullptr, true},
        {D::GingivalSmile, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "3. Gingival smile"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::gingivalSmile, &D::gingivalSmileText, nullptr, true},
        {D::DuringSmile,
            QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard",
                "4. During smile are lip excessively covers the upper incisors?"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            0, &D::duringSmile, nullptr, nullptr, false},
        {D::BlackCorridors, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "5. Black corridors"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            0, &D::blackCorridors, nullptr, nullptr, false},
        {D::MandibleMotion, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "6. Mandible motion range"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "In norm"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Limited")},
            2, &D::mandibleMotion, &D::mandibleMotionText, nullptr, true},
        {D::TeethProportion, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "7. Proportions of teeth"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Correct"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Incorrect")},
            2, &D::teethProportion, &D::teethProportionText, nullptr, true},
        {D::GingivaConstruction, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "8. Gingiva construction"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Gingiva correct"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Gingiva incorrect")},
            2, &D::gingivaConstruction, &D::gingivaConstructionText, nullptr, true},
        // The bare middle marks are not translated.
        {D::OralHygiene, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "9. Oral hygiene"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "1 - bad"), "2", "3", "4",
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "5 - good")},
            0, &D::oralHygiene, nullptr, nullptr, false},
        {D::ProfessionalHygiene,
            QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "10. Is required professional hygienisation?"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::professionalHygiene, &D::professionalHygieneText, nullptr, false},
        {D::NecessaryTreatment,
            QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "11. Necessary medical treatment"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::necessaryTreatment, &D::necessaryTreatmentText, &D::necessaryTreatmentTeeth, true},
        {DoctorInterviewWizard::kGingivitis, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Gingivitis"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::gingivitis, &D::gingivitisText, &D::gingivitisTeeth, true},
        {DoctorInterviewWizard::kPeriodontitis,
            QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Periodontitis"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::periodontitis, &D::periodontitisText, &D::periodontitisTeeth, true},
        {D::OtherNotes, QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "13. Other notes?"),
            {QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "YES"),
                QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "NO")},
            1, &D::otherNotes, &D::otherNotesText, nullptr, false},
    };
    return kinds;
}

// The key must have a row, as the search result is used unchecked. Inflammations and Rtg have
// none, which is why CreateSection, SaveTopic and ToothPicked branch on them before coming here.
const AnswerKind& KindOf(int key)
{
    const auto& kinds = Kinds();
    return *std::find_if(kinds.begin(), kinds.end(), [key](const AnswerKind& kind) { return kind.key == key; });
}

// Indexed by position in the tree: 0 is the overview, and from 1 on the index is the topic number.
// Some texts are shorter than the title on the topic's own page.
const char* const kItemLabels[] = {
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "Clinical study"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "1. Speech"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "2. Face proportion"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "3. Gingival smile"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "4. During smile"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "5. Black corridors"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "6. Mandible motion range"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "7. Proportions of teeth"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "8. Gingiva construction"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "9. Oral hygiene"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "10. Professional hygienisation"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "11. Necessary medical treatment"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "12. Inflammations"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "13. Other notes"),
    QT_TRANSLATE_NOOP("Zelk::Components::DoctorInterviewWizard", "14. RTG"),
};
// The overview and fourteen topics; must equal the number of labels above, which the constructor
// indexes up to this bound.
constexpr int kPositions = 15;

QString ToQString(const std::wstring& text) { return QString::fromStdWString(text); }

// The section's group at the top, a filler below keeping it at its natural height.
QWidget* WrapSection(QWidget* group, bool filler = true)
{
    // Has no parent yet: the caller places it in a layout or hands it on as the page. The group
    // has no stretch of its own, so the filler's large factor takes the spare height.
    auto* section = new QWidget;
    auto* layout = new QVBoxLayout(section);
    group->setParent(section);
    layout->addWidget(group);
    if (filler)
        layout->addWidget(new QWidget(section), 5000);
    return section;
}

} // namespace

// Passes a null borrowed pointer, so the private constructor takes the record from the owned one,
// which is never null here.
DoctorInterviewWizard::DoctorInterviewWizard(std::unique_ptr<DoctorInterviewData> data, QWidget* parent)
    : DoctorInterviewWizard(nullptr, data ? std::move(data) : std::make_unique<DoctorInterviewData>(), parent, false)
{
}

DoctorInterviewWizard::DoctorInterviewWizard(DoctorInterviewData* data, QWidget* parent)
    : DoctorInterviewWizard(data, nullptr, parent, true)
{
}

// Both public constructors end here. The parameter owned is empty once moved from, so m_data has
// to test m_owned; that works because m_owned is declared before m_data and is therefore
// initialised first.
DoctorInterviewWizard::DoctorInterviewWizard(
    DoctorInterviewData* data, std::unique_ptr<DoctorInterviewData> owned, QWidget* parent, bool readOnly)
    : WizardFrame(parent, readOnly, tr("Clinical study"), SizeRule::LargerThanLaptop)
    , m_owned(std::move(owned))
    , m_data(m_owned ? m_owned.get() : data)
    , m_chartScale(readOnly ? 0.92f : 1.0f)
{
    GetPageArea()->setContentsMargins(1, 5, 1, 5);
    // Holds the charts' pictures for as long as the wizard is open, so that switching between pages
    // with and without charts does not decode them each time.
    m_pictureKeeper = new InterviewToothPicker(this, m_chartScale);
    m_pictureKeeper->hide();
    // The index in m_items is the position that TopicOf returns, so the items are added in label
    // order.
    for (int position = 0; position < kPositions; ++position) {
        auto* item = new QTreeWidgetItem(QStringList(tr(kItemLabels[position])));
        GetTree()->addTopLevelItem(item);
        m_items.push_back(item);
    }
    // Comes last: BuildPage can recognise an item only once it is in m_items.
    FinishSetUp(m_items.front(), m_items);
}

// The control pointers are emptied before the page goes. Should a signal arrive meanwhile,
// FindShownAnswer finds nothing and SaveRtg stops at the null section, so no dying control is
// read.
DoctorInterviewWizard::~DoctorInterviewWizard()
{
    m_answers.clear();
    m_rtg = {};
    DiscardPage();
}

// Gives 0 for the overview, the topic number for a topic, and -1 for null or an item that is not
// in m_items.
int DoctorInterviewWizard::TopicOf(QTreeWidgetItem* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

// The result points into m_answers, so it must not be kept across a page build or store.
// Inflammations and Rtg yield null: the first is held as its two halves, the second in m_rtg.
const DoctorInterviewWizard::Answer* DoctorInterviewWizard::FindShownAnswer(int key) const
{
    for (const Answer& answer : m_answers)
        if (answer.key == key)
            return &answer;
    return nullptr;
}

// The colours are worked out from the record and not from the controls, so a change must be saved
// before this is called. Topic numbers serve directly as indexes into m_items.
void DoctorInterviewWizard::UpdateItemsColor()
{
    if (!m_data)
        return;
    m_items[0]->setForeground(0, m_data->GetEditorSummaryColor());
    for (int topic = D::Speech; topic <= D::Rtg; ++topic)
        m_items[static_cast<std::size_t>(topic)]->setForeground(0, m_data->GetTopicColor(topic));
}

QWidget* DoctorInterviewWizard::BuildPage(QTreeWidgetItem* item)
{
    // Pointers from the previous page go first, so that a hook that throws or an unknown item
    // leaves no stale controls behind.
    m_answers.clear();
    m_rtg = {};
    const int position = TopicOf(item);
    if (position < 0)
        return nullptr;
    if (m_buildHook)
        m_buildHook();
    if (position > 0)
        return CreateSection(position);
    // The overview stacks the same sections the single topics use, so m_answers ends up with
    // fourteen entries: eleven for topics 1 to 11, two for the inflammations and one for the
    // notes.
    auto* group = new QGroupBox(tr("Clinical study"));
    auto* layout = new QVBoxLayout(group);
    for (int topic = D::Speech; topic <= D::Rtg; ++topic)
        layout->addWidget(CreateSection(topic));
    return WrapSection(group);
}

QWidget* DoctorInterviewWizard::CreateSection(int topic)
{
    if (topic == D::Inflammations)
        return CreateInflammations();
    if (topic == D::Rtg)
        return CreateRtg();
    return CreateChoiceSection(topic);
}

// Builds buttons, editor and chart for one key and appends them to m_answers. The section pointer
// stays null here, since the enclosing widget does not exist yet; the caller fills it in. The
// layout must be a QBoxLayout, as the cast below does not check it.
void DoctorInterviewWizard::CreateAnswerControls(int key, QWidget* group, QLayout* layout)
{
    const AnswerKind& kind = KindOf(key);
    Answer answer;
    answer.key = key;
    answer.group = new QButtonGroup(group);
    auto* row = new QHBoxLayout;
    const std::int32_t stored = m_data->*kind.answer;
    for (std::size_t i = 0; i < kind.options.size(); ++i) {
        // True for the marks 2, 3 and 4 of the five options (i from 1 to 3), which skip
        // translation; the two end marks carry words and go through tr().
        const bool bare = key == D::OralHygiene && i > 0 && i + 1 < kind.options.size();
        auto* button = new QRadioButton(bare ? QString::fromLatin1(kind.options[i]) : tr(kind.options[i]), group);
        answer.group->addButton(button);
        answer.buttons.push_back(button);
        row->addWidget(button);
        // A stored 2 checks the button at i = 1. A stored 0 matches no button, so an unanswered
        // question opens with none checked.
        button->setChecked(stored == static_cast<std::int32_t>(i + 1));
        button->setEnabled(!IsReadOnly());
    }
    static_cast<QBoxLayout*>(layout)->addLayout(row);
    if (key == D::OralHygiene) {
        for (std::size_t i = 0; i + 1 < answer.buttons.size(); ++i)
            setTabOrder(answer.buttons[i], answer.buttons[i + 1]);
        setTabOrder(answer.buttons.back(), answer.buttons.front());
    }
    if (kind.text) {
        answer.editor = new QTextEdit(group);
        // Plain text both ways: a description that looks like markup stays as typed.
        answer.editor->setPlainText(ToQString(m_data->*kind.text));
        answer.editor->setReadOnly(IsReadOnly());
        layout->addWidget(answer.editor);
    }
    if (kind.teeth) {
        answer.chart = new InterviewToothPicker(group, m_chartScale);
        answer.chart->SetTeeth((m_data->*kind.teeth).data());
        answer.chart->setEnabled(!IsReadOnly());
        layout->addWidget(answer.chart);
        // ToothPicked writes to the record without asking IsEditable, so leaving the signal
        // unconnected while viewing is what keeps the caller's record unchanged.
        if (!IsReadOnly())
            connect(answer.chart, &InterviewToothPicker::clicked, this,
                [this, key](Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth) {
                    ToothPicked(key, static_cast<int>(tooth));
                });
    }
    // Works on the local copy because it reads the answer from the record. Editor and chart
    // already have the group as parent, so making them visible does not open them as windows.
    ShowDescription(answer);
    connect(answer.group, &QButtonGroup::idClicked, this, [this, key](int) { AnswerClicked(key); });
    // Connected after the text was filled in, so loading a description does not count as an edit.
    // Without this connection the text is picked up at the next click on an option or when the
    // page is left.
    if (answer.editor && kind.storesWhileTyped)
        connect(answer.editor, &QTextEdit::textChanged, this, [this, key] { DescriptionChanged(key); });
    m_answers.push_back(answer);
}

// While viewing, a section with a description stays enabled as a whole, its buttons and chart
// being disabled singly, so the read-only text can still be scrolled and selected.
QWidget* DoctorInterviewWizard::CreateChoiceSection(int topic)
{
    const AnswerKind& kind = KindOf(topic);
    auto* group = new QGroupBox(tr(kind.title));
    auto* layout = new QVBoxLayout(group);
    CreateAnswerControls(topic, group, layout);
    QWidget* section = WrapSection(group);
    // CreateAnswerControls has just appended this topic's entry, so it is the last one.
    m_answers.back().section = section;
    // The sections without a description are locked whole.
    if (IsReadOnly() && !kind.text)
        section->setEnabled(false);
    return section;
}

// One topic with two separate answers, each in its own box but sharing one section.
QWidget* DoctorInterviewWizard::CreateInflammations()
{
    auto* group = new QGroupBox(tr("12. Inflammation"));
    auto* layout = new QVBoxLayout(group);
    for (int key : {kGingivitis, kPeriodontitis}) {
        auto* sub = new QGroupBox(tr(KindOf(key).title), group);
        auto* subLayout = new QVBoxLayout(sub);
        CreateAnswerControls(key, sub, subLayout);
        layout->addWidget(sub);
    }
    QWidget* section = WrapSection(group);
    // Counted from the end because the overview has entries before these. There the size is 13 at
    // this point, so index 12 is periodontitis and index 11 gingivitis; on the topic's own page
    // they are 1 and 0.
    m_answers[m_answers.size() - 1].section = section;
    m_answers[m_answers.size() - 2].section = section;
    return section;
}

// Collects the controls in a local and assigns m_rtg once the section is complete, since a
// non-null section is what marks the X-rays as shown.
QWidget* DoctorInterviewWizard::CreateRtg()
{
    auto* group = new QGroupBox(tr("14. RTG"));
    auto* layout = new QVBoxLayout(group);
    RtgControls rtg;
    // The order of the calls is the order of rtg.boxes, and SaveRtg pairs the boxes with the
    // record's flags by index. A box added or moved here needs the same change there.
    auto addBox = [&](const QString& label, bool checked, QWidget* parent, QLayout* into) {
        auto* box = new QCheckBox(label, parent);
        box->setChecked(checked);
        box->setEnabled(!IsReadOnly());
        into->addWidget(box);
        rtg.boxes.push_back(box);
    };
    addBox(tr("Pantomogram"), m_data->pantomogram, group, layout);
    addBox(tr("Cephalogram"), m_data->cephalogram, group, layout);
    auto* teeth = new QGroupBox(tr("Teeth RTG"), group);
    auto* teethLayout = new QVBoxLayout(teeth);
    rtg.chart = new InterviewToothPicker(teeth, m_chartScale);
    rtg.chart->SetTeeth(m_data->rtgTeeth.data());
    rtg.chart->setEnabled(!IsReadOnly());
    teethLayout->addWidget(rtg.chart);
    layout->addWidget(teeth);
    if (!IsReadOnly())
        connect(rtg.chart, &InterviewToothPicker::clicked, this,
            [this](Geometry::GeometryParameters::eTOOTH_MEASUREMENT tooth) { ToothPicked(D::Rtg, static_cast<int>(tooth)); });
    auto* joints = new QGroupBox(tr("Temporomandibular joints"), group);
    auto* jointsRow = new QHBoxLayout(joints);
    addBox(tr("In close"), m_data->jointsClosed, joints, jointsRow);
    addBox(tr("In open"), m_data->jointsOpen, joints, jointsRow);
    layout->addWidget(joints);
    auto* volume = new QGroupBox(tr("Volumetric tomography"), group);
    auto* volumeRow = new QHBoxLayout(volume);
    addBox(tr("Maxilla"), m_data->cbctMaxilla, volume, volumeRow);
    addBox(tr("Mandible"), m_data->cbctMandible, volume, volumeRow);
    layout->addWidget(volume);
    auto* different = new QGroupBox(tr("Different"), group);
    auto* differentLayout = new QVBoxLayout(different);
    rtg.other = new QLineEdit(ToQString(m_data->rtgOtherText), different);
    rtg.other->setReadOnly(IsReadOnly());
    differentLayout->addWidget(rtg.other);
    layout->addWidget(different);
    // No filler here, unlike the other sections, so the group may use the full height.
    rtg.section = WrapSection(group, false);
    // Connected after the boxes got their stored state, so building the page does not trigger a
    // save.
    for (QCheckBox* box : rtg.boxes)
        connect(box, &QCheckBox::stateChanged, this, [this](int) {
            SaveRtg();
            UpdateItemsColor();
        });
    connect(rtg.other, &QLineEdit::textChanged, this, [this](const QString&) {
        SaveRtg();
        UpdateItemsColor();
    });
    m_rtg = rtg;
    return rtg.section;
}

// Goes by the record and not by the buttons, so a click must be saved before this runs. Hiding
// does not clear anything: the text stays in the editor and the chosen teeth in the record, and
// both return when the answer is switched back.
void DoctorInterviewWizard::ShowDescription(const Answer& answer)
{
    const AnswerKind& kind = KindOf(answer.key);
    const bool shown = kind.describedBy != 0 && m_data->*kind.answer == kind.describedBy;
    if (answer.editor)
        answer.editor->setVisible(shown);
    if (answer.chart)
        answer.chart->setVisible(shown);
}

// Stores the index of the checked button plus one, so the third button gives 3, and 0 when none is
// checked. The description is stored even while hidden. Teeth are not handled here because
// ToothPicked writes them at once.
void DoctorInterviewWizard::SaveAnswer(const Answer& answer)
{
    if (!IsEditable())
        return;
    const AnswerKind& kind = KindOf(answer.key);
    std::int32_t value = 0;
    for (std::size_t i = 0; i < answer.buttons.size(); ++i)
        if (answer.buttons[i]->isChecked())
            value = static_cast<std::int32_t>(i + 1);
    m_data->*kind.answer = value;
    if (answer.editor)
        m_data->*kind.text = answer.editor->toPlainText().toStdWString();
}

// Does nothing when the X-rays are not on the page, so their fields keep their values.
void DoctorInterviewWizard::SaveRtg()
{
    if (!IsEditable() || !m_rtg.section)
        return;
    // Same order as the addBox calls in CreateRtg, one flag for each box.
    bool* flags[] = {&m_data->pantomogram, &m_data->cephalogram, &m_data->jointsClosed, &m_data->jointsOpen,
        &m_data->cbctMaxilla, &m_data->cbctMandible};
    for (std::size_t i = 0; i < m_rtg.boxes.size(); ++i)
        *flags[i] = m_rtg.boxes[i]->isChecked();
    m_data->rtgOtherText = m_rtg.other->text().toStdWString();
}

// A topic that is not on the page is left as it is in the record. Inflammations calls this method
// again with its two keys, which match neither branch and so reach the lookup.
void DoctorInterviewWizard::SaveTopic(int topic)
{
    if (topic == D::Rtg) {
        SaveRtg();
        return;
    }
    if (topic == D::Inflammations) {
        SaveTopic(kGingivitis);
        SaveTopic(kPeriodontitis);
        return;
    }
    if (const Answer* answer = FindShownAnswer(topic))
        SaveAnswer(*answer);
}

// The overview stores the whole study, a topic item just its own part, and an unknown item
// nothing. The pointers are emptied in each case, also while viewing, when the save methods return
// without writing.
void DoctorInterviewWizard::StorePage(QTreeWidgetItem* item)
{
    const int position = TopicOf(item);
    if (position == 0) {
        for (int topic = D::Speech; topic <= D::Rtg; ++topic)
            SaveTopic(topic);
    } else if (position > 0) {
        SaveTopic(position);
    }
    m_answers.clear();
    m_rtg = {};
}

// The order is fixed: save, then show or hide the description, then recolour, as the later steps
// read what the first one wrote. A click in one inflammation saves both, because they form one
// topic.
void DoctorInterviewWizard::AnswerClicked(int key)
{
    const bool inflammation = key == kGingivitis || key == kPeriodontitis;
    SaveTopic(inflammation ? static_cast<int>(D::Inflammations) : key);
    if (const Answer* answer = FindShownAnswer(key))
        ShowDescription(*answer);
    UpdateItemsColor();
}

// Runs at each change of the text and stores the whole answer. Visibility needs no update, as
// typing leaves the chosen option alone.
void DoctorInterviewWizard::DescriptionChanged(int key)
{
    const bool inflammation = key == kGingivitis || key == kPeriodontitis;
    SaveTopic(inflammation ? static_cast<int>(D::Inflammations) : key);
    UpdateItemsColor();
}

// Writes straight to the record, so a picked tooth does not wait for the page to be left. The key
// must be Rtg or a row that has a tooth set, which holds because the calls come from charts built
// for such keys.
void DoctorInterviewWizard::ToothPicked(int key, int tooth)
{
    if (tooth < 0 || tooth >= InterviewToothPicker::kTeeth)
        return;
    D::ToothSet& teeth = key == D::Rtg ? m_data->rtgTeeth : m_data->*KindOf(key).teeth;
    auto& flag = teeth[static_cast<std::size_t>(tooth)];
    // Toggles: 0 becomes 1 and 1 becomes 0.
    flag = (flag + 1) % 2;
    // For Rtg the lookup below finds no entry, so the chart from m_rtg stays. For other keys the
    // chart comes from the shown answer.
    InterviewToothPicker* chart = key == D::Rtg ? m_rtg.chart : nullptr;
    if (const Answer* answer = FindShownAnswer(key))
        chart = answer->chart;
    // The chart is given the record's updated set, so the two agree after the click.
    if (chart)
        chart->SetTeeth(teeth.data());
}

} // namespace Zelk::Components
