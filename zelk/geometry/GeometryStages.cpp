#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Cosine of the turn between the rotation parts of two placements: (trace(A^T B) - 1) / 2, which
// reads the same whichever way the matrices store their axes.
double GetTurnCosine(const Math::Matrix& a, const Math::Matrix& b)
{
    double trace = 0.0;
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            trace += a.m[4 * column + row] * b.m[4 * column + row];
    return (trace - 1.0) / 2.0;
}

} // namespace

void Geometry::ChangeStage(History::HistorySet* set, const std::function<void(History::HistorySet*)>& change)
{
    {
        HistoryStepScope scope(set);
        AddParametersToHistory(scope.Get());
        // The cached per-stage lookups belong to the stage that is being left.
        m_parameters.alignerIndexPairs.clear();
        m_parameters.alignerMapA.clear();
        m_parameters.alignerMapB.clear();
        change(scope.Get());
    }
    if (set)
        return;
    NotifyModified();
    NotifyRepaint();
    NotifyComponentsChanged();
}

void Geometry::SetCurrentStage(int stage, History::HistorySet* set)
{
    ChangeStage(set, [this, stage](History::HistorySet* step) {
        SetFinalMatrixID(static_cast<std::uint32_t>(stage), step);
    });
}

void Geometry::ApplyStage(int stage, History::HistorySet* set)
{
    ChangeStage(set, [this, stage](History::HistorySet* step) {
        for (Moveable* item : m_objects) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (!object)
                continue;
            object->AddToHistory(step);
            object->SetCurrentMatrix(
                object->GetNamedMatrices().GetMatrix(static_cast<std::uint32_t>(stage)), step);
        }
    });
}

void Geometry::ApplyStageToTeeth(int stage)
{
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (object && !object->IsAttachment() && GeometryObjectTypes::IsToothType(object->GetType()))
            object->SetTransformation(
                object->GetNamedMatrices().GetMatrix(static_cast<std::uint32_t>(stage)));
    }
}

void Geometry::StoreCurrentStage()
{
    SyncFinalMatrices();
}

std::vector<Math::Point> Geometry::GetToothMovementPoints(const GeometryObject& tooth) const
{
    std::vector<Math::Point> points;
    const GeometryObjectBracket* bracket = GetToothBracketOfType(tooth.GetType());
    if (bracket && bracket->IsToothMeasured()) {
        for (int i = 0; i < 4; ++i)
            points.push_back(bracket->GetMeasurementPoint(i));
        return points;
    }
    // A tooth that was never measured moves with the corners of its own box.
    Math::Point corners[8];
    tooth.GetBoundBox().GetCorners(corners);
    points.assign(corners, corners + 8);
    return points;
}

void Geometry::CalculateToothStepMovements(GeometryObject* tooth)
{
    if (!tooth)
        return;
    MoveableParameters& p = tooth->GetMoveableParameters();
    p.alignerValuesA.clear();
    p.alignerValuesB.clear();
    // Only the steps the tooth keeps a matrix for; reading them leaves the scene as it is.
    std::vector<Math::Matrix> steps;
    for (int id : m_parameters.setupSteps)
        if (tooth->GetNamedMatrices().HasMatrix(static_cast<std::uint32_t>(id)))
            steps.push_back(tooth->GetNamedMatrices().GetMatrix(static_cast<std::uint32_t>(id)));
    if (steps.size() < 2)
        return;
    const std::vector<Math::Point> points = GetToothMovementPoints(*tooth);
    p.alignerValuesA[0] = 0.0f;
    p.alignerValuesB[0] = 0.0f;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        float distance = 0.0f;
        for (const Math::Point& point : points)
            distance = std::max(distance, (point * steps[i - 1]).Distance(point * steps[i]));
        p.alignerValuesA[static_cast<int>(i)] = RoundToHundredths(distance);
        p.alignerValuesB[static_cast<int>(i)] = GetStepAngleDegrees(GetTurnCosine(steps[i - 1], steps[i]));
    }
}

} // namespace Zelk::Geometry
