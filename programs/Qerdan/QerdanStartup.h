#pragma once

#include "programs/Qerdan/QerdanOptions.h"
#include "programs/older/UpdateCheck.h"

#include <QString>
#include <QStringList>

#include <memory>

class QLabel;
class QWidget;

namespace Older {
class SingleInstance;
}

namespace Qerdan {

class QerdanInfoPanel;
class QerdanMainWindow;
class Progetto;

// The folders of the program; every folder path ends with a separator.
struct QerdanPaths {
    QString programFolder; // source of the data files on a first start
    QString settingsFolder; // "TByx/" of the configuration folder, shared with the arch-diagram program
    QString settingsFile; // "Byx.ini" there
    QString archiveRoot; // [Archivi] PathArchivi, else the documents folder + "tByx/"
    QString dataFolder; // archive root + "data/": the project folders

    QString SettingsPath(const QString& file) const { return settingsFolder + file; }
};

// The command line: the arguments joined by blanks, one blank appended, split at "/|\".
struct QerdanCommandLine {
    enum class Command { None, OpenNewProject, CloseApp, OpenProject };
    Command command = Command::None;
    QStringList parts;
    bool exactlyCloseApp = false; // the whole line is "close_app": no info window

    static QerdanCommandLine Parse(const QStringList& arguments);
};

// The program's start: folders and data files, options, windows, then the command line.
class QerdanStartup {
public:
    // The start modes the project browser reads.
    static constexpr int kModeNone = 0;
    static constexpr int kModeNewProject = 10;
    static constexpr int kModeOpenProject = 20;

    QerdanStartup();
    ~QerdanStartup();
    QerdanStartup(const QerdanStartup&) = delete;
    QerdanStartup& operator=(const QerdanStartup&) = delete;

    // False when the program is to end now, with ExitCode(); true when the main window is shown and
    // the event loop is to run.
    bool Run(const QStringList& arguments);
    int ExitCode() const { return m_exitCode; }
    int StartMode() const { return m_startMode; }
    const QerdanPaths& Paths() const { return m_paths; }
    const QerdanOptions& Options() const { return m_options; }
    QerdanMainWindow* MainWindow() const;
    // The one project; null until the data files are there.
    Progetto* Project() const { return m_project.get(); }
    // True when the info window was shown during this start.
    bool InfoWindowShown() const { return m_infoShown; }

    // The update check of the project browser: the beta line only for a user who takes beta
    // versions; the outcome goes to the info window's update line. Installing: the caller ends.
    Older::UpdateCheck::Outcome CheckUpdate(QWidget* parent, bool beta, bool force);
    QLabel* UpdateLine() const { return m_updateLine; }
    // "Program config", modal; its install buttons run the forced check and end the program on an
    // installation.
    void OpenProgramConfig();
    // The latest changes: the release-notes page of the update folder the user takes versions from.
    void ShowReleaseNotes() const;
    QerdanInfoPanel* InfoWindow() const { return m_infoWindow.get(); }

    // Makes sure the file is in the settings folder, copying it from the program folder (never over
    // an existing file); false when neither folder has it.
    static bool VerificaFileDati(const QerdanPaths& paths, const QString& file);
    // Waits, letting window events run, for the given seconds of elapsed time.
    static void Attendi(double seconds);
    // A plain message box of the program, also written to the error stream.
    static void Message(QWidget* parent, const QString& text);
    // One line of the start-up's progress on the error stream.
    static void Notice(const QString& text);

private:
    bool PreparePaths();
    bool CheckDataFiles();
    bool ActOnCommandLine(const QerdanCommandLine& commandLine);
    // A later copy's command line: acted on here, in front of the user; "close_app" closes the window.
    void TakeOver(const QString& commandLine);
    bool End(int code);

    std::unique_ptr<Older::SingleInstance> m_instance;
    QerdanPaths m_paths;
    QerdanOptions m_options;
    // The main window goes first: its pages' filters read the project until their surfaces are
    // destroyed, and it holds a progress callback into the info window.
    std::unique_ptr<Progetto> m_project;
    std::unique_ptr<QerdanInfoPanel> m_infoWindow;
    std::unique_ptr<QerdanMainWindow> m_mainWindow;
    QLabel* m_updateLine = nullptr; // in the info window
    int m_exitCode = 0;
    int m_startMode = kModeNone;
    bool m_infoShown = false;
};

} // namespace Qerdan
