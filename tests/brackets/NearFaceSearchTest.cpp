#include "GeneratedCrown.h"

#include "zelk/brackets/NearFaceSearch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using Zelk::Brackets::NearFaceSearch;
using Zelk::Brackets::ToothSurface;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Answer {
    bool found = false;
    float distance = 0.0f;
    Point hit;
};

Answer Ask(NearFaceSearch& search, const Point& p, bool frontOnly)
{
    Answer a;
    a.found = search.Distance(p, a.hit, a.distance, frontOnly);
    return a;
}

} // namespace

// The appliances' drops and rockings take their distances from the grid; any answer that differs
// from the search over the whole list would move a seat. Points inside, on and around a crown, in
// every direction, both with and without the faces behind the point.
TEST(NearFaceSearch, GridAndListGiveTheSameAnswers)
{
    const GeneratedCrown::Shape shape = GeneratedCrown::OnArch(GeneratedCrown::Molar(), 2, 16, 30.0f);
    const ToothSurface tooth = GeneratedCrown::Make(shape, 48, 40);
    // A near-face list is a subset in the cut's order; one number past the mesh is skipped.
    std::vector<std::uint32_t> list;
    for (std::uint32_t f = 0; 3 * f < tooth.faces.size(); ++f)
        if (f % 7 != 2)
            list.push_back(f);
    list.push_back(std::uint32_t(tooth.faces.size()));
    const Point centre = shape.Place(shape.centre.x, shape.centre.y, shape.centre.z);
    NearFaceSearch grid(tooth, list);
    NearFaceSearch loop(tooth, list);
    loop.SetSearchEveryFace(true);

    std::mt19937 random(56);
    std::uniform_real_distribution<float> spread(-9.0f, 9.0f);
    std::uniform_real_distribution<float> turn(-1.0f, 1.0f);
    int found = 0, behind = 0;
    for (int n = 0; n < 3000; ++n) {
        const Point p = centre + Vector(spread(random), spread(random), spread(random));
        // Every tenth from a vertex of the mesh itself: lines through corners and along edges.
        const Point from = n % 10 == 0 ? tooth.vertices[std::size_t(n) % tooth.vertices.size()] : p;
        const Vector dir(turn(random), turn(random), turn(random));
        grid.SetDirection(dir);
        loop.SetDirection(dir);
        for (bool frontOnly : { true, false }) {
            SCOPED_TRACE(n);
            const Answer a = Ask(grid, from, frontOnly);
            const Answer b = Ask(loop, from, frontOnly);
            ASSERT_EQ(a.found, b.found);
            ASSERT_TRUE(SameBits(a.distance, b.distance)) << a.distance << " " << b.distance;
            if (a.found) {
                EXPECT_TRUE(SameBits(a.hit.x, b.hit.x) && SameBits(a.hit.y, b.hit.y) && SameBits(a.hit.z, b.hit.z));
                ++found;
                behind += a.distance < 0.0f;
            }
        }
    }
    // The sample meets the crown from outside and from inside.
    EXPECT_GT(found, 1000);
    EXPECT_GT(behind, 100);
}

TEST(NearFaceSearch, NoDirectionNoListOrBrokenMeshFindNothing)
{
    const ToothSurface tooth = GeneratedCrown::Make(GeneratedCrown::Incisor(), 16, 8);
    std::vector<std::uint32_t> all;
    for (std::uint32_t f = 0; 3 * f < tooth.faces.size(); ++f)
        all.push_back(f);
    ToothSurface broken = tooth;
    broken.faces.back() = std::uint32_t(broken.vertices.size());
    const std::vector<std::uint32_t> none;
    const Point inside = GeneratedCrown::Incisor().centre;
    const struct {
        const char* name;
        const ToothSurface& mesh;
        const std::vector<std::uint32_t>& list;
        Vector dir;
    } rows[] = {
        { "zero direction", tooth, all, Vector(0, 0, 0) },
        { "empty list", tooth, none, Vector(0, 1, 0) },
        { "index past the vertices", broken, all, Vector(0, 1, 0) },
    };
    for (const auto& row : rows) {
        for (bool every : { false, true }) {
            SCOPED_TRACE(std::string(row.name) + (every ? ", list" : ", grid"));
            NearFaceSearch search(row.mesh, row.list);
            search.SetSearchEveryFace(every);
            search.SetDirection(row.dir);
            Point hit;
            float d = 0.0f;
            EXPECT_FALSE(search.Distance(inside, hit, d, false));
            EXPECT_EQ(d, 10000.0f);
        }
    }
    // The same search with a direction finds the crown round the point.
    NearFaceSearch search(tooth, all);
    search.SetDirection(Vector(0, 1, 0));
    Point hit;
    float d = 0.0f;
    ASSERT_TRUE(search.Distance(inside, hit, d, false));
    EXPECT_LT(d, 0.0f);
}
