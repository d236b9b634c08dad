#pragma once

#include "zelk/contours/ContourTraceFailure.h"
#include "zelk/contours/HandDrawnLines.h"
#include "zelk/math/Edge.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/PlaneD.h"
#include "zelk/math/VectorD.h"
#include "zelk/utils/LifeToken.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
class VertexConnections;
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Utils {
class MemoryPool;
}

namespace Zelk::Contours {

class ClickTube;
class FacesNearCorners;
class ContourScene;
class GeometryObjectHelperData;
class GrowingMeshEdges;
class SurfaceAdjacency;
struct ContourMesh;

// The closed contour around one tooth's neck on a jaw mesh: its points in order (the last joins the
// first), the display name, whether it is complete, and the working data the clipping of the jaw
// and the building of the crown attach to it. Only the name (through the tooth index), the points
// and the finished flag are kept in files; everything else is rebuilt by the segmentation job.
// Every point of one contour lies on one scene object, found by the type code of the first point.
class ToothContour {
public:
    // The scene is not owned and may be null, which makes every notification a no-op.
    explicit ToothContour(ContourScene* owner);
    // Deep: the side loops and the owned contact pair and side planes are duplicated.
    ToothContour(const ToothContour& other);
    ToothContour& operator=(const ToothContour&) = delete;
    ~ToothContour();

    // "Tooth:" in the language the program speaks now and the FDI number for 0 to 31, "Object" for
    // anything else.
    static std::wstring GetToothName(unsigned toothIndex);
    // That name for this contour: it stays in the language it was given in.
    void SetToothName(unsigned toothIndex);
    const std::wstring& GetName() const { return m_name; }
    ContourScene* GetScene() const { return m_owner; }
    // Expires when this contour is destroyed; a copy has a token of its own.
    std::weak_ptr<const void> WatchLife() const { return m_lifeToken.Watch(); }

    std::vector<Math::GeometryObjectPoint>& GetPoints() { return m_points; }
    const std::vector<Math::GeometryObjectPoint>& GetPoints() const { return m_points; }
    bool IsFinished() const { return m_finished; }
    // The points clicked round the tooth for its last trace, in order, which the cut crown is held
    // against; empty when it was not traced from clicks. Not kept in files.
    const std::vector<Math::PointD>& GetClicks() const { return m_clicks; }
    void SetClicks(std::vector<Math::PointD> clicks)
    {
        m_clicks = std::move(clicks);
        m_editedByHand = false;
        m_placedByHand.clear();
    }
    // The view each point was clicked through (the way toward the eye, of unit length, in the
    // object's frame), kept by where the click left the point: it holds while a point stands there,
    // so undo, insertion, reordering and writers of GetPoints() cannot put it out of step, and a point
    // moved without a view has none. A trace keeps its clicks' views with them (GetClicks). Not kept
    // in files: a zero view sets nothing.
    void SetViewOfClick(const Math::Point& at, const Math::VectorD& view);
    // The view the point at `at` was clicked through, else fallback.
    Math::VectorD ViewOfClick(const Math::Point& at, const Math::VectorD& fallback) const;
    // The user moved, added or removed points of the traced contour: its clicks no longer say where
    // the crown lies, its points as the user leaves them do (see ClicksFollowEditedPoints).
    // Marks it, the mark as it was recorded into the set, or without one into the last undo step
    // (the edit's own), so undoing the edit undoes the mark.
    void MarkEditedByHand(History::HistorySet* set);
    bool IsEditedByHand() const { return m_editedByHand; }
    void SetEditedByHand(bool edited) { m_editedByHand = edited; }
    // After an edit by hand, the contour's points as they stand become the clicks the crown is held
    // against; a contour with no clicks keeps none. True when the clicks changed.
    bool ClicksFollowEditedPoints();
    // The points the user placed by hand: dragged (with the neighbours that followed), inserted, or
    // either side of one removed. Each counts while it stands where its edit left it, so undoing
    // the edit takes the mark back with it, and a new trace forgets them all.
    bool IsPlacedByHand(const Math::Point& at) const;
    // The stretches the user drew: every point placed by hand with the segments to both its
    // neighbours; empty when none is.
    HandDrawnLines GetHandDrawnLines() const;
    void SetFinished(bool finished) { m_finished = finished; }
    // Where the last segmentation could not cut this contour, shown on it until the next one; not
    // kept in files.
    void MarkFailedPlace(const Math::Point& at)
    {
        m_failedPlace = at;
        m_hasFailedPlace = true;
    }
    void ClearFailedPlace() { m_hasFailedPlace = false; }
    bool GetFailedPlace(Math::Point& at) const
    {
        at = m_failedPlace;
        return m_hasFailedPlace;
    }
    // Why the last trace of the contour from its picked points failed; none once one made it. Not
    // kept in files.
    const ContourTraceFailure& GetTraceFailure() const { return m_traceFailure; }
    void SetTraceFailure(const ContourTraceFailure& failure) { m_traceFailure = failure; }
    int GetConeRotation() const { return m_coneRotation; }
    void SetConeRotation(int degrees) { m_coneRotation = degrees; }

    // Working data of the clipping and the crown steps.
    std::vector<Math::PointD>& GetAuxiliaryPoints() { return m_auxiliaryPoints; }
    std::vector<Geometry::Edge>& GetLeftSideLoop() { return m_leftSideLoop; }
    std::vector<Geometry::Edge>& GetRightSideLoop() { return m_rightSideLoop; }
    int GetLeftNeighbourIndex() const { return m_leftNeighbour; }
    int GetRightNeighbourIndex() const { return m_rightNeighbour; }
    void SetNeighbourIndices(int left, int right)
    {
        m_leftNeighbour = left;
        m_rightNeighbour = right;
    }
    Math::PointD& GetFirstContactEnd() { return m_firstContactEnd; }
    Math::PointD& GetSecondContactEnd() { return m_secondContactEnd; }
    Math::PointD& GetContactPoint() { return m_contactPoint; }
    // Null until set; the contour owns what it is given.
    const Geometry::Edge* GetContactVertexPair() const { return m_contactVertexPair.get(); }
    void SetContactVertexPair(std::unique_ptr<Geometry::Edge> pair) { m_contactVertexPair = std::move(pair); }
    const Math::PlaneD* GetLeftSidePlane() const { return m_leftSidePlane.get(); }
    const Math::PlaneD* GetRightSidePlane() const { return m_rightSidePlane.get(); }
    void SetSidePlanes(std::unique_ptr<Math::PlaneD> left, std::unique_ptr<Math::PlaneD> right)
    {
        m_leftSidePlane = std::move(left);
        m_rightSidePlane = std::move(right);
    }

    // FDI number of a tooth index 0 to 31 (11 to 48), 0 for any other index.
    static int GetFdiNumber(unsigned toothIndex);

    // ---- Moving points over the surface (ToothContourMoves.cpp)

    // Puts point index at p and drags up to neighbours points on each side after it over the
    // surface, by shares falling from N/(N+1) of the move to 1/(N+1). Records nothing: the drag's
    // start recorded the old state. An index outside the points does nothing.
    void MoveGeometryObjectPoint(int index, unsigned neighbours, const Math::GeometryObjectPoint& p);
    // Walks the point over its object's surface toward target, for the distance between them,
    // along the section of the surface with the plane through the point, the target and the point's
    // face normal. True when it moved, and when the scene has no such object (the point stays).
    // False for a zero distance, a point on no face, a walk off the mesh's border or one that makes
    // no progress within its step bound; the point is then unchanged.
    bool MovePointOnSurface(Math::GeometryObjectPoint& point, const Math::PointD& target) const;
    // The same on a mesh whose face adjacency the caller built once for many walks.
    static bool MovePointOnSurface(const ContourMesh& mesh, const SurfaceAdjacency& adjacency,
        Math::GeometryObjectPoint& point, const Math::PointD& target);

    // ---- Point editing with undo (ToothContourEdits.cpp)

    // Appends the point; its insertion is recorded (into the set, which then goes to the history as
    // one step, or as a step of its own) and the scene is told. Unrecorded, for a contour being
    // built, it is only appended.
    void AddPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set);
    void AddPointUnrecorded(const Math::GeometryObjectPoint& point);
    void AddPointInsertionToHistory(int index, History::HistorySet* set);
    // Records, as a step of its own, that the point at index is about to be removed.
    void AddPointRemovalToHistory(int index);
    // Records the point and up to ten neighbours on each side before a drag; nothing without a set.
    void AddPointsToHistory(int index, unsigned neighbours, History::HistorySet* set);
    // Removes the point with undo; an index outside the points removes nothing. Notifies always.
    bool RemovePoint(int index);
    // Inserts a point on the surface halfway along the longer of the two gaps beside the point
    // (after it on a tie), with undo; it keeps the view the user pressed through (none when zero).
    // False, and nothing recorded, for an index outside the points, a contour of fewer than two
    // points or a walk that fails. Notifies always.
    bool InsertPointNextTo(int index, const Math::VectorD& view = {});
    // Empties the points and clears the finished flag; with a set the objects produced by cuts
    // come back and every change is recorded into it. Sends nothing: the callers notify.
    void ClearContour(History::HistorySet* set);

    // ---- Shortest paths on the mesh (ToothContourPaths.cpp)

    // The cheapest path over the mesh edges from any of the corners starts to any of the corners
    // targets through the vertices the search data marks in the region, each edge costing its
    // length times the path weight of the vertex it reaches (low on concave creases), so paths
    // follow the creases. Given the tube between the two clicks, the same cost grows with the
    // distance across the view from the clicks' chord and with the turn away from the chord's way,
    // so that of two creases the one along the clicks is taken. Appends the vertices after the start
    // corner taken up to the target corner reached (triangle index 0, the type code of the first
    // contour point), and gives those two corners. In the tube, a start or target other than the
    // first costs what passing its click there costs beyond passing it at the first (see
    // FindLoopOnRegion). False, and nothing appended, without data, object
    // or concavity, or when no target is reached inside the region: no search goes outside it.
    bool FindPathOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
        const std::vector<std::uint32_t>& starts, const std::vector<std::uint32_t>& targets, const ClickTube* tube = nullptr,
        std::uint32_t* startTaken = nullptr, std::uint32_t* targetReached = nullptr) const;
    // The cheapest closed line through a tooth's clicks: from a corner the first click means, within
    // the tube from each click to the next (tubes[i] from click i), onto any corner the next click
    // means, and so round back to the corner it left the first one from; each step costs as in
    // FindPathOnRegion under the tube of the way it is on, and passing a click at a corner costs its
    // distance across the view from the click's line of sight, as a detour out to it and back up a
    // steep side would: free straight down the line of sight, to the foot under a bulge or down a
    // wall. One search, so that no way between two
    // clicks is settled before the ways after it. Appends the line's corners, the closing one last.
    // False, and nothing appended, without data, object or concavity, or where no closed line runs
    // inside the region and the tubes; stuck then names the click from which no way went on. The
    // corner where the line steps onto each click's way (passes it) goes to passes.
    bool FindLoopOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
        const std::vector<std::vector<std::uint32_t>>& means, const std::vector<ClickTube>& tubes,
        std::size_t* stuck = nullptr, std::vector<std::uint32_t>* passes = nullptr) const;
    // The line round a tooth's clicks seen along view: each click, where it met the jaw, means the
    // corners within the wider of its two tubes seen along view (CornersAClickMeans); where the sight
    // it was made through (its own view where one is kept, ViewOfClick) hid the foot of its crown,
    // it means that foot down its wall, as a click there would, and its tubes run from there. The
    // tube between two clicks (floor: its least radius, across view) reaches as deep as either
    // means, the line drawn down to the deeper foot they hide, and the line is the cheapest closed
    // way past every click inside the tubes (FindLoopOnRegion) through the region's corners; the
    // search data is cleared to the region first. The tubes, from
    // click i to the next, go to tubes. False, and nothing appended, as FindLoopOnRegion, without
    // a view or two clicks, or with a click on no face (tubes then empty). The corner where the line
    // passes each click goes to passes.
    bool FindLineRoundClicks(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data,
        const std::vector<unsigned>& regionFaces, const std::vector<Math::GeometryObjectPoint>& clicks, const Math::VectorD& view,
        double floor, std::vector<ClickTube>& tubes, std::size_t* stuck = nullptr,
        std::vector<Math::GeometryObjectPoint>* passes = nullptr) const;
    // The same from one corner to another.
    bool FindPathOnRegion(std::vector<Math::GeometryObjectPoint>& path, GeometryObjectHelperData* data, int start,
        int target) const;
    // Joins the triangle corners nearest to a and to b by the region search; appends nothing when it
    // fails or a point lies on no face.
    bool FindPathBetweenPoints(const std::vector<unsigned>& regionFaces, std::vector<Math::GeometryObjectPoint>& path,
        GeometryObjectHelperData* data, const Math::GeometryObjectPoint& a, const Math::GeometryObjectPoint& b) const;

    // ---- Where a click lands on the mesh (ToothContourClickCorners.cpp)

    // The corners of the region hidden under a click seen along view, ascending: within 0.5 mm of it
    // across the view, over 0.3 mm deeper along it, under the click's own overhang. None on a
    // surface nothing overhangs.
    std::vector<std::uint32_t> CornersHiddenUnder(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
        const Math::GeometryObjectPoint& click, const Math::VectorD& view) const;
    // Every corner of the region a click seen along view can mean: first the corner of its face
    // nearest to it, then ascending the other corners of its face (the view's ray crosses it), the
    // corners within reach of its line of sight reached over the surface from those, from the
    // click's level to 6 mm below it (down the click's own side, round a bulge to the foot under
    // it), and the corners hidden under it (CornersHiddenUnder). A line passing the click at one of
    // them pays for its distance across the view from the line of sight (FindLoopOnRegion). How far
    // below the click along the view the deepest crease (path weight under 0.3), hidden corner or
    // corner of its face lies goes to depth, how far above it the highest corner to height, how
    // far below it its foot (the deepest hidden corner; 0 where none is hidden) to foot. Empty
    // when the click lies on no face; its face's corners alone without a view. Given the sight the
    // click was made through, the foot down its wall that this sight hides from the user goes to
    // hiddenFoot: the first crease down the surface on the section along the sight, where a face of
    // the region lies between it and the eye and the click's own ray passes it (within 2 mm across
    // the view where the ray reaches its depth), and it lies at a crown's foot, not on its top; past
    // a crease on a crown's top, off the ray, or down the near wall off a crown's tip, the hidden
    // foot the ray passes nearest beyond it. The click's own corner where the sight hides none.
    // Seen along the view or within 15 degrees of it, a click on a crown's wall (steeper than 45
    // degrees, facing away from the middle of the clicks) lies on the crown's outline: its hidden
    // foot is first the first crease down that wall, no deeper than a crown's side is tall, at a
    // crown's foot.
    std::vector<std::uint32_t> CornersAClickMeans(const std::vector<unsigned>& regionFaces, GeometryObjectHelperData* data,
        const Math::GeometryObjectPoint& click, const Math::VectorD& view, double reach, double* depth = nullptr,
        double* height = nullptr, double* foot = nullptr, const Math::VectorD* sight = nullptr,
        std::uint32_t* hiddenFoot = nullptr, const Math::PointD* middle = nullptr) const;

    // ---- Contour shaping on the surface (ToothContourShaping.cpp)
    // Each works on the closed polygon it is given (the last point joins the first), on the object of
    // the type code of its first point.

    // The mean position; (0,0,0) for no points.
    static Math::PointD GetCentroid(const std::vector<Math::GeometryObjectPoint>& points);
    // The faces, ascending, whose corners all lie within twice the largest distance of a point from
    // the points' centroid; around the contour's own points or the given ones. Untouched without
    // points or scene, empty without an object. collectPositions appends the faces' corners to the
    // auxiliary point list.
    void FindRegionFaces(std::vector<unsigned>& region, bool collectPositions);
    void FindRegionFacesAroundPoints(
        std::vector<unsigned>& region, const std::vector<Math::GeometryObjectPoint>& points, bool collectPositions);
    // The normalised mean of the region's face normals; normal is left as it is for an empty region.
    void GetRegionAverageNormal(const std::vector<unsigned>& region, Math::VectorD& normal) const;
    // The normalised mean of the region's face normals by their faces' area: the side the surface
    // faces, however a scanner meshed it (a side meshed finely leans the plain mean toward it, on a
    // scan's uneven mesh by tens of degrees). normal is left as it is for an empty region.
    void GetRegionAreaNormal(const std::vector<unsigned>& region, Math::VectorD& normal) const;
    // The side a tooth's clicks are seen from, round the region: the side the whole model's flat
    // faces face (GetFlatNormal) where a good part of it is flat that way and that side lies within
    // 20 degrees of the side the region faces (GetRegionAreaNormal); otherwise, a rounded body,
    // the region's mean normal (GetRegionAverageNormal). Left as it is for an empty region.
    void GetSideSeenFrom(const std::vector<unsigned>& region, Math::VectorD& view) const;
    // The side the faces are seen from, from normal as a first guess: the mean by area of the faces
    // within 30 degrees of it, taken again from that three times, so that neither a crown's steep
    // sides, however finely a scanner meshes them, nor the model's walls lean it. normal is left as
    // it is when zero or when no face lies near it. Gives the share of the area of the faces turned
    // to that side that lies so near it (0 when none): most of a jaw, little of a rounded body.
    double GetFlatNormal(const std::vector<unsigned>& faces, Math::VectorD& normal) const;
    // Point index moved along direction onto a region face within 0.6 (the face under it then), or
    // failing that to a point of a face near the nearest corner within 1.0; triangle -1 when
    // neither. The same input gives the same point.
    Math::GeometryObjectPoint ProjectPointOntoRegion(const std::vector<unsigned>& region,
        const std::vector<Math::GeometryObjectPoint>& points, int index, const Math::VectorD& direction) const;
    // Every point projected along the region's mean normal, keeping the view it was clicked through;
    // points that cannot be projected are dropped, and a list of fewer than two points is emptied.
    void ProjectPointsOntoRegion(const std::vector<unsigned>& region, std::vector<Math::GeometryObjectPoint>& points);
    // Every point put on the nearest place of the region's faces within 1.0, with the face it lies on:
    // the way back onto the surface for a line rounded off it. Along the view a point the rounding
    // moved across a crown's foot would land up the steep wall. Points with no face so near are
    // dropped, and a list of fewer than two points is emptied.
    void SettlePointsOntoRegion(const std::vector<unsigned>& region, std::vector<Math::GeometryObjectPoint>& points) const;
    // Even samples 0.2 apart along the polygon, kept once 0.8 lies behind the last kept one, or 0.5
    // where the polygon turns by more than 30 degrees. Four points or fewer give an empty list.
    static void ResamplePath(std::vector<Math::GeometryObjectPoint>& points);
    // Two passes toward the neighbours (0.35 each, 0.3 the point); a point whose height would change
    // by 0.1 or more keeps its height.
    static void SmoothPath(std::vector<Math::GeometryObjectPoint>& points);
    // The same with weights that hold the points nearest to anchors 2 and 3 in place.
    static void SmoothPathWithAnchors(
        std::vector<Math::GeometryObjectPoint>& points, const std::vector<Math::GeometryObjectPoint>& anchors);
    static int GetRingDistance(int a, int b, int count);
    static int GetAnchorDistance(int index, int anchor1, int anchor2, int count);
    // Weights of the previous point, the point and the next point from their anchor distances.
    static void GetSmoothingWeights(int previous, int own, int next, float& wPrevious, float& wSelf, float& wNext);
    // Drops the points on no face; fewer than two left empty the list.
    static void RemoveUnprojectedPoints(std::vector<Math::GeometryObjectPoint>& points);
    // Drops each point that lies on the point before it (the last one also on the first), as the
    // projection's fallback makes when two neighbours fall back to one corner; the clip cannot
    // turn a plane about a segment without length. Fewer than two left empty the list.
    static void RemoveCoincidentPoints(std::vector<Math::GeometryObjectPoint>& points);
    // Drops each point nearer to the point kept before it (the last one also to the first) than a
    // share of the ring's mean spacing. The clip looks for a segment's faces within a reach that
    // shrinks with its length, so a segment much shorter than its neighbours, as the relaxing
    // leaves where it bunches points, finds too few faces to cut through. Fewer than two left
    // empty the list.
    static void RemoveShortSegments(std::vector<Math::GeometryObjectPoint>& points);
    // Two in-place passes walking each point over the surface toward 0.4 of each neighbour and 0.2
    // of itself; where the neighbours' faces disagree (a sharp fold) the point stays.
    void RelaxPathOnSurface(std::vector<Math::GeometryObjectPoint>& points) const;
    void RelaxPathOnSurfaceWithAnchors(
        std::vector<Math::GeometryObjectPoint>& points, const std::vector<Math::GeometryObjectPoint>& anchors) const;

    // ---- Picking and painting in the 3D views (ToothContourPicking.cpp, ToothContourPaint.cpp)

    // How near (x, y) a point is picked, in the projected space of the view.
    static constexpr float kPickRadius = 0.01f;
    // The index of the point nearest to (x, y) in the projected space of the view, within
    // kPickRadius, in front of the surface depth there, on a visible object, whose face, or one
    // beside it, turns toward the viewer; -1 for none. Objects produced by cuts come back first.
    // With startMove the point and its neighbours are recorded for the drag and the remembered
    // contour tooth becomes the edited one; whatever was recorded is one undo step.
    int PickContourPoint(float x, float y, const float& depth, const Math::Matrix& projection, int neighbours,
        bool startMove);
    // Whether the point's face, or one sharing a corner with it, turns toward the viewer.
    bool FacesTheView(const Math::GeometryObjectPoint& point, const Math::Matrix& world, const Math::Matrix& projection) const;
    // Each needs a current OpenGL context. The points and the closed polygon, in the selected
    // tooth's colours or blue for the other teeth.
    void PaintContour(int toothIndex) const;
    // The tooth's long axis from its bracket record, faint where hidden.
    void PaintBracketAxis(int toothIndex) const;
    // A fan around the tooth axis under the contour, previewing the cone under the crown.
    void PaintConePreview(int toothIndex) const;

    // ---- The creation run's last step (ContourCreationRun.cpp)

    // Sets the tooth's long axis from the contour: from the centroid of the points along the mean
    // of their faces' inward normals. False without points, scene or object.
    bool UpdateBracketAxisFromContour(int toothIndex, History::HistorySet* set) const;


    // ---- Cutting the contour into the mesh along its surface path (ToothContourSurfaceCut.cpp)

    // How long GetToothAxisVector's axis is: of unit length, or as long as the record's ends lie
    // apart, which the cone under a crown and its merge were sized with.
    enum class AxisLength { Unit, Recorded };
    // The tooth's axis from its bracket record (into the jaw); false without one or, of unit length,
    // with both ends on one point. The one reading of a tooth's axis.
    bool GetToothAxisVector(int toothIndex, Math::VectorD& axis, AxisLength length = AxisLength::Unit) const;
    // Whether every corner of the faces labelled as the crown lies, seen across the contour's plane
    // or along the axis the loop was cut along, inside the contour or at most 1.5 past it: a cut
    // that leaked past the contour takes more of the jaw.
    bool IsCrownWithinContour(const std::vector<Geometry::WorkingFace>& faces,
        const std::vector<Geometry::WorkingVertexD>& vertices, unsigned label, const Math::VectorD& cutAxis) const;
    // The points give way to the given ones, every change recorded into the set when there is one.
    void ReplacePoints(const std::vector<Math::GeometryObjectPoint>& points, History::HistorySet* set);

    // ---- Preparing the contour for the clip, the contact strip (ToothContourClipPreparation.cpp)

    // Reverses points 1 to n - 1 when the points' winding normal points along the tooth's axis
    // vector, recording each swap; nothing without points, scene or bracket record.
    void OrientByToothAxis(unsigned toothIndex, History::HistorySet* set);
    // Ties each point to the working face under it (within kAnchorReach of one of its corners,
    // inside its side planes); points over no face are erased, each recorded so that undo puts it
    // back. The faces are looked up through cubes of at least that side, made once where a jaw's
    // contours are all tied to it.
    static constexpr double kAnchorReach = 3.0;
    void AnchorPointsToFaces(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        History::HistorySet* set);
    void AnchorPointsToFaces(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        const FacesNearCorners& cubes, History::HistorySet* set);
    // The faces whose corners all lie in the sphere around the tooth: twice the reach of the
    // bracket's four reference points from their centre, else three times the points' reach from
    // their centroid. Nothing without a scene.
    void SelectFacesNearTooth(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        std::vector<unsigned>& faceList, int toothIndex, bool collectPoints);
    // Removes the listed jaw faces within 2 of a contact end that lie in the contact zone, widened
    // by 0.4 at each end, between the planes across the zone's ends along the tooth axis.
    void CutContactStrip(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        const std::vector<unsigned>& faceList, unsigned toothIndex, bool collectPoints);
    // The listed faces' vertices nearest to the two contact ends become the contact vertex pair;
    // without a contact, or without a vertex within 100 of both ends, there is no pair.
    void FindContactVertices(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        const std::vector<unsigned>& faceList);

    // ---- The contour's border loop and its contact gap (ToothContourFill.cpp; the loops and the
    // fill in BorderLoops.h and MeshHoleFilling.h)

    // The border loop through vertex, ordered, its edges against their faces. False without a
    // border or when no border edge touches the vertex.
    bool FindBoundaryLoop(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        std::vector<Geometry::Edge>& loop, unsigned vertex, bool collectPoints);
    // Bridges the contact gap at the contact vertex pair and fills the shorter side; nothing
    // without a pair. jawEdges follows the jaw's faces from one tooth's gap to the next along the
    // arch (the fill only adds faces), so the jaw's border is not scanned again for each gap.
    void CloseContactGap(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        GrowingMeshEdges& jawEdges);

    // ---- The cut crown's border cleaned up (ToothContourCrownCleanUp.cpp)

    // Erodes faces that fold away from their neighbourhood (more than 10 degrees) along the border,
    // never deeper than 0.5 along the surface from the border as it started (SurfaceDistanceFrom),
    // then drops faces that hang on a single corner. Only faces within that band go, so a tall face
    // up a steep side that merely starts at the border stays; but where the border lies on a
    // contact line (within kOnContactLine of one of contactLines, the neighbours' contours as
    // polylines) the faces round the fold are taken up to the band and cut there
    // (TakeFacesUpToDistance), and those with a corner inside or within 0.3 of a neighbour's outline
    // seen along view (the contact lines as closed polygons; none without a view) up to 0.6: a tall
    // face there may be the neighbour's wall, and the side is rebuilt after. Only a face on the
    // neighbour's side of the valley is cut so (any without a view): one facing back toward the
    // crown's middle across view, or one whose corners off the border lie deeper toward or into a
    // neighbour's outline than the border edge's own; one facing away and running back into the
    // crown is the crown's own side at the contact and goes only whole within the band. The faces
    // on a corner of the border the user drew by hand (drawn holds it) stay, a spike's tip hanging
    // on it too.
    // False, changing nothing, without an open border.
    static bool CleanUpCutCrown(std::vector<Geometry::WorkingFace>& faces,
        std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<std::vector<Math::PointD>>& contactLines = {},
        const HandDrawnLines& drawn = {}, const Math::VectorD& view = {});
    static constexpr double kOnContactLine = 0.5;

    // ---- The crown's border left one simple loop (ToothContourOtherBorderLoops.cpp)

    // Leaves the crown's border one loop that passes no vertex twice, as the closing steps take
    // only the longest border: the border is cut into simple loops where it comes back to a vertex
    // (a notch closed to a point, a hole touching the border at a corner), and every loop but the
    // longest is filled, three edges by one face, more by a fan from their centre. False, changing
    // nothing, where two faces run an edge the same way or the border cannot be walked round.
    static bool FillOtherBorderLoops(
        std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices);

    // ---- The band of listed faces smoothed (ToothContourFaceSmoothing.cpp)

    // Moves the corners of the listed faces toward the mean of their neighbours, at most limit per
    // axis and pass, every move of a pass from the positions before it; the first kept vertices
    // stay where they are.
    static void SmoothListedFaces(std::vector<Geometry::WorkingFace>& faces,
        std::vector<Geometry::WorkingVertexD>& vertices, const std::vector<unsigned>& listed, float limit, unsigned passes,
        std::size_t kept = 0);

    // ---- Side loops and side planes of a jaw's crowns (ToothContourSideLoops.cpp)
    // A crown is given by its working arrays in the crown object's own order, so the side loops'
    // vertex indices address the crown object's vertices.

    // The shorter border arc of the crown between the edges nearest the two contact ends with the
    // left neighbour; fewer than 10 edges empty the loop. Nothing changes without a left neighbour,
    // with contact ends closer than 0.2, or without a border edge within 100 of both ends.
    void UpdateLeftSideLoop(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices);
    // The same toward the right neighbour, from that neighbour's contact ends, kept at any length;
    // nothing without a right neighbour with a contour.
    void UpdateRightSideLoop(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices);
    // The plane where this crown meets its left neighbour's, through the midpoints of the two side
    // loops' ends and of the two crowns' tips (lowest for an upper jaw, highest for a lower one).
    // The neighbour's right side plane is a copy unless the tips lie within 1.5 of the line through
    // the ends. Nothing without the neighbour's contour, vertices or either side loop.
    void CalculateSidePlanes(const std::vector<Geometry::WorkingVertexD>& neighbourVertices,
        const std::vector<Geometry::WorkingVertexD>& ownVertices, bool upperJaw);
    // Drops the side loops, contact vertex pair and side planes.
    void ClearWorkData();

    // ---- Filling the sides of a crown (ToothContourSideFill.cpp)

    // Whether some vertex of the side loop lies more than 0.8 off the plane of its chord and the
    // reference point; loops of fewer than 10 edges are never curved.
    bool IsSideLoopCurved(const std::vector<Geometry::WorkingVertexD>& vertices, const Math::PointD& reference,
        int side) const;
    // Grows surface over the crown's side (0 left, 1 right) from its side loop, in at most ten
    // passes, pulled toward the side plane, or without one toward the plane the loop spans with its
    // point farthest from its chord. True when there was nothing to fill; false without either
    // plane or when the front ran out. The faces made stay either way.
    bool FillToothSide(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        std::vector<unsigned>& newFaces, const Math::PointD& reference, int side) const;

    // ---- The faces round a side loop (ToothContourLayers.cpp)

    // The faces at the side loop's vertices join the list, which is then sorted without repeats.
    void CollectSideFaces(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        std::vector<unsigned>& newFaces, int side) const;

    // ---- The crown steps of the cone pass, in their order (ToothContourConePass.cpp)

    // Which crown steps failed on one crown; each is logged as it fails and the steps go on.
    struct CrownStepFailures {
        bool cleanUp = false;
        bool leftSide = false;
        bool rightSide = false;
        bool layers = false;
        bool merge = false;
        bool Any() const { return cleanUp || leftSide || rightSide || layers || merge; }
    };
    // Right after the crown was cut out: short border edges collapsed (0.22), folded border faces
    // taken up to their distance from the cut (CleanUpCutCrown, the neighbours' outlines seen
    // along view, the axis the jaw's crowns were parted along), the border beside a contact sampled
    // at 0.44 at most (SplitLongBorderEdges), notches of the border up to 40 degrees closed.
    void TrimCrown(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        const Math::VectorD& view, CrownStepFailures& failures) const;
    // Closes the trimmed crown: its sides toward the neighbours filled (side loops and planes
    // computed before), corners up to 160 degrees closed, three rings grown toward the root, the
    // band smoothed, what the closing added kept off the neighbours' contours seen along view, and
    // the cone stump merged in. reference: the centre of the bracket's reference points; axis: the
    // tooth axis vector; view: the axis the jaw's crowns were parted along (zero: not kept off).
    void CloseCrownWithCone(std::vector<Geometry::WorkingFace>& faces,
        std::vector<Geometry::WorkingVertexD>& vertices, const Math::PointD& reference, const Math::VectorD& axis,
        const Math::VectorD& view, int toothIndex, CrownStepFailures& failures) const;

    // ---- The cone stump under a crown and the merge with it (ToothContourCone.cpp)


    // A stump one unit long of 36 sides with a flat cap, below the crown's border along the tooth
    // axis by the scene's cone size, its radius from the tooth's kind and diameters. The loop gets
    // its upper ring (36 edges). False, adding nothing, when the crown has no open border or the
    // tooth has no axis.
    bool GenerateCone(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
        std::vector<Geometry::Edge>& loop, int toothIndex) const;
    // Closes the crown: its border is drawn toward the stump in four rings and zipped to the stump's
    // ring. False when there is no border or stump, or either has fewer than two edges; the mesh is
    // then as it was.
    bool MergeToothAndCone(
        std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, int toothIndex) const;

    // ---- Neighbour contours and contact ends (ToothContourNeighbours.cpp)

    // Sets the contours to the left (toward 18, 48) and right (toward 28, 38) along the arch.
    void FindNeighbourContours(int toothIndex);
    // Where the contour runs within 2 of its left neighbour's: the nearest own point and the two
    // ends of that zone; the ends and the contact vertex pair are cleared when there is none.
    void FindContactPoints();
    // Some pair of every third point of the two teeth's contours lies closer than 5.
    bool AreContoursClose(int a, int b) const;

private:
    // The scene's current contour of the tooth; null without scene or contour.
    const ToothContour* GetSceneContour(int toothIndex) const;
    // The contours of the neighbours on either side, each a closed polyline (its first point again
    // at the end): where the crown was parted from them.
    std::vector<std::vector<Math::PointD>> GetNeighbourContourLines() const;
    void RelaxPath(std::vector<Math::GeometryObjectPoint>& points, const std::vector<Math::GeometryObjectPoint>* anchors) const;
    // Each skipped without a scene.
    void NotifyGeometryChanged() const;
    void NotifyComponentsChanged() const;
    void NotifyModified() const;

    ContourScene* m_owner;
    std::wstring m_name;
    std::vector<Math::GeometryObjectPoint> m_points;
    std::vector<Math::PointD> m_auxiliaryPoints; // diagnostic positions; nothing reads them
    std::vector<Math::PointD> m_clicks;
    bool m_editedByHand = false;
    std::vector<Math::Point> m_placedByHand; // where edits by hand left points
    std::vector<std::pair<Math::Point, Math::VectorD>> m_clickViews; // where a click left a point, its view
    std::vector<Geometry::Edge> m_leftSideLoop;
    std::vector<Geometry::Edge> m_rightSideLoop;
    int m_leftNeighbour = -1;
    int m_rightNeighbour = -1;
    Math::PointD m_firstContactEnd;
    Math::PointD m_secondContactEnd;
    Math::PointD m_contactPoint;
    bool m_hasContact = false; // the contact ends were found by the last FindContactPoints
    std::unique_ptr<Geometry::Edge> m_contactVertexPair;
    std::unique_ptr<Math::PlaneD> m_leftSidePlane;
    std::unique_ptr<Math::PlaneD> m_rightSidePlane;
    bool m_finished = false;
    int m_coneRotation = 1;
    Math::Point m_failedPlace;
    bool m_hasFailedPlace = false;
    ContourTraceFailure m_traceFailure;
    Utils::LifeToken m_lifeToken;
};

} // namespace Zelk::Contours
