// Writes the stand-in mesh tables of one bracket pack as the block the pack embeds: rounded-box bracket
// bodies of the template's sizes, critical points around the bonding base, and bar-shaped jigs.
// Usage: bracketmeshgenerator <library number> <output file>
#include "BracketMeshBlob.h"
#include "BracketPackLayout.h"
#include "zelk/math/MathConstants.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Zelk::BracketPacks;

// Both arrays are flat, three entries to a point or face, so point i starts at 3 * i. Critical
// points use the same type with no faces.
struct Mesh {
    std::vector<float> points; // x, y, z
    std::vector<std::uint32_t> faces;

    void Add(double x, double y, double z)
    {
        points.push_back(static_cast<float>(x));
        points.push_back(static_cast<float>(y));
        points.push_back(static_cast<float>(z));
    }
    void Face(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    {
        faces.push_back(a);
        faces.push_back(b);
        faces.push_back(c);
    }
    // Adds up a . (b x c) over the triangles, each six times the signed volume of the tetrahedron
    // it forms with the origin. The sign tells the winding only if the mesh is closed and all its
    // faces wind the same way.
    double SignedVolume() const
    {
        double volume = 0.0;
        for (std::size_t f = 0; f < faces.size(); f += 3) {
            const float* a = &points[3 * faces[f]];
            const float* b = &points[3 * faces[f + 1]];
            const float* c = &points[3 * faces[f + 2]];
            volume += a[0] * (double(b[1]) * c[2] - double(b[2]) * c[1]) - a[1] * (double(b[0]) * c[2] - double(b[2]) * c[0])
                + a[2] * (double(b[0]) * c[1] - double(b[1]) * c[0]);
        }
        return volume / 6.0;
    }
    // Shipped meshes wind clockwise seen from outside: the enclosed volume is negative.
    void WindClockwise()
    {
        // Swapping two corners reverses a triangle. All are flipped together, so a builder may
        // wind either way as long as it is consistent.
        if (SignedVolume() <= 0.0)
            return;
        for (std::size_t f = 0; f < faces.size(); f += 3)
            std::swap(faces[f + 1], faces[f + 2]);
    }
};

// A rounded box sampled on latitude rings: 2 + slices x rings points, twice as many faces less four.
Mesh MakeBody(int slices, int rings, double halfY)
{
    const double pi = Zelk::Math::kPi;
    const double centreX = -0.1, halfX = 1.2, halfZ = 1.8;
    Mesh mesh;
    mesh.points.reserve(3 * (2 + slices * rings));
    auto add = [&](double dx, double dy, double dz) {
        // Dividing by the fourth-power norm pushes a direction out to a rounded box instead of a
        // sphere: (0.707, 0.707, 0) has norm 0.841 and lands at 0.841 in both axes before scaling.
        const double norm = std::pow(std::pow(dx, 4) + std::pow(dy, 4) + std::pow(dz, 4), 0.25);
        mesh.Add(centreX + halfX * dx / norm, halfY * dy / norm, halfZ * dz / norm);
    };
    // The order of points fixes the indices used below: this pole is 0, the rings follow from 1,
    // and the other pole comes last.
    add(0, 0, 1);
    for (int r = 1; r <= rings; ++r) {
        // Dividing by rings + 1 keeps every ring strictly between the poles, so none collapses to
        // a point.
        const double theta = pi * r / (rings + 1);
        for (int s = 0; s < slices; ++s) {
            const double phi = 2 * pi * s / slices;
            add(std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta));
        }
    }
    add(0, 0, -1);
    const std::uint32_t south = static_cast<std::uint32_t>(1 + slices * rings);
    // Rings count from 1 here. The remainder closes each ring: with 90 slices, at(1, 90) is at(1,
    // 0), point 1.
    auto at = [&](int r, int s) { return static_cast<std::uint32_t>(1 + (r - 1) * slices + (s % slices)); };
    mesh.faces.reserve(6 * slices * rings);
    for (int s = 0; s < slices; ++s)
        mesh.Face(0, at(1, s), at(1, s + 1));
    for (int r = 1; r < rings; ++r)
        for (int s = 0; s < slices; ++s) {
            mesh.Face(at(r, s), at(r + 1, s), at(r + 1, s + 1));
            mesh.Face(at(r, s), at(r + 1, s + 1), at(r, s + 1));
        }
    for (int s = 0; s < slices; ++s)
        mesh.Face(at(rings, s), south, at(rings, s + 1));
    mesh.WindClockwise();
    return mesh;
}

// A square bar along z from z0 to z1 with rings of four corners; first is the corner each ring starts
// with, so two bars of one bracket can order their points differently.
Mesh MakeBar(double z0, double z1, int rings, double halfX, double halfY, int first)
{
    // Starting at another corner changes the order of the points, not the shape: first = 2 begins
    // at (-halfX, halfY).
    const double corners[4][2] = { { halfX, -halfY }, { halfX, halfY }, { -halfX, halfY }, { -halfX, -halfY } };
    Mesh mesh;
    for (int r = 0; r < rings; ++r) {
        // Needs at least two rings, or the divisor is zero. z0 may lie above z1; that reverses the
        // winding, which WindClockwise settles at the end.
        const double z = z0 + (z1 - z0) * r / (rings - 1);
        for (int c = 0; c < 4; ++c)
            mesh.Add(corners[(c + first) % 4][0], corners[(c + first) % 4][1], z);
    }
    auto at = [](int r, int c) { return static_cast<std::uint32_t>(4 * r + c % 4); };
    for (int r = 0; r + 1 < rings; ++r)
        for (int c = 0; c < 4; ++c) {
            mesh.Face(at(r, c), at(r + 1, c), at(r + 1, c + 1));
            mesh.Face(at(r, c), at(r + 1, c + 1), at(r, c + 1));
        }
    // Caps wound opposite to each other, consistent with the sides.
    mesh.Face(at(0, 0), at(0, 2), at(0, 1));
    mesh.Face(at(0, 0), at(0, 3), at(0, 2));
    mesh.Face(at(rings - 1, 0), at(rings - 1, 1), at(rings - 1, 2));
    mesh.Face(at(rings - 1, 0), at(rings - 1, 2), at(rings - 1, 3));
    mesh.WindClockwise();
    return mesh;
}

// Around the rim of the bonding base, the last one at its centre.
Mesh MakeCriticalPoints(int count, double halfY)
{
    const double pi = Zelk::Math::kPi;
    Mesh mesh;
    // The count includes the centre point: 9 gives eight rim points, 45 degrees apart.
    const int rim = count - 1;
    for (int i = 0; i < rim; ++i) {
        const double a = 2 * pi * i / rim;
        // The doubled angle bends the rim like a saddle: x is 1.1 at the two ends in y and 0.7 at
        // the two ends in z.
        mesh.Add(0.9 + 0.2 * std::cos(2 * a), 0.8 * halfY * std::cos(a), 1.4 * std::sin(a));
    }
    mesh.Add(1.6, 0.0, 0.0);
    return mesh;
}

void AppendTable(std::vector<std::uint32_t>& words, const std::vector<float>& values)
{
    // The header counts elements, not words: six floats are written as 2 followed by six words.
    words.push_back(static_cast<std::uint32_t>(values.size() / 3));
    const std::size_t start = words.size();
    if (values.empty())
        return; // a bracket without an inverted jig: count 0
    words.resize(start + values.size());
    // Copies the bit patterns rather than converting the values; the reader turns them back the
    // same way.
    std::memcpy(&words[start], values.data(), values.size() * sizeof(float));
}

void AppendTable(std::vector<std::uint32_t>& words, const std::vector<std::uint32_t>& values)
{
    words.push_back(static_cast<std::uint32_t>(values.size() / 3));
    words.insert(words.end(), values.begin(), values.end());
}

double HalfWidth(int tooth)
{
    const int inQuadrant = BracketPackLayout::GetToothInQuadrant(tooth);
    if (inQuadrant >= 6)
        return 3.5; // molar tubes
    // The comparison counts as 0 or 1: position 1 gets 2.0, position 2 gets 1.75, and 3 to 5 get
    // 2.0.
    return inQuadrant <= 2 ? 1.75 + 0.25 * (inQuadrant == 1) : 2.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <library number> <output file>\n", argv[0]);
        return 2;
    }
    // Text that is not a number becomes 0 here, so it is left to IsKnown to turn it down.
    const BracketPackLayout layout(std::atoi(argv[1]));
    if (!layout.IsKnown()) {
        std::fprintf(stderr, "no bracket pack with number %s\n", argv[1]);
        return 1;
    }
    const int modules = layout.GetModuleCount();
    std::vector<std::uint32_t> words;
    words.push_back(BracketMeshBlob::kMagic);
    words.push_back(static_cast<std::uint32_t>(modules));
    const std::size_t directory = words.size();
    // The directory is reserved first and filled in as tables are appended. With two modules it
    // takes words 2 to 15, and the first table starts at 16.
    words.resize(directory + static_cast<std::size_t>(modules) * BracketMeshBlob::kTablesPerModule);
    for (int m = 0; m < modules; ++m) {
        int tooth = 0, variant = 0;
        layout.GetEntry(m, tooth, variant);
        const double halfY = HalfWidth(tooth);
        // Sizes vary per module within the template's range of 6,993 to 10,470 points.
        const Mesh body = MakeBody(90 + m % 7, 78 + (m * 11) % 31, halfY);
        const Mesh critical = MakeCriticalPoints(layout.GetCriticalPointCount(m), halfY);
        const double length = 18.0 + m % 4;
        const int rings = 20 + (m * 13) % 80;
        Mesh jig, inverted;
        if (layout.HasCubeJig(m)) {
            jig = MakeBar(-1.0, 1.0, 2, 1.0, 1.0, 0);
            // The same cube with its points in another order, since z runs downwards and the
            // corners start at the opposite one.
            inverted = MakeBar(1.0, -1.0, 2, 1.0, 1.0, 2);
        } else {
            jig = MakeBar(-1.8, -length, rings, 0.4, 0.6, 0);
            if (layout.HasInvertedJig(m))
                inverted = MakeBar(length, 1.8, rings - 1, 0.4, 0.6, 2);
        }
        // The order must match the Table enumeration. Critical points have no faces, so four
        // meshes fill seven slots.
        const Mesh* tables[] = { &body, &critical, &jig, &inverted };
        const std::size_t base = directory + static_cast<std::size_t>(m) * BracketMeshBlob::kTablesPerModule;
        std::size_t slot = base;
        for (const Mesh* mesh : tables) {
            // Offsets are word indices of a table's count, not pointers, because words moves as it
            // grows.
            words[slot++] = static_cast<std::uint32_t>(words.size());
            AppendTable(words, mesh->points);
            if (mesh == &critical)
                continue;
            words[slot++] = static_cast<std::uint32_t>(words.size());
            AppendTable(words, mesh->faces);
        }
    }
    const std::string path = argv[2];
    // Writing beside the target and renaming at the end keeps a failed run from leaving a
    // half-written file under the final name.
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", temporary.c_str());
        return 1;
    }
    const bool written = std::fwrite(words.data(), sizeof(std::uint32_t), words.size(), file) == words.size();
    // Closing comes first so that it happens even after a short write, and its result counts
    // because buffered data may fail only then. The rename runs only if both succeeded.
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
