#pragma once

#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

#include <vector>

namespace Zelk::Geometry {

struct WorkingFace;
struct WorkingVertexD;

// Whether a crown cut out of its jaw may be passed on: one piece, its border one closed loop, lying
// on no other crown's surface; once closed below, a body without holes. Only faces not marked
// removed count.
class ToothCrownCheck {
public:
    enum class Defect { None, InPieces, Holed, HoldsNeighbour, NotClosed };
    // Another tooth's crown as cut out of the jaw.
    struct Neighbour {
        int tooth = -1;
        const std::vector<WorkingFace>* faces = nullptr;
        const std::vector<WorkingVertexD>* vertices = nullptr;
    };
    struct Result {
        Defect defect = Defect::None;
        int pieces = 0; // through shared corners
        int borderLoops = 0; // chains of edges of one face each
        int openEdges = 0; // edges of one face
        int overusedEdges = 0; // edges of three faces or more
        int neighbour = -1; // the tooth whose crown this one covers most of
        double neighbourShare = 0.0; // the fraction of that crown's surface, seen along the axis
        Math::PointD at; // in the smaller piece, on the stray loop, on the neighbour's surface covered
    };

    // A face lying this near another crown's surface, along the axis, covers it.
    static constexpr double kCoverHeight = 0.25;
    // The share of a neighbour's surface a crown may cover before it counts as holding some of it.
    static constexpr double kNeighbourShare = 0.01;

    // The crown as cut: open below along one loop.
    static Result CheckCut(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
        const Math::VectorD& axis, const std::vector<Neighbour>& neighbours);
    // The tooth closed below: one piece without an open edge. (Its sides are not held against the
    // neighbours' crowns as cut: where two contours disagree, either crown may hold the other's
    // surface, and the check cannot tell which.)
    static Result CheckClosed(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices);

    // For each place the neighbour whose crown lies there, seen along the axis within the cover
    // height; -1 for none.
    static std::vector<int> CrownsUnder(
        const std::vector<Math::PointD>& places, const Math::VectorD& axis, const std::vector<Neighbour>& neighbours);
    // Whether the place lies inside the outline, both seen along the axis.
    static bool InsideOutline(const Math::PointD& place, const std::vector<Math::PointD>& outline, const Math::VectorD& axis);
    // How far inside the outline the place lies, both seen along the axis: its distance from the
    // outline's nearest segment, negative outside.
    static double DepthInsideOutline(const Math::PointD& place, const std::vector<Math::PointD>& outline, const Math::VectorD& axis);
    // An outline seen along an axis once, for the depth of many places inside it.
    class PlanOutline {
    public:
        PlanOutline(const std::vector<Math::PointD>& outline, const Math::VectorD& axis);
        double Depth(const Math::PointD& place) const; // as DepthInsideOutline
    private:
        Math::VectorD m_u, m_v;
        std::vector<double> m_x, m_y;
    };

private:
    static void CountPiecesAndBorder(
        const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices, Result& result);
    // The neighbour the crown covers most of, with the share and a place covered.
    static void FindCoveredNeighbour(const std::vector<WorkingFace>& faces, const std::vector<WorkingVertexD>& vertices,
        const Math::VectorD& axis, const std::vector<Neighbour>& neighbours, Result& result);
};

} // namespace Zelk::Geometry
