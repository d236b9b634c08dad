// Bracket bodies drawn by their pack through the bracket hub, into the test's own frame.
#include "related_projects/brackethub/BracketHub.h"

#include "support/GLContext.h"

#include <QImage>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

namespace {

class BracketPackDrawGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        m_fbo = std::make_unique<QOpenGLFramebufferObject>(64, 64, QOpenGLFramebufferObject::Depth);
        ASSERT_TRUE(m_fbo->bind());
        glViewport(0, 0, 64, 64);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-4, 4, -4, 4, -50, 50);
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
    // Red of the pixel at the centre and at a corner after drawing.
    int Draw(int tooth, int variant, int x, int y)
    {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        OGLR(108, tooth, variant);
        glFinish();
        return qRed(m_fbo->toImage().pixel(x, y));
    }

    ZelkTest::GLContext m_gl;
    std::unique_ptr<QOpenGLFramebufferObject> m_fbo;
};

TEST_F(BracketPackDrawGLTest, BodyIsDrawnOnEveryDrawAndOnlyForCarriedBrackets)
{
    EXPECT_EQ(Draw(0, 0, 32, 32), 255);
    EXPECT_EQ(Draw(0, 0, 32, 32), 255); // the buffer built by the first draw draws again
    EXPECT_EQ(Draw(0, 0, 2, 2), 0); // outside the body
    EXPECT_EQ(Draw(5, 1, 32, 32), 0); // not carried: nothing drawn
    EXPECT_EQ(Draw(5, 0, 32, 32), 255);
    glColor4f(1, 1, 1, 1);
    OGLR(104, 0, 0); // no pack with that number
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
