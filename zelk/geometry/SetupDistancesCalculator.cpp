#include "zelk/geometry/SetupDistancesCalculator.h"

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

} // namespace Zelk::Geometry
