#pragma once

#include "zelk/math/Matrix.h"

#include <GL/gl.h>

namespace Zelk::OpenGL {

// The current GL matrix of the given kind (GL_MODELVIEW_MATRIX, GL_PROJECTION_MATRIX).
inline Math::Matrix ReadGLMatrix(GLenum which)
{
    Math::Matrix m;
    glGetDoublev(which, m.m);
    return m;
}

} // namespace Zelk::OpenGL
