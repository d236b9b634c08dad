// The Modell analysis' measurements, found on the meshes of the first molars and the canines.
#include "zelk/geometry/GeometryToothMeasurementSets.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/ValueForms.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/mesh/Mesh.h"

#include <functional>
#include <memory>
#include <vector>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

// One tooth of the analysis: its record, the object its points lie on and the candidate points.
struct ModellTooth {
    // Stays null for a canine whose object is not in the scene; the checks before the first
    // measurement rely on that.
    const Brackets::ToothBracket* record = nullptr;
    int objectType = 0;
    // May be null even after a rebuild. The searches then find nothing and the point keeps its
    // initial value.
    const Mesh::Mesh* mesh = nullptr;
};

using Math::Between;

Math::Plane PlaneOf(const Math::Point& p, const Math::Vector& n)
{
    Math::Plane plane;
    plane.SetByPointAndNormal(p, n);
    return plane;
}

// A point lying on the plane counts as above. A negated test therefore means strictly below, which
// lets two search areas share a plane without sharing a vertex.
bool Above(const Math::Plane& plane, const Math::Point& v)
{
    return plane.IsPointOnOrAbove(v, Math::kEpsilonD);
}

// The candidate passing every test that lies farthest from the plane; a point at distance 0 is
// never taken. out keeps its value when nothing passes.
void SearchFarthest(const ModellTooth& tooth, const std::function<bool(const Math::Point&)>& keep,
    const Math::Plane& from, Math::Point& out)
{
    if (!tooth.mesh)
        return;
    // Callers also test Above with the plane they pass as from, so the distances compared belong
    // to vertices on one side of it.
    double best = 0.0;
    for (int i = 0; i < tooth.mesh->GetVertexArraySize(); ++i) {
        if (!tooth.mesh->IsValidVertex(i))
            continue;
        const Math::Point v = tooth.mesh->GetVertexPosition(i);
        if (!keep(v))
            continue;
        const double d = from.GetDistance(v);
        // Of several vertices at the same distance the first in the array wins: with 2, 5, 5 the
        // second vertex is kept.
        if (d > best) {
            best = d;
            out = v;
        }
    }
}

// A placeholder that has a kind but neither name nor points, stored where the measurement cannot
// be made.
std::shared_ptr<Measurements::PointToPointMeasurement> EmptyDistance()
{
    auto made = std::make_shared<Measurements::PointToPointMeasurement>();
    made->SetKind(2);
    return made;
}

std::shared_ptr<Measurements::PointToPointMeasurement> Distance(const wchar_t* name, int kind,
    const Math::GeometryObjectPoint& a, const Math::GeometryObjectPoint& b)
{
    auto made = std::make_shared<Measurements::PointToPointMeasurement>();
    made->SetKind(kind);
    made->SetName(name);
    made->SetVisible(true);
    made->GetPoints()[0] = Measurements::MeasurementPoint { a, true };
    made->GetPoints()[1] = Measurements::MeasurementPoint { b, true };
    return made;
}

Math::GeometryObjectPoint At(const Math::Point& p, int type)
{
    Math::GeometryObjectPoint point;
    point.position = p;
    point.objectType = type;
    return point;
}

// Entries 130 and 134 get no placeholder, and 131 and 132 get one only with angles set, so after
// an early return a reader cannot count on all seven entries being new.
void StoreEmpty(Geometry& scene, bool angles)
{
    auto& table = MeasuringOf(scene).GetToothMeasurements();
    table[129] = EmptyDistance();
    table[128] = EmptyDistance();
    table[133] = EmptyDistance();
    if (angles) {
        table[132] = std::make_shared<Measurements::AngleMeasurement>();
        table[131] = std::make_shared<Measurements::AngleMeasurement>();
    }
}

// Turns the two-digit tooth code into a running index from 0, eight teeth to a quadrant: 16 gives
// 0 * 8 + 6 - 1 = 5 and 46 gives 3 * 8 + 6 - 1 = 29.
int ToothIndexOfFdi(int fdi)
{
    return (fdi / 10 - 1) * 8 + fdi % 10 - 1;
}

} // namespace

// Works in three stages: find a mesh and a record for each of the six teeth, leave with
// placeholders if something needed is missing, then compute the entries 128 to 134. The point
// accessors used in the last stage dereference the records unchecked, so the checks must stay
// ahead of them.
void AddModellMeasurements(Geometry& scene)
{
    static const int kTeeth[] = { 16, 13, 26, 23, 36, 46 };
    ModellTooth teeth[6];
    // Falls back to the first tooth for a code that is not in the list; the calls below pass only
    // listed codes.
    auto of = [&](int fdi) -> ModellTooth& {
        for (int i = 0; i < 6; ++i)
            if (kTeeth[i] == fdi)
                return teeth[i];
        return teeth[0];
    };
    // With fewer than three objects the scene is taken to hold whole jaws, and the teeth of a jaw
    // share its mesh. Otherwise each tooth is expected as an object of its own.
    const bool modelMode = ItemsOf(scene).GetObjects().size() < 3;
    int upperJawType = 0, lowerJawType = 0x10000;
    if (modelMode) {
        GeometryObject* upper = nullptr;
        GeometryObject* lower = nullptr;
        // There is no break, so with several objects of the same jaw the last one in the list is
        // used.
        for (Moveable* item : ItemsOf(scene).GetObjects()) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (!object)
                continue;
            if (GeometryObjectTypes::IsUpperJawType(object->GetType()))
                upper = object;
            else if (GeometryObjectTypes::IsLowerJawType(object->GetType()))
                lower = object;
        }
        for (GeometryObject* jaw : { upper, lower })
            if (jaw && !jaw->GetMesh())
                jaw->RebuildMesh();
        if (upper)
            upperJawType = upper->GetType();
        if (lower)
            lowerJawType = lower->GetType();
        // All six records are fetched here without a check; a missing one is caught after both
        // branches. Codes below 30 take the upper jaw's mesh, so 36 and 46 take the lower one.
        for (int i = 0; i < 6; ++i) {
            const bool upperTooth = kTeeth[i] < 30;
            teeth[i].record = AppliancesOf(scene).GetToothBracket(ToothIndexOfFdi(kTeeth[i]));
            GeometryObject* jaw = upperTooth ? upper : lower;
            teeth[i].mesh = jaw ? jaw->GetMesh() : nullptr;
            teeth[i].objectType = 0;
        }
    } else {
        for (int i = 0; i < 6; ++i) {
            const int fdi = kTeeth[i];
            const int base = Math::ToothTypeOfFdi(fdi);
            GeometryObject* found = nullptr;
            for (Moveable* item : ItemsOf(scene).GetObjects()) {
                auto* object = dynamic_cast<GeometryObject*>(item);
                // A tooth owns the 256 types that start at its base type, so base + 255 still
                // matches and base + 256 does not. The first match in the list is used.
                if (object && object->GetType() - base >= 0 && object->GetType() - base <= 255) {
                    found = object;
                    break;
                }
            }
            // A missing first molar ends the analysis at once. A missing canine is only skipped:
            // its record stays null, which later leads to placeholders that include the angles.
            if (!found) {
                if (fdi == 16 || fdi == 26 || fdi == 36 || fdi == 46) {
                    StoreEmpty(scene, false);
                    return;
                }
                continue;
            }
            if (!found->GetMesh())
                found->RebuildMesh();
            teeth[i].objectType = found->GetType();
            teeth[i].mesh = found->GetMesh();
            teeth[i].record = AppliancesOf(scene).GetToothBracket(ToothIndexOfFdi(fdi));
        }
    }
    // This has to precede the next check, which calls methods on these four records.
    if (!of(16).record || !of(36).record || !of(46).record || !of(26).record) {
        StoreEmpty(scene, false);
        return;
    }
    // The angles also need the canines' records; without them the set is as incomplete.
    if (!of(16).record->HasAllMeasurementPoints() || !of(26).record->HasAllMeasurementPoints()
        || !of(36).record->HasAllMeasurementPoints() || !of(46).record->HasAllMeasurementPoints() || !of(13).record
        || !of(23).record) {
        StoreEmpty(scene, true);
        return;
    }
    auto& table = MeasuringOf(scene).GetToothMeasurements();
    // In the jaw mode the caller's value is used, because objectType was left at 0 there;
    // otherwise the type of the tooth's own object goes into the point.
    const auto type = [&](int fdi, int modelType) { return modelMode ? modelType : of(fdi).objectType; };
    const auto M = [&](int fdi, int j) { return of(fdi).record->GetMeasurementPoint(j); };
    const auto R = [&](int fdi, int j) { return of(fdi).record->GetReferencePoint(j); };
    const auto A = [&](int fdi, int j) { return of(fdi).record->GetLongAxisPoint(j); };

    // 128: the molars' fourth measurement points as picked.
    {
        // The points are local copies, so setting the object type below does not alter the tooth's
        // record.
        Math::GeometryObjectPoint a = of(16).record->GetMeasurementObjectPoint(3);
        Math::GeometryObjectPoint b = of(26).record->GetMeasurementObjectPoint(3);
        a.objectType = type(16, 0);
        b.objectType = type(26, 0);
        table[128] = Distance(L"TM_MODELL_TPW", 2, a, b);
    }
    // 129: the central fissures, the points nearest the long axis above its lower end.
    {
        Math::Point fissure[2];
        const int molars[2] = { 16, 26 };
        for (int k = 0; k < 2; ++k) {
            const ModellTooth& tooth = of(molars[k]);
            if (!tooth.mesh)
                continue;
            const Math::Point a0 = A(molars[k], 0), a1 = A(molars[k], 1);
            // The plane stands at right angles to the long axis and passes through its end a1. It
            // serves twice: it cuts off the vertices below that end and it is the surface the
            // others are projected on.
            const Math::Plane plane = PlaneOf(a1, Between(a1, a0));
            // Also the search limit: a vertex 100 or more away from the axis is never taken.
            double best = 100.0;
            for (int i = 0; i < tooth.mesh->GetVertexArraySize(); ++i) {
                if (!tooth.mesh->IsValidVertex(i))
                    continue;
                const Math::Point v = tooth.mesh->GetVertexPosition(i);
                if (!Above(plane, v))
                    continue;
                // Projecting first removes the height along the axis and leaves the sideways
                // distance. A vertex 3 up the axis and 0.5 beside it counts as 0.5, not as about
                // 3.04, so a high vertex is not at a disadvantage.
                const double d = a1.Distance(plane.ProjectPoint(v));
                if (d < best) {
                    best = d;
                    fissure[k] = v;
                }
            }
        }
        table[129] = Distance(L"TM_16_TO_26_CENTRAL_FISSURE", 2, At(fissure[0], type(16, 0)), At(fissure[1], type(26, 0)));
    }
    // 133: the distobuccal cusps of the lower first molars.
    {
        Math::Point cusp36, cusp46;
        if (modelMode) {
            for (int fdi : { 36, 46 }) {
                // On a jaw mesh the planes must also keep the neighbouring teeth out. Each
                // direction gets two planes with opposite normals, which leave a slab: along m
                // between the first measurement point and the axis point a, along o between the
                // second reference point and a. The cusp is the vertex of that corner farthest
                // from p.
                const Math::Vector m = Between(M(fdi, 3), M(fdi, 0));
                const Math::Vector o = Between(R(fdi, 0), R(fdi, 1));
                const Math::Vector e = Between(A(fdi, 0), A(fdi, 1));
                // The axis point that closes both slabs differs between the two teeth, so it
                // cannot be moved out of the loop.
                const Math::Point a = fdi == 36 ? A(fdi, 1) : A(fdi, 0);
                const Math::Plane p1 = PlaneOf(M(fdi, 0), -m), p2 = PlaneOf(a, m), p3 = PlaneOf(R(fdi, 1), -o),
                                  p4 = PlaneOf(a, o), p = PlaneOf(A(fdi, 0), e);
                SearchFarthest(of(fdi), [&](const Math::Point& v) {
                    return Above(p1, v) && Above(p2, v) && Above(p3, v) && Above(p4, v) && Above(p, v);
                }, p, fdi == 36 ? cusp36 : cusp46);
            }
        } else {
            {
                // With a mesh of its own the tooth needs no fence against neighbours, and the
                // slabs run between reference and measurement points instead: along o from R 0 to
                // M 0, along h from M 3 to R 1.
                const Math::Vector o = Between(M(36, 3), M(36, 0));
                const Math::Vector h = Between(R(36, 0), R(36, 1));
                const Math::Plane p1 = PlaneOf(R(36, 0), o), p2 = PlaneOf(M(36, 3), h), p3 = PlaneOf(R(36, 1), -h),
                                  p4 = PlaneOf(M(36, 0), -o), p = PlaneOf(M(36, 3), Between(A(36, 0), A(36, 1)));
                SearchFarthest(of(36), [&](const Math::Point& v) {
                    return Above(p1, v) && Above(p2, v) && Above(p3, v) && Above(p4, v) && Above(p, v);
                }, p, cusp36);
            }
            {
                const Math::Vector m = Between(M(46, 3), M(46, 0));
                const Math::Vector f = Between(R(46, 0), R(46, 1));
                // s only serves to measure how far the third measurement point lies from the first
                // reference point in the direction f; d is that stretch, at right angles to s.
                const Math::Plane s = PlaneOf(R(46, 0), f);
                const Math::Vector d = Between(s.ProjectPoint(M(46, 2)), M(46, 2));
                // p3 starts 0.66 of the way along d: if the third measurement point lies 3 from s,
                // vertices nearer than 1.98 are left out. Height is measured from n here, whose
                // normal comes from two measurement points and not from the long axis as for 36.
                const Math::Plane p1 = PlaneOf(R(46, 1), m), p2 = PlaneOf(M(46, 3), -f),
                                  p3 = PlaneOf(R(46, 0) + d * 0.66f, f), p4 = PlaneOf(M(46, 0), -m),
                                  n = PlaneOf(M(46, 0), Between(M(46, 3), M(46, 2)));
                SearchFarthest(of(46), [&](const Math::Point& v) {
                    return Above(p1, v) && Above(p2, v) && Above(p3, v) && Above(p4, v) && Above(n, v);
                }, n, cusp46);
            }
        }
        // The entry is stored even if a search found no vertex; that end then has the initial
        // value of its point.
        table[133] = Distance(
            L"TM_36_46_DB_CUSP", 2, At(cusp36, type(36, lowerJawType)), At(cusp46, type(46, lowerJawType)));
    }
    // 131 and 132: from a canine's reference point to the molar's two cusps, the second projected.
    Math::Point unprojected[2];
    {
        const Math::Vector y = Between(R(16, 1), R(16, 0));
        const Math::Vector h = Between(M(16, 0), M(16, 3));
        const Math::Vector e = Between(A(16, 0), A(16, 1));
        // i and n bound the tooth in one direction, j and l in the other, and p is the base the
        // height is measured from. n and j are used again, negated, for the other cusp.
        const Math::Plane i = PlaneOf(M(16, 0), h), n = PlaneOf(R(16, 1), -h), j = PlaneOf(M(16, 0), -y),
                          l = PlaneOf(R(16, 1), y), p = PlaneOf(M(16, 1), e);
        Math::Point second, third;
        SearchFarthest(of(16), [&](const Math::Point& v) {
            return Above(i, v) && Above(n, v) && Above(j, v) && Above(l, v) && Above(p, v);
        }, p, second);
        // The second area lies beyond both n and j, and r0 and m3 close it outwards. The first
        // area demands n and j and this one excludes them, so the same vertex cannot be taken for
        // both cusps.
        const Math::Plane r0 = PlaneOf(R(16, 0), -y), m3 = PlaneOf(M(16, 3), -h);
        SearchFarthest(of(16), [&](const Math::Point& v) {
            return Above(r0, v) && Above(m3, v) && !Above(n, v) && !Above(j, v) && Above(p, v);
        }, p, third);
        // Kept as found on the mesh, because entry 130 measures between the real cusps and not
        // between their projections.
        unprojected[0] = third;
        Math::Plane onto;
        // The plane holds the first cusp and a reference point of each canine. Projecting the
        // other cusp onto it puts all three points of the angle in one plane, so a difference in
        // cusp height does not enter the angle.
        onto.SetByPoints(second, R(23, 0), R(13, 0));
        auto angle = std::make_shared<Measurements::AngleMeasurement>();
        angle->SetName(L"TM_ANGLE_16_TO_23");
        angle->SetVisible(true);
        angle->GetPoints()[0] = { At(R(23, 0), type(23, 0)), true };
        angle->GetPoints()[1] = { At(second, type(16, 0)), true };
        angle->GetPoints()[2] = { At(onto.ProjectPoint(third), type(16, 0)), true };
        table[131] = angle;
    }
    {
        const Math::Vector g = Between(R(26, 0), R(26, 1));
        const Math::Vector f = Between(M(26, 0), M(26, 3));
        const Math::Vector e = Between(A(26, 0), A(26, 1));
        // Not a mirror image of 16: j passes through a point of the long axis, n through the
        // fourth measurement point, and p through the axis instead of a measurement point. A
        // change to one tooth's planes cannot simply be copied to the other.
        const Math::Plane i = PlaneOf(M(26, 0), f), j = PlaneOf(A(26, 1), -f), l = PlaneOf(R(26, 0), g),
                          n = PlaneOf(M(26, 3), -g), p = PlaneOf(A(26, 0), e);
        Math::Point second, third;
        SearchFarthest(of(26), [&](const Math::Point& v) {
            return Above(i, v) && Above(j, v) && Above(l, v) && Above(n, v) && Above(p, v);
        }, p, second);
        const Math::Plane m3 = PlaneOf(M(26, 3), -f), r1 = PlaneOf(R(26, 1), -g);
        // Again j and n are excluded here and demanded above, which keeps the two cusps apart.
        SearchFarthest(of(26), [&](const Math::Point& v) {
            return !Above(j, v) && !Above(n, v) && Above(m3, v) && Above(r1, v) && Above(p, v);
        }, p, third);
        unprojected[1] = third;
        Math::Plane onto;
        // Unlike the angle at 16, both canine points come from the one canine 13, and its second
        // reference point is the end of the angle.
        onto.SetByPoints(second, R(13, 0), R(13, 1));
        auto angle = std::make_shared<Measurements::AngleMeasurement>();
        angle->SetName(L"TM_ANGLE_16_TO_23");
        angle->SetVisible(true);
        angle->GetPoints()[0] = { At(R(13, 1), type(13, 0)), true };
        angle->GetPoints()[1] = { At(second, type(26, 0)), true };
        angle->GetPoints()[2] = { At(onto.ProjectPoint(third), type(26, 0)), true };
        table[132] = angle;
    }
    // Needs only the picked points of the records, so it does not depend on a mesh.
    table[134] = Distance(L"TM_36_46_BC", 3, At(M(36, 1), type(36, lowerJawType)), At(M(46, 1), type(46, lowerJawType)));
    // Has to follow both angle blocks, which fill the two cusps it joins.
    table[130] = Distance(
        L"TM_16_26_MP", 2, At(unprojected[0], type(16, upperJawType)), At(unprojected[1], type(26, upperJawType)));
}

} // namespace Zelk::Geometry::GeometryMeasurements
