/*
 * Finds the current program and item by index, and converts between measurements and the type
 * codes used in macro files. The item lookup goes through the program lookup, so an invalid
 * program index also means no item.
 */
#include "zelk/measurements/MacroPrograms.h"

#include "zelk/measurements/AngleMeasurement.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PointToPointMeasurement.h"

namespace Zelk::Measurements {

MacroProgram* MacroPrograms::GetCurrentProgram()
{
    // With an empty list even index 0 fails the test and gives null. The pointer goes into the
    // vector, so adding or removing programs can invalidate it.
    return currentProgram < programs.size() ? &programs[currentProgram] : nullptr;
}

const MacroProgram* MacroPrograms::GetCurrentProgram() const
{
    return currentProgram < programs.size() ? &programs[currentProgram] : nullptr;
}

MacroProgramItem* MacroPrograms::GetCurrentItem()
{
    MacroProgram* program = GetCurrentProgram();
    return program && currentItem < program->items.size() ? &program->items[currentItem] : nullptr;
}

const MacroProgramItem* MacroPrograms::GetCurrentItem() const
{
    const MacroProgram* program = GetCurrentProgram();
    return program && currentItem < program->items.size() ? &program->items[currentItem] : nullptr;
}

int MacroPrograms::GetMeasurementType(const Measurement* measurement)
{
    if (!measurement)
        return 0;
    switch (measurement->GetMeasurementType()) {
    case Measurement::Type::Angle:
        return 1;
    case Measurement::Type::Overjet:
        return 2;
    case Measurement::Type::Overbite:
        return 3;
    // A kind without a code, such as Segment, shares 0 with point to point, so CreateMeasurement
    // cannot restore it from the code.
    default:
        return 0;
    }
}

std::unique_ptr<Measurement> MacroPrograms::CreateMeasurement(int type, const std::wstring& name)
{
    std::unique_ptr<Measurement> made;
    switch (type) {
    case 1:
        made = std::make_unique<AngleMeasurement>();
        break;
    case 2:
        made = std::make_unique<OverjetMeasurement>();
        break;
    case 3:
        made = std::make_unique<OverbiteMeasurement>();
        break;
    default:
        made = std::make_unique<PointToPointMeasurement>();
        // Set explicitly here; the other three types keep the kind their constructors give them.
        made->SetKind(1);
        break;
    }
    made->SetName(name);
    return made;
}

} // namespace Zelk::Measurements
