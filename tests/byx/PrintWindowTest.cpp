// The print window reached from a step window's Print: which pages its Print and its actions put into
// the document, the notes page's frame over several pages, and the composed picture kept as
// "All.bmp", on the clipboard and in a chosen file as its boxes say.
#include "programs/Byx/ArchDiagramStepWindow.h"
#include "programs/Byx/DiagramPrintPage.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/Options.h"
#include "programs/Byx/PrintWindow.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/IconToolButton.h"
#include "programs/older/LanguageTable.h"
#include "programs/older/PrinterSetup.h"
#include "programs/older/RtfText.h"
#include "support/ActiveWindow.h"
#include "support/FakeUserDialogs.h"
#include "support/PrintDialogSteps.h"
#include "support/PdfProbe.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

namespace {

int Pages(const QString& pdf)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(ZelkTest::PdfInfo(pdf));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The PDF's words, page after page, one space between them.
QString PdfText(const QString& pdf)
{
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(pdf))
        words << word.text;
    return words.join(QLatin1Char(' '));
}

class PrintWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_record.caso.path = m_dir.FilePath(QStringLiteral("case"));
        QDir().mkpath(m_record.caso.path);
        m_record.caso.caption = QStringLiteral("Plan");
        m_record.paziente.cognome = QStringLiteral("Verdi");
        m_record.paziente.nome = QStringLiteral("Luca");
        m_options.curante = QStringLiteral("Dr Rossa");
        m_record.allinea.pxPerMm = 10.f;
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue};
        QImage* pictures[] = {&m_record.sup.picture, &m_record.rad.picture, &m_record.inf.picture};
        for (int i = 0; i < 3; ++i) {
            *pictures[i] = QImage(120 + 20 * i, 80, QImage::Format_RGB32);
            pictures[i]->fill(colours[i]);
        }
        QTextDocument diagnosis;
        diagnosis.setPlainText(QStringLiteral("Crossbite on the left"));
        m_record.nota.diagnosi = Older::RtfText::Write(diagnosis);
        m_record.nota.lavoro = QStringLiteral("Expansion first");
        m_pdf = m_dir.FilePath(QStringLiteral("pages.pdf"));
    }

    void TearDown() override { Older::PrinterSetup::SetOutputFile(QString()); }

    // The print window as the user opens it: the step window's Print; toFile: its prints go to m_pdf.
    Byx::PrintWindow* Open(bool toFile = true)
    {
        m_step = std::make_unique<Byx::ArchDiagramStepWindow>(m_record, m_options, m_dir.FilePath(QStringLiteral("Byx.ini")), QString());
        m_step->printRequested = [this] {
            if (!m_print)
                m_print = std::make_unique<Byx::PrintWindow>(m_record, m_options);
            m_print->Display();
        };
        m_step->LoadProject();
        EXPECT_TRUE(ZelkTest::ShowActive(m_step));
        Older::IconToolButton* print = m_step->Button(5);
        EXPECT_TRUE(print->isVisible() && print->isEnabled());
        QTest::mouseClick(print, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        EXPECT_EQ(m_dialogs.shownDialogs.size(), 1);
        if (toFile)
            Older::PrinterSetup::SetOutputFile(m_pdf);
        EXPECT_TRUE(ZelkTest::ShowActive(m_print));
        return m_print.get();
    }

    static void SetBox(Byx::PrintWindow& window, const char* name, bool on)
    {
        QCheckBox* box = window.Box(name);
        if (box->isChecked() != on)
            QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
        ASSERT_EQ(box->isChecked(), on) << name;
    }

    QString AllBmp() const { return QDir(m_record.caso.path).filePath(QStringLiteral("All.bmp")); }

    ZelkTest::TempDir m_dir;
    FakeUserDialogs m_dialogs;
    Byx::ProjectRecord m_record;
    Byx::OptionsRecord m_options;
    std::unique_ptr<Byx::ArchDiagramStepWindow> m_step;
    std::unique_ptr<Byx::PrintWindow> m_print;
    QString m_pdf;
};

TEST_F(PrintWindowTest, PrintTakesThePagesItsBoxesSayAndAlwaysExports)
{
    const struct {
        bool notes, diagram;
        int pages;
    } cases[] = {{true, false, 1}, {false, true, 1}, {true, true, 2}, {false, false, 0}};
    Byx::PrintWindow* window = Open();
    for (const auto& c : cases) {
        QFile::remove(m_pdf);
        QFile::remove(AllBmp());
        SetBox(*window, "chkPrint1", c.notes);
        SetBox(*window, "chkPrint2", c.diagram);
        QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
        EXPECT_EQ(QFile::exists(m_pdf), c.pages > 0) << c.notes << c.diagram;
        if (c.pages > 0) {
            EXPECT_EQ(Pages(m_pdf), c.pages) << c.notes << c.diagram;
        }
        EXPECT_TRUE(QFile::exists(AllBmp())) << "the picture is exported in every case";
    }
}

TEST_F(PrintWindowTest, TheNotesPageHasItsHeaderAndLongNotesGoOnInTheSameFrame)
{
    Byx::PrintWindow* window = Open();
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionNotes), Qt::LeftButton);
    ASSERT_EQ(Pages(m_pdf), 1);
    QStringList words;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf))
        words << word.text;
    const QString text = words.join(QLatin1Char(' '));
    for (const char* expected : {"Dr Rossa", "Patient: Verdi Luca", "Analysis Name: Plan", "Diagnosis Crossbite on the left",
             "Job Notes Expansion first"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << " in " << qPrintable(text);

    QString many;
    for (int i = 1; i <= 160; ++i)
        many += QStringLiteral("Line %1 of the job notes\n").arg(i);
    m_record.nota.lavoro = many;
    QFile::remove(m_pdf);
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionNotes), Qt::LeftButton);
    const int pages = Pages(m_pdf);
    ASSERT_GE(pages, 2);
    // Every page's text starts at the body frame's top (21 mm) and stays inside its 250 mm.
    const double unitsPerMm = 600.0 / 25.4;
    bool lastLineSeen = false;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf)) {
        if (word.page > 1) {
            EXPECT_GE(word.yMin, 20.5 * unitsPerMm) << qPrintable(word.text);
        }
        EXPECT_LE(word.yMax, 272.0 * unitsPerMm) << qPrintable(word.text);
        lastLineSeen = lastLineSeen || (word.text == QLatin1String("160") && word.page == pages);
    }
    EXPECT_TRUE(lastLineSeen);
}

TEST_F(PrintWindowTest, TheExportKeepsThePictureWhereTheBoxesSay)
{
    Byx::PrintWindow* window = Open();
    // The incisors placed: each arch stands where the X-ray does.
    m_record.occ.allSup.x = m_record.occ.allIncSup[1].x = 50;
    m_record.occ.allInf.x = m_record.occ.allIncInf[1].x = 50;
    QApplication::clipboard()->setText(QStringLiteral("before"));
    SetBox(*window, "Check1", false);
    SetBox(*window, "chkImageSuFile", true);
    m_dialogs.nextSaveFile = m_dir.FilePath(QStringLiteral("Summary"));
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionExport), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(m_pdf)) << "export only";
    const QImage all(AllBmp());
    ASSERT_FALSE(all.isNull());
    // The three diagram pictures one above the other, as high as they are together.
    const Byx::ProjectRecord::Diagram& occ = m_record.occ;
    EXPECT_EQ(all.height(), occ.immagineLavoroSup.height() + occ.immagineLavoroRad.height() + occ.immagineLavoroInf.height());
    EXPECT_EQ(all.width(), std::max({occ.immagineLavoroSup.width(), occ.immagineLavoroRad.width(), occ.immagineLavoroInf.width()}));
    EXPECT_EQ(QImage(m_dir.FilePath(QStringLiteral("Summary.bmp"))), all) << "\".bmp\" added to the chosen name";
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before")) << "the clipboard box is off";

    SetBox(*window, "Check1", true);
    SetBox(*window, "chkImageSuFile", false);
    m_dialogs.captions.clear();
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionExport), Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.captions.isEmpty()) << "no file asked for";
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), all.convertToFormat(QImage::Format_RGB32));
}

// An arch moved past the X-ray's edge by its incisors widens the picture: no view is cut.
TEST_F(PrintWindowTest, TheOverallPictureHoldsAnArchMovedPastItsEdge)
{
    Byx::PrintWindow* window = Open();
    m_record.occ.allSup.x = m_record.occ.allIncSup[1].x = 50;
    m_record.occ.allInf.x = 50;
    m_record.occ.allIncInf[1].x = 110;
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionExport), Qt::LeftButton);
    const QImage all(AllBmp());
    ASSERT_FALSE(all.isNull());
    const Byx::ProjectRecord::Diagram& occ = m_record.occ;
    const int widest = std::max({occ.immagineLavoroSup.width(), occ.immagineLavoroRad.width(), occ.immagineLavoroInf.width()});
    const int lowerX = (widest - occ.immagineLavoroRad.width()) / 2 + 60;
    EXPECT_EQ(all.width(), std::max(widest, lowerX + occ.immagineLavoroInf.width()));
    // The lower view's last column is in the picture.
    const int top = occ.immagineLavoroSup.height() + occ.immagineLavoroRad.height();
    const QImage lowerView = all.copy(lowerX, top, occ.immagineLavoroInf.width(), occ.immagineLavoroInf.height());
    EXPECT_EQ(lowerView.pixelColor(lowerView.width() - 1, lowerView.height() / 2),
        occ.immagineLavoroInf.pixelColor(occ.immagineLavoroInf.width() - 1, occ.immagineLavoroInf.height() / 2));
}

} // namespace

TEST(DiagramPrintPageTest, ToothCells)
{
    const struct {
        int16_t enabled;
        float mis, var;
        const char* cell;
    } cases[] = {{0, 7.5f, 0.f, "----"}, {1, 7.5f, 0.f, "07.5"}, {1, 7.5f, 0.3f, "07.5 ~0.3"}, {1, 10.2f, -0.5f, "10.2 ~-0.5"},
        {1, 0.f, 0.f, "00.0"}};
    for (const auto& c : cases) {
        Byx::MeasureRecord tooth;
        tooth.enabled = c.enabled;
        tooth.mis = c.mis;
        tooth.var = c.var;
        EXPECT_EQ(Byx::DiagramPrintPage::ToothCell(tooth), QString::fromLatin1(c.cell)) << c.cell;
    }
}

TEST(DiagramPrintPageTest, PicturesAtTrueSizeWhateverTheirWidth)
{
    const struct {
        float pxPerMm;
        QSize xray;
        double left, top; // of the tracing, mm from the paper's edge
        int bandRows;
    } cases[] = {
        {10.f, QSize(780, 650), 96.0, 118.5, 800},
        // Wider than the picture area: it starts left of it, nothing is scaled down.
        {10.f, QSize(1600, 650), 55.0, 118.5, 800},
        {5.f, QSize(400, 1000), 95.0, 51.0, 400},
    };
    for (const auto& c : cases) {
        Byx::ProjectRecord record;
        record.allinea.pxPerMm = c.pxPerMm;
        const auto place = Byx::DiagramPrintPage::Place(record, c.xray, QSize(900, 1000), QSize(900, 1000));
        EXPECT_DOUBLE_EQ(place.xray.left(), c.left) << c.xray.width();
        EXPECT_DOUBLE_EQ(place.xray.top(), c.top) << c.xray.width();
        EXPECT_DOUBLE_EQ(place.xray.width(), c.xray.width() / double(c.pxPerMm));
        EXPECT_EQ(place.upperBand, QRect(0, (1000 - c.bandRows) / 2, 900, c.bandRows));
        EXPECT_EQ(place.lowerBand.height(), c.bandRows);
        EXPECT_DOUBLE_EQ(place.upper.top(), 25.0);
        EXPECT_DOUBLE_EQ(place.lower.bottom(), 277.0);
        EXPECT_DOUBLE_EQ(place.upper.height(), 80.0);
    }
}

// The arch-diagram page into a PDF file: the text column and the header in their frames, the X-ray
// tracing at true size and the arch bands 80 mm high.
TEST_F(PrintWindowTest, TheDiagramPageLaysOutItsColumnHeaderAndPicturesInMillimetres)
{
    // Arch pictures high enough for a whole band at 10 pixels a millimetre.
    for (QImage* picture : {&m_record.sup.picture, &m_record.inf.picture}) {
        *picture = QImage(700, 700, QImage::Format_RGB32);
        picture->fill(QColor(200, 220, 240));
    }
    m_record.rad.picture = QImage(600, 500, QImage::Format_RGB32);
    m_record.rad.picture.fill(QColor(120, 120, 120));
    m_record.dente[11] = Byx::MeasureRecord{QString(), 0, 7.5f, 0.f, 1, {}, {}, {}, {}};
    m_record.dente[21] = Byx::MeasureRecord{QString(), 0, 7.5f, 0.3f, 1, {}, {}, {}, {}};
    m_record.misura[0].des = QStringLiteral("Molar gap");
    m_record.misura[0].mis = 3.4f;
    m_record.misura[1].mis = 5.f; // no description: left out
    m_record.nota.noteBrevi = QStringLiteral("Recall in May");
    Byx::PrintWindow* window = Open();
    QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionDiagram), Qt::LeftButton);
    ASSERT_EQ(Pages(m_pdf), 1);

    const double unitsPerMm = 600.0 / 25.4;
    // The column's words line by line (the tab's second half is listed after the first by the tool).
    // The printer leaves 5 mm unprintable at each edge; every place is measured from the paper's edge.
    std::map<long, std::map<double, QString>> lines;
    QStringList header;
    std::map<QString, double> headerTops;
    double columnLeft = 1e9, columnTop = 1e9, headerLeft = 1e9;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf)) {
        if (word.xMax <= 70.0 * unitsPerMm) {
            columnLeft = std::min(columnLeft, word.xMin / unitsPerMm);
            columnTop = std::min(columnTop, word.yMin / unitsPerMm);
            lines[std::lround(word.CentreY() / 10.0)][word.xMin] = word.text;
        } else {
            headerLeft = std::min(headerLeft, word.xMin / unitsPerMm);
            EXPECT_LE(word.yMax, 25.0 * unitsPerMm) << qPrintable(word.text) << ": only the header is text";
            header << word.text;
            headerTops.emplace(word.text, word.yMin / unitsPerMm);
        }
    }
    // The column's text from 11 mm, the header's from 71 mm, both from the top frame at 10 mm.
    EXPECT_NEAR(columnLeft, 11.0, 0.3);
    EXPECT_NEAR(columnTop, 10.0, 0.3);
    EXPECT_NEAR(headerLeft, 71.0, 0.3);
    EXPECT_NEAR(headerTops[QStringLiteral("Dr")], 10.0, 0.3);
    EXPECT_GT(headerTops[QStringLiteral("Patient:")], headerTops[QStringLiteral("Dr")] + 3.0);
    EXPECT_GT(headerTops[QStringLiteral("Analysis")], headerTops[QStringLiteral("Patient:")] + 3.0);
    QStringList column;
    for (const auto& [y, words] : lines) {
        QStringList line;
        for (const auto& [x, text] : words)
            line << text;
        column << line.join(QLatin1Char(' '));
    }
    const QString columnText = column.join(QLatin1Char(' '));
    for (const char* expected : {"Standard Measurements", "Bolton Index", "Transversal Dimensions",
             "Dental size measurements", "11: 07.5 21: 07.5 ~0.3", "12: ---- 22: ----", "41: ---- 31: ----",
             "Free Measurements 03.4-Molar gap Note brevi", "Recall in May"})
        EXPECT_TRUE(columnText.contains(QString::fromLatin1(expected))) << expected << " in " << qPrintable(columnText);
    EXPECT_FALSE(columnText.contains(QStringLiteral("05.0"))) << "a free measure without a description";
    const QString headerText = header.join(QLatin1Char(' '));
    for (const char* expected : {"Dr Rossa", "Patient: Verdi Luca", "Analysis Name: Plan"})
        EXPECT_TRUE(headerText.contains(QString::fromLatin1(expected))) << expected << " in " << qPrintable(headerText);

    // The frames: the page's, the column's right edge and the header's bottom edge.
    const QImage page = ZelkTest::PdfPageImage(m_pdf, 1);
    ASSERT_FALSE(page.isNull());
    const auto inkNear = [&page](double xMm, double yMm, bool vertical) {
        const int x = int(std::lround(xMm * 600.0 / 25.4)), y = int(std::lround(yMm * 600.0 / 25.4));
        for (int d = -4; d <= 4; ++d)
            if (ZelkTest::IsDark(page, vertical ? x + d : x, vertical ? y : y + d))
                return true;
        return false;
    };
    EXPECT_TRUE(inkNear(10.0, 150.0, true));
    EXPECT_TRUE(inkNear(200.0, 150.0, true));
    EXPECT_TRUE(inkNear(70.0, 200.0, true));
    EXPECT_TRUE(inkNear(130.0, 25.0, false));
    EXPECT_TRUE(inkNear(100.0, 277.0, false));

    // The X-ray's grey inside its tracing: the 78 x 65 mm tracing centred in the picture area (70, 25,
    // 130 x 252) starts at (96, 118.5) mm, and the X-ray lies 9 by 7.5 mm into it, 60 by 50 mm large.
    const QImage colour = ZelkTest::PdfPageColourImage(m_pdf, 1, 254);
    ASSERT_FALSE(colour.isNull());
    const auto grey = [&colour](double xMm, double yMm) {
        const QColor c = colour.pixelColor(int(std::lround(xMm * 10.0)), int(std::lround(yMm * 10.0)));
        return std::abs(c.red() - 120) < 12 && std::abs(c.green() - 120) < 12 && std::abs(c.blue() - 120) < 12;
    };
    const struct {
        double x, y;
        bool inside;
    } xrayPoints[] = {{135.0, 151.0, true}, {105.5, 126.5, true}, {164.5, 175.5, true}, {104.5, 151.0, false},
        {165.5, 151.0, false}, {135.0, 125.5, false}, {135.0, 176.5, false}};
    for (const auto& p : xrayPoints)
        EXPECT_EQ(grey(p.x, p.y), p.inside) << p.x << ", " << p.y << " mm";

    // The pictures at true size: the tracing whole (1.3 times the X-ray), the bands 800 rows high.
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_pdf});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList sizes;
    for (const QString& row : rows.mid(2)) {
        const QStringList fields = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (fields.size() > 13 && fields[2] == QLatin1String("image"))
            sizes << fields[3] + QLatin1Char('x') + fields[4] + QLatin1Char('@') + fields[12];
    }
    sizes.sort();
    EXPECT_EQ(sizes, QStringList({QStringLiteral("780x650@254"), QStringLiteral("910x800@254"), QStringLiteral("910x800@254")}))
        << qPrintable(rows.join(QLatin1Char('\n')));
}

// The four action buttons show pictures, not empty squares, and say what they do; so does every
// button of the step window the print window was opened from.
// The printed diagram speaks the desktop's numbers in Italian and in English: the tooth widths and
// the incisor movements with the locale's decimal separator, each movement with its unit.
TEST_F(PrintWindowTest, TheDiagramPagePrintsTheLocalesNumbersWithTheirUnits)
{
    m_record.dente[11] = Byx::MeasureRecord{QString(), 0, 7.5f, 0.f, 1, {}, {}, {}, {}};
    m_record.occ.allIncSup[3] = Byx::PointXYZ{15.f, 0.f, 0.f}; // 1.5 mm ahead of the lower incisor and the start
    const struct {
        const char* language;
        QLocale locale;
        const char* width;
        const char* overjet;
    } cases[] = {{"IT", QLocale(QLocale::Italian, QLocale::Italy), "11: 07,5", "OvJ: 1,5 mm"},
        {"EN", QLocale(QLocale::English, QLocale::UnitedStates), "11: 07.5", "OvJ: 1.5 mm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        Older::LanguageTable::SetCode(QString::fromLatin1(c.language));
        QLocale::setDefault(c.locale);
        m_step.reset();
        m_print.reset();
        m_dialogs.shownDialogs.clear();
        Byx::PrintWindow* window = Open();
        QTest::mouseClick(window->ActionButton(Byx::PrintWindow::ActionDiagram), Qt::LeftButton);
        const QString text = PdfText(m_pdf);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.width))) << qPrintable(text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.overjet))) << qPrintable(text);
        const QString displacement = Byx::Messages::Get(Byx::Msg::BuccalDisplacement) + QStringLiteral(": ")
            + c.locale.toString(1.5, 'f', 1) + QStringLiteral(" mm");
        EXPECT_TRUE(text.contains(displacement)) << qPrintable(displacement) << " in " << qPrintable(text);
    }
    Older::LanguageTable::SetCode(QStringLiteral("EN"));
    QLocale::setDefault(QLocale::system());
}

TEST_F(PrintWindowTest, ActionButtonsShowPicturesAndSayWhatTheyDo)
{
    Byx::PrintWindow* window = Open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    const char* tips[] = {"Print all", "Print Work Notes and Diagnosis", "Print Brylan", "Export image"};
    for (int i = 0; i < 4; ++i) {
        QToolButton* button = window->ActionButton(i);
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(tips[i]));
        const QImage face = button->grab().toImage();
        const QRgb background = face.pixel(1, 1);
        int drawn = 0;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                drawn += face.pixel(x, y) != background;
        EXPECT_GT(drawn, 40) << "button " << i << " is an empty square";
    }
    for (Older::IconToolButton* button : m_step->findChildren<Older::IconToolButton*>()) {
        if (button->isVisibleTo(m_step.get())) {
            EXPECT_FALSE(button->toolTip().isEmpty()) << qPrintable(button->objectName());
        }
    }
}

// "Printer..." with "Print to File (PDF)" and a file, then Print: the whole set-up is kept, so the pages
// go into that file; the next print goes there again. Before it, a print with no printer says why.
TEST_F(PrintWindowTest, ThePrinterSetUpTheUserChoseIsKeptWithItsFile)
{
    Older::PrinterSetup::SetOutputFile(QString());
    Byx::PrintWindow* window = Open(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, ZelkTest::kEffectWaitMs));
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
        ASSERT_EQ(m_dialogs.criticals.size(), 1);
        EXPECT_TRUE(m_dialogs.criticals[0].contains(QStringLiteral("No printer is installed"))) << qPrintable(m_dialogs.criticals[0]);
        EXPECT_FALSE(QFile::exists(m_pdf));
    }
    m_dialogs.criticals.clear();

    const QString chosen = m_dir.FilePath(QStringLiteral("chosen.pdf"));
    m_dialogs.beforeAccept = [&](QDialog* dialog) { ZelkTest::PrintToPdfFile(dialog, chosen); };
    QTest::mouseClick(window->CommandButton(2), Qt::LeftButton);
    m_dialogs.beforeAccept = nullptr;
    ASSERT_EQ(m_dialogs.dialogsRun, 1);

    QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << qPrintable(m_dialogs.criticals.join(QLatin1Char('\n')));
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(Pages(chosen), 1) << "the arch-diagram page, the one box checked at first";
    const QString text = PdfText(chosen);
    EXPECT_TRUE(text.contains(QStringLiteral("Verdi"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Dr Rossa"))) << qPrintable(text);

    QFile::remove(chosen);
    SetBox(*window, "chkPrint1", true);
    QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
    EXPECT_EQ(Pages(chosen), 2) << "notes and arch diagram, into the file chosen before";
    EXPECT_TRUE(PdfText(chosen).contains(QStringLiteral("Job Notes")));

    // The chosen file's folder gone: the print says which file and why, and the next print after a
    // new choice works.
    const QString gone = m_dir.FilePath(QStringLiteral("gone"));
    QDir().mkpath(gone);
    m_dialogs.beforeAccept = [&](QDialog* dialog) { ZelkTest::PrintToPdfFile(dialog, QDir(gone).filePath(QStringLiteral("x.pdf"))); };
    QTest::mouseClick(window->CommandButton(2), Qt::LeftButton);
    m_dialogs.beforeAccept = nullptr;
    QDir(gone).removeRecursively();
    QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
    ASSERT_EQ(m_dialogs.criticals.size(), 1);
    EXPECT_TRUE(m_dialogs.criticals[0].contains(QStringLiteral("x.pdf cannot be written: the folder")))
        << qPrintable(m_dialogs.criticals[0]);
    QFile::remove(chosen);
    m_dialogs.beforeAccept = [&](QDialog* dialog) { ZelkTest::PrintToPdfFile(dialog, chosen); };
    QTest::mouseClick(window->CommandButton(2), Qt::LeftButton);
    m_dialogs.beforeAccept = nullptr;
    QTest::mouseClick(window->CommandButton(0), Qt::LeftButton);
    EXPECT_EQ(Pages(chosen), 2);
}
