/*
 * Computes where the pictures of the printed arch diagram go and fills the two text boxes printed
 * with them. Place does geometry only: it turns picture pixels into millimetres and draws nothing.
 * FillTextColumn and FillHeader clear their box and then append line by line through
 * DrawingHelpers::PrintReport, so the order of the calls is the order on the page. Nothing is kept
 * between calls; all values come from the record passed in.
 */
#include "programs/Byx/DiagramPrintPage.h"

#include "programs/Byx/ArchReports.h"
#include "programs/Byx/BoltonReport.h"
#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/DateText.h"
#include "programs/older/RtfText.h"

#include <QLocale>
#include <QTextDocument>
#include <QTextEdit>

#include <cmath>

namespace Byx {

namespace {

// "00.0": one decimal and at least two digits before the separator.
QString TwoDigitsOneDecimal(double value)
{
    // The absolute value is padded first and the sign put in front afterwards, so the zeros stand
    // behind the minus: 7.5 gives "07.5", -7.5 gives "-07.5" and 12.3 stays as it is, with the
    // separator of the user's locale.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(std::fabs(value), 'f', 1);
    const int separator = text.indexOf(locale.decimalPoint());
    for (int digits = separator < 0 ? text.size() : separator; digits < 2; ++digits)
        text.prepend(locale.zeroDigit());
    return value < 0.0 ? locale.negativeSign() + text : text;
}

QString OneDecimalPlain(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 1);
}

// A note may be plain text or RTF. PrintReport inserts its text literally, so RTF goes through a
// temporary document first, or its control words would be printed.
QString NoteText(const QString& note)
{
    if (!note.trimmed().startsWith(QLatin1String("{\\rtf")))
        return note;
    QTextDocument document;
    Older::RtfText::Read(note, document);
    return document.toPlainText();
}

} // namespace

DiagramPrintPage::Placement DiagramPrintPage::Place(const ProjectRecord& record, QSize xray, QSize upper, QSize lower)
{
    Placement p;
    // A record without a scale counts as one pixel per millimetre, which also keeps the divisions
    // below from dividing by zero.
    const double s = record.allinea.pxPerMm > 0.f ? double(record.allinea.pxPerMm) : 1.0;
    // The picture area starts at 70, 25 and measures 130 x 252 mm.
    const double areaLeft = kLeft + kColumnWidth, areaTop = kTop + kHeaderHeight;
    const double areaWidth = kWidth - kColumnWidth, areaHeight = kHeight - kHeaderHeight;
    // The tracing whole at true size, centred; one wider than the area starts left of it.
    const double xrayWidth = xray.width() / s, xrayHeight = xray.height() / s;
    // The left edge of the tracing, from which both arches are also placed. At 10 pixels per mm a
    // tracing 1560 pixels wide takes 156 mm and starts at 70 + (130 - 156) / 2 = 57.
    const double e = areaLeft + (areaWidth - xrayWidth) / 2.0;
    p.xray = QRectF(e, areaTop + (areaHeight - xrayHeight) / 2.0, xrayWidth, xrayHeight);

    const ProjectRecord::Diagram& occ = record.occ;
    // The band height in picture rows, 800 at 10 pixels per mm. It is cut from the middle of the
    // picture: one 1000 rows high gives rows 100 to 899, while one lower than the band gives a
    // negative first row.
    const int rows = int(std::lround(kBandHeight * s));
    p.upperBand = QRect(0, (upper.height() - rows) / 2, upper.width(), rows);
    p.lowerBand = QRect(0, (lower.height() - rows) / 2, lower.width(), rows);
    // Each arch placed by its incisal point over the tracing's.
    const double upperShift = double(occ.allIncSup[1].x) - double(occ.allSup.x) + double(occ.basOssSup.x);
    // The shifts are in pixels. The value of basOssSup moves both arches to the right, that of
    // basOssInf moves only the lower one, to the left. With allIncSup 500, allSup 300 and
    // basOssSup 20 the upper shift is 220 pixels, or 22 mm at 10 pixels per mm.
    const double lowerIncisal = double(occ.allSup.x) + double(occ.allIncInf[1].x) - double(occ.allIncSup[1].x)
        - double(occ.allInf.x);
    const double lowerShift = double(occ.allIncSup[1].x)
        - (lowerIncisal - double(occ.basOssSup.x) + double(occ.basOssInf.x));
    p.upper = QRectF(e + upperShift / s, areaTop, upper.width() / s, kBandHeight);
    // The lower band ends with the picture area, so it runs from 197 to 277 mm, the upper one from
    // 25 to 105 mm.
    p.lower = QRectF(e + lowerShift / s, areaTop + areaHeight - kBandHeight, lower.width() / s, kBandHeight);
    return p;
}

QString DiagramPrintPage::ToothCell(const MeasureRecord& tooth)
{
    if (tooth.enabled == 0)
        return QStringLiteral("----");
    QString cell = TwoDigitsOneDecimal(double(tooth.mis));
    // Only a change of exactly zero is left out. A width of 8.5 with a change of -0.5 reads "08.5
    // ~-0.5"; the change is not padded.
    if (tooth.var != 0.f)
        cell += QStringLiteral(" ~") + OneDecimalPlain(double(tooth.var));
    return cell;
}

void DiagramPrintPage::FillTextColumn(QTextEdit* box, const ProjectRecord& record)
{
    box->clear();
    // Sets where the tab between the two teeth of a row ends, so that the left quadrants line up
    // in a second column.
    box->setTabStopDistance(105);
    DrawingHelpers::PrintReport(box, Messages::Get(Msg::StandardMeasurements), 1, true);
    ArchReports::CalcoloMisure(box, record);
    DrawingHelpers::PrintReport(box, QString(), 4, true);
    BoltonReport::CalcoloIndiceBolton(box, record);
    DrawingHelpers::PrintReport(box, QString(), 4, true);
    ArchReports::CalcoloDistanze(box, record);
    DrawingHelpers::PrintReport(box, QString(), 1, true);

    // Right and left of each arch side by side: 11 beside 21, 41 beside 31.
    DrawingHelpers::PrintReport(box, Messages::Get(Msg::DentalSizeMeasurements), 1, true);
    // Pairs the quadrants as 10 with 20 and 40 with 30. Both numbers index record.dente directly,
    // so it must reach at least index 48.
    for (const auto& [right, left] : {std::pair<int, int>{10, 20}, std::pair<int, int>{40, 30}}) {
        for (int k = 1; k <= 8; ++k) {
            const int a = right + k, b = left + k;
            DrawingHelpers::PrintReport(box,
                QStringLiteral(" %1: ").arg(a) + ToothCell(record.dente[std::size_t(a)]) + QLatin1Char('\t')
                    + QStringLiteral("%1: ").arg(b) + ToothCell(record.dente[std::size_t(b)]),
                5, true);
        }
    }

    DrawingHelpers::PrintReport(box, QString(), 1, true);
    DrawingHelpers::PrintReport(box, Messages::Get(Msg::FreeMeasurements), 1, true);
    // An entry without a description counts as unused and is skipped, even if it holds a measure.
    for (const MeasureRecord& measure : record.misura)
        if (!measure.des.isEmpty())
            DrawingHelpers::PrintReport(box, TwoDigitsOneDecimal(double(measure.mis)) + QLatin1Char('-') + measure.des, 5, true);

    DrawingHelpers::PrintReport(box, QString(), 1, true);
    DrawingHelpers::PrintReport(box, QStringLiteral("Note brevi"), 1, true);
    DrawingHelpers::PrintReport(box, QString(), 4, false);
    DrawingHelpers::PrintReport(box, NoteText(record.nota.noteBrevi), 4, true);
}

void DiagramPrintPage::FillHeader(QTextEdit* box, const ProjectRecord& record, const QString& doctor, bool closeLine)
{
    const QLocale locale;
    const auto& patient = record.paziente;
    box->clear();
    DrawingHelpers::PrintReport(box, doctor, 0, true);
    DrawingHelpers::PrintReport(box,
        Messages::Get(Msg::Patient) + QStringLiteral(": ") + patient.cognome + QLatin1Char(' ') + patient.nome
            + QStringLiteral(" - ") + Older::DateText::Shown(patient.nascita) + QStringLiteral(" (")
            + patient.eta + QLatin1Char(')'),
        4, true);
    // With closeLine false the insertion point stays at the end of this line, and the next text
    // printed into the box continues it.
    DrawingHelpers::PrintReport(box,
        Messages::Get(Msg::AnalysisName) + QLatin1Char(' ') + record.caso.caption + QStringLiteral(" - ")
            + Older::DateText::Shown(record.radio.data) + QStringLiteral(" (")
            + locale.toString(double(record.radio.eta)) + QLatin1Char(')'),
        4, closeLine);
}

} // namespace Byx
