/*
 * Draws one jaw of the arch at a time: the arch form as a line strip, the picked points as small
 * spheres and, when the scene supplies them, the tooth marks. RenderUpper and RenderLower pack
 * their jaw's lists and colour index into a JawStyle, and DrawBothPasses runs DrawJaw on it twice,
 * once faint and once in full. The spheres stand at the picked points, not the laid ones, and the
 * arch itself is not changed.
 */
#include "zelk/arches/GavartArch.h"

#include "zelk/arches/ArchToothMarks.h"
#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/opengl/Extensions.h"

#include <QtGui/qopengl.h>

#include <GL/glu.h>

namespace Zelk::Arches {

namespace {

constexpr float kMissingWidth = 0.01f;

// Points into the arch's own lists, so it must not outlive the render call that builds it.
// lineColour indexes both the colour and the line thickness in the settings.
struct JawStyle {
    int lineColour;
    const std::vector<Math::Point>* line;
    const std::vector<Math::Point>* picked[2];
    // The upper jaw ignores a lone last point of an odd list; the lower draws it.
    bool drawLonePoint;
};

// One count serves as slices and stacks, so 3 gives a coarse, angular body and 10 a rounder one.
void DrawSphere(GLUquadric* quadric, const Math::Point& at, double radius, int slices)
{
    glPushMatrix();
    glTranslatef(at.x, at.y, at.z);
    gluSphere(quadric, radius, slices, slices);
    glPopMatrix();
}

void DrawJaw(const JawStyle& jaw, float alpha)
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    glDisable(GL_LIGHTING);
    const Math::Color lineColour = settings.GetColor(jaw.lineColour);
    gl->Color4f(lineColour.r, lineColour.g, lineColour.b, alpha);
    glLineWidth(static_cast<GLfloat>(settings.GetThickness(jaw.lineColour)));
    if (!jaw.line->empty()) {
        glBegin(GL_LINE_STRIP);
        for (const Math::Point& p : *jaw.line)
            glVertex3f(p.x, p.y, p.z);
        glEnd();
    }
    glEnable(GL_LIGHTING);
    GLUquadric* quadric = gluNewQuadric();
    if (quadric) {
        gluQuadricOrientation(quadric, GLU_INSIDE);
        const Math::Color pointColour = settings.GetColor(25);
        const Math::Color markedColour = settings.GetColor(26);
        for (const std::vector<Math::Point>* list : jaw.picked) {
            const std::size_t count = list->size();
            for (std::size_t k = 0; 2 * k < count; ++k) {
                const Math::Point& first = (*list)[2 * k];
                const bool hasSecond = 2 * k + 1 < count;
                if (!hasSecond && !jaw.drawLonePoint)
                    break;
                if (hasSecond && first.Distance((*list)[2 * k + 1]) < kMissingWidth)
                    continue;
                // k counts pairs from 0, so these are the third and sixth teeth from the midline:
                // 23 and 26 in pointLists[1], whose points are 4, 5 and 10, 11.
                const bool marked = k == 2 || k == 5;
                const Math::Color& colour = marked ? markedColour : pointColour;
                gl->Color4f(colour.r, colour.g, colour.b, alpha);
                if (marked)
                    DrawSphere(quadric, first, 0.45, 3);
                else
                    DrawSphere(quadric, first, 0.35, 10);
                if (!hasSecond)
                    continue;
                const Math::Point& second = (*list)[2 * k + 1];
                // Where the next pair starts within 0.01 of this point, the sphere is left out, so
                // a contact between neighbours does not get two.
                const bool touchesNext
                    = 2 * k + 2 < count && second.Distance((*list)[2 * k + 2]) < kMissingWidth;
                if (!touchesNext)
                    DrawSphere(quadric, second, 0.35, 10);
            }
        }
        gluDeleteQuadric(quadric);
    }
    glLineWidth(1.0f);
}

// Hidden parts faint first, then what is in front in full.
void DrawBothPasses(const JawStyle& jaw, const ArchToothTable& table, const ArchToothMarks* marks)
{
    glDisable(GL_DEPTH_TEST);
    DrawJaw(jaw, 0.3f);
    if (marks)
        DrawToothMarks(table, *marks, 0.4f);
    glEnable(GL_DEPTH_TEST);
    DrawJaw(jaw, 1.0f);
    if (marks)
        DrawToothMarks(table, *marks, 1.0f);
}

} // namespace

void GavartArch::RenderUpper() const
{
    DrawBothPasses({ 23, &upperPoints, { &pointLists[0], &pointLists[1] }, false }, upperTable, toothMarks);
}

void GavartArch::RenderLower() const
{
    DrawBothPasses({ 24, &lowerPoints, { &pointLists[2], &pointLists[3] }, true }, lowerTable, toothMarks);
}

} // namespace Zelk::Arches
