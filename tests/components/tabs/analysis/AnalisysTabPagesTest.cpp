/*
 * Puts widths and distances into the scene's measurement table and compares the texts of each
 * page's line edits, in child order, with fixed lists. A test picks a page with Choose(), enters
 * values through Measure() or Skip(), calls Refresh() and reads the page back as one list through
 * Texts(). A dash stands for a value that cannot be formed from what the table holds. The pointing
 * tests go the other way, from a result field to the grid fields painted as its sources. Number
 * texts are compared literally, so the default locale is pinned while a test runs.
 */
#include "components/tabs/analysis/AnalisysTabFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QTextEdit>

#include <algorithm>
#include <string>
#include <vector>

using AnalisysTabTest::TabFixture;

namespace {

// One input in millimetres. The id is a key of the measurement table and covers more than teeth: 0
// to 31 are tooth widths in blocks of eight per quadrant, such as 0 for tooth 11 and 8 for tooth
// 21, while the higher ids used here name segments and arch distances.
struct Width {
    unsigned id;
    float mm;
};

class AnalisysTabPagesTest : public TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        // QLocale() copies the current default, so the copy has to be taken before setDefault()
        // replaces it. The C locale writes a decimal point, which expected texts such as 77.2
        // need.
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        // The default locale belongs to the whole process, so it goes back for the tests that run
        // afterwards.
        QLocale::setDefault(m_locale);
        TabFixture::TearDown();
    }
    // Both sides of the jaws alike: the id of the tooth on the right and its mirror on the left.
    void MeasureBothSides(const std::vector<Width>& widths)
    {
        for (const Width& w : widths) {
            Measure(w.id, w.mm);
            // Adding 8 leads to the other quadrant of the same jaw. That holds for upper ids 0 to
            // 7 and lower ids 16 to 23; from 8 it would lead to 16, a lower tooth.
            Measure(w.id + 8, w.mm);
        }
    }
    // The position in this list is what ties a text to its meaning, so adding or moving a line
    // edit on a page shifts the expected lists. Plain line edits and MeasurementEdit fields are
    // both collected, hidden ones included.
    QStringList Texts(QWidget* page) const
    {
        QStringList texts;
        for (QLineEdit* value : page->findChildren<QLineEdit*>())
            texts << value->text();
        return texts;
    }
    // Takes the first QTextEdit of the page and uses it at once, so the page has to hold one.
    QString Verdict() const { return tab->GetBoltonPage()->findChild<QTextEdit*>()->toPlainText(); }

    QLocale m_locale;
};

} // namespace

TEST_F(AnalisysTabPagesTest, BoltonShowsIndicesSumsExpectationsAndTheVerdict)
{
    // Upper six 46.0, twelve 90.0; lower six 35.5, twelve 82.0.
    MeasureBothSides({ { 0, 8.5f }, { 1, 6.5f }, { 2, 8.0f }, { 3, 7.0f }, { 4, 6.5f }, { 5, 8.5f } });
    MeasureBothSides({ { 16, 5.5f }, { 17, 6.0f }, { 18, 6.25f }, { 19, 7.0f }, { 20, 7.0f }, { 21, 9.25f } });
    Refresh();
    // Rows: index, norm, deviation; the upper sum, the lower sum it calls for, the lower jaw's
    // deviation; the lower sum, the upper sum it calls for, the upper jaw's deviation.
    const QStringList expected { "77.2", "77.2", "-0.0", "46.0", "35.5", "-0.0", "35.5", "46.0", "0.0",
        "91.1", "91.3", "-0.2", "90.0", "82.2", "-0.2", "82.0", "89.8", "0.2" };
    // Partial block: 35.5 / 46.0 is 77.17 %, shown as 77.2, and its small negative deviation keeps
    // the sign as -0.0. The upper six call for 46.0 x 0.772 = 35.51, so the lower jaw is 0.01
    // short. Entire block: 90.0 x 0.913 = 82.17 against 82.0 gives -0.2.
    EXPECT_EQ(Texts(tab->GetBoltonPage()), expected);
    const QString verdict = Verdict();
    // The partial sentences appear although the sums differ by about 0.01 mm, so the choice of
    // words follows the unrounded deviation and the amount still reads 0.0 mm.
    for (const char* sentence : {
             "Partial analysis:",
             "The sum of the upper jaw is too big relative to the width of the teeth on the lower jaw of 0.0 mm",
             "The sum of the lower jaw is too small relative to the width of the teeth on the upper jaw of 0.0 mm",
             "Entire analysis:",
             "The sum of the upper jaw is too big relative to the total width of the teeth on the lower jaw of 0.2 mm",
             "The sum of the lower jaw is too small relative to the total width of the teeth on the upper jaw of 0.2 "
             "mm" })
        EXPECT_TRUE(verdict.contains(QLatin1String(sentence))) << sentence << "\n" << verdict.toStdString();
    // A picture of the page for the eye, in the build folder.
    EXPECT_TRUE(tab->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../analysis-tab.png"))));

    // Second and third molars enter no value.
    Measure(6, 12.0f);
    Measure(31, 3.0f);
    Refresh();
    EXPECT_EQ(Texts(tab->GetBoltonPage()), expected);
}

TEST_F(AnalisysTabPagesTest, BoltonShowsAnIndexAbove100Whole)
{
    // Lower teeth wider than the upper ones: both indices above 100 %.
    MeasureBothSides({ { 0, 5.0f }, { 1, 5.0f }, { 2, 5.0f }, { 3, 5.0f }, { 4, 5.0f }, { 5, 5.0f } });
    // Six teeth give 36.0 / 30.0 and twelve give 72.0 / 60.0, both 120 %. The text is then five
    // characters long instead of four.
    MeasureBothSides({ { 16, 6.0f }, { 17, 6.0f }, { 18, 6.0f }, { 19, 6.0f }, { 20, 6.0f }, { 21, 6.0f } });
    Refresh();
    const QStringList texts = Texts(tab->GetBoltonPage());
    // Two blocks of nine values, so the entire index is texts[9]. The assertion ends the test
    // before a shorter list could be indexed.
    ASSERT_EQ(texts.size(), 18);
    EXPECT_EQ(texts[0], QStringLiteral("120.0"));
    EXPECT_EQ(texts[9], QStringLiteral("120.0"));
    for (QLineEdit* field : tab->GetBoltonPage()->findChildren<QLineEdit*>()) {
        if (field->isVisible()) {
            EXPECT_TRUE(AnalisysTabTest::ShowsWholeText(*field)) << field->text().toStdString();
        }
    }
}

TEST_F(AnalisysTabPagesTest, BoltonWithAWidthMissingShowsDashesAndNoVerdict)
{
    MeasureBothSides({ { 0, 8.5f }, { 1, 6.5f }, { 2, 8.0f }, { 3, 7.0f }, { 4, 6.5f }, { 5, 8.5f } });
    MeasureBothSides({ { 16, 5.5f }, { 17, 6.0f }, { 18, 6.25f }, { 19, 7.0f }, { 20, 7.0f }, { 21, 9.25f } });
    // Without its entry tooth 11 is unknown, which is not the same as absent. Both upper sums
    // contain it, and all 18 texts turn to dashes, the two norms among them. The table is changed
    // directly here, hence the Refresh() before reading.
    MeasuringOf(Scene()).GetToothMeasurements().erase(0);
    Refresh();
    EXPECT_EQ(Texts(tab->GetBoltonPage()), QStringList(QVector<QString>(18, QStringLiteral("-")).toList()));
    EXPECT_TRUE(Verdict().trimmed().isEmpty()) << Verdict().toStdString();

    // Marked absent counts as measured with width 0.
    Skip(0);
    // Index 3 is the sum of the upper six: 46.0 - 8.5 = 37.5. With the entry back as a skipped
    // one, the verdict returns too.
    EXPECT_EQ(Texts(tab->GetBoltonPage()).at(3), QStringLiteral("37.5"));
    EXPECT_FALSE(Verdict().isEmpty());
}

TEST_F(AnalisysTabPagesTest, AnterioShowsSpaceWidthLeewayAndBuildUp)
{
    Choose(QStringLiteral("Anterio"));
    MeasureBothSides({ { 0, 8.5f }, { 1, 6.5f }, { 2, 7.5f }, { 3, 7.0f }, { 4, 6.5f } });
    MeasureBothSides({ { 16, 5.5f }, { 17, 6.0f }, { 18, 6.5f }, { 19, 7.0f }, { 20, 7.0f } });
    // Spaces whose totals differ from the sum of their rounded parts.
    for (const Width& w : { Width { 44, 22.04f }, Width { 34, 15.52f }, Width { 35, 15.52f }, Width { 45, 21.04f },
             Width { 47, 20.0f }, Width { 40, 11.0f }, Width { 41, 11.0f }, Width { 46, 21.5f } })
        Measure(w.id, w.mm);
    Refresh();
    // Totals are formed before rounding: 22.04 + 31.04 + 21.04 = 74.12 shows as 74.1, though the
    // parts shown add up to 74.0. Leeway is space minus teeth width, so its total 74.12 - 72.0
    // reads 2.1 next to parts of 1.0, 1.0 and 0.0.
    const QStringList texts = Texts(tab->GetAnterioPage());
    ASSERT_EQ(texts.size(), 27);
    // Lower front six over upper front six: 36.0 / 45.0 = 80.0 %.
    EXPECT_EQ(texts[0], QStringLiteral("80.0"));
    // Per jaw: space PC, I, CP, total; teeth width PC, I, CP, total; leeway PC, I, CP, total; build-up.
    EXPECT_EQ(texts.mid(1, 13),
        QStringList({ "22.0", "31.0", "21.0", "74.1", "21.0", "30.0", "21.0", "72.0", "1.0", "1.0", "0.0", "2.1",
            "-8.6" }));
    EXPECT_EQ(texts.mid(14, 13),
        QStringList({ "20.0", "22.0", "21.5", "63.5", "20.5", "23.0", "20.5", "64.0", "-0.5", "-1.0", "1.0", "-0.5",
            "11.1" }));

    // Six absent upper front teeth leave the ratio open; the rest is calculated.
    for (unsigned id : { 0u, 1u, 2u, 8u, 9u, 10u })
        Skip(id);
    // Skipped teeth count as width 0, so the upper front sum is 0 and cannot serve as the divisor.
    EXPECT_EQ(Texts(tab->GetAnterioPage()).at(0), QStringLiteral("-"));
    // Index 5 is the upper teeth width PC. The canine now adds 0, which leaves 7.0 + 6.5 = 13.5.
    EXPECT_EQ(Texts(tab->GetAnterioPage()).at(5), QStringLiteral("13.5"));

    // One segment neither measured nor absent: nothing is shown.
    MeasuringOf(Scene()).GetToothMeasurements().erase(46);
    // 46 is a space of the lower jaw, yet the upper jaw's values have to turn to dashes as well.
    Refresh();
    for (const QString& text : Texts(tab->GetAnterioPage()))
        EXPECT_EQ(text, QStringLiteral("-"));
}

TEST_F(AnalisysTabPagesTest, AnterioFieldsPointAtTheirTeethAndSegments)
{
    Choose(QStringLiteral("Anterio"));
    const auto fields = tab->GetAnterioPage()->findChildren<Zelk::Components::MeasurementEdit*>();
    // Of the page's 27 line edits, 12 are MeasurementEdit fields: space and teeth width in three
    // parts each, for two jaws. The index here is therefore not the one used with Texts().
    // Mandible teeth width I, for example, is 6 + 3 + 1 = 10.
    ASSERT_EQ(fields.size(), 12);
    const struct {
        int field;
        std::vector<int> ids;
    } rows[] = {
        { 1, { 34, 35 } }, // maxilla space I
        { 3, { 2, 3, 4 } }, // maxilla teeth width PC
        { 10, { 17, 16, 24, 25 } }, // mandible teeth width I
        { 8, { 46 } }, // mandible space CP
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        PointAt(fields[row.field]);
        EXPECT_FALSE(fields[row.field]->styleSheet().isEmpty());
        // The count and the loop over the ids together pin down the painted set: as many styled
        // fields as ids, and each id among them. This relies on the other grid fields carrying no
        // style sheet while a result is pointed at.
        int painted = 0;
        for (const Zelk::Components::MeasurementEdit* grid : tab->GetGridFields())
            painted += !grid->styleSheet().isEmpty();
        EXPECT_EQ(painted, int(row.ids.size()));
        for (int id : row.ids)
            EXPECT_FALSE(Field(id)->styleSheet().isEmpty()) << id;
        PointAway(fields[row.field]);
    }
}

TEST_F(AnalisysTabPagesTest, IncisorPagesShowExpectationsAndDeviationsAndDashesForWhatIsMissing)
{
    // Upper incisors 30.0 (8.0 and 7.0 each side), lower 24.0 or 23.0.
    const struct {
        const char* analysis;
        std::vector<Width> widths;
        // Distances that have no mirrored id, so they are entered one by one and not through
        // MeasureBothSides().
        std::vector<Width> single;
        // Getter of the page under test, called on the tab, so that one loop can serve all four
        // pages.
        QWidget* (Zelk::Components::AnalisysTabWidget::*page)() const;
        // Deviations are measured minus expected. Tonn: 24.0 / 32.0 = 75.0 % against the norm
        // 74.0, and the lower incisors call for 24.0 / 0.74 = 32.43 above, so 32.0 is off by -0.4.
        // Pont: 45.0 against 46.2 gives -1.2.
        QStringList complete;
        // The id erased after the complete page was checked. Losing an incisor (17 in the Tonn
        // case) takes everything but the norm; losing a distance (53 in the Korkhaus case) takes
        // that value and its deviation, while the expectation 17.6 stays, as it rests on the
        // incisors.
        unsigned missing;
        QStringList without;
    } cases[] = {
        { "Tonn", { { 0, 9.0f }, { 1, 7.0f }, { 16, 5.5f }, { 17, 6.5f } }, {},
            &Zelk::Components::AnalisysTabWidget::GetTonnPage,
            { "75.0", "74.0", "32.0", "32.4", "-0.4", "24.0", "23.7", "0.3" }, 17,
            { "-", "74.0", "-", "-", "-", "-", "-", "-" } },
        { "Korkhaus", { { 0, 8.0f }, { 1, 7.0f } }, { { 53, 18.0f }, { 52, 15.0f } },
            &Zelk::Components::AnalisysTabWidget::GetKorkhausPage, { "30.0", "18.0", "17.6", "0.4", "15.0", "15.6", "-0.6" },
            53, { "30.0", "-", "17.6", "-", "15.0", "15.6", "-0.6" } },
        { "Pont", { { 0, 8.0f }, { 1, 7.0f } }, { { 49, 36.0f }, { 48, 45.0f }, { 50, 34.0f }, { 51, 47.0f } },
            &Zelk::Components::AnalisysTabWidget::GetPontPage,
            { "30.0", "36.0", "35.3", "0.7", "45.0", "46.2", "-1.2", "34.0", "35.3", "-1.3", "47.0", "46.2", "0.8" }, 50,
            { "30.0", "36.0", "35.3", "0.7", "45.0", "46.2", "-1.2", "-", "35.3", "-", "47.0", "46.2", "0.8" } },
        { "Popovich", { { 16, 5.5f }, { 17, 6.0f } }, { { 44, 23.0f }, { 45, 22.0f }, { 47, 21.0f }, { 46, 22.5f } },
            &Zelk::Components::AnalisysTabWidget::GetPopovithPage,
            { "23.0", "23.0", "22.5", "0.5", "22.0", "22.5", "-0.5", "21.0", "21.5", "-0.5", "22.5", "21.5", "1.0" }, 45,
            { "23.0", "23.0", "22.5", "0.5", "-", "22.5", "-", "21.0", "21.5", "-0.5", "22.5", "21.5", "1.0" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        // One scene serves every case, so entries left by the case before have to go, or they
        // would fill fields that should show a dash.
        MeasuringOf(Scene()).GetToothMeasurements().clear();
        Choose(QString::fromLatin1(c.analysis));
        QWidget* page = (tab.get()->*c.page)();
        EXPECT_TRUE(page->isVisible());
        EXPECT_TRUE(tab->GetGrid()->isVisible());
        MeasureBothSides(c.widths);
        for (const Width& w : c.single)
            Measure(w.id, w.mm);
        Refresh();
        EXPECT_EQ(Texts(page), c.complete);
        MeasuringOf(Scene()).GetToothMeasurements().erase(int(c.missing));
        Refresh();
        EXPECT_EQ(Texts(page), c.without);
        // No incisors, nothing but the norm.
        MeasuringOf(Scene()).GetToothMeasurements().clear();
        Refresh();
        // Tonn's norm at index 1 does not depend on any measurement and stays.
        for (int i = 0; i < Texts(page).size(); ++i) {
            if (QLatin1String(c.analysis) != QLatin1String("Tonn") || i != 1) {
                EXPECT_EQ(Texts(page).at(i), QStringLiteral("-")) << i;
            }
        }
    }
}

TEST_F(AnalisysTabPagesTest, IncisorPagesPointAtTheirTeethAndArchMeasurements)
{
    const struct {
        const char* analysis;
        QWidget* (Zelk::Components::AnalisysTabWidget::*page)() const;
        int field;
        // Listed in ascending order, because the painted ids are sorted before the comparison.
        std::vector<int> ids;
    } rows[] = {
        { "Korkhaus", &Zelk::Components::AnalisysTabWidget::GetKorkhausPage, 0, { 0, 1, 8, 9 } },
        { "Korkhaus", &Zelk::Components::AnalisysTabWidget::GetKorkhausPage, 1, { 53 } },
        { "Korkhaus", &Zelk::Components::AnalisysTabWidget::GetKorkhausPage, 4, { 52 } },
        { "Pont", &Zelk::Components::AnalisysTabWidget::GetPontPage, 0, { 0, 1, 8, 9 } },
        { "Pont", &Zelk::Components::AnalisysTabWidget::GetPontPage, 1, { 49 } },
        { "Pont", &Zelk::Components::AnalisysTabWidget::GetPontPage, 4, { 48 } },
        { "Pont", &Zelk::Components::AnalisysTabWidget::GetPontPage, 7, { 50 } },
        { "Pont", &Zelk::Components::AnalisysTabWidget::GetPontPage, 10, { 51 } },
        { "Popovich", &Zelk::Components::AnalisysTabWidget::GetPopovithPage, 0, { 16, 17, 24, 25 } },
        { "Popovich", &Zelk::Components::AnalisysTabWidget::GetPopovithPage, 1, { 44 } },
        { "Popovich", &Zelk::Components::AnalisysTabWidget::GetPopovithPage, 4, { 45 } },
        { "Popovich", &Zelk::Components::AnalisysTabWidget::GetPopovithPage, 7, { 47 } },
        { "Popovich", &Zelk::Components::AnalisysTabWidget::GetPopovithPage, 10, { 46 } },
        // The canines are painted too, though the Tonn analysis hides their fields.
        { "Tonn", &Zelk::Components::AnalisysTabWidget::GetTonnPage, 2, { 0, 1, 2, 8, 9, 10 } },
        { "Tonn", &Zelk::Components::AnalisysTabWidget::GetTonnPage, 5, { 16, 17, 18, 24, 25, 26 } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.analysis) + " " + std::to_string(row.field));
        if (Current() != QLatin1String(row.analysis))
            Choose(QString::fromLatin1(row.analysis));
        // The index counts line edits of both kinds here. The cast gives null if a row names a
        // plain one, and the assertion below stops before it is used.
        auto* field = qobject_cast<Zelk::Components::MeasurementEdit*>(
            (tab.get()->*row.page)()->findChildren<QLineEdit*>().at(row.field));
        ASSERT_NE(field, nullptr);
        PointAt(field);
        const QString look = field->styleSheet();
        EXPECT_FALSE(look.isEmpty());
        // Grid fields are matched by the exact look of the field pointed at, so a skipped or
        // active look is not mistaken for paint. Hidden fields are looked at too, which is how
        // Tonn's canines are found.
        std::vector<int> painted;
        for (const Zelk::Components::MeasurementEdit* grid : tab->GetGridFields())
            if (grid->styleSheet() == look)
                painted.push_back(grid->GetId());
        std::sort(painted.begin(), painted.end());
        EXPECT_EQ(painted, row.ids);
        PointAway(field);
        EXPECT_TRUE(field->styleSheet().isEmpty());
    }
}

TEST_F(AnalisysTabPagesTest, TeethHeightsShowAnEmptyPageAboveTheHeightFields)
{
    Choose(QStringLiteral("Teeth heights"));
    EXPECT_TRUE(tab->GetTeethHeightsPage()->isVisible());
    EXPECT_TRUE(tab->GetTeethHeightsPage()->findChildren<QLineEdit*>().isEmpty());
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    // 82 is a height and 0 a width: the grid stays, but its fields change with the analysis.
    EXPECT_TRUE(Field(82)->isVisible());
    EXPECT_FALSE(Field(0)->isVisible());
}
