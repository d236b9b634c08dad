#pragma once

#include "programs/older/LanguageTable.h"

#include <QString>

namespace Suite {

// The updater's user texts in Italian and English. Trailing blanks belong to the texts: the summary
// lines are aligned by them. "%1" in a text stands for the file or folder it names.
enum class UpdaterText {
    UpdateFromWeb,
    UpdateFromRedistributables,
    RestorePrevious,
    Options,
    Help,
    CloseUpdate,
    Verify,
    Update,
    DownloadUpdateFiles,
    UpdateFromRedistributableFiles,
    RedistributableLocation,
    Path,
    Download,
    StartRestore,
    OnServer,
    OnPc,
    DownloadSize,
    EstimatedDownloadTime,
    RestoreOf,
    PressStartRestore,
    NothingLeftToRestore,
    NothingToInstall,
    StateNone,
    StateResolving,
    StateResolved,
    StateConnecting,
    StateConnected,
    StateRequesting,
    StateRequestSent,
    StateReceiving,
    StateResponseReceived,
    StateDisconnecting,
    StateDisconnected,
    StateError,
    StateCompleted,
    OptionsFile,
    RedistFolderRead,
    RedistFolderReady,
    RedistFolderMissing,
    RedistFolderWithoutList,
    ListUnreadable,
    // The program's own words, before the reason a library or the site gives ("%1").
    ListNotFetched,
    NoListFolder,
    NoUpdateSite,
    SignaturesOff,
    SignaturesOn,
    ProgramFolderNotWritable,
    BackupFolderMissing,
    BackupFolderNotCreated,
    BackupFailed,
    FolderNotCreated,
    FolderNotReplaced,
    // An object whose installed version could not be read, after its label.
    VersionCheckNotPossible,
    // A copy installed from the system's package ("%1" its program folder).
    FromPackageManager,
    NewerFromPackageManager,
    // The check of the installed versions, under way on its own thread, and its end by the user.
    CheckingVersions,
    CancelCheck,
    CheckCancelled,
    // Whether to install over copies whose version cannot be read ("%1" their labels).
    InstallOverUnreadable,
    UpdatesThroughPackageManager,
};

class UpdaterTexts {
public:
    static QString Get(UpdaterText text, Older::Language language);
    // The language by its code: "IT" in any case is Italian, every other code English.
    static QString Get(UpdaterText text, const QString& code);
};

} // namespace Suite
