/*
 * Draws marks that have one anchor in space and a flat shape around it. Display projects the
 * anchor through Centre, saves the surface's pen and fill, sets its own, draws through the zoom
 * and lets the scope object restore the surface. Copying runs in layers: CopyAnchor takes position
 * and pen, CopyShape adds size and fill, and each Copia adds what is particular to its figure. The
 * stampaBN flag is not carried over, so a copy starts with it off.
 */
#include "programs/Byx_old/model/Figures2D.h"

#include "programs/Byx_old/model/Rounding.h"
#include "programs/Byx_old/model/Surface.h"
#include "programs/Byx_old/model/Zoom.h"

namespace ByxOld {

namespace {

// Width, fill style and fill colour are the surface's again once a figure is drawn.
class SurfaceStateScope {
public:
    // Must be built before the figure changes the surface, because the values to restore are read
    // here.
    explicit SurfaceStateScope(Surface* surface)
        : m_surface(surface)
        , m_width(surface->drawWidth)
        , m_style(surface->fillStyle)
        , m_colour(surface->fillColor)
    {
    }
    ~SurfaceStateScope()
    {
        m_surface->drawWidth = m_width;
        m_surface->fillStyle = m_style;
        m_surface->fillColor = m_colour;
    }

private:
    Surface* m_surface;
    int m_width;
    int m_style;
    int32_t m_colour;
};

} // namespace

void Figure2D::Centre(int piano, int32_t px0, int32_t py0, double fS, double& cx, double& cy) const
{
    const PlanePair p = PlaneCoordinates(piano, m_anchor.X, m_anchor.Y, m_anchor.Z);
    // An unknown plane puts the centre at 0, 0 and ignores the offsets.
    if (piano < 1 || piano > 3) {
        cx = cy = 0.0;
        return;
    }
    // The offset is added before rounding: a product of 2.5 with offset 1 rounds 3.5. SurfaceX3D
    // rounds first and adds afterwards, so the two can differ by a unit.
    cx = RoundEven(p.h * fS + px0);
    cy = RoundEven(p.v * fS + py0);
}

void Figure2D::CopyAnchor(Figure2D& to) const
{
    to.SetX0(x0());
    to.SetY0(y0());
    to.SetZ0(z0());
    to.colore = colore;
    to.visibile = visibile;
    to.sezPenna = sezPenna;
}

void X2D::Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour)
{
    if (!visibile || !dest)
        return;
    double cx = 0.0, cy = 0.0;
    Centre(piano, px0, py0, fS, cx, cy);
    const Zoom z = CurrentZoom();
    SurfaceStateScope state(dest);
    dest->drawWidth = sezPenna + ev;
    const int32_t colour = PenColour(ev, evColour);
    if (orientamento != 0) {
        // The arm a is added after fS has been applied, so a change of fS moves the cross without
        // resizing it.
        dest->Line(z.Times(cx), z.Times(cy - a), z.Times(cx), z.Times(cy + a), colour);
        dest->Line(z.Times(cx - a), z.Times(cy), z.Times(cx + a), z.Times(cy), colour);
    } else {
        dest->Line(z.Times(cx - a), z.Times(cy - a), z.Times(cx + a), z.Times(cy + a), colour);
        dest->Line(z.Times(cx - a), z.Times(cy + a), z.Times(cx + a), z.Times(cy - a), colour);
    }
}

std::shared_ptr<X2D> X2D::Copia() const
{
    auto copy = std::make_shared<X2D>();
    // The home setters also move the anchor, so CopyAnchor has to follow them. With home x 0 and
    // the anchor moved to 5, the copy's x is first 0 and then 5; the other order would lose the
    // move.
    copy->SetX0_0(m_home[0]);
    copy->SetY0_0(m_home[1]);
    copy->SetZ0_0(m_home[2]);
    CopyAnchor(*copy);
    copy->a = a;
    copy->orientamento = orientamento;
    return copy;
}

void FilledFigure2D::CopyShape(FilledFigure2D& to) const
{
    CopyAnchor(to);
    to.riempimento = riempimento;
    to.a = a;
    to.b = b;
    to.pieno = pieno;
}

void FilledFigure2D::PreparePass(Surface* dest, int32_t ev) const
{
    dest->fillColor = stampaBN ? 0 : riempimento;
    // Style 0 fills and 1 leaves the shape open. A highlight pass is left open, so it adds a wider
    // outline without covering the inside.
    dest->fillStyle = (ev == 0 && pieno) ? 0 : 1;
    dest->drawWidth = sezPenna + ev;
}

void Cerchio2D::Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour)
{
    // A radius of 0 has no aspect: nothing to draw.
    if (!visibile || !dest || a == 0.0)
        return;
    double cx = 0.0, cy = 0.0;
    Centre(piano, px0, py0, fS, cx, cy);
    const Zoom z = CurrentZoom();
    SurfaceStateScope state(dest);
    PreparePass(dest, ev);
    dest->Circle(z.Times(cx), z.Times(cy), z.Times(a * fS), PenColour(ev, evColour), b / a);
}

std::shared_ptr<Cerchio2D> Cerchio2D::Copia() const
{
    auto copy = std::make_shared<Cerchio2D>();
    CopyShape(*copy);
    return copy;
}

void Rettangolo2D::Display(int piano, Surface* dest, int32_t px0, int32_t py0, double fS, int32_t ev, int32_t evColour)
{
    if (!visibile || !dest)
        return;
    double cx = 0.0, cy = 0.0;
    Centre(piano, px0, py0, fS, cx, cy);
    const Zoom z = CurrentZoom();
    SurfaceStateScope state(dest);
    PreparePass(dest, ev);
    // The sides are scaled by fS and halved around the centre: a = 80 at fS 0.5 gives hw = 20, a
    // box 40 wide before the zoom.
    const double hw = a * fS / 2.0, hh = b * fS / 2.0;
    dest->Box(z.Times(cx - hw), z.Times(cy - hh), z.Times(cx + hw), z.Times(cy + hh), PenColour(ev, evColour));
}

std::shared_ptr<Rettangolo2D> Rettangolo2D::Copia() const
{
    auto copy = std::make_shared<Rettangolo2D>();
    CopyShape(*copy);
    return copy;
}

} // namespace ByxOld
