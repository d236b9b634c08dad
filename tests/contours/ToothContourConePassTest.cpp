#include "ConePass.h"
#include "ContourTestScene.h"
#include "JawClipping.h"
#include "WorkingMeshChecks.h"

#include "zelk/contours/BorderLoops.h"
#include "zelk/contours/ToothContour.h"

#include "support/Admesh.h"
#include "support/InsideInPlan.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

using ContourTest::ConePass;
using ContourTest::Crown;
using Zelk::Contours::FindBorderLoop;
using Zelk::Contours::ToothContour;

TEST(ToothContourConePassTest, CrownsOfAGeneratedJawBecomeClosedTeeth)
{
    // The lower jaw of 14 crowns, 45 to 35 along the arch: incisors, canines, premolars, molars.
    const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(14, 0.3);
    ContourTest::Scene scene;
    ContourTest::AddArchContours(scene, jaw);
    ConePass pass(scene, jaw);
    ASSERT_TRUE(pass.Clip());
    ASSERT_EQ(pass.GetCrowns().size(), 14u);
    pass.Trim();
    pass.FindSides();
    std::size_t sideLoops = 0, sidePlanes = 0;
    for (const Crown& crown : pass.GetCrowns()) {
        const ToothContour& contour = *scene.contours.at(crown.tooth);
        sideLoops += !const_cast<ToothContour&>(contour).GetLeftSideLoop().empty();
        sideLoops += !const_cast<ToothContour&>(contour).GetRightSideLoop().empty();
        sidePlanes += contour.GetLeftSidePlane() != nullptr;
    }
    // Neighbouring crowns touch: most have side loops, and planes between them.
    EXPECT_GT(sideLoops, 14u);
    EXPECT_GT(sidePlanes, 6u);

    pass.Close(false);
    ZelkTest::TempDir dir;
    std::set<int> kinds;
    for (const Crown& crown : pass.GetCrowns()) {
        SCOPED_TRACE(ToothContour::GetFdiNumber(static_cast<unsigned>(crown.tooth)));
        EXPECT_FALSE(crown.failures.merge);
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(crown.faces);
        EXPECT_EQ(counts.border, 0u);
        EXPECT_EQ(counts.overused, 0u);
        const QString path = dir.Path() + QStringLiteral("/tooth.stl");
        ASSERT_TRUE(ContourTest::WriteBinaryStl(path, crown.faces, crown.vertices));
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.disconnected, 0);
        EXPECT_EQ(report.parts, 1);
        kinds.insert(ToothContour::GetFdiNumber(static_cast<unsigned>(crown.tooth)) % 10);
    }
    EXPECT_EQ(kinds, (std::set<int> { 1, 2, 3, 4, 5, 6, 7 }));

    // A tooth without an axis: its merge fails and is reported; the crown stays open, without a
    // stump or skirt.
    ContourTest::Scene other;
    ContourTest::AddArchContours(other, jaw);
    ConePass broken(other, jaw);
    ASSERT_TRUE(broken.Clip());
    broken.Trim();
    broken.FindSides();
    other.toothAxes.erase(broken.GetCrowns()[3].tooth);
    broken.Close(false);
    for (std::size_t c = 0; c < broken.GetCrowns().size(); ++c) {
        const Crown& crown = broken.GetCrowns()[c];
        EXPECT_EQ(crown.failures.merge, c == 3);
        EXPECT_EQ(ContourTest::CountEdges(crown.faces).border > 0, c == 3);
    }
}

// A side loop whose ends meet spans no plane to grow its side toward: the fill fails and is
// reported, and the cone still closes the crown whole.
TEST(ToothContourConePassTest, ACrownWhoseSideCannotBeFilledIsClosedAllTheSame)
{
    const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(6, 0.3);
    ContourTest::Scene scene;
    ContourTest::AddArchContours(scene, jaw);
    ConePass pass(scene, jaw);
    ASSERT_TRUE(pass.Clip());
    pass.Trim();
    pass.FindSides();
    Crown& crown = pass.GetCrowns()[3];
    ToothContour& contour = *scene.contours.at(crown.tooth);

    // The whole border but its shortest edge, with no plane where the crown meets its neighbour.
    std::vector<Zelk::Geometry::Edge> border;
    ASSERT_TRUE(FindBorderLoop(crown.faces, crown.vertices, border));
    const auto length = [&](const Zelk::Geometry::Edge& e) {
        return crown.vertices[static_cast<std::size_t>(e.vertices.first)].vertex.position.Distance(
            crown.vertices[static_cast<std::size_t>(e.vertices.second)].vertex.position);
    };
    std::size_t shortest = 0;
    for (std::size_t i = 1; i < border.size(); ++i)
        if (length(border[i]) < length(border[shortest]))
            shortest = i;
    ASSERT_LT(length(border[shortest]), 0.3);
    std::vector<Zelk::Geometry::Edge> loop;
    for (std::size_t k = 1; k < border.size(); ++k)
        loop.push_back(border[(shortest + k) % border.size()]);
    contour.GetLeftSideLoop() = loop;
    const Zelk::Math::PlaneD* right = contour.GetRightSidePlane();
    contour.SetSidePlanes(nullptr, right ? std::make_unique<Zelk::Math::PlaneD>(*right) : nullptr);

    pass.Close(false);
    for (std::size_t c = 0; c < pass.GetCrowns().size(); ++c) {
        const Crown& closed = pass.GetCrowns()[c];
        SCOPED_TRACE(ToothContour::GetFdiNumber(static_cast<unsigned>(closed.tooth)));
        EXPECT_EQ(closed.failures.leftSide, c == 3);
        EXPECT_FALSE(closed.failures.merge);
        const ContourTest::EdgeCounts counts = ContourTest::CountEdges(closed.faces);
        EXPECT_EQ(counts.border, 0u);
        EXPECT_EQ(counts.overused, 0u);
    }
    ZelkTest::TempDir dir;
    const QString path = dir.Path() + QStringLiteral("/tooth.stl");
    ASSERT_TRUE(ContourTest::WriteBinaryStl(path, crown.faces, crown.vertices));
    const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(path);
    ASSERT_TRUE(report.ok);
    EXPECT_EQ(report.parts, 1);
}

// One contour point pulled alone 0.3 mm in, up the crown, by hand: the border's notch there is
// narrower than the cone's corner limit. Bridged, its mouth was closed over the scan the user cut
// away, and the band smoothed the bridge out toward where the line ran before.
TEST(ToothContourConePassTest, ANotchDrawnByHandIsNotClosedOverTheScan)
{
    const ContourTest::Jaw jaw = ContourTest::MakeArchJaw(3, 0.2);
    ContourTest::Scene scene;
    ContourTest::AddArchContours(scene, jaw);
    const int middle = ContourTest::ArchTooth(1);
    ToothContour& contour = *scene.contours.at(middle);
    const Zelk::Math::Point centre = jaw.crownCentres[1];
    const std::size_t index = contour.GetPoints().size() / 4;
    const Zelk::Math::Point from = contour.GetPoints()[index].position;
    const double dx = centre.x - from.x, dy = centre.y - from.y, length = std::hypot(dx, dy);
    const float x = from.x + static_cast<float>(0.3 * dx / length), y = from.y + static_cast<float>(0.3 * dy / length);
    Zelk::Math::GeometryObjectPoint notch(x, y, 0.0f);
    notch.objectType = ContourTest::kLowerJaw;
    notch.elementIndex = ContourTest::FindFaceUnder(jaw.mesh, x, y);
    ASSERT_GE(notch.elementIndex, 0);
    const auto& f = jaw.mesh.faces[static_cast<std::size_t>(notch.elementIndex)];
    const Zelk::Math::Point a0 = jaw.mesh.Position(f.indices[0]);
    notch.position.z = a0.z - (f.normal.x * (x - a0.x) + f.normal.y * (y - a0.y)) / f.normal.z;
    contour.MarkEditedByHand(nullptr);
    contour.MoveGeometryObjectPoint(static_cast<int>(index), 0, notch);
    const std::vector<Zelk::Math::GeometryObjectPoint> line = contour.GetPoints();

    ConePass pass(scene, jaw);
    ASSERT_TRUE(pass.Clip());
    pass.Trim();
    pass.FindSides();
    pass.Close(false);
    const auto crown = std::find_if(pass.GetCrowns().begin(), pass.GetCrowns().end(), [middle](const Crown& c) { return c.tooth == middle; });
    ASSERT_NE(crown, pass.GetCrowns().end());
    // Seen from above, how far outside the line the crown's faces that lie on the scan reach near the notch.
    double past = 0.0;
    for (const auto& face : crown->faces) {
        if (face.removed)
            continue;
        Zelk::Math::PointD m;
        for (const auto c : face.face.indices)
            m += crown->vertices[c].vertex.position;
        m *= 1.0 / 3.0;
        if (std::hypot(m.x - x, m.y - y) > 1.0 || ContourTest::DistanceToMesh(jaw.mesh, Zelk::Math::Point(float(m.x), float(m.y), float(m.z))) > 0.03)
            continue;
        double distance = 0.0;
        if (!InsideInPlan(line, m, distance))
            past = std::max(past, distance);
    }
    // At least half the notch stays open: bridged it was 0.18 mm, kept open 0.10.
    EXPECT_LT(past, 0.15) << "the crown keeps out of the notch";
}
