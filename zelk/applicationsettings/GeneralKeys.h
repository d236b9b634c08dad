#pragma once

#include "zelk/applicationsettings/GeneralValues.h"
#include "zelk/applicationsettings/SettingsValue.h"

#include <vector>

namespace Zelk::ApplicationSettings {

// The keys of the General section in writing order, each bound to its member of values.
std::vector<SettingsBinding> BindGeneralKeys(GeneralValues& values);

} // namespace Zelk::ApplicationSettings
