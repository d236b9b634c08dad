#include "zelk/geometry/SetupDistancesCalculator.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneAccess.h"

#include <atomic>

namespace Zelk::Geometry {

namespace {

std::atomic<SetupDistancesCalculator*> g_calculator { nullptr };

} // namespace

void SetSetupDistancesCalculator(SetupDistancesCalculator* calculator)
{
    g_calculator = calculator;
}

SetupDistancesCalculator* GetSetupDistancesCalculator()
{
    return g_calculator;
}

bool RecalculateSetupDistances(Geometry& scene)
{
    SetupDistancesCalculator* calculator = g_calculator;
    if (!calculator)
        return false;
    Scene::AddParametersToHistory(scene, nullptr);
    SetupDistances tables = Scene::GetParameters(scene).setupDistances;
    tables.finalRows.clear();
    Scene::SetSetupDistances(scene, std::move(tables));
    calculator->CalculateSetupDistances(scene, nullptr);
    Scene::NotifyGeometryChanged(scene);
    return true;
}

} // namespace Zelk::Geometry
