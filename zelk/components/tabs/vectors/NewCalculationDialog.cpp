/*
 * Lays out a name box, three exclusive type buttons and the two closing buttons, in a dialog
 * without a parent. The loop index serves as button id, array index and calculation type at once,
 * so the order of the names fixes what GetCalculationType returns.
 */
#include "zelk/components/tabs/vectors/NewCalculationDialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace Zelk::Components {

namespace {

// Looks texts up under the context "QLabel", not the dialog's class; the marks on the type names
// must use the same context or their translations are not found.
QString CalculationText(const char* text) { return QCoreApplication::translate("QLabel", text); }

} // namespace

NewCalculationDialog::NewCalculationDialog()
    : QDialog(nullptr)
{
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(CalculationText("Input calculation name:"), this), 0, 0, 1, 2);
    m_name = new QLineEdit(this);
    grid->addWidget(m_name, 1, 0, 1, 2);
    grid->addWidget(new QLabel(CalculationText("Calculation type:"), this), 2, 0, 1, 2);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const char* const names[3] = { QT_TRANSLATE_NOOP("QLabel", "Sum"),
        QT_TRANSLATE_NOOP("QLabel", "Substraction"), QT_TRANSLATE_NOOP("QLabel", "Couple replacement") };
    for (int k = 0; k < 3; ++k) {
        m_types[k] = new QRadioButton(CalculationText(names[k]), this);
        group->addButton(m_types[k], k);
        // Types fill rows 3 to 5, hence row 6 for the closing buttons; a fourth type would need
        // that row.
        grid->addWidget(m_types[k], 3 + k, 0, 1, 2);
    }
    m_types[0]->setChecked(true);
    m_cancel = new QPushButton(CalculationText("Cancel"), this);
    m_create = new QPushButton(CalculationText("Create"), this);
    // Enter in the name box creates, although Cancel comes first.
    m_create->setDefault(true);
    grid->addWidget(m_cancel, 6, 0);
    grid->addWidget(m_create, 6, 1);
    connect(m_create, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

int NewCalculationDialog::GetCalculationType() const
{
    for (int k = 0; k < 3; ++k)
        if (m_types[k]->isChecked())
            return k;
    // Reached only if no button is checked; it then answers sum, the type checked at the start.
    return 0;
}

} // namespace Zelk::Components
