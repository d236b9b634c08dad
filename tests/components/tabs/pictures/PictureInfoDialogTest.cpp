/*
 * Puts the dialog on screen, clicks and types as a user would, and compares the name, the X-ray
 * flag, the result code and the working picture with expected values. A type button or typed text
 * sets the name, which in turn feeds the caption and the confirm button. Calibrating, cropping and
 * rotating act on a picture held by the dialog, while the caller's picture keeps its size.
 * Application settings are shared by the whole process, so the fixture restores the one setting
 * that these tests switch.
 */
#include "zelk/components/tabs/pictures/PictureInfoDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/tabs/pictures/ImageCropper.h"
#include "zelk/components/tabs/pictures/RotatePictureWidget.h"
#include "zelk/components/views/PictureWidget.h"
#include "zelk/images/InternalImage.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using Zelk::ApplicationSettings::ApplicationSettings;
using Zelk::Components::PictureInfoDialog;

namespace {

// Builds a gradient, so that neighbouring pixels differ and a picture is never one flat colour.
// Red repeats after 256 columns: at x = 40 it is 280 % 256 = 24, and at y = 2 green is 10.
QImage InfoPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, 90));
    return image;
}

void Press(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

// Finds a button by its exact label, since the calibration view's buttons are reached here through
// the widget tree. The first match wins, and null is returned when no button carries the text.
QPushButton* ViewButton(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The "Append name" setting as the test found it, put back afterwards.
class PictureInfoDialogTest : public ::testing::Test {
protected:
    // Each test gets its own fixture object, so the value read here belongs to this test. TearDown
    // also runs after a failed ASSERT, and the setting is then put back as well.
    void SetUp() override { m_append = ApplicationSettings::Instance().GetAppendNameInPictureDialog(); }
    void TearDown() override { ApplicationSettings::Instance().SetAppendNameInPictureDialog(m_append); }

    // Ticks or clears "Append name" the way the user does.
    static void SetAppend(PictureInfoDialog& dialog, bool on)
    {
        // A click toggles the box, so it is sent only when the box does not yet show the wanted
        // state. That makes the result independent of the setting the dialog started with.
        if (dialog.GetAppendBox()->isChecked() != on)
            Press(dialog.GetAppendBox());
    }

    bool m_append = false;
};

} // namespace

TEST_F(PictureInfoDialogTest, TypeButtonsNameThePicture)
{
    enum { Smile = 4 };
    const struct {
        const char* name;
        const char* prefix;
        // Null and an empty string are different cases: null leaves the dialog as constructed,
        // without any call to SetName.
        const char* baseName; // null: SetName is never called
        bool append;
        const char* expectedName;
        // The name edit and the full name differ only when there is a prefix. "A1" and "Smile"
        // join without a separator into "A1Smile", while the edit keeps "Smile".
        const char* expectedFullName;
    } rows[] = {
        { "appended to the file's name", "", "IMG_0042", true, "IMG_0042_Smile", "IMG_0042_Smile" },
        { "the type alone", "", "IMG_0042", false, "Smile", "Smile" },
        { "appended without a base name", "", nullptr, true, "_Smile", "_Smile" },
        { "after the prefix", "A1", "IMG_0042", false, "Smile", "A1Smile" },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh dialog for each row keeps the name, prefix and chosen type of one row out of the
        // next.
        PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), true);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        // The append choice and the base name must both be in place before the type button is
        // pressed, because the press builds the name from them: "IMG_0042", an underscore and
        // "Smile". Without a base name the underscore stays, giving "_Smile".
        SetAppend(dialog, row.append);
        dialog.SetPrefix(QString::fromLatin1(row.prefix));
        if (row.baseName)
            dialog.SetName(QString::fromLatin1(row.baseName));
        Press(dialog.GetTypeButton(Smile));
        EXPECT_EQ(dialog.GetNameEdit()->text(), QString::fromLatin1(row.expectedName));
        EXPECT_EQ(dialog.GetFullName(), QString::fromLatin1(row.expectedFullName));
        EXPECT_EQ(dialog.GetCaption()->text(), QString::fromLatin1(row.expectedFullName));
        EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled());
    }
}

TEST_F(PictureInfoDialogTest, OnlyTheXRayTypesMarkAnXRay)
{
    PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), true);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    ASSERT_TRUE(dialog.GetTypeButton(15)->isVisible()) << "the first user tag is on by default";
    EXPECT_FALSE(dialog.GetTypeButton(16)->isVisible());
    // The first six presses alternate between X-ray and other types, so the flag must be cleared
    // as well as set: 7 sets it, 1 clears it, 8 sets it again. Types 6 and 10 lie just outside the
    // range 7 to 9.
    for (int type : { 7, 1, 8, 15, 9, 10, 2, 3, 4, 5, 6, 11, 12, 13, 14 }) {
        Press(dialog.GetTypeButton(type));
        EXPECT_EQ(dialog.IsXRay(), type >= 7 && type <= 9) << type;
    }
    // The loop ended on type 14, so the user's type is pressed again before its name is compared
    // with the stored tag.
    Press(dialog.GetTypeButton(15));
    EXPECT_EQ(dialog.GetNameEdit()->text(),
        QString::fromStdWString(ApplicationSettings::Instance().GetGeneral().userPictureTag[0]));
}

TEST_F(PictureInfoDialogTest, TheConfirmButtonFollowsTheName)
{
    PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), false);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_FALSE(dialog.GetConfirmButton()->isEnabled());
    QTest::keyClicks(dialog.GetPrefixEdit(), QStringLiteral("A"));
    EXPECT_TRUE(dialog.GetConfirmButton()->isEnabled()) << "a prefix alone is enough";
    EXPECT_EQ(dialog.GetCaption()->text(), QStringLiteral("A"));
    // Setting an empty name disables the button again, even though the prefix "A" was typed just
    // before.
    dialog.SetName(QString());
    EXPECT_FALSE(dialog.GetConfirmButton()->isEnabled());
}

TEST_F(PictureInfoDialogTest, ButtonsAndResults)
{
    const struct {
        // Passed as the dialog's third constructor argument. On the last picture the "cancel all"
        // button is hidden and the cancel button takes its place at x = 475; otherwise cancel sits
        // at 325 beside it.
        bool isLast;
        const char* confirm;
        int cancelX;
        bool cancelAllShown;
    } layouts[] = { { true, " Finish ", 475, false }, { false, " Next ", 325, true } };
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.confirm);
        PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), layout.isLast);
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        EXPECT_EQ(dialog.GetConfirmButton()->text(), QString::fromLatin1(layout.confirm));
        EXPECT_EQ(dialog.GetConfirmButton()->x(), 175);
        EXPECT_EQ(dialog.GetCancelButton()->x(), layout.cancelX);
        EXPECT_EQ(dialog.GetCancelAllButton()->isVisible(), layout.cancelAllShown);
        // The hidden button is still laid out, so its position is the same in both cases.
        EXPECT_EQ(dialog.GetCancelAllButton()->x(), 475);
        EXPECT_EQ(dialog.size(), QSize(700, 500));
    }

    const struct {
        const char* name;
        // A pointer to the getter, because the dialog whose button is wanted does not exist until
        // the loop runs.
        QPushButton* (PictureInfoDialog::*button)() const;
        int result;
    } results[] = {
        { "confirmed", &PictureInfoDialog::GetConfirmButton, 1 },
        { "cancelled", &PictureInfoDialog::GetCancelButton, 0 },
        { "all cancelled", &PictureInfoDialog::GetCancelAllButton, PictureInfoDialog::kCancelAll },
    };
    for (const auto& row : results) {
        SCOPED_TRACE(row.name);
        PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), false);
        // The confirm button is disabled without a name, and a click on a disabled button would
        // leave exec() waiting for a result.
        dialog.SetName(QStringLiteral("photo"));
        // exec() blocks, so the click is queued first and delivered once the dialog's own event
        // loop runs. Capturing by reference works because exec() returns before this pass of the
        // loop ends. The dialog as context drops the call if it is destroyed earlier.
        QTimer::singleShot(0, &dialog, [&dialog, &row] { Press((dialog.*row.button)()); });
        EXPECT_EQ(dialog.exec(), row.result);
    }
}

TEST_F(PictureInfoDialogTest, AppendNameIsSavedAtOnce)
{
    PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), true);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    for (bool on : { true, false }) {
        // The value in memory is then set to the opposite, so that only a value already stored can
        // bring the expected one back on loading. Running both states makes sure that at least the
        // second pass really clicks the box.
        SetAppend(dialog, on);
        // Reading the settings back gives what the box showed.
        ApplicationSettings::Instance().ChangeGeneral().appendNameInPictureDialog = !on;
        ApplicationSettings::Instance().LoadSettings();
        EXPECT_EQ(ApplicationSettings::Instance().GetAppendNameInPictureDialog(), on);
    }
}

TEST_F(PictureInfoDialogTest, IconsOfTheTypesAndTheUsersTag)
{
    const QDir images(QString::fromStdWString(ApplicationSettings::Instance().GetImagesDirectory()));
    ASSERT_TRUE(QDir().mkpath(images.path()));
    QImage tag(20, 20, QImage::Format_RGB32);
    tag.fill(Qt::green);
    // The icon file has to exist before the dialog is constructed, as the buttons are examined
    // straight afterwards without showing it. The name tag1.png belongs to type 15 and tag2.png to
    // type 16.
    ASSERT_TRUE(tag.save(images.filePath(QStringLiteral("tag1.png"))));
    PictureInfoDialog dialog(nullptr, InfoPicture(40, 30), true);
    for (int type = 1; type <= 15; ++type) {
        SCOPED_TRACE(type);
        const QPushButton* button = dialog.GetTypeButton(type);
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->size(), QSize(55, 70));
        EXPECT_EQ(button->objectName(), QStringLiteral("picture"));
    }
    // The centre pixel is compared exactly, which works because PNG is lossless and the icon is
    // requested at the size it was saved in.
    const QImage shown = dialog.GetTypeButton(15)->icon().pixmap(20, 20).toImage();
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_TRUE(dialog.GetTypeButton(16)->icon().isNull()) << "no tag2.png";
    // Removed from the shared images directory so that later dialogs do not pick up this icon.
    QFile::remove(images.filePath(QStringLiteral("tag1.png")));
}

TEST_F(PictureInfoDialogTest, ACalibrationChangesTheWorkingCopyOnly)
{
    const QImage source = InfoPicture(200, 100);
    PictureInfoDialog dialog(nullptr, source, true);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
    EXPECT_FALSE(dialog.IsCalibrated());
    // The calibration view is fetched after this press and checked for null before it is used.
    Press(dialog.GetCalibrateButton());
    Zelk::Components::ViewPictureWidget* view = dialog.GetCalibrationView();
    ASSERT_NE(view, nullptr);
    // 40 pixels over 20 mm: twice the size; the nose points left and the picture stays the X-ray.
    view->PickPoint(QPointF(0, 0));
    view->PickPoint(QPointF(40, 0));
    Press(ViewButton(view, QStringLiteral("Calibrate")));
    QCheckBox* cephalometry = view->findChild<QCheckBox*>();
    ASSERT_NE(cephalometry, nullptr);
    EXPECT_TRUE(cephalometry->isChecked()) << "the calibration window offers the picture as the X-ray";
    for (QRadioButton* radio : view->findChildren<QRadioButton*>())
        if (radio->text() == QStringLiteral("Left"))
            Press(radio);
    Press(ViewButton(view, QStringLiteral("Ok")));

    EXPECT_TRUE(dialog.IsCalibrated());
    EXPECT_TRUE(dialog.IsCephalometry());
    EXPECT_FALSE(dialog.GetWorkingPicture().IsNoseDirectionRight());
    ASSERT_NE(dialog.GetWorkingPicture().GetImage(), nullptr);
    // Both sides grow by the same factor of two: 200 x 100 becomes 400 x 200.
    EXPECT_EQ(dialog.GetWorkingPicture().GetImage()->size(), QSize(400, 200));
    EXPECT_EQ(source.size(), QSize(200, 100)) << "the caller's picture is not touched";
    EXPECT_EQ(dialog.GetPreview()->geometry(), QRect(355, 27, 300, 375));
}

TEST_F(PictureInfoDialogTest, CropAndRotateChangeTheWorkingCopyAsTheirPreviewsShow)
{
    FakeUserDialogs dialogs;
    PictureInfoDialog dialog(nullptr, InfoPicture(600, 400), true);
    ASSERT_TRUE(ZelkTest::ShowActive(&dialog));

    // Cancelled: the picture stays.
    dialogs.acceptDialogs = false;
    Press(dialog.GetCropButton());
    EXPECT_EQ(dialog.GetWorkingPicture().GetImage()->size(), QSize(600, 400));

    // The crop dialog's first rectangle, 150 pixels square in its middle, cut from the full picture.
    dialogs.acceptDialogs = true;
    // Stays empty if the hook below never runs or stops early. An ASSERT inside a lambda leaves
    // just the lambda, so the check after the press is what ends the test.
    QSize cropped;
    dialogs.beforeAccept = [&cropped](QDialog* crop) {
        auto* cropper = crop->findChild<ImageCropper*>();
        ASSERT_NE(cropper, nullptr);
        ASSERT_TRUE(ZelkTest::ShowActive(crop));
        // Paints the cropper synchronously, so the cropped image is read after a paint.
        cropper->grab();
        cropped = cropper->getCroppedImage().size();
    };
    Press(dialog.GetCropButton());
    ASSERT_FALSE(cropped.isEmpty());
    EXPECT_EQ(dialog.GetWorkingPicture().GetImage()->size(), cropped);

    // Keeps the cropped picture as a value, because the rotation changes what the working
    // picture's pointer leads to.
    const QImage before = *dialog.GetWorkingPicture().GetImage();
    QImage previewed;
    dialogs.beforeAccept = [&previewed](QDialog* rotate) {
        auto* widget = rotate->findChild<Zelk::Components::RotatePictureWidget*>();
        ASSERT_NE(widget, nullptr);
        Press(widget->GetMirrorHorizontalButton());
        Press(widget->GetRotateRightButton());
        previewed = widget->GetTransformedImage();
    };
    Press(dialog.GetRotateButton());
    // Mirroring keeps the size and a quarter turn swaps the sides, so width and height change
    // places.
    EXPECT_EQ(dialog.GetWorkingPicture().GetImage()->size(), QSize(before.height(), before.width()));
    EXPECT_EQ(previewed.size(), dialog.GetWorkingPicture().GetImage()->size());
    EXPECT_FALSE(dialog.IsCalibrated());
}
