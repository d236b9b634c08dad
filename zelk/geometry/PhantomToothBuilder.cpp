/*
 * Adds a phantom tooth to a scene from a model file, a cuboid or the tooth across the midline.
 * AddPhantomTooth checks the request, then either hands over to AddMirrored or imports a mesh
 * itself. Bracket points are written only for a tooth with both a bracket record and a width
 * measurement. Both paths end in FinishPhantom, which reads the box and so must come after the
 * last change to the vertices. The type code used for look-ups is the tooth number shifted left by
 * 8 bits.
 */
#include "zelk/geometry/PhantomToothBuilder.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryApplyTransformations.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySceneObjects.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/math/Vector.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Takes the lower jaw's offset off again: 292 becomes 36, while 16 stays 16.
int FdiOf(int toothNumber) { return toothNumber >= 256 ? toothNumber - 256 : toothNumber; }

// The way back from quadrant and place to a tooth number, offset included: quadrant 3, place 6
// gives 292.
int NumberOf(int quadrant, int place) { return Math::ToothTypeOfFdi(quadrant * 10 + place) >> 8; }

// The bracket record and width measurement of the tooth, when it has both.
struct ToothRecords {
    Brackets::ToothBracket* bracket = nullptr;
    GeometryMeasurements::MeasurementPtr width;
};

// Either member may come back empty: both for a type without a tooth index, width alone when the
// measurement is missing or not point to point. Callers test both before writing points.
ToothRecords ToothRecordsOf(Geometry& scene, int type)
{
    ToothRecords records;
    const int index = GetToothIndexOfType(static_cast<unsigned>(type));
    if (index == Geometry::kNoTooth)
        return records;
    records.bracket = scene.GetToothBracket(index);
    Measurements::Measurement* found = scene.GetToothMeasurement(static_cast<unsigned>(index));
    if (found && found->GetMeasurementType() == Measurements::Measurement::Type::PointToPoint)
        records.width = scene.GetToothMeasurements()[index];
    return records;
}

Math::GeometryObjectPoint OnTooth(const Math::Point& p, int type)
{
    Math::GeometryObjectPoint point(p.x, p.y, p.z);
    point.objectType = type;
    return point;
}

// Measurement points first: the first one records the bracket's settings before any change, so the
// step's undo also takes back the reference points, which record nothing themselves.
void WriteBracketPoints(Geometry& scene, const ToothRecords& records, const std::vector<Math::Point>& measurement,
    const Math::Point (&reference)[2], int type, History::HistorySet* set)
{
    for (const Math::Point& p : measurement)
        records.bracket->AddMeasurementPoint(OnTooth(p, type), set);
    for (const Math::Point& p : reference) {
        // The same point goes to the bracket and to the width measurement, so the width is taken
        // between the two reference points.
        const Math::GeometryObjectPoint point = OnTooth(p, type);
        records.bracket->AddReferencePoint(point);
        GeometryMeasurements::AddPoint(scene, records.width, point, set);
    }
}

void FinishPhantom(GeometryObject& tooth, History::HistorySet* set)
{
    // The box is brought up to date first, since its centre becomes the tooth's stored point
    // below.
    tooth.CalculateBoundBoxLimits();
    MoveableParameters& p = tooth.GetMoveableParameters();
    p.currentPoint = 0;
    p.points[0] = tooth.GetBoundBox().GetCenter();
    tooth.SetPhantom(true);
    // A new object: undo takes it out whole, so its own lock needs no record.
    p.movementLocked = false;
    if (!GeometryObjectTypes::IsUpperJawType(tooth.GetType()))
        tooth.SetLowerJaw(true, set);
    tooth.CalculateLocalAxes();
}

bool AddMirrored(Geometry& scene, int toothNumber, const std::wstring& name, History::HistorySet* set)
{
    const int type = toothNumber << 8;
    const int fdi = FdiOf(toothNumber);
    // Quadrants pair up across the midline, 1 with 2 and 3 with 4: 13 takes 23 as its source, 47
    // takes 37.
    const int mirrorFdi = fdi / 10 == 1 || fdi / 10 == 3 ? fdi + 10 : fdi - 10;
    const int mirrorType = Math::ToothTypeOfFdi(mirrorFdi);
    const GeometryObject* source = scene.GetGeometryObjectOfType(mirrorType);
    // Tested before anything is added, so a missing source leaves the scene and the set as they
    // were.
    if (!source)
        return false;
    GeometryObject* phantom = AddGeometryObject(scene, type, name);
    if (!phantom)
        return false;
    // Recorded ahead of the point edits: later commands undo first, so the points are taken back
    // while the object is still in the scene.
    set->AddCommand(new HistoryCommandAddedItem(set, &scene, phantom, HistoryCommandAddedItem::Objects));
    const ToothRecords from = ToothRecordsOf(scene, mirrorType);
    const ToothRecords to = ToothRecordsOf(scene, type);
    if (from.bracket && from.width && to.bracket && to.width) {
        // Reflects in the plane x = 0: (4, 2, 1) becomes (-4, 2, 1).
        const auto mirrored = [](Math::Point p) {
            p.x = -p.x;
            return p;
        };
        std::vector<Math::Point> measurement;
        const int count = from.bracket->IsIncisorOrCanine() ? 3 : 4;
        for (int i = 0; i < count; ++i)
            measurement.push_back(mirrored(from.bracket->GetMeasurementPoint(i)));
        const Math::Point reference[2] = { from.bracket->GetReferencePoint(0), from.bracket->GetReferencePoint(1) };
        WriteBracketPoints(scene, to, measurement, reference, type, set);
    }
    if (!phantom->CopyMeshFrom(source, 1))
        Utils::Log("PhantomToothBuilder: tooth %d could not be mirrored", mirrorFdi);
    phantom->SetTransformation(Math::Matrix());
    FinishPhantom(*phantom, set);
    return true;
}

// The turn that lines a cuboid up with the arch, about z, from the neighbours' centres; identity at
// an arch's end.
Math::Matrix ArchTurn(Geometry& scene, int toothNumber, const Math::Point& referenceCentre)
{
    Math::Matrix turn;
    const int first = FirstPhantomNeighbour(toothNumber);
    const int second = SecondPhantomNeighbour(toothNumber);
    if (first < 0 || second < 0)
        return turn;
    const auto centreOf = [&](int number, const char* missing) {
        const GeometryObject* neighbour = scene.GetGeometryObjectOfType(number << 8);
        if (!neighbour) {
            Utils::Log("%s", missing);
            // With one neighbour missing, the tooth's own centre takes its place and still gives a
            // direction. With both missing, a equals b and the length test below returns the
            // identity.
            return referenceCentre;
        }
        return neighbour->GetBoundBox().GetCenter();
    };
    Math::Point a = centreOf(first, "No such left object!!!");
    Math::Point b = centreOf(second, "No such right object!!!");
    // Levelled so that the direction lies in the xy plane; after Normalize, d.y is then the cosine
    // of its angle to the y axis.
    a.z = b.z = referenceCentre.z;
    Math::Vector d(a - b);
    if (d.Length() <= 0.0f)
        return turn;
    d.Normalize();
    // A direction 30 degrees off the y axis gives 330, a turn of -30. The order a - b matters:
    // swapped, acos would return 150 instead of 30.
    const double angle = 360.0 - std::acos(static_cast<double>(d.y)) * 180.0 / Math::kPi;
    turn.RotateZ(static_cast<float>(GeometryObjectTypes::IsUpperJawType(toothNumber << 8) ? angle : -angle));
    return turn;
}

} // namespace

// Steps along the row 18 to 11, 21 to 28, or its lower counterpart, towards the start: 11 gives
// 12, 21 crosses the midline to 11, and 18 gives -1.
int FirstPhantomNeighbour(int toothNumber)
{
    const int fdi = FdiOf(toothNumber);
    const int quadrant = fdi / 10, place = fdi % 10;
    if (quadrant == 1 || quadrant == 3)
        return place < 8 ? NumberOf(quadrant, place + 1) : -1;
    return place == 1 ? NumberOf(quadrant - 1, 1) : NumberOf(quadrant, place - 1);
}

// The same row walked the other way: 12 gives 11, 11 crosses to 21, and 28 gives -1.
int SecondPhantomNeighbour(int toothNumber)
{
    const int fdi = FdiOf(toothNumber);
    const int quadrant = fdi / 10, place = fdi % 10;
    if (quadrant == 1 || quadrant == 3)
        return place == 1 ? NumberOf(quadrant + 1, 1) : NumberOf(quadrant, place - 1);
    return place < 8 ? NumberOf(quadrant, place + 1) : -1;
}

bool AddPhantomTooth(Geometry& scene, int toothNumber, PhantomSource source, const std::wstring& modelFolder,
    const std::wstring& modelName, const std::wstring& mirrorName, History::HistorySet* set)
{
    const int type = toothNumber << 8;
    // The set is required because AddMirrored records into it without a test. The type must be
    // free because the imported tooth is found again by its type below.
    if (!Math::IsFdiTooth(FdiOf(toothNumber)) || !set || scene.GetGeometryObjectOfType(type))
        return false;
    if (source == PhantomSource::Mirrored)
        return AddMirrored(scene, toothNumber, mirrorName, set);

    const bool cuboid = source == PhantomSource::Cuboid;
    // The file name carries the lower jaw's offset: tooth 36 is read from "292.stl".
    const std::wstring model = modelFolder + std::to_wstring(toothNumber) + L".stl";
    const Importers::ImportOptions options { Math::Point(0, 0, 0), false, false, 1.0f };
    if (!ImportGeometryObjects(scene, cuboid ? modelFolder + L"cuboid.stl" : model, options, nullptr, toothNumber,
            modelName, set, !cuboid))
        return false;
    GeometryObject* tooth = scene.GetGeometryObjectOfType(type);
    if (!tooth)
        return false;
    if (cuboid) {
        // The tooth's own model tells where the tooth sits: the cuboid goes to its centre, half
        // way up.
        Geometry reference;
        Math::Point centre;
        if (ImportGeometryObjects(reference, model, options, nullptr, toothNumber, std::wstring(), nullptr, false))
            if (const GeometryObject* r = reference.GetGeometryObjectOfType(type))
                centre = r->GetBoundBox().GetCenter();
        Math::Matrix place;
        // Only the height is halved: a centre of (10, 20, 8) moves the cuboid by (10, 20, 4).
        place.Translate(centre.x, centre.y, centre.z * 0.5f);
        const Math::Matrix turn = ArchTurn(scene, toothNumber, centre);
        tooth->CalculateBoundBoxLimits();
        const ToothRecords records = ToothRecordsOf(scene, type);
        if (records.bracket && records.width) {
            const Math::BoundingBox box = tooth->GetBoundBox();
            const Math::Point m = box.GetCenter();
            // Points are taken on the box before it moves, then get the same turn and shift as the
            // vertices below, which keeps them on the cuboid.
            const auto placed = [&](const Math::Point& p) { return (p * turn) * place; };
            std::vector<Math::Point> measurement;
            Math::Point reference[2];
            if (records.bracket->IsIncisorOrCanine()) {
                // For a box from (-4, -3, 0) to (4, 3, 10) these are (0, -3, 10), (0, 0, 0) and
                // (0, 3, 0).
                const Math::Point p1(m.x, box.min.y, box.max.z), p2(m.x, m.y, box.min.z), p3(m.x, box.max.y, box.min.z);
                measurement = { placed(p1), placed(p2), placed(p3) };
                reference[0] = placed(p1);
                reference[1] = placed(p2);
            } else {
                // The same box gives (0, -3, 10), (0, -3, 0), (0, 3, 0) and (0, 3, 10); b and c as
                // reference points make the width 6, the box's size along y.
                const Math::Point a(m.x, box.min.y, box.max.z), b(m.x, box.min.y, box.min.z);
                const Math::Point c(m.x, box.max.y, box.min.z), d(m.x, box.max.y, box.max.z);
                measurement = { placed(a), placed(b), placed(c), placed(d) };
                reference[0] = placed(b);
                reference[1] = placed(c);
            }
            WriteBracketPoints(scene, records, measurement, reference, type, set);
        }
        // The turn is about the origin, so it comes before the shift; the other way round it would
        // swing the cuboid away from its place.
        TransformVertices(turn, tooth);
        TransformVertices(place, tooth);
    }
    FinishPhantom(*tooth, set);
    return true;
}

} // namespace Zelk::Geometry
