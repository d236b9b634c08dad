#include "programs/Byx_old/windows/PrintTarget.h"

#include "programs/Byx_old/case/TextTable.h"
#include "programs/older/IniFile.h"

#include <QDir>
#include <QPrinter>

namespace ByxOld {

namespace {

QString& PrintFileSetting()
{
    static QString path;
    return path;
}

bool English()
{
    return TextTable::Offset() == 10000;
}

} // namespace

void SetPrintFile(const QString& path)
{
    PrintFileSetting() = path;
}

QString PrintFile()
{
    return PrintFileSetting();
}

std::unique_ptr<QPrinter> MakePrinter(const QString& documentName)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!PrintFileSetting().isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(PrintFileSetting());
    }
    printer->setDocName(documentName);
    return printer;
}

QString PatientHeader(const QString& handOver)
{
    const auto key = [&](const char* name) { return Older::IniFile::Read(handOver, QStringLiteral("Boot"), QString::fromLatin1(name)); };
    return key("Nome") + QLatin1Char(' ') + key("Cognome") + QStringLiteral(" (") + key("DataNascita") + QStringLiteral(") - ")
        + key("DataRadiografia");
}

QString PrintFailedText(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : QDir::toNativeSeparators(printer.outputFileName());
    return (English() ? QStringLiteral("The print did not come out: ") : QStringLiteral("Stampa non riuscita: ")) + target;
}

QString WriteFailedText(const QString& path)
{
    return (English() ? QStringLiteral("The file cannot be written: ") : QStringLiteral("Impossibile scrivere il file: "))
        + QDir::toNativeSeparators(path);
}

} // namespace ByxOld
