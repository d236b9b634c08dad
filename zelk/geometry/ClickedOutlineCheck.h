#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Geometry {

struct WorkingFace;
struct WorkingVertexD;
class FacesInPlan;

// A crown cut out of its jaw held against the points clicked round it and round its neighbours,
// all seen along the jaw's axis: its cut border keeps near its clicks, it holds no faces beyond a
// neighbour's clicks near their level (kShare), and it leaves on the jaw little well inside its own
// (kLeftShare). Where two teeth's
// clicks overlap, either crown may hold the faces there. Areas are counted by the faces' own pieces:
// a face that straddles a line of the count goes in pieces of at most 0.1 mm, each where it lies.
class ClickedOutlineCheck {
public:
    enum class Defect { None, BeyondNeighbourClicks, BorderOffClicks, LeavesOwnClicked };
    // The points clicked round one tooth, in order.
    struct Clicked {
        int tooth = -1;
        std::vector<Math::PointD> clicks;
    };
    struct Result {
        Defect defect = Defect::None;
        int neighbour = -1; // the tooth whose clicks the crown reaches past
        // Past a neighbour's clicks, the tooth whose clicks put it there: this crown's where it
        // reaches well past its own clicks, the neighbour's where their clicks reach over this
        // crown cut at its own.
        int cause = -1;
        double share = 0.0; // of the neighbour's clicked outline, or of its own left out
        double borderOff = 0.0; // the farthest the cut border lies past its clicks' corridors
        Math::PointD at;
    };

    // The cut border keeps within the corridors of its clicks (half each chord either side, at
    // least the floor) and this much past them.
    static constexpr double kBorderReach = 1.0;
    static constexpr double kCorridorFloor = 0.5;
    // A face counts as past a neighbour's clicks this far inside them and outside its own...
    static constexpr double kPastNeighbour = 0.25;
    // ...and as left out of its own crown this far inside its clicks (clicks taken from above sit
    // on a bulge up to this far out of the foot).
    static constexpr double kInsideOwn = 0.75;
    // A crown's faces up to this far outside its own clicks are its bulge over them (clicks taken
    // from above sit under it), held to its clicks.
    static constexpr double kOwnBulge = 0.75;
    // Of those, a face lying nearer flat than this (the cosine of its slope from the axis) is the
    // gum the cut line took running a little outside the clicks, not the crown's side, which stands
    // steep; it is not counted past a neighbour's clicks.
    static constexpr double kFlatGum = 0.7;
    // The share of a neighbour's outline's area in plan a crown may hold, and of its own it may
    // leave on the jaw, before it counts.
    static constexpr double kShare = 0.01;
    static constexpr double kLeftShare = 0.02;
    // Faces more than this below the lowest click, along the axis away from the crown, are another
    // part of the scan (its base) and not looked at.
    static constexpr double kBelowClicks = 1.0;
    // A crown's face counts as past a neighbour's clicks up to this far above their highest.
    static constexpr double kAboveClicks = 1.0;

    // The crown is the faces marked crownMark, not removed; every other face not removed is the
    // rest of the jaw. The tooth's own clicks come first in clicked, its neighbours' after.
    static Result Check(int crownMark, const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
        const Math::VectorD& axis, const std::vector<Clicked>& clicked);
    // The same, the jaw's faces found through plan, made of these faces and vertices along axis.
    static Result Check(int crownMark, const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
        const Math::VectorD& axis, const std::vector<Clicked>& clicked, const FacesInPlan& plan);
};

} // namespace Zelk::Geometry
