#pragma once

#include <array>
#include <vector>

namespace ByxOld::ArchPlacement {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// The S half runs from the apex (vertex 34 of 67) down to vertex 1, the D half up to vertex 67.
enum class Half { S, D };

struct Found {
    double x = -1.0;
    double y = -1.0;
    // 0 found, -1 the half is shorter than the length asked for.
    int flag = -1;
};

// The point lengthMm millimetres along a half of a 67-vertex arch curve, from its apex; scale is
// drawing units per millimetre.
Found Punto_Su_Arcata(const std::vector<Point>& curve, double lengthMm, Half half, double scale);

// The teeth of one arch laid along its curve. widths[k] is tooth k's width in mm (1..14, from the
// right second molar to the left one; 0 and 15 are 0).
struct CurvePlacement {
    // False when a tooth did not fit; what was placed before it is kept.
    bool ok = false;
    // 0..15 the distal contact points of the teeth (0 on 1, 15 on 14), 16 the apex.
    std::array<Point, 17> dots {};
    // Canine S, canine D, first molar S, first molar D; shown says which were placed.
    std::array<Point, 4> references {};
    std::array<bool, 4> shown {};
};

CurvePlacement PlaceTeeth(const std::vector<Point>& curve, const std::array<double, 16>& widths, double scale, Point apex);

// The four sums the Bolton window shows: first molar to first molar, canine to canine.
struct WidthSums {
    double upperTotal = 0.0;
    double lowerTotal = 0.0;
    double upperAnterior = 0.0;
    double lowerAnterior = 0.0;
};
WidthSums Sums(const std::array<double, 16>& upper, const std::array<double, 16>& lower);

} // namespace ByxOld::ArchPlacement
