// From choosing a study in the open dialog to the first frame with its model, in the first view and
// in every view of the layout it opens in, against the load alone of the same file in the same run;
// each a median of three runs (or of RUNS). The study holds the model of a mesh file, imported and
// saved first. Run under an X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench-bin/vexaplan_study_open_bench FILE.stl [RUNS]
// (bench-bin/meshlib_load --generate FILE.stl writes a closed mesh of 2 million triangles).
#include "FirstFrameWatch.h"

#include "mainwindow/MainWindow.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using Vexa::MainWindow;
using VexaBench::BenchDialogs;
using VexaBench::FirstFrameWatch;

bool WriteStudy(const QString& meshPath, const QString& studyPath)
{
    Zelk::Studies::Study study(true);
    study.AddGeometry(Zelk::Geometry::MakeSharedScene());
    if (!Zelk::Geometry::ImportGeometryObjects(*study.GetGeometry(0), meshPath.toStdWString(),
            Zelk::Geometry::Importers::ImportOptions(), nullptr, -1, std::wstring(), nullptr, false))
        return false;
    std::string bytes;
    if (!study.SaveStudyToBuffer(bytes))
        return false;
    QFile file(studyPath);
    return file.open(QIODevice::WriteOnly)
        && file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
}

// The load the open command runs on its worker, alone.
double LoadAlone(const QString& path)
{
    Zelk::Studies::Study study(false);
    QElapsedTimer timer;
    timer.start();
    study.SetSourceStudyFile(path.toStdWString(), nullptr);
    if (!study.Load(nullptr, 0, false))
        return -1.0;
    return timer.nsecsElapsed() / 1e6;
}

struct Opened {
    double firstView = -1.0;
    double allViews = -1.0;
};

Opened OpenToFirstFrame(const QString& path)
{
    BenchDialogs dialogs(path, true);
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    Opened result;
    {
        MainWindow window;
        window.resize(1500, 1000);
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            QTest::qWait(200);
            FirstFrameWatch watch(window, dialogs);
            window.GetAction(MainWindow::Action::OpenStudy)->trigger();
            if (VexaBench::WaitForFirstFrames(watch, dialogs)) {
                result.firstView = watch.GetFirstViewMilliseconds();
                result.allViews = watch.GetMilliseconds();
                VexaBench::PrintFirstFrames("open to the first frame with the model", watch);
            }
        }
    }
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vexaplan_study_open_bench FILE.stl [RUNS]\n");
        return 2;
    }
    QTemporaryDir scratch;
    VexaBench::UseScratchEnvironment(scratch);
    QApplication application(argc, argv);
    VexaBench::SilenceProgram();
    const QString study = scratch.filePath(QStringLiteral("model.qvs"));
    if (!WriteStudy(QString::fromLocal8Bit(argv[1]), study)) {
        std::fprintf(stderr, "the mesh could not be imported and saved as a study\n");
        return 1;
    }

    std::vector<double> loads, firsts, alls;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (int run = 0; run < runs; ++run) {
        loads.push_back(LoadAlone(study));
        const Opened opened = OpenToFirstFrame(study);
        firsts.push_back(opened.firstView);
        alls.push_back(opened.allViews);
        if (loads.back() < 0 || opened.allViews < 0) {
            std::fprintf(stderr, "the load or its first frame failed\n");
            return 1;
        }
    }
    const double load = VexaBench::Median(loads), first = VexaBench::Median(firsts), all = VexaBench::Median(alls);
    std::printf(
        "load alone %.0f ms; open to the first frame with the model: the first view %.0f ms (%.2fx the "
        "load), every view %.0f ms (%.2fx)\n",
        load, first, first / load, all, all / load);
    return 0;
}
