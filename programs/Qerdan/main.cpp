/*
 * Takes the program from its command line to Qt's event loop: preparation first, then the
 * application object, the log and the startup object, which gets the arguments after the first.
 * Both early returns skip the event loop.
 */
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/QerdanStartup.h"
#include "programs/older/ProgramLog.h"
#include "programs/older/ScreenFit.h"
#include "zelk/utils/DesktopProgram.h"

#include <QApplication>

namespace {

const Zelk::Utils::DesktopProgram::Identity kIdentity { "qerdan", "vexa-qerdan",
    "The force-system and wire calculation program.", "[<project>.qerdan | OpenProject/|\\<project>/|\\CALC]" };

} // namespace

int main(int argc, char** argv)
{
    // True ends the process with code 0 before the application and the log exist.
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, kIdentity))
        return 0;
    QApplication application(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    QApplication::setApplicationName(QStringLiteral("Qerdan"));
    // The version its window shows.
    Older::ProgramLog::Start(QStringLiteral("Qerdan"), QStringLiteral("Qerdan"),
        QStringLiteral("%1.%2.%3").arg(Qerdan::QerdanVersion::kMajor).arg(Qerdan::QerdanVersion::kMinor).arg(Qerdan::QerdanVersion::kRevision));
    Zelk::Utils::DesktopProgram::Identify(kIdentity);
    Older::ScreenFit::KeepWindowsOnScreen();
    // Kept in main's scope so that it lives until the event loop returns.
    Qerdan::QerdanStartup startup;
    if (!startup.Run(Zelk::Utils::DesktopProgram::Arguments().mid(1)))
        return startup.ExitCode();
    return QApplication::exec();
}
