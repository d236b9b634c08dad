#pragma once

#include "zelk/measurements/MacroProgram.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Measurements {

// A model's macro programs in list order, with the program and item the measurements tab works on.
// An index at or past the end of its list means there is none. The scene edits it with undo
// (GeometryMacroPrograms).
struct MacroPrograms {
    std::vector<MacroProgram> programs;
    std::uint32_t currentProgram = 0;
    std::uint32_t currentItem = 0;

    MacroProgram* GetCurrentProgram();
    const MacroProgram* GetCurrentProgram() const;
    MacroProgramItem* GetCurrentItem();
    const MacroProgramItem* GetCurrentItem() const;

    // Type codes of the measurements a macro item holds: 0 point to point, 1 angle, 2 overjet,
    // 3 overbite; any other kind reads 0.
    static int GetMeasurementType(const Measurement* measurement);
    // A new, empty measurement of the code with the name: 1 angle, 2 overjet, 3 overbite, any other
    // code a point-to-point measurement of kind 1.
    static std::unique_ptr<Measurement> CreateMeasurement(int type, const std::wstring& name);
};

} // namespace Zelk::Measurements
