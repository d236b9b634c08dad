/*
 * Clicks the mirror and turn buttons and compares the angle, the preview and the full-size result,
 * using ImageMagick's output as the reference for the pixels. The preview works on a copy fitted
 * to the view, while the transformed image is made at full size from the same angle and mirror
 * state. That state outlives a change of picture.
 */
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"
#include "zelk/components/views/ScaledViewPictureWidget.h"

#include "support/ImageMagick.h"
#include "support/TempDir.h"

#include <QPushButton>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::RotatePictureWidget;

namespace {

// The widget in the picture tab's 800 x 600 dialog.
struct RotateDialog {
    RotateDialog()
    {
        dialog.resize(800, 600);
        // The dialog is the parent and deletes the widget, so the struct holds a plain pointer.
        widget = new RotatePictureWidget(&dialog);
    }
    QWidget dialog;
    RotatePictureWidget* widget;
};

void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Comparing two QImages also compares their formats, so both sides are brought to one format
// first.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

} // namespace

TEST(RotatePictureWidgetTest, QuarterTurnsStopAtTheSliderEnds)
{
    RotateDialog d;
    RotatePictureWidget& w = *d.widget;
    EXPECT_EQ(w.GetPreview()->geometry(), QRect(0, 2, 770, 390));
    EXPECT_EQ(w.GetRotateRightButton()->geometry(), QRect(395, 470, 380, 30));
    QImage picture(64, 32, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    w.SetImage(picture);

    Click(w.GetRotateLeftButton());
    Click(w.GetRotateLeftButton());
    EXPECT_EQ(w.GetAngle(), -180);
    const QImage turned = w.GetPreviewImage();
    // A third turn would reach -270, beyond the slider's end at -180, so neither angle nor preview
    // may change.
    Click(w.GetRotateLeftButton());
    EXPECT_EQ(w.GetAngle(), -180);
    EXPECT_EQ(w.GetPreviewImage(), turned);

    // 135 + 90 = 225 is cut to 180.
    w.GetSlider()->setValue(135);
    Click(w.GetRotateRightButton());
    EXPECT_EQ(w.GetAngle(), 180);
}

TEST(RotatePictureWidgetTest, MirrorsThenTurnsAsImageMagickDoes)
{
    ZelkTest::TempDir dir;
    const QString picture = dir.FilePath("picture.png");
    ASSERT_EQ(ZelkTest::MakePictureFile({ "rose:" }, picture), QString());
    const QString expected = dir.FilePath("expected.png");
    // The order matters: turning before mirroring would give a different picture.
    ASSERT_EQ(ZelkTest::MakePictureFile({ picture, "-flop", "-rotate", "90" }, expected), QString());

    RotateDialog d;
    RotatePictureWidget& w = *d.widget;
    const QImage source(picture);
    w.SetImage(source);
    Click(w.GetMirrorHorizontalButton());
    Click(w.GetRotateRightButton());
    EXPECT_TRUE(w.IsMirrorHorizontal());
    EXPECT_FALSE(w.IsMirrorVertical());
    EXPECT_EQ(Rgb(w.GetTransformedImage()), Rgb(QImage(expected)));
    EXPECT_EQ(Rgb(w.GetPreviewImage()), Rgb(QImage(expected))) << "a picture smaller than the view is previewed whole";

    // Twice mirrored is as before.
    Click(w.GetMirrorVerticalButton());
    Click(w.GetMirrorVerticalButton());
    EXPECT_EQ(Rgb(w.GetPreviewImage()), Rgb(QImage(expected)));

    // A new picture shows untransformed until a control is used.
    w.SetImage(source);
    // The angle survives the new picture although the preview does not apply it yet.
    EXPECT_EQ(w.GetAngle(), 90);
    EXPECT_EQ(Rgb(w.GetPreviewImage()), Rgb(source));
}

TEST(RotatePictureWidgetTest, ALargePictureIsPreviewedAtTheViewsSize)
{
    RotateDialog d;
    RotatePictureWidget& w = *d.widget;
    QImage picture(5120, 2880, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    w.SetImage(picture);
    // Height is the limit in the 770 x 390 view: 5120 * 390 / 2880 = 693.3.
    EXPECT_EQ(w.GetPreviewImage().size(), QSize(693, 390));
    Click(w.GetRotateRightButton());
    // The scaled copy is turned without being fitted again, so it may be taller than the view.
    EXPECT_EQ(w.GetPreviewImage().size(), QSize(390, 693));
    EXPECT_EQ(w.GetTransformedImage().size(), QSize(2880, 5120));
}
