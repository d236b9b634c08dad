#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanHelp.h"

#include <QCoreApplication>

#include <cstdio>

// Writes the program's data files and its help into the folder named by the first argument (the build runs it
// beside the program).
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qerdan_datafiles <folder>\n");
        return 2;
    }
    QString error;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!Qerdan::QerdanDataFiles::WriteAll(folder, error)
        || !Qerdan::QerdanHelp::Write(folder + QLatin1Char('/') + QLatin1String(Qerdan::QerdanHelp::kFileName), error)) {
        std::fprintf(stderr, "qerdan_datafiles: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
