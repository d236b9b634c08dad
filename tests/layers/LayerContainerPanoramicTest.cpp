#include "zelk/history/HistoryManager.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/ValueForms.h"

#include "support/SampledVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using Zelk::History::HistoryManager;
using Zelk::Images::ImageBuffer;
using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::SlicesPane;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr unsigned kW = 60, kH = 60, kD = 40;
constexpr float kVoxel = 0.5f;

double Analytic(double c, double r, double l) { return 1000.0 + 7.0 * c + 5.0 * r + 11.0 * l; }

// A 30 x 30 x 20 mm phantom; the curves are drawn in the axial view (U = x, V = y), so the panoramic
// plane is z = 0 and the picture rows run along z.
class Panoramic : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Analytic));
        volume.SetVoxelSize(kVoxel, kVoxel, kVoxel);
        volume.RecalculateMinMax();
        volume.viewState.imageRange[0] = 0;
        volume.viewState.imageRange[1] = 4095;
    }
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // Scene points: x and z are mirrored into the volume.
    void SetCurve(std::initializer_list<Point> points)
    {
        auto& curve = volume.viewState.panoramicCurves.GetCurrentCurve();
        curve.controlPoints.assign(points);
        curve.planeVectorA = Vector(1, 0, 0);
        curve.planeVectorB = Vector(0, 1, 0);
    }

    LayerContainer volume;
};

} // namespace

// A straight curve unrolls into the oblique section through the same plane.
TEST_F(Panoramic, StraightCurveIsTheObliqueSection)
{
    SetCurve({ Point(-10, 2, 0), Point(10, 2, 0) });
    volume.viewState.panoramicThickness = 2.0f;
    const float scale = 0.4f;
    ImageBuffer picture;
    ASSERT_TRUE(picture.Resize(80, 40));
    const float offset[2] = { 0.0f, 0.0f };
    std::vector<SlicesPane> strips;
    volume.RenderPanoramicImage(&picture, scale, offset, strips);
    ASSERT_FALSE(strips.empty());
    EXPECT_EQ(strips.front().x, 15); // 40 - 10 mm / 0.4

    // The curve runs along -x in the volume, the rows along z, the slab across along y.
    ImageBuffer section;
    ASSERT_TRUE(section.Resize(80, 40));
    const Vector axes[4] = { Vector(-1, 0, 0), Vector(0, 0, 1), Vector(0, 2, 0), Vector(0, 2, 0) };
    volume.RenderSection(section, axes, scale, scale, Point(0, 0, 0), Point(0, 2, 0), 0);
    const int last = strips.back().x + strips.back().width;
    int compared = 0;
    for (int row = 0; row < 40; ++row)
        for (int column = strips.front().x; column < last; ++column) {
            EXPECT_NEAR(picture.GetPixel(column, row)[0], section.GetPixel(column, row)[0], 1) << column << "," << row;
            compared += section.GetPixel(column, row)[0] > 0;
        }
    EXPECT_GT(compared, 1000);
}

TEST_F(Panoramic, StripRecords)
{
    SetCurve({ Point(-10, 0, 0), Point(10, 0, 0) });
    ImageBuffer picture;
    ASSERT_TRUE(picture.Resize(100, 20));
    const float offset[2] = { 3.0f, 2.0f };
    std::vector<SlicesPane> strips;
    volume.RenderPanoramicImage(&picture, 0.4f, offset, strips);
    ASSERT_GE(strips.size(), 19u);
    // 2.5 pixels a millimetre: 2, 3, 2, 3, ... side by side.
    for (std::size_t i = 0; i + 1 < strips.size(); ++i) {
        EXPECT_EQ(strips[i].width, i % 2 ? 3 : 2) << i;
        EXPECT_EQ(strips[i + 1].x, strips[i].x + strips[i].width);
        EXPECT_EQ(strips[i].y, 2);
        EXPECT_EQ(strips[i].height, 20);
    }
    EXPECT_EQ(strips.front().x, 50 + 3 - 25);
    // The strip centres are the midpoints of the cuts, 1 mm apart along the mirrored curve.
    EXPECT_NEAR(strips[0].centre.x, 9.5f, 1e-4);
    EXPECT_NEAR(strips[3].centre.x, 6.5f, 1e-4);

    struct Row {
        const char* name;
        float length, distance;
        std::size_t records;
    };
    // Shorter than one cut: one record from the remainder when it is at least 1 mm long.
    for (const Row& row : { Row { "1.5 mm", 1.5f, 2.0f, 1 }, Row { "0.5 mm", 0.5f, 2.0f, 0 }, Row { "single point", 0, 1, 0 } }) {
        SCOPED_TRACE(row.name);
        if (row.length > 0)
            SetCurve({ Point(0, 0, 0), Point(row.length, 0, 0) });
        else
            SetCurve({ Point(0, 0, 0) });
        volume.viewState.slicesDistance = row.distance;
        volume.RenderPanoramicImage(&picture, 0.4f, offset, strips);
        EXPECT_EQ(strips.size(), row.records);
    }
    // A stored distance of 0 still ends the walk.
    SetCurve({ Point(0, 0, 0), Point(3, 0, 0) });
    volume.viewState.slicesDistance = 0.0f;
    volume.RenderPanoramicSlices(nullptr, 1.0f, Point(), strips, 0, false);
    EXPECT_EQ(strips.size(), 29u);
}

TEST_F(Panoramic, CrossSectionGrid)
{
    SetCurve({ Point(-10, 0, 0), Point(10, 0, 0) });
    std::vector<SlicesPane> all;
    volume.RenderPanoramicSlices(nullptr, 1.0f, Point(), all, 0, false);
    ASSERT_EQ(all.size(), 19u); // cuts at 1 .. 19 mm; no partial record without a picture
    for (const SlicesPane& pane : all) {
        EXPECT_EQ(pane.width, 0);
        EXPECT_NEAR(pane.axisV.z, 1.0f, 1e-6); // rows along the plane normal
        EXPECT_NEAR(std::fabs(pane.axisU.y), 1.0f, 1e-6); // columns across the curve
    }

    volume.viewState.slicesPosition = 5;
    volume.viewState.slicesColumns = 2;
    volume.viewState.slicesRows = 2;
    volume.viewState.slicesThickness = 1.0f;
    EXPECT_NEAR(volume.GetSliceScale(400, 300), 20.0f / 150.0f, 1e-6);
    volume.viewState.slicesRows = 1;
    EXPECT_NEAR(volume.GetSliceScale(400, 300), 0.1f, 1e-6);
    volume.viewState.slicesRows = 2;

    ImageBuffer grid;
    ASSERT_TRUE(grid.Resize(60, 40));
    std::vector<SlicesPane> panes;
    volume.RenderPanoramicSlices(&grid, 0.3f, Point(), panes, 0, false);
    ASSERT_EQ(panes.size(), 4u); // the grid is full
    EXPECT_TRUE(panes[0].centre == all[5].centre);
    EXPECT_EQ(panes[3].x, 30);
    EXPECT_EQ(panes[3].y, 20);
    // Each pane is the oblique section of its record.
    ImageBuffer one;
    ASSERT_TRUE(one.Resize(30, 20));
    const Vector t = Zelk::Math::Unit(panes[3].axisU.Cross(panes[3].axisV)) * 1.0f;
    const Vector axes[4] = { panes[3].axisU, panes[3].axisV, t, t };
    volume.RenderSection(one, axes, 0.3f, 0.3f, Point(), panes[3].centre, 0);
    for (int row = 0; row < 20; ++row)
        for (int column = 0; column < 30; ++column)
            ASSERT_EQ(std::memcmp(grid.GetPixel(30 + column, 20 + row), one.GetPixel(column, row), 4), 0);

    // The panoramic view's fit scale; none without a curve.
    EXPECT_GT(volume.GetPanoramicViewScale(200, 100), 0.0f);
    SetCurve({ Point(0, 0, 0) });
    EXPECT_EQ(volume.GetPanoramicViewScale(200, 100), -1.0f);
    volume.RenderPanoramicSlices(&grid, 0.3f, Point(), panes, 0, false);
    EXPECT_TRUE(panes.empty());
}

TEST_F(Panoramic, CurveEditing)
{
    auto& points = volume.viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    const Vector u(1, 0, 0), v(0, 1, 0);
    volume.AddPanoramicPoint(Point(0, 0, 0), u, v);
    volume.AddPanoramicPoint(Point(20, 0, 0), u, v);
    volume.AddPanoramicPoint(Point(40, 0, 0), u, v);
    EXPECT_EQ(volume.viewState.slicesPosition, 19); // a 40 mm curve, 1 mm apart
    EXPECT_EQ(volume.viewState.panoramicCurves.GetCurrentCurve().toothPositions.size(), 16u);

    volume.AddPointAfterPanoramicPoint(0);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(points[1] == Point(10, 0, 0));
    volume.AddPointAfterPanoramicPoint(3);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_TRUE(points[4] == Point(40, 0, 0));
    const int steps = HistoryManager::Instance().GetUndoCount();
    volume.AddPanoramicPoint(Point(50, 0, 0), u, v); // a sixth point is refused
    volume.AddPointBeforePanoramicPoint(0);
    volume.AddPointAfterPanoramicPoint(9);
    EXPECT_EQ(points.size(), 5u);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), steps);
    HistoryManager::Instance().Undo();
    HistoryManager::Instance().Undo();
    volume.AddPointBeforePanoramicPoint(0);
    EXPECT_TRUE(points[0] == points[1]);
    volume.AddPointBeforePanoramicPoint(2);
    EXPECT_TRUE(points[2] == Point(10, 0, 0));

    // Sideways within the plane: every point by the same distance; undo restores them exactly.
    const std::vector<Point> before = points;
    // Wheel offsets of one gesture are one undo step.
    Zelk::History::Gesture wheel;
    std::uint32_t id = 0;
    {
        const Zelk::History::GestureScope scope(wheel);
        id = volume.OffsetPanoramicCurve(1.0f);
    }
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(HistoryManager::Instance().LastUndoSetHasID(int(id)));
    // The first point sits on its copy, so it has no direction and stays.
    EXPECT_TRUE(points[0] == before[0]);
    for (std::size_t k = 1; k < points.size(); ++k)
        EXPECT_NEAR(std::fabs(points[k].y - before[k].y), 1.0f, 1e-5) << k;
    const int offsetSteps = HistoryManager::Instance().GetUndoCount();
    {
        const Zelk::History::GestureScope scope(wheel);
        volume.OffsetPanoramicCurve(1.0f);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), offsetSteps);
    HistoryManager::Instance().Undo();
    ASSERT_EQ(points.size(), before.size());
    EXPECT_EQ(std::memcmp(points.data(), before.data(), before.size() * sizeof(Point)), 0);

    volume.MovePanoramicPoint(1, Vector(0, 3, 0));
    EXPECT_NEAR(points[1].y, before[1].y + 3, 1e-6);
    volume.MovePanoramicPoint(7, Vector(0, 3, 0));

    volume.RemoveAllPanoramicPoints(nullptr);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(volume.viewState.slicesPosition, 0);
    EXPECT_EQ(volume.OffsetPanoramicCurve(1.0f), 0u);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(points.size(), before.size());

    // Re-centring after an edit: a 1.5 mm curve starts the grid at 0.
    volume.RemoveAllPanoramicPoints(nullptr);
    volume.AddPanoramicPoint(Point(0, 0, 0), u, v);
    volume.AddPanoramicPoint(Point(1.5f, 0, 0), u, v);
    EXPECT_EQ(volume.viewState.slicesPosition, 0);
}
