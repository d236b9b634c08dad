#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/DistanceToPolylines.h"
#include "zelk/contours/SplitEdgesNearContacts.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

using Zelk::Contours::ContactSplit;
using Zelk::Contours::DistanceToPolylines;
using Zelk::Contours::DistanceToSegment;
using Zelk::Contours::PolylinesNear;
using Zelk::Contours::RejoinUncutSplits;
using Zelk::Contours::SplitEdgesNearContacts;
using Zelk::Contours::SplitRecord;
using Zelk::Geometry::WorkingFace;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using ZelkTest::WorkingMesh;

namespace {

constexpr double kCell = 0.3;
constexpr double kTall = 4.0;

// A crown's side as a coarse scan gives it: a foot row of columns + 1 points kCell apart along x
// at z 0, one ring of faces up to a row kTall above leaning in (y) by lean, and a flat top of rows
// more cells behind it. Faces face out, toward -y and up.
WorkingMesh MakeTallWall(unsigned columns, double lean, unsigned rows)
{
    WorkingMesh mesh;
    const unsigned stride = columns + 1;
    for (unsigned x = 0; x <= columns; ++x)
        mesh.AddVertex(kCell * x, 0.0, 0.0);
    for (unsigned r = 0; r <= rows; ++r)
        for (unsigned x = 0; x <= columns; ++x)
            mesh.AddVertex(kCell * x, lean + kCell * r, kTall);
    for (unsigned r = 0; r <= rows; ++r)
        for (unsigned x = 0; x < columns; ++x) {
            const unsigned v = r * stride + x;
            mesh.AddFace(v, v + 1, v + stride + 1, 1);
            mesh.AddFace(v, v + stride + 1, v + stride, 1);
        }
    for (WorkingFace& f : mesh.faces) {
        const PointD& a = mesh.vertices[f.face.indices[0]].vertex.position;
        const PointD& b = mesh.vertices[f.face.indices[1]].vertex.position;
        const PointD& c = mesh.vertices[f.face.indices[2]].vertex.position;
        VectorD n = VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(c.x - a.x, c.y - a.y, c.z - a.z));
        n.Normalize();
        f.face.normal = Zelk::Math::Vector(float(n.x), float(n.y), float(n.z));
        f.mark = 7;
    }
    return mesh;
}

double Area(const WorkingMesh& mesh)
{
    double sum = 0.0;
    for (const WorkingFace& f : mesh.faces) {
        const PointD& a = mesh.vertices[f.face.indices[0]].vertex.position;
        const PointD& b = mesh.vertices[f.face.indices[1]].vertex.position;
        const PointD& c = mesh.vertices[f.face.indices[2]].vertex.position;
        sum += 0.5 * VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(c.x - a.x, c.y - a.y, c.z - a.z)).Length();
    }
    return sum;
}

// Each directed edge by how often the faces run it.
std::map<std::pair<unsigned, unsigned>, int> Runs(const WorkingMesh& mesh)
{
    std::map<std::pair<unsigned, unsigned>, int> runs;
    for (const WorkingFace& f : mesh.faces)
        for (int k = 0; k < 3; ++k)
            ++runs[{ f.face.indices[k], f.face.indices[(k + 1) % 3] }];
    return runs;
}

// The border: directed edges without their twin, as lengths summed, and the edges themselves.
double BorderLength(const WorkingMesh& mesh)
{
    const auto runs = Runs(mesh);
    double length = 0.0;
    for (const auto& [edge, count] : runs)
        if (!runs.count({ edge.second, edge.first }))
            length += mesh.vertices[edge.first].vertex.position.Distance(mesh.vertices[edge.second].vertex.position);
    return length;
}

// The neighbour's contour: a closed square in plan beside the wall's foot at x from 6.3 (the wall
// runs to 6), reaching down the foot line to x 6.3 - overlap.
std::vector<std::vector<PointD>> Neighbour(double gap)
{
    const double x = 6.0 + gap;
    return { { PointD(x, -0.2, 0), PointD(x + 5, -0.2, 0), PointD(x + 5, 3, 0), PointD(x, 3, 0), PointD(x, -0.2, 0) } };
}

const VectorD kView(0, 0, 1);

} // namespace

TEST(DistanceToPolylinesTest, NearestSegmentOfAnyLine)
{
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(1, 1, 0), PointD(0, 0, 0), PointD(2, 0, 0)), 1.0);
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(-3, 4, 0), PointD(0, 0, 0), PointD(2, 0, 0)), 5.0); // past its end
    EXPECT_DOUBLE_EQ(DistanceToSegment(PointD(0, 2, 0), PointD(1, 1, 1), PointD(1, 1, 1)), std::sqrt(3.0));
    const std::vector<std::vector<PointD>> lines { { PointD(0, 0, 0), PointD(10, 0, 0) }, { PointD(0, 3, 0), PointD(10, 3, 0) } };
    EXPECT_DOUBLE_EQ(DistanceToPolylines(PointD(5, 2, 0), lines), 1.0);
    EXPECT_GT(DistanceToPolylines(PointD(5, 2, 0), { { PointD(0, 0, 0) } }), 1e100); // a point is no line
    // Which line passes nearer than a distance: the first, the second, none (nearer only, not as
    // near), none far off any box.
    const PolylinesNear near(lines);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 1, 0), 1.5), 0);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 2.8, 0), 0.5), 1);
    EXPECT_EQ(near.LineNearerThan(PointD(5, 4, 0), 1.0), -1);
    EXPECT_TRUE(near.NearerThan(PointD(12, 3, 0.5), 2.1));
    EXPECT_FALSE(near.NearerThan(PointD(50, 50, 50), 5.0));
}

// A tall wall whose foot ends at a neighbour some way along: its faces near the contact become small
// ones on the same surface, closed as before, and the faces far from it stay as they were.
TEST(SplitEdgesNearContactsTest, TallFacesBesideAContactBecomeSmallOnTheSameSurface)
{
    WorkingMesh mesh = MakeTallWall(20, 0.6, 6);
    const WorkingMesh before = mesh;
    const ContactSplit split;
    const std::size_t splits = SplitEdgesNearContacts(mesh.faces, mesh.vertices, Neighbour(0.35), kView, split);
    ASSERT_GT(splits, 0u);
    EXPECT_GT(mesh.faces.size(), before.faces.size());
    EXPECT_NEAR(Area(mesh), Area(before), 1e-9);
    EXPECT_NEAR(BorderLength(mesh), BorderLength(before), 1e-9);
    // Closed as it was: every edge once each way but the border's.
    int doubled = 0;
    for (const auto& [edge, count] : Runs(mesh))
        doubled += count != 1;
    EXPECT_EQ(doubled, 0);

    const PointD corner(6.0, 0.0, 0.0); // the foot's end at the contact
    for (const WorkingFace& f : mesh.faces) {
        const PointD& a = mesh.vertices[f.face.indices[0]].vertex.position;
        const PointD& b = mesh.vertices[f.face.indices[1]].vertex.position;
        const PointD& c = mesh.vertices[f.face.indices[2]].vertex.position;
        EXPECT_EQ(f.mark, 7);
        // On the plane of a face of the wall or of the top: the new corners lie where the old faces were.
        const VectorD n = VectorD(b.x - a.x, b.y - a.y, b.z - a.z).Cross(VectorD(c.x - a.x, c.y - a.y, c.z - a.z));
        EXPECT_GT(n.Dot(VectorD(f.face.normal)), 0.0);
        for (const PointD* p : { &a, &b, &c })
            EXPECT_TRUE(p->z == 0.0 || std::abs(p->z - kTall) < 1e-12 || std::abs(p->y / 0.6 - p->z / kTall) < 1e-9)
                << p->x << " " << p->y << " " << p->z;
        // Near the contact no edge is longer than the foot's own (whose halves would be too short
        // for a border), none of the tall ones left.
        for (const auto& [p, q] : { std::pair(&a, &b), std::pair(&b, &c), std::pair(&c, &a) }) {
            if (DistanceToSegment(corner, *p, *q) < split.reach - 0.5) {
                EXPECT_LE(p->Distance(*q), kCell + 1e-12);
            }
        }
    }
    // Far along the wall its faces are the tall ones it had.
    int tallFar = 0;
    for (const WorkingFace& f : mesh.faces)
        if (mesh.vertices[f.face.indices[0]].vertex.position.x < 2.0 && mesh.vertices[f.face.indices[1]].vertex.position.x < 2.0
            && mesh.vertices[f.face.indices[2]].vertex.position.x < 2.0)
            for (int k = 0; k < 3; ++k)
                tallFar += mesh.vertices[f.face.indices[k]].vertex.position.Distance(
                               mesh.vertices[f.face.indices[(k + 1) % 3]].vertex.position)
                    > 2.0;
    EXPECT_GT(tallFar, 0);
}

// What is left as it was: a neighbour far off, none, no view, a fine mesh, and a wall rising from
// the line where the outlines meet (there the neighbour's wall stands over the same place).
TEST(SplitEdgesNearContactsTest, LeavesFacesWholeWhereNothingCallsForIt)
{
    const std::vector<std::vector<PointD>> alongTheFoot { { PointD(-1, -0.1, 0), PointD(7, -0.1, 0), PointD(7, -5, 0),
        PointD(-1, -5, 0), PointD(-1, -0.1, 0) } };
    struct Row {
        const char* name;
        std::vector<std::vector<PointD>> neighbours;
        VectorD view;
        double tall; // the wall's height
    };
    for (const Row& row : { Row { "far", Neighbour(3.0), kView, kTall }, Row { "no neighbour", {}, kView, kTall },
             Row { "no view", Neighbour(0.35), VectorD(), kTall }, Row { "rising from the meeting line", alongTheFoot, kView, kTall },
             Row { "fine faces", Neighbour(0.35), kView, 0.1 } }) {
        SCOPED_TRACE(row.name);
        WorkingMesh mesh = MakeTallWall(20, 0.6, 6);
        for (auto& v : mesh.vertices)
            if (v.vertex.position.z > 0.0)
                v.vertex.position.z = row.tall;
        const WorkingMesh before = mesh;
        EXPECT_EQ(SplitEdgesNearContacts(mesh.faces, mesh.vertices, row.neighbours, row.view), 0u);
        EXPECT_EQ(mesh.faces.size(), before.faces.size());
        EXPECT_EQ(mesh.vertices.size(), before.vertices.size());
    }
}

// A tall face whose border edge is long too keeps a closed mesh; a border edge whose halves would be
// short stays whole, the wall near it cut all the same.
TEST(SplitEdgesNearContactsTest, BorderEdgesSplitOnlyWhereTheHalvesStayLong)
{
    for (const double cell : { 0.3, 1.2 }) {
        SCOPED_TRACE(cell);
        WorkingMesh mesh = MakeTallWall(5, 0.6, 2);
        for (auto& v : mesh.vertices)
            v.vertex.position.x *= cell / kCell;
        const double width = 5 * cell;
        const std::vector<std::vector<PointD>> neighbour { { PointD(width + 0.35, -0.2, 0), PointD(width + 5, -0.2, 0),
            PointD(width + 5, 3, 0), PointD(width + 0.35, 3, 0), PointD(width + 0.35, -0.2, 0) } };
        const std::size_t footPoints = 6;
        ContactSplit split;
        split.reach = 2.0;
        ASSERT_GT(SplitEdgesNearContacts(mesh.faces, mesh.vertices, neighbour, kView, split), 0u);
        std::size_t onFoot = 0;
        for (const auto& v : mesh.vertices)
            onFoot += v.vertex.position.z == 0.0 && v.vertex.position.y == 0.0;
        if (cell < 0.44) {
            EXPECT_EQ(onFoot, footPoints);
        } else {
            EXPECT_GT(onFoot, footPoints);
        }
        int doubled = 0;
        for (const auto& [edge, count] : Runs(mesh))
            doubled += count != 1;
        EXPECT_EQ(doubled, 0);
    }
}

// The halvings undone after faces near the contact were taken: the wall far from the contact comes
// back to the faces it had, what stays beside the taken ones or round the border keeps the corners
// they share, the surface and its border are the same as before the undoing, and the mesh stays
// closed with no corner left that no face holds.
TEST(SplitEdgesNearContactsTest, HalvingsTheCleanUpLeftWholeAreUndone)
{
    WorkingMesh mesh = MakeTallWall(20, 0.6, 6);
    const WorkingMesh before = mesh;
    SplitRecord record;
    ASSERT_GT(SplitEdgesNearContacts(mesh.faces, mesh.vertices, Neighbour(0.35), kView, ContactSplit(), &record), 0u);
    ASSERT_FALSE(record.halvings.empty());

    // Nothing taken: the faces off the border as they were, those round its corners as cut (the
    // closing starts from the border).
    {
        WorkingMesh whole = mesh;
        const std::size_t undone = RejoinUncutSplits(whole.faces, whole.vertices, record);
        EXPECT_GT(undone, 0u);
        EXPECT_LT(undone, record.halvings.size());
        EXPECT_LT(whole.faces.size(), mesh.faces.size());
        EXPECT_GT(whole.faces.size(), before.faces.size());
        EXPECT_NEAR(Area(whole), Area(before), 1e-9);
        EXPECT_NEAR(BorderLength(whole), BorderLength(mesh), 1e-9);
        std::size_t borderEdges = 0, splitBorderEdges = 0;
        for (const auto* m : { &whole, &mesh }) {
            const auto runs = Runs(*m);
            for (const auto& [edge, count] : runs)
                (m == &whole ? borderEdges : splitBorderEdges) += runs.count({ edge.second, edge.first }) == 0;
        }
        EXPECT_EQ(borderEdges, splitBorderEdges);
    }

    // The small faces near the foot's end at the contact taken, as the clean-up takes them.
    const PointD corner(6.0, 0.0, 0.0);
    std::vector<WorkingFace> kept;
    for (const WorkingFace& f : mesh.faces) {
        bool nearCorner = false;
        for (const std::uint32_t v : f.face.indices)
            nearCorner = nearCorner || mesh.vertices[v].vertex.position.Distance(corner) < 0.4;
        if (!nearCorner)
            kept.push_back(f);
    }
    ASSERT_LT(kept.size(), mesh.faces.size());
    mesh.faces = kept;
    const WorkingMesh taken = mesh;
    EXPECT_GT(RejoinUncutSplits(mesh.faces, mesh.vertices, record), 0u);
    EXPECT_LT(mesh.faces.size(), taken.faces.size());
    EXPECT_NEAR(Area(mesh), Area(taken), 1e-9);
    EXPECT_NEAR(BorderLength(mesh), BorderLength(taken), 1e-9);
    int doubled = 0;
    for (const auto& [edge, count] : Runs(mesh))
        doubled += count != 1;
    EXPECT_EQ(doubled, 0);
    // No corner held on the middle of another face's edge, where the surface would be open.
    std::vector<char> used(mesh.vertices.size(), 0);
    for (const WorkingFace& f : mesh.faces)
        for (const std::uint32_t v : f.face.indices)
            used[v] = 1;
    int onAnEdge = 0;
    for (const auto& [edge, count] : Runs(mesh))
        for (std::uint32_t v = 0; v < mesh.vertices.size(); ++v) {
            const PointD& a = mesh.vertices[edge.first].vertex.position;
            const PointD& b = mesh.vertices[edge.second].vertex.position;
            const PointD& p = mesh.vertices[v].vertex.position;
            onAnEdge += used[v] && v != edge.first && v != edge.second && DistanceToSegment(p, a, b) < 1e-9;
        }
    EXPECT_EQ(onAnEdge, 0);
    std::vector<char> held(mesh.vertices.size(), 0);
    for (const WorkingFace& f : mesh.faces)
        for (const std::uint32_t v : f.face.indices) {
            ASSERT_LT(v, mesh.vertices.size());
            held[v] = 1;
        }
    for (std::size_t v = before.vertices.size(); v < mesh.vertices.size(); ++v)
        EXPECT_TRUE(held[v]) << v;
    // Far along the wall, the faces it had.
    const auto far = [](const WorkingMesh& m) {
        std::size_t count = 0;
        for (const WorkingFace& f : m.faces)
            count += m.vertices[f.face.indices[0]].vertex.position.x < 2.0 && m.vertices[f.face.indices[1]].vertex.position.x < 2.0
                && m.vertices[f.face.indices[2]].vertex.position.x < 2.0;
        return count;
    };
    EXPECT_EQ(far(mesh), far(before));
}

// A record that is not of these faces (another mesh, faces changed since) changes nothing.
TEST(SplitEdgesNearContactsTest, AnUndoingThatDoesNotFitChangesNothing)
{
    WorkingMesh mesh = MakeTallWall(20, 0.6, 6);
    SplitRecord record;
    ASSERT_GT(SplitEdgesNearContacts(mesh.faces, mesh.vertices, Neighbour(0.35), kView, ContactSplit(), &record), 0u);
    WorkingMesh other = MakeTallWall(20, 0.6, 6);
    const WorkingMesh untouched = other;
    EXPECT_EQ(RejoinUncutSplits(other.faces, other.vertices, record), 0u);
    EXPECT_EQ(Runs(other), Runs(untouched));
    EXPECT_EQ(other.vertices.size(), untouched.vertices.size());
    EXPECT_EQ(RejoinUncutSplits(mesh.faces, mesh.vertices, SplitRecord()), 0u);
}
