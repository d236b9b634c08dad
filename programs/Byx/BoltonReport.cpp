/*
 * Works out the Bolton tooth-size ratios from the tooth widths in the project record and words
 * them as a short report. Indices sums the widths and rounds the results of Older::Bolton, Lines
 * turns them into text, and CalcoloIndiceBolton prints that text line by line. The advice is
 * chosen from the rounded changes, so the words and the printed figures agree.
 */
#include "programs/Byx/BoltonReport.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"
#include "programs/older/BoltonIndex.h"

#include <QLocale>

#include <cmath>

namespace Byx {

namespace {

// In the default rounding mode nearbyint takes a half to the even neighbour, so 0.25 becomes 2.5,
// then 2, and gives 0.2.
double Round1(double value) { return std::nearbyint(value * 10.0) / 10.0; }

QLocale ReportLocale()
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The tooth number is the index into record.dente, with no range check, so callers must pass a
// valid one.
double Width(const ProjectRecord& record, int tooth)
{
    const MeasureRecord& d = record.dente[std::size_t(tooth)];
    return double(d.mis) + double(d.var);
}

// The sum over the first count teeth of both quadrants of an arch (10 upper, 30 lower).
double Sum(const ProjectRecord& record, int base, int count)
{
    // The second quadrant's numbers lie 10 above the first's: base 10 with count 3 adds teeth 11
    // to 13 and 21 to 23.
    double sum = 0.0;
    for (int k = 1; k <= count; ++k)
        sum += Width(record, base + k) + Width(record, base + 10 + k);
    return sum;
}

// Fifteen significant digits hide binary noise and drop trailing zeros, so the advice reads "1.5"
// or "2".
QString Number(double value) { return ReportLocale().toString(value, 'g', 15); }

// "#.0": no digit before the decimal separator for a value below one.
QString OneDecimal(double value)
{
    // The prefix is built from the locale's own zero and decimal sign, so it also matches "0,7".
    // That becomes ",7" and "-0,7" becomes "-,7", while "10,5" does not start with the prefix and
    // stays whole.
    const QLocale locale = ReportLocale();
    QString text = locale.toString(value, 'f', 1);
    const QString zero = locale.toString(0) + locale.decimalPoint();
    if (text.startsWith(zero))
        text.remove(0, 1);
    else if (text.startsWith(locale.negativeSign() + zero))
        text.remove(1, 1);
    return text;
}

QString IndexLine(const QString& name, bool valid, double index, double upper, double lower);

QString Advice(double upper, double lower)
{
    // The change is already rounded, so anything that rounds to 0, such as 0.04 mm, counts as
    // normal.
    if (upper == 0.0)
        return QStringLiteral("Normale");
    // The two changes are expected to have opposite signs. With 1.2 for the upper and -1.1 for the
    // lower teeth the text offers 1.2 mm more above or 1.1 mm less below, both printed without a
    // minus.
    if (upper > 0.0)
        return Messages::Get(Msg::IncreaseUpperSize) + QLatin1Char(' ') + Number(upper) + QStringLiteral("mm ")
            + Messages::Get(Msg::Or) + QLatin1Char(' ') + Messages::Get(Msg::ReduceLowerSize) + QLatin1Char(' ')
            + Number(-lower) + QStringLiteral("mm");
    return Messages::Get(Msg::ReduceUpperSize) + QLatin1Char(' ') + Number(-upper) + QStringLiteral("mm ")
        + Messages::Get(Msg::Or) + QLatin1Char(' ') + Messages::Get(Msg::IncreaseLowerSize) + QLatin1Char(' ')
        + Number(lower) + QStringLiteral("mm");
}

// Without upper widths there is no ratio, so no verdict either.
QString IndexLine(const QString& name, bool valid, double index, double upper, double lower)
{
    // This test has to come first: the figures of an invalid index stay 0, which Advice would word
    // as normal.
    if (!valid)
        return name + QStringLiteral(": -");
    return name + QStringLiteral(": ") + OneDecimal(index) + QStringLiteral("% ") + Advice(upper, lower);
}

} // namespace

BoltonIndices BoltonReport::Indices(const ProjectRecord& record)
{
    BoltonIndices b;
    // The results are copied only when valid, so a failed ratio leaves the defaults of
    // BoltonIndices in place. The two indices are independent, and one may be valid without the
    // other.
    if (const Older::BoltonResult a = Older::Bolton(Sum(record, 10, 3), Sum(record, 30, 3), Older::kBoltonAnteriorNorm); a.valid) {
        b.abi = Round1(a.index);
        b.xa = Round1(a.upperChange);
        b.ya = Round1(a.lowerChange);
        b.anteriorValid = true;
    }
    if (const Older::BoltonResult t = Older::Bolton(Sum(record, 10, 6), Sum(record, 30, 6), Older::kBoltonTotalNorm); t.valid) {
        b.tbi = Round1(t.index);
        b.xt = Round1(t.upperChange);
        b.yt = Round1(t.lowerChange);
        b.totalValid = true;
    }
    return b;
}

QStringList BoltonReport::Lines(const ProjectRecord& record)
{
    const BoltonIndices b = Indices(record);
    return {Messages::Get(Msg::BoltonIndex), IndexLine(Messages::Get(Msg::Tbi), b.totalValid, b.tbi, b.xt, b.yt),
        IndexLine(Messages::Get(Msg::Abi), b.anteriorValid, b.abi, b.xa, b.ya)};
}

void BoltonReport::CalcoloIndiceBolton(QTextEdit* box, const ProjectRecord& record)
{
    const QStringList lines = Lines(record);
    // Lines puts the title first, and the loop after it relies on that order to give the other
    // lines the value style.
    DrawingHelpers::PrintReport(box, lines[0], 2, true);
    for (int i = 1; i < lines.size(); ++i)
        DrawingHelpers::PrintReport(box, lines[i], 3, true);
    DrawingHelpers::PrintReport(box, QString(), 4, false);
}

} // namespace Byx
