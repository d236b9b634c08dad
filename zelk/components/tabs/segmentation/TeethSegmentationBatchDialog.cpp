/*
 * Collects model files for a batch run in a list with check boxes. The list widget itself is the
 * store: each item's text is the full path and its check state says whether the file takes part.
 * Files enter through AddFiles, which drops repeats and files the check refuses, and the caller
 * reads GetCheckedFiles once the dialog is accepted. Ok and Cancel do nothing but close the dialog
 * with their result.
 */
#include "zelk/components/tabs/segmentation/TeethSegmentationBatchDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/PaddedText.h"
#include "zelk/components/tabframe/UserDialogs.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

} // namespace

// The check decides by full path whether a file may be listed; an empty function lets every file
// in.
TeethSegmentationBatchDialog::TeethSegmentationBatchDialog(QWidget* parent, FileCheck check)
    : QDialog(parent)
    , m_check(std::move(check))
    , m_list(new QListWidget(this))
    , m_addButton(new QPushButton(Padded(tr("Add files")), this))
    , m_removeUncheckedButton(new QPushButton(Padded(tr("Remove unselected files")), this))
    , m_selectButton(new QPushButton(Padded(tr("Select none")), this))
    , m_okButton(new QPushButton(Padded(tr("Ok")), this))
    , m_cancelButton(new QPushButton(Padded(tr("Cancel")), this))
{
    setWindowTitle(tr("Teeth segmentation batch mode"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(400, 300);
    m_list->setFixedSize(380, 170);
    // Sorting applies to insertions too, so the files are shown and returned in the order of their
    // paths, not in the order they were added.
    m_list->setSortingEnabled(true);
    for (QPushButton* button : { m_addButton, m_removeUncheckedButton, m_selectButton, m_okButton, m_cancelButton })
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Enter starts the batch, as Ok does, not the first button of the row above it.
    m_okButton->setDefault(true);
    connect(m_addButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot);
    connect(m_removeUncheckedButton, &QPushButton::clicked, this,
        &TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot);
    connect(m_selectButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot);
    connect(m_okButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::OkButtonClickedSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &TeethSegmentationBatchDialog::CancelButtonClickedSlot);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 5, 5);
    for (QPushButton* button : { m_addButton, m_removeUncheckedButton, m_selectButton })
        top->addWidget(button, 0, Qt::AlignHCenter);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 5, 5);
    bottom->addWidget(m_okButton, 0, Qt::AlignHCenter);
    bottom->addWidget(m_cancelButton, 0, Qt::AlignHCenter);
    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addLayout(top);
    inner->addWidget(new QLabel(Padded(tr("Added files")), this), 0, Qt::AlignHCenter);
    inner->addWidget(m_list, 0, Qt::AlignHCenter);
    inner->addLayout(bottom);
    // Constructed on the dialog, so it becomes its layout; the nested layouts and the label pass
    // into the dialog's ownership with it.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 5, 5);
    layout->addLayout(inner);
}

int TeethSegmentationBatchDialog::AddFiles(const QStringList& paths)
{
    // Every file is checked before any is listed; a listed one is not checked again.
    QStringList passed;
    for (const QString& path : paths) {
        // Paths are made absolute first, so a relative and a full spelling of one file compare
        // equal. An empty path is kept empty, to be skipped below instead of being resolved.
        const QString full = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
        // Looks in the list and among the files passed in this call, so a path given twice at once
        // is also taken only once. The comparison is of text: two different paths to one file
        // count as two.
        if (full.isEmpty() || GetFiles().contains(full) || passed.contains(full))
            continue;
        if (m_check && !m_check(full.toStdWString()))
            continue;
        passed << full;
    }
    for (const QString& full : passed) {
        auto* item = new QListWidgetItem(full);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        m_list->addItem(item);
    }
    // Counts only the files newly listed: of three paths with one already listed and one refused,
    // the result is 1.
    return passed.size();
}

QStringList TeethSegmentationBatchDialog::GetFiles() const
{
    QStringList files;
    for (int i = 0; i < m_list->count(); ++i)
        files << m_list->item(i)->text();
    return files;
}

QStringList TeethSegmentationBatchDialog::GetCheckedFiles() const
{
    QStringList files;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            files << m_list->item(i)->text();
    return files;
}

void TeethSegmentationBatchDialog::AddFilesToBatchListButtonClickedSlot()
{
    const QString folder = QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetModelsDirectory());
    // Goes through AddFiles, so picked files meet the same tests as files added from code.
    AddFiles(UserDialogs::Current().GetOpenFileNames(this, tr("Adding files to batch mode"), folder, QStringLiteral("*.qvr")));
}

void TeethSegmentationBatchDialog::RemoveFilesFromBatchListButtonClickedSlot()
{
    // The checked paths must be copied out before clear, which deletes the items. They go back in
    // directly, not through AddFiles, so the file check is not run on them again.
    const QStringList kept = GetCheckedFiles();
    m_list->clear();
    for (const QString& path : kept) {
        auto* item = new QListWidgetItem(path);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        m_list->addItem(item);
    }
}

void TeethSegmentationBatchDialog::SelectAllNoneButtonClickedSlot()
{
    // The flag holds what this press does, and the label is then set to what the next one will do.
    // A press under "Select none" unchecks all, changes the label to "Select all" and turns the
    // flag on. Ticks set by hand leave both as they are.
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(m_selectAll ? Qt::Checked : Qt::Unchecked);
    m_selectButton->setText(m_selectAll ? tr("Select none") : tr("Select all"));
    m_selectAll = !m_selectAll;
}

// Accepts even when no file is checked, so the caller can receive an empty list from
// GetCheckedFiles.
void TeethSegmentationBatchDialog::OkButtonClickedSlot() { accept(); }

void TeethSegmentationBatchDialog::CancelButtonClickedSlot() { reject(); }

} // namespace Zelk::Components
