// The contour job's clipping of the jaws into one object per tooth and a gingiva.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryGuideLines.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SmoothOpenBorders.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandRemovedItem.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/measurements/MacroPrograms.h"
#include "zelk/utils/Log.h"

#include <set>

namespace Zelk::Geometry {

namespace {

constexpr int kJawTeeth = 16;
constexpr unsigned kLabelOffset = 11;
constexpr unsigned kSmallPieceFaces = 5000;
constexpr float kShortFillEdge = 0.15f;
constexpr unsigned kCollapsePasses = 5;
constexpr unsigned kSmoothRings = 6;
constexpr float kSmoothLimit = 5.0f;
constexpr unsigned kSmoothIterations = 8;
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerGingiva = 0x10700;
constexpr int kUpperJaw = 0;
constexpr int kLowerJaw = 0x10000;
constexpr int kGingivaColour = 29;
constexpr int kToothHeightIds = 76;
constexpr int kClippedState = 4;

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
Math::Point GetToothPivot(const Brackets::ToothBracket& bracket, const Contours::ToothContour& contour)
{
    Math::Point sum;
    if (bracket.HasAllReferencePoints()) {
        for (int i = 0; i < 4; ++i)
            sum += bracket.GetReferencePoint(i);
        return sum / 4.0f;
    }
    for (const Math::GeometryObjectPoint& p : contour.GetPoints())
        sum += p.position;
    return sum / static_cast<float>(contour.GetPoints().size());
}

// The order in which the contact gaps close: along the arch from one end to the other.
std::vector<int> GetArchWalk(bool upper)
{
    std::vector<int> walk;
    const int back = upper ? 15 : 23;
    const int front = upper ? 0 : 24;
    for (int t = back; t >= back - 7; --t)
        walk.push_back(t);
    for (int t = front; t <= front + 7; ++t)
        walk.push_back(t);
    return walk;
}

} // namespace

bool GeometryJobContour::ClipTeethByTeethContour()
{
    Geometry* scene = GetScene();
    if (!m_set)
        return false;
    GeometryObject* upperGingiva = nullptr;
    GeometryObject* lowerGingiva = nullptr;
    std::vector<GeometryObject*> upperTeeth, lowerTeeth;
    // Both jaws are tried whatever the first one gives, so that every tooth that does not cut is
    // named at once.
    const bool upperCut = ClipJawByTeethContour(true, upperGingiva, upperTeeth);
    const bool lowerCut = ClipJawByTeethContour(false, lowerGingiva, lowerTeeth);
    if (!upperCut || !lowerCut) {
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
    scene->SetModelState(kClippedState, m_set);
    scene->SortGeometryObjectsByType();
    return true;
}

bool GeometryJobContour::ClipJawByTeethContour(bool upper, GeometryObject*& gingiva, std::vector<GeometryObject*>& teeth)
{
    gingiva = nullptr;
    teeth.clear();
    Geometry* scene = GetScene();
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    GeometrySegmentationSteps::CollectJawMesh(*scene, upper ? 1 : 0, faces, vertices);
    const GeometryObject* jaw = nullptr;
    for (const Moveable* item : scene->GetObjects())
        if (const auto* object = dynamic_cast<const GeometryObject*>(item); object && IsJawModel(object->GetType(), upper)) {
            jaw = object;
            break;
        }
    StepProgress();
    if (!jaw || faces.empty())
        return true;
    const GeometryObjectParameters jawParameters = jaw->GetObjectParameters();
    for (WorkingFace& face : faces)
        face.removed = false;

    const int first = upper ? 0 : kJawTeeth;
    std::vector<int> taking;
    bool allCut = true;
    // A tooth that does not cut leaves the jaw as it was before it and the next tooth is tried.
    auto fail = [&](const char* step, Contours::ToothContour& contour, int tooth) {
        Utils::Log(step, contour.GetName().c_str());
        m_failedToothNames.push_back(contour.GetName());
        m_failedTeeth.push_back(static_cast<unsigned>(tooth));
        allCut = false;
    };
    for (int t = first; t < first + kJawTeeth; ++t) {
        StepProgress();
        StepProgress();
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        Brackets::ToothBracket* bracket = scene->GetToothBracket(t);
        if (!contour || contour->GetPoints().empty() || !bracket)
            continue;
        contour->FindNeighbourContours(t);
        contour->OrientByToothAxis(static_cast<unsigned>(t), m_set);
        contour->AnchorPointsToFaces(faces, vertices, m_set);
        const std::vector<WorkingFace> facesBefore = faces;
        const std::vector<WorkingVertexD> verticesBefore = vertices;
        std::vector<unsigned> candidates;
        contour->SelectFacesNearTooth(faces, vertices, candidates, t, false);
        const unsigned label = static_cast<unsigned>(t) + kLabelOffset;
        if (!contour->ClipToothByToothContour(faces, vertices, candidates)) {
            faces = facesBefore;
            vertices = verticesBefore;
            fail(upper ? "GeometryJobContour::ClipUpperJawByTeethContour failed for %ls "
                       : "GeometryJobContour::ClipLowerJawByTeethContour failed for %ls ",
                *contour, t);
            continue;
        }
        Contours::ToothContour::RemoveDeletedFaces(faces);
        if (!contour->FindClipedTeeth(faces, vertices, label)) {
            faces = facesBefore;
            vertices = verticesBefore;
            fail("GeometryJobContour::FindClipedTeeth failed for %ls ", *contour, t);
            continue;
        }
        taking.push_back(t);
        GeometryObjectParameters parameters = jawParameters;
        parameters.name = contour->GetName();
        parameters.points[parameters.currentPoint] = GetToothPivot(*bracket, *contour);
        const std::vector<WorkingFace> crown = FacesMarked(faces, static_cast<int>(label));
        GeometryObject* tooth = GeometryObject::CreateObjectFromWorkingFaces(crown, vertices, 0, parameters, {}, scene);
        if (!tooth)
            continue; // a tooth that cannot be built is skipped
        tooth->SetType(static_cast<unsigned>(GetTypeOfToothIndex(static_cast<unsigned>(t))));
        tooth->SetScene(scene);
        tooth->AddObserver(scene);
        teeth.push_back(tooth);
    }

    Contours::ToothContour::RemoveLabelledFaces(faces);
    for (WorkingFace& face : faces)
        face.removed = false;
    for (int t : taking) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        std::vector<unsigned> near;
        contour->SelectFacesNearTooth(faces, vertices, near, t, false);
        contour->FindContactPoints();
        contour->CutContactStrip(faces, vertices, near, static_cast<unsigned>(t), false);
        Contours::ToothContour::RemoveDeletedFaces(faces);
        StepProgress();
    }
    Contours::ToothContour::RemoveSmallPieces(faces, vertices, kSmallPieceFaces);
    StepProgress();
    for (int t : taking) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        std::vector<unsigned> near;
        contour->SelectFacesNearTooth(faces, vertices, near, t, false);
        contour->FindContactVertices(faces, vertices, near);
    }
    StepProgress();
    const auto firstFill = static_cast<unsigned>(faces.size());
    for (int t : GetArchWalk(upper)) {
        StepProgress();
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        if (contour && contour->GetContactVertexPair()
            && std::find(taking.begin(), taking.end(), t) != taking.end())
            contour->CloseContactGap(faces, vertices);
    }
    Contours::ToothContour::FillAllHoles(faces, vertices);
    Contours::ToothContour::CollapseShortEdges(faces, vertices, kShortFillEdge, kCollapsePasses);
    Contours::ToothContour::SmoothFill(
        faces, vertices, firstFill, kSmoothRings, kSmoothLimit, kSmoothLimit, kSmoothLimit, kSmoothIterations);
    Contours::ToothContour::RemoveDeletedFaces(faces);
    for (WorkingFace& face : faces)
        face.mark = face.partNumber != 0 ? 1 : 0;
    StepProgress();
    if (faces.empty())
        return true;
    gingiva = GeometryObject::CreateObjectFromWorkingFaces(faces, vertices, 0, jawParameters, {}, scene);
    if (!gingiva) {
        for (GeometryObject* made : teeth)
            Drop(made);
        teeth.clear();
        return false;
    }
    gingiva->SetType(static_cast<unsigned>(upper ? kUpperGingiva : kLowerGingiva));
    gingiva->SetScene(scene);
    gingiva->AddObserver(scene);
    gingiva->GetObjectParameters().color
        = ApplicationSettings::ApplicationSettings::Instance().GetColor(kGingivaColour);
    return allCut;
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

void GeometryJobContour::SmoothToothBorders()
{
    Geometry* scene = GetScene();
    for (Moveable* item : scene->GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (object && GeometryObjectTypes::IsToothType(object->GetType()))
            SmoothOpenBorders(*object);
    }
}

} // namespace Zelk::Geometry
