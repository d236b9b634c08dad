#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/ToothStageRecords.h"
#include "zelk/namedmatrices/NamedMatricesOwner.h"

#include <vector>

namespace Zelk::Geometry {

void Geometry::ChangeStage(History::HistorySet* set, const std::function<void(History::HistorySet*)>& change)
{
    {
        HistoryStepScope scope(set);
        // The block as it was, for the stage's change too.
        AddParametersToHistory(scope.Get());
        {
            // The cached per-stage lookups belong to the stage that is being left.
            ParameterChange stored(*this, nullptr, kStoreOnly);
            SetAlignerIndexPairs({});
            SetAlignerMapA({});
            SetAlignerMapB({});
        }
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
    return Zelk::Geometry::GetToothMovementPoints(*this, tooth);
}

void Geometry::CalculateToothStepMovements(GeometryObject* tooth)
{
    if (!tooth)
        return;
    // The steps are the tooth's stage positions (its aligner matrices), read as stored, so the scene
    // stays as it is. The required steps (0 to 1000) are ways along the set-up, not positions.
    std::vector<Math::Matrix> placements;
    for (const auto& entry : tooth->GetMoveableParameters().alignerMatrices)
        placements.push_back(entry.second);
    FillToothStepMovements(*tooth, GetToothMovementPoints(*tooth), placements);
}

} // namespace Zelk::Geometry
