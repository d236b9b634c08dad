#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace Qerdan {

// The program's info: its title, version, the link to the latest changes and the update line, with
// the module icons that come up one by one as the start-up loads the working pages. The same panel
// is the start-up window and the main window's info page ("Close info" shown, icons hidden).
class QerdanInfoPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kModules = 8;

    explicit QerdanInfoPanel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Shows module icon index (0 to 7) and lets the screen show it; other numbers do nothing.
    void ShowProgress(int index);
    bool ModuleShown(int index) const;
    void SetModulesVisible(bool visible);
    // The update line; colour is 0x00BBGGRR.
    void info_aggiornamenti(const QString& text, int colour);
    QLabel* UpdateLine() const { return m_updateLine; }
    QPushButton* CloseInfo() const { return m_closeInfo; }

    // The link to the latest changes.
    std::function<void()> releaseNotes;

private:
    QLabel* m_updateLine = nullptr;
    QWidget* m_modulesPanel = nullptr;
    QLabel* m_modules[kModules] = {};
    QPushButton* m_closeInfo = nullptr;
};

} // namespace Qerdan
