/*
 * Builds a tooth by hand: contour and bone points are appended one at a time, three marks are
 * placed, and DenteCreato turns the lot into a separate Dente. Each list lives twice, as a fixed
 * slot table with a last-used index and as a polyline that is drawn; both hold the same point
 * objects, so moving a slot's point moves the drawn one. Index and polyline must grow and shrink
 * together. m_state records which marks were placed and whether the contour was closed.
 */
#include "programs/Byx_old/model/Dedit.h"

#include "zelk/utils/Log.h"

namespace ByxOld {

namespace {

// Stands for a point that is not there: Vertice and Ossortice return it for a number out of range
// or a slot never filled.
const Punto3D kAbsent(2e20, 2e20, 2e20);

} // namespace

Dedit::Dedit()
{
    profilo->colore = m_colour;
    ossofilo->colore = 0xFFFF00;
    cRes->colore = 0;
    cRes->riempimento = 0x00FF00;
    cRes->pieno = true;
    cRes->a = cRes->b = 40;
    cRes->visibile = false;
    bra->colore = 0;
    bra->riempimento = 0xFF8000;
    bra->pieno = true;
    bra->a = bra->b = 80;
    bra->visibile = false;
    fle->colore = 0x00FFFF;
    fle->orientamento = 0;
    fle->a = 40;
    fle->sezPenna = 2;
    fle->visibile = false;
}

bool Dedit::Append(std::array<std::shared_ptr<Punto3D>, kSlots>& table, int& current, Polilinea3D& line, float x, float y, float z)
{
    // From an index of -1, exactly kSlots points fit, in slots 0 to kSlots - 1; a full table is
    // refused with nothing changed.
    if (current + 1 >= kSlots)
        return false;
    ++current;
    if (!table[current])
        table[current] = std::make_shared<Punto3D>();
    *table[current] = Punto3D(x, y, z);
    line.vertici.push_back(table[current]);
    return true;
}

bool Dedit::Ins_PProfilo(float x, float y, float z)
{
    return Append(m_profileSlots, m_vertex, *profilo, x, y, z);
}

bool Dedit::Ins_POsso(float x, float y, float z)
{
    return Append(m_boneSlots, m_bone, *ossofilo, x, y, z);
}

void Dedit::DelUltimoPunto()
{
    if (profilo->vertici.empty())
        return;
    // With three points the index goes from 2 to 1; the slot keeps its point, so Vertice(2) still
    // returns the deleted one.
    profilo->vertici.pop_back();
    --m_vertex;
}

void Dedit::DelUltimoPOsso()
{
    if (ossofilo->vertici.empty())
        return;
    ossofilo->vertici.pop_back();
    --m_bone;
}

void Dedit::ResOsso()
{
    ossofilo->vertici.clear();
    m_bone = -1;
}

void Dedit::Chiusura()
{
    profilo->chiuso = true;
    m_state |= kClosed;
}

bool Dedit::SetVertice(int n, double x, double y, double z)
{
    // Setting a slot past the end of the contour stores the point but does not add it to the
    // polyline.
    if (n < 0 || n >= kSlots)
        return false;
    if (!m_profileSlots[n])
        m_profileSlots[n] = std::make_shared<Punto3D>();
    m_profileSlots[n]->X = x;
    m_profileSlots[n]->Y = y;
    m_profileSlots[n]->Z = z;
    return true;
}

Punto3D Dedit::Vertice(int n) const
{
    if (n < 0 || n >= kSlots || !m_profileSlots[n])
        return kAbsent;
    const Punto3D& p = *m_profileSlots[n];
    return Punto3D(p.X, p.Y, p.Z);
}

Punto3D Dedit::Ossortice(int n) const
{
    if (n < 0 || n >= kSlots || !m_boneSlots[n])
        return kAbsent;
    const Punto3D& p = *m_boneSlots[n];
    return Punto3D(p.X, p.Y, p.Z);
}

void Dedit::Place(Figure2D& mark, int bit, float x, float y, float z)
{
    // Only when all three coordinates lack a value is the mark hidden; its position and its bit in
    // m_state stay.
    if (x > kNone && y > kNone && z > kNone) {
        mark.visibile = false;
        return;
    }
    // A coordinate of "no value" leaves that one where it was.
    if (x < kNone)
        mark.SetX0(x);
    if (y < kNone)
        mark.SetY0(y);
    if (z < kNone)
        mark.SetZ0(z);
    mark.visibile = true;
    m_state |= bit;
}

void Dedit::Ins_CRes(float x, float y, float z)
{
    Place(*cRes, kResistance, x, y, z);
}

void Dedit::Ins_Bracket(float x, float y, float z)
{
    Place(*bra, kBracket, x, y, z);
}

void Dedit::Ins_Flesso(float x, float y, float z)
{
    Place(*fle, kFlex, x, y, z);
}

void Dedit::ScalaturaX(double factor)
{
    // The centre of resistance is the fixed point of the scaling, so nothing happens until it has
    // been placed.
    if (!(m_state & kResistance))
        return;
    const double cx = cRes->x0();
    // Slot and polyline share the point, so calls accumulate: with cx = 100 and factor 2, X = 110
    // becomes 120, then 140.
    for (int i = 1; i <= NumeroVertici() && i <= static_cast<int>(profilo->vertici.size()); ++i)
        profilo->vertici[i - 1]->X = (m_profileSlots[i - 1]->X - cx) * factor + cx;
}

void Dedit::ScalaturaY(double factor)
{
    if (!(m_state & kResistance))
        return;
    const double cy = cRes->y0();
    for (int i = 1; i <= NumeroVertici() && i <= static_cast<int>(profilo->vertici.size()); ++i)
        profilo->vertici[i - 1]->Y = (m_profileSlots[i - 1]->Y - cy) * factor + cy;
}

void Dedit::SetColore(int32_t colour)
{
    m_colour = colour;
    profilo->colore = colour;
}

void Dedit::SetStampaBN(bool value)
{
    stampaBN = value;
    for (Drawable* part : std::initializer_list<Drawable*> { profilo.get(), ossofilo.get(), cRes.get(), bra.get(), fle.get() })
        part->SetStampaBN(value);
}

void Dedit::Reset()
{
    profilo->vertici.clear();
    ossofilo->vertici.clear();
    // The slot points survive for reuse; with the indexes at -1 the next insertion starts again at
    // slot 0.
    m_vertex = m_bone = -1;
    m_state = 0;
    cRes->visibile = bra->visibile = fle->visibile = false;
    profilo->chiuso = false;
}

std::shared_ptr<Dente> Dedit::DenteCreato() const
{
    // A Dente's polylines have their own limit, checked before anything is built; callers must
    // handle the null result.
    if (NumeroVertici() > Polilinea3D::kSlots || NumeroOssortici() > Polilinea3D::kSlots) {
        Zelk::Utils::Log("Byx_old: a tooth contour of %d points (%d bone points) is longer than a tooth holds", NumeroVertici(),
            NumeroOssortici());
        return nullptr;
    }
    auto tooth = std::make_shared<Dente>();
    tooth->profilo->colore = 0xFF00FF;
    tooth->profilo->chiuso = true;
    // The tooth gets points of its own, so later edits of this contour do not move it.
    tooth->profilo->SetVerticiPrivati(NumeroVertici());
    for (int i = 0; i < NumeroVertici(); ++i) {
        tooth->profilo->vertici[i]->X = m_profileSlots[i]->X;
        tooth->profilo->vertici[i]->Y = m_profileSlots[i]->Y;
        tooth->profilo->vertici[i]->Z = m_profileSlots[i]->Z;
    }
    tooth->ossofilo->colore = 0xFFFF00;
    tooth->ossofilo->SetVerticiPrivati(NumeroOssortici());
    for (int i = 0; i < NumeroOssortici(); ++i) {
        tooth->ossofilo->vertici[i]->X = m_boneSlots[i]->X;
        tooth->ossofilo->vertici[i]->Y = m_boneSlots[i]->Y;
        tooth->ossofilo->vertici[i]->Z = m_boneSlots[i]->Z;
    }
    tooth->bra = bra->Copia();
    tooth->fle = fle->Copia();
    tooth->cRes = cRes->Copia();
    tooth->bra->visibile = tooth->fle->visibile = tooth->cRes->visibile = false;
    // The tooth turns in the view's plane about its centre of resistance.
    tooth->asseR->SetP2(cRes->x0(), cRes->y0(), 1);
    tooth->asseR->SetP1(cRes->x0(), cRes->y0(), 0);
    return tooth;
}

void Dedit::Display(int piano, Surface* dest, int32_t x0, int32_t y0, double fS, int32_t ev, int32_t evColour)
{
    // Later parts are painted over earlier ones, so the marks lie above both lines.
    for (Drawable* part : std::initializer_list<Drawable*> { profilo.get(), ossofilo.get(), cRes.get(), bra.get(), fle.get() })
        part->Display(piano, dest, x0, y0, fS, ev, evColour);
}

} // namespace ByxOld
