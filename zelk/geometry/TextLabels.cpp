#include "zelk/geometry/TextLabels.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/opengl/GLMatrix.h"

#include <QFont>
#include <QGuiApplication>
#include <QPointF>

#include <GL/gl.h>

#include <cwchar>

namespace Zelk::OpenGL {

namespace {

// The current projection x model-view applied to p, after the division by w.
Math::Point ProjectToDevice(const Math::Point& p)
{
    Math::Matrix m = ReadGLMatrix(GL_PROJECTION_MATRIX);
    m.Multiply(ReadGLMatrix(GL_MODELVIEW_MATRIX));
    return p * m;
}

// The device coordinates of a point, read under a translation to it.
QPointF ProjectAnchor(const Math::Point& p)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    const Math::Point device = ProjectToDevice(Math::Point(0, 0, 0));
    glPopMatrix();
    return QPointF(device.x, device.y);
}

} // namespace

void DrawTextAtPoint(const Math::Point& anchor, const wchar_t* text, int colour, Geometry::Geometry* scene)
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslatef(anchor.x, anchor.y, anchor.z);
    const Math::Matrix modelView = ReadGLMatrix(GL_MODELVIEW_MATRIX);
    Math::Matrix inverse = modelView;
    inverse.Invert();

    const Math::Point eye = Math::Point(0, 0, 0) * modelView;
    // The eye-space length of a fixed model-space step grows and shrinks with the zoom.
    const float scale = static_cast<float>(Math::Vector(Math::Point(0.8f, 0.8f, 0.8f) * modelView - eye).Length());
    const std::size_t length = text ? std::wcslen(text) : 0;
    // 0.02 per character, so half the width to the left; a little towards the viewer.
    const Math::Point labelEye(
        eye.x - 0.01f * static_cast<float>(length), eye.y - (scale + 0.05f), eye.z - 0.1f);
    const Math::Point label = labelEye * inverse;

    if (scene) {
        const Math::Point device = ProjectToDevice(label);
        scene->DrawText(device.x, device.y, text ? std::wstring(text) : std::wstring(), colour,
            static_cast<float>(QGuiApplication::font().pointSizeF()));
    }
    glPopMatrix();
}

void DrawTextBetweenPoints(const Math::Point& a, const Math::Point& b, const std::vector<std::wstring>& lines,
    int colour, Geometry::Geometry* scene, int size, int extra)
{
    if (!scene)
        return;
    const QPointF first = ProjectAnchor(a);
    const QPointF second = ProjectAnchor(b);
    // The overlay takes one text; its lines are separated by line breaks.
    std::wstring text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            text += L'\n';
        text += lines[i];
    }
    scene->DrawOverlay(first, second, text, colour, size, extra);
}

} // namespace Zelk::OpenGL
