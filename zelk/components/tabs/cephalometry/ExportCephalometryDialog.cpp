/*
 * Fills a list with the definition files of the configured folder and lets the user accept one.
 * LoadFileList builds the visible names and the full paths side by side, and GetSelectedFile turns
 * the current row into its path. The accept button follows the current row through SelectOnClick,
 * and OkClickSlot checks the selection again before it closes the dialog.
 */
#include "zelk/components/tabs/cephalometry/ExportCephalometryDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/CephalometryDefinitionFiles.h"

#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace Zelk::Components {

// deleteVariant changes only the caption of the accept button; accepting means the same in both
// forms.
ExportCephalometryDialog::ExportCephalometryDialog(QWidget* parent, bool deleteVariant)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(300, 300);
    setWindowTitle(tr("Export cephalometry"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ok = new QPushButton(deleteVariant ? tr("Delete") : tr("Export"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_list = new QListWidget(this);
    connect(m_ok, &QPushButton::clicked, this, &ExportCephalometryDialog::OkClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &ExportCephalometryDialog::CancelClickSlot);
    connect(m_list, &QListWidget::currentRowChanged, this, &ExportCephalometryDialog::SelectOnClick);
    m_ok->setEnabled(false);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_list, 0, 0, 3, 2);
    layout->addWidget(m_ok, 4, 0);
    layout->addWidget(m_cancel, 4, 1);
    LoadFileList();
}

void ExportCephalometryDialog::LoadFileList()
{
    m_paths.clear();
    m_list->clear();
    const QDir folder(QString::fromStdWString(ApplicationSettings::ApplicationSettings::Instance().GetCephalometryDirectory()));
    // Row n of the list and entry n of m_paths must belong to the same file, so both are extended
    // in the same pass.
    for (const std::wstring& name : Cephalometry::ListDefinitionFiles(folder.path().toStdWString())) {
        const QString file = QString::fromStdWString(name);
        m_list->addItem(file);
        m_paths << folder.filePath(file);
    }
    m_ok->setEnabled(m_list->currentRow() >= 0);
}

QString ExportCephalometryDialog::GetSelectedFile() const
{
    const int row = m_list->currentRow();
    // No current row gives -1, which must not reach the index below.
    if (!m_list->currentItem() || row < 0 || row >= m_paths.size())
        return QString();
    return m_paths[row];
}

void ExportCephalometryDialog::OkClickSlot()
{
    if (!GetSelectedFile().isEmpty())
        accept();
}

void ExportCephalometryDialog::CancelClickSlot() { reject(); }

void ExportCephalometryDialog::SelectOnClick(int row) { m_ok->setEnabled(row >= 0 && row < m_list->count()); }

} // namespace Zelk::Components
