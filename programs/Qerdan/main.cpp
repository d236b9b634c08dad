#include "programs/Qerdan/QerdanStartup.h"
#include "programs/older/ProgramLog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qerdan"));
    Older::ProgramLog::Start(QStringLiteral("Qerdan"), QStringLiteral("Qerdan"));
    Qerdan::QerdanStartup startup;
    if (!startup.Run(QApplication::arguments().mid(1)))
        return startup.ExitCode();
    return QApplication::exec();
}
