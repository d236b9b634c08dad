#pragma once

#include "zelk/math/PointD.h"

#include <vector>

namespace Zelk::Geometry {

struct WorkingFace;
struct WorkingVertexD;

// The holes in a jaw's scan where the scanner saw nothing: loops of open edges too short to be the
// scan's rim. Only faces not marked removed count.
class ScanHoles {
public:
    struct Hole {
        Math::PointD middle;
        double across = 0.0; // the farthest two of its corners lie apart (mm)
        std::vector<Math::PointD> corners;
    };
    // A loop of open edges longer than this (mm) is the rim of an open scan, not a hole in it.
    static constexpr double kLongestLoop = 30.0;

    static std::vector<Hole> Find(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices);
    // The hole with a corner nearest one of the points within reach (mm); null for none.
    static const Hole* Near(const std::vector<Hole>& holes, const std::vector<Math::PointD>& points, double reach);
};

} // namespace Zelk::Geometry
