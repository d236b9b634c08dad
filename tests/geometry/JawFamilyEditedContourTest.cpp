// A traced contour corrected by hand before Finish: one point of tooth 11's labial side dragged out
// onto the gum or in up the crown, alone or with a few neighbours following it, and the crown cut
// along the line as the user left it, on plain and bulging generated jaws.
#include "JawFamilyCases.h"

#include "zelk/contours/ContourMesh.h"
#include "zelk/contours/ToothContour.h"
#include "zelk/history/HistoryManager.h"

#include "support/InsideInPlan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

using namespace JawFamilySegmentation;
using Zelk::History::HistoryManager;
using Zelk::Math::GeometryObjectPoint;
using Zelk::Math::Point;
using Zelk::Math::PointD;

namespace {

constexpr int kTooth = 11;

// The distance from p to the tooth's nearest face.
double ToFaces(const GeometryObject& tooth, const Point& p)
{
    double best = 1e9;
    for (unsigned f = 0; f < tooth.GetFaceCount(); ++f) {
        const unsigned* c = tooth.GetFaces()[f].indices;
        const PointD q = Zelk::Contours::NearestPointOfTriangle(PointD(tooth.GetVertices()[c[0]].position),
            PointD(tooth.GetVertices()[c[1]].position), PointD(tooth.GetVertices()[c[2]].position), PointD(p));
        best = std::min(best, q.Distance(PointD(p)));
    }
    return best;
}

struct Drag {
    const char* setting;
    GeneratedJaws::Clicking clicking;
    unsigned neighbours; // following the dragged point on each side
    double out; // mm in plan out of the crown (negative: in, up the crown)
};

// What the first Finish made of tooth 11 after the drag.
struct Cut {
    std::vector<Zelk::Geometry::ToothCutFailure> failures;
    CrownCheck crown;
    double draggedFromTooth = 1e9; // the dragged point's distance from the cut tooth
    double worstMovedFromTooth = 0.0; // the worst of the points that moved
    // Seen from the occlusal side, how far outside the line the faces the tooth keeps of the scan reach
    // within 1 mm of the dragged point.
    double pastTheLine = 0.0;
};

Cut DragAndCut(const Drag& drag)
{
    Cut result;
    HistoryManager::Instance().Clear();
    const Jaws jaws(SettingNamed(drag.setting));
    Geometry scene;
    AddJaws(scene, jaws);
    EXPECT_TRUE(ContourAllTeeth(scene, jaws, drag.clicking).empty());
    Zelk::Contours::ToothContour* contour = scene.GetToothContourOfIndex(ScannedJawsSegmentation::ToothIndex(kTooth));
    if (!contour) {
        ADD_FAILURE() << "no contour";
        return result;
    }
    // The traced point nearest the middle of the labial side, dragged straight out or in as seen
    // from the occlusal side, onto the surface the eye sees there.
    const Point middle = jaws.upper.FootInPlane(kTooth, GeneratedJaws::kPi / 2.0, 0.0);
    const Point beyond = jaws.upper.FootInPlane(kTooth, GeneratedJaws::kPi / 2.0, 1.0);
    const auto& points = contour->GetPoints();
    const auto index = static_cast<int>(std::min_element(points.begin(), points.end(), [&middle](const auto& p, const auto& q) {
        return std::hypot(p.position.x - middle.x, p.position.y - middle.y) < std::hypot(q.position.x - middle.x, q.position.y - middle.y);
    }) - points.begin());
    const std::vector<GeometryObjectPoint> traced = points;
    const Point left = traced[static_cast<std::size_t>(index)].position;
    const double ox = beyond.x - middle.x, oy = beyond.y - middle.y, length = std::hypot(ox, oy);
    const GeneratedJaws::FaceLocator locator(jaws.BodyOf(true), true);
    GeometryObjectPoint target(float(left.x + drag.out * ox / length), float(left.y + drag.out * oy / length), 0.0f);
    target.elementIndex = locator.FaceUnder(target.position.x, target.position.y, target.position.z);
    if (target.elementIndex < 0) {
        ADD_FAILURE() << "no surface under the drag";
        return result;
    }
    // As the drag's grab and moves do.
    contour->MarkEditedByHand(nullptr);
    contour->MoveGeometryObjectPoint(index, drag.neighbours, target);
    const std::vector<GeometryObjectPoint> edited = contour->GetPoints();
    HistoryManager::Instance().Clear();

    const ScannedJawsSegmentation::Outcome outcome = ScannedJawsSegmentation::SegmentTeeth(scene);
    result.failures = outcome.failures;
    result.crown = CheckCrown(scene, jaws, kTooth);
    const GeometryObject* tooth = ScannedJawsSegmentation::Tooth(scene, kTooth);
    if (!tooth) {
        ADD_FAILURE() << "tooth 11 not cut";
        return result;
    }
    result.draggedFromTooth = ToFaces(*tooth, target.position);
    for (std::size_t k = 0; k < edited.size(); ++k)
        if (edited[k].position != traced[k].position)
            result.worstMovedFromTooth = std::max(result.worstMovedFromTooth, ToFaces(*tooth, edited[k].position));
    const SurfaceNearness scan(jaws.BodyOf(true).points, jaws.BodyOf(true).triangles, 0.03);
    for (unsigned f = 0; f < tooth->GetFaceCount(); ++f) {
        const unsigned* c = tooth->GetFaces()[f].indices;
        const Point m = (tooth->GetVertices()[c[0]].position + tooth->GetVertices()[c[1]].position + tooth->GetVertices()[c[2]].position) / 3.0f;
        double off = 0.0;
        if (std::hypot(m.x - target.position.x, m.y - target.position.y) < 1.0 && scan.Holds(m) && !InsideInPlan(edited, m, off))
            result.pastTheLine = std::max(result.pastTheLine, off);
    }
    HistoryManager::Instance().Clear();
    return result;
}

// Dragged alone, a point made a spike (or a notch) of the line that the settling took for a stray
// one of the trace, the border smoothing rounded and the border's clean-up eroded back to the foot:
// the crown ended 0.3 to 1 mm short of where the point went. Every point the drag moved now lies on
// the cut crown, which keeps inside the line.
TEST(JawFamilyEditedContourTest, TheCrownIsCutAlongAPointDraggedAloneOrWithFewNeighbours)
{
    const GeneratedJaws::Clicking plain { 12, 0.3 }, bulging { 12, 0.3, false, false, true };
    const Drag drags[] = {
        { "plain", plain, 0, 0.8 },
        { "plain", plain, 1, 0.8 },
        { "plain", plain, 2, 0.8 },
        { "plain", plain, 6, 0.8 },
        { "plain", plain, 0, -0.3 },
        { "plain", plain, 1, -0.3 },
        { "plain", plain, 2, -0.3 },
        { "bulging 0.6", bulging, 0, 0.8 },
        { "bulging 0.6", bulging, 1, 0.8 },
        { "bulging 0.6", bulging, 2, 0.8 },
        { "bulging 0.6", bulging, 0, -0.3 },
        { "bulging 0.6", bulging, 1, -0.3 },
        { "bulging 0.6", bulging, 2, -0.3 },
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE(testing::Message() << drag.setting << ", " << drag.neighbours << " neighbours following, " << drag.out << " mm out");
        const Cut cut = DragAndCut(drag);
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(cut.failures.empty());
        EXPECT_TRUE(cut.crown.found && cut.crown.pieces == 1 && cut.crown.openEdges == 0) << cut.crown.Describe();
        EXPECT_LT(cut.draggedFromTooth, 0.15) << "the crown reaches the dragged point";
        EXPECT_LT(cut.worstMovedFromTooth, 0.15) << "and every point that followed it";
        // Seen from above, the plain jaw's surface is one height over each place: there the crown's
        // border is held to the line in plan (up a steep side a tenth of a mm in plan is a mm in height).
        if (std::string(drag.setting) == "plain") {
            EXPECT_LT(cut.pastTheLine, 0.2) << "the crown keeps inside the line";
        }
        std::cout << "[edited contour] " << drag.setting << ", " << drag.neighbours << " neighbours, " << drag.out
                  << " mm: the dragged point " << cut.draggedFromTooth << " mm from the cut tooth, the worst moved "
                  << cut.worstMovedFromTooth << " mm; its scanned surface " << cut.pastTheLine << " mm past the line in plan\n";
    }
}

} // namespace
