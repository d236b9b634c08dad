// Drawing of measurements and symmetry points; GUI thread, with the view's context
// current and the caller's matrix loaded.
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/Symetry.h"

#include <QtGui/qopengl.h>

namespace Zelk::Measurements {

namespace {

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void PaintPoints(const std::vector<Math::GeometryObjectPoint>& points)
{
    glBegin(GL_POINTS);
    for (const Math::GeometryObjectPoint& p : points)
        Vertex(p.position);
    glEnd();
}

} // namespace

void Measurement::Paint(bool selected) const
{
    if (!IsVisible() || IsSkipped())
        return;
    const Math::Color& color = GetColor();
    const std::vector<MeasurementPoint>& points = GetPoints();
    const float boost = selected ? 1.0f : 0.75f;
    glColor4f(color.r * boost, color.g * boost, color.b * boost, 1.0f);
    glLineWidth(selected ? 3.0f : 1.0f);
    glPointSize(selected ? 7.0f : 5.0f);
    glBegin(GL_LINES);
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i - 1].defined && points[i].defined) {
            Vertex(points[i - 1].point.position);
            Vertex(points[i].point.position);
        }
    glEnd();
    glBegin(GL_POINTS);
    for (const MeasurementPoint& p : points)
        if (p.defined)
            Vertex(p.point.position);
    glEnd();
    glLineWidth(1.0f);
}

void Symetry::Paint() const
{
    glPointSize(5.0f);
    glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
    if (axisPoints.size() >= 2) {
        glBegin(GL_LINE_STRIP);
        for (const Math::GeometryObjectPoint& p : axisPoints)
            Vertex(p.position);
        glEnd();
    }
    PaintPoints(axisPoints);
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    PaintPoints(upperJawPoints);
    glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
    PaintPoints(lowerJawPoints);
}

} // namespace Zelk::Measurements
