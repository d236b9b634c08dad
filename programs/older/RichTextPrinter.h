#pragma once

#include <QRectF>

class QPainter;
class QPrinter;
class QTextDocument;

namespace Older {

// Prints rich text into a rectangle of the page given in millimetres from the paper's edge, on as
// many pages as the text needs. The printable area's offsets are the page layout's margins.
class RichTextPrinter {
public:
    // Horizontal and vertical offsets of the printable area, in millimetres.
    static QPointF PrinterOffsets(const QPrinter& printer);
    // Lays the document into the rectangle (left, top, width, height in mm) on the painter's current
    // page, starting new pages with the same rectangle until all of it is printed; the painter must be
    // active on the printer. With endDocument the painter ends the document. Returns the pages used
    // (0 for an empty document). With maxPages above 0 at most that many pages are used and the rest
    // of the text is cut off, as in a fixed frame.
    static int Print(QPainter& painter, QPrinter& printer, const QTextDocument& document, const QRectF& rectMm,
        bool endDocument, int maxPages = 0);
};

} // namespace Older
