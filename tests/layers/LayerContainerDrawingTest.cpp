#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumeDrawing.h"
#include "zelk/layers/VolumePick.h"
#include "zelk/math/Matrix.h"

#include <gtest/gtest.h>

#include <cmath>

using Zelk::Layers::LayerContainer;
using Zelk::Layers::SectionOutlineEdge;
using Zelk::Math::Matrix;
using Zelk::Math::Point;

namespace {

void FillVolume(LayerContainer& volume, unsigned w, unsigned h, unsigned d, std::uint16_t value)
{
    for (unsigned l = 0; l < d; ++l) {
        auto* layer = volume.AddLayer();
        ASSERT_TRUE(layer->Allocate(w, h, 16));
        std::fill(layer->GetSamples().begin(), layer->GetSamples().end(), value);
    }
}

} // namespace

// An unrotated section at the centre: three rectangles exactly on the box's mid-planes, each the
// size of the box's cross section; a moved centre moves the planes with it.
TEST(LayerContainerDrawing, SectionOutlinesOnTheMidPlanes)
{
    LayerContainer volume;
    FillVolume(volume, 20, 16, 10, 0);
    volume.SetVoxelSize(0.5f, 0.25f, 0.4f);
    const float hx = 5.0f, hy = 2.0f, hz = 2.0f;
    std::vector<SectionOutlineEdge> edges;
    volume.GetSectionOutlines(false, edges);
    float length[3] = { 0, 0, 0 };
    for (const SectionOutlineEdge& e : edges) {
        // Scene points: x and z mirrored, so the mid-planes stay where they were.
        const Point* ends[2] = { &e.a, &e.b };
        for (const Point* p : ends) {
            const float onPlane = e.plane == 0 ? p->x : e.plane == 1 ? p->z : p->y;
            EXPECT_NEAR(onPlane, 0.0f, 1e-4f) << e.plane;
            const bool onBox = std::fabs(std::fabs(p->x) - hx) < 1e-4f || std::fabs(std::fabs(p->y) - hy) < 1e-4f
                || std::fabs(std::fabs(p->z) - hz) < 1e-4f;
            EXPECT_TRUE(onBox) << p->x << " " << p->y << " " << p->z;
        }
        length[e.plane] += std::sqrt((e.a.x - e.b.x) * (e.a.x - e.b.x) + (e.a.y - e.b.y) * (e.a.y - e.b.y)
            + (e.a.z - e.b.z) * (e.a.z - e.b.z));
    }
    EXPECT_NEAR(length[0], 4 * hy + 4 * hz, 1e-3f);
    EXPECT_NEAR(length[1], 4 * hx + 4 * hy, 1e-3f);
    EXPECT_NEAR(length[2], 4 * hx + 4 * hz, 1e-3f);

    volume.viewState.sections[2].center = Point(1.0f, 0.5f, -1.0f);
    volume.GetSectionOutlines(false, edges);
    for (const SectionOutlineEdge& e : edges)
        if (e.plane == 0)
            EXPECT_NEAR(e.a.x, -1.0f, 1e-4f);
        else if (e.plane == 1)
            EXPECT_NEAR(e.a.z, 1.0f, 1e-4f);
        else
            EXPECT_NEAR(e.a.y, 0.5f, 1e-4f);

    LayerContainer empty;
    empty.GetSectionOutlines(false, edges);
    EXPECT_TRUE(edges.empty());
}

// The pick finds the nearest voxel inside the volume window under the mouse, on slices across z
// when the view looks along z and across x when it is turned by 90 degrees about y.
TEST(LayerContainerDrawing, PickVolumePointAlongTheView)
{
    LayerContainer volume;
    FillVolume(volume, 16, 12, 10, 100);
    volume.SetVoxelSize(0.5f, 0.4f, 0.3f);
    volume.viewState.volumeRange[0] = 4000;
    volume.viewState.volumeRange[1] = 6000;
    const int bright[4][3] = { { 5, 7, 3 }, { 5, 7, 8 }, { 3, 2, 6 }, { 12, 2, 6 } };
    for (const auto& v : bright)
        volume.GetLayer(std::size_t(v[2]))->GetSamples()[std::size_t(v[1]) * 16 + std::size_t(v[0])] = std::uint16_t(5000 + v[0]);

    struct Case {
        const char* name;
        float turnY;
        int direction;
        int first, second; // two bright voxels on one ray
    };
    const Case cases[] = { { "along z", 0.0f, 0, 0, 1 }, { "turned about y", 90.0f, 2, 2, 3 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix rotation;
        rotation.RotateY(c.turnY);
        // Pixels of 0.1 mm around (200, 200), y down, depth growing away from the viewer.
        Matrix toScreen;
        toScreen[0] = 10;
        toScreen[5] = -10;
        toScreen[10] = -1;
        toScreen[12] = 200;
        toScreen[13] = 200;
        toScreen.Multiply(rotation);
        std::vector<Zelk::Layers::VolumeSliceQuad> stack;
        EXPECT_EQ(volume.GetVolumeSliceStack(rotation, stack), c.direction);
        const auto centre = [&](const int* v) {
            return volume.VoxelToVolumePoint(Point(float(v[0]) + 0.5f, float(v[1]) + 0.5f, float(v[2]) + 0.5f));
        };
        const Point a = centre(bright[c.first]) * toScreen, b = centre(bright[c.second]) * toScreen;
        ASSERT_NEAR(a.x, b.x, 1e-3f);
        ASSERT_NEAR(a.y, b.y, 1e-3f);
        const int* nearer = a.z < b.z ? bright[c.first] : bright[c.second];
        Zelk::Layers::VolumePick pick;
        ASSERT_TRUE(volume.PickVolumePoint(rotation, a.x, a.y, toScreen, pick));
        EXPECT_EQ(pick.value, 5000 + nearer[0]);
        const Point voxel = volume.VolumePointToVoxel(pick.point);
        EXPECT_EQ(int(std::floor(voxel.x + 1e-3f)), nearer[0]);
        EXPECT_EQ(int(std::floor(voxel.y + 1e-3f)), nearer[1]);
        EXPECT_EQ(int(std::floor(voxel.z + 1e-3f)), nearer[2]);
        // Beside the bright voxels only samples outside the window: nothing.
        EXPECT_FALSE(volume.PickVolumePoint(rotation, a.x + 15.0f, a.y + 15.0f, toScreen, pick));
    }
    LayerContainer empty;
    Zelk::Layers::VolumePick pick;
    EXPECT_FALSE(empty.PickVolumePoint(Matrix(), 0, 0, Matrix(), pick));
}
