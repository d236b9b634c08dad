#pragma once

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <functional>
#include <memory>

// A 64 x 64 frame with depth, looking down -z at x and y from -halfWidth to halfWidth, in which a
// pack draws in plain white without light; a test reads back the red of one pixel.
class PackDrawFrame : public ::testing::Test {
protected:
    explicit PackDrawFrame(double halfWidth)
        : m_halfWidth(halfWidth)
    {
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(64, 64, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(m_fbo->bind());
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-m_halfWidth, m_halfWidth, -m_halfWidth, m_halfWidth, -50, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_LIGHTING);
        glEnable(GL_DEPTH_TEST);
        glColor4f(1, 1, 1, 1);
    }
    void TearDown() override
    {
        if (m_fbo)
            m_fbo->release();
    }
    // Red of the pixel at (x, y) of the image after drawing on a cleared frame.
    int Draw(const std::function<void()>& draw, int x, int y)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        draw();
        glFinish();
        return qRed(m_fbo->toImage().pixel(x, y));
    }

    const double m_halfWidth;
    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};
