/*
 * Times a full analysis run over a scene of 21 units, and a point lookup among 200 elements. Both
 * build their data before the loop, so only the calls themselves are measured. The scene contains
 * a widget, so main creates the application before the benchmarks run.
 */
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"
#include "zelk/math/MathConstants.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;

// Twenty moving units, each with an outline of 39 points (13 anchors with their handles), and a
// passive one, on a 1600 x 1200 picture.
struct Scene {
    // Declared before the project, which takes its path on construction; the directory is also
    // destroyed after it.
    QTemporaryDir settings;
    Qerdan::Progetto project { settings.path() + QLatin1Char('/') };
    QTextEdit report;
    Older::PictureSurface pic { QSize(1600, 1200) };
    Qerdan::AnalysisContext context;

    Scene()
    {
        project.NewProject();
        // As on the analysis page: the report box keeps no undo steps and the picture lies under
        // the drawing.
        report.setUndoRedoEnabled(false);
        QImage photo(1600, 1200, QImage::Format_RGB32);
        photo.fill(qRgb(180, 150, 140));
        pic.SetBackdrop(photo);
        Qerdan::ReportWriter::SetCurrentBox(&report);
        context.scalaImmagine = 10.f;
        context.vettoriScala = 1.f;
        context.spostamentoOgg = 3.f;
        context.singleForce = context.mfAtCentre = context.mfAtBracket = true;
        for (int u = 0; u <= 20; ++u) {
            Oggetto* unit = project.Add(Oggetto::kUnit);
            unit->nome = QStringLiteral("Unit %1").arg(u);
            unit->visible = true;
            unit->lunghezzaRadice = 16.f;
            // Seven units to a row, by remainder and integer division: unit 20 falls in column 6
            // of row 2, at (1300, 900).
            const float cx = 100.f + (u % 7) * 200.f, cy = 200.f + (u / 7) * 350.f;
            unit->SetCentroResistenza(cx, cy);
            unit->SetBracket(cx + 20.f, cy - 80.f);
            Elemento* outline = unit->Add(Elemento::kCurve);
            outline->StartPoint(cx + 60.f, cy);
            // StartPoint set the anchor at angle 0, so 12 more complete the 13; a step to i = 13
            // would repeat the first.
            for (int i = 1; i < 13; ++i) {
                const double a = i * 2 * Zelk::Math::kPiTo14Places / 13;
                outline->NewPoint(static_cast<float>(cx + 60 * std::cos(a)), static_cast<float>(cy + 90 * std::sin(a)));
            }
            // Shifts run from -8 to 8 in steps of 4 and turns from -0.05 to 0.05, so a combination
            // returns only after 15 units.
            unit->traslaX = static_cast<float>((u % 5) * 4 - 8);
            unit->traslaY = -20.f;
            unit->ruota = static_cast<float>((u % 3) * 0.05 - 0.05);
            unit->forza = 80.f;
            unit->passivo = u == 20;
        }
    }
};

void AnalysisRepaint(benchmark::State& state)
{
    Scene scene;
    // The run itself: the window's throttle of one run in 0.1 s is not part of it.
    for (auto _ : state)
        scene.project.AnalizzaNow(scene.pic, scene.context, true, true);
    // Must be kept equal to the number of units the scene's loop adds.
    state.counters["units"] = 21;
}

void HitTest(benchmark::State& state)
{
    Oggetto object;
    for (int i = 0; i < 200; ++i) {
        Elemento* e = object.Add(i % 2 ? Elemento::kVector : Elemento::kLine);
        // The remainders scatter the end points the same way in every run: element 199 goes from
        // (1393, 387) to (689, 83).
        e->CreaVettore(static_cast<float>(i * 7 % 1500), static_cast<float>(i * 13 % 1100),
            static_cast<float>(i * 11 % 1500), static_cast<float>(i * 17 % 1100));
    }
    int hits = 0;
    for (auto _ : state) {
        Elemento* found = nullptr;
        // The results are summed and used after the loop, so the calls cannot be dropped as
        // unused.
        hits += object.Seleziona(777.f, 555.f, 1.f, &found);
    }
    benchmark::DoNotOptimize(hits);
}

} // namespace

BENCHMARK(AnalysisRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(HitTest)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Takes Qt's own options out of the arguments before the benchmark library reads the rest.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
