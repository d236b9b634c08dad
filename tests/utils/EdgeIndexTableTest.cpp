#include "zelk/utils/EdgeIndexTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>

using Zelk::Utils::EdgeIndexTable;

TEST(EdgeIndexTableTest, KeysTellTheWayOfAnEdgeOnlyWhenDirected)
{
    EXPECT_EQ(EdgeIndexTable::Undirected(3, 7), EdgeIndexTable::Undirected(7, 3));
    EXPECT_NE(EdgeIndexTable::Directed(3, 7), EdgeIndexTable::Directed(7, 3));
    EXPECT_NE(EdgeIndexTable::Directed(0, 1), EdgeIndexTable::Directed(1, 0));

    EdgeIndexTable table;
    EXPECT_EQ(table.Find(EdgeIndexTable::Directed(3, 7)), EdgeIndexTable::kNone) << "an empty table holds nothing";
    table.Erase(EdgeIndexTable::Directed(3, 7));
    EXPECT_EQ(table.FindOrInsert(EdgeIndexTable::Directed(3, 7), 10), std::make_pair(10u, true));
    EXPECT_EQ(table.FindOrInsert(EdgeIndexTable::Directed(3, 7), 11), std::make_pair(10u, false)) << "kept, not refiled";
    EXPECT_EQ(table.Find(EdgeIndexTable::Directed(7, 3)), EdgeIndexTable::kNone);
    EXPECT_EQ(table.FindOrInsert(EdgeIndexTable::Undirected(9, 4), 12), std::make_pair(12u, true));
    EXPECT_EQ(table.FindOrInsert(EdgeIndexTable::Undirected(4, 9), 13), std::make_pair(12u, false));
    // The highest vertex numbers a key may hold.
    const std::uint32_t top = 0xfffffffeu;
    table.Set(EdgeIndexTable::Directed(top, top - 1), 5);
    table.Set(EdgeIndexTable::Directed(top - 1, top), 6);
    EXPECT_EQ(table.Find(EdgeIndexTable::Directed(top, top - 1)), 5u);
    EXPECT_EQ(table.Find(EdgeIndexTable::Directed(top - 1, top)), 6u);
    EXPECT_EQ(table.Size(), 4u);
}

// Edges filed, refiled, erased and filed again many times over, as a mesh's faces are split, each
// answer held to a plain map: the erased marks are passed over by later probes, reused by later
// keys and dropped when the table grows, and every key keeps its number through it all.
TEST(EdgeIndexTableTest, FiledRefiledAndErasedEdgesAnswerAsAMapDoes)
{
    for (const std::size_t reserved : { std::size_t(0), std::size_t(10), std::size_t(5000) }) {
        SCOPED_TRACE(reserved);
        EdgeIndexTable table;
        table.Reserve(reserved);
        std::map<std::uint64_t, std::uint32_t> expected;
        std::mt19937 random(7);
        // Vertex numbers from a small range, so that keys come back after they were erased.
        std::uniform_int_distribution<std::uint32_t> vertex(0, 90);
        std::uniform_int_distribution<int> action(0, 3);
        for (std::uint32_t step = 0; step < 40000; ++step) {
            const std::uint64_t key = EdgeIndexTable::Directed(vertex(random), vertex(random));
            switch (action(random)) {
            case 0: {
                const auto [number, filed] = table.FindOrInsert(key, step);
                const auto [at, fresh] = expected.emplace(key, step);
                ASSERT_EQ(filed, fresh);
                ASSERT_EQ(number, at->second);
                break;
            }
            case 1:
                table.Set(key, step);
                expected[key] = step;
                break;
            case 2:
                table.Erase(key);
                expected.erase(key);
                break;
            default: {
                const auto at = expected.find(key);
                ASSERT_EQ(table.Find(key), at == expected.end() ? EdgeIndexTable::kNone : at->second);
            }
            }
            ASSERT_EQ(table.Size(), expected.size());
        }
        for (const auto& [key, number] : expected)
            ASSERT_EQ(table.Find(key), number);
    }
}

// Grown from empty to the edges of a large mesh, every key keeps its number and the table never
// fills.
TEST(EdgeIndexTableTest, GrownFromEmptyEveryEdgeKeepsItsNumber)
{
    EdgeIndexTable table;
    constexpr std::uint32_t kEdges = 300000;
    for (std::uint32_t k = 0; k < kEdges; ++k)
        ASSERT_TRUE(table.FindOrInsert(EdgeIndexTable::Undirected(k, k + 1), k).second);
    for (std::uint32_t k = 0; k < kEdges; k += 2)
        table.Erase(EdgeIndexTable::Undirected(k + 1, k));
    for (std::uint32_t k = 0; k < kEdges; ++k)
        ASSERT_EQ(table.Find(EdgeIndexTable::Undirected(k + 1, k)), k % 2 ? k : EdgeIndexTable::kNone);
    EXPECT_EQ(table.Size(), kEdges / 2);
}
