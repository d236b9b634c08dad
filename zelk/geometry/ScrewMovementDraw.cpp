/*
 * Sends the point and segment lists to the GL context current at the call, in immediate mode. Both
 * passes send the same vertices; afterwards the depth test is left on, and point size, line width
 * and colour keep the last values set here.
 */
#include "zelk/geometry/ScrewMovementDraw.h"

#include <GL/gl.h>

#include <cstddef>

namespace Zelk::Geometry {

namespace {

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

void Segments(const std::vector<Math::Point>& ends)
{
    // A last point without a partner is dropped: five points give two segments.
    for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
        Vertex(ends[i]), Vertex(ends[i + 1]);
}

} // namespace

void DrawScrewMovementTraces(const std::vector<Math::Point>& red, const std::vector<Math::Point>& blue,
    const std::vector<Math::Point>& green, const std::vector<Math::Point>& yellow)
{
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        glPointSize(3.0f);
        glBegin(GL_POINTS);
        glColor3f(1.0f, 0.0f, 0.0f);
        for (const Math::Point& p : red)
            Vertex(p);
        glColor3f(0.0f, 0.0f, 1.0f);
        for (const Math::Point& p : blue)
            Vertex(p);
        glEnd();
        glLineWidth(2.0f);
        glBegin(GL_LINES);
        glColor3f(0.0f, 1.0f, 0.0f);
        Segments(green);
        glColor3f(1.0f, 1.0f, 0.0f);
        Segments(yellow);
        glEnd();
    }
}

} // namespace Zelk::Geometry
