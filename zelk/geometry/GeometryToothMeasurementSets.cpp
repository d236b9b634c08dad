#include "zelk/geometry/GeometryToothMeasurementSets.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/PointToPointMeasurement.h"

#include <memory>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

constexpr int kUpperJawType = 0;
constexpr int kLowerJawType = 0x10000;

int ToothIndexOfFdi(int fdi)
{
    const int quadrant = fdi / 10;
    const int tooth = fdi % 10;
    if (quadrant < 1 || quadrant > 4 || tooth < 1 || tooth > 8)
        return -1;
    return (quadrant - 1) * 8 + tooth - 1;
}

// A tooth's record: with separate teeth that of its tooth object, otherwise the one stored for the
// tooth; objectType gets the type code of the tooth object when there is one.
const Brackets::ToothBracket* GetRecord(const Geometry& scene, int fdi, bool separate, int& objectType)
{
    const int index = ToothIndexOfFdi(fdi);
    if (index < 0)
        return nullptr;
    if (separate) {
        const GeometryObject* tooth = scene.GetToothObjectOfNumber(fdi);
        if (!tooth)
            return nullptr;
        objectType = tooth->GetType();
    }
    return scene.GetToothBracket(index);
}

Math::Point SideReferencePoint(const Brackets::ToothBracket& record, bool positive)
{
    Math::Plane plane;
    plane.SetByPoints(record.GetMeasurementPoint(0), record.GetMeasurementPoint(1), record.GetMeasurementPoint(2));
    const Math::Point r0 = record.GetReferencePoint(0);
    const Math::Point r1 = record.GetReferencePoint(1);
    const bool above = plane.IsPointOnOrAbove(r0, Math::kEpsilonD);
    return positive == above ? r0 : r1;
}

struct SegmentEnd {
    int preferred;
    bool preferredPositive;
    int fallback;
    bool fallbackPositive;
};

struct LundstromSegment {
    int id;
    const wchar_t* name;
    int kind;
    SegmentEnd first;
    SegmentEnd second;
};

constexpr bool P = true;
constexpr bool N = false;

// Each end is the contact point that faces the segment's other tooth. A tooth's plane through its
// first three measurement points faces distally on the upper right and mesially on the lower right,
// the left side mirrored: the contact of 16 with 17 is 16's positive one, that of 17 with 16 its
// negative one.
constexpr LundstromSegment kSegments[] = {
    { 136, L"TM_LUNDSTROM_S1", 2, { 17, N, 16, P }, { 14, P, 15, N } },
    { 137, L"TM_LUNDSTROM_S2", 2, { 15, N, 14, P }, { 12, P, 13, N } },
    { 138, L"TM_LUNDSTROM_S3", 2, { 13, N, 12, P }, { 21, P, 11, N } },
    { 139, L"TM_LUNDSTROM_S4", 2, { 11, N, 21, P }, { 23, P, 22, N } },
    { 140, L"TM_LUNDSTROM_S5", 2, { 25, P, 24, N }, { 22, N, 23, P } },
    { 141, L"TM_LUNDSTROM_S6", 2, { 27, P, 26, N }, { 24, N, 25, P } },
    { 142, L"TM_LUNDSTROM_S7", 3, { 37, N, 36, P }, { 34, P, 35, N } },
    { 143, L"TM_LUNDSTROM_S8", 3, { 35, N, 34, P }, { 32, P, 33, N } },
    { 144, L"TM_LUNDSTROM_S9", 3, { 33, N, 32, P }, { 41, P, 31, N } },
    { 145, L"TM_LUNDSTROM_S10", 3, { 31, N, 41, P }, { 43, P, 42, N } },
    { 146, L"TM_LUNDSTROM_S11", 3, { 45, P, 44, N }, { 42, N, 43, P } },
    { 147, L"TM_LUNDSTROM_S12", 3, { 47, P, 46, N }, { 44, N, 45, P } },
};

// A record gives its contact points once both were taken; a tooth only segmented has none, and its
// unset points would make a segment of no length, counted as measured.
bool HasContactPoints(const Brackets::ToothBracket& record)
{
    return record.GetSettings().IsReferencePointSet(0) && record.GetSettings().IsReferencePointSet(1);
}

// The contact point from whichever tooth at the contact is present with its contact points; false
// when neither is.
bool GetEnd(const Geometry& scene, const SegmentEnd& end, bool separate, int jawType, Math::GeometryObjectPoint& out)
{
    const int candidates[2] = { end.preferred, end.fallback };
    const bool sides[2] = { end.preferredPositive, end.fallbackPositive };
    for (int i = 0; i < 2; ++i) {
        int type = jawType;
        const Brackets::ToothBracket* record = GetRecord(scene, candidates[i], separate, type);
        if (!record || !HasContactPoints(*record))
            continue;
        out = Math::GeometryObjectPoint();
        out.position = SideReferencePoint(*record, sides[i]);
        out.objectType = type;
        return true;
    }
    return false;
}

} // namespace

void AddLundstromMeasurements(Geometry& scene)
{
    const bool separate = scene.HasSeparateTeeth();
    for (const LundstromSegment& row : kSegments) {
        const int jawType = row.kind == 2 ? kUpperJawType : kLowerJawType;
        Math::GeometryObjectPoint first, second;
        if (!GetEnd(scene, row.first, separate, jawType, first) || !GetEnd(scene, row.second, separate, jawType, second)) {
            // An earlier load made this segment of no length from teeth without contact points, and
            // the study kept it; it measures nothing.
            auto& held = scene.GetToothMeasurements();
            const auto found = held.find(row.id);
            if (found != held.end() && found->second && found->second->GetName() == row.name
                && found->second->GetPoints().size() == 2
                && found->second->GetPoints()[0].point.position == found->second->GetPoints()[1].point.position)
                held.erase(found);
            continue;
        }
        auto made = std::make_shared<Measurements::PointToPointMeasurement>();
        made->SetKind(row.kind);
        made->SetName(row.name);
        made->SetVisible(true);
        made->GetPoints()[0] = Measurements::MeasurementPoint { first, true };
        made->GetPoints()[1] = Measurements::MeasurementPoint { second, true };
        scene.GetToothMeasurements()[row.id] = made;
    }
}

void CreateToothWidthMeasurementsFromContours(Geometry& scene)
{
    constexpr int kHeightBase = 76;
    const bool separate = scene.HasSeparateTeeth();
    for (int tooth = 0; tooth < 32; ++tooth) {
        const Contours::ToothContour* contour = scene.GetToothContourOfIndex(tooth);
        const Brackets::ToothBracket* record = scene.GetToothBracket(tooth);
        if (!contour || !contour->IsFinished() || !record)
            continue;
        const Math::GeometryObjectPoint a = record->GetMeasurementObjectPoint(0);
        const Math::GeometryObjectPoint b = record->GetMeasurementObjectPoint(1);
        if (a.position.Distance(b.position) <= 0.0f)
            continue;
        auto& slot = scene.GetToothMeasurements()[tooth + kHeightBase];
        if (slot && slot->IsComplete())
            continue;
        const bool upper = tooth < 16;
        const int type = separate ? (upper ? 0x700 : 0x10700) : (upper ? kUpperJawType : kLowerJawType);
        auto made = std::make_shared<Measurements::PointToPointMeasurement>();
        made->SetKind(upper ? 2 : 3);
        made->SetVisible(true);
        made->GetPoints()[0] = Measurements::MeasurementPoint { a, true };
        made->GetPoints()[1] = Measurements::MeasurementPoint { b, true };
        made->GetPoints()[0].point.objectType = type;
        made->GetPoints()[1].point.objectType = type;
        slot = made;
    }
}

} // namespace Zelk::Geometry::GeometryMeasurements
