// The motion appliance's arm sweep against a 300k-face jaw: 90 angles with 15 arm critical points,
// each a distance query along the appliance normal, through the jaw's grid and by the plain loop over
// every face.
#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using Zelk::Brackets::JawDistanceIndex;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

constexpr float kPi = Zelk::Math::kPiF;

// A closed ellipsoid standing in for the jaw, outward-wound, with rings x segments x 2 faces.
ToothSurface MakeJaw(int rings, int segments)
{
    ToothSurface jaw;
    jaw.vertices.reserve(std::size_t(rings) * std::size_t(segments) + 2);
    jaw.vertices.emplace_back(0.0f, 0.0f, -12.0f);
    for (int r = 1; r <= rings; ++r) {
        const float theta = kPi * float(r) / float(rings + 1);
        for (int s = 0; s < segments; ++s) {
            const float phi = 2.0f * kPi * float(s) / float(segments);
            jaw.vertices.emplace_back(30.0f * std::sin(theta) * std::cos(phi), 25.0f * std::sin(theta) * std::sin(phi),
                -12.0f * std::cos(theta));
        }
    }
    jaw.vertices.emplace_back(0.0f, 0.0f, 12.0f);
    auto ring = [segments](int r, int s) { return std::uint32_t(1 + r * segments + (s % segments)); };
    const auto last = std::uint32_t(jaw.vertices.size() - 1);
    jaw.faces.reserve(std::size_t(6) * std::size_t(rings) * std::size_t(segments));
    for (int s = 0; s < segments; ++s)
        jaw.faces.insert(jaw.faces.end(), { 0u, ring(0, s + 1), ring(0, s) });
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s)
            jaw.faces.insert(jaw.faces.end(),
                { ring(r, s), ring(r, s + 1), ring(r + 1, s + 1), ring(r + 1, s + 1), ring(r + 1, s), ring(r, s) });
    for (int s = 0; s < segments; ++s)
        jaw.faces.insert(jaw.faces.end(), { last, ring(rings - 1, s), ring(rings - 1, s + 1) });
    return jaw;
}

struct Sweep {
    JawDistanceIndex jaw;
    std::vector<Point> arm;
    Sweep()
    {
        Matrix moved; // the jaw sits where the scene has moved it
        moved.Translate(1.0f, -2.0f, 0.5f);
        jaw.AddMesh(MakeJaw(388, 387), moved);
        jaw.Build();
        for (int i = 0; i < 15; ++i)
            arm.emplace_back(33.0f, -10.0f + 1.5f * float(i), 2.0f);
    }
};

const Sweep& GetSweep()
{
    static const Sweep sweep;
    return sweep;
}

template <bool Grid>
void BM_MotionArmSweep(benchmark::State& state)
{
    const Sweep& sweep = GetSweep();
    const Vector u(-1.0f, 0.0f, 0.0f);
    for (auto _ : state) {
        int accepted = -1;
        for (int step = 0; step < 90 && accepted < 0; ++step) {
            Matrix turn;
            turn.RotateZ(-15.0f + 0.5f * float(step));
            bool rejected = false;
            for (const Point& a : sweep.arm) {
                Point hit;
                float d = 0.0f;
                const bool found = Grid ? sweep.jaw.Distance(a * turn, u, hit, d, false)
                                        : sweep.jaw.DistanceByFaceLoop(a * turn, u, hit, d, false);
                if (found && d < 0.0f) {
                    rejected = true;
                    break;
                }
            }
            // Every angle is tried: the points stay outside this stand-in jaw.
            benchmark::DoNotOptimize(rejected);
        }
        benchmark::DoNotOptimize(accepted);
    }
    state.counters["faces"] = double(sweep.jaw.GetFaceCount());
}

BENCHMARK_TEMPLATE(BM_MotionArmSweep, true)->Name("MotionArmSweep/grid")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MotionArmSweep, false)->Name("MotionArmSweep/faceLoop")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
