/*
 * Closes a jaw's gum in three phases that build on each other. CutContactStrips prepares the
 * contact vertex pairs, CloseContactGaps bridges those pairs, and FillJawHoles fills the rest and
 * smooths from the face index the second phase returned. That index is a position in the face
 * list, so the list must not be reordered or shortened between the last two calls.
 */
#include "zelk/contours/JawClosing.h"

#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/GrowingMeshEdges.h"
#include "zelk/contours/MeshHoleFilling.h"
#include "zelk/contours/ShortEdgeCollapse.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/ArchOrder.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>

namespace Zelk::Contours {

namespace {

constexpr unsigned kSmallPieceFaces = 5000;
constexpr float kShortFillEdge = 0.15f;
constexpr unsigned kCollapsePasses = 5;
constexpr unsigned kSmoothRings = 6;
constexpr float kSmoothLimit = 5.0f;
constexpr unsigned kSmoothIterations = 8;

void Step(const ClosingStep& step)
{
    // Calling an empty std::function would throw, and step is empty by default.
    if (step)
        step();
}

} // namespace

void CutContactStrips(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawClosingTeeth& teeth, const ClosingStep& step)
{
    RemoveLabelledFaces(faces);
    // A flag left from earlier work would make RemoveDeletedFaces below drop faces that belong to
    // the gum.
    for (Geometry::WorkingFace& face : faces)
        face.removed = false;
    std::vector<unsigned> near;
    for (const auto& [t, contour] : teeth) {
        contour->SelectFacesNearTooth(faces, vertices, near, t, false);
        contour->FindContactPoints();
        contour->CutContactStrip(faces, vertices, near, static_cast<unsigned>(t), false);
        RemoveDeletedFaces(faces);
        Step(step);
    }
    RemoveSmallPieces(faces, vertices, kSmallPieceFaces);
    Step(step);
    // A separate loop, because a pair found earlier could lie on gum that a later tooth's strip or
    // the small-piece removal takes away.
    for (const auto& [t, contour] : teeth) {
        contour->SelectFacesNearTooth(faces, vertices, near, t, false);
        contour->FindContactVertices(faces, vertices, near);
    }
    Step(step);
}

unsigned CloseContactGaps(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawClosingTeeth& teeth, bool upper, const ClosingStep& step)
{
    // Taken before any bridging: with 12000 faces now, the first one appended has index 12000.
    const auto firstFill = static_cast<unsigned>(faces.size());
    GrowingMeshEdges jawEdges(GrowingMeshEdges::Kept::Border);
    // Along the arch from the patient's left end to the right.
    const std::array<int, 16> arch = Math::ArchOrder(upper);
    for (auto walk = arch.rbegin(); walk != arch.rend(); ++walk) {
        const int t = *walk;
        // Called for all 16 places of the arch, including those without a contour or a vertex
        // pair, which are then skipped.
        Step(step);
        const auto found = std::find_if(teeth.begin(), teeth.end(), [t](const auto& entry) { return entry.first == t; });
        if (found != teeth.end() && found->second->GetContactVertexPair())
            found->second->CloseContactGap(faces, vertices, jawEdges);
    }
    return firstFill;
}

void FillJawHoles(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, unsigned firstFill)
{
    FillAllHoles(faces, vertices);
    CollapseShortEdges(faces, vertices, kShortFillEdge, kCollapsePasses);
    SmoothFill(
        faces, vertices, firstFill, kSmoothRings, kSmoothLimit, kSmoothLimit, kSmoothLimit, kSmoothIterations);
    // Left until last, since dropping faces sooner could shift the ones firstFill counts from.
    RemoveDeletedFaces(faces);
}

} // namespace Zelk::Contours
