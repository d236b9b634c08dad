/*
 * Checks the drawing and mouse handling of a colour swatch, a gradient bar, an icon with its own
 * disabled picture and a frameless window that can be dragged. Widgets are rendered with grab, and
 * single pixels are compared with colours worked out by hand. The swatch's colour dialog is
 * replaced by a function that counts its calls and returns a preset colour, so no test waits on a
 * modal window.
 */
#include "zelk/components/controls/ColorPickWidget.h"
#include "zelk/components/controls/DragableWidget.h"
#include "zelk/components/controls/IconWithDisabledState.h"
#include "zelk/components/tabs/filter/GradientWidget.h"

#include "support/TempDir.h"

#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace Zelk::Components;

namespace {

// Shared between FakeChooser and the tests. SetUp resets the count but not g_chosen, so a test has
// to set the colour before each press that asks for one.
int g_chooserCalls = 0;
QColor g_chosen;

QColor FakeChooser(const QColor&, QWidget*)
{
    ++g_chooserCalls;
    return g_chosen;
}

class ColorPickWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_chooserCalls = 0;
        ColorPickWidget::SetColorChooser(&FakeChooser);
    }
    void TearDown() override { ColorPickWidget::SetColorChooser(nullptr); }
};

// A grey stop: grey runs from 0 to 1 and position from 0 to 100 along the bar.
Zelk::Images::ColorStop Stop(float grey, int position)
{
    Zelk::Images::ColorStop stop;
    stop.red = stop.green = stop.blue = grey;
    stop.position = position;
    return stop;
}

} // namespace

TEST_F(ColorPickWidgetTest, SetColorClampsAndStylesTheSwatch)
{
    ColorPickWidget swatch(nullptr, false);
    swatch.SetColor(-5, 300, 128);
    EXPECT_EQ(swatch.GetRed(), 0);
    EXPECT_EQ(swatch.GetGreen(), 255);
    EXPECT_EQ(swatch.GetBlue(), 128);
    EXPECT_EQ(swatch.styleSheet(), QStringLiteral("background-color: rgb( 0, 255, 128 )"));
    swatch.resize(10, 10);
    EXPECT_EQ(swatch.grab().toImage().pixelColor(5, 5), QColor(0, 255, 128));
}

TEST_F(ColorPickWidgetTest, PressesEmitClickedAndOnlyAnEditableSwatchAsks)
{
    ColorPickWidget swatch(nullptr, false);
    swatch.SetColor(10, 20, 30);
    QSignalSpy clicked(&swatch, &ColorPickWidget::clicked);
    QTest::mousePress(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 1);
    EXPECT_EQ(g_chooserCalls, 0);

    swatch.SetEditable(true);
    // An invalid QColor is what Qt's own colour dialog returns on cancel. The swatch still emits
    // clicked but keeps its colour.
    g_chosen = QColor(); // cancelled
    QTest::mousePress(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 2);
    EXPECT_EQ(swatch.GetRed(), 10);
    g_chosen = QColor(200, 100, 50);
    QTest::mousePress(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.size(), 3);
    // Of the three presses only the two after SetEditable asked for a colour.
    EXPECT_EQ(g_chooserCalls, 2);
    EXPECT_EQ(QColor(swatch.GetRed(), swatch.GetGreen(), swatch.GetBlue()), g_chosen);
}

TEST(GradientWidgetTest, ColumnsFollowTheStopsAndTheLastColumnIsTheFrame)
{
    GradientWidget bar;
    bar.SetColorStops({ Stop(0.0f, 0), Stop(1.0f, 100) });
    const std::vector<QColor> columns = bar.GetColumnColors(100);
    // A width of 100 gives 99 columns, because the last one belongs to the frame. Colours are
    // still spread over 100: column 50 is 0.5 * 255 = 127.5, cut to 127, and column 98 is 249.9,
    // cut to 249.
    ASSERT_EQ(columns.size(), 99u);
    EXPECT_EQ(columns[0], QColor(0, 0, 0));
    EXPECT_EQ(columns[50], QColor(127, 127, 127));
    EXPECT_EQ(columns[98], QColor(249, 249, 249));

    // Three stops: the second segment takes over once past the middle stop.
    bar.SetColorStops({ Stop(0.0f, 0), Stop(1.0f, 50), Stop(0.0f, 100) });
    const std::vector<QColor> peak = bar.GetColumnColors(100);
    // Column 50 is the end of the first segment and so fully white. Column 75 is halfway through
    // the second, where grey has fallen back to 0.5 and gives 127.
    EXPECT_EQ(peak[50], QColor(255, 255, 255));
    EXPECT_EQ(peak[75], QColor(127, 127, 127));

    // At 150 by 20 the frame lies on columns 0 and 149 and rows 0 and 19. One pixel is read on
    // each side.
    bar.resize(150, 20);
    const QImage framed = bar.grab().toImage();
    EXPECT_EQ(framed.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(149, 10), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(75, 0), QColor(Qt::black));
    EXPECT_EQ(framed.pixelColor(75, 19), QColor(Qt::black));

    bar.SetColorStops({ Stop(1.0f, 0) });
    EXPECT_TRUE(bar.GetColumnColors(100).empty()) << "one stop paints only the background and the frame";
    const QImage plain = bar.grab().toImage();
    EXPECT_EQ(plain.pixelColor(0, 10), QColor(Qt::black));
    EXPECT_NE(plain.pixelColor(75, 10), QColor(Qt::white));
}

TEST(IconWithDisabledStateTest, DisabledPictureIsADarkTranslucentGrey)
{
    ZelkTest::TempDir dir;
    ASSERT_TRUE(dir.IsValid());
    const QString path = dir.FilePath(QStringLiteral("white.png"));
    QImage white(4, 4, QImage::Format_ARGB32);
    white.fill(QColor(255, 255, 255, 255));
    ASSERT_TRUE(white.save(path));
    const QIcon icon = CreateIconWithDisabledState(path);
    const QImage normal = icon.pixmap(QSize(4, 4), QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(4, 4), QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(normal.pixelColor(1, 1), QColor(255, 255, 255, 255));
    const QColor pixel = disabled.pixelColor(1, 1);
    // White turns into 63, a quarter of 255 rounded down, with alpha 85, a third of 255.
    EXPECT_EQ(pixel.red(), 63);
    EXPECT_EQ(pixel.green(), 63);
    EXPECT_EQ(pixel.blue(), 63);
    EXPECT_EQ(pixel.alpha(), 85);
    // A file that cannot be loaded gives a null icon, which callers can test for.
    EXPECT_TRUE(CreateIconWithDisabledState(dir.FilePath(QStringLiteral("missing.png"))).isNull());
}

TEST(DragableWidgetTest, FramelessTranslucentAndFollowsTheDrag)
{
    DragableWidget window(nullptr);
    EXPECT_TRUE(window.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    // Compared with a tolerance because Qt keeps the opacity in steps of 1/255, which cannot hold
    // 0.5 exactly.
    EXPECT_NEAR(window.windowOpacity(), 0.5, 0.01);
    EXPECT_TRUE(window.acceptDrops());
    ASSERT_NE(window.layout(), nullptr);
    window.move(100, 100);
    QMouseEvent press(QEvent::MouseButtonPress, QPoint(10, 20), QPoint(110, 120), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&window, &press);
    // The global position moves from (110, 120) to (140, 150), so the window goes from (100, 100)
    // to (130, 130). The local y stays at 20 on purpose: a drag computed from local positions
    // would leave the window at y = 100.
    QMouseEvent move(QEvent::MouseMove, QPoint(40, 20), QPoint(140, 150), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(window.pos(), QPoint(130, 130));
}
