#pragma once

#include "zelk/contours/ContourCrownRegions.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Edge.h"
#include "zelk/math/VectorD.h"

#include <map>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

class ToothContour;

// A crown's faces carry its tooth index plus this as mark and part number.
constexpr int kCrownLabelOffset = 11;
// The part number of faces that lie between loops but belong to no crown: they leave the gum.
constexpr int kLeftoverPart = 255;

// A jaw's contours, each with its tooth index, points anchored to the jaw's faces.
using JawContours = std::vector<std::pair<int, const ToothContour*>>;

// One jaw's contours cut into it in one pass and its crowns labelled.
struct JawCrownCut {
    std::vector<std::vector<std::vector<Geometry::Edge>>> segments; // each contour's chains as cut
    std::vector<int> failedSegment; // each contour's first segment that did not cut, -1 where it cut whole
    CrownRegions regions;
    bool regionsFound = false;
    std::vector<int> taken; // the teeth whose crowns were labelled
    std::vector<int> outsideContour; // the teeth whose loop bounds a crown that stands out of the contour
};

// Before a jaw's contours are settled and cut: each turned the way its tooth's axis runs (recorded
// into set), and the one axis they are all seen along, the mean of the teeth's axes each turned to
// agree with the lowest tooth's; zero when no tooth has an axis. axes gets each tooth's own axis.
Math::VectorD OrientJawContours(
    const std::vector<std::pair<int, ToothContour*>>& contours, std::map<int, Math::VectorD>& axes, History::HistorySet* set);

// Every contour cut into the faces of part number 0 at once, each seen along the one axis, so that
// two neighbours that meet share their cut edges. Fills segments and failedSegment; the faces cut
// through are removed from the list.
void CutContoursIntoJaw(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawContours& contours, const Math::VectorD& axis, JawCrownCut& cut);

// The regions the whole loops bound, and each crown labelled with its tooth index + kCrownLabelOffset
// where it stays within its contour seen along the axis; a crown that stands out goes back to the gum
// and its tooth to outsideContour. What lies between loops and is no crown gets kLeftoverPart (mark 0).
// False when the regions cannot be had: nothing is labelled.
bool LabelJawCrowns(std::vector<Geometry::WorkingFace>& faces, const std::vector<Geometry::WorkingVertexD>& vertices,
    const JawContours& contours, const Math::VectorD& axis, JawCrownCut& cut);

} // namespace Zelk::Contours
