/*
 * Draws the articulator's points and the wafer with immediate-mode OpenGL. Both painters read
 * stored points from m_parameters and take them back through the inverse global matrix before
 * handing them to PaintAxisMarker. The articulator then puts the global matrix on the stack and
 * draws lines, spheres and labels from the taken-back points, while the wafer gives its stored
 * points to OpenGL as they are. Vertex, Normal and Quad work inside a glBegin that the caller has
 * opened.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/opengl/Extensions.h"

#include <QCoreApplication>
#include <QString>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace Zelk::Geometry {

namespace {

void SetColour(float r, float g, float b, float a)
{
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(r, g, b, a);
    else
        glColor4f(r, g, b, a);
}

void Vertex(const Math::Point& p) { glVertex3f(p.x, p.y, p.z); }

void Normal(const Math::Point& a, const Math::Point& b, const Math::Point& c)
{
    Math::Plane plane;
    plane.SetByPoints(a, b, c);
    glNormal3f(plane.normal.x, plane.normal.y, plane.normal.z);
}

// Two triangles over the quad a, b, c, d.
void Quad(const Math::Point& a, const Math::Point& b, const Math::Point& c, const Math::Point& d)
{
    // The normal comes from a, b and c alone, so d has to lie in their plane for the shading to
    // fit. It is set first because OpenGL gives each vertex the normal current at that moment.
    Normal(a, b, c);
    Vertex(a);
    Vertex(b);
    Vertex(c);
    Vertex(a);
    Vertex(c);
    Vertex(d);
}

} // namespace

// Index 0 to 2 follows the order of the points array in PaintArticulator; any other index gives an
// empty text. Untranslated, index 2 dragged by 1.234 reads "Incisal Point (1.23 mm)".
std::wstring Geometry::GetArticulatorLabel(int index, bool dragged, float accumulator)
{
    // The macro just marks the names for translation. The lookup runs on each call, under the same
    // "QLabel" context, so a newly installed translator takes effect at the next paint.
    static const char* const kNames[3] = { QT_TRANSLATE_NOOP("QLabel", "Right Condyle"),
        QT_TRANSLATE_NOOP("QLabel", "Left Condyle"), QT_TRANSLATE_NOOP("QLabel", "Incisal Point") };
    if (index < 0 || index > 2)
        return std::wstring();
    QString text = QCoreApplication::translate("QLabel", kNames[index]);
    if (dragged)
        text += QString::asprintf(" (%.2f mm)", static_cast<double>(accumulator));
    return text.toStdWString();
}

void Geometry::PaintArticulator()
{
    if (!m_articulatorActive)
        return;
    const Math::Matrix& global = m_parameters.globalMatrix;
    Math::Matrix inverse = global;
    inverse.Invert();
    const ArticulatorState& a = m_parameters.articulator;
    const Math::Point points[3]
        = { a.rightCondylePoint * inverse, a.leftCondylePoint * inverse, a.incisalPoint * inverse };
    // The incisal point is last in the array, so a count of 2 leaves it out when there is no jaw
    // motion.
    const int shown = m_hasJawMotion ? 3 : 2;

    // Created before any OpenGL state changes, so a failure can return without unwinding. A return
    // added further down must delete the quadric and pop the matrix.
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glDisable(GL_LIGHTING);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    if (!a.handlesHidden) {
        for (int i = 0; i < shown; ++i)
            PaintAxisMarker(points[i], 20.0f, 0.5f, 1.5f);
    }
    // From here a vertex p * inverse lands on p again, and the 5 unit offsets below run along the
    // model's own axes.
    glMultMatrixd(global.Data());

    SetColour(0.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_LINES);
    for (int i = 0; i < shown; ++i) {
        const Math::Point& p = points[i];
        SetColour(1.0f, 1.0f, 0.0f, 1.0f);
        glVertex3f(p.x, p.y, p.z + 5.0f);
        glVertex3f(p.x, p.y, p.z - 5.0f);
        SetColour(0.0f, 0.0f, 1.0f, 1.0f);
        glVertex3f(p.x + 5.0f, p.y, p.z);
        glVertex3f(p.x - 5.0f, p.y, p.z);
        SetColour(1.0f, 0.0f, 0.0f, 1.0f);
        glVertex3f(p.x, p.y + 5.0f, p.z);
        glVertex3f(p.x, p.y - 5.0f, p.z);
    }
    glEnd();
    SetColour(0.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_LIGHTING);

    if (m_hasJawMotion) {
        glTranslatef(points[2].x, points[2].y, points[2].z);
        gluSphere(quadric, 0.8, 16, 16);
        glTranslatef(-points[2].x, -points[2].y, -points[2].z);
    }
    for (int i = 0; i < 2; ++i) {
        const Math::Point& p = points[i];
        const float turn = i == 0 ? 65.0f : -65.0f;
        // The unit sphere call becomes an ellipsoid with half axes 2.8, 5.6 and 2.8, turned in
        // mirror image for the two sides. The steps are then undone in reverse order, 0.5 and 0.25
        // cancelling 2 and 4, so the next point starts from a clean matrix.
        glTranslatef(p.x, p.y, p.z);
        glRotatef(turn, 0.0f, 0.0f, 1.0f);
        glRotatef(-15.0f, 1.0f, 0.0f, 0.0f);
        glScalef(2.0f, 4.0f, 2.0f);
        gluSphere(quadric, 1.4, 16, 16);
        glScalef(0.5f, 0.25f, 0.5f);
        glRotatef(15.0f, 1.0f, 0.0f, 0.0f);
        glRotatef(-turn, 0.0f, 0.0f, 1.0f);
        glTranslatef(-p.x, -p.y, -p.z);
    }

    glDisable(GL_LIGHTING);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    const float eminence[2] = { a.rightCondyleEminenceAngle, a.leftCondyleEminenceAngle };
    for (int i = 0; i < 2; ++i) {
        // Degrees below the negative y axis: 0 points along -y, and 30 gives about (0, -0.87,
        // -0.5), a line ending 17.3 back along -y and 10 down.
        const float radians = eminence[i] * Math::kPiTo4PlacesF / 180.0f;
        Math::Vector direction(0.0f, -std::cos(radians), -std::sin(radians));
        direction.Normalize();
        Vertex(points[i]);
        Vertex(points[i] + direction * 20.0f);
    }
    glEnd();
    glLineWidth(1.0f);

    for (int i = 0; i < shown; ++i) {
        const bool dragged = m_articulatorDrag && m_handle.kind == ArticulatorPointHandle && m_handle.index == i;
        const std::wstring label = GetArticulatorLabel(i, dragged, m_articulatorAccumulator);
        PaintText(points[i], label.c_str(), 0x00FFFF, 1, 0.0f);
    }
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

void Geometry::PaintWafer()
{
    const std::vector<Math::Point>& points = m_parameters.planePoints;
    if (points.size() < 3)
        return;
    glPointSize(3.0f);
    glDisable(GL_LIGHTING);
    Math::Matrix inverse = m_parameters.globalMatrix;
    inverse.Invert();
    for (int i = 0; i < 3; ++i)
        PaintAxisMarker(points[i] * inverse, 20.0f, 0.5f, 1.5f);

    SetColour(0.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_POINTS);
    for (int i = 0; i < 3; ++i)
        Vertex(points[i]);
    glEnd();

    Math::Plane plane;
    plane.SetByPoints(points[0], points[1], points[2]);
    // Offsets to either side of the plane. With a unit normal and heights 2 and 1 the slab is 3
    // thick.
    const Math::Vector a = plane.normal * m_parameters.waferHeightA;
    const Math::Vector b = plane.normal * -m_parameters.waferHeightB;

    SetColour(0.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_TRIANGLES);
    Vertex(points[0]);
    Vertex(points[1]);
    Vertex(points[2]);
    // The same triangle in reverse order, so one of the two faces the eye from either side when
    // back faces are culled.
    Vertex(points[2]);
    Vertex(points[1]);
    Vertex(points[0]);
    glEnd();

    // The slab needs the four outline corners the wafer job appends after the plane points.
    if (points.size() < 7)
        return;
    glEnable(GL_LIGHTING);
    SetColour(1.0f, 1.0f, 1.0f, 0.5f);
    glBegin(GL_TRIANGLES);
    for (int i = 0; i < 4; ++i) {
        const Math::Point& p = points[3 + i];
        // The modulo closes the outline: for i = 3 the wall joins points 6 and 3.
        const Math::Point& q = points[3 + (i + 1) % 4];
        Quad(p + b, q + b, q + a, p + a);
    }
    Quad(points[3] + a, points[4] + a, points[5] + a, points[6] + a);
    Quad(points[3] + b, points[4] + b, points[5] + b, points[6] + b);
    glEnd();
}

} // namespace Zelk::Geometry
