/*
 * Provides the points, axes, segments and polylines that the other figures are built on, with
 * their projection, rotation and text form. Drawing picks two of the three coordinates by plane
 * number, then scales, rounds, offsets and zooms them. Turning ends in RotatePoint, which works in
 * the axis's own frame of three unit vectors; SetEnd keeps that frame in step with the axis's
 * ends. Points are held by shared pointer, so the copies here create new points and transfer
 * values.
 */
#include "programs/Byx_old/model/Primitives3D.h"

#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"

#include <QChar>
#include <QLocale>

#include <cmath>

namespace ByxOld {

namespace {

// Field marks of the point's text form: the first closes each field but the last, the second
// closes the whole text.
const QChar kFieldEnd(0xFF);
const QChar kTextEnd(0xFE);

// The surface's pen width is put back once the figure is drawn.
class PenWidthScope {
public:
    // Saves the width before replacing it; the destructor puts it back on leaving the block.
    PenWidthScope(Surface* surface, int width)
        : m_surface(surface)
        , m_saved(surface->drawWidth)
    {
        surface->drawWidth = width;
    }
    ~PenWidthScope() { m_surface->drawWidth = m_saved; }

private:
    Surface* m_surface;
    int m_saved;
};

double Dot(const Punto3D& a, double x, double y, double z)
{
    return a.X * x + a.Y * y + a.Z * z;
}

} // namespace

int32_t Drawable::PenColour(int32_t ev, int32_t evColour) const
{
    // The highlight colour wins over both the figure's colour and black-and-white printing.
    if (ev != 0)
        return evColour;
    return stampaBN ? 0 : colore;
}

PlanePair PlaneCoordinates(int piano, double x, double y, double z)
{
    // The vertical coordinate is the one after the horizontal in the cycle x, y, z. The point (1,
    // 2, 3) gives (1, 2), (3, 1) and (2, 3) on planes 1, 2 and 3.
    switch (piano) {
    case 1:
        return { x, y };
    case 2:
        return { z, x };
    case 3:
        return { y, z };
    default:
        return {};
    }
}

double SurfaceX3D(double h, double fS, int32_t x0)
{
    // Serves both directions; callers pass the vertical coordinate with its own offset. The offset
    // is a whole number added after rounding, so moving the origin does not change how a
    // coordinate rounds.
    return CurrentZoom().Times(RoundEven(h * fS) + x0);
}

void Punto3D::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour)
{
    if (!visibile || !dest)
        return;
    const PlanePair p = PlaneCoordinates(piano, X, Y, Z);
    const double sx = SurfaceX3D(p.h, fS, x0);
    const double sy = SurfaceX3D(p.v, fS, y0);
    PenWidthScope pen(dest, sezPenna + ev);
    // A line from the point to itself leaves a dot as wide as the pen.
    dest->Line(sx, sy, sx, sy, PenColour(ev, evColour));
}

void Punto3D::Rot(const AsseRot3D& axis, double degrees)
{
    RotatePoint(axis, degrees, X, Y, Z);
}

std::shared_ptr<Punto3D> Punto3D::Copia() const
{
    auto copy = std::make_shared<Punto3D>();
    // The home values are written directly to the fields, so they do not disturb the current
    // position copied after them.
    copy->m_x0 = m_x0;
    copy->m_y0 = m_y0;
    copy->m_z0 = m_z0;
    copy->X = X;
    copy->Y = Y;
    copy->Z = Z;
    copy->colore = colore;
    copy->visibile = visibile;
    copy->sezPenna = sezPenna;
    return copy;
}

QString Punto3D::Descrittore() const
{
    QLocale locale;
    // Group separators must stay out: EstraiCampo turns commas into points, and 1,234 would be
    // read back as 1.234. The decimal sign may be a comma for the same reason. Fifteen digits do
    // not preserve every double exactly.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const auto number = [&](double v) { return locale.toString(v, 'g', 15); };
    return number(colore) + kFieldEnd + number(visibile ? -1 : 0) + kFieldEnd + number(X) + kFieldEnd + number(Y)
        + kFieldEnd + number(Z) + kFieldEnd + number(sezPenna) + kTextEnd;
}

void Punto3D::SetDescrittore(const QString& text)
{
    QString rest = text;
    // The fields are read in the order Descrittore writes them, each call removing one from rest.
    // A missing field reads as 0, so a short text can hide the point or zero its coordinates.
    colore = RoundToInt32(LeadingNumber(EstraiCampo(rest)));
    visibile = RoundEven(LeadingNumber(EstraiCampo(rest))) != 0.0;
    X = LeadingNumber(EstraiCampo(rest));
    Y = LeadingNumber(EstraiCampo(rest));
    Z = LeadingNumber(EstraiCampo(rest));
    sezPenna = RoundToInt32(LeadingNumber(EstraiCampo(rest)));
}

void RotatePoint(const AsseRot3D& axis, double degrees, double& x, double& y, double& z)
{
    const double theta = Radians(degrees);
    const Punto3D& o = axis.P1_();
    // The point is taken relative to the axis's first end and split into parts along J, K and I.
    // Only the J and K parts turn; the part along I, the axis direction, is kept. With the default
    // axis and 90 degrees, (1, 0, 0) has m = 1 and t = 0, which become 0 and 1, giving (0, 1, 0).
    // The three vectors must be perpendicular and of length 1, or the point would be distorted.
    const double vx = x - o.X, vy = y - o.Y, vz = z - o.Z;
    const double m = Dot(axis.rJ(), vx, vy, vz);
    const double t = Dot(axis.rK(), vx, vy, vz);
    const double b = Dot(axis.rI(), vx, vy, vz);
    const double c = std::cos(theta), s = std::sin(theta);
    const double m2 = m * c - t * s;
    const double t2 = m * s + t * c;
    const Punto3D &j = axis.rJ(), &k = axis.rK(), &i = axis.rI();
    x = o.X + m2 * j.X + t2 * k.X + b * i.X;
    y = o.Y + m2 * j.Y + t2 * k.Y + b * i.Y;
    z = o.Z + m2 * j.Z + t2 * k.Z + b * i.Z;
}

// The starting axis runs along z from the origin, with a frame that already matches, so it can be
// used for turning before either end is set.
AsseRot3D::AsseRot3D()
    : m_p1(std::make_shared<Punto3D>(0, 0, 0))
    , m_p2(std::make_shared<Punto3D>(0, 0, 1))
    , m_i(std::make_shared<Punto3D>(0, 0, 1))
    , m_j(std::make_shared<Punto3D>(1, 0, 0))
    , m_k(std::make_shared<Punto3D>(0, 1, 0))
{
    visibile = false;
    sezPenna = 0;
}

void AsseRot3D::SetP1(double x, double y, double z)
{
    SetEnd(true, x, y, z);
}

void AsseRot3D::SetP2(double x, double y, double z)
{
    SetEnd(false, x, y, z);
}

void AsseRot3D::SetEnd(bool first, double x, double y, double z)
{
    // Each conditional mixes a temporary with a stored point, so from and to are both copies and
    // stay unchanged when the end is written below.
    const Punto3D& from = first ? Punto3D(x, y, z) : *m_p1;
    const Punto3D& to = first ? *m_p2 : Punto3D(x, y, z);
    double dx = to.X - from.X, dy = to.Y - from.Y, dz = to.Z - from.Z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Ends closer than this give no usable direction. The call then changes nothing, which also
    // keeps the divisions below away from zero.
    if (length < 0.0000001)
        return;
    Punto3D& end = first ? *m_p1 : *m_p2;
    end.X = x;
    end.Y = y;
    end.Z = z;
    dx /= length;
    dy /= length;
    dz /= length;
    // The length of the direction's part across the y axis. Above 0.001 it can be divided by:
    // direction (1, 0, 0) gives s = 1, K = (0, 0, 1) and J = (0, 1, 0). At or below it the axis is
    // taken as parallel to y, and fixed J and K are used in place of a division by almost nothing.
    const double s = std::sqrt(dx * dx + dz * dz);
    if (s > 0.001) {
        *m_i = Punto3D(dx, dy, dz);
        *m_k = Punto3D(-dz / s, 0, dx / s);
        *m_j = Punto3D(-dx * dy / s, s, -dy * dz / s);
    } else {
        *m_i = Punto3D(0, dy, 0);
        *m_k = Punto3D(1, 0, 0);
        *m_j = Punto3D(0, 0, 1);
    }
}

void AsseRot3D::Rot(const AsseRot3D& axis, double degrees)
{
    // Both ends are turned as copies before either is stored. If axis is this object, storing the
    // first end early would alter the frame used to turn the second. The frame itself is rebuilt
    // from the ends by SetEnd, not turned.
    Punto3D a = *m_p1, b = *m_p2;
    RotatePoint(axis, degrees, a.X, a.Y, a.Z);
    RotatePoint(axis, degrees, b.X, b.Y, b.Z);
    SetP1(a.X, a.Y, a.Z);
    SetP2(b.X, b.Y, b.Z);
}

void AsseRot3D::TraslaX(double delta)
{
    // Both ends move alike, so the direction and the frame stay valid without a rebuild.
    m_p1->X += delta;
    m_p2->X += delta;
}

void AsseRot3D::TraslaY(double delta)
{
    m_p1->Y += delta;
    m_p2->Y += delta;
}

void AsseRot3D::TraslaZ(double delta)
{
    m_p1->Z += delta;
    m_p2->Z += delta;
}

std::shared_ptr<AsseRot3D> AsseRot3D::Copia() const
{
    // Values are assigned into the new axis's own points, so later changes to the original do not
    // reach it. Dente relies on this when it turns about its own axis.
    auto copy = std::make_shared<AsseRot3D>();
    *copy->m_p1 = *m_p1;
    *copy->m_p2 = *m_p2;
    *copy->m_i = *m_i;
    *copy->m_j = *m_j;
    *copy->m_k = *m_k;
    copy->colore = colore;
    copy->visibile = visibile;
    copy->sezPenna = sezPenna;
    return copy;
}

Segmento3D::Segmento3D()
    : m_p1(std::make_shared<Punto3D>())
    , m_p2(std::make_shared<Punto3D>())
{
}

void Segmento3D::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour)
{
    if (!visibile || !dest)
        return;
    const PlanePair a = PlaneCoordinates(piano, m_p1->X, m_p1->Y, m_p1->Z);
    const PlanePair b = PlaneCoordinates(piano, m_p2->X, m_p2->Y, m_p2->Z);
    // Pen and visibility are the segment's; those of its two end points are not consulted.
    PenWidthScope pen(dest, sezPenna + ev);
    dest->Line(SurfaceX3D(a.h, fS, x0), SurfaceX3D(a.v, fS, y0), SurfaceX3D(b.h, fS, x0), SurfaceX3D(b.v, fS, y0),
        PenColour(ev, evColour));
}

void Segmento3D::Rot(const AsseRot3D& axis, double degrees)
{
    m_p1->Rot(axis, degrees);
    m_p2->Rot(axis, degrees);
}

void Segmento3D::TraslaX(double delta)
{
    m_p1->TraslaX(delta);
    m_p2->TraslaX(delta);
}

void Segmento3D::TraslaY(double delta)
{
    m_p1->TraslaY(delta);
    m_p2->TraslaY(delta);
}

void Segmento3D::TraslaZ(double delta)
{
    m_p1->TraslaZ(delta);
    m_p2->TraslaZ(delta);
}

std::shared_ptr<Segmento3D> Segmento3D::Copia() const
{
    auto copy = std::make_shared<Segmento3D>();
    // Only the coordinates of the ends are taken over, so their own colour and pen stay at the
    // defaults.
    copy->m_p1->X = m_p1->X;
    copy->m_p1->Y = m_p1->Y;
    copy->m_p1->Z = m_p1->Z;
    copy->m_p2->X = m_p2->X;
    copy->m_p2->Y = m_p2->Y;
    copy->m_p2->Z = m_p2->Z;
    copy->colore = colore;
    copy->visibile = visibile;
    copy->sezPenna = sezPenna;
    return copy;
}

void Polilinea3D::SetVerticiPrivati(int n)
{
    // A count outside 0 to kSlots is clamped. The vertex list is rebuilt from the slots alone, so
    // points added to it from elsewhere drop out.
    n = std::max(0, std::min(n, kSlots));
    vertici.clear();
    for (int i = 0; i < n; ++i) {
        // Slots are filled once and then reused: shrinking and growing again brings back the same
        // points with their last coordinates.
        if (!m_slots[i])
            m_slots[i] = std::make_shared<Punto3D>();
        vertici.push_back(m_slots[i]);
    }
    m_private = n;
}

void Polilinea3D::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour)
{
    const int n = static_cast<int>(vertici.size());
    if (!visibile || !dest || n <= 1)
        return;
    // This changes the figure itself, so the width stays 1 afterwards. A highlight pass leaves a
    // zero width alone and draws with ev only.
    if (ev == 0 && sezPenna == 0)
        sezPenna = 1;
    // Four vertices give three sides when open and four when closed; at k = 4 the remainder is 0,
    // which joins the last vertex to the first.
    const int sides = chiuso ? n : n - 1;
    for (int k = 1; k <= sides; ++k) {
        const Punto3D& a = *vertici[k - 1];
        const Punto3D& b = *vertici[k % n];
        const PlanePair pa = PlaneCoordinates(piano, a.X, a.Y, a.Z);
        const PlanePair pb = PlaneCoordinates(piano, b.X, b.Y, b.Z);
        PenWidthScope pen(dest, sezPenna + ev);
        dest->Line(SurfaceX3D(pa.h, fS, x0), SurfaceX3D(pa.v, fS, y0), SurfaceX3D(pb.h, fS, x0),
            SurfaceX3D(pb.v, fS, y0), PenColour(ev, evColour));
    }
}

void Polilinea3D::Rot(const AsseRot3D& axis, double degrees)
{
    // Moves and turns act on the listed points themselves, so a point listed twice is turned
    // twice, and other holders of a point see it move.
    for (const auto& v : vertici)
        v->Rot(axis, degrees);
}

void Polilinea3D::TraslaX(double delta)
{
    for (const auto& v : vertici)
        v->TraslaX(delta);
}

void Polilinea3D::TraslaY(double delta)
{
    for (const auto& v : vertici)
        v->TraslaY(delta);
}

void Polilinea3D::TraslaZ(double delta)
{
    for (const auto& v : vertici)
        v->TraslaZ(delta);
}

std::shared_ptr<Polilinea3D> Polilinea3D::Copia() const
{
    auto copy = std::make_shared<Polilinea3D>();
    copy->colore = colore;
    copy->visibile = visibile;
    copy->sezPenna = sezPenna;
    copy->chiuso = chiuso;
    // The copy's points must exist before the coordinates are written. They come from its own
    // slots and are not shared with this line.
    copy->SetVerticiPrivati(m_private);
    // Only as many vertices as the copy has points of its own.
    const size_t n = std::min(copy->vertici.size(), vertici.size());
    for (size_t i = 0; i < n; ++i) {
        copy->vertici[i]->X = vertici[i]->X;
        copy->vertici[i]->Y = vertici[i]->Y;
        copy->vertici[i]->Z = vertici[i]->Z;
    }
    return copy;
}

QString EstraiCampo(QString& text)
{
    const int end = text.indexOf(kFieldEnd);
    const int stop = end < 0 ? text.size() : end;
    // Only the field being taken is changed; commas in later fields wait for their own call. From
    // 1,5 followed by a field mark and 2, the call returns 1.5 and leaves 2.
    for (int i = 0; i < stop; ++i)
        if (text[i] == QLatin1Char(','))
            text[i] = QLatin1Char('.');
    if (end >= 0) {
        const QString field = text.left(end);
        text = text.mid(end + 1);
        return field;
    }
    if (text.endsWith(kTextEnd)) {
        const QString field = text.left(text.size() - 1);
        text.clear();
        return field;
    }
    // Not a well-formed field: the rest as it stands.
    const QString field = text;
    text.clear();
    return field;
}

double LeadingNumber(const QString& text)
{
    // Reads the longest number at the start and ignores what follows: 12abc gives 12. Text without
    // a digit, such as a lone sign or point, gives 0.
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        ++i;
    int digits = 0;
    while (i < t.size() && t[i].isDigit()) {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        while (i < t.size() && t[i].isDigit()) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0.0;
    // The exponent counts only if a digit follows it, so 3.5e reads as 3.5 and 2e3x as 2000.
    int end = i;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        int j = i + 1;
        if (j < t.size() && (t[j] == QLatin1Char('-') || t[j] == QLatin1Char('+')))
            ++j;
        int expDigits = 0;
        while (j < t.size() && t[j].isDigit()) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0)
            end = j;
    }
    bool ok = false;
    const double value = t.left(end).toDouble(&ok);
    // A number too large for a double fails the conversion and gives 0 as well.
    return ok ? value : 0.0;
}

} // namespace ByxOld
