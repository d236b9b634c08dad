// The Lundstrom and symmetry pages of the analysis tab, reached through the chooser and used with
// the pointer.
#include "components/tabs/analysis/AnalisysTabFixture.h"

#include "zelk/geometry/SymetryEdits.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/measurements/Symetry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <functional>
#include <vector>

using AnalisysTabTest::TabFixture;

namespace {

// Checks the two pages by what their fields and tables show after measurements are set, and by how
// many undo steps each click adds. The page is first picked in the chooser, then data is changed
// in the scene and the tab refreshed, because texts are read back from the widgets. Number texts
// depend on the default locale, so the fixture sets the C locale for each test and puts the former
// one back.
class AnalisysTabLundstromSymetryTest : public TabFixture {
protected:
    void SetUp() override
    {
        TabFixture::SetUp();
        // The default locale belongs to the whole process, so it is kept here for TearDown, which
        // restores it before the base fixture takes the tab down.
        m_locale = QLocale();
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        TabFixture::TearDown();
    }
    QStringList Texts(QWidget* page) const
    {
        QStringList texts;
        // The texts come in the order of the page's child fields. Lundstrom has nine for each jaw,
        // upper first: three segments, their sum, three more segments, their sum, and the whole
        // arch.
        for (QLineEdit* value : page->findChildren<QLineEdit*>())
            texts << value->text();
        return texts;
    }
    // Per jaw: the tooth widths, then the six segments.
    void MeasureArches(const std::vector<std::pair<unsigned, float>>& values)
    {
        // Gives 24 teeth 7 mm and the twelve segments 15 mm, so a segment left at the defaults
        // shows 15 - (7 + 7) = 1.00.
        for (unsigned id : { 0u, 1u, 2u, 3u, 4u, 5u, 8u, 9u, 10u, 11u, 12u, 13u, 16u, 17u, 18u, 19u, 20u, 21u, 24u, 25u,
                 26u, 27u, 28u, 29u })
            Measure(id, 7.0f);
        for (unsigned id = 136; id <= 147; ++id)
            Measure(id, 15.0f);
        // Applied after the defaults, so that a listed value replaces the default of the same id.
        for (const auto& [id, mm] : values)
            Measure(id, mm);
        Refresh();
    }
    static QStringList Row(const QTableWidget* table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QStringLiteral("<none>"));
        return cells;
    }
    void Click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible());
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        // A radio button reacts on its indicator and text, not on its full width, so the centre of
        // a wide one could miss; the click goes near the left edge instead.
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier,
            radio ? QPoint(8, button->height() / 2) : button->rect().center());
        QApplication::processEvents();
    }
    void ClickTab(int index)
    {
        QTabBar* bar = tab->GetSymetryTabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        QApplication::processEvents();
    }
    void ClickRow(QTableWidget* table, int row)
    {
        // Aims at column 2, the first point's coordinate, which is filled even in a last row that
        // has no second point.
        const QRect cell = table->visualItemRect(table->item(row, 2));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QApplication::processEvents();
    }
    QAbstractButton* Button(const QString& text) const
    {
        // Matches the exact text within the symmetry page, so an equally named button elsewhere in
        // the tab is not picked.
        for (QAbstractButton* button : tab->GetSymetryPage()->findChildren<QAbstractButton*>())
            if (button->text() == text)
                return button;
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
    const Zelk::Measurements::Symetry& Symetry() const { return MeasuringOf(Scene()).GetSymetry(); }

    QLocale m_locale;
};

} // namespace

TEST_F(AnalisysTabLundstromSymetryTest, LundstromSwitchesTheGridSegmentsAndShowsTheDiscrepancies)
{
    Choose(QStringLiteral("Lundstrom"));
    ASSERT_TRUE(tab->GetLundstromPage()->isVisible());
    // Choosing Lundstrom swaps the twelve general segment fields, ids 32 to 43, for ids 136 to
    // 147.
    for (int k = 0; k < 12; ++k) {
        EXPECT_NE(Field(136 + k), nullptr) << k;
        EXPECT_EQ(Field(32 + k), nullptr) << k;
        ASSERT_TRUE(Field(136 + k));
        EXPECT_TRUE(Field(136 + k)->isVisible()) << k;
    }
    EXPECT_EQ(Texts(tab->GetLundstromPage()), QStringList(QVector<QString>(18, QStringLiteral("0.00")).toList()));

    // Upper S1 17.5 over 10.0 and 7.0; the lower segments apart so that the sums show their rows. S1
    // is the patient's right in both jaws: the lower one is 147 (45-46).
    MeasureArches({ { 5, 10.0f }, { 136, 17.5f }, { 142, 14.0f }, { 144, 16.0f }, { 145, 13.0f }, { 146, 15.5f },
        { 147, 14.5f } });
    // The first upper segment gives 17.5 - (10 + 7) = 0.50, so its half sums to 0.50 + 1.00 + 1.00
    // = 2.50 and the arch to 2.50 + 3.00 = 5.50. The lower row starts with 147 and runs down to
    // 142: 14.5 - 14 = 0.50, 15.5 - 14 = 1.50, 13 - 14 = -1.00, which sum to 1.00.
    EXPECT_EQ(Texts(tab->GetLundstromPage()),
        (QStringList { "0.50", "1.00", "1.00", "2.50", "1.00", "1.00", "1.00", "3.00", "5.50", "0.50", "1.50", "-1.00",
            "1.00", "2.00", "1.00", "0.00", "3.00", "4.00" }));

    // One width missing: its segment and its arch read zero.
    MeasuringOf(Scene()).GetToothMeasurements().erase(4);
    Refresh();
    // Without tooth 4 the first segment counts as 0.00. Its half still adds up the other two to
    // 2.00 and the other half stays 3.00, but the arch shows 0.00 rather than a partial 5.00.
    EXPECT_EQ(Texts(tab->GetLundstromPage()).mid(0, 9),
        (QStringList { "0.00", "1.00", "1.00", "2.00", "1.00", "1.00", "1.00", "3.00", "0.00" }));

    // A comma where the locale writes one.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Refresh();
    // Index 1 is the second upper segment and index 11 the third lower one, which covers the
    // negative sign too.
    EXPECT_EQ(Texts(tab->GetLundstromPage()).at(1), QStringLiteral("1,00"));
    EXPECT_EQ(Texts(tab->GetLundstromPage()).at(11), QStringLiteral("-1,00"));
    QLocale::setDefault(QLocale::c());

    // Another analysis gives the grid its general segments back.
    Choose(QStringLiteral("Bolton"));
    for (int k = 0; k < 12; ++k) {
        EXPECT_NE(Field(32 + k), nullptr) << k;
        EXPECT_EQ(Field(136 + k), nullptr) << k;
    }
    Choose(QStringLiteral("Lundstrom"));
    EXPECT_NE(Field(136), nullptr);
}

TEST_F(AnalisysTabLundstromSymetryTest, LundstromSegmentsPointAtTheirMeasurementAndTeeth)
{
    Choose(QStringLiteral("Lundstrom"));
    // Each entry names a segment and the two teeth it spans, in the order of the page's fields.
    // The lower jaw therefore runs from 147 down to 142.
    const std::vector<int> sources[12] = { { 136, 5, 4 }, { 137, 3, 2 }, { 138, 0, 1 }, { 139, 8, 9 }, { 140, 10, 11 },
        { 141, 13, 12 }, { 147, 28, 29 }, { 146, 26, 27 }, { 145, 24, 25 }, { 144, 17, 16 }, { 143, 19, 18 },
        { 142, 21, 20 } };
    const auto fields = tab->GetLundstromPage()->findChildren<Zelk::Components::MeasurementEdit*>();
    // Of the page's 18 fields, the twelve segments are measurement edits; the six sums are not and
    // have no source to point at.
    ASSERT_EQ(fields.size(), 12);
    for (int s = 0; s < 12; ++s) {
        SCOPED_TRACE(s);
        PointAt(fields[s]);
        const QString look = fields[s]->styleSheet();
        // Must not be empty: the look is used to find the painted grid fields, and an empty one
        // would match those without any highlight.
        ASSERT_FALSE(look.isEmpty());
        std::vector<int> painted;
        for (const Zelk::Components::MeasurementEdit* grid : tab->GetGridFields())
            if (grid->styleSheet() == look)
                painted.push_back(grid->GetId());
        // Both lists are sorted because the grid's order differs from the table's: { 136, 5, 4 }
        // is compared as { 4, 5, 136 }. Equality also rules out a fourth painted field.
        std::vector<int> expected = sources[s];
        std::sort(expected.begin(), expected.end());
        std::sort(painted.begin(), painted.end());
        EXPECT_EQ(painted, expected);
        // Takes the pointer off the field, so that its highlight is not still there when the next
        // one is looked at.
        PointAway(fields[s]);
    }
}

TEST_F(AnalisysTabLundstromSymetryTest, SymmetryListsThePairsAgainstTheAxis)
{
    Choose(QStringLiteral("Symetry"));
    ASSERT_TRUE(tab->GetSymetryPage()->isVisible());
    // The symmetry reads no tooth measurement: no empty chart below its tables.
    EXPECT_FALSE(tab->GetGrid()->isVisible());
    QTableWidget* free = tab->GetSymetryFreeTable();
    EXPECT_EQ(free->rowCount(), 0) << "no axis yet";
    // Every column is as wide as its header's text: "dx [mm]", not "dx [m"; also in a skin that
    // comes after the page was built and gives the headers a larger font.
    for (const QString& skin : { QString(), QStringLiteral("QHeaderView::section { font-size: 17px; padding: 0px 6px; }") }) {
        SCOPED_TRACE(skin.toStdString());
        tab->setStyleSheet(skin);
        for (QTableWidget* table : { free, tab->GetSymetryTeethTable() }) {
            QHeaderView* header = table->horizontalHeader();
            header->ensurePolished();
            // The columns may adapt to the new skin only after further events. The result of the
            // wait is not used, since the checks below name the column that stayed too narrow.
            ZelkTest::WaitForEffect([&] {
                for (int column = 0; column < table->columnCount(); ++column)
                    if (table->columnWidth(column) < header->sectionSizeHint(column))
                        return false;
                return true;
            });
            for (int column = 0; column < table->columnCount(); ++column) {
                const QString text = table->horizontalHeaderItem(column)->text();
                EXPECT_GE(table->columnWidth(column), header->fontMetrics().horizontalAdvance(text) + 4)
                    << text.toStdString();
                EXPECT_GE(table->columnWidth(column), header->sectionSizeHint(column))
                    << text.toStdString();
                EXPECT_GE(table->columnWidth(column), 50);
            }
        }
    }
    tab->setStyleSheet(QString());

    int steps = History().GetUndoCount();
    Click(Button(QStringLiteral("Axis from grid")));
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    ASSERT_EQ(Symetry().axisPoints.size(), 3u);
    ASSERT_TRUE(Zelk::Geometry::SymetryEdits::AddPoint(Scene(), Zelk::Math::GeometryObjectPoint(5.0f, 3.0f, 2.0f)));
    ASSERT_TRUE(Zelk::Geometry::SymetryEdits::AddPoint(Scene(), Zelk::Math::GeometryObjectPoint(-4.0f, 3.0f, 2.0f)));
    Refresh();
    ASSERT_EQ(free->rowCount(), 1);
    // The points lie at x = 5 and x = -4. The second is shown by its distance from the axis, 4.0,
    // so dx is 5.0 - 4.0 = 1.0 and dy is 3.0 - 3.0 = 0.0.
    EXPECT_EQ(Row(free, 0), (QStringList { "1.0", "0.0", "5.0", "3.0", "4.0", "3.0" }));
    // An odd count: the last pair has no second member and no differences, its cells still coloured.
    ASSERT_TRUE(Zelk::Geometry::SymetryEdits::AddPoint(Scene(), Zelk::Math::GeometryObjectPoint(6.0f, 2.0f, 2.0f)));
    Refresh();
    ASSERT_EQ(free->rowCount(), 2);
    EXPECT_EQ(Row(free, 1), (QStringList { "", "", "6.0", "2.0", "", "" }));
    // The colour goes with the member of the pair: column 4 has the second point's colour in both
    // rows, and that differs from column 2 of the first point.
    EXPECT_EQ(free->item(1, 4)->background(), free->item(0, 4)->background());
    EXPECT_NE(free->item(1, 4)->background(), free->item(1, 2)->background());

    // Each switch is one step; choosing what is shown already records nothing.
    const struct {
        const char* what;
        std::function<void()> act;
        int steps;
    } actions[] = {
        { "same jaw", [&] { Click(Button(QStringLiteral("Maxilla"))); }, 0 },
        { "same tab", [&] { ClickTab(0); }, 0 },
        { "same row", [&] { ClickRow(free, Symetry().parameters.currentPair); }, 0 },
        { "other row", [&] { ClickRow(free, 1 - Symetry().parameters.currentPair); }, 1 },
        { "show all", [&] { Click(Button(QStringLiteral("Show all"))); }, 1 },
        { "other jaw", [&] { Click(Button(QStringLiteral("Mandible"))); }, 1 },
        { "same jaw again", [&] { Click(Button(QStringLiteral("Mandible"))); }, 0 },
    };
    // The actions build on each other, so their order matters. The row clicks need the two upper
    // pairs and come before the change of jaw, and each lambda reads the current pair when it
    // runs, so 1 - currentPair is the other of rows 0 and 1.
    for (const auto& a : actions) {
        SCOPED_TRACE(a.what);
        steps = History().GetUndoCount();
        a.act();
        EXPECT_EQ(History().GetUndoCount(), steps + a.steps);
    }
    EXPECT_TRUE(Symetry().parameters.mandible);
    EXPECT_TRUE(Symetry().parameters.showAll);
    EXPECT_EQ(Symetry().parameters.currentPair, 0) << "a change of jaw starts at the first pair";
    // Both pairs were added while the upper jaw was chosen, and each jaw keeps its own points.
    EXPECT_EQ(free->rowCount(), 0) << "no pairs on the lower jaw";

    // The tooth pairs: seven rows, one step.
    steps = History().GetUndoCount();
    ClickTab(1);
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_FALSE(Symetry().parameters.freeMode);
    EXPECT_EQ(tab->GetSymetryTeethTable()->rowCount(), 7);
    EXPECT_EQ(tab->GetSymetryTeethTable()->columnCount(), 8);

    // A new axis drops the axis and the pairs of both jaws in one step.
    steps = History().GetUndoCount();
    Click(Button(QStringLiteral("New axis")));
    // Axis and pairs must go in a single undo step, so that one undo can bring them back together.
    EXPECT_EQ(History().GetUndoCount(), steps + 1);
    EXPECT_TRUE(Symetry().axisPoints.empty());
    EXPECT_TRUE(Symetry().upperJawPoints.empty());
    // Without an axis even the seven fixed tooth pairs are not listed.
    EXPECT_EQ(tab->GetSymetryTeethTable()->rowCount(), 0);

    // Back on an analysis of tooth widths the chart is there again.
    Choose(QStringLiteral("Bolton"));
    EXPECT_TRUE(tab->GetGrid()->isVisible());
    EXPECT_TRUE(Field(0)->isVisible());
}
