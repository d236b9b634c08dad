/*
 * Asks the user for an implant model and places it in the study's current scene. AddImplant drives
 * it all: it announces the request, runs the modal chooser, looks up the model and then takes one
 * of two paths. Without selected tooth positions one implant goes to the given point; otherwise
 * one goes to each selected position, after a question where the tooth is already taken. On both
 * paths a placement matrix is built, SceneImplants creates the implant, and jaw and tooth are
 * written to it through the command scope.
 */
#include "zelk/components/implantlibrary/ImplantInserter.h"

#include "zelk/components/implantlibrary/ImplantsLibraryDialog.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/implants/Implant.h"
#include "zelk/implants/ImplantDefinition.h"
#include "zelk/implants/ImplantMeasures.h"
#include "zelk/implants/ImplantsLibrary.h"
#include "zelk/implants/SceneImplants.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QMessageBox>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Implants {

namespace {

Math::Matrix Placement(const Math::Vector& a, const Math::Vector& b, const Math::Point& point)
{
    // The order of these steps matters, as matrix products do not commute: the axes are inverted
    // first, and multiplied in only after the translation.
    Math::Matrix axes;
    axes.SetAxes(a, b);
    axes.Invert();
    Math::Matrix placement;
    placement.Translate(point.x, point.y, point.z);
    placement.Multiply(axes);
    return placement;
}

// The first implant of the scene on the tooth, or -1.
int FindImplantOnTooth(const Geometry::Geometry& scene, int tooth)
{
    const std::vector<Geometry::Moveable*>& implants = Geometry::ItemsOf(scene).GetImplants();
    for (std::size_t i = 0; i < implants.size(); ++i)
        if (const auto* implant = dynamic_cast<const Implant*>(implants[i]); implant && implant->GetImplantParameters().tooth == tooth)
            return int(i);
    return -1;
}

void ShowFailure(QWidget* parent)
{
    QMessageBox::critical(parent, QObject::tr("Error"), QObject::tr("Generating implant failed!"));
}

} // namespace

ImplantInserter::ImplantInserter(QObject* parent)
    : ViewImplantInserter(parent)
{
}

void ImplantInserter::RegisterForViews()
{
    SetFactory([](QObject* parent) -> ViewImplantInserter* { return new ImplantInserter(parent); });
}

// The chooser's parent is the inserter's parent, so it would not go with the inserter by itself.
// Deleting null does nothing when no chooser exists.
ImplantInserter::~ImplantInserter() { delete m_chooser.data(); }

Components::ImplantsLibraryDialog* ImplantInserter::GetChooser()
{
    // The dialog is made on first use and then kept. If the inserter's parent is not a widget, the
    // cast gives null and the dialog has no parent.
    if (!m_chooser)
        m_chooser = new Components::ImplantsLibraryDialog(qobject_cast<QWidget*>(parent()), false);
    return m_chooser;
}

namespace {

// The FDI number of the jaw's tooth whose place along the panoramic curve holds the point: within
// its half width of the tooth's centre along the curve (the way from the tooth before it to the one
// after), whatever the depth across the curve or the height; the nearest such tooth, -1 when none.
int ToothAtPlaceOnCurve(const Layers::PanoramicCurves::Curve& curve, const Math::Point& point)
{
    // Pointers are sorted instead of the positions, so the curve keeps its own order.
    std::vector<const Layers::PanoramicCurves::ToothPositionOnCurve*> teeth;
    for (const auto& position : curve.toothPositions)
        teeth.push_back(&position);
    std::sort(teeth.begin(), teeth.end(), [](const auto* a, const auto* b) { return a->distance < b->distance; });
    int tooth = -1;
    float nearest = 0.0f;
    // A direction needs two teeth, so a curve with fewer gives -1. At either end the tooth itself
    // stands in for the missing neighbour.
    for (std::size_t i = 0; teeth.size() > 1 && i < teeth.size(); ++i) {
        const auto* before = teeth[i == 0 ? 0 : i - 1];
        const auto* after = teeth[i + 1 == teeth.size() ? i : i + 1];
        Math::Vector along(after->position - before->position);
        // Neighbours at the same spot give no direction; the negated test also skips a NaN length.
        if (!(along.Normalize() > 0.0f))
            continue;
        // Only the part along the curve counts: with the direction along x, a point 3 along and 10
        // across from the centre is at distance 3 and matches a half width of 4. On equal
        // distances the tooth that comes first along the curve stays.
        const float distance = std::fabs(Math::Vector(point - teeth[i]->position).Dot(along));
        if (distance <= teeth[i]->halfWidth && (tooth < 0 || distance < nearest)) {
            tooth = teeth[i]->toothNumber;
            nearest = distance;
        }
    }
    return tooth;
}

} // namespace

Math::Matrix ImplantInserter::GetPlacement(
    const Math::Vector& rightVector, const Math::Vector& downVector, const Math::Point& point, bool maxillary)
{
    const Math::Vector right(-rightVector.x, rightVector.y, -rightVector.z);
    const Math::Vector down(downVector.x, -downVector.y, downVector.z);
    // The half turn for the upper jaw comes after the placement is built. GetToothPlacement
    // applies it to the lower jaw instead, so the two functions are not interchangeable.
    Math::Matrix placement = Placement(right, down, point);
    if (maxillary)
        placement.RotateX(180.0f);
    return placement;
}

Math::Matrix ImplantInserter::GetToothPlacement(
    const Math::Vector& toothDirection, const Math::Vector& normal, const Math::Point& point, bool maxillary)
{
    Math::Matrix placement = Placement(toothDirection, normal, point);
    if (!maxillary)
        placement.RotateX(180.0f);
    return placement;
}

bool ImplantInserter::AddImplant(Studies::Study* study, const Math::Vector& rightVector, const Math::Vector& downVector,
    const Math::Point& point, bool maxillary, QWidget* parent)
{
    if (!study || !study->GetCurrentGeometry())
        return false;
    // Sent before the chooser opens, so listeners hear of it even when the user then cancels.
    emit LibraryRequested(maxillary, GetPlacement(rightVector, downVector, point, maxillary));
    Components::ImplantsLibraryDialog* chooser = GetChooser();
    chooser->maxillary = maxillary;
    // The library as it is now: a model made or removed since the chooser was last shown counts.
    chooser->SetManageMode(false);
    if (chooser->exec() != QDialog::Accepted)
        return false;
    // The scene is fetched again because exec runs an event loop, during which the study's current
    // geometry can change.
    Geometry::Geometry* scene = study->GetCurrentGeometry();
    if (!scene)
        return false;

    History::CommandsSet scope(true);
    const ImplantDefinition* definition = ImplantsLibrary::Instance()->GetDefinition(std::size_t(chooser->GetSelectedImplantIndex()));
    Layers::LayerContainer& volume = study->GetLayerContainer();
    const auto& curves = volume.viewState.panoramicCurves;
    const std::vector<Layers::PanoramicCurves::ToothPositionOnCurve> positions = curves.GetSelectedToothPositions();
    const int jaw = maxillary ? 0 : 1;
    // A model that went from the library while the chooser was open: no question is asked and no
    // implant on a planned tooth is taken away for nothing.
    if (!definition)
        return false;

    if (positions.empty()) {
        Math::Matrix placement = GetPlacement(rightVector, downVector, point, maxillary);
        // The lift has to follow the half turn made in GetPlacement; applied before it, the shift
        // along Z would go the opposite way for the upper jaw.
        placement.Translate(0.0f, 0.0f, float(definition->GetBodyOffset() + kLift));
        if (!SceneImplants::CreateImplant(*scene, definition, placement)) {
            ShowFailure(parent);
            return false;
        }
        // Placed on the curve without a chosen tooth, it takes the tooth whose place it stands in.
        const int tooth = ToothAtPlaceOnCurve(curves.GetCurve(jaw), point);
        // The new implant is reached through the scene's selection. When no tooth matched, only
        // the jaw is written and the tooth parameter keeps its value.
        if (Implant* implant = GetSelectedImplant(*scene))
            implant->ChangeParameters(&scope, [jaw, tooth](ImplantParameters& p) {
                p.jaw = jaw;
                if (tooth >= 0)
                    p.tooth = tooth;
            });
        scope.UpdateObserver0();
        return true;
    }

    const Layers::PanoramicCurves::Curve& curve = curves.GetCurrentCurve();
    const Math::Vector right = curve.planeVectorA;
    const Math::Vector down = curve.planeVectorB;
    // The cross product gets its x and z negated: right (0.6, 0.8, 0) and down (0, 0, -1) give
    // (-0.8, 0.6, 0), which becomes (0.8, 0.6, 0).
    Math::Vector n = right.Cross(down);
    n.x = -n.x;
    n.z = -n.z;
    Implant* last = nullptr;
    bool placed = false;
    for (const auto& position : positions) {
        // Looked up anew for every position, since earlier rounds add and remove implants and
        // would make a stored index stale.
        const int existing = FindImplantOnTooth(*scene, position.toothNumber);
        if (existing >= 0) {
            const QMessageBox::StandardButton answer = QMessageBox::question(parent, tr("Implant placing"),
                tr("You already have an implant on tooth %1. Are you sure you want to replace it?").arg(position.toothNumber),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
            // Declining skips only this tooth. If every tooth is declined, placed stays false and
            // so does the result.
            if (answer != QMessageBox::Yes)
                continue;
            // The removal goes through the scope, so the revert below can bring the old implant
            // back if creating the new one fails.
            Geometry::AppliancesOf(*scene).RemoveImplant(existing, &scope);
        }
        Math::Matrix placement = GetToothPlacement(position.direction, n, position.position, maxillary);
        placement.Translate(0.0f, 0.0f, float(definition->GetBodyOffset() + float(kLift)));
        if (!SceneImplants::CreateImplant(*scene, definition, placement)) {
            ShowFailure(parent);
            // Nothing of this insertion stays.
            scope.RevertCollected();
            return false;
        }
        last = GetSelectedImplant(*scene);
        placed = true;
        if (last) {
            const int tooth = position.toothNumber;
            last->ChangeParameters(&scope, [jaw, tooth](ImplantParameters& p) {
                p.jaw = jaw;
                p.tooth = tooth;
            });
        }
        emit ImplantSelected(last);
    }
    // Called once after the loop, when all teeth are done.
    scope.UpdateObserver0();
    return placed;
}

} // namespace Zelk::Implants
