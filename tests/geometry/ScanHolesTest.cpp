// The holes in a scan where the scanner saw nothing, told apart from the open scan's rim.
#include "zelk/geometry/ScanHoles.h"

#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Zelk::Geometry::ScanHoles;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::PointD;

// A level sheet of 0.25 mm cells, 20 by 12 mm, open round its rim (64 mm), without the faces whose
// middles lie within each hole's radius of its centre.
struct Sheet {
    std::vector<WorkingFace> faces;
    std::vector<WorkingVertexD> vertices;
    struct Hole {
        double x, y, radius;
    };
    explicit Sheet(const std::vector<Hole>& holes)
    {
        const int nx = 80, ny = 48;
        const double cell = 0.25;
        for (int j = 0; j <= ny; ++j)
            for (int i = 0; i <= nx; ++i)
                vertices.emplace_back(PointD(i * cell, j * cell, 0.0));
        const auto at = [nx](int i, int j) { return static_cast<std::uint32_t>(j * (nx + 1) + i); };
        const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
            const PointD& p = vertices[a].vertex.position;
            const PointD& q = vertices[b].vertex.position;
            const PointD& r = vertices[c].vertex.position;
            const double mx = (p.x + q.x + r.x) / 3.0, my = (p.y + q.y + r.y) / 3.0;
            for (const Hole& h : holes)
                if (std::hypot(mx - h.x, my - h.y) < h.radius)
                    return;
            WorkingFace face;
            face.face.indices[0] = a;
            face.face.indices[1] = b;
            face.face.indices[2] = c;
            faces.push_back(face);
        };
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                add(at(i, j), at(i + 1, j), at(i + 1, j + 1));
                add(at(i, j), at(i + 1, j + 1), at(i, j + 1));
            }
    }
};

TEST(ScanHolesTest, EachHoleIsFoundWithItsSizeAndTheRimIsNot)
{
    const Sheet sheet({ { 5.1, 6.1, 0.6 }, { 14.0, 4.0, 1.5 } });
    std::vector<ScanHoles::Hole> holes = ScanHoles::Find(sheet.faces, sheet.vertices);
    ASSERT_EQ(holes.size(), 2u) << "the two holes, not the rim";
    std::sort(holes.begin(), holes.end(), [](const auto& a, const auto& b) { return a.middle.x < b.middle.x; });
    // Its rim runs along the cells round the faces taken, up to a cell wider than the circle.
    EXPECT_NEAR(holes[0].middle.x, 5.1, 0.15);
    EXPECT_NEAR(holes[0].middle.y, 6.1, 0.15);
    EXPECT_GE(holes[0].across, 1.2);
    EXPECT_LE(holes[0].across, 1.2 + 2.0 * 0.25 * std::sqrt(2.0));
    EXPECT_GE(holes[1].across, 3.0);

    // A hole is near a line whose point lies within reach of its rim, and the nearest is taken.
    EXPECT_EQ(ScanHoles::Near(holes, { PointD(5.1, 7.5, 0.0) }, 1.0), &holes[0]);
    EXPECT_EQ(ScanHoles::Near(holes, { PointD(5.1, 8.5, 0.0) }, 1.0), nullptr);
    EXPECT_EQ(ScanHoles::Near(holes, { PointD(5.1, 7.5, 0.0), PointD(14.0, 5.6, 0.0) }, 1.0), &holes[1]);

    // A removed face counts as none: the faces round its place are open there.
    Sheet whole({});
    EXPECT_TRUE(ScanHoles::Find(whole.faces, whole.vertices).empty());
    whole.faces[2000].removed = true;
    EXPECT_EQ(ScanHoles::Find(whole.faces, whole.vertices).size(), 1u);
}

} // namespace
