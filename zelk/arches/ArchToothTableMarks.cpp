// The marks of the bracketed teeth along an arch: drawn as small balls and picked on screen.
#include "zelk/arches/ArchToothTable.h"

#include "zelk/arches/ArchScene.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/opengl/Extensions.h"

#include <QtGui/qopengl.h>

#include <GL/glu.h>

namespace Zelk::Arches {

namespace {

constexpr float kMarkPickDistance = 0.02f;
constexpr double kMarkRadius = 0.25;
constexpr int kMarkSlices = 16;

// The id after toothId within its quadrant; false at the quadrant's end.
bool StepToothId(int& toothId)
{
    if (toothId < 0 || toothId > 30 || toothId % 8 == 7)
        return false;
    ++toothId;
    return true;
}

} // namespace

void ArchToothTable::ForEachToothId(const std::function<bool(int)>& visit) const
{
    for (int start : { FirstSideStart, SecondSideStart }) {
        int id = start;
        if (id < 0 || id > 31)
            continue;
        do
            if (!visit(id))
                return;
        while (StepToothId(id));
    }
}

void ArchToothTable::DrawToothMarks(const ArchScene* scene, float alpha) const
{
    if (!scene)
        return;
    GLUquadric* quadric = nullptr;
    ForEachToothId([&](int id) {
        Math::Point mark;
        int type = -1;
        if (!scene->GetToothMark(id, mark, type))
            return true;
        if (!quadric) {
            quadric = gluNewQuadric();
            if (!quadric)
                return false;
            gluQuadricOrientation(quadric, GLU_INSIDE);
            glEnable(GL_LIGHTING);
            OpenGL::Extensions::GetInstance()->Color4f(0.0f, 0.0f, 1.0f, alpha);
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

int ArchToothTable::FindToothMarkAt(const ArchScene* scene, float x, float y, const Math::Matrix& matrix) const
{
    if (!scene)
        return -1;
    const Math::Point q(x, y, 0.0f);
    int found = -1;
    ForEachToothId([&](int id) {
        Math::Point mark;
        int type = -1;
        if (!scene->GetToothMark(id, mark, type))
            return true;
        Math::Point onScreen = mark * matrix;
        onScreen.z = 0.0f;
        if (onScreen.Distance(q) < kMarkPickDistance) {
            found = type;
            return false;
        }
        return true;
    });
    return found;
}

} // namespace Zelk::Arches
