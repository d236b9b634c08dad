/*
 * Draws the handles of a bracket or motion appliance in immediate-mode OpenGL: two axis lines
 * tipped with cones, rings around one of the after-positioning points, and the fan of a running
 * angulation drag. Paint does the work, with a palette its caller passes in; the axes come from
 * the surface points and the rings from the settings. Circle points come from
 * BracketGizmo::GetRingPoint, which PickRingChord uses too, so a ring drawn here matches one
 * picked with the same centre and vectors. Lighting is off while Paint draws and on when it
 * returns.
 */
#include "zelk/brackets/ApplianceGizmo.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/brackets/BracketGizmo.h"
#include "zelk/brackets/BracketSettings.h"
#include "zelk/brackets/BracketVectors.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

#include <cmath>

namespace Zelk::Brackets {

namespace {

// The fan radius exceeds the ring radius, 7.5 against 5, so the swept angle stays visible outside
// the rings.
constexpr float kRingRadius = 5.0f;
constexpr float kArcRadius = 7.5f;
constexpr float kConeRadius = 0.3f;
// The settings' line thicknesses of the up-down handle, the mesio-distal handle and the rings.
constexpr int kUpDownThickness = 28;
constexpr int kMesialDistalThickness = 29;
constexpr int kRingThickness = 30;

void Colour(const float rgb[3], float alpha)
{
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(rgb[0], rgb[1], rgb[2], alpha);
    glColor4f(rgb[0], rgb[1], rgb[2], alpha);
}

void Vertex(const Math::Point& p) { glVertex3f(p.x, p.y, p.z); }

// Emits 36 points, 0 to 350 degrees; the line loop itself joins 350 back to 0. The 10-degree step
// equals that of PickRingChord.
void Ring(const Math::Point& centre, const Math::Vector& sine, const Math::Vector& cosine)
{
    glBegin(GL_LINE_LOOP);
    for (int a = 0; a < 360; a += 10)
        Vertex(BracketGizmo::GetRingPoint(centre, sine, cosine, float(a)));
    glEnd();
}

// A cone of triangles around the line end, 36 degrees a step, its apex beyond the end.
void Cone(const Math::Point& end, const Math::Vector& along, const Math::Vector& side1, const Math::Vector& side2)
{
    glBegin(GL_TRIANGLES);
    for (int a = 0; a < 360; a += 36) {
        const Math::Point n = BracketGizmo::GetRingPoint(end, side1 * kConeRadius, side2 * kConeRadius, float(a));
        const Math::Point o = BracketGizmo::GetRingPoint(end, side1 * kConeRadius, side2 * kConeRadius, float(a + 36));
        // The base triangle and the side triangle run along their shared edge in opposite
        // directions, which keeps the winding of the cone consistent.
        Vertex(o), Vertex(n), Vertex(end);
        Vertex(n), Vertex(o), Vertex(end + along);
    }
    glEnd();
}

} // namespace

const ApplianceGizmo::Colours& ApplianceGizmo::GetBracketColours()
{
    // The coronal, axial and sagittal view axes.
    static const Colours colours { { 0, 0, 1 }, { 0.5f, 0.5f, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 0.5f, 0.5f, 0 },
        { 0, 1, 1 } };
    return colours;
}

const ApplianceGizmo::Colours& ApplianceGizmo::GetMotionColours()
{
    // Differs from the bracket palette only in the second and fifth colours, which are at full
    // instead of half intensity.
    static const Colours colours { { 0, 0, 1 }, { 1, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 1, 1, 0 }, { 0, 1, 1 } };
    return colours;
}

void ApplianceGizmo::Paint(const BracketSettings& s, const Math::Point surface[3], bool showArmRing,
    const Colours& colours, bool onWires) const
{
    const Math::Point* t = surface;
    // Each axis line is the surface point mirrored through t[0], so t[0] is its middle: with t[0]
    // at 0 and t[2] at y 4, hy lies at y -4.
    const Math::Point hy = t[0] + (t[0] - t[2]);
    const Math::Point hx = t[0] + (t[0] - t[1]);
    // Each handle and the rings take their line thickness from the user's settings.
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    glDisable(GL_LIGHTING);
    if (s.showYAxis) {
        glLineWidth(static_cast<GLfloat>(settings.GetThickness(kUpDownThickness)));
        Colour(colours.occlusalGingival, 1.0f);
        glBegin(GL_LINES);
        Vertex(hy), Vertex(t[2]);
        glEnd();
    }
    if (s.showXAxis) {
        glLineWidth(static_cast<GLfloat>(settings.GetThickness(kMesialDistalThickness)));
        Colour(colours.mesialDistal, 1.0f);
        glBegin(GL_LINES);
        Vertex(hx), Vertex(t[1]);
        glEnd();
    }
    // Computed even when an axis is hidden, because each cone needs both directions for its base.
    // The three surface points must not lie on one line, or l has no direction.
    const Math::Vector j = Math::Unit(Math::Vector(t[2] - hy));
    const Math::Vector k = Math::Unit(Math::Vector(t[1] - hx));
    const Math::Vector l = Math::Unit(j.Cross(k));
    if (s.showXAxis) {
        Colour(colours.mesialDistal, 1.0f);
        Cone(t[1], k, l, j);
    }
    if (s.showYAxis) {
        Colour(colours.occlusalGingival, 1.0f);
        Cone(t[2], j, l, k);
    }

    Math::Point f[4];
    for (int i = 0; i < 4; ++i)
        f[i] = s.afterPositioningPoints[i].position;
    Math::Plane q;
    // The plane holds both ring directions below, so its normal is perpendicular to them. The
    // order of the points decides the sign of the normal, and with it where the rings start.
    q.SetByPoints(f[3], f[1], f[0]);
    const Math::Vector down = Math::Unit(-q.normal);
    const Math::Vector up13 = BracketGizmo::ScaledDirection(f[1], f[3], kRingRadius);
    const Math::Vector up01 = BracketGizmo::ScaledDirection(f[0], f[1], kRingRadius);
    glLineWidth(static_cast<GLfloat>(settings.GetThickness(kRingThickness)));
    if (m_kind == Kind::Motion && showArmRing) {
        // The numeric value of the type serves as the radius of the arm ring: a type of 18 gives a
        // radius of 18.
        const float length = static_cast<float>(s.type);
        Colour(colours.arm, 1.0f);
        Ring(f[1], BracketGizmo::ScaledDirection(f[1], f[3], length), BracketGizmo::ScaledDirection(f[0], f[1], length));
    }
    if (s.showAfterPositioningAxis1) {
        Colour(colours.coronal, 1.0f);
        Ring(f[1], BracketGizmo::ScaledDirection(f[1], f[2], kRingRadius), down * kRingRadius);
    }
    if (s.showAfterPositioningAxis2) {
        Colour(colours.axial, 1.0f);
        Ring(f[1], up13, down * kRingRadius);
    }
    if (s.showZAxis) {
        Colour(colours.angulation, 1.0f);
        Ring(f[1], up13, up01);
    }

    // The swept angle of a running angulation drag, as a fan around the slot point.
    const bool afterMode = m_kind == Kind::Bracket && s.afterPositioningMode != 0;
    if (m_showAngulationArc && !onWires && !afterMode) {
        // A motion appliance whose angulation ring is hidden takes the fan's directions from the
        // surface points instead of the after-positioning points.
        const bool ringDirections = m_kind == Kind::Bracket || s.showZAxis;
        const Math::Vector u = ringDirections ? BracketGizmo::ScaledDirection(f[1], f[3], kArcRadius)
                                              : BracketGizmo::ScaledDirection(t[2], t[0], kArcRadius);
        const Math::Vector v = ringDirections ? BracketGizmo::ScaledDirection(f[0], f[1], kArcRadius)
                                              : BracketGizmo::ScaledDirection(t[1], t[0], kArcRadius);
        const float start = m_angulation.start;
        const float end = m_angulation.angle;
        // The last step is cut at the end angle: 10 to 22 gives 10-15, 15-20 and 20-22. An end at
        // or below the start gives no fan, only the two border lines.
        for (float a = start; a < end; a += 5.0f) {
            const float b = std::fmin(a + 5.0f, end);
            const Math::Point n = BracketGizmo::GetRingPoint(t[0], u, v, a);
            const Math::Point o = BracketGizmo::GetRingPoint(t[0], u, v, b);
            Colour(colours.angulation, 0.5f);
            glBegin(GL_LINES);
            Vertex(n), Vertex(o);
            glEnd();
            Colour(colours.angulation, 0.25f);
            glBegin(GL_TRIANGLES);
            // Both windings are sent, so the fan shows from either side even with back faces
            // culled.
            Vertex(t[0]), Vertex(n), Vertex(o);
            Vertex(t[0]), Vertex(o), Vertex(n);
            glEnd();
        }
        Colour(colours.angulation, 0.5f);
        glBegin(GL_LINES);
        Vertex(t[0]), Vertex(BracketGizmo::GetRingPoint(t[0], u, v, start));
        Vertex(t[0]), Vertex(BracketGizmo::GetRingPoint(t[0], u, v, end));
        glEnd();
    }
    // These are fixed values, not the state found on entry.
    glLineWidth(1.0f);
    glEnable(GL_LIGHTING);
}

} // namespace Zelk::Brackets
