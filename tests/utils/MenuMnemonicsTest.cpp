#include "zelk/utils/MenuMnemonics.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMetaObject>

#include <gtest/gtest.h>

using Zelk::Utils::MenuMnemonics;

// A text without a mark gets the first free letter of its words, else any free letter, else a digit; a text with
// one keeps it and its letter is taken; "&&" stays a written "&".
TEST(MenuMnemonicsTest, ATextGetsAFreeLetterOfItsOwn)
{
    const struct {
        const char* text;
        const char* taken;
        const char* marked;
        const char* takenAfter;
    } cases[] = {
        { "Rückgängig", "", "&Rückgängig", "r" },
        { "Wiederherstellen", "rw", "W&iederherstellen", "rwi" },
        { "Modell 1:1 drucken", "m", "Modell 1:1 &drucken", "md" },
        { "Save && close", "s", "Save && &close", "sc" },
        { "Ver&lauf löschen", "v", "Ver&lauf löschen", "vl" },
        { "Повторить", "", "&Повторить", "п" },
        { "ab", "ab", "ab", "ab" },
        { "1:1", "", "&1:1", "1" },
        // Turkish "ı" and "i" are one key.
        { "ılık", "i", "ı&lık", "IL" },
        { "Ab", "A", "A&b", "Ab" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString taken = QString::fromUtf8(c.taken).toUpper();
        EXPECT_EQ(MenuMnemonics::Marked(QString::fromUtf8(c.text), taken), QString::fromUtf8(c.marked));
        EXPECT_EQ(taken, QString::fromUtf8(c.takenAfter).toUpper());
        EXPECT_EQ(MenuMnemonics::WithoutMarks(QString::fromUtf8(c.marked)),
            MenuMnemonics::WithoutMarks(QString::fromUtf8(c.text)));
    }
    EXPECT_EQ(MenuMnemonics::WithoutMarks(QStringLiteral("Fisch && &Chips")), QStringLiteral("Fisch & Chips"));
}

// As the menu opens, every entry but a kept one has its own Alt letter; the letter an entry brings
// is not given again; hidden entries and separators are left alone.
TEST(MenuMnemonicsTest, EveryEntryOfAnOpenedMenuHasALetterOfItsOwn)
{
    QMenu menu;
    QAction* undo = menu.addAction(QStringLiteral("Rückgängig"));
    QAction* redo = menu.addAction(QStringLiteral("Wiederherstellen"));
    QAction* own = menu.addAction(QStringLiteral("Ve&rlauf löschen"));
    menu.addSeparator();
    QAction* path = menu.addAction(QStringLiteral("/home/u/R&D/case.vexa"));
    MenuMnemonics::KeepPlain(path);
    QAction* hidden = menu.addAction(QStringLiteral("Versteckt"));
    hidden->setVisible(false);
    MenuMnemonics::Install(&menu);
    EXPECT_EQ(undo->text(), QStringLiteral("Rückgängig")) << "nothing before the menu opens";
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    EXPECT_EQ(own->text(), QStringLiteral("Ve&rlauf löschen"));
    EXPECT_EQ(undo->text(), QStringLiteral("R&ückgängig")) << "R is Verlauf's";
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederherstellen"));
    EXPECT_EQ(path->text(), QStringLiteral("/home/u/R&D/case.vexa"));
    EXPECT_EQ(hidden->text(), QStringLiteral("Versteckt"));
    QStringList keys;
    for (QAction* action : { undo, redo, own })
        keys << QKeySequence::mnemonic(action->text()).toString(QKeySequence::PortableText);
    EXPECT_EQ(keys.size(), QSet<QString>(keys.begin(), keys.end()).size()) << keys.join(' ').toStdString();
    // A retranslated text is given its letter again at the next opening.
    undo->setText(QStringLiteral("Cofnij"));
    QMetaObject::invokeMethod(&menu, "aboutToShow");
    EXPECT_EQ(undo->text(), QStringLiteral("&Cofnij"));
    EXPECT_EQ(redo->text(), QStringLiteral("&Wiederherstellen"));
}
