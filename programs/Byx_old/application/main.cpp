/*
 * Starts the Qt program: the desktop helper sees the command line first and may end the run, then
 * ByxOld::Startup gets the hand-over path, and the event loop is entered only when that start
 * succeeds.
 */
#include "programs/Byx_old/case/Startup.h"
#include "programs/older/ProgramLog.h"
#include "zelk/utils/DesktopProgram.h"

#include <QApplication>

namespace {

const Zelk::Utils::DesktopProgram::Identity kIdentity { "Byx_old", "vexa-byx",
    "The older arch-diagram program, started by Byx on a case.", "<hand-over file>" };

} // namespace

int main(int argc, char** argv)
{
    // A true result ends the program with exit code 0, before a QApplication exists.
    if (Zelk::Utils::DesktopProgram::Prepare(argc, argv, kIdentity))
        return 0;
    QApplication application(Zelk::Utils::DesktopProgram::QtArgumentCount(), argv);
    QApplication::setApplicationName(QStringLiteral("Byx_old"));
    Older::ProgramLog::Start(QStringLiteral("Byx_old"), QStringLiteral("Byx_old"));
    Zelk::Utils::DesktopProgram::Identify(kIdentity);
    // The whole argument part is the hand-over file's path, blanks and all.
    const QString handOver = Zelk::Utils::DesktopProgram::Arguments().mid(1).join(QLatin1Char(' '));
    ByxOld::Startup startup;
    if (!startup.Run(handOver))
        return 1;
    return QApplication::exec();
}
