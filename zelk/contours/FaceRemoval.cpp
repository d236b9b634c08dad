// Faces out of a working mesh: those marked removed, those of cut pieces, and small pieces.
#include "zelk/contours/FaceRemoval.h"

#include "zelk/contours/FindFacePieces.h"
#include "zelk/contours/MeshConnections.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/utils/Log.h"
#include "zelk/utils/VertexConnections.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zelk::Contours {

namespace {

using Geometry::VertexConnections;
using Geometry::WorkingFace;

constexpr unsigned kMaxListItems = Geometry::VertexConnections::kMaxCount;

// Walks every face joined to start across shared edges, without recursion: parent holds the way
// back (kUnvisited for a face not entered yet) and across(current, a, b) names the face beyond the
// edge a-b, or kUnvisited. stand(face) is called on each step, so more than once for some faces.
constexpr std::uint32_t kUnvisited = std::numeric_limits<std::uint32_t>::max();

template <class Across, class Stand>
void WalkPiece(const std::vector<WorkingFace>& faces, std::uint32_t start, std::vector<std::uint32_t>& parent,
    Across&& across, Stand&& stand)
{
    const std::uint32_t root = kUnvisited - 1;
    std::uint32_t current = start;
    parent[current] = root;
    while (true) {
        stand(current);
        const std::uint32_t* c = faces[current].face.indices;
        std::uint32_t next = across(current, c[0], c[1]);
        if (next == kUnvisited)
            next = across(current, c[1], c[2]);
        if (next == kUnvisited)
            next = across(current, c[2], c[0]);
        if (next != kUnvisited) {
            parent[next] = current;
            current = next;
            continue;
        }
        if (parent[current] == root)
            break;
        current = parent[current];
    }
}

// Whether every face has three corners of its own within the vertices, none is of a piece cut out
// and no vertex holds more faces than a face list takes: then two faces join exactly where they
// share an edge, both ways, and the pieces are the edge-connected ones.
bool HasPlainFaces(const std::vector<WorkingFace>& faces, std::size_t vertexCount)
{
    std::vector<std::uint32_t> at(vertexCount, 0);
    for (const WorkingFace& f : faces) {
        const std::uint32_t* c = f.face.indices;
        if (f.partNumber != 0 || c[0] == c[1] || c[1] == c[2] || c[2] == c[0])
            return false;
        for (int k = 0; k < 3; ++k)
            if (c[k] >= vertexCount || ++at[c[k]] * 2 > kMaxListItems)
                return false;
    }
    return true;
}

} // namespace

void RemoveDeletedFaces(std::vector<WorkingFace>& faces)
{
    const auto kept
        = std::count_if(faces.begin(), faces.end(), [](const WorkingFace& f) { return !f.removed; });
    if (static_cast<std::size_t>(kept) == faces.size())
        return;
    std::vector<WorkingFace> rebuilt;
    rebuilt.reserve(static_cast<std::size_t>(kept));
    for (const WorkingFace& f : faces)
        if (!f.removed)
            rebuilt.push_back(f);
    faces.swap(rebuilt);
}

void RemoveLabelledFaces(std::vector<WorkingFace>& faces)
{
    std::vector<WorkingFace> rebuilt;
    rebuilt.reserve(faces.size());
    for (const WorkingFace& f : faces)
        if (f.partNumber == 0)
            rebuilt.push_back(f);
    faces.swap(rebuilt);
}

bool RemoveSmallPieces(
    std::vector<WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, unsigned minFaces)
{
    const std::size_t count = faces.size();
    std::vector<std::uint32_t> pieceOf;
    std::vector<std::uint32_t> sizes;
    if (HasPlainFaces(faces, vertices.size())) {
        // The pieces a walk over shared corners finds, in the same order, without stepping back
        // through every face up to four times.
        if (!FindFacePieces(faces, vertices.size(), {}, pieceOf, sizes)) {
            Utils::Log("ToothContour::RemoveSmallPieces failed");
            return false;
        }
        for (WorkingFace& f : faces)
            f.mark = 1;
    } else {
        ConnectionPool pool(vertices.size());
        std::vector<VertexConnections>& lists = pool.lists;
        if (!BuildVertexFaceConnections(faces, lists)) {
            Utils::Log("ToothContour::RemoveSmallPieces failed");
            return false;
        }
        for (WorkingFace& f : faces)
            f.mark = 0;
        std::vector<std::uint32_t> parent(count, kUnvisited);
        pieceOf.assign(count, 0);
        // The face across an edge: in the lists of both ends, not the current face, not yet entered.
        const auto across = [&](std::uint32_t current, std::uint32_t a, std::uint32_t b) -> std::uint32_t {
            const VertexConnections& la = lists[a];
            for (unsigned i = 0; i < la.GetCount(); ++i) {
                const std::uint32_t g = la[i];
                if (g != current && parent[g] == kUnvisited && HoldsConnection(lists[b], g))
                    return g;
            }
            return kUnvisited;
        };
        for (std::size_t start = 0; start < count; ++start) {
            if (faces[start].mark == 1)
                continue;
            const std::uint32_t piece = static_cast<std::uint32_t>(sizes.size());
            std::uint32_t size = 0;
            WalkPiece(faces, static_cast<std::uint32_t>(start), parent, across, [&](std::uint32_t current) {
                WorkingFace& f = faces[current];
                if (f.mark != 1) {
                    f.mark = 1;
                    pieceOf[current] = piece;
                    ++size;
                }
            });
            sizes.push_back(size);
        }
    }
    // The largest piece (the first of equal ones) always stays, so a coarse scan keeps its jaw.
    const std::size_t largest = sizes.empty()
        ? 0
        : static_cast<std::size_t>(std::max_element(sizes.begin(), sizes.end()) - sizes.begin());
    for (std::size_t f = 0; f < count; ++f) {
        const std::uint32_t piece = pieceOf[f];
        faces[f].removed = !(sizes[piece] > minFaces || piece == largest);
    }
    RemoveDeletedFaces(faces);
    return true;
}

} // namespace Zelk::Contours
