// A process that runs the program on a study named on its command line, closes the window once the
// case is shown and its views have drawn, and leaves through the program's own exit order: the
// window and its study, the application object, then the process-wide holders such as the undo
// history. Exits with the program's code, 0 when all of that went well.
#include "support/FakeUserDialogs.h"
#include "EnglishChosen.h"
#include "ModelFileFixtures.h"

#include "application/StartUp.h"
#include "mainwindow/MainWindow.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/studies/Study.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <string>

// Mesa unloads its driver at exit, so its one-time allocations reach the leak checker from an
// unknown module that no suppression can name, as in the drawing tests; every memory access is
// still checked.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "detect_leaks=0";
}

namespace {

bool g_caseShown = false;

// Armed as the application object is made: polls for the opened case, lets the views draw a while,
// then closes the window as the user would.
void CloseOnceTheCaseIsShown()
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, [timer] {
        static int ticks = 0;
        static int shownTicks = 0;
        // Far more than a start takes: a case that never opens ends the run with its own code.
        if (++ticks > 2400) {
            timer->stop();
            std::fprintf(stderr, "the case did not open\n");
            QCoreApplication::exit(3);
            return;
        }
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<Vexa::MainWindow*>(widget);
            const Zelk::Studies::Study* study = window ? window->GetStudy() : nullptr;
            if (!window || !window->isVisible() || !study || !study->IsLoaded())
                continue;
            const Zelk::Geometry::Geometry* model = study->GetCurrentGeometry();
            if (!model || Zelk::Geometry::ItemsOf(*model).GetObjects().empty())
                continue;
            if (++shownTicks < 20)
                return;
            timer->stop();
            g_caseShown = true;
            window->close();
            return;
        }
    });
    timer->start();
}

Q_COREAPP_STARTUP_FUNCTION(CloseOnceTheCaseIsShown)

} // namespace

int main(int argc, char* argv[])
{
    // Working folders, settings and the study in a scratch folder of this run's own.
    char pattern[] = "/tmp/vexaplan-case-exit-XXXXXX";
    if (!::mkdtemp(pattern))
        return 10;
    const QString folder = QString::fromLocal8Bit(pattern);
    const QString config = folder + QStringLiteral("/config");
    if (!ModelFileFixtures::WriteEnglishChosen(config))
        return 12;
    qputenv("ZELK_DOCUMENTS_DIR", (folder + QStringLiteral("/documents")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("HOME", folder.toLocal8Bit());
    const QString study = folder + QStringLiteral("/case.vexa");
    if (!ModelFileFixtures::WriteStudyFile(study, ModelFileFixtures::Cube()))
        return 13;

    FakeUserDialogs dialogs;
    dialogs.nextAnswer = Zelk::Components::UserDialogs::Answer::No;
    dialogs.nextYes = false;
    std::string program = argc > 0 ? argv[0] : "vexaplan";
    std::string file = study.toStdString();
    char* arguments[] = { &program[0], &file[0], nullptr };
    int count = 2;
    const int code = Vexa::RunProgram(count, arguments);
    QDir(folder).removeRecursively();
    if (code == 0 && !g_caseShown) {
        std::fprintf(stderr, "the program ended before the case was shown\n");
        return 5;
    }
    return code;
}
