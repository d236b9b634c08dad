#include "programs/Qerdan/Elemento.h"

#include "programs/Qerdan/QerdanGeometry.h"

#include <QCursor>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace Qerdan {

namespace {

// Points are kept in single precision, as the project file has always held them.
QPointF Single(double x, double y) { return { static_cast<float>(x), static_cast<float>(y) }; }

// The shortest text that reads back as the same single-precision value.
QString SingleText(double value)
{
    const float single = static_cast<float>(value);
    for (int digits = 6; digits < 9; ++digits) {
        const QString text = QString::number(static_cast<double>(single), 'g', digits);
        if (text.toFloat() == single)
            return text;
    }
    return QString::number(static_cast<double>(single), 'g', 9);
}

} // namespace

Elemento::Elemento()
    : m_points { QPointF(0, 0) }
{
}

void Elemento::SetPunto(int n, float x, float y)
{
    if (n < 0 || n > kMaxPoints)
        return;
    if (n >= m_points.size())
        m_points.resize(n + 1);
    m_points[n] = Single(x, y);
}

void Elemento::StartPoint(float x, float y)
{
    const QPointF p = Single(x, y);
    switch (tipo) {
    case kBracketPoint:
    case kCentroResistenza:
        m_points = { p };
        break;
    case kCurve:
        besierIsInEdit = true;
        m_points = { p, p, p };
        break;
    case kVector:
    case kLine:
        m_points = { p, p };
        break;
    case kBracket:
        m_points = { p, p };
        coloreLinea = 65280;
        break;
    default:
        m_points[0] = p;
        break;
    }
}

void Elemento::NewPoint(float x, float y)
{
    if (tipo != kCurve || m_points.size() + 3 > kMaxPoints)
        return;
    const QPointF p = Single(x, y);
    m_points << p << p << p;
}

void Elemento::MoveLastPoint(float x, float y)
{
    const int m = MaxP();
    if (tipo == kVector || tipo == kLine) {
        m_points[m] = Single(x, y);
    } else if (tipo == kCurve && m >= 2) {
        // The outgoing handle follows the mouse; the incoming one mirrors it about the anchor.
        const QPointF anchor = m_points[m - 2];
        m_points[m - 1] = Single(2 * anchor.x() - x, 2 * anchor.y() - y);
        m_points[m] = Single(x, y);
    }
}

void Elemento::CreaVettore(float x0, float y0, float x1, float y1) { m_points = { Single(x0, y0), Single(x1, y1) }; }

void Elemento::CreaAssi(float width, float height)
{
    m_points = { Single(width / 2, 0), Single(width / 2, height), Single(width / 2, height / 2) };
}

QString Elemento::ElencoPunti() const
{
    QStringList parts;
    for (const QPointF& p : m_points)
        parts << SingleText(p.x()) << SingleText(p.y());
    return parts.join(QLatin1Char(';'));
}

bool Elemento::SetElencoPunti(const QString& text)
{
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() / 2 > kMaxPoints)
        return false;
    QVector<QPointF> points = m_points;
    for (int k = 0; k + 1 < parts.size(); k += 2) {
        double values[2];
        for (int i = 0; i < 2; ++i) {
            // ";" separates the fields, so a comma can only be a decimal comma.
            QString number = parts[k + i].trimmed();
            number.replace(QLatin1Char(','), QLatin1Char('.'));
            bool ok = false;
            values[i] = number.toDouble(&ok);
            if (!ok || !std::isfinite(values[i]) || std::fabs(values[i]) > 3.0e38)
                return false;
        }
        const int index = k / 2;
        if (index >= points.size())
            points.resize(index + 1);
        points[index] = Single(values[0], values[1]);
    }
    m_points = points;
    return true;
}

void Elemento::SetVetAttMod(float grams, float vettoriScala)
{
    const QPointF p0 = Punto(0), p1 = Punto(1);
    const double length = Geometry::Distanza(p0, p1);
    const double k = length / (Geometry::NonZero(grams) * Geometry::NonZero(vettoriScala));
    const QPointF tip = p0 + (p1 - p0) / Geometry::NonZero(static_cast<float>(k));
    SetPunto(1, tip.x(), tip.y());
}

void Elemento::SetVetAttAng(float degrees)
{
    const QPointF p0 = Punto(0);
    const double length = Geometry::Distanza(p0, Punto(1));
    const double b = degrees / 180.0 * Geometry::kPi;
    SetPunto(1, p0.x() + length * std::cos(b), p0.y() - length * std::sin(b));
}

float Elemento::VetAttMod(float vettoriScala) const
{
    return static_cast<float>(Geometry::Distanza(Punto(0), Punto(1)) / Geometry::NonZero(vettoriScala));
}

float Elemento::VetAttAng() const
{
    const QPointF d = Punto(1) - Punto(0);
    const double degrees = std::atan2(-d.y(), d.x()) * 180.0 / Geometry::kPi;
    // No "-0" in the box of a level vector.
    return degrees == 0.0 ? 0.f : static_cast<float>(degrees);
}

void Elemento::AggiornaScala(float oldScale, float newScale)
{
    if (newScale == 0.f)
        return;
    const QPointF p0 = Punto(0);
    const QPointF tip = p0 + (Punto(1) - p0) / newScale * oldScale;
    SetPunto(1, tip.x(), tip.y());
}

void Elemento::AggiornaFessura(float scalaImmagine)
{
    const double w = scalaImmagine * 4.0 / 2.0; // half the slot's 4 mm
    const double h = scalaImmagine * 3.0 / 2.0;
    const QPointF z = Punto(0);
    const QPointF corner = Geometry::RuotaPunto(z + QPointF(w, h), z, ruota);
    SetPunto(1, corner.x(), corner.y());
    braOut = Geometry::RuotaPunto(z + QPointF(w, 0), z, ruota);
    braIn = z - (braOut - z);
}

void Elemento::MoveWireNode(int k, float dx, float dy)
{
    const int m = MaxP();
    if (k > 1 && k < m - 1) { // a free node
        SetPunto(k, m_points[k].x() + dx, m_points[k].y() + dy);
        return;
    }
    if (k != m - 1 || k <= 1 || !bra1 || !bra2)
        return; // the ends follow the brackets
    // The node entering bracket 2 slides on the circle about bracket 1's exit whose radius is the
    // present distance between the two slots; the wire's last piece keeps its shape.
    const QPointF d = m_points[m] - m_points[k];
    const double length = Geometry::Distanza(bra1->braOut, bra2->braIn);
    const QPointF moved = m_points[k] + QPointF(dx, dy) - bra1->braOut;
    const double t = Geometry::C2Pt(moved.x(), moved.y());
    const QPointF node = bra1->braOut + QPointF(length * std::cos(t), length * std::sin(t));
    SetPunto(k, node.x(), node.y());
    SetPunto(m, node.x() + d.x(), node.y() + d.y());
}

void Elemento::CreaSelezione(const QPointF& a, const QPointF& b, float zoom)
{
    const double m = 1.0 / Geometry::NonZero(zoom); // one screen pixel
    m_frameTopLeft = QPointF(std::min(a.x(), b.x()) - m, std::min(a.y(), b.y()) - m);
    m_frameBottomRight = QPointF(std::max(a.x(), b.x()) + m, std::max(a.y(), b.y()) + m);
    m_dragHandle = m_frameTopLeft;
    m_frameCentre = (m_frameTopLeft + m_frameBottomRight) / 2;
}

bool Elemento::Seleziona(float x, float y, float zoom)
{
    besierIsInEdit = false;
    const QPointF p(x, y);
    switch (tipo) {
    case kBracketPoint:
    case kCentroResistenza:
    case kBracket:
        return Geometry::Distanza(p, Punto(0)) < 5.0;
    case kMoment:
        return Geometry::Distanza(p, Punto(0)) < 18.0;
    case kWire:
        for (int i = 1; i < MaxP(); ++i)
            if (Geometry::Distanza(p, m_points[i]) < 5.0)
                return true;
        return false;
    case kVector:
    case kLine:
        if (!Geometry::PuntoSullaLinea(p, Punto(0), Punto(1)))
            return false;
        CreaSelezione(Punto(0), Punto(1), zoom);
        return true;
    case kCurve:
        for (int i = 0; i < MaxP(); ++i) {
            if (!Geometry::PuntoSullaLinea(p, m_points[i], m_points[i + 1]))
                continue;
            QPointF minimum(1000000, 1000000), maximum(0, 0);
            for (const QPointF& q : m_points) {
                minimum = QPointF(std::min(minimum.x(), q.x()), std::min(minimum.y(), q.y()));
                maximum = QPointF(std::max(maximum.x(), q.x()), std::max(maximum.y(), q.y()));
            }
            CreaSelezione(minimum, maximum, zoom);
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool Elemento::GetMouseIco(QWidget* widget, float x, float y, float zoom)
{
    const auto show = [widget](Qt::CursorShape shape, const QString& tip) {
        if (!widget)
            return;
        widget->setCursor(shape);
        widget->setToolTip(tip);
    };
    if (tipo == kCurve && std::fabs(x - m_dragHandle.x()) < 8.0 && std::fabs(y - m_dragHandle.y()) < 8.0) {
        editAction = kMove;
        show(Qt::SizeAllCursor, QStringLiteral("Drag"));
        return false;
    }
    const double t = 5.0 / Geometry::NonZero(zoom);
    for (int i = 0; i < m_points.size(); ++i) {
        if (std::fabs(x - m_points[i].x()) < t && std::fabs(y - m_points[i].y()) < t) {
            editAction = kMovePoint;
            m_indicePuntoEdit = i;
            show(Qt::CrossCursor, QStringLiteral("Modify position"));
            return false;
        }
    }
    editAction = kNoAction;
    show(Qt::ArrowCursor, QString());
    return false;
}

int32_t Elemento::Trasforma(float dx, float dy, float zoom)
{
    const int k = m_indicePuntoEdit;
    bool moved = false;
    switch (editAction) {
    case kMove:
        for (QPointF& p : m_points)
            p = Single(p.x() + dx, p.y() + dy);
        moved = true;
        break;
    case kRotate:
        for (QPointF& p : m_points) {
            const QPointF turned = Geometry::RuotaPunto(p, m_frameCentre, dx / 180.0);
            p = Single(turned.x(), turned.y());
        }
        moved = true;
        break;
    case kStretch: {
        const double left = m_frameTopLeft.x(), top = m_frameTopLeft.y();
        const double width = m_frameBottomRight.x() - left, height = m_frameBottomRight.y() - top;
        if (!(std::fabs(width) + dx > 10.0 && std::fabs(height) + dy > 10.0))
            break;
        const double sx = width / Geometry::NonZero(static_cast<float>(width - dx));
        const double sy = height / Geometry::NonZero(static_cast<float>(height - dy));
        for (QPointF& p : m_points)
            p = Single(left + (p.x() - left) * sx, top + (p.y() - top) * sy);
        moved = true;
        break;
    }
    case kAction104:
    case kAction105:
        return editAction;
    case kMovePoint: {
        if (k < 0 || k > MaxP())
            break;
        const auto shift = [&](int i) {
            if (i <= MaxP())
                m_points[i] = Single(m_points[i].x() + dx, m_points[i].y() + dy);
        };
        if (tipo == kCurve) {
            shift(k);
            if (k % 3 == 0) { // an anchor takes its handles along
                shift(k + 1);
                shift(k + 2);
            }
        } else if (tipo == kVector && k == 0) {
            shift(0);
            shift(1);
        } else if (tipo == kWire) {
            MoveWireNode(k, dx, dy);
        } else if (tipo == kBracket && k == 1) {
            const QPointF arm = Punto(1) - Punto(0);
            ruota += static_cast<float>(Geometry::C2Pt(arm.x() + dx, arm.y() + dy) - Geometry::C2Pt(arm.x(), arm.y()));
        } else {
            shift(k);
        }
        moved = true;
        break;
    }
    default:
        break;
    }
    if (moved)
        Seleziona(Punto(0).x(), Punto(0).y(), zoom);
    return 0;
}

} // namespace Qerdan
