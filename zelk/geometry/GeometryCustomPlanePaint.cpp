/*
 * Draws a custom plane with OpenGL: the lines and dots of its defining points and, when the plane
 * can be worked out, a translucent square on it. Paint takes the points to world space, draws the
 * outline twice, then cuts a cube turned with the scene down to one quad on the plane. The
 * rotation and axis helpers also serve the code that moves planes, so both agree on the scene's
 * directions.
 */
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryParameters.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/Plane.h"
#include "zelk/measurements/CustomPlane.h"

#include <QtGui/qopengl.h>

namespace Zelk::Geometry::GeometryCustomPlanes {

namespace {

constexpr float kSurfaceHalfSide = 80.0f;
constexpr float kOutlineAlpha = 0.5f;

// Colours of the settings table by mode: horizontal, sagittal, frontal; the next index is the
// active one.
int GetPlaneColorIndex(int mode)
{
    switch (mode) {
    case 2:
        return 13;
    case 0:
        return 15;
    case 1:
        return 17;
    default:
        // Paint answers this with a white outline and no surface.
        return -1;
    }
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

} // namespace

// Keeps the turn of the matrix and leaves out its shift, by reading the angles and building a
// fresh matrix from them. Rotations do not commute, so the order Z, Y, X is part of the result.
Math::Matrix GetSceneRotation(const Math::Matrix& global)
{
    Math::Vector angles;
    global.GetEulerAngles(angles);
    Math::Matrix r;
    r.RotateZ(angles.z);
    r.RotateY(angles.y);
    r.RotateX(angles.x);
    return r;
}

Math::Vector GetSceneAxis(const Math::Matrix& rotation, int axis)
{
    const Math::Point unit(axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f);
    return Math::Vector(unit * rotation);
}

// Chooses the cube face whose normal points most nearly along the plane's normal and slides its
// four corners along the face normal onto the plane. For an unturned cube of half side 80 and the
// plane z = 10, the corners land at x and y of plus or minus 80 with z = 10. The best of six faces
// is never at right angles to the plane's normal, so the lines do meet the plane.
void GetPlaneQuad(const Math::Point corners[8], const Math::Plane& plane, Math::Point quad[4])
{
    // Each face: three corners that span its plane, then its four corners in order.
    static const int kFaces[6][7] = {
        { 0, 1, 2, 0, 1, 2, 3 },
        { 6, 5, 4, 6, 5, 4, 7 },
        { 4, 1, 0, 0, 1, 5, 4 },
        { 6, 3, 2, 2, 3, 7, 6 },
        { 3, 4, 0, 0, 3, 7, 4 },
        { 5, 2, 1, 1, 2, 6, 5 },
    };
    // Ties keep the earlier face.
    double best = -1.0;
    int chosen = 0;
    Math::Vector normals[6];
    for (int f = 0; f < 6; ++f) {
        Math::Plane face;
        face.SetByPoints(corners[kFaces[f][0]], corners[kFaces[f][1]], corners[kFaces[f][2]]);
        normals[f] = face.normal;
        const double dot = face.normal.Dot(plane.normal);
        if (dot > best) {
            best = dot;
            chosen = f;
        }
    }
    for (int k = 0; k < 4; ++k) {
        const Math::Point& q = corners[kFaces[chosen][3 + k]];
        quad[k] = plane.IntersectLine(q, q + normals[chosen]);
    }
}

void DrawQuad(const Math::Point quad[4])
{
    glBegin(GL_TRIANGLES);
    // Both triangles appear in both windings, so the quad is visible from either side even with
    // back faces culled.
    for (int i : { 0, 1, 2, 2, 3, 0, 2, 1, 0, 0, 3, 2 })
        Vertex(quad[i]);
    glEnd();
}

void Paint(const Geometry& scene, const Measurements::CustomPlane& plane, bool active)
{
    if (!plane.visible)
        return;
    const int colorIndex = GetPlaneColorIndex(plane.mode);
    const Math::Color color = colorIndex < 0 ? Math::Color(1.0f, 1.0f, 1.0f, 1.0f)
                                             : ApplicationSettings::ApplicationSettings::Instance().GetColor(
                                                 active ? colorIndex + 1 : colorIndex);
    Math::Point w[3];
    bool defined[3];
    for (int k = 0; k < 3; ++k) {
        defined[k] = plane.points[k].defined;
        // Worked out for undefined points too; the defined flags keep those out of the drawing.
        w[k] = GeometryMeasurements::GetWorldPosition(scene, plane.points[k].point);
    }
    auto drawOutline = [&](bool closing) {
        glBegin(GL_LINES);
        if (defined[0] && defined[1]) {
            Vertex(w[0]);
            Vertex(w[1]);
        }
        if (defined[1] && defined[2]) {
            Vertex(w[1]);
            Vertex(w[2]);
        }
        if (closing && defined[0] && defined[2]) {
            Vertex(w[0]);
            Vertex(w[2]);
        }
        glEnd();
        glPointSize(4.0f);
        glBegin(GL_POINTS);
        for (int k = 0; k < 3; ++k)
            if (defined[k])
                Vertex(w[k]);
        glEnd();
    };
    glLineWidth(1.0f);
    // The first pass ignores depth, so the closed outline shows faintly through objects in front
    // of it. The second, with depth testing on again, draws thicker opaque lines where nothing
    // hides them and leaves out the edge between points 0 and 2.
    glDisable(GL_DEPTH_TEST);
    glColor4f(color.r, color.g, color.b, kOutlineAlpha);
    drawOutline(true);
    glEnable(GL_DEPTH_TEST);
    glColor4f(color.r, color.g, color.b, 1.0f);
    glLineWidth(2.0f);
    drawOutline(false);
    glLineWidth(1.0f);

    Math::Plane surface;
    if (colorIndex < 0 || !GeometryMeasurements::GetCustomPlanePlane(scene, plane, surface))
        return;
    const Math::Matrix rotation = GetSceneRotation(ParametersOf(scene).GetParameters().globalMatrix);
    Math::Point corners[8];
    Math::BoundingBox(Math::Point(-kSurfaceHalfSide, -kSurfaceHalfSide, -kSurfaceHalfSide),
        Math::Point(kSurfaceHalfSide, kSurfaceHalfSide, kSurfaceHalfSide), 0)
        .GetCorners(corners);
    // Turning the cube with the scene lines the quad's sides up with the scene's axes instead of
    // the world's.
    for (Math::Point& c : corners)
        c = c * rotation;
    Math::Point quad[4];
    GetPlaneQuad(corners, surface, quad);
    glColor4f(color.r, color.g, color.b, kOutlineAlpha);
    DrawQuad(quad);
}

} // namespace Zelk::Geometry::GeometryCustomPlanes
