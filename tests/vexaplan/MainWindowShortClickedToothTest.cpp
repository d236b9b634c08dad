// A crown clicked at too few points named at Next, and the run going on once it is mended.
#include "MainWindowSegmentationTabFixture.h"

#include "geometry/JawFamilySegmentation.h"
#include "support/ScannedJaws.h"
#include "zelk/contours/ToothContour.h"

#include <QtTest/QTest>


namespace {

using Vexa::MainWindow;

} // namespace

namespace {

// A crown clicked at fewer points than a contour is traced from is not left out of the cut unsaid:
// Next after the lower teeth names it with what to do and stays there, every point as picked; its
// contour removed (and, for one to keep, clicked round again) the run goes on and cuts what is
// clicked.
struct ShortClicked {
    bool upper;
    int fdi;
    int points;
    bool clickAgain; // round again after removing the contour, else the tooth is left out
};
void PrintTo(const ShortClicked& s, std::ostream* out) { *out << s.fdi << " at " << s.points << " points"; }

class MainWindowShortClickedToothTest : public MainWindowSegmentationTabTest,
                                        public ::testing::WithParamInterface<ShortClicked> { };

TEST_P(MainWindowShortClickedToothTest, NextNamesTheToothAndTheRunGoesOnOnceItIsMended)
{
    const ShortClicked& row = GetParam();
    BoxReader boxes;
    ASSERT_TRUE(ShowWindow());
    m_modeButton = "ManualModeButton";
    ASSERT_NO_FATAL_FAILURE(ImportCrownedJaws());
    Press("Setup");
    ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    const auto pick = [&](bool upper) {
        std::vector<int> teeth { upper ? 11 : 41 };
        if (row.upper == upper)
            teeth.push_back(row.fdi);
        for (int fdi : teeth) {
            ASSERT_NO_FATAL_FAILURE(ChooseTooth(fdi));
            ASSERT_NO_FATAL_FAILURE(PickAroundCrown(upper, fdi, fdi == row.fdi ? row.points : 8));
        }
    };
    ASSERT_NO_FATAL_FAILURE(pick(true));
    ASSERT_NO_FATAL_FAILURE(ClickNext());
    ASSERT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    ASSERT_NO_FATAL_FAILURE(pick(false));
    ASSERT_NO_FATAL_FAILURE(ClickNext());
    ZelkTest::WaitForEffect([&] { return !boxes.texts.isEmpty(); });
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join('\n').toStdString();
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Tooth: %1").arg(row.fdi))) << boxes.texts.front().toStdString();
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Pick at least 4 points"))) << boxes.texts.front().toStdString();
    EXPECT_EQ(StepText(), QStringLiteral("Step 2: Select points on lower teeth"));
    const auto contourOf = [&](int fdi) { return SegmentationOf(Model()).GetToothContourOfIndex(GeneratedToothIndex(fdi)); };
    for (int fdi : { 11, 41, row.fdi }) {
        ASSERT_NE(contourOf(fdi), nullptr) << fdi;
        EXPECT_EQ(contourOf(fdi)->GetPoints().size(), std::size_t(fdi == row.fdi ? row.points : 8)) << fdi;
        EXPECT_FALSE(contourOf(fdi)->IsFinished()) << fdi << " is as it was picked";
    }

    // The user mends the tooth where its points were picked.
    boxes.texts.clear();
    if (row.upper) {
        auto* previous = Tab()->findChild<QPushButton*>(QStringLiteral("PreviousButton"));
        ASSERT_TRUE(previous->isVisible() && previous->isEnabled());
        QTest::mouseClick(previous, Qt::LeftButton);
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String("Step 1: Select points on upper teeth"); });
        ASSERT_EQ(StepText(), QStringLiteral("Step 1: Select points on upper teeth"));
    }
    ASSERT_NO_FATAL_FAILURE(ChooseTooth(row.fdi));
    auto* remove = Tab()->findChild<QPushButton*>(QStringLiteral("RemoveContourButton"));
    ASSERT_TRUE(remove->isVisible() && remove->isEnabled());
    QTest::mouseClick(remove, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(contourOf(row.fdi) == nullptr || contourOf(row.fdi)->GetPoints().empty());
    if (row.clickAgain) {
        ASSERT_NO_FATAL_FAILURE(PickAroundCrown(row.upper, row.fdi));
    }
    if (row.upper) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
    }
    for (const char* step : { "Step 3: Check contours on upper teeth", "Step 4: Check contours on lower teeth",
             "Step 5: Check cones on upper teeth", "Step 6: Check cones on lower teeth", "Step 7: Finalize" }) {
        ASSERT_NO_FATAL_FAILURE(ClickNext());
        ZelkTest::WaitForEffect([&] { return StepText() == QLatin1String(step) || !boxes.texts.isEmpty(); });
        ASSERT_EQ(StepText(), QLatin1String(step)) << boxes.texts.join('\n').toStdString();
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join('\n').toStdString();
    std::vector<int> cut { 11, 41 };
    if (row.clickAgain)
        cut.push_back(row.fdi);
    std::sort(cut.begin(), cut.end());
    EXPECT_EQ(CutTeeth(), cut);
}

INSTANTIATE_TEST_SUITE_P(Teeth, MainWindowShortClickedToothTest,
    ::testing::Values(ShortClicked { true, 12, 2, true }, ShortClicked { false, 42, 3, false }));

} // namespace
