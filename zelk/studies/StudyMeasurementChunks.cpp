// The measurement list of a model: one chunk per measurement, current kinds and the old ones that
// are only read.
#include "zelk/studies/Study.h"

#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/measurements/SegmentAreaMeasurement.h"
#include "zelk/measurements/SegmentMeasurement.h"
#include "zelk/studies/StudyChunkEncoding.h"
#include "zelk/studies/StudyChunkIds.h"

#include <ostream>

namespace Zelk::Studies {

using Measurements::Measurement;
using StudyChunkEncoding::FieldReader;
using Utils::ChunkInput;
using Utils::ChunkOutput;

namespace {

// The model's custom plane at a stored index; null for -1 or an index past its list.
std::shared_ptr<Measurements::CustomPlane> GetCustomPlane(const Geometry::Geometry& model, std::int32_t index)
{
    // The sign is tested first, so the cast to size_t never turns a negative index into a huge
    // one. With two planes stored, index 1 gives the second, while 2 and -1 both give null.
    const auto& planes = Geometry::MeasuringOf(model).GetCustomPlanes();
    return index >= 0 && std::size_t(index) < planes.size() ? planes[std::size_t(index)] : nullptr;
}

// The stored index of a plane: its place in the model's list, -1 when it is not there (deleted).
std::int32_t GetCustomPlaneIndex(const Geometry::Geometry& model, const Measurements::CustomPlane* plane)
{
    int index = -1;
    return Geometry::MeasuringOf(model).GetCustomPlaneIndex(plane, index) ? index : -1;
}

// Reads four doubles in the order WriteCoefficients stores them. The plane is assigned only once
// all four are in, so a failed read leaves it as it was. The brackets label each coefficient for
// the field reader.
bool ReadCoefficients(FieldReader& r, Math::Plane& plane, const char* const brackets[4])
{
    double c[4] = {};
    for (int i = 0; i < 4; ++i)
        if (!r.Double(c[i], brackets[i]))
            return false;
    plane.a = c[0];
    plane.b = c[1];
    plane.c = c[2];
    plane.d = c[3];
    return true;
}

// The order a, b, c, d is part of the stored format: ReadCoefficients fills the plane by position,
// so the two must change together.
void WriteCoefficients(ChunkOutput& out, const Math::Plane& plane)
{
    out.WriteDouble(plane.a);
    out.WriteDouble(plane.b);
    out.WriteDouble(plane.c);
    out.WriteDouble(plane.d);
}

// Turns a concrete measurement into the base pointer the loaders return. It takes ownership either
// way: when ok is false, the partly filled measurement is destroyed here and the caller gets null.
template <class T>
std::unique_ptr<Measurement> Finish(std::unique_ptr<T> m, bool ok)
{
    return ok ? std::unique_ptr<Measurement>(std::move(m)) : nullptr;
}

} // namespace

std::unique_ptr<Measurement> Study::LoadChunkPOINT_TO_POINT_MEASUREMENT(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return nullptr;
    FieldReader r(in, "POINT_TO_POINT_MEASUREMENT");
    auto m = std::make_unique<Measurements::PointToPointMeasurement>();
    if (!StudyChunkEncoding::ReadMeasurementBody(r, *m, false))
        return nullptr;
    // Only the current chunk id carries a kind byte after the body. For any other id the byte is
    // not read, and the measurement keeps the kind it was constructed with.
    if (id == StudyChunkIds::kPointToPointMeasurement) {
        std::uint8_t kind = 0;
        if (!in.ReadU8(kind))
            return Finish(std::move(m), r.Fail("(9)"));
        m->SetKind(kind);
    }
    return m;
}

// These four kinds store nothing beyond the common body, so the id decides just the class to
// create and the label for the field reader. An id outside the four returns null before anything
// is read from the chunk.
std::unique_ptr<Measurement> Study::LoadChunkFixedMeasurement(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return nullptr;
    std::unique_ptr<Measurement> m;
    const char* name = "";
    switch (id) {
    case StudyChunkIds::kAngleMeasurement:
        m = std::make_unique<Measurements::AngleMeasurement>();
        name = "ANGLE_MEASUREMENT";
        break;
    case StudyChunkIds::kOverjetMeasurement:
        m = std::make_unique<Measurements::OverjetMeasurement>();
        name = "OVERJET_MEASUREMENT";
        break;
    case StudyChunkIds::kOverbiteMeasurement:
        m = std::make_unique<Measurements::OverbiteMeasurement>();
        name = "OVERBITE_MEASUREMENT";
        break;
    case StudyChunkIds::kReferencePointMeasurement:
        m = std::make_unique<Measurements::ReferencePointMeasurement>();
        name = "REFERENC_POINT_MEASUREMENT";
        break;
    default:
        return nullptr;
    }
    FieldReader r(in, name);
    return StudyChunkEncoding::ReadMeasurementBody(r, *m, false) ? std::move(m) : nullptr;
}

std::unique_ptr<Measurement> Study::LoadChunkPOINT_TO_PLANE_MEASUREMENT(ChunkInput& in, bool old)
{
    if (!m_loadingModel)
        return nullptr;
    FieldReader r(in, old ? "POINT_TO_PLANE_MEASUREMENT_OLD" : "POINT_TO_PLANE_MEASUREMENT");
    // The plane index comes ahead of the body in both the old and the current layout; the old flag
    // changes the label and how the body is read.
    std::int32_t index = -1;
    if (!r.I32(index, "(0)"))
        return nullptr;
    auto m = std::make_unique<Measurements::PointToPlaneMeasurement>();
    // The index is looked up at once, so the model's custom planes must already be in its list
    // when this chunk is read. An index that finds none is no failure: the plane stays null, and
    // the coefficients stored at the end of the chunk still fill the copy.
    m->GetPlane().plane = GetCustomPlane(*m_loadingModel, index);
    static const char* const brackets[4] = { "(9)", "(10)", "(11)", "(12)" };
    const bool ok = StudyChunkEncoding::ReadMeasurementBody(r, *m, old) && ReadCoefficients(r, m->GetPlane().copy, brackets);
    return Finish(std::move(m), ok);
}

// This kind does not use the common body. It has its own header of name, flags and colour,
// followed by two groups of a plane index and four coefficients.
std::unique_ptr<Measurement> Study::LoadChunkPLANE_TO_PLANE_MEASUREMENT(ChunkInput& in)
{
    if (!m_loadingModel)
        return nullptr;
    FieldReader r(in, "PLANE_TO_PLANE_MEASUREMENT");
    auto m = std::make_unique<Measurements::PlaneToPlaneMeasurement>();
    std::wstring name;
    bool visible = false;
    bool skipped = false;
    Geometry::Color color;
    if (!r.Text(name, "(1)") || !r.Flag(visible, "(2)") || !r.Flag(skipped, "(3)") || !r.Color(color, "(4)"))
        return nullptr;
    m->SetName(std::move(name));
    m->SetVisible(visible);
    m->SetSkipped(skipped);
    m->SetColor(color);
    static const char* const bracketsA[4] = { "(6)", "(7)", "(8)", "(9)" };
    static const char* const bracketsB[4] = { "(11)", "(12)", "(13)", "(14)" };
    std::int32_t index = -1;
    if (!r.I32(index, "(5)"))
        return nullptr;
    // Plane A must be looked up before the next read, because the same variable then receives the
    // index of plane B.
    m->GetPlaneA().plane = GetCustomPlane(*m_loadingModel, index);
    if (!ReadCoefficients(r, m->GetPlaneA().copy, bracketsA) || !r.I32(index, "(10)"))
        return nullptr;
    m->GetPlaneB().plane = GetCustomPlane(*m_loadingModel, index);
    // Read before the measurement is handed over: the order in which arguments are evaluated is open.
    const bool ok = ReadCoefficients(r, m->GetPlaneB().copy, bracketsB);
    return Finish(std::move(m), ok);
}

// Both segment kinds share one layout, and the area flag picks the class and the label. The points
// sit between the name and the flags, so their count must be right for the later fields to be read
// from the correct place.
std::unique_ptr<Measurement> Study::LoadChunkSEGMENT_MEASUREMENT(ChunkInput& in, bool area)
{
    if (!m_loadingModel)
        return nullptr;
    FieldReader r(in, area ? "SEGMENT_AREA_MEASUREMENT" : "SEGMENT_MEASUREMENT");
    std::unique_ptr<Measurements::SegmentMeasurement> m;
    if (area)
        m = std::make_unique<Measurements::SegmentAreaMeasurement>();
    else
        m = std::make_unique<Measurements::SegmentMeasurement>();
    std::wstring name;
    std::int32_t count = 0;
    if (!r.Text(name, "( Name )") || !r.I32(count, "(SizeOfPoints)"))
        return nullptr;
    m->SetName(std::move(name));
    // Each point takes 21 bytes: a count the chunk cannot hold fails before anything is allocated.
    if (count > 0 && std::uint64_t(count) * 21 > in.GetRemaining())
        return Finish(std::move(m), r.Fail("( Point xyz)"));
    auto& points = m->GetPoints();
    for (std::int32_t i = 0; i < count; ++i) {
        Measurements::MeasurementPoint point;
        if (!r.ObjectPoint(point.point, "( Point xyz)", "( GeometryObject )", "( FaceIndex)")
            || !r.Flag(point.defined, "( Point Picked)"))
            return nullptr;
        points.push_back(point);
    }
    bool visible = false;
    bool skipped = false;
    bool finished = false;
    Geometry::Color color;
    if (!r.Flag(visible, "( Visible )") || !r.Flag(skipped, "( Unavailable )") || !r.Color(color, "( RGBA )")
        || !r.Flag(finished, "( AllFinish )"))
        return nullptr;
    m->SetVisible(visible);
    m->SetSkipped(skipped);
    m->SetColor(color);
    m->SetAllFinished(finished);
    return Finish(std::move(m), true);
}

// Unlike the other loaders, this one appends the measurement to the model itself and reports only
// success. Any id other than the old point-to-plane and old angle ones is read as an old
// point-to-point measurement, so the caller must pass just these three.
bool Study::LoadChunkOldMeasurement(ChunkInput& in, std::uint32_t id)
{
    if (!m_loadingModel)
        return false;
    std::unique_ptr<Measurement> m;
    if (id == StudyChunkIds::kPointToPlaneMeasurementOld) {
        m = LoadChunkPOINT_TO_PLANE_MEASUREMENT(in, true);
    } else {
        const bool angle = id == StudyChunkIds::kAngleMeasurementOld;
        FieldReader r(in, angle ? "ANGLE_MEASUREMENT_OLD" : "POINT_TO_POINT_MEASUREMENT_OLD");
        if (angle)
            m = std::make_unique<Measurements::AngleMeasurement>();
        else
            m = std::make_unique<Measurements::PointToPointMeasurement>();
        // A failed body clears the pointer, so the null check below covers both branches and no
        // half-read measurement reaches the model.
        if (!StudyChunkEncoding::ReadMeasurementBody(r, *m, true))
            m.reset();
    }
    if (!m)
        return false;
    Geometry::MeasuringOf(*m_loadingModel).GetMeasurements().push_back(std::move(m));
    return true;
}

// Writes the measurements in list order, each by its current type, so one loaded from an old chunk
// is saved in the current layout. Having no model counts as success, since there is nothing to
// write. Empty entries are skipped.
bool Study::SaveChunkMeasurements(std::ostream& out)
{
    if (!m_loadingModel)
        return true;
    const Geometry::Geometry& model = *m_loadingModel;
    using Type = Measurement::Type;
    for (const auto& entry : Geometry::MeasuringOf(model).GetMeasurements()) {
        if (!entry)
            continue;
        const Measurement& m = *entry;
        ChunkOutput chunk;
        std::uint32_t id = 0;
        switch (m.GetMeasurementType()) {
        case Type::PointToPoint:
            id = StudyChunkIds::kPointToPointMeasurement;
            StudyChunkEncoding::WriteMeasurementBody(chunk, m);
            // Just the low byte is stored, so a kind must lie within 0 to 255 to come back
            // unchanged; 258 would be read as 2.
            chunk.WriteU8(static_cast<std::uint8_t>(m.GetKind() & 0xFF));
            break;
        case Type::Angle:
        case Type::Overjet:
        case Type::Overbite:
        case Type::ReferencePoint:
            // The last alternative needs no test: the case labels let in four types, and the first
            // three are ruled out by then.
            id = m.GetMeasurementType() == Type::Angle    ? StudyChunkIds::kAngleMeasurement
                : m.GetMeasurementType() == Type::Overjet ? StudyChunkIds::kOverjetMeasurement
                : m.GetMeasurementType() == Type::Overbite ? StudyChunkIds::kOverbiteMeasurement
                                                           : StudyChunkIds::kReferencePointMeasurement;
            StudyChunkEncoding::WriteMeasurementBody(chunk, m);
            break;
        case Type::PointToPlane: {
            const auto& plane = static_cast<const Measurements::PointToPlaneMeasurement&>(m).GetPlane();
            id = StudyChunkIds::kPointToPlaneMeasurement;
            // The index is worked out at save time, since a plane's place in the list can change.
            // For a deleted plane -1 is written, and the loader then leaves the plane null while
            // the copy below keeps its coefficients.
            chunk.WriteI32(GetCustomPlaneIndex(model, plane.plane.get()));
            StudyChunkEncoding::WriteMeasurementBody(chunk, m);
            WriteCoefficients(chunk, plane.copy);
            break;
        }
        case Type::PlaneToPlane: {
            const auto& p = static_cast<const Measurements::PlaneToPlaneMeasurement&>(m);
            id = StudyChunkIds::kPlaneToPlaneMeasurement;
            // The field order from here on must match LoadChunkPLANE_TO_PLANE_MEASUREMENT, which
            // reads by position.
            chunk.WriteText(m.GetName());
            chunk.WriteFlagByte(m.IsVisible());
            chunk.WriteFlagByte(m.IsSkipped());
            chunk.WriteU32(StudyChunkEncoding::PackRGBA(m.GetColor()));
            chunk.WriteI32(GetCustomPlaneIndex(model, p.GetPlaneA().plane.get()));
            WriteCoefficients(chunk, p.GetPlaneA().copy);
            chunk.WriteI32(GetCustomPlaneIndex(model, p.GetPlaneB().plane.get()));
            WriteCoefficients(chunk, p.GetPlaneB().copy);
            break;
        }
        case Type::Segment:
        case Type::SegmentArea: {
            id = m.GetMeasurementType() == Type::Segment ? StudyChunkIds::kSegmentMeasurement
                                                         : StudyChunkIds::kSegmentAreaMeasurement;
            chunk.WriteText(m.GetName());
            chunk.WriteU32(static_cast<std::uint32_t>(m.GetPoints().size()));
            for (const auto& point : m.GetPoints())
                StudyChunkEncoding::WritePickedPoint(chunk, point);
            chunk.WriteFlagByte(m.IsVisible());
            chunk.WriteFlagByte(m.IsSkipped());
            chunk.WriteU32(StudyChunkEncoding::PackRGBA(m.GetColor()));
            // The cast holds for both cases because SegmentAreaMeasurement derives from
            // SegmentMeasurement.
            chunk.WriteFlagByte(static_cast<const Measurements::SegmentMeasurement&>(m).IsAllFinished());
            break;
        }
        // The continue belongs to the loop, not the switch, so it also skips the WriteChunk call
        // and no chunk with id 0 is written.
        case Type::PointToLine:
        case Type::PointToPTP:
            // Only the tooth-measurement table holds these; it has chunks of its own.
            continue;
        }
        // The first failed write ends the save; chunks of earlier measurements have already gone
        // to the stream.
        if (!chunk.WriteChunk(out, id))
            return false;
    }
    return true;
}

} // namespace Zelk::Studies
