#include "programs/Byx_old/case/Startup.h"
#include "programs/older/ProgramLog.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Byx_old"));
    Older::ProgramLog::Start(QStringLiteral("Byx_old"), QStringLiteral("Byx_old"));
    // The whole argument part is the hand-over file's path, blanks and all.
    const QString handOver = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    ByxOld::Startup startup;
    if (!startup.Run(handOver))
        return 1;
    return QApplication::exec();
}
