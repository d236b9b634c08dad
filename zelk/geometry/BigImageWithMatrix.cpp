/*
 * Moves and draws a picture through one placement matrix. Translate records an undo step and then
 * shares the matrix update with TranslateUnrecorded, while Draw applies the same matrix to the
 * axes and to the picture.
 */
#include "zelk/geometry/BigImageWithMatrix.h"

#include "zelk/geometry/Axis.h"
#include "zelk/geometry/HistoryCommandBigImageWithMatrix.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

namespace Zelk::OpenGL {

void BigImageWithMatrix::Translate(float x, float y, float z)
{
    {
        // The inner scope ends the history step before the matrix changes.
        Geometry::HistoryStepScope scope(nullptr);
        History::HistorySet* set = scope.Get();
        set->AddCommand(new Geometry::HistoryCommandBigImageWithMatrix(set, this));
    }
    TranslateUnrecorded(x, y, z);
}

void BigImageWithMatrix::TranslateUnrecorded(float x, float y, float z)
{
    Math::Matrix moved;
    moved.Translate(x, y, z);
    moved.Multiply(m_matrix);
    m_matrix = moved;
}

void BigImageWithMatrix::DrawAxes() const
{
    const Geometry::Axis* axes[3]
        = { Geometry::Axis::GetSagittal(), Geometry::Axis::GetCoronal(), Geometry::Axis::GetAxial() };
    const Math::Point tips[3]
        = { Math::Point(kAxisLength, 0, 0), Math::Point(0, kAxisLength, 0), Math::Point(0, 0, kAxisLength) };
    const Extensions* gl = Extensions::GetInstance();
    // The points are multiplied by the placement here, so the axes are drawn outside the pushed
    // matrix, which would apply it twice. With m_position at 0 and a placement of +5 along x, the
    // first axis runs from x = 5 to x = 25.
    const Math::Point origin = m_position * m_matrix;
    glBegin(GL_LINES);
    for (int i = 0; i < 3; ++i) {
        axes[i]->SetGLColor(*gl, 1.0f);
        const Math::Point tip = (m_position + tips[i]) * m_matrix;
        glVertex3f(origin.x, origin.y, origin.z);
        glVertex3f(tip.x, tip.y, tip.z);
    }
    glEnd();
}

void BigImageWithMatrix::Draw(float x, float y, float z, float angleX, bool linear)
{
    glDisable(GL_LIGHTING);
    DrawAxes();
    glEnable(GL_LIGHTING);
    glPushMatrix();
    glMultMatrixd(m_matrix.Data());
    Extensions::GetInstance()->Color4f(1.0f, 1.0f, 1.0f, 0.6f);
    // The class name is needed: the override calls Draw and would recurse without end.
    BigImage::DrawInPlaneYZ(x, y, z, angleX, linear);
    glPopMatrix();
}

} // namespace Zelk::OpenGL
