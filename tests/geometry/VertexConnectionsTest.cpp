/*
 * Checks two containers that hold data per vertex: a growable list of unsigned entries, and a
 * table that spreads the movement of teeth over the vertices near them. The list tests add entries
 * and then compare contents, count and capacity, because a refused add must leave the list as it
 * was. Its storage can also come from a pool, which is handed over before the first add. The table
 * has to be built before it is applied, and it ignores another build until it is cleared.
 */
#include "zelk/utils/VertexConnections.h"
#include "zelk/geometry/ToothInfluenceTable.h"
#include "zelk/math/RenderableVertex.h"
#include "zelk/utils/MemoryPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using Zelk::Geometry::RenderableVertex;
using Zelk::Geometry::ToothInfluenceTable;
using Zelk::Geometry::VertexConnections;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

std::vector<unsigned> Entries(const VertexConnections& list)
{
    // With a count of 0 both pointers are equal, which gives an empty vector even if the items are
    // null.
    return std::vector<unsigned>(list.GetItems(), list.GetItems() + list.GetCount());
}

} // namespace

TEST(VertexConnections, ZeroFilledRecordIsAnEmptyList)
{
    alignas(VertexConnections) unsigned char storage[sizeof(VertexConnections)];
    std::memset(storage, 0, sizeof(storage));
    // The list is built in place over the zeroed bytes, so no delete ends its life: the destructor
    // is called by hand below.
    auto* list = new (storage) VertexConnections;
    EXPECT_EQ(list->GetCount(), 0u);
    ASSERT_TRUE(list->AddConnection(7));
    EXPECT_EQ(Entries(*list), std::vector<unsigned>({ 7 }));
    list->~VertexConnections();
}

TEST(VertexConnections, GrowthStepsPerArity)
{
    struct Row {
        const char* name;
        unsigned filled; // entries added one by one first
        unsigned arity;
        unsigned expectedCapacity;
    };
    // Where a row grows, the new capacity is count plus arity plus a reserve: 10 for one or two
    // entries, 15 for three, as in 8 + 3 + 15 = 26. An add already grows when it would fill the
    // last slot, so 10 of 11 grows on one while 9 of 11 fits.
    const Row rows[] = {
        { "empty, one", 0, 1, 11 },
        { "count 10 of 11 grows on one", 10, 1, 21 },
        { "count 9 of 11 fits one", 9, 1, 11 },
        { "empty, two", 0, 2, 12 },
        { "count 9 of 11 grows on two", 9, 2, 21 },
        { "empty, three", 0, 3, 18 },
        { "count 8 of 11 grows on three", 8, 3, 26 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VertexConnections list;
        // Single adds reach capacity 11 with the first entry and stay there through the tenth,
        // which gives the "of 11" in the row names.
        for (unsigned i = 0; i < row.filled; ++i)
            ASSERT_TRUE(list.AddConnection(i));
        bool ok = false;
        if (row.arity == 1)
            ok = list.AddConnection(100);
        else if (row.arity == 2)
            ok = list.AddConnection(100, 101);
        else
            ok = list.AddConnection(100, 101, 102);
        ASSERT_TRUE(ok);
        EXPECT_EQ(list.GetCount(), row.filled + row.arity);
        EXPECT_EQ(list.GetCapacity(), row.expectedCapacity);
        std::vector<unsigned> expected;
        for (unsigned i = 0; i < row.filled; ++i)
            expected.push_back(i);
        for (unsigned i = 0; i < row.arity; ++i)
            expected.push_back(100 + i);
        EXPECT_EQ(Entries(list), expected);
    }
}

TEST(VertexConnections, NeverGrowsBeyondSixteenBitCount)
{
    VertexConnections list;
    unsigned added = 0;
    // Only a refused add ends this loop, so a list that grew without limit or wrapped its count
    // would never get past it.
    while (list.AddConnection(added))
        ++added;
    EXPECT_LE(list.GetCount(), 65535u);
    EXPECT_EQ(list.GetCount(), added);
    const std::vector<unsigned> before = Entries(list);
    EXPECT_FALSE(list.AddConnection(1, 2, 3));
    EXPECT_EQ(Entries(list), before);
}

TEST(VertexConnections, Remove)
{
    struct Row {
        const char* name;
        std::vector<unsigned> start;
        unsigned index;
        unsigned groupSize;
        std::vector<unsigned> expected;
    };
    // The index counts entries, not groups: index 2 with group size 2 takes out 12 and 13, and the
    // later entries close the gap.
    const Row rows[] = {
        { "group of two from the middle", { 10, 11, 12, 13, 14, 15 }, 2, 2, { 10, 11, 14, 15 } },
        { "group size 0 counts as 1", { 10, 11, 12 }, 0, 0, { 11, 12 } },
        { "last entry", { 10, 11, 12 }, 2, 1, { 10, 11 } },
        { "empty list", {}, 0, 1, {} },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        VertexConnections list;
        for (unsigned e : row.start)
            ASSERT_TRUE(list.AddConnection(e));
        list.Remove(row.index, row.groupSize);
        EXPECT_EQ(Entries(list), row.expected);
    }
}

TEST(VertexConnections, AddConnectionsTakesMaskedEntriesInOrder)
{
    VertexConnections source;
    for (unsigned e : { 3u, 40u, 5u, 33u, 70u })
        ASSERT_TRUE(source.AddConnection(e));
    // One bit per entry value: word value / 32, bit value % 32. Three words cover 0 to 95, enough
    // for the largest entry, 70; 3 and 40 stay unset and must be left out.
    std::vector<std::uint32_t> mask(3, 0);
    mask[0] |= 1u << 5;
    mask[1] |= 1u << (33 - 32);
    mask[2] |= 1u << (70 - 64);

    VertexConnections target;
    ASSERT_TRUE(target.AddConnection(1));
    ASSERT_TRUE(target.AddConnections(source, mask));
    EXPECT_EQ(Entries(target), std::vector<unsigned>({ 1, 5, 33, 70 }));

    VertexConnections untouched;
    // A mask that selects nothing counts as success, not as failure.
    ASSERT_TRUE(untouched.AddConnections(source, std::vector<std::uint32_t>(3, 0)));
    EXPECT_EQ(untouched.GetCount(), 0u);
}

TEST(VertexConnections, PoolStorageSurvivesGrowthAndReset)
{
    // Declared outside the block so that the pool outlives the list that points into it.
    Zelk::Utils::MemoryPool pool(4096);
    std::vector<unsigned> expected;
    {
        VertexConnections list;
        list.SetMemoryPool(&pool);
        // Going by the growth steps above, 40 single adds move the storage at counts 10, 20 and
        // 30, so the entries must be carried over three times.
        for (unsigned i = 0; i < 40; ++i) {
            ASSERT_TRUE(list.AddConnection(i));
            expected.push_back(i);
        }
        EXPECT_EQ(Entries(list), expected);
    } // must not free pool memory (ASan would report a bad free)
    EXPECT_GE(pool.GetBlockCount(), 1);
}

TEST(VertexConnections, PoolFailureKeepsList)
{
    Zelk::Utils::MemoryPool pool(16); // room for four entries at most
    VertexConnections list;
    list.SetMemoryPool(&pool);
    // The first growth asks for 11 entries, more than the pool holds, so even one entry is
    // refused.
    EXPECT_FALSE(list.AddConnection(1));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetCapacity(), 0u);
}

TEST(VertexConnections, MemoryAllocPreparesSetCount)
{
    VertexConnections list;
    // The count comes first because the allocation takes its size from it: exactly 5, without the
    // reserve that adding brings.
    list.SetCount(5);
    ASSERT_TRUE(list.MemoryAlloc());
    EXPECT_EQ(list.GetCapacity(), 5u);
    ASSERT_NE(list.GetItems(), nullptr);
    list.GetItems()[4] = 9;
    EXPECT_EQ(list[4], 9u);
}

TEST(ToothInfluenceTable, WeightsAndOffsets)
{
    std::vector<RenderableVertex> vertices = {
        RenderableVertex(Point(0, 0, 0)), // centre of tooth 11
        RenderableVertex(Point(1, 0, 0)), // inside both
        RenderableVertex(Point(50, 0, 0)), // outside every sphere
    };
    // The weight falls linearly from 1 at the centre to 0 at the radius. Vertex 1 is 1 away from
    // the first centre and 2 from the second, so it gets 1 - 1/4 = 0.75 and 1 - 2/4 = 0.5.
    std::map<unsigned, ToothInfluenceTable::Sphere> spheres;
    spheres[11] = { Point(0, 0, 0), 4.0f };
    spheres[12] = { Point(3, 0, 0), 4.0f };
    ToothInfluenceTable table;
    EXPECT_FALSE(table.IsBuilt());
    table.Build(vertices.data(), 3, spheres);
    ASSERT_TRUE(table.IsBuilt());
    ASSERT_EQ(table.GetEntries(0).size(), 2u);
    EXPECT_FLOAT_EQ(table.GetEntries(0)[0].weight, 1.0f);
    EXPECT_EQ(table.GetEntries(0)[0].key, 11u);
    ASSERT_EQ(table.GetEntries(1).size(), 2u);
    EXPECT_FLOAT_EQ(table.GetEntries(1)[1].weight, 0.5f);
    EXPECT_TRUE(table.GetEntries(2).empty());

    std::vector<Vector> offsets(3);
    // A leftover value on the vertex no sphere reaches: applying must overwrite it with zero, not
    // add to it or skip it.
    offsets[2] = Vector(9, 9, 9);
    std::map<unsigned, Vector> movement { { 11, Vector(0, 0, 2) }, { 12, Vector(0, 4, 0) } };
    table.Apply(offsets.data(), 3, movement);
    EXPECT_FLOAT_EQ(offsets[1].z, 2.0f * 0.75f);
    EXPECT_FLOAT_EQ(offsets[1].y, 4.0f * 0.5f);
    EXPECT_EQ(offsets[2], Vector(0, 0, 0));

    // A second Build keeps the table; Clear lets the next one start over.
    spheres.clear();
    table.Build(vertices.data(), 3, spheres);
    EXPECT_EQ(table.GetEntries(0).size(), 2u);
    table.Clear();
    table.Build(vertices.data(), 3, spheres);
    EXPECT_TRUE(table.GetEntries(0).empty());
}
