/*
 * Checks the tooth chart from both sides: presses go in and come out as a tooth index in the
 * clicked signal, and tooth states go in and come out as green pixels. Points in the tests are
 * widget pixels, so they shrink with the chart's scale. The last test covers the decoded pictures,
 * which the charts have in common for as long as at least one of them exists.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/interview/InterviewToothPicker.h"

#include <QEvent>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using Zelk::Components::InterviewToothPicker;

namespace {

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    // Returns false so that the paint still reaches the chart; the filter only counts.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// One press on the chart. The point is in pixels of the scaled widget, so tooth 11 at (190, 95)
// for scale 1 lies at about (175, 87) for scale 0.92.
struct PressCase {
    const char* what;
    float scale;
    QPoint press;
    int tooth; // -1: no signal
};

class InterviewToothPickerPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(InterviewToothPickerPress, EmitsOneToothOrNone)
{
    const PressCase& c = GetParam();
    InterviewToothPicker chart(nullptr, c.scale);
    ASSERT_TRUE(ZelkTest::ShowActive(&chart));
    PaintCounter counter;
    // Installed once the chart is up, so the paints that belong to showing it are not counted as
    // an effect of the press.
    chart.installEventFilter(&counter);
    QSignalSpy spy(&chart, &InterviewToothPicker::clicked);

    QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier, c.press);

    if (c.tooth < 0) {
        EXPECT_EQ(spy.count(), 0) << c.what;
    } else {
        // Has to stop the test on failure, because the next line reads the first recorded signal.
        ASSERT_EQ(spy.count(), 1) << c.what;
        EXPECT_EQ(static_cast<int>(spy.at(0).at(0).value<Zelk::Geometry::GeometryParameters::eTOOTH_MEASUREMENT>()),
            c.tooth) << c.what;
    }
    // At least one and not exactly one, since the window system may ask for further paints. It
    // also holds for a press that hits no tooth.
    EXPECT_GE(counter.paints, 1) << c.what << ": a press repaints";
}

// The index runs through the quadrants in steps of eight: quadrant minus one, times eight, plus
// position minus one. Tooth 37 gives 2 * 8 + 6 = 22 and tooth 48 gives 3 * 8 + 7 = 31.
INSTANTIATE_TEST_SUITE_P(Chart, InterviewToothPickerPress,
    ::testing::Values(PressCase {"11 at scale 1", 1.0f, {190, 95}, 0},
        PressCase {"11 at scale 0.92", 0.92f, {175, 87}, 0},
        // The strip 37 and 38 share: the nearer centre, 38's, wins alone.
        PressCase {"strip of 37 and 38", 1.0f, {800, 64}, 23},
        PressCase {"inside 37 only", 1.0f, {790, 110}, 22},
        PressCase {"third molar 18, below the other teeth", 1.0f, {70, 380}, 7},
        PressCase {"third molar 48", 1.0f, {515, 30}, 31},
        PressCase {"between the arches", 1.0f, {430, 200}, -1}));

TEST(InterviewToothPicker, NearestCentreLeavesEveryToothItsOwnPoints)
{
    std::array<int, InterviewToothPicker::kTeeth> hits {};
    // Walks each pixel of the chart at scale 1, whose minimum size is 870 by 414. Where areas
    // overlap the nearer centre wins, so a badly placed centre could leave its neighbour almost
    // nothing to press.
    for (int y = 0; y < 414; ++y)
        for (int x = 0; x < 870; ++x) {
            const int tooth = InterviewToothPicker::FindTooth(QPointF(x, y));
            if (tooth >= 0)
                ++hits[static_cast<std::size_t>(tooth)];
        }
    for (int tooth = 0; tooth < InterviewToothPicker::kTeeth; ++tooth)
        EXPECT_GT(hits[static_cast<std::size_t>(tooth)], 500) << "tooth index " << tooth;
}

// Renders the chart afresh on each call, and does so without the widget being on screen. The point
// has to lie inside the widget's current size.
QColor PixelAt(InterviewToothPicker& chart, QPoint point)
{
    return QColor(chart.grab().toImage().pixel(point));
}

// Strong green with little red and blue. A colour like (60, 200, 80) passes, while white fails
// because its red is far above 120.
bool IsMarkedGreen(const QColor& color) { return color.green() > 150 && color.red() < 120 && color.blue() < 140; }

TEST(InterviewToothPicker, DrawsMarkedTeethIncludingThirdMolars)
{
    InterviewToothPicker chart(nullptr, 1.0f);
    // The chart is never shown here, so it is given its size by hand; the sample points are meant
    // for this size.
    chart.resize(chart.minimumSize());
    const QPoint molar18(72, 367);
    const QPoint incisor11(195, 95);
    EXPECT_FALSE(IsMarkedGreen(PixelAt(chart, molar18)));
    EXPECT_NE(PixelAt(chart, molar18).alpha(), 0) << "18 is drawn unmarked too";

    int teeth[32] = {};
    teeth[7] = 1;
    chart.SetTeeth(teeth);
    EXPECT_TRUE(IsMarkedGreen(PixelAt(chart, molar18))) << PixelAt(chart, molar18).name().toStdString();
    EXPECT_FALSE(IsMarkedGreen(PixelAt(chart, incisor11)));

    // The new states replace the old ones: 18 must lose its mark while 11 gains one.
    teeth[7] = 0;
    teeth[0] = 5;
    chart.SetTeeth(teeth);
    EXPECT_FALSE(IsMarkedGreen(PixelAt(chart, molar18)));
    EXPECT_TRUE(IsMarkedGreen(PixelAt(chart, incisor11))) << "any state but 0 marks";
}

TEST(InterviewToothPicker, ScaleShrinksDrawingAndMinimumSize)
{
    InterviewToothPicker small(nullptr, 0.92f);
    // Sizes are cut and not rounded: 414 * 0.92 is 380.88 and gives 380, and 870 * 0.92 is 800.4
    // and gives 800.
    EXPECT_EQ(small.minimumSize(), QSize(800, 380));
    InterviewToothPicker full(nullptr, 1.0f);
    EXPECT_EQ(full.minimumSize(), QSize(870, 414));
    EXPECT_EQ(full.focusPolicy(), Qt::StrongFocus);

    int teeth[32] = {};
    teeth[0] = 1;
    small.SetTeeth(teeth);
    small.resize(small.minimumSize());
    // The point used for 11 at full scale, (195, 95), times 0.92 is about (179, 87), so drawing
    // shrinks along with the size.
    EXPECT_TRUE(IsMarkedGreen(PixelAt(small, QPoint(180, 87))));
}

TEST(InterviewToothPicker, ChartsShareOneDecodingWhileAnyLives)
{
    // Earlier tests in the same process may have loaded the pictures already, so only the
    // difference to this value is checked.
    const int before = InterviewToothPicker::GetPictureLoadCount();
    {
        auto first = std::make_unique<InterviewToothPicker>(nullptr, 1.0f);
        auto second = std::make_unique<InterviewToothPicker>(nullptr, 1.0f);
        EXPECT_EQ(InterviewToothPicker::GetPictureLoadCount(), before + 1);
        // The chart that caused the loading goes first; the pictures must stay with the one that
        // is left.
        first.reset();
        int teeth[32] = {};
        teeth[0] = 1;
        second->SetTeeth(teeth);
        second->resize(second->minimumSize());
        EXPECT_TRUE(IsMarkedGreen(PixelAt(*second, QPoint(195, 95)))) << "the survivor still draws";
    }
    // Both charts died with the block above and took the pictures with them, so this one has to
    // load them a second time.
    InterviewToothPicker later(nullptr, 1.0f);
    EXPECT_EQ(InterviewToothPicker::GetPictureLoadCount(), before + 2);
}

} // namespace
