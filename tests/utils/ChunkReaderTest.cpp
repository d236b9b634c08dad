/*
 * Builds chunk streams in memory with ChunkOutput and reads them back through ChunkReader and
 * ChunkInput. ReadChunks walks the frames, hands each payload to a callback as a ChunkInput, and
 * reports a position after each chunk. The later tests use ChunkInput directly to pin its bounds
 * and its failed state, which lasts once a read has run past the end.
 */
#include "zelk/utils/ChunkReader.h"
#include "zelk/utils/ChunkInput.h"
#include "zelk/utils/ChunkOutput.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using Zelk::Utils::ChunkInput;
using Zelk::Utils::ChunkOutput;
using Zelk::Utils::ChunkReader;

namespace {

std::string MakeChunks()
{
    // A frame is an id and a size of four bytes each, then the payload. The first chunk is thus 8
    // + 8 = 16 bytes long, and the offsets in the tests below count on that.
    std::ostringstream out(std::ios::binary);
    ChunkOutput first;
    first.WriteU32(7);
    first.WriteU32(8); // left unread: the loop goes on at the chunk end
    first.WriteChunk(out, 1);
    ChunkOutput second;
    second.WriteCountedLocalText(L"abc");
    second.WriteChunk(out, 2);
    return out.str();
}

} // namespace

TEST(ChunkReaderTest, GoesOnAtEachChunkEndAndReportsPositions)
{
    const std::string bytes = MakeChunks();
    std::vector<std::uint32_t> ids;
    std::vector<std::size_t> positions;
    std::wstring text;
    const bool read = ChunkReader::ReadChunks(
        bytes.data(), bytes.size(), 0,
        [&](std::uint32_t id, ChunkInput& in) {
            ids.push_back(id);
            if (id == 1) {
                std::uint32_t value = 0;
                in.ReadU32(value);
            } else {
                in.ReadCountedLocalText(text);
            }
            return ChunkReader::ChunkResult::Read;
        },
        [&](std::size_t position) { positions.push_back(position); });
    EXPECT_TRUE(read);
    EXPECT_EQ(ids, (std::vector<std::uint32_t> { 1, 2 }));
    // The callback reads only 4 of the first chunk's 8 payload bytes, yet the position is 16: it
    // follows the stored size, not what was consumed.
    EXPECT_EQ(positions, (std::vector<std::size_t> { 16, bytes.size() }));
    EXPECT_EQ(text, L"abc");
}

TEST(ChunkReaderTest, CutFramesAreRefused)
{
    const std::string bytes = MakeChunks();
    const auto readAll = [](std::uint32_t, ChunkInput& in) {
        in.Skip(in.GetRemaining());
        return ChunkReader::ChunkResult::Read;
    };
    struct Row {
        const char* name;
        std::size_t length;
        bool expected;
    };
    // The second frame starts at 16. Length 18 leaves half an id, which counts as the end of the
    // body; 21 leaves a whole id and one byte of its size, which is an error.
    const Row rows[] = {
        { "whole", bytes.size(), true },
        { "id cut after two bytes ends the body", 18, true },
        { "id without its size", 21, false },
        { "payload past the end", bytes.size() - 1, false },
        { "first payload past the end", 15, false },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ChunkReader::ReadChunks(bytes.data(), row.length, 0, readAll), row.expected);
    }
}

TEST(ChunkReaderTest, HostileTextCountFailsWithoutReading)
{
    ChunkOutput out;
    // The count claims 4294967280 bytes where two follow, so it has to be checked against what
    // remains before the text is touched.
    out.WriteU32(0xFFFFFFF0u);
    out.WriteBytes("ab", 2);
    const std::string payload = out.GetPayload();
    ChunkInput in(payload.data(), payload.size());
    std::wstring text = L"kept";
    EXPECT_FALSE(in.ReadCountedLocalText(text));
    EXPECT_FALSE(in.IsGood());
    EXPECT_EQ(text, L"kept");
}

TEST(ChunkReaderTest, FixedTextEndsAtZeroAndFillsField)
{
    ChunkOutput out;
    out.WriteFixedLocalText(L"Tooth", 8);
    out.WriteFixedLocalText(L"ABCDEFGHIJ", 4); // cut to the field, no terminator
    EXPECT_EQ(out.GetSize(), 12u);
    const std::string payload = out.GetPayload();
    ChunkInput in(payload.data(), payload.size());
    std::wstring first;
    std::wstring second;
    ASSERT_TRUE(in.ReadFixedLocalText(8, first));
    ASSERT_TRUE(in.ReadFixedLocalText(4, second));
    EXPECT_EQ(first, L"Tooth");
    EXPECT_EQ(second, L"ABCD");
    EXPECT_FALSE(in.ReadFixedLocalText(1, first));
}

TEST(ChunkReaderTest, ViewPointsIntoPayloadAndStopsAtItsEnd)
{
    const std::string payload = "abcdefgh";
    ChunkInput in(payload.data(), payload.size());
    std::uint8_t first = 0;
    ASSERT_TRUE(in.ReadU8(first));
    const char* view = in.ReadView(4);
    ASSERT_EQ(view, payload.data() + 1);
    EXPECT_EQ(in.GetConsumed(), 5u);
    // An empty view is still non-null, because null is how a failed read is told.
    EXPECT_NE(in.ReadView(0), nullptr);
    EXPECT_EQ(in.ReadView(4), nullptr); // three bytes remain
    EXPECT_FALSE(in.IsGood());
    // One byte would fit in the three left, so only the earlier failure can refuse it.
    EXPECT_EQ(in.ReadView(1), nullptr); // a failed stream stays failed
}
