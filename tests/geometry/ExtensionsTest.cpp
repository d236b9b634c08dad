#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/VertexBuffer.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

using Zelk::OpenGL::Extensions;
using Zelk::OpenGL::VertexBuffer;

TEST(ExtensionsTest, ParseVersionReadsMajorAndMinor)
{
    struct Row {
        const char* name;
        const char* text;
        unsigned major, minor;
    } rows[] = {
        { "full version", "4.6.0 Mesa 22.3.6", 4, 6 },
        { "two parts", "3.1 Mesa", 3, 1 },
        { "no point keeps the defaults", "2", 1, 0 },
        { "null keeps the defaults", nullptr, 1, 0 },
        { "compatibility profile text", "4.5 (Compatibility Profile) Mesa 22.3.6", 4, 5 },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        unsigned major = 1, minor = 0;
        Extensions::ParseVersion(row.text, major, minor);
        EXPECT_EQ(major, row.major);
        EXPECT_EQ(minor, row.minor);
    }
}

TEST(ExtensionsTest, RenderingSwitchReachesWidgetsOnlyOnceASharedWidgetExists)
{
    Extensions* gl = Extensions::GetInstance();
    gl->SetSharedGLWidget(nullptr);
    QWidget first, second;
    gl->AddGLWidget(&first);
    gl->AddGLWidget(&second);

    gl->SetRenderingEnabled(false);
    EXPECT_FALSE(gl->IsRenderingEnabled());
    EXPECT_TRUE(first.updatesEnabled());

    gl->SetSharedGLWidget(&first);
    gl->SetRenderingEnabled(false);
    EXPECT_FALSE(first.updatesEnabled());
    EXPECT_FALSE(second.updatesEnabled());
    {
        // A registered widget that goes away drops out of the list.
        auto gone = std::make_unique<QWidget>();
        gl->AddGLWidget(gone.get());
    }
    gl->SetRenderingEnabled(true);
    EXPECT_TRUE(first.updatesEnabled());
    EXPECT_TRUE(second.updatesEnabled());
    gl->SetSharedGLWidget(nullptr);
}

// Growing a buffer that still holds its client arrays must give arrays of the new size.
TEST(VertexBufferTest, AllocatingForMoreTrianglesGrowsTheArrays)
{
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors, 1));
    float* small = buffer.GetPositions();
    ASSERT_TRUE(
        buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors, 1000));
    EXPECT_EQ(buffer.GetCapacity(), 1000u);
    // Every float of the larger size is writable (the sanitizer build checks the bounds).
    for (unsigned i = 0; i < 1000 * 9; ++i) {
        buffer.GetPositions()[i] = 1.0f;
        buffer.GetNormals()[i] = 1.0f;
    }
    for (unsigned i = 0; i < 1000 * 12; ++i)
        buffer.GetColors()[i] = 1.0f;
    (void)small;

    // Shrinking keeps the bigger arrays.
    float* big = buffer.GetPositions();
    ASSERT_TRUE(buffer.Allocate(VertexBuffer::Positions, 10));
    EXPECT_EQ(buffer.GetPositions(), big);
    EXPECT_EQ(buffer.GetTextureCoordinates(), nullptr);
}

TEST(VertexBufferTest, NothingToDrawWithoutTriangles)
{
    VertexBuffer never, empty;
    ASSERT_TRUE(empty.Allocate(VertexBuffer::Positions, 0));
    EXPECT_EQ(empty.GetPositions(), nullptr);
    // Neither touches GL, so no context is needed.
    never.OGLRender(15);
    empty.OGLRender(15);
    empty.Upload();
}

// This binary has no GL context, so no buffer objects: the client arrays are the only copy of the
// mesh and must survive the free that follows a fill.
TEST(VertexBufferTest, WithoutBufferObjectsTheClientArraysStay)
{
    ASSERT_FALSE(Extensions::GetInstance()->HasBufferObjects());
    VertexBuffer buffer;
    ASSERT_TRUE(buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals, 2));
    buffer.Upload();
    buffer.FreeClientArrays();
    EXPECT_NE(buffer.GetPositions(), nullptr);
    EXPECT_NE(buffer.GetNormals(), nullptr);
}

// A program that keeps its application object until exit destroys its static buffers after Qt's
// own statics are gone: asking then for the current context crashed. A buffer without names asks
// nothing.
TEST(VertexBufferTest, ABufferWithoutNamesAsksNothingAtExit)
{
    // A fresh process: Qt's context storage must be made after the buffer, as in a program.
    const std::string style = ::testing::FLAGS_gtest_death_test_style;
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    EXPECT_EXIT(
        {
            static VertexBuffer buffer;
            if (!buffer.Allocate(VertexBuffer::Positions, 2))
                std::exit(2);
            // Qt's statics made after the buffer go before it.
            Extensions::HasCurrentContext();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    ::testing::FLAGS_gtest_death_test_style = style;
}
