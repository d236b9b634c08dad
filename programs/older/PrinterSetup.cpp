#include "programs/older/PrinterSetup.h"

#include "programs/older/FileReason.h"
#include "programs/older/LanguageTable.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace Older {

namespace {

// Holds the printer as a child of the application, so it goes before the print plug-ins do.
class PrinterHolder : public QObject {
public:
    explicit PrinterHolder(QObject* parent)
        : QObject(parent)
        , printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
    {
        // The programs lay their pages out for A4.
        printer->setPageSize(QPageSize(QPageSize::A4));
    }
    // A printer whose start failed stays active and takes no more changes: a new one takes its set-up.
    void Renew()
    {
        auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (printer->outputFormat() == QPrinter::NativeFormat)
            fresh->setPrinterName(printer->printerName());
        fresh->setOutputFormat(printer->outputFormat());
        fresh->setOutputFileName(printer->outputFileName());
        fresh->setPageLayout(printer->pageLayout());
        fresh->setColorMode(printer->colorMode());
        fresh->setCopyCount(printer->copyCount());
        fresh->setDuplex(printer->duplex());
        printer = std::move(fresh);
        broken = false;
    }
    std::unique_ptr<QPrinter> printer;
    bool broken = false;
};

PrinterHolder*& Holder()
{
    static PrinterHolder* holder = nullptr;
    return holder;
}

// Why the file cannot be written, in the program's words.
QString FileProblem(const QString& path)
{
    const QFileInfo info(path);
    if (!info.absoluteDir().exists())
        return LanguageTable::Pick("la cartella %1 non esiste", "the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    QFile file(path);
    const bool existed = file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return FileReason::Of(file);
    file.close();
    if (!existed)
        file.remove();
    return QString();
}

QString NoPrinter()
{
    // The entry as the printer dialog names it in the language Qt was given.
    const QString entry = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
    return LanguageTable::Pick("Nessuna stampante installata: scegliere \"%1\" nell'impostazione della stampante",
        "No printer is installed: choose \"%1\" in the printer set-up")
        .arg(entry);
}

} // namespace

QPrinter& PrinterSetup::Printer()
{
    PrinterHolder*& holder = Holder();
    if (!holder) {
        holder = new PrinterHolder(QCoreApplication::instance());
        QObject::connect(holder, &QObject::destroyed, [] { Holder() = nullptr; });
    }
    if (holder->broken)
        holder->Renew();
    return *holder->printer;
}

bool PrinterSetup::Begin(QPainter& painter, QPrinter& printer, QString* failure)
{
    // A file that cannot be written is said before the print starts.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    QString problem;
    if (toFile && (printer.outputFileName().isEmpty() || !FileProblem(printer.outputFileName()).isEmpty()))
        problem = StartFailure(printer);
    else if (!painter.begin(&printer))
        problem = StartFailure(printer);
    if (problem.isEmpty())
        return true;
    if (failure)
        *failure = problem;
    if (Holder() && Holder()->printer.get() == &printer && printer.printerState() == QPrinter::Active)
        Holder()->broken = true;
    return false;
}

bool PrinterSetup::Choose(QWidget* parent)
{
    QPrinter& printer = Printer();
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (!Zelk::Components::UserDialogs::Current().ExecDialog(&dialog))
        return false;
    // With no printer installed the dialog's list holds the file entry alone, and the dialog takes it
    // for a printer of that name: the file typed is lost. The file box is enabled only for that entry.
    const auto* list = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
    const auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (list && file && file->isEnabled() && list->currentIndex() == list->count() - 1 && printer.outputFileName().isEmpty()
        && !file->text().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QDir::isRelativePath(file->text()) ? QDir::home().filePath(file->text()) : file->text());
    }
    return true;
}

void PrinterSetup::SetOutputFile(const QString& path)
{
    QPrinter& printer = Printer();
    if (path.isEmpty()) {
        printer.setOutputFileName(QString());
        printer.setOutputFormat(QPrinter::NativeFormat);
        return;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

QString PrinterSetup::OutputFile()
{
    const QPrinter& printer = Printer();
    return printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
}

QString PrinterSetup::StartFailure(const QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (printer.outputFormat() == QPrinter::PdfFormat || !file.isEmpty()) {
        if (file.isEmpty() && QPrinterInfo::availablePrinterNames().isEmpty())
            return NoPrinter();
        if (file.isEmpty())
            return LanguageTable::Pick("Nessun file scelto per la stampa su file", "No file is chosen to print into");
        QString problem = FileProblem(file);
        if (problem.isEmpty())
            problem = LanguageTable::Pick("il file non si apre", "the file does not open");
        return LanguageTable::Pick("Impossibile scrivere %1: %2", "%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(file), problem);
    }
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return NoPrinter();
    const QString name = printer.printerName();
    if (name.isEmpty() || !QPrinterInfo::availablePrinterNames().contains(name))
        return LanguageTable::Pick("La stampante \"%1\" non è installata", "The printer \"%1\" is not installed").arg(name);
    return LanguageTable::Pick("La stampante \"%1\" non si avvia", "The printer \"%1\" does not start").arg(name);
}

} // namespace Older
