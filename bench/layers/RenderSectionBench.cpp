// Renders a 512 x 512 oblique section with a 20-sample slab from a 200 x 512 x 512 volume, as the
// slice views do, on one thread, and prints
// SECTION<TAB>median seconds of 5<TAB>checksum of the samples
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <vector>

int main()
{
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    constexpr unsigned kSide = 512, kDepth = 200;
    Zelk::Layers::LayerContainer volume;
    for (unsigned z = 0; z < kDepth; ++z) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        if (!layer || !layer->Allocate(kSide, kSide, 16))
            return 1;
        std::vector<std::uint16_t>& samples = layer->GetSamples();
        for (unsigned y = 0; y < kSide; ++y)
            for (unsigned x = 0; x < kSide; ++x)
                samples[y * kSide + x] = std::uint16_t(0x8000 + ((x * 7 + y * 13 + z * 29) ^ (x * y)) % 3000);
    }
    volume.SetVoxelSize(0.3f, 0.3f, 0.3f);
    using Zelk::Math::Unit;
    using Zelk::Math::Vector;
    const Vector u = Unit(Vector(1.0f, 0.0f, 0.3f)), v = Unit(Vector(0.0f, 1.0f, 0.2f));
    const Vector slab = Unit(u.Cross(v)) * 6.0f; // 20 voxels: the cap of 20 samples
    const Vector axes[4] = { u, v, slab, slab };
    Zelk::Layers::Layer out;
    std::vector<double> seconds;
    std::uint64_t checksum = 0;
    for (int run = 0; run < 5; ++run) {
        const auto start = std::chrono::steady_clock::now();
        if (!volume.RenderSectionSamples(out, 512, 512, axes, 0.3f, 0.3f, Zelk::Math::Point(0, 0, 0),
                Zelk::Math::Point(0, 0, 0)))
            return 1;
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    for (std::uint16_t s : out.GetSamples())
        checksum += s;
    std::sort(seconds.begin(), seconds.end());
    std::printf("SECTION\t%.4f\t%" PRIu64 "\n", seconds[2], checksum);
    return 0;
}
