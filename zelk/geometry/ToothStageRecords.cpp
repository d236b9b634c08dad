#include "zelk/geometry/ToothStageRecords.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/math/BoundingBox.h"

#include <algorithm>

namespace Zelk::Geometry {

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
        const int count = index % 8 <= 2 ? 3 : 4;
        for (int i = 0; i < count; ++i)
            points.push_back(bracket->GetMeasurementPoint(i));
        return points;
    }
    Math::Point corners[8];
    tooth.GetBoundBox().GetCorners(corners);
    points.assign(corners, corners + 8);
    return points;
}

void ComputeToothStepMovements(const std::vector<Math::Point>& points, const std::vector<Math::Matrix>& placements,
    std::vector<float>& translations, std::vector<float>& rotations)
{
    translations.clear();
    rotations.clear();
    if (placements.size() < 2)
        return;
    translations.push_back(0.0f);
    rotations.push_back(0.0f);
    for (std::size_t i = 1; i < placements.size(); ++i) {
        float distance = 0.0f;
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
    p.alignerValuesA.clear();
    p.alignerValuesB.clear();
    for (std::size_t i = 0; i < translations.size(); ++i) {
        p.alignerValuesA[static_cast<int>(i)] = translations[i];
        p.alignerValuesB[static_cast<int>(i)] = rotations[i];
    }
}

bool AreToothStagesOutOfStep(const GeometryObject& tooth)
{
    const MoveableParameters& p = tooth.GetMoveableParameters();
    return p.alignerMatrices.size() != p.alignerValuesA.size();
}

void UpdateToothStages(Geometry& scene, GeometryObject* tooth)
{
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType())
        || !AreToothStagesOutOfStep(*tooth))
        return;
    scene.CalculateToothStepMovements(tooth);
}

} // namespace Zelk::Geometry
