// From the import dialog's OK to the first frame with the model in every view, in the six-view and
// in the one-view layout, for a large binary STL, against the import alone of the same file in the
// same run; each a median of three runs (or of RUNS). Run under an X server:
//   xvfb-run -a -s "-screen 0 1600x1200x24" bench-bin/vexaplan_six_view_import_bench FILE.stl [RUNS]
// (bench-bin/meshlib_load --generate FILE.stl writes a closed mesh of 2 million triangles).
#include "mainwindow/MainWindow.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/components/GLWidget.h"
#include "zelk/components/UserDialogs.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryImport.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/importers/ImportOptions.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

using Vexa::MainWindow;

// The file dialog names the file; the options dialog is accepted with its choices, as OK does,
// and the clock starts there.
class ImportDialogs : public Zelk::Components::UserDialogs {
public:
    explicit ImportDialogs(QString path) : m_path(std::move(path)) {}
    QString GetOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return m_path; }
    bool ExecDialog(QDialog*) override
    {
        okPressed.start();
        return true;
    }
    void ShowCritical(QWidget*, const QString& title, const QString& text) override
    {
        std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
        failed = true;
    }
    QElapsedTimer okPressed;
    bool failed = false;

private:
    QString m_path;
};

// Counts the views that drew a frame with the model in the scene and rendering on; the time is
// taken when the last of them has finished its frame.
class FrameWatch : public QObject {
public:
    FrameWatch(const std::vector<Zelk::Components::GLWidget*>& views, MainWindow& window, ImportDialogs& dialogs)
        : m_views(views.begin(), views.end())
        , m_window(window)
        , m_dialogs(dialogs)
    {
        for (QWidget* view : views)
            view->installEventFilter(this);
    }
    bool IsDone() const { return m_drawn.size() == m_views.size(); }
    double GetMilliseconds() const { return m_milliseconds; }
    // From OK to the start of the first view's frame with the model, and each view's frame.
    double GetFirstStart() const { return m_firstStart; }
    const std::vector<double>& GetPaints() const { return m_paints; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* view = static_cast<QWidget*>(object);
        if (event->type() != QEvent::Paint || !m_views.count(view) || m_drawn.count(view) || !HasModel())
            return false;
        view->removeEventFilter(this);
        if (m_drawn.empty())
            m_firstStart = m_dialogs.okPressed.nsecsElapsed() / 1e6;
        QElapsedTimer paint;
        paint.start();
        QCoreApplication::sendEvent(view, event);
        m_paints.push_back(paint.nsecsElapsed() / 1e6);
        m_drawn.insert(view);
        if (IsDone())
            m_milliseconds = m_dialogs.okPressed.nsecsElapsed() / 1e6;
        return true;
    }

private:
    bool HasModel() const
    {
        if (!Zelk::OpenGL::Extensions::GetInstance()->IsRenderingEnabled() || !m_window.GetStudy())
            return false;
        const Zelk::Geometry::Geometry* scene = m_window.GetStudy()->GetCurrentGeometry();
        if (!scene)
            return false;
        for (const auto* item : scene->GetObjects())
            if (const auto* object = dynamic_cast<const Zelk::Geometry::GeometryObject*>(item))
                if (object->GetFaceCount() > 0)
                    return true;
        return false;
    }

    std::set<QWidget*> m_views;
    std::set<QWidget*> m_drawn;
    MainWindow& m_window;
    ImportDialogs& m_dialogs;
    double m_milliseconds = 0.0;
    double m_firstStart = 0.0;
    std::vector<double> m_paints;
};

// Milliseconds from OK to the first frame with the model in every view of the layout; negative on
// failure.
double OkToFirstFrame(const QString& path, MainWindow::Action layoutAction, MainWindow::LayoutIndex layoutIndex)
{
    ImportDialogs dialogs(path);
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
                FrameWatch watch(layout->GetViews(), window, dialogs);
                window.GetModelImportAction(MainWindow::ModelImport)->trigger();
                QElapsedTimer limit;
                limit.start();
                while (!watch.IsDone() && !dialogs.failed && limit.elapsed() < 120000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
                if (watch.IsDone()) {
                    result = watch.GetMilliseconds();
                    std::printf("  %zu views: OK to the first frame with the model %.0f ms, of which until the first "
                                "view starts drawing %.0f ms; the frames:",
                        layout->GetViews().size(), result, watch.GetFirstStart());
                    for (double paint : watch.GetPaints())
                        std::printf(" %.0f", paint);
                    std::printf(" ms\n");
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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: vexaplan_six_view_import_bench FILE.stl [RUNS]\n");
        return 2;
    }
    QTemporaryDir scratch;
    // The program's settings and logs go to a scratch folder.
    qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("ZELK_DOCUMENTS_DIR", scratch.filePath(QStringLiteral("documents")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("LIBGL_ALWAYS_SOFTWARE"))
        qputenv("LIBGL_ALWAYS_SOFTWARE", "1");
    QApplication application(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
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
    const double import = Median(imports), sixFrame = Median(six), oneFrame = Median(one);
    std::printf("import alone %.0f ms; OK to the first frame with the model: six views %.0f ms (%.2fx the import), "
                "one view %.0f ms (%.2fx)\n",
        import, sixFrame, sixFrame / import, oneFrame, oneFrame / import);
    return 0;
}
