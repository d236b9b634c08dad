/*
 * Paints the wire calculator's picture from the bracket set and fills the report box as one edit.
 * Two passes run over the same elements: the first updates each bracket's slot at the project's
 * picture scale, the second draws brackets and wires in list order.
 */
#include "programs/Qerdan/Progetto.h"

#include "programs/Qerdan/ReportWriter.h"
#include "programs/older/PictureSurface.h"

#include <QDebug>
#include <QTextCursor>
#include <QTextEdit>

namespace Qerdan {

void Progetto::DrawQerdanBracket(Older::PictureSurface& pic, const DrawContext& context, bool constructionLines)
{
    pic.Clear();
    QTextEdit* box = ReportWriter::CurrentBox();
    QTextCursor batch;
    if (box) {
        box->clear();
        batch = QTextCursor(box->document());
        batch.beginEditBlock();
    }
    // Every bracket's slot first, so a wire reads the slots of this drawing whatever their order.
    for (int i = 1; i <= m_bracket.Count(); ++i)
        if (Elemento* element = m_bracket.Item(i); element->tipo == Elemento::kBracket)
            element->AggiornaFessura(scalaImmagine);
    for (int i = 1; i <= m_bracket.Count(); ++i) {
        Elemento* element = m_bracket.Item(i);
        // DrawWire does its drawing inside this condition; a false result only leads to the log
        // line, and the loop goes on with the next element.
        if (element->tipo == Elemento::kBracket)
            element->DrawBracket(pic, context, scalaImmagine);
        else if (element->tipo == Elemento::kWire && !element->DrawWire(pic, context, scalaImmagine, constructionLines))
            qWarning().noquote() << QStringLiteral("The wire %1 is not drawn: it lacks a bracket.").arg(element->nome);
    }
    if (!batch.isNull())
        batch.endEditBlock();
}

} // namespace Qerdan
