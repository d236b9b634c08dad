#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QPushButton;
class QTextBrowser;

namespace Older {
class IconToolButton;
}

namespace Byx {

class DebugToolsWindow;
struct ProjectRecord;

// The frame every step window of a project's workflow shares: the button bar across the top (its
// About, help and hints buttons against the right end), the tool column on the left, the work area,
// and the hints panel at the right edge whose left strip drags its width. The hints' visibility and
// width are the settings "GuidaVisualizza" and "Guidalarghezza" (twips) of [Opzioni] in "Byx.ini".
// The frame runs Save, Save as, About, the help file and the hints toggle itself; every click also
// goes out through ButtonClicked.
class StepWindowFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kDefaultHintTwips = 4500;
    static constexpr int kBarButtons[] = {0, 1, 5, 7, 11, 17, 6};
    static constexpr int kRightButtons[] = {97, 98, 99};

    StepWindowFrame(ProjectRecord& record, const QString& iniPath, const QString& programFolder, QWidget* parent = nullptr);

    // "Obrin Brylan: <step> - Rel. a.b.c_year - <surname> <name> - <case>", with " (Project finished)"
    // once the project is concluded.
    static QString StepTitle(const ProjectRecord& record, const QString& stepName);

    // command: the word of the button's icon (programs/older/CommandIcons).
    Older::IconToolButton* AddToolButton(int index, const QString& caption, const char* command);
    // The bar's or the column's button of that index; null when there is none.
    Older::IconToolButton* Button(int index) const;
    // Stacks the column's visible buttons from the top in their order, without gaps.
    void StackTools();
    QWidget* WorkArea() const { return m_main; }
    QWidget* HintPanel() const { return m_help; }
    QWidget* HintGrip() const { return m_grip; }
    QTextBrowser* HintBrowser() const { return m_browser; }

    // The step's help page of that topic in the hints panel.
    void ShowHint(const QString& topic);
    // Shows or hides the hints panel as the settings say, at their width (below 300 twips the default).
    void ApplyHintSettings();
    // Button 99: the other state, written to the settings.
    void ToggleHints();
    int HintTwips() const;
    void Deselect_All();
    // The bar's texts in the current language; button 99 as the setting says.
    void ChangeFrameLang();

    // The debug tools window the step's "Debug tools" button opened; null before the first click.
    DebugToolsWindow* DebugTools() const { return m_debugTools; }

    // Asked by the workflow before Next leaves for the following step; false keeps this one.
    virtual bool LeaveForward() { return true; }

    // Asked when the user closes the window; false keeps it open.
    std::function<bool()> closeRequested;
    // Button 5: the print window.
    std::function<void()> printRequested;
    // Button 97: the program's information window.
    std::function<void()> showInformation;

signals:
    void ButtonClicked(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The step's "Debug tools" button on the bar, hidden until the step shows it; it opens the
    // project's debug tools window.
    QPushButton* AddDebugToolsButton();
    QString IniPath() const { return m_iniPath; }
    QString ProgramFolder() const { return m_programFolder; }
    // Lays the frame out; the step lays its work area's content out after it.
    virtual void LayoutFrame();

private:
    Older::IconToolButton* AddButton(int index, QWidget* parent, const char* command);
    void FrameCommand(int index);
    // The button bar across the top, its buttons as wide as the window lets them be.
    void LayoutBar();

protected:
    ProjectRecord& m_record;

private:
    QString m_iniPath;
    QString m_programFolder;
    QWidget* m_bar = nullptr;
    QWidget* m_tools = nullptr;
    QWidget* m_main = nullptr;
    QWidget* m_help = nullptr;
    QWidget* m_grip = nullptr;
    QTextBrowser* m_browser = nullptr;
    QString m_hintTopic; // the topic the hints show, which F1 opens in the help
    DebugToolsWindow* m_debugTools = nullptr;
    std::vector<Older::IconToolButton*> m_buttons;
    std::vector<Older::IconToolButton*> m_toolButtons;
    int m_gripX = 0;
};

} // namespace Byx
