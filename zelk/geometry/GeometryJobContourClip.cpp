// The contour job's clipping of the jaws into one object per tooth and a gingiva.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ContourCrownRegions.h"
#include "zelk/contours/ContourOutline.h"
#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/GrowingMeshEdges.h"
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

#include <algorithm>
#include <cmath>
#include <map>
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
// A part of a contour narrower than this, seen along its tooth's axis, is a slit, not crown.
constexpr double kNarrowestPart = 0.4;
// The part number of faces that lie between loops but belong to no crown: they leave the gum.
constexpr int kLeftoverPart = 255;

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

// The tooth beside along the arch towards the midline; the central incisor's is the other one.
int MesialNeighbour(int t)
{
    if (t % 8 != 0)
        return t - 1;
    return t + (t % 16 == 0 ? 8 : -8);
}

// The distance seen along the axis from the point to the nearest contour point, which goes to at.
double NearestTo(const std::vector<Math::GeometryObjectPoint>& points, const Math::PointD& p, const Math::VectorD& axis,
    Math::Point& at)
{
    double best = 1e300;
    for (const Math::GeometryObjectPoint& q : points) {
        const Math::VectorD d(q.position.x - p.x, q.position.y - p.y, q.position.z - p.z);
        const double along = d.Dot(axis);
        const double off = d.SquaredLength() - along * along;
        if (off < best) {
            best = off;
            at = q.position;
        }
    }
    return std::sqrt(std::max(best, 0.0));
}

// The crown's side the place lies on, from the tooth's contour: mesial towards the neighbour
// nearer the midline (or away from the one beyond), buccal away from the middle of the jaw's
// contours.
ToothCutFailure::Side GetSideOnCrown(Geometry& scene, int t, const Math::Point& at, const Math::VectorD& axis)
{
    const Contours::ToothContour* contour = scene.GetToothContourOfIndex(t);
    if (!contour || contour->GetPoints().empty())
        return ToothCutFailure::Side::Mesial;
    const Math::PointD c = Contours::ToothContour::GetCentroid(contour->GetPoints());
    const auto across = [&axis](Math::VectorD v) {
        v -= axis * v.Dot(axis);
        v.Normalize();
        return v;
    };
    const auto centreOf = [&scene](int tooth, Math::PointD& centre) {
        const Contours::ToothContour* other = tooth >= 0 && tooth < 32 ? scene.GetToothContourOfIndex(tooth) : nullptr;
        if (!other || other->GetPoints().empty())
            return false;
        centre = Contours::ToothContour::GetCentroid(other->GetPoints());
        return true;
    };
    Math::VectorD mesial;
    Math::PointD other;
    if (centreOf(MesialNeighbour(t), other))
        mesial = across(Math::VectorD(other.x - c.x, other.y - c.y, other.z - c.z));
    else if (t % 8 != 7 && centreOf(t + 1, other))
        mesial = across(Math::VectorD(c.x - other.x, c.y - other.y, c.z - other.z));
    else
        mesial = across(Math::VectorD(-c.x, -c.y, -c.z));
    // The middle of the jaw's contours lies inside the arch.
    Math::PointD middle;
    int count = 0;
    const int first = t < 16 ? 0 : 16;
    for (int tooth = first; tooth < first + 16; ++tooth)
        if (Math::PointD centre; centreOf(tooth, centre)) {
            middle += centre;
            ++count;
        }
    Math::VectorD buccal = axis.Cross(mesial);
    if (count > 0) {
        middle *= 1.0 / count;
        if (buccal.Dot(Math::VectorD(c.x - middle.x, c.y - middle.y, c.z - middle.z)) < 0.0)
            buccal = -buccal;
    }
    const Math::VectorD d = across(Math::VectorD(at.x - c.x, at.y - c.y, at.z - c.z));
    const double m = d.Dot(mesial), b = d.Dot(buccal);
    if (std::abs(m) >= std::abs(b))
        return m >= 0.0 ? ToothCutFailure::Side::Mesial : ToothCutFailure::Side::Distal;
    return b >= 0.0 ? ToothCutFailure::Side::Buccal : ToothCutFailure::Side::Lingual;
}

// The contour with the loops removed where it crosses itself, seen along its tooth's axis, along
// which it was traced (along the jaw's a tipped molar's contour can seem to cross itself down its
// steep side); left whole where it does not cross itself seen across the plane it lies in: an axis
// leaned by the face normals under the clicks can look down the steep foot at a crown's corner,
// and the corner seems to fold over itself. -1, or the index of the point nearest the stray loop
// where the contour crosses itself.
int RemoveSelfCrossingsOfContour(const std::vector<Math::GeometryObjectPoint>& contour, const Math::VectorD& toothAxis,
    std::vector<Math::GeometryObjectPoint>& points)
{
    points = contour;
    int crossing = -1;
    const bool settled = Contours::RemoveSelfCrossings(points, toothAxis, crossing);
    if (settled && points.size() == contour.size())
        return -1;
    Math::VectorD across = Contours::GetOutlineNormal(contour);
    if (across.Dot(toothAxis) < 0.0)
        across = -across;
    std::vector<Math::GeometryObjectPoint> whole = contour;
    int acrossCrossing = -1;
    if (across.SquaredLength() > 0.0 && Contours::RemoveSelfCrossings(whole, across, acrossCrossing)
        && whole.size() == contour.size()) {
        points = contour;
        return -1;
    }
    return settled ? -1 : crossing;
}

// Whether the contours come near enough to meet: some pair of their points closer than 3.
bool ContoursMayMeet(const Contours::ToothContour& a, const Contours::ToothContour& b)
{
    for (const Math::GeometryObjectPoint& p : a.GetPoints())
        for (const Math::GeometryObjectPoint& q : b.GetPoints()) {
            const Math::Point d = p.position - q.position;
            if (d.x * d.x + d.y * d.y + d.z * d.z < 9.0f)
                return true;
        }
    return false;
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
    std::vector<int> contoured;
    for (int t = first; t < first + kJawTeeth; ++t) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        if (contour)
            contour->ClearFailedPlace();
        if (contour && !contour->GetPoints().empty() && scene->GetToothBracket(t))
            contoured.push_back(t);
    }
    Math::VectorD axis;
    std::vector<ToothCutFailure> failures = PrepareJawContours(contoured, faces, vertices, axis);
    std::vector<int> cutting;
    for (int t : contoured)
        if (std::none_of(failures.begin(), failures.end(), [t](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(t); }))
            cutting.push_back(t);
    const std::vector<int> taking = CutJawTeeth(cutting, faces, vertices, axis, failures);
    std::sort(failures.begin(), failures.end(), [](const ToothCutFailure& a, const ToothCutFailure& b) { return a.tooth < b.tooth; });
    // A contour that cannot be cut where it lies on another's crown has run onto that tooth.
    CutCrowns allCrowns;
    for (int t : taking)
        allCrowns.emplace_back(t, FacesMarked(faces, t + static_cast<int>(kLabelOffset)));
    for (ToothCutFailure& failure : failures)
        NameCrownUnderFailure(failure, vertices, allCrowns);
    CutCrowns cutCrowns;
    bool allCut = true;
    // A tooth that does not cut leaves its part of the jaw to the gum; the others are cut all the same.
    for (const ToothCutFailure& failure : failures) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(static_cast<int>(failure.tooth));
        Utils::Log("GeometryJobContour: %ls not cut (reason %d)", contour->GetName().c_str(), static_cast<int>(failure.reason));
        m_failedToothNames.push_back(contour->GetName());
        m_failedTeeth.push_back(failure.tooth);
        m_cutFailures.push_back(failure);
        allCut = false;
    }
    for (int t = first; t < first + kJawTeeth; ++t) {
        StepProgress();
        StepProgress();
        if (std::find(taking.begin(), taking.end(), t) == taking.end())
            continue;
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        Brackets::ToothBracket* bracket = scene->GetToothBracket(t);
        const unsigned label = static_cast<unsigned>(t) + kLabelOffset;
        const std::vector<WorkingFace> crown = FacesMarked(faces, static_cast<int>(label));
        CheckCutCrown(t, crown, vertices, cutCrowns);
        cutCrowns.emplace_back(t, crown);
        GeometryObjectParameters parameters = jawParameters;
        parameters.name = contour->GetName();
        parameters.points[parameters.currentPoint] = GetToothPivot(*bracket, *contour);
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
    Contours::GrowingMeshEdges jawEdges(Contours::GrowingMeshEdges::Kept::Border);
    for (int t : GetArchWalk(upper)) {
        StepProgress();
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        if (contour && contour->GetContactVertexPair()
            && std::find(taking.begin(), taking.end(), t) != taking.end())
            contour->CloseContactGap(faces, vertices, jawEdges);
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

std::vector<ToothCutFailure> GeometryJobContour::PrepareJawContours(const std::vector<int>& teeth,
    std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices, Math::VectorD& axis)
{
    Geometry* scene = GetScene();
    std::vector<ToothCutFailure> failures;
    std::map<int, Math::VectorD> axes;
    std::map<int, std::vector<unsigned>> near;
    for (int t : teeth) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        contour->OrientByToothAxis(static_cast<unsigned>(t), m_set);
        if (Math::VectorD axis; contour->GetToothAxisVector(t, axis))
            axes[t] = axis;
    }
    // All contours of the jaw are settled seen along one axis, the teeth's mean, so that two
    // neighbours see the line they meet along alike.
    axis = Math::VectorD();
    for (const auto& [t, toothAxis] : axes)
        axis += axes.begin()->second.Dot(toothAxis) >= 0.0 ? toothAxis : -toothAxis;
    if (!(axis.Normalize() > 0.0))
        return failures;
    for (int t : teeth) {
        if (!axes.count(t))
            continue;
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        std::vector<Math::GeometryObjectPoint> points;
        const int crossing = RemoveSelfCrossingsOfContour(contour->GetPoints(), axes[t], points);
        if (crossing >= 0) {
            const Math::Point at = contour->GetPoints()[static_cast<std::size_t>(crossing)].position;
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CrossesItself,
                GetSideOnCrown(*scene, t, at, axis), -1, at });
            continue;
        }
        Contours::RemoveNarrowSpikes(points, axes[t], kNarrowestPart);
        if (points.size() != contour->GetPoints().size())
            contour->ReplacePoints(points, m_set);
        contour->SelectFacesNearTooth(faces, vertices, near[t], t, false);
    }
    const auto failed = [&failures](int t) {
        return std::any_of(failures.begin(), failures.end(), [t](const ToothCutFailure& f) { return f.tooth == static_cast<unsigned>(t); });
    };
    for (std::size_t i = 0; i < teeth.size(); ++i)
        for (std::size_t k = i + 1; k < teeth.size(); ++k) {
            const int t = teeth[i], u = teeth[k];
            if (!axes.count(t) || !axes.count(u) || failed(t) || failed(u))
                continue;
            Contours::ToothContour* a = scene->GetToothContourOfIndex(t);
            Contours::ToothContour* b = scene->GetToothContourOfIndex(u);
            if (!ContoursMayMeet(*a, *b))
                continue;
            std::vector<unsigned> faceList = near[t];
            faceList.insert(faceList.end(), near[u].begin(), near[u].end());
            std::vector<Math::GeometryObjectPoint> pa = a->GetPoints(), pb = b->GetPoints();
            const Contours::OverlapResult result = Contours::SettleOverlap(pa, pb, axis,
                [&](Math::GeometryObjectPoint& p) { return Contours::ToothContour::PutOntoSurface(faces, vertices, faceList, axis, p); });
            if (result == Contours::OverlapResult::Settled) {
                a->ReplacePoints(pa, m_set);
                b->ReplacePoints(pb, m_set);
            } else if (result == Contours::OverlapResult::TooDeep) {
                // The one that reaches nearer the other's axis ran onto it: an axis stays where
                // the contour was traced, however its points were dragged since.
                Math::PointD ca = Contours::ToothContour::GetCentroid(a->GetPoints());
                Math::PointD cb = Contours::ToothContour::GetCentroid(b->GetPoints());
                Math::Point ends[2];
                if (scene->GetToothAxis(t, ends))
                    ca = Math::PointD(ends[0]);
                if (scene->GetToothAxis(u, ends))
                    cb = Math::PointD(ends[0]);
                Math::Point nearA, nearB;
                const double da = NearestTo(a->GetPoints(), cb, axis, nearA);
                const double db = NearestTo(b->GetPoints(), ca, axis, nearB);
                const bool aRan = da <= db;
                const int ran = aRan ? t : u;
                const Math::Point at = aRan ? nearA : nearB;
                failures.push_back({ static_cast<unsigned>(ran), ToothCutFailure::Reason::RunsOntoTooth,
                    GetSideOnCrown(*scene, ran, at, axis), aRan ? u : t, at });
            }
        }
    return failures;
}

std::vector<int> GeometryJobContour::CutJawTeeth(const std::vector<int>& teeth, std::vector<WorkingFace>& faces,
    std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, std::vector<ToothCutFailure>& failures)
{
    Geometry* scene = GetScene();
    std::vector<int> cutting;
    std::vector<std::vector<Math::PointD>> loops;
    std::vector<Math::VectorD> axes;
    for (int t : teeth) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        contour->FindNeighbourContours(t);
        contour->AnchorPointsToFaces(faces, vertices, m_set);
        if (contour->GetPoints().size() < 3) {
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::Mesial, -1,
                contour->GetPoints().empty() ? Math::Point() : contour->GetPoints().front().position });
            continue;
        }
        cutting.push_back(t);
        // Seen along the jaw's one axis, as they were settled: two neighbours' segments that run
        // into the line they share then cross no more than their contours do.
        axes.push_back(axis);
        loops.emplace_back();
        for (const Math::GeometryObjectPoint& p : contour->GetPoints())
            loops.back().emplace_back(p.position);
    }
    // All contours of the jaw cut into it at once, so that two neighbours that meet share their
    // cut edges; the old plane clip is gone: it cut each tooth alone from a copy of the whole jaw,
    // and its crown could take what a neighbour's contour holds.
    std::vector<unsigned> region;
    region.reserve(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (!faces[f].removed && faces[f].partNumber == 0)
            region.push_back(static_cast<unsigned>(f));
    std::vector<std::vector<std::vector<Edge>>> segments;
    std::vector<int> failedSegment;
    Contours::CutContoursIntoMesh(faces, vertices, region, loops, axes, segments, failedSegment);
    for (std::size_t k = 0; k < cutting.size(); ++k) {
        const int t = cutting[k];
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        if (failedSegment[k] < 0)
            continue;
        Utils::Log("GeometryJobContour: %ls failed at segment %d of the surface cut", contour->GetName().c_str(), failedSegment[k]);
        const Math::Point at = contour->GetPoints()[static_cast<std::size_t>(failedSegment[k])].position;
        failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, GetSideOnCrown(*scene, t, at, axis), -1, at });
        segments[k].clear(); // a loop cut in part parts nothing
    }
    Contours::ToothContour::RemoveDeletedFaces(faces);
    Contours::CrownRegions regions;
    std::vector<int> taking;
    if (!Contours::FindCrownRegions(faces, vertices, segments, regions)) {
        for (std::size_t k = 0; k < cutting.size(); ++k)
            if (failedSegment[k] < 0)
                failures.push_back({ static_cast<unsigned>(cutting[k]), ToothCutFailure::Reason::CutFailed,
                    ToothCutFailure::Side::Mesial, -1, loops[k].empty() ? Math::Point() : Math::Point(loops[k].front()) });
        return taking;
    }
    std::vector<int> labelOf(regions.sizes.size(), 0);
    for (std::size_t k = 0; k < cutting.size(); ++k)
        if (regions.crownOf[k] != Contours::kNoPiece)
            labelOf[regions.crownOf[k]] = cutting[k] + static_cast<int>(kLabelOffset);
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        if (piece >= regions.sizes.size())
            continue;
        WorkingFace& w = faces[f];
        // What lies between loops but is neither gum nor a crown goes with neither.
        const int label = piece == regions.gum ? 0 : labelOf[piece] != 0 ? labelOf[piece] : kLeftoverPart;
        w.mark = label == kLeftoverPart ? 0 : label;
        w.partNumber = static_cast<std::uint8_t>(label);
    }
    for (std::size_t k = 0; k < cutting.size(); ++k) {
        const int t = cutting[k];
        if (failedSegment[k] >= 0)
            continue;
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        const unsigned label = static_cast<unsigned>(t) + kLabelOffset;
        if (regions.crownOf[k] != Contours::kNoPiece && contour->IsCrownWithinContour(faces, vertices, label, axis)) {
            taking.push_back(t);
            continue;
        }
        if (regions.crownOf[k] != Contours::kNoPiece)
            for (std::size_t f = 0; f < faces.size(); ++f)
                if (regions.pieceOf[f] == regions.crownOf[k])
                    faces[f].mark = faces[f].partNumber = 0;
        failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::NoCrown, ToothCutFailure::Side::Mesial, -1,
            contour->GetPoints().front().position });
    }
    return taking;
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
