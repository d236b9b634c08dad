/*
 * Treats a tooth as a set of separate figures and applies each operation to the right subset of
 * them. Moves and turns go through Moving, which lists the parts with or without the bone contour.
 * Visibility, black-and-white printing and drawing use shorter lists, which leave out the incisal
 * point and the axis. The state is a number that indexes colour tables, so it changes how the
 * parts look and never where they are.
 */
#include "programs/Byx_old/model/Dente.h"

namespace ByxOld {

Dente::Dente()
    : profilo(std::make_shared<Polilinea3D>())
    , ossofilo(std::make_shared<Polilinea3D>())
    , cRes(std::make_shared<Cerchio2D>())
    , bra(std::make_shared<Rettangolo2D>())
    , fle(std::make_shared<X2D>())
    , ptInc(std::make_shared<X2D>())
    , asseR(std::make_shared<AsseRot3D>())
{
    visibile = false;
    profilo->chiuso = true;
    profilo->visibile = false;
    profilo->colore = 0xFF00FF;
    cRes->colore = 0;
    cRes->riempimento = 0xFF00;
    cRes->pieno = true;
    cRes->visibile = false;
    // For a circle a and b are radii, for the box below they are whole sides, so 40 here and 80
    // there span the same width.
    cRes->a = cRes->b = 40;
    bra->colore = 0;
    bra->riempimento = 0xFF8000;
    bra->pieno = true;
    bra->visibile = false;
    bra->a = bra->b = 80;
    fle->colore = 0xFFFF;
    // An orientamento of 0 makes X2D draw diagonal arms.
    fle->orientamento = 0;
    fle->visibile = false;
    fle->a = 40;
    fle->sezPenna = 2;
    ptInc->visibile = false;
    ptInc->sezPenna = 1;
}

void Dente::SetVisibile(bool shown)
{
    visibile = shown;
    for (Drawable* part : std::initializer_list<Drawable*> { ossofilo.get(), profilo.get(), bra.get(), fle.get(), cRes.get() })
        part->visibile = shown;
}

void Dente::SetStato(int32_t state)
{
    // The state is stored before the range test, so Stato returns 7 after SetStato(7) while the
    // colours stay those of the last state from 0 to 3.
    m_stato = state;
    if (state < 0 || state > 3)
        return;
    static const int32_t profile[] = { 0x800080, 0xFF00FF, 0xFF, 0xFF };
    static const int32_t resistance[] = { 0x8000, 0xFF00, 0xFF00, 0xFF00 };
    static const int32_t bracket[] = { 0x808000, 0xFF8000, 0xFF8000, 0xFF8000 };
    static const int32_t flex[] = { 0x8080, 0xFFFF, 0xFFFF, 0xFFFF };
    static const int32_t incisal[] = { 0x800000, 0xFF0000, 0xFF0000, 0xFF0000 };
    static const int32_t bone[] = { 0xFF0000, 0xFFFF00, 0xFFFF00, 0xFF };
    profilo->colore = profile[state];
    // The outlines of circle and box are 0 in all four states; only their fill follows the state.
    cRes->colore = 0;
    cRes->riempimento = resistance[state];
    bra->colore = 0;
    bra->riempimento = bracket[state];
    fle->colore = flex[state];
    ptInc->colore = incisal[state];
    ossofilo->colore = bone[state];
}

void Dente::SetStampaBN(bool value)
{
    for (Drawable* part : std::initializer_list<Drawable*> { ossofilo.get(), profilo.get(), cRes.get(), bra.get(), fle.get() })
        part->SetStampaBN(value);
    stampaBN = value;
}

void Dente::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour)
{
    if (!visibile)
        return;
    // A contour without private vertices is skipped. The bone goes first, so the other parts are
    // painted over it.
    if (ossofilo->VerticiPrivati() > 0)
        ossofilo->Display(piano, dest, x0, y0, fS, ev, evColour);
    for (Drawable* part : std::initializer_list<Drawable*> { profilo.get(), cRes.get(), bra.get(), fle.get() })
        part->Display(piano, dest, x0, y0, fS, ev, evColour);
}

std::vector<Drawable*> Dente::Moving(bool withBone) const
{
    // The axis stays last, after the parts that may be turning about it. The pointers do not own
    // the parts and are meant for immediate use.
    std::vector<Drawable*> parts = { profilo.get(), cRes.get(), bra.get(), fle.get(), ptInc.get(), asseR.get() };
    if (withBone)
        parts.insert(parts.begin(), ossofilo.get());
    return parts;
}

void Dente::Rot(const AsseRot3D& axis, double degrees)
{
    // The axis may be the tooth's own: turn a copy of it last.
    const AsseRot3D about = *axis.Copia();
    for (Drawable* part : Moving(true))
        part->Rot(about, degrees);
}

void Dente::TraslaX(double delta)
{
    for (Drawable* part : Moving(true))
        part->TraslaX(delta);
}

void Dente::TraslaY(double delta)
{
    for (Drawable* part : Moving(true))
        part->TraslaY(delta);
}

void Dente::TraslaZ(double delta)
{
    for (Drawable* part : Moving(true))
        part->TraslaZ(delta);
}

void Dente::TraslaXDente(double delta)
{
    for (Drawable* part : Moving(false))
        part->TraslaX(delta);
}

void Dente::TraslaYDente(double delta)
{
    for (Drawable* part : Moving(false))
        part->TraslaY(delta);
}

void Dente::TraslaZDente(double delta)
{
    for (Drawable* part : Moving(false))
        part->TraslaZ(delta);
}

void Dente::AutoRotDente(double degrees)
{
    // The axis is not in the list below, since turning a line about itself leaves it in place.
    const AsseRot3D about = *asseR->Copia();
    for (Drawable* part : std::initializer_list<Drawable*> { profilo.get(), cRes.get(), bra.get(), fle.get(), ptInc.get() })
        part->Rot(about, degrees);
}

std::shared_ptr<Dente> Dente::Copia() const
{
    // The parts bring their own colours and visibility along, while the hidden flag and state 1
    // come from the constructor.
    auto copy = std::make_shared<Dente>();
    copy->profilo = profilo->Copia();
    copy->ossofilo = ossofilo->Copia();
    copy->cRes = cRes->Copia();
    copy->bra = bra->Copia();
    copy->fle = fle->Copia();
    copy->ptInc = ptInc->Copia();
    copy->asseR = asseR->Copia();
    return copy;
}

} // namespace ByxOld
