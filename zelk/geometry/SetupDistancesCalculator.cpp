#include "zelk/geometry/SetupDistancesCalculator.h"

#include "zelk/geometry/Geometry.h"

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
    scene.AddParametersToHistory(nullptr);
    SetupDistances tables = scene.GetParameters().setupDistances;
    tables.finalRows.clear();
    scene.SetSetupDistances(std::move(tables));
    calculator->CalculateSetupDistances(scene, nullptr);
    scene.NotifyGeometryChanged();
    return true;
}

} // namespace Zelk::Geometry
