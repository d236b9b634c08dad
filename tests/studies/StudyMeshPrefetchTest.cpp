// Meshes inflated on helper threads while the chunks are read: the same meshes as a reading one
// chunk after the other, repeated meshes included, and a damaged mesh fails where it stands.
#include "StudyTestSupport.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/LittleEndian.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyChunkIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Zelk::Geometry::GeometryObject;
using Zelk::Studies::Study;

namespace {

// Six pieces; every other one repeats the mesh of the one before, so two chunks carry the same bytes.
void FillPieces(Study& study)
{
    for (int i = 0; i < 6; ++i) {
        GeometryObject* piece = ZelkTest::AddTetrahedron(*study.GetGeometry(0), 0x20001 + i, L"Piece");
        piece->GetVertices()[0].position.x += float(i / 2);
    }
}

// Where each object chunk ends in the file, in file order.
std::vector<std::size_t> ObjectChunkEnds(const std::string& file)
{
    std::vector<std::size_t> ends;
    for (std::size_t at = 4; at + 8 <= file.size();) {
        const std::uint32_t id = Zelk::Math::LoadLittleEndian32(file.data() + at);
        const std::size_t end = at + 8 + Zelk::Math::LoadLittleEndian32(file.data() + at + 4);
        if (id == Zelk::Studies::StudyChunkIds::kGeometryObjectWritten)
            ends.push_back(end);
        at = end;
    }
    return ends;
}

} // namespace

TEST(StudyMeshPrefetchTest, MeshesReadAheadAreTheMeshesWritten)
{
    Study original(true);
    FillPieces(original);
    std::string file;
    ASSERT_TRUE(original.SaveStudyToBuffer(file));
    ASSERT_EQ(ObjectChunkEnds(file).size(), 6u);

    Study read(false);
    ASSERT_TRUE(read.LoadStudyFromBuffer(file.data(), file.size(), false));
    const auto written = ZelkTest::ObjectsOf(original.GetGeometry(0));
    const auto loaded = ZelkTest::ObjectsOf(read.GetGeometry(0));
    ASSERT_EQ(loaded.size(), written.size());
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(loaded[i]->GetVertexCount(), written[i]->GetVertexCount());
        ASSERT_EQ(loaded[i]->GetFaceCount(), written[i]->GetFaceCount());
        for (unsigned v = 0; v < written[i]->GetVertexCount(); ++v)
            EXPECT_EQ(loaded[i]->GetVertices()[v].position, written[i]->GetVertices()[v].position);
        for (unsigned f = 0; f < written[i]->GetFaceCount(); ++f)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(loaded[i]->GetFaces()[f].indices[c], written[i]->GetFaces()[f].indices[c]);
    }
}

TEST(StudyMeshPrefetchTest, DamagedMeshFailsTheLoadAtItsChunk)
{
    Study original(true);
    FillPieces(original);
    std::string file;
    ASSERT_TRUE(original.SaveStudyToBuffer(file));
    const std::vector<std::size_t> ends = ObjectChunkEnds(file);
    ASSERT_EQ(ends.size(), 6u);
    // The check sum of the fourth mesh, just before the chunk's last byte (the lower-jaw flag).
    file[ends[3] - 2] = static_cast<char>(file[ends[3] - 2] ^ 0x5A);

    ZelkTest::LogCapture log;
    Study read(false);
    EXPECT_FALSE(read.LoadStudyFromBuffer(file.data(), file.size(), false));
    EXPECT_NE(log.Read().find("Study::LoadChunkGEOMETRYOBJECT uncompress error"), std::string::npos);
    ASSERT_NE(read.GetGeometry(0), nullptr);
    const auto loaded = ZelkTest::ObjectsOf(read.GetGeometry(0));
    // The three before it stay read; the damaged one got no mesh; nothing after it was read.
    ASSERT_EQ(loaded.size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(loaded[i]->GetFaceCount(), 4u);
    EXPECT_EQ(loaded[3]->GetFaceCount(), 0u);
}
