#include "zelk/cephalometry/Cephalometry.h"

#include "zelk/cephalometry/CephalometryEvaluation.h"
#include "zelk/math/Matrix.h"

#include <QtGui/qopengl.h>

namespace Zelk::Cephalometry {

namespace {

// Points lie on the picture plane x = 0; lift them a little towards the viewer so the picture
// does not hide them.
constexpr float kLift = 0.05f;
constexpr float kCross = 1.0f;

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x + kLift, p.y, p.z);
}

void Colour(const int (&rgb)[3], bool second)
{
    const float scale = second ? 0.5f : 1.0f;
    glColor4f(rgb[0] / 255.0f * scale, rgb[1] / 255.0f * scale, rgb[2] / 255.0f * scale, 1.0f);
}

} // namespace

void Cephalometry::Paint(const Math::Matrix& global, bool second, bool showLines, bool showPoints,
    bool showContours, bool, bool) const
{
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glPushMatrix();
    glMultMatrixd(global.Data());
    // Derived points and constructed lines are worked out once for the whole picture.
    CephalometryEvaluation evaluation(*this);

    if (showLines) {
        glBegin(GL_LINES);
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const CephalometryLine& line = m_lines[i];
            const CephalometryPoint* a = FindPointById(line.firstPointId);
            const CephalometryPoint* b = FindPointById(line.secondPointId);
            Math::Point from, to;
            if (!line.shown || !a || !b || !a->placed || !b->placed
                || !evaluation.LineEnds(static_cast<int>(i), false, from, to))
                continue;
            Colour(line.colour, second);
            Vertex(from);
            Vertex(to);
        }
        glEnd();
        glColor4f(1.0f, 1.0f, 0.0f, 1.0f);
        glBegin(GL_LINES);
        for (const CephalometryHelpLine& line : m_helpLines)
            if (line.endSet[0] && line.endSet[1]) {
                Vertex(line.ends[0]);
                Vertex(line.ends[1]);
            }
        glEnd();
    }
    if (showContours) {
        glColor4f(1.0f, 0.5f, 0.0f, 1.0f);
        for (const CephalometryContour& contour : m_contours) {
            glBegin(GL_LINE_STRIP);
            for (const Math::GeometryObjectPoint& point : contour.points)
                Vertex(point.position * contour.matrix);
            glEnd();
        }
    }
    if (showPoints) {
        glBegin(GL_LINES);
        for (const CephalometryPoint& point : m_points) {
            if (!point.placed || !point.shown)
                continue;
            const std::optional<Math::Point> position
                = point.function == 0 && !point.toothPoint ? point.position : evaluation.PointPosition(point.id);
            if (!position)
                continue;
            Colour(point.colour, second);
            const Math::Point& p = *position;
            Vertex(Math::Point(p.x, p.y - kCross, p.z));
            Vertex(Math::Point(p.x, p.y + kCross, p.z));
            Vertex(Math::Point(p.x, p.y, p.z - kCross));
            Vertex(Math::Point(p.x, p.y, p.z + kCross));
        }
        glEnd();
    }
    glPopMatrix();
    glPopAttrib();
}

} // namespace Zelk::Cephalometry
