#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"

#include "support/GLContext.h"

#include <GL/gl.h>

#include <array>

#include <gtest/gtest.h>

using Zelk::Geometry::Geometry;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;

namespace {

class GeometryClipPlanesGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_gl.IsValid()) << m_gl.Error().toStdString();
        ASSERT_TRUE(m_gl.MakeCurrent());
        for (GLenum cap : { GLenum(GL_CLIP_PLANE0), GLenum(GL_CLIP_PLANE1), GLenum(GL_CLIP_PLANE2), GLenum(GL_LIGHT1) })
            glDisable(cap);
        glEnable(GL_CULL_FACE);
    }

    GeometryObject* Add(int type)
    {
        auto* object = new GeometryObject(&m_scene, false, &m_scene);
        object->SetType(static_cast<unsigned>(type));
        object->GetObjectParameters().lowerJaw = type >= 0x10000 && type < 0x20000;
        m_scene.AdoptObject(object);
        return object;
    }

    static std::array<bool, 3> Planes()
    {
        return { glIsEnabled(GL_CLIP_PLANE0) == GL_TRUE, glIsEnabled(GL_CLIP_PLANE1) == GL_TRUE,
            glIsEnabled(GL_CLIP_PLANE2) == GL_TRUE };
    }

    ZelkTest::GLContext m_gl;
    Geometry m_scene;
};

} // namespace

TEST_F(GeometryClipPlanesGLTest, ObjectsEnableTheirJawPlaneAndTheSideClip)
{
    Add(0);
    Add(0x10000);
    Add(0x20000);
    struct Row {
        const char* name;
        bool wafer;
        bool jawClip;
        int sideClip;
        int code;
        bool drawn;
        std::array<bool, 3> planes;
    };
    const Row rows[] = {
        { "nothing clipped", false, false, 0, 0, true, { false, false, false } },
        { "jaw clip, upper", false, true, 0, 0, true, { false, true, false } },
        { "jaw clip, lower", false, true, 0, 0x10000, true, { true, false, false } },
        { "side clip only", false, false, 1, 0x10000, true, { false, false, true } },
        { "wafer, lower, side", true, false, 2, 0x10000, true, { true, false, true } },
        { "wafer hides a comparison model", true, false, 0, 0x20000, false, { false, false, false } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SetUp();
        auto& p = m_scene.GetParameters();
        p.planePoints.clear();
        if (row.wafer)
            p.planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
        p.jawClip = row.jawClip;
        p.sideClip = row.sideClip;
        EXPECT_EQ(m_scene.SetupClipPlanesForObject(row.code), row.drawn);
        EXPECT_EQ(Planes(), row.planes);
    }
}

TEST_F(GeometryClipPlanesGLTest, WaferHidesNonTeethWhenTheModelHasTeeth)
{
    Add(0);
    Add(0xB00);
    m_scene.GetParameters().planePoints = { Point(0, 0, 0), Point(1, 0, 0), Point(0, 1, 0) };
    EXPECT_FALSE(m_scene.SetupClipPlanesForObject(0));
    EXPECT_TRUE(m_scene.SetupClipPlanesForObject(0xB00));
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_TRUE);
}

TEST_F(GeometryClipPlanesGLTest, FrameHooksLoadAndWithdrawThePlanes)
{
    auto& p = m_scene.GetParameters();
    p.jawClip = true;
    p.sideClip = 1;
    Add(0x10000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_scene.SetClipPlanes();
    double loaded[4];
    glGetClipPlane(GL_CLIP_PLANE2, loaded);
    EXPECT_DOUBLE_EQ(loaded[0], 1.0);
    EXPECT_DOUBLE_EQ(loaded[3], 0.0);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_TRUE);
    EXPECT_TRUE(m_scene.SetupClipPlanesForObject(0x10000));
    m_scene.ResetClipPlanes();
    EXPECT_EQ(Planes(), (std::array<bool, 3> { false, false, false }));
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), GL_TRUE);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1), GL_FALSE);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}
