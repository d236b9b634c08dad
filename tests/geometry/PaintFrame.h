#pragma once

#include <QColor>
#include <QOpenGLFramebufferObject>

#include <GL/gl.h>

#include <cstdlib>
#include <memory>
#include <string>

// A small offscreen frame for paint tests; the GL context must be current.
namespace PaintFrame {

constexpr int kSize = 64;

// Makes a kSize square target with depth; when it binds, fills the viewport with opaque black.
inline bool BindClearedFrame(std::unique_ptr<QOpenGLFramebufferObject>& fbo)
{
    fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, QOpenGLFramebufferObject::Depth);
    if (!fbo->bind())
        return false;
    glViewport(0, 0, kSize, kSize);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

// A light that shows each surface in its own colour, whichever way it faces.
inline void SetFlatLight()
{
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat white[4] = { 1, 1, 1, 1 }, black[4] = { 0, 0, 0, 1 };
    glLightfv(GL_LIGHT0, GL_AMBIENT, white);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, black);
    glLightfv(GL_LIGHT0, GL_SPECULAR, black);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, black);
    glEnable(GL_LIGHT0);
}

// Looks down -z at x, y in [-10, 10].
inline void SetTopView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-10, 10, -10, 10, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Colour at scene x, y of the top view.
inline QColor TopViewColorAt(float x, float y)
{
    const int px = static_cast<int>((x + 10.0f) / 20.0f * kSize);
    const int py = static_cast<int>((y + 10.0f) / 20.0f * kSize);
    GLubyte rgba[4] = {};
    glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return QColor(rgba[0], rgba[1], rgba[2]);
}

// A view's offscreen picture: a frame of its own cleared to mid grey; the frame bound before is
// bound again.
inline bool MakeGreyViewFrame(std::unique_ptr<QOpenGLFramebufferObject>& view, QOpenGLFramebufferObject& back)
{
    if (!BindClearedFrame(view))
        return false;
    glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    return back.bind();
}

// Empty when the frame still holds its mid grey at two opposite corners, else what it holds there.
inline std::string GreyLostFrom(QOpenGLFramebufferObject& view, QOpenGLFramebufferObject& back)
{
    std::string lost;
    if (!view.bind())
        return "the frame does not bind";
    for (const int at : { 1, kSize - 2 }) {
        GLubyte rgba[4] = {};
        glReadPixels(at, at, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        const QColor seen(rgba[0], rgba[1], rgba[2]);
        const QColor grey(128, 128, 128);
        if (std::abs(seen.red() - grey.red()) > 2 || std::abs(seen.green() - grey.green()) > 2
            || std::abs(seen.blue() - grey.blue()) > 2)
            lost += seen.name().toStdString() + " at " + std::to_string(at) + " ";
    }
    back.bind();
    return lost;
}

} // namespace PaintFrame
