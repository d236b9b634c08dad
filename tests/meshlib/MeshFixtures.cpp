/*
 * Fills meshes with small shapes of known topology for tests, and reports failed insertions
 * through gtest expectations instead of return codes. The open and simple shapes insert vertices
 * and then address them by index, so they rely on starting with an empty mesh. The crown takes a
 * longer path: a float grid is turned into facets, serialised to STL bytes in memory, parsed back,
 * and only then inserted facet by facet.
 */
#include "meshlib/MeshFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace MeshLibTest {

using MeshLib::Mesh;
using MeshLib::Vertex;

// EXPECT_NE records a failure but does not stop, so a rejected face still comes back as null and
// later faces are still tried.
MeshLib::Polygon* AddFace(Mesh& mesh, std::initializer_list<unsigned> indices)
{
    std::vector<Vertex*> corners;
    for (unsigned index : indices)
        corners.push_back(mesh.GetVertex(index));
    MeshLib::Polygon* polygon = mesh.AddPolygon(corners, false);
    EXPECT_NE(polygon, nullptr);
    return polygon;
}

// Every face is wound counter-clockwise seen from outside, so each edge is walked once in each
// direction. Edge 0-1, for example, runs 1 to 0 in the first face and 0 to 1 in the second.
void BuildTetrahedron(Mesh& mesh)
{
    mesh.AddVertex(0, 0, 0);
    mesh.AddVertex(1, 0, 0);
    mesh.AddVertex(0, 1, 0);
    mesh.AddVertex(0, 0, 1);
    AddFace(mesh, {0, 2, 1});
    AddFace(mesh, {0, 1, 3});
    AddFace(mesh, {1, 2, 3});
    AddFace(mesh, {2, 0, 3});
}

// Leaves two separate boundary loops, at radius 1 and radius 2. Even indices lie on the inner
// circle, odd ones on the outer.
void BuildAnnulus(Mesh& mesh, unsigned segments)
{
    for (unsigned i = 0; i < segments; ++i) {
        const double angle = 2.0 * M_PI * i / segments;
        mesh.AddVertex(std::cos(angle), std::sin(angle), 0.0);
        mesh.AddVertex(2.0 * std::cos(angle), 2.0 * std::sin(angle), 0.0);
    }
    for (unsigned i = 0; i < segments; ++i) {
        // Wraps the last quad onto the first vertices: with 8 segments, i = 7 gives j = 0 and
        // faces {14, 15, 1} and {14, 1, 0}.
        const unsigned j = (i + 1) % segments;
        AddFace(mesh, {2 * i, 2 * i + 1, 2 * j + 1});
        AddFace(mesh, {2 * i, 2 * j + 1, 2 * j});
    }
}

void BuildBowTie(Mesh& mesh)
{
    // Two faces of the fan around the sphere's top vertex that share only that vertex.
    BuildSphere(mesh, 1.0, 6, 8);
    Vertex* top = mesh.GetVertex(0);
    // With 8 segments the first ring is vertices 1 to 8. The offsets pick faces {0, 1, 2} and {0,
    // 4, 5}, which leaves two holes touching at the top vertex.
    for (unsigned s : {0u, 3u}) {
        MeshLib::Polygon* face = mesh.FindPolygon({top, mesh.GetVertex(1 + s), mesh.GetVertex(2 + s)});
        EXPECT_NE(face, nullptr);
        mesh.RemovePolygon(face);
    }
}

// Needs at least 2 rings and 3 segments. The poles are single vertices, so 6 rings and 8 segments
// give 5 rows of 8 plus 2, or 42 vertices.
void BuildSphere(Mesh& mesh, double radius, unsigned rings, unsigned segments)
{
    Vertex* top = mesh.AddVertex(0, 0, radius);
    std::vector<std::vector<Vertex*>> grid(rings - 1);
    for (unsigned r = 1; r < rings; ++r) {
        const double polar = M_PI * r / rings;
        for (unsigned s = 0; s < segments; ++s) {
            const double azimuth = 2.0 * M_PI * s / segments;
            grid[r - 1].push_back(mesh.AddVertex(radius * std::sin(polar) * std::cos(azimuth),
                                                 radius * std::sin(polar) * std::sin(azimuth),
                                                 radius * std::cos(polar)));
        }
    }
    Vertex* bottom = mesh.AddVertex(0, 0, -radius);
    for (unsigned s = 0; s < segments; ++s) {
        const unsigned t = (s + 1) % segments;
        EXPECT_NE(mesh.AddPolygon({top, grid[0][s], grid[0][t]}, false), nullptr);
        // Stitches neighbouring rows; the pole fans cover the rest. With rings = 2 there is one
        // row and this loop does not run.
        for (unsigned r = 0; r + 1 < rings - 1; ++r) {
            EXPECT_NE(mesh.AddPolygon({grid[r][s], grid[r + 1][s], grid[r + 1][t]}, false), nullptr);
            EXPECT_NE(mesh.AddPolygon({grid[r][s], grid[r + 1][t], grid[r][t]}, false), nullptr);
        }
        // Takes t before s, the reverse of the top fan, to keep the winding outward.
        EXPECT_NE(mesh.AddPolygon({bottom, grid[rings - 2][t], grid[rings - 2][s]}, false), nullptr);
    }
}

namespace {

void AppendFloat(std::string& bytes, float value)
{
    char raw[4];
    std::memcpy(raw, &value, 4);
    bytes.append(raw, 4);
}

// A crown-like closed surface: a squashed, lobed sphere with float corners computed once per
// grid point, so that every shared corner has exactly the same bits in every facet.
std::vector<std::vector<glm::vec3>> ToothGrid(unsigned rings, unsigned segments)
{
    std::vector<std::vector<glm::vec3>> grid(rings + 1);
    for (unsigned r = 0; r <= rings; ++r) {
        const double polar = M_PI * r / rings;
        for (unsigned s = 0; s < segments; ++s) {
            const double azimuth = 2.0 * M_PI * s / segments;
            // Gives four bulges around the axis that fade out towards the poles; at the equator
            // the radius swings between 3.4 and 4.6.
            const double lobes = 1.0 + 0.15 * std::cos(4.0 * azimuth) * std::sin(polar);
            const double radius = 4.0 * lobes;
            glm::vec3 p(static_cast<float>(radius * std::sin(polar) * std::cos(azimuth) + 12.5),
                        static_cast<float>(0.8 * radius * std::sin(polar) * std::sin(azimuth) - 3.25),
                        static_cast<float>(5.0 * std::cos(polar) + 7.0));
            // Makes a whole pole row one bit-identical point, whatever the azimuth.
            if (r == 0 || r == rings)
                p = glm::vec3(12.5f, -3.25f, static_cast<float>(5.0 * std::cos(polar) + 7.0));
            grid[r].push_back(p);
        }
    }
    return grid;
}

} // namespace

std::string MakeBinaryStl(unsigned rings, unsigned segments)
{
    const std::vector<std::vector<glm::vec3>> grid = ToothGrid(rings, segments);
    std::vector<Facet> facets;
    for (unsigned r = 0; r < rings; ++r) {
        for (unsigned s = 0; s < segments; ++s) {
            const unsigned t = (s + 1) % segments;
            // Pole rows hold one repeated point, so the skipped triangle would have two equal
            // corners. The same goes for the last row below, leaving 2 * segments * (rings - 1)
            // facets.
            if (r != 0)
                facets.push_back({glm::vec3(0.0f), {grid[r][s], grid[r + 1][s], grid[r][t]}});
            if (r + 1 != rings)
                facets.push_back({glm::vec3(0.0f), {grid[r][t], grid[r + 1][s], grid[r + 1][t]}});
        }
    }
    std::string bytes(80, ' ');
    // Replaces exactly 17 characters with 17, so the header stays 80 bytes and the count lands at
    // offset 80.
    bytes.replace(0, 17, "generated crown  ");
    const std::uint32_t count = static_cast<std::uint32_t>(facets.size());
    char raw[4];
    std::memcpy(raw, &count, 4);
    bytes.append(raw, 4);
    for (const Facet& facet : facets) {
        for (int k = 0; k < 3; ++k)
            AppendFloat(bytes, facet.normal[k]);
        for (const glm::vec3& corner : facet.corners) {
            for (int k = 0; k < 3; ++k)
                AppendFloat(bytes, corner[k]);
        }
        // Pads the 48 bytes of floats to the 50-byte record that the reader steps by.
        bytes.append(2, '\0');
    }
    return bytes;
}

// On failure returns false with facets untouched; on success replaces their previous contents.
bool ReadBinaryStl(const std::string& bytes, std::vector<Facet>& facets)
{
    if (bytes.size() < 84)
        return false;
    std::uint32_t count = 0;
    std::memcpy(&count, bytes.data() + 80, 4);
    // The 64-bit factor keeps a large count from wrapping, and the exact match is checked before
    // the resize, so a bogus count never drives an allocation.
    if (bytes.size() != 84 + 50ull * count)
        return false;
    facets.resize(count);
    const char* record = bytes.data() + 84;
    for (std::uint32_t i = 0; i < count; ++i, record += 50) {
        float values[12];
        // Copied rather than cast, because 50-byte steps leave records unaligned for float access.
        std::memcpy(values, record, sizeof(values));
        facets[i].normal = glm::vec3(values[0], values[1], values[2]);
        for (int c = 0; c < 3; ++c)
            facets[i].corners[c] = glm::vec3(values[3 + 3 * c], values[4 + 3 * c], values[5 + 3 * c]);
    }
    return true;
}

void BuildCrown(Mesh& mesh)
{
    std::vector<Facet> facets;
    // Yields 2 * 32 * 15 = 960 facets. On failure ASSERT_TRUE returns from this function, before
    // anything is added to the mesh.
    ASSERT_TRUE(ReadBinaryStl(MakeBinaryStl(16, 32), facets));
    for (const Facet& facet : facets) {
        // Calls AddVertex afresh for each corner, 2880 times in all, without looking up earlier
        // corners. Widening float to double is exact, so corners equal in the file stay equal
        // here.
        EXPECT_NE(mesh.AddPolygon({mesh.AddVertex(glm::dvec3(facet.corners[0])), mesh.AddVertex(glm::dvec3(facet.corners[1])),
                                   mesh.AddVertex(glm::dvec3(facet.corners[2]))},
                                  false),
                  nullptr);
    }
}

} // namespace MeshLibTest
