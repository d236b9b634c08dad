// The picture canvas (zoom, picks, calibration, mirroring, orientation words) and the picture viewer
// around it (panels, buttons, who is hidden by what).
#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/components/views/PictureWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QWheelEvent>

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using Zelk::Components::PictureWidget;
using Zelk::Components::ViewPictureWidget;

namespace {

// Red follows x and green follows y, so a mirrored or shifted picture differs from its source. The
// pattern repeats after 256 pixels.
QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 90));
    return image;
}

// The fixed point (5, 5) lies inside even the smallest canvas used here. The event goes straight
// to the widget, so it need not be shown.
void Wheel(QWidget* widget, int delta)
{
    QWheelEvent event(QPointF(5, 5), QPointF(widget->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, delta), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Finds a button by its exact caption anywhere below parent, hidden ones included, or gives null.
// The captions asked for are English, so a viewer built under another translator has none of them.
QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Finds a hidden panel too, so a result says nothing about visibility; tests check that
// separately.
QGroupBox* Panel(QWidget* parent, const QString& title)
{
    for (QGroupBox* box : parent->findChildren<QGroupBox*>())
        if (box->title() == title)
            return box;
    return nullptr;
}

} // namespace

TEST(PictureWidgetTest, WheelStepsZoomByFiveHundredthsWithinLimits)
{
    QScrollArea host;
    // The canvas is on the stack although setWidget makes the host its parent. Declared after the
    // host, it is destroyed first and takes itself out of the host, which then does not try to
    // delete it. The other tests with a stack canvas in a scroll area need the same order.
    PictureWidget canvas(&host);
    host.setWidget(&canvas);
    canvas.SetImage(Picture(100, 50));
    struct Step {
        int delta;
        float zoom;
    };
    // The steps add up from 1.0: one notch gives 1.05, half a notch changes nothing, one back
    // gives 1.0 and two at once give 0.9. The sum is made of floats, hence the tolerance.
    const Step steps[] = { { 120, 1.05f }, { 60, 1.05f }, { -120, 1.0f }, { -240, 0.9f } };
    for (const Step& step : steps) {
        Wheel(&canvas, step.delta);
        EXPECT_NEAR(canvas.GetZoom(), step.zoom, 1e-5f) << step.delta;
    }
    for (int i = 0; i < 40; ++i)
        Wheel(&canvas, -120);
    EXPECT_FLOAT_EQ(canvas.GetZoom(), PictureWidget::kMinimumZoom);
    for (int i = 0; i < 400; ++i)
        Wheel(&canvas, 120);
    EXPECT_FLOAT_EQ(canvas.GetZoom(), PictureWidget::kMaximumZoom);
    // A new picture starts at its own size again.
    canvas.SetImage(Picture(30, 20));
    EXPECT_FLOAT_EQ(canvas.GetZoom(), 1.0f);
    EXPECT_EQ(canvas.minimumSize(), QSize(30, 20));
}

TEST(PictureWidgetTest, ZoomKeepsThePicksOnTheirDetail)
{
    PictureWidget canvas;
    canvas.SetImage(Picture(100, 50));
    canvas.PickPoint(QPoint(40, 20));
    // Twenty notches of 0.05 take the zoom from 1 to 2. Picks are kept in displayed pixels, so
    // (40, 20) has to become (80, 40) to stay on its detail.
    for (int i = 0; i < 20; ++i)
        Wheel(&canvas, 120);
    EXPECT_EQ(canvas.GetPoint(0), QPoint(80, 40));
}

TEST(PictureWidgetTest, ThirdPickStartsANewPair)
{
    PictureWidget canvas;
    canvas.SetImage(Picture(100, 50));
    QSignalSpy ready(&canvas, &PictureWidget::CalibratePointsReady);
    QSignalSpy cleared(&canvas, &PictureWidget::CalibratePointsCleared);
    QSignalSpy clicked(&canvas, &PictureWidget::Clicked);
    // Without calibration mode a right click is a click; left and middle start drags.
    QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(&canvas, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(canvas.GetPointCount(), 0u);

    canvas.SetCalibrationMode(true);
    // The first two presses complete a pair and signal ready once. The third clears that pair,
    // signals it, and becomes point 0 of a new one. In this mode the right button picks, so the
    // click count stays at 1.
    for (const QPoint& at : { QPoint(1, 1), QPoint(2, 2), QPoint(30, 3) })
        QTest::mousePress(&canvas, Qt::RightButton, Qt::NoModifier, at);
    EXPECT_EQ(ready.count(), 1);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(canvas.GetPointCount(), 1u);
    EXPECT_EQ(canvas.GetPoint(0), QPoint(30, 3));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(PictureWidgetTest, CalibrationGivesFourPixelsPerUnit)
{
    struct Case {
        const char* name;
        std::vector<QPoint> picks;
        QSize expected;
    };
    // The copy is scaled by length x 4 / distance. For 20 units that is 80 / 80 = 1, 80 / 50 = 1.6
    // and 80 / 40 = 2; the last would be 2000 wide and gives no copy. Two picks on one pixel have
    // distance 0, which leaves nothing to divide by.
    const Case cases[] = {
        { "80 pixels for 20: the same size", { QPoint(0, 0), QPoint(80, 0) }, QSize(1000, 500) },
        { "50 pixels for 20: 1.6 times the size", { QPoint(0, 0), QPoint(0, 50) }, QSize(1600, 800) },
        { "40 pixels for 20: 2000 wide, above the stored width", { QPoint(0, 0), QPoint(0, 40) }, QSize(0, 0) },
        { "one point: no copy", { QPoint(0, 0) }, QSize(0, 0) },
        { "both on one pixel: no copy", { QPoint(7, 7), QPoint(7, 7) }, QSize(0, 0) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PictureWidget canvas;
        canvas.SetImage(Picture(1000, 500));
        for (const QPoint& at : c.picks)
            canvas.PickPoint(at);
        canvas.Calibrate(20);
        EXPECT_EQ(canvas.GetCalibratedImage().size(), c.expected);
        // A complete pair is used up even when no copy comes of it, so the next try needs two new
        // picks. A lone point stays and waits for its partner.
        EXPECT_EQ(canvas.GetPointCount(), c.picks.size() == 2 ? 0u : unsigned(c.picks.size()));
    }
}

TEST(PictureWidgetTest, CalibrationAtAZoomMeasuresTheDisplayedPair)
{
    PictureWidget canvas;
    canvas.SetImage(Picture(200, 100));
    for (int i = 0; i < 20; ++i)
        Wheel(&canvas, 120);
    ASSERT_NEAR(canvas.GetZoom(), 2.0f, 1e-5f);
    canvas.grab(); // the displayed copy follows the zoom when painted
    // 80 displayed pixels at zoom 2 are 40 picture pixels: 20 units make the copy twice as big.
    canvas.PickPoint(QPoint(0, 0));
    canvas.PickPoint(QPoint(80, 0));
    canvas.Calibrate(20);
    // The zoom is summed in float steps of 0.05 and sizes are truncated, so the copy may miss by a few pixels.
    EXPECT_NEAR(canvas.GetCalibratedImage().width(), 400, 5);
    EXPECT_NEAR(canvas.GetCalibratedImage().height(), 200, 3);
}

TEST(PictureWidgetTest, MirroringLeavesTheCalibratedCopy)
{
    PictureWidget canvas;
    const QImage source = Picture(40, 20);
    canvas.SetImage(source);
    canvas.PickPoint(QPoint(0, 0));
    // 16 pixels for 4 units give a factor of 4 x 4 / 16 = 1, so the copy can be compared with the
    // source pixel by pixel.
    canvas.PickPoint(QPoint(16, 0));
    canvas.Calibrate(4);
    const QImage calibrated = canvas.GetCalibratedImage();
    ASSERT_EQ(calibrated, source);
    canvas.MirrorHorizontally();
    EXPECT_EQ(canvas.GetImage(), source.mirrored(true, false));
    // Adds to the mirroring already done, so the picture is now turned both ways. The calibrated
    // copy is a separate image and keeps the state it was made from.
    canvas.MirrorVertically();
    EXPECT_EQ(canvas.GetImage(), source.mirrored(true, true));
    EXPECT_EQ(canvas.GetCalibratedImage(), calibrated);
}

TEST(PictureWidgetTest, PaintsOrientationWordsAndMarks)
{
    PictureWidget canvas;
    QImage black(120, 80, QImage::Format_RGB32);
    black.fill(Qt::black);
    canvas.SetImage(black);
    canvas.resize(120, 80);
    // Paints the canvas anew on each call and counts pixels of exactly this colour; blended edge
    // pixels are left out. The conversion to RGB32 makes alpha 255, as in qRgb, or the values
    // would not compare equal. The picture is black, so green and red can come only from what is
    // painted over it.
    const auto count = [&canvas](QRgb colour) {
        const QImage shot = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += shot.pixel(x, y) == colour;
        return n;
    };
    EXPECT_EQ(count(qRgb(0, 255, 0)), 0);
    canvas.SetOrientationLabelsVisible(true);
    EXPECT_GT(count(qRgb(0, 255, 0)), 20);
    EXPECT_EQ(count(qRgb(255, 0, 0)), 0);
    canvas.PickPoint(QPoint(20, 40));
    canvas.PickPoint(QPoint(100, 40));
    // Two crosses and the line between them.
    EXPECT_GE(count(qRgb(255, 0, 0)), 2 * 80);
}

TEST(PictureWidgetTest, WithoutHostNoDragAndNoFittedPicture)
{
    QWidget parent;
    PictureWidget canvas(&parent);
    // The parent is a plain widget and not a scroll area, so there is no size to fit to and the
    // displayed image stays null. The drag below then has nothing to scroll and must simply do no
    // harm.
    canvas.SetFitToHost(true);
    QImage white(50, 50, QImage::Format_RGB32);
    white.fill(Qt::white);
    canvas.SetImage(white);
    EXPECT_TRUE(canvas.GetDisplayedImage().isNull());
    canvas.resize(50, 50);
    QTest::mousePress(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(&canvas, QPoint(40, 40));
    QTest::mouseRelease(&canvas, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));

    QScrollArea host;
    host.resize(100, 100);
    PictureWidget hosted(&host);
    host.setWidget(&hosted);
    hosted.SetImage(Picture(400, 400));
    ASSERT_TRUE(ZelkTest::ShowActive(&host));
    host.horizontalScrollBar()->setValue(50);
    QTest::mousePress(&hosted, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    // Built by hand so that the move carries the held left button. From x = 100 to 80 is 20 to the
    // left, and half of that takes the bar from 50 to 60.
    QMouseEvent move(QEvent::MouseMove, QPointF(80, 100), QPointF(hosted.mapToGlobal(QPoint(80, 100))), Qt::NoButton,
        Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&hosted, &move);
    EXPECT_EQ(host.horizontalScrollBar()->value(), 60) << "a drag scrolls by half its distance";
}

TEST(ViewPictureWidgetTest, SizesFollowPictureAndPanels)
{
    ViewPictureWidget plain(nullptr, true, false);
    plain.SetCalibrationMode(true);
    plain.SetImage(Picture(600, 400));
    // The picture, its margin and the calibration panel, at least 200 wide and as wide as its
    // captions need.
    const auto panelWidth = [](ViewPictureWidget& viewer) {
        QGroupBox* panel = Panel(&viewer, QStringLiteral("Calibrate"));
        return panel ? panel->minimumWidth() : -1;
    };
    EXPECT_GE(panelWidth(plain), 200);
    // 610 is the picture's 600 and 10 of margin, with the panel's width added; the height is 400 +
    // 10. The panel's width depends on font and captions, so it is read from the viewer and not
    // written as a number.
    EXPECT_EQ(plain.size(), QSize(610 + panelWidth(plain), 410));
    ViewPictureWidget cephalometry(nullptr, true, true);
    cephalometry.SetCalibrationMode(true);
    cephalometry.SetImage(Picture(600, 400));
    EXPECT_GE(panelWidth(cephalometry), panelWidth(plain)) << "the cephalogram's box is the longest caption";
    // 600 high and not 410: the picture alone does not set the height once the cephalogram's
    // choice is there.
    EXPECT_EQ(cephalometry.size(), QSize(610 + panelWidth(cephalometry), 600));
    EXPECT_TRUE(cephalometry.IsSetAsCephalometry());
    EXPECT_FALSE(plain.IsSetAsCephalometry());
}

TEST(ViewPictureWidgetTest, CephalometryChoiceShowsTheNoseDirection)
{
    ViewPictureWidget viewer(nullptr, true, true);
    viewer.SetCalibrationMode(true);
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    QGroupBox* nose = Panel(&viewer, QStringLiteral("Nose direction"));
    ASSERT_NE(nose, nullptr);
    EXPECT_TRUE(nose->isVisible());
    EXPECT_TRUE(viewer.IsNoseDirectionRight());
    // The radio buttons share a parent, so checking Left takes the check off Right. The choice has
    // to be made before the check box is cleared, as that hides the panel.
    for (QRadioButton* radio : nose->findChildren<QRadioButton*>())
        if (radio->text() == QStringLiteral("Left"))
            radio->setChecked(true);
    viewer.findChild<QCheckBox*>()->setChecked(false);
    EXPECT_FALSE(nose->isVisible());
    EXPECT_FALSE(viewer.IsNoseDirectionRight()) << "still answered from the radio buttons";
}

// In Polish the cephalogram's check box shows its whole caption: the panel takes the width it needs
// ("Ustaw zdjęcie jako cefalor" before).
TEST(ViewPictureWidgetTest, TheCephalogramChoiceShowsItsWholeCaptionInPolish)
{
    QTranslator polish;
    ASSERT_TRUE(polish.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_pl.qm")));
    // The translator is installed just while the viewer is built, as the captions are taken then.
    // Removing it at once keeps the English captions for the tests that follow; the text check
    // below shows that the viewer keeps its Polish one.
    QCoreApplication::installTranslator(&polish);
    ViewPictureWidget viewer(nullptr, true, true);
    QCoreApplication::removeTranslator(&polish);
    viewer.SetCalibrationMode(true);
    viewer.SetImage(Picture(300, 200));
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    auto* box = viewer.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromUtf8("Ustaw zdjęcie jako cefalometrię"));
    ASSERT_TRUE(box->isVisible());
    EXPECT_GE(box->width(), box->sizeHint().width()) << "the caption is cut";
    QWidget* panel = box->parentWidget();
    // A caption can also be cut by its surroundings: the panel must not start left of the viewer,
    // and the box must end within the panel.
    EXPECT_GE(panel->mapTo(&viewer, panel->rect().topLeft()).x(), 0);
    EXPECT_LE(box->mapTo(panel, box->rect().topRight()).x(), panel->width());
}

TEST(ViewPictureWidgetTest, AdjustmentsMirrorThePictureBeforeCalibration)
{
    ViewPictureWidget viewer(nullptr, true, false);
    viewer.SetCalibrationMode(true);
    const QImage source = Picture(60, 30);
    viewer.SetImage(source);
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    QGroupBox* adjustments = Panel(&viewer, QStringLiteral("Adjustments"));
    ASSERT_NE(adjustments, nullptr);
    EXPECT_FALSE(adjustments->isVisible());
    viewer.ShowAdjustments(true);
    EXPECT_TRUE(adjustments->isVisible());
    EXPECT_TRUE(viewer.GetCanvas()->AreOrientationLabelsVisible());
    // GetImage gives the calibrated copy and not the picture on the canvas, so it is null until a
    // calibration succeeds.
    EXPECT_TRUE(viewer.GetImage().isNull());

    Button(&viewer, QStringLiteral("Mirror horizontally"))->click();
    Button(&viewer, QStringLiteral("Mirror vertically"))->click();
    EXPECT_EQ(viewer.GetCanvas()->GetImage(), source.mirrored(true, true));
    QPushButton* calibrate = Button(&viewer, QStringLiteral("Calibrate"));
    EXPECT_FALSE(calibrate->isEnabled());
    viewer.PickPoint(QPointF(0, 0));
    // The length box is left as it starts. The copy comes out the size of the source, so 80 pixels
    // must give a factor of 1, which means a length of 20. The second pick lies outside the 60
    // wide picture and still counts.
    viewer.PickPoint(QPointF(80, 0));
    EXPECT_TRUE(calibrate->isEnabled());
    calibrate->click();
    // The calibration used up both picks, so its button is disabled until a new pair is there,
    // while Ok becomes available because a copy exists.
    EXPECT_FALSE(calibrate->isEnabled());
    EXPECT_TRUE(Button(&viewer, QStringLiteral("Ok"))->isEnabled());
    const QImage calibrated = viewer.GetImage();
    EXPECT_EQ(calibrated, source.mirrored(true, true)) << "the copy is made from the mirrored picture";
    // Turns the canvas picture alone; the copy made before stays as it was.
    Button(&viewer, QStringLiteral("Mirror horizontally"))->click();
    EXPECT_EQ(viewer.GetImage(), calibrated);
    viewer.ShowAdjustments(false);
    EXPECT_FALSE(adjustments->isVisible());
}

TEST(ViewPictureWidgetTest, ButtonsAndClicksHideTheRightWindows)
{
    // One row is one way of ending or not ending the dialog. The two shown flags tell which window
    // is still up afterwards, and done is how many times CalibrationDone was sent.
    struct Case {
        const char* name;
        bool holder;
        bool calibrationMode;
        const char* action; // a button, or "right"/"left" for a press on the picture
        bool holderShown;
        bool viewerShown;
        int done;
    };
    const Case cases[] = {
        { "Ok after calibration hides only the holder", true, true, "Ok", false, true, 1 },
        { "Cancel hides both", true, true, "Cancel", false, false, 0 },
        { "Ok without holder hides the viewer", false, true, "Ok", false, false, 1 },
        { "Cancel without holder hides the viewer", false, true, "Cancel", false, false, 0 },
        { "a right click while calibrating picks", true, true, "right", true, true, 0 },
        { "a right click closes a plain viewer", true, false, "right", false, false, 0 },
        { "a left click only drags", true, false, "left", true, true, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollArea holder;
        ViewPictureWidget viewer(c.holder ? &holder : nullptr, true, false);
        if (c.holder) {
            // Same lifetime rule as above: the viewer is declared after its holder and is
            // destroyed before it.
            holder.setWidget(&viewer);
        }
        viewer.SetCalibrationMode(c.calibrationMode);
        viewer.SetImage(Picture(100, 100));
        QSignalSpy done(&viewer, &ViewPictureWidget::CalibrationDone);
        if (c.holder) {
            ASSERT_TRUE(ZelkTest::ShowActive(&holder));
        } else {
            ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
        }
        if (c.calibrationMode) {
            // Every row in calibration mode calibrates first, since Ok is enabled only once there
            // is a copy. This also uses up the picks, so the right click that follows starts a new
            // pair.
            viewer.PickPoint(QPointF(0, 0));
            viewer.PickPoint(QPointF(80, 0));
            Button(&viewer, QStringLiteral("Calibrate"))->click();
            ASSERT_TRUE(viewer.IsCalibrated());
        }
        const QString action = QString::fromLatin1(c.action);
        if (action == QStringLiteral("right") || action == QStringLiteral("left")) {
            // The press goes to the canvas inside the viewer, as that is the widget a user clicks
            // on.
            QTest::mousePress(viewer.GetCanvas(), action == QStringLiteral("right") ? Qt::RightButton : Qt::LeftButton,
                Qt::NoModifier, QPoint(50, 50));
        } else {
            Button(&viewer, action)->click();
        }
        if (c.holder) {
            EXPECT_EQ(holder.isVisible(), c.holderShown);
        }
        // isVisible is false for a child of a hidden holder, whatever the child's own state.
        // isVisibleTo leaves the holder out of it, so the Ok row can tell that the holder was
        // hidden and the viewer was not.
        EXPECT_EQ(c.holder ? viewer.isVisibleTo(&holder) : viewer.isVisible(), c.viewerShown);
        EXPECT_EQ(done.count(), c.done);
    }
}

TEST(ViewPictureWidgetTest, ACalibrationBeyondThePictureLimitsIsRefusedAndSaidSo)
{
    // Collects warnings in a list, so the refusal can be read from there and no message box waits
    // for an answer.
    FakeUserDialogs dialogs;
    ViewPictureWidget viewer(nullptr, true, false);
    viewer.SetCalibrationMode(true);
    viewer.SetImage(Picture(1000, 800));
    ASSERT_TRUE(ZelkTest::ShowActive(&viewer));
    QPushButton* calibrate = Button(&viewer, QStringLiteral("Calibrate"));
    QPushButton* ok = Button(&viewer, QStringLiteral("Ok"));
    QSpinBox* length = viewer.findChild<QSpinBox*>();
    ASSERT_NE(length, nullptr);
    const float zoom = viewer.GetCanvas()->GetZoom();
    // At zoom 1 displayed and picture pixels are the same, so the distances below need no
    // conversion.
    ASSERT_EQ(zoom, 1.0f);

    // Two picks 2 pixels apart over 999 mm would ask for a picture about 2000 times as wide.
    viewer.PickPoint(QPointF(10, 10));
    viewer.PickPoint(QPointF(12, 10));
    length->setValue(999);
    calibrate->click();
    EXPECT_TRUE(viewer.GetImage().isNull());
    EXPECT_FALSE(ok->isEnabled()) << "nothing calibrated yet";
    // Asserted and not merely expected, because the next line reads the first entry.
    ASSERT_EQ(dialogs.warnings.size(), 1);
    EXPECT_TRUE(dialogs.warnings[0].startsWith(QStringLiteral("Calibration / ")));

    // 100 displayed pixels over 20 mm scale the picture by 0.8.
    viewer.PickPoint(QPointF(0, 0));
    viewer.PickPoint(QPointF(100, 0));
    length->setValue(20);
    calibrate->click();
    // 20 x 4 / 100 = 0.8, so 1000 x 800 becomes 800 x 640. These two picks make a pair of their
    // own because the refused calibration had cleared the earlier two.
    EXPECT_EQ(viewer.GetImage().size(), QSize(800, 640));
    EXPECT_TRUE(ok->isEnabled());

    // Refused again: the earlier copy stays and so does "Ok".
    viewer.PickPoint(QPointF(10, 10));
    viewer.PickPoint(QPointF(12, 10));
    length->setValue(999);
    calibrate->click();
    EXPECT_EQ(viewer.GetImage().size(), QSize(800, 640));
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialogs.warnings.size(), 2);
}

// Real photographs from Debian's plasma-workspace-wallpapers. The same two details give the same
// calibrated size at any zoom, and a pair that asks for an unstorable size keeps the earlier copy.
TEST(PictureWidgetTest, RealPhotographsCalibrateAlikeAtAnyZoom)
{
    // The photographs have to be installed at these paths. A missing one fails the assertion below
    // and ends the whole test, with the remaining rows not run.
    const QString wide = QStringLiteral("/usr/share/wallpapers/Autumn/contents/images/2560x1600.jpg");
    const QString huge = QStringLiteral("/usr/share/wallpapers/Flow/contents/images/5120x2880.jpg");
    struct Case {
        const char* name;
        QString photo;
        // Wheel notches from zoom 1, the sign giving the direction: -10 gives 1 - 0.5 = 0.5 and 20
        // gives 2.
        int notches;
        QPoint first, second; // picture pixels
        unsigned length;
        QSize expected;
        bool refusedAfterwards; // then 2 px over 999 mm
    };
    // Each row scales by 0.2: 20 x 4 / 400 and 50 x 4 / 1000. So 2560 x 1600 becomes 512 x 320,
    // and 5120 x 2880 becomes 1024 x 576 at either zoom.
    const Case cases[] = {
        { "2560 x 1600, zoom 1, 400 px over 20 mm", wide, 0, { 100, 100 }, { 500, 100 }, 20, { 512, 320 }, true },
        { "5120 x 2880, zoom 0.5, 1000 px over 50 mm", huge, -10, { 1000, 1000 }, { 2000, 1000 }, 50, { 1024, 576 },
            false },
        { "5120 x 2880, zoom 2, the same details", huge, 20, { 1000, 1000 }, { 2000, 1000 }, 50, { 1024, 576 },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage photo(c.photo);
        ASSERT_FALSE(photo.isNull()) << qPrintable(c.photo);
        PictureWidget canvas;
        canvas.SetImage(photo);
        for (int i = 0; i < std::abs(c.notches); ++i)
            Wheel(&canvas, c.notches > 0 ? 120 : -120);
        // Taken from the canvas and not worked out from the notches, so the picks land on the same
        // details even if the sum of float steps is slightly off.
        const float zoom = canvas.GetZoom();
        // Painting builds the displayed copy at the zoom; a small target keeps the test's memory down.
        QPixmap corner(8, 8);
        canvas.render(&corner, QPoint(), QRegion(0, 0, 8, 8));
        // Picks are given in displayed pixels. At zoom 0.5 the details at x = 1000 and 2000 are
        // picked at 500 and 1000, half as far apart, and the canvas has to allow for that.
        canvas.PickPoint(QPoint(int(std::lround(c.first.x() * zoom)), int(std::lround(c.first.y() * zoom))));
        canvas.PickPoint(QPoint(int(std::lround(c.second.x() * zoom)), int(std::lround(c.second.y() * zoom))));
        ASSERT_EQ(canvas.Calibrate(c.length), PictureWidget::CalibrationResult::Calibrated);
        // Rounding the picks to whole pixels and the float zoom can change the measured distance a
        // little, hence the margins.
        EXPECT_NEAR(canvas.GetCalibratedImage().width(), c.expected.width(), 5);
        EXPECT_NEAR(canvas.GetCalibratedImage().height(), c.expected.height(), 3);
        if (!c.refusedAfterwards)
            continue;
        // Two pixels over 999 units ask for 999 x 4 / 2 = 1998 times the size. The size is noted
        // first because the refusal must leave the earlier copy in place, not a null or partly
        // scaled one.
        const QSize kept = canvas.GetCalibratedImage().size();
        canvas.PickPoint(QPoint(10, 10));
        canvas.PickPoint(QPoint(12, 10));
        EXPECT_EQ(canvas.Calibrate(999), PictureWidget::CalibrationResult::TooLarge);
        EXPECT_EQ(canvas.GetCalibratedImage().size(), kept);
    }
}
