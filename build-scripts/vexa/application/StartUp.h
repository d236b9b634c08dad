#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class QLockFile;
class QSharedMemory;

namespace Zelk::ApplicationSettings {
struct ServerMessage;
}
namespace Zelk::Components {
class SplashScreen;
}
namespace Zelk::Utils {
class KeychainSecretStore;
class Updater;
}

namespace Vexa {

class MainWindow;

// The start of the planning program, in its fixed order. PrepareProcess runs before the application
// object exists; Run from the command line to the shown main window and the first document; Finish
// after the event loop. GUI thread.
class StartUp {
public:
    // Message pattern, settings, working folders, the log file and the library paths.
    static void PrepareProcess();

    StartUp();
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    // arguments: program, then optionally a file to open, then optionally a caller's uuid. False when
    // another copy runs and only one is allowed; the window is then not shown.
    bool Run(const QStringList& arguments);
    MainWindow* GetMainWindow() const { return m_mainWindow.get(); }
    // The maker's server messages, a JSON array of objects with "id", "message", "href" and "url";
    // anything else gives no message. Elements that are no object are skipped with a log line.
    static std::vector<Zelk::ApplicationSettings::ServerMessage> ParseServerMessages(const QByteArray& text);
    // The program-wide text of server messages; empty until the message service delivers some.
    static QByteArray& ServerMessagesText();
    // The lock file that marks the running copy (in the application data folder).
    static QString GetLockFilePath();

private:
    void ApplyStyleSheet();
    void ShowServerMessages();
    void ChooseLanguage();
    void HandOver(const QString& uuid);
    bool IsOnlyCopy();
    void ApplyLocale();

    std::unique_ptr<Zelk::Utils::KeychainSecretStore> m_secretStore;
    std::unique_ptr<Zelk::Utils::Updater> m_updater;
    std::unique_ptr<QLockFile> m_copyLock;
    std::unique_ptr<QSharedMemory> m_handOverBlock;
    std::unique_ptr<Zelk::Components::SplashScreen> m_splash;
    std::unique_ptr<MainWindow> m_mainWindow;
};

// The whole program: start-up, event loop, the settings file written, tear-down. Returns the exit code.
int RunProgram(int argc, char* argv[]);

} // namespace Vexa
