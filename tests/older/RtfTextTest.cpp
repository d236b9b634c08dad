// The notes' RTF: what the editor offers survives a write and a read, another writer's RTF of the
// same kind is read, and an RTF that uses more is shown as its text only.
#include "programs/older/RtfText.h"

#include "support/TempDir.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

using Older::RtfText;

namespace {

// "Plain Bold red" centred, then two bullets, then a right-aligned line with the characters RTF escapes.
void Compose(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(centred);
    QTextCharFormat plain;
    plain.setFontFamily(QStringLiteral("Times New Roman"));
    plain.setFontPointSize(14);
    cursor.insertText(QStringLiteral("Plain "), plain);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("Bold "), bold);
    QTextCharFormat red = plain;
    red.setForeground(QColor(255, 0, 0));
    red.setFontItalic(true);
    red.setFontUnderline(true);
    cursor.insertText(QStringLiteral("red"), red);
    // A fresh block format drops the centring. Without it the new paragraph would inherit the
    // alignment of the one before.
    cursor.insertBlock(QTextBlockFormat());
    // This makes the current, still empty block the first item of a new list.
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText(QStringLiteral("first point"), plain);
    // Called without a format, insertBlock copies the current block's format, list membership
    // included, so the second bullet joins the same list.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("second point"), plain);
    // An empty block format belongs to no list, which ends the bullets here. The right alignment
    // is set on this fourth and last block.
    cursor.insertBlock(QTextBlockFormat());
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(right);
    // Braces and the backslash are RTF's own syntax. The registered sign lies within Latin-1 and
    // the euro sign outside it, so both ranges of character are covered.
    cursor.insertText(QStringLiteral("{a\\b} \u00AE \u20AC"), plain);
}

// The format of the character at a position counted from 0. A cursor reports the format of the
// character before it, so it is placed one further on: for position 7 it stands at 8 and reports
// the "o" of "Bold".
QTextCharFormat FormatAt(const QTextDocument& document, int position)
{
    // QTextCursor takes only a non-const document. The cast is sound as long as the cursor just
    // moves and reads.
    QTextCursor cursor(const_cast<QTextDocument*>(&document));
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

TEST(RtfTextTest, WhatTheEditorOffersSurvivesAWriteAndARead)
{
    QTextDocument written;
    Compose(written);
    QTextDocument read;
    // Read must also return true here, which means nothing in the written RTF went beyond what the
    // editor offers. On failure the RTF itself is printed.
    ASSERT_TRUE(RtfText::Read(RtfText::Write(written), read)) << RtfText::Write(written).toStdString();
    EXPECT_EQ(read.toPlainText(), written.toPlainText());
    // Fatal on a mismatch, because the checks below walk from block to block.
    ASSERT_EQ(read.blockCount(), 4);

    const QTextBlock first = read.firstBlock();
    // The mask leaves out the vertical alignment flags, which may share the same value.
    EXPECT_EQ(first.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(first.textList(), nullptr);
    const QTextCharFormat plain = FormatAt(read, 0);
    EXPECT_EQ(plain.fontFamily(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(plain.fontPointSize(), 14);
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(read, 7).fontWeight(), QFont::Bold) << "\"Bold\"";
    // "Plain " takes positions 0 to 5, "Bold " 6 to 10 and "red" 11 to 13, so 12 is the middle
    // letter of "red".
    const QTextCharFormat red = FormatAt(read, 12);
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(red.fontItalic());
    EXPECT_TRUE(red.fontUnderline());
    EXPECT_NE(FormatAt(read, 7).fontWeight(), QFont::Normal);

    const QTextBlock second = first.next();
    ASSERT_NE(second.textList(), nullptr);
    // A document has one QTextList object for each list, so equal pointers mean the bullets were
    // not read as two lists of one item.
    EXPECT_EQ(second.next().textList(), second.textList()) << "both points in one list";
    const QTextBlock last = read.lastBlock();
    EXPECT_EQ(last.textList(), nullptr);
    EXPECT_EQ(last.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

TEST(RtfTextTest, AnotherWritersRtfOfTheSameKindIsRead)
{
    // As a word processor writes it: font and colour tables, code page, an escaped character.
    const QString rtf = QStringLiteral(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}{\\f1\\fswiss Tahoma;}}\r\n"
        "{\\colortbl ;\\red0\\green128\\blue0;}\r\n"
        "\\viewkind4\\uc1\\pard\\qc\\f0\\fs20 Caf\\'e8 \\cf1\\b green\\cf0\\b0  end\\par\r\n"
        "\\pard\\f1\\fs32 big\\par\r\n}");
    QTextDocument document;
    ASSERT_TRUE(RtfText::Read(rtf, document));
    // One space after a control word only ends it: of the two spaces after \b0 the second is text.
    // The line breaks of the source are not text, and the closing \par leaves no empty paragraph
    // at the end.
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Caf\u00E8 green end\nbig"));
    EXPECT_EQ(document.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(FormatAt(document, 0).fontFamily(), QStringLiteral("Arial"));
    // \fs counts half points, so \fs20 is 10 points and \fs32 further down is 16.
    EXPECT_EQ(FormatAt(document, 0).fontPointSize(), 10);
    // The colour table opens with an empty entry, number 0, for the default colour. \cf1 is
    // therefore the green that follows it. Position 6 is the "r" of "green".
    EXPECT_EQ(FormatAt(document, 6).foreground().color(), QColor(0, 128, 0));
    EXPECT_EQ(FormatAt(document, 6).fontWeight(), QFont::Bold);
    // Position 12 lies in "end", after \b0 has switched bold off again.
    EXPECT_NE(FormatAt(document, 12).fontWeight(), QFont::Bold);
    EXPECT_EQ(FormatAt(document, 16).fontFamily(), QStringLiteral("Tahoma"));
    EXPECT_EQ(FormatAt(document, 16).fontPointSize(), 16);
}

// False from Read does not mean an empty document: the text is still filled in, so a caller can
// show it while knowing that the formatting was not all understood.
TEST(RtfTextTest, AnRtfThatUsesMoreIsShownAsItsText)
{
    const struct {
        // Each input uses one thing the editor does not offer: a table row, a subscript, a
        // highlight.
        const char* rtf;
        // Control words and the generator group must leave no trace in this text.
        const char* text;
    } cases[] = {
        {"{\\rtf1\\ansi\\pard A table \\trowd\\cellx1000 cell\\cell\\row\\par}", "A table cell"},
        {"{\\rtf1\\ansi\\pard\\sub low\\nosupersub  text\\par}", "low text"},
        {"{\\rtf1\\ansi{\\*\\generator Writer;}\\pard\\highlight1 marked\\par}", "marked"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        EXPECT_FALSE(RtfText::Read(QString::fromLatin1(c.rtf), document)) << c.rtf;
        EXPECT_EQ(document.toPlainText(), QString::fromLatin1(c.text)) << c.rtf;
    }
    QTextDocument document;
    // Only the result is checked here, not what the document holds afterwards.
    EXPECT_FALSE(RtfText::Read(QStringLiteral("plain words"), document)) << "no RTF at all";
}

TEST(RtfTextTest, AnyFontNumberIsReadWithinItsTable)
{
    // A negative number once wrote before the table and a huge one sized it to the number.
    const struct {
        const char* rtf;
        // The family expected on the "x". Fonts are found by their number and not by their place
        // in the table: \f7 gives Tahoma although it is the second entry.
        const char* family;
    } cases[] = {
        {"{\\rtf1{\\fonttbl{\\f-3 Arial;}}x}", ""},
        {"{\\rtf1{\\fonttbl{\\f2000000000 Arial;}}\\f2000000000 x}", "Arial"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f7 Tahoma;}}\\f7 x}", "Tahoma"},
        {"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f-3 x}", ""},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        // An odd font number is no reason to refuse the RTF: Read returns true in each case and
        // the text comes through.
        EXPECT_TRUE(RtfText::Read(QString::fromLatin1(c.rtf), document)) << c.rtf;
        EXPECT_EQ(document.toPlainText(), QStringLiteral("x")) << c.rtf;
        EXPECT_EQ(FormatAt(document, 0).fontFamily(), QString::fromLatin1(c.family)) << c.rtf;
    }
}

// Write and Read could share the same mistake and still agree with each other, so an independent
// program reads the file here.
TEST(RtfTextTest, AnotherReaderFindsTheSameText)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty())
        GTEST_SKIP() << "unrtf is not installed (scripts/install-deps.sh installs it)";
    QTextDocument written;
    Compose(written);
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("notes.rtf"));
    {
        // The inner scope closes the file, which flushes it, before the other program opens it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // toLatin1 cannot carry a character above U+00FF, so the euro sign has to be in the RTF as
        // an escape by now.
        file.write(RtfText::Write(written).toLatin1());
    }
    QProcess process;
    process.start(unrtf, {QStringLiteral("--text"), path});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The first phrase runs across three character formats and must come out unbroken. Of the last
    // line only the ASCII part is looked for.
    for (const char* words : {"Plain Bold red", "first point", "second point", "{a\\b}"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(words))) << words << "\n" << text.toStdString();
}
