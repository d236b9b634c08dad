/*
 * Loads hand-built laboratory files from memory and checks what pictures, attached files, X-ray
 * placements and texts become in the model. One test assembles the chunks itself, so the exact
 * stored bytes are known; the other loads a shared fixture twice to see what the drop flag leaves
 * out.
 */
#include "LabFileBuilder.h"

#include "zelk/geometry/LabModel.h"

#include <gtest/gtest.h>

using Zelk::Geometry::LabModel;
using Zelk::Utils::ChunkOutput;
using ZelkTest::LabFileBuilder;
using ZelkTest::LoadBuffer;

namespace {

// Appends one picture record to c: two counted texts, a 32-bit byte count, then the bytes. The
// returned pointer is c itself, which lets a call be dereferenced in place as a chunk payload.
// Since c accumulates, a second picture needs a fresh ChunkOutput.
ChunkOutput* MakePicture(ChunkOutput& c, const std::wstring& name, const std::string& bytes)
{
    c.WriteCountedLocalText(name);
    c.WriteCountedLocalText(L"desc");
    c.WriteU32(static_cast<std::uint32_t>(bytes.size()));
    c.WriteBytes(bytes.data(), bytes.size());
    return &c;
}

} // namespace

TEST(LabModelPicturesTest, PicturesAttachedFilesTextsAndValues)
{
    LabFileBuilder file;
    ChunkOutput first;
    ChunkOutput second;
    file.Chunk(6100, *MakePicture(first, L"empty", std::string()));
    file.Chunk(6100, *MakePicture(second, L"photo", std::string("\x89PNG", 4)));
    ChunkOutput attached;
    attached.WriteCountedLocalText(L"scan.txt");
    attached.WriteU32(3);
    // Attached bytes are stored with their bits inverted: FF 00 9E must load as 00 FF 61.
    const unsigned char stored[3] = { 0xFF, 0x00, 0x9E };
    attached.WriteBytes(stored, 3);
    file.Chunk(6400, attached);
    ChunkOutput front;
    front.WriteI32(-1);
    front.WriteFloat(1.0f);
    front.WriteFloat(2.0f);
    front.WriteFloat(3.0f);
    file.Chunk(2021, front);
    // The explicit length 12 keeps the inner zero byte and the text after it; the loaded
    // description must stop at that zero and give "before".
    file.Chunk(6200, std::string("before\0after", 12));
    file.Chunk(9990, std::string("comment"));
    ChunkOutput ipa;
    ipa.WriteU32(0x01020304);
    file.Chunk(9991, ipa);
    ChunkOutput counter;
    counter.WriteU32(7);
    file.Chunk(9998, counter);

    ZelkTest::LabLogCapture log;
    LabModel model;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), model));
    ASSERT_EQ(model.pictures.size(), 2u);
    // A picture with a zero byte count still takes its place in the list.
    EXPECT_EQ(model.pictures[0].name, L"empty");
    EXPECT_TRUE(model.pictures[0].bytes.empty());
    EXPECT_EQ(model.pictures[1].name, L"photo");
    EXPECT_EQ(model.pictures[1].description, L"desc");
    EXPECT_EQ(model.pictures[1].bytes, std::string("\x89PNG", 4));
    ASSERT_EQ(model.attachedFiles.size(), 1u);
    EXPECT_EQ(model.attachedFiles[0].bytes, std::string("\x00\xFF\x61", 3));
    EXPECT_NE(log.Read().find("Found file: scan.txt"), std::string::npos);
    EXPECT_TRUE(model.frontXRay.present);
    EXPECT_EQ(model.frontXRay.index, -1);
    EXPECT_FLOAT_EQ(model.frontXRay.second, 2.0f);
    EXPECT_FALSE(model.sideXRay.present);
    EXPECT_EQ(model.description, L"before");
    EXPECT_EQ(model.comment, L"comment");
    EXPECT_TRUE(model.hasIpa);
    EXPECT_EQ(model.ipa, 0x01020304u);
    EXPECT_EQ(model.modificationCounter, 7u);
}

TEST(LabModelPicturesTest, DropFlagRemovesPicturesAndNotesButKeepsFiles)
{
    const LabFileBuilder file = ZelkTest::MakeFullFile();
    LabModel kept;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), kept, false));
    EXPECT_EQ(kept.pictures.size(), 1u);
    EXPECT_EQ(kept.regionNotes.size(), 1u);
    LabModel dropped;
    ASSERT_TRUE(LoadBuffer(file.Bytes(), dropped, true));
    EXPECT_TRUE(dropped.pictures.empty());
    EXPECT_TRUE(dropped.regionNotes.empty());
    EXPECT_EQ(dropped.attachedFiles.size(), 1u);
    EXPECT_TRUE(dropped.sideXRay.present);
    EXPECT_EQ(dropped.sideXRay.index, 2);
    EXPECT_FLOAT_EQ(dropped.sideXRay.first, 1.5f);
    EXPECT_FLOAT_EQ(dropped.sideXRay.second, 2.5f);
    EXPECT_FLOAT_EQ(dropped.sideXRay.rotation, 3.5f);
}
