/*
 * Runs the poppler command-line tools on a PDF file and turns their output into words, page images
 * and counts of dark pixels. Word positions are scaled to the pixels of a 600 dpi rendering, so a
 * word's box from PdfWords can be laid directly over the picture from PdfPageImage. A missing or
 * failing tool shows up as empty text, no words or a null image, not as an error.
 */
#include "support/PdfProbe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ZelkTest {

namespace {

constexpr double kPointsPerUnit = 72.0 / 600.0;

// The tool's standard output; empty when it is missing or fails.
QByteArray RunTool(const QString& name, const QStringList& arguments)
{
    const QString tool = QStandardPaths::findExecutable(name);
    if (tool.isEmpty())
        return QByteArray();
    QProcess process;
    process.start(tool, arguments);
    // As long as the tool takes: a loaded machine can hold it past any fixed limit, and the test's
    // own time-out still ends a hang.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

QString Unescape(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    // The ampersand comes last: "&amp;lt;" stands for the text "&lt;", and replacing it first
    // would turn that into "<".
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

} // namespace

QString PdfInfo(const QString& path) { return QString::fromUtf8(RunTool(QStringLiteral("pdfinfo"), { path })); }

std::vector<PdfWord> PdfWords(const QString& path)
{
    const QString html = QString::fromUtf8(
        RunTool(QStringLiteral("pdftotext"), { QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-") }));
    // Page tags and words are matched by one expression, so they arrive in document order and a
    // word belongs to the last page tag before it.
    static const QRegularExpression tag(QStringLiteral(
        R"re(<page |<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    auto it = tag.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        PdfWord word;
        word.page = page;
        // pdftotext gives points: 72 pt become 72 / 0.12 = 600 units, one inch at 600 dpi.
        word.xMin = match.captured(1).toDouble() / kPointsPerUnit;
        word.yMin = match.captured(2).toDouble() / kPointsPerUnit;
        word.xMax = match.captured(3).toDouble() / kPointsPerUnit;
        word.yMax = match.captured(4).toDouble() / kPointsPerUnit;
        word.text = Unescape(match.captured(5));
        words.push_back(word);
    }
    return words;
}

QImage PdfPageImage(const QString& path, int page)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    // With -singlefile the tool adds no page number to the name, so the picture is exactly the
    // stem plus its extension. If the tool fails there is no such file and the image stays null.
    RunTool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"),
        QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path, stem });
    // The picture is read into memory here, before the temporary folder is deleted on return.
    return QImage(stem + QStringLiteral(".pgm")).convertToFormat(QImage::Format_Grayscale8);
}

// Pixels match the units of PdfWords only at 600 dpi; at 150 dpi a word at 600 units lies at pixel
// 150.
QImage PdfPageColourImage(const QString& path, int page, int dpi)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return QImage();
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    RunTool(QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
        QStringLiteral("-f"), number, QStringLiteral("-l"), number, QStringLiteral("-singlefile"), path, stem });
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool IsDark(const QImage& picture, int x, int y)
{
    return picture.valid(x, y) && qGray(picture.pixel(x, y)) < 128;
}

int CountInkOutside(const QImage& picture, const std::vector<QRect>& allowed, QPoint* first)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    int count = 0;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // The same limit as in IsDark: grey 127 is ink, 128 is not.
            if (line[x] >= 128)
                continue;
            bool inside = false;
            for (const QRect& rect : allowed)
                if (rect.contains(x, y)) {
                    inside = true;
                    break;
                }
            // The count goes up only for a pixel outside all rectangles, and the first one is
            // stored while the count is still 0. Without such a pixel the caller's point stays
            // unchanged.
            if (!inside && count++ == 0 && first)
                *first = QPoint(x, y);
        }
    }
    return count;
}

} // namespace ZelkTest
