/*
 * Offers three mutually exclusive ways to import a library and turns the checked one into a
 * number. Ok and Cancel only close the dialog with accept or reject, so the caller has to look at
 * the dialog's result before using the mode. The mode is read from the live radio buttons, so the
 * dialog must still exist at that moment.
 */
#include "zelk/components/implantlibrary/ImportImplantsLibraryDialog.h"

#include <QGridLayout>
#include <QPushButton>
#include <QRadioButton>

namespace Zelk::Components {

ImportImplantsLibraryDialog::ImportImplantsLibraryDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::NonModal);
    setMinimumSize(600, 150);
    setMaximumSize(600, 150);
    setWindowTitle(tr("Import implants library options"));
    m_overwrite = new QRadioButton(tr("Overwrite library (delete current library and import new library)"), this);
    m_appendOverwrite = new QRadioButton(tr("Append library (overwrite existing implants)"), this);
    m_appendSkip = new QRadioButton(tr("Append library (skip existing implants)"), this);
    // Radio buttons with the same parent exclude each other, so one is checked from the start and
    // the mode is defined even if the user touches nothing.
    m_appendSkip->setChecked(true);
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_overwrite, 0, 0, 1, 2);
    layout->addWidget(m_appendOverwrite, 1, 0, 1, 2);
    layout->addWidget(m_appendSkip, 2, 0, 1, 2);
    layout->addWidget(ok, 3, 0, Qt::AlignRight);
    layout->addWidget(cancel, 3, 1, Qt::AlignLeft);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool ImportImplantsLibraryDialog::IsOverwriteChecked() const { return m_overwrite->isChecked(); }
bool ImportImplantsLibraryDialog::IsAppendOverwriteChecked() const { return m_appendOverwrite->isChecked(); }
bool ImportImplantsLibraryDialog::IsAppendSkipChecked() const { return m_appendSkip->isChecked(); }

// Append-overwrite gives 2, append-skip 1 and overwrite 0, so the numbers do not follow the order
// of the rows.
int ImportImplantsLibraryDialog::GetImportMode() const
{
    if (IsAppendOverwriteChecked())
        return 2;
    return IsAppendSkipChecked() ? 1 : 0;
}

} // namespace Zelk::Components
