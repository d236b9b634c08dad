// The Modell and Russian pages, which no scene offers yet: the scene is given such an analysis as
// its current one, as a scene that offered it would do.
#include "components/tabs/analysis/AnalisysTabFixture.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/measurements/MeasurementScene.h"

#include "zelk/components/pictures/ViewPictureWidget.h"
#include "zelk/measurements/ModellAnalyse.h"
#include "zelk/measurements/RusianAnalyse.h"
#include "zelk/studies/RusianData.h"
#include "support/SceneParameters.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <memory>

using AnalisysTabTest::TabFixture;

namespace {

// Puts an analysis that lives in the test body into the scene's parameters, refreshes the tab and
// reads the resulting page back as lists of texts. Scene measurements, the current analysis and,
// for one test, an attached card are the state shared with the page, so a changed measurement
// shows only after a refresh. What the fixture changes, the scene's previous analysis and the
// process-wide default locale, it saves at the start and puts back at the end.
class AnalisysTabModellRusianTest : public TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        // A default-constructed QLocale is a copy of the current default, so it has to be taken
        // before the next line replaces that default.
        m_locale = QLocale();
        // The expected texts are written with a decimal point, as in "36.0"; the C locale keeps
        // them independent of the machine's settings.
        QLocale::setDefault(QLocale::c());
        m_previous = ParametersOf(Scene()).GetParameters().currentAnalysis;
    }
    void TearDown() override
    {
        // The scene was given plain pointers to objects the test body owns, so both are taken out
        // before the base class tears the scene down.
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentAnalysis = m_previous; });
        RecordsOf(Scene()).SetClinicalCard(nullptr);
        QLocale::setDefault(m_locale);
        TabFixture::TearDown();
    }
    // Only the address is stored, so the analysis has to outlive every refresh made while it is
    // current.
    void Give(Zelk::Measurements::Analyse& analyse)
    {
        SceneTest::EditParameters(Scene(), [&](auto& p) { p.currentAnalysis = &analyse; });
        Refresh();
    }
    // The tests address values by position, so they depend on the order in which findChildren
    // walks the page's widget tree.
    static QStringList Texts(QWidget* page)
    {
        QStringList texts;
        for (QLineEdit* value : page->findChildren<QLineEdit*>())
            texts << value->text();
        return texts;
    }
    static QStringList Labels(QWidget* page)
    {
        QStringList texts;
        for (QLabel* label : page->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    QLocale m_locale;
    Zelk::Measurements::Analyse* m_previous = nullptr;
};

} // namespace

TEST_F(AnalisysTabModellRusianTest, ModellShowsItsFindingsWithTheFixedExpectations)
{
    Zelk::Measurements::ModellAnalyse modell(MeasurementsOf(&Scene()));
    Give(modell);
    ASSERT_TRUE(tab->GetModellPage()->isVisible());
    // Per finding: measured, expected, deviation.
    EXPECT_EQ(Texts(tab->GetModellPage()),
        (QStringList { "0.0", "37.0", "1.0", "0.0", "4.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0",
            "0.0", "0.0" }));
    // The transverse discrepancy needs both of its measurements.
    Measure(133, 45.0f);
    Refresh();
    // 133 alone already holds 45.0, yet position 3, the measured value of the second finding,
    // stays at zero.
    EXPECT_EQ(Texts(tab->GetModellPage()).at(3), QStringLiteral("0.0"));
    Measure(129, 47.5f);
    Measure(128, 36.0f);
    Refresh();
    // 45.0 from 133 less 47.5 from 129 gives -2.5, so the sign tells which of the two is larger.
    EXPECT_EQ(Texts(tab->GetModellPage()).at(3), QStringLiteral("-2.5"));
    EXPECT_EQ(Texts(tab->GetModellPage()).at(0), QStringLiteral("36.0"));
    // The angle rows are in degrees.
    const QStringList labels = Labels(tab->GetModellPage());
    // Six and nine add up to the fifteen values listed above, one unit for each.
    EXPECT_EQ(labels.count(QStringLiteral("[deg]")), 6);
    EXPECT_EQ(labels.count(QStringLiteral("[mm]")), 9);
    EXPECT_EQ(labels.count(QStringLiteral("[rad]")), 0);
    EXPECT_TRUE(labels.contains(QStringLiteral("One Six rotation against Two Three")));
}

TEST_F(AnalisysTabModellRusianTest, RusianFieldsMeasureTheirDistancesAndFillTheCard)
{
    Zelk::Measurements::RusianAnalyse rusian(MeasurementsOf(&Scene()));
    Give(rusian);
    ASSERT_TRUE(tab->GetRusianPage()->isVisible());
    EXPECT_FALSE(tab->GetGrid()->isVisible());
    EXPECT_NE(tab->GetRusianPage()->findChild<Zelk::Components::ViewPictureWidget*>(), nullptr);
    const auto& fields = tab->GetRusianFields();
    // Fatal on a mismatch, because the loop and the checks below index into this list.
    ASSERT_EQ(fields.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Index, id and name run in parallel: index 0 has id 109 and name "2", index 9 has id 118
        // and name "11".
        EXPECT_EQ(fields[std::size_t(i)]->GetId(), 109 + i);
        EXPECT_EQ(fields[std::size_t(i)]->GetName(), QString::number(i + 2));
        EXPECT_TRUE(fields[std::size_t(i)]->isVisible());
    }
    for (int row = 1; row <= 10; ++row)
        EXPECT_TRUE(Labels(tab->GetRusianPage()).contains(QString::number(row))) << row;

    // Without a card the values show and nothing is kept.
    Measure(110, 12.5f);
    Refresh();
    // Id 110 sits at index 1, since 110 - 109 = 1.
    EXPECT_EQ(fields[1]->text(), QStringLiteral("12.5"));

    // With one the complete values go into its slots; an unfinished one shows zero and stores nothing.
    auto card = std::make_unique<Zelk::Studies::RusianData>();
    // Slot 4 belongs to id 112. The preset 3.0 makes it visible if the unfinished measurement
    // below were to overwrite it.
    card->dentalArchSizes[4] = 3.0f;
    // The card stays owned by the test; the scene gets only the raw pointer.
    RecordsOf(Scene()).SetClinicalCard(card.get());
    Measure(114, 20.0f);
    Measure(112, 8.0f);
    // The measurement exists with its value of 8.0 but loses its second point, which is what makes
    // it unfinished rather than absent.
    MeasuringOf(Scene()).GetToothMeasurements()[112]->GetPoints()[1].defined = false;
    Refresh();
    EXPECT_EQ(fields[3]->text(), QStringLiteral("0.0"));
    // The slot is the id less 108, so 110 fills slot 2 and 114 slot 6. The 12.5 was measured
    // before the card was attached and is still stored by this refresh.
    EXPECT_FLOAT_EQ(card->dentalArchSizes[2], 12.5f);
    EXPECT_FLOAT_EQ(card->dentalArchSizes[6], 20.0f);
    EXPECT_FLOAT_EQ(card->dentalArchSizes[4], 3.0f);

    // A field starts its measurement on focus.
    QTest::mouseClick(fields[5], Qt::LeftButton);
    EXPECT_EQ(ParametersOf(Scene()).GetParameters().toothMeasurementId, 114);
}
