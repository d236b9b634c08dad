// A repaint of the arch diagram's upper-arch view with both arches, their teeth and the handles over
// a 4000 x 3000 picture at zoom 0.25, 0.5 and 1: `bench-bin/byx_arch_repaint_bench`. The picture is
// scaled once when the view is shown; the repaint draws the diagram only. Target: median below 16 ms.
#include "bench/support/BenchMain.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/Byx/UcByx.h"

#include <QApplication>
#include <QCheckBox>

#include <benchmark/benchmark.h>

namespace {

// An upper arch about the axis at y 1500 with all 32 teeth of 7.5 mm at 10 pixels a millimetre.
void FillCase(Byx::ProjectRecord& record)
{
    QImage picture(4000, 3000, QImage::Format_RGB32);
    picture.fill(QColor(210, 200, 190));
    record.occ.immagineLavoroSup = picture;
    record.occ.immagineLavoroInf = picture;
    record.occ.immagineLavoroRad = picture;
    record.allinea.pxPerMm = 10.f;
    auto& occ = record.occ;
    occ.allSup = Byx::PointXYZ{3000.f, 1500.f, 0.f};
    occ.arco[1] = Byx::PointXYZ{1000.f, 700.f, 0.f};
    occ.arco[2] = Byx::PointXYZ{2500.f, 900.f, 0.f};
    occ.arco[3] = Byx::PointXYZ{1000.f, 2300.f, 0.f};
    occ.arco[4] = Byx::PointXYZ{2500.f, 2100.f, 0.f};
    occ.arco[5] = Byx::PointXYZ{300.f, 0.f, 0.f};
    occ.arco[6] = Byx::PointXYZ{-300.f, -50.f, 0.f};
    occ.curvatura = Byx::PointXYZ{300.f, 300.f, 0.f};
    occ.arcoCurvoSiNo = -1;
    occ.distanzaArchi = 1.5f;
    for (int tooth : Byx::StoredTeeth()) {
        record.dente[std::size_t(tooth)].mis = 7.5f;
        record.dente[std::size_t(tooth)].enabled = 1;
    }
}

void RepaintUpperArchView(benchmark::State& state)
{
    Byx::ProjectRecord record;
    Byx::OptionsRecord options;
    FillCase(record);
    Byx::UcByx control(record, options);
    control.resize(1200, 900);
    control.SetVistaAttiva(17);
    control.OptionBox("chkArcoAntagonista")->setChecked(true);
    control.OptionBox("chk_mostra_denti")->setChecked(true);
    control.SetPuntoSensibileAttivo(true);
    control.SetZoom(float(state.range(0)) / 100.f);
    for (auto _ : state) {
        control.Refresh();
        benchmark::DoNotOptimize(control.PuntiArco().data());
    }
    state.counters["zoom %"] = double(state.range(0));
}
BENCHMARK(RepaintUpperArchView)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

// The widgets need an application, offscreen unless a display is chosen; it ends in main, before
// the exit handlers run.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return ZelkBench::RunWithApplication<QApplication>(argc, argv);
}
