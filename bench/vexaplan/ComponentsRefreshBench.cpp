// The refresh of every command's state runs after each command and layout signal: its cost with no
// study and with an opened study of two models.
#include "bench/support/BenchMain.h"
#include "mainwindow/MainWindow.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_ComponentsRefresh(benchmark::State& state)
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // After the release year the window would open behind the outdated-version box.
    auto& settings = Zelk::ApplicationSettings::ApplicationSettings::Instance();
    settings.FixCalendarYear(settings.GetVersionYear());
    Vexa::MainWindow window;
    if (state.range(0) != 0) {
        auto* study = new Zelk::Studies::Study(true);
        study->AddGeometry(Zelk::Geometry::MakeSharedScene());
        for (unsigned m = 0; m < 2; ++m) {
            Zelk::Geometry::Geometry* model = study->GetGeometry(m);
            // Twenty-eight teeth and two jaws, as a segmented case has.
            for (int index = 0; index < 30; ++index) {
                auto* object = new Zelk::Geometry::GeometryObject(model, false, NamedMatricesOf(model));
                ItemsOf(*model).AdoptObject(object);
                object->SetType(static_cast<unsigned>(0x1100 + index));
                object->CreateBox(Zelk::Math::Point(float(index), 0, 0), Zelk::Math::Vector(1, 0, 0),
                    Zelk::Math::Vector(0, 1, 0), Zelk::Math::Vector(0, 0, 1));
            }
        }
        window.SetCurrentStudy(study, 0);
    }
    for (auto _ : state)
        window.ComponentsChanged();
}
BENCHMARK(BM_ComponentsRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

// The application ends in main, before the exit handlers run: destroyed from one, after Qt's own
// statics had gone, it crashed.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return ZelkBench::RunWithApplication<QApplication>(argc, argv);
}
