// The contour job's check of each crown cut out of its jaw, before it becomes a tooth.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ToothCrownCheck.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"

namespace Zelk::Geometry {

namespace {

// The contour's point nearest the place, where the view marks it.
Math::Point OnContour(const Contours::ToothContour& contour, const Math::PointD& place)
{
    Math::Point best;
    double nearest = 1e300;
    for (const Math::GeometryObjectPoint& p : contour.GetPoints()) {
        const double d = Math::PointD(p.position).Distance(place);
        if (d < nearest) {
            nearest = d;
            best = p.position;
        }
    }
    return best;
}

} // namespace

std::vector<ToothCrownCheck::Neighbour> Neighbours(
    const std::vector<std::pair<int, std::vector<WorkingFace>>>& crowns, const std::vector<WorkingVertexD>& vertices)
{
    std::vector<ToothCrownCheck::Neighbour> neighbours;
    for (const auto& [other, faces] : crowns)
        neighbours.push_back({ other, &faces, &vertices });
    return neighbours;
}

void GeometryJobContour::NameCrownUnderFailure(
    ToothCutFailure& failure, const std::vector<WorkingVertexD>& vertices, const CutCrowns& before)
{
    if (failure.reason != ToothCutFailure::Reason::CutFailed)
        return;
    const Contours::ToothContour* contour = GetScene()->GetToothContourOfIndex(static_cast<int>(failure.tooth));
    Math::VectorD axis(0.0, 0.0, 1.0);
    if (contour)
        contour->GetToothAxisVector(static_cast<int>(failure.tooth), axis);
    // A contour cut through nowhere where it lies on a crown cut out before it has run onto that
    // crown: the surface under it is that tooth's now.
    const int under = ToothCrownCheck::CrownUnder(Math::PointD(failure.at), axis, Neighbours(before, vertices));
    if (under < 0)
        return;
    failure.reason = ToothCutFailure::Reason::RunsOntoTooth;
    failure.otherTooth = under;
}

void GeometryJobContour::CheckCutCrown(
    int t, const std::vector<WorkingFace>& crown, const std::vector<WorkingVertexD>& vertices, const CutCrowns& before)
{
    Geometry* scene = GetScene();
    const Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
    Math::VectorD axis(0.0, 0.0, 1.0);
    contour->GetToothAxisVector(t, axis);
    const ToothCrownCheck::Result result = ToothCrownCheck::CheckCut(crown, vertices, axis, Neighbours(before, vertices));
    if (result.defect == ToothCrownCheck::Defect::None)
        return;
    Utils::Log("GeometryJobContour: %ls cut into %d piece(s) with %d border loop(s), %d edge(s) of three faces, over "
               "%.1f%% of tooth %d",
        contour->GetName().c_str(), result.pieces, result.borderLoops, result.overusedEdges, result.neighbourShare * 100.0,
        result.neighbour);
    ToothCutFailure failure { static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::Mesial,
        -1, OnContour(*contour, result.at) };
    switch (result.defect) {
    case ToothCrownCheck::Defect::HoldsNeighbour:
        failure.reason = ToothCutFailure::Reason::RunsOntoTooth;
        failure.otherTooth = result.neighbour;
        break;
    case ToothCrownCheck::Defect::InPieces:
        failure.reason = ToothCutFailure::Reason::CrownInPieces;
        break;
    default:
        failure.reason = ToothCutFailure::Reason::CrownHoled;
        break;
    }
    m_crownDefects.push_back(failure);
}

} // namespace Zelk::Geometry
