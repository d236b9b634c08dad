// The contour job's segmentation of the jaws: each jaw replaced by its gingiva and one object per
// tooth cut out of it along the teeth's contours.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/JawClosing.h"
#include "zelk/contours/JawCrownCut.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/FacesInPlan.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/geometry/PerToothWorkers.h"
#include "zelk/geometry/SmoothOpenBorders.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/ProcessUtils.h"

#include <algorithm>
#include <set>

namespace Zelk::Geometry {

namespace {

constexpr int kJawTeeth = 16;
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerGingiva = 0x10700;
constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
constexpr int kGingivaColour = 29;
constexpr int kToothHeightIds = 76;
constexpr int kSegmentedState = 4;

void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

bool IsJawModel(int code, bool upper)
{
    const int first = upper ? kUpperJaw : kLowerJaw;
    return code >= first && code <= first + 0xFF;
}

// The faces of one owner as a face list of their own, ready to become an object.
std::vector<WorkingFace> FacesMarked(const std::vector<WorkingFace>& faces, int mark)
{
    std::vector<WorkingFace> picked;
    for (const WorkingFace& face : faces)
        if (face.mark == mark && !face.removed) {
            picked.push_back(face);
            picked.back().partNumber = 0;
            picked.back().mark = 0;
        }
    return picked;
}

// Where a new tooth turns: the centre of its bracket's reference points, else of its contour.
// A measured tooth turns about the middle of its bracket's reference points, any other about its
// crown's centre (the middle of its box, on its axis), in the jaw's frame.
Math::Point GetToothPivot(const Brackets::ToothBracket& bracket, const GeometryObject& tooth)
{
    if (!bracket.HasAllReferencePoints())
        return tooth.GetBoundBox().GetCenter() * tooth.GetObjectParameters().transformation;
    Math::Point sum;
    for (int i = 0; i < 4; ++i)
        sum += bracket.GetReferencePoint(i);
    return sum / 4.0f;
}

// Smooths the band along the open borders of a tooth just cut, on the worker that cut it: without
// undo, as the tooth is not yet in the scene. The border stays where the user drew it by hand.
void SmoothCutToothBorders(GeometryObject& tooth, const Contours::ToothContour& contour)
{
    const Contours::HandDrawnLines drawn = contour.GetHandDrawnLines();
    if (drawn.IsEmpty())
        SmoothOpenBorders(tooth);
    else
        SmoothOpenBorders(tooth, [&drawn](const Math::Point& p) { return drawn.Holds(Math::PointD(p)); });
}

} // namespace

bool GeometryJobContour::SegmentJaws()
{
    Geometry* scene = GetScene();
    if (!m_set)
        return false;
    // Both jaws are cut whatever the other gives, so that every tooth that does not cut is named at
    // once: side by side, each on its own face arrays, recording into its own buffer. The buffers
    // and the lists go to the job upper jaw first, as when the jaws were cut one after the other.
    JawSegment jaws[2];
    // The settling parts two neighbours on the crease where their feet meet, by the jaw's
    // concavity, made here where a trace has not made it: the workers only read it.
    for (int jaw : { 1, 0 })
        GeometrySegmentationSteps::MakeJawConcavity(*scene, jaw);
    const int workers = static_cast<int>(std::min(2u, Utils::GetUsableCoreCount()));
    RunPerToothWorkers(
        { 0, 1 }, workers, [this, &jaws](int jaw, ToothWorkResult& result) { SegmentJaw(jaw == 0, jaws[jaw], result.commands); },
        {}, *m_set);
    for (JawSegment& jaw : jaws) {
        m_failedToothNames.insert(m_failedToothNames.end(), jaw.failedToothNames.begin(), jaw.failedToothNames.end());
        m_failedTeeth.insert(m_failedTeeth.end(), jaw.failedTeeth.begin(), jaw.failedTeeth.end());
        m_cutFailures.insert(m_cutFailures.end(), jaw.cutFailures.begin(), jaw.cutFailures.end());
        m_crownDefects.insert(m_crownDefects.end(), jaw.crownDefects.begin(), jaw.crownDefects.end());
        m_crownsClicked += jaw.clicked;
        m_crownsCut += static_cast<int>(jaw.teeth.size());
    }
    GeometryObject* upperGingiva = jaws[0].gingiva;
    GeometryObject* lowerGingiva = jaws[1].gingiva;
    const std::vector<GeometryObject*>& upperTeeth = jaws[0].teeth;
    const std::vector<GeometryObject*>& lowerTeeth = jaws[1].teeth;
    if (!jaws[0].cut || !jaws[1].cut) {
        m_crownsCut = 0;
        for (GeometryObject* made : upperTeeth)
            Drop(made);
        for (GeometryObject* made : lowerTeeth)
            Drop(made);
        Drop(upperGingiva);
        Drop(lowerGingiva);
        return false;
    }
    if (upperTeeth.empty() && lowerTeeth.empty()) {
        // Nothing was cut: the model must not count as clipped.
        Utils::Log("GeometryJobContour: no tooth with a contour and a bracket record to clip");
        Drop(upperGingiva);
        Drop(lowerGingiva);
        return false;
    }
    // The jaws as they were stay with the scene for the way back.
    scene->RetainCurrentObjects();
    const std::vector<Moveable*> listed = scene->GetObjects();
    for (Moveable* item : listed) {
        const int code = GetItemType(item);
        if (!(upperGingiva && IsJawModel(code, true)) && !(lowerGingiva && IsJawModel(code, false)))
            continue;
        auto* command = new HistoryCommandRemovedItem(m_set, scene, item, HistoryCommandRemovedItem::Objects);
        command->SetRelease(scene->RemoveItem(item));
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            object->ClearObservers();
        m_set->AddCommand(command);
    }
    std::vector<GeometryObject*> added { upperGingiva, lowerGingiva };
    added.insert(added.end(), upperTeeth.begin(), upperTeeth.end());
    added.insert(added.end(), lowerTeeth.begin(), lowerTeeth.end());
    for (GeometryObject* object : added) {
        if (!object)
            continue;
        object->ClearObservers();
        scene->AdoptObject(object);
        m_set->AddCommand(new HistoryCommandAddedItem(m_set, scene, object, HistoryCommandAddedItem::Objects));
    }
    ReassignJawMeasurements(lowerGingiva ? lowerGingiva->GetType() : kLowerJaw,
        upperGingiva ? upperGingiva->GetType() : kUpperJaw);
    scene->SetModelState(kSegmentedState, m_set);
    scene->SortGeometryObjectsByType();
    return true;
}

void GeometryJobContour::StepProgressShared()
{
    const std::lock_guard<std::mutex> lock(m_progressMutex);
    StepProgress();
}

void GeometryJobContour::SegmentJaw(bool upper, JawSegment& jaw, History::HistorySet& set)
{
    GeometryObject*& gingiva = jaw.gingiva;
    std::vector<GeometryObject*>& teeth = jaw.teeth;
    gingiva = nullptr;
    teeth.clear();
    jaw.cut = true;
    Geometry* scene = GetScene();
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    GeometrySegmentationSteps::CollectJawMesh(*scene, upper ? 1 : 0, faces, vertices);
    const GeometryObject* model = nullptr;
    for (const Moveable* item : scene->GetObjects())
        if (const auto* object = dynamic_cast<const GeometryObject*>(item); object && IsJawModel(object->GetType(), upper)) {
            model = object;
            break;
        }
    StepProgressShared();
    if (!model || faces.empty())
        return;
    const GeometryObjectParameters jawParameters = model->GetObjectParameters();
    for (WorkingFace& face : faces)
        face.removed = false;

    const int first = upper ? 0 : kJawTeeth;
    std::vector<int> contoured;
    // A tooth clicked round whose points gave no contour is not cut round its points: it stops the
    // cut, named with why, so that no crown clicked goes missing behind a success. A record without
    // points was not clicked.
    std::vector<ToothCutFailure> unmade;
    for (int t = first; t < first + kJawTeeth; ++t) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        if (contour)
            contour->ClearFailedPlace();
        if (contour && !contour->IsFinished() && !contour->GetPoints().empty() && contour->GetTraceFailure().Failed()) {
            ToothCutFailure failure;
            failure.tooth = static_cast<unsigned>(t);
            failure.reason = ToothCutFailure::Reason::ContourNotMade;
            failure.trace = contour->GetTraceFailure();
            failure.amount = failure.trace.holeAcross;
            failure.at = failure.trace.holeAcross > 0.0 ? failure.trace.holeAt
                : contour->GetPoints().empty() ? Math::Point() : contour->GetPoints().front().position;
            unmade.push_back(failure);
            ++jaw.clicked;
        } else if (contour && !contour->GetPoints().empty() && scene->GetToothBracket(t)) {
            contoured.push_back(t);
            ++jaw.clicked;
        }
    }
    Math::VectorD axis;
    std::vector<ToothCutFailure> failures = SettleJawContours(upper, contoured, faces, vertices, axis, set);
    failures.insert(failures.end(), unmade.begin(), unmade.end());
    std::vector<int> cutting;
    for (int t : contoured)
        if (std::none_of(failures.begin(), failures.end(), [t](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(t); }))
            cutting.push_back(t);
    const std::vector<int> taking = CutJawCrowns(cutting, faces, vertices, axis, failures, set);
    std::sort(failures.begin(), failures.end(), [](const ToothCutFailure& a, const ToothCutFailure& b) { return a.tooth < b.tooth; });
    // A contour that cannot be cut where it lies on another's crown has run onto that tooth.
    CutCrowns allCrowns;
    for (int t : taking)
        allCrowns.emplace_back(t, FacesMarked(faces, t + Contours::kCrownLabelOffset));
    for (ToothCutFailure& failure : failures)
        NameCrownUnderFailure(failure, vertices, allCrowns);
    // Each crown is held against the faces round its clicks, found once for the jaw.
    const FacesInPlan plan(faces, vertices, axis);
    // A cut stopped by a hole in the scan names the hole. The jaw's open edges are walked only
    // when a cut failed: the cut keeps the mesh closed round its lines, so they are the scan's.
    const bool unparted = std::any_of(failures.begin(), failures.end(), [](const ToothCutFailure& f) {
        return f.reason == ToothCutFailure::Reason::CutFailed || f.reason == ToothCutFailure::Reason::NoCrown;
    });
    if (unparted) {
        const std::vector<ScanHoles::Hole> holes = ScanHoles::Find(faces, vertices);
        for (ToothCutFailure& failure : failures)
            NameHoleUnderFailure(failure, holes);
    }
    CutCrowns cutCrowns;
    // A tooth that does not cut leaves its part of the jaw to the gum; the others are cut all the same.
    // The user reads the teeth named in the language spoken now, which may not be their contours'.
    for (const ToothCutFailure& failure : failures) {
        Utils::Log("GeometryJobContour: tooth %d not cut (reason %d)", Math::FdiOfToothIndex(static_cast<int>(failure.tooth)),
            static_cast<int>(failure.reason));
        jaw.failedToothNames.push_back(Contours::ToothContour::GetToothName(failure.tooth));
        jaw.failedTeeth.push_back(failure.tooth);
        jaw.cutFailures.push_back(failure);
        jaw.cut = false;
    }
    for (int t = first; t < first + kJawTeeth; ++t) {
        StepProgressShared();
        StepProgressShared();
        if (std::find(taking.begin(), taking.end(), t) == taking.end())
            continue;
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        Brackets::ToothBracket* bracket = scene->GetToothBracket(t);
        const auto made = std::find_if(allCrowns.begin(), allCrowns.end(), [t](const auto& c) { return c.first == t; });
        const std::vector<WorkingFace>& crown = made->second;
        CheckCutCrown(t, crown, vertices, cutCrowns, jaw);
        CheckCrownAgainstClicks(t, faces, vertices, contoured, axis, plan, jaw);
        cutCrowns.emplace_back(t, crown);
        GeometryObjectParameters parameters = jawParameters;
        parameters.name = contour->GetName();
        GeometryObject* tooth = GeometryObject::CreateObjectFromWorkingFaces(crown, vertices, 0, parameters, {}, scene);
        if (!tooth)
            continue; // a tooth that cannot be built is skipped
        GeometryObjectParameters& built = tooth->GetObjectParameters();
        built.points[built.currentPoint] = GetToothPivot(*bracket, *tooth);
        SmoothCutToothBorders(*tooth, *contour);
        tooth->SetType(static_cast<unsigned>(GetTypeOfToothIndex(static_cast<unsigned>(t))));
        tooth->SetScene(scene);
        tooth->AddObserver(scene);
        teeth.push_back(tooth);
    }

    Contours::JawClosingTeeth closing;
    for (int t : taking)
        closing.emplace_back(t, scene->GetToothContourOfIndex(t));
    const auto step = [this] { StepProgressShared(); };
    Contours::CutContactStrips(faces, vertices, closing, step);
    const unsigned firstFill = Contours::CloseContactGaps(faces, vertices, closing, upper, step);
    Contours::FillJawHoles(faces, vertices, firstFill);
    for (WorkingFace& face : faces)
        face.mark = face.partNumber != 0 ? 1 : 0;
    StepProgressShared();
    if (faces.empty())
        return;
    gingiva = GeometryObject::CreateObjectFromWorkingFaces(faces, vertices, 0, jawParameters, {}, scene);
    if (!gingiva) {
        for (GeometryObject* made : teeth)
            Drop(made);
        teeth.clear();
        jaw.cut = false;
        return;
    }
    gingiva->SetType(static_cast<unsigned>(upper ? kUpperGingiva : kLowerGingiva));
    gingiva->SetScene(scene);
    gingiva->AddObserver(scene);
    gingiva->GetObjectParameters().color
        = ApplicationSettings::ApplicationSettings::Instance().GetColor(kGingivaColour);
}

void GeometryJobContour::ReassignJawMeasurements(int lowerType, int upperType)
{
    Geometry* scene = GetScene();
    Geometry::ToothMeasurementMap& table = scene->GetToothMeasurements();
    std::set<int> handled;
    for (const Moveable* item : scene->GetObjects()) {
        const int code = GetItemType(item);
        const int index = Geometry::GetToothIndexOfExactType(static_cast<unsigned>(code));
        if (index == Geometry::kNoTooth)
            continue;
        const int t = scene->GetToothContourOfIndex(index) ? index : 0;
        for (int id : { t, t + kToothHeightIds }) {
            const auto found = table.find(id);
            if (found == table.end() || handled.count(id))
                continue;
            GeometryMeasurements::ReassignJawObjects(*scene, found->second, code, code, m_set);
            handled.insert(id);
        }
    }
    for (auto& [id, measurement] : table)
        if (!handled.count(id))
            GeometryMeasurements::ReassignJawObjects(*scene, measurement, lowerType, upperType, m_set);
    for (auto& measurement : scene->GetMeasurements())
        GeometryMeasurements::ReassignJawObjects(*scene, measurement, lowerType, upperType, m_set);
    for (auto& plane : scene->GetCustomPlanes())
        GeometryCustomPlanes::ReassignJawObjects(*scene, plane, lowerType, upperType, m_set);
    for (auto& line : scene->GetGuideLines())
        GeometryGuideLines::ReassignJawObjects(*scene, line, lowerType, upperType, m_set);
    for (auto& program : scene->GetMacroPrograms().programs)
        for (auto& item : program.items)
            if (item.measurement)
                GeometryMeasurements::ReassignJawObjects(*scene, item.measurement, lowerType, upperType, m_set);
}

} // namespace Zelk::Geometry
