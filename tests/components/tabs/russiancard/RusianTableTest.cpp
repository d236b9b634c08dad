/*
 * Checks RusianTable, one table per jaw, against the toothAnomalyCodes of a RusianData record, by
 * loading and storing directly and by clicking through its menus. The upper jaw uses the first six
 * code rows of the record and the lower jaw the six after them. A menu opens when a cell becomes
 * current and would wait for a user, so the fixture installs ChooseEntry, which answers from
 * g_choice and records what it saw. The answer must therefore be set before the click or key that
 * moves the current cell.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/tabs/russiancard/RusianTable.h"
#include "zelk/studies/RusianData.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::RusianTable;
using Zelk::Studies::RusianData;

namespace {

// The user at the menu: picks the entry of this text, or closes the menu when it is empty.
QString g_choice;
int g_menusRun = 0;
// Replaced at each menu, so it holds the entries of the latest one in their order.
QStringList g_lastEntries;

// Compares the whole entry text. A g_choice that matches no entry closes the menu without a
// choice, just as an empty one does, so a misspelt entry shows up only as an unchanged cell.
void ChooseEntry(QMenu* menu)
{
    ++g_menusRun;
    g_lastEntries.clear();
    for (QAction* action : menu->actions())
        g_lastEntries << action->text();
    for (QAction* action : menu->actions()) {
        if (!g_choice.isEmpty() && action->text() == g_choice) {
            action->trigger();
            return;
        }
    }
}

// The order is that of the table's rows and serves as the offset into toothAnomalyCodes. The lower
// jaw adds 6: its kNumberRow is 6 + 5 = 11.
enum TableRow { kColourRow, kStructureRow, kFormRow, kPositionRow, kEruptionRow, kNumberRow };

class RusianTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_choice.clear();
        g_menusRun = 0;
        // The runner is static and serves every table, hence the reset in TearDown.
        RusianTable::SetMenuRunner(&ChooseEntry);
    }
    void TearDown() override { RusianTable::SetMenuRunner(nullptr); }

    static std::unique_ptr<RusianTable> Shown(bool upper)
    {
        auto table = std::make_unique<RusianTable>(upper, nullptr);
        // Large enough to show the cells that the tests click, since a cell scrolled out of the
        // viewport cannot be hit.
        table->resize(1200, 400);
        EXPECT_TRUE(ZelkTest::ShowActive(table.get()));
        // Taking the focus by the keyboard makes the first cell current, as it would for a user
        // who tabs in; what the tests count starts after that.
        table->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(table.get(), ZelkTest::kEffectWaitMs));
        table->setFocus(Qt::TabFocusReason);
        // Lets the menu caused by the focus change run now, before the counter is cleared.
        // g_choice is still empty from SetUp, so that menu writes nothing.
        QApplication::processEvents();
        g_menusRun = 0;
        return table;
    }
    // A click on the cell, answering its menu with the entry.
    static void Choose(RusianTable& table, int row, int column, const QString& entry)
    {
        // Set first because the menu opens and is answered inside mouseClick. If the cell is
        // already current, no menu opens and the entry goes unused.
        g_choice = entry;
        const QModelIndex index = table.GetModel()->index(row, column);
        // visualRect is in viewport coordinates, so the click has to go to the viewport and not to
        // the table.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::NoModifier, table.visualRect(index).center());
    }
    static QString CellText(const RusianTable& table, int row, int column)
    {
        return table.GetModel()->item(row, column)->text();
    }
    static QColor CellColour(const RusianTable& table, int row, int column)
    {
        return table.GetModel()->item(row, column)->background().color();
    }
};

} // namespace

TEST_F(RusianTableTest, ColumnsAreTheJawsTeethInChartOrder)
{
    // Both jaws count down to the midline and up again, but from different quadrants: column 0 is
    // tooth 18 in the upper table and 38 in the lower, column 13 is 26 and 46.
    const struct {
        bool upper;
        QStringList teeth;
    } cases[] = {
        { true, { "18", "17", "16", "15", "14", "13", "12", "11", "21", "22", "23", "24", "25", "26", "27", "28" } },
        { false, { "38", "37", "36", "35", "34", "33", "32", "31", "41", "42", "43", "44", "45", "46", "47", "48" } },
    };
    for (const auto& c : cases) {
        RusianTable table(c.upper, nullptr);
        QStringList headers;
        for (int column = 0; column < 16; ++column)
            headers << table.GetModel()->headerData(column, Qt::Horizontal).toString();
        EXPECT_EQ(headers, c.teeth);
        EXPECT_EQ(table.GetModel()->headerData(kPositionRow, Qt::Vertical).toString(), QStringLiteral("положения"));
        EXPECT_EQ(table.objectName(), QStringLiteral("RussianTabble"));
    }
}

TEST_F(RusianTableTest, EveryCodeShowsItsTextAndColourAndStoresBack)
{
    const struct {
        int row;
        int code;
        const char* text;
        QColor colour;
    } codes[] = {
        { kColourRow, 0, "", QColor(255, 255, 255) }, { kStructureRow, 1, "+", QColor("yellow") },
        { kFormRow, 1, "+", QColor(255, 255, 0) }, { kPositionRow, 1, "В", QColor(244, 12, 66) },
        { kPositionRow, 2, "О", QColor(244, 12, 144) }, { kPositionRow, 3, "Д", QColor(171, 12, 244) },
        { kPositionRow, 4, "М", QColor(78, 12, 244) }, { kPositionRow, 5, "С", QColor(12, 205, 244) },
        { kPositionRow, 6, "И", QColor(12, 244, 86) }, { kPositionRow, 7, "Т", QColor(198, 244, 12) },
        { kPositionRow, 8, "Тр", QColor(246, 184, 12) }, { kPositionRow, 9, "Пр", QColor(246, 12, 12) },
        { kPositionRow, 10, "Рт", QColor(246, 12, 246) }, { kEruptionRow, 1, "Р", QColor("red") },
        { kEruptionRow, 2, "П", QColor("blue") }, { kEruptionRow, 3, "РУ", QColor("green") },
        { kNumberRow, 1, "АП", QColor("cyan") }, { kNumberRow, 2, "АВ", QColor("yellow") }, { kNumberRow, 3, "СК", QColor("gray") },
    };
    for (const bool upper : { true, false }) {
        // For the lower jaw, kEruptionRow (4) is read from and stored to row 6 + 4 = 10 of the
        // record.
        const std::size_t first = upper ? 0 : 6;
        for (const auto& c : codes) {
            RusianData card;
            card.toothAnomalyCodes[first + std::size_t(c.row)][5] = c.code;
            RusianTable table(upper, nullptr);
            table.LoadFromCard(&card);
            EXPECT_EQ(CellText(table, c.row, 5), QString::fromUtf8(c.text)) << c.row << "/" << c.code;
            EXPECT_EQ(CellColour(table, c.row, 5), c.colour) << c.row << "/" << c.code;
            RusianData stored;
            // A new record already holds 0, so without this 99 the case of code 0 would pass even
            // if SaveToCard wrote nothing.
            stored.toothAnomalyCodes[first + std::size_t(c.row)][5] = 99;
            table.SaveToCard(&stored);
            EXPECT_EQ(stored.toothAnomalyCodes[first + std::size_t(c.row)][5], c.code) << c.row << "/" << c.code;
        }
    }
}

TEST_F(RusianTableTest, ValuesThatAreNoCodeShowAnEmptyWhiteCellAndSurviveStoring)
{
    const struct {
        int row;
        int value;
    } strays[] = { { kColourRow, 2 }, { kFormRow, 2 }, { kPositionRow, 11 }, { kEruptionRow, 4 }, { kNumberRow, 4 }, { kNumberRow, -1 } };
    for (const auto& stray : strays) {
        RusianData card;
        card.toothAnomalyCodes[6 + std::size_t(stray.row)][0] = stray.value;
        RusianTable table(false, nullptr);
        table.LoadFromCard(&card);
        EXPECT_TRUE(CellText(table, stray.row, 0).isEmpty());
        EXPECT_EQ(CellColour(table, stray.row, 0), QColor(Qt::white));
        // Stores into the record it was loaded from, so the stray value survives whether the table
        // writes it back or leaves it alone.
        table.SaveToCard(&card);
        EXPECT_EQ(card.toothAnomalyCodes[6 + std::size_t(stray.row)][0], stray.value) << stray.row;
        EXPECT_EQ(card.toothAnomalyCodes[6 + std::size_t(stray.row)][1], 0) << "its neighbours are stored";
    }
}

TEST_F(RusianTableTest, ANewCardStoresZeroEverywhere)
{
    RusianData card;
    // Fills the record with 7, so a zero found later must have been stored. Both tables are
    // needed, as each one writes only its own six rows.
    for (auto& codes : card.toothAnomalyCodes)
        codes.fill(7);
    RusianData empty;
    RusianTable upper(true, nullptr);
    RusianTable lower(false, nullptr);
    upper.LoadFromCard(&empty);
    lower.LoadFromCard(&empty);
    upper.SaveToCard(&card);
    lower.SaveToCard(&card);
    for (const auto& codes : card.toothAnomalyCodes) {
        for (const int code : codes)
            EXPECT_EQ(code, 0);
    }
}

TEST_F(RusianTableTest, MenuChoicesWriteTheCellAndReachTheCard)
{
    auto table = Shown(true);
    RusianData card;
    table->LoadFromCard(&card);
    Choose(*table, kFormRow, 13, QStringLiteral("+")); // tooth 26
    EXPECT_EQ(CellText(*table, kFormRow, 13), QStringLiteral("+"));
    EXPECT_EQ(CellColour(*table, kFormRow, 13), QColor("yellow"));

    // The entry is given in full, but the cell shows only the part before the dash, and the record
    // receives the number 3.
    Choose(*table, kEruptionRow, 2, QStringLiteral("РУ - раннее удаление"));
    EXPECT_EQ(CellText(*table, kEruptionRow, 2), QStringLiteral("РУ"));
    EXPECT_EQ(CellColour(*table, kEruptionRow, 2), QColor("green"));
    table->SaveToCard(&card);
    EXPECT_EQ(card.toothAnomalyCodes[kFormRow][13], 1);
    EXPECT_EQ(card.toothAnomalyCodes[kEruptionRow][2], 3);

    Choose(*table, kPositionRow, 4, QStringLiteral("В - вестибулярное"));
    // Moves the current cell away and closes the menu there. Without this step the next click on
    // column 4 would hit the current cell and open no menu.
    Choose(*table, kPositionRow, 5, QString());
    Choose(*table, kPositionRow, 4, QStringLiteral("Рт - ретрузия"));
    EXPECT_EQ(CellText(*table, kPositionRow, 4), QStringLiteral("Рт")) << "a later code replaces the earlier one";

    Choose(*table, kColourRow, 0, QString());
    // "удалять" empties the cell, turns it white and stores code 0.
    Choose(*table, kEruptionRow, 2, QStringLiteral("удалять"));
    EXPECT_TRUE(CellText(*table, kEruptionRow, 2).isEmpty());
    EXPECT_EQ(CellColour(*table, kEruptionRow, 2), QColor(Qt::white));
    table->SaveToCard(&card);
    EXPECT_EQ(card.toothAnomalyCodes[kEruptionRow][2], 0);
    EXPECT_EQ(card.toothAnomalyCodes[kPositionRow][4], 10);
}

TEST_F(RusianTableTest, OnlyANewCurrentCellOpensAMenu)
{
    auto table = Shown(false);
    Choose(*table, kNumberRow, 3, QString()); // closed without a choice
    EXPECT_EQ(g_menusRun, 1);
    // Invalid data means the cell was never written, which is stricter than an empty text.
    EXPECT_FALSE(table->GetModel()->item(kNumberRow, 3)->data(Qt::DisplayRole).isValid()) << "nothing written";
    // The entry is ready to be picked, but the cell is still current from the first click, so the
    // menu does not run again.
    Choose(*table, kNumberRow, 3, QStringLiteral("СК - сверхкомплектный"));
    EXPECT_EQ(g_menusRun, 1) << "the current cell again";
    EXPECT_FALSE(table->GetModel()->item(kNumberRow, 3)->data(Qt::DisplayRole).isValid());

    // The unused entry from the step above would otherwise be picked in the next menu.
    g_choice.clear();
    // Moving by keyboard counts as a new current cell too: column 3 becomes 4 and the second menu
    // runs.
    QTest::keyClick(table.get(), Qt::Key_Right);
    EXPECT_EQ(g_menusRun, 2);
    EXPECT_EQ(table->currentIndex(), table->GetModel()->index(kNumberRow, 4));
    EXPECT_EQ(g_lastEntries, QStringList({ "АП - адентия первичная", "АВ - адентия вторичная", "СК - сверхкомплектный",
                                 "удалять" }));
}

TEST_F(RusianTableTest, PositionMenuListsItsTenCodesWithTheirSwatches)
{
    auto table = Shown(true);
    Choose(*table, kPositionRow, 0, QString());
    // The menu stays available after it has been closed, so its entries can be examined here.
    QMenu* menu = table->GetMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // Ten codes and the entry that clears the cell.
    ASSERT_EQ(actions.size(), 11);
    EXPECT_EQ(actions.first()->text(), QStringLiteral("В - вестибулярное"));
    EXPECT_EQ(actions[9]->text(), QStringLiteral("Рт - ретрузия"));
    EXPECT_EQ(actions.last()->text(), QStringLiteral("удалять"));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(actions[i]->icon().isNull()) << i;
    EXPECT_TRUE(actions.last()->icon().isNull());
    // QIcon may return a pixmap smaller than requested but does not enlarge one, so reading pixel
    // (50, 50) needs an icon of more than 50 pixels each way. Its colour is the one the cell gets
    // for code 1.
    const QImage swatch = actions[0]->icon().pixmap(100, 100).toImage();
    EXPECT_EQ(swatch.pixelColor(50, 50), QColor(244, 12, 66));

    Choose(*table, kColourRow, 1, QString());
    ASSERT_EQ(table->GetMenu()->actions().size(), 2);
    EXPECT_TRUE(table->GetMenu()->actions().first()->icon().isNull()) << "\"+\" has no swatch";
}

TEST_F(RusianTableTest, TypingAndDoubleClicksEditNothing)
{
    auto table = Shown(true);
    // Makes the cell current and closes its menu first, so that what follows acts on a cell
    // already selected.
    Choose(*table, kColourRow, 6, QString());
    QTest::keyClicks(table.get(), QStringLiteral("ab"));
    const QModelIndex index = table->GetModel()->index(kColourRow, 6);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, table->visualRect(index).center());
    EXPECT_FALSE(table->isPersistentEditorOpen(index));
    // isPersistentEditorOpen covers only persistent editors. An ordinary text editor would be a
    // QLineEdit child of the table, so this looks for one.
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr) << "no editor opened";
    EXPECT_FALSE(table->GetModel()->item(kColourRow, 6)->data(Qt::DisplayRole).isValid());
}
