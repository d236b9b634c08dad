#include "GeneratedCrown.h"

#include "zelk/brackets/NearFaceGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using Zelk::Brackets::NearFaceGrid;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

// Whether the whole line through p along dir passes through the face (on its edges included), in
// either orientation of the face.
bool LineCrossesFace(const ToothSurface& tooth, std::uint32_t face, const Point& p, const Vector& dir)
{
    const Point& k1 = tooth.vertices[tooth.faces[3 * face]];
    const Point& k2 = tooth.vertices[tooth.faces[3 * face + 1]];
    const Point& k3 = tooth.vertices[tooth.faces[3 * face + 2]];
    const double a = dir.Dot(Vector(k2 - k1).Cross(Vector(p - k1)));
    const double b = dir.Dot(Vector(k3 - k2).Cross(Vector(p - k2)));
    const double c = dir.Dot(Vector(k1 - k3).Cross(Vector(p - k3)));
    return (a <= 0 && b <= 0 && c <= 0) || (a >= 0 && b >= 0 && c >= 0);
}

} // namespace

// The seating searches test only the grid's candidates, so a face the line crosses that the grid
// leaves out would move a bracket; and the candidates must keep the list order the searches rely on
// for ties.
TEST(NearFaceGrid, CandidatesHoldEveryCrossedFaceInListOrder)
{
    const ToothSurface tooth = GeneratedCrown::Make(GeneratedCrown::Molar(), 64, 40);
    std::vector<std::uint32_t> list;
    for (std::uint32_t f = 0; 3 * f < tooth.faces.size(); f += 1)
        if (f % 5 != 3) // a near-face list is a subset, in the order the cut found them
            list.push_back(f);
    std::reverse(list.begin() + 100, list.begin() + 400);
    NearFaceGrid grid;
    grid.Build(tooth, list);

    std::mt19937 random(11);
    std::uniform_real_distribution<float> around(-8.0f, 8.0f), turn(-1.0f, 1.0f);
    std::vector<std::uint32_t> candidates;
    int crossings = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const Point p(around(random), 25.0f + around(random), around(random));
        Vector dir(turn(random), turn(random), turn(random));
        if (trial % 7 == 0)
            dir = Vector(0, trial % 2 ? 1.0f : -1.0f, 0); // along an axis: a slab of zero width
        grid.CollectOnLine(p, dir, candidates);
        std::vector<std::size_t> places;
        for (std::uint32_t face : candidates)
            places.push_back(std::size_t(std::find(list.begin(), list.end(), face) - list.begin()));
        ASSERT_TRUE(std::is_sorted(places.begin(), places.end()));
        ASSERT_TRUE(std::adjacent_find(places.begin(), places.end()) == places.end());
        for (std::uint32_t face : list) {
            if (!LineCrossesFace(tooth, face, p, dir))
                continue;
            ++crossings;
            EXPECT_NE(std::find(candidates.begin(), candidates.end(), face), candidates.end())
                << "trial " << trial << " face " << face;
        }
        EXPECT_LT(candidates.size(), list.size() / 4);
    }
    EXPECT_GT(crossings, 200);
}

TEST(NearFaceGrid, EmptyListAndLinesOutsideGiveNoCandidates)
{
    const ToothSurface tooth = GeneratedCrown::Make(GeneratedCrown::Incisor(), 16, 10);
    NearFaceGrid grid;
    std::vector<std::uint32_t> candidates { 7 };
    grid.Build(tooth, {});
    grid.CollectOnLine(Point(0, 10, 0), Vector(0, 1, 0), candidates);
    EXPECT_TRUE(candidates.empty());

    grid.Build(tooth, { 0, 1, 2, 999999 });
    grid.CollectOnLine(Point(100, 100, 100), Vector(0, 0, 1), candidates);
    EXPECT_TRUE(candidates.empty());
}
