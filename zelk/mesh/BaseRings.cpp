/*
 * Selects stretches of a mesh's open border and grows rings of new vertices from them. Loops and
 * runs are lists of vertex numbers, while a stretch is given as positions in such a list, counted
 * round its end. FindBorderEnds comes before MoveEndsOutwards, which shifts the positions it
 * found. New triangles on the border make an earlier list out of date, so read the loop again
 * after growing a wall.
 */
#include "zelk/mesh/BaseRings.h"

#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/Smoothing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Zelk::Mesh {

std::vector<int> GetBorderLoop(const Mesh& mesh)
{
    const std::vector<HalfEdge> loop = LongestLoop(BorderLoops(mesh.GetBorderEdges()));
    std::vector<int> out;
    out.reserve(loop.size());
    for (const HalfEdge& e : loop)
        out.push_back(e.from);
    return out;
}

void JoinToRing(Mesh& mesh, const std::vector<int>& list, const std::vector<int>& ring)
{
    // The strip stays open: n vertices give n - 1 quads, and the last is not joined back to the
    // first.
    for (std::size_t i = 0; i + 1 < list.size() && i + 1 < ring.size(); ++i)
        mesh.AddQuad(list[i], ring[i], ring[i + 1], list[i + 1], 0);
}

std::vector<int> ExtrudeRunToLevel(Mesh& mesh, const std::vector<int>& run, float level)
{
    std::vector<int> current = run;
    for (int k = 5; k >= 1; --k) {
        std::vector<int> ring;
        ring.reserve(current.size());
        for (int v : current) {
            Math::Point p = mesh.GetVertexPosition(v);
            // Taking 1/k of the way left makes equal steps: before smoothing, 0 to 10 passes 2, 4,
            // 6 and 8. The last ring takes level itself, free of rounding.
            p.y = k == 1 ? level : p.y + (level - p.y) / static_cast<float>(k);
            ring.push_back(mesh.AddVertex(p));
        }
        JoinToRing(mesh, current, ring);
        current = std::move(ring);
        if (k > 1)
            SmoothPolyline(mesh, current, 25, 0.8f);
    }
    return current;
}

BorderEnds FindBorderEnds(const Mesh& mesh, const std::vector<int>& loop)
{
    BorderEnds ends;
    const int n = static_cast<int>(loop.size());
    const auto at = [&](int i) { return mesh.GetVertexPosition(loop[static_cast<std::size_t>(i)]); };
    for (int i = 0; i < n; ++i) {
        const Math::Point p = at(i);
        if (p.y < at(ends.low).y)
            ends.low = i;
        if (p.x > 0.0f && p.y > at(ends.dr).y)
            ends.dr = i;
        if (p.x <= 0.0f && p.y > at(ends.dl).y)
            ends.dl = i;
    }
    // With n = 10, dr = 2, low = 5 and dl = 7 the walk meets low first, so the ends swap and 7, 8,
    // 9, 0, 1, 2 avoids it.
    for (int j = 0; j < n; ++j) {
        const int i = (ends.dr + j) % n;
        if (i == ends.low) {
            std::swap(ends.dr, ends.dl);
            break;
        }
        if (i == ends.dl)
            break;
    }
    return ends;
}

void MoveEndsOutwards(const Mesh& mesh, const std::vector<int>& loop, BorderEnds& ends)
{
    const int n = static_cast<int>(loop.size());
    const auto absX = [&](int i) { return std::fabs(mesh.GetVertexPosition(loop[static_cast<std::size_t>(((i % n) + n) % n)]).x); };
    for (int step = 0; step < n && absX(ends.dr - 1) >= absX(ends.dr); ++step)
        ends.dr = (ends.dr - 1 + n) % n;
    for (int step = 0; step < n && absX(ends.dl + 1) >= absX(ends.dl); ++step)
        ends.dl = (ends.dl + 1) % n;
}

bool FindOffLevelPart(const Mesh& mesh, const std::vector<int>& loop, float top, int& first, int& last)
{
    const int n = static_cast<int>(loop.size());
    if (n == 0)
        return false;
    const auto onLevel = [&](int i) { return std::fabs(mesh.GetVertexPosition(loop[static_cast<std::size_t>(((i % n) + n) % n)]).y - top) <= 0.001f; };
    // Every walk is bounded by the loop's length: a loop wholly on or off the level has no part.
    int p = 0;
    for (int steps = 0; !onLevel(p); --p) {
        if (++steps > n)
            return false;
    }
    for (int steps = 0; onLevel(p + 1); ++p) {
        if (++steps > n)
            return false;
    }
    // Position p is on the level and comes round again after n steps, so the walk below must end.
    // With n = 6 and only 2 and 3 off the level, p is 1 and q stops at 4.
    int q = p + 1;
    while (!onLevel(q))
        ++q;
    first = (p % n + n) % n;
    last = first + (q - p);
    return true;
}

std::vector<int> LoopSlice(const std::vector<int>& loop, int first, int count)
{
    std::vector<int> out;
    const int n = static_cast<int>(loop.size());
    if (n == 0)
        return out;
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        out.push_back(loop[static_cast<std::size_t>(((first + i) % n + n) % n)]);
    return out;
}

} // namespace Zelk::Mesh
