#pragma once

#include "programs/older/LanguageTable.h"

#include <QString>

namespace Suite {

// The launcher's user texts in Italian and English.
enum class LauncherText {
    EnableLoginForm,
    ProgramUpdate,
    Cancel,
    Apply,
    ArchivePositionWrong,
    SecurityActivation,
    Delete,
    ArchiveFolders,
    CloseUtilityManager,
    CompactQuestion,
    CompactFailed,
    CompactDone,
    CompactDatabase,
    CompactAndRestoreDatabase,
    Confirm,
    MultipleConfigurations,
    MultipleConfigurationsNote,
    Convert,
    DataOverwritten,
    DefineFolder,
    ArchiveManagement,
    Help,
    ImportQuestion,
    ImportOldArchives,
    PredefinedSetup,
    StartArchiveConversion,
    InsertDescription,
    ConversionDone,
    ArchivePositionRight,
    Options,
    Path,
    ArchivePositionNote,
    NewArchivesFolder,
    OldArchivesFolder,
    RedistributableLocation,
    PredefinedPosition,
    Retrieve,
    SelectFolder,
    LanguageSelection,
    ConvertAnArchive,
    // The program's own words, before the reason the archive or the system gives.
    ConversionFailed,
    UpdaterNotStarted,
};

class LauncherTexts {
public:
    static QString Get(LauncherText text, Older::Language language);
    // The language by its code: "IT" in any case is Italian, every other code English.
    static QString Get(LauncherText text, const QString& code);
};

} // namespace Suite
