/*
 * Wraps the status selector in a dialog whose two buttons map to accept and reject. The status is
 * read straight from the selector, so GetStatus returns the current choice even after Cancel, and
 * a caller who wants Cancel to discard it has to check the dialog's result.
 */
#include "zelk/components/tabs/interview/DBPatientStatusDialog.h"

#include "zelk/components/tabs/interview/DBPatientStatusWidget.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Zelk::Components {

DBPatientStatusDialog::DBPatientStatusDialog(int status, QWidget* parent)
    : QDialog(parent)
    , m_widget(new DBPatientStatusWidget(status, this))
    , m_ok(new QPushButton(tr("OK"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_widget);
    layout->addLayout(buttons);
}

DBPatientStatusDialog::~DBPatientStatusDialog() = default;

int DBPatientStatusDialog::GetStatus() const { return m_widget->GetStatus(); }

} // namespace Zelk::Components
