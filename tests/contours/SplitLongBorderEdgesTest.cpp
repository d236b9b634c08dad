// A crown's long border edges beside a contact cut into equal pieces for the side rebuilt from them:
// the surface keeps its area, its plane and its border, and stays closed round the new corners.
#include "contours/WorkingMeshFixture.h"
#include "zelk/contours/SplitLongBorderEdges.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

using Zelk::Contours::SplitLongBorderEdges;
using Zelk::Geometry::WorkingFace;
using Zelk::Math::PointD;
using Zelk::Math::VectorD;
using ZelkTest::WorkingMesh;

namespace {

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

} // namespace

// A grid of unit cells whose border edges at y = 0 lie beside a contact: each is cut into three
// pieces no longer than 0.4, the other border edges and the inner ones stay whole, and the mesh is
// as closed as it was: every inner edge run once each way, the border as long as before.
TEST(SplitLongBorderEdgesTest, LongBorderEdgesBesideAContactBecomeEqualPieces)
{
    WorkingMesh mesh = ZelkTest::MakeUnitGrid(4, 3);
    for (WorkingFace& f : mesh.faces)
        f.mark = 5;
    const WorkingMesh before = mesh;
    // The contact along the foot, short of the grid's two corners there: the border edges up its
    // sides have no end at it.
    const auto atContact = [](const PointD& p) { return p.y < 0.5 && p.x > 0.5 && p.x < 3.5; };
    EXPECT_EQ(SplitLongBorderEdges(mesh.faces, mesh.vertices, 0.4, atContact), 4u);
    EXPECT_EQ(mesh.vertices.size(), before.vertices.size() + 4 * 2);
    EXPECT_NEAR(Area(mesh), Area(before), 1e-12);
    const auto runs = Runs(mesh);
    double border = 0.0, footBorder = 0.0;
    for (const auto& [edge, count] : runs) {
        EXPECT_EQ(count, 1);
        if (runs.count({ edge.second, edge.first }))
            continue;
        const PointD& a = mesh.vertices[edge.first].vertex.position;
        const PointD& b = mesh.vertices[edge.second].vertex.position;
        border += a.Distance(b);
        if (a.y == 0.0 && b.y == 0.0) {
            footBorder += a.Distance(b);
            EXPECT_NEAR(a.Distance(b), 1.0 / 3.0, 1e-12);
        } else {
            EXPECT_NEAR(a.Distance(b), 1.0, 1e-12); // off the contact
        }
    }
    EXPECT_NEAR(border, 14.0, 1e-12);
    EXPECT_NEAR(footBorder, 4.0, 1e-12);
    for (const WorkingFace& f : mesh.faces)
        EXPECT_EQ(f.mark, 5);
    for (const auto& v : mesh.vertices)
        EXPECT_EQ(v.vertex.position.z, 0.0);
}

// Nothing to cut: border edges short enough, none beside a contact, or no length to cut to.
TEST(SplitLongBorderEdgesTest, ShortOrFarBorderEdgesStay)
{
    const auto anywhere = [](const PointD&) { return true; };
    const auto nowhere = [](const PointD&) { return false; };
    const struct {
        const char* what;
        double longest;
        bool near;
    } rows[] = { { "short enough", 1.0, true }, { "off the contacts", 0.4, false }, { "no length", 0.0, true } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        WorkingMesh mesh = ZelkTest::MakeUnitGrid(3, 2);
        const WorkingMesh before = mesh;
        EXPECT_EQ(SplitLongBorderEdges(mesh.faces, mesh.vertices, row.longest, row.near ? anywhere : nowhere), 0u);
        EXPECT_EQ(mesh.faces.size(), before.faces.size());
        EXPECT_EQ(mesh.vertices.size(), before.vertices.size());
    }
}
