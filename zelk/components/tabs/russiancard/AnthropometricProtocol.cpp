/*
 * Turns a patient's tooth widths and arch dimensions into a two-page PDF of measurements, norms
 * and verdicts. The constructor adds up the widths once, and Parameter combines those sums with
 * the arch dimensions into one numeric record per table row. GetValueRow and GetConclusionRow
 * format that same record for page 1 and page 2, so formulas and norms live in one place. Paint
 * lays the texts out on a grid scaled to the page, and Write runs it against a temporary file
 * before swapping the result into place.
 */
#include "zelk/components/tabs/russiancard/AnthropometricProtocol.h"

#include "zelk/math/ArchOrder.h"
#include "zelk/utils/TimeUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <limits>

// Drawn by the build.
static void RegisterRowPictures() { Q_INIT_RESOURCE(russian_card_pictures); }

namespace Zelk::Components {

namespace {

// First molar to first molar along the upper arch, then the lower: 16 .. 26, 46 .. 36.
std::array<int, AnthropometricProtocol::kTeeth> FirstMolarsRound(const std::array<int, 16>& upper,
    const std::array<int, 16>& lower)
{
    std::array<int, AnthropometricProtocol::kTeeth> teeth {};
    // Each arch order holds sixteen teeth, so taking twelve from index 2 leaves out two at each
    // end. The upper arch fills slots 0 to 11 and the lower 12 to 23; slot 13, for example, is
    // lower[3].
    for (std::size_t i = 0; i < 12; ++i) {
        teeth[i] = upper[2 + i];
        teeth[12 + i] = lower[2 + i];
    }
    return teeth;
}

} // namespace

// Index i has to mean the same tooth in both tables: widths are looked up by kMeasurementIds[i]
// and sorted into sums by kFdiNumbers[i].
const std::array<int, AnthropometricProtocol::kTeeth> AnthropometricProtocol::kFdiNumbers
    = FirstMolarsRound(Math::FdiArchOrder(true), Math::FdiArchOrder(false));
const std::array<int, AnthropometricProtocol::kTeeth> AnthropometricProtocol::kMeasurementIds
    = FirstMolarsRound(Math::ArchOrder(true), Math::ArchOrder(false));
// Rows 1, 4 and 6 are absent because they are plain sums without a norm, which leaves nothing to
// judge.
const std::array<int, 16> AnthropometricProtocol::kConclusionRows
    = { 2, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19 };

namespace {

// The card's arch dimensions.
enum ArchSize { Lu, Cu, Mu, Ku, Pu, Bu, Bl, Pl, Kl, Ml, Cl, Ll };

// A zero divisor, as when no tooth was measured, yields NaN; the text helpers turn it into a dash
// and GetConclusionRow gives it no verdict.
float Quotient(float a, float b) { return b == 0.0f ? std::numeric_limits<float>::quiet_NaN() : a / b; }

bool Contains(std::initializer_list<int> teeth, int fdi)
{
    for (const int tooth : teeth) {
        if (tooth == fdi)
            return true;
    }
    return false;
}

QString Number(double value, int decimals)
{
    return std::isfinite(value) ? QString::number(value, 'f', decimals) : QStringLiteral("-");
}

} // namespace

AnthropometricProtocol::AnthropometricProtocol(const Input& input)
    : m_input(input)
{
    // The pictures must be registered before RowPictures opens their ":/" paths. The wrapper sits
    // outside the namespaces because Q_INIT_RESOURCE cannot be used inside one.
    RegisterRowPictures();
    for (int i = 0; i < kTeeth; ++i) {
        const int fdi = kFdiNumbers[std::size_t(i)];
        const float width = m_input.widths[std::size_t(i)];
        // Upper FDI numbers end at 28 and lower ones start at 31, so 30 separates the arches. The
        // sums nest: tooth 12 counts in m_su12, m_su6 and m_su4, tooth 13 in the first two, tooth
        // 14 in the first alone. A tooth not measured adds 0.
        if (fdi < 30) {
            m_su12 += width;
            if (Contains({ 13, 12, 11, 21, 22, 23 }, fdi))
                m_su6 += width;
            if (Contains({ 12, 11, 21, 22 }, fdi))
                m_su4 += width;
        } else {
            m_sl12 += width;
            if (Contains({ 43, 42, 41, 31, 32, 33 }, fdi))
                m_sl6 += width;
            if (Contains({ 42, 41, 31, 32 }, fdi))
                m_sl4 += width;
        }
    }
}

QString AnthropometricProtocol::GetPatientLine() const
{
    // Zero is a real age and is printed, so only a negative result counts as unknown.
    const int age = Utils::GetCompletedYears(m_input.birthDate, m_input.today);
    // Without a birth date the age and its word are left out, not invented.
    const QString ageText = age >= 0 ? QStringLiteral(", %1 лет,").arg(age) : QStringLiteral(",");
    return QStringLiteral("Пациент: ") + m_input.surname + QLatin1Char(' ') + m_input.firstName + ageText;
}

QString AnthropometricProtocol::GetWidthText(int index) const
{
    // A tooth not measured prints as 0.0, not as a dash. The index is not checked and must lie in
    // 0 to 23.
    return QString::number(double(m_input.widths[std::size_t(index)]), 'f', 1);
}

// Holds the formulas of both pages. An arch the row does not use keeps present = false and leaves
// its cells empty, as does a row number outside 1 to 19.
AnthropometricProtocol::Row AnthropometricProtocol::Parameter(int row) const
{
    // ArchSize indexes this array, so its order must match the card's: the upper sizes run from 0
    // to 5 and the lower ones back from Bl at 6 to Ll at 11.
    const auto& a = m_input.archSizes;
    const auto mm = [](float value, bool hasNorm = false, double norm = 0.0) {
        Arch arch;
        arch.present = true;
        arch.value = value;
        arch.hasNorm = hasNorm;
        arch.norm = norm;
        return arch;
    };
    const auto ratio = [](float value, double norm, bool guarded = false) {
        Arch arch;
        arch.present = true;
        arch.ratio = true;
        arch.value = value;
        arch.hasNorm = true;
        arch.norm = norm;
        arch.guarded = guarded;
        return arch;
    };
    Row r;
    switch (row) {
    case 1:
        r = { mm(m_su12), mm(m_sl12) };
        break;
    case 2:
        // One quotient spans both arches and is stored as the upper one. Sums of 96 and 88 give
        // 1.09 against 1.08, a deviation of 0.01.
        r.upper = ratio(Quotient(m_su12, m_sl12), 1.08);
        break;
    case 3:
        // The norm of an arch length is the sum of its own twelve tooth widths.
        r = { mm(a[Lu], true, m_su12), mm(a[Ll], true, m_sl12) };
        r.upper.plainNormUnit = r.lower.plainNormUnit = true;
        break;
    case 4:
        r = { mm(m_su6), mm(m_sl6) };
        break;
    case 5:
        r.upper = ratio(Quotient(m_su6, m_sl6), 1.29);
        break;
    case 6:
        r = { mm(m_su4), mm(m_sl4) };
        break;
    case 7:
        r.upper = ratio(Quotient(m_su4, m_sl4), 1.33);
        break;
    case 8:
        // The coefficients return as the ratio norms of row 10, so the two rows must be changed
        // together. The same holds for rows 11 and 12, 14 and 15, 16 and 17, 18 and 19.
        r = { mm(a[Cu], true, 1.44 * double(m_sl4)), mm(a[Cl], true, 1.1 * double(m_sl4)) };
        break;
    case 9:
        // This row does not use Quotient: without a positive a[Cl] the ratio is 0, so page 1
        // prints 0.00 and -1.31 where a NaN would print dashes.
        r.upper = ratio(a[Cl] > 0.0f ? a[Cu] / a[Cl] : 0.0f, 1.31);
        break;
    case 10:
        // Without a positive divisor the row is guarded, and page 1 leaves value and deviation
        // blank beside the norm. Rows 15, 17 and 19 are not guarded and show dashes there.
        r = { ratio(Quotient(a[Cu], m_sl4), 1.44, !(m_sl4 > 0.0f)), ratio(Quotient(a[Cl], m_sl4), 1.1, !(m_sl4 > 0.0f)) };
        break;
    case 11:
        r = { mm(a[Mu], true, 1.54 * double(m_su4)), mm(a[Ml], true, 1.54 * double(m_su4)) };
        break;
    case 12:
        r = { ratio(Quotient(a[Mu], m_su4), 1.54, !(m_su4 > 0.0f)), ratio(Quotient(a[Ml], m_su4), 1.54, !(m_su4 > 0.0f)) };
        break;
    case 13:
        r = { ratio(Quotient(a[Mu], m_su12), 0.5, !(m_su12 > 0.0f)),
            ratio(Quotient(a[Ml], m_sl12), 0.5, !(m_sl12 > 0.0f)) };
        break;
    case 14:
        r = { mm(a[Ku], true, 0.58 * double(m_su4)), mm(a[Kl], true, 0.52 * double(m_su4)) };
        break;
    case 15:
        r = { ratio(Quotient(a[Ku], m_su4), 0.58), ratio(Quotient(a[Kl], m_su4), 0.52) };
        break;
    case 16:
        r = { mm(a[Pu], true, 0.39 * double(m_sl12)), mm(a[Pl], true, 0.35 * double(m_sl12)) };
        break;
    case 17:
        r = { ratio(Quotient(a[Pu], m_sl12), 0.39), ratio(Quotient(a[Pl], m_sl12), 0.35) };
        break;
    case 18:
        r = { mm(a[Bu], true, 0.44 * double(m_su12)), mm(a[Bl], true, 0.43 * double(m_sl12)) };
        break;
    case 19:
        r = { ratio(Quotient(a[Bu], m_su12), 0.44), ratio(Quotient(a[Bl], m_sl12), 0.43) };
        break;
    default:
        break;
    }
    return r;
}

namespace {

QString ValueText(double value, bool ratio)
{
    // The dash stands alone, without a unit.
    if (!std::isfinite(value))
        return QStringLiteral("-");
    return ratio ? Number(value, 2) : Number(value, 1) + QStringLiteral(" mm");
}

} // namespace

// Cells 0 to 2 belong to the upper arch and 3 to 5 to the lower. With m_sl4 = 23 and a[Cu] = 35,
// the upper half of row 8 reads "35.0 mm", "33.1 mm", "1.9 mm".
std::array<QString, 6> AnthropometricProtocol::GetValueRow(int row) const
{
    std::array<QString, 6> cells;
    const Row r = Parameter(row);
    const auto fill = [&cells](const Arch& arch, std::size_t first) {
        if (!arch.present)
            return;
        if (!arch.guarded)
            cells[first] = ValueText(double(arch.value), arch.ratio);
        if (!arch.hasNorm)
            return;
        cells[first + 1] = arch.ratio ? Number(arch.norm, 2)
                                      : Number(arch.norm, 1) + (arch.plainNormUnit ? QStringLiteral("mm")
                                                                                   : QStringLiteral(" mm"));
        // The deviation comes from the unrounded numbers, so its last digit can differ from the
        // difference of the two printed ones.
        if (!arch.guarded)
            cells[first + 2] = ValueText(double(arch.value) - arch.norm, arch.ratio);
    };
    fill(r.upper, 0);
    fill(r.lower, 3);
    return cells;
}

std::array<QString, 6> AnthropometricProtocol::GetConclusionRow(int row) const
{
    std::array<QString, 6> cells;
    const Row r = Parameter(row);
    // The rows in millimetres get an ending below; the ratio rows keep these bare forms.
    QString decreased = QStringLiteral("Уменьшен");
    QString increased = QStringLiteral("Увеличен");
    // The last letters are Latin, as the form has them.
    if (row == 3 || row == 14 || row == 16 || row == 18) {
        decreased += QLatin1Char('a');
        increased += QLatin1Char('a');
    } else if (row == 8 || row == 11) {
        decreased += QLatin1Char('o');
        increased += QLatin1Char('o');
    }
    const auto fill = [&](const Arch& arch, std::size_t first) {
        if (!arch.present || !arch.hasNorm)
            return;
        const double value = double(arch.value);
        // The norm is 0 when it derives from teeth that were not measured. NaN avoids that
        // division and leads to the dash below, while the deviation cell is still filled.
        const double percent = arch.norm != 0.0 ? value * 100.0 / arch.norm : std::nan("");
        cells[first + 1] = ValueText(value - arch.norm, arch.ratio);
        // An undefined quotient gets no verdict and no mark.
        if (!std::isfinite(percent)) {
            cells[first] = QStringLiteral("-");
            return;
        }
        // Exactly 97 and 103 percent still count as within the norm. A value of 35 against 33.12
        // is 105.7 percent and therefore increased.
        if (percent < 97.0)
            cells[first] = decreased;
        else if (percent > 103.0)
            cells[first] = increased;
        else
            cells[first] = QStringLiteral("В пределах\nнормы");
        // The lowest step matches the 3 percent band above, so a mark appears exactly when the
        // verdict is not "within the norm". The largest limit is tested first; 105.7 percent is
        // 5.7 off and gets one star.
        const double d = std::fabs(percent - 100.0);
        if (d > 9.0)
            cells[first + 2] = QStringLiteral("***");
        else if (d > 6.0)
            cells[first + 2] = QStringLiteral("**");
        else if (d > 3.0)
            cells[first + 2] = QStringLiteral("*");
    };
    fill(r.upper, 0);
    fill(r.lower, 3);
    return cells;
}

namespace {

// The layout grid: U columns and V rows of the paintable area.
struct Grid {
    int U;
    int V;
    // Height of one table row, one and a half V rounded down to whole pixels.
    int R;
    int X(double k) const { return int(U * k); }
    // Takes fractional rows because table rows start on half steps: with V = 136, Y(14.5) is 1972,
    // which is Y(13) plus an R of 204.
    int Y(float k) const { return int(float(V) * k); }
};

QPen MakePen(const QColor& colour, int width) { return QPen(QBrush(colour), width, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

QFont MakeFont(int points, bool bold)
{
    QFont font;
    // A size in points keeps the letters equally large on paper at any resolution, unlike the pens
    // and pictures, which are sized in pixels.
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

void Text(QPainter& painter, int x, int y, int w, int h, const QString& text)
{
    // The flags do not ask for a single line, so the "\n" in captions and verdicts breaks the
    // line. The text takes the colour of the current pen.
    painter.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
}

void RowPictures(QPainter& painter, const Grid& g, int row, int top)
{
    // The row number is padded to two digits, so row 3 looks for "03-a.png" and "03-b.png".
    const QString base = QStringLiteral(":/resources/rus_pdf/%1-").arg(row, 2, 10, QLatin1Char('0'));
    const QImage a(base + QStringLiteral("a.png"));
    const QImage b(base + QStringLiteral("b.png"));
    // A missing picture leaves its place blank and does not stop the page. Pictures are drawn
    // unscaled from the row's top left corner.
    if (!a.isNull())
        painter.drawImage(QPoint(g.U * 3, top), a);
    if (!b.isNull())
        painter.drawImage(QPoint(g.U * 5, top), b);
}

} // namespace

void AnthropometricProtocol::Paint(QPainter& painter, int width, int height, QPrinter& printer) const
{
    // The page is 32 units wide and 50 high. A paintable area of 4800 by 6800 pixels gives U =
    // 150, V = 136 and R = 204; what the divisions drop stays blank at the right and bottom.
    const Grid g { width / 32, height / 50, int(double(height / 50) * 1.5) };
    const int U = g.U;
    const int V = g.V;
    // Widths are in device pixels: at 600 dpi, 5 is about 0.2 mm and 10 about 0.4 mm.
    const QPen thin = MakePen(Qt::black, 5);
    const QPen white = MakePen(Qt::white, 10);
    const QPen black = MakePen(Qt::black, 10);
    const QColor blue(141, 180, 226);
    const QFont title = MakeFont(20, true);
    const QFont heading = MakeFont(16, true);
    const QFont label = MakeFont(10, false);
    const QFont small = MakeFont(8, false);
    const QString patient = GetPatientLine();
    const QString period = QStringLiteral("находится на периоде обследования");

    // Page 1: patient block.
    painter.setFont(title);
    Text(painter, 2 * U, V, 28 * U, 2 * V, patient);
    Text(painter, 2 * U, 2 * V, 28 * U, 2 * V, period);

    // Tooth-size table.
    painter.setFont(heading);
    painter.setPen(MakePen(Qt::black, 1));
    Text(painter, 2 * U, 4 * V, 28 * U, V, QStringLiteral("Мезио-дистальные размеры зубов"));
    // Fills come before frames and texts, since a later fill would cover them.
    painter.fillRect(QRect(3 * U, 5 * V, 2 * U, V), blue);
    painter.fillRect(QRect(3 * U, 7 * V, 2 * U, V), blue);
    painter.fillRect(QRect(5 * U, 6 * V, 24 * U, V), blue);
    painter.setPen(thin);
    painter.drawRect(QRect(3 * U, 5 * V, 26 * U, 3 * V));
    painter.drawRect(QRect(3 * U, 6 * V, 26 * U, V));
    // Thirteen columns of 2 U make up the 26 U: one for the arch label and twelve for the teeth.
    for (int k = 0; k <= 12; ++k)
        painter.drawRect(QRect(3 * U + 2 * U * k, 5 * V, 2 * U, 3 * V));
    painter.setPen(white);
    painter.setFont(label);
    Text(painter, 3 * U, 5 * V, 2 * U, V, QStringLiteral("В/Ч"));
    Text(painter, 3 * U, 7 * V, 2 * U, V, QStringLiteral("Н/Ч"));
    // The numbers run 6 to 1 and then 1 to 6, matching the order of kFdiNumbers.
    for (int k = 0; k < 6; ++k) {
        Text(painter, 5 * U + 2 * U * k, 6 * V, 2 * U, V, QString::number(6 - k));
        Text(painter, 17 * U + 2 * U * k, 6 * V, 2 * U, V, QString::number(k + 1));
    }
    painter.setPen(black);
    for (int i = 0; i < kTeeth; ++i) {
        // Index 13 falls in column 1 of the lower row.
        const int column = i % 12;
        const int y = i < 12 ? 5 * V : 7 * V;
        Text(painter, 5 * U + 2 * U * column, y, 2 * U, V, GetWidthText(i));
    }

    // Both pages share this header. It ends at 13 V, which is where the first row of either table
    // starts.
    const auto tableHeader = [&](bool conclusions) {
        painter.setFont(heading);
        painter.setPen(MakePen(Qt::black, 1));
        Text(painter, 2 * U, 9 * V, 28 * U, V, QStringLiteral("Измерения зубных рядов"));
        painter.setPen(thin);
        painter.fillRect(QRect(2 * U, 10 * V, 28 * U, 3 * V), blue);
        painter.drawRect(QRect(2 * U, 10 * V, 28 * U, 3 * V));
        painter.drawRect(QRect(15 * U, 10 * V, 15 * U, V));
        painter.drawRect(QRect(15 * U, 11 * V, g.X(7.5), V));
        painter.drawRect(QRect(g.X(22.5), 11 * V, g.X(7.5), V));
        for (int k = 0; k < 6; ++k)
            painter.drawRect(QRect(15 * U + g.X(2.5) * k, 12 * V, g.X(2.5), V));
        painter.setPen(white);
        painter.setFont(label);
        Text(painter, 2 * U, 10 * V, 13 * U, 3 * V, QStringLiteral("Параметр"));
        Text(painter, 15 * U, 10 * V, 15 * U, V, QStringLiteral("Зубной ряд"));
        Text(painter, 15 * U, 11 * V, g.X(7.5), V, QStringLiteral("Верхний"));
        Text(painter, g.X(22.5), 11 * V, g.X(7.5), V, QStringLiteral("Нижний"));
        painter.setFont(conclusions ? small : label);
        const QString first = conclusions ? QStringLiteral("заключение") : QStringLiteral("Значение");
        const QString second = conclusions ? QStringLiteral("отклонение") : QStringLiteral("Норма");
        const QString third = conclusions ? QStringLiteral("досто\nверность") : QStringLiteral("Откл.");
        // The third caption has two lines on page 2 and is lifted a little to fit.
        const int raise = conclusions ? 15 : 0;
        // The lower arch starts 7.5 U after the upper one, the width of three 2.5 U columns.
        for (const double arch : { 0.0, 7.5 }) {
            // The box is 1 U wider than its column but keeps the same centre at 16.25 U, which
            // gives the longer caption room.
            Text(painter, g.X(14.5 + arch), 12 * V, g.X(3.5), V, first);
            Text(painter, g.X(17.5 + arch), 12 * V, g.X(2.5), V, second);
            Text(painter, g.X(20.0 + arch), 12 * V - raise, g.X(2.5), V, third);
        }
    };
    const auto rowCells = [&](int top, const std::array<QString, 6>& cells) {
        // Left edges of the six cells in U, in the order GetValueRow and GetConclusionRow fill
        // them.
        const double columns[6] = { 15.0, 17.5, 20.0, 22.5, 25.0, 27.5 };
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (!cells[c].isEmpty())
                Text(painter, g.X(columns[c]), top, g.X(2.5), g.R, cells[c]);
        }
    };
    const auto rowFrame = [&](int top) { painter.drawRect(QRect(2 * U, top, 28 * U, g.R)); };

    // Page 1: the value table.
    tableHeader(false);
    painter.setFont(label);
    painter.setPen(thin);
    Text(painter, 2 * U, g.Y(23.5f), 28 * U, V, QStringLiteral("Ширина зубного ряда"));
    Text(painter, 2 * U, g.Y(33.5f), 28 * U, V, QStringLiteral("Длина зубного ряда"));
    // Row tops in units of V, 1.5 apart. The extra step before rows 8 and 14 leaves room for the
    // section headings at 23.5 and 33.5.
    const float valueTops[19] = { 13, 14.5f, 16, 17.5f, 19, 20.5f, 22, 24.5f, 26, 27.5f, 29, 30.5f, 32, 34.5f, 36,
        37.5f, 39, 40.5f, 42 };
    painter.setFont(small);
    painter.setPen(black);
    for (int row = 1; row <= 19; ++row) {
        const int top = g.Y(valueTops[row - 1]);
        Text(painter, 2 * U, top, U, g.R, QString::number(row));
        RowPictures(painter, g, row, top);
        rowCells(top, GetValueRow(row));
    }
    painter.setPen(thin);
    // Seven rows of 1.5 V each.
    const int h1 = g.Y(10.5f);
    painter.drawRect(QRect(2 * U, 13 * V, U, h1));
    painter.drawRect(QRect(3 * U, 13 * V, 2 * U, h1));
    painter.drawRect(QRect(5 * U, 13 * V, 10 * U, h1));
    painter.drawRect(QRect(15 * U, 13 * V, 15 * U, h1));
    // Each block holds six rows, 9 V in all. The second is divided into all six columns; the first
    // gets only its leading one here, because row 9 has no lower arch.
    for (const float blockTop : { 24.5f, 34.5f }) {
        const int top = g.Y(blockTop);
        painter.drawRect(QRect(2 * U, top, U, 9 * V));
        painter.drawRect(QRect(3 * U, top, 2 * U, 9 * V));
        painter.drawRect(QRect(5 * U, top, 10 * U, 9 * V));
        if (blockTop < 30.0f) {
            painter.drawRect(QRect(15 * U, top, g.X(2.5), 9 * V));
        } else {
            for (int k = 0; k < 6; ++k)
                painter.drawRect(QRect(15 * U + g.X(2.5) * k, top, g.X(2.5), 9 * V));
        }
    }
    // Rows 10 to 13 get the other five columns, from 27.5 V over four rows.
    for (int k = 0; k < 5; ++k)
        painter.drawRect(QRect(g.X(17.5) + g.X(2.5) * k, g.Y(valueTops[9]), g.X(2.5), 6 * V));
    for (int row = 1; row <= 19; ++row) {
        const int top = g.Y(valueTops[row - 1]);
        rowFrame(top);
        // A sum needs one wide cell for the upper arch, a quotient of both arches splits only the
        // upper half, and rows 3 and 8 use all six cells. The other rows already have their column
        // lines from the blocks above.
        if (row == 1 || row == 4 || row == 6) {
            painter.drawRect(QRect(15 * U, top, g.X(7.5), g.R));
        } else if (row == 2 || row == 5 || row == 7 || row == 9) {
            painter.drawRect(QRect(15 * U, top, g.X(2.5), g.R));
            painter.drawRect(QRect(g.X(17.5), top, g.X(2.5), g.R));
        } else if (row == 3 || row == 8) {
            for (int k = 0; k < 6; ++k)
                painter.drawRect(QRect(15 * U + g.X(2.5) * k, top, g.X(2.5), g.R));
        }
    }

    // The painter stays active across the break; whatever is drawn from here on lands on page 2.
    printer.newPage();

    // Page 2: title, patient block and the conclusions.
    painter.setFont(title);
    painter.setPen(thin);
    Text(painter, 2 * U, V, 28 * U, 2 * V, QStringLiteral("Протокол антропометрической диагностики"));
    Text(painter, 2 * U, 2 * V, 28 * U, 2 * V, QStringLiteral("моделей зубных рядов"));
    Text(painter, 2 * U, 5 * V, 28 * U, 2 * V, patient);
    Text(painter, 2 * U, 6 * V, 28 * U, 2 * V, period);
    tableHeader(true);
    painter.setFont(small);
    painter.setPen(black);
    for (std::size_t i = 0; i < kConclusionRows.size(); ++i) {
        const int row = kConclusionRows[i];
        // Position follows the list index, not the row number, so there are no gaps: the sixteenth
        // row starts at 35.5 V and ends at 37 V, the foot of the 24 V frame.
        const int top = g.Y(13.0f + 1.5f * float(i));
        Text(painter, 2 * U, top, U, g.R, QString::number(row));
        RowPictures(painter, g, row, top);
        rowCells(top, GetConclusionRow(row));
    }
    painter.setPen(thin);
    painter.drawRect(QRect(2 * U, 13 * V, U, 24 * V));
    painter.drawRect(QRect(3 * U, 13 * V, 2 * U, 24 * V));
    painter.drawRect(QRect(5 * U, 13 * V, 10 * U, 24 * V));
    painter.drawRect(QRect(15 * U, 13 * V, g.X(2.5), 24 * V));
    painter.drawRect(QRect(g.X(17.5), 13 * V, g.X(2.5), 24 * V));
    // Only rows with values for both arches are divided here: row 3 at 14.5 V, row 8 at 19 V and
    // rows 10 to 19 from 22 V down. Rows 2, 5, 7 and 9 stay open on the right.
    for (int k = 0; k < 4; ++k) {
        const int x = 20 * U + g.X(2.5) * k;
        painter.drawRect(QRect(x, g.Y(14.5f), g.X(2.5), g.R));
        painter.drawRect(QRect(x, 19 * V, g.X(2.5), g.R));
        painter.drawRect(QRect(x, 22 * V, g.X(2.5), 15 * V));
    }
    for (std::size_t i = 0; i < kConclusionRows.size(); ++i)
        rowFrame(g.Y(13.0f + 1.5f * float(i)));
}

bool AnthropometricProtocol::Write(const QString& path, QString* error) const
{
    // The caller may pass null for error and still gets the false.
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    // The temporary file lies in the target's own folder, so putting it in place is a rename and
    // not a copy between drives.
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setResolution(600);
        printer.setOutputFileName(partial);
        QPainter painter;
        if (!painter.begin(&printer))
            return fail(QStringLiteral("the file cannot be written"));
        // Only the size is used: without full-page mode the painter's origin already lies at the
        // corner of the paintable area.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        Paint(painter, page.width(), page.height(), printer);
        // Ending explicitly reports a failure to finish the file, which the painter's destructor
        // would swallow. The block then destroys the printer before the file is measured.
        if (!painter.end())
            return fail(QStringLiteral("the file could not be completed"));
    }
    if (QFileInfo(partial).size() <= 0) {
        QFile::remove(partial);
        return fail(QStringLiteral("nothing was written"));
    }
    // The earlier protocol steps aside until the new one is in place.
    const QString earlier = path + QStringLiteral(".old");
    QFile::remove(earlier);
    const bool hadEarlier = QFile::exists(path);
    // QFile::rename does not overwrite, so the earlier file has to be moved away first. If it
    // cannot be moved, it stays where it is and the new one is dropped.
    if (hadEarlier && !QFile::rename(path, earlier)) {
        QFile::remove(partial);
        return fail(QStringLiteral("the earlier file cannot be replaced"));
    }
    // On failure the earlier protocol gets its name back.
    if (!QFile::rename(partial, path)) {
        QFile::remove(partial);
        if (hadEarlier)
            QFile::rename(earlier, path);
        return fail(QStringLiteral("the file cannot be put in place"));
    }
    // The earlier copy goes only once the new file bears the final name.
    QFile::remove(earlier);
    return true;
}

} // namespace Zelk::Components
