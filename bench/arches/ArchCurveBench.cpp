// GetBoltonPoints of both jaws' curves, as the drawing and the temporary layout ask for them: fully
// measured jaws of sixteen teeth each, so each curve has eighteen control points.
#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/ArchScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <utility>

namespace {

using Zelk::Arches::ArchCurve;
using Zelk::Arches::ArchScene;
using Zelk::Math::Point;

// Teeth of both jaws along y = front - x^2 / 40, the width points side by side from the midline.
class MeasuredScene : public ArchScene {
public:
    MeasuredScene()
    {
        const float widths[8] = { 8.6f, 6.8f, 7.8f, 7.0f, 6.6f, 10.2f, 9.4f, 8.8f };
        const int starts[4] = { 8, 0, 16, 24 };
        for (int quadrant = 0; quadrant < 4; ++quadrant) {
            const float sign = quadrant % 2 == 0 ? 1.0f : -1.0f;
            const float front = quadrant < 2 ? 25.0f : 22.0f;
            float x = 0.0f;
            for (int k = 0; k < 8; ++k) {
                // Steps along x shortened by the slope, close enough to the width for a benchmark.
                const float slope = x / 20.0f;
                const float next = x + sign * widths[k] / std::sqrt(1.0f + slope * slope);
                const Point a(x, front - x * x / 40.0f, 0.0f);
                const Point b(next, front - next * next / 40.0f, 0.0f);
                m_points[starts[quadrant] + k] = { a, b };
                x = next;
            }
        }
    }
    void NotifyComponentsChanged() override {}
    void NotifyRepaint() override {}
    bool GetToothWidth(int toothId, float& width) const override
    {
        const auto found = m_points.find(toothId);
        if (found == m_points.end())
            return false;
        width = found->second.first.Distance(found->second.second);
        return true;
    }
    bool GetToothWidthPoint(int toothId, int index, Point& point) const override
    {
        const auto found = m_points.find(toothId);
        if (found == m_points.end())
            return false;
        point = index == 0 ? found->second.first : found->second.second;
        return true;
    }

private:
    std::map<int, std::pair<Point, Point>> m_points;
};

void BoltonPointsOfBothCurves(benchmark::State& state)
{
    MeasuredScene scene;
    ArchCurve upper(&scene, 8, 0);
    ArchCurve lower(&scene, 16, 24);
    upper.BuildCurve(false);
    lower.BuildCurve(false);
    if (upper.Points.size() != 18 || lower.Points.size() != 18) {
        state.SkipWithError("the curves were not built from sixteen teeth each");
        return;
    }
    for (auto _ : state) {
        const auto u = upper.GetBoltonPoints();
        const auto l = lower.GetBoltonPoints();
        benchmark::DoNotOptimize(u.size() + l.size());
    }
}
BENCHMARK(BoltonPointsOfBothCurves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
