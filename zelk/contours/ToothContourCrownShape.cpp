// Cleaning a crown's border of folds and spikes, and smoothing a band of listed faces.
#include "zelk/contours/ToothContour.h"

#include "zelk/contours/ContourEdgeEnds.h"
#include "zelk/contours/FindFacePieces.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace Zelk::Contours {

namespace {

using Geometry::Edge;
using Geometry::VertexConnections;
using Geometry::WorkingFace;
using Geometry::WorkingVertexD;
using Math::PointD;
using Math::VectorD;

// How far from the first border, measured along mesh edges, faces may still be eroded.
constexpr float kBand = 0.5f;
// Has to stay above kBand, so that a vertex no path reached fails the band test.
constexpr float kUnreached = 100.0f;
constexpr float kAgreement = 0.984807753012208f; // cos 10 degrees

// Keeps the direction of the edge: (1,2) gives 4294967298, while (2,1) gives another key. The
// widening has to come before the shift, or the upper half would be lost.
std::uint64_t Key(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

// The negated stored normals of the faces, summed.
VectorD InwardSum(const std::vector<WorkingFace>& faces, const std::vector<std::uint32_t>& list)
{
    // Stored normals count alike whatever the area of their face, and a face listed twice counts
    // twice.
    VectorD sum;
    for (std::uint32_t f : list)
        sum -= VectorD(faces[f].face.normal);
    return sum;
}

} // namespace

// Measures each vertex's distance from the border, then eats away border faces that lean off their
// surroundings, pass by pass, and finally keeps the largest piece. False means there was no border
// or no connections to start from; true says nothing about how many faces went.
bool ToothContour::ToothShapeValidation(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    std::vector<Edge> loop;
    if (!FindBorderLoop(faces, vertices, loop) || loop.empty())
        return false;
    // Measured once and not refreshed as the border retreats. Dropping faces leaves vertex indices
    // alone, so the values stay valid and bound how deep the erosion can go.
    std::vector<float> distance(vertices.size(), kUnreached);
    {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildEdgeFaceConnections(faces, lists, true))
            return false;
        // Serves as the visited mark here: 0 is open, 1 is settled. Whatever the field held before
        // is lost.
        for (WorkingVertexD& v : vertices)
            v.newIndex = 0;
        for (const Edge& e : loop)
            distance[Start(e)] = 0.0f;
        const auto length = [&](std::uint32_t a, std::uint32_t b) {
            return static_cast<float>(vertices[a].vertex.position.Distance(vertices[b].vertex.position));
        };
        // Border vertices go first, so their neighbours hold a real distance before the pass over
        // all vertices spreads it further.
        for (const Edge& e : loop) {
            const std::uint32_t v = Start(e);
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const std::uint32_t n = list[m];
                if (vertices[n].newIndex == 0 && distance[v] + length(v, n) < distance[n])
                    distance[n] = distance[v] + length(v, n);
            }
            vertices[v].newIndex = 1;
        }
        // One pass in index order: the band is narrow, so one pass reaches across it.
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            if (vertices[i].newIndex != 0)
                continue;
            const VertexConnections& list = lists[i];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2) {
                const std::uint32_t n = list[m];
                const float through = distance[i] + length(i, n);
                // With edges of 0.2 the distances run 0.2, 0.4, and then 0.6 is refused, so that
                // vertex keeps 100. An unreached vertex spreads nothing either, since 100 plus a
                // length is beyond the band.
                if (vertices[n].newIndex == 0 && through < kBand && through < distance[n])
                    distance[n] = through;
            }
            vertices[i].newIndex = 1;
        }
    }

    std::vector<std::uint32_t> own, near, nearFaces;
    // Taking faces away exposes a new border, so the search repeats until a pass removes nothing.
    // A failure inside only ends the erosion; the clean-up below still runs.
    for (bool removed = true; removed;) {
        removed = false;
        if (!FindBorderLoop(faces, vertices, loop))
            break;
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildEdgeFaceConnections(faces, lists, true))
            break;
        for (WorkingFace& f : faces)
            f.removed = false;
        // Does not look at the removed flag, so every vertex of a pass is judged on the same
        // surface, whatever the order of the border edges. A face around v comes out twice, once
        // for each of its edges there.
        const auto facesOf = [&](std::uint32_t v, std::vector<std::uint32_t>& out) {
            const VertexConnections& list = lists[v];
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2)
                out.push_back(list[m + 1]);
        };
        for (const Edge& e : loop) {
            const std::uint32_t a = Start(e), b = End(e);
            if (!(distance[a] <= kBand && distance[b] <= kBand))
                continue;
            own.clear();
            facesOf(a, own);
            VectorD g = InwardSum(faces, own);
            // Normals that cancel each other leave no direction to compare, so the vertex is
            // passed over.
            if (g.Length() < 1e-5)
                continue;
            g.Normalize();
            // The faces touching any vertex within two edges of a.
            near.assign(1, a);
            const VertexConnections& la = lists[a];
            for (unsigned m = 0; m + 1 < la.GetCount(); m += 2) {
                const std::uint32_t n = la[m];
                near.push_back(n);
                const VertexConnections& ln = lists[n];
                for (unsigned k = 0; k + 1 < ln.GetCount(); k += 2)
                    near.push_back(ln[k]);
            }
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            nearFaces.clear();
            for (std::uint32_t v : near)
                facesOf(v, nearFaces);
            std::sort(nearFaces.begin(), nearFaces.end());
            // Vertices close together share faces, so without this a face would weigh more the
            // more of its corners lie nearby.
            nearFaces.erase(std::unique(nearFaces.begin(), nearFaces.end()), nearFaces.end());
            VectorD h = InwardSum(faces, nearFaces);
            h.Normalize();
            // The faces at a are compared with their wider surroundings: a lean of 8 degrees has a
            // cosine of 0.990 and stays, 12 degrees has 0.978 and takes the faces at both ends of
            // the edge with it.
            if (static_cast<float>(h.Dot(g)) < kAgreement) {
                for (std::uint32_t f : own)
                    faces[f].removed = true;
                own.clear();
                facesOf(b, own);
                for (std::uint32_t f : own)
                    faces[f].removed = true;
                removed = true;
            }
        }
        RemoveDeletedFaces(faces);
    }

    // Faces hanging on one vertex, whose corner no other face shares.
    {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (BuildEdgeFaceConnections(faces, lists, true)) {
            // One face at a corner fills two pairs, one for each edge, hence four entries with the
            // face in the second. A vertex without faces has an empty list and is skipped.
            for (std::uint32_t v = 0; v < lists.size(); ++v)
                if (lists[v].GetCount() == 4)
                    faces[lists[v][1]].removed = true;
        }
    }
    RemoveDeletedFaces(faces);
    // The erosion and the drop of those faces can cut a few faces off the crown, or leave a face
    // hanging on one corner of it: the border would touch itself there, and the closing below
    // takes only the longest border, so such bits would be left open or as pieces of their own.
    std::vector<std::uint32_t> pieceOf, sizes;
    if (FindFacePieces(faces, vertices.size(), {}, pieceOf, sizes) && sizes.size() > 1) {
        // Among pieces of equal size the first one wins.
        const auto largest = static_cast<std::uint32_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
        // Sets the flag on every face, so older marks are cleared too; faces assigned to no piece
        // are kept.
        for (std::size_t f = 0; f < faces.size(); ++f)
            faces[f].removed = pieceOf[f] != largest && pieceOf[f] != kNoPiece;
        RemoveDeletedFaces(faces);
    }
    return true;
}

// Closes every border loop but the longest. All walks finish before the first face is added, so a
// return of false leaves faces and vertices as they were.
bool ToothContour::FillOtherBorderLoops(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices)
{
    // Each face edge as its face runs it; a border edge runs against its face.
    std::unordered_map<std::uint64_t, std::uint32_t> faceOf;
    faceOf.reserve(faces.size() * 3);
    for (std::uint32_t f = 0; f < faces.size(); ++f) {
        if (faces[f].removed)
            continue;
        const std::uint32_t* c = faces[f].face.indices;
        // The face (1,2,3) enters 1-2, 2-3 and 3-1, and a neighbour wound the same way enters 2-1
        // for the shared edge.
        for (int k = 0; k < 3; ++k)
            if (!faceOf.emplace(Key(c[k], c[(k + 1) % 3]), f).second)
                return false; // two faces run one edge alike: no border walk to trust
    }
    std::vector<Edge> border;
    for (const WorkingFace& f : faces) {
        if (f.removed)
            continue;
        const std::uint32_t* c = f.face.indices;
        // An edge whose reverse is run by no face is open. It is stored reversed, so new faces
        // built along the border get the winding of their neighbours.
        for (int k = 0; k < 3; ++k)
            if (!faceOf.count(Key(c[(k + 1) % 3], c[k])))
                border.emplace_back(static_cast<std::int32_t>(c[(k + 1) % 3]), static_cast<std::int32_t>(c[k]));
    }
    if (border.empty())
        return true;
    // The border edge after (a, b): round b through the faces of b, from the face on (a, b) to the
    // next face without a neighbour. Where the border passes b twice this keeps to the faces of one
    // side, so each walk follows the border of one side of the surface.
    const auto next = [&](const Edge& e, Edge& out) {
        const std::uint32_t b = End(e);
        auto f = faceOf.find(Key(b, Start(e)));
        // The limit on turns stops the walk from circling b for ever when its faces close round
        // it.
        for (std::size_t turns = 0; f != faceOf.end() && turns <= faces.size(); ++turns) {
            const std::uint32_t* c = faces[f->second].face.indices;
            // The corner before b in the face's winding. In the face (7,8,9) with b = 8 it is 7:
            // the face runs 7-8, so a neighbour would run 8-7, and if there is none, (8,7) is the
            // next border edge.
            const std::uint32_t x = c[0] == b ? c[2] : c[1] == b ? c[0] : c[1];
            const auto across = faceOf.find(Key(b, x));
            if (across == faceOf.end()) {
                out = Edge(static_cast<std::int32_t>(b), static_cast<std::int32_t>(x));
                return true;
            }
            f = across;
        }
        return false;
    };
    // The walks cut into simple loops wherever they come back to a vertex they passed.
    std::unordered_map<std::uint64_t, bool> walked;
    for (const Edge& e : border)
        walked.emplace(Key(Start(e), End(e)), false);
    std::vector<std::vector<Edge>> loops;
    std::vector<Edge> path;
    // Where in path the edge leaving each vertex stands; it must match path exactly, or loops
    // would be cut at the wrong place.
    std::unordered_map<std::uint32_t, std::size_t> startAt;
    for (const Edge& first : border) {
        bool& firstWalked = walked[Key(Start(first), End(first))];
        if (firstWalked)
            continue;
        firstWalked = true;
        path.assign(1, first);
        startAt.clear();
        startAt[Start(first)] = 0;
        for (Edge current = first;;) {
            const auto back = startAt.find(End(current));
            // With path 1-2, 2-3, 3-4, 4-2 the end 2 is found at place 1: the last three edges
            // become a loop and 1-2 remains. The walk then goes on from 2, and ends when a cut
            // empties the path.
            if (back != startAt.end()) {
                const std::size_t from = back->second;
                loops.emplace_back(path.begin() + static_cast<std::ptrdiff_t>(from), path.end());
                for (const Edge& e : loops.back())
                    startAt.erase(Start(e));
                path.resize(from);
                if (path.empty())
                    break;
            }
            Edge step;
            if (!next(current, step))
                return false;
            current = step;
            const auto seen = walked.find(Key(Start(current), End(current)));
            // Each border edge belongs to one walk only, so meeting a used one means the walks do
            // not close cleanly.
            if (seen == walked.end() || seen->second)
                return false;
            seen->second = true;
            startAt[Start(current)] = path.size();
            path.push_back(current);
        }
    }
    // Longest by number of edges, not by measured length; of equals the first found stays open.
    const auto longest = std::max_element(loops.begin(), loops.end(),
        [](const std::vector<Edge>& a, const std::vector<Edge>& b) { return a.size() < b.size(); });
    for (auto loop = loops.begin(); loop != loops.end(); ++loop) {
        if (loop == longest)
            continue;
        if (loop->size() == 3) {
            AddFace(faces, vertices, static_cast<int>(Start((*loop)[0])), static_cast<int>(Start((*loop)[1])),
                static_cast<int>(Start((*loop)[2])), true);
            continue;
        }
        // A larger loop is closed by a fan round the mean of its vertices: four edges add one
        // vertex and four faces. The vertex has to be appended before the faces, since AddFace
        // reads its position for the normals.
        PointD centre;
        for (const Edge& e : *loop)
            centre += vertices[Start(e)].vertex.position;
        centre *= 1.0 / static_cast<double>(loop->size());
        vertices.emplace_back(centre);
        const auto middle = static_cast<int>(vertices.size() - 1);
        for (const Edge& e : *loop)
            AddFace(faces, vertices, static_cast<int>(Start(e)), static_cast<int>(End(e)), middle, true);
    }
    return true;
}

// Moves the corners of the listed faces towards the mean of their neighbours, by at most limit
// along each axis in a pass. Corners on the border move as well. Only positions change; stored
// normals are not recomputed.
void ToothContour::SmoothListedFaces(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<unsigned>& listed, float limit, unsigned passes)
{
    ConnectionPool pool(vertices.size());
    std::vector<VertexConnections>& lists = pool.lists;
    if (!BuildEdgeFaceConnections(faces, lists, true))
        return;
    for (WorkingVertexD& v : vertices)
        v.newIndex = 0;
    // Marks the corners that may move. Their unmarked neighbours stay fixed but still pull on the
    // mean, which ties the band to its surroundings. Face indices out of range are ignored.
    for (unsigned f : listed)
        if (f < faces.size())
            for (std::uint32_t c : faces[f].face.indices)
                vertices[c].newIndex = 1;
    // New positions are collected here and applied after the whole sweep, so the result of a pass
    // does not depend on vertex order.
    std::vector<PointD> moved(vertices.size());
    for (unsigned pass = 0; pass < passes; ++pass) {
        for (std::uint32_t i = 0; i < vertices.size(); ++i) {
            const VertexConnections& list = lists[i];
            // A vertex without faces has no neighbours to average, and a count of zero would
            // divide by zero below.
            if (vertices[i].newIndex != 1 || list.GetCount() < 2)
                continue;
            PointD mean;
            unsigned count = 0;
            // A neighbour comes once for every face on the shared edge, so inner edges count twice
            // and border edges once.
            for (unsigned m = 0; m + 1 < list.GetCount(); m += 2, ++count)
                mean += vertices[list[m]].vertex.position;
            mean *= 1.0 / count;
            const PointD& p = vertices[i].vertex.position;
            // With a limit of 0.1, a point at x = 2.0 and a mean of 2.5 give 2.1. The limit must
            // not be negative, as clamp needs its lower bound to be no greater than its upper one.
            moved[i] = PointD(std::clamp(mean.x, p.x - limit, p.x + limit), std::clamp(mean.y, p.y - limit, p.y + limit),
                std::clamp(mean.z, p.z - limit, p.z + limit));
        }
        // Repeats the test of the sweep above, because moved holds no computed position for the
        // vertices skipped there.
        for (std::uint32_t i = 0; i < vertices.size(); ++i)
            if (vertices[i].newIndex == 1 && lists[i].GetCount() >= 2)
                vertices[i].vertex.position = moved[i];
    }
}

} // namespace Zelk::Contours
