#pragma once

#include "zelk/math/Color.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementPoint.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Log.h"

#include <QDate>

#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Studies::StudyChunkEncoding {

inline std::uint32_t ToByte(float component)
{
    const double scaled = double(component) * 255.0;
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? 255u : static_cast<std::uint32_t>(scaled);
}

// Colour word 0xAABBGGRR: each component times 255, truncated.
inline std::uint32_t PackRGBA(const Geometry::Color& color)
{
    return ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a) << 24;
}

inline Geometry::Color UnpackRGBA(std::uint32_t word)
{
    return Geometry::Color(float((word & 0xFF) / 255.0), float(((word >> 8) & 0xFF) / 255.0),
        float(((word >> 16) & 0xFF) / 255.0), float(((word >> 24) & 0xFF) / 255.0));
}

// Logs "Study::<reader> read error<bracket>" and fails the read.
inline bool ReadFailed(const char* reader, const char* bracket)
{
    Utils::Log("Study::%s read error%s", reader, bracket);
    return false;
}

// Logs "Study::<reader> read error(<field>)" and fails the read.
inline bool ReadFailed(const char* reader, int field)
{
    Utils::Log("Study::%s read error(%d)", reader, field);
    return false;
}

// Logs "Study::<reader> object not found" and fails the read.
inline bool ObjectNotFound(const char* reader)
{
    Utils::Log("Study::%s object not found", reader);
    return false;
}

// Reads an object type code and finds that object of the model; null, after the read-error line
// with the bracket or the object-not-found line, when either fails.
Geometry::GeometryObject* ReadModelObject(
    Utils::ChunkInput& in, Geometry::Geometry& model, const char* reader, const char* bracket);

// Reads fields one by one; the first failure logs "<prefix>read error<bracket>" once and every
// later read fails too.
class FieldReader {
public:
    FieldReader(Utils::ChunkInput& in, const char* chunkName)
        : m_in(in)
        , m_chunkName(chunkName)
    {
    }

    bool Ok() const { return m_ok; }
    bool Fail(const char* bracket)
    {
        if (m_ok)
            Utils::Log("Study::LoadChunk%s read error%s", m_chunkName, bracket);
        m_ok = false;
        return false;
    }
    bool U32(std::uint32_t& value, const char* bracket) { return Check(m_ok && m_in.ReadU32(value), bracket); }
    bool I32(std::int32_t& value, const char* bracket) { return Check(m_ok && m_in.ReadI32(value), bracket); }
    bool Float(float& value, const char* bracket) { return Check(m_ok && m_in.ReadFloat(value), bracket); }
    bool Double(double& value, const char* bracket) { return Check(m_ok && m_in.ReadDouble(value), bracket); }
    bool Flag(bool& value, const char* bracket) { return Check(m_ok && m_in.ReadFlagByte(value), bracket); }
    bool Point(Math::Point& value, const char* bracket) { return Check(m_ok && m_in.ReadPoint(value), bracket); }
    bool Text(std::wstring& value, const char* bracket) { return Check(m_ok && m_in.ReadText(value), bracket); }
    bool Color(Geometry::Color& value, const char* bracket)
    {
        std::uint32_t word = 0;
        if (!U32(word, bracket))
            return false;
        value = UnpackRGBA(word);
        return true;
    }
    // u16 byte count and bytes in the local 8-bit code page, up to the first zero byte.
    bool LocalName(std::wstring& value, const char* countBracket, const char* bytesBracket)
    {
        std::uint16_t count = 0;
        if (!Check(m_ok && m_in.ReadU16(count), countBracket))
            return false;
        return Check(m_in.ReadFixedLocalText(count, value), bytesBracket);
    }
    // Position, object type code, face index; the brackets of the three reads.
    bool ObjectPoint(Math::GeometryObjectPoint& value, const char* position, const char* object, const char* face)
    {
        std::int32_t type = 0;
        std::int32_t element = 0;
        if (!Point(value.position, position) || !I32(type, object) || !I32(element, face))
            return false;
        value.objectType = type;
        value.elementIndex = element;
        return true;
    }
    // An object point and its defined flag, with the brackets (3) to (6).
    bool PickedPoint(Measurements::MeasurementPoint& value)
    {
        return ObjectPoint(value.point, "(3)", "(4)", "(5)") && Flag(value.defined, "(6)");
    }

private:
    bool Check(bool ok, const char* bracket) { return ok ? true : Fail(bracket); }

    Utils::ChunkInput& m_in;
    const char* m_chunkName;
    bool m_ok = true;
};

inline void WriteObjectPoint(Utils::ChunkOutput& out, const Math::GeometryObjectPoint& point)
{
    out.WritePoint(point.position);
    out.WriteI32(point.objectType);
    out.WriteI32(point.elementIndex);
}

inline void WritePickedPoint(Utils::ChunkOutput& out, const Measurements::MeasurementPoint& point)
{
    WriteObjectPoint(out, point.point);
    out.WriteFlagByte(point.defined);
}

// Name, the measurement's points, visible, unavailable (not in old records) and colour.
inline bool ReadMeasurementBody(FieldReader& r, Measurements::Measurement& m, bool old)
{
    std::wstring name;
    if (old ? !r.LocalName(name, "(1)", "(2)") : !r.Text(name, "(1-2)"))
        return false;
    m.SetName(std::move(name));
    for (auto& point : m.GetPoints())
        if (!r.PickedPoint(point))
            return false;
    bool visible = false;
    bool skipped = false;
    Geometry::Color color;
    if (!r.Flag(visible, "(7)") || (!old && !r.Flag(skipped, "(7.1)")) || !r.Color(color, "(8)"))
        return false;
    m.SetVisible(visible);
    m.SetSkipped(skipped);
    m.SetColor(color);
    return true;
}

inline void WriteMeasurementBody(Utils::ChunkOutput& out, const Measurements::Measurement& m)
{
    out.WriteText(m.GetName());
    for (const auto& point : m.GetPoints())
        WritePickedPoint(out, point);
    out.WriteFlagByte(m.IsVisible());
    out.WriteFlagByte(m.IsSkipped());
    out.WriteU32(PackRGBA(m.GetColor()));
}

// Day, month, year; a null date is 0, 0, 0.
inline void WriteDate(Utils::ChunkOutput& out, const QDate& date)
{
    const bool valid = date.isValid();
    out.WriteI32(valid ? date.day() : 0);
    out.WriteI32(valid ? date.month() : 0);
    out.WriteI32(valid ? date.year() : 0);
}

// A chunk holding the number of entries and then the entries.
inline bool WriteCountedChunk(
    std::ostream& out, std::uint32_t id, std::uint32_t count, const Utils::ChunkOutput& entries)
{
    Utils::ChunkOutput chunk;
    chunk.WriteU32(count);
    const std::string body = entries.GetPayload();
    chunk.WriteBytes(body.data(), body.size());
    return chunk.WriteChunk(out, id);
}

} // namespace Zelk::Studies::StudyChunkEncoding
