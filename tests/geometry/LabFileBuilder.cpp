#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/math/Point.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/Log.h"

#include "support/TempDir.h"

#include <QFile>

#include <sstream>

using Zelk::Utils::ChunkOutput;

namespace ZelkTest {

LabFileBuilder::LabFileBuilder(std::uint8_t version)
{
    m_bytes = std::string("QVR") + static_cast<char>(version);
}

LabFileBuilder& LabFileBuilder::Chunk(std::uint32_t id, ChunkOutput& payload)
{
    return Chunk(id, payload.GetPayload());
}

LabFileBuilder& LabFileBuilder::Chunk(std::uint32_t id, const std::string& payload)
{
    std::ostringstream out(std::ios::binary);
    ChunkOutput::WriteChunk(out, id, payload);
    m_bytes += out.str();
    m_ends.push_back(m_bytes.size());
    return *this;
}

LabFileBuilder& LabFileBuilder::Raw(const std::string& bytes)
{
    m_bytes += bytes;
    return *this;
}

std::string MakeMeshPayloadWithCounts(const std::vector<float>& vertices, const std::vector<LabFace>& faces,
    std::uint32_t vertexCount, std::uint32_t faceCount, std::uint32_t unpackedSize, std::uint32_t packedSize,
    bool versionOne)
{
    ChunkOutput raw;
    for (float v : vertices)
        raw.WriteFloat(v);
    for (const LabFace& f : faces) {
        for (std::uint32_t i : f.v)
            raw.WriteU32(i);
        raw.WriteU8(f.jaw);
        if (!versionOne)
            raw.WriteU8(f.part);
    }
    const std::string unpacked = raw.GetPayload();
    std::string packed(Zelk::Utils::GetCompressBound(static_cast<unsigned>(unpacked.size())), '\0');
    unsigned packedLength = static_cast<unsigned>(packed.size());
    Zelk::Utils::Compress(&packed[0], &packedLength, unpacked.data(), static_cast<int>(unpacked.size()));
    packed.resize(packedLength);
    ChunkOutput out;
    out.WriteU32(vertexCount);
    out.WriteU32(faceCount);
    out.WriteU32(unpackedSize == 0xFFFFFFFFu ? static_cast<std::uint32_t>(unpacked.size()) : unpackedSize);
    out.WriteU32(packedSize == 0xFFFFFFFFu ? packedLength : packedSize);
    out.WriteBytes(packed.data(), packed.size());
    return out.GetPayload();
}

std::string MakeMeshPayload(
    const std::vector<float>& vertices, const std::vector<LabFace>& faces, bool versionOne)
{
    return MakeMeshPayloadWithCounts(vertices, faces, static_cast<std::uint32_t>(vertices.size() / 3),
        static_cast<std::uint32_t>(faces.size()), 0xFFFFFFFFu, 0xFFFFFFFFu, versionOne);
}

std::string MakeTwoTeethMesh()
{
    const std::vector<float> vertices = {
        0, 0, 0, //
        1, 0, 0, //
        0, 1, 0, //
        1, 1, 0, //
        0, 0, -5, //
        1, 0, -5, //
        0, 1, -5, //
    };
    const std::vector<LabFace> faces = {
        { { 0, 1, 2 }, 0, 11 },
        { { 1, 3, 2 }, 0, 11 },
        { { 4, 5, 6 }, 1, 41 },
        { { 5, 3, 6 }, 0x81, 41 },
    };
    return MakeMeshPayload(vertices, faces);
}

void WritePointEntry(
    ChunkOutput& out, float x, float y, float z, bool set, std::uint8_t jaw, std::uint8_t part)
{
    out.WritePoint(Zelk::Math::Point(x, y, z));
    out.WriteU8(set ? 1 : 0);
    out.WriteU8(jaw);
    out.WriteU8(part);
}

LabFileBuilder MakeFullFile()
{
    LabFileBuilder file;
    file.Chunk(256, MakeTwoTeethMesh());
    {
        ChunkOutput c;
        c.WriteU8(0);
        c.WriteU8(11);
        c.WriteFixedLocalText(L"Upper incisor", 32);
        for (float v : { 0.1f, 0.2f, 0.3f, 0.4f })
            c.WriteFloat(v);
        file.Chunk(801, c);
    }
    {
        ChunkOutput c;
        c.WriteU8(1);
        c.WriteU8(41);
        c.WriteU32(1);
        file.Chunk(1400, c);
    }
    {
        ChunkOutput c;
        c.WriteU8(0);
        c.WriteU8(11);
        for (int k = 0; k < 7; ++k)
            c.WritePoint(Zelk::Math::Point(float(k), 0.0f, 1.0f));
        file.Chunk(770, c);
    }
    {
        ChunkOutput c;
        for (float v : { 1.0f, 0.0f, 0.0f })
            c.WriteFloat(v);
        c.WriteFixedLocalText(L"caries", 511);
        c.WriteU32(1);
        c.WriteU32(0);
        c.WriteU8(0);
        c.WriteU8(11);
        file.Chunk(5200, c);
    }
    {
        ChunkOutput c;
        c.WriteU32(0);
        c.WriteU32(1);
        c.WritePoint(Zelk::Math::Point(1, 2, 3));
        c.WriteU32(2);
        file.Chunk(6054, c);
    }
    {
        ChunkOutput c;
        c.WriteU8(1);
        WritePointEntry(c, 0, 0, 0, true, 0, 11);
        WritePointEntry(c, 1, 0, 0, false, 0, 11);
        file.Chunk(2101, c);
    }
    {
        ChunkOutput c;
        c.WriteFixedLocalText(L"ptp", 32);
        c.WriteZeros(12);
        c.WriteU8(1);
        c.WritePoint(Zelk::Math::Point(1, 0, 0));
        c.WriteU8(0);
        c.WriteU8(11);
        c.WritePoint(Zelk::Math::Point(0, 1, 0));
        c.WriteU8(1);
        c.WriteU8(41);
        c.WriteZeros(4);
        file.Chunk(2410, c);
    }
    {
        ChunkOutput c;
        WritePointEntry(c, 0, 0, 0, true, 0, 0);
        WritePointEntry(c, 0, 0, 0, true, 0, 0);
        WritePointEntry(c, 0, 0, 0, true, 0, 0);
        c.WriteU32(1);
        c.WritePoint(Zelk::Math::Point(1, 1, 1));
        c.WriteZeros(3);
        c.WriteU32(0);
        file.Chunk(2200, c);
    }
    {
        ChunkOutput c;
        for (int i = 0; i < 16; ++i)
            c.WriteU8(static_cast<std::uint8_t>(i));
        file.Chunk(4001, c);
    }
    {
        ChunkOutput c;
        for (int a = 0; a < 2; ++a) {
            c.WriteI32(1);
            c.WritePoint(Zelk::Math::Point(10, 0, 0));
            c.WritePoint(Zelk::Math::Point(1, 2, 3));
            c.WritePoint(Zelk::Math::Point(0, 0, 0));
            c.WriteFloat(0.1f);
            c.WriteFloat(0.2f);
            c.WriteFloat(0.3f);
        }
        file.Chunk(2301, c);
    }
    {
        ChunkOutput c;
        c.WritePoint(Zelk::Math::Point(1, 2, 3));
        file.Chunk(5000, c);
    }
    {
        ChunkOutput c;
        c.WritePoint(Zelk::Math::Point(0, 0, 0));
        c.WritePoint(Zelk::Math::Point(5, 6, 7));
        file.Chunk(5300, c);
    }
    {
        ChunkOutput c;
        c.WriteCountedLocalText(L"photo");
        c.WriteCountedLocalText(L"front");
        c.WriteU32(3);
        c.WriteBytes("abc", 3);
        file.Chunk(6100, c);
    }
    {
        ChunkOutput c;
        c.WriteCountedLocalText(L"notes.txt");
        c.WriteU32(3);
        const unsigned char bytes[3] = { 0xFF, 0x00, 0x9E };
        c.WriteBytes(bytes, 3);
        file.Chunk(6400, c);
    }
    {
        ChunkOutput c;
        c.WriteI32(2);
        c.WriteFloat(1.5f);
        c.WriteFloat(2.5f);
        c.WriteFloat(3.5f);
        file.Chunk(2020, c);
    }
    file.Chunk(6200, std::string("plain notes"));
    {
        ChunkOutput c;
        c.WriteU32(7);
        file.Chunk(9998, c);
    }
    return file;
}

struct LabLogCapture::Data {
    TempDir dir;
    std::wstring previousPrefix;
};

LabLogCapture::LabLogCapture()
    : m_data(std::make_unique<Data>())
{
    m_data->previousPrefix = Zelk::Utils::GetLogFilePrefix();
    Zelk::Utils::SetLogFilePrefix((m_data->dir.Path() + QStringLiteral("/Lab")).toStdWString());
}

LabLogCapture::~LabLogCapture()
{
    Zelk::Utils::SetLogFilePrefix(m_data->previousPrefix);
}

std::string LabLogCapture::Read() const
{
    QFile file(QString::fromStdWString(Zelk::Utils::GetLogFileName()));
    if (!file.open(QIODevice::ReadOnly))
        return std::string();
    return file.readAll().toStdString();
}

bool LoadBuffer(const std::string& bytes, Zelk::Geometry::LabModel& model, bool dropPictures)
{
    Zelk::Geometry::LabModelReader reader(model);
    return reader.LoadZELKBuffer(bytes.data(), bytes.size(), L"model.qvr", nullptr, dropPictures);
}

} // namespace ZelkTest
