#pragma once

#include <QString>

namespace Qerdan {

// The program's three data files: the empty project database "Qerdan.new" every save starts from,
// the wire database "Qerdan.cfg" and the blank picture "new.bin" of a new project.
class QerdanDataFiles {
public:
    static constexpr int kBlankWidth = 800;
    static constexpr int kBlankHeight = 600;

    // The three tables of a project file (SQL statements, one per table).
    static QStringList ProjectTables();
    // True when the open connection's file has the three tables of a project.
    static bool IsProjectDatabase(const QString& path, QString& error);

    // Each writes the file anew; false with the reason, naming the file.
    static bool WriteTemplate(const QString& path, QString& error);
    static bool WriteWireDatabase(const QString& path, QString& error);
    static bool WriteBlankPicture(const QString& path, QString& error);
    // All three into the folder.
    static bool WriteAll(const QString& folder, QString& error);
};

} // namespace Qerdan
