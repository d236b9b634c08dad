// "Print measurements": everything measured on the current model as one flowing text, laid out and
// paginated by Qt's text document.
#include "mainwindow/MainWindow.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/geometry/GeometryMeasurementEdits.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/measurements/AnterioAnalyse.h"
#include "zelk/measurements/BoltonAnalyse.h"
#include "zelk/measurements/KorkhausAnalyse.h"
#include "zelk/measurements/LundstromAnalyse.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/PARIndexAnalyse.h"
#include "zelk/measurements/PontAnalyse.h"
#include "zelk/measurements/PopovithAnalyse.h"
#include "zelk/measurements/TonnAnalyse.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/FileUtils.h"
#include "zelk/utils/StringUtils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace Vexa {

namespace {

using namespace Zelk::Measurements;

// FDI number of tooth index 0 to 31: 11-18, 21-28, 31-38, 41-48.
int FdiOfIndex(int index) { return (index / 8 + 1) * 10 + index % 8 + 1; }

struct SegmentRow {
    // The measurement id handed to ToothMeasurementLine.
    unsigned id;
    // Source text only; it is translated when the row is printed.
    const char* label;
};

// Rows print in this order, which is not the order of the ids, so moving a row changes the report.
// An id must stay paired with its label, since nothing else ties the two together.
const SegmentRow kSegmentRows[] = {
    { 32, QT_TRANSLATE_NOOP("MainWindow", "Segment 15-16") },
    { 33, QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14") },
    { 34, QT_TRANSLATE_NOOP("MainWindow", "Segment 11-12") },
    { 35, QT_TRANSLATE_NOOP("MainWindow", "Segment 21-22") },
    { 36, QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24") },
    { 37, QT_TRANSLATE_NOOP("MainWindow", "Segment 25-26") },
    { 38, QT_TRANSLATE_NOOP("MainWindow", "Segment 35-36") },
    { 39, QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34") },
    { 40, QT_TRANSLATE_NOOP("MainWindow", "Segment 31-32") },
    { 41, QT_TRANSLATE_NOOP("MainWindow", "Segment 41-42") },
    { 42, QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44") },
    { 43, QT_TRANSLATE_NOOP("MainWindow", "Segment 45-46") },
    { 44, QT_TRANSLATE_NOOP("MainWindow", "Segment 13-14-15") },
    { 45, QT_TRANSLATE_NOOP("MainWindow", "Segment 23-24-25") },
    { 46, QT_TRANSLATE_NOOP("MainWindow", "Segment 33-34-35") },
    { 47, QT_TRANSLATE_NOOP("MainWindow", "Segment 43-44-45") },
    { 55, QT_TRANSLATE_NOOP("MainWindow", "Segment S14-15") },
    { 57, QT_TRANSLATE_NOOP("MainWindow", "Segment S12-13") },
    { 59, QT_TRANSLATE_NOOP("MainWindow", "Segment S21-11") },
    { 61, QT_TRANSLATE_NOOP("MainWindow", "Segment S22-23") },
    { 63, QT_TRANSLATE_NOOP("MainWindow", "Segment S24-25") },
    { 66, QT_TRANSLATE_NOOP("MainWindow", "Segment S34-35") },
    { 68, QT_TRANSLATE_NOOP("MainWindow", "Segment S32-33") },
    { 70, QT_TRANSLATE_NOOP("MainWindow", "Segment S41-31") },
    { 72, QT_TRANSLATE_NOOP("MainWindow", "Segment S42-43") },
    { 74, QT_TRANSLATE_NOOP("MainWindow", "Segment S44-45") },
    { 48, QT_TRANSLATE_NOOP("MainWindow", "Measurement 16 TO 26") },
    { 49, QT_TRANSLATE_NOOP("MainWindow", "Measurement 14 TO 24") },
    // The lower widths print molars first, and both arch lengths share one label, the upper first.
    { 51, QT_TRANSLATE_NOOP("MainWindow", "Measurement 36 TO 46") },
    { 50, QT_TRANSLATE_NOOP("MainWindow", "Measurement 34 TO 44") },
    { 53, QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu") },
    { 52, QT_TRANSLATE_NOOP("MainWindow", "Measurement Lu") },
};

// Finds an analysis by its run-time class and returns the first match in the scene's list; further
// ones of the same kind are ignored. The pointer is borrowed from the scene and must not be
// deleted.
template <typename Kind>
Kind* FirstOfKind(const Zelk::Geometry::Geometry& scene)
{
    // A null entry needs no check of its own, because dynamic_cast turns null into null.
    for (Analyse* analysis : Zelk::Geometry::MeasuringOf(scene).GetAnalyses())
        if (auto* found = dynamic_cast<Kind*>(analysis))
            return found;
    // Callers take null as "this analysis is not in use" and print no line for it, not even a "not
    // measured" one.
    return nullptr;
}

// The report's rows and analysis lines are marked in "MainWindow"; tr() would look them up under the
// namespaced class name and leave them English in every language.
QString Tr(const char* text) { return QCoreApplication::translate("MainWindow", text); }

// A figure as the measured rows print theirs: two decimals in the user's locale ("6,65" in Polish),
// never "-0,00".
QString Figure(float value) { return QString::fromStdWString(Zelk::Utils::StringUtils::FloatToWString(value + 0.0f, 2)); }

// A format filled with the values in order.
QString Line(const char* format, std::initializer_list<float> values)
{
    // The format is translated before it is filled, so a translation may reorder the markers. Each
    // arg() call replaces the lowest-numbered marker left: "Tonn: %1 %, expected: %2 %" with 75
    // and 74 becomes "Tonn: 75.00 %, expected: 74.00 %" in an English locale. A percent sign
    // without a digit after it is plain text. The number of values must equal the number of
    // markers.
    QString text = Tr(format);
    for (float value : values)
        text = text.arg(Figure(value));
    return text + QLatin1Char('\n');
}

// A Lundstrom jaw: the whole line when every segment is measured, one "not measured" line when none
// is, else each segment on its own and the discrepancy, which needs all six, not measured.
QString LundstromLine(const char* all, const char* none, const char* some, const float (&segments)[6],
    const bool (&measured)[6], float discrepancy)
{
    // Decides between the three formats: six measured, none measured, or one to five.
    const int count = static_cast<int>(std::count(std::begin(measured), std::end(measured), true));
    if (count == 6)
        return Line(all, { segments[0], segments[1], segments[2], segments[3], segments[4], segments[5], discrepancy });
    // This format has no markers, so the empty list just yields the translated sentence and its
    // line end.
    if (count == 0)
        return Line(none, {});
    // Built up from left to right. With only the first segment measured, at 7.5 mm, it begins "S1:
    // 7.50 mm, S2: not measured" and goes on to S6.
    QString parts;
    for (int i = 0; i < 6; ++i) {
        // The segment number fills %1 and the figure %2. Numbering starts at 1 while the arrays
        // start at 0.
        const QString part = measured[i]
            ? Tr(QT_TRANSLATE_NOOP("MainWindow", "S%1: %2 mm")).arg(i + 1).arg(Figure(segments[i]))
            : Tr(QT_TRANSLATE_NOOP("MainWindow", "S%1: not measured")).arg(i + 1);
        // The language's own list separator, as the whole lines have it.
        parts = i == 0 ? part
                       : Tr(QT_TRANSLATE_NOOP("MainWindow", "%1, %2")).arg(parts, part);
    }
    // The discrepancy argument is not used on this path; the format itself says that it is not
    // measured.
    return Tr(some).arg(parts) + QLatin1Char('\n');
}

// Two measured-or-not figures of one line: both, either, or neither, each its own sentence.
QString PairLine(bool first, bool second, float firstValue, float secondValue, const char* both,
    const char* firstOnly, const char* secondOnly, const char* neither)
{
    // The first value belongs to %1 and the second to %2, so the flags and values must be passed
    // in the same order as the format names them.
    if (first && second)
        return Line(both, { firstValue, secondValue });
    // A format for a single side has just one marker, and it is %1 even when the figure is the
    // second one.
    if (first)
        return Line(firstOnly, { firstValue });
    if (second)
        return Line(secondOnly, { secondValue });
    return Line(neither, {});
}

// A Popovich jaw: the expected segment always, each side's segment and deviation where measured.
QString PopovichLine(float expected, bool leftMeasured, float left, float leftDeviation, bool rightMeasured,
    float right, float rightDeviation, const char* both, const char* leftOnly, const char* rightOnly,
    const char* neither)
{
    // The expected segment fills %1 in all four formats. With both sides present, the left takes
    // %2 and %3 and the right %4 and %5; a side printed alone takes %2 and %3, whichever it is.
    if (leftMeasured && rightMeasured)
        return Line(both, { expected, left, leftDeviation, right, rightDeviation });
    if (leftMeasured)
        return Line(leftOnly, { expected, left, leftDeviation });
    if (rightMeasured)
        return Line(rightOnly, { expected, right, rightDeviation });
    return Line(neither, { expected });
}

// Each block finds its analysis, recalculates it and only then reads its flags and figures. An
// analysis missing from the scene adds nothing. The order of the blocks is the order in the
// report, and the PAR block has to stay last because it can return early.
QString AnalysisLines(Zelk::Geometry::Geometry& scene)
{
    QString text;
    // An index whose teeth are not all measured prints as such, not as 0 % against a norm of 0 %.
    if (auto* bolton = FirstOfKind<BoltonAnalyse>(scene)) {
        // Has to come before the completeness checks and the getters, so that they reflect the
        // current measurements.
        bolton->Calculate();
        text += bolton->IsEntireComplete()
            ? Line(QT_TRANSLATE_NOOP("MainWindow", "Bolton entire index: %1 %, expected: %2 %, deviation: %3 %"),
                  { bolton->GetEntireIndex(), bolton->GetEntireIndexExpected(), bolton->GetEntireIndexDeviation() })
            : Line(QT_TRANSLATE_NOOP("MainWindow", "Bolton entire index: not measured"), {});
        // The partial index has its own completeness check, so it can be printed while the entire
        // index is not measured, and the other way round.
        text += bolton->IsPartialComplete()
            ? Line(QT_TRANSLATE_NOOP("MainWindow", "Bolton partial index: %1 %, expected: %2 %, deviation: %3 %"),
                  { bolton->GetPartialIndex(), bolton->GetPartialIndexExpected(), bolton->GetPartialIndexDeviation() })
            : Line(QT_TRANSLATE_NOOP("MainWindow", "Bolton partial index: not measured"), {});
    }
    // A figure whose measurements are not taken says so: 0 or minus the expected value misleads.
    if (auto* lundstrom = FirstOfKind<LundstromAnalyse>(scene)) {
        lundstrom->Calculate();
        // The upper and lower jaws are handled separately, so one may print in full while the
        // other is partial or missing.
        text += LundstromLine(QT_TRANSLATE_NOOP("MainWindow",
                                  "Lundstrom maxilla S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm"),
            QT_TRANSLATE_NOOP("MainWindow", "Lundstrom maxilla: not measured"),
            QT_TRANSLATE_NOOP("MainWindow", "Lundstrom maxilla %1, discrepancy: not measured"), lundstrom->maxilla,
            lundstrom->maxillaMeasured, lundstrom->maxillaDiscrepancy);
        text += LundstromLine(QT_TRANSLATE_NOOP("MainWindow",
                                  "Lundstrom mandible S1: %1 mm, S2: %2 mm, S3: %3 mm, S4: %4 mm, S5: %5 mm, S6: %6 mm, discrepancy: %7 mm"),
            QT_TRANSLATE_NOOP("MainWindow", "Lundstrom mandible: not measured"),
            QT_TRANSLATE_NOOP("MainWindow", "Lundstrom mandible %1, discrepancy: not measured"), lundstrom->mandible,
            lundstrom->mandibleMeasured, lundstrom->mandibleDiscrepancy);
    }
    if (auto* tonn = FirstOfKind<TonnAnalyse>(scene)) {
        tonn->Calculate();
        // One flag covers both jaws here: without it a single line replaces the ratio and the two
        // jaw lines.
        if (!tonn->measured) {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Tonn: not measured"), {});
        } else {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Tonn: %1 %, expected: %2 %"), { tonn->ratio, tonn->norm });
            // The deviation is worked out here as measured minus expected: 32.0 mm against 30.5 mm
            // prints 1.50, and a jaw smaller than expected prints a negative figure.
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Tonn Maxilla measured %1 mm, expected: %2 mm, deviation: %3 mm"),
                { tonn->upperSum, tonn->expectedUpperSum, tonn->upperSum - tonn->expectedUpperSum });
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Tonn Mandible measured %1 mm, expected: %2 mm, deviation: %3 mm"),
                { tonn->lowerSum, tonn->expectedLowerSum, tonn->lowerSum - tonn->expectedLowerSum });
        }
    }
    if (auto* korkhaus = FirstOfKind<KorkhausAnalyse>(scene)) {
        korkhaus->Calculate();
        // Without this flag even the expected lengths are left out.
        if (!korkhaus->measured) {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Korkhaus: not measured"), {});
        } else {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Korkhaus maxilla expected: %1 mm, mandible expected: %2 mm"),
                { korkhaus->expectedUpperLength, korkhaus->expectedLowerLength });
            // The expected lengths above need only the general flag. A deviation also needs the
            // measured length of its own jaw, so each jaw has a flag of its own.
            text += PairLine(korkhaus->upperLengthMeasured, korkhaus->lowerLengthMeasured, korkhaus->upperDeviation,
                korkhaus->lowerDeviation,
                QT_TRANSLATE_NOOP("MainWindow", "Korkhaus maxilla deviation: %1 mm, mandible deviation: %2 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Korkhaus maxilla deviation: %1 mm, mandible deviation: not measured"),
                QT_TRANSLATE_NOOP("MainWindow", "Korkhaus maxilla deviation: not measured, mandible deviation: %1 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Korkhaus maxilla and mandible deviation: not measured"));
        }
    }
    if (auto* popovich = FirstOfKind<PopovithAnalyse>(scene)) {
        popovich->Calculate();
        // This flag guards the expected segments of both jaws. The flags for each side matter only
        // once it is set.
        if (!popovich->measured) {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Popovich: not measured"), {});
        } else {
            // The arguments run left side first, then right, as in the formats. The calls for the
            // two jaws differ only in their fields and texts, so a change to one usually belongs
            // in the other.
            text += PopovichLine(popovich->expectedUpperSegment, popovich->upperLeftMeasured, popovich->upperLeft,
                popovich->upperLeftDeviation, popovich->upperRightMeasured, popovich->upperRight,
                popovich->upperRightDeviation,
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm"),
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich maxilla expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured"),
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich maxilla expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Popovich maxilla expected: %1 mm, left and right sides not measured"));
            text += PopovichLine(popovich->expectedLowerSegment, popovich->lowerLeftMeasured, popovich->lowerLeft,
                popovich->lowerLeftDeviation, popovich->lowerRightMeasured, popovich->lowerRight,
                popovich->lowerRightDeviation,
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side measured: %4 mm, right side deviation: %5 mm"),
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich mandible expected: %1 mm, left side measured: %2 mm, left side deviation: %3 mm, right side not measured"),
                QT_TRANSLATE_NOOP("MainWindow",
                    "Popovich mandible expected: %1 mm, left side not measured, right side measured: %2 mm, right side deviation: %3 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Popovich mandible expected: %1 mm, left and right sides not measured"));
        }
    }
    if (auto* pont = FirstOfKind<PontAnalyse>(scene)) {
        pont->Calculate();
        // The incisor sum and the widths expected from it are printed only when this flag is set.
        if (!pont->measured) {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "Pont: not measured"), {});
        } else {
            text += Line(QT_TRANSLATE_NOOP("MainWindow",
                             "Pont upper incisors sum: %1 mm, anterior width expected: %2 mm, posterior width expected: %3 mm"),
                { pont->incisorSum, pont->expectedAnteriorWidth, pont->expectedPosteriorWidth });
            // Anterior is the first figure of the pair and posterior the second. The expected
            // widths in the line above are shared by both jaws; the deviations are printed for
            // each jaw.
            text += PairLine(pont->upperAnteriorMeasured, pont->upperPosteriorMeasured, pont->upperAnteriorDeviation,
                pont->upperPosteriorDeviation,
                QT_TRANSLATE_NOOP("MainWindow", "Pont maxilla anterior width deviation: %1 mm, posterior width deviation: %2 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont maxilla anterior width deviation: %1 mm, posterior width not measured"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont maxilla anterior width not measured, posterior width deviation: %1 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont maxilla widths: not measured"));
            text += PairLine(pont->lowerAnteriorMeasured, pont->lowerPosteriorMeasured, pont->lowerAnteriorDeviation,
                pont->lowerPosteriorDeviation,
                QT_TRANSLATE_NOOP("MainWindow", "Pont mandible anterior width deviation: %1 mm, posterior width deviation: %2 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont mandible anterior width deviation: %1 mm, posterior width not measured"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont mandible anterior width not measured, posterior width deviation: %1 mm"),
                QT_TRANSLATE_NOOP("MainWindow", "Pont mandible widths: not measured"));
        }
    }
    if (auto* anterio = FirstOfKind<AnterioAnalyse>(scene)) {
        anterio->Calculate();
        // A single figure with a single flag, so there is no partly measured form.
        text += anterio->measured ? Line(QT_TRANSLATE_NOOP("MainWindow", "Anterio ratio: %1 %"), { anterio->anteriorRatio })
                                  : Line(QT_TRANSLATE_NOOP("MainWindow", "Anterio ratio: not measured"), {});
    }
    if (auto* par = FirstOfKind<PARIndexAnalyse>(scene)) {
        par->Calculate();
        // Labels are matched to scores by position, so entry n must describe item n. The array
        // takes its size from kItemCount: a new item needs its label at the same position, because
        // an entry left out would be a null pointer.
        static const char* const labels[PARIndexAnalyse::kItemCount] = {
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper right segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper anterior segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex upper left segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower right segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower anterior segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex lower left segment:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex right buccal occlusion:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex overjet:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex overbite:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex centerline:"),
            QT_TRANSLATE_NOOP("MainWindow", "PARIndex left buccal occlusion:"),
        };
        // A score of 0 counts as scored; only a negative value means the item has none. One scored
        // item is enough to print the whole table.
        bool anyScored = false;
        for (int item = 0; item < PARIndexAnalyse::kItemCount; ++item)
            anyScored = anyScored || par->GetItem(item) >= 0;
        // Without this check the table would be a column of dashes with a sum of 0, which would
        // read like a perfect result.
        if (!anyScored) {
            text += Line(QT_TRANSLATE_NOOP("MainWindow", "PARIndex: not measured"), {});
            // Leaves the whole function, not just this block, so an analysis added below would be
            // skipped whenever nothing is scored.
            return text;
        }
        int sum = 0;
        for (int item = 0; item < PARIndexAnalyse::kItemCount; ++item) {
            const int value = par->GetItem(item);
            // Items without a score print a dash and leave the sum alone: scores 2, -1, 0 and 3
            // print as 2, -, 0 and 3 with a sum of 5.
            MainWindow::AddIfNonNegative(sum, value);
            text += Tr(labels[item]) + MainWindow::FormatNonNegative(value) + QLatin1Char('\n');
        }
        // The sum starts at 0 and only grows, so it prints as a number and not as a dash.
        text += Tr(QT_TRANSLATE_NOOP("MainWindow", "PARIndex sum:")) + MainWindow::FormatNonNegative(sum) + QLatin1Char('\n');
    }
    return text;
}

} // namespace

// Keeps the negative "no score" values out of a total; adding them would lower it.
void MainWindow::AddIfNonNegative(int& sum, int value)
{
    if (value >= 0)
        sum += value;
}

// Zero is a real value and prints as "0"; every negative value prints as a single dash.
QString MainWindow::FormatNonNegative(int value)
{
    return value < 0 ? QStringLiteral("-") : QString::number(value);
}

// Path and time are passed in rather than read here, so the text depends only on the arguments and
// the installed language and locale. The scene is not const: building the report recalculates its
// analyses.
QString MainWindow::BuildMeasurementsReport(Zelk::Geometry::Geometry& scene, const std::wstring& studyPath,
    const QDateTime& when)
{
    // The first line is the file name without its folder.
    QString text = QString::fromStdWString(Zelk::Utils::FileUtils::GetFileName(studyPath)) + QLatin1Char('\n');
    // Date and time both come from the one value passed in, so they cannot fall on different sides
    // of midnight.
    const QDate date = when.date();
    const QTime time = when.time();
    // Zero-padded and in a fixed order whatever the locale, unlike the measured figures: 7 March
    // 2024, 9:05:03 prints as 2024.03.07, a tab, then 09:05:03.
    text += QString::asprintf("%04d.%02d.%02d", date.year(), date.month(), date.day()) + QLatin1Char('\t')
        + QString::asprintf("%02d:%02d:%02d", time.hour(), time.minute(), time.second()) + QStringLiteral("\n\n");

    // A heading prints only with rows under it.
    const auto teeth = [&](const QString& heading, unsigned firstId) {
        // Rows are collected first because the heading depends on whether there are any. This
        // relies on ToothMeasurementLine giving an empty text for a tooth that has nothing to
        // print.
        QString rows;
        // The 32 teeth occupy consecutive ids from firstId. Index 9 in the widths is id 9 and
        // FdiOfIndex gives (9 / 8 + 1) * 10 + 9 % 8 + 1 = 22, so the row is labelled "Tooth 22".
        for (int t = 0; t < 32; ++t)
            rows += ToothMeasurementLine(&scene, firstId + static_cast<unsigned>(t), tr("Tooth %1").arg(FdiOfIndex(t)));
        return rows.isEmpty() ? QString() : heading + QStringLiteral("\n\n") + rows + QLatin1Char('\n');
    };
    // Widths use ids 0 to 31, ending just below the first segment id, 32.
    text += teeth(tr("Mesio-distal teeth widths:"), 0);
    // Heights use ids 76 to 107, above the ids in kSegmentRows, the highest of which is 74.
    text += teeth(tr("Mesio-distal teeth heights:"), 76);
    text += QLatin1Char('\n');
    // Segments have no heading, and their labels go through Tr because they are marked under the
    // "MainWindow" context.
    for (const SegmentRow& row : kSegmentRows)
        text += ToothMeasurementLine(&scene, row.id, Tr(row.label));
    text += QStringLiteral("\n\n");
    // Recalculates the analyses as a side effect, so the figures are current at the moment the
    // report is built.
    text += AnalysisLines(scene);
    text += QStringLiteral("\n\n");
    // The list may contain null entries, which are skipped. Every other measurement adds its
    // description and a line end.
    for (const auto& measurement : Zelk::Geometry::MeasuringOf(scene).GetMeasurements())
        if (measurement)
            text += QString::fromStdWString(Zelk::Geometry::GeometryMeasurements::GetDescription(scene, *measurement))
                + QLatin1Char('\n');
    return text;
}

// Only sets up the preview; the report is built in paintRequestedPrintMeasurements when the
// preview asks for its pages.
void MainWindow::PrintMeasurementsActionTriggered()
{
    if (!m_study)
        return;
    // Declared before the preview, which keeps a pointer to it, so that the printer is destroyed
    // after the preview.
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setDocName(tr("Model measurements"));
    // Coordinates then start at the corner of the paper and not at that of the printable area.
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, nullptr);
    // Takes over the main window's flags except the context help button in the title bar.
    preview.setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Must be connected before the dialog runs, since the preview asks for its pages as it is
    // shown. It asks again when page settings change, and each request builds the report anew with
    // the current time.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &MainWindow::paintRequestedPrintMeasurements);
    preview.resize(900, 600);
    Zelk::Components::UserDialogs::Current().ExecDialog(&preview);
}

void MainWindow::paintRequestedPrintMeasurements(QPrinter* pPrinter)
{
    // The study is checked again because this slot fetches the scene at the time of painting.
    // Without a printer or a scene nothing is drawn.
    Zelk::Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!pPrinter || !scene)
        return;
    QTextDocument document;
    // Set as plain text, so angle brackets or ampersands in names and descriptions print literally
    // and are not read as markup.
    document.setPlainText(BuildMeasurementsReport(*scene, m_study->GetStudyPath(), QDateTime::currentDateTime()));
    // No page size was set on the document, so Qt lays it out for the printer's page and adds its
    // own margins, which matters with full-page mode switched on.
    document.print(pPrinter);
}

} // namespace Vexa
