/*
 * Drives the cropping widget with synthetic mouse events and checks the rectangle it reports, the
 * zone and cursor under the pointer, and the pixels it cuts out. A cropper is painted once before
 * use, because the tests count on the centred 150 x 150 rectangle being there. Each drag starts
 * from the rectangle the one before it left, so the drags inside a test cannot be reordered.
 * Expected pixels come from ImageMagick, apart from the widget's own arithmetic.
 */
#include "zelk/components/tabs/pictures/ImageCropper.h"

#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// sendEvent delivers at once, so the widget has handled the event when this returns and the event
// can live on the stack. button is the one that changed, buttons are those held afterwards.
void Send(QWidget* widget, QEvent::Type type, const QPointF& at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at.toPoint()), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The pointer comes to the first point, presses, passes the others and is released at the last.
void Drag(QWidget* widget, std::initializer_list<QPointF> path)
{
    // The path needs at least one point, as the first is read without a check. A single point
    // gives a press and a release in place.
    const QPointF* point = path.begin();
    Send(widget, QEvent::MouseMove, *point, Qt::NoButton, Qt::NoButton);
    Send(widget, QEvent::MouseButtonPress, *point, Qt::LeftButton, Qt::LeftButton);
    for (++point; point != path.end(); ++point)
        Send(widget, QEvent::MouseMove, *point, Qt::NoButton, Qt::LeftButton);
    Send(widget, QEvent::MouseButtonRelease, *(path.end() - 1), Qt::LeftButton, Qt::NoButton);
}

// A cropper of the given size, painted once as it is when first shown.
struct Cropper {
    explicit Cropper(QSize size)
    {
        widget.resize(size);
        // grab() renders off screen, so the paint code runs without a window being shown.
        widget.grab();
    }
    ImageCropper widget;
};

// 800 / 3 has no exact decimal form, so the rounded 266.6667 needs a tolerance.
void ExpectRect(const QRectF& actual, const QRectF& expected)
{
    EXPECT_NEAR(actual.x(), expected.x(), 1e-3);
    EXPECT_NEAR(actual.y(), expected.y(), 1e-3);
    EXPECT_NEAR(actual.width(), expected.width(), 1e-3);
    EXPECT_NEAR(actual.height(), expected.height(), 1e-3);
}

} // namespace

TEST(ImageCropperTest, FirstPaintCentresASquareAndTheZonesFollowThePointer)
{
    Cropper cropper(QSize(400, 300));
    ImageCropper& w = cropper.widget;
    EXPECT_EQ(w.GetCroppingRect(), QRectF(125, 75, 150, 150));

    // The rectangle spans x 125 to 275 and y 75 to 225. An edge is caught 15 px inside but no
    // longer 15 px outside, so the band reaches further inwards.
    const struct {
        const char* name;
        QPointF at;
        ImageCropper::Zone zone;
        Qt::CursorShape cursor;
    } rows[] = {
        { "5 px outside the left edge", { 120, 150 }, ImageCropper::ZoneLeft, Qt::SizeHorCursor },
        { "15 px inside the left edge", { 140, 150 }, ImageCropper::ZoneLeft, Qt::SizeHorCursor },
        { "15 px outside the left edge", { 110, 150 }, ImageCropper::ZoneNone, Qt::ArrowCursor },
        { "inside the top-left corner", { 127, 77 }, ImageCropper::ZoneTopLeft, Qt::SizeFDiagCursor },
        { "near the bottom-left corner", { 130, 220 }, ImageCropper::ZoneBottomLeft, Qt::SizeBDiagCursor },
        { "near the bottom edge", { 200, 230 }, ImageCropper::ZoneBottom, Qt::SizeVerCursor },
        { "the middle", { 200, 150 }, ImageCropper::ZoneInside, Qt::OpenHandCursor },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Send(&w, QEvent::MouseMove, row.at, Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(w.GetZoneAt(row.at), row.zone);
        EXPECT_EQ(w.cursor().shape(), row.cursor);
    }
}

TEST(ImageCropperTest, DragsMoveAndResizeFromThePressedRectangle)
{
    Cropper cropper(QSize(600, 600));
    ImageCropper& w = cropper.widget;
    ASSERT_EQ(w.GetCroppingRect(), QRectF(225, 225, 150, 150));
    // The left edge dragged past the right one keeps the last valid rectangle.
    Drag(&w, { { 225, 300 }, { 300, 300 }, { 400, 300 } });
    EXPECT_EQ(w.GetCroppingRect(), QRectF(300, 225, 75, 150));
    // The inside moves without limit, past the widget's border.
    Drag(&w, { { 337, 300 }, { 1000, -200 } });
    // The pointer travels (663, -500): 300 + 663 = 963 and 225 - 500 = -275.
    EXPECT_EQ(w.GetCroppingRect(), QRectF(963, -275, 75, 150));
    // A press away from the rectangle drags nothing.
    Drag(&w, { { 100, 100 }, { 150, 150 } });
    EXPECT_EQ(w.GetCroppingRect(), QRectF(963, -275, 75, 150));
}

TEST(ImageCropperTest, AFixedProportionFollowsTheWidthAndTheDrags)
{
    Cropper cropper(QSize(600, 600));
    ImageCropper& w = cropper.widget;
    Drag(&w, { { 375, 300 }, { 425, 300 } });
    Drag(&w, { { 300, 375 }, { 300, 425 } });
    ASSERT_EQ(w.GetCroppingRect(), QRectF(225, 225, 200, 200));
    w.setProportion(QSizeF(4, 3));
    w.setProportionFixed(true);
    // The height 200 is kept and the width becomes 200 * 4 / 3.
    ExpectRect(w.GetCroppingRect(), QRectF(225, 225, 266.6667, 200));
    // The right edge dragged by 40 lifts the top by 30.
    Drag(&w, { { 491, 300 }, { 531, 300 } });
    // The width 306.6667 gives the height 306.6667 * 3 / 4 = 230. The bottom stays at 425, so the
    // top is 195.
    ExpectRect(w.GetCroppingRect(), QRectF(225, 195, 306.6667, 230));
}

TEST(ImageCropperTest, TheCropIsTakenFromTheFullPictureAndClippedToIt)
{
    ZelkTest::TempDir dir;
    const QString picture = dir.FilePath("picture.png");
    ASSERT_EQ(ZelkTest::MakePictureFile({ "logo:", "-resize", "3000x2000!" }, picture), QString());
    const QString expected = dir.FilePath("expected.png");
    // The 3000 x 2000 picture is drawn at a fifth, 600 x 400, from y 100. The rectangle (100, 150,
    // 60 x 40) thus covers x 500, y (150 - 100) * 5 = 250 and 300 x 200 pixels. +repage drops the
    // canvas offset of the crop.
    ASSERT_EQ(ZelkTest::MakePictureFile({ picture, "-crop", "300x200+500+250", "+repage" }, expected), QString());
    const QString clipped = dir.FilePath("clipped.png");
    ASSERT_EQ(ZelkTest::MakePictureFile({ picture, "-crop", "300x100+500+0", "+repage" }, clipped), QString());

    Cropper cropper(QSize(600, 600));
    ImageCropper& w = cropper.widget;
    w.setImage(QPixmap(picture));
    ASSERT_EQ(w.GetCroppingRect(), QRectF(225, 225, 150, 150)) << "a new picture keeps the rectangle";
    // To (100, 150, 60 x 40) by the right edge, the bottom edge and the inside.
    Drag(&w, { { 375, 300 }, { 285, 300 } });
    Drag(&w, { { 255, 375 }, { 255, 265 } });
    Drag(&w, { { 255, 245 }, { 130, 170 } });
    ASSERT_EQ(w.GetCroppingRect(), QRectF(100, 150, 60, 40));
    // QImage equality also compares the pixel format, so both sides are brought to the same one.
    const QImage cropped = w.getCroppedImage().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(cropped, QImage(expected).convertToFormat(QImage::Format_RGB32));

    // Half above the picture (drawn from y 100): only the covered part.
    Drag(&w, { { 130, 170 }, { 130, 100 } });
    ASSERT_EQ(w.GetCroppingRect(), QRectF(100, 80, 60, 40));
    // The rectangle spans y 80 to 120, so 20 drawn rows are covered, 100 in the full picture.
    EXPECT_EQ(w.getCroppedImage().toImage().convertToFormat(QImage::Format_RGB32),
        QImage(clipped).convertToFormat(QImage::Format_RGB32));
    // Wholly off the picture: nothing to take.
    Drag(&w, { { 130, 100 }, { 130, 60 } });
    EXPECT_TRUE(w.getCroppedImage().isNull());
}
