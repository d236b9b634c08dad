// Drawing of the scene's measurements: each shows faintly through the model and solidly where
// nothing hides it. GUI thread, with the view's context current and the scene's matrix loaded.
#include "zelk/geometry/GeometryMeasurementEdits.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryMeasurements.h"
#include "zelk/measurements/DrawEndSquares.h"
#include "zelk/measurements/PointToLineMeasurement.h"
#include "zelk/measurements/PointToPTPMeasurement.h"

#include <QtGui/qopengl.h>

#include <algorithm>
#include <vector>

namespace Zelk::Geometry::GeometryMeasurements {

namespace {

using Type = Measurements::Measurement::Type;
using Segment = std::pair<Math::Point, Math::Point>;

constexpr int kMeasurementColor = 6;
constexpr int kActiveMeasurementColor = 7;
constexpr int kMeasurementThickness = 6;
constexpr float kPlainPointSize = 4.0f;
constexpr float kPlainAlpha = 0.5f;
constexpr float kPointToLineSquareHalfSide = 5.0f;

struct Style {
    Color color;
    float width = 1.0f;
    float thinWidth = 1.0f;
};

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
        const Math::Matrix matrix = scene.GetGeometryObjectMatrixAndVisibility(p.point.objectType, visible);
        world.push_back(p.point.position * matrix);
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
    const bool projecting = m.IsProjected() && role && GetCustomPlanePlane(scene, *role, plane);

    std::vector<Segment> lines;
    std::vector<Math::Point> points;
    if (p[0].defined && p[1].defined)
        lines.emplace_back(a, b);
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
    if (active && p[0].defined && p[1].defined) {
        SetColor(style.color, settings.GetGeneral().measureementOpacity);
        if (settings.GetGeneral().displayPlanesAtTheEndOfTheMeasurements && settings.GetGeneral().measureementPlaneSize > 0.0f)
            Measurements::DrawEndSquares(a, b, true, true, settings.GetGeneral().measureementPlaneSize);
    }
}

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
    if (!m.GetPoints()[0].defined || !GetVisiblePoints(scene, m, world))
        return;
    const Style style = GetStyle(active);
    const Math::Point s = world[0];
    DrawTwice(style, kPlainAlpha, {}, { s }, style.color, kPlainPointSize);
    // The right triangle whose horizontal side is the measured distance, solid only.
    const auto& table = scene.GetToothMeasurements();
    const auto found = table.find(m.GetReferenceId());
    if (found == table.end() || !found->second)
        return;
    Math::Point p;
    Math::Point q;
    if (found->second->GetMeasurementType() != Type::PointToPoint || !GetPointPosition(scene, *found->second, 0, p)
        || !GetPointPosition(scene, *found->second, 1, q))
        return;
    const Math::Point f = Measurements::PointToLineMeasurement::GetFootOnLine(s, p, q);
    const Math::Point t(f.x, f.y, s.z);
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

} // namespace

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
    default:
        measurement.Paint(active);
        return;
    }
    glLineWidth(1.0f);
}

} // namespace Zelk::Geometry::GeometryMeasurements
