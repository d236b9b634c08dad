#include "programs/Byx/BoltonReport.h"

#include "programs/Byx/DrawingHelpers.h"
#include "programs/Byx/Messages.h"
#include "programs/Byx/ProjectRecord.h"

#include <QLocale>

#include <cmath>

namespace Byx {

namespace {

constexpr double kTotalNorm = 0.913;
constexpr double kAnteriorNorm = 0.772;

double Round1(double value) { return std::nearbyint(value * 10.0) / 10.0; }

double Width(const ProjectRecord& record, int tooth)
{
    const MeasureRecord& d = record.dente[std::size_t(tooth)];
    return double(d.mis) + double(d.var);
}

// The sum over the first count teeth of both quadrants of an arch (10 upper, 30 lower).
double Sum(const ProjectRecord& record, int base, int count)
{
    double sum = 0.0;
    for (int k = 1; k <= count; ++k)
        sum += Width(record, base + k) + Width(record, base + 10 + k);
    return sum;
}

QString Number(double value) { return QLocale::c().toString(value, 'g', 15); }

// "#.0": no digit before the point for a value below one.
QString OneDecimal(double value)
{
    QString text = QLocale::c().toString(value, 'f', 1);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    else if (text.startsWith(QLatin1String("-0.")))
        text.remove(1, 1);
    return text;
}

QString Advice(double upper, double lower)
{
    if (upper == 0.0)
        return QStringLiteral("Normale");
    if (upper > 0.0)
        return Messages::Get(Msg::IncreaseUpperSize) + QLatin1Char(' ') + Number(upper) + QStringLiteral("mm ")
            + Messages::Get(Msg::Or) + QLatin1Char(' ') + Messages::Get(Msg::ReduceLowerSize) + QLatin1Char(' ')
            + Number(-lower) + QStringLiteral("mm");
    return Messages::Get(Msg::ReduceUpperSize) + QLatin1Char(' ') + Number(-upper) + QStringLiteral("mm ")
        + Messages::Get(Msg::Or) + QLatin1Char(' ') + Messages::Get(Msg::IncreaseLowerSize) + QLatin1Char(' ')
        + Number(lower) + QStringLiteral("mm");
}

} // namespace

BoltonIndices BoltonReport::Indices(const ProjectRecord& record)
{
    BoltonIndices b;
    const double u6 = Sum(record, 10, 3);
    const double l6 = Sum(record, 30, 3);
    const double u12 = Sum(record, 10, 6);
    const double l12 = Sum(record, 30, 6);
    if (u6 != 0.0) {
        b.abi = Round1(100.0 * l6 / u6);
        b.xa = Round1(l6 / kAnteriorNorm - u6);
        b.ya = Round1(u6 * kAnteriorNorm - l6);
    }
    if (u12 != 0.0) {
        b.tbi = Round1(100.0 * l12 / u12);
        b.xt = Round1(l12 / kTotalNorm - u12);
        b.yt = Round1(u12 * kTotalNorm - l12);
    }
    return b;
}

QStringList BoltonReport::Lines(const ProjectRecord& record)
{
    const BoltonIndices b = Indices(record);
    return {Messages::Get(Msg::BoltonIndex),
        QStringLiteral("TBI: ") + OneDecimal(b.tbi) + QStringLiteral("% ") + Advice(b.xt, b.yt),
        QStringLiteral("ABI: ") + OneDecimal(b.abi) + QStringLiteral("% ") + Advice(b.xa, b.ya)};
}

void BoltonReport::CalcoloIndiceBolton(QTextEdit* box, const ProjectRecord& record)
{
    const QStringList lines = Lines(record);
    DrawingHelpers::PrintReport(box, lines[0], 2, true);
    for (int i = 1; i < lines.size(); ++i)
        DrawingHelpers::PrintReport(box, lines[i], 3, true);
    DrawingHelpers::PrintReport(box, QString(), 4, false);
}

} // namespace Byx
