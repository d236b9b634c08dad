/*
 * Collects model file paths in a list the user can extend and thin out before accepting. The Add
 * button and direct calls of AddFiles go through the same duplicate test and file check. The list
 * widget is the sole store: GetFiles reads the paths back from its rows, in the order shown.
 */
#include "zelk/components/TeethSegmentationBatchDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

TeethSegmentationBatchDialog::TeethSegmentationBatchDialog(QWidget* parent, FileCheck check)
    : QDialog(parent)
    , m_check(std::move(check))
{
    setWindowTitle(tr("Teeth segmentation batch"));
    setMinimumSize(500, 300);
    m_list = new QListWidget(this);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* add = new QPushButton(tr("Add"), this);
    m_removeButton = new QPushButton(tr("Remove"), this);
    auto* ok = new QPushButton(tr("Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    connect(add, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::AddClickedSlot);
    connect(m_removeButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::RemoveClickedSlot);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_removeButton);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
}

int TeethSegmentationBatchDialog::AddFiles(const QStringList& paths)
{
    int added = 0;
    for (const QString& path : paths) {
        const QString full = QFileInfo(path).absoluteFilePath();
        // Comparing absolute paths catches a file given once relative and once in full. The
        // duplicate test comes before the check, so a listed file is not checked, and perhaps
        // complained about, a second time.
        if (full.isEmpty() || !m_list->findItems(full, Qt::MatchExactly).isEmpty())
            continue;
        // An empty check function accepts every file.
        if (m_check && !m_check(full.toStdWString()))
            continue;
        m_list->addItem(full);
        ++added;
    }
    return added;
}

QStringList TeethSegmentationBatchDialog::GetFiles() const
{
    QStringList files;
    for (int i = 0; i < m_list->count(); ++i)
        files << m_list->item(i)->text();
    return files;
}

void TeethSegmentationBatchDialog::AddClickedSlot()
{
    const QString folder = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetOpenPath());
    // Cancelling the file dialog gives an empty list, and nothing is added.
    AddFiles(QFileDialog::getOpenFileNames(this, tr("Add model files"), folder, tr("Model files (*.qvr)")));
}

void TeethSegmentationBatchDialog::RemoveClickedSlot()
{
    // selectedItems returns a list of its own, so the loop stays valid while deleting an item
    // takes its row out of the widget.
    for (QListWidgetItem* item : m_list->selectedItems())
        delete item;
}

} // namespace Zelk::Components
