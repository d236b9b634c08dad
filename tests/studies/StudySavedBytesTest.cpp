// The bytes a save writes for a mesh, against a reference built here field by field and compressed
// with zlib in one call: the writer's blocks, buffers and threads must not show in the file.
#include "StudyChunkTestSupport.h"
#include "StudyTestSupport.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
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
#include <cstring>
#include <memory>
#include <string>
#include <utility>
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
    auto* object = new GeometryObject(&model, false, NamedMatricesOf(&model));
    ItemsOf(model).AdoptObject(object);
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

// Whether an object chunk's payload ends as the writer must end it: the sizes, zlib's bytes of the
// unpacked layout, the jaw byte (0).
::testing::AssertionResult EndsWithPacked(const std::string& payload, const std::string& unpacked, const std::string& packed)
{
    const std::string tail = U32(static_cast<std::uint32_t>(unpacked.size()))
        + U32(static_cast<std::uint32_t>(packed.size())) + packed + std::string(1, '\0');
    if (payload.size() >= tail.size() && payload.compare(payload.size() - tail.size(), tail.size(), tail) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the chunk of " << payload.size() << " bytes does not end with the "
                                         << packed.size() << " bytes zlib makes of the layout";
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
        EXPECT_TRUE(EndsWithPacked(objectChunks[i], unpacked, packed));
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
    const auto& back = ItemsOf(*loaded.GetGeometry(0)).GetObjects();
    ASSERT_EQ(back.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const auto* object = dynamic_cast<const GeometryObject*>(back[i]);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(ReferenceUnpacked(*object) == ReferenceUnpacked(*objects[i]));
        EXPECT_TRUE(ReferenceVertexExtra(*object) == ReferenceVertexExtra(*objects[i]));
    }
}

// A mesh large enough to be packed on a second thread while it is deflated, alone in its study so a
// save on a machine with a spare core does so: the same bytes as zlib in one call, both ways, and
// a stream whose trailer sums every block.
TEST(StudySavedBytesTest, LargeMeshPackedAheadHoldsWhatZlibMakes)
{
    Study study(true);
    GeometryObject* object = AddStrip(*study.GetGeometry(0), 200000, 0x1100);
    const std::string unpacked = ReferenceUnpacked(*object);
    ASSERT_GT(unpacked.size(), std::size_t(8) << 20);
    const std::string packed = ReferencePacked(unpacked);
    for (const bool ahead : { false, true }) {
        SCOPED_TRACE(ahead ? "packed ahead" : "packed in turn");
        Zelk::Utils::LargeBuffer streamed;
        std::size_t streamedSize = 0;
        ASSERT_TRUE(MeshPacking::PackAndDeflate(*object, streamed, streamedSize, ahead));
        EXPECT_EQ(streamedSize, unpacked.size());
        EXPECT_TRUE(std::string(streamed.GetData(), streamed.GetSize()) == packed);
    }
    const std::string file = Save(study);
    std::string objectChunk;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == kObjectChunk)
            objectChunk = chunk.second;
    const std::string tail = packed + std::string(1, '\0');
    ASSERT_GE(objectChunk.size(), tail.size());
    EXPECT_TRUE(objectChunk.compare(objectChunk.size() - tail.size(), tail.size(), tail) == 0);
}

// A lower jaw's scan not marked as one is written in the surgery form, vertices first: packed on the
// helper threads with the other meshes (and ahead of its deflate where it is large), the same bytes
// as zlib in one call over that layout.
TEST(StudySavedBytesTest, SurgeryFormHoldsWhatZlibMakesOfVerticesFirst)
{
    constexpr std::uint32_t kSurgeryChunk = 0x331;
    constexpr unsigned kLowerJawScan = 0x10000;
    const std::vector<unsigned> strips = { 1, 700, 60000 };
    Study study(true);
    Geometry& model = *study.GetGeometry(0);
    std::vector<GeometryObject*> objects;
    for (const unsigned n : strips) {
        AddStrip(model, n, 0x1100);
        objects.push_back(AddStrip(model, n, kLowerJawScan));
    }
    const auto verticesFirst = [](const GeometryObject& object) {
        const std::string written = ReferenceUnpacked(object);
        const std::size_t faceBytes = 14 * std::size_t(object.GetFaceCount());
        return written.substr(faceBytes) + written.substr(0, faceBytes);
    };
    const std::string file = Save(study);
    std::vector<std::string> surgeryChunks;
    for (const auto& chunk : Chunks(file))
        if (chunk.first == kSurgeryChunk)
            surgeryChunks.push_back(chunk.second);
    ASSERT_EQ(surgeryChunks.size(), strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        SCOPED_TRACE("strip of " + std::to_string(strips[i]));
        const std::string unpacked = verticesFirst(*objects[i]);
        const std::string packed = ReferencePacked(unpacked);
        EXPECT_TRUE(EndsWithPacked(surgeryChunks[i], unpacked, packed));
        for (const bool ahead : { false, true }) {
            Zelk::Utils::LargeBuffer streamed;
            std::size_t streamedSize = 0;
            ASSERT_TRUE(MeshPacking::PackAndDeflate(
                *objects[i], streamed, streamedSize, ahead, MeshPacking::Layout::VerticesThenFaces14));
            EXPECT_EQ(streamedSize, unpacked.size());
            EXPECT_TRUE(std::string(streamed.GetData(), streamed.GetSize()) == packed);
        }
    }
    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& back = ItemsOf(*loaded.GetGeometry(0)).GetObjects();
    ASSERT_EQ(back.size(), 2 * strips.size());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const auto* object = dynamic_cast<const GeometryObject*>(back[2 * i + 1]);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(ReferenceUnpacked(*object) == ReferenceUnpacked(*objects[i]));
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
    RecordsOf(model).InsertInternalImage(picture, -1);

    Zelk::Utils::LargeBuffer block;
    ASSERT_TRUE(study.SaveStudyToBuffer(block));
    const std::string file(block.GetData(), block.GetSize());
    ASSERT_GT(file.size(), pictureBytes.size());
    EXPECT_TRUE(ZelkTest::WithoutSaveFields(Save(study)) == ZelkTest::WithoutSaveFields(file));

    Study loaded(false);
    ASSERT_TRUE(Load(loaded, file));
    const auto& pictures = RecordsOf(*loaded.GetGeometry(0)).GetInternalImages();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0]->GetData() == pictureBytes);
    EXPECT_EQ(ItemsOf(*loaded.GetGeometry(0)).GetObjects().size(), 1u);
}

// The one-pass inflate and unpack against the two steps it replaces, and its normals against the
// scene object's: the same mesh on success in every layout, inflated on the caller's thread (whole,
// or a block at a time where the bytes do not fit into the vertex records) or on a helper, and on
// every failure the same error with the mesh that was there left whole.
TEST(MeshPackingInflateTest, OnePassMatchesInflateThenUnpack)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    // A strip of more blocks than the helper keeps ahead, and a smaller one whose faces come four
    // times over: more face bytes than its vertex records hold.
    for (const auto& [length, repeats] : { std::pair { 20000u, 1u }, std::pair { 2000u, 4u } }) {
        SCOPED_TRACE(repeats == 1 ? "faces once" : "faces four times");
        GeometryObject* source = AddStrip(scene, length, 0x1100);
        const std::string strip = ReferenceUnpacked(*source);
        const std::size_t stripFaceBytes = 14 * std::size_t(source->GetFaceCount());
        std::string written;
        for (std::uint32_t r = 0; r < repeats; ++r)
            written.append(strip, 0, stripFaceBytes);
        written.append(strip, stripFaceBytes, std::string::npos);
        const std::uint32_t faces = repeats * source->GetFaceCount();
        const std::uint32_t vertices = source->GetVertexCount();
        // Some faces selected: the current form's load drops that bit.
        for (std::uint32_t f = 0; f < faces; f += 5)
            written[14 * std::size_t(f) + 12] = static_cast<char>(written[14 * std::size_t(f) + 12] | 4);
        // And some not smooth: their normals stay out of their corners'.
        for (std::uint32_t f = 3; f < faces; f += 9)
            written[14 * std::size_t(f) + 12] = static_cast<char>(written[14 * std::size_t(f) + 12] & ~1);
        // The written layout in the other three orders, built from the written one.
        const auto reorder = [&](MeshPacking::Layout layout) {
            const std::size_t faceSize = MeshPacking::GetFaceEntrySize(layout);
            std::string faceBytes;
            for (std::uint32_t i = 0; i < faces; ++i)
                faceBytes.append(written, 14 * std::size_t(i), faceSize);
            const std::string vertexBytes = written.substr(14 * std::size_t(faces));
            return layout == MeshPacking::Layout::FacesThenVertices14
                    || layout == MeshPacking::Layout::FacesThenVertices13
                ? faceBytes + vertexBytes
                : vertexBytes + faceBytes;
        };
        struct Case {
            const char* name;
            MeshPacking::Layout layout;
            std::string unpacked;
            std::size_t packedCut; // bytes taken off the packed end
            bool flipByte;         // one byte of the check sum changed
            const char* header = nullptr; // the stream's two header bytes instead of the written ones
            bool flipMiddle = false; // one byte in the middle of the deflate data changed
        };
        std::string badCorner = written;
        // A corner of the last face names one vertex past the end.
        const std::uint32_t past = vertices;
        std::memcpy(&badCorner[14 * std::size_t(faces - 1) + 4], &past, 4);
        // The faces last to first: the first one names the last vertices, so that no face's normal can be
        // added before every vertex is inflated.
        std::string reversed = written;
        for (std::uint32_t f = 0; f < faces; ++f)
            std::memcpy(&reversed[14 * std::size_t(f)], &written[14 * std::size_t(faces - 1 - f)], 14);
        const Case cases[] = {
            { "written layout", MeshPacking::Layout::FacesThenVertices14, written, 0, false },
            { "faces last to first", MeshPacking::Layout::FacesThenVertices14, reversed, 0, false },
            { "13-byte faces first", MeshPacking::Layout::FacesThenVertices13,
                reorder(MeshPacking::Layout::FacesThenVertices13), 0, false },
            { "vertices first", MeshPacking::Layout::VerticesThenFaces14,
                reorder(MeshPacking::Layout::VerticesThenFaces14), 0, false },
            { "vertices first, 13-byte faces", MeshPacking::Layout::VerticesThenFaces13,
                reorder(MeshPacking::Layout::VerticesThenFaces13), 0, false },
            { "last corner past the vertices", MeshPacking::Layout::FacesThenVertices14, badCorner, 0, false },
            { "cut short", MeshPacking::Layout::FacesThenVertices14, written, 1000, false },
            { "check sum wrong", MeshPacking::Layout::FacesThenVertices14, written, 0, true },
            { "check sum wrong and a corner past", MeshPacking::Layout::FacesThenVertices14, badCorner, 0, true },
            { "inflates longer", MeshPacking::Layout::FacesThenVertices14, written + "tail", 0, false },
            { "inflates shorter", MeshPacking::Layout::FacesThenVertices14, written.substr(0, written.size() - 12), 0,
                false },
            // Headers zlib refuses, and one whose smaller window it accepts.
            { "header check wrong", MeshPacking::Layout::FacesThenVertices14, written, 0, false, "\x78\x02" },
            { "not deflate", MeshPacking::Layout::FacesThenVertices14, written, 0, false, "\x77\x09" },
            { "window too large", MeshPacking::Layout::FacesThenVertices14, written, 0, false, "\x88\x1c" },
            { "preset dictionary", MeshPacking::Layout::FacesThenVertices14, written, 0, false, "\x78\x20" },
            { "smaller window", MeshPacking::Layout::FacesThenVertices14, written, 0, false, "\x68\x05" },
            { "damaged in the middle", MeshPacking::Layout::FacesThenVertices14, written, 0, false, nullptr, true },
        };
        for (const Case& row : cases) {
            SCOPED_TRACE(row.name);
            std::string packed = ReferencePacked(row.unpacked);
            packed.resize(packed.size() - row.packedCut);
            if (row.flipByte)
                packed[packed.size() - 2] = static_cast<char>(packed[packed.size() - 2] ^ 0x5A);
            if (row.header)
                packed.replace(0, 2, row.header, 2);
            if (row.flipMiddle)
                packed[packed.size() / 2] = static_cast<char>(packed[packed.size() / 2] ^ 0x5A);
            const std::size_t size = MeshPacking::GetUnpackedSize(row.layout, faces, vertices);
            for (const auto& [clearSelected, withNormals] : { std::pair { false, false }, std::pair { true, false },
                     std::pair { false, true }, std::pair { true, true } }) {
                SCOPED_TRACE(withNormals ? "with normals" : "without normals");
                // The two steps.
                GeometryObject expected(&scene, false);
                expected.CreateVertices(3);
                expected.CreateFaces(1);
                Zelk::Utils::LargeBuffer unpacked;
                const char* expectedError = "";
                bool expectedOk = MeshPacking::Inflate(packed.data(), packed.size(), size, unpacked);
                if (!expectedOk)
                    expectedError = "uncompress";
                else
                    expectedOk = MeshPacking::UnpackMesh(unpacked.GetData(), unpacked.GetSize(), row.layout, faces,
                        vertices, clearSelected, expected, &expectedError);
                if (expectedOk && withNormals)
                    expected.CalculateNormals();
                // The one pass, inflated on this thread and on a helper.
                for (const auto inflater : { MeshPacking::Inflater::Caller, MeshPacking::Inflater::Helper }) {
                    SCOPED_TRACE(inflater == MeshPacking::Inflater::Caller ? "on the caller" : "on a helper");
                    // The mesh that was there before.
                    GeometryObject actual(&scene, false);
                    actual.CreateVertices(3);
                    actual.CreateFaces(1);
                    const auto* oldFaces = actual.GetFaces();
                    const char* error = "";
                    const bool ok = MeshPacking::InflateMesh(packed.data(), packed.size(), size, row.layout, faces,
                        vertices, clearSelected, withNormals, actual, &error, inflater);
                    ASSERT_EQ(ok, expectedOk);
                    EXPECT_STREQ(error, expectedError);
                    if (!ok) {
                        EXPECT_EQ(actual.GetFaces(), oldFaces);
                        EXPECT_EQ(actual.GetFaceCount(), 1u);
                        EXPECT_EQ(actual.GetVertexCount(), 3u);
                        continue;
                    }
                    ASSERT_EQ(actual.GetFaceCount(), expected.GetFaceCount());
                    ASSERT_EQ(actual.GetVertexCount(), expected.GetVertexCount());
                    for (std::uint32_t i = 0; i < faces; ++i) {
                        const auto& a = actual.GetFaces()[i];
                        const auto& e = expected.GetFaces()[i];
                        ASSERT_TRUE(std::memcmp(a.indices, e.indices, sizeof a.indices) == 0) << i;
                        ASSERT_EQ(a.flags, e.flags) << i;
                        ASSERT_EQ(a.regionId, e.regionId) << i;
                        // Bit for bit, and zero without normals.
                        ASSERT_TRUE(std::memcmp(&a.normal, &e.normal, sizeof a.normal) == 0) << i;
                    }
                    for (std::uint32_t i = 0; i < vertices; ++i) {
                        const auto& a = actual.GetVertices()[i];
                        const auto& e = expected.GetVertices()[i];
                        ASSERT_EQ(a.position, e.position) << i;
                        ASSERT_TRUE(std::memcmp(&a.normal, &e.normal, sizeof a.normal) == 0) << i;
                    }
                }
            }
        }
    }
}
