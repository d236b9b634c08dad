/*
 * Drives the adjustment widget and the crop widget without showing them and reads the result back
 * through their getters. Both start from the same small gradient, scaled up for cropping.
 * Adjustments are made through the sliders, and the result is compared with the untouched source.
 * Crop drags are a QTest press, a Move sent straight to the widget and a QTest release. The crop
 * steps build on each other: each press is placed by the rectangle the step before left, so their
 * order matters.
 */
#include "zelk/components/pictures/CropPictureWidget.h"
#include "zelk/components/tabs/pictures/AdjustmentPictureWidget.h"
#include "zelk/components/views/ScaledViewPictureWidget.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::AdjustmentPictureWidget;
using Zelk::Components::CropPictureWidget;

namespace {

QImage Gradient()
{
    QImage image(32, 24, QImage::Format_ARGB32);
    // The largest values are 248 red, 230 green and 226 alpha, so nothing wraps. Alpha starts at
    // 40 and changes with x, which lets a test see whether an adjustment touches it.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 8, y * 10, 128, 40 + x * 6));
    return image;
}

// A drag step straight to the widget: the test cursor does not reach a widget that is not shown.
void Move(QWidget* widget, const QPoint& at)
{
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

TEST(AdjustmentPictureWidgetTest, PreviewIsComputedFromTheSource)
{
    QWidget parent;
    parent.resize(400, 500);
    AdjustmentPictureWidget widget(&parent);
    EXPECT_EQ(widget.size(), QSize(400, 500));
    EXPECT_EQ(widget.GetPreview()->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(widget.GetGammaSlider()->geometry(), QRect(105, 380, 260, 30));
    const QImage source = Gradient();
    widget.SetImage(source);
    EXPECT_EQ(widget.GetBrightness(), 0);
    EXPECT_EQ(widget.GetContrast(), 100);
    EXPECT_EQ(widget.GetGamma(), 100);

    widget.GetBrightnessSlider()->setValue(50);
    widget.GetContrastSlider()->setValue(180);
    EXPECT_NE(widget.GetAdjustedImage(), source);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            ASSERT_EQ(qAlpha(widget.GetAdjustedImage().pixel(x, y)), qAlpha(source.pixel(x, y)));
    // Back to neutral: the source again, nothing compounded.
    widget.GetBrightnessSlider()->setValue(0);
    widget.GetContrastSlider()->setValue(100);
    EXPECT_EQ(widget.GetAdjustedImage(), source);
    // Contrast 0 pulls the colour to the middle: red at (5, 5) is 5 x 8 = 40 in the source and
    // becomes 127.
    widget.GetContrastSlider()->setValue(0);
    EXPECT_EQ(qRed(widget.GetAdjustedImage().pixel(5, 5)), 127);
    EXPECT_EQ(widget.GetPreview()->GetImage(), widget.GetAdjustedImage());
}

TEST(CropPictureWidgetTest, PointsFollowTheMouse)
{
    CropPictureWidget crop(nullptr, true);
    crop.SetImage(Gradient().scaled(200, 150));
    // The second point is one past the last pixel (199, 149). QRect built from two points counts
    // both ends, so compare it as points and do not read its width as the picture's.
    EXPECT_EQ(crop.GetCropRect(), QRect(QPoint(0, 0), QPoint(200, 150)));
    EXPECT_EQ(crop.minimumSize(), QSize(200, 150));

    // Well inside: a new rectangle from the press.
    QTest::mousePress(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(50, 40));
    EXPECT_EQ(crop.GetFirstPoint(), QPoint(50, 40));
    Move(&crop, QPoint(120, 90));
    QTest::mouseRelease(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(120, 90));
    EXPECT_EQ(crop.GetCropRect(), QRect(QPoint(50, 40), QPoint(120, 90)));

    // The second corner dragged beyond the picture lands on its corner.
    QTest::mousePress(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(121, 91));
    // The press at (121, 91) is one pixel off the corner (120, 90), close enough to take hold of
    // it instead of starting a new rectangle. The drag ends 30 below the picture and comes back as
    // 150.
    Move(&crop, QPoint(199, 180));
    QTest::mouseRelease(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(199, 180));
    EXPECT_EQ(crop.GetSecondPoint(), QPoint(200, 150));

    // A border press moves that edge only.
    QTest::mousePress(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(80, 40));
    // (80, 40) lies on the top edge, away from the corners. Dragging it up by 10 changes y from 40
    // to 30 and leaves x at 50.
    Move(&crop, QPoint(80, 30));
    QTest::mouseRelease(&crop, Qt::LeftButton, Qt::NoModifier, QPoint(80, 30));
    EXPECT_EQ(crop.GetFirstPoint(), QPoint(50, 30));

    // The middle button does nothing.
    QTest::mousePress(&crop, Qt::MiddleButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(crop.IsDragging());
    EXPECT_EQ(crop.GetFirstPoint(), QPoint(50, 30));
}

TEST(CropPictureWidgetTest, CalibrationPointJumpsToThePress)
{
    CropPictureWidget calibration(nullptr, false);
    calibration.SetImage(Gradient().scaled(200, 150));
    calibration.SetLabel(L"A");
    // In this mode the right button takes the point, and it moves to the press at once, with no
    // drag.
    QTest::mousePress(&calibration, Qt::RightButton, Qt::NoModifier, QPoint(70, 60));
    EXPECT_EQ(calibration.GetFirstPoint(), QPoint(70, 60));
    QTest::mouseRelease(&calibration, Qt::RightButton, Qt::NoModifier, QPoint(70, 60));
    EXPECT_FALSE(calibration.IsDragging());
    // It paints without touching the second point.
    calibration.resize(200, 150);
    EXPECT_FALSE(calibration.grab().isNull());
}
