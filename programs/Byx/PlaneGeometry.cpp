/*
 * Works out lengths, angles and rotations for flat drawings and turns measured values into text.
 * The rotations build on C2Pt: they take a point's distance and angle from the centre, add the
 * turn and go back to x and y. Mis and FormatoGradi round through RoundHalfEven before they format
 * in the locale. Nothing is kept between calls; scale, axis angle and picture size come from the
 * record passed in.
 */
#include "programs/Byx/PlaneGeometry.h"

#include "zelk/math/MathConstants.h"
#include "zelk/utils/Log.h"

#include <QLocale>

#include <cmath>

namespace Byx {

namespace {

constexpr double kPi = Zelk::Math::kPiTo14Places;

} // namespace

double PlaneGeometry::ModuloVettore(float x, float y)
{
    return std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y);
}

double PlaneGeometry::DistanzaPunti(float x1, float y1, float x2, float y2)
{
    const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
    return std::sqrt(dx * dx + dy * dy);
}

double PlaneGeometry::PolareX(float r, float a) { return r * std::cos(static_cast<double>(a)); }

double PlaneGeometry::PolareY(float r, float a) { return r * std::sin(static_cast<double>(a)); }

double PlaneGeometry::C2Pt(float dx, float dy)
{
    // The axes are answered first, so the division below does not meet a zero dx; the zero vector
    // gives 0.
    if (dy == 0.f && dx >= 0.f)
        return 0.0;
    if (dx == 0.f && dy > 0.f)
        return Zelk::Math::kHalfPiTo15Places;
    if (dy == 0.f && dx < 0.f)
        return kPi;
    if (dx == 0.f && dy < 0.f)
        return 4.712388980384685;
    // The arctangent covers the right half alone, so the left half is shifted by pi: (-1, 1) gives
    // pi - pi/4 = 3pi/4, and (-1, -1) gives pi/4 - pi = -3pi/4.
    const double slope = std::atan(static_cast<double>(dy) / dx);
    if (dx > 0.f)
        return slope;
    if (dy > 0.f)
        return kPi + slope;
    return slope - kPi;
}

float PlaneGeometry::AngoloTraPunti(float x1, float y1, float x2, float y2)
{
    return static_cast<float>(C2Pt(x2 - x1, y2 - y1));
}

float PlaneGeometry::RuotaX(float x, float y, float cx, float cy, float a)
{
    // A point lying on the centre has length 0 and comes back as the centre itself.
    const double r = ModuloVettore(x - cx, y - cy);
    return static_cast<float>(r * std::cos(C2Pt(x - cx, y - cy) + a) + cx);
}

float PlaneGeometry::RuotaY(float x, float y, float cx, float cy, float a)
{
    const double r = ModuloVettore(x - cx, y - cy);
    return static_cast<float>(r * std::sin(C2Pt(x - cx, y - cy) + a) + cy);
}

float PlaneGeometry::Arcsin(float x)
{
    // The ends are answered apart because the root below would be 0 there. Outside -1..1 the
    // result is NaN.
    if (x == 1.f)
        return Zelk::Math::kHalfPiF;
    if (x == -1.f)
        return 4.712389f;
    return static_cast<float>(std::atan(x / std::sqrt(1.0 - static_cast<double>(x) * x)));
}

PointXYZ PlaneGeometry::RuotaPunto(const ProjectRecord& record, const PointXYZ& p)
{
    const float a = -record.allinea.asAlfa;
    return PointXYZ{RuotaX(p.x, p.y, 0.f, 0.f, a), RuotaY(p.x, p.y, 0.f, 0.f, a), 0.f};
}

PointXYZ PlaneGeometry::RuotaTraslaPunto(const ProjectRecord& record, const PointXYZ& p)
{
    const float w = record.sup.w, h = record.sup.h;
    // The centre of the enlarged picture: with w 1000 and h 800 it is (650, 520), which the turn
    // leaves in place and the margins then bring to (500, 400).
    const float cx = w * 0.5f * 1.3f, cy = h * 0.5f * 1.3f;
    const float a = -record.allinea.asAlfa;
    return PointXYZ{RuotaX(p.x, p.y, cx, cy, a) - w * 0.15f, RuotaY(p.x, p.y, cx, cy, a) - h * 0.15f, p.z};
}

double PlaneGeometry::RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // The scaled value is nudged onto its intended decimal first, so 1.25 stays an exact half.
    const double scaled = std::round(value * scale * 1e9) / 1e9;
    // Halves go to even under the default rounding mode: with one decimal 1.25 gives 1.2 and 1.35
    // gives 1.4.
    return std::nearbyint(scaled) / scale;
}

QString PlaneGeometry::Mis(const ProjectRecord& record, double pixels)
{
    if (record.allinea.pxPerMm == 0.f) {
        Zelk::Utils::Log("Mis: the project has no picture scale");
        return QString();
    }
    const double mm = RoundHalfEven(pixels / static_cast<double>(record.allinea.pxPerMm), 1);
    // As the number's plain text: no grouping, no trailing zero.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The test text has a point in every locale, so 30 pixels at 10 per millimetre give "3", not
    // "3.0".
    return locale.toString(mm, 'f', QString::number(mm, 'f', 1).endsWith(QLatin1String(".0")) ? 0 : 1);
}

QString PlaneGeometry::FormatoGradi(const QString& radians, int decimals)
{
    bool ok = false;
    const double value = QLocale().toDouble(radians, &ok);
    // Text that is not a number counts as 0 and still yields a degree text.
    const double degrees = RoundHalfEven((ok ? value : 0.0) * 57.2958279087978, decimals);
    return QLocale().toString(degrees, 'f', decimals) + QString(QChar(0x00B0));
}

} // namespace Byx
