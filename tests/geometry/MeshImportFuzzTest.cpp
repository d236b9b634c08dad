// The model importers on mangled files: whatever they take in, what they give keeps the arrays'
// promises. The seeds are the mesh import fuzzer's ("meshimport" under ZELK_FUZZ_SEEDS).
#include "MeshImportFuzzTarget.h"

#include "zelk/utils/Log.h"

#include "support/TempDir.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The explicit size keeps zero bytes. Values are copied in the machine's byte order, which the
// binary seeds need to be little-endian.
std::string Bytes(const void* data, std::size_t size) { return std::string(static_cast<const char*>(data), size); }

// One byte naming the format (0 STL, 1 PLY, 2 OBJ), then the file.
std::vector<std::string> Seeds()
{
    // Binary STL is an 80-byte header, a 4-byte count and 50 bytes per facet (twelve floats and
    // two attribute bytes), so this seed takes 80 + 4 + 2 * 50 = 184 bytes.
    std::string binaryStl(80, ' ');
    const std::uint32_t count = 2;
    binaryStl += Bytes(&count, 4);
    // Each row is a normal and three corners. The two triangles share an edge, so their six
    // corners stand on only four distinct positions.
    const float facets[2][12] = { { 0, 0, 1, 0, 0, 0, 3, 0, 0, 0, 3, 0 }, { 0, 0, 1, 3, 0, 0, 3, 3, 0, 0, 3, 0 } };
    for (const auto& facet : facets)
        binaryStl += Bytes(facet, sizeof facet) + std::string(2, '\0');
    std::string binaryPly = "ply\nformat binary_little_endian 1.0\nelement vertex 4\nproperty float x\nproperty float y\n"
                            "property float z\nproperty uchar red\nelement face 1\n"
                            "property list uchar int vertex_indices\nend_header\n";
    const float corners[4][3] = { { 0, 0, 0 }, { 2, 0, 0 }, { 2, 2, 0 }, { 0, 2, 0 } };
    // Each vertex record is 13 bytes, three floats and the one uchar the header declares; a
    // different size would shift all that follows.
    for (const auto& corner : corners)
        binaryPly += Bytes(corner, sizeof corner) + std::string(1, '\x80');
    // The face list starts with its one-byte length, 4, then four 4-byte indices: a quad rather
    // than a triangle.
    binaryPly += std::string(1, '\4');
    for (const std::int32_t index : { 0, 1, 2, 3 })
        binaryPly += Bytes(&index, 4);
    return {
        std::string(1, '\0') + binaryStl,
        std::string(1, '\0')
            + "solid s\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n"
              "facet normal 0 0 1\nouter loop\nvertex 1 0 0\nvertex 1 1 0\nvertex 0 1 0\nendloop\nendfacet\nendsolid s\n",
        // A solid's name longer than any window of its start.
        std::string(1, '\0') + "solid " + std::string(4200, 'n')
            + "\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\nendloop\nendfacet\n",
        std::string(1, '\1') + binaryPly,
        std::string(1, '\1')
            + "ply\nformat ascii 1.0\nelement vertex 4\nproperty float x\nproperty float y\nproperty float z\n"
              "property float s\nproperty float t\nelement face 2\nproperty list uchar int vertex_indices\nend_header\n"
              "0 0 0 0 0\n1 0 0 1 0\n1 1 0 1 1\n0 1 0 0 1\n3 0 1 2\n3 0 2 3\n",
        std::string(1, '\2') + "o part\nv 0 0 0 1 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nf 1 2 3\nf -4 -2 -1\n",
        std::string(1, '\2') + "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nvt 1 1\nusemtl m\nf 1/1 2/2 3 4\no b\nf 1 3 4\n",
    };
}

} // namespace

TEST(MeshImportFuzzSeeds, MangledFilesKeepTheArraysPromises)
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-test-logs/");
    const std::vector<std::string> seeds = Seeds();
    const QString folder = qEnvironmentVariable("ZELK_FUZZ_SEEDS");
    if (!folder.isEmpty()) {
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/meshimport")));
    }
    // The fixed seed makes a failing round repeatable. One generator serves all seeds in turn, so
    // adding a seed in the middle changes the mutations of those after it.
    std::mt19937 random(163);
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        SCOPED_TRACE(s);
        const std::string& seed = seeds[s];
        EXPECT_TRUE(ZelkTest::FuzzMeshImport(reinterpret_cast<const std::uint8_t*>(seed.data()), seed.size()));
        if (!folder.isEmpty()) {
            QFile file(folder + QStringLiteral("/meshimport/seed-%1").arg(s));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(seed.data(), qint64(seed.size()));
        }
        static const char kBytes[] = { '0', '9', '-', ' ', '\n', '/', 'e', '\0', '\xFF', '\x7F', '3', '.' };
        for (int round = 0; round < 300; ++round) {
            std::string bytes = seed;
            const int kind = round % 4;
            // Gives a place from 1 to size - 1, so byte 0, and with it the format, stays as it
            // was: for size 5 it is 1 + (0 to 3). The max avoids a modulo by zero for a single
            // byte.
            const auto at = [&](std::size_t size) { return 1 + random() % std::max<std::size_t>(size - 1, 1); };
            if (kind == 0) {
                // Cuts the file short; a length of 1 leaves just the format byte and so an empty
                // file.
                bytes.resize(at(bytes.size()));
            } else if (kind == 1) {
                for (int k = 0; k < 3; ++k)
                    bytes[at(bytes.size())] = kBytes[random() % sizeof kBytes];
            } else if (kind == 2) {
                bytes.insert(at(bytes.size()), 1, kBytes[random() % sizeof kBytes]);
            } else {
                // Copies a run of up to 24 bytes to another place, which can repeat part of a line
                // or shift binary records; substr stops at the end of the string.
                const std::size_t from = at(bytes.size());
                bytes.insert(at(bytes.size()), bytes.substr(from, 1 + random() % 24));
            }
            EXPECT_TRUE(ZelkTest::FuzzMeshImport(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
                << "round " << round;
        }
    }
}
