/*
 * Lets the user pick a study-model object or group and set out a grid of translation and rotation
 * steps for an occlusion search. The constructor builds two like panels through one helper, and a
 * change to a tick or a step number runs one refresh that enables the fields, counts the grid and
 * decides whether Calculate can be pressed. SetObjects fills the combo box together with a
 * parallel list of targets, and the two must stay alike index for index. The dialog only gathers
 * values: Calculate accepts it, and GetParameters turns the widgets into search parameters.
 */
#include "zelk/components/tabs/objects/FindBestOcclustionWidget.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace Zelk::Components {

namespace {

// Indexed by the same axis number as Axes::axis, so the entries must keep the order of the check
// boxes they colour.
const char* const kAxisStyles[] = { "color: rgb(128, 128, 255)", "color: rgb(192, 192, 64)", "color: rgb(255, 128, 128)" };

} // namespace

FindBestOcclustionWidget::FindBestOcclustionWidget(QWidget* parent)
    : QDialog(parent)
    , m_objects(new QComboBox(this))
    , m_stepsLabel(new QLabel(this))
    , m_calculate(new QPushButton(tr("Calculate"), this))
{
    setWindowTitle(tr("Find best occlusion tool"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(600, 350);
    setMaximumSize(600, 550);
    auto* grid = new QGridLayout(this);

    auto* target = new QGroupBox(tr("Find best occlusion for object"), this);
    auto* targetLayout = new QHBoxLayout(target);
    auto* label = new QLabel(tr("Object"), target);
    label->setMaximumWidth(100);
    targetLayout->addWidget(label);
    targetLayout->addWidget(m_objects);
    grid->addWidget(target, 0, 0, 1, 2);
    grid->addWidget(BuildAxes(m_translation, false), 1, 0);
    grid->addWidget(BuildAxes(m_rotation, true), 1, 1);
    grid->addWidget(m_stepsLabel, 2, 0, 1, 2, Qt::AlignCenter);
    m_calculate->setFixedWidth(100);
    grid->addWidget(m_calculate, 3, 0, 1, 2, Qt::AlignCenter);
    connect(m_calculate, &QPushButton::clicked, this, &FindBestOcclustionWidget::CalculateClickSlot);
    // Runs last because it reads the widgets of both panels. The combo box is still empty here, so
    // Calculate starts out disabled.
    UpdateSteps();
}

// Creates one panel's widgets and stores them in the given Axes, whose pointers are null until
// then. The flag changes only the texts and the starting step size; the caller puts the returned
// box into the grid.
QWidget* FindBestOcclustionWidget::BuildAxes(Axes& axes, bool rotation)
{
    auto* box = new QGroupBox(rotation ? tr("Rotation") : tr("Translation"), this);
    auto* layout = new QGridLayout(box);
    axes.use = new QCheckBox(rotation ? tr("Use rotation for calculations") : tr("Use translation for calculations"), box);
    axes.use->setChecked(true);
    layout->addWidget(axes.use, 0, 0, 1, 2);
    const QString names[3] = { rotation ? tr("X-axis rotation") : tr("X-axis translation"),
        rotation ? tr("Y-axis rotation") : tr("Y-axis translation"),
        rotation ? tr("Z-axis rotation") : tr("Z-axis translation") };
    for (int axis = 0; axis < 3; ++axis) {
        axes.axis[axis] = new QCheckBox(names[axis], box);
        // X and Z start ticked and Y does not, in both panels. With four steps each, the grid
        // opens at 4 * 4 * 4 * 4 = 256 positions.
        axes.axis[axis]->setChecked(axis != 1);
        axes.axis[axis]->setStyleSheet(QLatin1String(kAxisStyles[axis]));
        layout->addWidget(axes.axis[axis], axis + 1, 0, 1, 2);
    }
    axes.steps = new QSpinBox(box);
    // Six ticked axes at the upper bound give 20^6 = 64,000,000 positions, which still fits the
    // int of GetStepCount. A higher bound has to be checked against that product.
    axes.steps->setRange(2, 20);
    axes.steps->setValue(4);
    layout->addWidget(new QLabel(tr("Steps"), box), 4, 0);
    layout->addWidget(axes.steps, 4, 1);
    axes.stepSize = new DoubleSpinBox(box);
    axes.stepSize->setRange(0.1, 10.0);
    axes.stepSize->SetValue(rotation ? 2.0 : 1.0);
    layout->addWidget(new QLabel(rotation ? tr("Step size (degrees)") : tr("Step size (mm)"), box), 5, 0);
    layout->addWidget(axes.stepSize, 5, 1);
    // Connected only after the starting values are set: an earlier signal would run UpdateSteps
    // while pointers of this panel or the other are still null.
    for (QCheckBox* check : { axes.use, axes.axis[0], axes.axis[1], axes.axis[2] })
        connect(check, &QCheckBox::stateChanged, this, &FindBestOcclustionWidget::stateChangedSlot);
    // The step size needs no connection, since neither the count nor the enabled state depends on
    // it.
    connect(axes.steps, QOverload<int>::of(&QSpinBox::valueChanged), this, &FindBestOcclustionWidget::valueChangedSlot);
    return box;
}

// Works in two passes, groups first and then free objects. Each row and its target are added
// together, because GetParameters finds the target by the row's index.
void FindBestOcclustionWidget::SetObjects(Geometry::Geometry* scene)
{
    m_objects->clear();
    m_targets.clear();
    if (!scene)
        return;
    // The dynamic_cast gives null for a null item or one of another class, so both are answered
    // with false and the loops may use the item after this test.
    const auto isModelObject = [](const Geometry::Moveable* item) {
        const auto* object = dynamic_cast<const Geometry::GeometryObject*>(item);
        return object && Geometry::GeometryObjectTypes::IsStudyModelType(object->GetType());
    };
    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetGroups()) {
        auto* group = dynamic_cast<Geometry::GeometryGroup*>(item);
        // A nested group gets no row; its objects count towards the outermost group, which the
        // search below compares by id.
        if (!group || group->IsInGroup())
            continue;
        bool holdsModel = false;
        for (Geometry::Moveable* object : Geometry::ItemsOf(*scene).GetObjects())
            if (isModelObject(object)
                && Geometry::ObjectSceneOf(scene)->GetOutermostGroupID(object) == group->GetId()) {
                holdsModel = true;
                break;
            }
        if (!holdsModel)
            continue;
        m_objects->addItem(QString::fromStdWString(group->GetName()));
        // The flag tells how the number is to be read: a group's id here, an object's type code in
        // the second pass.
        m_targets.emplace_back(true, group->GetId());
    }
    for (Geometry::Moveable* item : Geometry::ItemsOf(*scene).GetObjects()) {
        if (!isModelObject(item) || item->IsInGroup())
            continue;
        // isModelObject has already proved the class by dynamic_cast, so a static_cast is enough.
        const auto* object = static_cast<const Geometry::GeometryObject*>(item);
        m_objects->addItem(QString::fromStdWString(object->GetDisplayName()));
        m_targets.emplace_back(false, object->GetType());
    }
    UpdateSteps();
}

// The axis flags are copied as ticked even while their panel is switched off, so they count only
// together with useTranslation or useRotation.
Geometry::BestOcclusionParameters FindBestOcclustionWidget::GetParameters() const
{
    Geometry::BestOcclusionParameters p;
    p.useTranslation = m_translation.use->isChecked();
    p.translateX = m_translation.axis[0]->isChecked();
    p.translateY = m_translation.axis[1]->isChecked();
    p.translateZ = m_translation.axis[2]->isChecked();
    p.translationSteps = m_translation.steps->value();
    p.translationStep = static_cast<float>(m_translation.stepSize->value());
    p.useRotation = m_rotation.use->isChecked();
    p.rotateX = m_rotation.axis[0]->isChecked();
    p.rotateY = m_rotation.axis[1]->isChecked();
    p.rotateZ = m_rotation.axis[2]->isChecked();
    p.rotationSteps = m_rotation.steps->value();
    p.rotationStep = static_cast<float>(m_rotation.stepSize->value());
    const int index = m_objects->currentIndex();
    // An empty combo box has index -1; the target fields then keep the defaults of
    // BestOcclusionParameters.
    if (index >= 0 && index < static_cast<int>(m_targets.size())) {
        p.targetIsGroup = m_targets[static_cast<std::size_t>(index)].first;
        p.targetId = m_targets[static_cast<std::size_t>(index)].second;
    }
    return p;
}

int FindBestOcclustionWidget::GetStepCount() const
{
    int count = 1;
    // Separates an empty grid from a real product: count starts at 1 and would otherwise report
    // one position with no axis ticked.
    bool counted = false;
    for (const Axes* axes : { &m_translation, &m_rotation }) {
        if (!axes->use->isChecked())
            continue;
        for (QCheckBox* axis : axes->axis)
            if (axis->isChecked()) {
                // One step number serves all axes of its panel. Translation X and Z at 4 steps
                // with rotation Y at 3 give 4 * 4 * 3 = 48.
                count *= axes->steps->value();
                counted = true;
            }
    }
    return counted ? count : 0;
}

void FindBestOcclustionWidget::UpdateSteps()
{
    for (Axes* axes : { &m_translation, &m_rotation }) {
        const bool on = axes->use->isChecked();
        // Disabling leaves ticks and values as they are, so they come back when the panel is
        // switched on again.
        for (QCheckBox* axis : axes->axis)
            axis->setEnabled(on);
        axes->steps->setEnabled(on);
        axes->stepSize->setEnabled(on);
    }
    const int count = GetStepCount();
    m_stepsLabel->setText(tr("Required calculation steps: %1 ").arg(count));
    m_calculate->setEnabled(count != 0 && m_objects->count() > 0);
}

void FindBestOcclustionWidget::stateChangedSlot(int) { UpdateSteps(); }

void FindBestOcclustionWidget::valueChangedSlot(int) { UpdateSteps(); }

// Closes the dialog as accepted and starts no search itself.
void FindBestOcclustionWidget::CalculateClickSlot() { accept(); }

} // namespace Zelk::Components
