#pragma once

#include "zelk/math/Point.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Zelk::OpenGL {

// A solid marker sphere at a point, in the current colour; its faces point inwards so that the
// lighting of the markers stays the same seen from any side.
inline void DrawSphere(const Math::Point& at, double radius)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, 16, 16);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

} // namespace Zelk::OpenGL
