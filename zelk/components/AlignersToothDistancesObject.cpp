/*
 * Measures tooth overlaps by moving the scene's objects through its stored stages, then stores the
 * rows and puts the objects back. The calculator class makes one worker per request and links its
 * progress signals to a dialog; the registration function installs that calculator for the whole
 * process. A run works on the live scene, so positions and step state must be saved before the
 * first stage and restored after the last.
 */
#include "zelk/components/AlignersToothDistancesObject.h"

#include "zelk/components/ProgressDialog.h"
#include "zelk/components/SharedProgressDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/geometry/ToothPenetrationDepth.h"
#include "zelk/math/Matrix.h"
#include "zelk/namedmatrices/NamedMatrices.h"

#include <algorithm>
#include <utility>

namespace Zelk::Components {

namespace {

// The stage the scene made first (normally "Initial position") is measured against, not measured.
constexpr std::uint32_t kFirstStage = 1;
constexpr int kFinalStep = 1000;

// Runs one object per request, with the dialog following its progress.
class ComponentsSetupDistancesCalculator final : public Geometry::SetupDistancesCalculator {
public:
    // Runs to the end before returning. The dialog may be null, in which case the calculation goes
    // on without progress display.
    void CalculateSetupDistances(Geometry::Geometry& scene, QObject* progressDialog) override
    {
        auto* worker = new AlignersToothDistancesObject(&scene);
        if (progressDialog) {
            // The receiver is known only as a QObject, so the slots are looked up by name at run
            // time: it needs setValue(int) and setLabelText(QString), and a renamed slot fails
            // without a compile error.
            QObject::connect(worker, SIGNAL(setProgress(int)), progressDialog, SLOT(setValue(int)));
            QObject::connect(worker, SIGNAL(setWindowTitle(QString)), progressDialog, SLOT(setLabelText(QString)));
        }
        worker->calculateSetupDistances();
        worker->deleteLater();
    }

    void CalculateSetupDistancesBehindSharedDialog(Geometry::Geometry& scene, const QString& label) override
    {
        ProgressDialog* dialog = GetSharedProgressDialog();
        dialog->setLabelText(label);
        dialog->show();
        dialog->setRange(0, 100);
        CalculateSetupDistances(scene, dialog);
        // A run that stops at an error never reaches 100, which closes the dialog, and the user can
        // close it no other way.
        dialog->reset();
        dialog->hide();
    }
};

} // namespace

AlignersToothDistancesObject::AlignersToothDistancesObject(Geometry::Geometry* scene)
    : QObject(nullptr), m_scene(scene)
{
}

void AlignersToothDistancesObject::reportProgress(int value)
{
    emit setProgress(value);
}

void AlignersToothDistancesObject::reportTitleChange(std::wstring title)
{
    emit setWindowTitle(QString::fromStdWString(title));
}

// The cast drops moveables that are not geometry objects.
std::vector<Geometry::GeometryObject*> AlignersToothDistancesObject::GetTeeth() const
{
    std::vector<Geometry::GeometryObject*> teeth;
    for (Geometry::Moveable* item : m_scene->GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (object && !object->IsAttachment() && Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
            teeth.push_back(object);
    }
    return teeth;
}

// Adds to the row only pairs that collide, so a missing pair means no overlap was found.
// Neighbours come from the scene's touching teeth for this tooth's code.
void AlignersToothDistancesObject::AddPairsOf(Geometry::GeometryObject& tooth, Geometry::ToothDistances& row)
{
    const int code = tooth.GetType();
    for (int neighbourCode : m_scene->GetTouchingTeethOfJaw(code)) {
        // The smaller code goes first, so a pair has one key from whichever side it is reached: 12
        // with neighbour 11 and 11 with neighbour 12 both give (11, 12), and the costly depth is
        // calculated once.
        const std::pair<int, int> key { std::min(code, neighbourCode), std::max(code, neighbourCode) };
        if (row.values.count(key))
            continue;
        Geometry::GeometryObject* neighbour = m_scene->GetGeometryObjectOfType(neighbourCode);
        if (!neighbour || !m_scene->IsCollisionBetween(neighbour, &tooth))
            continue;
        // The candidate first, the visited tooth second.
        row.values[key] = Geometry::CalculateToothPenetrationDepth(*m_scene, *neighbour, tooth);
    }
}

// Reports either returnError or finished, not both. The early returns come before any object is
// moved, so they have nothing to restore.
void AlignersToothDistancesObject::calculateSetupDistances()
{
    if (!m_scene) {
        emit returnError(tr("No geometry loaded"));
        return;
    }
    // Drops the rows of an earlier run, which would otherwise be stored again with the new ones.
    m_setupRows.clear();
    const auto& stages = m_scene->GetNamedMatricesTable().names;
    if (stages.empty()) {
        emit returnError(tr("No setup"));
        return;
    }
    const std::vector<Geometry::GeometryObject*> teeth = GetTeeth();
    if (teeth.empty()) {
        emit returnError(tr("No teeth"));
        return;
    }
    // Every object is put at each stage's stored matrix and back afterwards; the current stage's
    // positions are the live ones, which its stored entries do not follow.
    const std::uint32_t current = m_scene->GetFinalMatrixID();
    // Holds every geometry object, not just the teeth, since all of them are moved for each stage.
    std::vector<std::pair<Geometry::GeometryObject*, Math::Matrix>> live;
    for (Geometry::Moveable* item : m_scene->GetObjects())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(item))
            live.emplace_back(object, object->GetMatrix());
    // A reference into the scene, so the assignments below take effect there at once; keptSteps is
    // the copy that brings the old state back.
    Geometry::SetupStepState& steps = m_scene->GetSetupStepState();
    const Geometry::SetupStepState keptSteps = steps;
    steps.translationStep = kFinalStep;
    steps.rotationStep = kFinalStep;
    reportTitleChange(tr("Calculating stripping for ").toStdWString() + L"\n" + m_scene->GetName());
    // With one stage there is nothing to count; the result is the same either way.
    const float perStage = stages.size() > 1 ? 99.0f / static_cast<float>(stages.size() - 1) : 99.0f;
    // With 4 stages including the first, and 10 teeth, each measured stage is worth 99 / 3 = 33
    // and each tooth 3.3. The reported value is cut to a whole number, and 100 is kept for when
    // the scene has been restored.
    const double increment = static_cast<double>(perStage) / static_cast<double>(teeth.size());
    double progress = 0.0;
    for (const auto& stage : stages) {
        if (stage.first == kFirstStage)
            continue;
        for (const auto& [object, matrix] : live)
            object->SetCurrentMatrix(
                stage.first == current ? matrix : object->GetNamedMatrices().GetMatrix(stage.first), nullptr);
        Geometry::ToothDistances row(static_cast<int>(stage.first));
        for (Geometry::GeometryObject* tooth : teeth) {
            AddPairsOf(*tooth, row);
            progress += increment;
            reportProgress(static_cast<int>(progress));
        }
        m_setupRows.push_back(std::move(row));
    }
    // Works on a copy of the whole table and replaces only finalRows, so its other contents are
    // written back unchanged.
    Geometry::SetupDistances tables = m_scene->GetParameters().setupDistances;
    tables.finalRows = m_setupRows;
    m_scene->SetSetupDistances(std::move(tables));
    for (const auto& [object, matrix] : live)
        object->SetCurrentMatrix(matrix, nullptr);
    steps = keptSteps;
    reportProgress(100);
    emit finished();
}

// The calculator is registered by address, so it is static and outlives this call; calling again
// registers the same object.
void RegisterSetupDistancesCalculator()
{
    static ComponentsSetupDistancesCalculator calculator;
    Geometry::SetSetupDistancesCalculator(&calculator);
}

} // namespace Zelk::Components
