/*
 * Draws the move, rotate and scale gizmo of a Moveable and its labels with fixed-function OpenGL.
 * DrawGizmo sets up lights and matrices, then draws the handles in two depth passes, in a custom
 * design of prisms, tubes and cones or a classic one of lines and cones. Both designs build on
 * GetGizmoPivot, the three local axes and GizmoRing, which the hit tests use too, so drawn and
 * clickable shapes must change together. The custom design also reads m_handleHighlight, which the
 * custom hit tests write. DrawTransformInfo separately prints the change since StoreDragStart.
 */
#include "zelk/geometry/Moveable.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Axis.h"
#include "zelk/math/Color.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GizmoRing.h"
#include "zelk/geometry/TextLabels.h"
#include "zelk/math/ValueForms.h"

#include <QCoreApplication>

#include <GL/gl.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace Zelk::Geometry {

namespace {

using Settings = ApplicationSettings::ApplicationSettings;

// Ring angles of the gizmo convert with this value, not with pi, as the hit test does.
constexpr float kDegreesToRadians = GizmoRing::kDegreesToRadians;
// Loops over the sides run from 0 to kSides inclusive, because the last point, at 360 degrees,
// repeats the first and closes the shape; with 10 sides the points lie 36 degrees apart.
constexpr int kSides = 10;

// Highlight pairs of the custom design (see Moveable::kHighlightCount).
constexpr int kArrowSagittalPair = 0;
// Index n holds the flag of the positive arrow or the ring piece at 45 degrees, n + 1 that of the
// negative arrow or the piece at 225 degrees. HitTestCustom passes these indexes as plain numbers,
// so both places must agree.
constexpr int kRingAxialPair = 2;
constexpr int kArrowCoronalPair = 4;
constexpr int kRingCoronalPair = 6;
constexpr int kArrowAxialPair = 8;
constexpr int kRingSagittalPair = 10;

struct Material {
    float normal[4];
    float highlighted[4];
};
constexpr Material kSagittalMaterial { { 0.5f, 0.0f, 0.0f, 1.0f }, { 1.0f, 0.0f, 0.0f, 1.0f } };
constexpr Material kCoronalMaterial { { 0.0f, 0.0f, 0.5f, 1.0f }, { 0.0f, 0.0f, 1.0f, 1.0f } };
constexpr Material kAxialMaterial { { 0.5f, 0.5f, 0.0f, 1.0f }, { 1.0f, 1.0f, 0.0f, 1.0f } };

// The colour is set twice because the custom design draws with lighting on, where the ambient
// material counts, and the classic design with lighting off, where OpenGL takes the current
// colour.
void SetMaterial(const float rgba[4])
{
    glMaterialfv(GL_FRONT, GL_AMBIENT, rgba);
    glColor4fv(rgba);
}

void SetMaterial(const Material& material, bool highlighted)
{
    SetMaterial(highlighted ? material.highlighted : material.normal);
}

void SetColour(const Color& c, float alpha)
{
    const float rgba[4] = { c.r, c.g, c.b, alpha };
    SetMaterial(rgba);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Two unit vectors perpendicular to the unit direction and to each other.
void Perpendiculars(const Math::Vector& d, Math::Vector& a, Math::Vector& b)
{
    // The helper must not be nearly parallel to d, or the cross product shrinks towards zero and
    // has no usable direction. For d = (1, 0, 0) the y axis is taken, which gives a = (0, 0, 1)
    // and b = (0, -1, 0).
    const Math::Vector helper = std::fabs(d.x) < 0.9f ? Math::Vector(1, 0, 0) : Math::Vector(0, 1, 0);
    a = Unit(d.Cross(helper));
    b = Unit(d.Cross(a));
}

// A closed prism of the given radius around the segment from-to.
void DrawPrism(const Math::Point& from, const Math::Point& to, float radius)
{
    const Math::Vector d = Unit(Math::Vector(to - from));
    Math::Vector a;
    Math::Vector b;
    Perpendiculars(d, a, b);
    auto offset = [&](int i) {
        const float t = static_cast<float>(i) * 360.0f / kSides * kDegreesToRadians;
        return a * (std::cos(t) * radius) + b * (std::sin(t) * radius);
    };
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= kSides; ++i) {
        const Math::Vector o = offset(i);
        glNormal3f(o.x, o.y, o.z);
        Vertex(from + o);
        Vertex(to + o);
    }
    glEnd();
    for (const auto& [centre, normal] : { std::pair(from, -d), std::pair(to, d) }) {
        glBegin(GL_TRIANGLE_FAN);
        glNormal3f(normal.x, normal.y, normal.z);
        Vertex(centre);
        for (int i = 0; i <= kSides; ++i)
            Vertex(centre + offset(i));
        glEnd();
    }
}

// A cone from a base centred on base to the apex length further along direction.
void DrawCone(const Math::Point& base, const Math::Vector& direction, float length, float radius, bool withBase)
{
    const Math::Vector d = Unit(direction);
    Math::Vector a;
    Math::Vector b;
    Perpendiculars(d, a, b);
    const Math::Point apex = base + d * length;
    auto rim = [&](int i) {
        const float t = static_cast<float>(i) * 360.0f / kSides * kDegreesToRadians;
        return a * (std::cos(t) * radius) + b * (std::sin(t) * radius);
    };
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(d.x, d.y, d.z);
    Vertex(apex);
    for (int i = 0; i <= kSides; ++i) {
        const Math::Vector o = rim(i);
        glNormal3f(o.x, o.y, o.z);
        Vertex(base + o);
    }
    glEnd();
    if (!withBase)
        return;
    glBegin(GL_TRIANGLE_FAN);
    glNormal3f(-d.x, -d.y, -d.z);
    Vertex(base);
    // The rim is walked backwards here. The side fan runs counter-clockwise seen from the apex, so
    // the reversed order makes the base run counter-clockwise seen from behind and face outwards
    // under OpenGL's default winding.
    for (int i = kSides; i >= 0; --i)
        Vertex(base + rim(i));
    glEnd();
}

// A tube of the given radius along the ring from one angle to another in 2-degree steps.
void DrawRingTube(const GizmoRing& ring, float from, float to, float radius)
{
    // The end angle is appended separately, so the tube ends exactly at to even if the last step
    // is shorter: 30 to 33 gives 30, 32 and 33, hence two segments. If from is not below to, one
    // angle remains and nothing is drawn.
    std::vector<float> angles;
    for (float t = from; t < to; t += 2.0f)
        angles.push_back(t);
    angles.push_back(to);
    for (std::size_t k = 0; k + 1 < angles.size(); ++k) {
        const float t0 = angles[k];
        const float t1 = angles[k + 1];
        Math::Vector a0, b0, a1, b1;
        Perpendiculars(ring.TangentAt(t0), a0, b0);
        Perpendiculars(ring.TangentAt(t1), a1, b1);
        const Math::Point c0 = ring.At(t0);
        const Math::Point c1 = ring.At(t1);
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= kSides; ++i) {
            const float s = static_cast<float>(i) * 360.0f / kSides * kDegreesToRadians;
            const Math::Vector o0 = a0 * (std::cos(s) * radius) + b0 * (std::sin(s) * radius);
            const Math::Vector o1 = a1 * (std::cos(s) * radius) + b1 * (std::sin(s) * radius);
            glNormal3f(o0.x, o0.y, o0.z);
            Vertex(c0 + o0);
            glNormal3f(o1.x, o1.y, o1.z);
            Vertex(c1 + o1);
        }
        glEnd();
    }
}

// Dashes of 2 degrees with gaps of 2 degrees: ring points every 2 degrees taken in pairs.
void DrawDashedArc(const GizmoRing& ring, float from, float to)
{
    glBegin(GL_LINES);
    for (float t = from; t <= to; t += 2.0f)
        Vertex(ring.At(t));
    glEnd();
}

std::wstring Translate(const char* text)
{
    return QCoreApplication::translate("Moveable", text).toStdWString();
}

std::wstring Format(const wchar_t* format, ...)
{
    wchar_t buffer[256];
    va_list args;
    va_start(args, format);
    std::vswprintf(buffer, sizeof buffer / sizeof buffer[0], format, args);
    va_end(args);
    return buffer;
}

const int kBlue = Color(0.0f, 0.0f, 1.0f, 1.0f).GetRGB();

} // namespace

// A handle is drawn unless a flag outside its own pair is set, so one highlighted handle hides the
// others, while no highlight shows all. With only flag 5 set, index 4 returns true and index 0
// returns false.
bool Moveable::IsHandleDrawable(int highlightIndex) const
{
    for (int i = 0; i < kHighlightCount; ++i) {
        if (i != highlightIndex && i != highlightIndex + 1 && m_handleHighlight[i])
            return false;
    }
    return true;
}

void Moveable::DrawGizmo(const Math::Matrix& sceneMatrix, const Math::Matrix& itemMatrix, bool showMove,
    bool showRotate, bool showScale, bool, bool forceObject, bool, bool freeMovement)
{
    if (!IsVisible() || IsMovementLocked() || (showScale && !IsScalable()))
        return;
    CalculateLocalAxes();

    const Settings& settings = Settings::Instance();
    const bool custom = settings.GetCustomGizmosDesign();
    const float radius = settings.GetGizmosRadius();
    if (custom) {
        // Only light 2 stays on out of the three lights touched here. Its ambient term is set to
        // full white below, so a handle shows its ambient material at full strength whichever way
        // it faces.
        glEnable(GL_LIGHTING);
        glDisable(GL_LIGHT0);
        glDisable(GL_LIGHT1);
        glEnable(GL_LIGHT2);
        SetGizmoSizes(radius, settings.GetCustomGizmosLineLength(), settings.GetCustomGizmosLineWidth(),
            settings.GetCustomGizmosArrowheadLength(), settings.GetCustomGizmosArrowheadWidth());
    } else {
        glDisable(GL_LIGHTING);
    }
    const float lightPosition[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    const float lightAmbient[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    glLightfv(GL_LIGHT2, GL_POSITION, lightPosition);
    glLightfv(GL_LIGHT2, GL_AMBIENT, lightAmbient);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // OpenGL multiplies from the right, so a vertex passes through sceneMatrix first and
    // itemMatrix second. The push is undone only near the end of the method, so a return in
    // between would leave the matrix stack unbalanced.
    glMultMatrixd(itemMatrix.m);
    glMultMatrixd(sceneMatrix.m);

    // Without free movement the coronal arrow and its letter are left out, as are the sagittal and
    // axial rings. What remains moves along the sagittal and axial axes and turns about the
    // coronal one.
    const bool hideCoronal = !freeMovement;
    DrawAxisLabels(hideCoronal);

    const bool showArrows = showMove || showScale;
    // The second pass shows what the scene's geometry hides.
    for (const GLenum depthFunction : { GL_LEQUAL, GL_GREATER }) {
        // GL_LEQUAL draws the parts in front of the stored depth and GL_GREATER the parts behind
        // it, so solid geometry does not cover a handle. Everything inside the loop is therefore
        // issued twice with the same colours.
        glDepthFunc(depthFunction);
        glLineWidth(1.0f);
        if (custom) {
            DrawCustomHandles(showArrows, showRotate, forceObject, hideCoronal);
            if (showArrows)
                DrawCustomArrowheads(forceObject, hideCoronal);
        } else {
            DrawClassicHandles(showRotate, hideCoronal);
            if (showArrows)
                DrawClassicArrowheads(hideCoronal);
        }
        if (showRotate && m_isRotating && freeMovement) {
            switch (m_selectedHandle) {
            case RingSagittal:
                DrawRotationSector(m_axialAxis, m_coronalAxis, Axis::GetSagittal()->color);
                break;
            case RingCoronal:
                DrawRotationSector(-m_sagittalAxis, m_axialAxis, Axis::GetCoronal()->color);
                break;
            case RingAxial:
                DrawRotationSector(m_sagittalAxis, m_coronalAxis, Axis::GetAxial()->color);
                break;
            default:
                break;
            }
        }
    }

    const Math::Point pivot = GetGizmoPivot();
    if (m_isDragging) {
        std::wstring text;
        const MoveableParameters& parameters = GetMoveableParameters();
        float total = 0.0f;
        bool arrow = true;
        switch (m_selectedHandle) {
        case ArrowSagittal:
            total = parameters.axisOffsetSagittal;
            break;
        case ArrowCoronal:
            total = parameters.axisOffsetCoronal;
            break;
        case ArrowAxial:
            total = parameters.axisOffsetAxial;
            break;
        default:
            arrow = false;
            break;
        }
        // The first number is the distance of the drag in progress, the second the stored offset
        // along the chosen arrow's axis: 1.5 and 4.25 give "1.50 mm ( 4.25 mm )". For a handle
        // that is no arrow the text stays empty.
        if (arrow)
            text = Format(L"%.02f mm ( %.02f mm )", static_cast<double>(m_dragDistance), static_cast<double>(total));
        OpenGL::DrawTextAtPoint(pivot, text.c_str(), kBlue, m_owner);
    }
    if (showRotate && m_isRotating) {
        float angle = m_rotationAngle - m_rotationStartAngle;
        // A turn of more than 180 degrees is shown the short way round: starting at 10 and
        // standing at 300 gives 290, shown as 70.00.
        if (angle > 180.0f)
            angle = 360.0f - angle;
        const std::wstring degrees = Translate("degrees");
        const std::wstring text = Format(L"%.02f %ls", static_cast<double>(angle), degrees.c_str());
        OpenGL::DrawTextAtPoint(pivot, text.c_str(), kBlue, m_owner);
    }

    // These are fixed values, not the state the caller had: lights 0 and 1 end up on, lighting
    // itself off. A caller that draws lit geometry afterwards has to enable GL_LIGHTING again, as
    // it must after the classic design.
    if (custom) {
        glDisable(GL_LIGHT2);
        glEnable(GL_LIGHT0);
        glEnable(GL_LIGHT1);
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
    }
    glPopMatrix();
    // GL_LESS is OpenGL's default; without this line, later drawing would keep the GL_GREATER of
    // the second pass and show only what lies behind.
    glDepthFunc(GL_LESS);
}

void Moveable::DrawAxisLabels(bool hideCoronal)
{
    const Settings& settings = Settings::Instance();
    const bool custom = settings.GetCustomGizmosDesign();
    const float radius = settings.GetGizmosRadius();
    const float distance = custom ? 0.85f * radius : radius;
    const Math::Point pivot = GetGizmoPivot();
    struct Label {
        const Axis* axis;
        Math::Vector direction;
        int pair;
        bool hidden;
    };
    const Label labels[] = {
        { Axis::GetSagittal(), m_sagittalAxis, kArrowSagittalPair, false },
        { Axis::GetCoronal(), m_coronalAxis, kArrowCoronalPair, hideCoronal },
        { Axis::GetAxial(), m_axialAxis, kArrowAxialPair, false },
    };
    for (const Label& label : labels) {
        if (label.hidden || (custom && !IsHandleDrawable(label.pair)))
            continue;
        const std::wstring letter = label.axis->letter.toStdWString();
        OpenGL::DrawTextAtPoint(
            pivot + Unit(label.direction) * distance, letter.c_str(), label.axis->color.GetRGB(), m_owner);
    }
}

void Moveable::DrawCustomHandles(bool showArrows, bool showRings, bool forceObject, bool hideCoronal)
{
    const Math::Point pivot = GetGizmoPivot();
    const float radius = m_ringRadius;
    if (showArrows) {
        struct Arrow {
            Math::Vector axis;
            int pair;
            const Material& material;
            bool hidden;
        };
        const Arrow arrows[] = {
            { m_axialAxis, kArrowAxialPair, kAxialMaterial, false },
            { m_sagittalAxis, kArrowSagittalPair, kSagittalMaterial, forceObject },
            { m_coronalAxis, kArrowCoronalPair, kCoronalMaterial, forceObject || hideCoronal },
        };
        for (const Arrow& arrow : arrows) {
            if (arrow.hidden || !IsHandleDrawable(arrow.pair))
                continue;
            const Math::Vector axis = Unit(arrow.axis);
            const bool first = m_handleHighlight[arrow.pair];
            const bool second = m_handleHighlight[arrow.pair + 1];
            // The thick pieces cover the last m_lineLength before the radius on both sides: radius
            // 10 and length 3 give 7 to 10 and -10 to -7, with a thin line from -7 to 7 between
            // them. HitTestCustom uses the same inner limit, so the thin line cannot be grabbed.
            const float inner = radius - m_lineLength;
            SetMaterial(arrow.material, first);
            DrawPrism(pivot + axis * inner, pivot + axis * radius, m_lineWidth);
            SetMaterial(arrow.material, second);
            DrawPrism(pivot - axis * radius, pivot - axis * inner, m_lineWidth);
            SetMaterial(arrow.material, first || second);
            glBegin(GL_LINES);
            Vertex(pivot - axis * inner);
            Vertex(pivot + axis * inner);
            glEnd();
        }
    }
    // With forceObject the axial arrow is the only handle left, since the other arrows are hidden
    // above.
    if (!showRings || forceObject)
        return;
    // The chord of one degree at this radius converts the sizes in mm into ring degrees.
    const float chord = radius * std::sqrt(2.0f - 2.0f * std::cos(kDegreesToRadians));
    // Half the angular width of a ring handle, rounded up to whole degrees. At radius 10 a degree
    // has a chord of about 0.17, so a length of 3 spans about 17 degrees and gap becomes 9, which
    // makes the handles run from 36 to 54 and from 216 to 234.
    const float gap = std::ceil(m_lineLength / chord / 2.0f);
    struct RingHandle {
        int flag;
        int pair;
        const Material& material;
        bool hidden;
    };
    const RingHandle rings[] = {
        { RingCoronal, kRingCoronalPair, kCoronalMaterial, false },
        { RingAxial, kRingAxialPair, kAxialMaterial, hideCoronal },
        { RingSagittal, kRingSagittalPair, kSagittalMaterial, hideCoronal },
    };
    for (const RingHandle& handle : rings) {
        if (handle.hidden || !IsHandleDrawable(handle.pair))
            continue;
        const GizmoRing ring = GizmoRing::Make(handle.flag, pivot, radius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        const bool first = m_handleHighlight[handle.pair];
        const bool second = m_handleHighlight[handle.pair + 1];
        for (const auto& [centre, highlighted] : { std::pair(45.0f, first), std::pair(225.0f, second) }) {
            SetMaterial(handle.material, highlighted);
            const float from = centre - gap;
            const float to = centre + gap;
            DrawRingTube(ring, from, to, m_lineWidth);
            DrawCone(ring.At(to), ring.TangentAt(to), m_arrowheadLength, m_arrowheadWidth, true);
            DrawCone(ring.At(from), -ring.TangentAt(from), m_arrowheadLength, m_arrowheadWidth, true);
        }
        SetMaterial(handle.material, first || second);
        DrawDashedArc(ring, 45.0f + gap, 225.0f - gap);
        // The 360 keeps the end above the start, as DrawDashedArc only counts upwards. With gap 9
        // the arc runs from 234 to 396, that is, on to 36 degrees; without it the end would be 36
        // and nothing would be drawn.
        DrawDashedArc(ring, 225.0f + gap, 45.0f - gap + 360.0f);
    }
}

void Moveable::DrawCustomArrowheads(bool forceObject, bool hideCoronal)
{
    const Math::Point pivot = GetGizmoPivot();
    struct Arrow {
        Math::Vector axis;
        int pair;
        const Material& material;
        bool hidden;
    };
    const Arrow arrows[] = {
        { m_sagittalAxis, kArrowSagittalPair, kSagittalMaterial, forceObject },
        { m_coronalAxis, kArrowCoronalPair, kCoronalMaterial, hideCoronal || forceObject },
        { m_axialAxis, kArrowAxialPair, kAxialMaterial, false },
    };
    for (const Arrow& arrow : arrows) {
        if (arrow.hidden || !IsHandleDrawable(arrow.pair))
            continue;
        const Math::Vector axis = Unit(arrow.axis);
        SetMaterial(arrow.material, m_handleHighlight[arrow.pair]);
        // The cone starts where the prism of DrawCustomHandles ends, at the ring radius, and
        // extends m_arrowheadLength beyond it; HitTestCustom adds the same length to its outer
        // limit.
        DrawCone(pivot + axis * m_ringRadius, axis, m_arrowheadLength, m_arrowheadWidth, true);
        SetMaterial(arrow.material, m_handleHighlight[arrow.pair + 1]);
        DrawCone(pivot - axis * m_ringRadius, -axis, m_arrowheadLength, m_arrowheadWidth, true);
    }
}

void Moveable::DrawClassicHandles(bool showRotate, bool hideCoronal)
{
    const Math::Point pivot = GetGizmoPivot();
    const float radius = Settings::Instance().GetGizmosRadius();
    const Axis* sagittal = Axis::GetSagittal();
    const Axis* coronal = Axis::GetCoronal();
    const Axis* axial = Axis::GetAxial();
    auto line = [&](const Math::Vector& direction, const Axis* axis) {
        SetColour(axis->color, 1.0f);
        glBegin(GL_LINES);
        Vertex(pivot);
        Vertex(pivot + Unit(direction) * radius);
        glEnd();
    };
    line(m_axialAxis, axial);
    line(m_sagittalAxis, sagittal);
    if (!hideCoronal)
        line(m_coronalAxis, coronal);
    if (!showRotate)
        return;
    auto ring = [&](int flag, const Axis* axis) {
        const GizmoRing r = GizmoRing::Make(flag, pivot, radius, m_sagittalAxis, m_coronalAxis, m_axialAxis);
        SetColour(axis->color, 1.0f);
        glBegin(GL_LINES);
        for (int i = 0; i < 360; i += 10) {
            Vertex(r.At(static_cast<float>(i)));
            Vertex(r.At(static_cast<float>(i + 10)));
        }
        glEnd();
    };
    ring(RingCoronal, coronal);
    if (!hideCoronal) {
        ring(RingSagittal, sagittal);
        ring(RingAxial, axial);
    }
}

void Moveable::DrawClassicArrowheads(bool hideCoronal)
{
    const Math::Point pivot = GetGizmoPivot();
    const float radius = Settings::Instance().GetGizmosRadius();
    auto head = [&](const Math::Vector& direction, const Axis* axis) {
        const Math::Vector d = Unit(direction);
        SetColour(axis->color, 1.0f);
        DrawCone(pivot + d * radius, d, 1.5f, 0.4f, true);
    };
    head(m_sagittalAxis, Axis::GetSagittal());
    if (!hideCoronal)
        head(m_coronalAxis, Axis::GetCoronal());
    head(m_axialAxis, Axis::GetAxial());
}

void Moveable::DrawRotationSector(const Math::Vector& u, const Math::Vector& v, const Color& color)
{
    const float radius = Settings::Instance().GetGizmosRadius();
    const GizmoRing ring { GetGizmoPivot(), Unit(u), Unit(v), radius };
    const float start = m_rotationStartAngle;
    const float angle = m_rotationAngle - start;
    float from = start;
    float to = m_rotationAngle;
    if (IsTooth()) {
        // A tooth shows the opposite rotation, the short way round.
        if (angle <= 180.0f) {
            // Mirrored about the start: start 30 and current 70 give an angle of 40 and a sector
            // from -10 to 30.
            from = start - angle;
            to = start;
        } else {
            // The opposite of a turn past 180 is its complement: start 30 and current 330 give
            // 300, so the sector runs from 30 to 90.
            from = start;
            to = start + (360.0f - angle);
        }
    }
    const float step = to >= from ? 1.0f : -1.0f;
    const int steps = static_cast<int>(std::floor(std::fabs(to - from)));

    SetColour(color, color.a);
    glBegin(GL_LINES);
    Vertex(ring.centre);
    Vertex(ring.At(from));
    glEnd();
    for (int i = 0; i < steps; ++i) {
        const float t0 = from + step * static_cast<float>(i);
        // The last step reaches exactly to the end angle and takes up the fraction that floor cut
        // off. From 0 to 2.6 there are 2 steps, 0 to 1 and 1 to 2.6; a sector below one degree
        // gets only the two bounding lines.
        const float t1 = (i + 1 == steps) ? to : t0 + step;
        const Math::Point a = ring.At(t0);
        const Math::Point b = ring.At(t1);
        SetColour(color, color.a);
        glBegin(GL_LINES);
        Vertex(a);
        Vertex(b);
        glEnd();
        SetColour(color, color.a * 0.5f);
        // The same triangle is sent in both windings, so one of the two faces the viewer from
        // either side of the ring.
        glBegin(GL_TRIANGLES);
        Vertex(ring.centre);
        Vertex(a);
        Vertex(b);
        Vertex(ring.centre);
        Vertex(b);
        Vertex(a);
        glEnd();
    }
    SetColour(color, color.a);
    glBegin(GL_LINES);
    Vertex(ring.centre);
    Vertex(ring.At(to));
    glEnd();
}

void Moveable::DrawTransformInfo(
    const Math::Matrix& sceneMatrix, const Math::Matrix& itemMatrix, bool rotating, bool translatingOrLongAxis)
{
    if (!IsVisible())
        return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(itemMatrix.m);
    glMultMatrixd(sceneMatrix.m);

    // Composed exactly as in StoreDragStart, which has to run before the drag; otherwise the
    // differences below would compare poses from two coordinate systems.
    Math::Matrix m = GetModelMatrix();
    if (m_owner)
        m.Multiply(m_ownerScene->GetGlobalMatrix());
    Math::Vector euler;
    m.GetEulerAngles(euler);
    Math::Vector translation;
    m.GetTranslation(translation);

    if (m_isDragging && (rotating || translatingOrLongAxis)) {
        std::wstring text;
        // The two flags encode three displays: both set show the long-axis rotation, only
        // translatingOrLongAxis the translation, only rotating the change of the Euler angles.
        if (rotating && translatingOrLongAxis) {
            const std::wstring label = Translate("Rotation around long-axis: ");
            text = Format(L"%ls %.02f", label.c_str(), static_cast<double>(m_longAxisRotation));
        } else if (translatingOrLongAxis) {
            // Shown in the program's axis convention: x and the scene's y negated, y and z swapped.
            const Math::Vector& s = m_startTranslation;
            const std::wstring label = Translate("Translation");
            // From a start of (1, 2, 3) to (2, 5, 7) the text reads X: -1.00 Y: 4.00 Z: -3.00.
            text = Format(L"%ls X: %.02f Y: %.02f Z: %.02f", label.c_str(),
                static_cast<double>(-(translation.x - s.x)), static_cast<double>(translation.z - s.z),
                static_cast<double>(-(translation.y - s.y)));
        } else {
            const Math::Vector& s = m_startRotation;
            const std::wstring label = Translate("Rotation");
            // Here y and z swap too, but only z changes sign: differences of (10, 20, 30) appear
            // as X: 10.00 Y: -30.00 Z: 20.00.
            text = Format(L"%ls X: %.02f Y: %.02f Z: %.02f", label.c_str(), static_cast<double>(euler.x - s.x),
                static_cast<double>(-(euler.z - s.z)), static_cast<double>(euler.y - s.y));
        }
        OpenGL::DrawTextAtPoint(GetGizmoPivot(), text.c_str(), kBlue, m_owner);
    }
    glPopMatrix();
}

} // namespace Zelk::Geometry
