#include "zelk/geometry/ToothStageRecords.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <algorithm>

namespace Zelk::Geometry {

bool AreToothStagesOutOfStep(const GeometryObject& tooth)
{
    const MoveableParameters& p = tooth.GetMoveableParameters();
    return p.alignerValuesA.size() != p.alignerValuesB.size()
        || !std::equal(p.alignerValuesA.begin(), p.alignerValuesA.end(), p.alignerValuesB.begin(),
            [](const auto& a, const auto& b) { return a.first == b.first; });
}

void UpdateToothStages(Geometry& scene, GeometryObject* tooth)
{
    if (!tooth || tooth->IsAttachment() || !GeometryObjectTypes::IsToothType(tooth->GetType())
        || !AreToothStagesOutOfStep(*tooth))
        return;
    scene.CalculateToothStepMovements(tooth);
}

} // namespace Zelk::Geometry
