#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;
class QTextEdit;

namespace Qerdan {

// The few system services the calculation program calls directly: the printer's unprintable margins,
// rich-text printing, the desktop and documents folders, and opening files and addresses.
class QerdanPlatform {
public:
    enum SpecialFolder : int { kDesktop = 0, kDocuments = 5 };

    // The unprintable left and top margins in millimetres.
    static QPointF PrinterMarginArea(const QPrinter& printer);
    // The rich text laid page by page into the rectangle (mm from the paper's edge, less the margins).
    static int PrintRTF(QPainter& painter, QPrinter& printer, const QTextEdit& box, const QRectF& rectMm,
        bool endDocument);
    // The folder with a trailing separator; empty for a number the program does not know.
    static QString GetSpecialFolder(int folder);
    // Opens a file or address with the program the desktop associates with it; a program file with
    // parameters is started with them (no shell). False when nothing could be started.
    static bool ShellEx(const QString& file, const QString& parameters = QString(), const QString& directory = QString());
    static void ApreFIleCOnProgrammaAssociato(const QString& file);
};

} // namespace Qerdan
