/*
 * Asks how scan-body library files are to be merged and feeds waiting files one at a time to the
 * shared scan-bodies library. The dialog itself imports nothing: it yields a mode number, which
 * the caller hands to the import function. Files are handled in the order given, and a refused one
 * does not stop the rest.
 */
#include "zelk/components/implantlibrary/ImportScanBodiesDialog.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/implants/ScanBodiesLibrary.h"

#include <QCoreApplication>
#include <QFile>

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

ImportScanBodiesDialog::ImportScanBodiesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::NonModal);
    setFixedSize(400, 150);
    setWindowTitle(tr("Import scan bodies library options"));
    m_overwrite = new QRadioButton(tr("Overwrite library (delete current library and import new library)"), this);
    m_appendOverwrite = new QRadioButton(tr("Append library (overwrite existing scan bodies)"), this);
    m_appendSkip = new QRadioButton(tr("Append library (skip existing scan bodies)"), this);
    m_appendSkip->setChecked(true);
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_overwrite);
    layout->addWidget(m_appendOverwrite);
    layout->addWidget(m_appendSkip);
    auto* buttons = new QHBoxLayout;
    buttons->setAlignment(Qt::AlignRight);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Overwrite gives 0 and append-overwrite 2; append-skip needs no test, since one of the exclusive
// buttons is checked from construction on.
int ImportScanBodiesDialog::GetImportMode() const
{
    if (m_overwrite->isChecked())
        return 0;
    if (m_appendOverwrite->isChecked())
        return 2;
    return 1;
}

void ImportScanBodyFiles(QWidget* parent, const std::wstring& directory, const std::vector<std::wstring>& files,
    int mode, const QString& errorText, const QString& summary)
{
    UserDialogs& dialogs = UserDialogs::Current();
    Implants::ScanBodiesLibrary& library = *Implants::ScanBodiesLibrary::Instance();
    unsigned added = 0, skipped = 0, overwritten = 0;
    for (const std::wstring& name : files) {
        // Nothing is put between the two parts, so directory has to end with a separator.
        const std::wstring path = directory + name;
        if (!library.Import(path, mode, true)) {
            dialogs.ShowCritical(parent, QCoreApplication::translate("ImportScanBodiesDialog", "Import error"), errorText);
            // Skips the counters as well as the delete, so the totals cover accepted files only.
            continue;
        }
        // The counts are read right after each import and summed: 3 after one file and 2 after the
        // next make 5.
        added += library.GetAddedCount();
        skipped += library.GetSkippedCount();
        overwritten += library.GetOverwrittenCount();
        QFile::remove(QString::fromStdWString(path));
    }
    // Appears even when every file was refused, with three zeros. Each arg call fills the lowest
    // marker left, so the order of the calls matters.
    dialogs.ShowInformation(parent,
        QCoreApplication::translate("ImportScanBodiesDialog", "Import finished succesfully"),
        summary.arg(added).arg(skipped).arg(overwritten));
}

} // namespace Zelk::Components
