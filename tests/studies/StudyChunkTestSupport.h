#pragma once

#include "support/StudyFileBuilder.h"
#include "StudyTestSupport.h"

#include "zelk/studies/Study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// Save, load and cut-up helpers shared by the study chunk tests.
namespace ZelkTest {

// For cut-payload tables: a cut loads only when it falls between two fields of these sizes.
inline std::function<bool(std::size_t)> CutBetweenFields(std::vector<std::size_t> fields)
{
    return [fields](std::size_t cut) {
        std::size_t at = 0;
        for (std::size_t size : fields) {
            if (cut == at)
                return true;
            at += size;
        }
        return cut == at;
    };
}

inline std::string Save(Zelk::Studies::Study& study)
{
    std::string bytes;
    EXPECT_TRUE(study.SaveStudyToBuffer(bytes));
    return bytes;
}

inline bool Load(Zelk::Studies::Study& study, const std::string& bytes)
{
    // A copy of exactly the file's length, so reading past it is caught by the sanitizers.
    const std::vector<char> copy(bytes.begin(), bytes.end());
    return study.LoadStudyFromBuffer(copy.data(), copy.size(), false);
}

// One chunk: id, payload size, payload.
inline std::string ChunkBytes(std::uint32_t id, const std::string& payload)
{
    return U32Bytes(id) + U32Bytes(static_cast<std::uint32_t>(payload.size())) + payload;
}

// A study file with one empty model and then the given chunk bytes.
inline std::string WithModel(const std::string& chunks)
{
    const std::string model = NextGeometryPayload(L"m", L"", 0);
    return StudyFileBuilder().RawChunk(0x1872, std::uint32_t(model.size()), model).Bytes(chunks).Build();
}

// The top-level chunks of a study file in file order, as id and payload.
inline std::vector<std::pair<std::uint32_t, std::string>> Chunks(const std::string& file)
{
    std::vector<std::pair<std::uint32_t, std::string>> chunks;
    for (std::size_t at = 4; at + 8 <= file.size();) {
        std::uint32_t id = 0;
        std::uint32_t size = 0;
        std::memcpy(&id, file.data() + at, 4);
        std::memcpy(&size, file.data() + at + 4, 4);
        chunks.emplace_back(id, file.substr(at + 8, size));
        at += 8 + std::size_t(size);
    }
    return chunks;
}

// The ids of the top-level chunks in file order.
inline std::vector<std::uint32_t> ChunkIds(const std::string& file)
{
    std::vector<std::uint32_t> ids;
    for (const auto& chunk : Chunks(file))
        ids.push_back(chunk.first);
    return ids;
}

// Where each top-level chunk starts, then the file's end.
inline std::vector<std::size_t> ChunkStarts(const std::string& file)
{
    std::vector<std::size_t> starts;
    for (std::size_t at = 4; at + 8 <= file.size();) {
        starts.push_back(at);
        std::uint32_t size = 0;
        std::memcpy(&size, file.data() + at + 4, 4);
        at += 8 + std::size_t(size);
    }
    starts.push_back(file.size());
    return starts;
}

// FC_NEXTGEOMETRY and the object chunks of a saved file: a model whose objects exist.
inline std::string ModelWithObjects(const std::string& file)
{
    std::string bytes;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == 0x1872 || (chunk.first >= 0x310 && chunk.first <= 0x312))
            bytes += ChunkBytes(chunk.first, chunk.second);
    return bytes;
}

// The first tooth measurement id below 200 the test accepts; -1 when there is none.
inline int FirstId(bool (*test)(std::uint32_t))
{
    for (std::uint32_t id = 0; id < 200; ++id)
        if (test(id))
            return int(id);
    return -1;
}

// The file up to the first top-level chunk with the id (its header and the chunks before it) and
// that chunk's payload, which is empty when there is none.
inline std::pair<std::string, std::string> SplitAtChunk(const std::string& file, std::uint32_t id)
{
    std::pair<std::string, std::string> split(file.substr(0, 4), std::string());
    for (std::size_t at = 4; at + 8 <= file.size();) {
        std::uint32_t chunkId = 0;
        std::uint32_t size = 0;
        std::memcpy(&chunkId, file.data() + at, 4);
        std::memcpy(&size, file.data() + at + 4, 4);
        if (chunkId == id) {
            split.second = file.substr(at + 8, size);
            break;
        }
        split.first += file.substr(at, 8 + std::size_t(size));
        at += 8 + std::size_t(size);
    }
    return split;
}

// The payload of the first top-level chunk with the id; empty when there is none.
inline std::string PayloadOf(const std::string& file, std::uint32_t id)
{
    for (const auto& [chunkId, payload] : Chunks(file))
        if (chunkId == id)
            return payload;
    return std::string();
}

// Cuts a saved file at every length: a cut at a chunk start, or inside the id that follows (the
// end of the file), loads; any other fails cleanly.
inline void ExpectCutsLoadOnlyAtChunkStarts(const std::string& file)
{
    const std::vector<std::size_t> starts = ChunkStarts(file);
    for (std::size_t cut = 4; cut < file.size(); ++cut) {
        Zelk::Studies::Study study(false);
        const bool whole =
            std::any_of(starts.begin(), starts.end(), [cut](std::size_t at) { return cut >= at && cut < at + 4; });
        EXPECT_EQ(Load(study, file.substr(0, cut)), whole) << "cut at " << cut;
    }
}

// The file made from each row fails to load and logs the row's line.
template <typename Rows, typename MakeFile>
void ExpectEachRefusedWithLog(const Rows& rows, MakeFile makeFile)
{
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        Zelk::Studies::Study study(false);
        EXPECT_FALSE(Load(study, makeFile(row)));
        EXPECT_NE(log.Read().find(row.logged), std::string::npos) << log.Read();
    }
}

// Each row's chunks after an empty model fail to load and log the row's line.
template <typename Rows>
void ExpectRefusedWithLog(const Rows& rows)
{
    ExpectEachRefusedWithLog(rows, [](const auto& row) { return WithModel(row.chunks); });
}

} // namespace ZelkTest
