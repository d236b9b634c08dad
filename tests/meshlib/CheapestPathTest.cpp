/*
 * Checks building a vertex neighbour graph from triangle faces and searching it for the cheapest
 * path. Build turns corner triples into a graph, and NeighboursOf reads one vertex's list back out
 * of it. A search reports success as a bool and leaves its result in records owned by the caller,
 * one per vertex, whose inRegion flags must be set beforehand. Trace then rebuilds the path from
 * the previous links of those records.
 */
#include "zelk/meshlib/CheapestPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using MeshLib::CheapestPathRecord;
using MeshLib::VertexNeighbours;

namespace {

// Faces as corner triples; a negative corner marks a broken face.
VertexNeighbours Build(std::uint32_t vertexCount, const std::vector<std::vector<int>>& faces, int skipped = -1)
{
    // With the default skipped of -1 no face is left out, because a face index cast to int does
    // not equal -1 here.
    return MeshLib::BuildVertexNeighbours(
        vertexCount, static_cast<std::uint32_t>(faces.size()), [&faces](std::uint32_t f, int c) { return faces[f][c]; },
        [skipped](std::uint32_t f) { return static_cast<int>(f) == skipped; });
}

// The lists of all vertices lie end to end in one array; start[v] and start[v + 1] bound the list
// of v, so start needs one entry more than there are vertices.
std::vector<std::uint32_t> NeighboursOf(const VertexNeighbours& graph, std::uint32_t v)
{
    return std::vector<std::uint32_t>(graph.neighbours.begin() + graph.start[v], graph.neighbours.begin() + graph.start[v + 1]);
}

// The path source..target read back through the records.
std::vector<std::uint32_t> Trace(const std::vector<CheapestPathRecord>& records, std::uint32_t source, std::uint32_t target)
{
    // Call this only after a search that found the target: the walk ends on reaching source and
    // has no other stop. The links lead backwards, so each vertex is put in at the front.
    std::vector<std::uint32_t> path;
    for (std::int32_t v = static_cast<std::int32_t>(target); v != static_cast<std::int32_t>(source); v = records[v].previous)
        path.insert(path.begin(), static_cast<std::uint32_t>(v));
    path.insert(path.begin(), source);
    return path;
}

} // namespace

TEST(CheapestPathTest, NeighbourListsInTheOrderFirstMetEachOnce)
{
    // Two triangles sharing the edge 1-2, a broken face and a skipped one.
    const std::vector<std::vector<int>> faces = { { 0, 1, 2 }, { 2, 1, 3 }, { 3, -1, 0 }, { 3, 5, 0 }, { 1, 3, 4 } };
    // Each corner adds its next corner, then its previous one, unless already listed. Vertex 1
    // gets 2 and 0 from the first face; the second offers 3 and 2, and only 3 is new. The faces
    // with corners -1 and 5 add nothing, as 5 is out of range for five vertices; otherwise 0 would
    // show up beside 3.
    const VertexNeighbours graph = Build(5, faces, 4);
    ASSERT_EQ(graph.GetVertexCount(), 5u);
    EXPECT_EQ(NeighboursOf(graph, 0), (std::vector<std::uint32_t> { 1, 2 }));
    EXPECT_EQ(NeighboursOf(graph, 1), (std::vector<std::uint32_t> { 2, 0, 3 }));
    EXPECT_EQ(NeighboursOf(graph, 2), (std::vector<std::uint32_t> { 0, 1, 3 }));
    EXPECT_EQ(NeighboursOf(graph, 3), (std::vector<std::uint32_t> { 2, 1 }));
    EXPECT_TRUE(NeighboursOf(graph, 4).empty()) << "only in the skipped face";
    EXPECT_TRUE(Build(0, {}).neighbours.empty());
}

TEST(CheapestPathTest, SearchCases)
{
    // A strip of quads 0-1-2 over 3-4-5, split along 0-4 and 1-5: all steps cost one, so ties are
    // everywhere.
    const VertexNeighbours graph = Build(6, { { 0, 3, 4 }, { 0, 4, 1 }, { 1, 4, 5 }, { 1, 5, 2 } });
    const auto unit = [](std::uint32_t, std::uint32_t, std::uint32_t) { return 1.0f; };
    // In the first row vertices 1 and 4 both lie one step from 0 and one from 5; 1 settles first
    // and an equal cost through 4 does not replace it. From 3 to 2 the cheapest path costs 3, so a
    // bound of 2.5 fails and 3.5 succeeds. A source equal to its target counts as not found.
    const struct {
        const char* name;
        std::uint32_t source, target;
        std::vector<std::uint32_t> outOfRegion;
        float bound;
        bool found;
        std::vector<std::uint32_t> path;
    } rows[] = {
        { "ties settle the lower index first", 0, 5, {}, 99999.0f, true, { 0, 1, 5 } },
        { "ties, the other way", 5, 0, {}, 99999.0f, true, { 5, 1, 0 } },
        { "round a vertex out of the region", 0, 5, { 1 }, 99999.0f, true, { 0, 4, 5 } },
        { "target out of the region", 0, 5, { 5 }, 99999.0f, false, {} },
        { "cut off by the region", 3, 2, { 1, 4 }, 99999.0f, false, {} },
        { "beyond the bound", 3, 2, {}, 2.5f, false, {} },
        { "within the bound", 3, 2, {}, 3.5f, true, { 3, 0, 1, 2 } },
        { "source is target", 2, 2, {}, 99999.0f, false, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh records for each row keep one search's distances and links out of the next.
        std::vector<CheapestPathRecord> records(6);
        for (CheapestPathRecord& r : records)
            r.inRegion = 1;
        for (std::uint32_t v : row.outOfRegion)
            records[v].inRegion = 0;
        ASSERT_EQ(MeshLib::FindCheapestPath(graph, records, row.source, row.target, unit, row.bound), row.found);
        if (row.found) {
            EXPECT_EQ(Trace(records, row.source, row.target), row.path);
        }
    }
}

TEST(CheapestPathTest, EstimateKeepsTheCheapestPath)
{
    // A chain 0-1-2-3 with a costly short cut 0-3 and a costly hub 4: an estimate that never
    // overestimates still finds the chain.
    const VertexNeighbours graph = Build(5, { { 0, 1, 4 }, { 1, 2, 4 }, { 2, 3, 4 }, { 0, 3, 4 } });
    const auto cost = [](std::uint32_t u, std::uint32_t v, std::uint32_t) {
        if (u == 4 || v == 4)
            return 10.0;
        return (u == 0 && v == 3) || (u == 3 && v == 0) ? 5.0 : 1.0;
    };
    // For 0 to 3 the estimate is the exact cost left along the chain, and for the hub it is 0,
    // below its real 10. Vertex 3 can first be reached at cost 5 by the short cut and must still
    // be lowered to 3 through vertex 2.
    const auto estimate = [](std::uint32_t v) { return v == 4 ? 0.0 : 3.0 - static_cast<double>(v); };
    std::vector<MeshLib::CheapestPathRecordD> records(5);
    for (auto& r : records)
        r.inRegion = 1;
    ASSERT_TRUE(MeshLib::SearchCheapestPath(graph, records, 0, 3, cost, estimate, 1e9));
    EXPECT_EQ(records[3].distance, 3.0);
    EXPECT_EQ(records[3].previous, 2);
    // The hub's total is at least 10, so the search reaches the target at 3 and ends before
    // settling it.
    EXPECT_EQ(records[4].settled, 0);
}
