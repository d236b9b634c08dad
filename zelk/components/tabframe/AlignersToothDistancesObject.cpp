/*
 * Measures how deep touching teeth penetrate each other, for aligner steps or for set-up stages,
 * and stores the results in the scene's parameters as one row per step or stage. Both calculations
 * take the same path: check the input, collect the teeth, remember the scene's state, put the
 * scene at each step and let AddPairsOf fill that step's row. Rows reach the scene after the last
 * step, so a run that ends in returnError stores none there. Objects that restore the state on
 * leaving scope cover both endings. The calculator class makes the set-up run available to the
 * geometry code once it is registered.
 */
#include "zelk/components/tabframe/AlignersToothDistancesObject.h"

#include "zelk/components/tabframe/ProgressDialog.h"
#include "zelk/components/tabframe/SharedProgressDialog.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/geometry/SetupDistancesCalculator.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/geometry/ToothPenetrationDepth.h"
#include "zelk/math/Matrix.h"
#include "zelk/mesh/DepthMeasures.h"
#include "zelk/namedmatrices/NamedMatrices.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include <algorithm>
#include <utility>

namespace Zelk::Components {

namespace {

constexpr int kFinalStep = 1000;

// Runs one object per request, with the dialog following its progress.
class ComponentsSetupDistancesCalculator final : public Geometry::SetupDistancesCalculator {
public:
    // The calculation is a direct call and has ended when this returns. The dialog may be null,
    // which gives a run without progress display; otherwise it needs the slots setValue(int) and
    // setLabelText(QString), looked up by name at run time.
    void CalculateSetupDistances(Geometry::Geometry& scene, QObject* progressDialog) override
    {
        auto* worker = new AlignersToothDistancesObject(&scene);
        if (progressDialog) {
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
        // Matches the values the calculation reports, which end at 100.
        dialog->setRange(0, 100);
        CalculateSetupDistances(scene, dialog);
        // A run that stops at an error never reaches 100, which closes the dialog, and the user can
        // close it no other way.
        dialog->reset();
        dialog->hide();
    }
};

} // namespace

// A null scene is accepted here and reported when a calculation starts. GetTeeth and AddPairsOf
// use the scene without a test, so they must run after that check.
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

std::vector<Geometry::GeometryObject*> AlignersToothDistancesObject::GetTeeth(Jaws jaws) const
{
    std::vector<Geometry::GeometryObject*> teeth;
    for (Geometry::Moveable* item : Geometry::ItemsOf(*m_scene).GetObjects()) {
        auto* object = dynamic_cast<Geometry::GeometryObject*>(item);
        if (!object || object->IsAttachment() || !Geometry::GeometryObjectTypes::IsToothType(object->GetType()))
            continue;
        const bool upper = Geometry::GeometryObjectTypes::IsUpperJawType(object->GetType());
        // For Jaws::Lower the left side is false, so a lower tooth (upper false) matches and an
        // upper one does not; for Jaws::Upper it is the reverse.
        if (jaws == Jaws::Both || (jaws == Jaws::Upper) == upper)
            teeth.push_back(object);
    }
    return teeth;
}

// Adds the depths between this tooth and its touching neighbours to the row. False means a
// measurement failed and the caller must end the run; a pair that merely has no value is left out
// and still counts as success.
bool AlignersToothDistancesObject::AddPairsOf(Geometry::GeometryObject& tooth, Geometry::ToothDistances& row)
{
    const int code = tooth.GetType();
    for (int neighbourCode : Geometry::ItemsOf(*m_scene).GetTouchingTeethOfJaw(code)) {
        // The smaller code goes first, so a pair has one key from whichever side it is reached:
        // codes 12 and 11 give {11, 12}, as do 11 and 12. The second visit then finds the value
        // and does not measure again.
        const std::pair<int, int> key { std::min(code, neighbourCode), std::max(code, neighbourCode) };
        if (row.values.count(key))
            continue;
        Geometry::GeometryObject* neighbour
            = Geometry::ItemsOf(*m_scene).GetGeometryObjectOfType(neighbourCode);
        if (!neighbour || !Geometry::ItemsOf(*m_scene).IsCollisionBetween(neighbour, &tooth))
            continue;
        // The candidate first, the visited tooth second.
        const Mesh::DepthResult depth = Geometry::MeasureToothPenetrationDepth(*m_scene, *neighbour, tooth);
        if (depth.status == Mesh::DepthStatus::Failed)
            return false;
        // Meshes that meet without facing each other along the centre line give no value to strip.
        if (depth.status == Mesh::DepthStatus::Measured)
            row.values[key] = depth.distance;
    }
    return true;
}

// Sends the message and nothing more; the caller has to return by itself.
void AlignersToothDistancesObject::Fail(const QString& message)
{
    emit returnError(message);
}

namespace {

// The aligner view and the set-up step a calculation changes, put back when it goes out of scope
// (also on a failed depth).
class KeptAlignerView {
public:
    // Must be created before the first change to the view or the step, because what it reads here
    // is what it puts back.
    explicit KeptAlignerView(Geometry::Geometry& scene)
        : m_scene(scene)
        , m_display(Geometry::ObjectSceneOf(&scene)->IsStageMode())
        , m_common(Geometry::ObjectSceneOf(&scene)->GetStageIndex(0))
        , m_upper(Geometry::ObjectSceneOf(&scene)->GetStageIndex(1))
        , m_lower(Geometry::ObjectSceneOf(&scene)->GetStageIndex(2))
        , m_steps(Geometry::ParametersOf(scene).GetSetupStepState())
    {
    }
    ~KeptAlignerView()
    {
        // The argument order is upper, lower, common, unlike the stage indices, where 0 is common,
        // 1 upper and 2 lower.
        Geometry::AppliancesOf(m_scene).SetAlignerDisplay(m_display, m_upper, m_lower, m_common);
        Geometry::ParametersOf(m_scene).StoreSetupStepState(m_steps);
    }
    // A copy would put the state back a second time, when it is destroyed itself.
    KeptAlignerView(const KeptAlignerView&) = delete;
    KeptAlignerView& operator=(const KeptAlignerView&) = delete;

    int GetUpper() const { return m_upper; }
    int GetLower() const { return m_lower; }

private:
    Geometry::Geometry& m_scene;
    bool m_display;
    int m_common, m_upper, m_lower;
    Geometry::SetupStepState m_steps;
};

// Replaces the first two step values and keeps the slider's. It runs after KeptAlignerView has
// taken its copy, or the final step would be what is restored.
void SetFinalStep(Geometry::Geometry& scene)
{
    const Geometry::SetupStepState now = Geometry::ParametersOf(scene).GetSetupStepState();
    Geometry::ParametersOf(scene).StoreSetupStepState({ kFinalStep, kFinalStep, now.sliderStep });
}

// 99 spread over the steps and then over the teeth; with no step to count the result is the same.
double ProgressIncrement(std::size_t steps, std::size_t teeth)
{
    // With 3 steps and 11 teeth this is 33 per step and 3 per tooth, so 33 visits make 99 and the
    // last point is left for the report after storing. The tooth count must not be zero; both
    // callers return earlier on an empty list.
    const float perStep = steps > 0 ? 99.0f / static_cast<float>(steps) : 99.0f;
    return static_cast<double>(perStep) / static_cast<double>(teeth);
}

} // namespace

void AlignersToothDistancesObject::calculateAlignersDistances()
{
    CalculateAligners(Jaws::Both);
}

void AlignersToothDistancesObject::calculateOnePart(bool upper)
{
    CalculateAligners(upper ? Jaws::Upper : Jaws::Lower);
}

void AlignersToothDistancesObject::CalculateAligners(Jaws jaws)
{
    if (!m_scene) {
        Fail(tr("No geometry loaded"));
        return;
    }
    const std::size_t upperSteps = Geometry::ParametersOf(*m_scene).GetParameters().alignerMapA.size();
    const std::size_t lowerSteps = Geometry::ParametersOf(*m_scene).GetParameters().alignerMapB.size();
    // For both jaws the longer sequence decides: 12 upper and 8 lower steps give 12 rows.
    const std::size_t steps = jaws == Jaws::Both ? std::max(upperSteps, lowerSteps)
        : jaws == Jaws::Upper                    ? upperSteps
                                                 : lowerSteps;
    // Cleared before the remaining checks, so a run that stops at one of them does not keep rows
    // of an earlier run.
    m_alignerRows.clear();
    if (steps == 0) {
        Fail(tr("No aligners"));
        return;
    }
    const std::vector<Geometry::GeometryObject*> teeth = GetTeeth(jaws);
    if (teeth.empty()) {
        Fail(tr("No teeth"));
        return;
    }
    const KeptAlignerView kept(*m_scene);
    SetFinalStep(*m_scene);
    const double increment = ProgressIncrement(steps, teeth.size());
    double progress = 0.0;
    for (std::size_t u = 0; u < steps; ++u) {
        const int step = static_cast<int>(u);
        // Titles count from one while the row keeps the zero-based step: row 0 is shown as step 1.
        const QString number = QString::number(step + 1);
        if (jaws == Jaws::Both) {
            // For both jaws the common stage moves and the jaws' own stages stay as found. The
            // single-jaw branches move that jaw's stage and hold the other at its remembered one.
            Geometry::AppliancesOf(*m_scene).SetAlignerDisplay(true, kept.GetUpper(), kept.GetLower(), step);
            reportTitleChange((tr("Calculating step") + QLatin1Char(' ') + number).toStdWString());
        } else if (jaws == Jaws::Upper) {
            Geometry::AppliancesOf(*m_scene).SetAlignerDisplay(true, step, kept.GetLower(), -1);
            reportTitleChange((tr("Calculating ") + tr(" upper step ") + number).toStdWString());
        } else {
            Geometry::AppliancesOf(*m_scene).SetAlignerDisplay(true, kept.GetUpper(), step, -1);
            reportTitleChange((tr("Calculating ") + tr(" lower step ") + number).toStdWString());
        }
        Geometry::ToothDistances row(step);
        for (Geometry::GeometryObject* tooth : teeth) {
            const bool upper = Geometry::GeometryObjectTypes::IsUpperJawType(tooth->GetType());
            // With 12 upper and 8 lower steps, lower teeth are not visited from index 8 on. Their
            // share of the progress is still added below, so the total comes to 99 all the same.
            const bool staged = u < (upper ? upperSteps : lowerSteps);
            if (staged && !AddPairsOf(*tooth, row)) {
                Fail(tr("Depth measurement failed"));
                return;
            }
            progress += increment;
            reportProgress(static_cast<int>(progress));
        }
        m_alignerRows.push_back(std::move(row));
    }
    Geometry::ParametersOf(*m_scene).StoreAlignerDistanceRows(m_alignerRows);
    reportProgress(100);
    // Slots connected directly run before kept leaves scope, so they still see the view of the
    // last step.
    emit finished();
}

void AlignersToothDistancesObject::calculateSetupDistances()
{
    if (!m_scene) {
        Fail(tr("No geometry loaded"));
        return;
    }
    m_setupRows.clear();
    const auto& stages = Geometry::NamedMatricesOf(m_scene)->GetNamedMatricesTable().names;
    if (stages.empty()) {
        Fail(tr("No setup"));
        return;
    }
    const std::vector<Geometry::GeometryObject*> teeth = GetTeeth(Jaws::Both);
    if (teeth.empty()) {
        Fail(tr("No teeth"));
        return;
    }
    // Every object is put at each stage's stored matrix and back afterwards; the current stage's
    // positions are the live ones, which its stored entries do not follow.
    const std::uint32_t current = Geometry::NamedMatricesOf(m_scene)->GetFinalMatrixID();
    // The initial layout is what the others are measured against; after a layout move it need not
    // have the first id. A table without one skips its first layout, normally "Initial position".
    std::uint32_t initial = Geometry::NamedMatricesOf(m_scene)->GetInitialMatrixID();
    if (!stages.count(initial))
        initial = stages.begin()->first;
    // Holds the matrices of all geometry objects, not just the teeth, because the loop below moves
    // them all.
    std::vector<std::pair<Geometry::GeometryObject*, Math::Matrix>> live;
    for (Geometry::Moveable* item : Geometry::ItemsOf(*m_scene).GetObjects())
        if (auto* object = dynamic_cast<Geometry::GeometryObject*>(item))
            live.emplace_back(object, object->GetMatrix());
    // Declared after live and so destroyed before it, which keeps the reference valid while the
    // matrices are put back on any return from here on.
    struct PutBack {
        const std::vector<std::pair<Geometry::GeometryObject*, Math::Matrix>>& live;
        ~PutBack()
        {
            for (const auto& [object, matrix] : live)
                object->SetCurrentMatrix(matrix, nullptr);
        }
    } putBack { live };
    const KeptAlignerView kept(*m_scene);
    SetFinalStep(*m_scene);
    reportTitleChange(
        tr("Calculating stripping for ").toStdWString() + L"\n" + Geometry::RecordsOf(*m_scene).GetName());
    // The initial layout is skipped, so five stages give four measured ones. A table with that
    // layout alone passes 0, measures nothing and stores an empty list.
    const double increment = ProgressIncrement(stages.size() - 1, teeth.size());
    double progress = 0.0;
    for (const auto& stage : stages) {
        if (stage.first == initial)
            continue;
        for (const auto& [object, matrix] : live)
            object->SetCurrentMatrix(
                stage.first == current ? matrix : object->GetNamedMatrices().GetMatrix(stage.first), nullptr);
        // The row carries the stage's matrix id, not its position in the table as an aligner row
        // does.
        Geometry::ToothDistances row(static_cast<int>(stage.first));
        for (Geometry::GeometryObject* tooth : teeth) {
            if (!AddPairsOf(*tooth, row)) {
                Fail(tr("Depth measurement failed"));
                return;
            }
            progress += increment;
            reportProgress(static_cast<int>(progress));
        }
        m_setupRows.push_back(std::move(row));
    }
    Geometry::ParametersOf(*m_scene).StoreSetupDistanceRows(m_setupRows);
    reportProgress(100);
    emit finished();
}

void RegisterSetupDistancesCalculator()
{
    // A static object outlives the call, so the registered pointer stays valid, and repeated calls
    // register the same calculator.
    static ComponentsSetupDistancesCalculator calculator;
    Geometry::SetSetupDistancesCalculator(&calculator);
}

} // namespace Zelk::Components
