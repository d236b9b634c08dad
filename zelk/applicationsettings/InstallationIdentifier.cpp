#include "zelk/applicationsettings/InstallationIdentifier.h"

#include <QByteArray>
#include <QSysInfo>

namespace Zelk::ApplicationSettings {

std::string GetInstallationIdentifier()
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    return machine.isEmpty() ? QSysInfo::machineHostName().toStdString() : machine.toStdString();
}

} // namespace Zelk::ApplicationSettings
