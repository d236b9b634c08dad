#include "support/Admesh.h"
#include "support/RecordingProgress.h"
#include "support/TempDir.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumeSurface.h"

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <string>
#include <cstring>

using Zelk::Layers::LayerContainer;
using Zelk::Layers::VolumeSurface;

namespace {

// A ball of radius 10 mm around a centre (mm from the grid's corner), as samples that fall off
// smoothly with the distance: 0x8000 exactly on the sphere.
void FillBall(LayerContainer& volume, int n, float voxel, float cx, float cy, float cz)
{
    volume.SetVoxelSize(voxel, voxel, voxel);
    for (int l = 0; l < n; ++l) {
        Zelk::Layers::Layer* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(unsigned(n), unsigned(n), 16));
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const float x = (float(c) + 0.5f) * voxel - cx, y = (float(r) + 0.5f) * voxel - cy;
                const float z = (float(l) + 0.5f) * voxel - cz;
                const float d = std::sqrt(x * x + y * y + z * z);
                layer->GetSamples()[std::size_t(r * n + c)]
                    = std::uint16_t(std::clamp(32768.0f + 1000.0f * (10.0f - d), 0.0f, 65535.0f));
            }
    }
}

QString WriteStl(const VolumeSurface& surface, const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    char header[80] = {};
    file.write(header, 80);
    const std::uint32_t count = std::uint32_t(surface.triangles.size() / 3);
    file.write(reinterpret_cast<const char*>(&count), 4);
    for (std::uint32_t t = 0; t < count; ++t) {
        float record[12] = {};
        for (int k = 0; k < 3; ++k) {
            const Zelk::Math::Point& p = surface.vertices[surface.triangles[t * 3 + std::uint32_t(k)]];
            record[3 + k * 3] = p.x;
            record[4 + k * 3] = p.y;
            record[5 + k * 3] = p.z;
        }
        file.write(reinterpret_cast<const char*>(record), sizeof(record));
        const std::uint16_t attributes = 0;
        file.write(reinterpret_cast<const char*>(&attributes), 2);
    }
    return path;
}

} // namespace

// The ball inside the volume, and the same ball cut by the volume's side: each surface is one
// closed part with the volume the samples enclose.
TEST(VolumeSurface, BallIsClosedWithItsVolume)
{
    struct Case {
        const char* name;
        float cx;
        double expected;
    };
    const double ball = 4.0 / 3.0 * M_PI * 1000.0;
    // Cut 4 mm off centre by the box face x = 0: the cap beyond it is missing.
    const double h = 10.0 - 4.0;
    const double cap = M_PI * h * h * (3 * 10.0 - h) / 3.0;
    const Case cases[] = { { "inside", 12.0f, ball }, { "cut by the box", 4.0f, ball - cap } };
    ZelkTest::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LayerContainer volume;
        FillBall(volume, 48, 0.5f, c.cx, 12.0f, 12.0f);
        VolumeSurface surface;
        ASSERT_TRUE(Zelk::Layers::ExtractVolumeSurface(volume, 32768, 65535, 1, surface));
        EXPECT_FALSE(surface.memoryFailure);
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(WriteStl(surface, dir.FilePath("ball.stl")));
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.parts, 1);
        EXPECT_EQ(report.disconnected, 0);
        EXPECT_NEAR(std::fabs(report.volume), c.expected, 0.02 * c.expected);
        // The winding points into the ball: the signed volume of the triangles is negative.
        double signedVolume = 0.0;
        for (std::size_t t = 0; t < surface.triangles.size(); t += 3) {
            const auto& a = surface.vertices[surface.triangles[t]];
            const auto& b = surface.vertices[surface.triangles[t + 1]];
            const auto& d = surface.vertices[surface.triangles[t + 2]];
            signedVolume += (a.x * (b.y * d.z - b.z * d.y) - a.y * (b.x * d.z - b.z * d.x) + a.z * (b.x * d.y - b.y * d.x)) / 6.0;
        }
        EXPECT_NEAR(-signedVolume, c.expected, 0.02 * c.expected);
    }
}

TEST(VolumeSurface, QualityAndEmptyCases)
{
    LayerContainer volume;
    FillBall(volume, 48, 0.5f, 12.0f, 12.0f, 12.0f);
    volume.viewState.volumeRange[0] = 32768;
    volume.viewState.volumeRange[1] = 65535;
    VolumeSurface fine, coarse;
    ASSERT_TRUE(volume.Create3DObject(4, fine));
    ASSERT_TRUE(volume.Create3DObject(0, coarse));
    EXPECT_GT(fine.triangles.size(), 8 * coarse.triangles.size());
    // A window that holds no sample, and a volume without slices: no surface, and not for memory.
    volume.viewState.volumeRange[0] = 65000;
    VolumeSurface none;
    EXPECT_FALSE(volume.Create3DObject(4, none));
    EXPECT_FALSE(none.memoryFailure);
    LayerContainer empty;
    EXPECT_FALSE(empty.Create3DObject(4, none));
}

namespace {

// The job's label as the window's runner would show it over the dialog.
class LabelledProgress : public ZelkTest::RecordingProgress {
public:
    void Run(const std::wstring& label) override
    {
        labels.push_back(label);
        RunStoredJob();
    }
    std::vector<std::wstring> labels;
};

} // namespace

// The build runs behind the volume's progress: under its label, one step per layer of cells from
// the first to the last, never going back.
TEST(VolumeSurface, ReportsItsStepsUnderItsLabel)
{
    LayerContainer volume;
    FillBall(volume, 24, 1.0f, 12.0f, 12.0f, 12.0f);
    volume.viewState.volumeRange[0] = 32768;
    volume.viewState.volumeRange[1] = 65535;
    LabelledProgress progress;
    volume.SetProgress(&progress);
    VolumeSurface surface;
    ASSERT_TRUE(volume.Create3DObject(4, surface));
    volume.SetProgress(nullptr);
    ASSERT_EQ(progress.labels.size(), 1u);
    EXPECT_EQ(progress.labels.front(), L"Creating 3D object");
    ASSERT_FALSE(progress.ranges.empty());
    const int layers = progress.ranges.back().second;
    EXPECT_EQ(layers, 25) << "24 layers of samples and the closing ring";
    ASSERT_GE(progress.values.size(), std::size_t(layers));
    EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));
    EXPECT_EQ(progress.values.back(), layers);
}
