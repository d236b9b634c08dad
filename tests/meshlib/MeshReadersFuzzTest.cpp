/*
 * Feeds damaged files in four formats to the mesh readers and expects the fuzz targets to report
 * success on every input. The seed builders produce small well-formed files, Mutate damages a
 * copy, and the test hands the bytes to the format's target function. Each tenth input also goes
 * through a file on disk and LoadMesh, which must leave the mesh as it was when it refuses the
 * file. One random generator with a fixed seed drives all formats in turn, so the inputs of a
 * later format depend on how many numbers the earlier ones drew.
 */
#include "meshlib/LogCapture.h"
#include "meshlib/MeshFileFixtures.h"
#include "meshlib/fuzz/MeshReadersFuzzTarget.h"
#include "support/TempDir.h"

#include "zelk/meshlib/FileNumbers.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshBinaryFile.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/StlFile.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace {

// One reader under test. The target returns false when an input breaks its expectations, and the
// extension goes into the name of the file that LoadMesh is given.
struct Format {
    const char* name;
    const char* extension;
    bool (*target)(const std::uint8_t*, std::size_t);
    std::vector<std::string> seeds;
};

std::string StlSeed()
{
    MeshLib::Mesh cube;
    MeshLibTest::BuildUnitCube(cube);
    MeshLib::StlData stl;
    for (MeshLib::Polygon* polygon : cube.GetPolygonList()) {
        float normal[3] = {0, 0, 1};
        float corners[9];
        for (unsigned k = 0; k < 3; ++k) {
            const glm::dvec3 p = polygon->GetVertex(k)->GetPosition();
            // Corner k takes the places 3k to 3k + 2 of the flat array, narrowed to the 32-bit
            // floats that binary STL stores.
            corners[3 * k] = float(p.x), corners[3 * k + 1] = float(p.y), corners[3 * k + 2] = float(p.z);
        }
        stl.AddFacet(normal, corners, 0);
    }
    std::ostringstream stream;
    MeshLib::WriteBinaryStl(stream, stl);
    return stream.str();
}

// A triangle and a quad that share one index array: the triangle reads three entries and the quad
// the four from place 3 on. The quad runs 0 -> 2 and 1 -> 0, against the triangle's 2 -> 0 and 0
// -> 1, so no directed edge repeats.
std::string MeshSeed()
{
    MeshLib::MeshBinaryData data;
    data.vertices.resize(4);
    for (int i = 0; i < 4; ++i)
        data.vertices[i].position[i % 3] = float(i);
    data.polygons.resize(2);
    data.polygons[0].indexCount = 3;
    data.polygons[1].firstIndex = 3;
    data.polygons[1].indexCount = 4;
    data.indices = {0, 1, 2, 0, 2, 3, 1};
    std::ostringstream stream;
    MeshLib::WriteMeshBinary(stream, data);
    return stream.str();
}

std::string PlySeed(const char* format)
{
    std::string header = std::string("ply\nformat ") + format +
                         " 1.0\nelement vertex 3\nproperty float x\nproperty float y\nproperty float z\n"
                         "property uchar red\nelement face 1\nproperty list uchar int vertex_indices\n"
                         "property list uchar float texcoord\nend_header\n";
    if (std::string(format) == "ascii")
        return header + "0 0 0 255\n1 0 0 0\n0 1 0 9\n3 0 1 2 6 0 0 1 0 0 1\n";
    const bool big = std::string(format) == "binary_big_endian";
    // Reverses one value at a time for big-endian output, so each number must be passed on its
    // own. The one-byte fields are appended directly, having no byte order.
    auto put = [big](std::string& out, std::string value) {
        out += big ? std::string(value.rbegin(), value.rend()) : value;
    };
    std::string body;
    const float positions[3][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (const auto& p : positions) {
        for (float v : p) {
            std::string bytes;
            MeshLib::FileNumbers::AppendF32(bytes, v);
            put(body, bytes);
        }
        body += '\x80';
    }
    body += '\3';
    for (std::uint32_t i : {0u, 1u, 2u}) {
        std::string bytes;
        MeshLib::FileNumbers::AppendU32(bytes, i);
        put(body, bytes);
    }
    // An empty texcoord list: its count byte alone. It has to be appended as a char, since a
    // string literal "\0" would add nothing.
    body += '\0';
    return header + body;
}

// Flips, inserts, deletes, overwrites and truncates bytes, and plants extreme 32-bit counts.
std::string Mutate(std::string bytes, std::mt19937& random)
{
    const int steps = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < steps; ++i) {
        // An empty string would mean a modulo by zero. Otherwise at is below the size, so it is
        // valid for insert, erase and resize alike; since a step can empty the string, the cases
        // that need a byte test for one again.
        const std::size_t at = bytes.empty() ? 0 : random() % bytes.size();
        switch (random() % 7) {
        case 0:
            if (!bytes.empty())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes.insert(bytes.begin() + static_cast<long>(at), static_cast<char>(random() % 256));
            break;
        case 2:
            if (!bytes.empty())
                bytes.erase(at, 1 + random() % 8);
            break;
        case 3:
            // The literal holds 17 characters before its terminator, so the modulus keeps the
            // terminator out.
            if (!bytes.empty())
                bytes[at] = "0123456789 -.\n\r/e"[random() % 17];
            break;
        case 4:
            bytes.resize(at);
            break;
        case 5: {
            const std::uint32_t values[] = {0u, 1u, 3u, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x80000000u, 255u};
            std::string word;
            MeshLib::FileNumbers::AppendU32(word, values[random() % 7]);
            // Pulls the place back to size - 4 at most, so the word overwrites four existing bytes
            // and the length stays the same.
            if (bytes.size() >= 4)
                bytes.replace(std::min(at, bytes.size() - 4), 4, word);
            break;
        }
        default: {
            const char* words[] = {"4294967295", "-1", "2147483647", "999999999999", "nan", "-0"};
            bytes.insert(at, words[random() % 6]);
            break;
        }
        }
    }
    return bytes;
}

} // namespace

// A short fuzz run kept in the test suite, worth most under the sanitizer build; the libFuzzer
// harnesses in fuzz/ run the same targets for as long as one likes.
TEST(MeshReadersFuzzTest, MutatedFilesBreakNoPromiseAndLeaveTheMeshAlone)
{
    const std::vector<Format> formats = {
        {"STL", ".stl", &MeshLibTest::FuzzStlReader,
         {StlSeed(), "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                     "endloop\nendfacet\nendsolid s\n",
          // No facets and pages of zeros after the count, read by their start alone.
          std::string(84 + 3 * 4096, '\0')}},
        {"OBJ", ".obj", &MeshLibTest::FuzzObjReader,
         {"v 0 0 0\nv 1 0 0 1 0 0\nv 0 1 0\nv 1 1 0\nvt 0 0\nf 1/1 2/1 3/1\nf -1 -2 -3\nf 2 4 3\n"}},
        {"PLY", ".ply", &MeshLibTest::FuzzPlyReader,
         {PlySeed("ascii"), PlySeed("binary_little_endian"), PlySeed("binary_big_endian")}},
        {"own mesh", ".mesh", &MeshLibTest::FuzzMeshBinaryReader, {MeshSeed()}},
    };
    MeshLibTest::LogCapture quiet(5);
    ZelkTest::TempDir dir;
    std::mt19937 random(20261216);
    for (const Format& format : formats) {
        SCOPED_TRACE(format.name);
        const std::filesystem::path file = dir.FilePath(QStringLiteral("fuzz") + format.extension).toStdString();
        for (int i = 0; i < 3000; ++i) {
            std::string input = Mutate(format.seeds[i % format.seeds.size()], random);
            // Sixty of the 3000 inputs are pure noise of 0 to 299 bytes. As 50 is a multiple of
            // 10, these go through LoadMesh too.
            if (i % 50 == 0) {
                input.resize(random() % 300);
                for (char& c : input)
                    c = static_cast<char>(random() % 256);
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(input.data());
            ASSERT_TRUE(format.target(data, input.size())) << "input " << i;
            // The front end too, now and then: a refused file adds nothing.
            if (i % 10 == 0) {
                MeshLibTest::WriteBytes(file, input);
                MeshLib::Mesh mesh;
                // A vertex present beforehand shows both kinds of damage: a refused file must
                // neither add to the mesh nor clear it.
                mesh.AddVertex(123, 456, 789);
                if (!MeshLib::LoadMesh(&mesh, file)) {
                    ASSERT_EQ(mesh.GetVertexCount(), 1u) << "input " << i;
                    ASSERT_EQ(mesh.GetPolygonCount(), 0u) << "input " << i;
                }
            }
        }
    }
}
