/*
 * Checks the help pages, the printing of rich text and the wording of print failures against real
 * Qt objects. Help pages are written to a scratch folder and compared as the browser's plain text,
 * while most prints go to PDF files whose words are read back with page and position. Such a PDF
 * must be complete before it is probed, so printer and painter live in an inner block that ends
 * first. The failure tests change the shared language code and put the earlier one back at the
 * end.
 */
#include "programs/older/HelpViewer.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/QtTexts.h"
#include "programs/older/RichTextPrinter.h"

#include "support/PdfProbe.h"
#include "support/TempDir.h"
#include "zelk/utils/HelpWindow.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Older::HelpViewer;
using Older::RichTextPrinter;

TEST(HelpViewerTest, ShowsPagesOfTheFolder)
{
    ZelkTest::TempDir dir;
    dir.WriteFile(QStringLiteral("0.htm"), "<html><body><p>Start page</p></body></html>");
    dir.WriteFile(QStringLiteral("5100_MisureDenti.htm"), "<html><body><p>Teeth</p></body></html>");
    ASSERT_TRUE(HelpViewer::Show(dir.Path(), QStringLiteral("0.htm")));
    ASSERT_NE(HelpViewer::Window(), nullptr);
    EXPECT_TRUE(HelpViewer::Window()->isVisible());
    EXPECT_TRUE(HelpViewer::Window()->Browser()->toPlainText().contains(QStringLiteral("Start page")));
    // A missing page makes Show return false, and the window keeps the page it had, which the next
    // line checks.
    EXPECT_FALSE(HelpViewer::Show(dir.Path(), QStringLiteral("missing.htm")));
    EXPECT_TRUE(HelpViewer::Window()->Browser()->toPlainText().contains(QStringLiteral("Start page")));

    // Navigate fills a browser owned by the caller and does not need the shared help window.
    QTextBrowser embedded;
    EXPECT_TRUE(HelpViewer::Navigate(&embedded, dir.Path(), QStringLiteral("5100_MisureDenti.htm")));
    EXPECT_TRUE(embedded.toPlainText().contains(QStringLiteral("Teeth")));
    // No file of this name is in the folder, yet the call succeeds: the address stands for an
    // empty page and clears the text.
    EXPECT_TRUE(HelpViewer::Navigate(&embedded, dir.Path(), QStringLiteral("about:blank")));
    EXPECT_TRUE(embedded.toPlainText().isEmpty());
    HelpViewer::Window()->close();
}

// A PDF printer with 10 mm margins on A4.
struct PdfPrinter {
    explicit PdfPrinter(const QString& path)
    {
        // PDF output needs no installed printer, so these tests run on any machine.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    }
    QPrinter printer{QPrinter::HighResolution};
};

TEST(RichTextPrinterTest, OffsetsAreTheMargins)
{
    ZelkTest::TempDir dir;
    PdfPrinter pdf(dir.FilePath(QStringLiteral("offsets.pdf")));
    const QPointF offsets = RichTextPrinter::PrinterOffsets(pdf.printer);
    // The offsets are in millimetres. The small tolerance allows for rounding when the margins are
    // converted between units.
    EXPECT_NEAR(offsets.x(), 10.0, 0.01);
    EXPECT_NEAR(offsets.y(), 10.0, 0.01);
}

TEST(RichTextPrinterTest, LongTextContinuesInTheSameRectangle)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("long.pdf"));
    QString html;
    // Numbered paragraphs, far more than a frame 60 mm high can hold, so that lost or repeated
    // lines show in the count of words.
    for (int i = 1; i <= 120; ++i)
        html += QStringLiteral("<p>Line%1</p>").arg(i);
    QTextDocument document;
    document.setHtml(html);
    // Declared outside the block so that the number can be compared with the PDF once the printer
    // is gone.
    int pages = 0;
    {
        // The painter is destroyed before the printer, and both before the file is read; a PDF
        // still being written would have no complete set of pages.
        PdfPrinter pdf(path);
        QPainter painter(&pdf.printer);
        // The rectangle is in millimetres from the corner of the paper, so the 10 mm margins are
        // not added to it. The last argument makes Print end the painter, as the next check shows.
        pages = RichTextPrinter::Print(painter, pdf.printer, document, QRectF(30, 50, 100, 60), true);
        EXPECT_FALSE(painter.isActive());
    }
    EXPECT_GT(pages, 2);
    const auto words = ZelkTest::PdfWords(path);
    ASSERT_FALSE(words.empty());
    int lastPage = 0;
    int found = 0;
    for (const auto& word : words) {
        if (!word.text.startsWith(QStringLiteral("Line")))
            continue;
        ++found;
        lastPage = std::max(lastPage, word.page);
        // Units of 1/600 inch from the page's corner: the rectangle from 30 to 130 mm across and from
        // 50 to 110 mm down on every page.
        const double mm = 600.0 / 25.4;
        // One millimetre is about 23.62 units, and each side gets 1 mm of play: x from 29 mm
        // (about 685) to 131 mm (about 3094), y from 49 mm (about 1157) to 111 mm (about 2622).
        EXPECT_GE(word.xMin, 29 * mm) << word.text.toStdString();
        EXPECT_LE(word.xMax, 131 * mm) << word.text.toStdString();
        EXPECT_GE(word.yMin, 49 * mm) << word.text.toStdString();
        EXPECT_LE(word.yMax, 111 * mm) << word.text.toStdString();
    }
    EXPECT_EQ(found, 120);
    // Pages count from 1, so this also shows that the last page holds text and no blank page
    // follows it.
    EXPECT_EQ(lastPage, pages);
}

TEST(RichTextPrinterTest, AFixedFrameCutsTheTextOffAtItsLastPage)
{
    ZelkTest::TempDir dir;
    const QString path = dir.FilePath(QStringLiteral("frame.pdf"));
    QString html;
    for (int i = 1; i <= 120; ++i)
        html += QStringLiteral("<p>Line%1</p>").arg(i);
    QTextDocument document;
    document.setHtml(html);
    {
        PdfPrinter pdf(path);
        QPainter painter(&pdf.printer);
        // The final 1 limits the print to one page. The count returned is that of the pages
        // printed, and the text that does not fit is dropped.
        EXPECT_EQ(RichTextPrinter::Print(painter, pdf.printer, document, QRectF(30, 50, 100, 60), true, 1), 1);
    }
    const auto words = ZelkTest::PdfWords(path);
    ASSERT_FALSE(words.empty());
    const double mm = 600.0 / 25.4;
    for (const auto& word : words) {
        EXPECT_EQ(word.page, 1) << word.text.toStdString();
        EXPECT_LE(word.yMax, 111 * mm) << word.text.toStdString();
    }
    EXPECT_EQ(words.front().text, QStringLiteral("Line1"));
    // Fewer words than the 120 paragraphs shows that the text really was cut and not squeezed into
    // the frame.
    EXPECT_LT(words.size(), 120u);
}

TEST(RichTextPrinterTest, EmptyTextPrintsNothingAndEndsTheDocument)
{
    ZelkTest::TempDir dir;
    PdfPrinter pdf(dir.FilePath(QStringLiteral("empty.pdf")));
    QPainter painter(&pdf.printer);
    QTextDocument document;
    // Zero pages is the normal result for an empty document. The painter is ended all the same, so
    // a caller need not treat this case apart.
    EXPECT_EQ(RichTextPrinter::Print(painter, pdf.printer, document, QRectF(10, 10, 50, 50), true), 0);
    EXPECT_FALSE(painter.isActive());
}

} // namespace

// A print into a file that cannot be written says why in the program's language, naming the file.
TEST(PrinterSetupTest, AFileThatCannotBeWrittenIsNamedWithItsReasonInTheProgramsLanguage)
{
    ZelkTest::TempDir dir;
    // A folder already has the name of the output file, so it cannot be opened for writing,
    // whatever rights the user has.
    const QString folder = dir.FilePath(QStringLiteral("a folder.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString code = Older::LanguageTable::Code();
    // The place of %1 differs between the languages, so the whole sentence is compared with the
    // path filled in.
    for (const auto& [language, said] : {std::pair<const char*, const char*>{"IT", "Impossibile scrivere %1: il file non si apre"},
             {"EN", "%1 cannot be written: the file cannot be opened"}}) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        // No painter is started on this printer: the reason has to be found from its settings
        // alone.
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder);
        EXPECT_EQ(Older::PrinterSetup::StartFailure(printer), QString::fromUtf8(said).arg(folder));
    }
    Older::LanguageTable::SetCode(code);
}

// With no printer installed the hint names the file entry as the printer dialog lists it in the
// program's language: Qt's Italian dialog has no "Print to File (PDF)".
TEST(PrinterSetupTest, TheNoPrinterHintNamesTheDialogsFileEntryInTheProgramsLanguage)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    Older::QtTexts::Install();
    const QString code = Older::LanguageTable::Code();
    for (const char* language : { "IT", "EN" }) {
        SCOPED_TRACE(language);
        Older::LanguageTable::SetCode(QString::fromLatin1(language));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // An empty name turns printing to a file off, so there is no file to blame and the missing
        // printer becomes the reason.
        printer.setOutputFileName(QString());
        QString entry;
        {
            QPrintDialog dialog(&printer);
            dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
            dialog.show();
            // This is the object name inside Qt's own dialog. Should it differ, the assertion
            // stops the test before the null pointer is used.
            const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            ASSERT_NE(list, nullptr);
            // The file entry is the last of the list. It is read from the dialog itself, so the
            // hint is compared with what the user would really see.
            entry = list->itemText(list->count() - 1);
            dialog.reject();
        }
        // Wrapping one side in QLatin1String compares the characters; two plain char pointers
        // would compare addresses.
        EXPECT_EQ(entry, QString::fromUtf8(language == QLatin1String("IT") ? "Stampa su file (PDF)" : "Print to File (PDF)"));
        const QString hint = Older::PrinterSetup::StartFailure(printer);
        EXPECT_TRUE(hint.contains(QStringLiteral("\"") + entry + QStringLiteral("\""))) << qPrintable(hint);
        EXPECT_TRUE(hint.startsWith(QString::fromUtf8(language == QLatin1String("IT") ? "Nessuna stampante" : "No printer")))
            << qPrintable(hint);
    }
    Older::LanguageTable::SetCode(code);
}
