// The aligners tab: each jaw's staged positions with a list and a slider, and the common step
// slider that walks the step table of both jaws and the selected tooth.
#include "zelk/components/tabs/aligners/AlignersTabWidget.h"

#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/MyLabel.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/geometry/AlignerMatrixIndices.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SetupSteps.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

// Indices into m_groups. The first two equal the jaw index (0 upper, 1 lower), so the constructor
// can build both jaws with m_groups[jaw]. The titles in RetranslateUi follow this order, so a new
// group has to be entered in both places. ProductionGroup stays last because the title loop covers
// just the six before it.
enum Group { UpperGroup, LowerGroup, BothGroup, AcceptGroup, PrintGroup, StrippingGroup, ProductionGroup };

// One jaw's staged positions, keyed by position and ordered by that key. A row of the jaw's list,
// and so a value of its slider, is the rank in this order and not the key itself: keys 0, 2 and 5
// are rows 0, 1 and 2.
const std::map<std::int32_t, std::wstring>& Names(const Geometry::Geometry& scene, bool upper)
{
    return upper ? Geometry::ParametersOf(scene).GetParameters().alignerMapA
                 : Geometry::ParametersOf(scene).GetParameters().alignerMapB;
}

} // namespace

// Builds the widget tree and its connections without reading a scene. Texts are left to
// RetranslateUi, and the lists, ranges and table rows to UpdateComponents, which runs when a study
// is set.
AlignersTabWidget::AlignersTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 27)
{
    m_outerArea = new QScrollArea(this);
    m_outerArea->setObjectName(QStringLiteral("AlignersScrollArea"));
    auto* content = new QWidget(m_outerArea);
    auto* column = new QVBoxLayout(content);
    for (QGroupBox*& group : m_groups)
        group = new QGroupBox(content);

    // Both jaws get the same list, label row and slider. Labels 0 and 1 belong to the upper jaw, 2
    // and 3 to the lower, 4 and 5 to the common step slider; an even index is the initial end and
    // an odd one the final end, which RetranslateUi relies on.
    for (const bool upper : { true, false }) {
        const int jaw = upper ? 0 : 1;
        auto* layout = new QVBoxLayout(m_groups[jaw]);
        auto* list = new ListWidget(m_groups[jaw]);
        // Only the upper list carries the name the style sheet knows.
        list->setObjectName(upper ? QStringLiteral("AlignerList") : QStringLiteral("LowerAlignerList"));
        list->setFixedHeight(70);
        layout->addWidget(list);
        auto* row = new QHBoxLayout();
        m_positionLabels[2 * jaw] = new QLabel(m_groups[jaw]);
        m_positionLabels[2 * jaw + 1] = new QLabel(m_groups[jaw]);
        row->addWidget(m_positionLabels[2 * jaw], 0, Qt::AlignLeft);
        row->addWidget(m_positionLabels[2 * jaw + 1], 0, Qt::AlignRight);
        layout->addLayout(row);
        auto* slider = new Slider(Qt::Horizontal, m_groups[jaw]);
        slider->setObjectName(upper ? QStringLiteral("UpperAlignerSlider") : QStringLiteral("LowerAlignerSlider"));
        slider->setSingleStep(1);
        slider->setPageStep(1);
        layout->addWidget(slider);
        m_lists[jaw] = list;
        m_jawSliders[jaw] = slider;
        // The list is the hub of a jaw: its current row decides which position is sent to the
        // scene, and the slider acts by changing that row.
        connect(list, &QListWidget::currentRowChanged, this, [this, upper] { JawListCurrentRowChanged(upper); });
        connect(list, &QListWidget::itemClicked, this, [this] { JawListItemClicked(); });
        // A reported slider value becomes the current row, which runs JawListCurrentRowChanged.
        // Selecting the row that is already current emits nothing, so the chain ends there.
        connect(slider, &Slider::valueReported, list, [list](int value) { list->setCurrentRow(value); });
        // Qt emits sliderMoved while the handle is dragged and not on setValue, so a move by hand
        // can be told from one made by the step slider.
        connect(slider, &QSlider::sliderMoved, this, [this, upper](int value) { JawSliderMoved(upper, value); });
    }

    auto* both = new QVBoxLayout(m_groups[BothGroup]);
    m_tableArea = new QScrollArea(m_groups[BothGroup]);
    m_tableArea->setObjectName(QStringLiteral("StepTableScrollArea"));
    m_tableArea->setWidgetResizable(true);
    auto* tableHolder = new QWidget(m_tableArea);
    auto* holderLayout = new QVBoxLayout(tableHolder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    m_table = new QWidget(tableHolder);
    m_table->setObjectName(QStringLiteral("AlignerStepTable"));
    m_grid = new QGridLayout(m_table);
    m_grid->setHorizontalSpacing(0);
    m_grid->setContentsMargins(0, 0, 0, 0);
    holderLayout->addWidget(m_table);
    // The empty widget takes all spare height, which keeps the table rows together at the top
    // instead of spreading them over the area.
    holderLayout->addWidget(new QWidget(tableHolder), 1000);
    m_tableArea->setWidget(tableHolder);
    both->addWidget(m_tableArea, 1000);

    auto* editRow = new QHBoxLayout();
    m_newLayout = new QPushButton(m_table);
    m_newLayout->setObjectName(QStringLiteral("NewLayoutButton"));
    m_removeEmpty = new QPushButton(m_table);
    m_removeEmpty->setObjectName(QStringLiteral("RemoveEmptyButton"));
    editRow->addWidget(m_newLayout);
    editRow->addWidget(m_removeEmpty);
    // Seven grid columns: one for the step, then two each for upper, lower and tooth, a check box
    // beside its label. Row 0 holds these buttons and row 1 the headers, which is why the headers
    // below start at columns 0, 1, 3 and 5.
    m_grid->addLayout(editRow, 0, 0, 1, 7);
    for (QPushButton* button : { m_newLayout, m_removeEmpty }) {
        button->setEnabled(false);
        button->hide();
    }
    connect(m_newLayout, &QPushButton::clicked, this, [this] { NewLayoutClicked(); });
    connect(m_removeEmpty, &QPushButton::clicked, this, [this] { RemoveEmptyClicked(); });
    for (QLabel*& header : m_headers)
        header = new QLabel(m_table);
    m_headers[3]->setObjectName(QStringLiteral("ToothColumnHeader"));
    m_grid->addWidget(m_headers[0], 1, 0, Qt::AlignLeft);
    m_grid->addWidget(m_headers[1], 1, 1, 1, 2, Qt::AlignLeft);
    m_grid->addWidget(m_headers[2], 1, 3, 1, 2, Qt::AlignLeft);
    m_grid->addWidget(m_headers[3], 1, 5, 1, 2, Qt::AlignLeft);

    auto* stepRow = new QHBoxLayout();
    m_positionLabels[4] = new QLabel(m_groups[BothGroup]);
    m_positionLabels[5] = new QLabel(m_groups[BothGroup]);
    stepRow->addWidget(m_positionLabels[4], 0, Qt::AlignLeft);
    stepRow->addWidget(m_positionLabels[5], 0, Qt::AlignRight);
    both->addLayout(stepRow);
    m_stepSlider = new Slider(Qt::Horizontal, m_groups[BothGroup]);
    m_stepSlider->setObjectName(QStringLiteral("AlignerStepSlider"));
    m_stepSlider->setSingleStep(1);
    m_stepSlider->setPageStep(1);
    // Stays disabled until UpdateComponents finds steps to walk.
    m_stepSlider->setEnabled(false);
    both->addWidget(m_stepSlider);
    connect(m_stepSlider, &Slider::valueReported, this, [this](int step) { StepSliderValueChanged(step); });
    auto* arrows = new QHBoxLayout();
    m_previous = new QPushButton(m_groups[BothGroup]);
    m_previous->setObjectName(QStringLiteral("PreviousStepButton"));
    m_next = new QPushButton(m_groups[BothGroup]);
    m_next->setObjectName(QStringLiteral("NextStepButton"));
    arrows->addWidget(m_previous);
    arrows->addWidget(m_next);
    both->addLayout(arrows);
    connect(m_previous, &QPushButton::clicked, this, [this] { PreviousStepClicked(); });
    connect(m_next, &QPushButton::clicked, this, [this] { NextStepClicked(); });

    const auto buttonIn = [](QGroupBox* group, const char* name) {
        auto* button = new QPushButton(group);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    (new QGridLayout(m_groups[AcceptGroup]))->addWidget(m_accept = buttonIn(m_groups[AcceptGroup], "AcceptButton"));
    (new QGridLayout(m_groups[PrintGroup]))->addWidget(m_printPdf = buttonIn(m_groups[PrintGroup], "PrintPdfButton"));
    (new QVBoxLayout(m_groups[StrippingGroup]))
        ->addWidget(m_stripping = buttonIn(m_groups[StrippingGroup], "CalculateStrippingButton"));
    (new QVBoxLayout(m_groups[ProductionGroup]))
        ->addWidget(m_sendToClient = buttonIn(m_groups[ProductionGroup], "SendToClientButton"));
    connect(m_printPdf, &QPushButton::clicked, this, [this] { SavePDFStep(); });
    connect(m_stripping, &QPushButton::clicked, this, &AlignersTabWidget::CalculateToothDistances);
    // The slots are named as text and looked up at run time, so this file needs no declaration of
    // the main window's own class. A renamed slot would still compile and merely fail to connect.
    // Without a QMainWindow there is nobody to accept the aligners, so that group is hidden.
    if (auto* window = qobject_cast<QMainWindow*>(GetMainWindow())) {
        connect(m_accept, SIGNAL(clicked()), window, SLOT(AcceptAndUploadStrippedModel()));
        connect(m_sendToClient, SIGNAL(clicked()), window, SLOT(UploadModelForClientToCheck()));
    } else {
        m_groups[AcceptGroup]->hide();
    }
    // Kept for the laboratory's own use; nothing in the tab shows it. The stripping group stays
    // shown: nothing else fills the stripping values the report prints.
    m_groups[ProductionGroup]->hide();

    column->addWidget(m_groups[UpperGroup]);
    column->addWidget(m_groups[LowerGroup]);
    column->addWidget(m_groups[BothGroup], 1000);
    for (const int group : { AcceptGroup, PrintGroup, StrippingGroup, ProductionGroup })
        column->addWidget(m_groups[group]);
    m_outerArea->setWidget(content);
    m_outerArea->setWidgetResizable(true);
    auto* own = new QVBoxLayout(this);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(m_outerArea);
    // Has to come after every widget above is made, because it sets texts through the member
    // pointers without testing them.
    RetranslateUi();
    UpdateStepButtons();
}

// Sets every fixed text again, at construction and on each language change. The fourth header is
// left out on purpose: it carries the name of the selected object, which UpdateComponents fills
// in.
void AlignersTabWidget::RetranslateUi()
{
    // QT_TR_NOOP only marks the texts for the translation tools. The table keeps the source texts,
    // and tr looks them up on each call, so the static array survives a change of language.
    static const char* const kGroups[] = { QT_TR_NOOP("Upper jaw"), QT_TR_NOOP("Lower jaw"), QT_TR_NOOP("Both"),
        QT_TR_NOOP("Accepting aligners"), QT_TR_NOOP("Print treamtment progress"), QT_TR_NOOP("Stripping") };
    for (int i = 0; i < 6; ++i)
        m_groups[i]->setTitle(tr(kGroups[i]));
    m_groups[ProductionGroup]->setTitle(QStringLiteral("Production FTP"));
    for (int i = 0; i < 6; ++i)
        m_positionLabels[i]->setText(i % 2 ? tr("Final position") : tr("Initial position"));
    m_stripping->setText(tr("Calculate stripping"));
    m_accept->setText(tr("Accept"));
    m_next->setText(tr(">"));
    m_previous->setText(tr("<"));
    m_newLayout->setText(tr("New layout"));
    m_removeEmpty->setText(tr("Remove empty"));
    m_printPdf->setText(tr("Print PDF"));
    m_sendToClient->setText(QStringLiteral("Send to client for checking"));
    m_headers[0]->setText(tr("Step"));
    m_headers[1]->setText(tr("Upper"));
    m_headers[2]->setText(tr("Lower"));
}

// Qt sends LanguageChange when a translator is installed or removed. The base class still gets
// every event, this one included.
void AlignersTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

// A scene that is not null implies a study, so the handlers below test the scene once and then use
// GetStudy() without a test of its own.
Geometry::Geometry* AlignersTabWidget::Scene() const
{
    return GetStudy() ? GetStudy()->GetCurrentGeometry() : nullptr;
}

Geometry::GeometryObject* AlignersTabWidget::SelectedTooth() const
{
    Geometry::Geometry* scene = Scene();
    const Geometry::GeometryObject* selected
        = scene ? Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject() : nullptr;
    if (!selected || selected->IsAttachment() || !Geometry::GeometryObjectTypes::IsToothType(selected->GetType()))
        return nullptr;
    // The table re-keys the tooth's placements; the scene hands out its selection read-only.
    return const_cast<Geometry::GeometryObject*>(selected);
}

void AlignersTabWidget::FillStepList(ListWidget* list, bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const auto& names = Names(*scene, upper);
    // A list as long as the map is kept as it is, names and all, so that its current row stays.
    if (list->count() == static_cast<int>(names.size()))
        return;
    list->setUpdatesEnabled(false);
    // Clearing and filling would otherwise report row changes, and JawListCurrentRowChanged would
    // send passing rows, such as -1 for the emptied list, to the scene.
    const QSignalBlocker blocker(list);
    list->clear();
    for (const auto& [position, name] : names) {
        auto* item = new QListWidgetItem(QString::fromStdWString(name), list);
        // The map key travels with the item, since the row gives just its rank.
        item->setData(Qt::UserRole, position);
    }
    list->setUpdatesEnabled(true);
}

// Gives the slider one value per position: five names make the range 0 to 4. When the maximum
// already fits, nothing is touched and the user's value stays; a new count starts again at the
// first position. With no names the old range is kept, as 0 to -1 would be no range.
void AlignersTabWidget::UpdateJawSliderRange(Slider* slider, bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const auto& names = Names(*scene, upper);
    if (names.empty() || slider->maximum() == static_cast<int>(names.size()) - 1)
        return;
    slider->setRange(0, static_cast<int>(names.size()) - 1);
    slider->setValue(0);
    slider->repaint();
}

// The order matters. The base class hears of the study first because Scene() reaches the scene
// through it, and the lists are filled before the sliders because a value the slider reports
// selects a row that must exist by then.
void AlignersTabWidget::UpdateComponents(Studies::Study* study)
{
    TabVisibility::SetStudy(study);
    FillStepList(m_lists[0], true);
    FillStepList(m_lists[1], false);
    UpdateJawSliderRange(m_jawSliders[0], true);
    UpdateJawSliderRange(m_jawSliders[1], false);
    Geometry::Geometry* scene = Scene();
    if (const Geometry::GeometryObject* selected
        = scene ? Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject() : nullptr)
        m_headers[3]->setText(QString::fromStdWString(selected->GetDisplayName()));
    RebuildStepTable();
    // Disabled first and enabled again only if there is something to walk: stored index pairs, or
    // positions in both jaws. Positions in one jaw alone are not enough without pairs.
    m_stepSlider->setEnabled(false);
    if (scene
        && (!Geometry::ParametersOf(*scene).GetParameters().alignerIndexPairs.empty()
            || (!Names(*scene, true).empty() && !Names(*scene, false).empty()))) {
        // Puts the slider back on the scene's own step. A value outside the range, such as -1 for
        // no common step, is bounded by the slider.
        m_stepSlider->setValue(Geometry::ObjectSceneOf(scene)->GetStageIndex(0));
        m_stepSlider->setEnabled(true);
    }
}

void AlignersTabWidget::ClearAligners()
{
    for (ListWidget* list : m_lists) {
        // Keeps the emptied list from reporting row -1, which would be written to the scene as the
        // jaw's stage.
        const QSignalBlocker blocker(list);
        list->clear();
    }
    RemoveStepTable();
    m_previous->setEnabled(false);
    m_next->setEnabled(false);
}

// Sends the new row of one jaw to the scene, with the other jaw's stage and the common step passed
// back as they are. Stage index 1 is the upper jaw, 2 the lower and 0 the common step. With no
// current row the stage sent is -1.
void AlignersTabWidget::JawListCurrentRowChanged(bool upper)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    const int row = m_lists[upper ? 0 : 1]->currentRow();
    const int upperStage = upper ? row : Geometry::ObjectSceneOf(scene)->GetStageIndex(1);
    const int lowerStage = upper ? Geometry::ObjectSceneOf(scene)->GetStageIndex(2) : row;
    Geometry::AppliancesOf(*scene).SetAlignerDisplay(Geometry::ObjectSceneOf(scene)->IsStageMode(),
        upperStage, lowerStage, Geometry::ObjectSceneOf(scene)->GetStageIndex(0));
    {
        Slider* slider = m_jawSliders[upper ? 0 : 1];
        // The slider only follows here. Were it to report its value, it would select a row in the
        // list that is just being handled.
        const QSignalBlocker blocker(slider);
        slider->setValue(row);
    }
    Geometry::UpdateSoftTissueMovementUnrecorded(*scene, true, true);
    GetStudy()->Repaint();
}

// Runs on any click on an item, even on the row that is already current and so reports no change.
// When the row does change, that is reported first, on the press, so the stages read here already
// include it. Passing -1 as the common step is what releases the jaws from it.
void AlignersTabWidget::JawListItemClicked()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // A position picked by hand: each jaw shows its own again.
    Geometry::AppliancesOf(*scene).SetAlignerDisplay(Geometry::ObjectSceneOf(scene)->IsStageMode(),
        Geometry::ObjectSceneOf(scene)->GetStageIndex(1), Geometry::ObjectSceneOf(scene)->GetStageIndex(2),
        -1);
    GetStudy()->Repaint();
}

// Drops the common step with -1 before the row is changed. JawListCurrentRowChanged then passes on
// the step it finds in the scene, and also does the soft tissue update and the repaint that are
// not done here.
void AlignersTabWidget::JawSliderMoved(bool upper, int value)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::AppliancesOf(*scene).SetAlignerDisplay(Geometry::ObjectSceneOf(scene)->IsStageMode(),
        upper ? value : Geometry::ObjectSceneOf(scene)->GetStageIndex(1),
        upper ? Geometry::ObjectSceneOf(scene)->GetStageIndex(2) : value, -1);
    m_lists[upper ? 0 : 1]->setCurrentRow(value);
}

// Brings both jaws, the table marks, the arrows and the scene to one common step. It may run again
// for the same step, as StepLabelClicked does, because it clears the old marks before it sets new
// ones.
void AlignersTabWidget::StepSliderValueChanged(int step)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // A jaw with fewer positions waits at its last one. At step 7, with slider maxima 4 and 9, the
    // upper jaw shows 4 and the lower 7.
    const int upper = std::min(step, m_jawSliders[0]->maximum());
    const int lower = std::min(step, m_jawSliders[1]->maximum());
    int tooth = 0;
    if (const Geometry::GeometryObject* selected
        = Geometry::ObjectSceneOf(scene)->GetSelectedGeometryObject()) {
        // The selected object's position at this step, its last one when the step lies past the
        // end. With indices 0, 0, 1, 2, step 2 gives 1 and step 6 gives 2. An object without
        // indices keeps 0.
        const std::vector<int> indices
            = Geometry::GetAlignerMatrixIndices(selected->GetMoveableParameters().alignerMatrices);
        if (!indices.empty())
            tooth = step >= 0 && step < static_cast<int>(indices.size()) ? indices[static_cast<std::size_t>(step)]
                                                                          : indices.back();
    }
    // Set before the scene is updated at the end: a value reported here passes through the jaw's
    // list into the scene, and the last SetAlignerDisplay reads the jaw stages back from there.
    m_jawSliders[0]->setValue(upper);
    m_jawSliders[1]->setValue(lower);

    for (MyLabel* label : m_stepLabels)
        Highlight(label, "");
    for (Column& column : m_columns)
        for (auto& cell : column)
            Highlight(cell.second, "");
    // Step 0 leaves the table unmarked, and so does a step without a label. The bound also guards
    // the index into m_stepLabels.
    if (step > 0 && step < static_cast<int>(m_stepLabels.size())) {
        MyLabel* label = m_stepLabels[static_cast<std::size_t>(step)];
        m_tableArea->ensureWidgetVisible(label, 50, 50);
        Highlight(label, "CurrentAlignerStepMiddle");
        const int values[3] = { upper, lower, tooth };
        for (int c = 0; c < 3; ++c) {
            Column& column = m_columns[c];
            // A column with no row for this step is left unmarked.
            if (static_cast<int>(column.size()) < step + 1)
                continue;
            int checked = -1;
            // A position is found by counting checked boxes, since an unchecked row adds none.
            // With rows 0, 1 and 3 checked, the value 2 is reached at row 3, whose label is
            // marked; the unchecked row 2 is passed over without raising the count.
            for (auto& cell : column)
                if (cell.first->isChecked() && ++checked == values[c]) {
                    Highlight(cell.second, "CurrentAlignerStepSide");
                    break;
                }
        }
    }
    UpdateStepButtons();
    // The slider's own value is sent rather than the argument, so the scene gets a step within the
    // slider's range. The jaw stages are passed back unchanged.
    Geometry::AppliancesOf(*scene).SetAlignerDisplay(Geometry::ObjectSceneOf(scene)->IsStageMode(),
        Geometry::ObjectSceneOf(scene)->GetStageIndex(1), Geometry::ObjectSceneOf(scene)->GetStageIndex(2),
        m_stepSlider->value());
    m_tableArea->repaint();
    Geometry::NotificationsOf(*scene).NotifyRepaint();
}

// The style sheet picks its rule by object name, and Qt does not apply it again when the name
// changes, hence unpolish and polish. An empty name takes the mark away.
void AlignersTabWidget::Highlight(QWidget* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// An arrow is enabled only if there is a step in its direction. In a range of 0 to 3, value 0
// leaves just the next arrow and value 3 just the previous one; a maximum of 0 disables both.
void AlignersTabWidget::UpdateStepButtons()
{
    const int value = m_stepSlider->value();
    const int maximum = m_stepSlider->maximum();
    m_previous->setEnabled(maximum > 0 && value > 0);
    m_next->setEnabled(maximum > 0 && value < maximum);
}

// Moves the slider and nothing else; the jaws, table and scene follow from the value it reports.
// NextStepClicked works the same way.
void AlignersTabWidget::PreviousStepClicked()
{
    if (m_stepSlider->value() > 0)
        m_stepSlider->setValue(m_stepSlider->value() - 1);
}

void AlignersTabWidget::NextStepClicked()
{
    if (m_stepSlider->value() < m_stepSlider->maximum())
        m_stepSlider->setValue(m_stepSlider->value() + 1);
}

// Reads the step from the label's text. A null label or a text that is not a whole number leaves
// ok false, and the click does nothing.
void AlignersTabWidget::StepLabelClicked(MyLabel* label)
{
    bool ok = false;
    const int step = label ? label->text().toInt(&ok, 10) : 0;
    if (!ok)
        return;
    m_stepSlider->setValue(step);
    // Called directly because setValue changes nothing when the slider already stands on this
    // step. If a jaw was moved by hand while the slider stood at 3, a click on label 3 still
    // brings both jaws back to step 3.
    StepSliderValueChanged(step);
}

void AlignersTabWidget::visibilityChangedSlot(bool visible)
{
    // Every tab but the one shown hears false; only a change of this tab's own state counts.
    const bool changed = visible != IsTabVisible();
    TabVisibility::visibilityChangedSlot(visible);
    Geometry::Geometry* scene = Scene();
    if (!scene || !changed)
        return;
    if (visible) {
        Geometry::SetSetupStepUnrecorded(*scene, 0);
        // Turns the stage mode on with what the tab's own widgets show, so the scene agrees with
        // the lists and the slider again after other tabs were in use. A list without a current
        // row gives -1.
        Geometry::AppliancesOf(*scene).SetAlignerDisplay(
            true, m_lists[0]->currentRow(), m_lists[1]->currentRow(), m_stepSlider->value());
        Geometry::DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Aligners);
    } else {
        // Turns off the stage mode alone: the three stage indices are read from the scene and
        // written back unchanged. The work mode is set when the tab is shown and is not reset
        // here.
        Geometry::AppliancesOf(*scene).SetAlignerDisplay(false,
            Geometry::ObjectSceneOf(scene)->GetStageIndex(1),
            Geometry::ObjectSceneOf(scene)->GetStageIndex(2),
            Geometry::ObjectSceneOf(scene)->GetStageIndex(0));
    }
    m_outerArea->setVisible(visible);
    m_outerArea->repaint();
    GetStudy()->ComponentsChanged();
    GetStudy()->Repaint();
}

} // namespace Zelk::Components
