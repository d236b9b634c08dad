#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QLocalServer;
class QLockFile;

namespace Older {

// One running copy of the program: the first holds a lock file (a killed copy's stale lock does not
// count) and listens on a local socket; a second one hands its command line over through it and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    SingleInstance(QString lockPath, QString serverName, QObject* parent = nullptr);
    // The guard of one program on the settings folder: the lock "<program>.lock" in it, the socket
    // named after the program and the folder.
    static std::unique_ptr<SingleInstance> OnSettingsFolder(const QString& program, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True for the first copy, which then listens. A later copy sends the command line and gets false.
    bool Claim(const QString& commandLine);
    // After a false Claim: the running copy took the command line (else it did not answer).
    bool HandedOver() const { return m_handedOver; }

    // Command lines that arrived while nobody listened yet (before the main window was made); taken
    // once.
    QStringList TakePending();
    // From now on command lines go out through CommandLineReceived only.
    void SetListening() { m_listening = true; }

signals:
    // A later copy's command line reached the first.
    void CommandLineReceived(const QString& commandLine);

private:
    QString m_lockPath;
    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
    QStringList m_pending;
    bool m_listening = false;
    bool m_handedOver = false;
};

} // namespace Older
