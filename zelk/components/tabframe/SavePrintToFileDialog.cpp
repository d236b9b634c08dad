/*
 * Offers two buttons whose clicks each end the dialog through done() with a number of their own.
 * Since 1 equals QDialog::Accepted while 2 is neither Accepted nor Rejected, callers must compare
 * the number itself, not test for acceptance.
 */
#include "zelk/components/tabframe/SavePrintToFileDialog.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace Zelk::Components {

SavePrintToFileDialog::SavePrintToFileDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("File format"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QHBoxLayout(this);
    m_csv = new QPushButton(tr("Save to CSV"), this);
    m_pdf = new QPushButton(tr("Save to PDF"), this);
    layout->addWidget(m_csv, 0, Qt::AlignLeft);
    layout->addWidget(m_pdf, 0, Qt::AlignRight);
    connect(m_csv, &QPushButton::clicked, this, [this] { done(1); });
    connect(m_pdf, &QPushButton::clicked, this, [this] { done(2); });
}

} // namespace Zelk::Components
