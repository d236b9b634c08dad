/*
 * Checks the grids that a project fills from its objects and from its bracket set: which rows a
 * list mode shows and in what order, their texts and pictures, the column widths, and what becomes
 * of the grid and the current object when there is nothing to list. The tests add objects to a new
 * project, set their fields directly, call a fill method on a real QTableWidget and read the
 * result back through Row(). The last test also covers clearing highlights and drawing the
 * pictures themselves.
 */
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanDataFiles.h"
#include "programs/Qerdan/QerdanGrid.h"

#include "support/TempDir.h"

#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

using Qerdan::Elemento;
using Qerdan::Oggetto;
using Qerdan::Progetto;
using Qerdan::QerdanGrid;

// One grid row as the user reads it: the visible texts and the picture keys, hidden columns apart.
QStringList Row(const QTableWidget& grid, int row)
{
    // Every column is read, including the hidden ones, so an expected row begins with the object's
    // key. A picture goes in brackets and wins over a text in the same cell; a cell with neither
    // gives an empty string, which keeps the positions in line with the columns.
    QStringList cells;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QString picture = QerdanGrid::PictureKey(&grid, row, c);
        const QTableWidgetItem* item = grid.item(row, c);
        cells << (picture.isEmpty() ? (item ? item->text() : QString()) : QLatin1Char('[') + picture + QLatin1Char(']'));
    }
    return cells;
}

// A new project over its own temporary settings folder, with an empty grid on a visible panel.
class ObjectListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QString error;
        // The data files are written before the project is built on the same folder. The project
        // takes the folder with a closing slash.
        ASSERT_TRUE(Qerdan::QerdanDataFiles::WriteAll(m_settings.Path(), error)) << qPrintable(error);
        m_project = std::make_unique<Progetto>(m_settings.Path() + QLatin1Char('/'));
        m_project->NewProject();
        // The panel is the grid's parent and deletes it. It has to be shown as well, because Qt
        // reports a child as visible only while its ancestors are, and the tests read isVisible()
        // to see whether a fill hid the grid.
        m_grid = new QTableWidget(&m_panel);
        m_panel.show();
    }

    ZelkTest::TempDir m_settings;
    std::unique_ptr<Progetto> m_project;
    QWidget m_panel;
    QTableWidget* m_grid = nullptr;
};

TEST_F(ObjectListsTest, FillListShowsUnitsOrCalculationsByMode)
{
    // Units and calculations are added in turn, so the rows below show both the filter and that
    // the order of adding is kept. The molar also covers the passive mark " (P)" and the picture
    // of a hidden unit.
    Oggetto* incisor = m_project->Add(Oggetto::kUnit);
    incisor->nome = QStringLiteral("11");
    incisor->visible = true;
    Oggetto* sum = m_project->Add(Oggetto::kVectorSum);
    sum->nome = QStringLiteral("Sum");
    Oggetto* molar = m_project->Add(Oggetto::kUnit);
    molar->nome = QStringLiteral("16");
    molar->passivo = true;
    molar->visible = false;
    Oggetto* couple = m_project->Add(Oggetto::kCoupleReplacement);
    couple->nome = QStringLiteral("Couple");

    struct Case {
        int mode;
        QList<QStringList> rows;
    };
    const Case cases[] = {
        { Progetto::kListDrawing,
            { { incisor->key, "11", "[obj_add]", "[obj_delete]", "[obj_hideyes]" },
                { molar->key, "16 (P)", "[obj_add]", "[obj_delete]", "[obj_hideno]" } } },
        { Progetto::kListAnalysis,
            { { incisor->key, "11", "[obj_move]", "[obj_rotate]", "[obj_hideyes]" },
                { molar->key, "16 (P)", "[obj_move]", "[obj_rotate]", "[obj_hideno]" } } },
        { Progetto::kListCalculator,
            { { sum->key, "Sum", "[add_vector]", "[add_moment]", "[obj_delete]" },
                { couple->key, "Couple", "[add_vector]", "[add_moment]", "[obj_delete]" } } },
    };
    for (const Case& c : cases) {
        // The current object is a calculation in all three rounds, so for the drawing and analysis
        // lists it is not among the rows and must still be kept.
        m_project->currentObject = sum;
        m_project->FillList(m_grid, 3000, c.mode);
        ASSERT_EQ(m_grid->rowCount(), c.rows.size()) << c.mode;
        for (int r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(Row(*m_grid, r), c.rows[r]) << c.mode;
            EXPECT_EQ(m_grid->rowHeight(r), 24);
        }
        EXPECT_TRUE(m_grid->isVisible());
        EXPECT_TRUE(m_grid->isColumnHidden(0)); // the key is the grid's own
        // The name column takes what the width leaves: (3000 - 1440) / 15 = 104 pixels.
        EXPECT_EQ(m_grid->columnWidth(1), (3000 - 1440) / 15);
        EXPECT_EQ(m_grid->columnWidth(2), 24);
        EXPECT_EQ(m_project->currentObject, sum) << "a list with rows keeps the selection";
    }
}

TEST_F(ObjectListsTest, AnEmptyListHidesTheGridAndClearsTheCurrentObject)
{
    Oggetto* unit = m_project->Add(Oggetto::kUnit);
    m_project->currentObject = unit;
    // The project holds one unit and no calculation, so the calculator list has no rows.
    m_project->FillList(m_grid, 3000, Progetto::kListCalculator);
    EXPECT_EQ(m_grid->rowCount(), 0);
    EXPECT_FALSE(m_grid->isVisible());
    EXPECT_EQ(m_project->currentObject, nullptr);

    // Selected again because the first fill cleared it; otherwise the second check would pass
    // without the bracket list doing anything.
    m_project->currentObject = unit;
    m_project->FillQerdanBracket(m_grid, 3000);
    EXPECT_FALSE(m_grid->isVisible());
    EXPECT_EQ(m_project->currentObject, nullptr);

    // Removing the current object leaves no selection pointing at it.
    m_project->currentObject = unit;
    ASSERT_TRUE(m_project->Remove(unit->key));
    EXPECT_EQ(m_project->currentObject, nullptr);
}

TEST_F(ObjectListsTest, BracketListNamesBracketsAndWires)
{
    Oggetto& set = m_project->QerdanBracket();
    Elemento* a = set.Add(Elemento::kBracket);
    a->nome = QStringLiteral("13");
    Elemento* b = set.Add(Elemento::kBracket);
    b->nome = QStringLiteral("12");
    b->visible = false;
    Elemento* wire = set.Add(Elemento::kWire);
    wire->nome = QStringLiteral("NiTi");
    m_project->FillQerdanBracket(m_grid, 2000);
    ASSERT_EQ(m_grid->rowCount(), 3);
    // Column 1 holds the element's kind as a number, 7 for a bracket and 8 for a wire, and is
    // hidden like the key. The visible name gets a matching ending, "-Bra" or "-Wire".
    EXPECT_EQ(Row(*m_grid, 0), (QStringList { a->key, "7", "13-Bra", "[obj_delete]", "[obj_hideyes]" }));
    EXPECT_EQ(Row(*m_grid, 1), (QStringList { b->key, "7", "12-Bra", "[obj_delete]", "[obj_hideno]" }));
    EXPECT_EQ(Row(*m_grid, 2), (QStringList { wire->key, "8", "NiTi-Wire", "[obj_delete]", "[obj_hideyes]" }));
    EXPECT_TRUE(m_grid->isColumnHidden(0));
    EXPECT_TRUE(m_grid->isColumnHidden(1));
    // Integer division: 920 / 15 gives 61 pixels.
    EXPECT_EQ(m_grid->columnWidth(2), (2000 - 1080) / 15);
    EXPECT_TRUE(m_grid->isVisible());
}

TEST_F(ObjectListsTest, HideAllSelectionClearsEveryHighlight)
{
    Oggetto* unit = m_project->Add(Oggetto::kUnit);
    unit->nome = QStringLiteral("11");
    m_project->FillList(m_grid, 3000, Progetto::kListDrawing);
    // The highlight brush and the grid's own selection are separate states, so both are set here
    // and both must be gone after the call.
    m_grid->item(0, 1)->setBackground(m_grid->palette().brush(QPalette::Highlight));
    m_grid->setCurrentCell(0, 1);
    Progetto::HFGrid_hide_all_selection(m_grid);
    EXPECT_EQ(m_grid->item(0, 1)->background().color(), m_grid->palette().color(QPalette::Base));
    EXPECT_TRUE(m_grid->selectedItems().isEmpty());
    // Every picture of the list is drawn.
    for (const char* key : { "obj_delete", "obj_move", "obj_add", "obj_rotate", "obj_hideyes", "obj_hideno",
             "obj_add_momento", "add_vector", "add_moment", "lt" }) {
        // One pixel that is not fully transparent is enough; the loops stop at the first one
        // found.
        const QImage picture = QerdanGrid::Picture(QString::fromLatin1(key)).pixmap(24, 24).toImage();
        bool painted = false;
        for (int y = 0; y < picture.height() && !painted; ++y)
            for (int x = 0; x < picture.width() && !painted; ++x)
                painted = qAlpha(picture.pixel(x, y)) > 0;
        EXPECT_TRUE(painted) << key;
    }
}

} // namespace
