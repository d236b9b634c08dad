/*
 * Holds one process-wide pointer to a calculator this code does not own, and lets a caller empty
 * the distance rows, have them measured again and tell the views, in that order.
 */
#include "zelk/geometry/SetupDistancesCalculator.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneParameters.h"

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
    // Read once into a local, so the null test and the call use the same object even if another is
    // registered in between.
    SetupDistancesCalculator* calculator = g_calculator;
    if (!calculator)
        return false;
    ParametersOf(scene).ClearSetupDistanceRows(nullptr);
    calculator->CalculateSetupDistances(scene, nullptr);
    NotificationsOf(scene).NotifyGeometryChanged();
    return true;
}

} // namespace Zelk::Geometry
