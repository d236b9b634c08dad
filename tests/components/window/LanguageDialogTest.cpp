/*
 * Checks which row a language list opens on and what closing its dialog does to the stored choice.
 * Each test puts a number into the settings singleton before it builds a dialog, because the
 * opening row follows from that number and from the locale passed in. The last test closes the
 * dialog by button or key, then compares the number in memory with the one in the settings file.
 */
#include "support/ActiveWindow.h"
#include "zelk/components/window/LanguageDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

using Zelk::Components::LanguageDialog;
using Settings = Zelk::ApplicationSettings::ApplicationSettings;

namespace {

// The settings singleton outlives a single test, so the fixture restores the language it found.
class LanguageDialogTest : public ::testing::Test {
protected:
    void SetUp() override { m_kept = Settings::Instance().GetLanguage(); }
    void TearDown() override { Settings::Instance().SetLanguage(m_kept); }
    static QString FileLanguage()
    {
        // Reads from disk instead of asking the singleton, so a value that stayed in memory shows
        // up as a mismatch. When no number is found, the returned phrase tells why in the failed
        // comparison.
        QFile file(QString::fromStdWString(Settings::Instance().GetSettingsFilePath()));
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no settings file");
        const QRegularExpressionMatch found
            = QRegularExpression(QStringLiteral("<Language[^>]*Value=\"(\\d+)\"")).match(QString::fromUtf8(file.readAll()));
        return found.hasMatch() ? found.captured(1) : QStringLiteral("no Language section");
    }
    int m_kept = 0;
};

TEST_F(LanguageDialogTest, OpensOnTheStoredLanguage)
{
    // Languages count from 1 and rows from 0, so 10 opens on row 9. The values 15 and -3 lie
    // outside 1 to 14 and fall back to row 0.
    const struct {
        int stored;
        int row;
    } rows[] = { { 0, 0 }, { 1, 0 }, { 2, 1 }, { 10, 9 }, { 14, 13 }, { 15, 0 }, { -3, 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored);
        Settings::Instance().SetLanguage(row.stored);
        LanguageDialog dialog(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
        EXPECT_EQ(dialog.findChild<QListWidget*>()->currentRow(), row.row);
    }
    Settings::Instance().SetLanguage(10);
    LanguageDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Change language"));
    EXPECT_EQ(dialog.size(), QSize(250, 300));
    EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 14);
}

// The first start offers the desktop's language when the program has it; a stored choice wins.
TEST_F(LanguageDialogTest, TheFirstStartOpensOnTheDesktopsLanguage)
{
    // With 0 stored the locale picks the row: de_DE gives 13, which is language 14. With 3 stored
    // the same locale is ignored and row 2 opens.
    const struct {
        int stored;
        const char* desktop;
        int row;
    } rows[] = { { 0, "de_DE", 13 }, { 0, "ru_RU", 4 }, { 0, "pl_PL", 1 }, { 0, "vi_VN", 9 }, { 0, "ar_EG", 3 },
        { 0, "pt_BR", 0 }, { 0, "C", 0 }, { 3, "de_DE", 2 }, { 1, "tr_TR", 0 } };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.desktop) + " stored " + std::to_string(row.stored));
        Settings::Instance().SetLanguage(row.stored);
        LanguageDialog dialog(nullptr, QLocale(QLatin1String(row.desktop)));
        EXPECT_EQ(dialog.findChild<QListWidget*>()->currentRow(), row.row);
    }
}

TEST_F(LanguageDialogTest, ApplyStoresAndWritesTheChoiceCancelStoresNothing)
{
    enum Close { Apply, Cancel, Escape };
    const struct {
        const char* name;
        int stored;
        int clickedRow; // -1: the list is left as it opened
        Close close;
        int result;
        int expected;
    } rows[] = {
        { "German, Apply", 1, 13, Apply, QDialog::Accepted, 14 },
        { "nothing chosen yet, Apply", 0, -1, Apply, QDialog::Accepted, 1 },
        { "the stored language again, Apply", 5, -1, Apply, QDialog::Accepted, 5 },
        { "French, Cancel", 3, 10, Cancel, QDialog::Rejected, 3 },
        { "French, Escape", 3, 10, Escape, QDialog::Rejected, 3 },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Settings::Instance().SetLanguage(row.stored);
        LanguageDialog dialog(nullptr, QLocale(QLocale::English, QLocale::UnitedStates));
        // Unless the dialog was visible first, the later check that it is hidden would prove
        // nothing.
        ASSERT_TRUE(ZelkTest::ShowActive(&dialog));
        auto* list = dialog.findChild<QListWidget*>();
        if (row.clickedRow >= 0) {
            // An item scrolled out of sight has its rectangle outside the viewport, where a click
            // would miss it. The viewport, not the list itself, is what receives the mouse events.
            list->scrollToItem(list->item(row.clickedRow));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row.clickedRow)).center());
        }
        switch (row.close) {
        case Apply:
            dialog.GetApplyButton()->click();
            break;
        case Cancel:
            dialog.GetCancelButton()->click();
            break;
        case Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        }
        EXPECT_EQ(dialog.result(), row.result);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Settings::Instance().GetLanguage(), row.expected);
        // This also covers SetLanguage: the first cancelled row expects 3 in the file although the
        // row before it left 5.
        EXPECT_EQ(FileLanguage(), QString::number(row.expected)) << "the settings file holds the stored language";
    }
}

} // namespace
