#pragma once

#include "zelk/utils/ChunkOutput.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace ZelkTest {

// Builds study files in memory: a header and then chunks, each from a payload built with ChunkOutput.
class StudyFileBuilder {
public:
    explicit StudyFileBuilder(std::uint32_t header = 0x06605856u) { PutU32(header); }

    StudyFileBuilder& Chunk(std::uint32_t id, Zelk::Utils::ChunkOutput& payload)
    {
        payload.WriteChunk(m_out, id);
        return *this;
    }
    // A chunk whose size field says declaredSize whatever the payload holds.
    StudyFileBuilder& RawChunk(std::uint32_t id, std::uint32_t declaredSize, const std::string& payload)
    {
        PutU32(id);
        PutU32(declaredSize);
        m_out.write(payload.data(), static_cast<std::streamsize>(payload.size()));
        return *this;
    }
    StudyFileBuilder& Bytes(const std::string& bytes)
    {
        m_out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return *this;
    }
    std::string Build() const { return m_out.str(); }

private:
    void PutU32(std::uint32_t v)
    {
        const char b[4] = { char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24) };
        m_out.write(b, 4);
    }

    std::ostringstream m_out;
};

// The payload of an FC_NEXTGEOMETRY chunk of the newest form.
inline std::string NextGeometryPayload(
    const std::wstring& name, const std::wstring& note, std::uint32_t setup)
{
    Zelk::Utils::ChunkOutput payload;
    payload.WriteText(name);
    payload.WriteText(note);
    payload.WriteU32(setup);
    return payload.GetPayload();
}

inline std::string U32Bytes(std::uint32_t v)
{
    return std::string { char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24) };
}

} // namespace ZelkTest
