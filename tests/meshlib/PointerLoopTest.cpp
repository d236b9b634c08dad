/*
 * Exercises PointerLoop, a ring of pointers in which an element has one previous and one next
 * link. Since an element is held once, a path that repeats one overwrites its links and can leave
 * the ring inconsistent; the tests build such rings on purpose to see that walking them ends with
 * a log line and an empty path. Messages name vertices by number, so expected texts depend on the
 * order in which vertices were added to the mesh.
 */
#include "meshlib/LogCapture.h"

#include "zelk/meshlib/Mesh.h"
#include "zelk/meshlib/PointerLoop.h"

#include <gtest/gtest.h>

using MeshLib::Mesh;
using MeshLib::PointerLoop;
using MeshLib::PointerPath;
using MeshLib::Vertex;
using MeshLibTest::LogCapture;

namespace {

// Positions differ in x, so the mesh does not merge them, and in a fresh mesh vertex i gets index
// i, the number that log messages show.
std::vector<Vertex*> MakeVertices(Mesh& mesh, int count)
{
    std::vector<Vertex*> vertices;
    for (int i = 0; i < count; ++i)
        vertices.push_back(mesh.AddVertex(i, 0, 0));
    return vertices;
}

} // namespace

TEST(PointerLoopTest, BuiltFromAPathLinksNeighboursCyclically)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 3);
    const PointerLoop<Vertex> loop(e);
    ASSERT_EQ(loop.Size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Adding 2 modulo 3 steps back by one without going negative: for i = 0 the previous
        // element is e[2].
        EXPECT_EQ(loop.Previous(e[i]), e[(i + 2) % 3]);
        EXPECT_EQ(loop.Next(e[i]), e[(i + 1) % 3]);
    }
}

TEST(PointerLoopTest, ShortPathsGiveAnEmptyLoopAndAnError)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 2);
    for (const std::vector<Vertex*>& path : {e, std::vector<Vertex*>{}}) {
        // Made anew for each path, so the count of one line covers a single construction.
        LogCapture capture;
        const PointerLoop<Vertex> loop(path);
        EXPECT_TRUE(loop.IsEmpty());
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_TRUE(capture.Contains("ERROR: PointerLoop(): vector with less than 3 elements at "));
    }
}

TEST(PointerLoopTest, ARepeatedElementKeepsTheLinksOfItsLastOccurrence)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 4);
    // Five entries but four elements. The second e1 sits between e2 and e3 and replaces the links
    // of the first, while e0 still points on to e1.
    const PointerLoop<Vertex> loop(std::vector<Vertex*>{e[0], e[1], e[2], e[1], e[3]});
    EXPECT_EQ(loop.Size(), 4u);
    EXPECT_EQ(loop.Previous(e[1]), e[2]);
    EXPECT_EQ(loop.Next(e[1]), e[3]);
    EXPECT_EQ(loop.Next(e[0]), e[1]);
}

TEST(PointerLoopTest, PathFollowsNextLinks)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 5);
    // Belongs to the mesh but not to the loop, so membership in the loop is what the last two rows
    // test.
    Vertex* stranger = mesh.AddVertex(9, 9, 9);
    const PointerLoop<Vertex> loop(e);
    struct Row {
        const char* name;
        Vertex* from;
        Vertex* to;
        PointerPath<Vertex> expected;
    };
    // Both ends are part of the path, so a path from an element to itself holds that one element
    // and does not go round the ring.
    const Row rows[] = {
        {"forward", e[1], e[3], {e[1], e[2], e[3]}},
        {"wrapping around", e[3], e[1], {e[3], e[4], e[0], e[1]}},
        {"same element", e[2], e[2], {e[2]}},
        {"from outside the loop", stranger, e[1], {}},
        {"to outside the loop", e[1], stranger, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(loop.Path(row.from, row.to), row.expected);
    }
}

TEST(PointerLoopTest, PathOnBrokenLinksLogsAndGivesNothing)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 6);
    // The repeated e1 splits the ring: e0 -> e1 -> e3 -> e0, while e2 is off that cycle.
    const PointerLoop<Vertex> split(std::vector<Vertex*>{e[0], e[1], e[2], e[1], e[3]});
    {
        LogCapture capture;
        // The walk goes e0, e1, e3 and is back at e0 without meeting e2, so it has to notice the
        // return to its start or it would never end.
        EXPECT_TRUE(split.Path(e[0], e[2]).empty());
        EXPECT_TRUE(capture.Contains("There is no path connecting vertices 0 2"));
    }
    // The last occurrence of e1 wraps around to itself: e1 -> e1, e0 -> e2 -> e1.
    PointerLoop<Vertex> selfLinked(std::vector<Vertex*>{e[1], e[0], e[2], e[1]});
    {
        LogCapture capture;
        EXPECT_TRUE(selfLinked.Path(e[1], e[0]).empty());
        EXPECT_TRUE(capture.Contains("Invalid path detected, vertex points to itself 1"));
    }
    // Taking out the self-linked element leaves e2 pointing at an element that is gone.
    selfLinked.Remove(e[1]);
    {
        LogCapture capture;
        EXPECT_TRUE(selfLinked.Path(e[2], e[0]).empty());
        EXPECT_TRUE(capture.Contains("Invalid path detected, starts at 2"));
    }
}

TEST(PointerLoopTest, RemoveJoinsTheNeighboursAndRejectsStrangersWithoutThrowing)
{
    Mesh mesh;
    const std::vector<Vertex*> e = MakeVertices(mesh, 4);
    PointerLoop<Vertex> loop(e);
    EXPECT_TRUE(loop.Remove(e[1]));
    EXPECT_EQ(loop.Size(), 3u);
    EXPECT_EQ(loop.Next(e[0]), e[2]);
    EXPECT_EQ(loop.Previous(e[2]), e[0]);
    EXPECT_FALSE(loop.Contains(e[1]));
    // Asking for a neighbour of an element that is not in the loop gives null.
    EXPECT_EQ(loop.Next(e[1]), nullptr);

    // Starts after the successful removal, so the one line counted belongs to the rejected one,
    // which leaves the loop as it was.
    LogCapture capture;
    EXPECT_FALSE(loop.Remove(e[1]));
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(loop.Size(), 3u);
    EXPECT_EQ(loop.ToSet(), MeshLib::PointerSet<Vertex>({e[0], e[2], e[3]}));
}
