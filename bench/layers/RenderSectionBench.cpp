// Renders a 512 x 512 oblique section with a 20-sample slab from a 200 x 512 x 512 volume, as the
// slice views do, on one thread, and prints
// SECTION<TAB>median seconds of 5<TAB>checksum of the samples
// and the panoramic picture of a five-point arch curve at 0.2 mm per pixel into an 800 x 400 view,
// without and with a 10 mm slab:
// PANORAMIC<TAB>slab mm<TAB>median seconds of 5<TAB>strips
// The reference for the section is bench/layers/reslice_vtk.py (VTK's vtkImageReslice).
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/SlicesPane.h"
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

    // An arch in the axial view (scene points), the panoramic plane z = 0.
    auto& curve = volume.viewState.panoramicCurves.GetCurrentCurve();
    curve.controlPoints = { Zelk::Math::Point(-35, 20, 0), Zelk::Math::Point(-25, -15, 0), Zelk::Math::Point(0, -30, 0),
        Zelk::Math::Point(25, -15, 0), Zelk::Math::Point(35, 20, 0) };
    curve.planeVectorA = Vector(1, 0, 0);
    curve.planeVectorB = Vector(0, 1, 0);
    volume.viewState.imageRange[0] = 0x8000;
    volume.viewState.imageRange[1] = 0x8000 + 3000;
    Zelk::Images::ImageBuffer picture;
    if (!picture.Resize(800, 400))
        return 1;
    const float offset[2] = { 0.0f, 0.0f };
    std::vector<Zelk::Layers::SlicesPane> strips;
    for (float thickness : { 0.0f, 10.0f }) {
        volume.viewState.panoramicThickness = thickness;
        seconds.clear();
        for (int run = 0; run < 5; ++run) {
            const auto start = std::chrono::steady_clock::now();
            volume.RenderPanoramicImage(&picture, 0.2f, offset, strips);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        std::sort(seconds.begin(), seconds.end());
        std::printf("PANORAMIC\t%.0f\t%.4f\t%zu\n", double(thickness), seconds[2], strips.size());
    }
    return 0;
}
