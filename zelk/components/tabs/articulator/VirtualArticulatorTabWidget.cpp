/*
 * Builds the tab's controls and keeps them in step with the current model's scene in both
 * directions. UpdateComponents() copies the scene's state into the widgets; the slots look the
 * scene up again through Scene() and pass the user's input to its parts, such as ArticulatorOf or
 * CephalometryOf. Filling a widget can raise the same signals as a user's edit, so three
 * m_updating flags and local signal blockers keep a refresh from being written back. The rows of
 * the object list carry no ids: RefreshObjectList() lays down the order, groups and then objects,
 * by which ItemChanged() and currentRowChanged() find the item again.
 */
#include "zelk/components/tabs/articulator/VirtualArticulatorTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabs/articulator/ArticulatorAnimationWidget.h"
#include "zelk/components/controls/ComboBox.h"
#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/controls/ReadableColour.h"
#include "zelk/components/controls/SpinBox.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneMeasurementModes.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"
#include "zelk/zebris/JawMotionData.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace Zelk::Components {

namespace {

// Used in two places that belong together: RetranslateUi() shows the Duzirurud button only if the
// scene holds an object of this type, and DuzirurudClickedSlot() takes the condyle points from
// that object.
constexpr int kDeviceType = 513;

// A value box with its unit and a filler, as one row.
QHBoxLayout* ValueRow(QWidget* box, QLabel* unit, int stretch)
{
    auto* row = new QHBoxLayout();
    row->addWidget(box);
    row->addWidget(unit);
    row->addStretch(stretch);
    return row;
}

// The range is set before the value, so the starting 0.0 must lie inside it; the ranges used in
// this tab all include 0. Connecting the box to a slot is left to the constructor.
DoubleSpinBox* ValueBox(QWidget* parent, double low, double high, double step)
{
    auto* box = new DoubleSpinBox(parent);
    box->setRange(low, high);
    box->setSingleStep(step);
    box->SetValue(0.0);
    return box;
}

// The jaw-motion recording the scene names, or null when its index lies beyond the list (the index
// comes from the study file).
const std::vector<Zebris::JawMotionSample>* SelectedRecording(const Geometry::Geometry& scene)
{
    // The null test on the data comes first because the size is read through it. With 3 recordings
    // the indices 0 to 2 give a pointer, while -1 and 3 give null. The pointer leads into the
    // scene's own list, so it is for immediate use and not for keeping.
    const auto& data = ArticulatorOf(scene).GetJawMotionData();
    const int index = ArticulatorOf(scene).GetArticulator().jawMotionIndex;
    if (!data || index < 0 || index >= static_cast<int>(data->recordings.size()))
        return nullptr;
    return &data->recordings[static_cast<std::size_t>(index)];
}

} // namespace

// Works in three stages whose order matters: the widgets are created from top to bottom of the
// tab, then the signals are connected, and last RetranslateUi() fills in the texts. That last call
// writes to the labels, buttons and groups, so they must all exist by then.
VirtualArticulatorTabWidget::VirtualArticulatorTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 17)
{
    setObjectName(QStringLiteral("VirtualArticulator"));
    setMinimumSize(150, 100);
    // The step sizes are read once, here. The boxes keep them for the life of the tab, since a
    // refresh sets values and enabled states but not steps.
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const double rotationStep = settings.GetRotationStep();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(GetContentsMargins());
    layout->setSpacing(GetSpacing());

    m_pick = new QPushButton(this);
    m_done = new QPushButton(this);
    for (QPushButton* button : { m_pick, m_done }) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setEnabled(false);
        button->hide();
        layout->addWidget(button, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
    // The unit labels are made ahead of the rows because ValueRow() and the eminence groups take
    // them ready-made. Entries 0 to 2 go to the three rotation rows, 3 to the right and 4 to the
    // left eminence group; RetranslateUi() gives all five the same text.
    for (QLabel*& label : m_degreeLabels)
        label = new QLabel(this);
    m_protrusionLabel = new QLabel(this);
    layout->addWidget(m_protrusionLabel, 0, Qt::AlignTop);
    m_protrusion = ValueBox(this, -20.0, 20.0, settings.GetTranslationStep());
    m_mmLabel = new QLabel(this);
    layout->addLayout(ValueRow(m_protrusion, m_mmLabel, 10000));
    m_rotationLabel = new QLabel(this);
    layout->addWidget(m_rotationLabel, 0, Qt::AlignTop);
    m_rotation = ValueBox(this, -20.0, 20.0, rotationStep);
    layout->addLayout(ValueRow(m_rotation, m_degreeLabels[0], 10000));
    m_aroundRight = new QRadioButton(this);
    layout->addWidget(m_aroundRight, 0, Qt::AlignTop);
    m_rightRotation = ValueBox(this, -20.0, 20.0, rotationStep);
    layout->addLayout(ValueRow(m_rightRotation, m_degreeLabels[1], 10000));
    m_aroundLeft = new QRadioButton(this);
    layout->addWidget(m_aroundLeft, 0, Qt::AlignTop);
    m_leftRotation = ValueBox(this, -20.0, 20.0, rotationStep);
    m_leftRotation->setEnabled(false);
    layout->addLayout(ValueRow(m_leftRotation, m_degreeLabels[2], 10000));

    // The sample chooser is built but not shown.
    m_examineLabel = new QLabel(this);
    m_examineLabel->hide();
    layout->addWidget(m_examineLabel, 0, Qt::AlignTop);
    // The spin box and the combo share this parent, so hiding it hides both. They must still be
    // created: UpdateComponents() writes the sample number and the recording names into them, and
    // their slots read them back.
    auto* examine = new QWidget(this);
    auto* examineRow = new QHBoxLayout(examine);
    m_examine = new SpinBox(examine);
    m_examine->setRange(0, 9999);
    m_examine->setEnabled(false);
    m_examineCombo = new QComboBox(examine);
    m_examineCombo->setEnabled(false);
    examineRow->addWidget(m_examine);
    examineRow->addWidget(new QLabel(examine));
    examineRow->addWidget(m_examineCombo);
    examine->hide();
    layout->addWidget(examine, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout();
    m_duzirurud = new QPushButton(this);
    m_duzirurud->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_duzirurud->hide();
    m_showAnimation = new QPushButton(this);
    m_showAnimation->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_showAnimation->setEnabled(false);
    buttons->addWidget(m_duzirurud);
    buttons->addWidget(m_showAnimation);
    layout->addLayout(buttons);
    layout->setAlignment(buttons, Qt::AlignHCenter);

    // The group and the box are taken by reference to pointer, so the lambda sets the members
    // themselves. The unit label was created as a child of the tab; adding it to the layout of the
    // group moves it into the group.
    const auto eminence = [&](QGroupBox*& group, DoubleSpinBox*& box, QLabel* unit) {
        group = new QGroupBox(this);
        auto* row = new QHBoxLayout(group);
        box = ValueBox(group, 0.0, 60.0, rotationStep);
        row->addWidget(box);
        row->addWidget(unit);
        row->addStretch(1000);
        layout->addWidget(group, 0, Qt::AlignTop);
    };
    eminence(m_rightEminenceGroup, m_rightEminence, m_degreeLabels[3]);
    eminence(m_leftEminenceGroup, m_leftEminence, m_degreeLabels[4]);

    // The two picture groups: a picture box, then the place boxes at their grid cells.
    const auto pictureGroup = [&](GroupBox*& group, ComboBox*& combo, DoubleSpinBox** boxes, QLabel** labels,
                                  int count, const int (*cells)[2], const double* limits) {
        // Each entry of cells is the row and column of a value box, and its label goes one column
        // to the left: a box in column 3 has its label in column 2, one in column 1 has it in
        // column 0. For the lateral rotation, cell (1, 1) puts the label at (1, 0), and the limit
        // 360 gives the range -360 to 360. The combo spans columns 0 and 1 of row 0, so a new
        // place box must not use those cells.
        group = new GroupBox(this);
        auto* content = new QWidget(group);
        auto* grid = new QGridLayout(content);
        for (int column = 0; column < 4; ++column)
            grid->setColumnStretch(column, column == 2 ? 1 : 3);
        combo = new ComboBox(content);
        combo->setEnabled(false);
        grid->addWidget(combo, 0, 0, 1, 2);
        for (int i = 0; i < count; ++i) {
            labels[i] = new QLabel(content);
            boxes[i] = ValueBox(content, -limits[i], limits[i], 1.0);
            boxes[i]->setEnabled(false);
            const int row = cells[i][0], column = cells[i][1];
            if (column == 3) {
                labels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                grid->addWidget(labels[i], row, 2);
            } else {
                grid->addWidget(labels[i], row, 0);
            }
            grid->addWidget(boxes[i], row, column);
        }
        auto* box = new QVBoxLayout(group);
        box->addWidget(content);
        group->SetContentWidget(content);
        group->SetExpanded(false);
        layout->addWidget(group, 0, Qt::AlignTop);
    };
    // Lateral: y at (0, 3), z at (1, 3), rotation at (1, 1). Frontal: x (0, 3), y (1, 3), z (2, 3),
    // rotation (1, 1).
    static const int lateralCells[3][2] = { { 0, 3 }, { 1, 3 }, { 1, 1 } };
    static const double lateralLimits[3] = { 200.0, 200.0, 360.0 };
    pictureGroup(m_xrayGroup, m_xray, m_xrayBoxes, m_xrayLabels, 3, lateralCells, lateralLimits);
    static const int frontalCells[4][2] = { { 0, 3 }, { 1, 3 }, { 2, 3 }, { 1, 1 } };
    static const double frontalLimits[4] = { 200.0, 200.0, 200.0, 360.0 };
    pictureGroup(m_frontXrayGroup, m_frontXray, m_frontXrayBoxes, m_frontXrayLabels, 4, frontalCells, frontalLimits);

    m_objects = new ListWidget(this);
    m_objects->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_objects->setMinimumHeight(50);
    m_objects->setMaximumHeight(5000);
    m_objects->hide();
    m_objects->setEnabled(false);
    layout->addWidget(m_objects, 5000);
    // The empty widget has the same stretch as the list, while the rows above have none. It takes
    // up spare height, which keeps those rows together at the top even when the list is hidden.
    layout->addWidget(new QWidget(this), 5000);

    // Connected only after the boxes have received their ranges and starting values, so nothing
    // set during construction reaches a slot.
    connect(m_pick, &QPushButton::clicked, this, &VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot);
    connect(m_done, &QPushButton::clicked, this, &VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot);
    const auto value = [this](DoubleSpinBox* box, void (VirtualArticulatorTabWidget::*slot)(double)) {
        connect(box, &DoubleSpinBox::valueReported, this, slot);
    };
    value(m_protrusion, &VirtualArticulatorTabWidget::BoothCondyleProtrusionValueChangedSlot);
    value(m_rotation, &VirtualArticulatorTabWidget::RotationAngleChangedSlot);
    value(m_rightRotation, &VirtualArticulatorTabWidget::RightCondyleRotationAngleChangedSlot);
    value(m_leftRotation, &VirtualArticulatorTabWidget::LeftCondyleRotationAngleChangedSlot);
    value(m_rightEminence, &VirtualArticulatorTabWidget::RightCondyleEmminenceAngleChangedSlot);
    value(m_leftEminence, &VirtualArticulatorTabWidget::LeftCondyleEmminenceAngleChangedSlot);
    // The position in the array decides the meaning of a box: lateral 0 to 2 are y, z and
    // rotation, frontal 0 to 3 are x, y, z and rotation. RefreshPictures() fills the boxes by the
    // same positions, so a change of order has to be made in both places.
    value(m_xrayBoxes[0], &VirtualArticulatorTabWidget::XRayImagePositionYChangedSlot);
    value(m_xrayBoxes[1], &VirtualArticulatorTabWidget::XRayImagePositionZChangedSlot);
    value(m_xrayBoxes[2], &VirtualArticulatorTabWidget::XRayImageRotationChangedSlot);
    value(m_frontXrayBoxes[0], &VirtualArticulatorTabWidget::FrontXRayImagePositionXChangedSlot);
    value(m_frontXrayBoxes[1], &VirtualArticulatorTabWidget::FrontXRayImagePositionYChangedSlot);
    value(m_frontXrayBoxes[2], &VirtualArticulatorTabWidget::FrontXRayImagePositionZChangedSlot);
    value(m_frontXrayBoxes[3], &VirtualArticulatorTabWidget::FrontXRayImageRotationChangedSlot);
    connect(m_aroundRight, &QRadioButton::clicked, this, &VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot);
    connect(m_aroundLeft, &QRadioButton::clicked, this, &VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot);
    connect(m_examine, &SpinBox::valueReported, this, &VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot);
    connect(m_examineCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &VirtualArticulatorTabWidget::HandleSelectionChanged);
    connect(m_duzirurud, &QPushButton::clicked, this, &VirtualArticulatorTabWidget::DuzirurudClickedSlot);
    connect(m_showAnimation, &QPushButton::clicked, this, &VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot);
    connect(m_xray, &ComboBox::indexReported, this, &VirtualArticulatorTabWidget::XRayImageCurrentIndexChangedSlot);
    connect(m_frontXray, &ComboBox::indexReported, this,
        &VirtualArticulatorTabWidget::FrontXRayImageCurrentIndexChangedSlot);
    connect(m_objects, &QListWidget::itemChanged, this, &VirtualArticulatorTabWidget::ItemChanged);
    connect(m_objects, &QListWidget::currentRowChanged, this, &VirtualArticulatorTabWidget::currentRowChanged);
    RetranslateUi();
}

// The dialog is created without a parent, so Qt does not delete it together with the tab. Deleting
// a null pointer is harmless if it was never opened.
VirtualArticulatorTabWidget::~VirtualArticulatorTabWidget() { delete m_animation; }

// Null both without a study and when the study has no current model, so one test in the callers
// covers the two cases. The lookup is made anew on every call, which keeps the slots on the model
// that is current at that moment.
Geometry::Geometry* VirtualArticulatorTabWidget::Scene() const
{
    Studies::Study* study = GetStudy();
    return study ? study->GetCurrentGeometry() : nullptr;
}

// Runs at construction, on a language change, at each refresh that finds a scene and after a click
// on the Duzirurud button. The last two matter because the text and visibility of that button
// depend on the scene and not only on the language.
void VirtualArticulatorTabWidget::RetranslateUi()
{
    m_pick->setText(tr("Pick condyle points"));
    m_done->setText(QStringLiteral(" %1 ").arg(tr("Done")));
    m_rotationLabel->setText(tr("Rotation around condyles"));
    m_aroundRight->setText(tr("Rotation around right condyle"));
    m_aroundLeft->setText(tr("Rotation around left condyle"));
    m_protrusionLabel->setText(tr("Protrusion"));
    m_examineLabel->setText(tr("Articulator examine"));
    m_rightEminenceGroup->setTitle(tr("Right condyle eminence angle"));
    m_leftEminenceGroup->setTitle(tr("Left condyle eminence angle"));
    m_xrayGroup->setTitle(tr("XRay picture"));
    m_frontXrayGroup->setTitle(tr("Front XRay picture"));
    m_showAnimation->setText(tr("Show animation"));
    for (QLabel* label : m_degreeLabels)
        label->setText(tr("degrees"));
    m_mmLabel->setText(tr("mm"));
    const QString lateral[3] = { tr("x"), tr("z"), tr("Rotation") };
    for (int i = 0; i < 3; ++i)
        m_xrayLabels[i]->setText(lateral[i]);
    const QString frontal[4] = { tr("x"), tr("y"), tr("z"), tr("Rotation") };
    for (int i = 0; i < 4; ++i)
        m_frontXrayLabels[i]->setText(frontal[i]);
    // Row 0 is the entry for no picture and the only translated one; the rows after it carry
    // picture names. The combos are empty until the first RefreshPictures(), hence the test of the
    // count.
    for (ComboBox* combo : { m_xray, m_frontXray })
        if (combo->count() > 0)
            combo->setItemText(0, tr("none"));
    // Hidden first, so that without a scene it stays hidden. The text names the mode a click leads
    // to: "Manual" while the device mode is on, "Duzirurud" while it is off.
    m_duzirurud->hide();
    if (const Geometry::Geometry* scene = Scene()) {
        m_duzirurud->setText(ParametersOf(*scene).GetParameters().duzirurud ? tr("Manual") : tr("Duzirurud"));
        m_duzirurud->setVisible(ItemsOf(*scene).GetGeometryObjectOfType(kDeviceType) != nullptr);
    }
}

void VirtualArticulatorTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void VirtualArticulatorTabWidget::CloseControls()
{
    // Clearing the list can report a change of the current row; the flag makes currentRowChanged()
    // ignore it, so closing the tab's controls does not alter the selection in the scene.
    m_updatingList = true;
    m_objects->clear();
    m_updatingList = false;
    m_objects->setEnabled(false);
    // Qt refuses to uncheck the checked button of an auto-exclusive set, so the exclusiveness is
    // lifted for the moment of unchecking and then restored. The slots listen to clicked, which
    // setChecked() does not emit, so the scene keeps its rotation side.
    for (QRadioButton* radio : { m_aroundRight, m_aroundLeft }) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*> { m_protrusion, m_rotation, m_rightRotation,
             m_leftRotation, m_examine, m_rightEminence, m_leftEminence, m_done, m_pick, m_xray, m_frontXray,
             m_showAnimation, m_examineCombo })
        control->setEnabled(false);
    for (DoubleSpinBox* box : m_xrayBoxes)
        box->setEnabled(false);
    for (DoubleSpinBox* box : m_frontXrayBoxes)
        box->setEnabled(false);
}

// The caller must have checked that jaw-motion data exists, since the pointer is used here without
// a test. It must also block the signals of the combo: clearing and refilling move its current
// index, which would otherwise reach HandleSelectionChanged().
void VirtualArticulatorTabWidget::FillExamineCombo(const Geometry::Geometry& scene)
{
    // The names belong to recordings by position alone, so recording 0 is shown as "Opening" and
    // recording 7 as "Chewing"; from index 8 on the text is "Unknown examine". QT_TR_NOOP only
    // marks the strings for the translation files, and tr() looks them up at each filling.
    static const char* const kNames[8] = { QT_TR_NOOP("Opening"), QT_TR_NOOP("Laterotrusion"),
        QT_TR_NOOP("Protrusion"), QT_TR_NOOP("Posselt Front"), QT_TR_NOOP("MVC"), QT_TR_NOOP("Chewing Right"),
        QT_TR_NOOP("Chewing Left"), QT_TR_NOOP("Chewing") };
    m_examineCombo->clear();
    const std::size_t count = ArticulatorOf(scene).GetJawMotionData()->recordings.size();
    for (std::size_t i = 0; i < count; ++i)
        m_examineCombo->addItem(i < 8 ? tr(kNames[i]) : tr("Unknown examine"));
}

void VirtualArticulatorTabWidget::UpdateComponents(Studies::Study* study)
{
    // While this is set, HandleSelectionChanged() returns at once, so that index changes made by
    // the refresh are not stored as the user's choice of recording.
    m_updatingExamine = true;
    // The qualified call is essential: SetStudy() of this class forwards to UpdateComponents(), so
    // an unqualified call would recurse without end. Scene() is asked only afterwards, when the
    // base class has been given the new study.
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = Scene();
    if (!scene) {
        CloseControls();
        m_duzirurud->hide();
        return;
    }
    const Geometry::ArticulatorState& a = ArticulatorOf(*scene).GetArticulator();
    if (ArticulatorOf(*scene).GetJawMotionData()) {
        const QSignalBlocker blocker(m_examineCombo);
        FillExamineCombo(*scene);
        m_examineLabel->setEnabled(true);
        // A recording index past the list (it comes from the study file) selects nothing.
        m_examineCombo->setCurrentIndex(SelectedRecording(*scene) ? a.jawMotionIndex : -1);
    } else {
        m_examineLabel->setEnabled(false);
    }
    m_showAnimation->setEnabled(true);
    RetranslateUi();
    RefreshObjectList(*scene);

    m_rotation->SetValue(a.openingAngle);
    m_rightRotation->SetValue(a.rightCondyleRotationAngle);
    m_leftRotation->SetValue(a.leftCondyleRotationAngle);
    m_protrusion->SetValue(a.condylesProtrusion);
    {
        // Blocked so that showing the stored sample does not run
        // ArticulatorExamineValueChangedSlot(), which would write a frame number back into the
        // scene in the middle of the refresh.
        const QSignalBlocker blocker(m_examine);
        m_examine->setValue(a.jawMotionSample);
    }
    m_leftEminence->SetValue(a.leftCondyleEminenceAngle);
    m_rightEminence->SetValue(a.rightCondyleEminenceAngle);

    // Either of the two condyle tools counts as picking, and the two buttons are always enabled in
    // opposition: Done while picking, Pick otherwise.
    const Geometry::PickTool tool = PickingOf(*scene).GetPickTool();
    const bool picking = tool == Geometry::PickTool::RightCondylePoint || tool == Geometry::PickTool::LeftCondylePoint;
    m_done->setEnabled(picking);
    m_pick->setEnabled(!picking);
    m_rotation->setEnabled(true);
    m_protrusion->setEnabled(true);
    // In rotateAround 2 stands for the right condyle and 1 for the left, the same numbers the two
    // radio slots send. Only the box of the chosen side can be edited. With another value, for
    // example 0, both boxes are closed and both radios must end up unchecked, which needs the
    // exclusiveness lifted as in CloseControls().
    m_rightRotation->setEnabled(a.rotateAround == 2);
    m_leftRotation->setEnabled(a.rotateAround == 1);
    m_aroundRight->setChecked(a.rotateAround == 2);
    m_aroundLeft->setChecked(a.rotateAround == 1);
    if (a.rotateAround != 1 && a.rotateAround != 2)
        for (QRadioButton* radio : { m_aroundRight, m_aroundLeft }) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
    m_rightEminence->setEnabled(true);
    m_leftEminence->setEnabled(true);
    RefreshPictures(*scene);
    m_updatingExamine = false;

    // Has to come last, because the code above enables the controls without regard to the model's
    // index. For the first model the number boxes therefore still show its values, but greyed out,
    // and the object list ends up empty.
    if (study->GetCurrentGeometryIndex() == 0)
        CloseControls();
}

void VirtualArticulatorTabWidget::RefreshObjectList(Geometry::Geometry& scene)
{
    // Groups first, then objects, each row ticked by the item's lower-jaw flag.
    struct Row {
        QString text;
        bool lower;
        bool hidden;
        bool group;
    };
    // The row number is later read back as a position in the groups followed by the objects.
    // Members of a group therefore get a row too and are merely hidden; leaving them out would
    // shift the rows behind them onto the wrong items.
    std::vector<Row> rows;
    for (Geometry::Moveable* item : ItemsOf(scene).GetGroups())
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(item))
            rows.push_back({ QString::fromStdWString(group->GetName()), group->GetMoveableParameters().lowerJaw,
                group->IsInGroup(), true });
    for (Geometry::Moveable* item : ItemsOf(scene).GetObjects())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(item))
            rows.push_back({ QString::fromStdWString(object->GetDisplayName()), object->GetMoveableParameters().lowerJaw,
                object->IsInGroup(), false });
    m_objects->setUpdatesEnabled(false);
    int current = -1;
    // The list is rebuilt only if the number of rows, a tick or a text differs; otherwise its
    // items are left as they are. With an equal count the current row is remembered before the
    // comparison, so it survives a rebuild too, while a changed count leaves it at -1, meaning no
    // current row.
    bool same = m_objects->count() == static_cast<int>(rows.size());
    if (same) {
        current = m_objects->currentRow();
        for (int i = 0; i < m_objects->count() && same; ++i) {
            const QListWidgetItem* item = m_objects->item(i);
            same = (item->checkState() == Qt::Checked) == rows[static_cast<std::size_t>(i)].lower
                && item->text() == rows[static_cast<std::size_t>(i)].text;
        }
    }
    m_updatingList = true;
    if (!same) {
        // The new items already belong to the list when their flags and ticks are set, so each
        // step would report itemChanged. ItemChanged() does not test m_updatingList; without this
        // blocker it would write lower-jaw flags into the scene during the refresh.
        const QSignalBlocker blocker(m_objects);
        m_objects->clear();
        for (const Row& row : rows) {
            auto* item = new QListWidgetItem(row.text, m_objects);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(row.lower ? Qt::Checked : Qt::Unchecked);
            if (row.group)
                item->setForeground(ReadableColour(QColor(255, 0, 0), m_objects->palette().color(QPalette::Base)));
            item->setHidden(row.hidden);
        }
    }
    // The blocker above has ended by now, so m_updatingList has to be still set here. Example: of
    // 4 rows row 2 is current and the tick of row 0 has changed; the list is rebuilt, row 2
    // becomes current again, and the flag stops currentRowChanged() from selecting it in the scene
    // anew.
    m_objects->setCurrentRow(current);
    m_updatingList = false;
    m_objects->setEnabled(DisplayOf(scene).IsEditingAllowed());
    m_objects->setUpdatesEnabled(true);
}

void VirtualArticulatorTabWidget::RefreshPictures(const Geometry::Geometry& scene)
{
    const Geometry::GeometryParameters& p = ParametersOf(scene).GetParameters();
    // GetStudy() is used without a test, so this may run only with a study set; UpdateComponents()
    // gets here only after Scene() has found a model.
    const std::vector<Images::InternalImage*> pictures = GetStudy()->GetInternalImageList(false, QString(), false);
    m_updatingXRay = true;
    // The scene counts pictures from 0 and uses -1 for none, while the combo has "none" in row 0,
    // so the row is the index plus 1: picture 4 is row 5. A null picture still gets an empty row,
    // because skipping it would shift the numbers of those after it. The place boxes are open only
    // while a picture is chosen.
    const auto fill = [&](ComboBox* combo, int index, DoubleSpinBox* const* boxes, const float* values, int count) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        combo->addItem(tr("none"));
        for (const Images::InternalImage* picture : pictures)
            combo->addItem(picture ? QString::fromStdWString(picture->GetName()) : QString());
        combo->setEnabled(true);
        combo->setCurrentIndex(index + 1);
        for (int i = 0; i < count; ++i) {
            boxes[i]->setEnabled(index + 1 != 0);
            boxes[i]->SetValue(values[i]);
        }
    };
    // The lateral boxes show y, z, rotation; the frontal ones x, y, z, rotation.
    fill(m_xray, p.xrayIndex, m_xrayBoxes, p.xrayPlacement, 3);
    // The stored placement has y first and x second, so the first two are exchanged for the boxes.
    // Stored values 5, 7, 9, 30 appear as x 7, y 5, z 9 and rotation 30.
    const float frontal[4] = { p.frontXrayPlacement[1], p.frontXrayPlacement[0], p.frontXrayPlacement[2],
        p.frontXrayPlacement[3] };
    fill(m_frontXray, p.frontXrayIndex, m_frontXrayBoxes, frontal, 4);
    m_updatingXRay = false;
}

// Without a study only the base class handles the change. Otherwise the picks are ended before the
// study learns that the tab has been left, and on entering, the work mode is put back to Default
// before GeometryChanged() is called. A comparison study is not told whether the tab is active.
void VirtualArticulatorTabWidget::visibilityChangedSlot(bool visible)
{
    TabVisibility::visibilityChangedSlot(visible);
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    Geometry::Geometry* scene = Scene();
    // Leaving the tab ends its own condyle picks; another tab's tool is left alone, and a tab
    // switch without picks records nothing.
    if (!visible && scene) {
        const Geometry::PickTool tool = PickingOf(*scene).GetPickTool();
        if (tool == Geometry::PickTool::RightCondylePoint || tool == Geometry::PickTool::LeftCondylePoint)
            Geometry::CancelCondylePoints(*scene);
    }
    if (!study->IsComparison())
        study->SetArticulatorTabActive(visible);
    if (visible && scene) {
        DisplayOf(*scene).SetWorkMode(Geometry::WorkMode::Default);
        study->GeometryChanged();
    }
}

// Generates the slots that do nothing but pass one number on. Part is the accessor that picks the
// part of the scene and Call is its setter; the double of the box is narrowed to the float the
// setter is given. Without a scene the value is dropped.
#define ZELK_ARTICULATOR_VALUE(Slot, Part, Call)                                                             \
    void VirtualArticulatorTabWidget::Slot(double value)                                                     \
    {                                                                                                        \
        if (Geometry::Geometry* scene = Scene())                                                             \
            Part(*scene).Call(static_cast<float>(value));                                                    \
    }
// The lateral picture is placed through CephalometryOf and the frontal one through ArticulatorOf,
// although both have their boxes in this tab and are read back from the same parameters in
// RefreshPictures().
ZELK_ARTICULATOR_VALUE(BoothCondyleProtrusionValueChangedSlot, ArticulatorOf, SetBothCondylesProtrusion)
ZELK_ARTICULATOR_VALUE(RotationAngleChangedSlot, ArticulatorOf, SetArticulatorRotationAngle)
ZELK_ARTICULATOR_VALUE(RightCondyleRotationAngleChangedSlot, ArticulatorOf, SetRightCondyleRotationAngle)
ZELK_ARTICULATOR_VALUE(LeftCondyleRotationAngleChangedSlot, ArticulatorOf, SetLeftCondyleRotationAngle)
ZELK_ARTICULATOR_VALUE(RightCondyleEmminenceAngleChangedSlot, ArticulatorOf, SetRightCondyleEminenceAngle)
ZELK_ARTICULATOR_VALUE(LeftCondyleEmminenceAngleChangedSlot, ArticulatorOf, SetLeftCondyleEminenceAngle)
ZELK_ARTICULATOR_VALUE(XRayImagePositionYChangedSlot, CephalometryOf, SetXRayPositionY)
ZELK_ARTICULATOR_VALUE(XRayImagePositionZChangedSlot, CephalometryOf, SetXRayPositionZ)
ZELK_ARTICULATOR_VALUE(XRayImageRotationChangedSlot, CephalometryOf, SetXRayRotation)
ZELK_ARTICULATOR_VALUE(FrontXRayImagePositionXChangedSlot, ArticulatorOf, SetFrontXRayPictureX)
ZELK_ARTICULATOR_VALUE(FrontXRayImagePositionYChangedSlot, ArticulatorOf, SetFrontXRayPictureY)
ZELK_ARTICULATOR_VALUE(FrontXRayImagePositionZChangedSlot, ArticulatorOf, SetFrontXRayPictureZ)
ZELK_ARTICULATOR_VALUE(FrontXRayImageRotationChangedSlot, ArticulatorOf, SetFrontXRayPictureRotation)
#undef ZELK_ARTICULATOR_VALUE

void VirtualArticulatorTabWidget::RotateAroundRightCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* scene = Scene())
        ArticulatorOf(*scene).SetArticulatorRotateAround(2, nullptr);
}

void VirtualArticulatorTabWidget::RotateAroundLeftCondyleClickedSlot(bool)
{
    if (Geometry::Geometry* scene = Scene())
        ArticulatorOf(*scene).SetArticulatorRotateAround(1, nullptr);
}

void VirtualArticulatorTabWidget::PickCondylePointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        PickingOf(*scene).StartCondylePoints();
}

// Done does the same as leaving the tab in visibilityChangedSlot() during a pick: both end it
// through CancelCondylePoints().
void VirtualArticulatorTabWidget::CancelPickCondylePointsButtonClickedSlot()
{
    if (Geometry::Geometry* scene = Scene())
        Geometry::CancelCondylePoints(*scene);
}

void VirtualArticulatorTabWidget::ArticulatorExamineValueChangedSlot(int value)
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The box accepts 0 to 9999 whatever the length of the recording, so the bound is enforced
    // here. With 500 samples 499 passes and 500 falls back to 0, as does any value when no valid
    // recording is selected. The blocker keeps the correction of the box from calling this slot a
    // second time.
    if (ArticulatorOf(*scene).GetJawMotionData()) {
        const auto* recording = SelectedRecording(*scene);
        if (!recording || value >= static_cast<int>(recording->size())) {
            value = 0;
            const QSignalBlocker blocker(m_examine);
            m_examine->setValue(0);
        }
    }
    ArticulatorOf(*scene).SetArticulatorExamineFrame(value);
}

void VirtualArticulatorTabWidget::HandleSelectionChanged(int)
{
    if (m_updatingExamine)
        return;
    if (Geometry::Geometry* scene = Scene())
        ArticulatorOf(*scene).SetJawMotionIndex(m_examineCombo->currentIndex());
}

void VirtualArticulatorTabWidget::XRayImageCurrentIndexChangedSlot(int value)
{
    if (m_updatingXRay)
        return;
    // Undoes the shift made in RefreshPictures(): row 0, "none", becomes -1 and row 1 becomes
    // picture 0. The frontal slot below does the same.
    if (Geometry::Geometry* scene = Scene())
        CephalometryOf(*scene).SetXRayIndex(value - 1, true, nullptr);
}

void VirtualArticulatorTabWidget::FrontXRayImageCurrentIndexChangedSlot(int value)
{
    if (m_updatingXRay)
        return;
    if (Geometry::Geometry* scene = Scene())
        ArticulatorOf(*scene).SetFrontXRayPictureIndex(value - 1);
}

void VirtualArticulatorTabWidget::ItemChanged(QListWidgetItem* item)
{
    Geometry::Geometry* scene = Scene();
    // The position is asked from the list at the time of the signal, since the item itself holds
    // no link to the scene. A null item and one that is not in the list both end as -1 and are
    // ignored.
    const int row = item ? m_objects->row(item) : -1;
    if (!scene || row < 0)
        return;
    const bool lower = item->checkState() == Qt::Checked;
    const auto& groups = ItemsOf(*scene).GetGroups();
    if (row < static_cast<int>(groups.size())) {
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(groups[static_cast<std::size_t>(row)]))
            group->SetLowerJaw(lower, nullptr);
        return;
    }
    // Rows of groups have already returned, so the subtraction cannot fall below zero. With 2
    // groups, row 1 is the second group and row 3 is object 1. The bounds test covers a row beyond
    // the scene's present objects.
    const std::size_t index = static_cast<std::size_t>(row) - groups.size();
    if (index < ItemsOf(*scene).GetObjects().size())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(ItemsOf(*scene).GetObjects()[index]))
            object->SetLowerJaw(lower, nullptr);
}

void VirtualArticulatorTabWidget::currentRowChanged(int row)
{
    Geometry::Geometry* scene = Scene();
    // A negative row means that no row is current, for instance after the list was cleared, and
    // leaves the scene's selection as it is.
    if (m_updatingList || !scene || row < 0)
        return;
    const auto& groups = ItemsOf(*scene).GetGroups();
    // Groups are selected by their id and objects by their type; the second argument, false for a
    // group and true for an object, goes with that choice and must be changed along with it.
    if (row < static_cast<int>(groups.size())) {
        if (auto* group = dynamic_cast<Geometry::GeometryGroup*>(groups[static_cast<std::size_t>(row)]))
            ItemsOf(*scene).SelectGeometryItem(group->GetId(), false, nullptr);
        return;
    }
    const std::size_t index = static_cast<std::size_t>(row) - groups.size();
    if (index < ItemsOf(*scene).GetObjects().size())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(ItemsOf(*scene).GetObjects()[index]))
            ItemsOf(*scene).SelectGeometryItem(object->GetType(), true, nullptr);
}

void VirtualArticulatorTabWidget::DuzirurudClickedSlot()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    // The new state is the opposite of the stored one, so the scene and not the button holds the
    // mode. Switching off looks for no device and leaves the condyle points where they are.
    const bool on = !ParametersOf(*scene).GetParameters().duzirurud;
    ParametersOf(*scene).SetDuzirurud(on);
    const Geometry::GeometryObject* device
        = on ? ItemsOf(*scene).GetGeometryObjectOfType(kDeviceType) : nullptr;
    if (device) {
        // Faces larger than 0.1 of a finely meshed device are its flat sides, not the condyles;
        // without them the extreme vertices are moved 2 inwards.
        const unsigned vertexCount = device->GetVertexCount();
        Math::Point right, left;
        bool hasRight = false, hasLeft = false;
        float inset = 0.0f;
        // Goes through faces and not straight through the vertices, because a vertex can be left
        // out only by way of its face. A corner of a skipped face still counts if a smaller face
        // shares it. Corners met several times do no harm, as the comparisons are strict.
        for (unsigned f = 0; f < device->GetFaceCount(); ++f) {
            // The area test applies only above 100 vertices. One skipped face is enough to set the
            // inset, which then holds for both sides: extremes at x 48 and -51 give condyle points
            // at 46 and -49. If no face is skipped the extremes are used unchanged.
            if (vertexCount > 100 && device->GetFaceArea(f) > 0.1f) {
                inset = 2.0f;
                continue;
            }
            for (const std::uint32_t corner : device->GetFaces()[f].indices) {
                // Both searches start at the middle: a side without vertices keeps its point there.
                const Math::Point& p = device->GetVertices()[corner].position;
                if (p.x > right.x) {
                    right = p;
                    hasRight = true;
                }
                if (p.x < left.x) {
                    left = p;
                    hasLeft = true;
                }
            }
        }
        {
            // Both setters run during the lifetime of this object, which joins them into one undo
            // step. The braces end it before the message below can open.
            Geometry::ParameterChange change(ParametersOf(*scene));
            ArticulatorOf(*scene).SetRightCondylePoint(Math::Point(right.x - inset, right.y, right.z));
            ArticulatorOf(*scene).SetLeftCondylePoint(Math::Point(left.x + inset, left.y, left.z));
        }
        // Reached only if at least one side is missing, so hasRight alone already means that the
        // left is the missing one, and hasLeft the reverse.
        if (!hasRight || !hasLeft)
            UserDialogs::Current().ShowInformation(this, tr("Duzirurud"),
                hasRight ? tr("The device has no vertex left of the middle: the left condyle point is put at the middle.")
                         : hasLeft ? tr("The device has no vertex right of the middle: the right condyle point is put at the middle.")
                                   : tr("The device has no vertex off the middle: both condyle points are put at the middle."));
    }
    RetranslateUi();
}

void VirtualArticulatorTabWidget::ShowAnimationButtonClickedSlot()
{
    Studies::Study* study = GetStudy();
    if (!Scene())
        return;
    // At most one dialog exists at a time. The previous one is deleted here and not when it
    // closes, so GetAnimationDialog() keeps returning it until the next click or the end of the
    // tab.
    delete m_animation;
    m_animation = new ArticulatorAnimationWidget(nullptr, study);
    m_animation->setWindowFlags(Qt::WindowStaysOnTopHint);
    // Puts the dialog at the upper right of the main window, 20 in from its right edge and 50
    // below its top. A window at x 100 with width 1600 and a dialog 400 wide give x = 100 + 1600 -
    // 400 - 20 = 1280.
    if (QWidget* window = GetMainWindow())
        m_animation->move(window->x() + window->width() - m_animation->width() - 20, window->y() + 50);
    UserDialogs::Current().ExecDialog(m_animation);
}

} // namespace Zelk::Components
