// From the import dialog's OK to the first frame with the model in every view, in the six-view and
// in the one-view layout, for a large binary STL, against the import alone of the same file in the
// same run; each a median of three runs (or of RUNS). Run under an X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench-bin/vexaplan_six_view_import_bench FILE.stl [RUNS]
// (bench-bin/meshlib_load --generate FILE.stl writes a closed mesh of 2 million triangles).
#include "FirstFrameWatch.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/importers/ImportOptions.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Vexa::MainWindow;
using VexaBench::BenchDialogs;
using VexaBench::FirstFrameWatch;

// Milliseconds from OK to the first frame with the model in every view of the layout; negative on
// failure.
double OkToFirstFrame(const QString& path, MainWindow::Action layoutAction, MainWindow::LayoutIndex layoutIndex)
{
    BenchDialogs dialogs(path, false);
    Zelk::Components::UserDialogs::SetCurrent(&dialogs);
    double result = -1.0;
    {
        MainWindow window;
        window.resize(1500, 1000);
        window.show();
        if (QTest::qWaitForWindowExposed(&window)) {
            window.NewModelFileActionTrigered();
            window.GetAction(layoutAction)->trigger();
            QTest::qWait(200);
            Zelk::Components::BaseViewWidget* layout = window.GetLayout(layoutIndex);
            if (layout && window.GetCurrentLayout() == layout && !layout->GetViews().empty()) {
                FirstFrameWatch watch(window, dialogs);
                window.GetModelImportAction(MainWindow::ModelImport)->trigger();
                if (VexaBench::WaitForFirstFrames(watch, dialogs)) {
                    result = watch.GetMilliseconds();
                    VexaBench::PrintFirstFrames("OK to the first frame with the model", watch);
                }
            }
        }
    }
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    return result;
}

double ImportAlone(const QString& path)
{
    Zelk::Geometry::Geometry scene;
    QElapsedTimer timer;
    timer.start();
    if (!Zelk::Geometry::ImportGeometryObjects(scene, path.toStdWString(), Zelk::Geometry::Importers::ImportOptions(),
            nullptr, -1, std::wstring(), nullptr, false))
        return -1.0;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vexaplan_six_view_import_bench FILE.stl [RUNS]\n");
        return 2;
    }
    QTemporaryDir scratch;
    VexaBench::UseScratchEnvironment(scratch);
    QApplication application(argc, argv);
    VexaBench::SilenceProgram();
    const QString path = QString::fromLocal8Bit(argv[1]);

    std::vector<double> imports, six, one;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (int run = 0; run < runs; ++run) {
        imports.push_back(ImportAlone(path));
        six.push_back(OkToFirstFrame(path, MainWindow::Action::SixView, MainWindow::SixView));
        one.push_back(OkToFirstFrame(path, MainWindow::Action::OneView, MainWindow::OneView));
        if (imports.back() < 0 || six.back() < 0 || one.back() < 0) {
            std::fprintf(stderr, "the import or its first frame failed\n");
            return 1;
        }
    }
    const double import = VexaBench::Median(imports);
    const double sixFrame = VexaBench::Median(six), oneFrame = VexaBench::Median(one);
    std::printf("import alone %.0f ms; OK to the first frame with the model: six views %.0f ms (%.2fx the import), "
                "one view %.0f ms (%.2fx)\n",
        import, sixFrame, sixFrame / import, oneFrame, oneFrame / import);
    return 0;
}
