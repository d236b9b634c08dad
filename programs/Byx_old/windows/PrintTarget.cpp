/*
 * Supplies the printer, the output file, the page header and the failure messages for printing and
 * file writing. Printer and output file are held by Older::PrinterSetup; nothing is stored here.
 */
#include "programs/Byx_old/windows/PrintTarget.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/older/IniFile.h"
#include "programs/older/PrinterSetup.h"

#include <QDir>
#include <QPrinter>

namespace ByxOld {

namespace {

bool English()
{
    // Any other offset gives the Italian wording. The offset is asked for anew with each message.
    return TextTable::Offset() == 10000;
}

} // namespace

void SetPrintFile(const QString& path)
{
    Older::PrinterSetup::SetOutputFile(path);
}

QString PrintFile()
{
    return Older::PrinterSetup::OutputFile();
}

QPrinter& MakePrinter(const QString& documentName)
{
    // This is a reference to the printer PrinterSetup hands out, so the caller must not delete it.
    QPrinter& printer = Older::PrinterSetup::Printer();
    printer.setDocName(documentName);
    return printer;
}

QString PatientHeader(const QString& handOver)
{
    // A value that reads empty leaves its separators standing: without a birth date the header
    // still shows "()".
    const auto key = [&](const char* name) { return Older::IniFile::Read(handOver, QStringLiteral("Boot"), QString::fromLatin1(name)); };
    return key("Nome") + QLatin1Char(' ') + key("Cognome") + QStringLiteral(" (") + key("DataNascita") + QStringLiteral(") - ")
        + key("DataRadiografia");
}

QString PrintFailedText(const QString& reason)
{
    return (English() ? QStringLiteral("The print did not come out: ") : QStringLiteral("Stampa non riuscita: ")) + reason;
}

QString WriteFailedText(const QString& path)
{
    return (English() ? QStringLiteral("The file cannot be written: ") : QStringLiteral("Impossibile scrivere il file: "))
        + QDir::toNativeSeparators(path);
}

} // namespace ByxOld
