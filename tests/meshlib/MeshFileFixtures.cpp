/*
 * Supplies what the mesh file tests share: a cube of known winding, an exact mesh comparison,
 * whole-file reading and writing, and binary STL bytes put together piece by piece. StlRecord
 * makes one facet, and StlFile sets a header and a count in front of a run of them. Problems are
 * reported through gtest checks, so they fail the test that called the helper.
 */
#include "meshlib/MeshFileFixtures.h"

#include "zelk/meshlib/FileNumbers.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace MeshLibTest {

void BuildUnitCube(MeshLib::Mesh& mesh)
{
    // Bits 0, 1 and 2 of i give x, y and z, so vertex 5 is (1, 0, 1). The face table counts from
    // vertex 0, so the mesh has to be empty on entry.
    for (int i = 0; i < 8; ++i)
        mesh.AddVertex(i & 1, (i >> 1) & 1, (i >> 2) & 1);
    // Two triangles per face, counter-clockwise seen from outside.
    const unsigned faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces) {
        EXPECT_NE(mesh.AddPolygon({mesh.GetVertex(f[0]), mesh.GetVertex(f[1]), mesh.GetVertex(f[2])}, false), nullptr);
        EXPECT_NE(mesh.AddPolygon({mesh.GetVertex(f[0]), mesh.GetVertex(f[2]), mesh.GetVertex(f[3])}, false), nullptr);
    }
}

void ExpectSameMesh(const MeshLib::Mesh& actual, const MeshLib::Mesh& expected, double tolerance)
{
    // The counts must agree before the loops below index both meshes. A failed ASSERT leaves this
    // function but not the calling test, which goes on.
    ASSERT_EQ(actual.GetVertexCount(), expected.GetVertexCount());
    ASSERT_EQ(actual.GetPolygonCount(), expected.GetPolygonCount());
    for (std::uint32_t i = 0; i < actual.GetVertexCount(); ++i) {
        const glm::dvec3 a = actual.GetVertex(i)->GetPosition();
        const glm::dvec3 e = expected.GetVertex(i)->GetPosition();
        EXPECT_NEAR(a.x, e.x, tolerance) << "vertex " << i;
        EXPECT_NEAR(a.y, e.y, tolerance) << "vertex " << i;
        EXPECT_NEAR(a.z, e.z, tolerance) << "vertex " << i;
    }
    for (std::uint32_t i = 0; i < actual.GetPolygonCount(); ++i) {
        const MeshLib::Polygon* a = actual.GetPolygon(i);
        const MeshLib::Polygon* e = expected.GetPolygon(i);
        ASSERT_EQ(a->GetVertexCount(), e->GetVertexCount()) << "polygon " << i;
        for (unsigned k = 0; k < a->GetVertexCount(); ++k)
            EXPECT_EQ(a->GetVertex(k)->GetIndex(), e->GetVertex(k)->GetIndex()) << "polygon " << i;
    }
}

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream stream(path, std::ios::binary);
    std::ostringstream bytes;
    // A file that cannot be opened gives an empty string, the same as an empty file.
    bytes << stream.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(static_cast<bool>(stream)) << path;
}

std::string StlRecord(const std::vector<float>& twelveFloats, unsigned short attribute)
{
    // Twelve floats of 4 bytes and 2 bytes of attribute make the 50 bytes of a facet; the caller
    // has to pass exactly twelve values for that.
    std::string record;
    for (float value : twelveFloats)
        MeshLib::FileNumbers::AppendF32(record, value);
    MeshLib::FileNumbers::AppendU16(record, attribute);
    return record;
}

std::string StlFile(unsigned count, const std::string& records)
{
    // The count is written as given and not derived from the records, so a test can make the two
    // disagree.
    std::string bytes(80, '\0');
    MeshLib::FileNumbers::AppendU32(bytes, count);
    return bytes + records;
}

std::filesystem::path AssimpModels()
{
    const std::filesystem::path folder = "/usr/share/assimp/models";
    // This is an EXPECT because a gtest ASSERT cannot be used in a function that returns a value;
    // the path is returned either way.
    EXPECT_TRUE(std::filesystem::is_directory(folder))
        << "Debian's assimp-testmodels package is missing: run scripts/install-deps.sh";
    return folder;
}

} // namespace MeshLibTest
