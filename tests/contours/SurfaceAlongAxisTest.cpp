// Points put onto a generated jaw along an axis through the bucketed faces land where the search
// over the whole face list puts them: on plain, noisy and bulging crowns, along the jaw's axis,
// tilted and sideways (where the line meets the surface many times), over part of the faces.
#include "GeneratedWorkingJaw.h"

#include "zelk/contours/SurfaceAlongAxis.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Zelk::Contours::PutOntoNearestFace;
using Zelk::Contours::SurfaceAlongAxis;
using Zelk::Contours::ValueOnFace;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::VectorD;

TEST(SurfaceAlongAxisTest, PutsEveryPointWhereTheWholeListPutsIt)
{
    struct Case {
        const char* setting;
        VectorD axis;
        bool everyOtherFace; // a list of part of the faces, with a repeat and a face past the end
    };
    const Case cases[] = {
        { "plain", VectorD(0, 0, 1), false },
        { "noise 0.02 shuffled", VectorD(0, 0, -1), false },
        { "noise 0.02 shuffled", VectorD(0.2, -0.3, 0.93), true },
        { "bulging 0.6", VectorD(0, 0, 1), false },
        { "bulging 0.6", VectorD(0, 1, 0), false },
        { "bulging 0.3", VectorD(1, 0.1, 0.05), true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.setting) + (c.everyOtherFace ? ", part of the faces" : ""));
        ContourTest::WorkingJaw mesh = ContourTest::GeneratedWorkingJaw(c.setting);
        ASSERT_FALSE(mesh.faces.empty());
        mesh.faces[7].removed = true;
        mesh.faces[11].partNumber = 1;
        std::vector<unsigned> list;
        for (unsigned f = 0; f < mesh.faces.size(); f += c.everyOtherFace ? 2 : 1)
            list.push_back(f);
        if (c.everyOtherFace) {
            list.push_back(list[list.size() / 2]);
            list.push_back(static_cast<unsigned>(mesh.faces.size()) + 5);
        }
        VectorD axis = c.axis;
        axis.Normalize();
        const SurfaceAlongAxis surface(mesh.faces, mesh.vertices, list, axis);
        Zelk::Math::PointD low(1e9, 1e9, 1e9), high(-1e9, -1e9, -1e9);
        for (const auto& v : mesh.vertices) {
            const Zelk::Math::PointD& p = v.vertex.position;
            low = Zelk::Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
            high = Zelk::Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
        }
        // A lattice over and a little past the jaw's box, off the grid's own lines.
        int met = 0, points = 0;
        for (int i = -1; i <= 16; ++i)
            for (int j = -1; j <= 16; ++j)
                for (int k = 0; k <= 2; ++k) {
                    GeometryObjectPoint p;
                    p.position = Zelk::Math::Point(static_cast<float>(low.x + (high.x - low.x) * (i + 0.37) / 15.0),
                        static_cast<float>(low.y + (high.y - low.y) * (j + 0.61) / 15.0),
                        static_cast<float>(low.z + (high.z - low.z) * k / 2.0));
                    p.elementIndex = -7;
                    GeometryObjectPoint whole = p, bucketed = p;
                    const bool byList = PutOntoNearestFace(mesh.faces, mesh.vertices, list, axis, whole);
                    ASSERT_EQ(surface.Put(bucketed), byList) << i << " " << j << " " << k;
                    ++points;
                    if (!byList)
                        continue;
                    ++met;
                    ASSERT_EQ(bucketed.elementIndex, whole.elementIndex) << i << " " << j << " " << k;
                    ASSERT_EQ(bucketed.position.x, whole.position.x);
                    ASSERT_EQ(bucketed.position.y, whole.position.y);
                    ASSERT_EQ(bucketed.position.z, whole.position.z);
                }
        EXPECT_GT(met, points / 4) << "most lines meet the jaw";
        EXPECT_LT(met, points) << "some pass beside it";
    }
}

TEST(SurfaceAlongAxisTest, NoFacesPutNothing)
{
    ContourTest::WorkingJaw mesh = ContourTest::GeneratedWorkingJaw("plain");
    GeometryObjectPoint p;
    const SurfaceAlongAxis none(mesh.faces, mesh.vertices, {}, VectorD(0, 0, 1));
    EXPECT_FALSE(none.Put(p));
    const SurfaceAlongAxis pastTheEnd(mesh.faces, mesh.vertices, { static_cast<unsigned>(mesh.faces.size()) }, VectorD(0, 0, 1));
    EXPECT_FALSE(pastTheEnd.Put(p));
}

// A value a vertex, linear in space over a generated jaw, is had back exactly wherever a point is
// put onto the surface, between its face's corners; NaN for a point on no face or with too few
// values.
TEST(SurfaceAlongAxisTest, AValueOnAFaceLiesBetweenItsCorners)
{
    ContourTest::WorkingJaw mesh = ContourTest::GeneratedWorkingJaw("noise 0.02 shuffled");
    ASSERT_FALSE(mesh.faces.empty());
    const auto linear = [](const Zelk::Math::PointD& p) { return 0.3 * p.x - 0.2 * p.y + 0.7 * p.z + 1.0; };
    std::vector<double> values;
    for (const auto& v : mesh.vertices)
        values.push_back(linear(v.vertex.position));
    std::vector<unsigned> list(mesh.faces.size());
    for (unsigned f = 0; f < list.size(); ++f)
        list[f] = f;
    const SurfaceAlongAxis surface(mesh.faces, mesh.vertices, list, VectorD(0, 0, 1));
    Zelk::Math::PointD low = mesh.vertices.front().vertex.position, high = low;
    for (const auto& v : mesh.vertices) {
        const Zelk::Math::PointD& p = v.vertex.position;
        low = Zelk::Math::PointD(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Zelk::Math::PointD(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    int met = 0;
    for (int i = 0; i < 40; ++i) {
        // Across the jaw's box on a slant, off the grid's lines.
        GeometryObjectPoint p;
        p.position = Zelk::Math::Point(static_cast<float>(low.x + (high.x - low.x) * (i + 0.37) / 40.0),
            static_cast<float>(low.y + (high.y - low.y) * (i + 0.61) / 40.0), static_cast<float>(high.z + 1.0));
        if (!surface.Put(p))
            continue;
        ++met;
        EXPECT_NEAR(ValueOnFace(mesh.faces, mesh.vertices, values, p), linear(Zelk::Math::PointD(p.position)), 1e-5) << i;
    }
    EXPECT_GT(met, 10);
    GeometryObjectPoint off;
    off.elementIndex = -1;
    EXPECT_TRUE(std::isnan(ValueOnFace(mesh.faces, mesh.vertices, values, off)));
    off.elementIndex = static_cast<int>(mesh.faces.size());
    EXPECT_TRUE(std::isnan(ValueOnFace(mesh.faces, mesh.vertices, values, off)));
    off.elementIndex = 0;
    EXPECT_TRUE(std::isnan(ValueOnFace(mesh.faces, mesh.vertices, {}, off)));
}

} // namespace
