/*
 * Draws an analysis with immediate-mode OpenGL on a picture lying in the y/z plane, x being depth.
 * Paint multiplies in the picture matrix, then draws the placed points, the lines with the
 * computed points, the contours, the help lines and last the highlighted measurement, so these
 * passes share picture coordinates. Positions of lines and computed points come from a
 * CephalometryEvaluation built for the pass; a comparison tracing is also mapped by
 * m_comparisonMatrix and m_comparisonOffset. Lines are collected between glBegin and glEnd,
 * spheres must stay outside such a pair, and lighting is switched on for spheres and off for
 * lines.
 */
#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/CephalometryEvaluation.h"
#include "zelk/cephalometry/CephalometryScene.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/ValueForms.h"
#include "zelk/opengl/Extensions.h"

#include <QtGui/qopengl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace Zelk::Cephalometry {

namespace {

// Half-space test tolerance of the picture border search.
constexpr float kDegreesToRadians = Math::kPiTo4PlacesF / 180.0f;
// Serves as the cap on the samples of a sector: 6.28 / 0.1 cuts to 62, so FillSector adds at most
// 62 of them.
constexpr float kTwoPi = 6.28f;

void SceneColour(float r, float g, float b)
{
    if (const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance())
        gl->Color4f(r, g, b, 1.0f);
    else
        glColor4f(r, g, b, 1.0f);
}

void Sphere(const Math::Point& at, float radius)
{
    // The matrix is moved to the centre and back instead of being pushed and popped. glTranslatef
    // is not allowed between glBegin and glEnd, so a caller has to close its line batch first.
    GLUquadric* quadric = gluNewQuadric();
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, 16, 16);
    glTranslatef(-at.x, -at.y, -at.z);
    gluDeleteQuadric(quadric);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Emits two vertices and nothing else, so the caller must have GL_LINES open and the colour set.
void Segment(const Math::Point& a, const Math::Point& b)
{
    Vertex(a);
    Vertex(b);
}

// A label's colour as the views draw the scene's labels: red in the low byte.
int Pack(float r, float g, float b)
{
    // The clamp keeps a channel from spilling into its neighbour: 1.2 gives 255 and -0.1 gives 0.
    // Fractions are cut, so (1, 0.5, 0) packs to 0x007FFF.
    const auto byte = [](float c) { return std::clamp(static_cast<int>(c * 255.0f), 0, 255); };
    return (byte(b) << 16) | (byte(g) << 8) | byte(r);
}

constexpr int kLabelRed = 0x0000FF;

float Length(const Math::Point& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// Measures in the picture plane: a difference in depth between two points must not change a foot
// or a distance taken there.
float DotYZ(const Math::Point& a, const Math::Point& b)
{
    return a.y * b.y + a.z * b.z;
}

// Foot of p on the line through a and b, and where it lies along it (0 at a, 1 at b).
Math::Point Foot(const Math::Point& p, const Math::Point& a, const Math::Point& b, float& along)
{
    // With a at y 0, b at y 10 and p at y 15, z 4, d has squared length 100 and the dot product is
    // 150. So along is 1.5 and the foot lies at y 15, beyond b. If a and b coincide, along stays 0
    // and the foot is a, which avoids a division by zero.
    const Math::Point d = b - a;
    const float lengthSquared = DotYZ(d, d);
    along = lengthSquared > 0.0f ? DotYZ(p - a, d) / lengthSquared : 0.0f;
    return a + d * along;
}

Math::Point Midpoint(const Math::Point& a, const Math::Point& b)
{
    return (a + b) * 0.5f;
}

// Angle in the picture plane of the sample v + (0, R sin t, R cos t).
float SampleAngle(const Math::Point& direction)
{
    // The angle is 0 along +z and grows towards +y, so y goes with the sine and z with the cosine.
    // The samples in FillSector depend on this same convention.
    return std::atan2(direction.y, direction.z);
}

// A translucent sector about the vertex from the first arm direction to the second, turning the
// short way (inner) or the long way.
void FillSector(const Math::Point& vertex, const Math::Point& first, const Math::Point& second, float radius,
    bool inner)
{
    float from = SampleAngle(first);
    float to = SampleAngle(second);
    float sweep = to - from;
    // Brings the sweep into the range above -pi up to pi, the short way round. From 170 to -170
    // degrees the raw difference is -340, and one added turn makes it 20. The long way then takes
    // a full turn off again and runs -340 degrees in the other direction.
    while (sweep <= -Math::kPiF)
        sweep += 2.0f * Math::kPiF;
    while (sweep > Math::kPiF)
        sweep -= 2.0f * Math::kPiF;
    if (!inner)
        sweep = sweep >= 0.0f ? sweep - 2.0f * Math::kPiF : sweep + 2.0f * Math::kPiF;
    const Math::Point start = vertex + Math::Unit(first) * radius;
    const Math::Point end = vertex + Math::Unit(second) * radius;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(0.0f, 1.0f, 1.0f, 0.5f);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(vertex);
    Vertex(start);
    // Samples lie 0.1 radian apart and the remainder is cut. A sweep of 0.35 gives three samples,
    // and the exact end vertex below closes the last 0.05.
    const int steps = static_cast<int>(std::abs(sweep) / 0.1f);
    const float step = sweep >= 0.0f ? 0.1f : -0.1f;
    for (int i = 1; i <= steps && i < static_cast<int>(kTwoPi / 0.1f) + 1; ++i) {
        const float t = from + step * static_cast<float>(i);
        Vertex(vertex + Math::Point(0.0f, radius * std::sin(t), radius * std::cos(t)));
    }
    Vertex(end);
    glEnd();
    glDisable(GL_BLEND);
}

void Dashed(int factor, float r, float g, float b, const std::vector<std::array<Math::Point, 2>>& segments)
{
    // Callers may pass an empty list, as the two-line angle does when neither line needs
    // extending.
    if (segments.empty())
        return;
    glEnable(GL_LINE_STIPPLE);
    // The pattern alternates set and clear bits and the factor stretches each bit, so factor 1
    // gives one pixel on and one off, factor 3 three on and three off. Stippling is switched off
    // again below so that later lines are solid.
    glLineStipple(factor, 0xAAAA);
    glColor4f(r, g, b, 1.0f);
    glBegin(GL_LINES);
    for (const auto& s : segments)
        Segment(s[0], s[1]);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

void Main(const std::vector<std::array<Math::Point, 2>>& segments)
{
    Dashed(1, 0.0f, 1.0f, 1.0f, segments);
}

// Same dashes as Main in a darker cyan, for extensions and secondary segments that are not the
// measured stretch itself.
void Auxiliary(const std::vector<std::array<Math::Point, 2>>& segments)
{
    Dashed(1, 0.0f, 0.6f, 0.6f, segments);
}

void Dotted(const std::vector<std::array<Math::Point, 2>>& segments)
{
    Dashed(3, 0.0f, 0.6f, 0.6f, segments);
}

} // namespace

// Treats both pairs as endless lines, so the result may lie outside either segment. Depth is
// ignored on input and is 0 in the result.
std::optional<Math::Point> Cephalometry::IntersectLinesYZ(
    const Math::Point& a1, const Math::Point& a2, const Math::Point& b1, const Math::Point& b2)
{
    // Determinant of the two directions, which is zero for parallel lines and also when either
    // pair is a single point. For (y, z) lines (0,0)-(10,10) and (0,10)-(10,0), d is -200, p is 0
    // and q is -100, which gives y = z = 5.
    const double d = double(a1.y - a2.y) * (b1.z - b2.z) - double(a1.z - a2.z) * (b1.y - b2.y);
    if (std::abs(d) < 1e-12)
        return std::nullopt;
    const double p = double(a1.y) * a2.z - double(a1.z) * a2.y;
    const double q = double(b1.y) * b2.z - double(b1.z) * b2.y;
    const double y = (p * (b1.y - b2.y) - (a1.y - a2.y) * q) / d;
    const double z = (p * (b1.z - b2.z) - (a1.z - a2.z) * q) / d;
    return Math::Point(0.0f, static_cast<float>(y), static_cast<float>(z));
}

std::optional<Math::Point> Cephalometry::GetLineEndAtPictureBorder(
    const Math::Point& anchor, const Math::Point& towards, const Math::Point& from, float w, float h)
{
    // Finds where the line through from and towards leaves the picture, a rectangle reaching w to
    // either side in y and h in z. Hits behind the anchor, seen in this direction, do not count.
    const Math::Point dir = towards - from;
    const float length = Length(dir);
    // The negated test also catches a NaN length, and it keeps the division below from running on
    // zero.
    if (!(length > 0.0f))
        return std::nullopt;
    const Math::Point normal = dir / length;
    // A hit counts when it lies in the half-space starting at the anchor. The small tolerance
    // keeps a hit that falls on the anchor itself despite rounding.
    const auto ahead = [&](const Math::Point& p) {
        const Math::Point v = p - anchor;
        return double(v.x) * normal.x + double(v.y) * normal.y + double(v.z) * normal.z >= -Math::kEpsilonD;
    };
    struct Edge {
        Math::Point a, b;
        bool alongY; // the edge runs along y; else along z
        bool closed;
    };
    // The order matters because the first matching edge wins. A closed edge accepts hits on its
    // ends and an open one does not, so a hit on the corner y = w, z = h is reported for the first
    // edge and not for the third.
    const Edge edges[4] = {
        { Math::Point(0, w, h), Math::Point(0, -w, h), true, true },
        { Math::Point(0, -w, h), Math::Point(0, -w, -h), false, true },
        { Math::Point(0, w, h), Math::Point(0, w, -h), false, false },
        { Math::Point(0, w, -h), Math::Point(0, -w, -h), true, false },
    };
    for (const Edge& edge : edges) {
        // A parallel edge gives no intersection and is skipped. With w 100 and h 80, a line from
        // the centre towards +y is parallel to z = 80, meets y = -100 behind the anchor, and
        // returns y = 100, z = 0.
        const std::optional<Math::Point> x = IntersectLinesYZ(from, towards, edge.a, edge.b);
        if (!x || !ahead(*x))
            continue;
        const float t = edge.alongY ? x->y : x->z;
        const float limit = edge.alongY ? w : h;
        const bool within = edge.closed ? (t >= -limit && t <= limit) : (t > -limit && t < limit);
        if (within)
            return x;
    }
    return std::nullopt;
}

bool Cephalometry::StepRingAngle(float angle, float end, float& next)
{
    // The last step is cut to the end and reports false. From 10 to 22 the steps are 15, 20 and
    // 22; from 10 to 20 they are 15, 20 and a final one of zero length, because reaching the end
    // exactly still returns true. The end must not lie below the starting angle.
    next = angle + 5.0f;
    if (end < next) {
        next = end;
        return false;
    }
    return true;
}

void Cephalometry::Paint(const Math::Matrix& picture, bool comparison, bool lines, bool points, bool contours,
    bool ring, bool cross) const
{
    SceneColour(1.0f, 0.0f, 0.0f);
    glPushMatrix();
    glMultMatrixd(picture.Data());
    // Sizes are percentages, 100 being used without a scene. With point size 50 and half sizes 80
    // and 120, the radius below is 0.5 * 1.2 = 0.6.
    const float pointSize = static_cast<float>(m_scene ? m_scene->GetPointSize() : 100);
    const float textSize = static_cast<float>(m_scene ? m_scene->GetTextSize() : 100);
    const bool labels
        = m_scene && ApplicationSettings::ApplicationSettings::Instance().GetGeneral().showNameCephalometryPoint;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    if (m_scene)
        m_scene->GetPictureHalfSize(halfWidth, halfHeight);
    // Half a millimetre is a dot of two pixels on a whole skull fitted to the view: a marker is at
    // least a hundredth of the picture's larger half, so it reads at any calibration.
    const float radius = pointSize / 100.0f * std::max(0.5f, 0.01f * std::max(halfWidth, halfHeight));
    CephalometryEvaluation evaluation(*this);
    // Comparison mapping for positions already in picture coordinates: matrix first, offset
    // second. Without comparison the point passes through unchanged.
    const auto place = [&](const Math::Point& p) {
        return comparison ? (p * m_comparisonMatrix) + m_comparisonOffset : p;
    };
    const auto drawPoint = [&](const CephalometryPoint& point, const Math::Point& at, bool current) {
        float r = point.colour[0] / 255.0f, g = point.colour[1] / 255.0f, b = point.colour[2] / 255.0f;
        // In a comparison the points give up their own colours for red, so the two tracings can be
        // told apart. The current point is red as well.
        if (comparison || current) {
            r = 1.0f;
            g = 0.0f;
            b = 0.0f;
        }
        SceneColour(r, g, b);
        Sphere(at, radius);
        if (labels)
            m_scene->PaintText(at, point.sign, comparison ? kLabelRed : Pack(r, g, b), 1, textSize / 100.0f);
    };

    if (points) {
        glEnable(GL_LIGHTING);
        for (std::size_t i = 0; i < m_points.size(); ++i) {
            const CephalometryPoint& point = m_points[i];
            // Points with a function other than 0 are left out here; the line pass draws those
            // with a function of 1 or more.
            if (!point.shown || !point.placed || point.function != 0)
                continue;
            // A tooth point takes its place from the evaluation, not from its stored position.
            const Math::Point at = point.toothPoint ? evaluation.PointPosition(point.id).value_or(Math::Point())
                                                    : point.position;
            drawPoint(point, place(at), static_cast<int>(i) == m_currentPointIndex);
        }
        glDisable(GL_LIGHTING);
    }

    // Lines appear when the current index stands one past the last point, so no point is current
    // then. That is why the computed points below are drawn with the current flag off.
    if (lines && m_currentPointIndex == static_cast<int>(m_points.size())) {
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const CephalometryLine& line = m_lines[i];
            // Kinds outside 0 to 4 have no construction here and are skipped. Kind 0 is the plain
            // line through its two points.
            if (!line.shown || line.parallel < 0 || line.parallel > 4)
                continue;
            Math::Point s = evaluation.PointPosition(line.firstPointId).value_or(Math::Point());
            Math::Point e = evaluation.PointPosition(line.secondPointId).value_or(Math::Point());
            const bool fixedDirection = line.parallel == 3 || line.parallel == 4;
            if (line.parallel != 0) {
                // For kinds 1 and 2 the ends are swapped afterwards, which also decides which end
                // the flags endFirst and endSecond extend.
                CephalometryEvaluation::Construct(line.parallel, s, e);
                // Drawn from the far side of the anchor towards the near one.
                if (line.parallel == 1 || line.parallel == 2)
                    std::swap(s, e);
            }
            // Lines of kinds 3 and 4 keep their place and their own colour even in a comparison;
            // the others are mapped and turn cyan.
            if (comparison && !fixedDirection) {
                s = place(s);
                e = place(e);
                glColor3f(0.0f, 1.0f, 1.0f);
            } else {
                glColor3f(line.colour[0] / 255.0f, line.colour[1] / 255.0f, line.colour[2] / 255.0f);
            }
            // Both continuations start from the line as traced, so it runs from edge to edge; an
            // end that meets no edge stays where it is.
            const Math::Point first = s;
            // The first end is searched from e through the traced start, the second from that
            // start through e. The start is kept in first because s may already have moved to the
            // border. Without a scene the half sizes are 0, the edges shrink to points, and both
            // ends stay put.
            if (line.endFirst)
                s = GetLineEndAtPictureBorder(e, first, e, halfWidth, halfHeight).value_or(first);
            if (line.endSecond)
                e = GetLineEndAtPictureBorder(first, e, first, halfWidth, halfHeight).value_or(e);
            // Shifts the line one unit along x, which changes its depth but not its place in the
            // picture plane.
            Vertex(s + Math::Point(1.0f, 0.0f, 0.0f));
            Vertex(e + Math::Point(1.0f, 0.0f, 0.0f));
        }
        // The line batch has to end here, since the markers below translate the matrix and need
        // lighting.
        glEnd();
        glEnable(GL_LIGHTING);
        const auto lineShown = [this](int position) {
            const CephalometryLine* line = GetLine(position);
            return line && line->shown;
        };
        const auto pointShown = [this](int id) {
            const CephalometryPoint* point = FindPointById(id);
            return point && point->shown;
        };
        // A computed point that is hidden itself still appears when what it is built from is
        // shown. For function 3 with arguments 2 and 5, the lines at positions 2 and 5 must both
        // be shown. Functions 2 and 4 look up point ids instead, and functions above 4 are always
        // visible.
        for (const CephalometryPoint& point : m_points) {
            if (point.function < 1)
                continue;
            bool visible = point.shown;
            if (point.function == 1)
                visible = visible || lineShown(point.arguments[0]);
            else if (point.function == 2 || point.function == 4)
                visible = visible || (pointShown(point.arguments[0]) && pointShown(point.arguments[1]));
            else if (point.function == 3)
                visible = visible || (lineShown(point.arguments[0]) && lineShown(point.arguments[1]));
            else
                visible = true;
            if (visible)
                drawPoint(point, place(evaluation.PointPosition(point.id).value_or(Math::Point())), false);
        }
        glDisable(GL_LIGHTING);
    }

    if (contours)
        for (std::size_t i = 0; i < m_contours.size(); ++i) {
            // Ring and cross are handles of the current contour, so both flags are dropped for the
            // other contours.
            const bool current = static_cast<int>(i) == m_currentContour;
            DrawContour(m_contours[i], comparison, current, ring && current, cross && current, radius);
        }
    for (std::size_t i = 0; i < m_helpLines.size(); ++i)
        DrawHelpLine(m_helpLines[i], static_cast<int>(i) == m_currentHelpLine, radius);
    // A task of -1 means that nothing is highlighted. This pass comes last, but before
    // glPopMatrix, because it also works in picture coordinates.
    if (m_highlight.task != -1)
        DrawHighlighting();
    glPopMatrix();
}

void Cephalometry::DrawContour(const CephalometryContour& contour, bool comparison, bool current, bool ring,
    bool cross, float radius) const
{
    glDisable(GL_LIGHTING);
    // One batch holds the cross, the ring and the contour's segments; the spheres follow after
    // glEnd.
    glBegin(GL_LINES);
    const Math::Point& pivot = contour.point;
    if (cross) {
        SceneColour(0.0f, 1.0f, 0.0f);
        Segment(pivot - Math::Point(0, 2.5f, 0), pivot + Math::Point(0, 2.5f, 0));
        Segment(pivot - Math::Point(0, 0, 2.5f), pivot + Math::Point(0, 0, 2.5f));
    }
    if (ring) {
        SceneColour(0.0f, 1.0f, 0.0f);
        const float r = contour.ringRadius;
        const auto at = [&](float degrees, float scale) {
            const float a = degrees * kDegreesToRadians;
            return pivot + Math::Point(0.0f, r * scale * std::cos(a), r * scale * std::sin(a));
        };
        for (int a = 0; a < 360; a += 10)
            Segment(at(float(a), 1.0f), at(float(a + 10), 1.0f));
        // Once the contour has been turned by more than 0.1 degree, two arms and an arc at 1.4
        // times the radius show the turn outside the ring.
        if (std::abs(contour.rotationStartAngle - contour.rotationAngle) > 0.1f) {
            // The angles are negated and raised to 0 or more, and the end is lifted above the
            // start because StepRingAngle counts upwards. A start of 10 and an angle of -10 become
            // 350 and 10, then 350 and 370, so the arc passes through 0 in 5 degree steps.
            float e = -contour.rotationStartAngle;
            float t = -contour.rotationAngle;
            while (e < 0.0f)
                e += 360.0f;
            while (t < 0.0f)
                t += 360.0f;
            if (t < e)
                t += 360.0f;
            Segment(at(e, 1.4f), pivot);
            Segment(at(t, 1.4f), pivot);
            float angle = e;
            float next = e;
            bool more = true;
            while (more) {
                more = StepRingAngle(angle, t, next);
                Segment(at(angle, 1.4f), at(next, 1.4f));
                angle = next;
            }
        }
    }
    const auto mapped = [&](const Math::GeometryObjectPoint& p) {
        // The contour's own matrix places the point on the picture, so it must be applied before
        // the comparison mapping, which expects picture coordinates.
        const Math::Point onPicture = p.position * contour.matrix;
        return comparison ? (onPicture * m_comparisonMatrix) + m_comparisonOffset : onPicture;
    };
    // A contour with a single point has no segment, but its sphere is still drawn below.
    if (contour.points.size() >= 2) {
        if (comparison)
            SceneColour(1.0f, 1.0f, 0.0f);
        else
            SceneColour(1.0f, 0.0f, 0.0f);
        for (std::size_t i = 1; i < contour.points.size(); ++i)
            Segment(mapped(contour.points[i - 1]), mapped(contour.points[i]));
    }
    glEnd();
    glEnable(GL_LIGHTING);
    if (current)
        SceneColour(0.0f, 1.0f, 0.0f);
    else
        SceneColour(1.0f, 0.0f, 0.0f);
    for (const Math::GeometryObjectPoint& p : contour.points)
        Sphere(mapped(p), radius);
    glDisable(GL_LIGHTING);
}

void Cephalometry::DrawHelpLine(const CephalometryHelpLine& line, bool selected, float radius) const
{
    glDisable(GL_LIGHTING);
    if (selected)
        SceneColour(0.0f, 1.0f, 0.0f);
    else
        SceneColour(0.0f, 0.0f, 1.0f);
    // While one end is set, it shows as a lone sphere; the line needs both.
    if (line.endSet[0] && line.endSet[1]) {
        glBegin(GL_LINES);
        Segment(line.ends[0], line.ends[1]);
        glEnd();
    }
    glEnable(GL_LIGHTING);
    for (int end = 0; end < 2; ++end)
        if (line.endSet[end])
            Sphere(line.ends[end], radius);
    glDisable(GL_LIGHTING);
}

void Cephalometry::DrawHighlighting() const
{
    const CephalometryHighlight& h = m_highlight;
    const int task = h.task;
    const int* a = h.arguments;
    CephalometryEvaluation evaluation(*this);
    const auto point = [&](int id) { return evaluation.PointPosition(id).value_or(Math::Point()); };
    const auto lineEnds = [&](int position, Math::Point& first, Math::Point& second) {
        return GetLineEnds(position, first, second);
    };
    const CephalometryFunction* function = GetFunction(h.function);
    const bool angleFlag = function && function->angle;
    // The flag comes from the function the highlight refers to and matters for tasks 4, 5 and 10.
    // A missing function counts as false.
    const MeasureValue value = GetFunctionValue(task, a[0], a[1], a[2], a[3],
        task == 4 || task == 5 || task == 10 ? angleFlag : false);
    char text[64];
    // A missing value is labelled 0.00. The largest float has 39 digits before the dot, so sign,
    // decimals and terminator fit the buffer.
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value.value_or(0.0f)));
    const std::wstring label(text, text + std::char_traits<char>::length(text));
    const float scale = static_cast<float>(m_scene ? m_scene->GetTextSize() : 100) / 90.0f;
    const auto drawLabel = [&](const Math::Point& at) {
        if (m_scene)
            m_scene->PaintText(at, label, kLabelRed, 0, scale);
    };
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    if (m_scene)
        m_scene->GetPictureHalfSize(halfWidth, halfHeight);
    glDisable(GL_LIGHTING);

    switch (task) {
    case 1: {
        const Math::Point p1 = point(a[0]);
        const Math::Point p2 = point(a[1]);
        drawLabel(Midpoint(p1, p2));
        Main({ { p1, p2 } });
        break;
    }
    case 2:
    case 11: {
        const CephalometryLine* line = FindLineById(a[1]);
        Math::Point f, s;
        // This argument is a line id while lineEnds takes a position, so the pointer's offset in
        // m_lines converts it. The other line tasks hold positions already.
        if (!line || !lineEnds(static_cast<int>(line - m_lines.data()), f, s))
            break;
        const Math::Point p = point(a[0]);
        float along = 0.0f;
        const Math::Point foot = Foot(p, f, s, along);
        drawLabel(foot);
        Main({ { p, foot } });
        // When the foot falls outside the traced line, an extension joins it to the nearer end: at
        // along 1.5 from the second end, at -0.5 from the first.
        if (along > 1.0f)
            Auxiliary({ { s, foot } });
        else if (along < 0.0f)
            Auxiliary({ { f, foot } });
        break;
    }
    case 3: {
        Math::Point f1, s1, f2, s2;
        if (!lineEnds(a[0], f1, s1) || !lineEnds(a[1], f2, s2))
            break;
        const auto clampedFoot = [](const Math::Point& p, const Math::Point& a0, const Math::Point& a1) {
            float along = 0.0f;
            const Math::Point foot = Foot(p, a0, a1, along);
            return along < 0.0f ? a0 : along > 1.0f ? a1 : foot;
        };
        // The shortest link between two segments that do not cross starts at an end of one of
        // them. Each end is therefore paired with both ends of the other segment and with its foot
        // there, clamped to that segment.
        const std::array<std::array<Math::Point, 2>, 12> candidates { {
            { f1, f2 }, { f1, s2 }, { f1, clampedFoot(f1, f2, s2) },
            { s1, f2 }, { s1, s2 }, { s1, clampedFoot(s1, f2, s2) },
            { f2, f1 }, { f2, s1 }, { f2, clampedFoot(f2, f1, s1) },
            { s2, f1 }, { s2, s1 }, { s2, clampedFoot(s2, f1, s1) },
        } };
        const std::array<Math::Point, 2>* best = nullptr;
        float bestLength = 0.0f;
        for (const auto& c : candidates) {
            const float length = Length(c[1] - c[0]);
            // Links of zero length are passed over since they would draw nothing. On a tie the
            // earlier candidate stays.
            if (length > 0.0f && (!best || length < bestLength)) {
                best = &c;
                bestLength = length;
            }
        }
        if (best) {
            drawLabel(Midpoint((*best)[0], (*best)[1]));
            Main({ *best });
        }
        break;
    }
    case 4:
    case 10: {
        const Math::Point p1 = point(a[0]);
        const Math::Point v = point(a[1]);
        const Math::Point p3 = point(a[2]);
        Main({ { v, p1 }, { v, p3 } });
        // The sector reaches at most 10 units and never past the shorter arm: arms of 4 and 25
        // give a radius of 4. Task 10 is filled the short way whatever the flag says.
        const float r = std::min({ 10.0f, Length(p1 - v), Length(p3 - v) });
        FillSector(v, p1 - v, p3 - v, r, h.angle || task == 10);
        drawLabel(Midpoint(v + Math::Unit(p1 - v) * r, v + Math::Unit(p3 - v) * r));
        break;
    }
    case 5: {
        Math::Point f1, s1, f2, s2;
        if (!lineEnds(a[0], f1, s1) || !lineEnds(a[1], f2, s2))
            break;
        const Math::Point dl = Math::Point(Math::Unit(s1 - f1));
        const Math::Point dm = Math::Point(Math::Unit(s2 - f2));
        std::optional<Math::Point> x = IntersectLinesYZ(f1, s1, f2, s2);
        const auto outside = [&](const Math::Point& p) {
            return p.z > halfHeight || p.z < -halfHeight || p.y > halfWidth || p.y < -halfWidth;
        };
        bool shifted = false;
        Math::Point g2 = f2, t2 = s2;
        // If the lines are parallel or meet off the picture, the second line is moved so that its
        // midpoint falls on the first one's. Midpoints at (y, z) (10,0) and (50,30) give a shift
        // of (-40,-30). Parallel lines still do not cross after that, so the first midpoint serves
        // as the vertex.
        if (!x || outside(*x)) {
            const Math::Point shift = Midpoint(f1, s1) - Midpoint(f2, s2);
            g2 = f2 + Math::Point(0.0f, shift.y, shift.z);
            t2 = s2 + Math::Point(0.0f, shift.y, shift.z);
            shifted = true;
            x = IntersectLinesYZ(f1, s1, g2, t2);
        }
        const Math::Point vertex = x.value_or(Midpoint(f1, s1));
        const float r = std::min({ 10.0f, Length(s1 - f1), Length(s2 - f2) });
        // Reversing the second direction turns the angle into its supplement, for example 30
        // degrees into 150, so the sector can be filled the short way in both cases.
        const Math::Point second = h.angle ? dm : dm * -1.0f;
        FillSector(vertex, dl, second, r, true);
        drawLabel(Midpoint(vertex + dl * r, vertex + second * r));
        if (shifted) {
            // The moved copy is drawn as a main line, and dotted links tie its ends to the
            // original.
            Main({ { g2, t2 } });
            Dotted({ { f2, g2 }, { s2, t2 } });
        } else {
            std::vector<std::array<Math::Point, 2>> extensions;
            for (const auto& ends : { std::array<Math::Point, 2> { f1, s1 }, std::array<Math::Point, 2> { f2, s2 } }) {
                float along = 0.0f;
                // Foot is called for along alone, which tells whether the vertex lies beyond an
                // end. A line that already contains the vertex gets no extension.
                Foot(vertex, ends[0], ends[1], along);
                if (along > 1.0f)
                    extensions.push_back({ ends[1], vertex });
                else if (along < 0.0f)
                    extensions.push_back({ ends[0], vertex });
            }
            Main(extensions);
        }
        break;
    }
    case 6:
    case 9: {
        // Task 6 stores two points and then the line, task 9 the line and then two points.
        const int lineArg = task == 6 ? a[2] : a[0];
        const Math::Point p1 = point(task == 6 ? a[0] : a[1]);
        const Math::Point p2 = point(task == 6 ? a[1] : a[2]);
        Math::Point f, s;
        if (!lineEnds(lineArg, f, s))
            break;
        const Math::Point d = f - s;
        // Unit normal of the line in the picture plane. The signed distances along it put points
        // on opposite sides at opposite signs.
        const Math::Point k = Math::Point(Math::Unit(Math::Point(0.0f, -d.z, d.y)));
        const float s1 = DotYZ(p1 - f, k);
        const float s2 = DotYZ(p2 - f, k);
        const Math::Point h1 = p1 - k * s1;
        const Math::Point h2 = p2 - k * s2;
        // Both ends sit at the mean distance, so the drawn segment runs parallel to the line and
        // its length is the distance between the two feet. Distances of 4 and 10 place it at 7,
        // with dotted links of 3 to each point.
        const Math::Point t = h1 + k * ((s1 + s2) / 2.0f);
        const Math::Point u = h2 + k * ((s1 + s2) / 2.0f);
        drawLabel(Midpoint(t, u));
        Main({ { t, u } });
        std::vector<std::array<Math::Point, 2>> dotted { { p1, t }, { p2, u } };
        // For this pair of points in this analysis, a further dotted link runs to each from the
        // point named by its second argument. A failed lookup just leaves that link out.
        if (task == 9 && m_name == L"SWIP" && a[1] == 33 && a[2] == 32) {
            const CephalometryPoint* q33 = FindPointById(33);
            const CephalometryPoint* q32 = FindPointById(32);
            const CephalometryPoint* r33 = q33 ? FindPointById(q33->arguments[1]) : nullptr;
            const CephalometryPoint* r32 = q32 ? FindPointById(q32->arguments[1]) : nullptr;
            if (r33)
                dotted.push_back({ r33->position, p1 });
            if (r32)
                dotted.push_back({ r32->position, p2 });
        }
        Dotted(dotted);
        break;
    }
    case 8:
    case 12: {
        const Math::Point p[4] = { point(a[0]), point(a[1]), point(a[2]), point(a[3]) };
        // The label sits at the mean of the four points, between the two segments being compared.
        drawLabel((p[0] + p[1] + p[2] + p[3]) * 0.25f);
        Main({ { p[0], p[1] } });
        if (task == 8)
            Dashed(1, 1.0f, 0.0f, 1.0f, { { p[2], p[3] } });
        else
            Auxiliary({ { p[2], p[3] } });
        break;
    }
    default:
        break;
    }
    glDisable(GL_LINE_STIPPLE);
}

} // namespace Zelk::Cephalometry
