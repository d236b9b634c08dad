/*
 * Places incisor and molar outlines and keeps their marks, turning axes and presence flags in step
 * with later edits. Loading empties the draft, reads the template chosen by SetPosizione, shifts
 * its vertices so that the reference point lands on the requested spot, closes the outline and
 * runs the axis through that spot parallel to Z. Modifica turns the outline about this axis, so
 * the pivot depends on the placement made before it. The marks for the occlusal view are separate
 * objects from the outline and are moved and shown by their own calls.
 */
#include "programs/Byx_old/model/ToothDrafts.h"

#include "programs/Byx_old/model/ToothTemplate.h"
#include "programs/older/FileLookup.h"

#include "zelk/components/tabframe/UserDialogs.h"

#include <QDir>

namespace ByxOld {

namespace {

// Looked up at each reading: a template the editor has just saved is the one applied next.
QString TemplatePath(const QString& name)
{
    return ToothTemplate::PathOf(name);
}

} // namespace

Incisivo::Incisivo()
{
    proiezione_Flesso->colore = 0xFFFF;
    proiezione_Flesso->visibile = false;
    proiezione_Flesso->a = 40;
    proiezione_Flesso->sezPenna = 2;
    proiezione_Flesso->orientamento = 0;
    proiezione_CentroRes->colore = 0;
    proiezione_CentroRes->riempimento = 0xFF00;
    proiezione_CentroRes->pieno = true;
    proiezione_CentroRes->visibile = false;
    proiezione_CentroRes->a = proiezione_CentroRes->b = 40;
    // Chooses a template name, so that Caricamento_Template has one even if no position is set
    // later.
    SetPosizione(0);
}

// The position, its template and the axis survive, so the same tooth can be loaded again at once.
void Incisivo::Reset()
{
    incisivo_.Reset();
    proiezione_Flesso->visibile = false;
    proiezione_CentroRes->visibile = false;
    presenza_Incisivo = presenza_Osso = presenza_Bracket = presenza_CRes = presenza_Flesso = false;
}

void Incisivo::SetPosizione(int32_t position)
{
    if (position == 0)
        m_template = QStringLiteral("TEMPL001.TEM");
    else if (position == 1)
        m_template = QStringLiteral("TEMPL002.TEM");
    // A position other than 0 or 1 is stored too, but the earlier template stays; WizFlesso treats
    // it as a lower incisor.
    m_posizione = position;
}

bool Incisivo::Caricamento_Template(double x, double y)
{
    // Emptying comes before the read, so a failed read leaves no incisor and all presence flags
    // false.
    Reset();
    ToothTemplate tooth;
    QString error;
    if (!tooth.Read(TemplatePath(m_template), error)) {
        Zelk::Components::UserDialogs::Current().ShowWarning(nullptr, QStringLiteral("Byx_old"),
            error + QStringLiteral(" Generato in clsIncisivo.Caricamento_Template"));
        return false;
    }
    for (const Punto3D& p : tooth.points)
        incisivo_.Ins_PProfilo(static_cast<float>(p.X - tooth.reference.X + x), static_cast<float>(p.Y - tooth.reference.Y + y),
            static_cast<float>(p.Z));
    incisivo_.Chiusura();
    incisivo_.Ins_CRes(static_cast<float>(x), static_cast<float>(y), 0);
    incisivo_.cRes->visibile = false;
    // P1 at depth 0 differs from P2 at depth 1, so the second call is not dropped as an end put
    // onto the other one.
    m_axis.SetP2(incisivo_.cRes->x0(), incisivo_.cRes->y0(), 1);
    m_axis.SetP1(incisivo_.cRes->x0(), incisivo_.cRes->y0(), 0);
    incisivo_.profilo->visibile = true;
    presenza_Incisivo = true;
    return true;
}

bool Incisivo::Chiusura_Profilo()
{
    if (incisivo_.NumeroVertici() < 3)
        return false;
    incisivo_.Chiusura();
    presenza_Incisivo = true;
    return true;
}

// Distances are compared squared, and so is the limit: 20000 reaches vertices closer than about
// 141 units. Depth is ignored, the earlier vertex wins a tie, and with an empty outline or no
// vertex in reach the point stays as it was.
void Incisivo::CalamitaPunto(float& x, float& y, float scostamentoMax) const
{
    float best = 1e20f;
    const Punto3D* winner = nullptr;
    for (const auto& v : incisivo_.profilo->vertici) {
        const float dx = static_cast<float>(v->X) - x, dy = static_cast<float>(v->Y) - y;
        const float d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            winner = v.get();
        }
    }
    if (winner && scostamentoMax > best) {
        x = static_cast<float>(winner->X);
        y = static_cast<float>(winner->Y);
    }
}

bool Incisivo::Inserimento_POsso(float& x, float& y, bool calamita)
{
    if (calamita)
        CalamitaPunto(x, y, 20000);
    // x and y are the caller's own variables, so the caller sees the snapped position.
    return incisivo_.Ins_POsso(x, y, 0);
}

bool Incisivo::Chiusura_Osso()
{
    if (incisivo_.NumeroOssortici() < 3)
        return false;
    presenza_Osso = true;
    return true;
}

void Incisivo::Cancellazione_Osso()
{
    incisivo_.ResOsso();
    presenza_Osso = false;
}

void Incisivo::Inserimento_Bracket(float x, float y)
{
    incisivo_.Ins_Bracket(x, y, 2e20f);
    presenza_Bracket = true;
}

// The occlusal mark takes y1, the depth, as its vertical coordinate. The axis moves as well, so
// later turns pivot on this centre instead of the template's reference point.
void Incisivo::Inserimento_CentroRes(float x, float y, float y1)
{
    incisivo_.Ins_CRes(x, y, y1);
    proiezione_CentroRes->SetX0(x);
    proiezione_CentroRes->SetY0(y1);
    proiezione_CentroRes->visibile = true;
    m_axis.SetP2(x, y, 1);
    m_axis.SetP1(x, y, 0);
    presenza_CRes = true;
}

float Incisivo::WizFlesso(float x) const
{
    const auto& v = incisivo_.profilo->vertici;
    const int n = std::min(incisivo_.NumeroVertici(), static_cast<int>(v.size()));
    const bool upper = m_posizione == 0;
    float result = upper ? -1e20f : 1e20f;
    int heights = 0;
    for (int i = 0; i < n && heights < 33; ++i) {
        const Punto3D& p = *v[i];
        const Punto3D& q = *v[(i + 1) % n];
        // Half-open ranges count a vertex shared by two edges running the same way once, and leave
        // out vertical edges, so the division below has no zero divisor. An x equal to the
        // outline's largest X crosses nothing.
        const bool inside = (p.X <= x && x < q.X) || (q.X <= x && x < p.X);
        if (!inside)
            continue;
        // Linear interpolation: for an edge from (0, 10) to (4, 30) and x = 1 the height is 10 + 1
        // * 20 / 4 = 15.
        const float h = static_cast<float>(p.Y + (x - p.X) * (q.Y - p.Y) / (q.X - p.X));
        ++heights;
        result = upper ? std::max(result, h) : std::min(result, h);
    }
    return heights == 0 ? 1e20f : result;
}

void Incisivo::Inserimento_Flesso(float x, float y)
{
    proiezione_Flesso->SetX0(x);
    proiezione_Flesso->SetY0(y);
    // The height is looked up on the outline as it stands now; without a crossing, 1e20 sends the
    // call to the branch that hides both marks.
    const float h = WizFlesso(x);
    if (h < 1e20f) {
        incisivo_.Ins_Flesso(x, h, y);
        presenza_Flesso = true;
        proiezione_Flesso->visibile = true;
    } else {
        incisivo_.Ins_Flesso(1e20f, 1e20f, 1e20f);
        incisivo_.fle->visibile = false;
        proiezione_Flesso->visibile = false;
        presenza_Flesso = false;
    }
}

// The bits are tested one by one and may be combined: 1 with 2 turns there and back, while 4 with
// 8 leaves X at 1.03 * 0.97 = 0.9991 of its width.
void Incisivo::Modifica(int32_t tipo)
{
    if (tipo & 1)
        incisivo_.profilo->Rot(m_axis, 2);
    if (tipo & 2)
        incisivo_.profilo->Rot(m_axis, -2);
    if (tipo & 4)
        incisivo_.ScalaturaX(1.03);
    if (tipo & 8)
        incisivo_.ScalaturaX(0.97);
    if (tipo & 16)
        incisivo_.ScalaturaY(1.03);
    if (tipo & 32)
        incisivo_.ScalaturaY(0.97);
}

void Incisivo::SetPosizCentroResZ(float z)
{
    incisivo_.Ins_CRes(2e20f, 2e20f, z);
    proiezione_CentroRes->SetY0(z);
}

Molare::Molare()
{
    puntoMesiale_->visibile = false;
    puntoMesiale_->sezPenna = 1;
    puntoMesiale_->orientamento = 1;
    puntoMesiale_->a = 40;
    puntoMesiale_->colore = 0xFF0000;
    SetPosizione(0);
}

void Molare::Reset()
{
    molare_.Reset();
    puntoMesiale_->visibile = false;
    m_presenza = false;
    m_turn = m_shiftY = 0.0;
}

void Molare::SetPosizione(int32_t position)
{
    // Parity picks the colour and the half picks the template: position 2 gives 0x8000 and
    // TEMPL004.TEM. Outside 0 to 3 both stay as they were.
    if (position >= 0 && position <= 3) {
        molare_.SetColore(position % 2 == 0 ? 0x8000 : 0x800000);
        m_template = position < 2 ? QStringLiteral("TEMPL003.TEM") : QStringLiteral("TEMPL004.TEM");
    }
    m_posizione = position;
}

bool Molare::PMesiale(float x, float y, float z, QString& error)
{
    // The editor is emptied first: a molar whose template cannot be read is not placed.
    molare_.Reset();
    m_presenza = false;
    // The mark uses y, its place on the occlusal view, while the outline below uses z as its
    // height. It is already visible if the read then fails.
    puntoMesiale_->SetX0(x);
    puntoMesiale_->SetY0(y);
    puntoMesiale_->visibile = true;
    ToothTemplate tooth;
    if (!tooth.Read(TemplatePath(m_template), error))
        return false;
    // With the reference at (100, 50), x = 300 and z = 200, a vertex at (120, 80) lands at (320,
    // 230).
    for (const Punto3D& p : tooth.points)
        molare_.Ins_PProfilo(static_cast<float>(p.X - tooth.reference.X + x), static_cast<float>(p.Y - tooth.reference.Y + z),
            static_cast<float>(p.Z));
    molare_.Chiusura();
    molare_.Ins_CRes(x, z, 0);
    molare_.cRes->visibile = false;
    rotMolare_.SetP2(x, z, 1);
    rotMolare_.SetP1(x, z, 0);
    molare_.profilo->visibile = true;
    m_presenza = true;
    return true;
}

void Molare::Modifica(int32_t tipo, double deltaX, double deltaY, double deltaR)
{
    // Either bit of a pair selects the operation; the direction comes from the sign or size of the
    // delta. Stretch and shift in Y share deltaY.
    if (tipo & 3) {
        molare_.profilo->Rot(rotMolare_, deltaR);
        m_turn += deltaR;
    }
    if (tipo & 12)
        molare_.ScalaturaX(deltaX);
    if (tipo & 48)
        molare_.ScalaturaY(deltaY);
    if (tipo & 192) {
        molare_.profilo->TraslaY(deltaY);
        // The axis travels with the outline, so a later turn keeps the same pivot within the
        // tooth.
        rotMolare_.TraslaY(deltaY);
        m_shiftY += deltaY;
    }
}

} // namespace ByxOld
