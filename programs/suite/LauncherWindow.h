#pragma once

#include "programs/suite/LauncherStartup.h"
#include "programs/suite/LauncherTexts.h"
#include "programs/suite/PageStack.h"
#include "programs/suite/PageTexts.h"

#include <QMap>
#include <QWidget>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace Older {
class IconToolButton;
}

namespace Suite {

class ProgressStrip;
class UpdateOptions;

// The launcher's window: a column of buttons on the left and one page at a time on the right: the
// help, the archive folders with their configurations and compaction, the options (language, login
// switch, folder of redistributable files) and the conversion of an old archive. A help page that
// links to the update hand-over refreshes the updater, starts it and closes the window.
class LauncherWindow : public QWidget {
    Q_OBJECT
public:
    enum Page { UpdatePage = 0, ArchivePage = 1, OptionsPage = 2, ConversionPage = 4, HelpPage = 99 };
    static constexpr int kCloseButton = 100;

    explicit LauncherWindow(const LauncherContext& context, QWidget* parent = nullptr);
    ~LauncherWindow() override;

    int CurrentPage() const;
    // The conversion's progress strip, hidden until a conversion runs.
    ProgressStrip* Progress() const { return m_progress; }
    QString Text(LauncherText text) const;
    QString ArchiveFolder() const;
    void SetArchiveFolder(const QString& folder);
    // The login switch the arch-diagram program reads at its start, "1" to ask for a login.
    static QString ReadLoginSwitch();
    static bool WriteLoginSwitch(const QString& value);
    // The conversion page's default old-archive folder below the program-files folder setting.
    static QString DefaultOldArchiveFolder(const QString& settingsFile);
    // The user's patient archive: the settings file's, else the one Byx makes in the documents folder.
    QString UserArchiveFolder() const;

private:
    void BuildButtons(QWidget* column);
    QWidget* BuildHelpPage();
    QWidget* BuildArchivePage();
    QWidget* BuildOptionsPage();
    QWidget* BuildConversionPage();
    QLabel* Label(LauncherText text, QWidget* page, int pointSize, bool bold);
    QPushButton* Button(const char* name, LauncherText text, QWidget* page);
    void ApplyLanguage();
    void OnButton(int index);
    void ShowPage(int index);
    void ShowHelpTopic(const QString& topic);
    void OnLink(const QUrl& url);
    void HandOver(const QString& source);
    void OnArchiveAction(int action);
    void ChooseFlag(int language);
    void UnlockConversion();
    void CheckArchiveFolders();
    void ConvertOldArchives();

    LauncherContext m_context;
    std::unique_ptr<UpdateOptions> m_options;
    PageStack m_pages;
    QMap<int, Older::IconToolButton*> m_buttons;
    PageTexts<LauncherText> m_texts;
    QTextBrowser* m_browser = nullptr;
    QLineEdit* m_archiveFolder = nullptr;
    QLineEdit* m_redistFolder = nullptr;
    QCheckBox* m_login = nullptr;
    QPlainTextEdit* m_archiveNote = nullptr;
    QPlainTextEdit* m_configurationNote = nullptr;
    QLineEdit* m_oldFolder = nullptr;
    QLineEdit* m_newFolder = nullptr;
    QLabel* m_oldStatus = nullptr;
    QLabel* m_newStatus = nullptr;
    QPushButton* m_convert = nullptr;
    QList<QPushButton*> m_conversionButtons;
    ProgressStrip* m_progress = nullptr;
    QPlainTextEdit* m_report = nullptr;
    bool m_closing = false;
};

} // namespace Suite
