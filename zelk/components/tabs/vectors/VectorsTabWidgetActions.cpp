// The vectors tab's commands and the dialogs they open.
#include "zelk/components/tabs/vectors/VectorsTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/tabs/vectors/NewCalculationDialog.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/math/Matrix.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>
#include <vector>

namespace Zelk::Components {

namespace {

using VectorTypes = Geometry::GeometryObjectTypes;

// The range is set before the value because the box clamps a value to the range in force. A new
// QDoubleSpinBox ends at 99.99, so a starting force of 100 set first would be cut to that. The
// dialog is the parent and deletes the box.
QDoubleSpinBox* AddVectorSpinBox(QDialog& dialog, double low, double high, double value)
{
    auto* box = new QDoubleSpinBox(&dialog);
    box->setRange(low, high);
    box->setDecimals(2);
    box->setSingleStep(1.0);
    box->setValue(value);
    return box;
}

} // namespace

// Makes a calculation from the name and type chosen in the dialog. The scene is looked at first,
// so the dialog does not open when there is nothing to add to; a cancelled dialog changes nothing.
void VectorsTabWidget::AddNewCalculationActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    NewCalculationDialog dialog;
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*scene);
    calculations.Add(dialog.GetNameEdit()->text(), dialog.GetCalculationType());
    // The new calculation stands last, so it becomes the current one: with two before, Count is
    // now 3 and the index set is 2.
    calculations.SetCurrentIndex(calculations.Count() - 1);
    Refresh();
}

// Asks for a calculation, a placement and a force, and adds an input vector to that calculation.
// It needs at least one calculation. Whether the chosen one has room can be tested only after the
// dialog, since the user picks it there.
void VectorsTabWidget::AddNewVectorActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*scene);
    if (calculations.Count() == 0) {
        UserDialogs::Current().ShowCritical(nullptr, tr("Error"), tr("Create new calculation first!"));
        return;
    }
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    auto* choice = new QComboBox(&dialog);
    for (int i = 0; i < calculations.Count(); ++i) {
        const Math::GavartVectors& c = *calculations.Get(i);
        choice->addItem(tr("Calculation #") + QString::number(i) + QStringLiteral(" ") + c.name + QStringLiteral(" ")
            + c.GetOperationName());
    }
    // The entries were added in calculation order, so an entry's index is also the calculation's
    // index, and the choice is read back that way after the dialog. Without a current calculation
    // no entry is preselected; if it stays so, the index is -1 and the null check below ends the
    // command.
    choice->setCurrentIndex(calculations.GetCurrent() ? calculations.GetCurrentIndex() : -1);
    grid->addWidget(choice, 0, 0, 1, 4);
    QDoubleSpinBox* position[3];
    QDoubleSpinBox* rotation[3];
    const QString axes[3] = { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z") };
    for (int k = 0; k < 3; ++k) {
        position[k] = AddVectorSpinBox(dialog, -100.0, 100.0, 0.0);
        rotation[k] = AddVectorSpinBox(dialog, -100.0, 100.0, 0.0);
        // The object names, positionX to positionZ and rotationX to rotationZ, let a box be found
        // in the dialog by name, as there are no fields for them.
        position[k]->setObjectName(QStringLiteral("position") + axes[k]);
        rotation[k]->setObjectName(QStringLiteral("rotation") + axes[k]);
        grid->addWidget(new QLabel(tr("Position ") + axes[k] + QStringLiteral(":"), &dialog), 1 + k, 0);
        grid->addWidget(position[k], 1 + k, 1);
        grid->addWidget(new QLabel(tr("Rotation ") + axes[k] + QStringLiteral(":"), &dialog), 1 + k, 2);
        grid->addWidget(rotation[k], 1 + k, 3);
    }
    QDoubleSpinBox* force = AddVectorSpinBox(dialog, 1.0, 1000.0, 100.0);
    force->setObjectName(QStringLiteral("force"));
    grid->addWidget(new QLabel(tr("Force:"), &dialog), 1, 4);
    grid->addWidget(force, 1, 5);
    auto* create = new QPushButton(tr("Create"), &dialog);
    grid->addWidget(create, 4, 1, 1, 3);
    connect(create, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    Math::GavartVectors* chosen = calculations.Get(choice->currentIndex());
    if (!chosen)
        return;
    if (!chosen->CanAddVector()) {
        UserDialogs::Current().ShowCritical(nullptr, tr("Errir"), tr("Cant add more vectors to this calculation"));
        return;
    }
    // The shift goes in before the three turns, and the order must stay: matrix steps do not
    // commute, so another order gives another placement for the same numbers. The rotation fields
    // go to the axes of the same name, without the exchange of y and z that Rotate makes.
    Math::Matrix placement;
    placement.Translate(float(position[0]->value()), float(position[1]->value()), float(position[2]->value()));
    placement.RotateX(float(rotation[0]->value()));
    placement.RotateY(float(rotation[1]->value()));
    placement.RotateZ(float(rotation[2]->value()));
    // Built without undo, as calculations are: undoing the steps of its parts would leave a
    // zero vector behind in the calculation.
    calculations.AddVector(*chosen, placement, float(force->value()));
    Refresh();
    Repaint();
}

void VectorsTabWidget::ChangeCalculationNameActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    if (!scene)
        return;
    QTreeWidgetItem* item = m_tree->currentItem();
    if (item && item->whatsThis(0) == QStringLiteral("#")) {
        if (Math::GavartVectors* c = Geometry::GetForceCalculations(*scene).Get(RowCalculation(item))) {
            // The dialog edits a copy of the name, which is written back only when the answer is
            // confirmed, so cancelling leaves the calculation as it was.
            QString name = c->name;
            if (UserDialogs::Current().AskText(nullptr, tr("Calculation"), tr("Input calculation name:"), name))
                c->name = name;
        }
    }
    Refresh();
}

// Makes a new calculation of the same operation, rebuilds the inputs in it as new objects and has
// the results computed. It works from the calculation's own row; other rows are ignored. The
// results are not copied, because Recalculate derives them from the new inputs.
void VectorsTabWidget::MakeCalculationCopyActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!scene || !item || item->whatsThis(0) != QStringLiteral("#"))
        return;
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*scene);
    const int sourceIndex = RowCalculation(item);
    if (!calculations.Get(sourceIndex))
        return;
    // The reference stays in use after Add below, which is sound because a calculation is a
    // QObject and cannot be moved or copied when the list grows.
    const Math::GavartVectors& source = *calculations.Get(sourceIndex);
    Math::GavartVectors& copy = calculations.Add(QString(), source.operation);
    copy.coupleAngle = source.coupleAngle;
    // Only what still exists is copied, in order; the copy is not undoable.
    History::HistorySet scratch;
    // Found before anything is made: a new object may take the code of an input that has gone.
    std::vector<const Geometry::GeometryObject*> sources;
    for (std::uint32_t code : source.inputs)
        if (const Geometry::GeometryObject* from
            = Geometry::ItemsOf(*scene).GetGeometryObjectOfType(static_cast<int>(code)))
            sources.push_back(from);
    for (const Geometry::GeometryObject* from : sources) {
        const float magnitude = from->GetObjectParameters().vectorValue;
        Geometry::GeometryObject* made = nullptr;
        if (VectorTypes::IsVectorType(from->GetType()))
            made = calculations.AddVector(copy, from->GetModelMatrix(), magnitude);
        else if (VectorTypes::IsForceApplicationType(from->GetType()))
            made = calculations.AddApplicationPoint(copy, Math::Point(0.0f, 0.0f, 0.0f) * from->GetModelMatrix());
        // Null when the input is neither a vector nor a point of application, or when nothing was
        // made for it; that input is left out and the rest go on.
        if (!made)
            continue;
        // A vector got its matrix and magnitude from AddVector. A point still needs its full
        // placement, its mesh and its magnitude; its second value stays the one it was made with.
        if (VectorTypes::IsForceApplicationType(from->GetType())) {
            made->SetMatrix(from->GetModelMatrix());
            made->CopyMeshFrom(from, 0);
            made->SetVectorValues(magnitude, made->GetObjectParameters().vectorSecondValue, &scratch);
        }
        // Starting from the new object's own colour and replacing r, g and b keeps whatever else
        // the colour holds as it was made.
        Math::Color colour = made->GetMoveableParameters().color;
        const Math::Color& sourceColour = from->GetMoveableParameters().color;
        colour.r = sourceColour.r;
        colour.g = sourceColour.g;
        colour.b = sourceColour.b;
        made->SetColor(colour);
    }
    // Comes after the loop so that the results are computed once, from the complete set of inputs
    // and the copied angle.
    copy.Recalculate();
    Refresh();
    Repaint();
}

// Works from the calculation's row and from its Inputs and Results heads. For an object row the
// index is -1, Get finds nothing, and the command ends before the question is asked.
void VectorsTabWidget::RemoveCalculationActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    QTreeWidgetItem* item = m_tree->currentItem();
    if (!scene || !item)
        return;
    const int index = RowCalculation(item);
    Geometry::ForceCalculations& calculations = Geometry::GetForceCalculations(*scene);
    if (!calculations.Get(index))
        return;
    if (!UserDialogs::Current().AskYesNo(nullptr, tr("Remove?"),
            tr("Do you want remove this calculation? This action can not be undone!")))
        return;
    calculations.Remove(index);
    Refresh();
    Repaint();
}

// Edits the current vector's magnitude in the unit of the settings. The object stores gram-force,
// so the value is converted for the dialog and back again afterwards.
void VectorsTabWidget::ChangeVectorForceActionTriggered()
{
    Geometry::GeometryObject* object = CurrentObject();
    if (!object)
        return;
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const float stored = object->GetObjectParameters().vectorValue;
    // Enough decimals for a tenth of a gram-force in the chosen unit.
    const double tenth = static_cast<double>(settings.ConvertForceFromGf(0.1f));
    // A unit in which 0.1 gf is 0.00098 gives a negative logarithm of about 3.009, rounded up to 4
    // decimals. Where 0.1 gf is 1 or more the formula gives 0 or less, and the lower limit keeps
    // one decimal.
    const int decimals = std::max(1, static_cast<int>(std::ceil(-std::log10(tenth) - 1e-9)));
    QInputDialog dialog(this);
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setWindowTitle(tr("Vector force"));
    dialog.setLabelText(tr("Input new vector force in") + QStringLiteral("[")
        + QString::fromStdWString(settings.GetForceUnitShortName()) + QStringLiteral("]: "));
    // Range and decimals go in before the value, because the dialog clamps and rounds the value to
    // those in force when it is set.
    dialog.setDoubleRange(0.0, 100000.0);
    dialog.setDoubleDecimals(decimals);
    dialog.setDoubleValue(static_cast<double>(settings.ConvertForceFromGf(stored)));
    // Read back from the dialog because it has rounded the value: 33.36 with one decimal comes
    // back as 33.4. Comparing with the unrounded number would take an untouched field for an edit.
    const double shown = dialog.doubleValue();
    if (!UserDialogs::Current().ExecDialog(&dialog))
        return;
    // The value as shown came back: the stored magnitude stays as it is, bit for bit.
    if (dialog.doubleValue() == shown)
        return;
    const float gf = settings.ConvertForceToGf(static_cast<float>(dialog.doubleValue()));
    // The magnitude and the second value are set together, so the second one is passed back
    // unchanged. The calculations are updated after this, when the new magnitude is in place.
    object->SetVectorValues(gf, object->GetObjectParameters().vectorSecondValue, nullptr);
    object->UpdateGavartVectors();
    Refresh();
    Repaint();
}

// Shows where the current object starts and, for vectors and forces, how far it reaches along each
// axis. The fields are for reading and copying: nothing is taken from them when the dialog closes.
void VectorsTabWidget::ShowVectorCoordinatesActionTriggered()
{
    const Geometry::GeometryObject* object = CurrentObject();
    if (!object)
        return;
    const int code = object->GetType();
    const bool arrow = VectorTypes::IsVectorType(code) || VectorTypes::IsForceType(code);
    if (!arrow && !VectorTypes::IsForceApplicationType(code))
        return;
    QDialog dialog;
    auto* grid = new QGridLayout(&dialog);
    const QString axes[3] = { QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z") };
    for (int k = 0; k < 3; ++k)
        grid->addWidget(new QLabel(axes[k], &dialog), 1 + k, 0);
    // An arrow starts at its local origin and points along its local z, with a tenth of the
    // magnitude as its length. Both ends go through the model matrix, and their difference drops
    // the shift. For a magnitude of 100 at (5, 0, 0) without turn or scale, the start is (5, 0,
    // 0), the tip (5, 0, 10) and the vector (0, 0, 10).
    const Math::Point start = Math::Point(0.0f, 0.0f, 0.0f) * object->GetModelMatrix();
    const Math::Point tip
        = Math::Point(0.0f, 0.0f, 0.1f * object->GetObjectParameters().vectorValue) * object->GetModelMatrix();
    const float starts[3] = { start.x, start.y, start.z };
    const float along[3] = { tip.x - start.x, tip.y - start.y, tip.z - start.z };
    grid->addWidget(new QLabel(tr("Start point"), &dialog), 0, 1);
    for (int k = 0; k < 3; ++k) {
        auto* edit = new QLineEdit(QString::number(static_cast<double>(starts[k])), &dialog);
        edit->setObjectName(QStringLiteral("start") + axes[k]);
        grid->addWidget(edit, 1 + k, 1);
    }
    // A point of application has a position but no direction to show, so the second column is left
    // out for it.
    if (arrow) {
        grid->addWidget(new QLabel(tr("Vector coordinates"), &dialog), 0, 2);
        for (int k = 0; k < 3; ++k) {
            auto* edit = new QLineEdit(QString::number(static_cast<double>(along[k])), &dialog);
            edit->setObjectName(QStringLiteral("vector") + axes[k]);
            grid->addWidget(edit, 1 + k, 2);
        }
    }
    UserDialogs::Current().ExecDialog(&dialog);
}

// Asks the calculations to turn the view to the plane belonging to the current row's object. The
// menu offers this for points of application; the type is not tested again here. The tree shows
// nothing of the view, so a repaint is enough.
void VectorsTabWidget::AlignViewToPlaneActionTriggered()
{
    Geometry::Geometry* scene = Scene();
    const Geometry::GeometryObject* object = CurrentObject();
    if (!scene || !object)
        return;
    // The calculation the point belongs to, not its type code read as an index.
    Geometry::GetForceCalculations(*scene).AlignViewToPlane(object->GetObjectParameters().gavartIndex);
    Repaint();
}

} // namespace Zelk::Components
