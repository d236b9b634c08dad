#include "zelk/contours/JawCrownCut.h"

#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/FaceRemoval.h"
#include "zelk/contours/MeanAxis.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

#include <algorithm>
#include <unordered_map>

namespace Zelk::Contours {

namespace {

constexpr std::uint32_t kManyPieces = kNoPiece - 1;

// The one piece each piece that is no crown and not the gum (isLeftover) borders across its edges,
// kManyPieces where it borders more than one (or the mesh's open border); kNoPiece for the others
// and where it borders none. Only the edges round such pieces are looked at.
std::vector<std::uint32_t> OnlyNeighbourPieces(
    const std::vector<Geometry::WorkingFace>& faces, const CrownRegions& regions, const std::vector<char>& isLeftover)
{
    std::vector<std::uint32_t> leftoverAt;
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (const std::uint32_t piece = regions.pieceOf[f]; piece < regions.sizes.size() && isLeftover[piece])
            for (const std::uint32_t v : faces[f].face.indices) {
                if (v >= leftoverAt.size())
                    leftoverAt.resize(v + 1, kNoPiece);
                leftoverAt[v] = piece;
            }
    const auto at = [&leftoverAt](std::uint32_t v) { return v < leftoverAt.size() ? leftoverAt[v] : kNoPiece; };
    std::unordered_map<std::uint64_t, std::pair<std::uint32_t, std::uint32_t>> sides;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        if (piece >= regions.sizes.size())
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint64_t a = faces[f].face.indices[k], b = faces[f].face.indices[(k + 1) % 3];
            const std::uint32_t left = at(static_cast<std::uint32_t>(a));
            if (left == kNoPiece || left != at(static_cast<std::uint32_t>(b)))
                continue;
            auto [entry, added] = sides.try_emplace(std::min(a, b) << 32 | std::max(a, b), piece, kNoPiece);
            if (!added)
                entry->second.second = piece;
        }
    }
    std::vector<std::uint32_t> only(regions.sizes.size(), kNoPiece);
    const auto meet = [&only, &isLeftover](std::uint32_t piece, std::uint32_t other) {
        if (other == piece || !isLeftover[piece])
            return;
        only[piece] = only[piece] == kNoPiece || only[piece] == other ? other : kManyPieces;
    };
    for (const auto& [edge, pair] : sides) {
        const auto [one, two] = pair;
        if (two == kNoPiece) {
            if (isLeftover[one])
                only[one] = kManyPieces; // on the scan's open border: not enclosed
            continue;
        }
        meet(one, two);
        meet(two, one);
    }
    return only;
}

} // namespace

Math::VectorD OrientJawContours(
    const std::vector<std::pair<int, ToothContour*>>& contours, std::map<int, Math::VectorD>& axes, History::HistorySet* set)
{
    axes.clear();
    for (const auto& [tooth, contour] : contours) {
        contour->OrientByToothAxis(static_cast<unsigned>(tooth), set);
        if (Math::VectorD axis; contour->GetToothAxisVector(tooth, axis))
            axes[tooth] = axis;
    }
    std::vector<Math::VectorD> toothAxes;
    for (const auto& listed : axes)
        toothAxes.push_back(listed.second);
    return GetMeanAxis(toothAxes);
}

void CutContoursIntoJaw(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawContours& contours, const Math::VectorD& axis, JawCrownCut& cut)
{
    std::vector<std::vector<Math::PointD>> loops;
    loops.reserve(contours.size());
    for (const auto& entry : contours) {
        loops.emplace_back();
        for (const Math::GeometryObjectPoint& p : entry.second->GetPoints())
            loops.back().emplace_back(p.position);
    }
    std::vector<unsigned> region;
    region.reserve(faces.size());
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (!faces[f].removed && faces[f].partNumber == 0)
            region.push_back(static_cast<unsigned>(f));
    // Seen along the jaw's one axis, as the contours were settled: two neighbours' segments that run
    // into the line they share then cross no more than their contours do.
    const std::vector<Math::VectorD> axes(loops.size(), axis);
    CutContoursIntoMesh(faces, vertices, region, loops, axes, cut.segments, cut.failedSegment);
    RemoveDeletedFaces(faces);
}

bool LabelJawCrowns(std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const JawContours& contours, const Math::VectorD& axis, JawCrownCut& cut)
{
    cut.taken.clear();
    cut.outsideContour.clear();
    std::vector<std::vector<std::vector<Geometry::Edge>>> whole = cut.segments;
    for (std::size_t k = 0; k < whole.size(); ++k)
        if (cut.failedSegment[k] >= 0)
            whole[k].clear(); // a loop cut in part parts nothing
    cut.regionsFound = FindCrownRegions(faces, vertices, whole, cut.regions);
    if (!cut.regionsFound)
        return false;
    const CrownRegions& regions = cut.regions;
    std::vector<int> labelOf(regions.sizes.size(), 0);
    for (std::size_t k = 0; k < contours.size(); ++k)
        if (regions.crownOf[k] != kNoPiece)
            labelOf[regions.crownOf[k]] = contours[k].first + kCrownLabelOffset;
    // A piece that is no crown and lies all within one crown (a curl of its loop cut a patch off
    // inside it) is that crown's surface: left on the jaw it would be a hole in the crown.
    std::vector<char> isLeftover(labelOf.size(), 0);
    for (std::size_t piece = 0; piece < labelOf.size(); ++piece)
        isLeftover[piece] = piece != regions.gum && labelOf[piece] == 0;
    const std::vector<std::uint32_t> only = OnlyNeighbourPieces(faces, regions, isLeftover);
    std::vector<int> enclosedBy(labelOf.size(), 0);
    for (std::size_t piece = 0; piece < labelOf.size(); ++piece)
        if (piece != regions.gum && labelOf[piece] == 0 && only[piece] < labelOf.size() && only[piece] != regions.gum)
            enclosedBy[piece] = labelOf[only[piece]];
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        if (piece >= regions.sizes.size())
            continue;
        const int own = labelOf[piece] != 0 ? labelOf[piece] : enclosedBy[piece];
        const int label = piece == regions.gum ? 0 : own != 0 ? own : kLeftoverPart;
        faces[f].mark = label == kLeftoverPart ? 0 : label;
        faces[f].partNumber = static_cast<std::uint8_t>(label);
    }
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const auto& [tooth, contour] = contours[k];
        if (cut.failedSegment[k] >= 0 || regions.crownOf[k] == kNoPiece)
            continue;
        if (contour->IsCrownWithinContour(faces, vertices, static_cast<unsigned>(tooth + kCrownLabelOffset), axis)) {
            cut.taken.push_back(tooth);
            continue;
        }
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (const std::uint32_t piece = regions.pieceOf[f]; piece < regions.sizes.size()
                && (piece == regions.crownOf[k] || (enclosedBy[piece] != 0 && only[piece] == regions.crownOf[k])))
                faces[f].mark = faces[f].partNumber = 0;
        cut.outsideContour.push_back(tooth);
    }
    return true;
}

} // namespace Zelk::Contours
