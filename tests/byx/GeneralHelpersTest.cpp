/*
 * Calls the static helpers of GeneralHelpers directly and compares what they return or write, with
 * real files in temporary folders where a helper looks at the disk. The language code in
 * LanguageTable is shared by the whole process, so the tests that change it set it before the call
 * that reads it and end by putting back EN. The component test is the one that writes beside the
 * test program itself, and it removes its files before it compares. The last test only reads the
 * help pages found in the bin folder.
 */
#include "programs/Byx/GeneralHelpers.h"

#include "programs/older/HelpViewer.h"
#include "programs/older/LanguageTable.h"

#include "support/TempDir.h"
#include "zelk/Version.h"
#include "zelk/utils/HelpWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

using Byx::GeneralHelpers;

TEST(GeneralHelpersTest, EtaCountsMonthBoundaries)
{
    // The 15th exists in every month, so addMonths never has to shorten the day: 30 months on is
    // 15 July 2022, which reads as 2 years and 6 months. Zero and negative spans give an empty
    // text.
    const QDate birth(2020, 1, 15);
    struct Row {
        int months;
        const char* english;
        const char* italian;
    };
    const Row rows[] = {
        {30, "2 years and 6 months", "2 anni e 6 mesi"},
        {12, "1 year", "1 anno"},
        {13, "1 year and 1 month", "1 anno e 1 mese"},
        {5, "5 months", "5 mesi"},
        {0, "", ""},
        {-3, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.months);
        Older::LanguageTable::SetCode(QStringLiteral("EN"));
        EXPECT_EQ(GeneralHelpers::Eta(birth, birth.addMonths(row.months)), QString::fromUtf8(row.english));
        Older::LanguageTable::SetCode(QStringLiteral("IT"));
        EXPECT_EQ(GeneralHelpers::Eta(birth, birth.addMonths(row.months)), QString::fromUtf8(row.italian));
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    // Only one day passes here, yet the answer is one month: the count comes from the calendar
    // months of the two dates, not from the days between them.
    EXPECT_EQ(GeneralHelpers::Eta(QDate(2021, 1, 31), QDate(2021, 2, 1)), QStringLiteral("1 month"));
}

TEST(GeneralHelpersTest, FillComboSelectsTheId)
{
    QComboBox combo;
    // The list alternates id and text, so four fields make two rows. Id 7 is in the second pair
    // and selects index 1.
    GeneralHelpers::FillCBOElenco_ID(&combo, QStringLiteral("3;Tre;7;Sette"), false, 7);
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(combo.itemData(0).toLongLong(), 3);
    GeneralHelpers::FillCBOElenco_ID(&combo, QStringLiteral("3;Tre;7;Sette"), true, 7);
    // Three rows, not five: the second fill replaces the first. The flag puts an empty row with id
    // 0 in front, which moves id 7 to index 2.
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 2);
    EXPECT_EQ(combo.itemText(0), QString());
    EXPECT_EQ(combo.itemData(0).toLongLong(), 0);
    GeneralHelpers::FillCBOElenco_ID(&combo, QStringLiteral("3;Tre;7;Sette"), true, 9);
    // Id 9 is not in the list, so no named row may end up selected.
    EXPECT_EQ(combo.currentText(), QString());
}

TEST(GeneralHelpersTest, FindModelFile)
{
    {
        SCOPED_TRACE("both files");
        ZelkTest::TempDir dir;
        dir.WriteFile(QStringLiteral("Model3d.vexa"), "new");
        dir.WriteFile(QStringLiteral("Model3D.QVR"), "old");
        EXPECT_EQ(GeneralHelpers::FindModelFile(dir.Path()), dir.FilePath(QStringLiteral("Model3d.vexa")));
        // Where the new name exists the old file is left alone, neither renamed nor removed.
        EXPECT_TRUE(QFileInfo::exists(dir.FilePath(QStringLiteral("Model3D.QVR"))));
    }
    {
        SCOPED_TRACE("only the old name");
        ZelkTest::TempDir dir;
        dir.WriteFile(QStringLiteral("model3d.qvr"), "old");
        // The old file is renamed on disk and the returned path is the new one, in this exact
        // spelling whatever the case of the old name.
        EXPECT_EQ(GeneralHelpers::FindModelFile(dir.Path()), dir.FilePath(QStringLiteral("Model3D.VEXA")));
        EXPECT_TRUE(QFileInfo::exists(dir.FilePath(QStringLiteral("Model3D.VEXA"))));
        EXPECT_FALSE(QFileInfo::exists(dir.FilePath(QStringLiteral("model3d.qvr"))));
    }
    {
        SCOPED_TRACE("two candidates differing in case");
        ZelkTest::TempDir dir;
        dir.WriteFile(QStringLiteral("Model3D.VEXA"), "a");
        dir.WriteFile(QStringLiteral("model3d.vexa"), "b");
        // Neither file is preferred when two match but for case; the empty answer is the same as
        // for a folder with no model.
        EXPECT_EQ(GeneralHelpers::FindModelFile(dir.Path()), QString());
    }
    {
        SCOPED_TRACE("none");
        ZelkTest::TempDir dir;
        EXPECT_EQ(GeneralHelpers::FindModelFile(dir.Path()), QString());
    }
}

TEST(GeneralHelpersTest, HelpPages)
{
    EXPECT_EQ(GeneralHelpers::GuidePage(QStringLiteral("MisureDenti")), QStringLiteral("5100_MisureDenti.htm"));
    EXPECT_EQ(GeneralHelpers::GuidePage(QStringLiteral("curva_laterale")), QStringLiteral("5400_Arco3D.htm"));
    // Topic names are matched with their case, and an unknown one gives an empty page name.
    EXPECT_EQ(GeneralHelpers::GuidePage(QStringLiteral("misuredenti")), QString());
    EXPECT_EQ(GeneralHelpers::GuidePage(QStringLiteral("blank")), QStringLiteral("about:blank"));
    EXPECT_EQ(GeneralHelpers::HelpTopicPage(QStringLiteral("frmGP_Radiografia")), QStringLiteral("1000.htm"));
    EXPECT_EQ(GeneralHelpers::HelpTopicPage(QStringLiteral("frmGP_Main")), QStringLiteral("0.htm"));
}

TEST(GeneralHelpersTest, CheckComponentsBesideTheProgram)
{
    const QString folder = QCoreApplication::applicationDirPath();
    QString report;
    // The test program's folder holds neither library.
    EXPECT_FALSE(GeneralHelpers::CheckComponents(folder, false, report));
    EXPECT_EQ(report, QStringLiteral("plexa.so version error => Error\r\nplexax.so version error => Error\r\n"));
    EXPECT_FALSE(GeneralHelpers::CheckComponents(folder, true, report));
    // The report still held the two error lines of the call before, so an empty one shows that the
    // quiet call clears it.
    EXPECT_EQ(report, QString());

    // Both put beside it, in the same test: another test looking at the folder while they stand
    // there would find them.
    const QStringList names{QStringLiteral("plexa.so"), QStringLiteral("plexax.so")};
    for (const QString& name : names) {
        QFile file(QDir(folder).filePath(name));
        // An empty file is enough to count as present. It is closed when the loop body ends.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    report.clear();
    const bool all = GeneralHelpers::CheckComponents(folder, false, report);
    QString quietReport;
    const bool quiet = GeneralHelpers::CheckComponents(folder, true, quietReport);
    for (const QString& name : names)
        QFile::remove(QDir(folder).filePath(name));
    EXPECT_TRUE(all);
    EXPECT_TRUE(quiet);
    // The two files are empty, so the version in the report cannot come from them; it has to match
    // the one this test was built with.
    const QString version = QStringLiteral(ZELK_VERSION_STRING);
    EXPECT_EQ(report, QStringLiteral("plexa.so version ") + version + QStringLiteral(" => Ok\r\nplexax.so version ")
            + version + QStringLiteral(" => Ok\r\n"));
}

TEST(GeneralHelpersTest, HelpOpensTheLanguagesStartPage)
{
    ZelkTest::TempDir program;
    QDir(program.Path()).mkpath(QStringLiteral("Byx_IT"));
    QDir(program.Path()).mkpath(QStringLiteral("Byx_EN"));
    program.WriteFile(QStringLiteral("Byx_IT/1000.htm"), "<p>Pagina radiografie</p>");
    program.WriteFile(QStringLiteral("Byx_EN/0.htm"), "<p>English start</p>");
    program.WriteFile(QStringLiteral("Byx_EN/5100_MisureDenti.htm"), "<p>Teeth topic</p>");
    Older::LanguageTable::SetCode(QStringLiteral("it"));
    ASSERT_TRUE(GeneralHelpers::ShowHelpTopic(program.Path(), QStringLiteral("frmGP_Radiografia")));
    EXPECT_TRUE(Older::HelpViewer::Window()->Browser()->toPlainText().contains(QStringLiteral("Pagina radiografie")));
    // There is no Byx_FR folder, so the English pages are used. The guide calls below still run
    // under this code.
    Older::LanguageTable::SetCode(QStringLiteral("FR"));
    ASSERT_TRUE(GeneralHelpers::ShowHelpTopic(program.Path(), QStringLiteral("frmGP_Main")));
    EXPECT_TRUE(Older::HelpViewer::Window()->Browser()->toPlainText().contains(QStringLiteral("English start")));
    Older::HelpViewer::Window()->close();

    QTextBrowser browser;
    EXPECT_TRUE(GeneralHelpers::CallGuida(QStringLiteral("MisureDenti"), &browser, program.Path()));
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Teeth topic")));
    EXPECT_FALSE(GeneralHelpers::CallGuida(QStringLiteral("misuredenti"), &browser, program.Path()));
    // An unknown topic returns false and leaves the page already shown in the browser.
    EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Teeth topic")));
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
}

TEST(GeneralHelpersTest, ShippedStartPagesDescribeTheProgramInTheirLanguage)
{
    const QDir bin(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin"));
    const struct {
        const char* page;
        const char* words;
    } pages[] = {{"Byx_EN/0.htm", "Patients"}, {"Byx_EN/1000.htm", "record"}, {"Byx_IT/0.htm", "Pazienti"},
        {"Byx_IT/1000.htm", "registrazione"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.page);
        QFile file(bin.filePath(QString::fromLatin1(page.page)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.contains(page.words));
        EXPECT_FALSE(text.contains("not part of this installation"));
    }
}

} // namespace
