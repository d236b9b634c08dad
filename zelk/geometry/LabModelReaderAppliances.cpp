/*
 * Reads the arch, force-vector, grid and laboratory bracket chunks into the LabModel. The readers
 * test the chunk size before reading any field and turn positions from the laboratory's frame into
 * the scene's. Bracket data is spread over three chunks: LoadZELKLabBrackets creates the records,
 * while the axis-reversal and tooth-measurement readers only fill in records that already exist.
 * The last of these also copies some brackets into the motions and derives tooth measurements.
 */
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <cstdint>

namespace Zelk::Geometry {

using Utils::ChunkInput;

namespace {

// Returning false lets a reader log and give up in one statement. The number points to the step
// that failed, but 1 can also mean a wrong chunk size.
bool FailAt(const char* method, int field)
{
    Utils::Log("Geometry::%s read error (%d)", method, field);
    return false;
}

// The force-vector points are mirrored in x before the turn: (x, y, z) to (-y, -x, z).
Math::Point MirrorAndTurn(const Math::Point& p)
{
    return LabModelReader::TurnIntoScene(Math::Point(-p.x, p.y, p.z));
}

bool ReadPointList(ChunkInput& in, std::vector<Math::Point>& list, const char* method)
{
    // A point takes three 4-byte floats. With a multiple of 12 the loop ends exactly at zero, and
    // an empty chunk succeeds without adding anything.
    if (in.GetSize() % 12 != 0)
        return FailAt(method, 1);
    while (in.GetRemaining() > 0) {
        Math::Point p;
        if (!in.ReadPoint(p))
            return FailAt(method, 1);
        // Points are appended, so a repeated chunk extends the list instead of replacing it.
        list.push_back(MirrorAndTurn(p));
    }
    return true;
}

} // namespace

bool LabModelReader::LoadZELKArches(ChunkInput& in)
{
    const char* method = "LoadZELKArches";
    // Each arch takes 52 bytes: 4 for the form, 36 for three points and 12 for three floats.
    if (in.GetSize() != 104)
        return FailAt(method, 1);
    LabArch* arches[2] = { &m_model.upperArch, &m_model.lowerArch };
    for (int a = 0; a < 2; ++a) {
        // Keeps the logged numbers of the two arches apart: a failed scale is field 3 for the
        // upper arch and 7 + 3 = 10 for the lower.
        const int base = 7 * a;
        std::int32_t form = 0;
        Math::Point position;
        Math::Point scale;
        Math::Point rotation;
        float clipping[3];
        if (!in.ReadI32(form))
            return FailAt(method, base + 1);
        if (!in.ReadPoint(position))
            return FailAt(method, base + 2);
        if (!in.ReadPoint(scale))
            return FailAt(method, base + 3);
        if (!in.ReadPoint(rotation))
            return FailAt(method, base + 4);
        for (int k = 0; k < 3; ++k)
            if (!in.ReadFloat(clipping[k]))
                return FailAt(method, base + 5 + k);
        LabArch& arch = *arches[a];
        arch.present = true;
        // The scene keeps its current form when this index is not one of its forms.
        arch.formIndex = form;
        // The quarter turn about Z exchanges the X and Y axes, so these two factors change places.
        // They are sizes, not coordinates, and take no sign change.
        arch.scale = Math::Point(scale.y, scale.x, scale.z);
        Math::Matrix m;
        // Only the Z angle of the rotation read from the file is used. Rotation and translation do
        // not commute, so their order here decides the resulting position.
        m.RotateZ(rotation.z);
        const Math::Point turned = TurnIntoScene(position);
        m.Translate(turned.x, turned.y, turned.z);
        m.GetEulerAngles(arch.rotation);
        m.GetTranslation(arch.position);
        arch.beginClipping = clipping[0];
        arch.endClipping = clipping[1];
        arch.middlePointOffset = clipping[2];
    }
    return true;
}

bool LabModelReader::LoadZELKArchesOffsets(ChunkInput& in)
{
    const char* method = "LoadZELKArchesOffsets";
    if (in.GetSize() != 128)
        return FailAt(method, 1);
    // All values are read into a local array first, so a failed read leaves both arches unchanged.
    float values[32];
    // The logged number names a group of eight values: index 20 fails as 20 / 8 + 1 = 3.
    for (int i = 0; i < 32; ++i)
        if (!in.ReadFloat(values[i]))
            return FailAt(method, i / 8 + 1);
    for (int i = 0; i < 16; ++i) {
        m_model.upperArch.toothValues[i] = values[i];
        m_model.lowerArch.toothValues[i] = values[16 + i];
    }
    m_model.upperArch.hasToothValues = true;
    m_model.lowerArch.hasToothValues = true;
    return true;
}

bool LabModelReader::LoadZELKGavartArchUpper(ChunkInput& in)
{
    return ReadPointList(in, m_model.forceVectorArch.upper, "LoadZELKGavartArchUpper");
}

bool LabModelReader::LoadZELKGavartArchLower(ChunkInput& in)
{
    return ReadPointList(in, m_model.forceVectorArch.lower, "LoadZELKGavartArchLower");
}

bool LabModelReader::LoadZELKGavartArchPoints(ChunkInput& in)
{
    const char* method = "LoadZELKGavartArchPoints";
    if (in.GetSize() % 13 != 0)
        return FailAt(method, 1);
    while (in.GetRemaining() > 0) {
        std::uint8_t kind = 0;
        Math::Point p;
        if (!in.ReadU8(kind))
            return FailAt(method, 1);
        if (!in.ReadPoint(p))
            return FailAt(method, 2);
        // A kind above 3 has no list to go to. Its point has already been read, which keeps the
        // next record aligned, and is then dropped without an error.
        if (kind <= 3)
            m_model.forceVectorArch.classified[kind].push_back(MirrorAndTurn(p));
    }
    return true;
}

bool LabModelReader::LoadZELKGrid(ChunkInput& in)
{
    const char* method = "LoadZELKGrid";
    if (in.GetSize() != 24)
        return FailAt(method, 1);
    Math::Point rotation;
    Math::Point position;
    if (!in.ReadPoint(rotation))
        return FailAt(method, 1);
    if (!in.ReadPoint(position))
        return FailAt(method, 2);
    Math::Matrix m;
    const Math::Point turned = TurnIntoScene(position);
    m.Translate(turned.x, turned.y, turned.z);
    m.RotateY(rotation.y);
    m.RotateX(rotation.x);
    m.RotateZ(rotation.z);
    // Gives the orientation the same quarter turn that TurnIntoScene gave the position.
    m.RotateZ(90.0f);
    Math::Point angles;
    m.GetEulerAngles(angles);
    m_model.grid.present = true;
    m.GetTranslation(m_model.grid.position);
    // The X and Y angles are stored with their signs reversed, unlike an arch's rotation, which is
    // kept as GetEulerAngles returns it.
    m_model.grid.rotation = Math::Point(-angles.x, -angles.y, angles.z);
    return true;
}

bool LabModelReader::LoadZELKLabBrackets(ChunkInput& in)
{
    const char* method = "LoadZELKLabBrackets";
    if (in.GetSize() == 0)
        return true;
    // The 325 bytes of a record are 60 for the reference points, 36 up to the carried point, 120
    // for the three point groups, 5 for the first carried value and flag, 100 skipped and 4 for
    // the second carried value. A change to any read below must keep this sum.
    if (in.GetSize() != 32 * 325)
        return FailAt(method, 1);
    for (int i = 0; i < 32; ++i) {
        LabBracket b;
        // The last tooth of each group of eight takes its neighbour's number: 7 becomes 6 and 31
        // becomes 30. The map key stays i, so both records exist side by side.
        b.toothNumber = (i % 8 == 7) ? i - 1 : i;
        for (LabObjectPoint& p : b.referencePoints) {
            std::uint8_t flag = 0;
            std::uint8_t jaw = 0;
            std::uint8_t part = 0;
            if (!in.ReadPoint(p.position))
                return FailAt(method, 1);
            if (!in.ReadU8(flag))
                return FailAt(method, 2);
            if (!in.ReadU8(jaw))
                return FailAt(method, 3);
            if (!in.ReadU8(part))
                return FailAt(method, 4);
            p.position = TurnIntoScene(p.position);
            p.defined = flag != 0;
            p.type = GetTypeOfLabKey(jaw, part);
        }
        float* floats[4] = { &b.mesialDistalCenter, &b.frontBackCenter, &b.bracketOffset, &b.angulation };
        for (int k = 0; k < 4; ++k)
            if (!in.ReadFloat(*floats[k]))
                return FailAt(method, 3 + k);
        bool* flags[3] = { &b.use, &b.positioned, &b.onWire };
        for (int k = 0; k < 3; ++k) {
            std::uint8_t flag = 0;
            if (!in.ReadU8(flag))
                return FailAt(method, 7 + k);
            *flags[k] = flag != 0;
        }
        if (!in.ReadU8(b.state))
            return FailAt(method, 10);
        if (!in.ReadFloat(b.carriedFloat))
            return FailAt(method, 11);
        if (!in.ReadPoint(b.carriedPoint))
            return FailAt(method, 12);
        b.carriedPoint = TurnIntoScene(b.carriedPoint);
        for (Math::Point& p : b.computedPoints) {
            if (!in.ReadPoint(p))
                return FailAt(method, 13);
            p = TurnIntoScene(p);
        }
        for (Math::Point& p : b.axisMeasurementPoints) {
            if (!in.ReadPoint(p))
                return FailAt(method, 14);
            p = TurnIntoScene(p);
        }
        for (Math::Point& p : b.axisPoints) {
            if (!in.ReadPoint(p))
                return FailAt(method, 15);
            p = TurnIntoScene(p);
        }
        if (!in.ReadU32(b.firstCarriedValue))
            return FailAt(method, 17);
        std::uint8_t carried = 0;
        if (!in.ReadU8(carried))
            return FailAt(method, 18);
        b.carriedFlag = carried != 0;
        // The next 100 bytes are passed over in three steps and not stored. Without the skips
        // secondCarriedValue would be read from the wrong place.
        if (!in.Skip(36))
            return FailAt(method, 19);
        if (!in.Skip(32))
            return FailAt(method, 20);
        if (!in.Skip(32))
            return FailAt(method, 21);
        if (!in.ReadU32(b.secondCarriedValue))
            return FailAt(method, 22);

        // The axis becomes a 22-long segment on the same line: 12 beyond point 0, 10 behind it.
        const Math::Point d = b.axisPoints[0] - b.axisPoints[1];
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Points that nearly coincide give no usable direction, and dividing by a length of zero
        // would spoil both, so they stay as read.
        if (length > 0.001f) {
            const Math::Point u = d / length;
            // Point 1 is set first because both results start from the old point 0. With points
            // (5, 0, 0) and (0, 0, 0), point 1 becomes (-5, 0, 0) and point 0 becomes (17, 0, 0),
            // which are 22 apart.
            b.axisPoints[1] = b.axisPoints[0] - u * 10.0f;
            b.axisPoints[0] = b.axisPoints[0] + u * 12.0f;
        }
        b.toothMeasured = false;
        // The whole record is assigned, so anything stored earlier under this key, measurements
        // included, is replaced.
        m_model.brackets[i] = b;
    }
    return true;
}

bool LabModelReader::LoadZELKLabBracketsIsAxisRevert(ChunkInput& in)
{
    if (in.GetSize() == 0)
        return true;
    if (in.GetSize() != 32)
        return FailAt("LoadZELKLabBracketsIsAxisRevert", 1);
    for (int i = 0; i < 32; ++i) {
        std::uint8_t byte = 0;
        if (!in.ReadU8(byte))
            return FailAt("LoadZELKLabBracketsIsAxisRevert", 1);
        const auto bracket = m_model.brackets.find(i);
        // A missing bracket is logged but is no failure. Its byte has already been read, so the
        // remaining teeth stay aligned.
        if (bracket == m_model.brackets.end()) {
            Utils::Log("Geometry::LoadZELKLabBracketsIsAxisRevert bracket not found");
            continue;
        }
        bracket->second.axisReversed = byte != 0;
    }
    return true;
}

bool LabModelReader::LoadZELKLabToothMeasurements(ChunkInput& in)
{
    const char* method = "LoadZELKLabToothMeasurements";
    // Each tooth has six points of 15 bytes: 12 for the position and one each for flag, jaw and
    // part. An empty chunk fails here, unlike in the two bracket readers above.
    if (in.GetSize() != 32 * 90)
        return FailAt(method, 1);
    for (int i = 0; i < 32; ++i) {
        const auto found = m_model.brackets.find(i);
        if (found == m_model.brackets.end()) {
            // A tooth without a bracket has nothing to take its points.
            if (!in.Skip(90))
                return FailAt(method, 1);
            continue;
        }
        LabBracket& b = found->second;
        LabObjectPoint points[6];
        for (LabObjectPoint& p : points) {
            if (!ReadObjectPoint(in, p, true))
                return FailAt(method, 1);
            p.position = TurnIntoScene(p.position);
        }
        for (int k = 0; k < 4; ++k)
            b.measurementPoints[k] = points[k];
        b.longAxisPoints[0] = points[4];
        b.longAxisPoints[1] = points[5];
        b.toothMeasured = true;
        // These are the sixth teeth of each group of eight. The copy is made after the measured
        // points are set, so the motion has them too; emplace keeps an entry that is already
        // there.
        if (i == 5 || i == 13 || i == 21 || i == 29)
            m_model.motions.emplace(i, b);
    }
    // Has to follow the loop, since it reads the measurement points that the loop has just stored.
    CreateToothMeasurementsFromBrackets();
    return true;
}

} // namespace Zelk::Geometry
