// Makes an empty patient archive for the arch-diagram program where none is: its folders, the
// database with the patient table and the workgroup file. Usage: byx_make_archive FOLDER
// With --template FILE it writes the empty project database that every saved case starts from.
#include "programs/Byx/PatientArchive.h"
#include "programs/Byx/ProjectDatabase.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

const char kUsage[] = "usage: byx_make_archive FOLDER | --template FILE\n"
                      "Makes an empty patient archive in FOLDER, or the empty project database in FILE.\n";

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc == 2 && (first == QLatin1String("--help") || first == QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 3 && first == QLatin1String("--template")) {
        if (!Byx::ProjectDatabase::CreateTemplate(QString::fromLocal8Bit(argv[2]))) {
            std::fprintf(stderr, "byx_make_archive: cannot write the project template %s\n", argv[2]);
            return 1;
        }
        return 0;
    }
    // Any other option is refused, not taken for a folder's name ("./-x" names such a folder).
    if (argc != 2 || first.startsWith(QLatin1Char('-'))) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QString error;
    if (!Byx::PatientArchive(QString::fromLocal8Bit(argv[1])).CreateEmpty(error)) {
        std::fprintf(stderr, "byx_make_archive: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
