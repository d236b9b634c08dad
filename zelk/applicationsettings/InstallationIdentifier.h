#pragma once

#include <string>

namespace Zelk::ApplicationSettings {

// What names this workstation in study locks and upload file names: the machine id, or the host
// name where the system gives none. Never empty on a named host.
std::string GetInstallationIdentifier();

} // namespace Zelk::ApplicationSettings
