/*
 * Checks how a section plane turns, shifts and scales against the view axes u and v that the
 * caller hands in. The tests set angles through SetRotation but write center directly, then
 * compare mapped points, frames and scales within small float tolerances. Order matters where a
 * call moves the centre that a later call reads.
 */
#include "support/ExpectNear.h"

#include "zelk/layers/LayerSection.h"

#include <gtest/gtest.h>

using Zelk::Layers::LayerSection;
using Zelk::Layers::SectionRenderFrame;
using Zelk::Math::Matrix;
using Zelk::Math::Point;
using Zelk::Math::Vector;
using ZelkTest::ExpectNear;

TEST(LayerSection, UnrotatedSectionKeepsTheViewAxes)
{
    LayerSection section;
    Vector u(1, 0, 0), v(0, 1, 0);
    Matrix matrix;
    section.GetMatrix(matrix, u, v);
    EXPECT_TRUE(matrix == Matrix());
    ExpectNear(u, Vector(1, 0, 0), 1e-5f);
    ExpectNear(v, Vector(0, 1, 0), 1e-5f);
    // Three steps of 0.3 along u x v, which is +z here, give 0.9; x must not drift.
    section.Move(Vector(1, 0, 0), Vector(0, 1, 0), 3, 1.0f, 0.3f, 0.3f, 0.3f);
    EXPECT_NEAR(section.center.z, 0.9f, 1e-5f);
    EXPECT_NEAR(section.center.x, 0.0f, 1e-6f);
}

TEST(LayerSection, RotationAndThicknessSetters)
{
    LayerSection section;
    section.SetRotation(Vector(10, 20, 30));
    EXPECT_FLOAT_EQ(section.viewRotation[0], 10.0f);
    // The middle angle is stored with its sign turned: 20 goes in, -20 comes out.
    EXPECT_FLOAT_EQ(section.viewRotation[1], -20.0f);
    EXPECT_FLOAT_EQ(section.viewRotation[2], 30.0f);
    section.SetThickness(Vector(25, -3, 5));
    // Thickness is held to 0..20 per component: 25 becomes 20, -3 becomes 0, and 5 passes.
    ExpectNear(section.thickness, Vector(20, 0, 5), 1e-5f);
    section.Reset();
    ExpectNear(section.rotation, Vector(0, 0, 0), 1e-5f);
    EXPECT_EQ(sizeof(LayerSection), 48u);
}

// A pixel mapped to the volume and back lands where it started, also on a rotated section.
TEST(LayerSection, PixelAndVolumeRoundTrip)
{
    LayerSection section;
    section.SetRotation(Vector(15, -25, 40));
    section.center = Point(4, -3, 7);
    const Vector u(1, 0, 0), v(0, 1, 0);
    Point point;
    // Taken before SetCenterFromView, which moves the centre that pixel offsets are measured from.
    section.GetPoint(point, u, v, 12, -5, 0.5f);
    section.SetCenterFromView(u, v, 12.0f, -5.0f, 0.5f);
    Point view;
    section.GetViewPosition(view, u, v, 0.5f);
    EXPECT_NEAR(view.x, 12.0f, 1e-3f);
    EXPECT_NEAR(view.y, -5.0f, 1e-3f);
    EXPECT_NEAR(section.center.x, point.x, 1e-5f);

    SectionRenderFrame frame;
    section.SetThickness(Vector(0, 0, 4));
    Point origin;
    section.GetRenderFrame(origin, u, v, frame);
    const float dot = frame.horizontal.x * frame.vertical.x + frame.horizontal.y * frame.vertical.y
        + frame.horizontal.z * frame.vertical.z;
    EXPECT_NEAR(dot, 0.0f, 1e-5f);
    // The depth vector is the normal stretched by the z thickness, 4, so the thickness has to be
    // set before the frame is asked for.
    EXPECT_NEAR(frame.depth.x, frame.normal.x * 4.0f, 1e-5f);
}

// Turning in the plane by d and by -d leaves the section's rotation as it was.
TEST(LayerSection, InPlaneTurnsCancel)
{
    LayerSection section;
    section.SetRotation(Vector(10, 5, -20));
    const Vector before = section.rotation;
    // These axes span the plane across x, so 12 degrees add to the first angle: 10 + 12 = 22.
    section.RotateInPlane(Vector(0, 1, 0), Vector(0, 0, 1), Vector(12, 0, 0));
    EXPECT_FLOAT_EQ(section.viewRotation[0], 22.0f);
    section.RotateInPlane(Vector(0, 1, 0), Vector(0, 0, 1), Vector(-12, 0, 0));
    ExpectNear(section.rotation, before, 1e-5f);
}

TEST(LayerSection, ScaleFitsTheVolume)
{
    LayerSection section;
    // 100 x 50 x 80 mm into 200 x 100 pixels: 0.5 mm a pixel either way.
    EXPECT_FLOAT_EQ(section.GetScale(200, 100, Vector(1, 0, 0), Vector(0, 1, 0), Point(100, 50, 80)), 0.5f);
    // The coarser axis decides: 100 / 200 = 0.5 across but 50 / 10 = 5 down, so 5.
    EXPECT_FLOAT_EQ(section.GetScale(200, 10, Vector(1, 0, 0), Vector(0, 1, 0), Point(100, 50, 80)), 5.0f);
    // An empty volume falls back to 1 rather than a scale of zero.
    EXPECT_FLOAT_EQ(section.GetScale(200, 100, Vector(1, 0, 0), Vector(0, 1, 0), Point(0, 0, 0)), 1.0f);
}
