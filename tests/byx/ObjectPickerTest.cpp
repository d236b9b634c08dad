/*
 * Drives the picker dialog through a fake dialog runner: each beforeAccept script clicks inside
 * the dialog, and Display then tells whether the choice was confirmed and fills the record. The
 * rounds of the first test share one picker instance and one record, so their order matters, and a
 * later round finds what an earlier one marked. The second test looks only at the pictures'
 * background colour.
 */
#include "programs/Byx/ObjectPicker.h"

#include "programs/older/LanguageTable.h"

#include "support/FakeUserDialogs.h"
#include "support/ObjectPickerSteps.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::ObjectPicker;

using ZelkTest::ObjectPickerItems;
using ZelkTest::ObjectPickerPress;
using ZelkTest::ObjectPickerTab;

TEST(ObjectPickerTest, ChoicesAsTheUserMakesThem)
{
    // The tab caption compared in the first script is the English one, so the language is set
    // before the dialog opens.
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    FakeUserDialogs dialogs;
    Byx::ObjectRecord chosen;

    // First Ok at once: a yellow post-it.
    dialogs.beforeAccept = [](QDialog* d) {
        EXPECT_EQ(d->findChild<QTabBar*>()->tabText(1), QStringLiteral("Arrows"));
        ObjectPickerPress(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 9);
    EXPECT_EQ(chosen.coloreInterno, 0x00FFFFu);
    EXPECT_EQ(chosen.spessore, 1);

    // Third row, second column of the arrows.
    dialogs.beforeAccept = [](QDialog* d) {
        ObjectPickerTab(d, 1);
        const auto items = ObjectPickerItems(d);
        // A failed ASSERT inside a script leaves the script only; Display still returns to the
        // test.
        ASSERT_EQ(items.size(), 16);
        // Items count from zero: in rows of four, 2 * 4 + 1 = 9 is the third row's second one.
        QTest::mouseClick(items[9], Qt::LeftButton);
        ObjectPickerPress(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 3);
    // 65280 is 0x00FF00, pure green.
    EXPECT_EQ(chosen.coloreLinea, 65280u);
    EXPECT_EQ(chosen.spessore, 2);

    // Crown 9, then the implants tab: the crown stays chosen.
    dialogs.beforeAccept = [](QDialog* d) {
        ObjectPickerTab(d, 3);
        const auto crowns = ObjectPickerItems(d);
        ASSERT_EQ(crowns.size(), 4);
        QTest::mouseClick(crowns[1], Qt::LeftButton);
        ObjectPickerTab(d, 5);
        EXPECT_EQ(ObjectPickerItems(d).size(), 9);
        ObjectPickerPress(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 10);
    EXPECT_EQ(chosen.numOggetto, 9);
    EXPECT_EQ(chosen.coloreInterno, 0xFFFFFFu);

    // Cancel leaves the choice.
    const Byx::ObjectRecord before = chosen;
    dialogs.beforeAccept = [](QDialog* d) {
        ObjectPickerTab(d, 0);
        QTest::mouseClick(ObjectPickerItems(d)[1], Qt::LeftButton);
        ObjectPickerPress(d, "cmdAction1");
    };
    EXPECT_FALSE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, before.tipo);
    EXPECT_EQ(chosen.numOggetto, before.numOggetto);

    // A double click confirms; the green note was marked by the cancelled call.
    dialogs.beforeAccept = [](QDialog* d) { QTest::mouseDClick(ObjectPickerItems(d)[1], Qt::LeftButton); };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 9);
    EXPECT_EQ(chosen.coloreInterno, 0x00FF00u);
}

TEST(ObjectPickerTest, PicturesAreStandInsOnMagenta)
{
    for (int i : {0, 9, 32}) {
        const QImage picture = ObjectPicker::Picture(i);
        EXPECT_FALSE(picture.isNull());
        // pixel() carries alpha in its top byte; the mask leaves red, green and blue.
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    }
}

} // namespace
