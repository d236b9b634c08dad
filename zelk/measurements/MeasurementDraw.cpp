// Drawing of measurements and symmetry points; GUI thread, with the view's context
// current and the caller's matrix loaded.
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/math/Color.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/measurements/Symetry.h"

#include <QtGui/qopengl.h>

namespace Zelk::Measurements {

namespace {

// Must be called between glBegin and glEnd, as each call adds one vertex to the open batch.
void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

} // namespace

// Neighbouring points are joined only when both are defined, so a gap breaks the line: with points
// 0, 1 and 3 defined, the segment 0-1 is drawn and point 3 stands alone.
void Measurement::Paint(bool selected) const
{
    if (!IsVisible() || IsSkipped())
        return;
    const Math::Color& color = GetColor();
    const std::vector<MeasurementPoint>& points = GetPoints();
    // Selection shows in brightness as well as size: a colour component of 0.8 is drawn as 0.6
    // until the measurement is selected.
    const float boost = selected ? 1.0f : 0.75f;
    glColor4f(color.r * boost, color.g * boost, color.b * boost, 1.0f);
    // Width and point size have to be set before glBegin; OpenGL rejects these calls inside a
    // batch.
    glLineWidth(selected ? 3.0f : 1.0f);
    glPointSize(selected ? 7.0f : 5.0f);
    glBegin(GL_LINES);
    // Starting at 1 keeps i - 1 in range and draws no segment for an empty or one-point list.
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

// Works in stages: the axis points are drawn in every case, the symmetry line needs the symmetry
// plane, and the transverse line and the perpendiculars need both planes.
void Symetry::Paint() const
{
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const auto colour = [&settings](int index, float alpha) {
        const Math::Color c = settings.GetColor(index);
        glColor4f(c.r, c.g, c.b, alpha);
    };
    const auto line = [](const Math::Point& a, const Math::Point& b) {
        glBegin(GL_LINES);
        Vertex(a);
        Vertex(b);
        glEnd();
    };
    const auto point = [](const Math::Point& p) {
        glBegin(GL_POINTS);
        Vertex(p);
        glEnd();
    };
    // Without the depth test the lines stay visible over objects already drawn. The end of the
    // method switches it on whatever its state was before.
    glDisable(GL_DEPTH_TEST);
    glLineWidth(static_cast<float>(settings.GetThickness(8)));
    glPointSize(4.0f);
    colour(8, 1.0f);
    for (const Math::GeometryObjectPoint& p : axisPoints)
        point(GetWorldPosition(p));
    Math::Plane s;
    if (GetSymmetryPlane(s)) {
        // Dropping z puts both axis lines on the plane z = 0, where the feet of the perpendiculars
        // also lie.
        const auto flat = [](const Math::Point& p) { return Math::Point(p.x, p.y, 0.0f); };
        Math::Point a = flat(GetWorldPosition(axisPoints[0]));
        Math::Point b = flat(GetWorldPosition(axisPoints[1]));
        if (scene)
            scene->ExtendLineToBoundingBox(a, b);
        line(a, b);
        Math::Plane t;
        if (GetTransversePlane(t)) {
            const Math::Point a2 = GetWorldPosition(axisPoints[2]);
            Math::Point c = flat(a2);
            // Projecting the third axis point onto s gives a line at right angles to s. With s at
            // x = 0 and a2 = (12, 30, 5), c is (12, 30, 0) and d is (0, 30, 0).
            Math::Point d = flat(s.ProjectPoint(a2));
            if (scene)
                scene->ExtendLineToBoundingBox(c, d);
            line(c, d);
            const Math::Plane h = [] {
                Math::Plane plane;
                plane.SetByPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(0.0f, 0.0f, 1.0f));
                return plane;
            }();
            // With s at x = 0, t at y = 30 and w = (10, 20, 6), the foot is (10, 20, 0) and its
            // lines run to (0, 20, 0) and (10, 30, 0).
            const auto perpendiculars = [&](const Math::Point& w, int colourIndex, bool current) {
                const Math::Point foot = h.ProjectPoint(w);
                // The current pair is one unit wider only while the other pairs are shown too.
                glLineWidth(static_cast<float>(settings.GetThickness(colourIndex) + (parameters.showAll && current ? 1 : 0)));
                colour(colourIndex, 1.0f);
                point(w);
                point(foot);
                line(foot, s.ProjectPoint(foot));
                line(foot, t.ProjectPoint(foot));
                colour(colourIndex, 0.5f);
                line(foot, w);
            };
            // Colours 9 to 12: maxilla first and second side, mandible first and second side.
            const int base = parameters.mandible ? 11 : 9;
            if (parameters.freeMode) {
                const std::vector<Math::GeometryObjectPoint>& list = GetActivePoints();
                for (std::size_t k = 0; k < list.size(); ++k) {
                    // Consecutive points form a pair: k = 4 and k = 5 both belong to pair 2, the
                    // even one taking the first side's colour.
                    const bool current = static_cast<int>(k / 2) == parameters.currentPair;
                    if ((current || parameters.showAll) && IsPointVisible(list[k]))
                        perpendiculars(GetWorldPosition(list[k]), base + static_cast<int>(k % 2), current);
                }
            } else {
                for (int i = 0; i < kToothPositions; ++i) {
                    const bool current = i == parameters.currentPair;
                    if (!current && !parameters.showAll)
                        continue;
                    for (bool secondSide : { false, true }) {
                        Math::Point midpoint;
                        Math::Vector direction;
                        // A side without a reference is skipped alone; the other side of the same
                        // position is still drawn.
                        if (GetToothReference(i, secondSide, midpoint, direction))
                            perpendiculars(midpoint, base + (secondSide ? 1 : 0), current);
                    }
                }
            }
        }
    }
    glEnable(GL_DEPTH_TEST);
    glLineWidth(1.0f);
}

} // namespace Zelk::Measurements
