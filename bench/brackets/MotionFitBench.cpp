// One full fit of the motion appliance (drop, two rockings, canine step, arm sweep) on a generated
// upper right first molar, against a jaw of about 300k faces: the crowns of the quadrant and a finely
// meshed gum over them. The head's queries go through the grid of the cut's near faces and the arm's
// through the jaw's grid, or both over every face. Runs from the program folder, where the motion hub
// finds its pack.
#include "brackets/GeneratedCrown.h"

#include "zelk/brackets/JawDistanceIndex.h"
#include "zelk/brackets/Motion.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

using Zelk::Brackets::BracketSettings;
using Zelk::Brackets::JawDistanceIndex;
using Zelk::Brackets::Motion;
using Zelk::Brackets::MotionFitScene;
using Zelk::Brackets::ToothBracket;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

constexpr float kPi = Zelk::Math::kPiF;

// The gum: an outward-wound half torus over the arch, above the crowns' necks, rings x segments x 2 faces.
ToothSurface MakeGum(int rings, int segments)
{
    ToothSurface gum;
    const float radius = 30.0f, tube = 9.0f;
    gum.vertices.reserve(std::size_t(rings) * std::size_t(segments));
    for (int r = 0; r < rings; ++r) {
        const float u = 2.0f * kPi * float(r) / float(rings);
        for (int s = 0; s < segments; ++s) {
            const float v = 2.0f * kPi * float(s) / float(segments);
            const float d = radius + tube * std::cos(v);
            gum.vertices.emplace_back(d * std::cos(u), d * std::sin(u), 12.0f + 0.6f * tube * std::sin(v));
        }
    }
    const auto at = [rings, segments](int r, int s) {
        return std::uint32_t((r % rings) * segments + (s % segments));
    };
    gum.faces.reserve(std::size_t(6) * std::size_t(rings) * std::size_t(segments));
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s)
            gum.faces.insert(gum.faces.end(),
                { at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1) });
    return gum;
}

struct Fit {
    GeneratedCrown::Shape shapes[8];
    ToothSurface teeth[8];
    JawDistanceIndex jaw;
    BracketSettings picked;

    Fit()
    {
        for (int k = 0; k < 8; ++k) {
            const bool molar = k >= 5;
            GeneratedCrown::Shape shape = molar ? GeneratedCrown::Molar() : GeneratedCrown::Incisor();
            shape.halfWidth = molar ? 4.5f : 3.5f;
            shapes[k] = GeneratedCrown::OnArch(shape, 7 - k, 16, 30.0f);
            teeth[k] = GeneratedCrown::Make(shapes[k], 40, 40);
            jaw.AddMesh(teeth[k], Matrix());
        }
        jaw.AddMesh(MakeGum(400, 360), Matrix());
        jaw.Build();
        ToothBracket picker(nullptr, 5, 0);
        GeneratedCrown::PickPoints(picker, shapes[5]);
        picked = picker.GetSettings();
    }
};

const Fit& GetFit()
{
    static const Fit fit;
    return fit;
}

template <bool Grid>
void BM_MotionFullFit(benchmark::State& state)
{
    const Fit& fit = GetFit();
    JawDistanceIndex& jaw = const_cast<JawDistanceIndex&>(fit.jaw);
    jaw.SetSearchEveryFace(!Grid);
    for (auto _ : state) {
        state.PauseTiming();
        ToothBracket canine(nullptr, 2, 0);
        GeneratedCrown::PickPoints(canine, fit.shapes[2]);
        Motion motion(nullptr, 5, 0);
        motion.SetSearchEveryFace(!Grid);
        for (int i = 0; i < 4; ++i)
            motion.GetSettings().SetReferencePoint(fit.picked.referencePoints[i], i);
        motion.GetSettings().mesialDistalCenter = 0.5f;
        motion.GetSettings().frontBackCenter = 0.5f;
        MotionFitScene scene;
        scene.jaw = [&jaw]() { return &jaw; };
        scene.canine = &canine;
        scene.canineTooth = &fit.teeth[2];
        state.ResumeTiming();
        motion.SetUp(5, 4, 23, 0, true, true, &fit.teeth[5], scene);
        benchmark::DoNotOptimize(motion.GetSettings().motionValue1);
    }
    jaw.SetSearchEveryFace(false);
    state.counters["faces"] = double(fit.jaw.GetFaceCount());
}

BENCHMARK_TEMPLATE(BM_MotionFullFit, true)->Name("MotionFullFit/grid")->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_MotionFullFit, false)->Name("MotionFullFit/faceLoop")->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
