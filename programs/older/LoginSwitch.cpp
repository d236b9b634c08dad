/*
 * Reads and writes the login switch as text in the current user's registry, and combines it with a
 * system-wide setting. IsOn asks the setting first and turns to the registry only when that does
 * not enforce the login.
 */
#include "programs/older/LoginSwitch.h"

#include "programs/older/Registry.h"
#include "programs/older/SystemSettings.h"
#include "zelk/utils/Log.h"

namespace Older {

namespace {

// Read and Write both start from this one key description, so they cannot drift apart; each adds
// only what it needs, a default or a value type.
Registry LoginValue()
{
    Registry registry;
    registry.classKey = Registry::HKEY_CURRENT_USER;
    registry.sectionKey = QStringLiteral("Software\\VB and VBA Program Settings\\Sicurezza\\Opzioni");
    registry.valueKey = QStringLiteral("Login");
    return registry;
}

} // namespace

QString LoginSwitch::Read()
{
    Registry registry = LoginValue();
    registry.defaultValue = QString();
    return registry.Value().toString();
}

bool LoginSwitch::IsEnforced()
{
    return SystemSettings::Read(QStringLiteral("Sicurezza"), QStringLiteral("Login")) == QLatin1String("1");
}

bool LoginSwitch::IsOn() { return IsEnforced() || Read() == QLatin1String("1"); }

bool LoginSwitch::Write(const QString& value)
{
    Registry registry = LoginValue();
    registry.valueType = Registry::REG_SZ;
    // LastError belongs to this registry object, so the same object has to do the write and give
    // the reason.
    if (registry.SetValue(value))
        return true;
    Zelk::Utils::Log(
        "LoginSwitch: the login switch cannot be written: %s", qPrintable(registry.LastError().description));
    return false;
}

} // namespace Older
