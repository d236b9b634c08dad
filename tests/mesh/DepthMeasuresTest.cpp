#include "zelk/mesh/DepthMeasures.h"

#include "mesh/MeshFixtures.h"
#include "support/GLContext.h"
#include "support/Translations.h"
#include "zelk/mesh/DepthRenderer.h"
#include "zelk/mesh/DepthRendererStore.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <gtest/gtest.h>

#include <cmath>

using namespace Zelk::Mesh;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using ZelkTest::Translation;

namespace {

// Depths come from float colours; across the image a pixel is 0.15625 wide, but the faces that
// decide these cases are perpendicular to the measuring direction, so only float rounding remains.
constexpr float kTolerance = 1e-3f;

class DepthMeasuresTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_context.IsValid()) << m_context.Error().toStdString(); }

    ZelkTest::GLContext m_context;
};

struct Cube {
    Point low;
    Matrix matrix;
};

DepthObject MakeObject(const Mesh& mesh, const Cube& cube)
{
    DepthObject object;
    object.mesh = &mesh;
    object.matrix = cube.matrix;
    Point center(cube.low.x + 0.5f, cube.low.y + 0.5f, cube.low.z + 0.5f);
    center.Transform(cube.matrix);
    object.center = center;
    return object;
}

TEST_F(DepthMeasuresTest, PenetrationDepthOfTwoCubes)
{
    const struct {
        const char* name;
        Cube first, second;
        DepthStatus status;
        float distance;
    } rows[] = {
        { "overlapping by 0.5 along x", { { 0.5f, 0, 0 }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::Measured, -0.5f },
        { "0.3 apart along x", { { 1.3f, 0, 0 }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::Measured, 0.3f },
        { "0.3 apart, first below", { { 0, -1.3f, 0 }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::Measured, 0.3f },
        // Centring the window on the world origin would clip both cubes away.
        { "overlapping far from the origin", { { 100.5f, 100, 100 }, {} }, { { 100, 100, 100 }, {} }, DepthStatus::Measured, -0.5f },
        // With z as the only helper axis a centre line along z has no frame.
        { "overlapping along z", { { 0, 0, 0.5f }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::Measured, -0.5f },
        { "0.3 apart along -z", { { 0, 0, -1.3f }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::Measured, 0.3f },
        { "placed by their matrices", { { 0, 0, 0 }, Translation(20.4f, -3, 7) }, { { 0, 0, 0 }, Translation(20, -3, 7) }, DepthStatus::Measured, -0.6f },
        // Each cube lies 50 from the midpoint along the line, beyond the window's 40.
        { "too far apart", { { 100, 0, 0 }, {} }, { { 0, 0, 0 }, {} }, DepthStatus::NoContact, NAN },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Mesh first = MeshFixtures::MakeBox(row.first.low.x, row.first.low.y, row.first.low.z, row.first.low.x + 1, row.first.low.y + 1, row.first.low.z + 1);
        const Mesh second = MeshFixtures::MakeBox(row.second.low.x, row.second.low.y, row.second.low.z, row.second.low.x + 1, row.second.low.y + 1, row.second.low.z + 1);
        const DepthResult r = CalculatePenetrationDept(MakeObject(first, row.first), MakeObject(second, row.second));
        ASSERT_EQ(r.status, row.status);
        if (row.status == DepthStatus::Measured)
            EXPECT_NEAR(r.distance, row.distance, kTolerance);
        else
            EXPECT_TRUE(std::isnan(r.distance));
    }
}

TEST_F(DepthMeasuresTest, PenetrationDepthOfCurvedShapes)
{
    // Two blobs of radius about 2, their centres 3 apart along a slanted line: the nearest
    // surfaces meet within a pixel of where the analytic surfaces would.
    const Mesh first = MeshFixtures::MakeBlob(40, 64, 2.0f, 3, 0, 0);
    const Mesh second = MeshFixtures::MakeBlob(40, 64, 2.0f, 0, 0, 0);
    const DepthResult r = CalculatePenetrationDept({ &first, Matrix(), Point(3, 0, 0) }, { &second, Matrix(), Point(0, 0, 0) });
    ASSERT_EQ(r.status, DepthStatus::Measured);
    // Along x both blobs have radius 2 * (1 + 0.2 sin(3 pi/2)) = 1.6 at the equator: a gap of
    // 3 - 3.2 = -0.2 on the centre line; elsewhere the bumps overlap deeper.
    EXPECT_LT(r.distance, -0.15f);
    EXPECT_GT(r.distance, -1.5f);
}

TEST_F(DepthMeasuresTest, DeletedTrianglesAreNotDrawn)
{
    // The first cube sinks 0.5 into the second; without its face toward the second, the nearest of
    // it along the line is its far face, 0.5 beyond the second's.
    const Mesh second = MeshFixtures::MakeUnitCube();
    Mesh first = MeshFixtures::MakeBox(0.5f, 0, 0, 1.5f, 1, 1);
    const DepthObject a { &first, Matrix(), Point(1.0f, 0.5f, 0.5f) };
    const DepthObject b { &second, Matrix(), Point(0.5f, 0.5f, 0.5f) };
    EXPECT_NEAR(CalculatePenetrationDept(a, b).distance, -0.5f, kTolerance);
    int deleted = 0;
    for (int t = 0; t < first.GetTriangleArraySize(); ++t) {
        bool facing = true;
        for (int v : first.GetTriangle(t)->vertices)
            facing = facing && first.GetVertexPosition(v).x == 0.5f;
        if (facing && first.DeleteTriangle(t))
            ++deleted;
    }
    ASSERT_EQ(deleted, 2);
    EXPECT_NEAR(CalculatePenetrationDept(a, b).distance, 0.5f, kTolerance);
}

TEST_F(DepthMeasuresTest, OcclusionAlongZ)
{
    const Mesh lower = MeshFixtures::MakeUnitCube();
    const struct {
        const char* name;
        float z;
        float distance;
    } rows[] = {
        { "0.3 above", 1.3f, 0.3f },
        { "sunk by 0.5", 0.5f, -0.5f },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const Mesh upper = MeshFixtures::MakeBox(0.25f, 0.25f, row.z, 1.25f, 1.25f, row.z + 1);
        const DepthResult r = CalculateOcclusion(upper, lower);
        ASSERT_EQ(r.status, DepthStatus::Measured);
        EXPECT_NEAR(r.distance, row.distance, kTolerance);
    }
    const Mesh aside = MeshFixtures::MakeBox(3, 3, 0, 4, 4, 1);
    EXPECT_EQ(CalculateOcclusion(aside, lower).status, DepthStatus::NoContact);
}

TEST_F(DepthMeasuresTest, LeavesTheCallersStateAsItWas)
{
    auto* gl = m_context.Context()->functions();
    GLuint framebuffer = 0, texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl->glGenFramebuffers(1, &framebuffer);
    gl->glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl->glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClearDepth(0.5);
    GLuint indexBuffer = 0;
    gl->glGenBuffers(1, &indexBuffer);
    gl->glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    const Mesh a = MeshFixtures::MakeUnitCube();
    const Mesh b = MeshFixtures::MakeBox(0.5f, 0, 0, 1.5f, 1, 1);
    EXPECT_EQ(CalculatePenetrationDept({ &b, Matrix(), Point(1, 0.5f, 0.5f) }, { &a, Matrix(), Point(0.5f, 0.5f, 0.5f) }).status, DepthStatus::Measured);

    GLint bound = 0, program = -1;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    GLfloat color[4] = {};
    GLfloat depth = 0;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, color);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(static_cast<GLuint>(bound), framebuffer);
    EXPECT_EQ(program, 0);
    GLint boundIndices = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &boundIndices);
    EXPECT_EQ(static_cast<GLuint>(boundIndices), indexBuffer);
    EXPECT_FLOAT_EQ(color[1], 0.5f);
    EXPECT_FLOAT_EQ(depth, 0.5f);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    gl->glBindFramebuffer(GL_FRAMEBUFFER, 0);
    gl->glDeleteFramebuffers(1, &framebuffer);
    gl->glDeleteBuffers(1, &indexBuffer);
    glDeleteTextures(1, &texture);
}

TEST_F(DepthMeasuresTest, BrokenShadersAreRefused)
{
    auto* gl = m_context.Context()->functions();
    const char* fragment = "#version 120\nvoid main() { gl_FragColor = vec4(1.0); }";
    const struct {
        const char* name;
        const char* vertex;
    } rows[] = {
        { "vertex stage does not compile", "#version 120\nvoid main() { gl_Position = undefinedThing; }" },
        // Compiles, but a program without a vertex main does not link.
        { "program does not link", "#version 120\nvoid helper() {}" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DepthRenderer::LinkProgram(gl, row.vertex, fragment, false), 0u);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
    const GLuint good = DepthRenderer::LinkProgram(gl, "#version 120\nvoid main() { gl_Position = gl_Vertex; }", fragment, false);
    EXPECT_NE(good, 0u);
    gl->glDeleteProgram(good);
}

TEST_F(DepthMeasuresTest, KeepsOneProgramAndImageForTheContext)
{
    const Mesh a = MeshFixtures::MakeUnitCube();
    const Mesh b = MeshFixtures::MakeBox(0.5f, 0, 0, 1.5f, 1, 1);
    const Mesh far = MeshFixtures::MakeBox(1.3f, 0, 0, 2.3f, 1, 1);
    const auto measure = [&](const Mesh& first, float x) {
        return CalculatePenetrationDept({ &first, Matrix(), Point(x, 0.5f, 0.5f) }, { &a, Matrix(), Point(0.5f, 0.5f, 0.5f) });
    };
    const DepthResult first = measure(b, 1.0f);
    ASSERT_EQ(first.status, DepthStatus::Measured);
    DepthRendererStore* store = DepthRendererStore::OfCurrentContext();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetProgramCount(), 1u);
    EXPECT_EQ(store->GetTarget().size, 512);
    // The occlusion's own program and large image come and go between two pairs; the kept image
    // holds the last pair's depths outside the next pair's window, which is never read.
    EXPECT_EQ(measure(far, 1.8f).distance, measure(far, 1.8f).distance);
    EXPECT_EQ(CalculateOcclusion(b, a).status, DepthStatus::Measured);
    EXPECT_EQ(measure(b, 1.0f).distance, first.distance);
    EXPECT_NEAR(measure(far, 1.8f).distance, 0.3f, kTolerance);
    EXPECT_EQ(store->GetProgramCount(), 1u);
    EXPECT_EQ(DepthRendererStore::OfCurrentContext(), store);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A second context gets a store of its own, which goes with it.
    {
        ZelkTest::GLContext other;
        ASSERT_TRUE(other.IsValid());
        EXPECT_EQ(measure(b, 1.0f).distance, first.distance);
        DepthRendererStore* otherStore = DepthRendererStore::OfCurrentContext();
        EXPECT_NE(otherStore, store);
        EXPECT_EQ(otherStore->GetProgramCount(), 1u);
    }
    ASSERT_TRUE(m_context.MakeCurrent());
    EXPECT_EQ(measure(b, 1.0f).distance, first.distance);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(DepthMeasuresTest, NeedsACurrentContext)
{
    const Mesh a = MeshFixtures::MakeUnitCube();
    m_context.Context()->doneCurrent();
    EXPECT_EQ(CalculatePenetrationDept({ &a, Matrix(), Point(3, 0, 0) }, { &a, Matrix(), Point() }).status, DepthStatus::Failed);
    EXPECT_EQ(CalculateOcclusion(a, a).status, DepthStatus::Failed);
    ASSERT_TRUE(m_context.MakeCurrent());
}

} // namespace
