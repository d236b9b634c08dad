// The analysis tab on a scene with all 148 tooth measurements measured, shown under an X server
// (run it with xvfb-run), and prints
// REFRESH<TAB>median seconds of 31 full refreshes, each after the measured tooth moved on
// STEADY<TAB>median seconds of 31 full refreshes of an unchanged scene
// REPORT<TAB>median seconds of 3 comparison reports of a study of 10 such models
#include "zelk/components/tabs/analysis/AnalisysTabWidget.h"
#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"
#include "support/SceneParameters.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Answers the report's file question and its boxes without a window: where no program opens PDF
// files, the report's "written to" box would wait for a click for ever. A failure is kept.
class ReportFile : public Zelk::Components::UserDialogs {
public:
    QString path;
    QString failure;
    QString GetSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return path; }
    void ShowInformation(QWidget*, const QString&, const QString&) override { }
    void ShowCritical(QWidget*, const QString& title, const QString& text) override { failure = title + QStringLiteral(": ") + text; }
};

// Stands in for the desktop's viewer of the finished report.
class Viewer : public QObject {
    Q_OBJECT
public slots:
    void Show(const QUrl&) { }
};

void MeasureAll(Zelk::Geometry::Geometry& scene)
{
    for (int id = 0; id < 148; ++id) {
        auto m = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        m->GetPoints()[0].defined = m->GetPoints()[1].defined = true;
        m->GetPoints()[1].point.position = Zelk::Math::Point(5.0f + float(id % 7), 0, 0);
        MeasuringOf(scene).GetToothMeasurements()[id] = m;
    }
}

double Median(int runs, const std::function<void(int)>& work)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        work(run);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetCurrentGeometry();
    MeasureAll(scene);
    Zelk::Components::AnalisysTabWidget tab(QStringLiteral("Analysis"), nullptr, Qt::WindowFlags());
    tab.resize(320, 900);
    tab.show();
    QApplication::processEvents();
    tab.SetStudy(&study);
    SceneTest::ArrangePickTool(scene, Zelk::Geometry::PickTool::ToothMeasurement);
    const double refresh = Median(31, [&](int run) {
        SceneTest::EditParameters(scene, [&](auto& p) { p.toothMeasurementId = run % 32; });
        tab.SetStudy(&study);
    });
    const double steady = Median(31, [&](int) { tab.SetStudy(&study); });
    std::printf("REFRESH\t%.5f\nSTEADY\t%.5f\n", refresh, steady);

    for (int k = 1; k < 10; ++k) {
        auto model = Zelk::Geometry::MakeSharedScene();
        MeasureAll(*model);
        study.AddGeometry(model);
    }
    QTemporaryDir dir;
    ReportFile file;
    file.path = QDir(dir.path()).filePath(QStringLiteral("report.pdf"));
    Zelk::Components::UserDialogs::SetCurrent(&file);
    // The finished report is not shown.
    Viewer viewer;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &viewer, "Show");
    const double report = Median(3, [&](int) { tab.GetJuxtapositionButton()->click(); });
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    Zelk::Components::UserDialogs::SetCurrent(nullptr);
    if (!file.failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(file.failure));
        return 1;
    }
    std::printf("REPORT\t%.4f\t%lld bytes\n", report, static_cast<long long>(QFileInfo(file.path).size()));
    return 0;
}

#include "AnalysisTabBench.moc"
