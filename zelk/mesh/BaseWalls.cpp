/*
 * Grows the walls and caps of a jaw base out of the open border of a scan. A run of border
 * vertices is replaced again and again by a ring of moved copies, joined to it by quads and
 * usually smoothed before the next ring. Growing a wall changes the border, so the loop is read
 * again before a second wall starts. The upper flag sends the growth along z towards +z, and its
 * absence towards -z.
 */
#include "zelk/mesh/BaseWalls.h"

#include "zelk/math/Vector.h"
#include "zelk/mesh/BaseExtrusion.h"
#include "zelk/mesh/BaseRings.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/CutPlane.h"
#include "zelk/mesh/FlatFill.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/MeshGeometry.h"
#include "zelk/mesh/PlaneClip.h"
#include "zelk/mesh/Smoothing.h"
#include "zelk/mesh/VertexSearch.h"

#include <cmath>
#include <functional>

namespace Zelk::Mesh {

namespace {

// Adds one ring made by move from the current list, joins it and makes it the current list.
void GrowRing(Mesh& mesh, std::vector<int>& current, const std::function<Math::Point(const Math::Point&)>& move)
{
    std::vector<int> ring;
    ring.reserve(current.size());
    for (int v : current)
        ring.push_back(mesh.AddVertex(move(mesh.GetVertexPosition(v))));
    JoinToRing(mesh, current, ring);
    current = std::move(ring);
}

void SetAllSmooth(Mesh& mesh)
{
    for (int t = 0; t < mesh.GetTriangleArraySize(); ++t) {
        if (mesh.IsValidTriangle(t))
            mesh.GetTriangle(t)->flat = 0;
    }
}

} // namespace

void FillBorderNotch(Mesh& mesh, bool upper, const OptionalLoop& notch)
{
    if (!notch.present || notch.vertices.size() < 2)
        return;
    const Box box = GetVerticesBoundingBox(mesh, notch.vertices);
    const float cx = (box.minX + box.maxX) / 2.0f;
    const float tz = upper ? box.maxZ + 0.5f : box.minZ - 0.5f;
    std::vector<int> current = notch.vertices;
    // The first run's box fixes the target for all rings. A step of 1/d takes a vertex 16 away
    // from cx to 15, 14 and so on down to 1 before smoothing, so ending at d = 2 leaves a small
    // ring for the fan instead of a single point.
    for (int d = 16; d >= 2; --d) {
        const float f = static_cast<float>(d);
        GrowRing(mesh, current, [&](const Math::Point& p) {
            return Math::Point(p.x + (cx - p.x) / f, p.y + (box.maxY - p.y) / f, p.z + (tz - p.z) * 0.3333f);
        });
        SmoothPolyline(mesh, current, 25, 0.8f);
    }
    const Box last = GetVerticesBoundingBox(mesh, current);
    const int k = mesh.AddVertex((last.minX + last.maxX) / 2.0f, (last.minY + last.maxY) / 2.0f, (last.minZ + last.maxZ) / 2.0f);
    const std::size_t n = current.size();
    // The index wraps, so the fan also covers the gap between the ring's two ends. Naming i + 1
    // before i runs each shared edge against the ring's quads, which keeps both facing the same
    // way.
    for (std::size_t i = 0; i < n; ++i)
        mesh.AddTriangle(k, current[(i + 1) % n], current[i], 1);
}

void BuildBaseBetweenPoints(Mesh& mesh, bool upper, const Math::Point& p1, const Math::Point& p2, const Math::Point& p3)
{
    SetAllSmooth(mesh);
    OptionalLoop notch;
    FindBorderNotch(mesh, upper, notch);
    FillBorderNotch(mesh, upper, notch);

    // Read only now, because filling the notch changes the border.
    std::vector<int> loop = GetBorderLoop(mesh);
    const int a = FindNearestVertexInList(mesh, p1, loop);
    const int b = FindNearestVertexInList(mesh, p2, loop);
    // Both points on one border vertex leave no run to grow a wall from: the closing fill would
    // then refine a loop of coincident points without end.
    if (a < 0 || b < 0 || a == b)
        return;
    std::vector<int> current = LoopRun(loop, b, a);
    if (current.empty())
        return;

    const Box box = GetVerticesBoundingBox(mesh, current);
    const float e = upper ? box.maxZ + 15.0f : box.minZ - 15.0f;
    for (int k = 25; k >= 1; --k) {
        const float f = static_cast<float>(k);
        GrowRing(mesh, current, [&](const Math::Point& p) { return Math::Point(p.x, p.y, p.z + (e - p.z) / f); });
        SmoothPolyline(mesh, current, 25, 0.8f);
    }

    const int f = current.front();
    const int g = current.back();
    // The border now includes the first wall: from the back of its last ring to the front it
    // follows one open side of the wall, the rest of the old border and the other side.
    loop = GetBorderLoop(mesh);
    current = LoopRun(loop, g, f);
    if (current.empty())
        return;
    const Math::Vector direction = NormalizeVector(Math::Vector((p1 + p2) / 2.0f - p3));
    const float dz = upper ? 0.1f : -0.1f;
    for (int k = 0; k < 25; ++k) {
        GrowRing(mesh, current, [&](const Math::Point& p) { return Math::Point(p.x + direction.x, p.y + direction.y, p.z + dz); });
        SmoothPolyline(mesh, current, 25, 0.8f);
    }

    const float topY = GetVerticesBoundingBox(mesh, current).maxY + 0.25f;
    std::vector<int> fill;
    fill.reserve(current.size() + 24);
    for (int v : current) {
        const Math::Point p = mesh.GetVertexPosition(v);
        fill.push_back(mesh.AddVertex(p.x, topY, p.z));
    }
    if (current.size() > 1)
        JoinToRing(mesh, current, fill);
    const Math::Point from = mesh.GetVertexPosition(fill.back());
    const Math::Point to = mesh.GetVertexPosition(fill.front());
    // Divides the straight closing side into 25 equal pieces; i stops at 24 because 25 would
    // repeat fill.front().
    for (int i = 1; i <= 24; ++i)
        fill.push_back(mesh.AddVertex(from + (to - from) * (static_cast<float>(i) / 25.0f)));
    FlatFillRange(mesh, fill.begin(), fill.end(), true, 16.0f);

    const float h = upper ? e - 0.2f : e + 0.2f;
    ClipByPlane(mesh, CutPlane::FromPointAndNormal(Math::Point(0.0f, 0.0f, h), Math::Vector(0.0f, 0.0f, upper ? -1.0f : 1.0f)));
}

void ExtrudeBorderToLevel(Mesh& mesh, float level)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    if (loop.empty())
        return;
    BorderEnds ends = FindBorderEnds(mesh, loop);
    MoveEndsOutwards(mesh, loop, ends);
    const int n = static_cast<int>(loop.size());
    // Forward distance from dr to dl across the list's end: n = 10, dr = 7 and dl = 2 give 5, the
    // positions 7, 8, 9, 0 and 1.
    const int count = ((ends.dl - ends.dr) % n + n) % n;
    if (count == 0)
        return;
    ExtrudeRunToLevel(mesh, LoopSlice(loop, ends.dr, count), level);
}

void ExtrudeBorderToSlope(Mesh& mesh, bool upper)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    const Box border = GetVerticesBoundingBox(mesh, loop);
    const float top = border.maxY;
    const float bottom = border.minY;
    int first = 0;
    int last = 0;
    // Finding a part off the level also proves that bottom lies more than 0.001 below top, so
    // height never divides by zero.
    if (!FindOffLevelPart(mesh, loop, top, first, last))
        return;
    std::vector<int> current = LoopSlice(loop, first, last - first + 2);

    // 0 at the bottom of the border, 1 at its top.
    const auto height = [&](float y) { return (y - bottom) / (top - bottom); };
    const Box stretch = GetVerticesBoundingBox(mesh, current);
    // True while some vertex lies past the inclined surface at z = t0 + slope (t0 - slope for the
    // lower jaw); slope is 0 at the border's top and 5 at its bottom.
    const auto beyond = [&](float t0) {
        for (int v : current) {
            const Math::Point p = mesh.GetVertexPosition(v);
            const float slope = 5.0f * (1.0f - height(p.y));
            if (upper ? p.z > t0 + slope : p.z < t0 - slope)
                return true;
        }
        return false;
    };
    float t0;
    float w;
    if (upper) {
        // The slope is at most 5, so a start 20 inside the outermost vertex is still too far in
        // and the search can only move outwards. A lone vertex at z = 30 and half height stops it
        // near t0 = 27.5, which the margin raises to 30.
        t0 = stretch.maxZ - 20.0f;
        while (beyond(t0))
            t0 += 0.1f;
        t0 += 2.5f;
        w = 5.0f;
    } else {
        t0 = stretch.minZ + 20.0f;
        while (beyond(t0))
            t0 -= 0.1f;
        t0 -= 2.5f;
        w = -5.0f;
    }

    // Steps of 1/8, 1/7 and 1/6 cover only 3/8 of the way: a vertex 8 from the surface comes to 7,
    // 6 and 5, leaving aside the sideways push and the smoothing.
    for (int n = 8; n >= 6; --n) {
        const float f = static_cast<float>(n);
        GrowRing(mesh, current, [&](const Math::Point& p) {
            return Math::Point(p.x, p.y, p.z + (t0 + w * (1.0f - height(p.y)) - p.z) / f);
        });
        for (int v : current) {
            Math::Point& p = mesh.GetVertex(v)->position;
            p += NormalizeVector(Math::Vector(p.x, p.y - top, 0.0f)) * (0.5f / f);
        }
        SmoothPolyline(mesh, current, 25, 0.8f);
    }
}

} // namespace Zelk::Mesh
