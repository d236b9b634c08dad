// The Cracow tab over a study, offscreen: the length along the palate, "-" where it cannot be
// worked out, the values before set-up taken over only where finite, the number notations and the
// phantom chooser.
#include "components/tabs/cracow/CracowTabFixture.h"

namespace {

using CracowTabTest::CracowTabWidget;
using CracowTabTest::Point;
using CracowTabWidgetTest = CracowTabTest::CracowTabFixture;

// Both jaws are placed, so each length and width is finite. The test reads the values first and
// then copies them as the state before set-up.
TEST_F(CracowTabWidgetTest, TheLengthAlongThePalateAndTheValuesBeforeSetUp)
{
    PlaceUpperJaw();
    PlaceLowerJaw();
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(Text(CracowTabWidget::LengthUpper, CracowTabWidget::After), QStringLiteral("25.00"));
    EXPECT_EQ(Text(CracowTabWidget::LengthLower, CracowTabWidget::After), QStringLiteral("20.00"));
    EXPECT_EQ(Text(CracowTabWidget::Width66Upper, CracowTabWidget::After), QStringLiteral("40.00"));
    EXPECT_EQ(Text(CracowTabWidget::Width33Lower, CracowTabWidget::After), QStringLiteral("24.00"));
    // A new scene has nothing before set-up, so each difference is the value now.
    EXPECT_EQ(Text(CracowTabWidget::LengthUpper, CracowTabWidget::Before), QStringLiteral("0.00"));
    // The difference is the value now minus the one before: 25.00 - 0.00 = 25.00.
    EXPECT_EQ(Text(CracowTabWidget::LengthUpper, CracowTabWidget::Difference), QStringLiteral("25.00"));
    EXPECT_EQ(Text(CracowTabWidget::ArchUpper, CracowTabWidget::After), QStringLiteral("0.00")) << "no arch drawn";

    QTest::mouseClick(m_tab->GetCopyButton(), Qt::LeftButton);
    // Upper arch, its widths 30 and 40, lower arch, its widths 24 and 36, then the upper and lower
    // lengths. The arches are 0 because none is drawn.
    const std::array<float, 8> expected = { 0, 30, 40, 0, 24, 36, 25, 20 };
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(ArchesOf(Scene()).GetBeforeSetupLengths()[i], expected[i], 1e-4) << i;
    // Before now equals after in each row, so the differences vanish. The test does not hand the
    // study over again, so the copy has to refresh the texts too.
    for (int row = 0; row < CracowTabWidget::StatisticCount; ++row)
        EXPECT_EQ(Text(CracowTabWidget::Statistic(row), CracowTabWidget::Difference), QStringLiteral("0.00")) << row;
}

TEST_F(CracowTabWidgetTest, LengthsThatCannotBeWorkedOutShowADashAndAreNeverStored)
{
    // The lower jaw unplaced, the upper molar line parallel to the palate.
    Distance(120, Point(0, 10, 0), Point(0, 0, 0));
    // This line runs along x = 20 while the palate runs along x = 0, so they never meet and no
    // length follows. Its own width is still 20 - (-20) = 40.
    Distance(122, Point(20, -20, 0), Point(20, 20, 0));
    Reference(126, Point(0, -5, 0));
    // Recognisable values in the two length slots, so that an overwrite by the copy would show.
    // Both are exact in binary, which allows the plain equality checks below.
    ArchesOf(Scene()).GetBeforeSetupLengths()[6] = 7.5f;
    ArchesOf(Scene()).GetBeforeSetupLengths()[7] = 8.5f;
    m_tab->SetStudy(m_study.get());
    // The two rows fail for different reasons, parallel lines above and absent points below, but
    // must look the same. The difference gets a dash too, as it depends on the missing length.
    for (auto row : { CracowTabWidget::LengthUpper, CracowTabWidget::LengthLower }) {
        EXPECT_EQ(Text(row, CracowTabWidget::After), QStringLiteral("-"));
        EXPECT_EQ(Text(row, CracowTabWidget::Difference), QStringLiteral("-"));
    }
    EXPECT_EQ(Text(CracowTabWidget::LengthUpper, CracowTabWidget::Before), QStringLiteral("7.50"));
    // The copy decides slot by slot: the width in slot 2 is taken over while slots 6 and 7 keep
    // 7.5 and 8.5.
    QTest::mouseClick(m_tab->GetCopyButton(), Qt::LeftButton);
    EXPECT_EQ(ArchesOf(Scene()).GetBeforeSetupLengths()[6], 7.5f);
    EXPECT_EQ(ArchesOf(Scene()).GetBeforeSetupLengths()[7], 8.5f);
    EXPECT_NEAR(ArchesOf(Scene()).GetBeforeSetupLengths()[2], 40.0f, 1e-4) << "the finite values are taken";
    EXPECT_EQ(Text(CracowTabWidget::Width66Upper, CracowTabWidget::Difference), QStringLiteral("0.00"));
}

TEST_F(CracowTabWidgetTest, MeasurementFieldsFollowTheLocaleAndStatisticsKeepAPoint)
{
    // The tab already exists from SetUp, so the locale changes after it is built but before it is
    // filled. The fields must use the locale in force when they are filled.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    PlaceUpperJaw();
    m_tab->SetStudy(m_study.get());
    EXPECT_EQ(m_tab->GetMeasurementField(2)->text(), QStringLiteral("40,0"));
    // Row and measurement number differ by 120: row 2 shows 122, row 6 shows 126 and row 3 stands
    // for 123, which is not placed here.
    EXPECT_EQ(m_tab->GetMeasurementField(6)->text(), QStringLiteral("0,0")) << "a reference point reads zero";
    EXPECT_EQ(m_tab->GetMeasurementField(3)->text(), QString()) << "an absent measurement keeps its text";
    EXPECT_EQ(Text(CracowTabWidget::Width66Upper, CracowTabWidget::After), QStringLiteral("40.00"));
    // Forgetting the study leaves the texts.
    m_tab->SetStudy(nullptr);
    EXPECT_EQ(m_tab->GetMeasurementField(2)->text(), QStringLiteral("40,0"));
}

TEST_F(CracowTabWidgetTest, APhantomNeedsAChosenTooth)
{
    QComboBox* chooser = m_tab->GetToothChooser();
    // One prompt at index 0 and 32 teeth after it.
    ASSERT_EQ(chooser->count(), 33);
    EXPECT_EQ(chooser->itemText(0), QStringLiteral("Choose phantom tooth"));
    EXPECT_EQ(chooser->itemText(1), QStringLiteral("Tooth 11"));
    EXPECT_EQ(chooser->itemData(8).toInt(), 18);
    EXPECT_EQ(chooser->itemText(17), QStringLiteral("Tooth 31"));
    // The stored number need not match the label: "Tooth 31" carries 287. Code that needs the
    // tooth must read the item data, not the text or the index.
    EXPECT_EQ(chooser->itemData(17).toInt(), 287);
    EXPECT_EQ(chooser->itemData(32).toInt(), 304);
    EXPECT_FALSE(m_tab->GetAddPhantomButton()->isEnabled());
    chooser->setCurrentIndex(5);
    EXPECT_TRUE(m_tab->GetAddPhantomButton()->isEnabled());
    // Sent directly, the event is handled before the next line runs. The chooser falls back to its
    // prompt, and the button must follow, or it would stay enabled with no tooth chosen.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tab.get(), &change);
    EXPECT_EQ(chooser->currentIndex(), 0);
    EXPECT_FALSE(m_tab->GetAddPhantomButton()->isEnabled());
}

} // namespace
