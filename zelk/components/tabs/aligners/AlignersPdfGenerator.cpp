/*
 * Draws the aligner report into a PDF: a movement chart per jaw, a picture band with strippings,
 * absent teeth and attachments, and a closing table. StartAlignerReport builds the generator on
 * the calling thread, where the constructor copies the scene's data, then moves it to a worker
 * thread that runs GeneratePDF. FindLargestStrippings fills m_pairs first; the band reads it, and
 * the charts also mark in it which maxima they have shown. GeneratePDF ends by emitting either
 * finished or returnError, and the clean-up and the caller's answer hang on that signal.
 */
#include "zelk/components/tabs/aligners/AlignersPdfGenerator.h"

#include "zelk/components/tabframe/OpenResultFile.h"
#include "zelk/components/tabs/aligners/AlignerArchPicture.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPageSize>
#include <QPointer>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QThread>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace Zelk::Components {

namespace {

constexpr float kEpsilon = FLT_EPSILON;
const QColor kLightGreen(144, 238, 144);

// The two rows of neighbours; a pair's place in its row is its place in the picture band.
const std::pair<int, int> kUpperPairs[13] = { { 17, 16 }, { 16, 15 }, { 15, 14 }, { 14, 13 }, { 13, 12 },
    { 12, 11 }, { 11, 21 }, { 21, 22 }, { 22, 23 }, { 23, 24 }, { 24, 25 }, { 25, 26 }, { 26, 27 } };
const std::pair<int, int> kLowerPairs[13] = { { 47, 46 }, { 46, 45 }, { 45, 44 }, { 44, 43 }, { 43, 42 },
    { 42, 41 }, { 41, 31 }, { 31, 32 }, { 32, 33 }, { 33, 34 }, { 34, 35 }, { 35, 36 }, { 36, 37 } };

// The distance table's key of a pair: the codes of the smaller and the larger FDI number.
std::pair<int, int> StrippingKey(const std::pair<int, int>& pair)
{
    // The pairs run across the mouth, so 17 stands before 16 and 41 before 31. Sorting makes the
    // key independent of that: (41, 31) looks up the codes of 31 and 41.
    const int low = std::min(pair.first, pair.second);
    const int high = std::max(pair.first, pair.second);
    return { Math::ToothTypeOfFdi(low), Math::ToothTypeOfFdi(high) };
}

QFont SizedFont(int pixels, bool bold = false)
{
    QFont font;
    // setPixelSize does not accept 0 or less, which a share of a very low chart row could give.
    font.setPixelSize(std::max(1, pixels));
    font.setBold(bold);
    return font;
}

QTextOption TopOption()
{
    QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

QTextOption CentreOption()
{
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WordWrap);
    return option;
}

// The font of the given size, made smaller until the text, wrapped at its spaces, fits in the box
// with a margin: a translated header may be longer than the English one.
QFont FittedFont(const QPaintDevice* device, const QString& text, const QRectF& box, int pixels)
{
    const QRectF inner = box.adjusted(box.width() / 20, box.height() / 20, -box.width() / 20, -box.height() / 20);
    QFont font = SizedFont(pixels);
    // Goes down pixel by pixel and stops at 1, so the loop ends even for a text that never fits.
    for (; pixels > 1; font = SizedFont(--pixels)) {
        const QRectF needed = QFontMetricsF(font, device)
                                  .boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= inner.width() && needed.height() <= inner.height())
            break;
    }
    return font;
}

// A chart column: the cell's horizontal span, the label's x and the box of the stripping between
// the tooth and its neighbour farther from the midline.
struct Column {
    int cellLeft;
    int cellRight;
    int labelX;
    int boxLeft;
    int boxRight;
};

// Turns an FDI number into x positions by quadrant and place j, 191 pixels a tooth outward from
// cx: quadrants 1 and 4 go left, 2 and 3 right. Tooth 11 gets a cell from cx - 105 to cx - 75,
// tooth 12 from cx - 296 to cx - 266.
Column ColumnOf(int fdi, int cx, int m)
{
    const int j = fdi % 10;
    Column c {};
    switch (fdi / 10) {
    case 1:
        c = { cx - 191 * j + 86, cx - 191 * j + 116, cx - 191 * j + 77, 0, 0 };
        c.boxLeft = c.cellLeft - m;
        c.boxRight = c.cellLeft;
        break;
    case 2:
        c = { cx + 191 * j - 110, cx + 191 * j - 80, cx + 191 * j - 113, 0, 0 };
        c.boxLeft = c.cellRight;
        c.boxRight = c.cellLeft + 193;
        break;
    case 3:
        c = { cx + 191 * j - 116, cx + 191 * j - 86, cx + 191 * j - 110, 0, 0 };
        c.boxLeft = c.cellLeft;
        c.boxRight = c.cellRight + 193;
        break;
    default:
        c = { cx - 191 * j + 80, cx - 191 * j + 110, cx - 191 * j + 77, 0, 0 };
        c.boxLeft = c.cellRight - 193;
        c.boxRight = c.cellLeft;
        break;
    }
    return c;
}

// Writes the finished temporary file over the chosen one in one step.
bool ReplaceWith(const QString& written, const QString& path)
{
    // The temporary name is the chosen path with a suffix, so both lie in one folder and a rename
    // is enough. On failure the temporary file is deleted and false makes GeneratePDF report the
    // error.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    Utils::Log("AlignersPdfGenerator: cannot move %s over %s", qPrintable(written), qPrintable(path));
    QFile::remove(written);
    return false;
}

} // namespace

// Page geometry in printer pixels.
struct AlignersPdfGenerator::Page {
    // Members are computed from earlier ones, so their order of declaration must be kept. From ten
    // stages a chart takes 0.64 of H, below that 0.32, so two short charts fill the room of one
    // long one and the band keeps its height. Height 4600 with 20 stages gives H 4500, CH 2880, BH
    // 1520 and RH 2830 / 20 = 141. The stage count must be at least 1; GeneratePDF returns early
    // otherwise.
    Page(int width, int height, int stages)
        : w(width)
        , h(height)
        , n(stages)
        , U(width - 100)
        , half(U / 2)
        , cx(half + 6)
        , m(static_cast<int>(U * 0.05))
        , H(height - 100.0)
        , CH(static_cast<int>(H * (stages >= 10 ? 0.64 : 0.32)))
        , BH(static_cast<int>(H - (H * 0.64 + 100)))
        , RH((CH - 50) / stages)
    {
    }
    int w;
    int h;
    int n;
    int U;
    int half;
    int cx;
    int m;
    double H;
    int CH;
    int BH;
    int RH;
};

AlignersPdfGenerator::AlignersPdfGenerator(Geometry::Geometry* scene, QObject* parent)
    : QObject(parent)
    , m_hasScene(scene != nullptr)
{
    // The scene is read here and not in GeneratePDF, which runs on the worker thread; the pointer
    // itself is not kept.
    if (scene)
        m_data = CollectAlignerReportData(*scene);
}

void AlignersPdfGenerator::reportProgress(int value) { emit setProgress(value); }

void AlignersPdfGenerator::reportTitleChange(std::wstring title)
{
    emit setWindowTitle(QString::fromStdWString(title));
}

// Prepares m_pairs for a run: a pair with both teeth present gets its largest stripping over the
// steps and the mark that it has not been shown yet. It has to run before the charts and the band
// are drawn.
void AlignersPdfGenerator::FindLargestStrippings(int stages)
{
    m_pairs.clear();
    for (const auto* pairs : { kUpperPairs, kLowerPairs })
        for (int i = 0; i < 13; ++i) {
            const std::pair<int, int>& pair = pairs[i];
            if (!m_data.Find(pair.first) || !m_data.Find(pair.second))
                continue;
            float largest = 0.0f;
            for (int k = 0; k < stages; ++k)
                if (const Geometry::ToothDistances* row = m_data.FindRow(k)) {
                    const auto found = row->values.find(StrippingKey(pair));
                    largest = std::max(largest, AlignerStrippingValue(found == row->values.end() ? 0.0f : found->second));
                }
            m_pairs[pair] = { largest, false };
        }
}

void AlignersPdfGenerator::DrawPictureBand(QPainter& painter, const Page& page) const
{
    QImage arch = DrawAlignerArchPicture();
    {
        // This painter ends with its block, so the image is complete before it is drawn onto the
        // page.
        QPainter crosses(&arch);
        crosses.setPen(QPen(Qt::red, 5));
        for (const AlignerArchTooth& tooth : AlignerArchTeeth()) {
            if (m_data.Find(tooth.fdi))
                continue;
            const QRect r(static_cast<int>(tooth.x - tooth.width * 0.5), static_cast<int>(tooth.y - tooth.height * 0.5),
                tooth.width, tooth.height);
            crosses.drawLine(r.bottomRight(), r.topLeft());
            crosses.drawLine(r.bottomLeft(), r.topRight());
        }
    }
    painter.setPen(Qt::black);
    // The image is stretched from x -200 to beyond the band's right edge; the clip set in
    // GeneratePDF cuts off what sticks out.
    painter.drawImage(QRect(-200, 150, page.w + 300, page.BH - 300), arch);

    painter.setFont(SizedFont(35));
    const QString dots = QStringLiteral("\n\n..........\n..........\n..........");
    for (int jaw = 0; jaw < 2; ++jaw) {
        const std::pair<int, int>* pairs = jaw == 0 ? kUpperPairs : kLowerPairs;
        for (int i = 0; i < 13; ++i) {
            // Centres the box of pair i on cx - 1146 + 191 * i: the midline pair, i = 6, falls on
            // cx, and the pitch is that of the chart columns.
            const int left = page.cx - 1146 + 191 * i - 100;
            const QRect box = jaw == 0 ? QRect(left, 0, 200, 250) : QRect(left, page.BH - 275, 200, 250);
            const std::pair<int, int>& pair = pairs[i];
            QString text = dots;
            const auto record = m_pairs.find(pair);
            // The dots are printed for each pair, also one with an absent tooth; the value is put
            // before them only where there is a stripping.
            if (record != m_pairs.end() && record->second.first > kEpsilon)
                text = QStringLiteral("%L1 mm").arg(static_cast<double>(record->second.first)) + dots;
            painter.drawText(box, text, TopOption());
        }
    }

    painter.setFont(SizedFont(50));
    for (const auto& [fdi, tooth] : m_data.teeth) {
        if (!tooth.present || tooth.attachments < 1)
            continue;
        const int quadrant = fdi / 10;
        const int place = fdi % 10;
        // Places count outward from the midline, so the right side runs backwards: tooth 17 lands
        // at 320, 11 at 1472, 21 at 1650 and 27 at 2802.
        const int x = quadrant == 1 || quadrant == 4 ? 320 + 192 * (7 - place) : 1650 + 192 * (place - 1);
        const int y0 = quadrant <= 2 ? 480 : 940;
        painter.fillRect(QRect(QPoint(x - 20, y0), QPoint(x, y0 + 40)), Qt::green);
        painter.drawText(QPoint(x + 2, y0 + 40), QString::number(tooth.attachments));
    }
}

bool AlignersPdfGenerator::IsChartColoured(const Page& page, bool upper) const
{
    for (const auto& [fdi, tooth] : m_data.teeth) {
        if (!tooth.present || Math::IsLowerJawFdiTooth(fdi) == upper)
            continue;
        // Uses the same ratio test and the same rows from 1 on as DrawChart, so the answer is true
        // when the chart would have at least one filled cell.
        const int steps = std::min(page.n, static_cast<int>(tooth.translations.size()));
        for (int k = 1; k < steps; ++k)
            if (AlignerMovementRatio(tooth.translations[static_cast<std::size_t>(k)],
                    tooth.rotations[static_cast<std::size_t>(k)], m_data.maxMove, m_data.maxRotation)
                > static_cast<double>(kEpsilon))
                return true;
    }
    return false;
}

// Draws one row per step from 1 to n - 1. Rows climb from the bottom edge in the upper chart and
// descend from the top edge in the lower one, so step 1 lies next to the picture band in both.
// Steps must run upward, and a chart be drawn once per FindLargestStrippings, because strip
// remembers in m_pairs whether a pair's maximum has been shown.
void AlignersPdfGenerator::DrawChart(QPainter& painter, const Page& page, bool upper)
{
    painter.setPen(Qt::black);
    const int RH = page.RH;
    const int CH = page.CH;
    const QFont stepFont = SizedFont(static_cast<int>(RH * 0.8));
    const QFont labelFont = SizedFont(50);
    const QFont valueFont = SizedFont(27);
    const QFont boldValueFont = SizedFont(27, true);

    // The stripping text of a pair in its box of row k.
    auto strip = [&](const std::pair<int, int>& pair, int k, int left, int right) {
        const Geometry::ToothDistances* row = m_data.FindRow(k);
        if (!row)
            return;
        const auto found = row->values.find(StrippingKey(pair));
        const float s = AlignerStrippingValue(found == row->values.end() ? 0.0f : found->second);
        const auto steps = [this, k](int fdi) {
            const AlignerReportData::Tooth* tooth = m_data.Find(fdi);
            return tooth && static_cast<int>(tooth->translations.size()) > k;
        };
        // Nothing is written for a pair without overlap in this row, nor when neither tooth has a
        // movement for this step.
        if (s <= kEpsilon || (!steps(pair.first) && !steps(pair.second)))
            return;
        // FindLargestStrippings leaves out a pair with an absent tooth. The lookup then adds it
        // with a maximum of 0, so its values are printed as they are, in the plain font.
        std::pair<float, bool>& record = m_pairs[pair];
        const float d = std::fabs(record.first - s);
        const QRect box = upper ? QRect(QPoint(left, CH - k * RH), QPoint(right, CH - (k - 1) * RH))
                                : QRect(QPoint(left, (k - 1) * RH), QPoint(right, k * RH));
        // Three phases as the rows go by: plain values until the maximum, the first row that
        // reaches it in bold, then the difference from it. Values 0.2, 0.5 and 0.3 print as 0.20,
        // a bold 0.50 and S 0.20; a later 0.5 prints nothing.
        if (d <= kEpsilon && !record.second) {
            record.second = true;
            painter.setFont(boldValueFont);
            painter.drawText(box, QLocale().toString(static_cast<double>(s), 'f', 2), CentreOption());
        } else if (!record.second) {
            painter.setFont(valueFont);
            painter.drawText(box, QLocale().toString(static_cast<double>(s), 'f', 2), CentreOption());
        } else if (d >= kEpsilon) {
            // The difference turns red and bold once it passes 0.49 by at least kEpsilonF; 0.2
            // stays black.
            const bool warn = static_cast<double>(d) - 0.49 >= Math::kEpsilonF;
            painter.setFont(warn ? boldValueFont : valueFont);
            painter.setPen(warn ? Qt::red : Qt::black);
            painter.drawText(box, QStringLiteral("S %1").arg(QLocale().toString(static_cast<double>(d), 'f', 2)), CentreOption());
            painter.setPen(Qt::black);
        }
    };

    auto tooth = [&](int t, int k) {
        const Column c = ColumnOf(t, page.cx, page.m);
        painter.setFont(labelFont);
        // Written before the presence check, so an absent tooth keeps its number. The chart has
        // room for n rows plus 50 pixels but holds n - 1, and the label uses the rest: with CH
        // 2880, RH 141 and 20 stages the top row starts at 201 and the upper label's baseline is
        // at 106.
        painter.drawText(QPoint(c.labelX, upper ? static_cast<int>(0.4 * RH + 50) : CH), QString::number(t));
        const AlignerReportData::Tooth* data = m_data.Find(t);
        if (!data)
            return;
        if (static_cast<int>(data->translations.size()) > k) {
            const double r = AlignerMovementRatio(data->translations[static_cast<std::size_t>(k)],
                data->rotations[static_cast<std::size_t>(k)], m_data.maxMove, m_data.maxRotation);
            const int top = upper ? CH - k * RH : (k - 1) * RH;
            const QRect cell(QPoint(c.cellLeft, top), QPoint(c.cellRight, top + RH));
            // The ratio is the share of the allowed movement used: 0.80 is light green, 1.00 green
            // and 1.20 red. A cell without movement stays unfilled.
            if (r > static_cast<double>(kEpsilon)) {
                if (r < static_cast<double>(0.95f))
                    painter.fillRect(cell, kLightGreen);
                else if (r <= static_cast<double>(1.05f))
                    painter.fillRect(cell, Qt::green);
                else
                    painter.fillRect(cell, Qt::red);
            }
        }
        if (t % 10 == 7)
            return;
        // Right-side teeth list their pair with the farther tooth first.
        const bool rightSide = t / 10 == 1 || t / 10 == 4;
        // m_pairs is keyed by the pair in the order of kUpperPairs and kLowerPairs: tooth 11 must
        // ask for (12, 11), as (11, 12) would miss its record.
        strip(rightSide ? std::make_pair(t + 1, t) : std::make_pair(t, t + 1), k, c.boxLeft, c.boxRight);
    };

    // The gap at the midline belongs to no tooth's column, so its box is set here and its pair is
    // drawn separately in each row.
    const int midLeft = page.half - page.m / 2;
    const int midRight = page.half + page.m / 2;
    if (upper) {
        painter.drawLine(0, CH - 2, page.U, CH - 2);
        for (int k = 1; k < page.n; ++k) {
            painter.drawLine(0, CH - k * RH - 2, page.U, CH - k * RH - 2);
            painter.setFont(stepFont);
            painter.drawText(QPoint(0, static_cast<int>(CH - (k - 1) * RH - 0.1 * RH)), QString::number(k));
            for (int t = 11; t <= 17; ++t)
                tooth(t, k);
            reportProgress(25);
            for (int t = 21; t <= 27; ++t)
                tooth(t, k);
            if (m_data.Find(11))
                strip({ 11, 21 }, k, midLeft, midRight);
        }
    } else {
        painter.drawLine(0, 2, page.U, 2);
        reportProgress(50);
        for (int k = 1; k < page.n; ++k) {
            painter.drawLine(0, k * RH + 2, page.U, k * RH + 2);
            painter.setFont(stepFont);
            painter.drawText(QPoint(0, static_cast<int>(k * RH - 0.1 * RH)), QString::number(k));
            for (int t = 31; t <= 37; ++t)
                tooth(t, k);
            reportProgress(75);
            for (int t = 41; t <= 47; ++t)
                tooth(t, k);
            if (m_data.Find(41))
                strip({ 41, 31 }, k, midLeft, midRight);
        }
    }
}

void AlignersPdfGenerator::DrawTablePage(QPainter& painter) const
{
    painter.setFont(SizedFont(50));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The 32 row boxes and four column boxes make a grid for the header and 32 teeth; the last
    // row, from 3300 to 3400, is closed by the column boxes alone.
    for (int y = 100; y <= 3200; y += 100)
        painter.drawRect(100, y, 2000, 100);
    for (int x = 100; x <= 1600; x += 500)
        painter.drawRect(x, 100, 500, 3300);
    const QTextOption centre = CentreOption();
    const QString headers[] = { tr("TOOTH"), tr("MAX DEVIATION"), tr("ROTATION"), tr("INTR / EXTR") };
    for (int column = 0; column < 4; ++column) {
        const QRectF cell(100 + 500 * column, 100, 500, 100);
        painter.setFont(FittedFont(painter.device(), headers[column], cell, 50));
        painter.drawText(cell, headers[column], centre);
    }
    // The headers may have left a smaller font behind.
    painter.setFont(SizedFont(50));
    for (std::size_t i = 0; i < m_data.table.size(); ++i) {
        const AlignerReportData::TableRow& row = m_data.table[i];
        const double y = 200.0 + 100.0 * static_cast<double>(i);
        painter.drawText(QRectF(100, y, 500, 100), row.tooth, centre);
        painter.drawText(QRectF(600, y, 500, 100), row.displacement, centre);
        painter.drawText(QRectF(1100, y, 500, 100), row.rotation, centre);
        painter.drawText(QRectF(1600, y, 500, 100), row.intrusionExtrusion, centre);
    }
}

void AlignersPdfGenerator::GeneratePDF()
{
    reportTitleChange(L"Diagram generation in progress");
    emit setProgressRange(0, 100);
    if (!m_hasScene) {
        emit returnError(tr("No geometry sent to thread"));
        return;
    }
    const int n = m_data.StageCount();
    if (n < 1) {
        emit returnError(tr("No aligner stages"));
        return;
    }
    const QString path = QString::fromStdWString(m_outputPath);
    // Written beside the chosen file and moved over it once whole, so a failed run leaves any
    // earlier report as it was.
    const QString written = path + QStringLiteral(".part");

    // A PDF writer rather than a printer: the file needs no print system, which the worker thread
    // would otherwise ask for its default printer.
    QPdfWriter printer(written);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setResolution(400);
    // Page size and resolution have to be set before this, since width() and height() are in
    // pixels and follow from them.
    const Page page(printer.width(), printer.height(), n);

    FindLargestStrippings(n);
    const bool upperColoured = m_data.upperMaximum > 0 && IsChartColoured(page, true);
    const bool lowerColoured = m_data.lowerMaximum > 0 && IsChartColoured(page, false);

    QPainter painter;
    if (!painter.begin(&printer)) {
        QFile::remove(written);
        emit returnError(tr("The aligner report cannot be written to %1.").arg(path));
        return;
    }
    // The band and the charts go straight onto the page, scaled into their rectangles, so that
    // their texts stay text in the file.
    const QSize chartSize(page.U, page.CH + 2);
    // BH can fall to 0 or below on a very short page; the 1 keeps the division in place valid.
    const QSize bandSize(page.U, std::max(1, page.BH));
    // Runs draw in its own coordinates, as large as size, and maps them onto target. With U 3000 a
    // chart is squeezed to 2950, a factor of 0.983. Saving and restoring keeps the scale, clip,
    // pen and font from reaching the next call.
    const auto place = [&painter](const QRect& target, const QSize& size, const std::function<void()>& draw) {
        painter.save();
        painter.setClipRect(target);
        painter.translate(target.topLeft());
        painter.scale(static_cast<double>(target.width()) / size.width(), static_cast<double>(target.height()) / size.height());
        painter.setClipRect(QRect(QPoint(0, 0), size), Qt::IntersectClip);
        draw();
        painter.restore();
    };
    const auto band = [&]() { DrawPictureBand(painter, page); };
    const auto upperChart = [&]() { DrawChart(painter, page, true); };
    const auto lowerChart = [&]() { DrawChart(painter, page, false); };
    painter.setPen(Qt::black);
    painter.setFont(SizedFont(60));
    painter.drawText(QPoint(80, 40), m_caseName);
    painter.setFont(SizedFont(50));
    painter.drawText(QPoint(page.U - 200, 40), m_caseDate.toString(QStringLiteral("dd-MM-yyyy")));
    const QRect top(50, 50, page.U - 50, page.CH + 2);
    const QRect bottom(50, page.h - page.CH - 50, page.U - 50, page.CH + 2);
    // From ten stages a chart fills most of a page, so each coloured jaw gets its own page with a
    // copy of the band. With fewer stages both charts share one page around a single band.
    if (n >= 10) {
        if (upperColoured) {
            place(top, chartSize, upperChart);
            place(QRect(50, page.CH + 52, page.U - 50, page.BH), bandSize, band);
            printer.newPage();
        }
        // A jaw without a coloured cell gets no page, nor a blank one.
        if (lowerColoured) {
            place(QRect(50, 50, page.U - 50, page.BH), bandSize, band);
            place(bottom, chartSize, lowerChart);
            printer.newPage();
        }
    } else {
        if (m_data.upperMaximum > 0)
            place(top, chartSize, upperChart);
        place(QRect(50, page.CH + 52, page.U - 50, page.BH), bandSize, band);
        if (m_data.lowerMaximum > 0)
            place(bottom, chartSize, lowerChart);
        printer.newPage();
    }
    DrawTablePage(painter);
    // end() completes the PDF and has to succeed before the file is moved; the || keeps that order
    // and skips the move after a failure.
    if (!painter.end() || !ReplaceWith(written, path)) {
        QFile::remove(written);
        emit returnError(tr("The aligner report cannot be written to %1.").arg(path));
        return;
    }
    reportProgress(100);
    emit finished();
}

QThread* StartAlignerReport(Geometry::Geometry* scene, const QString& pdfPath, const QString& caseName,
    const QDate& caseDate, QProgressDialog* progress, std::function<void(const QString& error)> done)
{
    // Created without a parent, since Qt does not move an object that has one to another thread.
    auto* generator = new AlignersPdfGenerator(scene);
    generator->SetOutputPath(pdfPath.toStdWString());
    generator->SetCaseDate(caseDate);
    generator->SetCaseName(caseName);
    auto* thread = new QThread;
    // The context object lives on this thread, so the answers run here, after the worker is done.
    auto* context = new QObject;
    if (progress) {
        QObject::connect(generator, &AlignersPdfGenerator::setProgress, progress, &QProgressDialog::setValue);
        QObject::connect(generator, &AlignersPdfGenerator::setWindowTitle, progress, &QProgressDialog::setLabelText);
    }
    generator->moveToThread(thread);
    QObject::connect(thread, &QThread::started, generator, &AlignersPdfGenerator::GeneratePDF);
    // A run ends in finished or returnError, so both get the same wiring: either one stops the
    // thread's event loop and deletes the generator.
    QObject::connect(generator, &AlignersPdfGenerator::finished, thread, &QThread::quit);
    QObject::connect(generator, &AlignersPdfGenerator::finished, generator, &QObject::deleteLater);
    QObject::connect(generator, &AlignersPdfGenerator::returnError, thread, &QThread::quit);
    QObject::connect(generator, &AlignersPdfGenerator::returnError, generator, &QObject::deleteLater);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    QObject::connect(generator, &AlignersPdfGenerator::finished, context, [context, pdfPath, done]() {
        OpenResultFile(nullptr, QCoreApplication::translate("AlignersPdfGenerator", "Aligners report"), pdfPath, true);
        if (done)
            done(QString());
        context->deleteLater();
    });
    // The counterpart of the lambda above: a run reaches one of the two, and that one deletes the
    // context they share.
    QObject::connect(generator, &AlignersPdfGenerator::returnError, context, [context, done](const QString& error) {
        Utils::Log("Aligner report: %s", qPrintable(error));
        if (done)
            done(error);
        context->deleteLater();
    });
    if (progress)
        progress->show();
    // Started last, when the connections stand, so that no signal of a short run is lost.
    thread->start(QThread::InheritPriority);
    // The thread deletes itself after it has finished, so a caller that keeps this pointer needs a
    // guard such as QPointer.
    return thread;
}

} // namespace Zelk::Components
