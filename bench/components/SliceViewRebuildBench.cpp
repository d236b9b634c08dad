// Rebuilds the slice view's picture of an 800 x 600 view with a 2 mm slab of a 200 x 512 x 512
// volume on one thread, offscreen, and prints
// REBUILD<TAB>median seconds of 9<TAB>grey at the view centre
// SECTION<TAB>median seconds of 9 of the section picture alone (the volume's part of the rebuild)
#include "zelk/components/volume/DICOMWidget.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Fills a synthetic 16-bit volume inside a study, hands the study to a DICOMWidget and times the
// widget's whole rebuild. It then calls RenderSectionImage directly with the widget's own scale
// and pan, so the second figure belongs to the same view as the first. Each run is timed
// separately and the middle one is printed. A failed allocation ends the program with 1.
int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable has to be
    // set before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Zelk::Utils::SetLogFilePrefix(L"/nonexistent-zelk-bench-logs/");
    constexpr unsigned kSide = 512, kDepth = 200;
    Zelk::Studies::Study study(false);
    Zelk::Layers::LayerContainer& volume = study.GetLayerContainer();
    for (unsigned z = 0; z < kDepth; ++z) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        if (!layer || !layer->Allocate(kSide, kSide, 16))
            return 1;
        std::vector<std::uint16_t>& samples = layer->GetSamples();
        // Samples stay within 0x8000 to 0x8000 + 2999 and use no random source, so every start
        // measures the same volume. For x = 1, y = 2, z = 3: 7 + 26 + 87 = 120, 120 ^ 2 = 122, and
        // the sample is 32890.
        for (unsigned y = 0; y < kSide; ++y)
            for (unsigned x = 0; x < kSide; ++x)
                samples[y * kSide + x] = std::uint16_t(0x8000 + ((x * 7 + y * 13 + z * 29) ^ (x * y)) % 3000);
    }
    volume.SetVoxelSize(0.3f, 0.3f, 0.3f);
    volume.viewState.imageRange[0] = 0x8000;
    volume.viewState.imageRange[1] = 0x8000 + 3000;
    volume.viewState.sections[2].thickness = Zelk::Math::Vector(2.0f, 2.0f, 2.0f);
    Zelk::Components::DICOMWidget view(Zelk::Math::Vector(1, 0, 0), Zelk::Math::Vector(0, 1, 0), 1.0f, nullptr, false, false);
    view.resize(800, 600);
    view.SetStudy(&study);
    std::vector<double> seconds;
    for (int run = 0; run < 9; ++run) {
        const auto start = std::chrono::steady_clock::now();
        view.RebuildImage();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // Index 4 is the median only of nine sorted runs; a different run count needs a different
    // index here and below.
    std::sort(seconds.begin(), seconds.end());
    std::printf("REBUILD\t%.4f\t%d\n", seconds[4], qRed(view.GetImage()->pixel(400, 300)));
    Zelk::Images::ImageBuffer buffer(0);
    if (!buffer.Resize(800, 600, false))
        return 1;
    std::vector<double> section;
    for (int run = 0; run < 9; ++run) {
        const auto start = std::chrono::steady_clock::now();
        volume.RenderSectionImage(buffer, Zelk::Math::Vector(1, 0, 0), Zelk::Math::Vector(0, 1, 0), view.GetViewState().scale,
            view.GetViewState().pan, 0, false);
        section.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(section.begin(), section.end());
    std::printf("SECTION\t%.4f\n", section[4]);
    return 0;
}
