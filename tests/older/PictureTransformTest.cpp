// The older programs' picture rotation: centred, turned about a centre, drawn over the target.
#include "programs/older/PictureTransform.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using Older::PictureTransform;

namespace {

// A 40 x 20 picture, red with a blue right half.
QImage Source()
{
    QImage picture(40, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::blue);
    return picture;
}

QImage Target(int w, int h)
{
    QImage target(w, h, QImage::Format_ARGB32);
    target.fill(Qt::green);
    return target;
}

} // namespace

TEST(PictureTransformTest, NoAngleCentresThePictureAndKeepsTheRest)
{
    QImage target = Target(100, 60);
    PictureTransform::RotateImage(Source(), target, 0.0, 0.0, 0.0);
    // Placed at (30, 20) to (70, 40); the rest of the target keeps its colour.
    EXPECT_EQ(target.pixelColor(35, 30), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(65, 30), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(target.pixelColor(50, 50), QColor(Qt::green));

    // A source larger than the target is centred and cut at its edges.
    QImage small = Target(20, 10);
    PictureTransform::RotateImage(Source(), small, 0.0, 0.0, 0.0);
    EXPECT_EQ(small.pixelColor(2, 5), QColor(Qt::red));
    EXPECT_EQ(small.pixelColor(17, 5), QColor(Qt::blue));
}

TEST(PictureTransformTest, AQuarterTurnTurnsTowardsPositiveY)
{
    // Turned by +pi/2 about the target's centre, the right (blue) half goes to the bottom.
    QImage target = Target(100, 100);
    PictureTransform::RotateImage(Source(), target, std::acos(0.0), 0.0, 0.0);
    EXPECT_EQ(target.pixelColor(50, 40), QColor(Qt::red));
    EXPECT_EQ(target.pixelColor(50, 60), QColor(Qt::blue));
    EXPECT_EQ(target.pixelColor(30, 50), QColor(Qt::green)) << "the turned picture is 20 wide";

    // About another centre the picture lands elsewhere.
    QImage shifted = Target(100, 100);
    PictureTransform::RotateImage2(Source(), shifted, std::acos(0.0), 30.0, 50.0);
    // The picture's centre (50, 50) goes to (30, 70).
    EXPECT_EQ(shifted.pixelColor(30, 62), QColor(Qt::red));
    EXPECT_EQ(shifted.pixelColor(30, 78), QColor(Qt::blue));
    EXPECT_EQ(shifted.pixelColor(50, 50), QColor(Qt::green));
}
