/*
 * Carries the segmentation wizard's steps: picking and tracing tooth contours, cutting the crowns,
 * adding cones, going back, and walking from tooth to tooth. The runs set flags in JobOptions and
 * go through RunContourJob, which runs one GeometryJobContour and copies out its results. State
 * lives in the scene: the contour map, two saved copies of it, the objects retained from before
 * clipping, the model state, the contour step and the walk order. AcceptToothContours and
 * ContourAllTeeth fill the saved copies that the Restore functions read back.
 */
#include "zelk/geometry/GeometrySegmentationSteps.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/GeometryObjectHelperData.h"
#include "zelk/contours/HistoryCommandToothContour.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryJobContour.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/VertexD.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandPointToPointMeasurement.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/math/Plane.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Geometry::GeometrySegmentationSteps {

namespace {

constexpr int kContoursDefined = 3;
// Stands for no tooth; real tooth indices run from 0 to 31.
constexpr int kNoTooth = 99999;

// Segment and arch measurement ids with the FDI numbers of the teeth their first and second point
// lie on.
struct SegmentToothPair {
    int id;
    int first;
    int second;
};
// The order inside a pair matters: the first number goes with the measurement's point 0, the
// second with point 1.
constexpr SegmentToothPair kSegmentTeeth[] = {
    { 32, 15, 16 }, { 33, 13, 14 }, { 34, 11, 12 }, { 35, 21, 22 }, { 36, 23, 24 }, { 37, 25, 26 },
    { 38, 35, 36 }, { 39, 33, 34 }, { 40, 31, 32 }, { 41, 41, 42 }, { 42, 43, 44 }, { 43, 45, 46 },
    { 44, 13, 15 }, { 45, 23, 25 }, { 46, 33, 35 }, { 47, 43, 45 }, { 48, 16, 26 }, { 49, 14, 24 },
    { 50, 34, 44 }, { 51, 36, 46 }, { 54, 15, 16 }, { 55, 14, 15 }, { 56, 13, 14 }, { 57, 12, 13 },
    { 58, 11, 12 }, { 59, 21, 11 }, { 60, 21, 22 }, { 61, 22, 23 }, { 62, 23, 24 }, { 63, 24, 25 },
    { 64, 25, 26 }, { 65, 35, 36 }, { 66, 34, 35 }, { 67, 33, 34 }, { 68, 32, 33 }, { 69, 31, 32 },
    { 70, 41, 31 }, { 71, 41, 42 }, { 72, 42, 43 }, { 73, 43, 44 }, { 74, 44, 45 }, { 75, 45, 46 },
    { 121, 13, 23 }, { 122, 16, 26 }, { 124, 33, 43 }, { 125, 36, 46 },
};

// Quadrant times eight plus position, both counted from zero: 11 gives 0, 21 gives 8, 36 gives (3
// - 1) * 8 + 6 - 1 = 21 and 48 gives 31.
unsigned ToothIndexOfFdi(int fdi)
{
    return static_cast<unsigned>((fdi / 10 - 1) * 8 + fdi % 10 - 1);
}

// The point moved onto the tooth: where it is in the world stays, its coordinates become the tooth's.
void BindPoint(const Geometry& scene, Measurements::MeasurementPoint& point, int fdi)
{
    const int tooth = GetTypeOfToothIndex(ToothIndexOfFdi(fdi));
    if (point.point.objectType == tooth || !scene.GetGeometryObjectOfType(tooth))
        return;
    Math::Matrix toTooth = scene.GetGeometryObjectMatrix(tooth);
    if (!toTooth.Invert())
        return;
    // The world position must be taken through the old object's matrix before objectType changes;
    // the tooth's inverse matrix then brings it into the tooth's coordinates.
    const Math::Point world = point.point.position * scene.GetGeometryObjectMatrix(point.point.objectType);
    point.point.position = world * toTooth;
    point.point.objectType = tooth;
}

} // namespace

void BindSegmentMeasurementsToTeeth(Geometry& scene, History::HistorySet* given)
{
    std::unique_ptr<History::HistorySet> own;
    if (!given)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = given ? given : own.get();
    for (const SegmentToothPair& s : kSegmentTeeth) {
        auto found = scene.GetToothMeasurements().find(s.id);
        // A measurement missing, empty or of another kind is passed over; points 0 and 1 are read
        // below only for point to point ones.
        if (found == scene.GetToothMeasurements().end() || !found->second
            || found->second->GetMeasurementType() != Measurements::Measurement::Type::PointToPoint)
            continue;
        const std::shared_ptr<Measurements::Measurement>& m = found->second;
        // The state is recorded before the points move, so undo can put them back on their earlier
        // object.
        set->AddCommand(new History::Measurements::HistoryCommandPointToPointMeasurement(set, History::kState, &scene, m, nullptr));
        BindPoint(scene, m->GetPoints()[0], s.first);
        BindPoint(scene, m->GetPoints()[1], s.second);
    }
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

void AcceptToothContours(Geometry& scene, History::HistorySet* set)
{
    // Deep copies taken before anything below changes, so RestoreClippedState and
    // RestoreAcceptedContours get the contours without the marks set in this function, and later
    // edits do not reach them.
    Geometry::ToothContourMap& saved = scene.GetToothContourMap(Geometry::FirstSavedToothContours);
    saved.clear();
    for (const auto& [tooth, contour] : scene.GetToothContourMap())
        if (contour)
            saved[tooth] = std::make_shared<Contours::ToothContour>(*contour);

    ParameterChange change(scene, set, kUndo | kNotifyModified | kNotifyComponents | kNotifyGeometry);
    History::HistorySet* target = change.Set();
    scene.RestoreUncutObjects(target);
    scene.SwitchPickTool(PickTool::None);
    scene.SetContouredTooth(kNoTooth);
    for (const auto& [tooth, contour] : scene.GetToothContourMap()) {
        (void)tooth;
        if (!contour || contour->IsFinished())
            continue;
        // Points picked that gave no contour stay, with why, for the segmentation to name the
        // tooth and the user to mend them: dropping them would cut the other crowns as if this one
        // had never been clicked.
        if (!contour->GetPoints().empty() && !contour->GetTraceFailure().Failed()) {
            Contours::ContourTraceFailure never;
            never.reason = Contours::ContourTraceFailure::Reason::NotTraced;
            contour->SetTraceFailure(never);
        }
    }
    scene.SetModelState(kContoursDefined, target);
}

// Blends an elliptic spot into a grid stored row by row. The axes give direction and half length
// and are meant to be perpendicular: the distances to two planes through the centre then serve as
// the cell's coordinates along the axes.
void AddEllipticSpot(
    int x, int y, const Math::Vector& axisA, const Math::Vector& axisB, float* grid, int width, int height)
{
    if (!grid || width <= 0 || height <= 0)
        return;
    const auto a = static_cast<float>(axisA.Length());
    const auto b = static_cast<float>(axisB.Length());
    // Half the side of the square searched. For axes of length 3 and 4 at right angles it is 5,
    // longer than either axis.
    const int r = static_cast<int>((axisA + axisB).Length());
    // A zero axis would divide by zero below; the negated form also turns away NaN.
    if (!(a > 0.0f) || !(b > 0.0f))
        return;
    const Math::Point centre(static_cast<float>(x), static_cast<float>(y), 0.0f);
    Math::Plane alongA, alongB;
    alongA.SetByPointAndNormal(centre, axisA);
    alongB.SetByPointAndNormal(centre, axisB);
    for (int i = std::max(0, y - r); i < std::min(height, y + r); ++i) {
        for (int j = std::max(0, x - r); j < std::min(width, x + r); ++j) {
            const Math::Point cell(static_cast<float>(j), static_cast<float>(i), 0.0f);
            const auto u = static_cast<float>(alongA.GetDistance(cell));
            const auto v = static_cast<float>(alongB.GetDistance(cell));
            if (!(u < a) || !(v < b))
                continue;
            // 0 at the centre, 1 on the ellipse. With axes of 3 and 4, a cell at u = 1 and v = 2
            // gives 4/16 + 1/9, about 0.36.
            const float s = v * v / (b * b) + u * u / (a * a);
            if (s > 1.0f)
                continue;
            float& value = grid[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j)];
            // Moves the value towards 1 by a share of what is still missing, so overlapping spots
            // add up without passing 1: 0.5 met by s = 0.5 becomes 0.75.
            value += (1.0f - s) * (1.0f - value);
        }
    }
}

// ---- The wizard's runs of the contour job

namespace {

constexpr int kContouredState = 2;
constexpr int kClippedState = 3;
constexpr unsigned kUpperContourStep = 3;
constexpr unsigned kLowerContourStep = 4;
constexpr unsigned kSegmentedStep = 7;
constexpr int kFirstLowerTooth = 16;
constexpr int kTeeth = 32;
constexpr std::size_t kPickedPoints = 4;

std::wstring Translated(const char* text)
{
    return QCoreApplication::translate("Geometry", text).toStdWString();
}

struct JobOptions {
    bool search = false;
    bool clip = false;
    bool cones = false;
    bool currentTooth = false;
    bool withoutContours = false;
    bool allTeeth = false;
};

std::wstring JoinNames(const std::vector<std::wstring>& names)
{
    std::wstring joined;
    for (const std::wstring& name : names)
        joined += name + L" ";
    return joined;
}

// Runs the job once and fills the results asked for; null pointers are skipped. Failed names and
// teeth come only together and only after a failure, cut failures only after a failure, crown
// defects only after a success; in the other cases the caller's variables keep their contents.
bool RunContourJob(Geometry& scene, const JobOptions& o, History::HistorySet* set, bool commit,
    const char* message, std::wstring* failedNames = nullptr, std::vector<unsigned>* failedTeeth = nullptr,
    std::wstring* crownStepFailures = nullptr, std::vector<std::wstring>* traceFailures = nullptr,
    std::vector<ToothCutFailure>* cutFailures = nullptr, std::vector<ToothCutFailure>* crownDefects = nullptr,
    CrownCounts* counts = nullptr)
{
    // Uncommitted without a set, the run keeps no undo step: its set only takes back a failed run.
    History::HistorySet notUndone;
    // Declared after notUndone, so it is destroyed before the set whose address it may have been
    // given.
    GeometryJobContour job(&scene);
    job.SetParameters(o.search, o.clip, o.cones, o.currentTooth, false, o.withoutContours, o.allTeeth,
        set || commit ? set : &notUndone);
    job.Run(scene.GetProgress(), Translated(message));
    if (crownStepFailures)
        *crownStepFailures = JoinNames(job.GetCrownStepFailedToothNames());
    if (traceFailures)
        *traceFailures = job.GetTraceFailedToothNames();
    if (!job.GetResult() && failedNames && failedTeeth) {
        *failedNames = JoinNames(job.GetFailedToothNames());
        *failedTeeth = job.GetFailedTeeth();
    }
    if (!job.GetResult() && cutFailures)
        *cutFailures = job.GetCutFailures();
    if (job.GetResult() && crownDefects)
        *crownDefects = job.GetCrownDefects();
    if (counts)
        *counts = { job.GetCrownsClicked(), job.GetCrownsCut() };
    return job.GetResult();
}

void NotifyAfterJob(Geometry& scene)
{
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
    scene.NotifyModified();
}

// The colouring's own undo command, so undo brings the colours back; nothing while it is off.
void RecordColouring(Geometry& scene, History::HistorySet* set)
{
    const GeometryParameters& p = scene.GetParameters();
    if (!p.occlusionShown)
        return;
    const int kind = p.occlusionDisplayKind == 1 ? HistoryCommandGeometry::Occlusion : HistoryCommandGeometry::Collisions;
    set->AddCommand(new HistoryCommandGeometry(set, kind, &scene));
}

// Contours that count as picked have four points, present ones at least one.
bool HasContour(const Geometry& scene, int tooth, std::size_t minimum)
{
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(tooth);
    return contour && contour->GetPoints().size() >= minimum;
}

// From one end of the arch to the other: indices 7 to 0 are FDI 18 to 11, then 8 to 15 are 21 to
// 28.
std::vector<int> UpperArchOrder()
{
    std::vector<int> order;
    for (int t = 7; t >= 0; --t)
        order.push_back(t);
    for (int t = 8; t <= 15; ++t)
        order.push_back(t);
    return order;
}

// The same walk in the lower jaw: 23 to 16 are FDI 38 to 31, then 24 to 31 are 41 to 48.
std::vector<int> LowerArchOrder()
{
    std::vector<int> order;
    for (int t = 23; t >= 16; --t)
        order.push_back(t);
    for (int t = 24; t <= 31; ++t)
        order.push_back(t);
    return order;
}

void TakeOutAllObjects(Geometry& scene, History::HistorySet& set)
{
    // A copy, since RemoveItem changes the scene's list; each command takes the release returned,
    // so the object lives on for undo.
    const std::vector<Moveable*> objects = scene.GetObjects();
    for (Moveable* object : objects) {
        auto* command = new HistoryCommandRemovedItem(&set, &scene, object, HistoryCommandRemovedItem::Objects);
        command->SetRelease(scene.RemoveItem(object));
        set.AddCommand(command);
    }
}

// The jaws kept before clipping come back in place of whatever the scene holds now. False, with
// nothing changed, when none were kept.
bool BringBackUnclippedObjects(Geometry& scene, History::HistorySet& set)
{
    const std::vector<GeometryObject*> kept = scene.GetRetainedObjects();
    // Checked before anything is taken out, so the scene keeps its objects when there is nothing
    // to put in their place.
    if (kept.empty())
        return false;
    TakeOutAllObjects(scene, set);
    for (GeometryObject* object : kept) {
        // The object now stands in two lists, so it needs a second reference; without it, removing
        // it from the scene could end the retained one too.
        object->AddRef();
        scene.AdoptObject(object);
        set.AddCommand(new HistoryCommandAddedItem(&set, &scene, object, HistoryCommandAddedItem::Objects));
    }
    return true;
}

void RemoveAllContours(Geometry& scene, History::HistorySet& set)
{
    Geometry::ToothContourMap& contours = scene.GetToothContourMap();
    Geometry::ToothContourMap taken;
    // The scene's map is emptied in one go, and the contours pass as shared pointers into commands
    // that can bring them back.
    taken.swap(contours);
    for (auto& [tooth, contour] : taken)
        if (contour)
            set.AddCommand(new History::Contours::HistoryCommandToothContour(&set, History::kRemoved, &scene, contour, tooth));
}

void RestoreContoursFrom(Geometry& scene, Geometry::ToothContourSet source, History::HistorySet& set)
{
    RemoveAllContours(scene, set);
    Geometry::ToothContourMap& contours = scene.GetToothContourMap();
    for (const auto& [tooth, kept] : scene.GetToothContourMap(source)) {
        if (!kept)
            continue;
        // A copy goes into the scene, so edits there leave the saved contour as it was and it can
        // be restored again.
        auto copy = std::make_shared<Contours::ToothContour>(*kept);
        contours[tooth] = copy;
        set.AddCommand(new History::Contours::HistoryCommandToothContour(&set, History::kAdded, &scene, copy, tooth));
    }
}

} // namespace

// Looks for contours without committing; without a set, the search leaves no undo step. The state
// moves to contoured whatever the job returns.
void SearchContours(Geometry& scene, History::HistorySet* set)
{
    JobOptions o;
    o.search = true;
    RunContourJob(scene, o, set, false, "Searching contours...");
    scene.SetModelState(kContouredState, set);
    NotifyAfterJob(scene);
}

bool CreateAllToothContours(
    Geometry& scene, History::HistorySet* set, bool commit, std::vector<std::wstring>* traceFailures)
{
    JobOptions o;
    o.withoutContours = true;
    o.allTeeth = true;
    // The result does not stop the steps below: the wizard enters the upper contour step even
    // after a failed run, and the caller learns of it from the return value and traceFailures.
    const bool result = RunContourJob(scene, o, set, commit, "Conturing...", nullptr, nullptr, nullptr, traceFailures);
    scene.SetModelState(kContouredState, set);
    // Recorded at no step, so that undo leaves the wizard's steps.
    scene.ClearContourStep(nullptr);
    scene.SetContourStep(kUpperContourStep, set);
    NotifyAfterJob(scene);
    return result;
}

bool ContourAllTeeth(Geometry& scene, History::HistorySet* set)
{
    // Copies from before the run, for RestoreContoursBeforeContouring; made first, because the job
    // works on the live contours.
    Geometry::ToothContourMap& before = scene.GetToothContourMap(Geometry::SecondSavedToothContours);
    before.clear();
    for (const auto& [tooth, contour] : scene.GetToothContourMap())
        if (contour)
            before[tooth] = std::make_shared<Contours::ToothContour>(*contour);
    JobOptions o;
    o.allTeeth = true;
    const bool result = RunContourJob(scene, o, set, true, "Conturing...");
    scene.SetModelState(kContouredState, set);
    NotifyAfterJob(scene);
    return result;
}

// True also when nothing was started, so a caller that needs to tell the cases apart passes check:
// only Started means that the result is the job's.
bool CreateToothContour(Geometry& scene, ToothContourCheck* check)
{
    ToothContourCheck found = ToothContourCheck::Started;
    // Points are picked for the current contour tooth, which is also the one the job traces.
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(scene.GetParameters().currentContourTooth);
    if (!contour)
        found = ToothContourCheck::NoContour;
    else if (contour->IsFinished())
        found = ToothContourCheck::AlreadyCreated;
    else if (contour->GetPoints().size() < kPickedPoints)
        found = ToothContourCheck::TooFewPoints;
    if (check)
        *check = found;
    if (found != ToothContourCheck::Started)
        return true;
    JobOptions o;
    o.currentTooth = true;
    const bool result = RunContourJob(scene, o, nullptr, true, "Creating tooth contour...");
    NotifyAfterJob(scene);
    return result;
}

bool SegmentTeeth(Geometry& scene, History::HistorySet* set, std::wstring& failedNames, std::vector<unsigned>& failedTeeth,
    std::vector<ToothCutFailure>* cutFailures, std::vector<ToothCutFailure>* crownDefects, CrownCounts* counts)
{
    JobOptions o;
    o.clip = true;
    return RunContourJob(scene, o, set, true, "Teeth segmentation...", &failedNames, &failedTeeth, nullptr, nullptr,
        cutFailures, crownDefects, counts);
}

bool AddCones(Geometry& scene, History::HistorySet* set, std::wstring& failedNames, std::vector<unsigned>& failedTeeth,
    std::wstring* crownStepFailures)
{
    JobOptions o;
    o.cones = true;
    const bool result
        = RunContourJob(scene, o, set, true, "Adding cones...", &failedNames, &failedTeeth, crownStepFailures);
    NotifyAfterJob(scene);
    return result;
}

bool SegmentTeethWithCones(Geometry& scene)
{
    JobOptions o;
    o.clip = true;
    o.cones = true;
    const bool result = RunContourJob(scene, o, nullptr, true, "Teeth segmentation...");
    NotifyAfterJob(scene);
    scene.NotifyTabsChanged();
    return result;
}

// Cuts the crowns and, if that worked, adds the cones, both recorded in one set. On success the
// wizard goes to the segmented step. After a failed cut the first failed tooth is opened for
// editing; after failed cones an own set is just dropped. failedNames is filled by whichever run
// failed.
bool SegmentTeethAndAddCones(Geometry& scene, std::wstring& failedNames, History::HistorySet* given,
    std::wstring* crownStepFailures, std::vector<ToothCutFailure>* cutFailures, std::vector<ToothCutFailure>* crownDefects,
    CrownCounts* counts)
{
    std::unique_ptr<History::HistorySet> own;
    if (!given)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = given ? given : own.get();
    scene.StartWireStep(*set, false, true);
    // Recorded while the colouring is still shown; after SetOcclusionShown(false) it would record
    // nothing.
    RecordColouring(scene, set);

    std::vector<unsigned> failedTeeth;
    // Kept locally, because the retry below needs the places even when the caller did not ask for
    // them.
    std::vector<ToothCutFailure> failures;
    bool result = SegmentTeeth(scene, set, failedNames, failedTeeth, &failures, crownDefects, counts);
    if (cutFailures)
        *cutFailures = failures;
    QCoreApplication::processEvents();
    if (result) {
        result = AddCones(scene, set, failedNames, failedTeeth, crownStepFailures);
        QCoreApplication::processEvents();
        if (result) {
            {
                ParameterChange stored(scene, set, kStoreOnly);
                scene.SetOcclusionShown(false);
            }
            scene.SetContourStep(kSegmentedStep, set);
            // Either way set goes to the history manager here, so own only lets go of its pointer.
            // A caller's set is taken over too and must not be added or deleted by the caller
            // after a success.
            own.release();
            History::HistoryManager::Instance().AddHistorySet(set);
        } else {
            own.reset();
        }
    } else {
        own.reset();
        if (!failedTeeth.empty()) {
            // The failed teeth keep their points for editing, each marked where it failed; the
            // first one is opened again in its jaw's contour step, as a step of its own: the failed
            // run has already taken back what the given set held.
            auto retry = std::make_unique<History::HistorySet>();
            History::HistorySet* target = retry.get();
            for (const ToothCutFailure& failure : failures)
                if (Contours::ToothContour* contour = scene.GetToothContourOfIndex(static_cast<int>(failure.tooth)))
                    contour->MarkFailedPlace(failure.at);
            const unsigned tooth = failedTeeth.front();
            // Has to come before the two calls below: SetContourStep makes the first tooth of its
            // walk order current, which would replace the failed one. Tooth 5 leads to step 3,
            // tooth 20 to step 4.
            scene.SetContourStep(tooth < kFirstLowerTooth ? kUpperContourStep : kLowerContourStep, target);
            if (scene.GetToothContourOfIndex(static_cast<int>(tooth))) {
                StartToothContour(scene, tooth, target);
                scene.SetCurrentContourTooth(tooth, target);
            }
            History::HistoryManager::Instance().AddHistorySet(retry.release());
        }
    }
    QCoreApplication::processEvents();
    if (!given) {
        scene.NotifyComponentsChanged();
        scene.NotifyGeometryChanged();
    }
    // A run that failed was taken back whole: no crown stays cut.
    if (counts && !result)
        counts->cut = 0;
    return result;
}

// ---- Picking contours, going back

bool CancelLastContourAction(Geometry& scene)
{
    const PickTool tool = scene.GetPickTool();
    if (tool != PickTool::AddContourPoint && tool != PickTool::RemoveContourPoint)
        return false;
    ParameterChange change(scene, nullptr, kNotifyModified);
    scene.SwitchPickTool(PickTool::None);
    return true;
}

void StartToothContour(Geometry& scene, unsigned tooth, History::HistorySet* given)
{
    // Into a caller's set the notifications are the caller's.
    ParameterChange change(scene, given, given ? kUndo | kCallerNotifies : kWorkingState);
    scene.RestoreUncutObjects(change.Set());
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(static_cast<int>(tooth));
    // A finished contour takes no more points, so clicks are not picked for it.
    scene.SwitchPickTool(contour && contour->IsFinished() ? PickTool::None : PickTool::ToothContour);
    scene.SetContouredTooth(static_cast<int>(tooth));
    if (tooth < static_cast<unsigned>(kFirstLowerTooth))
        scene.SetJawsVisibility(true, false);
    else if (tooth < static_cast<unsigned>(kTeeth))
        scene.SetJawsVisibility(false, true);
}

// Goes back to before clipping: retained objects in, contours out, state and step reset, then the
// picking ended. The changes are recorded in one set, the caller's or an own one.
void ResetSegmentation(Geometry& scene, History::HistorySet* given)
{
    std::unique_ptr<History::HistorySet> own;
    if (!given)
        own = std::make_unique<History::HistorySet>();
    History::HistorySet* set = given ? given : own.get();
    // Without kept jaws, taking the objects out would leave an empty scene.
    if (!BringBackUnclippedObjects(scene, *set))
        Utils::Log("Segmentation reset: no jaws kept from before clipping, the objects stay");
    RemoveAllContours(scene, *set);
    scene.SetModelState(kContouredState, set);
    scene.ClearContourStep(set);
    // Into a caller's set the notifications are the caller's; an own step is added before they go.
    ParameterChange change(scene, set, given ? kUndo | kCallerNotifies : kWorkingState);
    // The run is over: no tooth is walked through any more and a click picks no contour point.
    scene.SetSegmentationWalkOrder({});
    scene.SwitchPickTool(PickTool::None);
    scene.SetContouredTooth(kNoTooth);
    scene.SortGeometryObjectsByType();
    if (own)
        History::HistoryManager::Instance().AddHistorySet(own.release());
}

// Returns to the accepted contours with the retained jaws. Objects and model state are recorded in
// set, while the contour map is filled with copies directly; RestoreAcceptedContours is the one
// that records each contour.
void RestoreClippedState(Geometry& scene, History::HistorySet& set)
{
    if (!BringBackUnclippedObjects(scene, set))
        Utils::Log("Segmentation: no jaws kept from before clipping, the objects stay");
    Geometry::ToothContourMap& contours = scene.GetToothContourMap();
    contours.clear();
    for (const auto& [tooth, kept] : scene.GetToothContourMap(Geometry::FirstSavedToothContours))
        if (kept)
            contours[tooth] = std::make_shared<Contours::ToothContour>(*kept);
    scene.SetModelState(kClippedState, &set);
    scene.SortGeometryObjectsByType();
}

void RestoreContoursBeforeContouring(Geometry& scene, History::HistorySet& set)
{
    RestoreContoursFrom(scene, Geometry::SecondSavedToothContours, set);
}

void RestoreAcceptedContours(Geometry& scene, History::HistorySet& set)
{
    RestoreContoursFrom(scene, Geometry::FirstSavedToothContours, set);
}

// savedVisible carries the visibility from hiding to showing, so calls with true and false are to
// alternate: a second true in a row would store the hidden state.
void ShowOnlyToothContours(Geometry& scene, bool show)
{
    auto set = std::make_unique<History::HistorySet>();
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        object->AddToHistory(set.get());
        GeometryObjectParameters& p = object->GetObjectParameters();
        if (show) {
            p.savedVisible = p.visible;
            p.visible = false;
        } else {
            p.visible = p.savedVisible;
        }
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

bool IsEditingToothContour(const Geometry& scene)
{
    return scene.IsSegmentationEditing() && scene.GetToothContourOfIndex(scene.GetParameters().currentContourTooth)
        && scene.GetModelState() == kClippedState;
}

// ---- The teeth the wizard walks through

std::vector<unsigned> PrepareSegmentationTeethList(Geometry& scene)
{
    // In states 0 and 2, steps 1 and 3 keep to the upper jaw and 2 and 4 to the lower; in states 3
    // and 4, steps 5 and 6 do so; any other step takes both jaws. In state 2, step 1 lists all
    // sixteen upper teeth, step 3 only those with four points or more; in state 3 one point is
    // enough. Further states give an empty list.
    std::vector<unsigned> list;
    const int state = scene.GetModelState();
    const int step = scene.GetContourStep();
    auto take = [&](const std::vector<int>& order, std::size_t minimum) {
        for (int t : order)
            if (minimum == 0 || HasContour(scene, t, minimum))
                list.push_back(static_cast<unsigned>(t));
    };
    if (state == 0 || state == kContouredState) {
        if (step != 2 && step != 4)
            take(UpperArchOrder(), step == 3 ? kPickedPoints : 0);
        if (step != 1 && step != 3)
            take(LowerArchOrder(), step == 4 ? kPickedPoints : 0);
    } else if (state == kClippedState || state == 4) {
        if (step != 6)
            take(UpperArchOrder(), 1);
        if (step != 5)
            take(LowerArchOrder(), 1);
    }
    scene.SetSegmentationWalkOrder(list);
    return list;
}

void SelectNextTooth(Geometry& scene)
{
    const WorkMode mode = scene.GetWorkMode();
    if (mode == WorkMode::Brackets) {
        std::vector<int> teeth;
        for (const std::vector<int>& order : { UpperArchOrder(), LowerArchOrder() })
            for (int t : order)
                if (scene.GetToothBracket(t))
                    teeth.push_back(t);
        if (teeth.empty())
            return;
        const auto at = std::find(teeth.begin(), teeth.end(), scene.GetParameters().pickedTooth);
        // Wraps at the end, and a picked tooth without a bracket also leads to the first: with
        // teeth 7, 6 and 8 listed, 7 comes after 8.
        scene.SelectTooth(at == teeth.end() || at + 1 == teeth.end() ? teeth.front() : *(at + 1));
        return;
    }
    if (mode != WorkMode::Segmentation)
        return;
    std::vector<unsigned> list = scene.GetSegmentationWalkOrder();
    if (list.empty())
        list = PrepareSegmentationTeethList(scene);
    if (list.empty())
        return;
    auto next = [&list](std::vector<unsigned>::const_iterator at) {
        return at + 1 == list.end() ? list.front() : *(at + 1);
    };
    auto set = std::make_unique<History::HistorySet>();
    const int state = scene.GetModelState();
    if (state == kClippedState || state == 4) {
        const auto at = std::find(list.cbegin(), list.cend(), static_cast<unsigned>(scene.GetParameters().currentContourTooth));
        // No start from the front here: a current tooth outside the list ends the call and set is
        // dropped unused. While contours are picked, below, an unknown tooth starts at the front.
        if (at == list.cend())
            return;
        scene.SetCurrentContourTooth(next(at), set.get());
    } else if (state == 0 || state == kContouredState) {
        const auto at = std::find(list.cbegin(), list.cend(), static_cast<unsigned>(scene.GetCurrentSegmentationTooth()));
        const unsigned tooth = at == list.cend() ? list.front() : next(at);
        // The contoured tooth, the current contour tooth and the segmentation tooth are separate
        // values and have to move together; the next call starts from the last of them.
        StartToothContour(scene, tooth, set.get());
        scene.SetCurrentContourTooth(tooth, set.get());
        scene.SetCurrentSegmentationTooth(static_cast<int>(tooth));
    } else {
        return;
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyComponentsChanged();
    scene.NotifyRepaint();
}

void GoToPreviousRequiredStep(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    // The colours and the parameter block are both recorded before the colouring is switched off.
    RecordColouring(scene, set.get());
    scene.AddParametersToHistory(set.get());
    {
        ParameterChange stored(scene, set.get(), kStoreOnly);
        scene.SetOcclusionShown(false);
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    int previous = 0;
    for (int step : scene.GetParameters().setupSteps) {
        // Relies on setupSteps rising. For steps 0, 4 and 8 and a translation step of 8 it stops
        // at 8 and leaves 4; with none below the current step previous stays 0.
        if (step >= scene.GetSetupStepState().translationStep)
            break;
        previous = step;
    }
    scene.SetSetupTranslationStep(previous);
    scene.SetSetupRotationStep(previous);
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

namespace {

// Every object of the jaw's model (upper when jaw is 1), in the scene's order.
std::vector<GeometryObject*> JawObjects(const Geometry& scene, int jaw)
{
    std::vector<GeometryObject*> objects;
    // Jaw 1 takes types 0 to 0xFF, any other value 0x10000 to 0x100FF. CollectJawMesh and
    // CollectJawPathWeights share the resulting order, on which their vertex numbering depends.
    const int first = jaw == 1 ? 0 : 0x10000;
    const int last = first + 0xFF;
    for (Moveable* item : scene.GetObjects())
        if (auto* object = dynamic_cast<GeometryObject*>(item); object && object->GetType() >= first && object->GetType() <= last)
            objects.push_back(object);
    return objects;
}

} // namespace

void CollectJawMesh(const Geometry& scene, int jaw, std::vector<WorkingFace>& faces,
    std::vector<WorkingVertexD>& vertices)
{
    faces.clear();
    vertices.clear();
    for (const GeometryObject* object : JawObjects(scene, jaw)) {
        // The object's face indices are shifted by the number of vertices gathered before it:
        // after an object with 100 vertices, face 0, 1, 2 becomes 100, 101, 102. Must be read
        // before this object's vertices are appended.
        const auto offset = static_cast<std::uint32_t>(vertices.size());
        faces.reserve(faces.size() + object->GetFaceCount());
        vertices.reserve(vertices.size() + object->GetVertexCount());
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            WorkingFace face;
            face.face = object->GetFaces()[f];
            for (auto& c : face.face.indices)
                c += offset;
            faces.push_back(face);
        }
        for (unsigned v = 0; v < object->GetVertexCount(); ++v) {
            WorkingVertexD vertex;
            vertex.vertex = VertexD(object->GetVertices()[v]);
            vertices.push_back(vertex);
        }
    }
}

bool MakeJawConcavity(Geometry& scene, int jaw)
{
    bool made = true;
    // made stands last in the condition, so a failure does not keep later objects from being
    // worked on; only within one object does a failed ShowConcavity skip the crease step. A jaw
    // without objects gives true.
    for (GeometryObject* object : JawObjects(scene, jaw))
        made = object->ShowConcavity() && object->MakeCreaseConcavity() && made;
    return made;
}

// One weight for each vertex, in the order of CollectJawMesh, so an index means the same vertex in
// both as long as the scene's objects are unchanged. A vertex without concavity gets NaN rather
// than being left out, which would shift the ones after it.
std::vector<double> CollectJawPathWeights(const Geometry& scene, int jaw)
{
    std::vector<double> weights;
    for (const GeometryObject* object : JawObjects(scene, jaw)) {
        const std::vector<double>& concavity = object->GetConcavity();
        for (unsigned v = 0; v < object->GetVertexCount(); ++v)
            weights.push_back(v < concavity.size() ? Contours::GeometryObjectHelperData::PathWeight(concavity[v]) : std::nan(""));
    }
    return weights;
}

} // namespace Zelk::Geometry::GeometrySegmentationSteps
