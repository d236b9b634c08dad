/*
 * Draws the axis marker, the cutting polygon with its rotation rings, and the numbered landmark
 * points. The three point passes turn their input into pairs of an existence flag and a scene
 * position, then hand them to PaintLandmarks, which does all their drawing. PaintCuttingPolygon
 * builds its walls by shifting each point by one shared depth vector, and takes the pieces of its
 * rotation sweep from GetRingSweepSteps. Where a pass draws hidden parts faintly, it does so by
 * switching the depth function and ends on GL_LESS.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/opengl/DrawSphere.h"
#include "zelk/opengl/Extensions.h"

#include <QCoreApplication>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace Zelk::Geometry {

namespace {

constexpr int kPolygonLabel = 0xFF9048;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void MultMatrix(const Math::Matrix& m)
{
    glMultMatrixd(m.Data());
}

std::wstring Number(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

std::wstring Translated(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdWString();
}

using Math::Between;

// Both sides of a quad, so culling never hides a wall.
void DoubleSidedQuad(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d)
{
    // The corners must run round the quad in order, and the caller must have glBegin(GL_TRIANGLES)
    // open. The first two triangles face one way and the last two repeat them with reversed
    // winding.
    Vertex(a), Vertex(b), Vertex(c);
    Vertex(a), Vertex(c), Vertex(d);
    Vertex(a), Vertex(c), Vertex(b);
    Vertex(a), Vertex(d), Vertex(c);
}

// The base lies at the local origin and the tip at z = height, so callers translate to the end of
// an arm and turn Z along it. The disc closes the open base of the tapering cylinder.
void Cone(float radius, float height)
{
    GLUquadric* quadric = gluNewQuadric();
    // GLU returns null when it runs out of memory; the cone is then left out.
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluCylinder(quadric, radius, 0.0, height, 32, 32);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluDisk(quadric, 0.0, radius, 32, 32);
    gluDeleteQuadric(quadric);
}

// Three short arms at a point; the coordinate-system points have a two-sided yellow arm.
void Cross(const OpenGL::Extensions* gl, const Math::Point& at, bool twoSided)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    glBegin(GL_LINES);
    gl->Color4f(1.0f, 1.0f, 0.0f, 1.0f);
    glVertex3f(0, 0, 5), glVertex3f(0, 0, twoSided ? -5.0f : 0.0f);
    gl->Color4f(0.0f, 0.0f, 1.0f, 1.0f);
    glVertex3f(5, 0, 0), glVertex3f(-5, 0, 0);
    gl->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    glVertex3f(0, 5, 0), glVertex3f(0, -5, 0);
    glEnd();
    glPopMatrix();
}

} // namespace

// Draws arms along +Z, -X and -Y from the given point, each ending in a cone. With the point at
// the origin and length 10 the blue arm ends at (-10, 0, 0) and its cone goes on from there. The
// coordinates are in the space of the global matrix, which is applied on top of the current one.
void Geometry::PaintAxisMarker(const Math::Point& at, float length, float coneRadius, float coneHeight)
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glPushMatrix();
    MultMatrix(m_parameters.globalMatrix);
    const float x = at.x, y = at.y, z = at.z, l = length;
    // Behind surfaces faint, then in front solid.
    for (int pass = 0; pass < 2; ++pass) {
        const float alpha = pass == 0 ? 0.5f : 1.0f;
        // GL_GREATER passes only fragments behind what the depth buffer holds, GL_LESS only those
        // in front. The solid pass comes last, which also leaves GL_LESS set for later drawing.
        glDepthFunc(pass == 0 ? GL_GREATER : GL_LESS);
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        gl->Color4f(1.0f, 1.0f, 0.0f, alpha);
        glVertex3f(x, y, z), glVertex3f(x, y, z + l);
        gl->Color4f(0.0f, 0.0f, 1.0f, alpha);
        glVertex3f(x, y, z), glVertex3f(x - l, y, z);
        gl->Color4f(1.0f, 0.0f, 0.0f, alpha);
        glVertex3f(x, y, z), glVertex3f(x, y - l, z);
        glEnd();
        glPushMatrix();
        gl->Color4f(0.0f, 0.0f, 1.0f, alpha);
        glTranslatef(x - l, y, z);
        // A quarter turn about -Y takes the cone's +Z axis to -X.
        glRotatef(90.0f, 0.0f, -1.0f, 0.0f);
        Cone(coneRadius, coneHeight);
        glPopMatrix();
        glPushMatrix();
        gl->Color4f(1.0f, 0.0f, 0.0f, alpha);
        glTranslatef(x, y - l, z);
        // A quarter turn about +X takes +Z to -Y.
        glRotatef(90.0f, 1.0f, 0.0f, 0.0f);
        Cone(coneRadius, coneHeight);
        glPopMatrix();
        glPushMatrix();
        gl->Color4f(1.0f, 1.0f, 0.0f, alpha);
        glTranslatef(x, y, z + l);
        Cone(coneRadius, coneHeight);
        glPopMatrix();
    }
    glPopMatrix();
}

// Draws the front points, their copies shifted by the depth vector and the walls between them. Two
// or more points also get the centre labels and the rings. One or two points cannot enclose an
// area, so a wide flat wall is drawn through them instead of the polygon sides.
void Geometry::PaintCuttingPolygon()
{
    const std::vector<Math::Point>& p = m_parameters.cuttingPolygon;
    const std::size_t n = p.size();
    if (n == 0)
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const Math::Vector& d = m_parameters.polygonDepthVector;
    const auto orange = [gl](float alpha) { gl->Color4f(1.0f, 0.59f, 0.31f, alpha); };
    glPointSize(3.0f);
    glDisable(GL_LIGHTING);
    orange(1.0f);
    if (n >= 2) {
        // The centre is the mean of the points: (0,0,0) and (4,0,0) give (2,0,0). The rings and
        // both labels hang on it.
        Math::Point k(0, 0, 0);
        for (const Math::Point& q : p)
            k = k + Math::Vector(q.x, q.y, q.z);
        k = Math::Point(
            k.x / static_cast<float>(n), k.y / static_cast<float>(n), k.z / static_cast<float>(n));
        PaintText(k, Translated("QLabel", "Front").c_str(), kPolygonLabel, 1, 0.0f);
        glBegin(GL_POINTS);
        Vertex(k);
        glEnd();
        // Rings about Z (yellow), X (blue) and Y (red).
        const auto ring = [&k](int which, float degrees, float radius) {
            const float s = radius * std::sin(degrees * Math::kPiTo4PlacesF / 180.0f),
                        c = radius * std::cos(degrees * Math::kPiTo4PlacesF / 180.0f);
            if (which == 32)
                return Math::Point(k.x + s, k.y + c, k.z);
            if (which == 8)
                return Math::Point(k.x, k.y + s, k.z + c);
            return Math::Point(k.x + s, k.y, k.z + c);
        };
        const auto ringColour = [gl](int which, float alpha) {
            if (which == 32)
                gl->Color4f(1.0f, 1.0f, 0.0f, alpha);
            else if (which == 8)
                gl->Color4f(0.0f, 0.0f, 1.0f, alpha);
            else
                gl->Color4f(1.0f, 0.0f, 0.0f, alpha);
        };
        glLineWidth(2.0f);
        for (int which : { 32, 8, 16 }) {
            ringColour(which, 1.0f);
            glBegin(GL_LINES);
            // Steps of 10 degrees make 36 separate segments; the last one runs from 350 to 360 and
            // closes the circle.
            for (int a = 0; a < 360; a += 10)
                Vertex(ring(which, static_cast<float>(a), 5.0f)),
                    Vertex(ring(which, static_cast<float>(a + 10), 5.0f));
            glEnd();
        }
        glLineWidth(1.0f);
        if (m_polygonRingActive && m_polygonRingFlags != 0) {
            const int which = m_polygonRingFlags;
            // The sweep uses radius 7.5 so that its arc stays outside the rings of radius 5.
            const float s = m_polygonRingStart, e = m_polygonRingCurrent, r = 7.5f;
            ringColour(which, 0.5f);
            glBegin(GL_LINES);
            Vertex(k), Vertex(ring(which, s, r));
            Vertex(k), Vertex(ring(which, e, r));
            glEnd();
            for (const auto& [from, to] : GetRingSweepSteps(s, e)) {
                ringColour(which, 1.0f);
                glBegin(GL_LINES);
                Vertex(ring(which, from, r)), Vertex(ring(which, to, r));
                glEnd();
                ringColour(which, 0.5f);
                glBegin(GL_TRIANGLES);
                Vertex(k), Vertex(ring(which, from, r)), Vertex(ring(which, to, r));
                // The same triangle with the opposite winding keeps the sector visible from both
                // sides.
                Vertex(k), Vertex(ring(which, to, r)), Vertex(ring(which, from, r));
                glEnd();
            }
        }
        orange(1.0f);
        PaintText(k + d, Translated("QLabel", "Back").c_str(), kPolygonLabel, 1, 0.0f);
        glBegin(GL_POINTS);
        Vertex(k + d);
        glEnd();
    }
    orange(1.0f);
    glBegin(GL_POINTS);
    for (const Math::Point& q : p)
        Vertex(q), Vertex(q + d);
    glEnd();
    glBegin(GL_LINES);
    for (const Math::Point& q : p)
        Vertex(q), Vertex(q + d);
    glEnd();

    // Here u runs along the wall, d through its depth and w across it.
    if (n <= 2) {
        Math::Point q = p[0];
        Math::Vector u;
        if (n == 1) {
            // Transforming two points and taking the vector between them cancels the translation,
            // leaving just the direction of the global Z axis. The wall then runs at right angles
            // to both that axis and the depth vector.
            const Math::Point g0 = Math::Point(0, 0, 0) * m_parameters.globalMatrix;
            const Math::Point g1 = Math::Point(0, 0, 1) * m_parameters.globalMatrix;
            Math::Plane plane;
            plane.SetByPoints(q, q + d, q + Unit(Between(g0, g1)));
            u = plane.normal * 200.0f;
        } else {
            // With two points the wall follows the line through them and is centred on their
            // midpoint: p[0] = (0,0,0) and p[1] = (10,0,0) put the middle at (5,0,0), with the
            // ends 200 to either side.
            q = Math::Point((p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2, (p[0].z + p[1].z) / 2);
            u = Unit(Between(p[1], p[0])) * 200.0f;
        }
        Math::Plane plane;
        plane.SetByPoints(q + u, q - u, q + d - u);
        const Math::Vector w = plane.normal * 50.0f;
        gl->Color4f(1.0f, 0.0f, 0.0f, 0.2f);
        glBegin(GL_TRIANGLES);
        DoubleSidedQuad(q + u, q - u, q + d - u, q + d + u);
        // The second quad starts at the wall's q - u end and turns off along the wall's normal,
        // forming an L shape with it.
        DoubleSidedQuad(q - u, q - w - u, q + d - w - u, q + d - u);
        glEnd();
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            const Math::Point& a = p[i];
            // The modulo joins the last point to the first: with four points, i = 3 connects p[3]
            // to p[0].
            const Math::Point& b = p[(i + 1) % n];
            const bool closing = i == n - 1;
            // The side that closes the polygon is faint red, which sets it apart from the orange
            // sides between consecutive points.
            if (closing)
                gl->Color4f(1.0f, 0.0f, 0.0f, 0.2f);
            else
                orange(1.0f);
            glBegin(GL_LINES);
            Vertex(a), Vertex(b);
            Vertex(a + d), Vertex(b + d);
            glEnd();
            if (closing)
                gl->Color4f(1.0f, 0.0f, 0.0f, 0.2f);
            else
                orange(0.3f);
            glBegin(GL_TRIANGLES);
            DoubleSidedQuad(a, b, b + d, a + d);
            glEnd();
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        PaintText(p[i], Number(static_cast<int>(i) + 1).c_str(), kPolygonLabel, 1, 0.0f);
}

// Cuts the sweep into pieces of 5 degrees and clips the last one at the end. From 0 to 12 it
// returns (0,5), (5,10) and (10,12). From 0 to 10 it adds an empty piece (10,10), since the loop
// test includes equality. At least one piece comes back, so an end below the start gives a single
// pair straight from start to end.
std::vector<std::pair<float, float>> Geometry::GetRingSweepSteps(float start, float end)
{
    std::vector<std::pair<float, float>> steps;
    int j = 0;
    do {
        const float from = start + 5.0f * static_cast<float>(j);
        float to = start + 5.0f * static_cast<float>(j + 1);
        if (to > end)
            to = end;
        steps.emplace_back(from, to);
        ++j;
    } while (start + 5.0f * static_cast<float>(j) <= end);
    return steps;
}

void Geometry::PaintLandmarks(const std::vector<std::pair<bool, Math::Point>>& points, const Color& colour,
    int labelColour, bool twoSidedCross, const std::wstring& labelPrefix)
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    // The connecting line is drawn only for the one-sided crosses, faint where hidden and solid in
    // front. A segment needs both neighbours to exist, so a missing point leaves a gap instead of
    // being bridged.
    if (!twoSidedCross && points.size() >= 2) {
        for (int pass = 0; pass < 2; ++pass) {
            glDepthFunc(pass == 0 ? GL_GREATER : GL_LESS);
            gl->Color4f(colour.r, colour.g, colour.b, pass == 0 ? 0.5f : 1.0f);
            glBegin(GL_LINES);
            for (std::size_t i = 0; i + 1 < points.size(); ++i)
                if (points[i].first && points[i + 1].first)
                    Vertex(points[i].second), Vertex(points[i + 1].second);
            glEnd();
        }
    }
    if (twoSidedCross)
        gl->Color4f(colour);
    for (const auto& [exists, at] : points)
        if (exists)
            Cross(gl, at, twoSidedCross);
    // The lines and crosses are drawn unlit in their plain colours; the spheres need lighting back
    // on to look round.
    glEnable(GL_LIGHTING);
    gl->Color4f(colour);
    for (const auto& [exists, at] : points)
        if (exists)
            OpenGL::DrawSphere(at, 0.4f);
    // Numbers follow the position in the list, not the count of existing points: if the second of
    // three is missing, the labels read 1 and 3.
    for (std::size_t i = 0; i < points.size(); ++i)
        if (points[i].first)
            PaintText(points[i].second, (labelPrefix + Number(static_cast<int>(i) + 1)).c_str(), labelColour,
                1, 0.0f);
}

void Geometry::PaintSuperimpositionModelPoints()
{
    std::vector<std::pair<bool, Math::Point>> points;
    for (const Math::GeometryObjectPoint& p : m_parameters.superimpositionPoints) {
        const bool exists = GetGeometryObjectOfType(p.objectType) != nullptr;
        // The stored position belongs to its object, so the object's matrix takes it into the
        // scene. A point whose object is gone stays in the list with a false flag, which keeps the
        // numbers of those after it.
        points.emplace_back(exists, exists ? p.position * GetGeometryObjectMatrix(p.objectType) : p.position);
    }
    PaintLandmarks(points, Color(1, 0, 0, 1), 0xFF0000, false, std::wstring());
}

void Geometry::PaintSuperimpositionReferencePoints()
{
    std::vector<std::pair<bool, Math::Point>> points;
    // Reference points are used as they stand, with no object lookup, so each one counts as
    // existing.
    for (const auto& target : m_parameters.superimpositionTargets)
        points.emplace_back(true, target.point);
    PaintLandmarks(points, Color(0, 1, 0, 1), 0x00FF00, false, std::wstring());
}

void Geometry::PaintCoordinateSystemPoints()
{
    std::vector<std::pair<bool, Math::Point>> points;
    for (const Math::GeometryObjectPoint& p : m_parameters.coordinateSystemPoints) {
        const bool exists = GetGeometryObjectOfType(p.objectType) != nullptr;
        points.emplace_back(exists, exists ? p.position * GetGeometryObjectMatrix(p.objectType) : p.position);
    }
    // The prefix ends in a space, so in an untranslated program the labels read "Orientation 1",
    // "Orientation 2" and so on.
    PaintLandmarks(
        points, Color(1.0f, 0.3f, 0.3f, 1.0f), 0xFF4040, true, Translated("QLabel", "Orientation") + L" ");
}

} // namespace Zelk::Geometry
