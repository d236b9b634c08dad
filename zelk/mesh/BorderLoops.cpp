/*
 * Orders loose border half-edges into closed loops, picks the longest of them, and cuts the run
 * between two vertices out of a loop's vertex list.
 */
#include "zelk/mesh/BorderLoops.h"

#include <algorithm>
#include <utility>

namespace Zelk::Mesh {

std::vector<std::vector<HalfEdge>> BorderLoops(const std::vector<HalfEdge>& input)
{
    std::vector<HalfEdge> edges = input;
    std::vector<std::vector<HalfEdge>> loops;
    std::size_t start = 0;
    for (std::size_t i = 1; i - 1 < edges.size(); ++i) {
        const int to = edges[i - 1].to;
        if (i < edges.size()) {
            // Swaps the edge that continues the chain into place i: 1-2, 3-1, 2-3 becomes 1-2,
            // 2-3, 3-1, and the return to 1 closes the loop.
            const auto it = std::find_if(edges.begin() + static_cast<std::ptrdiff_t>(i), edges.end(),
                [to](const HalfEdge& e) { return e.from == to; });
            if (it != edges.end() && it != edges.begin() + static_cast<std::ptrdiff_t>(i))
                std::swap(*it, edges[i]);
        }
        // Tested after the swap, so another edge leaving the start vertex already stands at i and
        // opens the next loop.
        if (to == edges[start].from) {
            loops.emplace_back(edges.begin() + static_cast<std::ptrdiff_t>(start), edges.begin() + static_cast<std::ptrdiff_t>(i));
            start = i;
        }
    }
    return loops;
}

std::vector<HalfEdge> LongestLoop(const std::vector<std::vector<HalfEdge>>& loops)
{
    const std::vector<HalfEdge>* best = nullptr;
    for (const auto& loop : loops) {
        if (!best || loop.size() > best->size())
            best = &loop;
    }
    return best ? *best : std::vector<HalfEdge>();
}

std::vector<int> LoopRun(const std::vector<int>& loop, int a, int b)
{
    const auto lastPosition = [&loop](int v) -> std::ptrdiff_t {
        // The reverse search needs its result turned into a forward index: in 4, 7, 9, 7 the
        // vertex 7 gives 4 - 1 = 3.
        const auto it = std::find(loop.rbegin(), loop.rend(), v);
        return it == loop.rend() ? -1 : std::distance(it, loop.rend()) - 1;
    };
    const std::ptrdiff_t ia = lastPosition(a);
    const std::ptrdiff_t ib = lastPosition(b);
    if (loop.empty() || ia < 0 || ib < 0)
        return {};
    if (ia < ib)
        return std::vector<int>(loop.begin() + ia, loop.begin() + ib + 1);
    // Wraps past the end: from 7 to 5 in the loop 5, 6, 7, 8 gives 7, 8, 5.
    std::vector<int> run(loop.begin() + ia, loop.end());
    run.insert(run.end(), loop.begin(), loop.begin() + ib + 1);
    return run;
}

} // namespace Zelk::Mesh
