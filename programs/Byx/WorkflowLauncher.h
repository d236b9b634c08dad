#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QWidget;

namespace Byx {

struct OptionsRecord;
struct ProjectRecord;
class PrintWindow;
class StepWindowFrame;

// Takes the selected case through its step windows: opens the step a workflow button asks for with
// the case's database loaded, moves between the steps on their Back and Next, and brings the main
// window back when the case is closed. While a step window is open the main window is hidden.
class WorkflowLauncher : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepCount = 5;
    static constexpr int kOpenedSteps = 5;

    WorkflowLauncher(QWidget& mainWindow, ProjectRecord& record, OptionsRecord& options, QObject* parent = nullptr);
    ~WorkflowLauncher() override;

    void SetIniPath(const QString& iniPath) { m_iniPath = iniPath; }
    void SetProgramFolder(const QString& folder) { m_programFolder = folder; }
    // A step button is enabled once the case has reached its step; an old-format case (-1) opens none.
    static bool StepEnabled(int completatoAl, int step) { return step >= 0 && step <= completatoAl; }

    // The case's "Byx.mdb" (extension "mdb") or an earlier version ("0003") loaded, then the step's
    // window shown in the main window's place.
    void OpenStep(int step, const QString& extension = QStringLiteral("mdb"));
    // Asks to save the case and closes its step windows; true when the user cancelled.
    bool UnloadAll();
    // Hides every step window, shows the main window, then lets the step windows go.
    void UnloadAllForm();

    // The step window on screen; null when none is.
    StepWindowFrame* Current() const;
    StepWindowFrame* Step(int step) const;
    // The case's print window, made on first use; null until then.
    PrintWindow* Printing() const { return m_print.get(); }

    // The program's information window, for the step windows' About.
    std::function<void()> showInformation;
    // Run after the main window is back: it refills its case list.
    std::function<void()> caseClosed;

private:
    StepWindowFrame* Load(int step);
    // Leaves the shown step for another, the placement handed over.
    void MoveTo(int from, int to);
    void StepCommand(int step, int index);
    void ShowPrint();

    QWidget& m_main;
    ProjectRecord& m_record;
    OptionsRecord& m_options;
    QString m_iniPath;
    QString m_programFolder;
    std::array<QPointer<StepWindowFrame>, kStepCount> m_steps;
    bool m_closingAll = false;
    std::unique_ptr<PrintWindow> m_print;
};

} // namespace Byx
