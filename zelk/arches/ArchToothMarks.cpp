// The tooth marks of an arch's table: drawn on the screen and found under the mouse.
#include "zelk/arches/ArchToothMarks.h"

#include "zelk/arches/ArchCurve.h"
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

// Calls visit with every tooth id of the first side, then of the second, until it answers true.
template <class Visit>
void ForEachToothId(const ArchToothTable& table, Visit visit)
{
    for (std::int32_t start : { table.FirstSideStart, table.SecondSideStart }) {
        int id = start;
        do {
            if (visit(id))
                return;
        } while (ArchCurve::NextToothId(id));
    }
}

} // namespace

void DrawToothMarks(const ArchToothTable& table, const ArchToothMarks& marks, float alpha)
{
    OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    GLUquadric* quadric = gluNewQuadric();
    if (!gl || !quadric) {
        if (quadric)
            gluDeleteQuadric(quadric);
        return;
    }
    gluQuadricOrientation(quadric, GLU_INSIDE);
    glEnable(GL_LIGHTING);
    gl->Color4f(0.0f, 0.0f, 1.0f, alpha);
    ForEachToothId(table, [&](int id) {
        Math::Point mark;
        int type = -1;
        if (marks.GetToothMark(id, false, mark, type)) {
            glPushMatrix();
            glTranslatef(mark.x, mark.y, mark.z);
            gluSphere(quadric, 0.25, 16, 16);
            glPopMatrix();
        }
        return false;
    });
    gluDeleteQuadric(quadric);
}

int FindToothMarkAt(const ArchToothTable& table, const ArchToothMarks& marks, float x, float y, const Math::Matrix& m)
{
    const Math::Point cursor(x, y, 0.0f);
    int found = -1;
    ForEachToothId(table, [&](int id) {
        Math::Point mark;
        int type = -1;
        if (!marks.GetToothMark(id, true, mark, type))
            return false;
        Math::Point onScreen = mark * m;
        onScreen.z = 0.0f;
        if (onScreen.Distance(cursor) < kMarkReach) {
            found = type;
            return true;
        }
        return false;
    });
    return found;
}

} // namespace Zelk::Arches
