// What the first-frame benchmarks share: the user's answers to the dialogs, and a watch on the views
// of the window's current layout that times their first frames with a model in the scene.
#pragma once

#include "zelk/components/tabframe/UserDialogs.h"

#include <QElapsedTimer>
#include <QObject>

#include <set>
#include <vector>

class QImage;
class QTemporaryDir;

namespace Vexa {
class MainWindow;
}

namespace VexaBench {

// The file dialog names the file and the options dialog is accepted with its choices, as OK does.
// The clock starts at OK, or when the file is named for a command that asks nothing else.
class BenchDialogs : public Zelk::Components::UserDialogs {
public:
    BenchDialogs(QString path, bool startAtFile);
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override;
    bool ExecDialog(QDialog*) override;
    void ShowCritical(QWidget*, const QString& title, const QString& text) override;

    QElapsedTimer started;
    bool failed = false;

private:
    QString m_path;
    bool m_startAtFile;
};

// Times, from the dialogs' clock, the frames the current layout's views draw with a model in the
// scene and rendering on, that the screen then shows; each view counts once.
class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(Vexa::MainWindow& window, BenchDialogs& dialogs);
    ~FirstFrameWatch() override;
    bool IsDone() const { return m_total > 0 && m_drawn.size() == m_total; }
    // Until the last view has finished its frame, and until the first one has.
    double GetMilliseconds() const { return m_milliseconds; }
    double GetFirstViewMilliseconds() const { return m_firstView; }
    // Until the first view starts drawing, and each view's frame.
    double GetFirstStart() const { return m_firstStart; }
    const std::vector<double>& GetPaints() const { return m_paints; }
    std::size_t GetViewCount() const { return m_total; }
    // Frames drawn with the model that the screen did not show.
    std::size_t GetUnseenFrames() const { return m_unseen; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool HasModel() const;
    static bool ShowsModel(const QImage& before, const QImage& after);
    // Milliseconds on the dialogs' clock, less the time spent looking at the screen.
    double Elapsed() const;

    Vexa::MainWindow& m_window;
    BenchDialogs& m_dialogs;
    std::set<QObject*> m_drawn;
    std::size_t m_total = 0;
    double m_milliseconds = 0.0;
    double m_firstView = 0.0;
    double m_firstStart = 0.0;
    std::vector<double> m_paints;
    std::size_t m_unseen = 0;
    double m_checking = 0.0;
};

// Runs events until the watch is done, the dialogs report a failure or two minutes pass.
bool WaitForFirstFrames(const FirstFrameWatch& watch, const BenchDialogs& dialogs);

// Prints the watch's figures under a label.
void PrintFirstFrames(const char* label, const FirstFrameWatch& watch);

// Before the application is made: the program's settings and documents go to the scratch folder, and
// it draws with the software renderer unless another is asked for.
void UseScratchEnvironment(const QTemporaryDir& scratch);
// After the application is made: no log files, no messages, no outdated-version box.
void SilenceProgram();

double Median(std::vector<double> values);

} // namespace VexaBench
