// Motion appliances and attachments drawn by their packs through the hubs, into the test's own frame.
#include "related_projects/attachmenthub/AttachHub.h"
#include "related_projects/motionhub/MotionHub.h"

#include "PackDrawFrame.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

class MotionAttachmentDrawGLTest : public PackDrawFrame {
protected:
    // The pack frame: y from -32 to 32 covers the whole arm of either side.
    MotionAttachmentDrawGLTest()
        : PackDrawFrame(32)
    {
    }
};

TEST_F(MotionAttachmentDrawGLTest, ArmAndHeadAreDrawnFromTheirBuffers)
{
    // One pixel per mm; image rows run downwards. Near its far end the left arm (negative y) passes
    // x = 6.5, y = -20.5 (column 38, row 52); the right arm is it mirrored to row 11.
    const auto arm = [] { OGLRenderArm(4, 22, 0, false, true); };
    const auto head = [] { OGLRenderHead(4, 22, 0, false, true); };
    EXPECT_EQ(Draw(arm, 38, 52), 255); // the arm first builds both buffers
    EXPECT_EQ(Draw(arm, 38, 11), 0); // the left arm never reaches positive y
    EXPECT_EQ(Draw(head, 32, 32), 255);
    EXPECT_EQ(Draw(head, 38, 52), 0);
    EXPECT_EQ(Draw([] { OGLRenderArm(4, 22, 0, true, true); }, 38, 11), 255); // the right arm
    EXPECT_EQ(Draw([] { OGLRenderArm(4, 22, 0, true, false); }, 38, 11), 0); // no lower appliance
    EXPECT_EQ(Draw([] { OGLRenderArm(5, 22, 0, true, true); }, 38, 11), 0); // no such pack
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(MotionAttachmentDrawGLTest, AttachmentBodiesAreDrawnPerCode)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-4, 4, -4, 4, -50, 50);
    glMatrixMode(GL_MODELVIEW);
    // Eight pixels per mm: column 20 lies 1.4 mm off the centre, inside the 4 mm cube (code 7) and
    // outside the 0.5 mm one (code 0).
    glLoadIdentity();
    EXPECT_EQ(Draw([] { A_OGLR(1000, 7); }, 32, 32), 255);
    EXPECT_EQ(Draw([] { A_OGLR(1000, 7); }, 20, 32), 255);
    EXPECT_EQ(Draw([] { A_OGLR(1000, 0); }, 32, 32), 255);
    EXPECT_EQ(Draw([] { A_OGLR(1000, 0); }, 20, 32), 0);
    EXPECT_EQ(Draw([] { A_OGLR(1000, 8); }, 32, 32), 0); // not carried
    EXPECT_EQ(Draw([] { A_OGLR(1001, 7); }, 32, 32), 0); // a cube code asked of the oval pack
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

} // namespace
