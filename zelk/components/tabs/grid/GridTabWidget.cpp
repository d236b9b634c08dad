/*
 * Shows and edits the grid of the study's current scene through three check boxes and six spin
 * boxes. SetStudy copies the grid's parameters into the controls, turned into the user's axes,
 * with m_refreshing set meanwhile. An edit goes the opposite way, through a slot and EditedGrid to
 * a setter of the grid. The slots fetch the grid anew at each edit, so the tab keeps no pointer to
 * it that could outlive a change of scene.
 */
#include "zelk/components/tabs/grid/GridTabWidget.h"

#include "zelk/components/controls/DoubleSpinBox.h"
#include "zelk/components/tabframe/UserAxes.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace Zelk::Components {

GridTabWidget::GridTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TabVisibility(title, parent, flags, 9)
{
    setMinimumSize(150, 100);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* container = new QWidget(this);
    layout->addWidget(container);
    // The large stretch gives the spare height to this empty widget, so the controls stay together
    // at the top.
    layout->addWidget(new QWidget(this), 5000);
    auto* grid = new QGridLayout(container);
    grid->setContentsMargins(0, 0, 0, 0);

    // String connections are matched at run time, so renaming a slot also needs a change here. The
    // order of the names is the order of m_planes.
    const char* planeSlots[] = { SLOT(XYGridCheckBoxChangedSlot(int)), SLOT(YZGridCheckBoxChangedSlot(int)),
        SLOT(ZXGridCheckBoxChangedSlot(int)) };
    for (int plane = 0; plane < 3; ++plane) {
        QCheckBox*& box = m_planes[std::size_t(plane)];
        box = new QCheckBox(container);
        grid->addWidget(box, plane, 0);
        connect(box, SIGNAL(stateChanged(int)), this, planeSlots[plane]);
    }

    // Builds both groups through references to the members. The labels stay empty until
    // RetranslateUi, which finds them through the kept form layouts.
    const auto makeGroup = [container](QGroupBox*& group, QFormLayout*& form, std::array<DoubleSpinBox*, 3>& boxes,
                               double range) {
        group = new QGroupBox(container);
        form = new QFormLayout(group);
        form->setContentsMargins(5, 5, 5, 5);
        for (DoubleSpinBox*& box : boxes) {
            box = new DoubleSpinBox(group);
            box->setDecimals(2);
            box->setRange(-range, range);
            form->addRow(new QLabel(group), box);
        }
    };
    makeGroup(m_positionGroup, m_positionForm, m_position, 50.0);
    makeGroup(m_rotationGroup, m_rotationForm, m_rotation, 360.0);
    grid->addWidget(m_positionGroup, 3, 0);
    grid->addWidget(m_rotationGroup, 3, 1);
    const char* positionSlots[] = { SLOT(PositionXChangedSlot(double)), SLOT(PositionYChangedSlot(double)),
        SLOT(PositionZChangedSlot(double)) };
    const char* rotationSlots[] = { SLOT(RotationXChangedSlot(double)), SLOT(RotationYChangedSlot(double)),
        SLOT(RotationZChangedSlot(double)) };
    for (int axis = 0; axis < 3; ++axis) {
        connect(m_position[std::size_t(axis)], SIGNAL(valueReported(double)), this, positionSlots[axis]);
        connect(m_rotation[std::size_t(axis)], SIGNAL(valueReported(double)), this, rotationSlots[axis]);
    }
    // Comes last, since it uses the check boxes, groups and labels made above.
    RetranslateUi();
}

void GridTabWidget::RetranslateUi()
{
    m_planes[0]->setText(tr("XY-plane grid"));
    m_planes[1]->setText(tr("YZ-plane grid"));
    m_planes[2]->setText(tr("ZX-plane grid"));
    m_positionGroup->setTitle(tr("Position"));
    m_rotationGroup->setTitle(tr("Rotation"));
    const QString axes[] = { tr("x"), tr("y"), tr("z") };
    for (std::size_t axis = 0; axis < 3; ++axis) {
        // The constructor gave each row a QLabel, so labelForField finds one and the cast
        // succeeds.
        qobject_cast<QLabel*>(m_positionForm->labelForField(m_position[axis]))->setText(axes[axis]);
        qobject_cast<QLabel*>(m_rotationForm->labelForField(m_rotation[axis]))->setText(axes[axis]);
    }
}

void GridTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void GridTabWidget::SetStudy(Studies::Study* study)
{
    // The base gets the study first, even when the controls end up disabled, because EditedGrid
    // reads it back through GetStudy.
    TabVisibility::SetStudy(study);
    Geometry::Geometry* scene = study ? study->GetCurrentGeometry() : nullptr;
    const bool enabled = scene && Geometry::RecordsOf(*scene).IsGridShown();
    for (QWidget* w : std::initializer_list<QWidget*> { m_planes[0], m_planes[1], m_planes[2], m_position[0],
             m_position[1], m_position[2], m_rotation[0], m_rotation[1], m_rotation[2] })
        w->setEnabled(enabled);
    if (!enabled)
        return;
    const Geometry::GridParameters& p = Geometry::RecordsOf(*scene).GetGrid()->GetParameters();
    // setChecked emits stateChanged when the state differs. With the flag set, EditedGrid returns
    // null and the slots write nothing back; without it, filling the controls would edit the grid
    // that p still refers to.
    m_refreshing = true;
    m_planes[0]->setChecked(p.showXY);
    m_planes[1]->setChecked(p.showYZ);
    m_planes[2]->setChecked(p.showZX);
    const Math::Vector position = ToUserAxes(Math::Vector(p.position), UserAxesKind::Position);
    const Math::Vector rotation = ToUserAxes(p.rotation, UserAxesKind::Rotation);
    const float positions[] = { position.x, position.y, position.z };
    const float rotations[] = { rotation.x, rotation.y, rotation.z };
    for (std::size_t axis = 0; axis < 3; ++axis) {
        m_position[axis]->SetValue(double(positions[axis]));
        m_rotation[axis]->SetValue(double(rotations[axis]));
    }
    m_refreshing = false;
}

Geometry::Grid* GridTabWidget::EditedGrid() const
{
    if (m_refreshing || !GetStudy())
        return nullptr;
    Geometry::Geometry* scene = GetStudy()->GetCurrentGeometry();
    return scene ? Geometry::RecordsOf(*scene).GetGrid() : nullptr;
}

void GridTabWidget::XYGridCheckBoxChangedSlot(int nIndex)
{
    // Qt reports 0, 1 or 2, and only Qt::Checked, which is 2, switches the plane on.
    if (Geometry::Grid* grid = EditedGrid())
        grid->SetShowXY(nIndex == Qt::Checked);
}

void GridTabWidget::YZGridCheckBoxChangedSlot(int nIndex)
{
    if (Geometry::Grid* grid = EditedGrid())
        grid->SetShowYZ(nIndex == Qt::Checked);
}

void GridTabWidget::ZXGridCheckBoxChangedSlot(int nIndex)
{
    if (Geometry::Grid* grid = EditedGrid())
        grid->SetShowZX(nIndex == Qt::Checked);
}

// Starts from the grid's own vector instead of reading the other two spin boxes, so their rounding
// to two decimals does not reach the grid. The axis counts in the user's axes, 0 to 2 for x to z,
// and WithUserAxis deals with the stored ones.
void GridTabWidget::ChangePosition(int axis, double value)
{
    if (Geometry::Grid* grid = EditedGrid()) {
        const Math::Vector position(grid->GetParameters().position);
        grid->SetPosition(Math::Point(WithUserAxis(position, UserAxesKind::Position, axis, float(value))));
    }
}

void GridTabWidget::ChangeRotation(int axis, double value)
{
    if (Geometry::Grid* grid = EditedGrid())
        grid->SetRotation(WithUserAxis(grid->GetParameters().rotation, UserAxesKind::Rotation, axis, float(value)));
}

// One slot for each axis, since valueReported carries the value but not the axis it belongs to.
void GridTabWidget::PositionXChangedSlot(double v) { ChangePosition(0, v); }
void GridTabWidget::PositionYChangedSlot(double v) { ChangePosition(1, v); }
void GridTabWidget::PositionZChangedSlot(double v) { ChangePosition(2, v); }
void GridTabWidget::RotationXChangedSlot(double v) { ChangeRotation(0, v); }
void GridTabWidget::RotationYChangedSlot(double v) { ChangeRotation(1, v); }
void GridTabWidget::RotationZChangedSlot(double v) { ChangeRotation(2, v); }

} // namespace Zelk::Components
