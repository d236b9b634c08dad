#pragma once

#include "programs/Byx/Options.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace Byx {

// The first steps of the arch-diagram program's start: error handling on, the settings folder with
// "Byx.ini" and the project template "Byx.new", the options and their language, the error report.
class Startup {
public:
    // "Byx.ini" and "Byx.new" are copied from the program folder when the settings folder lacks them
    // (never over files already there). False, after the message, when the settings folder cannot be
    // made or the template is in neither folder: the program must end.
    static bool Run(const QString& programFolder, OptionsRecord& options);
    static QString TemplatePath();
    // The primary screen's size in twips, which the options' default places are taken from.
    static QSize ScreenTwips();

    // What the archive cannot run without and does not have, one line each ("Folder - " or "File - "
    // and the path) in the order database folder, projects folder, "Data.MDW", "Data.mdb"; empty when
    // all are there. "Data_open.mdb", opened without the workgroup file, does not stand in for either.
    static QStringList MissingArchiveItems(const QString& databaseFolder, const QString& projectsFolder);
    // The message that lists them before the program ends.
    static QString MissingArchiveMessage(const QStringList& items);
};

} // namespace Byx
