#include "zelk/meshlib/Mesh.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

using MeshLib::Mesh;
using MeshLib::Vertex;

namespace {

// What the index must answer, by looking at every vertex.
Vertex* BruteFindWithin(const Mesh& mesh, const glm::dvec3& p, double tolerance)
{
    Vertex* best = nullptr;
    double bestDistance = 0.0;
    for (Vertex* v : mesh.GetVertexList()) {
        const glm::dvec3 d = v->GetPosition() - p;
        const bool exact = v->GetPosition() == p;
        if (!exact && !(std::abs(d.x) < tolerance && std::abs(d.y) < tolerance && std::abs(d.z) < tolerance))
            continue;
        const double distance = exact ? 0.0 : glm::dot(d, d);
        if (!best || distance < bestDistance || (distance == bestDistance && v->GetIndex() < best->GetIndex())) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

Vertex* BruteFindNearest(const Mesh& mesh, const glm::dvec3& p, double maxDistance)
{
    Vertex* best = nullptr;
    double bestDistance = maxDistance;
    for (Vertex* v : mesh.GetVertexList()) {
        const double distance = glm::length(v->GetPosition() - p);
        if (distance < bestDistance || (best && distance == bestDistance && v->GetIndex() < best->GetIndex())) {
            best = v;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

TEST(PositionIndexTest, AnswersAsASearchOfEveryVertexOnClusteredPoints)
{
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> cell(-6, 6);
    std::uniform_int_distribution<int> pick(0, 9);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    for (double tolerance : {0.0001, 0.25, 0.0}) {
        SCOPED_TRACE(tolerance);
        const double step = tolerance > 0.0 ? tolerance : 0.001;
        Mesh mesh;
        // Exact welding only while filling, so that vertices closer than the tolerance exist.
        mesh.SetTolerance(0.0);
        auto randomPoint = [&]() {
            glm::dvec3 p(cell(random) * step, cell(random) * step, cell(random) * step);
            // Most points sit on the lattice, exactly a tolerance (or a multiple) apart; others
            // are scattered among them.
            if (pick(random) < 4)
                p += glm::dvec3(jitter(random), jitter(random), jitter(random)) * step;
            return p;
        };
        for (int i = 0; i < 1500; ++i)
            mesh.AddVertex(randomPoint());
        mesh.SetTolerance(tolerance);
        auto compare = [&]() {
            for (int q = 0; q < 3000; ++q) {
                glm::dvec3 p = randomPoint();
                if (pick(random) == 0 && mesh.GetVertexCount() > 0) {
                    // A vertex itself, or exactly a tolerance away from one on some axes.
                    p = mesh.GetVertex(std::uint32_t(q) % mesh.GetVertexCount())->GetPosition();
                    p[q % 3] += (q % 2 ? 1.0 : -1.0) * tolerance;
                }
                ASSERT_EQ(mesh.FindVertex(p), BruteFindWithin(mesh, p, tolerance)) << p.x << ' ' << p.y << ' ' << p.z;
                const double reach = step * (0.5 + pick(random));
                ASSERT_EQ(mesh.FindNearestVertex(p, reach), BruteFindNearest(mesh, p, reach));
            }
        };
        compare();
        // Moves and removals re-file and drop entries.
        for (int i = 0; i < 300; ++i) {
            const std::uint32_t k = std::uint32_t(i * 7) % std::uint32_t(mesh.GetVertexCount());
            if (i % 2)
                mesh.GetVertex(k)->SetPosition(randomPoint());
            else
                mesh.RemoveVertex(mesh.GetVertex(k));
        }
        compare();
        // A coarser tolerance re-files the cells.
        mesh.SetTolerance(step * 3.0);
        for (int q = 0; q < 1000; ++q) {
            const glm::dvec3 p = randomPoint();
            ASSERT_EQ(mesh.FindVertex(p), BruteFindWithin(mesh, p, step * 3.0));
        }
    }
}

TEST(PositionIndexTest, FarAndNotFinitePositionsAreFiledAndFound)
{
    Mesh mesh;
    const double inf = std::numeric_limits<double>::infinity();
    const glm::dvec3 points[] = {{1e300, 0, 0}, {-1e300, 1e-300, 0}, {inf, 0, 0}, {0, -inf, 5}, {1e17, 1e17, 1e17}};
    for (const glm::dvec3& p : points)
        mesh.AddVertex(p);
    const glm::dvec3 nan(std::nan(""), 0, 0);
    Vertex* notANumber = mesh.AddVertex(nan);
    ASSERT_EQ(mesh.GetVertexCount(), 6u);
    for (std::uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(mesh.FindVertex(points[i]), mesh.GetVertex(i));
    // A NaN position matches nothing, itself included, and is still removed cleanly.
    EXPECT_EQ(mesh.FindVertex(nan), nullptr);
    EXPECT_TRUE(mesh.RemoveVertex(notANumber));
    EXPECT_EQ(mesh.FindNearestVertex(glm::dvec3(0.0), inf), mesh.GetVertex(4));
    EXPECT_EQ(mesh.FindNearestVertex(glm::dvec3(0.0), 1e17), nullptr);
}

TEST(PositionIndexTest, EmptiedAndMovedMeshesFindOnlyTheirVerticesNow)
{
    // Points on the lattice of the cells' edges (the default tolerance is an eighth of a cell), on
    // both sides of zero, so that searches reach across cells and their blocks.
    const double cell = Mesh::kCellsPerTolerance * Mesh::kDefaultTolerance;
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> lattice(-20, 20);
    std::uniform_int_distribution<int> offset(-1, 1);
    auto latticePoint = [&]() {
        return glm::dvec3(lattice(random), lattice(random), lattice(random)) * cell +
               glm::dvec3(offset(random), offset(random), offset(random)) * (0.5 * Mesh::kDefaultTolerance);
    };
    Mesh mesh;
    std::vector<glm::dvec3> before;
    for (int i = 0; i < 800; ++i) {
        before.push_back(latticePoint());
        mesh.AddVertex(before.back());
    }
    auto compare = [&](const std::vector<glm::dvec3>& probes) {
        for (const glm::dvec3& p : probes)
            ASSERT_EQ(mesh.FindVertex(p), BruteFindWithin(mesh, p, mesh.GetTolerance())) << p.x << ' ' << p.y << ' ' << p.z;
    };
    compare(before);
    // Emptied, the room stays: nothing of the first filling may be found, the second is.
    mesh.Empty();
    std::vector<glm::dvec3> after;
    for (int i = 0; i < 300; ++i) {
        after.push_back(latticePoint() + glm::dvec3(0.25 * cell));
        mesh.AddVertex(after.back());
    }
    compare(before);
    compare(after);
    // Moved as a whole and grown past its room.
    mesh.Transform(glm::dmat4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, -3.0 * cell, cell, 0.0, 1.0));
    mesh.Reserve(5000, 0);
    for (int i = 0; i < 3000; ++i)
        mesh.AddVertex(latticePoint());
    compare(before);
    compare(after);
}

TEST(PositionIndexTest, WideNearestSearchesAnswerAsAScanThroughEdits)
{
    // Reaches of millimetres span far more cells than there are vertices: from the second such
    // search on an unchanged mesh they go through a coarse grid, which must find what a scan finds,
    // ties to the lowest index included, and forget itself on every edit.
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> lattice(-20, 20);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    std::uniform_int_distribution<int> pick(0, 9);
    auto point = [&]() {
        glm::dvec3 p(lattice(random) * 0.5, lattice(random) * 0.5, lattice(random) * 0.25);
        if (pick(random) < 4)
            p += glm::dvec3(jitter(random), jitter(random), jitter(random));
        return p;
    };
    const double inf = std::numeric_limits<double>::infinity();
    for (bool extremes : {false, true}) {
        SCOPED_TRACE(extremes);
        Mesh mesh;
        mesh.SetTolerance(0.0);
        for (int i = 0; i < 2000; ++i)
            mesh.AddVertex(point());
        if (extremes) {
            for (const glm::dvec3& p : {glm::dvec3(inf, 0, 0), glm::dvec3(std::nan(""), 1, 1), glm::dvec3(0, 0, 1e300),
                     glm::dvec3(-1e300, 0, 0)})
                mesh.AddVertex(p);
        }
        auto compare = [&]() {
            for (int q = 0; q < 400; ++q) {
                const glm::dvec3 p = q % 5 == 0 ? mesh.GetVertex(std::uint32_t(q) % mesh.GetVertexCount())->GetPosition()
                                                : point() * 1.2;
                const double reach = std::array<double, 4>{0.6, 1.5, 4.0, 40.0}[std::size_t(q) % 4];
                ASSERT_EQ(mesh.FindNearestVertex(p, reach), BruteFindNearest(mesh, p, reach))
                    << p.x << ' ' << p.y << ' ' << p.z << " reach " << reach;
            }
        };
        compare();
        // Removals alone, then searches where the removed vertices were; then moves alone.
        std::vector<glm::dvec3> removed;
        for (int i = 0; i < 100; ++i) {
            Vertex* vertex = mesh.GetVertex(std::uint32_t(i * 13) % std::uint32_t(mesh.GetVertexCount()));
            removed.push_back(vertex->GetPosition());
            mesh.RemoveVertex(vertex);
        }
        for (int pass = 0; pass < 2; ++pass) {
            for (const glm::dvec3& p : removed)
                ASSERT_EQ(mesh.FindNearestVertex(p, 1.5), BruteFindNearest(mesh, p, 1.5));
        }
        compare();
        for (int i = 0; i < 100; ++i)
            mesh.GetVertex(std::uint32_t(i * 7) % std::uint32_t(mesh.GetVertexCount()))->SetPosition(point() + glm::dvec3(5.0, 0.0, 0.0));
        compare();
        mesh.Transform(glm::dmat4(1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 2.0, -1.0, 0.5, 1.0));
        compare();
    }
}
