#pragma once

#include "programs/older/DownloadWindow.h"
#include "programs/older/PackageCheck.h"
#include "zelk/utils/VersionNumber.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Older {

// Where an older program finds its updates: two folders of the update service (released and beta
// versions, HTTPS addresses ending with "/"), the name of the version file in them and the marker the
// service's reply begins with, and the public key packages must be signed with (empty: no signature
// is asked for). The addresses are settings; none configured means no check is possible.
struct UpdateService {
    static constexpr const char* kDefaultMarker = "TByx automatic update service reply 0001"; // 40 characters
    QString stableFolder;
    QString betaFolder;
    QString versionFile;
    QByteArray marker { kDefaultMarker };
    QString publicKey;
    QString keyError; // why the settings' PublicKey is refused; no update is taken then
    QString program; // names the channels of its replies
    QString settingsFile; // the settings naming the folders and the key: no package replaces it

    // [Aggiornamenti] <program>Stabile, <program>Beta, Marcatore and PublicKey (a relative path lies
    // beside the settings file) of the settings file.
    static UpdateService FromSettings(const QString& iniPath, const QString& program, const QString& versionFile);
    // The channel a signed reply of the folder must name: the program's name in small letters and
    // "-stable" or "-beta" ("byx-stable").
    QString Channel(bool beta) const;
};

// The update check of the older programs: reads the version reply
// (marker;major;minor.revision;zip;program;length;sha256) over HTTPS and, with a public key set, its
// signature file (the reply's name + ".sig", SignedList), which covers the version, the package's
// name, length and digest with the folder's channel, the issue time and the expiry; offers a newer
// version (forced, an older or the same one too, said as such), downloads the zip into a private
// temporary folder, checks its length, digest and (with a key) signature, that it holds the program it
// names and none of the files that check updates, unpacks it into the settings folder and starts the
// program. The outcome is a line of text in a colour (0x00BBGGRR) that the caller shows.
// A copy installed from the system's package is updated by the package manager alone: the check
// only tells of a newer version.
class UpdateCheck {
public:
    // ThroughPackageManager: a packaged copy with no update service to ask; its package manager
    // brings its updates.
    enum class Outcome { NotPossible, UpToDate, Cancelled, DownloadFailed, Installing, FromPackageManager, ThroughPackageManager };
    static constexpr int kRed = 255;
    static constexpr int kGreen = 32768;

    // The installed and offered versions, compared whole.
    using Version = Zelk::Utils::VersionNumber;

    UpdateCheck(const UpdateService& service, const QString& settingsFolder, const Version& installed);

    // beta: take the beta folder (the caller has checked that the user takes beta versions). force
    // offers the reply's version even when it is not newer, asking whether to install an older one
    // or reinstall the same. Installing means the new program was started: the caller ends now.
    Outcome Run(QWidget* parent, bool beta, bool force);

    // The line the outcome shows (offered: the newer version a packaged copy is told of); empty text
    // for a failed download and an installation.
    static QString LineText(Outcome outcome, const QString& offered = QString());
    static int LineColour(Outcome outcome);
    // Why the last run could not check or install, for the log.
    const QString& Reason() const { return m_reason; }
    // The version the service offered in the last run; empty before a reply was read.
    const QString& Offered() const { return m_offered; }

    // Splits a reply into the offered version (fields 1 and 2 joined by "."), zip and program names;
    // false for a reply without the marker, without five or seven fields or with a version that is no
    // version.
    static bool ParseReply(const QByteArray& reply, const QByteArray& marker, Version& offered, QString& offeredText,
        QString& zipName, QString& programName);
    // The same, with the package's length and SHA-256 digest of fields 5 and 6 (unset for a reply of
    // five fields, or when they are malformed).
    static bool ParseReply(const QByteArray& reply, const QByteArray& marker, Version& offered, QString& offeredText,
        QString& zipName, QString& programName, PackageCheck::Digest& digest);

    // The questions and the download window in the program's language; English by default.
    struct Texts {
        QString title = QStringLiteral("Update");
        // The offer of the version, "New version " + version + " is available. ..." in English.
        std::function<QString(const QString& version)> offer;
        QString closing = QStringLiteral("The program will be closed for updating.");
        // The outcome's line (LineText in English when unset), which a packaged copy's forced check
        // also shows in a box.
        std::function<QString(Outcome outcome, const QString& offered)> line;
        DownloadTexts download;
    };
    Texts texts;

    // Starts the unpacked program; tests put their own in place.
    std::function<bool(const QString& program)> startProgram;
    // The running program comes from the system's package; tests set it.
    bool fromPackage;

private:
    UpdateService m_service;
    QString m_settingsFolder;
    Version m_installed;
    QString m_reason;
    QString m_offered;
};

} // namespace Older
