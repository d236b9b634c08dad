// What the tooth contours ask of the scene that holds them.
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/HistoryCommandBracketSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ContourMesh.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistorySet.h"

#include <cmath>
#include <memory>

namespace Zelk::Geometry {

namespace {

Math::Point Middle(const Math::Point& a, const Math::Point& b)
{
    return Math::Point((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, (a.z + b.z) * 0.5f);
}

} // namespace

bool Geometry::GetContourMesh(int typeCode, Contours::ContourMesh& mesh, bool withConcavity)
{
    // Emptied first, so a missing object or a failed crease calculation leaves an empty mesh. The
    // weight check further down fails after vertices and faces are filled in, so callers must go
    // by the return value.
    mesh = Contours::ContourMesh();
    GeometryObject* object = GetGeometryObjectOfType(typeCode);
    if (!object)
        return false;
    if (withConcavity && !object->MakeCreaseConcavity())
        return false;
    mesh.vertices = object->GetVertices();
    mesh.vertexCount = object->GetVertexCount();
    mesh.faces = object->GetFaces();
    mesh.faceCount = object->GetFaceCount();
    if (withConcavity) {
        const std::vector<double>& weights = object->GetCreaseConcavity();
        // There must be a weight for each vertex, or a lookup by vertex index would run past the
        // end. The mesh then points into the object's own vector and is good only while that
        // vector stays unchanged.
        if (weights.size() < mesh.vertexCount)
            return false;
        mesh.concavity = weights.data();
    }
    return true;
}

void Geometry::RestoreUncutContourObjects(History::HistorySet* set)
{
    RestoreUncutObjects(set);
}

int Geometry::GetSelectedContourTooth() const
{
    return GetParameters().currentContourTooth;
}

void Geometry::SelectRememberedContourTooth(History::HistorySet* set)
{
    // Two parameters are in play: contourTooth is the remembered tooth, currentContourTooth the
    // selected one. A remembered value outside 0 to 31 leaves the selection as it is; the check
    // also keeps a negative number from turning into a huge unsigned one.
    const int tooth = GetParameters().contourTooth;
    if (tooth >= 0 && tooth <= 31)
        SetCurrentContourTooth(static_cast<unsigned>(tooth), set);
}

int Geometry::GetConeSize() const
{
    return GetParameters().coneSize;
}

bool Geometry::GetToothAxis(int toothIndex, Math::Point axis[2]) const
{
    const Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    if (!bracket)
        return false;
    const Brackets::BracketSettings& settings = bracket->GetSettings();
    // The flag swaps the two ends: when it is set, first is 1, so axis[0] comes from axisPoints[1]
    // and axis[1] from axisPoints[0].
    const int first = settings.axisOrder ? 1 : 0;
    axis[0] = settings.axisPoints[first].position;
    axis[1] = settings.axisPoints[1 - first].position;
    return true;
}

bool Geometry::GetToothReferencePoints(int toothIndex, Math::GeometryObjectPoint points[4]) const
{
    const Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    if (!bracket || !bracket->HasAllReferencePoints())
        return false;
    for (int i = 0; i < 4; ++i)
        points[i] = bracket->GetSettings().referencePoints[i];
    return true;
}

bool Geometry::GetToothAxisGuide(int toothIndex, Math::Point& a, Math::Point& b) const
{
    const Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    if (!bracket)
        return false;
    const Brackets::BracketSettings& s = bracket->GetSettings();
    // The pairing depends on the tooth. Measured incisors and canines run from the middle of
    // points 0 and 2 to point 1; other measured teeth run from the middle of 0 and 3 to the middle
    // of 1 and 2. An unmeasured tooth uses its reference points instead.
    if (bracket->IsToothMeasured() && bracket->IsIncisorOrCanine()) {
        a = Middle(s.measurementPoints[0], s.measurementPoints[2]);
        b = s.measurementPoints[1];
    } else if (bracket->IsToothMeasured()) {
        a = Middle(s.measurementPoints[0], s.measurementPoints[3]);
        b = Middle(s.measurementPoints[1], s.measurementPoints[2]);
    } else {
        a = Middle(s.referencePoints[2].position, s.referencePoints[3].position);
        b = Middle(s.referencePoints[0].position, s.referencePoints[1].position);
    }
    return true;
}

bool Geometry::SetToothAxisFromContour(int toothIndex, const Math::Point& centroid,
    const Math::Vector& inward, int typeCode, History::HistorySet* set)
{
    if (toothIndex < 0 || toothIndex > 31)
        return false;
    // Numbered after the tooth, as every other creator of bracket records numbers it.
    if (!GetToothBracket(toothIndex))
        SetToothBracket(toothIndex, std::make_unique<Brackets::ToothBracket>(this, toothIndex, 0));
    Brackets::ToothBracket* bracket = GetToothBracket(toothIndex);
    if (!bracket)
        return false;
    Brackets::BracketSettings& s = bracket->GetSettings();
    // Built before the first write below, while the settings still hold the old axis. Without a
    // set the change is made but not recorded.
    if (set)
        set->AddCommand(new History::Brackets::HistoryCommandBracketSettings(set, History::kState, this, toothIndex, false, s));
    // Measurements win over the contour: centroid, inward and typeCode are ignored for a measured
    // tooth. The ends are those GetToothAxisGuide gives, its a in axisPoints[0] and its b in
    // axisPoints[1], and only the positions are written.
    if (bracket->IsToothMeasured()) {
        if (bracket->IsIncisorOrCanine()) {
            s.axisPoints[1].position = s.measurementPoints[1];
            s.axisPoints[0].position = Middle(s.measurementPoints[0], s.measurementPoints[2]);
        } else {
            s.axisPoints[1].position = Middle(s.measurementPoints[1], s.measurementPoints[2]);
            s.axisPoints[0].position = Middle(s.measurementPoints[0], s.measurementPoints[3]);
        }
        return true;
    }
    for (int i = 0; i < 2; ++i) {
        // Resetting the whole point drops whatever else it held from its former place before the
        // new object type and position go in.
        s.axisPoints[i] = Math::GeometryObjectPoint();
        s.axisPoints[i].objectType = typeCode;
        s.axisPoints[i].elementIndex = 0;
    }
    s.axisPoints[0].position = centroid;
    s.axisPoints[1].position = centroid + inward;
    // Ten long, unless the points nearly coincide.
    const Math::Point d = s.axisPoints[1].position - s.axisPoints[0].position;
    // With inward (0, 3, 4) the length is 5 and the factor 2, so the second point ends at centroid
    // + (0, 6, 8). At 0.001 or less the point stays where it is, which avoids dividing by almost
    // nothing.
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (length > 0.001f)
        s.axisPoints[1].position = s.axisPoints[0].position + d * (10.0f / length);
    return true;
}

void Geometry::ResetPickTool()
{
    // The contour run of a job records and notifies nothing.
    ParameterChange stored(*this, nullptr, kStoreOnly);
    SwitchPickTool(PickTool::None);
}

} // namespace Zelk::Geometry
