/*
 * Decodes the measurement, guide line, symmetry and PAR score chunks into m_model. Loaders of
 * repeated records check that the chunk holds whole records, then read the fields in file order,
 * turn positions with TurnIntoScene and store one record at a time, so records stored before a
 * failure stay in the model. The symmetry and PAR loaders change the model only after their last
 * read has succeeded. A failure is logged with a method name and a number, and the loader returns
 * false; an empty chunk of repeated records succeeds and adds nothing.
 */
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/Log.h"

#include <cstdint>

namespace Zelk::Geometry {

using Utils::ChunkInput;

namespace {

// Returning false lets a caller log and leave in one statement, as in return FailAt(method, 2).
bool FailAt(const char* method, int field)
{
    Utils::Log("Geometry::%s read error (%d)", method, field);
    return false;
}

// Together with IsLowerToothMeasurement this splits ids 0 to 75 without gap or overlap. An id
// moved from one list must be added to the other, or its kind falls to 0.
bool IsUpperToothMeasurement(int id)
{
    return (id >= 0 && id <= 15) || (id >= 32 && id <= 37) || id == 44 || id == 45 || id == 48 || id == 49
        || (id >= 53 && id <= 64);
}

bool IsLowerToothMeasurement(int id)
{
    return (id >= 16 && id <= 31) || (id >= 38 && id <= 43) || id == 46 || id == 47 || (id >= 50 && id <= 52)
        || (id >= 65 && id <= 75);
}

// Visible flag and two points with defined flags and keys; the skipped rule and the turn applied.
bool ReadToothRecord(ChunkInput& in, LabToothMeasurement& m)
{
    // One record takes 31 bytes: the visible flag, then twice a point of 12 bytes and three single
    // bytes, 1 + 2 * 15. The loaders test the chunk size against this number, so a changed layout
    // must change both.
    const char* method = "LoadZELKMeasurements";
    std::uint8_t visible = 0;
    if (!in.ReadU8(visible))
        return FailAt(method, 1);
    m.visible = visible != 0;
    for (int k = 0; k < 2; ++k) {
        std::uint8_t defined = 0;
        std::uint8_t jaw = 0;
        std::uint8_t part = 0;
        // Each point uses four field numbers, so the first point reports 2 to 5 and the second 6
        // to 9.
        if (!in.ReadPoint(m.points[k].position))
            return FailAt(method, 2 + 4 * k);
        if (!in.ReadU8(defined))
            return FailAt(method, 3 + 4 * k);
        if (!in.ReadU8(jaw))
            return FailAt(method, 4 + 4 * k);
        if (!in.ReadU8(part))
            return FailAt(method, 5 + 4 * k);
        m.points[k].defined = defined != 0;
        m.points[k].type = LabModelReader::GetTypeOfLabKey(jaw, part);
    }
    // Two defined points with a cleared visible flag mean a skipped measurement. It is stored as
    // visible and skipped with both points undefined, so the flag in the model can differ from the
    // byte in the file. With only one point defined, the record is kept as read.
    if (m.points[0].defined && m.points[1].defined && !m.visible) {
        m.points[0].defined = false;
        m.points[1].defined = false;
        m.visible = true;
        m.skipped = true;
    }
    // The turn is applied to undefined points too, so a position is in the scene frame whatever
    // its defined flag says.
    for (LabObjectPoint& p : m.points)
        p.position = LabModelReader::TurnIntoScene(p.position);
    return true;
}

} // namespace

bool LabModelReader::LoadZELKMeasurements(int firstId, ChunkInput& in)
{
    if (in.GetSize() % 31 != 0)
        return FailAt("LoadZELKMeasurements", 1);
    // The file holds no ids: a record's id is firstId plus its place in the chunk. A record left
    // out or added would therefore shift the meaning of those after it.
    for (int id = firstId; in.GetRemaining() > 0; ++id) {
        LabToothMeasurement m;
        // Kind 2 is an upper id and 3 a lower one; an id in neither list, such as 76, gets 0.
        m.kind = IsUpperToothMeasurement(id) ? 2 : (IsLowerToothMeasurement(id) ? 3 : 0);
        if (!ReadToothRecord(in, m))
            return false;
        if (id == 53 || id == 52) {
            // Point-to-point-to-point measurements keep the first point and refer to another id.
            LabToothMeasurement reference;
            // Id 53 refers to 49 and id 52 to 50, which keeps each pair within one jaw's list. The
            // second point read from the file is dropped, and the first may already be undefined
            // by the skipped rule.
            reference.referenceId = id == 53 ? 49 : 50;
            reference.kind = m.kind;
            reference.points[0] = m.points[0];
            reference.visible = m.visible;
            reference.skipped = m.skipped;
            m_model.toothMeasurements[id] = reference;
        } else {
            m_model.toothMeasurements[id] = m;
        }
    }
    return true;
}

bool LabModelReader::LoadZELKToothMeasurements(ChunkInput& in)
{
    if (in.GetSize() % 31 != 0)
        return FailAt("LoadZELKMeasurements", 1);
    // Ids continue after the 0 to 75 known to the jaw tests, and kind keeps its default here.
    for (int id = 76; in.GetRemaining() > 0; ++id) {
        LabToothMeasurement m;
        if (!ReadToothRecord(in, m))
            return false;
        // Ids 76 to 107 give room for 32 records. Further ones are still read, which moves the
        // input on and lets the loop end, but they are not stored.
        if (id <= 107)
            m_model.toothMeasurements[id] = m;
    }
    return true;
}

bool LabModelReader::ReadFreeMeasurement(ChunkInput& in, int kind, const char* method)
{
    // Record sizes of point-to-point, point-to-plane, angle, overbite and overjet.
    static const std::size_t kSizes[] = { 77, 99, 91, 99, 99 };
    // The kind indexes the table directly, so callers must pass 0 to 4. The sizes follow from the
    // reads below: 45 bytes of name, stored field and flag, 14 per keyed point, 36 for a plane and
    // 4 skipped. Kind 0 gives 45 + 28 + 4 = 77, kind 1 gives 45 + 14 + 36 + 4 = 99.
    const std::size_t recordSize = kSizes[kind];
    if (in.GetSize() % recordSize != 0)
        return FailAt(method, 1);
    while (in.GetRemaining() > 0) {
        LabMeasurement m;
        m.kind = static_cast<LabMeasurement::Kind>(kind);
        std::uint8_t visible = 0;
        int field = 0;
        // Each read counts its field first, so a failure names the field that failed.
        if (++field, !in.ReadFixedLocalText(32, m.name))
            return FailAt(method, field);
        if (++field, !in.ReadBytes(m.storedField, 12))
            return FailAt(method, field);
        if (++field, !in.ReadU8(visible))
            return FailAt(method, field);
        m.visible = visible != 0;
        // Point-to-point has two keyed points and an angle three; the kinds with a plane have one,
        // followed by the three points that span it.
        const int keyedPoints = kind == 0 ? 2 : (kind == 2 ? 3 : 1);
        for (int k = 0; k < keyedPoints; ++k) {
            LabObjectPoint p;
            std::uint8_t jaw = 0;
            std::uint8_t part = 0;
            if (++field, !in.ReadPoint(p.position))
                return FailAt(method, field);
            if (++field, !in.ReadU8(jaw))
                return FailAt(method, field);
            if (++field, !in.ReadU8(part))
                return FailAt(method, field);
            // These records carry no defined flag, unlike the tooth records, so a point that was
            // read counts as defined.
            p.defined = true;
            p.type = GetTypeOfLabKey(jaw, part);
            m.points.push_back(p);
        }
        Math::Point plane[3];
        if (kind == 1 || kind == 3 || kind == 4)
            for (Math::Point& p : plane)
                if (++field, !in.ReadPoint(p))
                    return FailAt(method, field);
        if (!in.Skip(4))
            return FailAt(method, kind == 0 || kind == 1 ? 3 : field + 1);
        if (kind == 3 || kind == 4) {
            // The measured point and its foot on the reference plane, taken in the file's frame.
            Math::Plane reference;
            reference.SetByPoints(plane[0], plane[1], plane[2]);
            // The copy is taken because m.points is replaced below. The foot starts as a copy of
            // it too, which gives it the same type and defined flag and changes only the position.
            const LabObjectPoint measured = m.points[0];
            LabObjectPoint foot = measured;
            foot.position = reference.ProjectPoint(measured.position);
            m.points = { foot, foot, measured };
        }
        // This must come after the projection: the plane points are still in the file's frame
        // there, and mixing the two frames would put the foot in the wrong place.
        for (LabObjectPoint& p : m.points)
            p.position = TurnIntoScene(p.position);
        // Only point-to-plane keeps its plane. For overbite and overjet the plane lives on just
        // through the foot point.
        if (kind == 1)
            for (int k = 0; k < 3; ++k)
                m.planePoints[k] = TurnIntoScene(plane[k]);
        m_model.measurements.push_back(m);
    }
    return true;
}

bool LabModelReader::LoadZELKPointToPointMeasurements(ChunkInput& in)
{
    return ReadFreeMeasurement(in, 0, "LoadZELKPointToPointMeasurements");
}

bool LabModelReader::LoadZELKPointToPlaneMeasurements(ChunkInput& in)
{
    return ReadFreeMeasurement(in, 1, "LoadZELKPointToPlaneMeasurements");
}

bool LabModelReader::LoadZELKAngleMeasurements(ChunkInput& in)
{
    return ReadFreeMeasurement(in, 2, "LoadZELKAngleMeasurements");
}

bool LabModelReader::LoadZELKOverbite(ChunkInput& in)
{
    return ReadFreeMeasurement(in, 3, "LoadZELKOverbite");
}

bool LabModelReader::LoadZELKOverjet(ChunkInput& in)
{
    return ReadFreeMeasurement(in, 4, "LoadZELKOverjet");
}

bool LabModelReader::LoadZELKGuides(ChunkInput& in)
{
    const char* method = "LoadZELKGuides";
    // 61 bytes are two points of 14 bytes with their keys, the visible flag and a name of 32
    // bytes.
    if (in.GetSize() % 61 != 0)
        return FailAt(method, 1);
    while (in.GetRemaining() > 0) {
        LabGuideLine line;
        for (int k = 0; k < 2; ++k) {
            std::uint8_t jaw = 0;
            std::uint8_t part = 0;
            if (!in.ReadPoint(line.points[k].position))
                return FailAt(method, 1 + 3 * k);
            if (!in.ReadU8(jaw))
                return FailAt(method, 2 + 3 * k);
            if (!in.ReadU8(part))
                return FailAt(method, 3 + 3 * k);
            line.points[k].defined = true;
            line.points[k].type = GetTypeOfLabKey(jaw, part);
            line.points[k].position = TurnIntoScene(line.points[k].position);
        }
        std::uint8_t visible = 0;
        if (!in.ReadU8(visible))
            return FailAt(method, 7);
        line.visible = visible != 0;
        if (!in.ReadFixedLocalText(32, line.name))
            return FailAt(method, 8);
        m_model.guideLines.push_back(line);
    }
    return true;
}

bool LabModelReader::LoadZELKSymetry(ChunkInput& in)
{
    const char* method = "LoadZELKSymetry";
    // Everything is collected here first, so a chunk that fails halfway leaves the symmetry in the
    // model as it was.
    LabSymmetry read;
    for (int k = 0; k < 3; ++k) {
        Math::Point p;
        std::uint8_t flag = 0;
        if (!in.ReadPoint(p))
            return FailAt(method, 1);
        if (!in.ReadU8(flag))
            return FailAt(method, 2);
        if (!in.Skip(2))
            return FailAt(method, 3);
        // A point with a zero flag is read but left out, so the axis can gain fewer than three
        // points.
        if (flag != 0)
            read.axis.push_back(TurnIntoScene(p));
    }
    std::vector<Math::Point>* lists[2] = { &read.second, &read.third };
    for (int l = 0; l < 2; ++l) {
        std::uint32_t count = 0;
        if (!in.ReadU32(count))
            return FailAt(method, 5 + 5 * l);
        // The product is taken in 64 bits because a large count times 15 would wrap in 32 and pass
        // the test. Each entry is a 12 byte point and 3 skipped bytes.
        if (std::uint64_t(count) * 15 > in.GetRemaining())
            return FailAt(method, 6 + 5 * l);
        for (std::uint32_t i = 0; i < count; ++i) {
            Math::Point p;
            if (!in.ReadPoint(p))
                return FailAt(method, 6 + 5 * l);
            if (!in.Skip(3))
                return FailAt(method, 7 + 5 * l);
            lists[l]->push_back(TurnIntoScene(p));
        }
    }
    // A chunk whose size disagrees with its counts would put the next chunk out of step.
    if (in.GetRemaining() != 0)
        return FailAt(method, 14);
    // The lists are appended to, so a second symmetry chunk extends the first one instead of
    // replacing it.
    m_model.symmetry.axis.insert(m_model.symmetry.axis.end(), read.axis.begin(), read.axis.end());
    m_model.symmetry.second.insert(m_model.symmetry.second.end(), read.second.begin(), read.second.end());
    m_model.symmetry.third.insert(m_model.symmetry.third.end(), read.third.begin(), read.third.end());
    return true;
}

bool LabModelReader::LoadZELKPARIndex(ChunkInput& in)
{
    if (in.GetSize() != 16)
        return FailAt("LoadZELKPARIndex", 1);
    std::int8_t bytes[16];
    for (int i = 0; i < 16; ++i) {
        std::uint8_t byte = 0;
        if (!in.ReadU8(byte))
            return FailAt("LoadZELKPARIndex", i + 1);
        // The signed view matters: a byte of 0xFF becomes -1, which the rules below treat as not
        // given.
        bytes[i] = static_cast<std::int8_t>(byte);
    }
    // Byte n of the file is bytes[n - 1]; a negative score is not given.
    const auto score = [](std::int8_t b) { return b < 0 ? LabParIndex::kNotGiven : int(b); };
    LabParIndex& par = m_model.parIndex;
    par.present = true;
    for (int k = 0; k < 3; ++k)
        par.firstBuccal[k] = score(bytes[5 + k]);
    // A negative byte leaves overjetSecond and the marker flag untouched rather than writing
    // kNotGiven.
    if (bytes[8] >= 0) {
        par.overjetSecond = bytes[8];
        par.overjetMarkerCleared = true;
    }
    par.overjetFirst = score(bytes[9]);
    // One byte carries two meanings. Below 64 it is the selector itself and there is no open bite;
    // from 64 on the selector is 1 and the rest is the open bite score, so 66 gives selector 1 and
    // open bite 2.
    if (bytes[10] < 64) {
        par.overbiteSelector = bytes[10];
        par.openBite = LabParIndex::kNotGiven;
    } else {
        par.overbiteSelector = 1;
        par.openBite = bytes[10] - 64;
    }
    par.overbite = score(bytes[11]);
    par.centreline = score(bytes[12]);
    for (int k = 0; k < 3; ++k)
        par.secondBuccal[k] = score(bytes[13 + k]);
    return true;
}

} // namespace Zelk::Geometry
