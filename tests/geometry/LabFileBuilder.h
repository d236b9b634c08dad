#pragma once

#include "zelk/utils/ChunkOutput.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Geometry {
struct LabModel;
}

namespace ZelkTest {

// Builds laboratory model files in memory: the header, then chunks from payloads built with
// ChunkOutput. Remembers where every chunk ends, so cut files can be told from whole ones.
class LabFileBuilder {
public:
    explicit LabFileBuilder(std::uint8_t version = 3);
    LabFileBuilder& Chunk(std::uint32_t id, Zelk::Utils::ChunkOutput& payload);
    LabFileBuilder& Chunk(std::uint32_t id, const std::string& payload);
    // A chunk header whose size says more than follows.
    LabFileBuilder& Raw(const std::string& bytes);
    const std::string& Bytes() const { return m_bytes; }
    const std::vector<std::size_t>& ChunkEnds() const { return m_ends; }

private:
    std::string m_bytes;
    std::vector<std::size_t> m_ends;
};

struct LabFace {
    std::uint32_t v[3];
    std::uint8_t jaw;
    std::uint8_t part;
};

// Payload of the mesh chunk: counts, then the zlib-packed vertices (file frame) and face records.
std::string MakeMeshPayload(
    const std::vector<float>& vertices, const std::vector<LabFace>& faces, bool versionOne = false);
// The same with the counts given as they are, for hostile files.
std::string MakeMeshPayloadWithCounts(const std::vector<float>& vertices, const std::vector<LabFace>& faces,
    std::uint32_t vertexCount, std::uint32_t faceCount, std::uint32_t unpackedSize, std::uint32_t packedSize,
    bool versionOne = false);

// Two jaws: an upper tooth 11 and a lower tooth 41 (two triangles each) over shared corners.
std::string MakeTwoTeethMesh();

// Point entry of the bracket and tooth-point chunks: point, set flag, jaw byte, part byte.
void WritePointEntry(
    Zelk::Utils::ChunkOutput& out, float x, float y, float z, bool set, std::uint8_t jaw, std::uint8_t part);

// A file with one chunk of every kind the reader knows, written in a valid order.
LabFileBuilder MakeFullFile();

// Points the log into a scratch folder while it lives; Read returns what was logged.
class LabLogCapture {
public:
    LabLogCapture();
    ~LabLogCapture();
    LabLogCapture(const LabLogCapture&) = delete;
    LabLogCapture& operator=(const LabLogCapture&) = delete;
    std::string Read() const;

private:
    struct Data;
    std::unique_ptr<Data> m_data;
};

bool LoadBuffer(const std::string& bytes, Zelk::Geometry::LabModel& model, bool dropPictures = false);

} // namespace ZelkTest
