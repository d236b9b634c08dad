/*
 * Works out how far a tooth moves and turns at each step of a staged treatment, and stores the
 * values beside its stage matrices. GetToothMovementPoints picks the points to follow, and
 * GetOutermostPoints can thin a large set before it is carried through many placements.
 * ComputeToothStepMovements compares each placement with the one before, and
 * FillToothStepMovements writes the results into the tooth's parameters. UpdateToothStages asks
 * the scene for new values only when the counts of matrices and values differ.
 */
#include "zelk/geometry/ToothStageRecords.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Zelk::Geometry {

// Summing the products of matching entries gives the trace of the relative rotation, which is 1 +
// 2 cos(angle): no turn gives 3 and cosine 1, a quarter turn gives 1 and cosine 0. Translation is
// left out. Both matrices must be free of scale, and rounding can push the result slightly beyond
// 1, so callers clamp before an arc cosine.
double GetTurnCosine(const Math::Matrix& a, const Math::Matrix& b)
{
    double trace = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            trace += a.m[4 * column + row] * b.m[4 * column + row];
    return (trace - 1.0) / 2.0;
}

std::vector<Math::Point> GetToothMovementPoints(const Geometry& scene, const GeometryObject& tooth)
{
    std::vector<Math::Point> points;
    const GeometryObjectBracket* bracket = scene.GetToothBracketOfType(tooth.GetType());
    if (bracket && bracket->IsToothMeasured()) {
        // An incisor or a canine is measured at three points, its fourth is never taken.
        const int index = GetToothIndexOfType(static_cast<unsigned>(tooth.GetType()));
        // Each quadrant has eight indices counted from the midline, so remainders 0 to 2 are the
        // incisors and the canine: index 10 gives 2 and three points, index 11 gives 3 and four.
        const int count = index % 8 <= 2 ? 3 : 4;
        for (int i = 0; i < count; ++i)
            points.push_back(bracket->GetMeasurementPoint(i));
        return points;
    }
    // Without them, its own surface: the corners of its box went up to a third further than any
    // point of the crown under a turn.
    points.reserve(tooth.GetVertexCount());
    for (unsigned v = 0; v < tooth.GetVertexCount(); ++v)
        points.push_back(tooth.GetVertices()[v].position);
    return points;
}

std::vector<Math::Point> GetOutermostPoints(const std::vector<Math::Point>& points)
{
    // A point's displacement under a rigid move is a convex function of it, so its largest over the
    // set is taken at a corner of the set's hull; the points farthest along a thousand directions,
    // some 6 degrees apart, are such corners, all but a few on a rounded crown.
    constexpr int kDirections = 1000;
    // A small set costs little to measure whole, so it is returned as it is, duplicates included.
    if (points.size() <= 64)
        return points;
    std::vector<Math::Vector> directions;
    directions.reserve(kDirections);
    const double golden = Math::kPi * (3.0 - std::sqrt(5.0));
    for (int i = 0; i < kDirections; ++i) {
        // Equal steps in z with a turn by the golden angle spread the directions evenly over the
        // sphere. z runs from 0.999 to -0.999, so the root below never sees a negative number.
        const double z = 1.0 - (2.0 * i + 1.0) / kDirections;
        const double r = std::sqrt(1.0 - z * z);
        directions.emplace_back(static_cast<float>(r * std::cos(golden * i)), static_cast<float>(r * std::sin(golden * i)),
            static_cast<float>(z));
    }
    std::vector<std::size_t> outermost(directions.size(), 0);
    std::vector<float> reach(directions.size(), -std::numeric_limits<float>::max());
    for (std::size_t p = 0; p < points.size(); ++p)
        for (std::size_t d = 0; d < directions.size(); ++d) {
            const Math::Vector& u = directions[d];
            const float along = points[p].x * u.x + points[p].y * u.y + points[p].z * u.z;
            // The strict comparison keeps the earliest of points that reach equally far.
            if (along > reach[d]) {
                reach[d] = along;
                outermost[d] = p;
            }
        }
    // Many directions pick the same point, and unique drops only adjacent repeats, so the indices
    // are sorted first. The kept points therefore stay in their input order, at most one per
    // direction.
    std::sort(outermost.begin(), outermost.end());
    outermost.erase(std::unique(outermost.begin(), outermost.end()), outermost.end());
    std::vector<Math::Point> kept;
    kept.reserve(outermost.size());
    for (std::size_t p : outermost)
        kept.push_back(points[p]);
    return kept;
}

void ComputeToothStepMovements(const std::vector<Math::Point>& points, const std::vector<Math::Matrix>& placements,
    std::vector<float>& translations, std::vector<float>& rotations)
{
    translations.clear();
    rotations.clear();
    if (placements.size() < 2)
        return;
    // The first placement has no step before it and gets 0, which keeps value i beside placement
    // i: four placements give four values. Fewer than two give none.
    translations.push_back(0.0f);
    rotations.push_back(0.0f);
    for (std::size_t i = 1; i < placements.size(); ++i) {
        float distance = 0.0f;
        // Each step is measured from the placement just before, not from the start, and only the
        // farthest point's distance counts. Rounding comes after the maximum is found.
        for (const Math::Point& point : points)
            distance = std::max(distance, (point * placements[i - 1]).Distance(point * placements[i]));
        translations.push_back(Geometry::RoundToHundredths(distance));
        rotations.push_back(Geometry::GetStepAngleDegrees(GetTurnCosine(placements[i - 1], placements[i])));
    }
}

void FillToothStepMovements(GeometryObject& tooth, const std::vector<Math::Point>& points,
    const std::vector<Math::Matrix>& placements)
{
    std::vector<float> translations;
    std::vector<float> rotations;
    ComputeToothStepMovements(points, placements, translations, rotations);
    MoveableParameters& p = tooth.GetMoveableParameters();
    // Cleared first, so that a shorter series leaves no values of later stages behind.
    p.alignerValuesA.clear();
    p.alignerValuesB.clear();
    for (std::size_t i = 0; i < translations.size(); ++i) {
        p.alignerValuesA[static_cast<int>(i)] = translations[i];
        p.alignerValuesB[static_cast<int>(i)] = rotations[i];
    }
}

// Only the counts are compared, so code that replaces a matrix without changing their number has
// to refresh the values itself.
bool AreToothStagesOutOfStep(const GeometryObject& tooth)
{
    const MoveableParameters& p = tooth.GetMoveableParameters();
    return p.alignerMatrices.size() != p.alignerValuesA.size();
}

void UpdateToothStages(Geometry& scene, GeometryObject* tooth)
{
    // The null test must come first, as the others read the tooth.
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType())
        || !AreToothStagesOutOfStep(*tooth))
        return;
    scene.CalculateToothStepMovements(tooth);
}

} // namespace Zelk::Geometry
