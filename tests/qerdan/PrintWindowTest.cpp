/*
 * Runs the print window from the pages of the main window and checks the PDF files that come out.
 * A test shows a page, clicks its print tool, and works the modal window through WhenShownOf while
 * that click is still being handled; the PDF is read once the window has closed. The PDF's words,
 * page size, embedded images and rendered pixels are then compared with positions in millimetres
 * on the paper. The tests share the project built in SetUp, and its order of brackets and wire
 * matters because they fetch the elements by number.
 */
#include "programs/Qerdan/PrintWindow.h"
#include "programs/Qerdan/Progetto.h"
#include "programs/Qerdan/QerdanMainWindow.h"
#include "programs/Qerdan/WorkFrame.h"
#include "programs/older/IconToolButton.h"

#include "PopUpDriver.h"
#include "QerdanWindowFixture.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

using QerdanTest::ClickTool;

using Qerdan::Elemento;
using Qerdan::PrintWindow;
using Qerdan::QerdanMainWindow;

// The main window on a project of 10 pixels a mm whose picture is 1000 x 800 pixels of red, with
// two brackets and a wire for the wire calculator's report.
class PrintWindowTest : public QerdanTest::WindowFixture {
protected:
    // The two brackets are added before the wire, so Item(1) and Item(2) are the brackets and
    // Item(3) is the wire, which the tests below count on. The brackets stand 300 pixels apart at
    // 10 pixels a mm, which gives the 30.0 mm the wire report is expected to print.
    void SetUp() override
    {
        NewProject();
        m_project->nome = QStringLiteral("Lower arch");
        m_project->scalaImmagine = 10.f;
        m_project->picture = QImage(1000, 800, QImage::Format_RGB32);
        m_project->picture.fill(Qt::red);
        Qerdan::Oggetto& set = m_project->QerdanBracket();
        Elemento* a = set.Add(Elemento::kBracket);
        a->StartPoint(300, 400);
        a->nome = QStringLiteral("13");
        Elemento* b = set.Add(Elemento::kBracket);
        b->StartPoint(600, 400);
        b->nome = QStringLiteral("12");
        a->AggiornaFessura(10.f);
        b->AggiornaFessura(10.f);
        Elemento* wire = set.Add(Elemento::kWire);
        wire->nome = QStringLiteral("Arch");
        wire->bra1 = a;
        wire->bra2 = b;
        wire->SetNodi(4);
        ASSERT_NO_FATAL_FAILURE(ShowWindow());
    }

    // The page's "Print", the window answered with the button of that caption, printing to a PDF.
    void Print(int form, const QString& button, const QString& pdf, int* code = nullptr)
    {
        // The page must be shown before its tool is clicked, because the tool is looked up in that
        // page's own frame and is clicked as a user would click it.
        m_window->DisplayForm(form);
        QerdanTest::WhenShownOf<PrintWindow>(
            [&](PrintWindow& window) {
                // Read before a button is pressed, while the window is certainly still there. A
                // caller that passes null does not want the code.
                if (code)
                    *code = window.Code();
                // Sends the output to a file, so the result does not depend on a printer being
                // present. Page size and margins are fixed here because the millimetre positions
                // checked later depend on them; the orientation is left alone, so a landscape page
                // can only come from the program.
                window.Printer().setOutputFormat(QPrinter::PdfFormat);
                window.Printer().setOutputFileName(pdf);
                window.Printer().setPageSize(QPageSize(QPageSize::A4));
                window.Printer().setPageMargins(QMarginsF(4, 4, 4, 4), QPageLayout::Millimeter);
                // A caption that matches no button presses nothing; the window then stays open,
                // and WhenShownOf reports that as a failure and rejects it.
                for (QPushButton* candidate : window.findChildren<QPushButton*>())
                    if (candidate->text() == button)
                        QTest::mouseClick(candidate, Qt::LeftButton);
            },
            [&] { ClickTool(m_window->Frame(form)->Tool(QStringLiteral("print"))); });
    }
    static QString Run(const QString& program, const QStringList& arguments)
    {
        // A program that cannot be started, or that runs longer than 30 seconds, gives an empty
        // string, so a missing tool shows up as a failed expectation on its output. The exit code
        // is not looked at.
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(30000) ? QString::fromLocal8Bit(process.readAllStandardOutput()) : QString();
    }

    ZelkTest::TempDir m_out;
};

TEST_F(PrintWindowTest, EveryPagePrintsOneLandscapePageWithItsPictureAtTrueSize)
{
    // The word boxes are measured at 600 units an inch, and an inch is 25.4 mm, so a millimetre is
    // about 23.6 units. Dividing a box edge by this gives millimetres: an edge at 2291 units lies
    // at about 97 mm.
    const double unitsPerMm = 600.0 / 25.4;
    const struct {
        int form;
        int code;
        const char* reportWord; // a word of the page's report in the text column; null: none
    } cases[] = {
        { QerdanMainWindow::kPaint, 0, nullptr },
        { QerdanMainWindow::kDraw, 1, nullptr },
        { QerdanMainWindow::kAnalysis, 2, nullptr },
        { QerdanMainWindow::kVectorCalculator, 3, nullptr },
        { QerdanMainWindow::kWireCalculator, 4, "I.B." },
    };
    for (const auto& c : cases) {
        const QString pdf = m_out.FilePath(QStringLiteral("page%1.pdf").arg(c.code));
        // Starts at a value no case expects, so a print window that never came up cannot pass for
        // page code 0.
        int code = -1;
        Print(c.form, QStringLiteral("&Print"), pdf, &code);
        EXPECT_EQ(code, c.code);
        const QString info = ZelkTest::PdfInfo(pdf);
        // The word boundary after the 1 keeps a count such as 10 or 12 from matching.
        EXPECT_TRUE(info.contains(QRegExp(QStringLiteral("Pages:\\s+1\\b")))) << c.code << qPrintable(info);
        // In points, 1/72 inch: A4 is 210 x 297 mm, or 595 x 842, so the larger number first means
        // landscape.
        EXPECT_TRUE(info.contains(QRegExp(QStringLiteral("Page size:\\s+842 x 595")))) << qPrintable(info);
        const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(pdf);
        // A page with no report word counts as having its report from the start, so the loop only
        // has to find the header there.
        bool header = false, report = !c.reportWord;
        for (const auto& word : words) {
            // "Lower" is the first word of the project's name, "Lower arch"; the PDF text comes
            // word by word, so the full name would match no entry. The limit on yMin ties the word
            // to the header at the top of the sheet.
            if (word.text == QLatin1String("Lower") && word.yMin / unitsPerMm < 15.5)
                header = true;
            // The right edge of the word is tested, so the whole word has to lie inside the text
            // column and clear of the picture.
            if (c.reportWord && word.text == QLatin1String(c.reportWord) && word.xMax / unitsPerMm < 97.0)
                report = true;
        }
        EXPECT_TRUE(header) << c.code;
        EXPECT_TRUE(report) << c.code;
        // 1000 pixels over 100 mm: 254 pixels an inch.
        const QString images = Run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf });
        // The listing must still show 1000 x 800 pixels, so the picture has to go into the PDF at
        // its own resolution and not resampled for the printer.
        EXPECT_TRUE(images.contains(QRegExp(QStringLiteral("1000\\s+800\\s+rgb.*\\s254\\s+254\\s")))) << qPrintable(images);
        // The red picture's corner 142 mm from the left and 67.5 mm from the top of the paper.
        const QImage page = ZelkTest::PdfPageColourImage(pdf, 1, 254); // 10 pixels a mm
        ASSERT_FALSE(page.isNull());
        // Grows into the bounding box of the red pixels: uniting a null rectangle with a pixel
        // gives that pixel alone. If no red is found, the width stays 0 and the size checks fail.
        QRect red;
        for (int y = 0; y < page.height(); y += 1)
            for (int x = 0; x < page.width(); x += 1) {
                const QColor colour = page.pixelColor(x, y);
                // Thresholds instead of pure red, since rendering may blend the pixels along the
                // picture's edge with the white of the paper.
                if (colour.red() > 200 && colour.green() < 60 && colour.blue() < 60)
                    red |= QRect(x, y, 1, 1);
            }
        EXPECT_NEAR(red.left() / 10.0, 142.0, 0.3) << c.code;
        EXPECT_NEAR(red.top() / 10.0, 67.5, 0.3) << c.code;
        // 1000 pixels at the project's 10 pixels a mm make 100 mm, and 800 make 80 mm. The page
        // was rendered at 10 pixels a mm too, so dividing by 10 gives paper millimetres.
        EXPECT_NEAR(red.width() / 10.0, 100.0, 0.5) << c.code;
        EXPECT_NEAR(red.height() / 10.0, 80.0, 0.5) << c.code;
    }
}

// The wire calculator's report on paper speaks the desktop's numbers: the bracket distance with its
// decimal separator, and the wire's name alone, no unit glued to it.
TEST_F(PrintWindowTest, TheWireReportPrintsTheLocalesNumbersAndTheWiresNameAlone)
{
    Elemento* wire = m_project->QerdanBracket().Item(3);
    ASSERT_EQ(wire->tipo, Elemento::kWire);
    wire->filo.nome = QStringLiteral("Braided");
    const struct {
        QLocale locale;
        const char* distance;
    } cases[] = { { QLocale(QLocale::Italian, QLocale::Italy), "30,0mm" }, { QLocale(QLocale::English, QLocale::UnitedStates), "30.0mm" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Set before the page is shown and printed, because a QLocale constructed without
        // arguments takes the default in force at that moment.
        QLocale::setDefault(c.locale);
        const QString pdf = m_out.FilePath(QStringLiteral("wires-%1.pdf").arg(c.locale.name()));
        Print(QerdanMainWindow::kWireCalculator, QStringLiteral("&Print"), pdf);
        QStringList words;
        for (const auto& word : ZelkTest::PdfWords(pdf))
            words << word.text;
        // The list is searched for an entry equal to the text, so number and unit must come out of
        // the PDF as one word, and "130,0mm" would not pass.
        EXPECT_TRUE(words.contains(QString::fromLatin1(c.distance))) << qPrintable(words.join(QLatin1Char(' ')));
        EXPECT_TRUE(words.contains(QStringLiteral("Braided"))) << qPrintable(words.join(QLatin1Char(' ')));
        EXPECT_FALSE(words.contains(QStringLiteral("Braidedmm")));
        // No figure in the other separator.
        const QRegularExpression other(c.locale.decimalPoint() == QLatin1Char(',') ? QStringLiteral("\\d\\.\\d")
                                                                                   : QStringLiteral("\\d,\\d"));
        // Unlike contains above, filter matches inside a word, so "30.0mm" among the Italian words
        // would be caught by its "0.0".
        EXPECT_TRUE(words.filter(other).isEmpty()) << qPrintable(words.filter(other).join(QLatin1Char(' ')));
    }
    // The default locale belongs to the whole process; left at the last case's, it would change
    // how later tests format numbers.
    QLocale::setDefault(QLocale::system());
}

TEST_F(PrintWindowTest, ALongReportGoesOnAPageOfItsOwnAndCancelPrintsNothing)
{
    // The wire calculator's report of three wires, 54 lines: longer than the column's 185 mm.
    Qerdan::Oggetto& set = m_project->QerdanBracket();
    // Together with the wire from SetUp this makes three. New elements go to the end of the set,
    // so Item(1) and Item(2) are still the two brackets.
    for (int i = 0; i < 2; ++i) {
        Elemento* wire = set.Add(Elemento::kWire);
        wire->nome = QStringLiteral("Extra%1").arg(i);
        wire->bra1 = set.Item(1);
        wire->bra2 = set.Item(2);
        wire->SetNodi(4);
    }
    const QString pdf = m_out.FilePath(QStringLiteral("long.pdf"));
    Print(QerdanMainWindow::kWireCalculator, QStringLiteral("&Print"), pdf);
    const QString info = ZelkTest::PdfInfo(pdf);
    EXPECT_TRUE(info.contains(QRegExp(QStringLiteral("Pages:\\s+2\\b")))) << qPrintable(info);
    bool headerOnSecond = false, textOnSecond = false;
    for (const auto& word : ZelkTest::PdfWords(pdf)) {
        if (word.page == 2 && word.text == QLatin1String("Lower"))
            headerOnSecond = true;
        // The rest of the report, in the same column.
        if (word.page == 2 && word.xMax / (600.0 / 25.4) < 97.0)
            textOnSecond = true;
    }
    // The name heads the first page only; the second page carries just the overflow of the report.
    EXPECT_FALSE(headerOnSecond);
    EXPECT_TRUE(textOnSecond);
    // No picture on the second page.
    EXPECT_EQ(Run(QStringLiteral("pdfimages"), { QStringLiteral("-list"), QStringLiteral("-f"), QStringLiteral("2"), pdf })
                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                  .size(),
        2); // the two header lines of the listing only

    // The printer is pointed at this path before Cancel is pressed, so a file there could only
    // come from printing.
    const QString none = m_out.FilePath(QStringLiteral("cancelled.pdf"));
    Print(QerdanMainWindow::kPaint, QStringLiteral("&Cancel"), none);
    EXPECT_FALSE(QFileInfo::exists(none));
}

TEST_F(PrintWindowTest, ThePrinterChosenWithPrinterIsKeptForTheNextPrints)
{
    const QString chosen = m_out.FilePath(QStringLiteral("chosen.pdf"));
    m_window->DisplayForm(QerdanMainWindow::kDraw);
    // "Printer...": the user picks printing to a PDF file, then leaves without printing.
    QerdanTest::WhenShownOf<PrintWindow>(
        [&](PrintWindow& window) {
            QPushButton* setup = window.findChild<QPushButton*>(QStringLiteral("cmdAction_2"));
            // An ASSERT inside a lambda leaves only that lambda. The print window would then still
            // be open, and WhenShownOf records the failure and closes it, so the test does not
            // hang.
            ASSERT_NE(setup, nullptr);
            // A second modal dialog inside the first. The outer timer has already stopped, and the
            // inner one looks for a QPrintDialog, so the two do not take each other's window. The
            // click on the button returns once the inner dialog is closed.
            QerdanTest::WhenShownOf<QPrintDialog>(
                [&](QPrintDialog& dialog) {
                    QComboBox* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
                    ASSERT_NE(printers, nullptr);
                    const int pdf = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
                    ASSERT_GE(pdf, 0);
                    printers->setCurrentIndex(pdf);
                    // setCurrentIndex does not emit activated, which a choice made by the user
                    // does, so it is sent by hand.
                    Q_EMIT printers->activated(pdf);
                    QLineEdit* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
                    ASSERT_NE(file, nullptr);
                    ASSERT_TRUE(file->isEnabled());
                    file->setFocus();
                    // Selects the path already in the box, so the typed one replaces it instead of
                    // being added to it.
                    QTest::keyClick(file, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(file, chosen);
                    QDialogButtonBox* buttons = dialog.findChild<QDialogButtonBox*>();
                    ASSERT_NE(buttons, nullptr);
                    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
                },
                [&] { QTest::mouseClick(setup, Qt::LeftButton); });
            EXPECT_TRUE(window.isVisible()) << "the print window stays open after the set-up";
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdAction_1")), Qt::LeftButton);
        },
        [&] { ClickTool(m_window->Frame(QerdanMainWindow::kDraw)->Tool(QStringLiteral("print"))); });
    EXPECT_FALSE(QFileInfo::exists(chosen));

    // Another page's print window prints there without asking again.
    m_window->DisplayForm(QerdanMainWindow::kWireCalculator);
    QerdanTest::WhenShownOf<PrintWindow>(
        [&](PrintWindow& window) {
            // Checked before anything is pressed: this is a new print window on another page, and
            // nothing in this block sets its file name, so the name can only have been kept from
            // the earlier set-up.
            EXPECT_EQ(window.Printer().outputFileName(), chosen);
            QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("cmdAction_0")), Qt::LeftButton);
        },
        [&] { ClickTool(m_window->Frame(QerdanMainWindow::kWireCalculator)->Tool(QStringLiteral("print"))); });
    ASSERT_TRUE(QFileInfo::exists(chosen));
    EXPECT_TRUE(ZelkTest::PdfInfo(chosen).contains(QStringLiteral("Pages:"))) << qPrintable(ZelkTest::PdfInfo(chosen));
}

} // namespace
