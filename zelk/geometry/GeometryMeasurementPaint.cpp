// Drawing of the scene's measurements: each shows faintly through the model and solidly where
// nothing hides it. GUI thread, with the view's context current and the scene's matrix loaded.
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/GeometryParameters.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/GeometryCustomPlanes.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/geometry/Grid.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/measurements/CustomPlane.h"
#include "zelk/measurements/DrawEndSquares.h"
#include "zelk/measurements/OverbiteMeasurement.h"
#include "zelk/measurements/OverjetMeasurement.h"
#include "zelk/measurements/PlaneToPlaneMeasurement.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"
#include "zelk/measurements/PointToPlaneMeasurement.h"

#include <QtGui/qopengl.h>

#include <algorithm>
#include <vector>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;
using Segment = std::pair<Math::Point, Math::Point>;

// An index into the settings' colors. kMeasurementThickness has the same value but indexes the
// thicknesses, so the two are independent.
constexpr int kMeasurementColor = 6;
constexpr int kActiveMeasurementColor = 7;
constexpr int kMeasurementThickness = 6;
constexpr float kPlainPointSize = 4.0f;
// Used by the drawings that do not take their faint opacity from the settings.
constexpr float kPlainAlpha = 0.5f;
constexpr float kPointToLineSquareHalfSide = 5.0f;

struct Style {
    Color color;
    float width = 1.0f;
    float thinWidth = 1.0f;
};

// The faint pass is one unit thinner than the solid one but never below 1: a width of 3 gives 2, a
// width of 1 stays 1.
Style GetStyle(bool active)
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    Style style;
    style.color = settings.GetColor(active ? kActiveMeasurementColor : kMeasurementColor);
    style.width = static_cast<float>(settings.GetThickness(kMeasurementThickness));
    style.thinWidth = std::max(style.width - 1.0f, 1.0f);
    return style;
}

void SetColor(const Color& c, float alpha)
{
    glColor4f(c.r, c.g, c.b, alpha);
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void DrawLines(const std::vector<Segment>& lines)
{
    if (lines.empty())
        return;
    glBegin(GL_LINES);
    for (const Segment& s : lines) {
        Vertex(s.first);
        Vertex(s.second);
    }
    glEnd();
}

// The size is set before glBegin because OpenGL does not accept glPointSize between glBegin and
// glEnd. An empty list leaves the current size as it was.
void DrawPoints(const std::vector<Math::Point>& points, float size)
{
    if (points.empty())
        return;
    glPointSize(size);
    glBegin(GL_POINTS);
    for (const Math::Point& p : points)
        Vertex(p);
    glEnd();
}

// The two passes: behind the model faint and thinner, then solid with the depth test.
void DrawTwice(const Style& style, float faintAlpha, const std::vector<Segment>& lines,
    const std::vector<Math::Point>& points, const Color& pointColor, float pointSize)
{
    // The faint pass has to come first, with the depth test off, so that the solid pass covers it
    // wherever the model does not hide the lines. On return the depth test is on, the width is
    // style.width and the color is pointColor at full opacity; some callers draw further lines
    // relying on that state.
    glLineWidth(style.thinWidth);
    glDisable(GL_DEPTH_TEST);
    SetColor(style.color, faintAlpha);
    DrawLines(lines);
    SetColor(pointColor, faintAlpha);
    DrawPoints(points, pointSize);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(style.width);
    SetColor(style.color, 1.0f);
    DrawLines(lines);
    SetColor(pointColor, 1.0f);
    DrawPoints(points, pointSize);
}

// World positions of the picked points; false when none of them lies on a visible object.
bool GetVisiblePoints(const Geometry& scene, const Measurements::Measurement& m, std::vector<Math::Point>& world)
{
    bool anyVisible = false;
    world.clear();
    for (const Measurements::MeasurementPoint& p : m.GetPoints()) {
        bool visible = false;
        const Math::Matrix matrix
            = ItemsOf(scene).GetGeometryObjectMatrixAndVisibility(p.point.objectType, visible);
        // Undefined points get an entry too, so world[i] always belongs to GetPoints()[i]. Callers
        // check the defined flag before they use a position.
        world.push_back(p.point.position * matrix);
        // One defined point on a visible object is enough to show the whole measurement, even when
        // its other points lie on hidden objects.
        anyVisible = anyVisible || (p.defined && visible);
    }
    return anyVisible;
}

void PaintPointToPoint(const Geometry& scene, const Measurements::Measurement& m, bool active)
{
    std::vector<Math::Point> world;
    if (!GetVisiblePoints(scene, m, world))
        return;
    const auto& p = m.GetPoints();
    const Math::Point a = world[0];
    Math::Point b = world[1];
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const Style style = GetStyle(active);
    Math::Plane plane;
    const Measurements::CustomPlane* role = GetProjectionPlane(scene, m.GetKind());
    // Three things must hold: the measurement asks for projection, its kind has a plane assigned,
    // and that plane can be worked out. Otherwise the measurement is drawn without its projection.
    const bool projecting = m.IsProjected() && role && GetCustomPlanePlane(scene, *role, plane);

    std::vector<Segment> lines;
    std::vector<Math::Point> points;
    if (p[0].defined && p[1].defined)
        lines.emplace_back(a, b);
    // A point is drawn as soon as it is defined, so a half-finished measurement shows its first
    // point. When projecting, each point is also joined to its own image on the plane; the two
    // images are not joined to each other.
    for (int i = 0; i < 2; ++i) {
        if (!p[static_cast<std::size_t>(i)].defined)
            continue;
        points.push_back(world[static_cast<std::size_t>(i)]);
        if (projecting) {
            const Math::Point projected = plane.ProjectPoint(world[static_cast<std::size_t>(i)]);
            lines.emplace_back(world[static_cast<std::size_t>(i)], projected);
            points.push_back(projected);
        }
    }
    DrawTwice(style, settings.GetGeneral().measureementOpacity, lines, points, Color(0.0f, 0.0f, 0.0f, 1.0f),
        settings.GetGeneral().measureementDotSize);
    // DrawTwice has left the point color, black, as the current one, so the measurement's color is
    // set again for the squares. A size of zero in the settings turns them off, as does the
    // display option.
    if (active && p[0].defined && p[1].defined) {
        SetColor(style.color, settings.GetGeneral().measureementOpacity);
        if (settings.GetGeneral().displayPlanesAtTheEndOfTheMeasurements && settings.GetGeneral().measureementPlaneSize > 0.0f)
            Measurements::DrawEndSquares(a, b, true, true, settings.GetGeneral().measureementPlaneSize);
    }
}

// Points 0 and 1 span the line and point 2 is the one measured against it. The line appears once
// its two points are defined, the perpendicular only when all three are.
void PaintPointToLine(const Geometry& scene, const Measurements::Measurement& m, bool active)
{
    std::vector<Math::Point> world;
    if (!GetVisiblePoints(scene, m, world))
        return;
    const auto& p = m.GetPoints();
    const Style style = GetStyle(active);
    const bool complete = p[0].defined && p[1].defined && p[2].defined;
    std::vector<Segment> lines;
    std::vector<Math::Point> points;
    for (std::size_t i = 0; i < 3; ++i)
        if (p[i].defined)
            points.push_back(world[i]);
    if (complete) {
        // The foot is computed from world positions, so it stays right when the three points lie
        // on objects that were moved differently.
        const Math::Point foot = Measurements::PointToLineMeasurement::GetFootOnLine(world[2], world[0], world[1]);
        lines.emplace_back(world[2], foot);
        points.push_back(foot);
    }
    if (p[0].defined && p[1].defined)
        lines.emplace_back(world[0], world[1]);
    DrawTwice(style, kPlainAlpha, lines, points, style.color, kPlainPointSize);
    if (active && complete) {
        SetColor(style.color, kPlainAlpha);
        if (ApplicationSettings::ApplicationSettings::Instance().GetGeneral().displayPlanesAtTheEndOfTheMeasurements) {
            Math::Point to = world[1];
            Measurements::DrawEndSquares(world[0], to, true, true, kPointToLineSquareHalfSide);
        }
    }
}

void PaintPointToPTP(const Geometry& scene, const Measurements::PointToPTPMeasurement& m, bool active)
{
    std::vector<Math::Point> world;
    // The first point is tested before anything else because it is the only one this measurement
    // draws itself; the line it is measured to belongs to another measurement.
    if (!m.GetPoints()[0].defined || !GetVisiblePoints(scene, m, world))
        return;
    const Style style = GetStyle(active);
    const Math::Point s = world[0];
    DrawTwice(style, kPlainAlpha, {}, { s }, style.color, kPlainPointSize);
    // The right triangle whose horizontal side is the measured distance, solid only.
    const auto& table = MeasuringOf(scene).GetToothMeasurements();
    // The reference is held as an id, so the measurement it names may be gone. The point is then
    // still drawn, but without the triangle.
    const auto found = table.find(m.GetReferenceId());
    if (found == table.end() || !found->second)
        return;
    Math::Point p;
    Math::Point q;
    // Only a point-to-point measurement whose two positions can both be found gives a line to drop
    // the foot on.
    if (found->second->GetMeasurementType() != Type::PointToPoint || !GetPointPosition(scene, *found->second, 0, p)
        || !GetPointPosition(scene, *found->second, 1, q))
        return;
    const Math::Point f = Measurements::PointToLineMeasurement::GetFootOnLine(s, p, q);
    // Taking x and y from the foot and z from the point puts the right angle at t. With s = (0, 0,
    // 5) and f = (3, 4, 2), t is (3, 4, 5): the side from s to t is horizontal and 5 long, the
    // side from f to t vertical and 3 long.
    const Math::Point t(f.x, f.y, s.z);
    // Uses the state DrawTwice leaves behind: depth test on, full width, and the style's color at
    // full opacity, since that color was also passed for the points.
    DrawLines({ { s, f }, { s, t }, { f, t } });
}

void PaintReferencePoint(const Geometry& scene, const Measurements::Measurement& m, bool active)
{
    std::vector<Math::Point> world;
    if (!m.GetPoints()[0].defined || !GetVisiblePoints(scene, m, world))
        return;
    const Style style = GetStyle(active);
    DrawTwice(style, kPlainAlpha, {}, { world[0] }, style.color, kPlainPointSize);
}

// The plane a projected measurement of the kind is drawn onto; false when there is none.
bool GetProjection(const Geometry& scene, int kind, Math::Plane& plane)
{
    const Measurements::CustomPlane* role = GetProjectionPlane(scene, kind);
    return role && GetCustomPlanePlane(scene, *role, plane);
}

// Arms, the chord that marks the angle and the points, projected onto plane when one is given.
void AddAngleDrawing(const Measurements::Measurement& m, const Math::Point w[3], const Math::Plane* plane,
    std::vector<Segment>& lines, std::vector<Math::Point>& points)
{
    // Point 1 is the vertex; points 0 and 2 end the arms. The lists are appended to and not
    // cleared, so a caller that reuses them has to empty them itself.
    const auto& p = m.GetPoints();
    Math::Point q[3] = { w[0], w[1], w[2] };
    for (std::size_t i = 0; i < 3; ++i) {
        if (!p[i].defined)
            continue;
        points.push_back(w[i]);
        // The arms themselves stay between the unprojected points; a plane only adds a line and a
        // dot for the image of each defined point.
        if (plane) {
            q[i] = plane->ProjectPoint(w[i]);
            lines.emplace_back(w[i], q[i]);
            points.push_back(q[i]);
        }
    }
    if (p[0].defined && p[1].defined)
        lines.emplace_back(w[0], w[1]);
    if (p[1].defined && p[2].defined)
        lines.emplace_back(w[1], w[2]);
    if (p[0].defined && p[1].defined && p[2].defined) {
        // The chord cuts both arms at the same distance from the vertex, 3 at most and never
        // beyond the end of the shorter arm. Arms of 10 and 2 give a chord at distance 2, arms of
        // 10 and 8 one at distance 3.
        const float r = std::min({ 3.0f, w[0].Distance(w[1]), w[2].Distance(w[1]) });
        Math::Vector a(w[0] - w[1]);
        Math::Vector b(w[2] - w[1]);
        a.Normalize();
        b.Normalize();
        lines.emplace_back(w[1] + a * r, w[1] + b * r);
    }
}

void PaintAngle(const Geometry& scene, const Measurements::Measurement& m, bool active)
{
    std::vector<Math::Point> world;
    if (!GetVisiblePoints(scene, m, world))
        return;
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const float opacity = settings.GetGeneral().measureementOpacity;
    const float dot = settings.GetGeneral().measureementDotSize;
    Math::Plane plane;
    // The plane is looked up for kind 1 whatever kind the measurement itself carries.
    const bool projecting = m.IsProjected() && GetProjection(scene, 1, plane);
    std::vector<Segment> lines;
    std::vector<Math::Point> points;
    AddAngleDrawing(m, world.data(), projecting ? &plane : nullptr, lines, points);
    const Style style = GetStyle(active);
    DrawTwice(style, opacity, lines, points, style.color, dot);
    if (!RecordsOf(scene).IsGridShown())
        return;
    // The angle again on each shown grid plane, never highlighted.
    const Grid* grid = RecordsOf(const_cast<Geometry&>(scene)).GetGrid();
    const GridParameters& shown = grid->GetParameters();
    // Pairs each grid plane with the flag that shows it, so one loop serves all three and several
    // copies can appear together.
    const std::pair<bool, Math::Plane> grids[3] = { { shown.showXY, grid->GetPlaneXY() },
        { shown.showYZ, grid->GetPlaneYZ() }, { shown.showZX, grid->GetPlaneZX() } };
    for (const auto& g : grids) {
        if (!g.first)
            continue;
        // All three points are projected, defined or not, because AddAngleDrawing checks the
        // defined flags again and skips what is not placed yet.
        const Math::Point onGrid[3]
            = { g.second.ProjectPoint(world[0]), g.second.ProjectPoint(world[1]), g.second.ProjectPoint(world[2]) };
        // The lists still hold the previous drawing; without clearing them each grid plane would
        // draw the earlier ones again.
        lines.clear();
        points.clear();
        // The projection plane is applied here as well, so the copy on a grid plane gets its own
        // lines to that plane, starting from the grid.
        AddAngleDrawing(m, onGrid, projecting ? &plane : nullptr, lines, points);
        const Style plain = GetStyle(false);
        DrawTwice(plain, opacity, lines, points, plain.color, dot);
    }
}

// Overbite and overjet share this drawing and differ only in the axis. The measured length runs
// along it, from the third point to the level through the second; the first point is shown only as
// a dot.
void PaintIncisorOverlap(const Geometry& scene, const Measurements::Measurement& m, const Math::Vector& axis, bool active)
{
    std::vector<Math::Point> world;
    if (!GetVisiblePoints(scene, m, world))
        return;
    const auto& p = m.GetPoints();
    const Style style = GetStyle(active);
    Math::Plane level;
    // The level passes through the second point at right angles to the axis. With the axis (0, 0,
    // 1), a second point at z = 2 and a third at (1, 4, 5), the foot is (1, 4, 2) and the line
    // drawn is 3 long.
    level.SetByPointAndNormal(world[1], axis);
    const Math::Point foot = level.ProjectPoint(world[2]);
    // One faint pass over the model takes the place of DrawTwice here, so the depth test has to be
    // switched off and on again by hand; left off, whatever is drawn next would ignore depth.
    glLineWidth(style.width);
    glDisable(GL_DEPTH_TEST);
    SetColor(style.color, kPlainAlpha);
    std::vector<Math::Point> points;
    for (std::size_t i = 0; i < 2; ++i)
        if (p[i].defined)
            points.push_back(world[i]);
    if (p[2].defined) {
        DrawLines({ { world[2], foot } });
        points.push_back(world[2]);
        points.push_back(foot);
    }
    DrawPoints(points, kPlainPointSize);
    glEnable(GL_DEPTH_TEST);
    // The level of the second point, against which the third is measured.
    if (p[1].defined && active) {
        SetColor(style.color, kPlainAlpha);
        Math::Point level1 = world[1];
        Measurements::DrawEndSquares(world[1] + axis, level1, false, true, 20.0f);
    }
}

void PaintPointToPlane(const Geometry& scene, const Measurements::PointToPlaneMeasurement& m, bool active)
{
    const Measurements::MeasurementPoint& p = m.GetPoints()[0];
    if (!p.defined)
        return;
    bool visible = false;
    // Only the object that carries the point decides whether the measurement shows. Hiding the
    // plane does not hide it.
    const Math::Point w
        = p.point.position * ItemsOf(scene).GetGeometryObjectMatrixAndVisibility(p.point.objectType, visible);
    if (!visible)
        return;
    const Measurements::CustomPlaneRef& ref = m.GetPlane();
    // Has to run before ref.copy is read, so that the foot follows a plane moved since the last
    // drawing. When the plane has left the scene, the copy taken before its removal is what
    // remains to measure against.
    RefreshPlaneCopy(scene, ref);
    // Without a normal there is no direction to project along, so nothing is drawn, not even the
    // point.
    if (!Measurements::HasNormal(ref.copy))
        return;
    // A plane that still shows itself needs no square; a hidden or deleted one does.
    const bool square
        = !(ref.plane && MeasuringOf(scene).HasCustomPlane(ref.plane.get()) && ref.plane->visible);
    const Math::Point foot = ref.copy.ProjectPoint(w);
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const Style style = GetStyle(active);
    DrawTwice(style, settings.GetGeneral().measureementOpacity, { { w, foot } }, { w }, Color(0.0f, 0.0f, 0.0f, 1.0f),
        settings.GetGeneral().measureementDotSize);
    if (square) {
        SetColor(style.color, settings.GetGeneral().measureementOpacity);
        Math::Point at = foot;
        Measurements::DrawEndSquares(w, at, false, true, settings.GetGeneral().measureementPlaneSize);
    }
}

void PaintPlaneToPlane(const Geometry& scene, const Measurements::PlaneToPlaneMeasurement& m, bool active)
{
    // The drawing works from the copies, not from the planes themselves, so it goes on after
    // either plane has been deleted. Both need a normal, since the angle is formed from the two.
    const Math::Plane& a = m.GetPlaneA().copy;
    const Math::Plane& b = m.GetPlaneB().copy;
    if (!Measurements::HasNormal(a) || !Measurements::HasNormal(b))
        return;
    // A deleted plane no longer draws itself: the measurement shows its last form, cut from the
    // scene's box drawn in towards the origin.
    Math::BoundingBox box = ItemsOf(scene).GetSceneBoundingBox();
    box.Scale(0.1f);
    Math::Point corners[8];
    box.GetCorners(corners);
    Math::Point quadA[4], quadB[4];
    // Computed even when A draws itself, because the mark is placed at the middle of this quad.
    // B's quad is needed only for drawing and is therefore filled further down, when B is gone.
    GeometryCustomPlanes::GetPlaneQuad(corners, a, quadA);
    // A reference that still points to a plane is not proof that the scene has it, since the
    // reference is set independently of the scene's list. Hence the lookup as well as the null
    // test.
    const auto held = [&scene](const Measurements::CustomPlaneRef& ref) {
        return ref.plane && MeasuringOf(scene).HasCustomPlane(ref.plane.get());
    };
    if (!held(m.GetPlaneB())) {
        GeometryCustomPlanes::GetPlaneQuad(corners, b, quadB);
        GeometryCustomPlanes::DrawQuad(quadB);
    }
    if (!held(m.GetPlaneA()))
        GeometryCustomPlanes::DrawQuad(quadA);
    // The mark stands at the middle of A's quad.
    const Math::Point q = (quadA[0] + quadA[1] + quadA[2] + quadA[3]) * 0.25f;
    // Following B's normal from q gives the point of B nearest to q, so the first arm stands at
    // right angles to B.
    Math::Point s = b.IntersectLine(q, q + b.normal);
    // Nearly any distance is shown as it is, but an arm longer than 100 is replaced by one of 10
    // in the same direction: at distance 60 it ends on B, at distance 150 it stops 10 away from q.
    if (s.Distance(q) > 100.0f) {
        Math::Vector d(s - q);
        d.Normalize();
        s = q + d * 10.0f;
    }
    // The second arm follows A's normal for 10 units, on the side of A where s lies. Choosing that
    // side keeps the two arms within 90 degrees of each other, so the mark shows the smaller angle
    // between the planes: normals 150 degrees apart are drawn as 30.
    const Math::Point y = a.IsPointOnOrAbove(s, Math::kEpsilonD) ? q + a.normal * 10.0f : q - a.normal * 10.0f;
    Math::Vector toS(s - q);
    Math::Vector toY(y - q);
    toS.Normalize();
    toY.Normalize();
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const Style style = GetStyle(active);
    // The third line is the chord that marks the angle, 3 units along each arm from q.
    DrawTwice(style, settings.GetGeneral().measureementOpacity, { { q, s }, { q, y }, { q + toS * 3.0f, q + toY * 3.0f } },
        {}, style.color, 1.0f);
}

// Serves both the open segment and the area. Visibility of the objects under the points is not
// asked for, so the outline stays when they are hidden.
void PaintPolyline(const Geometry& scene, const Measurements::Measurement& m, bool active, bool area)
{
    const auto& p = m.GetPoints();
    if (p.empty())
        return;
    std::vector<Math::Point> world;
    world.reserve(p.size());
    // A point not yet defined has no object to be placed by, so its raw position fills the slot
    // and keeps the indices of world and p equal.
    for (const Measurements::MeasurementPoint& point : p)
        world.push_back(point.defined ? GetWorldPosition(scene, point.point) : point.point.position);
    Math::Plane plane;
    // An area shows its outline on the plane of its kind whenever there is one.
    const bool projecting = (area || m.IsProjected()) && GetProjection(scene, m.GetKind(), plane);
    std::vector<Segment> lines;
    std::vector<Math::Point> points;
    // A line needs both neighbors defined, so an undefined point leaves a gap and its neighbors
    // are not joined across it. Writing the bound as i + 1 also avoids subtracting from an
    // unsigned size.
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        if (p[i].defined && p[i + 1].defined)
            lines.emplace_back(world[i], world[i + 1]);
    for (std::size_t i = 0; i < p.size(); ++i) {
        if (!p[i].defined)
            continue;
        points.push_back(world[i]);
        if (projecting) {
            const Math::Point projected = plane.ProjectPoint(world[i]);
            lines.emplace_back(world[i], projected);
            points.push_back(projected);
        }
    }
    const Style style = GetStyle(active);
    const float faint = area ? kPlainAlpha : ApplicationSettings::ApplicationSettings::Instance().GetGeneral().measureementOpacity;
    DrawTwice(style, faint, lines, points, style.color, kPlainPointSize);
    // Closes the outline, in the solid pass only, with the state DrawTwice left. With two points
    // the closing edge would repeat the line between them, so at least three are needed: four
    // points give three lines and this fourth one.
    if (area && p.size() > 2)
        DrawLines({ { world.front(), world.back() } });
}

} // namespace

// The casts below are unchecked and rely on GetMeasurementType naming the real class. A type that
// gets its own painter needs a case here; until then it draws itself through the default branch.
void Paint(const Geometry& scene, const Measurements::Measurement& measurement, bool active)
{
    if (!measurement.IsVisible())
        return;
    switch (measurement.GetMeasurementType()) {
    case Type::PointToPoint:
        PaintPointToPoint(scene, measurement, active);
        break;
    case Type::PointToLine:
        PaintPointToLine(scene, measurement, active);
        break;
    case Type::PointToPTP:
        PaintPointToPTP(scene, static_cast<const Measurements::PointToPTPMeasurement&>(measurement), active);
        break;
    case Type::ReferencePoint:
        PaintReferencePoint(scene, measurement, active);
        break;
    case Type::Angle:
        PaintAngle(scene, measurement, active);
        break;
    case Type::Overbite:
        PaintIncisorOverlap(scene, measurement, Measurements::OverbiteMeasurement::GetAxis(), active);
        break;
    case Type::Overjet:
        PaintIncisorOverlap(scene, measurement, Measurements::OverjetMeasurement::GetAxis(), active);
        break;
    case Type::PointToPlane:
        PaintPointToPlane(scene, static_cast<const Measurements::PointToPlaneMeasurement&>(measurement), active);
        break;
    case Type::PlaneToPlane:
        PaintPlaneToPlane(scene, static_cast<const Measurements::PlaneToPlaneMeasurement&>(measurement), active);
        break;
    case Type::Segment:
    case Type::SegmentArea:
        PaintPolyline(scene, measurement, active, measurement.GetMeasurementType() == Type::SegmentArea);
        break;
    default:
        measurement.Paint(active);
        return;
    }
    // The painters leave the line width at the style's value, and OpenGL keeps it for whatever is
    // drawn afterwards, so it is put back to 1. Measurements that draw themselves return before
    // this.
    glLineWidth(1.0f);
}

} // namespace Zelk::Geometry::GeometryMeasurements
