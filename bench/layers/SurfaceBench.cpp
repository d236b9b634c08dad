// The 3D object of a CBCT-sized volume: the iso-surface of a 200 x 512 x 512 phantom at full
// quality, on one thread. Prints OURS<TAB>median seconds of 3<TAB>triangles.
// VTK's figure for the same phantom and threshold: `/usr/bin/python3 bench/layers/flying_edges_vtk.py`.
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumeSurface.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

int main()
{
    constexpr int kSide = 512, kDepth = 200;
    constexpr float kVoxel = 0.3f;
    Zelk::Layers::LayerContainer volume;
    volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
    // Three balls of 25, 15 and 10 mm: the samples fall off by 1000 a millimetre from each surface.
    const float balls[3][4] = { { 0, 0, 0, 25 }, { 40, 20, 5, 15 }, { -40, -30, -10, 10 } };
    for (int l = 0; l < kDepth; ++l) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        if (!layer || !layer->Allocate(kSide, kSide, 16))
            return 1;
        std::uint16_t* samples = layer->GetSamples().data();
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                float best = -1e9f;
                for (const auto& b : balls) {
                    const float x = (c - kSide / 2) * kVoxel - b[0], y = (r - kSide / 2) * kVoxel - b[1];
                    const float z = (l - kDepth / 2) * kVoxel - b[2];
                    best = std::max(best, b[3] - std::sqrt(x * x + y * y + z * z));
                }
                samples[r * kSide + c] = std::uint16_t(std::clamp(32768.0f + 1000.0f * best, 0.0f, 65535.0f));
            }
    }
    std::vector<double> seconds;
    std::size_t triangles = 0;
    for (int run = 0; run < 3; ++run) {
        Zelk::Layers::VolumeSurface surface;
        const auto start = std::chrono::steady_clock::now();
        if (!Zelk::Layers::ExtractVolumeSurface(volume, 32768, 65535, 1, surface))
            return 2;
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        triangles = surface.triangles.size() / 3;
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("OURS\t%.3f\t%zu\n", seconds[1], triangles);
    return 0;
}
