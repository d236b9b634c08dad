#include "programs/Qerdan/QerdanStartup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Qerdan"));
    Qerdan::QerdanStartup startup;
    if (!startup.Run(QApplication::arguments().mid(1)))
        return startup.ExitCode();
    return QApplication::exec();
}
