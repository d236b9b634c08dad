// The bytes a save writes for a mesh, against a reference built here field by field and compressed
// with zlib in one call: the writer's blocks, buffers and threads must not show in the file.
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/MeshPacking.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/ChunkOutput.h"
#include "zelk/utils/Compression.h"
#include "zelk/utils/LargeBlock.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Studies::MeshPacking;
using Zelk::Studies::Study;
using Zelk::Utils::ChunkOutput;
using ZelkTest::Chunks;
using ZelkTest::Load;
using ZelkTest::Save;

// Named, not anonymous: the test sources are compiled in batches.
namespace SavedBytesTest {

constexpr std::uint32_t kObjectChunk = 0x311;
constexpr std::uint32_t kVertexExtraChunk = 0x39441;

// A strip of n x 2 quads over a bent sheet, with every per-face and per-vertex field varied.
GeometryObject* AddStrip(Geometry& model, unsigned n, unsigned type)
{
    auto* object = new GeometryObject(&model, false, &model);
    model.AdoptObject(object);
    object->SetType(type);
    object->SetNameValue(L"Strip " + std::to_wstring(n));
    if (n == 0)
        return object;
    const unsigned columns = n + 1;
    object->CreateVertices(columns * 3);
    object->CreateFaces(4 * n);
    auto* vertices = object->GetVertices();
    for (unsigned i = 0; i < columns * 3; ++i) {
        const float x = float(i % columns);
        vertices[i].position = Zelk::Math::Point(x * 0.1f, float(i / columns), std::sin(x * 0.01f) * 7.0f);
        vertices[i].sourceColor = Zelk::Geometry::Color(float(i % 7) / 7.0f, 0.5f, float(i % 3) / 3.0f, 1.0f);
        vertices[i].original = i % 5 == 0 ? 1 : 0;
    }
    auto* faces = object->GetFaces();
    unsigned f = 0;
    for (unsigned row = 0; row < 2; ++row)
        for (unsigned x = 0; x < n; ++x) {
            const unsigned a = row * columns + x;
            for (const auto& corners : { std::array<unsigned, 3> { a, a + 1, a + columns },
                     std::array<unsigned, 3> { a + 1, a + columns + 1, a + columns } }) {
                faces[f].indices[0] = corners[0];
                faces[f].indices[1] = corners[1];
                faces[f].indices[2] = corners[2];
                faces[f].flags = static_cast<std::uint8_t>(f % 4 == 0 ? 3 : 1);
                faces[f].regionId = static_cast<std::uint8_t>(f % 11);
                faces[f].original = f % 3 == 0 ? 1 : 0;
                faces[f].marked = f % 7 == 0 ? 1 : 0;
                ++f;
            }
        }
    return object;
}

// The written layout of the mesh, one field at a time.
std::string ReferenceUnpacked(const GeometryObject& object)
{
    ChunkOutput out;
    for (unsigned i = 0; i < object.GetFaceCount(); ++i) {
        const auto& face = object.GetFaces()[i];
        out.WriteU32(face.indices[0]);
        out.WriteU32(face.indices[1]);
        out.WriteU32(face.indices[2]);
        out.WriteU8(face.flags);
        out.WriteU8(face.regionId);
    }
    for (unsigned i = 0; i < object.GetVertexCount(); ++i)
        out.WritePoint(object.GetVertices()[i].position);
    return out.GetPayload();
}

// zlib in one call at the writer's level.
std::string ReferencePacked(const std::string& unpacked)
{
    std::string packed(Zelk::Utils::GetCompressBound(static_cast<unsigned>(unpacked.size())), '\0');
    unsigned length = static_cast<unsigned>(packed.size());
    EXPECT_TRUE(Zelk::Utils::Compress(&packed[0], &length, unpacked.data(), static_cast<int>(unpacked.size())));
    packed.resize(length);
    return packed;
}

std::string ReferenceVertexExtra(const GeometryObject& object)
{
    ChunkOutput out;
    out.WriteI32(static_cast<std::int32_t>(object.GetType()));
    out.WriteU32(object.GetVertexCount());
    out.WriteU32(object.GetFaceCount());
    for (unsigned i = 0; i < object.GetVertexCount(); ++i) {
        const auto& vertex = object.GetVertices()[i];
        out.WriteFloat(vertex.sourceColor.r);
        out.WriteFloat(vertex.sourceColor.g);
        out.WriteFloat(vertex.sourceColor.b);
        out.WriteU8(vertex.original);
    }
    for (unsigned i = 0; i < object.GetFaceCount(); ++i) {
        out.WriteU8(object.GetFaces()[i].original);
        out.WriteU8(object.GetFaces()[i].marked);
    }
    return out.GetPayload();
}

std::string U32(std::uint32_t v)
{
    return std::string { char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24) };
}

} // namespace SavedBytesTest

using namespace SavedBytesTest;

// Empty, one block, and many blocks of faces, vertices and extras, several meshes in one study so
// the helper threads take part where the machine has cores.
TEST(StudySavedBytesTest, MeshChunksHoldWhatZlibMakesOfThePlainLayout)
{
    const std::vector<unsigned> strips = { 0, 1, 700, 20000 };
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    std::vector<GeometryObject*> objects;
    for (std::size_t i = 0; i < strips.size(); ++i)
        objects.push_back(AddStrip(model, strips[i], 0x1100 + static_cast<unsigned>(i)));
    const std::string file = Save(study);
    std::vector<std::string> objectChunks;
    std::vector<std::string> extraChunks;
    for (const auto& chunk : Chunks(file)) {
        if (chunk.first == kObjectChunk)
            objectChunks.push_back(chunk.second);
        if (chunk.first == kVertexExtraChunk)
            extraChunks.push_back(chunk.second);
    }
    ASSERT_EQ(objectChunks.size(), strips.size());
    ASSERT_EQ(extraChunks.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        SCOPED_TRACE("strip of " + std::to_string(strips[i]));
        const std::string unpacked = ReferenceUnpacked(*objects[i]);
        const std::string packed = ReferencePacked(unpacked);
        const std::string tail = U32(static_cast<std::uint32_t>(unpacked.size()))
            + U32(static_cast<std::uint32_t>(packed.size())) + packed + std::string(1, '\0');
        const std::string& payload = objectChunks[i];
        ASSERT_GE(payload.size(), tail.size());
        EXPECT_TRUE(payload.compare(payload.size() - tail.size(), tail.size(), tail) == 0);
        EXPECT_TRUE(extraChunks[i] == ReferenceVertexExtra(*objects[i]));

        Zelk::Utils::LargeBuffer streamed;
        std::size_t streamedSize = 0;
        ASSERT_TRUE(MeshPacking::PackAndDeflate(*objects[i], streamed, streamedSize));
        EXPECT_EQ(streamedSize, unpacked.size());
        EXPECT_TRUE(std::string(streamed.GetData(), streamed.GetSize()) == packed);
        std::string viaString;
        MeshPacking::PackMesh(*objects[i], viaString);
        EXPECT_TRUE(viaString == unpacked);
        std::string deflated;
        ASSERT_TRUE(MeshPacking::Deflate(unpacked, deflated));
        EXPECT_TRUE(deflated == packed);
    }

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& back = loaded.GetGeometry(0)->GetObjects();
    ASSERT_EQ(back.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const auto* object = dynamic_cast<const GeometryObject*>(back[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(ReferenceUnpacked(*object) == ReferenceUnpacked(*objects[i]));
        EXPECT_TRUE(ReferenceVertexExtra(*object) == ReferenceVertexExtra(*objects[i]));
    }
}

// A file larger than the buffer made for it up front (a picture is not in the bound) is written
// whole, the same by both ways to save.
TEST(StudySavedBytesTest, FileBeyondTheFirstBufferIsWrittenWhole)
{
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    AddStrip(model, 300, 0x1100);
    std::string pictureBytes(3u << 20, '\0');
    for (std::size_t i = 0; i < pictureBytes.size(); ++i)
        pictureBytes[i] = static_cast<char>((i * 2654435761u) >> 13);
    auto* picture = new Zelk::Images::InternalImage(4);
    picture->Allocate(pictureBytes.size(), L"Front", L"about Front");
    picture->GetData() = pictureBytes;
    model.InsertInternalImage(picture, -1);

    Zelk::Utils::LargeBuffer block;
    ASSERT_TRUE(study.SaveStudyToBuffer(block));
    const std::string file(block.GetData(), block.GetSize());
    ASSERT_GT(file.size(), pictureBytes.size());
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(study)) == ZelkTest::WithoutSaveFields(file));

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& pictures = loaded.GetGeometry(0)->GetInternalImages();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]->GetData() == pictureBytes);
    EXPECT_EQ(loaded.GetGeometry(0)->GetObjects().size(), 1u);
}
