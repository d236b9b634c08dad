#pragma once

#include "programs/Qerdan/PrintWindow.h"

#include <QMainWindow>

#include <functional>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTextBrowser;

namespace Qerdan {

class AnalysisPage;
class DrawPage;
class PaintPage;
class ProjectBrowser;
class VectorCalcPage;
class WireCalcPage;
class Progetto;
class QerdanInfoPanel;
class WorkFrame;

// The program's version, shown in the title and compared by the update check.
struct QerdanVersion {
    static constexpr int kMajor = 3;
    static constexpr int kMinor = 1;
    static constexpr int kRevision = 7;
};

// The one top-level window: it shows one working page at a time, gives the program its title and
// asks before closing. The working pages are stand-ins until their windows are built; the info and
// help panels carry their buttons.
class QerdanMainWindow : public QMainWindow {
    Q_OBJECT
public:
    enum Form : int {
        kClose = 0,
        kBack = 1,
        kBrowser = 2,
        kPaint = 3,
        kDraw = 4,
        kAnalysis = 5,
        kVectorCalculator = 6,
        kWireCalculator = 7,
        kInfo = 8,
        kHelp = 9,
    };

    explicit QerdanMainWindow(QWidget* parent = nullptr);

    // The project the closing question saves and the image, drawing and analysis pages show; not
    // owned. The pages are made once, for the first project given; progress hears the module number
    // (the info panel's icons) of each page as it is made.
    void SetProject(Progetto* project, const std::function<void(int module)>& progress = {});

    // "Qerdan - " + name + " - v." + version.
    void SetCaption(const QString& name);
    static QString Caption(const QString& name);
    // Shows a working page (2 to 7, remembered as the back target), the back target (1), the info or
    // help panel (8, 9) or closes the window (0); other numbers do nothing.
    void DisplayForm(int form);
    int ShownForm() const { return m_shown; }
    int BackTarget() const { return m_back; }
    // The text of the browser's stand-in page.
    void ShowPage(const QString& text);
    QString PageText() const;
    // The image, drawing, analysis, vector or wire calculator page (forms 3 to 7); null before a project
    // is given.
    WorkFrame* Frame(int form) const;
    // The image page's own tools; null before a project is given.
    PaintPage* Paint() const { return m_paint; }
    AnalysisPage* Analysis() const { return m_analysis; }
    DrawPage* Drawing() const { return m_draw; }
    // The project browser; null before a project is given.
    ProjectBrowser* Browser() const { return m_projectBrowser; }
    VectorCalcPage* Calculator() const { return m_calculator; }
    WireCalcPage* WireCalculator() const { return m_wireCalculator; }
    // The help page reads this file each time it is shown; the start names the one beside the program.
    void SetHelpFile(const QString& path) { m_helpFile = path; }
    QTextBrowser* Help() const { return m_help; }
    // The info page: the info panel without its module icons.
    QerdanInfoPanel* InfoPanel() const { return m_info; }
    // The browser's "Program config" button.
    std::function<void()> programConfigRequested;
    // The info page's link to the latest changes.
    std::function<void()> releaseNotes;
    // The window has closed for good (the closing question answered): the program ends.
    std::function<void()> closed;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Closed(QCloseEvent* event);
    // What the print window prints for a page: its drawing and, for the analysis and the wire
    // calculator, its report.
    PrintWindow::Source PrintSource(int code, WorkFrame* frame) const;

private:
    QStackedWidget* m_pages = nullptr;
    QLabel* m_browser = nullptr;
    QerdanInfoPanel* m_info = nullptr;
    QTextBrowser* m_help = nullptr;
    QString m_helpFile;
    Progetto* m_project = nullptr;
    WorkFrame* m_frames[5] = { nullptr, nullptr, nullptr, nullptr, nullptr };
    PaintPage* m_paint = nullptr;
    AnalysisPage* m_analysis = nullptr;
    DrawPage* m_draw = nullptr;
    ProjectBrowser* m_projectBrowser = nullptr;
    VectorCalcPage* m_calculator = nullptr;
    WireCalcPage* m_wireCalculator = nullptr;
    int m_back = kBrowser;
    int m_shown = kBrowser;
};

} // namespace Qerdan
