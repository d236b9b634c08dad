#pragma once

#include "programs/suite/DueCheck.h"
#include "programs/suite/UpdaterStartup.h"
#include "programs/suite/UpdateModule.h"
#include "programs/suite/UpdaterTexts.h"
#include "programs/suite/PageStack.h"
#include "programs/suite/PageTexts.h"

#include <QElapsedTimer>
#include <QMap>
#include <memory>
#include <vector>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTemporaryDir;
class QTextBrowser;

namespace Older {
class IconToolButton;
}

namespace Suite {

class UpdateOptions;

// The updater's window: a column of buttons on the left, one page per task on the right. Closing it
// starts the launcher beside the program.
class UpdaterWindow : public QWidget {
    Q_OBJECT
public:
    enum Page { WebPage = 0, RedistPage = 1, RestorePage = 2, OptionsPage = 98, HelpPage = 99 };
    static constexpr int kCloseButton = 100;
    // How long all the version queries of one check may take together.
    void SetCheckTimeLimit(int milliseconds) { m_checkTimeLimitMs = milliseconds; }

    UpdaterWindow(const UpdaterContext& context, QWidget* parent = nullptr);
    ~UpdaterWindow() override;

    // The page shown, or -1 when none is.
    int CurrentPage() const;
    QString Text(UpdaterText text) const;
    // The help file's page of the window's language.
    QString HelpPagePath() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildButtons(QWidget* column);
    QWidget* BuildWebPage();
    QWidget* BuildRedistPage();
    QWidget* BuildRestorePage();
    QWidget* BuildOptionsPage();
    // The folder the redistributable files are read from, and whether it holds a package list.
    void ShowRedistRead();
    // A package list holds the section "Objects"; a file without it is no list at all.
    static bool ListReadable(const QString& listPath);
    QWidget* BuildHelpPage();
    QLabel* Title(UpdaterText text, QWidget* page);
    void ApplyLanguage();
    void ShowPage(int index);
    void OnButton(int index);
    void ShowHelp();
    void ChooseRedistFolder();
    void DownloadRedistributables();
    void CheckWebUpdates();
    void ApplyWebUpdates();
    void ApplyRedistributables();
    // The object's record, or its error in the report.
    bool ReadObject(const QString& listPath, const QString& section, PackageObject& object);
    // Whether each object is due, its version checked on a worker thread while a box offers Cancel;
    // all the version queries share one deadline. False when the user cancelled.
    bool JudgeObjects(const std::vector<PackageObject>& objects, std::vector<DueCheck::Result>& results);
    // One object's report lines; whether it is due.
    bool ReportObject(const PackageObject& object, const DueCheck::Result& result);
    // The objects' report lines, and for each due one (or one whose installed version cannot be read,
    // when the user asks to install over it) its summary line and size.
    std::vector<bool> DueObjects(const std::vector<PackageObject>& objects, const std::vector<DueCheck::Result>& results);
    void AddDue(const PackageObject& object, const QString& installed);
    void WriteReport(const QString& text);
    bool Installable();
    void ShowLastBackupSet();
    void RestoreShownSet();
    // A line at the top of the current monitor box, timed from the task's start.
    void WriteMonitor(const QString& text);
    void StartLauncher();

    UpdaterContext m_context;
    std::unique_ptr<UpdateOptions> m_options;
    PageStack m_pages;
    QMap<int, Older::IconToolButton*> m_buttons;
    PageTexts<UpdaterText> m_texts;
    QTextBrowser* m_browser = nullptr;
    QPlainTextEdit* m_monitorReport = nullptr;
    QPlainTextEdit* m_monitorConnection = nullptr;
    QPlainTextEdit* m_monitor = nullptr;
    QPlainTextEdit* m_restoreText = nullptr;
    QPlainTextEdit* m_monitorBox = nullptr;
    QLineEdit* m_redistFolder = nullptr;
    QLabel* m_redistRead = nullptr;
    QLabel* m_optionsFile = nullptr;
    QLabel* m_signatures = nullptr;
    QPushButton* m_verify = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_download = nullptr;
    QPushButton* m_installRedist = nullptr;
    QPushButton* m_chooseFolder = nullptr;
    bool m_launcherStarted = false;
    bool m_localInstall = false;
    std::unique_ptr<QTemporaryDir> m_listFolder; // private: holds the package list of the last check
    QString m_listPath;
    std::vector<PackageObject> m_due; // the objects the last check selected
    QString m_summary;
    qint64 m_downloadSize = 0;
    QString m_shownSet;
    int m_shownSetNumber = 0;
    QElapsedTimer m_taskClock;
    int m_checkTimeLimitMs = DueCheck::kTimeLimitMs;
};

} // namespace Suite
