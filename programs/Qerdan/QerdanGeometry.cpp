#include "programs/Qerdan/QerdanGeometry.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Qerdan {

float Geometry::NonZero(float x) { return std::fabs(x) < 0.001f ? 0.001f : x; }

double Geometry::P2Cx(double r, double t) { return r * std::cos(t); }

double Geometry::P2Cy(double r, double t) { return r * std::sin(t); }

double Geometry::C2Pr(double x, double y) { return std::sqrt(x * x + y * y); }

double Geometry::C2Pt(double x, double y)
{
    const double base = C2Pr(x, y) + x;
    if (base == 0.0)
        return kPi;
    return 2.0 * std::atan(y / base);
}

double Geometry::NewC2Pt(double x, double y) { return C2Pt(x, -y); }

double Geometry::Arcsin(double x)
{
    if (x == 1.0)
        return kPi / 2.0;
    if (x == -1.0)
        return 3.0 * kPi / 2.0; // three half turns, not -pi/2
    return std::atan(x / std::sqrt(1.0 - x * x));
}

double Geometry::RuotaPuntoX(double xP, double yP, double xC, double yC, double a)
{
    return (xP - xC) * std::cos(a) - (yP - yC) * std::sin(a) + xC;
}

double Geometry::RuotaPuntoY(double xP, double yP, double xC, double yC, double a)
{
    return (xP - xC) * std::sin(a) + (yP - yC) * std::cos(a) + yC;
}

QPointF Geometry::RuotaPunto(const QPointF& p, const QPointF& centre, double a)
{
    return { RuotaPuntoX(p.x(), p.y(), centre.x(), centre.y(), a),
        RuotaPuntoY(p.x(), p.y(), centre.x(), centre.y(), a) };
}

double Geometry::Distanza(const QPointF& a, const QPointF& b) { return C2Pr(a.x() - b.x(), a.y() - b.y()); }

double Geometry::SimplyAngle(double a)
{
    constexpr double kTurn = 2.0 * Zelk::Math::kPi;
    constexpr double kSinglePi = static_cast<double>(Zelk::Math::kPiF);
    if (a >= kSinglePi)
        return a - kTurn;
    if (a < -kSinglePi)
        return a + kTurn;
    return a;
}

double Geometry::AngoloDirezione(const QPointF& p, const QPointF& q)
{
    const double dx = q.x() - p.x();
    const double dy = p.y() - q.y(); // up on the screen is positive
    if (dx == 0.0) {
        if (dy > 0.0)
            return 90.0;
        return dy < 0.0 ? 270.0 : 0.0;
    }
    if (dx < 0.0)
        return (std::atan(dy / dx) + kPi) / kPi * 180.0;
    if (dy >= 0.0)
        return std::atan(dy / dx) / kPi * 180.0;
    return (std::atan(dy / dx) + 2.0 * kPi) / kPi * 180.0;
}

bool Geometry::PuntoInterno(const QPointF& p, const QPointF& a, const QPointF& b)
{
    return std::min(a.x(), b.x()) <= p.x() && p.x() <= std::max(a.x(), b.x()) && std::min(a.y(), b.y()) <= p.y()
        && p.y() <= std::max(a.y(), b.y());
}

bool Geometry::PuntoSullaLinea(const QPointF& p, const QPointF& a, const QPointF& b)
{
    if (!PuntoInterno(p, a, b))
        return false;
    // The distance to the segment itself; the old walk of 10000 steps gives the same answer for every
    // segment shorter than 40000 pixels.
    const QPointF d = b - a;
    const double length2 = d.x() * d.x() + d.y() * d.y();
    double t = 0.0;
    if (length2 > 0.0)
        t = std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / length2, 0.0, 1.0);
    const QPointF foot = a + d * t;
    return Distanza(p, foot) < 4.0;
}

QString Geometry::RadToGrad(const QString& radians, int decimals)
{
    bool ok = false;
    double value = QLocale().toDouble(radians.trimmed(), &ok);
    if (!ok)
        value = radians.trimmed().toDouble(&ok);
    if (!ok)
        return QString();
    const double degrees = value * 180.0 / kPi;
    const double factor = std::pow(10.0, std::max(0, decimals));
    const double rounded = std::nearbyint(degrees * factor) / factor;
    QString text = QLocale().toString(rounded, 'f', std::max(0, decimals));
    if (decimals <= 0)
        text += QLocale().decimalPoint();
    return text + QChar(0x00B0);
}

} // namespace Qerdan
