// The File menu's prints, the drill and surgical guide reports and the measurements report: each entry opens the preview, whose pages the
// test writes as a PDF through the preview's own printer and reads back with poppler-utils.
#include "MainWindowFixture.h"
#include "ModelFileFixtures.h"

#include "support/PdfProbe.h"
#include "support/ToothMeasurements.h"
#include "support/SceneParameters.h"

#include "mainwindow/MainWindow.h"

#include "zelk/components/tabs/drillguide/DrillGuideDialog.h"
#include "zelk/components/controls/ListWidget.h"
#include "zelk/components/tabs/drillguide/SurgicalGuideDialog.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/images/InternalImage.h"
#include "zelk/implants/Implant.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PointToPointMeasurement.h"
#include "zelk/measurements/ReferencePointMeasurement.h"
#include "zelk/studies/Study.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QProcess>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QRegularExpression>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

using Vexa::MainWindow;
using Zelk::Geometry::Color;
using Zelk::Geometry::GeometryObject;
using Zelk::Math::Point;
using Zelk::Math::Vector;

namespace {

constexpr double kDotsPerMm = 600.0 / 25.4;

// A box of the given size in millimetres centred on the origin, or that far up.
GeometryObject* AddBox(Zelk::Geometry::Geometry& scene, int type, float sx, float sy, float sz, float up = 0)
{
    auto* object = new GeometryObject(&scene, false, NamedMatricesOf(&scene));
    ItemsOf(scene).AdoptObject(object);
    object->SetType(static_cast<unsigned>(type));
    object->CreateBox(Point(-sx / 2, -sy / 2, up - sz / 2), Vector(sx, 0, 0), Vector(0, sy, 0), Vector(0, 0, sz));
    object->CalculateBoundBoxLimits();
    object->GetObjectParameters().color = Color(0.1f, 0.1f, 0.1f, 1);
    return object;
}

// The ink of a page row: the first and last column darker than the paper, -1 when none.
void InkSpan(const QImage& page, int row, int& first, int& last, int threshold = 200)
{
    first = -1;
    last = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (qGray(page.pixel(x, row)) < threshold) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
}

// The widest ink span over the page's rows.
int WidestInk(const QImage& page, int threshold = 200)
{
    int widest = 0;
    for (int y = 0; y < page.height(); y += 4) {
        int first = 0, last = 0;
        InkSpan(page, y, first, last, threshold);
        if (first >= 0)
            widest = std::max(widest, last - first + 1);
    }
    return widest;
}

class MainWindowPrintsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        m_savedRuler = Settings::Instance().GetGeneral().showRuler;
        Settings::Instance().ChangeGeneral().showRuler = false;
        m_pdf = m_dir.FilePath(QStringLiteral("print.pdf"));
        // The preview's page is written through the printer the command made.
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            QPrinter* printer = preview->printer();
            m_documentNames << printer->docName();
            m_fullPage = printer->fullPage();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(m_pdf);
            printer->setPageSize(QPageSize(m_pageSize));
            for (int i = 0; i < m_refreshes; ++i) {
                if (m_beforeRefresh)
                    m_beforeRefresh();
                emit preview->paintRequested(printer);
            }
        };
    }
    void TearDown() override
    {
        Settings::Instance().ChangeGeneral().showRuler = m_savedRuler;
        MainWindowFixture::TearDown();
    }
    // The window shown with a study holding one box, its views made.
    // With a lower jaw too: a plate of the same size 0.2 mm into the upper one, so that the far
    // faces of both lie within the occlusion colouring's reach.
    void OpenWithBox(float sx, float sy, float sz, bool lower = false)
    {
        OpenWindow();
        auto* study = new Zelk::Studies::Study(true);
        AddBox(*study->GetGeometry(0), 1, sx, sy, sz);
        if (lower)
            AddBox(*study->GetGeometry(0), 0x10001, sx, sy, sz, 0.2f - sz);
        m_window->SetCurrentStudy(study, 0);
        History().Clear();
        ASSERT_TRUE(ShowWindow());
        QCoreApplication::processEvents();
    }
    QAction* FindEntry(const QString& text) const
    {
        for (QMenu* menu : m_window->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    return action;
        return nullptr;
    }
    // Triggers a menu entry as the user does and answers its preview.
    void Print(const QString& entry)
    {
        QAction* action = FindEntry(entry);
        ASSERT_NE(action, nullptr) << entry.toStdString();
        ASSERT_TRUE(action->isEnabled()) << entry.toStdString();
        action->trigger();
    }
    QImage Page() const { return ZelkTest::PdfPageImage(m_pdf, 1); }

    QString m_pdf;
    QStringList m_documentNames;
    bool m_fullPage = false;
    QPageSize::PageSizeId m_pageSize = QPageSize::A4;
    int m_refreshes = 1;
    std::function<void()> m_beforeRefresh;
    bool m_savedRuler = true;
};

// Each entry reaches its painter through its own preview, on a full page, and none is "not available".
TEST_F(MainWindowPrintsTest, EveryPrintEntryDrawsItsPage)
{
    OpenWithBox(40, 30, 1, true);
    const struct {
        const char* entry;
        const char* documentName;
    } rows[] = {
        { "Print model front view 1:1", "Model 1:1" },
        { "Print model left view 1:1", "Model 1:1" },
        { "Print model right view 1:1", "Model 1:1" },
        { "Print model top view 1:1", "Model 1:1" },
        { "Print model bottom view 1:1", "Model 1:1" },
        { "Print occlusion", "Model occlusion" },
        { "Print view", nullptr },
        { "Print view (white background)", nullptr },
    };
    const QString viewName = QString::fromStdWString(Settings::Instance().GetProductTitle()) + QStringLiteral(" view");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.entry);
        QFile::remove(m_pdf);
        m_documentNames.clear();
        Print(QLatin1String(row.entry));
        ASSERT_EQ(m_documentNames.size(), 1);
        EXPECT_EQ(m_documentNames.front(), row.documentName ? QLatin1String(row.documentName) : viewName);
        EXPECT_TRUE(m_fullPage);
        EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
        // The occlusion colours are pale.
        EXPECT_GT(WidestInk(Page(), 250), 10 * kDotsPerMm) << "the box is on the page";
        EXPECT_FALSE(m_window->statusBar()->currentMessage().contains(QStringLiteral("not available")));
    }
}

// The front print of a 60 mm box measures 60 mm, whatever the paper.
TEST_F(MainWindowPrintsTest, FrontPrintIsRealSizeOnA4AndLetter)
{
    OpenWithBox(60, 20, 20);
    for (QPageSize::PageSizeId size : { QPageSize::A4, QPageSize::Letter }) {
        SCOPED_TRACE(QPageSize::name(size).toStdString());
        m_pageSize = size;
        Print(QStringLiteral("Print model front view 1:1"));
        const QImage page = Page();
        ASSERT_FALSE(page.isNull());
        const QSizeF paper = QPageSize(size).size(QPageSize::Millimeter);
        EXPECT_NEAR(page.width() / kDotsPerMm, paper.width(), 0.5);
        EXPECT_NEAR(WidestInk(page) / kDotsPerMm, 60.0, 0.3);
    }
}

// A model wider than the paper overhangs both edges equally.
TEST_F(MainWindowPrintsTest, ModelLargerThanThePaperIsCentred)
{
    OpenWithBox(400, 20, 20);
    Print(QStringLiteral("Print model front view 1:1"));
    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    int first = 0, last = 0;
    InkSpan(page, page.height() / 2, first, last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, page.width() - 1);
    // The box's top and bottom edges lie equally far from the page's middle.
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (qGray(page.pixel(page.width() / 2, y)) < 200) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, page.height() / 2.0, 0.5 * kDotsPerMm);
}

// Three preview refreshes of the occlusion print leave the occlusion display as it was, shown or not.
TEST_F(MainWindowPrintsTest, OcclusionPrintLeavesTheOcclusionDisplay)
{
    OpenWithBox(40, 30, 1, true);
    for (bool shown : { false, true }) {
        SCOPED_TRACE(shown);
        SceneTest::Quietly(ParametersOf(Model()), [&](auto& s) { s.SetOcclusionShown(shown); });
        m_refreshes = 3;
        std::vector<bool> during;
        m_beforeRefresh = [&] { during.push_back(ParametersOf(Model()).GetParameters().occlusionShown); };
        Print(QStringLiteral("Print occlusion"));
        EXPECT_EQ(ParametersOf(Model()).GetParameters().occlusionShown, shown);
        EXPECT_EQ(during, std::vector<bool>(3, shown)) << "each refresh put it back";
        EXPECT_EQ(History().GetUndoCount(), 0);
    }
    // Top view above the middle, bottom view below it: ink on both sides of the middle line.
    const QImage page = Page();
    ASSERT_FALSE(page.isNull());
    const int middle = page.height() / 2;
    int above = 0, below = 0;
    for (int y = 0; y < page.height(); y += 4) {
        int first = 0, last = 0;
        InkSpan(page, y, first, last, 250);
        (y < middle ? above : below) += first >= 0 ? 1 : 0;
    }
    EXPECT_GT(above, 0);
    EXPECT_GT(below, 0);
}

// The view prints fill the page width: on the screen's background the picture reaches both edges;
// on white only the box is ink.
TEST_F(MainWindowPrintsTest, ViewPrintsFillThePageWidth)
{
    OpenWithBox(40, 30, 20);
    Print(QStringLiteral("Print view"));
    QImage page = Page();
    ASSERT_FALSE(page.isNull());
    const int row = page.height() / 2;
    EXPECT_LT(qGray(page.pixel(2, row)), 255);
    EXPECT_LT(qGray(page.pixel(page.width() - 3, row)), 255);

    Print(QStringLiteral("Print view (white background)"));
    page = Page();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(qGray(page.pixel(2, row)), 255);
    EXPECT_EQ(qGray(page.pixel(page.width() - 3, row)), 255);
    EXPECT_GT(WidestInk(page), 10 * kDotsPerMm);
}

} // namespace

namespace {

// Without a study the view print still gives its one page, blank.
TEST_F(MainWindowPrintsTest, PrintWithoutStudyIsOneBlankPage)
{
    OpenWindow();
    ASSERT_TRUE(ShowWindow());
    Print(QStringLiteral("Print view"));
    EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_EQ(WidestInk(Page(), 255), 0);
}

} // namespace

namespace {

// Runs a tool and gives its standard output.
QString ToolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The lines of the text without the empty ones, each with its trailing blanks dropped.
QStringList FilledLines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        while (line.endsWith(QLatin1Char(' ')) || line.endsWith(QLatin1Char('\f')))
            line.chop(1);
        while (line.startsWith(QLatin1Char('\f')) || line.startsWith(QLatin1Char(' ')))
            line.remove(0, 1);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// Tooth widths and heights, the arch lines, incisors for Tonn, PAR entries with the overjet missing
// and one free measurement.
class MeasurementsReportTest : public MainWindowPrintsTest {
protected:
    void SetUp() override
    {
        MainWindowPrintsTest::SetUp();
        OpenWithBox(40, 30, 20);
        Zelk::Geometry::Geometry& scene = Model();
        const std::pair<unsigned, float> widths[] = { { 0, 8 }, { 1, 6 }, { 8, 8 }, { 9, 6 }, { 16, 5 }, { 17, 6 },
            { 24, 5 }, { 25, 6 }, { 31, 10.5f } };
        for (const auto& [id, value] : widths)
            ZelkTest::Measure(scene, id, value);
        ZelkTest::Measure(scene, 76, 9.25f);
        for (const auto& [id, value] : std::vector<std::pair<unsigned, float>> {
                 { 32, 14.5f }, { 48, 46 }, { 49, 36 }, { 50, 35 }, { 51, 45 }, { 52, 18 }, { 53, 20 } })
            ZelkTest::Measure(scene, id, value);
        // An incomplete tooth measurement prints nothing.
        auto incomplete = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        MeasuringOf(scene).GetToothMeasurements()[33] = incomplete;
        MeasuringOf(scene).GetPARIndexAnalyse()->GetScores() = { 1, 0, 1, -1, -1, -1, 2, 3, -1, 2, 0, 1, 1 };
        auto gap = std::make_shared<Zelk::Measurements::PointToPointMeasurement>();
        gap->SetName(L"Gap");
        gap->GetPoints()[0].defined = gap->GetPoints()[1].defined = true;
        gap->GetPoints()[1].point.position = Point(3.25f, 0, 0);
        MeasuringOf(scene).GetMeasurements().push_back(gap);
        History().Clear();
    }

    // Prints through the menu's action in the language and gives the PDF's text as pdftotext reads it
    // with the options.
    QString PrintIn(const char* language, QStringList options)
    {
        QTranslator translator;
        if (!translator.load(
                ZelkTest::ProgramLanguageFile(language))) {
            ADD_FAILURE() << "no translation " << language;
            return QString();
        }
        QAction* action = m_window->GetAction(MainWindow::Action::PrintMeasurements);
        if (!action->isEnabled()) {
            ADD_FAILURE() << "Print measurements is disabled";
            return QString();
        }
        QCoreApplication::installTranslator(&translator);
        action->trigger();
        QCoreApplication::removeTranslator(&translator);
        options << m_pdf << QStringLiteral("-");
        return ToolOutput(QStringLiteral("pdftotext"), options);
    }
};

// In French, as the program's translation gives it: the measured rows and the analyses' lines are
// printed in the language (they were English in every language but the headings).
TEST_F(MeasurementsReportTest, PrintsTheRowsAndAnalysesInTheUsersLanguage)
{
    QTranslator french;
    ASSERT_TRUE(french.load(ZelkTest::ProgramDir() + QStringLiteral("/language/surgery_fr.qm")));
    QCoreApplication::installTranslator(&french);
    QAction* action = m_window->GetAction(MainWindow::Action::PrintMeasurements);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    QCoreApplication::removeTranslator(&french);
    const QStringList lines = FilledLines(
        ToolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), m_pdf, QStringLiteral("-") }));
    for (const char* line : { "Mesure 16 À 26: 46.00 mm.", "Tonn : 78.57 %, attendu : 74.00 %" })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join('\n').toStdString();
    for (const char* start : { "Indice de Bolton global :", "Indice PAR somme :" })
        EXPECT_FALSE(lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(QString::fromUtf8(start)))).isEmpty())
            << start << "\n" << lines.join('\n').toStdString();
    for (const char* english : { "Bolton entire index:", "Tonn Maxilla measured", "PARIndex sum:", "Measurement 16 TO 26" })
        EXPECT_TRUE(lines.filter(QString::fromUtf8(english)).isEmpty()) << english;
}

// An index whose teeth are not all measured says so in the user's language, instead of 0 % against a
// norm of 0 % (Bolton) or of 74 % (Tonn). Here the canines are missing for Bolton, and then every
// width is gone.
TEST_F(MeasurementsReportTest, AnIndexWhoseTeethAreNotAllMeasuredPrintsAsNotMeasured)
{
    struct Case {
        const char* language;
        bool widths;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        { "en", true, { "Bolton entire index: not measured", "Bolton partial index: not measured",
                          "Tonn: 78.57 %, expected: 74.00 %" } },
        { "en", false, { "Bolton entire index: not measured", "Bolton partial index: not measured", "Tonn: not measured" } },
        { "pl", false, { "Całkowity wskaźnik Boltona: nie zmierzono", "Częściowy wskaźnik Boltona: nie zmierzono",
                           "Tonn: nie zmierzono" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.widths ? " with the incisors" : " without widths"));
        if (!c.widths)
            MeasuringOf(Model()).GetToothMeasurements().clear();
        const QStringList lines = FilledLines(PrintIn(c.language, { QStringLiteral("-layout") }));
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << lines.join('\n').toStdString();
    }
}

// The analyses as a user finds them after measuring nothing, only the 28 tooth widths, and the widths
// with some of the arch measurements: whatever rests on a measurement not taken says so, in the
// user's language, instead of 0 mm or minus the expected value; a heading without rows is left out.
// Every width is 7 mm, so both incisor sums are 28 mm: Korkhaus expects 28 x 100 / 85 / 2 and 2 mm
// less, Popovich 28 / 2 + 11 and + 10, Pont 28 x 100 / 85 and 28 x 100 / 65.
TEST_F(MeasurementsReportTest, AnalysesWhoseMeasurementsAreNotTakenPrintAsNotMeasured)
{
    enum class Taken { Nothing, Widths, WidthsAndArches };
    struct Case {
        const char* language;
        Taken taken;
        std::vector<const char*> lines;
        std::vector<const char*> absent;
    };
    const Case cases[] = {
        { "en", Taken::Nothing,
            { "Lundstrom maxilla: not measured", "Lundstrom mandible: not measured", "Tonn: not measured",
                "Korkhaus: not measured", "Popovich: not measured", "Pont: not measured", "Anterio ratio: not measured",
                "PARIndex: not measured" },
            { "Mesio-distal teeth widths:", "Mesio-distal teeth heights:", "PARIndex sum:", "PARIndex overjet:",
                "Korkhaus maxilla expected:", " 0.00 mm", " 0.00 %" } },
        { "en", Taken::Widths,
            { "Mesio-distal teeth widths:", "Tooth 17: 7.00 mm.", "Lundstrom maxilla: not measured",
                "Lundstrom mandible: not measured", "Korkhaus maxilla expected: 16.47 mm, mandible expected: 14.47 mm",
                "Korkhaus maxilla and mandible deviation: not measured",
                "Popovich maxilla expected: 25.00 mm, left and right sides not measured",
                "Popovich mandible expected: 24.00 mm, left and right sides not measured",
                "Pont upper incisors sum: 28.00 mm, anterior width expected: 32.94 mm, posterior width expected: 43.08 mm",
                "Pont maxilla widths: not measured", "Pont mandible widths: not measured", "Anterio ratio: not measured",
                "PARIndex: not measured" },
            { "Mesio-distal teeth heights:", "Tooth 18:", " 0.00 mm", "-16.47", " 0.00 %" } },
        { "pl", Taken::Widths,
            { "Lundström szczęka: nie zmierzono", "Lundström żuchwa: nie zmierzono",
                "Korkhaus odchylenie szczęki i żuchwy: nie zmierzono",
                "Popovich szczęka oczekiwana: 25.00 mm, strona lewa i prawa niezmierzone",
                "Pont szerokości szczęki: nie zmierzono", "Pont szerokości żuchwy: nie zmierzono",
                "Wskaźnik przedni: nie zmierzono", "Wskaźnik PAR: nie zmierzono" },
            { "Wysokości", " 0.00 mm", " 0.00 %", "Wskaźnik PAR suma:" } },
        // The upper arch length, one width of each jaw, one Popovich side of each jaw and Lundstrom's S1
        // of the maxilla (15 mm against teeth 15 and 16).
        { "en", Taken::WidthsAndArches,
            { "Lundstrom maxilla S1: 1.00 mm, S2: not measured, S3: not measured, S4: not measured, S5: not measured, "
              "S6: not measured, discrepancy: not measured",
                "Lundstrom mandible: not measured",
                "Korkhaus maxilla deviation: 3.53 mm, mandible deviation: not measured",
                "Popovich maxilla expected: 25.00 mm, left side not measured, right side measured: 27.00 mm, right side deviation: 2.00 mm",
                "Popovich mandible expected: 24.00 mm, left side measured: 22.00 mm, left side deviation: -2.00 mm, right side not measured",
                "Pont maxilla anterior width deviation: 3.06 mm, posterior width not measured",
                "Pont mandible anterior width not measured, posterior width deviation: 1.92 mm",
                "Anterio ratio: not measured" },
            { " 0.00 mm", "-16.47", "-14.47" } },
        { "pl", Taken::WidthsAndArches,
            { "Lundström szczęka S1: 1.00 mm, S2: nie zmierzono, S3: nie zmierzono, S4: nie zmierzono, S5: nie zmierzono, "
              "S6: nie zmierzono, niedobór: nie zmierzono",
                "Korkhaus odchylenie szczęki: 3.53 mm, odchylenie żuchwy: nie zmierzono",
                "Popovich szczęka oczekiwana: 25.00 mm, strona lewa niezmierzona, strona prawa zmierzona: 27.00 mm, "
                "odchylenie strony prawej: 2.00 mm",
                "Popovich żuchwa oczekiwana: 24.00 mm, strona lewa zmierzona: 22.00 mm, odchylenie strony lewej: -2.00 mm, "
                "strona prawa niezmierzona",
                "Pont odchylenie szerokości przedniej szczęki: 3.06 mm, szerokość tylna niezmierzona",
                "Pont szerokość przednia żuchwy niezmierzona, odchylenie szerokości tylnej: 1.92 mm" },
            { " 0.00 mm" } },
        // Lundstrom's segments, partly measured, are listed with the Arabic comma like every other
        // line (pdftotext reads the line from the right: each segment's name before its comma).
        { "ar", Taken::WidthsAndArches, { "S1: 1", ":S2 ،", ":S6 ،" }, { "," } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " case " + std::to_string(static_cast<int>(c.taken)));
        Zelk::Geometry::Geometry& scene = Model();
        MeasuringOf(scene).GetToothMeasurements().clear();
        MeasuringOf(scene).GetPARIndexAnalyse()->GetScores().fill(-1);
        if (c.taken != Taken::Nothing)
            for (unsigned id = 0; id < 32; ++id)
                if (id % 8 != 7)
                    ZelkTest::Measure(scene, id, 7);
        if (c.taken == Taken::WidthsAndArches)
            for (const auto& [id, value] : std::vector<std::pair<unsigned, float>> {
                     { 53, 20 }, { 49, 36 }, { 51, 45 }, { 44, 27 }, { 46, 22 }, { 136, 15 } })
                ZelkTest::Measure(scene, id, value);
        // A long line wraps on the page: the text is read as one, every run of blanks one space.
        const QString text = PrintIn(c.language, {}).simplified();
        ASSERT_FALSE(text.isEmpty());
        for (const char* line : c.lines)
            EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line << "\n" << text.toStdString();
        for (const char* part : c.absent)
            EXPECT_FALSE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    }
}

// The print of a study before its save and after it was opened again, as the user prints it:
// what the load sets up (Lundstrom's segments from the teeth's contact points, the heights from
// their measurement points) gives what the study gave before. Two cases: both jaws segmented in
// the program, so the teeth hold no contact points, and only the 28 widths measured; and a
// laboratory's cut teeth with their widths and contact points.
TEST_F(MeasurementsReportTest, ASavedAndReopenedStudyPrintsAsBefore)
{
    std::vector<int> teeth;
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int tooth = 1; tooth <= 7; ++tooth)
            teeth.push_back(quadrant * 10 + tooth);
    const auto index = [](int fdi) { return (fdi / 10 - 1) * 8 + fdi % 10 - 1; };
    // The lines the user reads, without the file's name and the time of the print.
    const auto printed = [this](const char* language) {
        QStringList lines = FilledLines(PrintIn(language, { QStringLiteral("-layout") }));
        const QRegularExpression header(QStringLiteral("^(\\d{4}\\.\\d\\d\\.\\d\\d\\s+\\d\\d:\\d\\d:\\d\\d|\\S+\\.(vexa|qvr))$"));
        lines.erase(std::remove_if(lines.begin(), lines.end(), [&](const QString& line) { return header.match(line).hasMatch(); }),
            lines.end());
        return lines;
    };
    struct Case {
        const char* name;
        std::function<void()> open;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        { "segmented, the widths measured",
            [&] {
                auto* study = new Zelk::Studies::Study(true);
                Zelk::Geometry::Geometry& scene = *study->GetGeometry(0);
                AddBox(scene, 0, 60, 50, 10, 10);
                AddBox(scene, 0x10000, 60, 50, 10, -10);
                // Each tooth cut out on its jaw, its axis set from its contour as the segmentation
                // sets it.
                for (int fdi : teeth) {
                    const bool upper = fdi < 30;
                    const int type = (upper ? 0 : 0x10000) + fdi * 256;
                    AddBox(scene, type, 6, 6, 8, upper ? 9.0f : -9.0f);
                    ASSERT_TRUE(scene.SetToothAxisFromContour(index(fdi), Point(float(fdi % 10), 0, upper ? 9.0f : -9.0f),
                        Vector(0, 1, 0), type, nullptr));
                    ZelkTest::Measure(scene, unsigned(index(fdi)), 7);
                }
                m_window->SetCurrentStudy(study, 0);
                History().Clear();
                ASSERT_TRUE(ShowWindow());
            },
            { "Tooth 17: 7.00 mm.", "Lundstrom maxilla: not measured", "Lundstrom mandible: not measured",
                "Bolton entire index: 100.00 %, expected: 91.30 %, deviation: 8.70 %" } },
        { "a laboratory's teeth",
            [&] {
                const QString path = m_dir.FilePath(QStringLiteral("bite.qvr"));
                ModelFileFixtures::BiteCase bite;
                bite.teeth = teeth;
                ASSERT_TRUE(ModelFileFixtures::WriteLabModelFile(path, bite));
                m_dialogs.nextFile = path;
                m_window->GetLoadZELKFileAction()->trigger();
                ASSERT_TRUE(QTest::qWaitFor([this] { return m_window->GetStudy() != nullptr; }, 20000));
                ASSERT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join('\n').toStdString();
                ASSERT_TRUE(ShowWindow());
            },
            // The crowns stand a millimetre apart: a segment from contact to contact has the room
            // of three gaps beside its two teeth.
            { "Lundstrom maxilla S1: 3.5", "Lundstrom mandible S1: 3.5" } },
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        if (HasFatalFailure())
            return;
        const QStringList before = printed("en");
        for (const char* line : c.lines)
            EXPECT_FALSE(before.filter(QString::fromUtf8(line)).isEmpty()) << line << "\n" << before.join('\n').toStdString();
        ASSERT_TRUE(SaveCloseAndReopen(m_dir.FilePath(QStringLiteral("case%1.vexa").arg(++file))));
        EXPECT_EQ(printed("en").join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString());
        // A second language reads the same after the load.
        EXPECT_FALSE(printed("de").filter(QStringLiteral("Lundström Oberkiefer")).isEmpty());
    }
}

// One number format on the whole print, the user's locale's: the widths and the analyses alike
// ("6,65" beside "66.8375 %" in Polish before), read back from the PDF.
TEST_F(MeasurementsReportTest, EveryNumberIsInTheLocalesFormat)
{
    const QLocale before;
    const struct {
        const char* language;
        QLocale locale;
        QChar decimal;
        const char* line;
    } cases[] = {
        { "pl", QLocale(QLocale::Polish, QLocale::Poland), QLatin1Char(','), "Tonn: 78,57 %, oczekiwany: 74,00 %" },
        { "en", QLocale(QLocale::English, QLocale::UnitedKingdom), QLatin1Char('.'), "Tonn: 78.57 %, expected: 74.00 %" },
    };
    // A number with a fraction: not the date's three fields.
    const QRegularExpression number(QStringLiteral("(?<![\\d.,])-?\\d+([.,])\\d+(?![\\d.,])"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        QLocale::setDefault(c.locale);
        const QString text = PrintIn(c.language, { QStringLiteral("-layout") });
        QLocale::setDefault(before);
        int numbers = 0;
        for (auto match = number.globalMatch(text); match.hasNext(); ++numbers) {
            const QRegularExpressionMatch found = match.next();
            EXPECT_EQ(found.captured(1), QString(c.decimal)) << found.captured(0).toStdString();
        }
        EXPECT_GE(numbers, 30) << text.toStdString();
        EXPECT_TRUE(FilledLines(text).contains(QString::fromUtf8(c.line))) << c.line << "\n" << text.toStdString();
    }
}

TEST_F(MeasurementsReportTest, PrintsTheMeasuredLinesInTheirOrder)
{
    Zelk::Geometry::Geometry& scene = Model();
    const auto toothTable = MeasuringOf(scene).GetToothMeasurements();
    const std::size_t measurements = MeasuringOf(scene).GetMeasurements().size();
    QAction* action = m_window->GetAction(MainWindow::Action::PrintMeasurements);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ASSERT_EQ(m_documentNames, QStringList { QStringLiteral("Model measurements") });

    // The layout mode keeps a dash at a line's end where it is.
    QStringList lines = FilledLines(
        ToolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), m_pdf, QStringLiteral("-") }));
    ASSERT_GE(lines.size(), 3);
    // An unsaved study prints an empty first line; then the date and time of the print.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d\\s+\\d\\d:\\d\\d:\\d\\d$"))
                    .match(lines.front())
                    .hasMatch())
        << lines.front().toStdString();
    lines.removeFirst();
    // The page numbers at the feet of the pages.
    const QRegularExpression pageNumber(QStringLiteral("^\\d+$"));
    QStringList pageNumbers = lines.filter(pageNumber);
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                    [&](const QString& line) { return pageNumber.match(line).hasMatch(); }),
        lines.end());
    EXPECT_EQ(pageNumbers, (QStringList { QStringLiteral("1"), QStringLiteral("2") }));
    const QStringList expected = {
        QStringLiteral("Mesio-distal teeth widths:"),
        QStringLiteral("Tooth 11: 8.00 mm."),
        QStringLiteral("Tooth 12: 6.00 mm."),
        QStringLiteral("Tooth 21: 8.00 mm."),
        QStringLiteral("Tooth 22: 6.00 mm."),
        QStringLiteral("Tooth 31: 5.00 mm."),
        QStringLiteral("Tooth 32: 6.00 mm."),
        QStringLiteral("Tooth 41: 5.00 mm."),
        QStringLiteral("Tooth 42: 6.00 mm."),
        QStringLiteral("Tooth 48: 10.50 mm."),
        QStringLiteral("Mesio-distal teeth heights:"),
        QStringLiteral("Tooth 11: 9.25 mm."),
        QStringLiteral("Segment 15-16: 14.50 mm."),
        QStringLiteral("Measurement 16 TO 26: 46.00 mm."),
        QStringLiteral("Measurement 14 TO 24: 36.00 mm."),
        QStringLiteral("Measurement 36 TO 46: 45.00 mm."),
        QStringLiteral("Measurement 34 TO 44: 35.00 mm."),
        QStringLiteral("Measurement Lu: 20.00 mm."),
        QStringLiteral("Measurement Lu: 18.00 mm."),
    };
    ASSERT_GE(lines.size(), expected.size());
    EXPECT_EQ(lines.mid(0, expected.size()), expected);

    // The analyses in their fixed order, Tonn worked out by hand: 22 x 100 / 28, 22 x 100 / 74,
    // 74 x 28 / 100.
    QStringList analyses = lines.mid(expected.size());
    const QStringList tonn = {
        QStringLiteral("Tonn: 78.57 %, expected: 74.00 %"),
        QStringLiteral("Tonn Maxilla measured 28.00 mm, expected: 29.73 mm, deviation: -1.73 mm"),
        QStringLiteral("Tonn Mandible measured 22.00 mm, expected: 20.72 mm, deviation: 1.28 mm"),
    };
    const int tonnAt = analyses.indexOf(tonn.front());
    ASSERT_GE(tonnAt, 0);
    EXPECT_EQ(analyses.mid(tonnAt, 3), tonn);
    const char* const order[] = { "Bolton entire index:", "Bolton partial index:", "Lundstrom maxilla",
        "Lundstrom mandible", "Tonn:", "Korkhaus maxilla expected:", "Popovich maxilla expected:",
        "Pont upper incisors sum:", "Anterio ratio:", "PARIndex upper right segment:" };
    int last = -1;
    for (const char* start : order) {
        SCOPED_TRACE(start);
        int at = -1;
        for (int i = 0; i < analyses.size() && at < 0; ++i)
            if (analyses[i].startsWith(QLatin1String(start)))
                at = i;
        EXPECT_GT(at, last);
        last = at;
    }
    const QStringList par = {
        QStringLiteral("PARIndex upper right segment:-"),
        QStringLiteral("PARIndex upper anterior segment:-"),
        QStringLiteral("PARIndex upper left segment:-"),
        QStringLiteral("PARIndex lower right segment:-"),
        QStringLiteral("PARIndex lower anterior segment:-"),
        QStringLiteral("PARIndex lower left segment:-"),
        QStringLiteral("PARIndex right buccal occlusion:2"),
        QStringLiteral("PARIndex overjet:-"),
        QStringLiteral("PARIndex overbite:3"),
        QStringLiteral("PARIndex centerline:2"),
        QStringLiteral("PARIndex left buccal occlusion:2"),
        QStringLiteral("PARIndex sum:9"),
        QStringLiteral("3.25 mm. Gap"),
    };
    EXPECT_EQ(analyses.mid(last, par.size()), par) << analyses.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(analyses.size(), last + par.size());

    // Printing adds nothing to the study.
    EXPECT_EQ(MeasuringOf(scene).GetToothMeasurements(), toothTable);
    EXPECT_EQ(MeasuringOf(scene).GetMeasurements().size(), measurements);
    EXPECT_EQ(History().GetUndoCount(), 0);
}

// An unsaved study's report of nothing measured, and the PAR figures' form.
TEST(MeasurementsReportText, UnsavedStudyAndNumberFormats)
{
    Zelk::Studies::Study study(true);
    Zelk::Geometry::Geometry& scene = *study.GetGeometry(0);
    const QString text = MainWindow::BuildMeasurementsReport(scene, L"/cases/anna/case.zelk",
        QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    // Nothing measured: no heading of the tooth rows.
    EXPECT_TRUE(text.startsWith(QStringLiteral("case.zelk\n2026.03.04\t05:06:07\n\n\n\n\nBolton entire index: not measured\n")))
        << text.left(120).toStdString();
    EXPECT_TRUE(MainWindow::BuildMeasurementsReport(scene, L"", QDateTime::currentDateTime()).startsWith(QLatin1Char('\n')));
    EXPECT_EQ(QString::fromLatin1("%1").arg(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(MainWindow::FormatNonNegative(-1), QStringLiteral("-"));
    EXPECT_EQ(MainWindow::FormatNonNegative(0), QStringLiteral("0"));
    EXPECT_EQ(MainWindow::FormatNonNegative(12), QStringLiteral("12"));
}

// A picture fitted into a box keeps its aspect and is centred.
TEST(ReportDrawing, FitImageRect)
{
    const struct {
        int x, y, boxWidth, boxHeight, imageWidth, imageHeight;
        float factor;
        QRect expected;
    } cases[] = {
        { 0, 0, 100, 100, 200, 100, 1.0f, QRect(0, 25, 100, 50) },
        { 10, 20, 100, 100, 50, 100, 1.0f, QRect(35, 20, 50, 100) },
        { 0, 0, 100, 100, 100, 100, 0.5f, QRect(25, 25, 50, 50) },
        { 0, 0, 300, 100, 7, 3, 1.0f, QRect(33, 0, 233, 100) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainWindow::FitImageRect(c.x, c.y, c.boxWidth, c.boxHeight, c.imageWidth, c.imageHeight, c.factor),
            c.expected);
}

// Ink of a table drawn on white, black pen, no smoothing.
QImage DrawTableImage(std::vector<std::vector<QString>> rows)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 1));
    MainWindow::DrawReportTable(painter, 0, 0, 300, 300, std::move(rows), QString(), QString());
    painter.end();
    return image;
}

int DarkRowsNear(const QImage& image, int x, int y)
{
    int dark = 0;
    for (int row = y - 3; row <= y + 3; ++row)
        dark += image.valid(x, row) && qGray(image.pixel(x, row)) < 100 ? 1 : 0;
    return dark;
}

// Rules: the third horizontal rule is twice as thick; the columns follow the first row; a first row
// without cells gives no vertical rules; no rows draw nothing.
TEST(ReportDrawing, DrawReportTableRules)
{
    // Three rows of 300 / 6 = 50: the table from 150, rows 50 high.
    const QImage table = DrawTableImage({ { QString(), QString() }, { QString() }, { QString() } });
    EXPECT_EQ(DarkRowsNear(table, 75, 150), 1);
    EXPECT_EQ(DarkRowsNear(table, 75, 200), 1);
    EXPECT_EQ(DarkRowsNear(table, 75, 250), 2);
    // The first row's two columns: a rule in the middle.
    EXPECT_LT(qGray(table.pixel(150, 175)), 100);
    EXPECT_GT(qGray(table.pixel(75, 175)), 200);

    const QImage noCells = DrawTableImage({ {}, { QStringLiteral("x") } });
    EXPECT_GT(qGray(noCells.pixel(0, 250)), 200) << "no vertical rule";
    EXPECT_LT(qGray(noCells.pixel(100, 3 * 300 / 5)), 100) << "the horizontal rules are there";

    const QImage empty = DrawTableImage({});
    EXPECT_EQ(ZelkTest::CountInkOutside(empty, {}), 0);
}

} // namespace

namespace {

// The case sheet with a 50 mm box: the fields typed into the dialog, the file answered by the test.
class SixViewsPdfTest : public MainWindowPrintsTest {
protected:
    void SetUp() override
    {
        MainWindowPrintsTest::SetUp();
        OpenWithBox(50, 30, 20);
        m_dialogs.beforeAccept = [this](QDialog* dialog) {
            const QList<QLineEdit*> edits = dialog->findChildren<QLineEdit*>();
            ASSERT_EQ(edits.size(), 12);
            edits[2]->setText(QStringLiteral("Anna Kowalska"));
            edits[8]->setText(QStringLiteral("Dr Nowak"));
        };
    }
    // The action stands in no menu; the test triggers it as a shortcut would.
    void Generate(const QString& chosen)
    {
        m_dialogs.nextSaveFile = chosen;
        QAction* action = m_window->GetAction(MainWindow::Action::GeneratePDFwithSixViews);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }
    static QStringList Pictures(const QString& folder)
    {
        QStringList names = QDir(folder).entryList(QDir::Files);
        names.sort();
        return names;
    }
};

const QStringList kSheetPictures = { QStringLiteral("FrontView.jpg"), QStringLiteral("LeftBuccalView.jpg"),
    QStringLiteral("LeftView.jpg"), QStringLiteral("LowerJaw.jpg"), QStringLiteral("RearView.jpg"),
    QStringLiteral("RightBuccalView.jpg"), QStringLiteral("RightView.jpg"), QStringLiteral("UpperJaw.jpg") };

TEST_F(SixViewsPdfTest, SheetWithRealSizeViewsAndEightPictures)
{
    GeometryObject* box = dynamic_cast<GeometryObject*>(ItemsOf(Model()).GetObjects().front());
    ASSERT_NE(box, nullptr);
    const Color colour = box->GetObjectParameters().color;
    const QString pdf = m_dir.FilePath(QStringLiteral("case.pdf"));
    Generate(pdf);
    EXPECT_TRUE(m_dialogs.criticals.isEmpty()) << m_dialogs.criticals.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ZelkTest::PdfInfo(pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    EXPECT_EQ(Pictures(m_dir.FilePath(QStringLiteral("case"))), kSheetPictures);

    const QString text = ToolOutput(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), pdf, QStringLiteral("-") });
    for (const char* expected : { "PATIENT", "CASE", "Anna Kowalska", "Dr Nowak", "Clinic ID:", "Scan date:" })
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;

    // The front view in its cell (left column, 12 to 29 of 70 units down) is 50 mm wide.
    const QImage page = ZelkTest::PdfPageImage(pdf, 1);
    ASSERT_FALSE(page.isNull());
    const int row = page.height() * 41 / 140;
    int first = -1, last = -1;
    // Inside the cell's frame lines.
    for (int x = page.width() / 12; x < page.width() / 2 - page.width() / 12; ++x) {
        if (qGray(page.pixel(x, row)) < 230) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    ASSERT_GE(first, 0);
    EXPECT_NEAR((last - first + 1) / kDotsPerMm, 50.0, 0.3);

    // The models have their colours back and nothing joined the undo list.
    EXPECT_EQ(box->GetObjectParameters().color.r, colour.r);
    EXPECT_EQ(box->GetObjectParameters().color.g, colour.g);
    EXPECT_EQ(box->GetObjectParameters().color.b, colour.b);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 0);
}

// A name without ".pdf" keeps all its letters for the folder; the pictures stay out of the parent.
TEST_F(SixViewsPdfTest, NameWithoutPdfEndingNamesTheFolderWhole)
{
    Generate(m_dir.FilePath(QStringLiteral("case")));
    EXPECT_EQ(Pictures(m_dir.FilePath(QStringLiteral("case"))), QStringList())
        << "a file named case blocks a folder of that name";
    EXPECT_EQ(m_dialogs.warnings.size(), 1) << "and the user is told";
    Generate(m_dir.FilePath(QStringLiteral("sheet.PDF")));
    EXPECT_EQ(Pictures(m_dir.FilePath(QStringLiteral("sheet"))), kSheetPictures);
    EXPECT_FALSE(QFileInfo::exists(m_dir.FilePath(QStringLiteral("FrontView.jpg"))));
}

// Cancelled dialog or file: nothing written. An unwritable place is told.
TEST_F(SixViewsPdfTest, CancelledOrUnwritableWritesNothing)
{
    m_dialogs.acceptDialogs = false;
    Generate(m_dir.FilePath(QStringLiteral("a.pdf")));
    EXPECT_FALSE(QFileInfo::exists(m_dir.FilePath(QStringLiteral("a.pdf"))));
    m_dialogs.acceptDialogs = true;
    Generate(QString());
    EXPECT_TRUE(QDir(m_dir.Path()).entryList({ QStringLiteral("*.pdf") }, QDir::Files).isEmpty());
    Generate(QStringLiteral("/proc/no-such-folder/b.pdf"));
    EXPECT_EQ(m_dialogs.criticals.size(), 1);
}

} // namespace

namespace {

// An implant with a body of the given first radius, offset and height, and a tool layer at
// toolOffset (none when negative).
Zelk::Implants::Implant* AddImplant(Zelk::Geometry::Geometry& scene, const wchar_t* name, double radius = 2.0,
    double bodyOffset = 1.0, double bodyHeight = 10.0, double toolOffset = -1.0)
{
    auto* implant = new Zelk::Implants::Implant(&scene);
    Zelk::Implants::ImplantDefinition* definition = implant->GetDefinition();
    definition->producer = L"Acme";
    definition->line = L"Straight";
    Zelk::Implants::ImplantLayer* body = definition->GetLayer(0);
    body->SetHeightVector({ bodyHeight * 0.4, bodyHeight * 0.6 });
    body->SetRadiusVector({ radius, radius, radius * 0.8 });
    body->offset = bodyOffset;
    Zelk::Implants::ImplantLayer* tool = definition->GetLayer(2);
    if (toolOffset >= 0) {
        tool->SetHeightVector({ 4.0 });
        tool->SetRadiusVector({ 1.5, 1.5 });
        tool->offset = toolOffset;
    } else {
        tool->SetNumberOfSegments(0);
    }
    implant->GetImplantParameters().name = name;
    implant->Generate();
    ItemsOf(scene).AddImplant(
        implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<Zelk::Implants::Implant*>(item); });
    return implant;
}

// The words of one page, joined by blanks in reading order.
QString PageText(const std::vector<ZelkTest::PdfWord>& words, int page)
{
    QStringList texts;
    for (const ZelkTest::PdfWord& word : words)
        if (word.page == page)
            texts << word.text;
    return texts.join(QLatin1Char(' '));
}

// A case of three implants, the second hidden, and two pictures; the dialog is answered with a
// name, a reference and the first implant ticked for the upper jaw.
class DrillGuideReportTest : public MainWindowPrintsTest {
protected:
    void SetUp() override
    {
        MainWindowPrintsTest::SetUp();
        OpenWithBox(40, 30, 20);
        Zelk::Geometry::Geometry& scene = Model();
        AddImplant(scene, L"first");
        AddImplant(scene, L"second")->SetVisible(false, nullptr);
        AddImplant(scene, L"third");
        for (const wchar_t* name : { L"smile", L"profile" }) {
            QImage photo(120, 80, QImage::Format_RGB32);
            photo.fill(QColor(40, 40, 40));
            auto* picture = new Zelk::Images::InternalImage;
            ASSERT_TRUE(picture->LoadFromImage(photo, name, L"", false, false));
            RecordsOf(scene).AddInternalImage(picture, nullptr, false);
        }
        History().Clear();
        const auto preview = m_dialogs.beforeAccept;
        m_dialogs.beforeAccept = [this, preview](QDialog* dialog) {
            auto* guide = qobject_cast<Zelk::Components::DrillGuideDialog*>(dialog);
            if (!guide) {
                preview(dialog);
                return;
            }
            QTest::keyClicks(guide->GetPatientNameEdit(), QStringLiteral("Anna Nowak"));
            QTest::keyClicks(guide->GetPatientInfoEdit(), QStringLiteral("upper left"));
            guide->GetConfirmation()->click();
            guide->GetImplantsList()->item(0)->setCheckState(Qt::Checked);
            ++m_guideDialogs;
        };
    }
    int m_guideDialogs = 0;
};

TEST_F(DrillGuideReportTest, PrintsCoverOverviewImplantAndPicturePagesAndLeavesTheCase)
{
    Zelk::Geometry::Geometry& scene = Model();
    SceneTest::ArrangeSelectedImplant(scene, 2);
    const bool zones = ParametersOf(scene).GetParameters().safetyZonesShown;
    const float alpha = ItemsOf(scene).GetObjects().front()->GetMoveableParameters().color.a;
    Print(QStringLiteral("Print drill guide report"));
    ASSERT_EQ(m_guideDialogs, 1);
    ASSERT_EQ(m_documentNames, QStringList { QStringLiteral("Drill guide report") });

    EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))));
    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(m_pdf);
    const QString cover = PageText(words, 1);
    for (const char* text : { "DRILLING PROTOCOL", "Client name : Anna Nowak", "Client reference : upper left",
             "Page 1 / 6" })
        EXPECT_TRUE(cover.contains(QLatin1String(text))) << text << " in " << cover.toStdString();
    EXPECT_TRUE(PageText(words, 2).contains(QStringLiteral("General overview of case")));
    EXPECT_TRUE(PageText(words, 2).contains(QStringLiteral("Page 2 / 6")));
    // Without a volume there is no panoramic layout: the implant pages stay empty but count.
    EXPECT_TRUE(PageText(words, 3).isEmpty()) << PageText(words, 3).toStdString();
    EXPECT_TRUE(PageText(words, 4).isEmpty());
    EXPECT_TRUE(PageText(words, 5).contains(QStringLiteral("smile")));
    EXPECT_TRUE(PageText(words, 5).contains(QStringLiteral("Page 5 / 6")));
    EXPECT_TRUE(PageText(words, 6).contains(QStringLiteral("profile")));
    EXPECT_TRUE(PageText(words, 6).contains(QStringLiteral("Page 6 / 6")));
    // The overview shows the case: ink in the views' band of page 2.
    const QImage overview = ZelkTest::PdfPageImage(m_pdf, 2);
    ASSERT_FALSE(overview.isNull());
    int inked = 0;
    for (int y = overview.height() / 4; y < overview.height() * 3 / 4; y += 8) {
        int first = 0, last = 0;
        InkSpan(overview, y, first, last);
        inked += first >= 0 ? 1 : 0;
    }
    EXPECT_GT(inked, 10);

    // The case is as it was.
    EXPECT_EQ(ParametersOf(scene).GetParameters().selectedImplant, 2);
    EXPECT_EQ(ParametersOf(scene).GetParameters().safetyZonesShown, zones);
    EXPECT_EQ(ItemsOf(scene).GetObjects().front()->GetMoveableParameters().color.a, alpha);
    EXPECT_EQ(History().GetUndoCount(), 0);
    EXPECT_EQ(History().GetRedoCount(), 0);
    EXPECT_EQ(m_window->GetCurrentLayout(), m_window->GetLayout(MainWindow::SixView)) << "no volume, no switch";
}

// The cover's date is written as the user's language writes dates, not in English.
TEST_F(DrillGuideReportTest, TheCoversDateIsInTheUsersLanguage)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    Print(QStringLiteral("Print drill guide report"));
    QLocale::setDefault(before);
    ASSERT_EQ(m_guideDialogs, 1);
    const QString cover = PageText(ZelkTest::PdfWords(m_pdf), 1);
    const QDate today = QDate::currentDate();
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    EXPECT_TRUE(cover.contains(QStringLiteral("Creation date : ")));
    EXPECT_TRUE(cover.contains(QString::number(today.year()))) << cover.toStdString();
    EXPECT_TRUE(cover.contains(polish.monthName(today.month(), QLocale::LongFormat))
        || cover.contains(polish.standaloneMonthName(today.month(), QLocale::LongFormat)))
        << cover.toStdString();
    EXPECT_FALSE(cover.contains(QLocale::c().dayName(today.dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ')))
        << "an English day: " << cover.toStdString();
}

// The overview's lower views end above the disclaimer at the page's foot: within the disclaimer's
// lines there is no ink but its words.
TEST_F(DrillGuideReportTest, TheOverviewsLowerViewsStayAboveTheDisclaimer)
{
    Print(QStringLiteral("Print drill guide report"));
    const QImage page = ZelkTest::PdfPageImage(m_pdf, 2);
    ASSERT_FALSE(page.isNull());
    QRect disclaimer;
    std::vector<QRect> words;
    bool inside = false;
    for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf)) {
        if (word.page != 2)
            continue;
        inside = inside || (word.text == QStringLiteral("This") && word.yMin > page.height() / 2);
        if (!inside)
            continue;
        if (word.text == QStringLiteral("Page"))
            break;
        const QRect box(QPoint(int(word.xMin), int(word.yMin)), QPoint(int(word.xMax), int(word.yMax)));
        disclaimer |= box;
        words.push_back(box.adjusted(-8, -8, 8, 8));
    }
    ASSERT_FALSE(disclaimer.isEmpty());
    EXPECT_TRUE(words.size() > 50u) << words.size() << " words";
    const QImage lines = page.copy(disclaimer);
    for (QRect& box : words)
        box.translate(-disclaimer.topLeft());
    QPoint first;
    EXPECT_EQ(ZelkTest::CountInkOutside(lines, words, &first), 0)
        << "ink at " << first.x() + disclaimer.left() << ", " << first.y() + disclaimer.top() << " of the page";
}

// Every text of the report is drawn in the one report colour: the colour set before each text
// block of the page contents, read from the uncompressed file.
TEST_F(DrillGuideReportTest, EveryTextIsInTheReportColour)
{
    Print(QStringLiteral("Print drill guide report"));
    const QString plain = m_dir.FilePath(QStringLiteral("plain.pdf"));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"),
        { QStringLiteral("--qdf"), QStringLiteral("--object-streams=disable"), m_pdf, plain });
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    ASSERT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardError().toStdString();
    QFile file(plain);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString contents = QString::fromLatin1(file.readAll());
    // Qt sets a fill colour as "r g b scn" in its own colour space, or "r g b rg".
    const QRegularExpression fill(QStringLiteral("([0-9.]+) ([0-9.]+) ([0-9.]+) (?:rg|scn)\\b"));
    const QRegularExpression textBlock(QStringLiteral("\\bBT\\b"));
    int blocks = 0;
    for (auto it = textBlock.globalMatch(contents); it.hasNext();) {
        const int at = it.next().capturedStart();
        QRegularExpressionMatch colour;
        contents.lastIndexOf(fill, at, &colour);
        ASSERT_TRUE(colour.hasMatch()) << contents.mid(std::max(0, at - 300), 400).toStdString();
        EXPECT_EQ(qRound(colour.captured(1).toDouble() * 255), 71);
        EXPECT_EQ(qRound(colour.captured(2).toDouble() * 255), 72);
        EXPECT_EQ(qRound(colour.captured(3).toDouble() * 255), 88);
        ++blocks;
    }
    EXPECT_GT(blocks, 10);
}

// The data lines: the body's diameter and height, and the tool's values from its own layer, never
// a negative height to stopper, or the scene's insert values without a tool layer of segments.
TEST(DrillGuideImplantLines, ToolValueCases)
{
    const Zelk::Geometry::OwnedScene sceneOwner = Zelk::Geometry::MakeScene();
    Zelk::Geometry::Geometry& scene = *sceneOwner;
    const struct {
        double radius, bodyOffset, bodyHeight, toolOffset;
        const char* diameter;
        const char* height;
        const char* tool;
        const char* stopper;
    } cases[] = {
        { 2.05, 1.0, 10.0, -1.0, "4.10", "10.00", "3.20", "6.50" },
        { 2.0, 1.0, 10.0, 12.0, "4.00", "10.00", "3.00", "0.00" },
        { 2.0, 1.0, 10.0, 8.0, "4.00", "10.00", "3.00", "3.00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolOffset);
        Zelk::Implants::Implant* implant = AddImplant(scene, L"probe", c.radius, c.bodyOffset, c.bodyHeight, c.toolOffset);
        const QStringList lines = MainWindow::DrillGuideImplantLines(*implant, 3.2f, 6.5f);
        EXPECT_EQ(lines, (QStringList { QStringLiteral("Producer : Acme"), QStringLiteral("Line : Straight"),
                             QStringLiteral("Implant : probe"), QStringLiteral("Implant diameter : %1").arg(c.diameter),
                             QStringLiteral("Implant height : %1").arg(c.height),
                             QStringLiteral("Tool diameter : %1").arg(c.tool),
                             QStringLiteral("Height to stopper : %1").arg(c.stopper) }));
    }
}

} // namespace

namespace {

// Two jaws, the upper one moved by a known translation, with the reference points 11 on it and 41
// on the lower jaw; the form is answered with the journal number, the name and the upper jaw
// ticked as after treatment.
class SurgicalGuideReportTest : public MainWindowPrintsTest {
protected:
    void SetUp() override
    {
        MainWindowPrintsTest::SetUp();
        OpenWithBox(40, 30, 20, true);
        Zelk::Geometry::Geometry& scene = Model();
        m_upper = static_cast<GeometryObject*>(ItemsOf(scene).GetObjects().at(0));
        m_lower = static_cast<GeometryObject*>(ItemsOf(scene).GetObjects().at(1));
        m_upper->GetObjectParameters().lowerJaw = false;
        m_lower->GetObjectParameters().lowerJaw = true;
        Zelk::Math::Matrix moved;
        moved.Translate(0.5f, -1.0f, 2.0f);
        m_upper->SetMatrix(moved);
        AddPoint(L"11", 1, Point(1, 2, 3));
        AddPoint(L"41", 0x10001, Point(0, 0, 0));
        History().Clear();
        const auto preview = m_dialogs.beforeAccept;
        m_dialogs.beforeAccept = [this, preview](QDialog* dialog) {
            auto* form = qobject_cast<Zelk::Components::SurgicalGuideDialog*>(dialog);
            if (!form) {
                preview(dialog);
                return;
            }
            ++m_forms;
            QTest::keyClicks(form->GetJournalNumberEdit(), m_journal);
            QTest::keyClicks(form->GetPatientNameEdit(), m_name);
            if (m_tickAfter)
                form->GetAfterList()->item(0)->setCheckState(Qt::Checked);
        };
    }
    void AddPoint(const wchar_t* name, int type, const Point& at)
    {
        auto point = std::make_shared<Zelk::Measurements::ReferencePointMeasurement>();
        point->SetName(name);
        point->GetPoints()[0].defined = true;
        point->GetPoints()[0].point.position = at;
        point->GetPoints()[0].point.objectType = type;
        MeasuringOf(Model()).GetMeasurements().push_back(point);
    }
    // The numbers of a page from top to bottom, left to right.
    QStringList Numbers(int page) const
    {
        std::vector<ZelkTest::PdfWord> words;
        const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        for (const ZelkTest::PdfWord& word : ZelkTest::PdfWords(m_pdf))
            if (word.page == page && number.match(word.text).hasMatch())
                words.push_back(word);
        std::sort(words.begin(), words.end(), [](const ZelkTest::PdfWord& a, const ZelkTest::PdfWord& b) {
            return std::make_pair(qRound(a.CentreY()), a.CentreX()) < std::make_pair(qRound(b.CentreY()), b.CentreX());
        });
        QStringList texts;
        for (const ZelkTest::PdfWord& word : words)
            texts << word.text;
        return texts;
    }
    GeometryObject* m_upper = nullptr;
    GeometryObject* m_lower = nullptr;
    QString m_journal = QStringLiteral("J-17");
    QString m_name = QStringLiteral("Anna");
    bool m_tickAfter = true;
    int m_forms = 0;
};

TEST_F(SurgicalGuideReportTest, PrintsTwelvePagesWithTheTablesAndLeavesTheCase)
{
    Zelk::Geometry::Geometry& scene = Model();
    const int rotation = ArticulatorOf(scene).GetArticulator().rotateAround;
    Print(QStringLiteral("Print surgical guide report"));
    ASSERT_EQ(m_forms, 1);
    ASSERT_EQ(m_documentNames, QStringList { QStringLiteral("Surgical guide report") });
    EXPECT_TRUE(ZelkTest::PdfInfo(m_pdf).contains(QRegularExpression(QStringLiteral("Pages:\\s+12\\n"))));
    QProcess qpdf;
    qpdf.start(QStringLiteral("qpdf"), { QStringLiteral("--check"), m_pdf });
    ASSERT_TRUE(qpdf.waitForFinished(60000));
    EXPECT_EQ(qpdf.exitCode(), 0) << qpdf.readAllStandardOutput().toStdString();

    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(m_pdf);
    for (int page = 1; page <= 10; ++page)
        EXPECT_EQ(PageText(words, page), QStringLiteral("J-17 - Anna")) << page;
    // Page 3 draws the upper jaw after treatment, then the lower jaw after treatment, which nothing
    // is marked as: ink in the upper half only.
    const QImage jaws = ZelkTest::PdfPageImage(m_pdf, 3);
    ASSERT_FALSE(jaws.isNull());
    EXPECT_GT(WidestInk(jaws.copy(0, 0, jaws.width(), jaws.height() / 2)), 10 * kDotsPerMm);
    EXPECT_EQ(WidestInk(jaws.copy(0, jaws.height() / 2, jaws.width(), jaws.height() / 2)), 0);
    EXPECT_TRUE(PageText(words, 11).contains(QStringLiteral("Patient name: Anna")));
    EXPECT_TRUE(PageText(words, 12).contains(QStringLiteral("Journal number: J-17")));
    // The point 11 moved by (0.5, -1, 2) from (1, 2, 3): changes vertical 2, sagittal 1,
    // transverse -0.5; positions vertical 5, sagittal -1, transverse -1.5. The point 41 stays at
    // the origin in both lower rows.
    EXPECT_EQ(Numbers(11), (QStringList { "2.00", "0.00", "0.00", "1.00", "0.00", "0.00", "-0.50", "0.00", "0.00" }));
    EXPECT_EQ(Numbers(12), (QStringList { "5.00", "0.00", "0.00", "-1.00", "0.00", "0.00", "-1.50", "0.00", "0.00" }));

    // The marking is the one undo step; the painter left visibility, marks and rotation alone.
    EXPECT_EQ(History().GetUndoCount(), 1);
    EXPECT_TRUE(m_upper->GetObjectParameters().afterTreatment);
    EXPECT_TRUE(m_upper->GetObjectParameters().beforeTreatment);
    EXPECT_FALSE(m_upper->GetObjectParameters().lowerJaw);
    EXPECT_TRUE(m_lower->GetObjectParameters().lowerJaw);
    EXPECT_TRUE(m_upper->IsVisible());
    EXPECT_TRUE(m_lower->IsVisible());
    EXPECT_EQ(ArticulatorOf(scene).GetArticulator().rotateAround, rotation);
    Trigger(MainWindow::Action::Undo);
    EXPECT_FALSE(m_upper->GetObjectParameters().afterTreatment);
}

// Empty inputs give the label " - "; an unchanged form files no step; a cancelled one prints nothing.
TEST_F(SurgicalGuideReportTest, EmptyInputsUnchangedOrCancelledForm)
{
    m_journal.clear();
    m_name.clear();
    m_tickAfter = false;
    Print(QStringLiteral("Print surgical guide report"));
    EXPECT_EQ(PageText(ZelkTest::PdfWords(m_pdf), 1), QStringLiteral("-"));
    EXPECT_EQ(History().GetUndoCount(), 0);

    m_documentNames.clear();
    m_dialogs.acceptDialogs = false;
    Print(QStringLiteral("Print surgical guide report"));
    EXPECT_EQ(m_forms, 2);
    EXPECT_TRUE(m_documentNames.isEmpty());
    EXPECT_EQ(History().GetUndoCount(), 0);
}

} // namespace
