/*
 * Cuts several tooth contours into one mesh together, then splits the faces into connected pieces
 * and labels them. Contour k keeps the same index in loops, segments, failedSegment and crownOf,
 * so results are matched by position. Labels are written first and checked afterwards, because the
 * check finds a crown by its label. The faces and vertices passed in are changed in place.
 */
#include "OnePassCut.h"

#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/ToothContour.h"

namespace ContourTest {

using Zelk::Contours::ToothContour;
using Zelk::Geometry::WorkingFace;
using Zelk::Geometry::WorkingVertexD;
using Zelk::Math::GeometryObjectPoint;

OnePassCut CutCrownsInOnePass(std::vector<WorkingFace>& faces, std::vector<WorkingVertexD>& vertices,
    const std::vector<std::pair<int, const ToothContour*>>& contours, const Zelk::Math::VectorD& axis)
{
    OnePassCut cut;
    std::vector<std::vector<Zelk::Math::PointD>> loops;
    for (const auto& entry : contours) {
        loops.emplace_back();
        for (const GeometryObjectPoint& p : entry.second->GetPoints())
            loops.back().emplace_back(p.position);
    }
    std::vector<unsigned> region;
    for (std::size_t f = 0; f < faces.size(); ++f)
        if (!faces[f].removed && faces[f].partNumber == 0)
            region.push_back(static_cast<unsigned>(f));
    const std::vector<Zelk::Math::VectorD> axes(loops.size(), axis);
    Zelk::Contours::CutContoursIntoMesh(faces, vertices, region, loops, axes, cut.segments, cut.failedSegment);
    // Works on a copy so that the caller still gets the partial chains in cut.segments; emptying
    // an entry instead of erasing it keeps the indices aligned.
    std::vector<std::vector<std::vector<Zelk::Geometry::Edge>>> cutWhole = cut.segments;
    for (std::size_t k = 0; k < cutWhole.size(); ++k)
        if (cut.failedSegment[k] >= 0)
            cutWhole[k].clear(); // a loop cut in part parts nothing
    // The face indices in region are not used past this point; pieceOf is built from the list as
    // it stands now.
    ToothContour::RemoveDeletedFaces(faces);
    cut.regionsFound = Zelk::Contours::FindCrownRegions(faces, vertices, cutWhole, cut.regions);
    if (!cut.regionsFound)
        return cut;
    const Zelk::Contours::CrownRegions& regions = cut.regions;
    // Zero means no contour claimed the piece. Tooth 5 gives 16, and labels must stay below 255 to
    // differ from kLeftover.
    std::vector<int> labelOf(regions.sizes.size(), 0);
    for (std::size_t k = 0; k < contours.size(); ++k)
        if (regions.crownOf[k] != Zelk::Contours::kNoPiece)
            labelOf[regions.crownOf[k]] = contours[k].first + kCrownLabelOffset;
    constexpr int kLeftover = 255;
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        if (piece >= regions.sizes.size())
            continue;
        const int label = piece == regions.gum ? 0 : labelOf[piece] != 0 ? labelOf[piece] : kLeftover;
        faces[f].mark = label == kLeftover ? 0 : label;
        faces[f].partNumber = static_cast<std::uint8_t>(label);
    }
    for (std::size_t k = 0; k < contours.size(); ++k) {
        const auto& [tooth, contour] = contours[k];
        if (cut.failedSegment[k] >= 0 || regions.crownOf[k] == Zelk::Contours::kNoPiece)
            continue;
        if (contour->IsCrownWithinContour(faces, vertices, static_cast<unsigned>(tooth + kCrownLabelOffset), axis)) {
            cut.taken.push_back(tooth);
            continue;
        }
        // A crown that fails the check goes back to 0, the same as the gum, not to 255.
        for (std::size_t f = 0; f < faces.size(); ++f)
            if (regions.pieceOf[f] == regions.crownOf[k])
                faces[f].mark = faces[f].partNumber = 0;
    }
    return cut;
}

} // namespace ContourTest
