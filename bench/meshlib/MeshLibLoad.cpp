// meshlib_load FILE: reads a binary or ASCII STL, PLY or OBJ file into a shared-vertex mesh and
// prints one ONCE line (see LoadReport.h).
// meshlib_load --generate FILE.stl|.ply|.obj [TRIANGLES]: writes a closed torus of about that
// many triangles (2M by default), vertices and facets shuffled as scanners write them.
// --generate-ordered writes the same torus in scanner order: facets row by row around the tube,
// each after its neighbour, as a scanner that sweeps the surface writes them. --generate-ascii
// writes the shuffled torus as ASCII STL or ASCII PLY.
#include "LoadReport.h"

#include "zelk/math/MathConstants.h"
#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/PLYFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

namespace {

// Builds the torus as a grid of vertices, draws one order for the vertices and one for the facets,
// and hands both to one of five writers. The last four characters of the path choose the format,
// so the path needs at least four. Any ending but .stl and .ply gives OBJ text, with or without
// ascii.
bool Generate(const std::string& path, std::size_t triangles, bool shuffled, bool ascii)
{
    // Each grid cell gives two triangles, so the side is the root of half the count, rounded down:
    // 2000000 gives 1000 and exactly 2000000 triangles, 100 gives 7 and 98. The floor of 4 makes
    // 32 the smallest torus.
    const std::size_t side = std::max<std::size_t>(4, std::size_t(std::sqrt(double(triangles) / 2.0)));
    const std::size_t n = side;
    const std::size_t m = side;
    std::vector<float> positions;
    positions.reserve(3 * n * m);
    for (std::size_t i = 0; i < n; ++i) {
        const double u = 2.0 * Zelk::Math::kPi * double(i) / double(n);
        for (std::size_t j = 0; j < m; ++j) {
            const double v = 2.0 * Zelk::Math::kPi * double(j) / double(m);
            const double r = 40.0 + 12.0 * std::cos(v);
            // A tube of radius 12 around a circle of radius 40. Neither angle reaches the full
            // turn, so no vertex is stored twice at the seams.
            positions.insert(positions.end(), {float(r * std::cos(u)), float(r * std::sin(u)), float(12.0 * std::sin(v))});
        }
    }
    // The seed is fixed, so repeated runs of one build write the same file. Both shuffles draw
    // from this generator in turn, so swapping them changes the output.
    std::mt19937 random(7);
    std::vector<std::uint32_t> order(n * m);
    std::iota(order.begin(), order.end(), 0u);
    if (shuffled)
        std::shuffle(order.begin(), order.end(), random);
    // order maps a place in the file to a grid vertex, and place is its inverse. With order {2, 0,
    // 1}, place is {1, 2, 0}: grid vertex 2 is written first.
    std::vector<std::uint32_t> place(order.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        place[order[k]] = std::uint32_t(k);
    std::vector<std::uint32_t> faces;
    faces.reserve(6 * n * m);
    // The remainders join the last row and column to the first, which closes the surface: for a
    // side of 4, at(3, 4) is the vertex at(3, 0).
    auto at = [&](std::size_t i, std::size_t j) { return place[(i % n) * m + (j % m)]; };
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            // Both triangles share the diagonal from (i, j) to (i + 1, j + 1) and turn the same
            // way, with their front to the outside of the tube.
            faces.insert(faces.end(), {at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            faces.insert(faces.end(), {at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    }
    // Whole triples are reordered, never the corners within one, so shuffling keeps the winding.
    std::vector<std::uint32_t> faceOrder(faces.size() / 3);
    std::iota(faceOrder.begin(), faceOrder.end(), 0u);
    if (shuffled)
        std::shuffle(faceOrder.begin(), faceOrder.end(), random);
    std::ofstream out(path, std::ios::binary);
    auto write = [&](const void* data, std::size_t size) { out.write(static_cast<const char*>(data), std::streamsize(size)); };
    // Takes a vertex number as the file counts it and goes back through order to its grid
    // position.
    auto corner = [&](std::uint32_t vertex) { return &positions[3 * std::size_t(order[vertex])]; };
    const std::string extension = path.substr(path.size() - 4);
    char line[160];
    if (ascii && extension == ".stl") {
        std::string text = "solid torus\n";
        for (std::uint32_t f : faceOrder) {
            text += "  facet normal 0 0 0\n    outer loop\n";
            for (int c = 0; c < 3; ++c) {
                // STL has no vertex numbers, so every corner is written out in full. A vertex
                // gives the same text in each of its facets, which lets a reader join them by
                // equal coordinates.
                const float* p = corner(faces[3 * f + c]);
                std::snprintf(line, sizeof line, "      vertex %.7e %.7e %.7e\n", double(p[0]), double(p[1]), double(p[2]));
                text += line;
            }
            text += "    endloop\n  endfacet\n";
        }
        text += "endsolid torus\n";
        write(text.data(), text.size());
    } else if (ascii && extension == ".ply") {
        std::string text = "ply\nformat ascii 1.0\nelement vertex " + std::to_string(order.size()) +
                           "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                           std::to_string(faceOrder.size()) + "\nproperty list uchar int vertex_indices\nend_header\n";
        // Vertices go out in file order, since the face lines below refer to them by that
        // position, from 0.
        for (std::uint32_t k = 0; k < order.size(); ++k) {
            const float* p = corner(k);
            std::snprintf(line, sizeof line, "%.7g %.7g %.7g\n", double(p[0]), double(p[1]), double(p[2]));
            text += line;
        }
        for (std::uint32_t f : faceOrder) {
            std::snprintf(line, sizeof line, "3 %u %u %u\n", faces[3 * f], faces[3 * f + 1], faces[3 * f + 2]);
            text += line;
        }
        write(text.data(), text.size());
    } else if (extension == ".stl") {
        // The 80 byte header and 4 byte count are followed by 50 bytes a facet: 12 for the normal,
        // 36 for the corners and 2 for the attribute. Numbers are written in the machine's byte
        // order, which must be little-endian here.
        const std::string header(80, ' ');
        write(header.data(), 80);
        const std::uint32_t count = std::uint32_t(faceOrder.size());
        write(&count, 4);
        for (std::uint32_t f : faceOrder) {
            const float normal[3] = {0, 0, 0};
            write(normal, 12);
            for (int c = 0; c < 3; ++c)
                write(corner(faces[3 * f + c]), 12);
            const std::uint16_t attribute = 0;
            write(&attribute, 2);
        }
    } else if (extension == ".ply") {
        const std::string header = "ply\nformat binary_little_endian 1.0\nelement vertex " + std::to_string(order.size()) +
                                   "\nproperty float x\nproperty float y\nproperty float z\nelement face " +
                                   std::to_string(faceOrder.size()) + "\nproperty list uchar int vertex_indices\nend_header\n";
        write(header.data(), header.size());
        for (std::uint32_t k = 0; k < order.size(); ++k)
            write(corner(k), 12);
        for (std::uint32_t f : faceOrder) {
            // The list length is one byte, as the header's uchar says, so a face takes 13 bytes
            // with its three 4 byte indices.
            const std::uint8_t three = 3;
            write(&three, 1);
            write(&faces[3 * f], 12);
        }
    } else {
        std::string text;
        for (std::uint32_t k = 0; k < order.size(); ++k) {
            const float* p = corner(k);
            std::snprintf(line, sizeof line, "v %.7g %.7g %.7g\n", double(p[0]), double(p[1]), double(p[2]));
            text += line;
        }
        for (std::uint32_t f : faceOrder) {
            // OBJ counts vertices from 1, hence the added one.
            std::snprintf(line, sizeof line, "f %u %u %u\n", faces[3 * f] + 1, faces[3 * f + 1] + 1, faces[3 * f + 2] + 1);
            text += line;
        }
        write(text.data(), text.size());
    }
    // A file that could not be opened leaves the stream failed, so that too comes back as false.
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    // A mode is looked for only when another argument follows, so a lone argument is taken as the
    // file to load.
    const std::string mode = argc >= 3 ? argv[1] : "";
    if (mode == "--generate" || mode == "--generate-ordered" || mode == "--generate-ascii") {
        const bool shuffled = mode != "--generate-ordered";
        // A count that is not a number reads as 0 and gives the smallest torus.
        return Generate(argv[2], argc >= 4 ? std::size_t(std::atoll(argv[3])) : 2000000, shuffled,
                   mode == "--generate-ascii")
            ? 0
            : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: meshlib_load FILE | meshlib_load --generate[-ordered|-ascii] FILE [TRIANGLES]\n");
        return 2;
    }
    // Has to come before the mesh, as its constructor takes the starting time and memory. Print
    // runs while the mesh still lives, so freeing it is not timed.
    LoadReport::Measure measure;
    MeshLib::Mesh mesh;
    if (!MeshLib::LoadMesh(&mesh, argv[1])) {
        std::fprintf(stderr, "meshlib_load: %s could not be read\n", argv[1]);
        return 1;
    }
    measure.Print(mesh.GetVertexCount(), mesh.GetPolygonCount());
    return 0;
}
