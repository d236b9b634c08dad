/*
 * Lets the user pick a scanner and turns one scan into a bitmap file, asking through two modal
 * dialogs. TwainSelectSource stores the picked device name in a variable of the process, and
 * TwainAcquire reads it there, so selecting first is optional. Each step runs only if the one
 * before succeeded; the first that fails or is cancelled is logged and ends the command with 1.
 */
#include "programs/older/Scanner.h"

#include "programs/older/SaneScanner.h"
#include "programs/older/ScannerDialogs.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/utils/Log.h"

namespace Older::Scanner {

namespace {

QString& Remembered()
{
    static QString name;
    return name;
}

int Fail(const QString& error)
{
    Zelk::Utils::Log("Scanner: %s", qPrintable(error));
    return 1;
}

// What the user may set before a scan, in the order they are set: the mode first, as it can change
// which resolutions the device offers.
QStringList OfferedOptions()
{
    return {QStringLiteral("mode"), QStringLiteral("resolution"), QStringLiteral("tl-x"), QStringLiteral("tl-y"),
        QStringLiteral("br-x"), QStringLiteral("br-y")};
}

} // namespace

QString ChosenSource() { return Remembered(); }

void ForgetSource() { Remembered().clear(); }

int TwainSelectSource(QWidget* parent)
{
    std::vector<ScanDevice> devices;
    QString error;
    if (!SaneScanner::ListDevices(devices, error))
        return Fail(error);
    if (devices.empty())
        return Fail(QStringLiteral("no scanner is connected"));
    ScannerSourceDialog dialog(devices, Remembered(), parent);
    if (!Zelk::Components::UserDialogs::Current().ExecDialog(&dialog))
        return Fail(QStringLiteral("the choice of the scanner was cancelled"));
    const QString chosen = dialog.Chosen();
    if (chosen.isEmpty())
        return Fail(QStringLiteral("no scanner was chosen"));
    // Assigned only here, after the refusals above, so a cancelled choice keeps the device
    // remembered before.
    Remembered() = chosen;
    Zelk::Utils::Log("Scanner: %s chosen", qPrintable(chosen));
    return 0;
}

int TwainAcquire(const QString& path, QWidget* parent)
{
    QString device = Remembered();
    QString error;
    // The first device is looked up anew at each such acquisition and not remembered. Its name is
    // fixed before the options are read, so that the dialog's settings and the scan concern one
    // device.
    if (device.isEmpty()) {
        std::vector<ScanDevice> devices;
        if (!SaneScanner::ListDevices(devices, error))
            return Fail(error);
        if (devices.empty())
            return Fail(QStringLiteral("no scanner is connected"));
        device = devices.front().name;
    }
    std::vector<ScanOption> options;
    if (!SaneScanner::ReadOptions(device, OfferedOptions(), options, error))
        return Fail(error);
    ScannerOptionsDialog dialog(options, parent);
    if (!Zelk::Components::UserDialogs::Current().ExecDialog(&dialog))
        return Fail(QStringLiteral("the scan on %1 was cancelled").arg(device));
    QImage picture;
    // Settings() keeps the order of OfferedOptions(), so the mode is set before the resolution.
    if (!SaneScanner::Scan(device, dialog.Settings(), picture, error))
        return Fail(error);
    if (!SaneScanner::WriteBitmap(picture, path, error))
        return Fail(error);
    return 0;
}

} // namespace Older::Scanner
