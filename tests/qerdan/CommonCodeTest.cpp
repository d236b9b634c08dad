/*
 * Checks the shared helpers of CommonCode and the loading and saving of QerdanOptions, without
 * opening the main window. The INI cases write a small file into a temporary directory and read it
 * back, so blank, overlong and non-numeric values go through the real reader. The list case fills
 * a combo box from coded text. The colour case needs its FakeUserDialogs object alive while it
 * runs, because that object answers in the user's place.
 */
#include "programs/Qerdan/CommonCode.h"
#include "programs/Qerdan/QerdanOptions.h"
#include "programs/older/IniFile.h"

#include "support/FakeUserDialogs.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Qerdan::CommonCode;

TEST(CommonCodeTest, ZoomLadder)
{
    struct Case {
        const char* action;
        float zoom, expected;
    };
    // From 1.04 the step goes to the next rung, 1.1, and not to 1.04 + 0.1 = 1.14. An action the
    // ladder does not know, such as x, gives the zoom back unchanged.
    const Case cases[] = {
        { "+", 1.04f, 1.1f }, // off the grid lands on it
        { "+", 3.0f, 3.0f }, // top of the ladder
        { "-", 0.1f, 0.1f }, // bottom of the ladder
        { "-", 1.0f, 0.9f },
        { "1", 2.3f, 1.0f },
        { "x", 2.3f, 2.3f },
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CommonCode::Zoom(QString::fromLatin1(c.action), c.zoom), c.expected) << c.action << c.zoom;
}

TEST(CommonCodeTest, IniReadCutsLongValuesAndDefaultsBlankOnes)
{
    ZelkTest::TempDir dir;
    const QByteArray longValue(300, 'a');
    const QString file
        = dir.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLong=" + longValue + "\r\nBlank=    \r\n");
    // Section and key are found whatever their case, and the 300 characters come back as 254.
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("opzioni"), QStringLiteral("long"), file).size(), 254);
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Blank"), file, QStringLiteral("5")),
        QStringLiteral("5"));
    EXPECT_TRUE(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Blank"), file).isEmpty());
    // A missing key gives the default, and the default is trimmed as well.
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Missing"), file, QStringLiteral(" d ")),
        QStringLiteral("d"));
    ASSERT_TRUE(CommonCode::IniWrite(QStringLiteral("Opzioni"), QStringLiteral("Blank"), QStringLiteral("7"), file));
    EXPECT_EQ(CommonCode::IniRead(QStringLiteral("Opzioni"), QStringLiteral("Blank"), file), QStringLiteral("7"));
}

TEST(CommonCodeTest, CodedListsSelectOnlyListedIds)
{
    QComboBox combo;
    const QString list = QStringLiteral("1;Vector Sum;2;Vector Subtraction;3;Couple Replacement");
    EXPECT_TRUE(CommonCode::FillCBOElenco_ID(&combo, list, true, 0));
    EXPECT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.currentIndex(), -1); // the blank entry's 0 is not a listed id
    // Refilling replaces the old entries: 3 are left, not 4 + 3 = 7.
    CommonCode::FillCBOElenco_ID(&combo, list, false, 2);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Vector Subtraction"));
    EXPECT_EQ(combo.currentData().toInt(), 2);
    // An odd list stops at its last id.
    EXPECT_FALSE(CommonCode::FillCBOElenco_ID(&combo, QStringLiteral("1;One;2"), false, 2));
    // The pair 1;One is kept and the lone 2 makes no entry, so the wanted id 2 finds nothing to
    // select.
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(CommonCodeTest, ColourChooserKeepsTheColourOnCancel)
{
    FakeUserDialogs dialogs;
    // With no nextColor set the fake answers like a cancelled dialog.
    EXPECT_EQ(CommonCode::GetColore(nullptr, 0x0000FF), 0x0000FF);
    dialogs.nextColor = QColor(0, 255, 0);
    EXPECT_EQ(CommonCode::GetColore(nullptr, 0x0000FF), 0x00FF00); // red in the low byte
}

TEST(QerdanOptionsTest, SavingLeavesTheSharedLanguageAlone)
{
    ZelkTest::TempDir dir;
    const QString file = dir.WriteFile(QStringLiteral("Byx.ini"), "[Opzioni]\r\nLingua=IT\r\nSpessorePunto=abc\r\n");
    Qerdan::QerdanOptions options = Qerdan::QerdanOptions::Load(file);
    EXPECT_EQ(options.spessorePunto, 0); // a text that is no number
    EXPECT_EQ(options.spessoreLinea, 1);
    EXPECT_EQ(options.curante, QStringLiteral("Name and Surname"));
    EXPECT_FALSE(options.IsBetaTester());
    options.lineeDiCostruzione = true;
    options.defaultCalculator = 3;
    options.sonoUnBetaTester = QStringLiteral("1");
    ASSERT_TRUE(Qerdan::QerdanOptions::Save(options, file));
    // Save writes into the section that also holds Lingua, so it must leave keys that are not its
    // own in place. True is stored as -1, and Load has to read that back as true.
    EXPECT_EQ(Older::IniFile::Read(file, QStringLiteral("Opzioni"), QStringLiteral("Lingua")), QStringLiteral("IT"));
    EXPECT_EQ(Older::IniFile::Read(file, QStringLiteral("Opzioni"), QStringLiteral("linee_di_costruzione")),
        QStringLiteral("-1"));
    const Qerdan::QerdanOptions back = Qerdan::QerdanOptions::Load(file);
    EXPECT_TRUE(back.lineeDiCostruzione);
    EXPECT_EQ(back.defaultCalculator, 3);
    EXPECT_TRUE(back.IsBetaTester());
}

} // namespace
