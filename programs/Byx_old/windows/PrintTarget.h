#pragma once

#include <QString>

#include <memory>

class QPrinter;

namespace ByxOld {

// Where the program prints: the run time's default printer, or a PDF file once one is set.
void SetPrintFile(const QString& path);
QString PrintFile();
std::unique_ptr<QPrinter> MakePrinter(const QString& documentName);

// The patient line of a printout, from the hand-over file of this case:
// "<first name> <last name> (<birth date>) - <X-ray date>".
QString PatientHeader(const QString& handOver);

// The words of a print that did not come out, naming the printer or the file.
QString PrintFailedText(const QPrinter& printer);
// The words of a file that could not be written.
QString WriteFailedText(const QString& path);

} // namespace ByxOld
