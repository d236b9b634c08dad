/*
 * Draws a project's objects onto a picture surface and writes their results to the current report
 * box. The drawing methods clear the surface first, so a new picture does not add to the previous
 * one. The movement analysis runs in two passes, because a passive unit takes its values from the
 * other units once those are analysed. The two selection methods test the point first and redraw
 * afterwards, so the picture follows the new selection.
 */
#include "programs/Qerdan/Progetto.h"

#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QTextCursor>
#include <QTextEdit>

namespace Qerdan {

bool Progetto::Analizza(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition,
    bool passiveUnit)
{
    // A refused call leaves the surface and the report box as they were, since both are cleared
    // only in AnalizzaNow.
    if (!AnalysisDue())
        return false;
    AnalizzaNow(pic, context, showFinalPosition, passiveUnit);
    return true;
}

void Progetto::AnalizzaNow(Older::PictureSurface& pic, const AnalysisContext& context, bool showFinalPosition,
    bool passiveUnit)
{
    pic.Clear();
    // The whole report as one edit: the box lays its text out once, not after every value.
    QTextCursor batch;
    // Without a report box the cursor stays null and the check at the end skips endEditBlock; with
    // one, the block opened here must be closed there.
    if (QTextEdit* box = ReportWriter::CurrentBox()) {
        box->clear();
        batch = QTextCursor(box->document());
        batch.beginEditBlock();
    }
    Oggetto* passive = nullptr;
    for (const auto& object : m_objects) {
        if (object->tipo != Oggetto::kUnit || !object->visible)
            continue;
        if (object->passivo) {
            passive = object.get(); // a later passive unit replaces an earlier one
            // Zeroed on each run, also when passiveUnit is off, so nothing of an earlier analysis
            // stays in the passive unit.
            passive->traslaX = passive->traslaY = passive->ruota = passive->forza = passive->mf = 0.f;
            continue;
        }
        ReportWriter::ReportTitolo(2, object->nome, true);
        object->Analizza(pic, context, showFinalPosition);
        ReportWriter::ReportTitolo(0, QString(), true);
    }
    // This has to follow the whole loop above: only then are the other units analysed and is it
    // settled which unit is the passive one.
    if (passive && passiveUnit) {
        for (const auto& object : m_objects)
            if (object->visible && !object->passivo)
                object->CalcolaEquivalente(*passive, context);
        passive->RappresentazioneOggettoPassivo(pic, context);
    }
    if (!batch.isNull())
        batch.endEditBlock();
}

void Progetto::Draw(Older::PictureSurface& pic, const DrawContext& context) const
{
    pic.Clear();
    for (const auto& object : m_objects)
        if (object->tipo == Oggetto::kUnit && object->visible)
            object->Draw(pic, context);
}

Elemento* Progetto::Seleziona(Older::PictureSurface& pic, const DrawContext& context, float x, float y,
    Oggetto** owner)
{
    Elemento* found = nullptr;
    Oggetto* foundOwner = nullptr;
    // No early exit on a hit: the later units must still be told the point, and a later hit
    // replaces an earlier one. With hits in the second and fourth unit, the fourth one's element
    // is returned.
    for (const auto& object : m_objects) {
        // A unit the user hid or locked cannot be picked: its elements are not changed unseen.
        if (!object->visible || !object->editable) {
            object->DeSeleziona();
            continue;
        }
        Elemento* hit = nullptr;
        if (object->Seleziona(x, y, context.zoom, &hit)) {
            found = hit;
            foundOwner = object.get();
        }
    }
    Draw(pic, context);
    if (owner)
        *owner = foundOwner;
    return found;
}

void Progetto::Calc(Older::PictureSurface& pic, Oggetto* calculation, const CalcContext& context) const
{
    pic.Clear();
    QTextEdit* box = ReportWriter::CurrentBox();
    // Emptied before the test below, so a hidden calculation leaves no old report beside the
    // cleared picture.
    if (box)
        box->clear();
    if (!calculation || !calculation->visible)
        return;
    // One edit for the whole report, as in the analysis.
    QTextCursor batch;
    if (box) {
        batch = QTextCursor(box->document());
        batch.beginEditBlock();
    }
    switch (calculation->tipo) {
    case Oggetto::kVectorSum: calculation->SommaVettori(pic, context); break;
    case Oggetto::kVectorSubtraction: calculation->SostituzioneDiVettori(pic, context); break;
    case Oggetto::kCoupleReplacement: calculation->SostituzioneDellaCoppia(pic, context); break;
    default: break;
    }
    if (!batch.isNull())
        batch.endEditBlock();
}

Elemento* Progetto::SelezionaCalc(Older::PictureSurface& pic, Oggetto* calculation, const CalcContext& context,
    float x, float y) const
{
    if (!calculation)
        return nullptr;
    Elemento* found = nullptr;
    calculation->Seleziona(x, y, context.zoom, &found);
    Calc(pic, calculation, context);
    return found;
}

bool Progetto::VettoreSingolo(int id, Older::PictureSurface& pic, const AnalysisContext& context, float& x0,
    float& y0, float& x1, float& y1)
{
    // Set first, so the caller reads zeros when no unit is found. An id of 3 looks up the key
    // "3_Key".
    x0 = y0 = x1 = y1 = 0.f;
    Oggetto* unit = Item(QString::number(id) + QStringLiteral("_Key"));
    if (!unit || unit->tipo != Oggetto::kUnit)
        return false;
    return unit->VettoreSingolo(pic, context, x0, y0, x1, y1);
}

} // namespace Qerdan
