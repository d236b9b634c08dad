/*
 * Places text labels in the scene and draws the occlusion histogram. PaintText moves the
 * model-view origin to the labelled point, lets GetTextAnchor shift it in eye space, projects the
 * result and passes it to DrawText. The histogram works in pixel coordinates instead and labels
 * its axes through DrawTextAtPixel. Both take their base font size from the application font.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/GLMatrix.h"

#include <QFont>
#include <QGuiApplication>

#include <GL/gl.h>

#include <cwchar>

namespace Zelk::Geometry {

namespace {

// Qt reports a point size of -1 when the font was sized in pixels, so 9 stands in for sizes that
// are not positive.
float ApplicationPointSize()
{
    const float size = static_cast<float>(QGuiApplication::font().pointSizeF());
    return size > 0.0f ? size : 9.0f;
}

} // namespace

// Shifts the transformed origin left by 0.01 per character, down by a drop and back by 0.1. With
// placement 1 the drop follows the scale of the matrix, as translation cancels in the difference
// of the two points. For an identity matrix, 3 characters and placement 1, the span is about
// 1.386, so the anchor is about (-0.03, -1.436, -0.1); another placement gives y = -0.02.
Math::Point Geometry::GetTextAnchor(const Math::Matrix& modelView, std::size_t length, int placement)
{
    const Math::Point origin = Math::Point(0.0f, 0.0f, 0.0f) * modelView;
    const Math::Point corner = Math::Point(0.8f, 0.8f, 0.8f) * modelView;
    const Math::Vector span(corner.x - origin.x, corner.y - origin.y, corner.z - origin.z);
    const auto s = static_cast<float>(span.Length());
    const float drop = placement == 1 ? s + 0.05f : 0.02f;
    return Math::Point(origin.x - 0.01f * static_cast<float>(length), origin.y - drop, origin.z - 0.1f);
}

void Geometry::PaintText(const Math::Point& at, const wchar_t* text, int colour, int placement, float scale)
{
    if (!text)
        return;
    // With blending enabled this multiplies the source by one minus the background, so white comes
    // out as the inverse of what lies behind it.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ZERO);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The translation must come before the model-view matrix is read, since the anchor is computed
    // from that matrix's origin.
    glTranslatef(at.x, at.y, at.z);
    const Math::Matrix projection = OpenGL::ReadGLMatrix(GL_PROJECTION_MATRIX);
    const Math::Matrix modelView = OpenGL::ReadGLMatrix(GL_MODELVIEW_MATRIX);
    const std::size_t length = std::wcslen(text);
    const Math::Point ndc = GetTextAnchor(modelView, length, placement) * projection;
    float pointSize = ApplicationPointSize();
    // A scale of zero, as the numbered labels pass, keeps the application size.
    if (scale > static_cast<float>(Math::kEpsilonD))
        pointSize *= scale;
    DrawText(ndc.x, ndc.y, std::wstring(text, length), colour, pointSize);
    glPopMatrix();
    // This sets ordinary alpha blending whatever was set before the call, so a caller with another
    // blend function must set it again.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void Geometry::PaintOcclusionHistogram(int x, int y)
{
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const std::array<int, 200>& h = m_occlusionHistogram;
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    // Each segment joins bin i to bin i + 1, so 200 bins give 199 segments and the last one reads
    // h[199]. OpenGL keeps the current colour, so one set at bin 50 lasts until bin 70.
    for (int i = 0; i < 199; ++i) {
        // The legend: penetration blue, then black, then red through yellow per 0.2 mm.
        if (i == 0)
            gl->Color4f(0.0f, 0.0f, 1.0f, 1.0f);
        else if (i == 50)
            gl->Color4f(0.0f, 0.0f, 0.0f, 1.0f);
        else if (i == 70)
            gl->Color4f(223.0f / 255.0f, 0.0f, 25.0f / 255.0f, 1.0f);
        else if (i == 90)
            gl->Color4f(233.0f / 255.0f, 68.0f / 255.0f, 9.0f / 255.0f, 1.0f);
        else if (i == 110)
            gl->Color4f(247.0f / 255.0f, 163.0f / 255.0f, 0.0f, 1.0f);
        else if (i == 130)
            gl->Color4f(1.0f, 234.0f / 255.0f, 0.0f, 1.0f);
        else if (i == 150)
            gl->Color4f(1.0f, 1.0f, 73.0f / 255.0f, 1.0f);
        else if (i == 170)
            gl->Color4f(1.0f, 1.0f, 178.0f / 255.0f, 1.0f);
        glVertex2i(x + i, y + h[i] / 2);
        glVertex2i(x + i + 1, y + h[i + 1] / 2);
    }
    glEnd();

    glLineWidth(1.0f);
    gl->Color4f(1.0f, 1.0f, 1.0f, 1.0f);
    // Each row is one segment. The first three form the baseline and its arrowhead, the next three
    // the upright and its arrowhead, the rest are ticks. One pixel is one bin of 0.01 mm, so the
    // upright at x + 50 marks -0.5 + 50 * 0.01 = 0 mm.
    const int lines[][4] = {
        { x - 10, y, x + 220, y },
        { x + 217, y + 3, x + 220, y },
        { x + 220, y, x + 217, y - 3 },
        { x + 50, y - 15, x + 50, y + 120 },
        { x + 47, y + 116, x + 50, y + 120 },
        { x + 50, y + 120, x + 53, y + 116 },
        { x + 200, y - 3, x + 200, y + 3 },
        { x + 150, y - 3, x + 150, y + 3 },
        { x + 100, y - 3, x + 100, y + 3 },
        { x, y - 3, x, y + 3 },
        { x + 47, y + 50, x + 53, y + 50 },
        { x + 47, y + 100, x + 53, y + 100 },
    };
    glBegin(GL_LINES);
    for (const auto& line : lines) {
        glVertex2i(line[0], line[1]);
        glVertex2i(line[2], line[3]);
    }
    glEnd();

    const float size = ApplicationPointSize();
    DrawTextAtPixel(x - 12, y - 13, L"-0,5 mm", 0xFFFFFF, size);
    DrawTextAtPixel(x + 191, y - 13, L"1,5 mm", 0xFFFFFF, size);
    DrawTextAtPixel(x + 25, y + 96, L"100", 0xFFFFFF, size);
    DrawTextAtPixel(x + 30, y + 46, L"50", 0xFFFFFF, size);
}

} // namespace Zelk::Geometry
