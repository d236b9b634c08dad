#include "programs/Byx/ObjectPicker.h"

#include "programs/older/LanguageTable.h"

#include "support/FakeUserDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Byx::ObjectPicker;

// The items of the page shown, in their order.
QList<QLabel*> ShownItems(QDialog* dialog)
{
    auto* pages = dialog->findChild<QStackedWidget*>();
    return pages->currentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

void ClickTab(QDialog* dialog, int tab)
{
    auto* tabs = dialog->findChild<QTabBar*>();
    QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
}

void Press(QDialog* dialog, const char* name)
{
    QTest::mouseClick(dialog->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

TEST(ObjectPickerTest, ChoicesAsTheUserMakesThem)
{
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    FakeUserDialogs dialogs;
    Byx::ObjectRecord chosen;

    // First Ok at once: a yellow post-it.
    dialogs.beforeAccept = [](QDialog* d) {
        EXPECT_EQ(d->findChild<QTabBar*>()->tabText(1), QStringLiteral("Arrows"));
        Press(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 9);
    EXPECT_EQ(chosen.coloreInterno, 0x00FFFFu);
    EXPECT_EQ(chosen.spessore, 1);

    // Third row, second column of the arrows.
    dialogs.beforeAccept = [](QDialog* d) {
        ClickTab(d, 1);
        const auto items = ShownItems(d);
        ASSERT_EQ(items.size(), 16);
        QTest::mouseClick(items[9], Qt::LeftButton);
        Press(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 3);
    EXPECT_EQ(chosen.coloreLinea, 65280u);
    EXPECT_EQ(chosen.spessore, 2);

    // Crown 9, then the implants tab: the crown stays chosen.
    dialogs.beforeAccept = [](QDialog* d) {
        ClickTab(d, 3);
        const auto crowns = ShownItems(d);
        ASSERT_EQ(crowns.size(), 4);
        QTest::mouseClick(crowns[1], Qt::LeftButton);
        ClickTab(d, 5);
        EXPECT_EQ(ShownItems(d).size(), 9);
        Press(d, "cmdAction0");
    };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 10);
    EXPECT_EQ(chosen.numOggetto, 9);
    EXPECT_EQ(chosen.coloreInterno, 0xFFFFFFu);

    // Cancel leaves the choice.
    const Byx::ObjectRecord before = chosen;
    dialogs.beforeAccept = [](QDialog* d) {
        ClickTab(d, 0);
        QTest::mouseClick(ShownItems(d)[1], Qt::LeftButton);
        Press(d, "cmdAction1");
    };
    EXPECT_FALSE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, before.tipo);
    EXPECT_EQ(chosen.numOggetto, before.numOggetto);

    // A double click confirms; the green note was marked by the cancelled call.
    dialogs.beforeAccept = [](QDialog* d) { QTest::mouseDClick(ShownItems(d)[1], Qt::LeftButton); };
    ASSERT_TRUE(ObjectPicker::Instance().Display(chosen));
    EXPECT_EQ(chosen.tipo, 9);
    EXPECT_EQ(chosen.coloreInterno, 0x00FF00u);
}

TEST(ObjectPickerTest, PicturesAreStandInsOnMagenta)
{
    for (int i : {0, 9, 32}) {
        const QImage picture = ObjectPicker::Picture(i);
        EXPECT_FALSE(picture.isNull());
        EXPECT_EQ(picture.pixel(0, 0) & 0xFFFFFF, 0xFF00FFu);
    }
}

} // namespace
