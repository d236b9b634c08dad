/*
 * Checks the text and formats that ReportWriter puts into a QTextEdit, the PDF it prints from
 * them, the file format PictureSaver picks from a name, and the folders and addresses
 * QerdanPlatform returns or opens. ReportWriter writes to one current box set through a static
 * call, so the fixture sets that box before its tests run and clears it afterwards. Runs flattens
 * the box's document into formatted pieces for comparison by index. The printing test reads its
 * PDF back as words with positions, and the desktop test catches opened addresses in a QObject, so
 * no outside program starts.
 */
#include "programs/Qerdan/PictureSaver.h"
#include "programs/Qerdan/QerdanPlatform.h"
#include "programs/Qerdan/ReportWriter.h"

#include "support/PdfProbe.h"
#include "support/TempDir.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextEdit>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using Qerdan::ReportWriter;

struct TextRun {
    QString text;
    bool bold;
    QString family;
};

// Walks the paragraphs in order and copies each text fragment. A fragment ends where the character
// format changes or the paragraph ends, and an empty paragraph adds nothing, so an index into the
// result counts format changes, not lines.
std::vector<TextRun> Runs(const QTextEdit& box)
{
    std::vector<TextRun> runs;
    for (QTextBlock block = box.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            runs.push_back({ it.fragment().text(), it.fragment().charFormat().fontWeight() >= QFont::Bold,
                it.fragment().charFormat().fontFamily() });
    return runs;
}

// The current box and the default locale are shared by the whole process, so tests that write to a
// report set both here.
class ReportWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The C locale gives a point for decimals and no thousands separator, whatever the
        // machine's own settings are.
        QLocale::setDefault(QLocale::c());
        ReportWriter::SetCurrentBox(&m_box);
    }
    // Runs before m_box is destroyed, so the writer is not left holding a pointer to a dead
    // widget.
    void TearDown() override { ReportWriter::SetCurrentBox(nullptr); }
    QTextEdit m_box;
};

TEST_F(ReportWriterTest, ValueLines)
{
    ASSERT_TRUE(ReportWriter::ReportValore(QStringLiteral("  I.B. Distance"), 12.345, QStringLiteral("mm"), 0));
    ASSERT_TRUE(ReportWriter::ReportValore(QString(), QStringLiteral("2/11.3/2/"), QStringLiteral(" g"), 0));
    ASSERT_TRUE(ReportWriter::ReportValore(QStringLiteral("M"), 1234.25, QStringLiteral(" gmm"),
        ReportWriter::kMomentClockwise));
    // The first line gives runs 0 and 1, the second only run 2 because its label is empty, and the
    // third gives label, value and arrow as runs 3, 4 and 5.
    const std::vector<TextRun> runs = Runs(m_box);
    ASSERT_GE(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, QStringLiteral("  I.B. Distance: "));
    EXPECT_TRUE(runs[0].bold);
    // One decimal is kept and the unit is appended as given: 12.345 becomes 12.3, with no space
    // because the unit has none.
    EXPECT_EQ(runs[1].text, QStringLiteral("12.3mm"));
    EXPECT_FALSE(runs[1].bold);
    EXPECT_EQ(runs[2].text, QStringLiteral("2/11.3/2/ g")); // a text passes unchanged, no colon
    EXPECT_EQ(runs[4].text, QStringLiteral("1234.2 gmm")); // halves to even
    EXPECT_EQ(runs[5].text, QString(QChar(0x21BB)));
    EXPECT_EQ(runs[5].family, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(m_box.document()->blockCount(), 4); // three lines, each ended
    // FormatValue follows the default locale: 12345.67 is rounded to one decimal and grouped by
    // the US rules. The C locale is put back since the default outlives this test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ReportWriter::FormatValue(12345.67), QStringLiteral("12,345.7"));
    QLocale::setDefault(QLocale::c());
}

TEST_F(ReportWriterTest, ArrowsHaveTheirMeaning)
{
    const QString up = ReportWriter::Glyph(ReportWriter::kActivationUp);
    const QString down = ReportWriter::Glyph(ReportWriter::kActivationDown);
    EXPECT_EQ(up, QString(QChar(0x21E7)));
    EXPECT_EQ(down, QString(QChar(0x21E9)));
    EXPECT_EQ(ReportWriter::Glyph(ReportWriter::kMomentClockwise), QString(QChar(0x21BB)));
    EXPECT_EQ(ReportWriter::Glyph(ReportWriter::kMomentAnticlockwise), QString(QChar(0x21BA)));
    // A code without a glyph gives an empty string, which is why a value line written with 0
    // carries no arrow.
    EXPECT_TRUE(ReportWriter::Glyph(0).isEmpty());
    EXPECT_TRUE(ReportWriter::Glyph(9).isEmpty());
    // The font the report names has them.
    EXPECT_TRUE(QFontMetrics(QFont(QStringLiteral("DejaVu Sans"))).inFontUcs4(0x21BB));
}

TEST_F(ReportWriterTest, HeadingStyles)
{
    ReportWriter::ReportTitolo(3, QStringLiteral("Analysis"), true);
    // With false as the last argument the line stays open, so "blue" joins "kept" in the second
    // paragraph as a separate fragment.
    ReportWriter::ReportTitolo(5, QStringLiteral("kept"), false);
    ReportWriter::ReportTitolo(1, QStringLiteral("blue"), true);
    QTextBlock block = m_box.document()->begin();
    const QTextCharFormat heading = block.begin().fragment().charFormat();
    EXPECT_TRUE(heading.fontUnderline());
    EXPECT_DOUBLE_EQ(heading.fontPointSize(), 12);
    block = block.next();
    auto it = block.begin();
    EXPECT_EQ(it.fragment().text(), QStringLiteral("kept"));
    EXPECT_TRUE(it.fragment().charFormat().fontUnderline()); // style 5 keeps the last format
    ++it;
    EXPECT_EQ(it.fragment().charFormat().foreground().color(), QColor(0, 0, 255));
    // With no current box the call reports false and has nowhere to write.
    ReportWriter::SetCurrentBox(nullptr);
    EXPECT_FALSE(ReportWriter::ReportTitolo(0, QStringLiteral("nowhere"), true));
}

TEST_F(ReportWriterTest, PrintsPageByPageIntoTheRectangle)
{
    ZelkTest::TempDir dir;
    // 38 lines of 8 points fill three pages of a 60 mm rectangle at any usual line spacing.
    for (int i = 1; i <= 38; ++i)
        ReportWriter::ReportTitolo(0, QStringLiteral("Line%1").arg(i, 2, 10, QLatin1Char('0')), true);
    // Output format, file name and page layout are set before the painter starts on the printer,
    // because a print job takes them when it begins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.FilePath(QStringLiteral("report.pdf")));
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(5, 7, 5, 7), QPageLayout::Millimeter);
    const QPointF margins = Qerdan::QerdanPlatform::PrinterMarginArea(printer);
    EXPECT_NEAR(margins.x(), 5, 0.01);
    EXPECT_NEAR(margins.y(), 7, 0.01);
    QPainter painter(&printer);
    // The rectangle is in millimetres: left 30, top 40, width 120, height 60. Its height is about
    // 170 points, so anything from 13 to 18 lines a page spreads 38 lines over three pages.
    const int pages = ReportWriter::StampaReport(painter, printer, m_box, QRectF(30, 40, 120, 60), true);
    EXPECT_EQ(pages, 3);
    const QString info = ZelkTest::PdfInfo(dir.FilePath(QStringLiteral("report.pdf")));
    EXPECT_TRUE(info.contains(QRegExp(QStringLiteral("Pages:\\s+3\\b")))) << qPrintable(info);
    const std::vector<ZelkTest::PdfWord> words = ZelkTest::PdfWords(dir.FilePath(QStringLiteral("report.pdf")));
    QStringList lines;
    for (const auto& word : words)
        lines << word.text;
    QStringList expected;
    for (int i = 1; i <= 38; ++i)
        expected << QStringLiteral("Line%1").arg(i, 2, 10, QLatin1Char('0'));
    // Comparing the whole ordered list shows that no line is lost, repeated or swapped at a page
    // break. The names hold no spaces, so a printed line is read back as one word.
    EXPECT_EQ(lines, expected);
    // The word positions are taken as 600 units to the inch, about 23.6 to the millimetre, so the
    // left edge at 30 mm lies near unit 709.
    const double unitsPerMm = 600.0 / 25.4;
    for (const auto& word : words) {
        EXPECT_NEAR(word.xMin / unitsPerMm, 30.0, 1.0) << qPrintable(word.text);
        EXPECT_GE(word.yMin / unitsPerMm, 40.0 - 0.5) << qPrintable(word.text);
        EXPECT_LE(word.yMax / unitsPerMm, 100.0 + 0.5) << qPrintable(word.text);
    }
    ASSERT_FALSE(words.empty());
    EXPECT_LT(words.front().yMin / unitsPerMm, 43.0); // the block starts at the top of the rectangle
}

TEST(PictureSaverTest, WritersByExtension)
{
    ZelkTest::TempDir dir;
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(QColor(10, 120, 200));
    struct Case {
        const char* name;
        bool written;
        const char* format;
    };
    const Case cases[] = {
        { "photo.JPEG", true, "jpeg" },
        { "photo.jpg", true, "jpeg" },
        { "photo.png", true, "png" },
        { "photo.xyz", false, "" },
        { "pictures.old/photo", false, "" },
    };
    // The folder has to exist, so that the last case fails for want of an extension and not for
    // want of a folder. The dot in the folder's name must not count as one.
    QDir().mkpath(dir.FilePath(QStringLiteral("pictures.old")));
    for (const Case& c : cases) {
        const QString path = dir.FilePath(QString::fromLatin1(c.name));
        QString error;
        EXPECT_EQ(Qerdan::PictureSaver::PictureBoxToFile(picture, path, 90, &error), c.written) << c.name;
        // A refused format must leave no file behind, and its error text must name the path.
        EXPECT_EQ(QFile::exists(path), c.written) << c.name;
        if (c.written)
            EXPECT_EQ(QImageReader(path).format(), QByteArray(c.format)) << c.name;
        else
            EXPECT_TRUE(error.contains(path)) << c.name;
    }
    // A backslash separates folders as a slash does, so the dot here belongs to the folder "a.b"
    // and the file "c" has no extension.
    EXPECT_TRUE(Qerdan::PictureSaver::GetExtension(QStringLiteral("a.b\\c")).isEmpty());
    // Codes 0 and 21 both get the general text, while 13 has a text of its own.
    EXPECT_EQ(Qerdan::PictureSaver::GdiErrorString(0), QStringLiteral("Unknown GDI+ Error"));
    EXPECT_EQ(Qerdan::PictureSaver::GdiErrorString(21), QStringLiteral("Unknown GDI+ Error"));
    EXPECT_EQ(Qerdan::PictureSaver::GdiErrorString(13), QStringLiteral("Unknown Image Format"));
    QByteArray bytes;
    QString error;
    // A null image cannot be encoded: the call returns false and the buffer stays empty.
    EXPECT_FALSE(Qerdan::PictureSaver::EncodeJpeg(QImage(), 90, bytes, error));
    EXPECT_TRUE(bytes.isEmpty());
}

// Records the addresses the program asks the desktop to open.
class OpenedUrls : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Has to be a slot, because QDesktopServices finds the handler by its name, "Open", through
    // the meta-object.
    void Open(const QUrl& url) { urls << url; }
};

TEST(QerdanPlatformTest, FoldersAndOpening)
{
    const QString documents = Qerdan::QerdanPlatform::GetSpecialFolder(Qerdan::QerdanPlatform::kDocuments);
    // The closing slash lets a caller append a file name directly. An unknown folder number gives
    // an empty string, not a lone slash.
    EXPECT_TRUE(documents.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(Qerdan::QerdanPlatform::GetSpecialFolder(Qerdan::QerdanPlatform::kDesktop).endsWith(QLatin1Char('/')));
    EXPECT_TRUE(Qerdan::QerdanPlatform::GetSpecialFolder(77).isEmpty());

    OpenedUrls opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "Open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &opened, "Open");
    EXPECT_TRUE(Qerdan::QerdanPlatform::ShellEx(QStringLiteral("/tmp/notes.html")));
    Qerdan::QerdanPlatform::ApreFIleCOnProgrammaAssociato(QStringLiteral("https://example.org/_release_notes.html"));
    // URL handlers belong to the whole process, so both are removed before the recorder goes out
    // of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(opened.urls.size(), 2);
    // A plain path reaches the desktop as a file URL, while the https address keeps its host.
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(QStringLiteral("/tmp/notes.html")));
    EXPECT_EQ(opened.urls[1].host(), QStringLiteral("example.org"));
}

} // namespace

#include "ReportWriterTest.moc"
