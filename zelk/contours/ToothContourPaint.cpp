// Drawing contours, tooth axes and cone previews; an OpenGL context is current.
#include "zelk/contours/ToothContour.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/contours/ConeGeometry.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/PlaneD.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>
#include <vector>

namespace Zelk::Contours {

namespace {

using Math::PointD;
using Math::VectorD;

constexpr int kSelectedPointColour = 19;
// This and the finished index select a line thickness as well as a colour.
constexpr int kUnfinishedColour = 20;
constexpr int kFinishedColour = 21;
constexpr int kAxisColour = 22;
// How far along the contour from the place where its cut failed the red mark reaches.
constexpr float kFailedReach = 1.5f;

// Only the red, green and blue of the colour are used; its own alpha gives way to the argument.
void SetColour(const Geometry::Color& colour, float alpha)
{
    if (OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(colour.r, colour.g, colour.b, alpha);
    else
        glColor4f(colour.r, colour.g, colour.b, alpha);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

VectorD Direction(const PointD& from, const PointD& to)
{
    return VectorD(to.x - from.x, to.y - from.y, to.z - from.z);
}

} // namespace

// Draws a small sphere at each point and a closed line through them, then the failed stretch if
// there is one. Only a selected contour takes its colours from the settings, but the line width
// follows the finished state for unselected ones too.
void ToothContour::PaintContour(int toothIndex) const
{
    if (!m_owner)
        return;
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const bool selected = toothIndex == m_owner->GetSelectedContourTooth();
    const Geometry::Color blue(0.0f, 0.0f, 1.0f, 1.0f);
    const Geometry::Color pointColour = selected ? settings.GetColor(kSelectedPointColour) : blue;
    const Geometry::Color lineColour
        = selected ? settings.GetColor(m_finished ? kFinishedColour : kUnfinishedColour) : blue;
    const int width = settings.GetThickness(m_finished ? kFinishedColour : kUnfinishedColour);

    std::vector<Math::Point> placed;
    placed.reserve(m_points.size());
    // Each point is carried by the matrix of the object it lies on, and everything below draws
    // from these transformed copies.
    for (const Math::GeometryObjectPoint& p : m_points) {
        bool visible = false;
        placed.push_back(p.position * m_owner->GetGeometryObjectMatrixAndVisibility(p.objectType, visible));
    }

    glEnable(GL_LIGHTING);
    // GLU returns null when it cannot allocate the quadric; the spheres are then left out and the
    // lines still drawn.
    if (GLUquadric* quadric = gluNewQuadric()) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        SetColour(pointColour, 1.0f);
        for (const Math::Point& p : placed) {
            // Each translation is undone before the next sphere, or the offsets would add up from
            // point to point.
            glPushMatrix();
            glTranslatef(p.x, p.y, p.z);
            gluSphere(quadric, 0.15, 5, 5);
            glPopMatrix();
        }
        gluDeleteQuadric(quadric);
    }
    glDisable(GL_LIGHTING);
    glLineWidth(static_cast<GLfloat>(width));
    SetColour(lineColour, 1.0f);
    glBegin(GL_LINES);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        Vertex(placed[i]);
        // The remainder joins the last point to the first: with 5 points, index 4 pairs with 0.
        Vertex(placed[(i + 1) % placed.size()]);
    }
    glEnd();
    // The segments by the place where the cut failed, in red over everything.
    if (m_hasFailedPlace && !placed.empty()) {
        bool visible = false;
        // The failed place is carried by the matrix of the first point's object, so that it can be
        // compared with the transformed points.
        const Math::Point at = m_failedPlace * m_owner->GetGeometryObjectMatrixAndVisibility(m_points.front().objectType, visible);
        const auto near = [&at](const Math::Point& p) {
            const Math::Point d = p - at;
            // Squared lengths are compared, here against 1.5 * 1.5 = 2.25, which spares the square
            // root.
            return d.x * d.x + d.y * d.y + d.z * d.z < kFailedReach * kFailedReach;
        };
        glDisable(GL_DEPTH_TEST);
        glLineWidth(static_cast<GLfloat>(width + 3));
        SetColour(Geometry::Color(1.0f, 0.0f, 0.0f, 1.0f), 1.0f);
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const Math::Point& next = placed[(i + 1) % placed.size()];
            // One end within reach is enough to mark a segment; a long one passing the place with
            // both ends outside is not marked.
            if (near(placed[i]) || near(next)) {
                Vertex(placed[i]);
                Vertex(next);
            }
        }
        glEnd();
        glEnable(GL_DEPTH_TEST);
    }
    glLineWidth(1.0f);
}

// Draws nothing without an axis or without points; the first point is needed for its object type,
// which selects the matrix for the axis.
void ToothContour::PaintBracketAxis(int toothIndex) const
{
    Math::Point axis[2];
    if (!m_owner || m_points.empty() || !m_owner->GetToothAxis(toothIndex, axis))
        return;
    bool visible = false;
    const Math::Matrix world = m_owner->GetGeometryObjectMatrixAndVisibility(m_points.front().objectType, visible);
    const Math::Point a = axis[0] * world, b = axis[1] * world;
    const Geometry::Color colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(kAxisColour);
    glDisable(GL_LIGHTING);
    glLineWidth(3.0f);
    // Faint through the surface, then solid where it is in front.
    glDisable(GL_DEPTH_TEST);
    // The alpha shows only where the caller has blending enabled, as nothing here turns it on.
    SetColour(colour, 0.5f);
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
    glEnable(GL_DEPTH_TEST);
    SetColour(colour, 1.0f);
    glBegin(GL_LINES);
    Vertex(a);
    Vertex(b);
    glEnd();
    glLineWidth(1.0f);
}

// Builds a shallow cone about the tooth axis in the coordinates of the contour points and applies
// the object's matrix only when drawing. The size comes from the contour's diameters, the place
// from the centroid, the axis and the depth of the points.
void ToothContour::PaintConePreview(int toothIndex) const
{
    Math::Point axis[2];
    if (!m_owner || m_points.empty() || !m_owner->GetToothAxis(toothIndex, axis))
        return;
    const PointD a0(axis[0]), a1(axis[1]);
    VectorD r = Direction(a0, a1);
    PointD o = GetCentroid(m_points);
    Math::PlaneD across;
    across.SetByPointAndNormal(o, r);
    // Slides the centre within its plane onto the axis line. An axis of zero length has no
    // direction to intersect with, so the centroid itself is kept.
    if (r.SquaredLength() > 0.0)
        o = across.IntersectLine(a0, a1);

    VectorD d1, d2;
    ConeGeometry::GetDiameters(*m_owner, toothIndex, m_points, o, d1, d2);
    // A contour this narrow in either direction gets no preview.
    if (d1.Length() < 0.2 || d2.Length() < 0.2)
        return;
    const double e = (d1.Length() + d2.Length()) * ConeGeometry::GetSizeFactor(toothIndex);

    across.SetByPointAndNormal(o, r);
    std::vector<PointD> positions;
    positions.reserve(m_points.size());
    for (const Math::GeometryObjectPoint& p : m_points)
        positions.emplace_back(p.position);
    const double below = ConeGeometry::GetDepthBelow(across, positions);
    r.Normalize();
    // r has to be of unit length by now, since the cone size and the depth are distances along it;
    // the centre moves back against the axis by their sum.
    o = o - r * (m_owner->GetConeSize() + below);

    VectorD g, h;
    ConeGeometry::GetFrame(o, r, PointD(m_points.front().position), g, h);
    // Degrees to radians with the sign turned: a rotation of 90 gives about -1.57.
    const double theta = -m_coneRotation * Math::kPiTo4Places / 180.0;
    std::vector<PointD> ring;
    ring.reserve(36);
    // Steps of 10 degrees from 0 to 350; 360 would repeat the first point, and the drawing loop
    // closes the ring itself.
    for (int k = 0; k < 36; ++k) {
        const float angle = static_cast<float>(k * 10) * static_cast<float>(Math::kPi / 180.0);
        const VectorD v = g * (e * std::cos(angle)) + h * (e * std::sin(angle));
        VectorD tilt = r * std::cos(theta) - v * std::sin(theta);
        tilt.Normalize();
        // At zero rotation tilt equals r, so the point is o + v, one unit along the axis from the
        // fan's centre at o - r. A small positive rotation makes theta negative and leans the rim
        // outwards along v.
        ring.push_back(o - r + v + tilt);
    }
    bool visible = false;
    const Math::Matrix world = m_owner->GetGeometryObjectMatrixAndVisibility(m_points.front().objectType, visible);
    const Math::Point centre = Math::Point(o - r) * world;

    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    SetColour(ApplicationSettings::ApplicationSettings::Instance().GetColor(kAxisColour), 0.5f);
    glBegin(GL_TRIANGLES);
    for (std::size_t j = 0; j < ring.size(); ++j) {
        const Math::Point p = Math::Point(ring[j]) * world;
        const Math::Point q = Math::Point(ring[(j + 1) % ring.size()]) * world;
        // Both windings, so the fan shows from either side.
        Vertex(centre);
        Vertex(q);
        Vertex(p);
        Vertex(centre);
        Vertex(p);
        Vertex(q);
    }
    glEnd();
    glEnable(GL_LIGHTING);
    glLineWidth(1.0f);
}

} // namespace Zelk::Contours
