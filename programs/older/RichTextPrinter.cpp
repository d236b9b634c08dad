#include "programs/older/RichTextPrinter.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <memory>

namespace Older {

QPointF RichTextPrinter::PrinterOffsets(const QPrinter& printer)
{
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    return QPointF(margins.left(), margins.top());
}

int RichTextPrinter::Print(QPainter& painter, QPrinter& printer, const QTextDocument& document, const QRectF& rectMm,
    bool endDocument, int maxPages)
{
    int pages = 0;
    if (!document.isEmpty()) {
        // Device pixels per millimetre; the painter's origin is the printable area's corner.
        const double perMm = printer.resolution() / 25.4;
        const QPointF offsets = PrinterOffsets(printer);
        const QRectF target((rectMm.left() - offsets.x()) * perMm, (rectMm.top() - offsets.y()) * perMm,
            rectMm.width() * perMm, rectMm.height() * perMm);
        std::unique_ptr<QTextDocument> copy(document.clone());
        copy->documentLayout()->setPaintDevice(&printer);
        copy->setPageSize(target.size());
        copy->setDocumentMargin(0);
        const double height = copy->size().height();
        for (double top = 0; top < height && (maxPages <= 0 || pages < maxPages); top += target.height()) {
            if (pages > 0)
                printer.newPage();
            painter.save();
            painter.translate(target.left(), target.top() - top);
            // The document breaks its pages between lines; the clip stays inside the page so the lines
            // that begin the next page are not drawn (and clipped away) here too.
            const QRectF clip(0, top + 1, target.width(), target.height() - 2);
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            copy->documentLayout()->draw(&painter, context);
            painter.restore();
            ++pages;
        }
    }
    if (endDocument)
        painter.end();
    return pages;
}

} // namespace Older
