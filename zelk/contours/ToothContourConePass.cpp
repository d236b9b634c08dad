// The crown steps of the cone pass on one crown, in their order, each failure logged and passed on
// so the job can name the teeth whose steps failed.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/BorderCornerFill.h"
#include "zelk/contours/BorderLayers.h"
#include "zelk/contours/DistanceToPolylines.h"
#include "zelk/contours/MoveOutOfNeighbourOutlines.h"
#include "zelk/contours/ShortEdgeCollapse.h"
#include "zelk/contours/SplitLongBorderEdges.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

// The angles with pi taken as 3.14159, as the limits always were.
const float kCos40 = static_cast<float>(std::cos(40.0 * Math::kPiTo5Places / 180.0));
const float kCos160 = static_cast<float>(std::cos(160.0 * Math::kPiTo5Places / 180.0));
constexpr float kShortBorderEdge = 0.22f;
// The longest a border edge beside a contact stays for the side rebuilt from it (mm): twice the
// shortest a border edge is kept.
constexpr double kContactBorderEdge = 2.0 * kShortBorderEdge;
constexpr unsigned kFirstLayerStep = 2;
constexpr unsigned kLayers = 3;
constexpr float kBandLimit = 0.4f;
constexpr unsigned kBandPasses = 4;
// What the closing added that lay inside a neighbour's contour, seen along the jaw's axis, by up to
// the reach, or outside it by less than the clearance, goes to the clearance on the crown's own side
// (mm): it does not touch the neighbour. About one border edge (the shorter ones were collapsed),
// so that a face between two corners kept off the line keeps off the wall below it too.
constexpr double kNeighbourReach = 1.0;
constexpr double kNeighbourClearance = 0.2;

} // namespace

void ToothContour::TrimCrown(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const Math::VectorD& view, CrownStepFailures& failures) const
{
    // What the user drew by hand stays where it was drawn.
    const HandDrawnLines drawn = GetHandDrawnLines();
    CollapseShortBorderEdges(faces, vertices, kShortBorderEdge, drawn);
    const std::vector<std::vector<Math::PointD>> contacts = GetNeighbourContourLines();
    if (!CleanUpCutCrown(faces, vertices, contacts, drawn, view)) {
        Utils::Log("ToothContour::CleanUpCutCrown failed for %ls ", m_name.c_str());
        failures.cleanUp = true;
    }
    // Where the crown meets a neighbour its side is rebuilt from the border: a coarse scan's long
    // border edges there are sampled finer for it.
    const PolylinesNear onContacts(contacts);
    SplitLongBorderEdges(faces, vertices, kContactBorderEdge,
        [&onContacts](const Math::PointD& p) { return onContacts.NearerThan(p, kOnContactLine); });
    if (!FillOtherBorderLoops(faces, vertices))
        Utils::Log("ToothContour::FillOtherBorderLoops failed for %ls ", m_name.c_str());
    std::vector<unsigned> made;
    FillBorderCorners(faces, vertices, made, kCos40, drawn);
}

void ToothContour::CloseCrownWithCone(std::vector<Geometry::WorkingFace>& faces,
    std::vector<Geometry::WorkingVertexD>& vertices, const Math::PointD& reference, const Math::VectorD& axis,
    const Math::VectorD& view, int toothIndex, CrownStepFailures& failures) const
{
    std::vector<unsigned> listed;
    const std::size_t scanned = vertices.size();
    CollectSideFaces(faces, vertices, listed, 0);
    CollectSideFaces(faces, vertices, listed, 1);
    if (!FillToothSide(faces, vertices, listed, reference, 0)) {
        Utils::Log("GeometryJobContour::FillToothSide (Left) failed for %ls ", m_name.c_str());
        failures.leftSide = true;
    }
    if (!FillToothSide(faces, vertices, listed, reference, 1)) {
        Utils::Log("GeometryJobContour::FillToothSide (Right) failed for %ls ", m_name.c_str());
        failures.rightSide = true;
    }
    // A notch the user drew stays open here as in the trim: bridged, its mouth is closed over the
    // scan the user cut away, and the band below smooths the bridge out toward the line's old place.
    FillBorderCorners(faces, vertices, listed, kCos160, GetHandDrawnLines());
    if (!GenerateAdditionalLayer(faces, vertices, listed, axis, kFirstLayerStep, kLayers)) {
        Utils::Log("GeometryJobContour::GenerateAdditionalLayer() failed for %ls ", m_name.c_str());
        failures.layers = true;
    }
    // The band blends what the closing added into the crown; the crown as it came stays, or its
    // edge is dragged down the layers, by up to the passes' limit, off the place it was cut.
    SmoothListedFaces(faces, vertices, listed, kBandLimit, kBandPasses, scanned);
    // A side rebuilt along the plane where two crowns meet leans under the neighbour's crown where
    // the line they were parted along curves, and the band's smoothing pulls it across that line
    // toward its chord: what the closing added goes back to this crown's side.
    if (view.SquaredLength() > 0.0) {
        std::vector<Math::PointD> own;
        for (const Math::GeometryObjectPoint& p : m_points)
            own.emplace_back(p.position);
        MoveOutOfNeighbourOutlines(
            vertices, scanned, own, GetNeighbourContourLines(), view, kNeighbourReach, kNeighbourClearance, GetHandDrawnLines());
    }
    if (!MergeToothAndCone(faces, vertices, toothIndex)) {
        Utils::Log("GeometryJobContour::MergeToothAndCone() failed for %ls ", m_name.c_str());
        failures.merge = true;
    }
}

std::vector<std::vector<Math::PointD>> ToothContour::GetNeighbourContourLines() const
{
    std::vector<std::vector<Math::PointD>> lines;
    for (int side : { m_leftNeighbour, m_rightNeighbour })
        if (const ToothContour* other = side >= 0 ? GetSceneContour(side) : nullptr; other && !other->m_points.empty()) {
            lines.emplace_back();
            for (const Math::GeometryObjectPoint& p : other->m_points)
                lines.back().emplace_back(p.position);
            lines.back().push_back(lines.back().front());
        }
    return lines;
}

} // namespace Zelk::Contours
