#include "zelk/contours/JawCrownCut.h"

#include "zelk/contours/ContourOutline.h"
#include "zelk/contours/ContourSurfaceCut.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"

namespace Zelk::Contours {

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
    ToothContour::RemoveDeletedFaces(faces);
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
    for (std::size_t f = 0; f < faces.size(); ++f) {
        const std::uint32_t piece = regions.pieceOf[f];
        if (piece >= regions.sizes.size())
            continue;
        const int label = piece == regions.gum ? 0 : labelOf[piece] != 0 ? labelOf[piece] : kLeftoverPart;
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
            if (regions.pieceOf[f] == regions.crownOf[k])
                faces[f].mark = faces[f].partNumber = 0;
        cut.outsideContour.push_back(tooth);
    }
    return true;
}

} // namespace Zelk::Contours
