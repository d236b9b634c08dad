#pragma once

#include "programs/Byx/Messages.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace Zelk::ApplicationSettings {
class SecretStore;
}

namespace Byx {

struct OptionsRecord;

// The options window: a page list on the left, one page on the right. Ok and Apply take the pages
// into the options and "Byx.ini" (Apply keeps the window open and relabels it); the security page
// changes the data-protection password, the debug page handles the error log, the debug tools and
// the installation of the newest stable or beta version.
class OptionsWindow : public QDialog {
    Q_OBJECT
public:
    // Where the installation keeps its service code, as a digest of the code in capitals: typed as the
    // old password it resets the data-protection password, and it opens the debug tools. With none
    // kept, neither works.
    static constexpr const char* kServiceCodeKey = "Byx/ServiceCode";
    // The buttons by their number in the window.
    enum Button {
        ButtonOk = 0,
        ButtonCancel = 1,
        ButtonApply = 2,
        ButtonChangePassword = 3,
        ButtonDebugTools = 4,
        ButtonInstallStable = 11,
        ButtonInstallBeta = 12,
        ButtonMainArchive = 13,
        ButtonExerciseArchive = 14,
        ButtonResetLog = 20,
        ButtonOpenLog = 21,
        ButtonSendLog = 22,
    };

    OptionsWindow(OptionsRecord& options, const QString& iniPath, const QString& programFolder,
        Zelk::ApplicationSettings::SecretStore& secrets, QWidget* parent = nullptr);

    // The update check with force (the main window's); beta for the beta folder.
    std::function<void(bool beta)> installLatest;

    void ChangeLang();
    QPushButton* ActionButton(int index) const;
    QListWidget* Pages() const { return m_pages; }
    QStackedWidget* Stack() const { return m_stack; }

private:
    void Option_Load();
    bool Option_Save();
    void Fill_ListOpzioni();
    void Action(int index);
    void ChangePassword();
    void SwitchDebugTools();
    void SendErrorLog();
    // The last edited of the two distances decides whether Ok and Apply are enabled.
    void Validate(const QLineEdit* edited);
    QWidget* AddPage(int index);
    QPushButton* AddAction(QWidget* parent, int index);
    bool IsServiceCode(const QString& typed) const;
    // The widget takes its text from the message on every ChangeLang.
    template <typename W> W* Captioned(W* widget, Msg message);

    OptionsRecord& m_options;
    QString m_iniPath;
    QString m_programFolder;
    Zelk::ApplicationSettings::SecretStore& m_secrets;
    QListWidget* m_pages = nullptr;
    QStackedWidget* m_stack = nullptr;
    std::array<QLabel*, 6> m_pageTitles {};
    std::array<QPushButton*, 23> m_actions {};
    QLineEdit* m_curante = nullptr;
    std::array<QRadioButton*, 3> m_mode {};
    std::array<QRadioButton*, 2> m_language {};
    QLineEdit* m_pathQerdan = nullptr;
    QPushButton* m_browseQerdan = nullptr;
    std::array<QLineEdit*, 2> m_archivePaths {};
    QComboBox* m_dpi = nullptr;
    QComboBox* m_lineWidth = nullptr;
    QComboBox* m_pointSize = nullptr;
    QLineEdit* m_distanzaArchi = nullptr;
    QLineEdit* m_offsetCanino = nullptr;
    QLineEdit* m_oldPassword = nullptr;
    QLineEdit* m_newPassword = nullptr;
    QLineEdit* m_repeatPassword = nullptr;
    QCheckBox* m_previousVersionMessages = nullptr;
    QCheckBox* m_debugToolsBox = nullptr;
    QCheckBox* m_betaTester = nullptr;
    QLabel* m_versionReport = nullptr;
    QLabel* m_systemNote = nullptr;
    // The captions ChangeLang sets, by their message.
    std::vector<std::pair<QWidget*, Msg>> m_captions;
};

} // namespace Byx
