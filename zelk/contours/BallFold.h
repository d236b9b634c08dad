#pragma once

#include <vector>

namespace Zelk::Contours {

struct ContourMesh;

// How much the surface folds round each vertex, measured over a ball of a fixed radius in
// millimetres: the sum over the edges of each edge's turn (radians, negative where the surface
// folds in) times the length of the edge inside the ball, weighed toward the ball's centre, over
// the ball's disc area. A mean over a vertex's own edges thins a crease out where the scanner
// meshed one side of it finely and the other coarsely; this gives a crease the same fold however
// its cells run, largest on the crease's own line: a straight crease through the vertex folds
// 2 turn / (pi r), one h off it (1 - (h/r)^2)^(3/2) of that.
class BallFold {
public:
    // A crown's foot folds over a few tenths of a millimetre; the ball spans that, and no more, so
    // two feet side by side in a contact's valley stay two creases.
    static constexpr double kRadius = 0.3;
    // The folds (1/mm) that give the concavity values 1 and 0 before the raise: at these the
    // evenly meshed jaws' creases and ridges weigh about what the per-vertex mean over the jaw's
    // largest gives them, which is not symmetric (the ridges of a crown's top reach it first).
    static constexpr double kSharpestCrease = 10.0;
    static constexpr double kSharpestRidge = 7.0;

    // The fold in the ball of the radius round every vertex; false, and nothing, for an unusable
    // mesh. An edge on a border or shared by more than two faces folds nothing.
    static bool Measure(const ContourMesh& mesh, double radius, std::vector<double>& fold);
    // The fold as the path search reads a concavity value: 0.5 flat, up to 1 and then raised above
    // it on a crease, down to 0 on a ridge.
    static double Concavity(double fold);
};

} // namespace Zelk::Contours
