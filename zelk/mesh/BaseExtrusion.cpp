/*
 * Shapes the open border of a jaw scan into a base and cuts the jaw along its teeth.
 * BaseExtrudeAuto picks the ends of a border run and hands them to BaseExtrude, which grows the
 * walls. FindBorderNotch and GetBaseOutlineSize only measure the mesh, while CutBaseAlongTeeth
 * cuts it. Border positions are indices into one particular loop, so they are valid only with the
 * loop they were found on and only until the border changes.
 */
#include "zelk/mesh/BaseExtrusion.h"

#include "zelk/mesh/BaseRings.h"
#include "zelk/mesh/BaseWalls.h"
#include "zelk/mesh/BorderLoops.h"
#include "zelk/mesh/CutByLoop.h"
#include "zelk/mesh/CutPlane.h"
#include "zelk/mesh/Mesh.h"
#include "zelk/mesh/MeshBox.h"
#include "zelk/mesh/MeshGeometry.h"
#include "zelk/mesh/PlaneClip.h"
#include "zelk/mesh/ShortestPath.h"
#include "zelk/mesh/Smoothing.h"
#include "zelk/mesh/TemplateBase.h"
#include "zelk/mesh/VertexSearch.h"

#include <QDebug>

#include <algorithm>
#include <cmath>
#include <deque>

namespace Zelk::Mesh {

void BaseExtrude(Mesh& mesh, bool upper, float level, const Math::GenericPoint<3, float>& from, const Math::GenericPoint<3, float>& to)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    const int n = FindNearestVertexInList(mesh, from.ToPoint(), loop);
    const int m = FindNearestVertexInList(mesh, to.ToPoint(), loop);
    const std::vector<int> run = LoopRun(loop, n, m);
    if (run.empty()) {
        qDebug() << "Extrude list empty";
        return;
    }
    // The run goes up first and the slope step then works on the mesh with those walls in place,
    // so the two calls cannot be swapped.
    ExtrudeRunToLevel(mesh, run, level);
    ExtrudeBorderToSlope(mesh, upper);
}

void BaseExtrudeAuto(Mesh& mesh, bool upper, float level)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    if (loop.empty()) {
        qDebug() << "Extrude list empty";
        return;
    }
    BorderEnds ends = FindBorderEnds(mesh, loop);
    MoveEndsOutwards(mesh, loop, ends);
    // dr and dl are indices into this loop, while BaseExtrude takes positions. It fetches the
    // border again and finds the ends as the nearest vertices.
    BaseExtrude(mesh, upper, level, mesh.GetVertexPosition(loop[static_cast<std::size_t>(ends.dr)]),
        mesh.GetVertexPosition(loop[static_cast<std::size_t>(ends.dl)]));
}

void FindBorderNotch(const Mesh& mesh, bool /*upper*/, OptionalLoop& out)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    out.present = 0;
    if (loop.empty())
        return;
    const int n = static_cast<int>(loop.size());
    // The double modulo wraps indices on both sides: with n = 10, -3 reads entry 7 and 12 reads
    // entry 2.
    const auto y = [&](int i) { return mesh.GetVertexPosition(loop[static_cast<std::size_t>(((i % n) + n) % n)]).y; };
    const BorderEnds ends = FindBorderEnds(mesh, loop);
    const float cut = std::min(y(ends.dr), y(ends.dl)) - 5.0f;
    // Number of steps forward from dr to dl, across the loop's end if need be: n = 100, dr = 90,
    // dl = 20 gives 30. Equal ends give 0 and so no notch.
    const int span = ((ends.dl - ends.dr) % n + n) % n;
    int first = -1;
    int last = -1;
    for (int j = 0; j < span; ++j) {
        if (y(ends.dr + j) < cut) {
            if (first == -1)
                first = j;
            last = j;
        }
    }
    if (first == -1) {
        out.vertices.clear();
        return;
    }
    // The slice covers everything from the first dip to the last, including vertices between them
    // that rise above the cut. Dips at offsets 4, 5 and 9 give six vertices.
    out.vertices = LoopSlice(loop, ends.dr + first, last - first + 1);
    out.start = out.vertices.front();
    for (int v : out.vertices) {
        if (mesh.GetVertexPosition(v).y < mesh.GetVertexPosition(out.start).y)
            out.start = v;
    }
    out.present = 1;
}

float GetBaseOutlineSize(const Mesh& mesh, bool upper)
{
    const std::vector<int> loop = GetBorderLoop(mesh);
    if (loop.empty())
        return 0.5f;
    const float top = GetVerticesBoundingBox(mesh, loop).maxY;
    // Starting both at 0 keeps the model's middle inside the range even when all top vertices lie
    // on one side.
    float xmin = 0.0f;
    float xmax = 0.0f;
    for (int v : loop) {
        const Math::Point p = mesh.GetVertexPosition(v);
        if (std::fabs(p.y - top) < 0.001f) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
        }
    }

    std::vector<Math::Point> points;
    points.reserve(static_cast<std::size_t>(mesh.GetVertexCount()));
    // The array can hold dead slots, so the loop runs over its full size and skips them, while the
    // reserve uses the live count.
    for (int v = 0; v < mesh.GetVertexArraySize(); ++v) {
        if (mesh.IsValidVertex(v))
            points.push_back(mesh.GetVertexPosition(v));
    }

    const std::vector<Math::Point> outline = BaseOutline(upper);
    const Math::Vector side(0.0f, 0.0f, upper ? -1.0f : 1.0f);
    // Top vertices from x = -20 to 25.8 start the search at 25.8 / 0.86 = 30.
    float s = std::max(std::fabs(xmin), std::fabs(xmax)) / 0.86f;
    for (;;) {
        bool fits = true;
        for (std::size_t i = 0; fits && i + 1 < outline.size(); ++i) {
            // An outline y of 0.3 lands on the top level at every scale, because the shift grows
            // with s as well.
            const Math::Point a(s * outline[i].x, s * outline[i].y + top - 0.3f * s, 0.0f);
            const Math::Point b(s * outline[i + 1].x, s * outline[i + 1].y + top - 0.3f * s, 0.0f);
            // The segment lies in z = 0 and side runs along z, so the normal has no z part and the
            // vertices are tested as seen along z. The sign of side follows the jaw to turn the
            // normal towards the model.
            const Math::Vector normal = NormalizeVector(Math::Vector(b - a).Cross(side));
            for (const Math::Point& p : points) {
                if (normal.Dot(Math::Vector(p - a)) < 1.0f) {
                    fits = false;
                    break;
                }
            }
        }
        if (fits)
            break;
        s += 0.1f;
        if (s > 50.0f)
            break;
    }
    return s + 0.5f;
}

void CutBaseAlongTeeth(Mesh& mesh, bool upper, const ToothMap& teeth)
{
    // The teeth are listed along the arch from one end to the other, since the path joins its
    // control points in this order.
    std::vector<int> order;
    if (upper) {
        for (int t = 18; t >= 11; --t)
            order.push_back(t);
        for (int t = 21; t <= 28; ++t)
            order.push_back(t);
    } else {
        for (int t = 48; t >= 41; --t)
            order.push_back(t);
        for (int t = 31; t <= 38; ++t)
            order.push_back(t);
    }
    std::vector<ToothPoint> present;
    for (int t : order) {
        const auto it = teeth.find(t);
        if (it != teeth.end())
            present.push_back(it->second);
    }
    if (present.empty())
        return;

    float top = -1e6f;
    float reach = -1e6f;
    double sumZ = 0.0;
    for (const ToothPoint& tooth : present) {
        top = std::max(top, tooth.point.y);
        reach = std::max(reach, tooth.point.y + tooth.radius);
        sumZ += tooth.point.z;
    }
    // Centre of the arch: the middle in x, the highest tooth in y and the mean in z. The teeth are
    // pushed away from it.
    const Math::Point centre(0.0f, top, static_cast<float>(sumZ / static_cast<double>(present.size())));

    std::deque<int> controls;
    for (const ToothPoint& tooth : present) {
        const Math::Point away = tooth.point - centre;
        const float length = std::sqrt(away.x * away.x + away.y * away.y + away.z * away.z);
        // Moves 0.8 of the radius outwards: a tooth 10 from the centre with radius 5 aims at 14. A
        // tooth exactly at the centre has no direction and keeps its own point.
        const Math::Point target = length > 0.0f ? tooth.point + away * (0.8f * tooth.radius / length) : tooth.point;
        int v = mesh.FindNearestVertex(target);
        if (v == -1)
            return;
        for (int step = 0; step < 1000; ++step) {
            if (mesh.GetVertexPosition(v).Distance(tooth.point) >= tooth.radius + 5.0f || mesh.IsBorderVertex(v))
                break;
            int best = v;
            for (int nb : mesh.GetNeighbourVertices(v)) {
                const float z = mesh.GetVertexPosition(nb).z;
                const float bestZ = mesh.GetVertexPosition(best).z;
                // Walks towards the base side, greater z for the upper jaw and smaller for the
                // lower. Only a strictly better neighbour is taken, so the walk cannot circle and
                // stops at a local extreme.
                if (upper ? z > bestZ : z < bestZ)
                    best = nb;
            }
            if (best == v)
                break;
            v = best;
        }
        controls.push_back(v);
    }

    // Just above the reach of every present tooth, so the two added end points lie higher than the
    // teeth themselves.
    const float level = reach + 1.0f;
    controls.push_front(ClimbToHeight(mesh, controls.front(), level));
    controls.push_back(ClimbToHeight(mesh, controls.back(), level));
    if (!upper)
        std::reverse(controls.begin(), controls.end());

    // The end positions are copied before the cut, which may remove or renumber the vertices
    // behind these indices.
    Math::Point a = mesh.GetVertexPosition(controls.front());
    Math::Point b = mesh.GetVertexPosition(controls.back());
    // Ordering the ends by x fixes the sign of the cross product below; for ends of equal height
    // the normal then points towards smaller y.
    if (b.x < a.x)
        std::swap(a, b);

    const std::vector<int> path = ConnectVertices(mesh, controls, true);
    if (!CutByLoop(mesh, path))
        return;
    SmoothBorders(mesh, 5);

    const float e = upper ? 0.5f : -0.5f;
    const Math::Point pa(a.x, a.y + e, 0.0f);
    const Math::Point pb(b.x, b.y + e, 0.0f);
    // The plane is tilted: it passes through the end's own height at z = 5 and 0.5 above it
    // (upper) or below it (lower) at z = 0. In both jaws it therefore drops by 0.1 per unit
    // towards the base side.
    const Math::Point pc(a.x, a.y, 5.0f);
    const Math::Vector normal = NormalizeVector(Math::Vector(pb - pa).Cross(Math::Vector(pc - pa)));
    ClipByPlane(mesh, CutPlane::FromPointAndNormal(pa, normal));
}

} // namespace Zelk::Mesh
