/*
 * Serialises a laboratory model into the numbered chunks of the model file. A writer first builds
 * its payload in memory and then sends it to the stream with WriteChunk, so sizes are known before
 * any byte goes out. Mesh, name and state chunks share one object filter and mark their entries
 * with the same jaw and part bytes, which tie them together. Bracket, tooth and measurement chunks
 * have fixed slots instead: the position gives the number, and a missing entry is filled with
 * zeros.
 */
#include "zelk/geometry/LabModelWriter.h"

#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/math/Point.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/Progress.h"

#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

namespace Zelk::Geometry {

using Utils::ChunkOutput;

namespace {

// The scene's frame back to the laboratory's: -90 degrees about Z.
Math::Point TurnIntoFile(const Math::Point& p)
{
    // The point (1, 2, 3) is written as (2, -1, 3).
    return Math::Point(p.y, -p.x, p.z);
}

// Anything that is not an upper-jaw type gets 1, so the lower jaw is meant only where the caller
// has filtered the types or knows them.
std::uint8_t GetJawByte(int type)
{
    return GeometryObjectTypes::IsUpperJawType(type) ? 2 : 1;
}

// Drops the low byte of the type code and keeps the next one: 0x10300 gives 3.
std::uint8_t GetPartByte(int type)
{
    return static_cast<std::uint8_t>((type / 256) & 0xFF);
}

// The vertex and face passes must use the same test; if they disagreed, the running vertex base
// would point faces at the wrong vertices.
bool IsWrittenObject(const LabObject& object)
{
    return GeometryObjectTypes::IsUpperJawType(object.type)
        || GeometryObjectTypes::IsLowerJawType(object.type);
}

// An entry takes 15 bytes: three 4-byte coordinates and three single bytes. The zero fills for
// missing teeth and measurements depend on this size.
void WritePointEntry(ChunkOutput& out, const LabObjectPoint& p)
{
    out.WritePoint(TurnIntoFile(p.position));
    out.WriteU8(p.defined ? 1 : 0);
    out.WriteU8(GetJawByte(p.type));
    out.WriteU8(GetPartByte(p.type));
}

void SetProgress(Utils::Progress* progress, int value)
{
    if (progress)
        progress->SetValue(value);
}

} // namespace

bool LabModelWriter::WriteHeader(std::ostream& out, std::uint8_t version)
{
    const char header[4] = { 'Q', 'V', 'R', static_cast<char>(version) };
    out.write(header, 4);
    return static_cast<bool>(out);
}

bool LabModelWriter::SaveCompressedZELKData(
    std::ostream& out, const LabModel& model, int progressBase, Utils::Progress* progress)
{
    // All vertices go in first, 12 bytes each, then all faces, 14 bytes each: 100 vertices and 200
    // faces make 1200 + 2800 = 4000 bytes before packing.
    ChunkOutput raw;
    std::uint64_t vertexCount = 0;
    std::uint64_t faceCount = 0;
    for (const LabObject& object : model.objects) {
        if (!IsWrittenObject(object))
            continue;
        vertexCount += object.GetVertexCount();
        faceCount += object.GetFaceCount();
        for (std::size_t v = 0; v < object.GetVertexCount(); ++v) {
            const float* p = &object.vertices[3 * v];
            raw.WritePoint(TurnIntoFile(Math::Point(p[0], p[1], p[2])));
        }
        SetProgress(progress, progressBase + object.type / 512);
    }
    // Face indices start at zero in each object, but the file has one common vertex list, so they
    // are shifted by the vertices written before. After an object with 100 vertices, index 4 of
    // the next one becomes 104.
    std::uint64_t base = 0;
    for (const LabObject& object : model.objects) {
        if (!IsWrittenObject(object))
            continue;
        for (std::size_t f = 0; f < object.GetFaceCount(); ++f) {
            for (int k = 0; k < 3; ++k)
                raw.WriteU32(static_cast<std::uint32_t>(object.faces[3 * f + k] + base));
            // A face without an entry in faceFlags is written as not smooth.
            const bool smooth = f < object.faceFlags.size() && (object.faceFlags[f] & 1);
            // The top bit carries the smooth mark beside the jaw number: a smooth upper face gives
            // 0x82, a flat one 0x02.
            raw.WriteU8(static_cast<std::uint8_t>(GetJawByte(object.type) | (smooth ? 0x80 : 0)));
            raw.WriteU8(GetPartByte(object.type));
        }
        base += object.GetVertexCount();
        SetProgress(progress, progressBase + object.type / 512 + 256);
    }
    const std::string unpacked = raw.GetPayload();
    // The compressor takes the size as an int and the chunk stores both counts in 32 bits. Nothing
    // has gone to the stream yet, so a refusal leaves no partial chunk behind.
    if (unpacked.size() > INT_MAX || vertexCount > 0xFFFFFFFFu || faceCount > 0xFFFFFFFFu) {
        Utils::Log("Geometry::SaveCompressedZELKData memory error (1)");
        return false;
    }
    SetProgress(progress, progressBase + 1);
    std::vector<char> packed(Utils::GetCompressBound(static_cast<unsigned>(unpacked.size())));
    // Goes into Compress as the room available and comes back as the packed length; only that many
    // bytes are written.
    unsigned packedSize = static_cast<unsigned>(packed.size());
    if (!Utils::Compress(packed.data(), &packedSize, unpacked.data(), static_cast<int>(unpacked.size()))) {
        Utils::Log("Geometry::SaveCompressedZELKData Compression data error");
        return false;
    }
    SetProgress(progress, progressBase + 2);
    ChunkOutput chunk;
    chunk.WriteU32(static_cast<std::uint32_t>(vertexCount));
    chunk.WriteU32(static_cast<std::uint32_t>(faceCount));
    chunk.WriteU32(static_cast<std::uint32_t>(unpacked.size()));
    chunk.WriteU32(packedSize);
    chunk.WriteBytes(packed.data(), packedSize);
    const bool written = chunk.WriteChunk(out, 256);
    SetProgress(progress, progressBase + 3);
    return written;
}

bool LabModelWriter::SaveZELKObjectNameAndColor(std::ostream& out, const LabModel& model)
{
    ChunkOutput chunk;
    for (const LabObject& object : model.objects) {
        if (!IsWrittenObject(object))
            continue;
        chunk.WriteU8(GetJawByte(object.type));
        chunk.WriteU8(GetPartByte(object.type));
        chunk.WriteFixedLocalText(object.name, 32);
        chunk.WriteFloat(object.color.r);
        chunk.WriteFloat(object.color.g);
        chunk.WriteFloat(object.color.b);
        chunk.WriteFloat(object.color.a);
    }
    return chunk.WriteChunk(out, 801);
}

bool LabModelWriter::SaveZELKObjectState(std::ostream& out, const LabModel& model)
{
    ChunkOutput chunk;
    for (const LabObject& object : model.objects) {
        if (!IsWrittenObject(object))
            continue;
        chunk.WriteU8(GetJawByte(object.type));
        chunk.WriteU8(GetPartByte(object.type));
        // The stored value is the reverse of the field: 1 means hidden, 0 visible.
        chunk.WriteU32(object.visible ? 0 : 1);
    }
    return chunk.WriteChunk(out, 1400);
}

bool LabModelWriter::SaveZELKImageData(
    std::ostream& out, const std::vector<LabPicture>& pictures, int progressBase, Utils::Progress* progress)
{
    bool written = true;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ChunkOutput chunk;
        chunk.WriteCountedLocalText(pictures[i].name);
        chunk.WriteCountedLocalText(pictures[i].description);
        chunk.WriteU32(static_cast<std::uint32_t>(pictures[i].bytes.size()));
        chunk.WriteBytes(pictures[i].bytes.data(), pictures[i].bytes.size());
        // WriteChunk stands first so that the remaining pictures are still tried after a failure,
        // while the result stays false. An empty list writes nothing and counts as success.
        written = chunk.WriteChunk(out, 6100) && written;
        SetProgress(progress, progressBase + static_cast<int>(i));
    }
    return written;
}

bool LabModelWriter::SaveZELKLabBrackets(
    std::ostream& out, const LabModel& model, int progressBase, int progressStep, Utils::Progress* progress)
{
    // Both payloads grow in the same loop, so byte i of the reversal chunk belongs to record i.
    ChunkOutput records;
    ChunkOutput reversal;
    for (int i = 0; i < 32; ++i) {
        const auto found = model.brackets.find(i);
        if (found == model.brackets.end()) {
            // The zeros must span exactly the length of a full record, or the slots after a
            // missing bracket would shift. A field added below has to be added to this number too.
            records.WriteZeros(325);
            reversal.WriteU8(0);
            continue;
        }
        const LabBracket& b = found->second;
        for (const LabObjectPoint& p : b.referencePoints)
            WritePointEntry(records, p);
        records.WriteFloat(b.mesialDistalCenter);
        records.WriteFloat(b.frontBackCenter);
        records.WriteFloat(b.bracketOffset);
        records.WriteFloat(b.angulation);
        records.WriteFlagByte(b.use);
        records.WriteFlagByte(b.positioned);
        records.WriteFlagByte(b.onWire);
        records.WriteU8(b.state);
        records.WriteFloat(b.carriedFloat);
        records.WritePoint(TurnIntoFile(b.carriedPoint));
        for (const Math::Point& p : b.computedPoints)
            records.WritePoint(TurnIntoFile(p));
        for (const Math::Point& p : b.axisMeasurementPoints)
            records.WritePoint(TurnIntoFile(p));
        // The reader stretches the axis to 12 beyond point 0 and 10 behind it; write the point it
        // stretches from, so reading gives these axis points again.
        Math::Point axis0 = b.axisPoints[0];
        Math::Point axis1 = b.axisPoints[1];
        const Math::Point d = axis0 - axis1;
        const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Points closer than this give no usable direction, and dividing by the length could
        // divide by zero, so they are written unchanged.
        if (length > 0.001f) {
            const Math::Point u = d / length;
            // Undoes the stretch: axis points at z = 12 and z = -10 are written as z = 0 and z =
            // -10. The second point is measured from the already moved first one, so the order of
            // these two lines matters.
            axis0 = b.axisPoints[0] - u * 12.0f;
            axis1 = axis0 - u * 10.0f;
        }
        records.WritePoint(TurnIntoFile(axis0));
        records.WritePoint(TurnIntoFile(axis1));
        records.WriteU32(b.firstCarriedValue);
        records.WriteFlagByte(b.carriedFlag);
        records.WriteZeros(36 + 64);
        records.WriteU32(b.secondCarriedValue);
        reversal.WriteU8(b.axisReversed ? 1 : 0);
    }
    // The reversal chunk is tried only if the records were written.
    const bool written = records.WriteChunk(out, 6020) && reversal.WriteChunk(out, 6022);
    SetProgress(progress, progressBase + progressStep);
    return written;
}

bool LabModelWriter::SaveZELKTeethPoints(
    std::ostream& out, const LabModel& model, int progressStep, int progressBase, Utils::Progress* progress)
{
    ChunkOutput chunk;
    for (int i = 0; i < 32; ++i) {
        const auto found = model.brackets.find(i);
        if (found == model.brackets.end()) {
            // Stands for six point entries of 15 bytes each, which keeps the later teeth in their
            // places.
            chunk.WriteZeros(90);
            continue;
        }
        for (const LabObjectPoint& p : found->second.measurementPoints)
            WritePointEntry(chunk, p);
        for (const LabObjectPoint& p : found->second.longAxisPoints)
            WritePointEntry(chunk, p);
    }
    const bool written = chunk.WriteChunk(out, 1236);
    SetProgress(progress, progressBase + progressStep);
    return written;
}

bool LabModelWriter::SaveZELKToothMeasurements(std::ostream& out, const LabModel& model,
    std::uint32_t chunkId, int first, int end, int progressBase, int progressStep, Utils::Progress* progress)
{
    ChunkOutput chunk;
    for (int id = first; id < end; ++id) {
        const auto found = model.toothMeasurements.find(id);
        // Measurements that refer to another one are left out like missing ones. Their 31 zeros
        // equal a flag byte and two 15-byte points, so with first = 10 the record of id 12 starts
        // at byte 62.
        if (found == model.toothMeasurements.end() || found->second.referenceId >= 0) {
            chunk.WriteZeros(31);
            continue;
        }
        const LabToothMeasurement& m = found->second;
        // A skipped measurement is stored as two defined points of a hidden record.
        chunk.WriteFlagByte(m.skipped ? false : m.visible);
        // The point is taken by value, so marking it as defined changes the file only and not the
        // model.
        for (LabObjectPoint p : m.points) {
            if (m.skipped)
                p.defined = true;
            WritePointEntry(chunk, p);
        }
    }
    const bool written = chunk.WriteChunk(out, chunkId);
    SetProgress(progress, progressBase + progressStep);
    return written;
}

} // namespace Zelk::Geometry
