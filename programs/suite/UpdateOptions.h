#pragma once

#include <QString>
#include <QStringList>

namespace Suite {

// The update settings of "AutomaticUpdate.ini" (section "Opzioni") in the program folder. Nothing is
// cached: every read goes to the file and every change is written at once, so a hand edit applies at
// the next read. A packaged copy's program folder is the package manager's: no change is written.
class UpdateOptions {
public:
    explicit UpdateOptions(const QString& programFolder);
    const QString& FilePath() const { return m_file; }

    // 0 the system's proxy settings, 1 direct, 2 through Proxy.
    int AccessType() const;
    bool SetAccessType(int value);
    QString Proxy() const;
    bool SetProxy(const QString& value);
    // Which of the configured update sites is used.
    int ServerWeb() const;
    bool SetServerWeb(int value);
    // The folder that holds "AU_Redist", with a trailing separator; DefaultRedistFolder when unset.
    QString RedistFolder() const;
    // The user's own folder for it, "TByx/" in the user's cache folder, never the temporary folder
    // every user shares (where another user could leave a set to be installed).
    static QString DefaultRedistFolder();
    // Makes the default folder, open to its owner only, when the setting leaves it to the default.
    bool EnsureRedistFolder() const;
    bool SetRedistFolder(const QString& value);
    static constexpr const char* kDefaultLogFile = "AutomaticUpdate.LOG";
    QString LogFile() const;
    bool SetLogFile(const QString& value);
    // The PEM public key that the package list and the packages must be signed with, a name below
    // the settings file's folder; empty when no signature is required or the name is refused. No key
    // is built in.
    QString PublicKey() const;
    // Why the PublicKey setting is refused (it leads out of the settings folder); empty otherwise.
    // Nothing is installed while it is refused.
    QString PublicKeyError() const;
    // What the signature setting means, in the language of the code ("EN", "IT"): the log's and the
    // Options page's line.
    QString SignatureText(const QString& languageCode = QStringLiteral("EN")) const;

    // The channel the sites' signed package list must name.
    static constexpr const char* kListChannel = "suite";
    // The section of the package list that is the updater itself.
    static constexpr const char* kUpdaterSection = "suiteupdate";
    // Where the issue time of the newest package list taken is kept, in the user's settings folder.
    static QString SeenListsFile();
    // The files no package may write, so that none replaces what checks the next one: the public
    // key, this settings file, the record of the lists taken, the backup journal and folder, the
    // packaged-copy marker, the names through which code comes into the updater (ProgramFolderCode), and
    // (except for the updater's own object) the updater's program.
    QStringList ProtectedFiles(bool updaterItself) const;

private:
    QString Text(const char* key) const;
    int Number(const char* key) const;
    bool Set(const char* key, const QString& value);
    QString m_file;
    bool m_fromPackage;
};

} // namespace Suite
