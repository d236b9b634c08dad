// The older programs' picture box: its backdrop under the drawing and its overlay.
#include "programs/older/PictureSurface.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Older::PictureSurface;

// Red follows x and green follows y, so every pixel of the small pictures used here is unique:
// (15, 10) holds (15, 10, 90). A backdrop that is shifted or scaled therefore fails the
// comparison.
QImage Photo(const QSize& size)
{
    QImage photo(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            photo.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    return photo;
}

TEST(PictureSurfaceTest, ClearBringsTheBackdropBackAndDrawingNeverChangesIt)
{
    const QImage photo = Photo(QSize(60, 40));
    PictureSurface box(QSize(10, 10));
    // The box starts at 10 x 10 and takes the backdrop's size.
    box.SetBackdrop(photo);
    EXPECT_EQ(box.Size(), QSize(60, 40));
    EXPECT_EQ(box.Layer(), photo);
    box.drawWidth = 3;
    // Line takes its colour with red in the lowest byte, so 0x0000FF is read back as qRgb(255, 0,
    // 0).
    box.Line(QPointF(0, 20), QPointF(60, 20), 0x0000FF);
    const QImage drawn = box.Layer().copy();
    EXPECT_EQ(drawn.pixel(30, 20), qRgb(255, 0, 0));
    box.Clear();
    EXPECT_EQ(box.Layer(), photo) << "the line is gone, the picture is whole";
    // A copy taken before drawing keeps what it saw.
    const QImage before = box.Layer();
    // QImage shares its pixels between copies until one is written to, so the box has to draw on
    // pixels of its own or this line would show up in the earlier copy as well.
    box.Line(QPointF(0, 5), QPointF(60, 5), 0x00FF00);
    EXPECT_EQ(before, photo);
    // Another size, or a null backdrop, leaves the background colour.
    box.Resize(QSize(20, 20));
    EXPECT_EQ(box.Layer().pixel(3, 3), qRgb(255, 255, 255));
    // Going back to the backdrop's size does not bring it back; the photo would give (3, 3, 90)
    // here.
    box.Resize(QSize(60, 40));
    EXPECT_EQ(box.Layer().pixel(3, 3), qRgb(255, 255, 255));
    box.SetBackdrop(photo);
    box.SetBackdrop(QImage());
    EXPECT_EQ(box.Layer().pixel(3, 3), qRgb(255, 255, 255));
}

TEST(PictureSurfaceTest, OverlayIsShownOverTheLayerUntilCleared)
{
    PictureSurface box(QSize(30, 30));
    box.SetBackdrop(Photo(QSize(30, 30)));
    EXPECT_EQ(box.Composed(), box.Layer());
    box.drawOnOverlay = true;
    box.Line(QPointF(0, 10), QPointF(30, 10), 0x0000FF);
    box.drawOnOverlay = false;
    EXPECT_EQ(box.Composed().pixel(15, 10), qRgb(255, 0, 0));
    // Drawing on the overlay leaves the layer's own pixel at (15, 10, 90).
    EXPECT_EQ(box.Layer().pixel(15, 10), Photo(QSize(30, 30)).pixel(15, 10));
    box.ClearOverlay();
    EXPECT_EQ(box.Composed(), box.Layer());
    // Clearing the whole box clears the overlay too.
    box.drawOnOverlay = true;
    box.Line(QPointF(0, 12), QPointF(30, 12), 0x0000FF);
    box.drawOnOverlay = false;
    box.Clear();
    EXPECT_EQ(box.Composed(), box.Layer());
    EXPECT_EQ(qAlpha(box.Overlay().pixel(15, 12)), 0);
}

} // namespace
