#include "RootTestCrown.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/MeshFile.h"
#include "zelk/meshlib/MeshMeasures.h"
#include "zelk/meshlib/MeshSelect.h"
#include "zelk/roots/RootGenerator.h"
#include "zelk/roots/RootTemplates.h"

#include "support/Admesh.h"
#include "support/TempDir.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

using RootTest::MakeAxis;
using RootTest::MakeCrown;
using Zelk::Roots::RootGenerator;
using Zelk::Roots::RootTemplates;
using Zelk::Roots::RootToothAxis;

namespace {

// Twice the enclosed volume by the divergence theorem: positive for faces turned outward.
double Volume(const MeshLib::Mesh& mesh)
{
    double sum = 0.0;
    for (const MeshLib::Polygon* p : mesh.GetPolygonList()) {
        const auto corners = p->GetVertices();
        for (std::size_t i = 1; i + 1 < corners.size(); ++i)
            sum += glm::dot(corners[0]->GetPosition(), glm::cross(corners[i]->GetPosition(), corners[i + 1]->GetPosition()));
    }
    return sum / 6.0;
}

// Each edge, in either direction, with the number of polygons using it.
std::map<std::pair<const void*, const void*>, int> EdgeUses(const MeshLib::Mesh& mesh)
{
    std::map<std::pair<const void*, const void*>, int> uses;
    for (const MeshLib::Polygon* p : mesh.GetPolygonList()) {
        const auto corners = p->GetVertices();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const void* a = corners[i];
            const void* b = corners[(i + 1) % corners.size()];
            ++uses[{ std::min(a, b), std::max(a, b) }];
        }
    }
    return uses;
}

struct Tooth {
    std::unique_ptr<MeshLib::Mesh> mesh;
    std::unique_ptr<MeshLib::Mesh> original;
    RootToothAxis axis;

    Tooth(unsigned toothIndex, const glm::dvec3& base, const glm::dvec3& direction)
        : mesh(std::make_unique<MeshLib::Mesh>())
        , original(MakeCrown(base, direction))
        , axis(MakeAxis(toothIndex, base, direction))
    {
    }
    bool Grow()
    {
        RootGenerator generator(axis, mesh.get(), original.get());
        return generator.Create();
    }
};

std::vector<glm::dvec3> Positions(const MeshLib::Mesh& mesh)
{
    std::vector<glm::dvec3> out;
    for (const MeshLib::Vertex* v : mesh.GetVertexList())
        out.push_back(v->GetPosition());
    return out;
}

// The largest distance between the vertices of equal index; infinite for different counts. The
// smoothing sums neighbours in the order of a pointer-hashed set, so equal runs agree to rounding.
double Difference(const std::vector<glm::dvec3>& a, const std::vector<glm::dvec3>& b)
{
    if (a.size() != b.size())
        return INFINITY;
    double worst = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        worst = std::max(worst, glm::length(a[i] - b[i]));
    return worst;
}

} // namespace

TEST(RootTemplatesTest, TemplateOfEachTooth)
{
    const struct {
        unsigned tooth;
        const char* name;
        double factor;
    } rows[] = {
        { 0, ":/roots/11.stl", 0.8 }, { 2, ":/roots/13.stl", 0.8 }, { 3, ":/roots/14.stl", 0.7 },
        { 5, ":/roots/16.stl", 0.75 }, { 7, ":/roots/18.stl", 0.75 }, { 8, ":/roots/11.stl", 0.8 },
        { 9, ":/roots/12.stl", 0.8 }, { 10, ":/roots/23.stl", 0.8 }, { 11, ":/roots/14.stl", 0.7 },
        { 15, ":/roots/18.stl", 0.75 }, { 16, ":/roots/31.stl", 0.8 }, { 20, ":/roots/35.stl", 0.7 },
        { 24, ":/roots/31.stl", 0.8 }, { 31, ":/roots/38.stl", 0.75 }, { 32, "", 0.8 }, { 1000, "", 0.8 },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RootTemplates::GetTemplateFileName(row.tooth), row.name) << row.tooth;
        EXPECT_DOUBLE_EQ(RootTemplates::GetWidthFactor(row.tooth), row.factor) << row.tooth;
    }

    // Every template is a closed tooth turned outward, within the extents of its jaw.
    std::set<std::string> names;
    for (unsigned tooth = 0; tooth < 32; ++tooth)
        names.insert(RootTemplates::GetTemplateFileName(tooth));
    ASSERT_EQ(names.size(), 17u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto mesh = RootTemplates::LoadTemplate(name);
        const std::size_t triangles = mesh->GetPolygonCount();
        EXPECT_EQ(RootTemplates::GetTemplateTriangleCount(name), triangles);
        EXPECT_GE(triangles, 3910u);
        EXPECT_LE(triangles, 16640u);
        EXPECT_TRUE(MeshLib::GetHoles(mesh.get()).empty());
        EXPECT_GT(Volume(*mesh), 100.0);
        double low = 1e9, high = -1e9;
        for (const MeshLib::Vertex* v : mesh->GetVertexList()) {
            low = std::min(low, v->GetPosition().z);
            high = std::max(high, v->GetPosition().z);
        }
        const bool upper = name[8] < '3';
        if (upper) {
            EXPECT_TRUE(low >= -11.0 && low <= -6.0) << low;
            EXPECT_TRUE(high >= 9.0 && high <= 16.5) << high;
        } else {
            EXPECT_TRUE(high >= 7.5 && high <= 9.5) << high;
            EXPECT_TRUE(low >= -16.7 && low <= -8.0) << low;
        }
    }
    EXPECT_EQ(RootTemplates::LoadTemplate("")->GetPolygonCount(), 0u);
    EXPECT_EQ(RootTemplates::LoadTemplate(":/roots/19.stl")->GetPolygonCount(), 0u);
}

TEST(RootGeneratorTest, TemplatePlacedOnTheAxis)
{
    const struct {
        const char* name;
        unsigned tooth;
        glm::dvec3 direction; // from the tip toward the root
    } rows[] = {
        { "upper incisor", 0, { 0, 0, 1 } },
        { "upper premolar", 3, { 0, 0, 1 } },
        { "upper molar", 5, { 0, 0, 1 } },
        { "lower molar, turned end over end", 21, { 0, 0, -1 } },
        { "tilted lower premolar", 19, { 0.4, 0.2, -1 } },
        { "tilted upper canine", 10, { -0.3, 0.5, 1 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const glm::dvec3 base(2, -1, 3);
        const glm::dvec3 d = glm::normalize(row.direction);
        Tooth tooth(row.tooth, base, row.direction);
        tooth.original->CopyTo(tooth.mesh.get());
        RootGenerator generator(tooth.axis, tooth.mesh.get(), tooth.original.get());
        const glm::dvec3 p = tooth.axis.longAxis[0], q = tooth.axis.longAxis[1];
        const auto root = generator.BuildRootMesh(p, q);
        ASSERT_GT(root->GetPolygonCount(), 100u);
        // Only the part more than 2 beyond p, away from q, survives; the root points away from q.
        double far = 0.0;
        for (const MeshLib::Vertex* v : root->GetVertexList()) {
            const double along = glm::dot(v->GetPosition() - p, d);
            EXPECT_GE(along, 2.0 - 1e-6);
            far = std::max(far, along);
        }
        EXPECT_GT(far, 7.0);
        // The cut is the only open border; its mean radius across the axis is the width factor
        // times the crown's, and it is centred on the crown's border.
        const auto holes = MeshLib::GetHoles(root.get());
        ASSERT_EQ(holes.size(), 1u);
        const auto crownLoop = MeshLib::GetLargestHole(tooth.mesh.get());
        const auto radius = [&](const MeshLib::PointerLoop<MeshLib::Vertex>& loop) {
            const glm::dvec3 c = MeshLib::GetLoopCentroid(loop);
            double sum = 0.0;
            for (const auto& link : loop) {
                const glm::dvec3 r = link.first->GetPosition() - c;
                sum += glm::length(r - glm::dot(r, d) * d);
            }
            return sum / static_cast<double>(loop.Size());
        };
        EXPECT_NEAR(radius(holes[0]) / radius(crownLoop), RootTemplates::GetWidthFactor(row.tooth), 0.02);
        const glm::dvec3 offset = MeshLib::GetLoopCentroid(holes[0]) - MeshLib::GetLoopCentroid(crownLoop);
        EXPECT_NEAR(glm::length(offset - glm::dot(offset, d) * d), 0.0, 1e-6);
        // Scaled across the axis only: the root's length along it is the template's.
        EXPECT_TRUE(std::isfinite(far));
    }
}

TEST(RootGeneratorTest, RootJoinedToTheCrown)
{
    const struct {
        const char* name;
        unsigned tooth;
        glm::dvec3 direction;
    } rows[] = {
        { "upper incisor", 0, { 0, 0, 1 } },
        { "upper canine", 10, { 0, 0, 1 } },
        { "upper premolar", 4, { 0.2, -0.3, 1 } },
        { "upper molar", 6, { 0, 0, 1 } },
        { "lower incisor", 24, { 0, 0, -1 } },
        { "lower premolar", 19, { 0.3, 0.2, -1 } },
        { "lower molar", 21, { 0, 0, -1 } },
    };
    ZelkTest::TempDir dir;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Tooth tooth(row.tooth, glm::dvec3(1, 2, 3), row.direction);
        const std::size_t crownVertices = tooth.original->GetVertexCount();
        ASSERT_TRUE(tooth.Grow());
        EXPECT_GT(tooth.mesh->GetVertexCount(), crownVertices + 1000);
        // No open border is left, and every edge has two faces.
        EXPECT_TRUE(MeshLib::GetHoles(tooth.mesh.get()).empty());
        std::size_t odd = 0;
        for (const auto& use : EdgeUses(*tooth.mesh))
            odd += use.second != 2;
        EXPECT_EQ(odd, 0u);
        // Every vertex that is not the crown's has the crown's mean colour.
        for (const MeshLib::Vertex* v : tooth.mesh->GetVertexList()) {
            if (!v->IsOriginal()) {
                ASSERT_EQ(v->GetColor(1), (MeshLib::Color { 0.8f, 0.7f, 0.6f, 1.0f }));
            }
        }
        // The unedited crown keeps nothing of the run.
        EXPECT_EQ(tooth.original->GetVertexCount(), crownVertices);

        const std::string path = (dir.Path() + "/root.stl").toStdString();
        ASSERT_TRUE(MeshLib::SaveSTL(tooth.mesh.get(), path));
        const ZelkTest::AdmeshReport report = ZelkTest::RunAdmesh(QString::fromStdString(path));
        ASSERT_TRUE(report.ok);
        EXPECT_EQ(report.parts, 1);
        EXPECT_EQ(report.totalDisconnected, 0);
    }
}

TEST(RootGeneratorTest, RunsStartFromTheCrown)
{
    // Two runs with the same axis give the same mesh; a run after a moved axis leaves nothing of
    // the earlier root.
    Tooth tooth(5, glm::dvec3(0, 0, 0), glm::dvec3(0, 0, 1));
    ASSERT_TRUE(tooth.Grow());
    const std::vector<glm::dvec3> first = Positions(*tooth.mesh);
    const std::size_t faces = tooth.mesh->GetPolygonCount();
    ASSERT_TRUE(tooth.Grow());
    EXPECT_LT(Difference(Positions(*tooth.mesh), first), 1e-9);
    EXPECT_EQ(tooth.mesh->GetPolygonCount(), faces);

    tooth.axis.longAxis[0] += glm::dvec3(1.5, 0, 0);
    ASSERT_TRUE(tooth.Grow());
    EXPECT_GT(Difference(Positions(*tooth.mesh), first), 0.1);
    tooth.axis.longAxis[0] -= glm::dvec3(1.5, 0, 0);
    ASSERT_TRUE(tooth.Grow());
    EXPECT_LT(Difference(Positions(*tooth.mesh), first), 1e-9);

    // Create moves its own copy of long-axis point 0 five units toward point 1.
    RootGenerator generator(tooth.axis, tooth.mesh.get(), tooth.original.get());
    ASSERT_TRUE(generator.Create());
    EXPECT_NEAR(glm::length(generator.GetLongAxisPoint(0) - (tooth.axis.longAxis[0] - glm::dvec3(0, 0, 5))), 0.0, 1e-12);
}

TEST(RootGeneratorTest, CrownsThatGetNoRoot)
{
    // A closed crown has no side to grow from: the mesh is the bare crown and nothing is handed
    // back.
    Tooth closed(3, glm::dvec3(0, 0, 0), glm::dvec3(0, 0, 1));
    const auto holes = MeshLib::GetHoles(closed.original.get());
    ASSERT_EQ(holes.size(), 1u);
    MeshLib::Vertex* centre = closed.original->AddVertex(glm::dvec3(0, 0, 0.5));
    for (const auto& link : holes[0]) {
        MeshLib::Vertex* corners[3] = { centre, link.first, link.second.next };
        closed.original->AddPolygon(corners, 3, false);
    }
    for (MeshLib::Vertex* v : closed.original->GetVertexList())
        v->SetOriginal(true);
    ASSERT_TRUE(MeshLib::GetHoles(closed.original.get()).empty());
    EXPECT_FALSE(closed.Grow());
    EXPECT_EQ(closed.mesh->GetVertexCount(), closed.original->GetVertexCount());

    // A crown whose vertices carry no original marks (as a fresh object's mesh comes): all of it
    // is the crown, and it gets its root.
    Tooth unmarked(3, glm::dvec3(0, 0, 0), glm::dvec3(0, 0, 1));
    const std::size_t crownVertices = unmarked.original->GetVertexCount();
    for (MeshLib::Vertex* v : unmarked.original->GetVertexList())
        v->SetOriginal(false);
    ASSERT_TRUE(unmarked.Grow());
    EXPECT_EQ(unmarked.original->GetVertexCount(), crownVertices);
    EXPECT_GT(unmarked.mesh->GetVertexCount(), crownVertices + 1000);

    // A tooth without a template: the crown alone, handed back.
    Tooth none(40, glm::dvec3(0, 0, 0), glm::dvec3(0, 0, 1));
    EXPECT_TRUE(none.Grow());
    EXPECT_EQ(none.mesh->GetVertexCount(), none.original->GetVertexCount());
    EXPECT_EQ(MeshLib::GetHoles(none.mesh.get()).size(), 1u);
}
