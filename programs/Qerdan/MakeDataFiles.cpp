#include "programs/Qerdan/QerdanDataFiles.h"

#include <QCoreApplication>

#include <cstdio>

// Writes the program's data files into the folder named by the first argument (the build runs it
// beside the program).
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: qerdan_datafiles <folder>\n");
        return 2;
    }
    QString error;
    if (!Qerdan::QerdanDataFiles::WriteAll(QString::fromLocal8Bit(argv[1]), error)) {
        std::fprintf(stderr, "qerdan_datafiles: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
