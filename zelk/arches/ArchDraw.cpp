// Drawing of an arch: the wire tube with its clipping plates and the Bolton display.
#include "zelk/arches/Arch.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/arches/ArchScene.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/utils/StringUtils.h"

#include <QFont>
#include <QGuiApplication>
#include <QtGui/qopengl.h>

#include <cmath>

namespace Zelk::Arches {

namespace {

// Beside the tooth chord and off the wire.
constexpr float kLabelDistance = 2.0f;
// Neighbouring teeth's plates are drawn this far apart.
constexpr float kPlateInset = 0.005f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Each triangle is issued in both windings, so face culling cannot hide the plate from either
// side. The two halves share the diagonal k[1]-k[2], so the corners must come in the row order
// GetPlateCorners writes.
void DrawPlate(const Math::Point k[4])
{
    Vertex(k[0]);
    Vertex(k[1]);
    Vertex(k[2]);
    Vertex(k[0]);
    Vertex(k[2]);
    Vertex(k[1]);
    Vertex(k[1]);
    Vertex(k[2]);
    Vertex(k[3]);
    Vertex(k[1]);
    Vertex(k[3]);
    Vertex(k[2]);
}

Math::Matrix CurrentMatrix(GLenum which)
{
    Math::Matrix m;
    GLdouble values[16];
    glGetDoublev(which, values);
    for (int i = 0; i < 16; ++i)
        m[i] = values[i];
    return m;
}

} // namespace

// Builds a square centred on a, perpendicular to the chord a-b, with size as half its edge: size 3
// gives a 6 by 6 plate.
void Arch::GetPlateCorners(const Math::Point& a, const Math::Point& b, float size, Math::Point corners[4])
{
    Math::Vector d(a - b);
    d.Normalize();
    Math::Plane plane;
    plane.SetByPointAndNormal(a, d);
    const Math::Vector axes[3] = { Math::Vector(1, 0, 0), Math::Vector(0, 1, 0), Math::Vector(0, 0, 1) };
    // The coordinate axis least aligned with the chord is taken, since one parallel to it would
    // project onto a itself and leave u without a direction. A chord along x scores 1, 0, 0 and
    // picks y, the first of the equal ones.
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (std::fabs(d.Dot(axes[i])) < std::fabs(d.Dot(axes[best])))
            best = i;
    const Math::Vector& axis = axes[best];
    const Math::Point c1 = plane.IntersectLine(a + axis, b + axis);
    Math::Vector u(a - c1);
    u.Normalize();
    u *= size;
    // Perpendicular to both chord and axis, so v comes out at right angles to u.
    const Math::Vector w = d.Cross(axis);
    const Math::Point c2 = plane.IntersectLine(a + w, b + w);
    Math::Vector v(a - c2);
    v.Normalize();
    v *= size;
    corners[0] = a + u - v;
    corners[1] = a + u + v;
    corners[2] = a - u - v;
    corners[3] = a - u + v;
}

void Arch::DrawSeparatorPlates(const Math::Point& a, Math::Point& b, bool atA, bool atB, float size)
{
    Math::Point corners[4];
    GetPlateCorners(a, b, size, corners);
    Math::Vector d(a - b);
    d.Normalize();
    glBegin(GL_TRIANGLES);
    if (atA)
        DrawPlate(corners);
    // The same plate across the chord, moved with b.
    const Math::Vector shift = d * kPlateInset;
    // The caller's b moves 0.005 towards a, even when atB is false. Corners are then shifted in
    // place, so the plate at a has to be drawn before this.
    b = b + shift;
    const Math::Vector toB(b - a);
    for (Math::Point& corner : corners)
        corner = corner + toB;
    if (atB)
        DrawPlate(corners);
    glEnd();
}

void Arch::DrawLabel(const Math::Point& at, const std::wstring& text, std::int32_t colour) const
{
    // The result is the text colour times one minus the background, so white over 0.2 gives 0.8.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    // Read after the translation, so the label's own origin lies at the anchor point.
    const Math::Matrix modelView = CurrentMatrix(GL_MODELVIEW_MATRIX);
    Math::Matrix inverse = modelView;
    inverse.Invert();
    // One character's step along the screen's x, in the label's own coordinates.
    const Math::Point o = Math::Point(0.0f, 0.0f, 0.0f) * modelView;
    const Math::Point o2(o.x - 0.04f, o.y, o.z);
    const Math::Point step = o * inverse - o2 * inverse;
    const float characters = static_cast<float>(text.size());
    // Shifts the start left by a quarter step per character: four characters move it one step,
    // 0.04 in eye space.
    const Math::Point start = Math::Point(0.0f, 0.0f, 0.0f) - step * (0.5f * characters * 0.5f);
    Math::Matrix toScreen = CurrentMatrix(GL_PROJECTION_MATRIX);
    toScreen.Multiply(modelView);
    const Math::Point s = start * toScreen;
    if (m_scene)
        m_scene->DrawText(s.x, s.y, text, colour, static_cast<float>(QGuiApplication::font().pointSizeF()));
    glPopMatrix();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

// The faint pass runs without the depth test, which also stops depth writes, so it cannot hide the
// full pass that follows. The depth test is left enabled.
void Arch::OGLRender() const
{
    glDisable(GL_DEPTH_TEST);
    RenderPass(0.3f);
    glEnable(GL_DEPTH_TEST);
    RenderPass(1.0f);
}

void Arch::RenderPass(float alpha) const
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const auto colour = settings.GetColor(GetArchColorIndex());
    gl->Color4f(colour.r, colour.g, colour.b, alpha);
    glLineWidth(static_cast<GLfloat>(settings.GetThickness(GetArchColorIndex())));
    const ArchShape* shape = Parameters.CurrentShape;
    if (shape) {
        shape->OGLRender(this, kWireWidth);
        shape->OGLRenderClipping(this);
    }
    if (shape && Parameters.ShowBolton) {
        const auto bolton = settings.GetColor(GetBoltonColorIndex());
        const float size = static_cast<float>(settings.GetPlaneSize(GetBoltonColorIndex()));
        for (const auto& entry : GetBoltonPoints()) {
            const Math::Point& p1 = entry.second.first;
            const Math::Point& p2 = entry.second.second;
            gl->Color4f(bolton.r, bolton.g, bolton.b, alpha);
            glBegin(GL_LINES);
            Vertex(p1);
            Vertex(p2);
            glEnd();
            // A copy, because DrawSeparatorPlates shifts its second argument and the label
            // position still needs the original end.
            Math::Point moved = p2;
            DrawSeparatorPlates(p1, moved, true, true, size);
            Math::Plane across;
            // A vertical plane through the chord, so its normal pushes the label off horizontally.
            // Both sides keep the later wire point first, which puts all labels on the same side
            // of the wire.
            across.SetByPoints(p1, p2, p2 + Math::Point(0.0f, 0.0f, 1.0f));
            const Math::Point at = (p1 + p2) * 0.5f + across.normal * kLabelDistance;
            std::wstring label;
            float width = 0.0f;
            // Any other mode, or a tooth without a measurement in mode 1, leaves the text empty
            // and draws no label.
            if (Parameters.BoltonDisplayMode == 0)
                label = GetToothLabel(entry.first);
            else if (Parameters.BoltonDisplayMode == 1 && m_scene
                && m_scene->GetToothMeasurementValue(entry.first, width))
                label = Utils::StringUtils::FloatToWString(width, 2);
            if (!label.empty())
                DrawLabel(at, label, bolton.GetRGB());
        }
    }
    // Line width is global GL state and would otherwise carry into whatever is drawn next.
    glLineWidth(1.0f);
}

} // namespace Zelk::Arches
