// The vectors tab over a scene of 50 sum calculations of 10 vectors each, under an X server:
// rebuilding the tree, and a vector moved as the position window moves it, which recalculates its
// calculation. Prints
// REBUILD<TAB>median milliseconds of 21<TAB>rows
// MOVE<TAB>median milliseconds of 201
#include "zelk/components/tabs/vectors/VectorsTabWidget.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/GavartVectors.h"
#include "zelk/math/Matrix.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

double Median(std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetGeometry(0);
    Zelk::Geometry::ForceCalculations& calculations = Zelk::Geometry::GetForceCalculations(scene);
    // The scene has a hundred vector codes: ten calculations make them, and every calculation
    // lists ten of them.
    std::vector<std::uint32_t> vectors;
    for (int i = 0; i < 50; ++i) {
        Zelk::Math::GavartVectors& c = calculations.Add(QStringLiteral("calculation"), Zelk::Math::GavartVectors::Sum);
        for (int k = 0; k < 10 && i < 10; ++k) {
            Zelk::Math::Matrix at;
            at.Translate(float(k), float(i % 7), float(k % 3));
            at.RotateX(float(7 * k));
            vectors.push_back(calculations.AddVector(c, at, 50.0f + float(k))->GetType());
        }
        if (i >= 10) {
            for (int k = 0; k < 10; ++k)
                c.inputs.push_back(vectors[static_cast<std::size_t>((7 * i + k) % 100)]);
            c.Recalculate();
        }
    }
    Zelk::Components::VectorsTabWidget tab(QStringLiteral("Vectors"), nullptr, Qt::WindowFlags());
    tab.resize(400, 900);
    tab.show();
    tab.SetStudy(&study);
    std::vector<double> rebuild;
    for (int run = 0; run < 21; ++run) {
        const auto start = std::chrono::steady_clock::now();
        tab.SetStudy(&study);
        QApplication::processEvents();
        rebuild.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    int rows = 0;
    for (QTreeWidgetItemIterator it(tab.GetTree()); *it; ++it)
        ++rows;

    Zelk::Math::GavartVectors& moved = *calculations.Get(5);
    ItemsOf(scene).SelectGeometryItem(static_cast<int>(moved.inputs[4]), true, nullptr);
    std::vector<double> move;
    for (int run = 0; run < 201; ++run) {
        const float step = (run % 2) ? -0.5f : 0.5f;
        const auto start = std::chrono::steady_clock::now();
        tab.Translate(step, 0.0f, 0.0f);
        move.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    tab.SetStudy(nullptr);
    std::printf("REBUILD\t%.2f\t%d\n", Median(rebuild), rows);
    std::printf("MOVE\t%.3f\n", Median(move));
    return 0;
}
