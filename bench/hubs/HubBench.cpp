// Filing the packs of the program folder, and what one forwarded query costs beside a direct call.
#include "related_projects/hubframe/HubExport.h"
#include "related_projects/hubframe/HubKinds.h"
#include "related_projects/hubframe/PluginHub.h"

#include <benchmark/benchmark.h>

namespace {

using Zelk::Hubs::PluginHub;
namespace BracketName = Zelk::Hubs::BracketName;

const std::wstring kProgramFolder = L"" ZELK_PROGRAM_FOLDER;

// Scan, load, look up and file every bracket pack beside the program, then release them.
void BM_ScanAndFileBracketPacks(benchmark::State& state)
{
    int filed = 0;
    for (auto _ : state) {
        PluginHub hub(Zelk::Hubs::GetBracketKind(), kProgramFolder);
        filed = hub.GetCount();
        benchmark::DoNotOptimize(filed);
    }
    state.counters["packs"] = filed;
}
BENCHMARK(BM_ScanAndFileBracketPacks)->Unit(benchmark::kMillisecond);

void BM_ScanAndFileWirePack(benchmark::State& state)
{
    for (auto _ : state) {
        PluginHub hub(Zelk::Hubs::GetWireKind(), kProgramFolder);
        benchmark::DoNotOptimize(hub.GetCount());
    }
}
BENCHMARK(BM_ScanAndFileWirePack)->Unit(benchmark::kMillisecond);

// A hub scans the folder and loads every pack at its first lookup (126-190 ms for 16 packs): filed
// here, before any timing, so that the lookups below time the lookup alone, whatever the number of
// iterations (with one, they timed the loading).
PluginHub& FiledHub()
{
    static PluginHub hub(Zelk::Hubs::GetBracketKind(), kProgramFolder);
    static const int filed = hub.GetCount();
    static_cast<void>(filed);
    return hub;
}

// One ordered-map lookup by number and one indirect call.
void BM_ForwardedAvailability(benchmark::State& state)
{
    PluginHub& hub = FiledHub();
    int tooth = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Zelk::Hubs::Forward<bool>(hub, BracketName::IsBracketAvalible, false, 108, tooth, 0));
        tooth = (tooth + 1) & 31;
    }
}
BENCHMARK(BM_ForwardedAvailability);

void BM_DirectAvailability(benchmark::State& state)
{
    const Zelk::Hubs::DllLib* lib = FiledHub().Find(108);
    if (!lib) {
        state.SkipWithError("bracket pack 108 not found beside the program");
        return;
    }
    const auto function = lib->Get<bool (*)(int, int, int)>(BracketName::IsBracketAvalible);
    int tooth = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(function(108, tooth, 0));
        tooth = (tooth + 1) & 31;
    }
}
BENCHMARK(BM_DirectAvailability);

void BM_ForwardedBodyPoint(benchmark::State& state)
{
    PluginHub& hub = FiledHub();
    float x = 0, y = 0, z = 0;
    unsigned index = 0;
    for (auto _ : state) {
        Zelk::Hubs::ForwardCall(hub, BracketName::GetBP, 108, 0, 0, index, &x, &y, &z);
        benchmark::DoNotOptimize(x);
        index = (index + 1) & 4095;
    }
}
BENCHMARK(BM_ForwardedBodyPoint);

} // namespace
