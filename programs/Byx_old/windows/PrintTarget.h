#pragma once

#include <QString>

class QPrinter;

namespace ByxOld {

// Where the program prints: its one printer with the set-up the user chose, or a PDF file once one
// is set.
void SetPrintFile(const QString& path);
QString PrintFile();
// That printer, named for the document.
QPrinter& MakePrinter(const QString& documentName);

// The patient line of a printout, from the hand-over file of this case:
// "<first name> <last name> (<birth date>) - <X-ray date>".
QString PatientHeader(const QString& handOver);

// The words of a print that did not come out, with the reason (the printer or the file named).
QString PrintFailedText(const QString& reason);
// The words of a file that could not be written.
QString WriteFailedText(const QString& path);

} // namespace ByxOld
