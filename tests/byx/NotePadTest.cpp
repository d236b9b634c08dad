// The notes editor: text typed and formatted with its bar comes out as RTF that another reader reads
// as the same text and that comes back with its formats; mixed selections, the palette, the bar's
// rows and an RTF that holds more than the bar offers.
#include "programs/Byx/NotePad.h"

#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using Byx::NotePad;

namespace {

// Drives a visible pad by keys and mouse clicks, so the tests go through the same signals and
// focus changes as a user's input.
class NotePadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Wide enough for the bar to stand in one row, which the test of the narrow bar takes as
        // its start.
        m_pad.resize(560, 300);
        m_pad.show();
        m_pad.activateWindow();
        // The window manager may take a moment to activate the window. If it never does, the
        // failed ASSERT keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_pad, ZelkTest::kEffectWaitMs));
        m_pad.Box()->setFocus();
    }

    void Type(const QString& text) { QTest::keyClicks(m_pad.Box(), text); }
    // Clicks near the top left corner instead of the centre. The palette button has a menu as
    // well, and a press on it is expected to ask for a colour.
    void Press(const char* key) { QTest::mouseClick(m_pad.Tool(QString::fromLatin1(key)), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4)); }
    // Selects characters [from, to) with the keyboard as the user does.
    void Select(int from, int to)
    {
        // textCursor() returns a copy, so the move has no effect on the editor until
        // setTextCursor() hands it back.
        QTextCursor cursor = m_pad.Box()->textCursor();
        cursor.setPosition(from);
        m_pad.Box()->setTextCursor(cursor);
        // Each step extends the selection by one character, so the cursor ends at its right end
        // and a paragraph break counts as one step.
        for (int i = from; i < to; ++i)
            QTest::keyClick(m_pad.Box(), Qt::Key_Right, Qt::ShiftModifier);
    }
    static QTextCharFormat FormatAt(const QTextEdit& box, int position)
    {
        QTextCursor cursor(box.document());
        // charFormat() describes the character before the cursor, so the cursor goes one past the
        // character asked for. It is a separate cursor and leaves the user's selection alone.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }

    // Declared before the pad, so the fake dialogs are in place when the pad is built and are
    // destroyed after it.
    FakeUserDialogs m_dialogs;
    ZelkTest::TempDir m_dir;
    NotePad m_pad;
};

// The palette's entry of that name, chosen as from the button's menu.
void Choose(NotePad& pad, const QString& name)
{
    // A name that is not in the menu triggers nothing; the mistake then shows in the caller's
    // colour check.
    for (QAction* entry : pad.Tool(QStringLiteral("wordpad_palette"))->menu()->actions())
        if (entry->text() == name)
            entry->trigger();
}

TEST_F(NotePadTest, FormattedTextSurvivesItsRtfAndAnotherReaderReadsTheSameText)
{
    // The positions used below: "Plain " is 0 to 5, "bold" 6 to 9, " end" 10 to 13, the paragraph
    // break 14, "Centred " 15 to 22 and "red" 23 to 25.
    Type(QStringLiteral("Plain "));
    Press("wordpad_bold");
    Type(QStringLiteral("bold"));
    Press("wordpad_bold");
    Type(QStringLiteral(" end"));
    QTest::keyClick(m_pad.Box(), Qt::Key_Return);
    // Pressed after Return, so only the second paragraph is centred.
    Press("wordpad_center");
    Type(QStringLiteral("Centred red"));
    Select(23, 26);
    Choose(m_pad, QStringLiteral("Rosso"));
    const QString rtf = m_pad.TextRTF();
    ASSERT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf"))) << qPrintable(rtf);

    // A fresh pad knows nothing but the RTF, so whatever it shows must have been written into that
    // text.
    NotePad other;
    other.SetTextRTF(rtf);
    EXPECT_EQ(other.Text(), QStringLiteral("Plain bold end\nCentred red"));
    // Looks at both sides of each border, 5 and 6, then 9 and 10, so bold that is shifted by one
    // character is noticed.
    EXPECT_FALSE(FormatAt(*other.Box(), 5).fontWeight() > QFont::Normal);
    EXPECT_TRUE(FormatAt(*other.Box(), 6).fontWeight() > QFont::Normal);
    EXPECT_TRUE(FormatAt(*other.Box(), 9).fontWeight() > QFont::Normal);
    EXPECT_FALSE(FormatAt(*other.Box(), 10).fontWeight() > QFont::Normal);
    EXPECT_EQ(FormatAt(*other.Box(), 24).foreground().color(), QColor(255, 0, 0)) << "\"Rosso\" is colour 255";
    // Position 21 is the last letter of "Centred", which was outside the coloured selection.
    EXPECT_NE(FormatAt(*other.Box(), 21).foreground().color(), QColor(255, 0, 0));
    // The mask removes the vertical flags, which would otherwise spoil the comparison.
    EXPECT_EQ(other.Box()->document()->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignHCenter);
    EXPECT_EQ(other.Box()->document()->findBlockByNumber(0).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
        Qt::AlignLeft);

    // The checks above have already run by now, so a machine without the program skips only the
    // second reader.
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed";
    QFile file(m_dir.FilePath(QStringLiteral("notes.rtf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(rtf.toLatin1());
    // Closed before the other program starts, so that all of the text has left the buffer.
    file.close();
    QProcess reader;
    reader.start(unrtf, {QStringLiteral("--text"), file.fileName()});
    ASSERT_TRUE(reader.waitForFinished());
    const QString text = QString::fromLocal8Bit(reader.readAllStandardOutput());
    // Looks for each line by itself, since the other reader may add a heading and lay out the
    // lines in its own way.
    EXPECT_TRUE(text.contains(QStringLiteral("Plain bold end"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Centred red"))) << qPrintable(text);
}

TEST_F(NotePadTest, APartlyBoldSelectionIsMixedAndItsButtonMakesItAllBold)
{
    // Leaves "ab" plain and "cd" bold, so the selection of all four characters holds both.
    Type(QStringLiteral("ab"));
    Press("wordpad_bold");
    Type(QStringLiteral("cd"));
    Select(0, 4);
    EXPECT_TRUE(m_pad.IsMixed(QStringLiteral("wordpad_bold")));
    // A mixed selection does not count as bold, which is why the next press sets bold instead of
    // removing it.
    EXPECT_FALSE(m_pad.Tool(QStringLiteral("wordpad_bold"))->isChecked());
    Press("wordpad_bold");
    EXPECT_FALSE(m_pad.IsMixed(QStringLiteral("wordpad_bold")));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(FormatAt(*m_pad.Box(), i).fontWeight() > QFont::Normal) << i;
    // A second press takes bold off again.
    Press("wordpad_bold");
    EXPECT_FALSE(FormatAt(*m_pad.Box(), 2).fontWeight() > QFont::Normal);
    // These two were bold from the start. Had the second press only undone the first, they would
    // still be bold.
    Select(2, 4);
    EXPECT_FALSE(m_pad.IsMixed(QStringLiteral("wordpad_bold")));
}

TEST_F(NotePadTest, ThePaletteButtonAsksTheColourAndCancelKeepsIt)
{
    Type(QStringLiteral("colour"));
    Select(0, 6);
    // An invalid colour is what a cancelled colour dialog returns.
    m_dialogs.nextColor = QColor();
    Press("wordpad_palette");
    EXPECT_NE(FormatAt(*m_pad.Box(), 2).foreground().color(), QColor(0, 0, 200));
    m_dialogs.nextColor = QColor(0, 0, 200);
    Press("wordpad_palette");
    EXPECT_EQ(FormatAt(*m_pad.Box(), 2).foreground().color(), QColor(0, 0, 200));
    // Both presses have to ask, the cancelled one included.
    ASSERT_EQ(m_dialogs.shownColors.size(), 2);
}

TEST_F(NotePadTest, TheBarTakesTwoRowsWhenNarrowAndNoneWhenHidden)
{
    // 421 and 420 are the two sides of the border: at 420 the bar breaks into two rows of 21
    // pixels, 42 in all. The last case is as wide as the first, so only hiding can explain its
    // height of 0.
    const struct {
        int width;
        bool hidden;
        int barHeight;
        bool buttonsBelowLists;
    } cases[] = {{560, false, 21, false}, {421, false, 21, false}, {420, false, 42, true}, {560, true, 0, false}};
    for (const auto& c : cases) {
        m_pad.SetHideTools(c.hidden);
        m_pad.resize(c.width, 300);
        EXPECT_EQ(m_pad.Bar()->isVisible(), !c.hidden) << c.width;
        EXPECT_EQ(m_pad.Bar()->height(), c.barHeight) << c.width;
        // The page starts two pixels below the bar, at 23 or 44, and moves up to 0 when the bar is
        // hidden, with no gap left.
        EXPECT_EQ(m_pad.Box()->y(), c.hidden ? 0 : c.barHeight + 2) << c.width;
        if (!c.hidden) {
            EXPECT_EQ(m_pad.Tool(QStringLiteral("wordpad_bold"))->y() > m_pad.Fonts()->y(), c.buttonsBelowLists) << c.width;
        }
    }
}

TEST_F(NotePadTest, ContentInAndOut)
{
    QSignalSpy changes(&m_pad, &NotePad::Change);
    Type(QStringLiteral("some"));
    EXPECT_FALSE(changes.isEmpty());

    // An empty RTF empties the page and says so.
    changes.clear();
    m_pad.SetTextRTF(QString());
    EXPECT_EQ(m_pad.Text(), QString());
    EXPECT_FALSE(changes.isEmpty());
    // An empty page gives an empty string and not an RTF frame without text, so callers can tell
    // that there is no note.
    EXPECT_EQ(m_pad.TextRTF(), QString());

    // A note of plain text from before is shown as it is.
    m_pad.SetTextRTF(QStringLiteral("plain note"));
    EXPECT_EQ(m_pad.Text(), QStringLiteral("plain note"));

    // An RTF with more than the bar offers (a table) shows its text and comes back unchanged until edited.
    const QString table = QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\trowd\\cellx1000 cell one\\cell\\row}");
    m_pad.SetTextRTF(table);
    EXPECT_TRUE(m_pad.Text().contains(QStringLiteral("cell one"))) << qPrintable(m_pad.Text());
    // The very same string has to come back: writing the page out anew could lose what the bar
    // cannot express, although the user changed nothing.
    EXPECT_EQ(m_pad.TextRTF(), table);
    // Puts the cursor after the table's text, so the typed character adds to the note.
    QTextCursor end = m_pad.Box()->textCursor();
    end.movePosition(QTextCursor::End);
    m_pad.Box()->setTextCursor(end);
    Type(QStringLiteral("!"));
    // After an edit the loaded string no longer matches the page, so the RTF must now be made from
    // the page.
    EXPECT_NE(m_pad.TextRTF(), table);
    EXPECT_TRUE(m_pad.TextRTF().startsWith(QStringLiteral("{\\rtf")));
}

} // namespace

namespace {

// A list entry chosen with the arrow keys on the closed list, as a user can.
void ChooseIn(QComboBox* list, const QString& entry)
{
    // Home gives a known start, from which Down can reach each entry. The loop ends after count()
    // steps, so a missing entry cannot keep it running.
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < list->count() && list->currentText() != entry; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    // ASSERT leaves only this helper. The calling test is marked as failed but goes on.
    ASSERT_EQ(list->currentText(), entry);
}

} // namespace

TEST_F(NotePadTest, TheListsAreEmptyForASelectionOfMixedFontsOrSizes)
{
    // With nothing selected the choice applies to the text typed next, so "ab" becomes Arial and
    // "cd" Courier New, both in size 12.
    ChooseIn(m_pad.Fonts(), QStringLiteral("Arial"));
    ChooseIn(m_pad.Sizes(), QStringLiteral("12"));
    Type(QStringLiteral("ab"));
    ChooseIn(m_pad.Fonts(), QStringLiteral("Courier New"));
    Type(QStringLiteral("cd"));
    // Characters 1 to 3 are "bc", one of each font, so the font list is empty while the size they
    // share still shows.
    const struct {
        int from, to;
        const char* font; // empty: the list shows nothing
        const char* size;
    } before[] = {{0, 4, "", "12"}, {0, 2, "Arial", "12"}, {2, 4, "Courier New", "12"}, {1, 3, "", "12"}};
    for (const auto& c : before) {
        Select(c.from, c.to);
        EXPECT_EQ(m_pad.Fonts()->currentText(), QString::fromLatin1(c.font)) << c.from << "-" << c.to;
        EXPECT_EQ(m_pad.Sizes()->currentText(), QString::fromLatin1(c.size)) << c.from << "-" << c.to;
    }
    // The last selection above was mixed. Index -1 means that no entry is chosen, not that an
    // entry without text is.
    EXPECT_EQ(m_pad.Fonts()->currentIndex(), -1);

    Select(3, 4);
    ChooseIn(m_pad.Sizes(), QStringLiteral("20"));
    // Only "d" has size 20 now: the first three characters still share 12, and "cd" holds both
    // sizes.
    const struct {
        int from, to;
        const char* size;
    } after[] = {{0, 4, ""}, {3, 4, "20"}, {0, 3, "12"}, {2, 4, ""}};
    for (const auto& c : after) {
        Select(c.from, c.to);
        EXPECT_EQ(m_pad.Sizes()->currentText(), QString::fromLatin1(c.size)) << c.from << "-" << c.to;
    }
}

TEST_F(NotePadTest, ParagraphsOfDifferentAlignmentsOrListsShowNeitherState)
{
    // "one" takes positions 0 to 2, the break 3 and "two" 4 to 6. The new paragraph starts out
    // centred like the first, until the right button changes it alone.
    Type(QStringLiteral("one"));
    Press("wordpad_center");
    QTest::keyClick(m_pad.Box(), Qt::Key_Return);
    Type(QStringLiteral("two"));
    Press("wordpad_right");
    Press("wordpad_bullet");
    const char* const alignments[] = {"wordpad_left", "wordpad_center", "wordpad_right"};
    // The selection from 1 to 6 touches both paragraphs: no alignment holds for all of it, and
    // only its second part has a bullet.
    const struct {
        int from, to;
        const char* pressed; // null: none of the three
        bool bullet;
        bool bulletMixed;
    } cases[] = {{0, 2, "wordpad_center", false, false}, {4, 6, "wordpad_right", true, false}, {1, 6, nullptr, false, true}};
    for (const auto& c : cases) {
        Select(c.from, c.to);
        for (const char* key : alignments)
            EXPECT_EQ(m_pad.Tool(QString::fromLatin1(key))->isChecked(), c.pressed && QLatin1String(key) == QLatin1String(c.pressed))
                << key << " " << c.from << "-" << c.to;
        EXPECT_EQ(m_pad.Tool(QStringLiteral("wordpad_bullet"))->isChecked(), c.bullet) << c.from << "-" << c.to;
        EXPECT_EQ(m_pad.IsMixed(QStringLiteral("wordpad_bullet")), c.bulletMixed) << c.from << "-" << c.to;
    }
    // Left on the mixed selection aligns both paragraphs.
    Press("wordpad_left");
    // Selects again so that the buttons are set from the text itself and not merely left as the
    // click put them.
    Select(1, 6);
    EXPECT_TRUE(m_pad.Tool(QStringLiteral("wordpad_left"))->isChecked());
}
