#pragma once

#include "zelk/math/Color.h"

#include <QString>

#include <string>
#include <variant>

namespace Zelk::ApplicationSettings {

// How a value of the settings file is written and read back. Every number is written and read with a
// dot, whatever the locale.
enum class SettingsValueType { Bool, Int, Unsigned, Byte, Flag, IntViaFloat, Float, Double, Colour, String };

// Where a value lives in the settings object: bool for Bool and Flag, int for the whole-number kinds.
using SettingsValueTarget = std::variant<bool*, int*, float*, double*, Math::Color*, std::wstring*>;

// One key of a section, bound to the member that holds its value.
struct SettingsBinding {
    const char* name;
    SettingsValueType type;
    SettingsValueTarget target;
};

QString FormatSettingsValue(SettingsValueType type, const SettingsValueTarget& target);
// Text that does not parse gives 0, false, black or the empty text, never the previous value; a
// colour keeps its alpha.
void ParseSettingsValue(SettingsValueType type, const QString& text, const SettingsValueTarget& target);

} // namespace Zelk::ApplicationSettings
