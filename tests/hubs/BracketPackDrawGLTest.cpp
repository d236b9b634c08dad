// Bracket bodies drawn by their pack through the bracket hub, into the test's own frame.
#include "related_projects/brackethub/BracketHub.h"

#include "PackDrawFrame.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

class BracketPackDrawGLTest : public PackDrawFrame {
protected:
    BracketPackDrawGLTest()
        : PackDrawFrame(4)
    {
    }
    // Red of the pixel after the pack's body of that tooth and variant is drawn.
    int Draw(int tooth, int variant, int x, int y)
    {
        return PackDrawFrame::Draw([&] { OGLR(108, tooth, variant); }, x, y);
    }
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
