#pragma once

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace Older {

// The printer of an older program, one for the whole process as the Windows run time's printer was:
// the set-up the user chose in the printer dialog (printer, output file and format, paper, colour)
// serves every later print until it is changed.
class PrinterSetup {
public:
    // Made on first use, at high resolution, on the system's default printer and A4 paper; it goes
    // with the application object.
    static QPrinter& Printer();
    // The printer dialog on that printer, printing into a file offered; true when the user accepted
    // it, and then its choice is kept.
    static bool Choose(QWidget* parent);
    // Prints go to this PDF file from now on; an empty path goes back to the system's printer.
    static void SetOutputFile(const QString& path);
    // A PDF file the prints go to, empty when they go to a printer.
    static QString OutputFile();

    // Starts the painter on the printer; false, with the reason in failure, when it does not start.
    static bool Begin(QPainter& painter, QPrinter& printer, QString* failure);

    // Why a painter could not be started on the printer, in the chosen language: the file or printer
    // named, and what is wrong with it.
    static QString StartFailure(const QPrinter& printer);
};

} // namespace Older
