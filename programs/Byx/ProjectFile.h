#pragma once

#include <QString>

namespace Byx {

struct ProjectRecord;

// Loading and saving the open project in its folder (the record's case path): the database
// "Byx.mdb", its numbered earlier versions "Byx.0000" to "Byx.9999" and the pictures sup.bmp,
// inf.bmp and rad.bmp.
class ProjectFile {
public:
    // extension: "mdb" for the current database or four digits for an earlier version. A missing
    // database loads the pictures only. Keys that fail to read are reported once at the end, as error
    // 1000, through the error report.
    static void Load(ProjectRecord& record, const QString& extension);
    // Fills a copy of the template (templatePath) as "Byx.tmp" in one transaction, keeps the old
    // "Byx.mdb" as the next free numbered version and puts the new file in its place. A concluded
    // project is not saved ("Project finished"). False when nothing was saved.
    // With showProgress the status window shows "Saving ..." and a bar step a stage while it works.
    static bool Save(ProjectRecord& record, const QString& templatePath, bool showProgress = false);
    // The step a project has reached: from its "Byx.mdb", -1 for an old-format project (Project.IN3),
    // else 0.
    static int LoadCompletatoAl(const QString& folder);
    // The first free "Byx.NNNN" of the folder; empty when all are taken.
    static QString NextRevision(const QString& folder);
};

} // namespace Byx
