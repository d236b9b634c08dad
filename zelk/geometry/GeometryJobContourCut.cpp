// The contour job's cut of a jaw's contours into it, each crown labelled as the region its loop bounds.
#include "zelk/geometry/GeometryJobContour.h"

#include "zelk/contours/FacesNearCorners.h"
#include "zelk/contours/JawCrownCut.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ToothCutSide.h"
#include "zelk/math/WorkingFace.h"
#include "zelk/math/WorkingVertexD.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <algorithm>

namespace Zelk::Geometry {

// Anchors each tooth's contour to the jaw's faces, cuts the contours in together, then labels the
// faces each loop bounds and returns the teeth in cut.taken. All three stages work on the same
// face and vertex arrays, so their order matters, and the caller later picks each crown's faces
// out of those arrays by label. A tooth that drops out on the way is appended to failures, behind
// whatever the caller already put there.
std::vector<int> GeometryJobContour::CutJawCrowns(const std::vector<int>& teeth, std::vector<WorkingFace>& faces,
    std::vector<WorkingVertexD>& vertices, const Math::VectorD& axis, std::vector<ToothCutFailure>& failures,
    History::HistorySet& set)
{
    Geometry* scene = GetScene();
    Contours::JawContours cutting;
    // Built once from the mesh before the cut and shared by the anchoring of every tooth.
    const Contours::FacesNearCorners cubes(faces, vertices, Contours::ToothContour::kAnchorReach);
    for (int t : teeth) {
        Contours::ToothContour* contour = scene->GetToothContourOfIndex(t);
        contour->FindNeighbourContours(t);
        contour->AnchorPointsToFaces(faces, vertices, cubes, &set);
        // Counted after the anchoring, since fewer than three points bound no area.
        if (contour->GetPoints().size() < 3) {
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::None, -1,
                contour->GetPoints().empty() ? Math::Point() : contour->GetPoints().front().position });
            continue;
        }
        // Results of the cut go by place in this list, not by tooth: of teeth 3, 4 and 5 with 4
        // dropped, failedSegment[1] belongs to tooth 5.
        cutting.emplace_back(t, contour);
    }
    // All contours of the jaw cut into it at once, so that two neighbours that meet share their
    // cut edges, and no crown can take what a neighbour's contour holds.
    Contours::JawCrownCut cut;
    Contours::CutContoursIntoJaw(faces, vertices, cutting, axis, cut);
    for (std::size_t k = 0; k < cutting.size(); ++k) {
        // Negative means no segment failed; otherwise the value also indexes the contour point
        // that gives the failure its place.
        if (cut.failedSegment[k] < 0)
            continue;
        const auto& [t, contour] = cutting[k];
        Utils::Log("GeometryJobContour: tooth %d failed at segment %d of the surface cut", Math::FdiOfToothIndex(t), cut.failedSegment[k]);
        const Math::Point at = contour->GetPoints()[static_cast<std::size_t>(cut.failedSegment[k])].position;
        failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, GetSideOnCrown(*scene, t, at, axis), -1, at });
    }
    const bool labelled = Contours::LabelJawCrowns(faces, vertices, cutting, axis, cut);
    for (std::size_t k = 0; k < cutting.size(); ++k) {
        const auto& [t, contour] = cutting[k];
        // A tooth with a failed segment was reported in the loop above and must not be listed
        // twice.
        if (cut.failedSegment[k] >= 0 || std::find(cut.taken.begin(), cut.taken.end(), t) != cut.taken.end())
            continue;
        const Math::Point at = contour->GetPoints().front().position;
        // The labelling gives one answer for the whole jaw: NoCrown is told only where it
        // succeeded and this tooth still took nothing.
        if (labelled)
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::NoCrown, ToothCutFailure::Side::None, -1, at });
        else
            failures.push_back({ static_cast<unsigned>(t), ToothCutFailure::Reason::CutFailed, ToothCutFailure::Side::None, -1, at });
    }
    return cut.taken;
}

} // namespace Zelk::Geometry
