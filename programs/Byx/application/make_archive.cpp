// Makes an empty patient archive for the arch-diagram program where none is: its folders, the
// database with the patient table and the workgroup file. Usage: byx_make_archive FOLDER
#include "programs/Byx/PatientArchive.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: byx_make_archive FOLDER\n");
        return 2;
    }
    QString error;
    if (!Byx::PatientArchive(QString::fromLocal8Bit(argv[1])).CreateEmpty(error)) {
        std::fprintf(stderr, "byx_make_archive: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
