/*
 * Checks how a volume places, moves and cuts its section planes, and how a mouse position is
 * traced back to a voxel. A fixture fills a small volume with samples computed from column, row
 * and layer, so the expected value of a picked position can be worked out by formula. The section
 * test changes the entries of viewState.sections through the volume's methods and takes changes
 * back through the history, a single object for the whole process that the fixture empties around
 * each test. The picking tests pass triangles whose corners carry both a scene position and a
 * voxel index, and compare the picked value with the formula.
 */
#include "zelk/history/HistoryManager.h"
#include "zelk/history/Gesture.h"
#include "zelk/history/commands/HistoryCommandLayerContainer.h"
#include "zelk/layers/Layer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumePick.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/IndexedTriangle.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/SliceUtils.h"

#include "support/SampledVolume.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using Zelk::History::HistoryManager;
using Zelk::Layers::Layer;
using Zelk::Layers::LayerContainer;
using Zelk::Layers::VolumePick;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr unsigned kW = 10, kH = 8, kD = 6;

// Within one layer no two voxels share a value: 3c = 11r would need columns 11 apart, and there
// are only 10. Across layers they can, since 5 columns and 2 rows add 15 + 22 = 37, the same as
// one layer, so a matching value identifies a voxel only once its layer is known.
double Analytic(double c, double r, double l) { return 2000.0 + 3.0 * c + 11.0 * r + 37.0 * l; }

class Sections : public ::testing::Test {
protected:
    void SetUp() override
    {
        LayerContainer::SetCommandFactory(&Zelk::History::Layers::HistoryCommandLayerContainer::Make);
        HistoryManager::Instance().Clear();
        ASSERT_TRUE(ZelkTest::AddSampledLayers(volume, kW, kH, kD, Analytic));
        volume.SetVoxelSize(0.3f, 0.4f, 0.5f);
        volume.RecalculateMinMax();
        // Samples run from 2000 to 2000 + 27 + 77 + 185 = 2289. The full 16-bit window holds them
        // all, so a pick is refused for its value only where a test narrows the window.
        volume.viewState.volumeRange[0] = 0;
        volume.viewState.volumeRange[1] = 0xFFFF;
    }
    // Commands are given the volume's address, and gtest destroys the fixture after TearDown, so
    // the history has to drop them here while the volume still exists.
    void TearDown() override { HistoryManager::Instance().Clear(); }

    // The scene point of a voxel position (fractional indices).
    Point Scene(float c, float r, float l) const
    {
        // Indices count from a corner, millimetres from the centre of the volume. For (7.5, 2.5,
        // 3) the volume point is (0.75, -0.6, 0), and mirroring x and z turns it into the scene
        // point (-0.75, -0.6, 0).
        Point p = volume.VoxelToVolumePoint(Point(c, r, l));
        Zelk::Utils::MirrorPoint(p);
        return p;
    }

    LayerContainer volume;
};

} // namespace

TEST_F(Sections, MovesTurnsAndScales)
{
    const Vector u(1, 0, 0), v(0, 1, 0);
    // Three voxel steps across z move the centre by 1.5 mm; the step is one undo step, and so is a
    // further step of the same gesture.
    Zelk::History::Gesture wheel;
    {
        const Zelk::History::GestureScope scope(wheel);
        EXPECT_NE(volume.MoveSection(u, v, 3, 1.0f, false), 0u);
        EXPECT_NEAR(volume.viewState.sections[2].center.z, 1.5f, 1e-6);
        // The centre is now at 2.0 mm. The single Undo below must bring it to 0 and not to 1.5,
        // which shows that the merged step kept the state from before the first move.
        volume.MoveSection(u, v, 1, 1.0f, false);
    }
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 1);
    HistoryManager::Instance().Undo();
    EXPECT_EQ(volume.viewState.sections[2].center.z, 0.0f);

    // The panoramic flag picks the current jaw's section.
    volume.viewState.panoramicCurves.SwitchJaw(1);
    // The direction of travel is the cross product of the two view axes. x cross z is -y, so two
    // steps of the 0.4 mm row height end at -0.8.
    volume.MoveSection(Vector(1, 0, 0), Vector(0, 0, 1), 2, 1.0f, true);
    EXPECT_NEAR(volume.viewState.sections[1].center.y, -0.8f, 1e-6);

    volume.RotateSectionInPlane(u, v, Point(0, 0, 90), nullptr, false);
    EXPECT_NEAR(volume.viewState.sections[2].rotation.z, 90.0f, 1e-3);
    EXPECT_NEAR(volume.viewState.sections[2].viewRotation[2], 90.0f, 1e-6);
    // GetSectionMatrix changes the axes passed to it, so it works on copies and u and v stay
    // usable for the calls below.
    Vector ru = u, rv = v;
    Matrix m;
    volume.GetSectionMatrix(m, ru, rv, false);
    EXPECT_NEAR(ru.x, 1.0f, 1e-5); // the view turn and the section turn cancel
    HistoryManager::Instance().Undo();
    EXPECT_EQ(volume.viewState.sections[2].rotation.z, 0.0f);

    // The volume is 3 x 3.2 x 3 mm: a 30 x 30 view shows 0.1 mm a pixel (3.2 truncates to 3).
    EXPECT_NEAR(volume.GetSectionScale(30, 30, u, v, false), 0.1f, 1e-6);
    EXPECT_NEAR(volume.GetSectionScale(0, 0, u, v, false), 3.0f, 1e-6); // not laid out yet: one pixel

    // At 0.4 mm a pixel the centre's x and y become 1.2 / 0.4 = 3 and -0.8 / 0.4 = -2.
    // GetSectionPoint goes the other way and takes the missing z, 2.0, from the section's own
    // centre.
    volume.viewState.sections[2].center = Point(1.2f, -0.8f, 2.0f);
    Point out;
    volume.GetSectionViewPosition(out, u, v, 0.4f, false);
    EXPECT_NEAR(out.x, 3.0f, 1e-5);
    EXPECT_NEAR(out.y, -2.0f, 1e-5);
    volume.GetSectionPoint(out, u, v, 3.0f, -2.0f, 0.4f, false);
    EXPECT_TRUE(out == Point(1.2f, -0.8f, 2.0f));
    volume.GetSectionCentre(out, 2.0f, false);
    EXPECT_TRUE(out == Point(0.6f, -0.4f, 1.0f));

    // Along the view normal only; the in-plane position stays.
    volume.MoveSectionBy(4.0f, u, v, -1, false);
    EXPECT_NEAR(volume.viewState.sections[2].center.x, 1.2f, 1e-6);
    EXPECT_NEAR(std::fabs(volume.viewState.sections[2].center.z), 4.0f, 1e-5);
    EXPECT_NEAR(std::fabs(volume.GetSectionDistance(u, Vector(0, 0, 1), false)), 1.0, 1e-9); // the x of the centre, rounded

    volume.CopyFreeSectionTo(0);
    EXPECT_TRUE(volume.viewState.sections[0].center == volume.viewState.sections[2].center);
    HistoryManager::Instance().Undo();
    EXPECT_TRUE(volume.viewState.sections[0].center == Point(0, 0, 0));
}

TEST_F(Sections, EmptyVolumeRecordsNothing)
{
    LayerContainer empty;
    const Vector u(1, 0, 0), v(0, 1, 0);
    EXPECT_EQ(empty.GetSectionScale(100, 100, u, v, false), -1.0f);
    EXPECT_EQ(empty.MoveSection(u, v, 3, 1.0f, false), 0u);
    // Starts away from zero to show that an empty volume writes the origin into the result and
    // doesn't leave the caller's value in place.
    Point out(5, 5, 5);
    empty.GetSectionPoint(out, u, v, 3, 4, 1.0f, false);
    EXPECT_TRUE(out == Point(0, 0, 0));
    empty.SetSectionCenterFromView(u, v, 10, 10, 1.0f, nullptr, false);
    EXPECT_EQ(HistoryManager::Instance().GetUndoCount(), 0);
    EXPECT_EQ(empty.GetSectionDistance(u, v, false), 0.0);
}

TEST_F(Sections, BoxAndClipping)
{
    Zelk::Math::BoundingBox box;
    volume.GetBoundingBox(box, Matrix());
    EXPECT_NEAR(box.min.x, -1.5f, 1e-6);
    EXPECT_NEAR(box.max.y, 1.6f, 1e-6);
    EXPECT_NEAR(box.max.z, 1.5f, 1e-6);
    Matrix moved;
    moved.Translate(10, 0, 0);
    volume.GetBoundingBox(box, moved);
    EXPECT_NEAR(box.min.x, 8.5f, 1e-5);

    using Zelk::Math::IndexedTriangle;
    const std::vector<IndexedTriangle> in = {
        IndexedTriangle(Point(0, 0, 1), Point(1, 0, 1), Point(0, 1, 1), 0, 1, 2), // above
        IndexedTriangle(Point(0, 0, -1), Point(1, 0, -1), Point(0, 1, -1), 0, 1, 2), // below
        IndexedTriangle(Point(0, 0, -1), Point(1, 0, 1), Point(0, 1, 1), 0, 1, 2), // crossing, one corner below
    };
    // The side the normal points to is kept. The first triangle passes whole, the second is
    // dropped, and the third loses one corner, which leaves a four-sided piece that becomes two
    // triangles: 1 + 0 + 2 = 3.
    Zelk::Math::Plane plane;
    plane.SetByPointAndNormal(Point(0, 0, 0), Vector(0, 0, 1));
    Zelk::Math::EdgeVertexMap table(4);
    // Holds a triangle beforehand, so the count of 3 also proves that ClipTriangles clears its
    // output first.
    std::vector<IndexedTriangle> out = { IndexedTriangle() };
    LayerContainer::ClipTriangles(out, in, plane, table);
    ASSERT_EQ(out.size(), 3u);
    for (const IndexedTriangle& t : out)
        for (const Point& p : { t.p0, t.p1, t.p2 })
            EXPECT_GE(p.z, -1e-6f);
    // Ids start at the 4 given to the table, and the crossing triangle has two cut edges, each
    // needing one new vertex: 4 + 2 = 6.
    EXPECT_EQ(table.GetNextId(), 6);
}

// A slice drawn in the 3D view in scene coordinates, seen along z: picking finds the voxel under
// the mouse, and the same voxel is what the brush rule and the density read-out name.
TEST_F(Sections, PickOnSliceQuadAndOneMapping)
{
    const Matrix identity;
    for (unsigned l = 1; l < kD; l += 2) {
        const float z = float(l);
        const Point model[4] = { Scene(0, 0, z), Scene(kW, 0, z), Scene(kW, kH, z), Scene(0, kH, z) };
        const Point index[4] = { Point(0, 0, z), Point(kW, 0, z), Point(kW, kH, z), Point(0, kH, z) };
        for (unsigned r = 0; r < kH; ++r)
            for (unsigned c = 0; c < kW; ++c) {
                const Point centre = Scene(c + 0.5f, r + 0.5f, z);
                VolumePick pick;
                float depth = 1e9f;
                // The quad is split along the diagonal from corner 0 to corner 2. Positions and
                // indices must be split in the same corner order, or the picked index would belong
                // to another place.
                const Point first[3] = { model[0], model[1], model[2] }, second[3] = { model[2], model[3], model[0] };
                const Point firstIndex[3] = { index[0], index[1], index[2] }, secondIndex[3] = { index[2], index[3], index[0] };
                const bool hit = volume.PickOnSliceQuad(centre.x, centre.y, depth, identity, identity, first, firstIndex, pick)
                    && depth < 1e9f;
                const bool hit2 = !hit
                    && volume.PickOnSliceQuad(centre.x, centre.y, depth, identity, identity, second, secondIndex, pick)
                    && depth < 1e9f;
                ASSERT_TRUE(hit || hit2) << c << "," << r << "," << l;
                EXPECT_EQ(pick.value, Analytic(c, r, l));
                // The brush's rule for a scene point names the same voxel.
                const int column = int(float(kW / 2) - pick.point.x / 0.3f);
                // y is not mirrored, so the row adds where the column subtracts. For voxel column
                // 7 and row 2 the scene point is (-0.75, -0.6): 5 + 2.5 = 7.5 gives 7, and -1.5 +
                // 4 = 2.5 gives 2.
                const int row = int(pick.point.y / 0.4f + float(kH / 2));
                EXPECT_EQ(column, int(c));
                EXPECT_EQ(row, int(r));
                std::uint16_t density = 0;
                ASSERT_TRUE(volume.GetValueAt(column, row, int(l), density));
                EXPECT_EQ(density, pick.value);
            }
    }
}

TEST_F(Sections, PickOnSliceQuadCases)
{
    const Point model[3] = { Point(0, 0, 5), Point(10, 0, 5), Point(0, 10, 5) };
    const Point index[3] = { Point(0, 0, 2), Point(kW, 0, 2), Point(0, kH, 2) };
    // Corners 1 and 2 change places in both arrays, which reverses the winding but leaves each
    // position with its index, so the same voxel is expected from either side.
    const Point backwards[3] = { model[0], model[2], model[1] };
    const Point backwardsIndex[3] = { index[0], index[2], index[1] };
    // The two outcomes differ on purpose: result says that a visible voxel lies under the mouse,
    // picked that it was also nearer than the depth passed in. With depth 4 in front of the
    // triangle at 5, the call returns true but leaves pick and depth alone.
    struct Row {
        const char* name;
        float x, y, depth;
        std::function<void(LayerContainer&)> setUp;
        bool winding; // true: as drawn, false: the other way round
        bool result, picked;
    };
    const Matrix identity;
    const std::vector<Row> rows = {
        { "inside", 2.5f, 2.5f, 100.0f, nullptr, true, true, true },
        { "seen from behind", 2.5f, 2.5f, 100.0f, nullptr, false, true, true },
        { "outside the rectangle", 11.0f, 2.5f, 100.0f, nullptr, true, false, false },
        { "in the rectangle, outside the triangle", 9.0f, 9.0f, 100.0f, nullptr, true, false, false },
        { "something nearer already", 2.5f, 2.5f, 4.0f, nullptr, true, true, false },
        { "outside the volume window", 2.5f, 2.5f, 100.0f,
            [](LayerContainer& v) { v.viewState.volumeRange[1] = 100; }, true, false, false },
        { "clipped away", 2.5f, 2.5f, 100.0f,
            [](LayerContainer& v) { v.SetClipPlane(true, Point(5, 0, 0), Vector(1, 0, 0)); }, true, false, false },
        { "kept by the clip plane", 7.5f, 1.0f, 100.0f,
            [](LayerContainer& v) { v.SetClipPlane(true, Point(5, 0, 0), Vector(1, 0, 0)); }, true, true, true },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All rows share one volume, so the window and clip plane of the row before have to be
        // undone first; an upper limit of 100 left in place would hide each sample from the rows
        // that follow.
        volume.viewState.volumeRange[1] = 0xFFFF;
        volume.SetClipPlane(false, Point(), Vector());
        if (row.setUp)
            row.setUp(volume);
        VolumePick pick;
        pick.value = 7;
        float depth = row.depth;
        const bool result = volume.PickOnSliceQuad(row.x, row.y, depth, identity, identity,
            row.winding ? model : backwards, row.winding ? index : backwardsIndex, pick);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(depth, row.picked ? 5.0f : row.depth);
        if (row.picked) {
            // The triangle's 10 units span all 10 columns and 8 rows. (2.5, 2.5) is column 2, row
            // 2 of layer 2, with the value 2000 + 6 + 22 + 74 = 2102.
            const int c = int(row.x / 10 * kW), r = int(row.y / 10 * kH);
            EXPECT_EQ(pick.value, Analytic(c, r, 2));
            EXPECT_TRUE(pick.point == Point(row.x, row.y, 5));
        } else {
            EXPECT_EQ(pick.value, 7);
        }
    }
    volume.SetClipPlane(false, Point(), Vector());
}
