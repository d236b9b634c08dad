#pragma once

#include "programs/suite/UpdateModule.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace Suite {

class BackupJournal;
class UpdateOptions;
struct UpdaterContext;

// Installs one object of the package list by its actions: "New" unpacks the package, "View" shows
// the page, "Update" and "Patch" first pack the installed file into a backup archive entered in the
// journal and stop when that fails. A package is fetched into a private temporary folder and checked
// against the list's length and digest (and signature, when the settings name a key) before anything
// is backed up or replaced; it is unpacked only below the object's folder.
class Installer {
public:
    Installer(const UpdaterContext& context, const UpdateOptions& options, BackupJournal& journal);
    ~Installer();
    std::function<void(const QString& line)> report;
    std::function<void(const QString& line)> monitor;
    std::function<void(const QUrl& page)> showPage;
    std::function<void(const QString& text)> message;
    // From the folder of redistributable files: the package is in place, nothing is downloaded.
    void SetLocalPackage(const QString& packageFile);
    void SetIdleLimit(int milliseconds) { m_idleLimitMs = milliseconds; }
    void Apply(const PackageObject& object);
    // The program folder must take new files before anything is installed.
    static bool CanInstall(const UpdaterContext& context, QString& error);
    // The summary line of a due object, or the empty text for actions without one.
    static QString SummaryLine(const PackageObject& object, const QString& installed);
    // The size line and the estimated times at 56 and 640 kbit.
    static QString DownloadEstimate(qint64 kBytes, const QString& language);

private:
    bool Download(const PackageObject& object);
    bool Unpack(const PackageObject& object);
    bool Backup(const PackageObject& object, const QString& action);
    void Report(const QString& line) const;
    void Monitor(const QString& line) const;

    const UpdaterContext& m_context;
    const UpdateOptions& m_options;
    BackupJournal& m_journal;
    std::unique_ptr<QTemporaryDir> m_scratch;
    QString m_package;
    bool m_local = false;
    int m_idleLimitMs;
};

} // namespace Suite
