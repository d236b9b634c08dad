/*
 * Derives tooth heights and a front distance from the measurement points of brackets, reports how
 * far a tooth moves between two matrices, and writes a movement into a tooth's own geometry. The
 * creating functions first ask for a bracket with all its measurement points, then store
 * point-to-point measurements in the scene's measuring data. Stored points carry the type of the
 * object they lie on as well as a position. Tooth indices run from 0 to 31, the upper jaw below
 * 16, and one map holds the tooth measurements: widths under the index itself, heights under the
 * index plus an offset.
 */
#include "zelk/geometry/BracketPointMeasurements.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <algorithm>
#include <memory>

namespace Zelk::Geometry::BracketPointMeasurements {

namespace {

// Keeps heights clear of the width measurements, which use the tooth index as id in the same map;
// index 5 gets height id 76 + 5 = 81.
constexpr int kFirstHeightId = 76;
constexpr int kUpperGingiva = 0x700;
constexpr int kLowerGingiva = 0x10700;

Brackets::ToothBracket* CompleteBracket(const Geometry& scene, int index)
{
    Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(index);
    return bracket && bracket->HasAllMeasurementPoints() ? bracket : nullptr;
}

Measurements::MeasurementPoint Defined(const Math::GeometryObjectPoint& point, int objectType)
{
    Measurements::MeasurementPoint out;
    out.point = point;
    out.point.objectType = objectType;
    out.defined = true;
    return out;
}

// The object a height's points lie on: the tooth itself where the teeth are separate, so that the
// height moves with it; its gingiva while the tooth is missing; the jaw without separate teeth.
int HeightObjectType(const Geometry& scene, int index, bool separate)
{
    const bool upper = index < 16;
    if (!separate)
        return upper ? GeometryObjectTypes::GetMaxillaType() : GeometryObjectTypes::GetMandibleType();
    const int tooth = GetTypeOfToothIndex(static_cast<unsigned>(index));
    if (ItemsOf(scene).GetGeometryObjectOfType(tooth))
        return tooth;
    return upper ? kUpperGingiva : kLowerGingiva;
}

// The three points are moved by m before the plane is built. Their order is the same for every m,
// so two normals from here can be compared by their dot product.
Math::Vector ToothPlaneNormal(const Brackets::ToothBracket& bracket, const Math::Matrix& m)
{
    Math::Plane plane;
    plane.SetByPoints(bracket.GetLongAxisPoint(0) * m, bracket.GetLongAxisPoint(1) * m,
        bracket.GetMeasurementPoint(0) * m);
    return plane.normal;
}

Math::GeometryObjectPoint Mapped(Math::GeometryObjectPoint point, const Math::Matrix& m, int type)
{
    point.position = point.position * m;
    point.objectType = type;
    return point;
}

} // namespace

bool CreateToothHeightMeasurements(Geometry& scene)
{
    // One tooth object anywhere in the scene is enough to count the teeth as separate; the answer
    // then holds for all 32 indices, including those whose own tooth is missing.
    bool separate = false;
    for (const Moveable* item : ItemsOf(scene).GetObjects())
        separate = separate || GeometryObjectTypes::IsToothType(GetItemType(item));
    for (int index = 0; index < 32; ++index) {
        const Brackets::ToothBracket* bracket = CompleteBracket(scene, index);
        if (!bracket)
            continue;
        const int type = HeightObjectType(scene, index, separate);
        auto height = std::make_shared<Measurements::PointToPointMeasurement>();
        height->SetKind(0);
        height->SetVisible(true);
        height->GetPoints()[0] = Defined(bracket->GetMeasurementObjectPoint(0), type);
        height->GetPoints()[1] = Defined(bracket->GetMeasurementObjectPoint(1), type);
        // Assigning by key replaces an earlier height of the same tooth, so repeated calls do not
        // pile up entries.
        MeasuringOf(scene).GetToothMeasurements()[kFirstHeightId + index] = height;
    }
    return true;
}

void CreateFrontMeasurement(Geometry& scene)
{
    if (!ApplicationSettings::ApplicationSettings::Instance().GetGeneral().doFrontMeasurement)
        return;
    // Index 0 is tooth 11; index 24 is tooth 41, the first of the fourth group of eight.
    const Brackets::ToothBracket* upper = CompleteBracket(scene, 0);
    const Brackets::ToothBracket* lower = CompleteBracket(scene, 24);
    if (!upper || !lower)
        return;
    auto front = std::make_shared<Measurements::PointToPointMeasurement>();
    front->SetName(L"11-41");
    front->SetKind(0);
    front->SetVisible(false);
    const Math::GeometryObjectPoint a = upper->GetMeasurementObjectPoint(0);
    const Math::GeometryObjectPoint b = lower->GetMeasurementObjectPoint(0);
    // These points keep the object type they already carry, unlike the heights, whose type
    // HeightObjectType chooses.
    front->GetPoints()[0] = Defined(a, a.objectType);
    front->GetPoints()[1] = Defined(b, b.objectType);
    MeasuringOf(scene).GetMeasurements().push_back(front);
}

void GetToothMovementBetween(const Geometry& scene, const int& type, const Math::Matrix& from,
    const Math::Matrix& to, float& maxDisplacement, float& axisCosine)
{
    // Zeroed first, so that the early returns below leave defined results.
    maxDisplacement = 0.0f;
    axisCosine = 0.0f;
    const GeometryObject* tooth = ItemsOf(scene).GetGeometryObjectOfType(type);
    if (!tooth || type < 0 || !GeometryObjectTypes::IsToothType(type))
        return;
    const int index = GetToothIndexOfType(static_cast<unsigned>(type));
    const Brackets::ToothBracket* bracket
        = index >= 0 && index < 32 ? AppliancesOf(scene).GetToothBracket(index) : nullptr;
    if (!bracket)
        return;
    const int points = bracket->IsIncisorOrCanine() ? 3 : 4;
    for (int k = 0; k < points; ++k) {
        const Math::Point p = bracket->GetMeasurementPoint(k);
        // The largest shift counts, not the sum: points moving by 1, 2 and 5 give 5. Both
        // positions start from the same stored point, so only the difference between the matrices
        // matters.
        maxDisplacement = std::max(maxDisplacement, Math::Distance(p * from, p * to));
    }
    // Without a measured tooth the 0 from above stays. Planes at right angles give 0 as well, so
    // the value alone does not tell the two cases apart.
    if (bracket->IsToothMeasured())
        axisCosine = ToothPlaneNormal(*bracket, from).Dot(ToothPlaneNormal(*bracket, to));
}

// Works in three stages: stored width and bracket points, mesh vertices, then the matrices. m has
// to be the transform the tooth is shown with, or clearing the matrices would make it jump.
void BakeToothMatrixIntoPoints(Geometry& scene, GeometryObject* tooth, const Math::Matrix& m)
{
    if (!tooth)
        return;
    const int type = tooth->GetType();
    const int index = GetToothIndexOfType(static_cast<unsigned>(type));
    // A type outside the 32 tooth indices has no stored points to move, but its mesh is still
    // changed below.
    if (index >= 0 && index < 32) {
        // The width measurement keeps its id, the tooth's index.
        auto found = MeasuringOf(scene).GetToothMeasurements().find(index);
        if (found != MeasuringOf(scene).GetToothMeasurements().end() && found->second
            && found->second->GetMeasurementType() == Measurements::Measurement::Type::PointToPoint) {
            for (Measurements::MeasurementPoint& p : found->second->GetPoints())
                p.point.position = p.point.position * m;
        }
        if (Brackets::ToothBracket* bracket = AppliancesOf(scene).GetToothBracket(index)) {
            Brackets::BracketSettings& s = bracket->GetSettings();
            // Mapped also stamps the tooth's type on each point, whatever object type it carried
            // before.
            for (int r = 0; r < 2; ++r)
                s.SetReferencePoint(Mapped(s.GetReferenceObjectPoint(r), m, type), r);
            const int points = bracket->IsIncisorOrCanine() ? 3 : 4;
            for (int k = 0; k < points; ++k)
                s.SetMeasurementPoint(Mapped(s.GetMeasurementObjectPoint(k), m, type), k);
            // The long axis again from the moved points, as after a complete measurement.
            if (bracket->IsIncisorOrCanine())
                s.ComputeLongAxisFromThreePoints();
            else
                s.ComputeLongAxisFromFourPoints();
        }
    }
    // The vertices move before normals and bounds are calculated, since both follow from the
    // positions.
    RenderableVertex* v = tooth->GetVertices();
    for (unsigned i = 0; i < tooth->GetVertexCount(); ++i)
        v[i].position = v[i].position * m;
    tooth->CalculateNormals();
    tooth->CalculateBoundBoxLimits();
    // m is now part of the vertices; matrices left as they were would apply the movement a second
    // time.
    tooth->GetMoveableParameters().transformation = Math::Matrix();
    tooth->GetMoveableParameters().scaleMatrix = Math::Matrix();
    tooth->CalculateLocalAxes();
    // The vertices were changed in place, so buffers filled from the old positions are out of
    // date.
    tooth->SetBuffersDirty(true);
}

} // namespace Zelk::Geometry::BracketPointMeasurements
