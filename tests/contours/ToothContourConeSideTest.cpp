// The root side of a crown's closing: the axis a contour gives points into the jaw, along the
// inward normals under its points; the rings and the stump still go to the root, below the border.
#include "ContourTestScene.h"

#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/BorderLayers.h"
#include "zelk/contours/MeshFaces.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

using ContourTest::Scene;
using Zelk::Contours::AddFace;
using Zelk::Contours::GenerateAdditionalLayer;
using Zelk::Contours::ToothContour;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::VectorD;
using ZelkTest::WorkingMesh;

namespace {

constexpr int kRootTooth = 5;

// A crown's cap: a flat ring of 24 at radius 4 in z = 0 fanned to a tip 2 above, the border open:
// low enough that rings bent the wrong way rise above the border.
WorkingMesh MakeCrownCap()
{
    WorkingMesh mesh;
    constexpr int kRing = 24;
    for (int k = 0; k < kRing; ++k)
        mesh.AddVertex(4.0 * std::cos(2.0 * M_PI * k / kRing), 4.0 * std::sin(2.0 * M_PI * k / kRing), 0.0);
    const unsigned tip = mesh.AddVertex(0, 0, 2);
    for (unsigned k = 0; k < kRing; ++k)
        AddFace(mesh.faces, mesh.vertices, static_cast<int>(tip), static_cast<int>(k),
            static_cast<int>((k + 1) % kRing), true);
    return mesh;
}

double HighestFrom(const WorkingMesh& mesh, std::size_t first)
{
    double z = -1e9;
    for (std::size_t v = first; v < mesh.vertices.size(); ++v)
        z = std::max(z, mesh.vertices[v].vertex.position.z);
    return z;
}

const struct {
    const char* name;
    double axisZ;
} kAxes[] = {
    { "axis out of the crown", 1.0 },
    { "axis into the jaw, as a contour's inward normals give it", -1.0 },
};

} // namespace

TEST(ToothContourConeSideTest, TheStumpAndTheRingsGoBelowTheBorderWhicheverWayTheAxisPoints)
{
    for (const auto& row : kAxes) {
        SCOPED_TRACE(row.name);
        Scene scene;
        ToothContour contour { &scene };
        scene.toothAxes[kRootTooth] = { Point(0, 0, 0), Point(0, 0, static_cast<float>(row.axisZ)) };
        std::array<GeometryObjectPoint, 4> references;
        const Point at[4] = { Point(3, 0, 0), Point(-3, 0, 0), Point(0, 3, 0), Point(0, -3, 0) };
        for (std::size_t k = 0; k < 4; ++k)
            references[k].position = at[k];
        scene.references[kRootTooth] = references;
        GeometryObjectPoint first;
        first.position = Point(4, 0, 0);
        contour.GetPoints().push_back(first);

        // Grown rings bend toward the root: every one lies below the border, none over the crown.
        WorkingMesh layered = MakeCrownCap();
        std::size_t before = layered.vertices.size();
        std::vector<unsigned> listed;
        ASSERT_TRUE(GenerateAdditionalLayer(
            layered.faces, layered.vertices, listed, VectorD(0, 0, row.axisZ), 2, 3));
        EXPECT_LT(HighestFrom(layered, before), 0.0);

        // The stump and the skirt to it: below the border by the cone size, past the tip before.
        WorkingMesh closed = MakeCrownCap();
        before = closed.vertices.size();
        ASSERT_TRUE(contour.MergeToothAndCone(closed.faces, closed.vertices, kRootTooth));
        EXPECT_LE(HighestFrom(closed, before), 1e-9);
        const double capZ = closed.vertices[before + 72].vertex.position.z;
        EXPECT_NEAR(capZ, -(scene.GetConeSize() + 1.0), 1e-6) << "the cap's centre";
    }
}
