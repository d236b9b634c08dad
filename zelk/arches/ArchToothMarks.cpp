// The tooth marks of an arch's table: drawn on the screen and found under the mouse.
#include "zelk/arches/ArchToothMarks.h"

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/opengl/Extensions.h"

#include <QtGui/qopengl.h>

#include <GL/glu.h>

namespace Zelk::Arches {

namespace {

// A mark is found within this distance of the mouse, on the screen.
constexpr float kMarkReach = 0.02f;
constexpr double kMarkRadius = 0.25;
constexpr int kMarkSlices = 16;

} // namespace

void DrawToothMarks(const ArchToothTable& table, const ArchToothMarks& marks, float alpha)
{
    // The quadric and the colour are set up at the first mark, so a table without marks draws
    // nothing and leaves the GL state alone.
    GLUquadric* quadric = nullptr;
    table.ForEachToothId([&](int id) {
        Math::Point mark;
        int type = -1;
        if (!marks.GetToothMark(id, false, mark, type))
            return true;
        if (!quadric) {
            OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
            quadric = gl ? gluNewQuadric() : nullptr;
            if (!quadric)
                return false;
            gluQuadricOrientation(quadric, GLU_INSIDE);
            glEnable(GL_LIGHTING);
            gl->Color4f(0.0f, 0.0f, 1.0f, alpha);
        }
        glPushMatrix();
        glTranslatef(mark.x, mark.y, mark.z);
        gluSphere(quadric, kMarkRadius, kMarkSlices, kMarkSlices);
        glPopMatrix();
        return true;
    });
    if (quadric)
        gluDeleteQuadric(quadric);
}

int FindToothMarkAt(const ArchToothTable& table, const ArchToothMarks& marks, float x, float y, const Math::Matrix& m)
{
    const Math::Point cursor(x, y, 0.0f);
    int found = -1;
    table.ForEachToothId([&](int id) {
        Math::Point mark;
        int type = -1;
        if (!marks.GetToothMark(id, true, mark, type))
            return true;
        Math::Point onScreen = mark * m;
        onScreen.z = 0.0f;
        if (onScreen.Distance(cursor) < kMarkReach) {
            found = type;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace Zelk::Arches
