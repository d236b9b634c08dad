/*
 * Edits, picks and draws a region made of three plane points followed by an outline. The first
 * three points give the base plane, and a parallel plane lowered by additionalHeight is where the
 * outline is shown and picked. AddPoint and MoveOutlinePoint test new edges with CrossesOutline
 * before storing anything, while the closing edge is left to CanClose. Crossings are judged along
 * the base normal, so the plane points must be in place before the outline is edited.
 */
#include "zelk/geometry/DrillGuideRegion.h"

#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstddef>

namespace Zelk::Geometry {

namespace {

// Side test tolerance: a point exactly on a separating plane counts as on or above.
constexpr double kSideTolerance = Math::kEpsilonD;

bool IsOnOrAbove(const Math::Plane& plane, const Math::Point& p)
{
    return plane.IsPointOnOrAbove(p, kSideTolerance);
}

// Only x and y are compared after the transform, so depth plays no part in picking.
float ScreenDistance(const Math::Point& p, float x, float y, const Math::Matrix& m)
{
    const Math::Point s = p * m;
    const float dx = s.x - x;
    const float dy = s.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

} // namespace

// With fewer than three points the plane comes back as constructed, so callers check the count
// first.
Math::Plane DrillGuideRegion::GetBasePlane() const
{
    Math::Plane plane;
    if (points.size() >= 3)
        plane.SetByPoints(points[0], points[1], points[2]);
    return plane;
}

Math::Plane DrillGuideRegion::GetOutlinePlane() const
{
    Math::Plane plane;
    if (points.size() < 3)
        return plane;
    const Math::Plane base = GetBasePlane();
    // Moving all three points by the same vector keeps the plane parallel to the base: with normal
    // (0, 0, 1), plane points at z = 5 and the default height of 1, the outline plane is z = 4.
    const Math::Vector down = base.normal * -additionalHeight;
    plane.SetByPoints(points[0] + down, points[1] + down, points[2] + down);
    return plane;
}

bool DrillGuideRegion::SegmentCrossesEdge(const Math::Point& a, const Math::Point& b, const Math::Point& u,
    const Math::Point& v, const Math::Vector& normal)
{
    Math::Plane separating;
    separating.SetByPoints(a, b, b + normal);
    // Both ends on one side means no crossing. Passing this test also means the line u-v really
    // meets the separating plane, which the intersection below relies on.
    if (IsOnOrAbove(separating, u) == IsOnOrAbove(separating, v))
        return false;
    const Math::Point x = separating.IntersectLine(u, v);
    // The end planes face outward from the segment, so x lies between a and b only when it is
    // below both. For a at 0 and b at 10, x at 4 is below both and crosses; x at 12 is below endA
    // but above endB and does not. A hit exactly on an end counts as outside.
    Math::Vector d(a - b);
    Math::Plane endA;
    endA.SetByPointAndNormal(a, d);
    Math::Plane endB;
    endB.SetByPointAndNormal(b, -d);
    return IsOnOrAbove(endA, x) == IsOnOrAbove(endB, x);
}

// An edge is named by the index of its end point, so edge 5 joins points 4 and 5, and both range
// limits are included. The skips are point indices: edges touching either one are left out,
// because they share an end with the segment. Passing -1 skips nothing, and an empty range gives
// false.
bool DrillGuideRegion::CrossesOutline(
    const Math::Point& a, const Math::Point& b, int firstEdgeEnd, int lastEdgeEnd, int skipA, int skipB) const
{
    const Math::Vector normal = GetBasePlane().normal;
    for (int end = firstEdgeEnd; end <= lastEdgeEnd; ++end) {
        const int start = end - 1;
        if (start == skipA || start == skipB || end == skipA || end == skipB)
            continue;
        if (SegmentCrossesEdge(a, b, points[start], points[end], normal))
            return true;
    }
    return false;
}

bool DrillGuideRegion::AddPoint(const Math::Point& p)
{
    const int count = static_cast<int>(points.size());
    if (count < kFirstOutlinePoint)
        return false;
    // The edge ending at the last point touches the new segment and is not tested.
    if (count > kFirstOutlinePoint + 1
        && CrossesOutline(points[count - 1], p, kFirstOutlinePoint + 1, count - 2, -1, -1))
        return false;
    points.push_back(p);
    return true;
}

// With exactly three outline points the tested range is empty and the triangle closes. With seven
// points in all, only the edge between points 4 and 5 is tested against the closing edge from 6 to
// 3.
bool DrillGuideRegion::CanClose() const
{
    const int count = static_cast<int>(points.size());
    if (count < kFirstOutlinePoint + 3)
        return false;
    // Edges (4, 5) up to the one ending one before the last point: the two touching edges are skipped.
    return !CrossesOutline(points[count - 1], points[kFirstOutlinePoint], kFirstOutlinePoint + 2, count - 2,
        kFirstOutlinePoint, count - 1);
}

void DrillGuideRegion::MoveOutlinePoint(int index, const Math::Point& p)
{
    const int count = static_cast<int>(points.size());
    if (index < kFirstOutlinePoint || index >= count)
        return;
    // Up to two outline points form at most one edge, which has nothing to cross.
    if (count > kFirstOutlinePoint + 2) {
        // The closing edge is never among the tested edges.
        if (index > kFirstOutlinePoint
            && CrossesOutline(points[index - 1], p, kFirstOutlinePoint + 1, count - 1, index, index - 1))
            return;
        if (index != count - 1
            && CrossesOutline(points[index + 1], p, kFirstOutlinePoint + 1, count - 1, index, index + 1))
            return;
    }
    points[static_cast<std::size_t>(index)] = p;
}

void DrillGuideRegion::SetPlanePoint(int index, const Math::Point& p)
{
    const int count = static_cast<int>(points.size());
    if (index < 0 || index > 2 || index >= count)
        return;
    // The new point must be stored before GetBasePlane reads it. Only existing plane points are
    // replaced; an index at or past the count is ignored.
    points[static_cast<std::size_t>(index)] = p;
    if (count <= kFirstOutlinePoint)
        return;
    const Math::Plane base = GetBasePlane();
    for (int i = kFirstOutlinePoint; i < count; ++i)
        points[static_cast<std::size_t>(i)] = base.ProjectPoint(points[static_cast<std::size_t>(i)]);
}

// Points are projected first because Draw shows them on the outline plane, not where they are
// stored. The first point within the radius wins, even if a later one is closer, and the result
// indexes the whole points list, as MoveOutlinePoint expects.
int DrillGuideRegion::PickOutlinePoint(float x, float y, const Math::Matrix& m) const
{
    const int count = static_cast<int>(points.size());
    if (count <= kFirstOutlinePoint)
        return -1;
    const Math::Plane outline = GetOutlinePlane();
    for (int i = kFirstOutlinePoint; i < count; ++i) {
        if (ScreenDistance(outline.ProjectPoint(points[static_cast<std::size_t>(i)]), x, y, m) < kPickRadius)
            return i;
    }
    return -1;
}

// Plane points are drawn at their stored positions, so they are tested without projection. This
// also works while fewer than three exist.
int DrillGuideRegion::PickPlanePoint(float x, float y, const Math::Matrix& m) const
{
    const int count = static_cast<int>(points.size());
    for (int i = 0; i < count && i < kFirstOutlinePoint; ++i) {
        if (ScreenDistance(points[static_cast<std::size_t>(i)], x, y, m) < kPickRadius)
            return i;
    }
    return -1;
}

namespace {

// The corners must run around the quad in order, since the line loop and the fill both follow the
// array. The alpha values show only while blending is enabled.
void DrawQuad(const OpenGL::Extensions& gl, const Math::Point q[4], float r, float g, float b,
    float lineAlpha, float fillAlpha)
{
    gl.Color4f(r, g, b, lineAlpha);
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 4; ++i)
        glVertex3f(q[i].x, q[i].y, q[i].z);
    glEnd();
    gl.Color4f(r, g, b, fillAlpha);
    // Both windings, so the quad shows from either side.
    glBegin(GL_QUADS);
    for (int i = 0; i < 4; ++i)
        glVertex3f(q[i].x, q[i].y, q[i].z);
    for (int i = 3; i >= 0; --i)
        glVertex3f(q[i].x, q[i].y, q[i].z);
    glEnd();
}

} // namespace

void DrillGuideRegion::Draw(const Math::BoundingBox& sceneBox, const Math::Matrix& sceneMatrix) const
{
    constexpr float kR = 1.0f, kG = 0.59f, kB = 0.31f;
    const OpenGL::Extensions& gl = *OpenGL::Extensions::GetInstance();
    glEnable(GL_LIGHTING);
    gl.Color4f(kR, kG, kB, 1.0f);
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricOrientation(quadric, GLU_INSIDE);
    // Spheres are drawn even for one or two points, so a plane still being picked is visible;
    // everything after them needs all three.
    for (std::size_t i = 0; i < points.size() && i < 3; ++i) {
        glPushMatrix();
        glTranslatef(points[i].x, points[i].y, points[i].z);
        gluSphere(quadric, 0.5, 16, 16);
        glPopMatrix();
    }
    gluDeleteQuadric(quadric);
    if (points.size() < 3)
        return;
    glDisable(GL_LIGHTING);
    const Math::Plane outline = GetOutlinePlane();
    const Math::Vector normal = GetBasePlane().normal;

    glPointSize(4.0f);
    gl.Color4f(kR, kG, kB, 1.0f);
    glBegin(GL_POINTS);
    for (std::size_t i = kFirstOutlinePoint; i < points.size(); ++i) {
        const Math::Point p = outline.ProjectPoint(points[i]);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();

    // Plane patch: the face of the turned, enlarged scene box that looks most along the normal,
    // laid onto the outline plane.
    Math::BoundingBox box = sceneBox;
    box.Scale(1.2f);
    Math::Vector angles;
    // Only the angles are taken over, so the scene matrix's translation does not shift the patch.
    sceneMatrix.GetEulerAngles(angles);
    Math::Matrix turn;
    turn.RotateZ(angles.z);
    turn.RotateY(angles.y);
    turn.RotateX(angles.x);
    Math::Point corner[8];
    // Bit 0 of the index selects max x, bit 1 max y and bit 2 max z, so corner 5 is (max.x, min.y,
    // max.z). The face table below depends on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Math::Point c((i & 1) ? box.max.x : box.min.x, (i & 2) ? box.max.y : box.min.y,
            (i & 4) ? box.max.z : box.min.z);
        corner[i] = c * turn;
    }
    // Corners go around each face, and the faces follow the same order as kFaceNormals; the two
    // tables must change together.
    static const int kFaces[6][4]
        = { { 0, 2, 6, 4 }, { 1, 3, 7, 5 }, { 0, 1, 5, 4 }, { 2, 3, 7, 6 }, { 0, 1, 3, 2 }, { 4, 5, 7, 6 } };
    static const float kFaceNormals[6][3]
        = { { -1, 0, 0 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0 }, { 0, 0, -1 }, { 0, 0, 1 } };
    int best = 0;
    double bestDot = -1e30;
    Math::Vector bestNormal;
    for (int f = 0; f < 6; ++f) {
        const Math::Vector n
            = Math::Vector(kFaceNormals[f][0], kFaceNormals[f][1], kFaceNormals[f][2]) * turn;
        const double dot = static_cast<double>(n.x) * normal.x + static_cast<double>(n.y) * normal.y
            + static_cast<double>(n.z) * normal.z;
        if (dot > bestDot) {
            bestDot = dot;
            best = f;
            bestNormal = n;
        }
    }
    Math::Point patch[4];
    for (int i = 0; i < 4; ++i) {
        const Math::Point& c = corner[kFaces[best][i]];
        // The face's own normal is the projection direction. Being the best of six perpendicular
        // directions, it is at least about 0.577 along a unit plane normal, so these lines are
        // never parallel to the outline plane.
        patch[i] = outline.IntersectLine(c, c + bestNormal);
    }
    DrawQuad(gl, patch, kR, kG, kB, 0.4f, 0.2f);

    glLineWidth(3.0f);
    // Walls start on the lowered plane, so with the default heights of 10 and 1 they end 9 above
    // the plane points.
    const Math::Vector wall = normal * height;
    const std::size_t count = points.size();
    for (std::size_t j = kFirstOutlinePoint; j + 1 < count; ++j) {
        const Math::Point a = outline.ProjectPoint(points[j]);
        const Math::Point b = outline.ProjectPoint(points[j + 1]);
        const Math::Point q[4] = { a, b, b + wall, a + wall };
        DrawQuad(gl, q, kR, kG, kB, 1.0f, 0.6f);
    }
    // The closing wall needs three outline points, as with two it would cover the only other wall.
    // It is drawn darker and fainter, without asking CanClose.
    if (count >= kFirstOutlinePoint + 3) {
        const Math::Point a = outline.ProjectPoint(points[kFirstOutlinePoint]);
        const Math::Point b = outline.ProjectPoint(points[count - 1]);
        const Math::Point q[4] = { a, b, b + wall, a + wall };
        DrawQuad(gl, q, 0.5f, 0.29f, 0.15f, 0.5f, 0.2f);
    }
    glLineWidth(1.0f);
}

} // namespace Zelk::Geometry
