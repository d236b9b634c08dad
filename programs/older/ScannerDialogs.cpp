/*
 * Builds the two dialogs of a scan, the choice of a device and the form of its settings, and turns
 * what the user entered back into a device name or into pairs of name and value. Both tie widgets
 * to data by position alone: a list row is an index into m_devices, and a form field has the index
 * of its option. Rows and fields must therefore be added in the order of those vectors.
 */
#include "programs/older/ScannerDialogs.h"

#include "programs/older/LanguageTable.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace Older {

namespace {

QDialogButtonBox* OkCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Gives the number field enough decimals for one step: 0.05 has a -log10 of about 1.3, rounded up
// to 2 decimals, while 0.00001 would need 5 and is held to 4. A step of exactly 0 gets 2.
int Decimals(double step)
{
    if (step <= 0.0 || step >= 1.0)
        return step == 0.0 ? 2 : 0;
    return std::min(4, int(std::ceil(-std::log10(step))));
}

} // namespace

ScannerSourceDialog::ScannerSourceDialog(const std::vector<ScanDevice>& devices, const QString& remembered, QWidget* parent)
    : QDialog(parent)
    , m_devices(devices)
{
    setObjectName(QStringLiteral("ScannerSourceDialog"));
    setWindowTitle(LanguageTable::Pick("Seleziona origine", "Select source"));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstSources"));
    for (const ScanDevice& device : m_devices) {
        m_list->addItem(device.label);
        if (device.name == remembered)
            m_list->setCurrentRow(m_list->count() - 1);
    }
    layout->addWidget(m_list);
    QDialogButtonBox* buttons = OkCancel(this);
    layout->addWidget(buttons);
    // A device is chosen by selecting its row; the row that merely has the focus is none.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    const auto enableOk = [this, ok] { ok->setEnabled(!Chosen().isEmpty()); };
    connect(m_list, &QListWidget::itemSelectionChanged, this, enableOk);
    // The row preselected above raised its signal before this connection was made, so the button's
    // first state is set by hand.
    enableOk();
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString ScannerSourceDialog::Chosen() const
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_list->row(selected.first());
    if (row < 0 || row >= int(m_devices.size()))
        return QString();
    return m_devices[size_t(row)].name;
}

ScannerOptionsDialog::ScannerOptionsDialog(const std::vector<ScanOption>& options, QWidget* parent)
    : QDialog(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("ScannerOptionsDialog"));
    setWindowTitle(LanguageTable::Pick("Acquisizione", "Scan"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const ScanOption& option : m_options) {
        const QString label = option.unit.isEmpty() ? option.title : option.title + QStringLiteral(" (") + option.unit + QLatin1Char(')');
        if (!option.choices.isEmpty()) {
            auto* box = new QComboBox(this);
            box->addItems(option.choices);
            // findText gives -1 for a value that is not among the choices; the box then stays on
            // its first entry.
            const int current = box->findText(option.value);
            if (current >= 0)
                box->setCurrentIndex(current);
            box->setObjectName(option.name);
            form->addRow(label, box);
            m_fields.push_back(box);
        } else {
            auto* spin = new QDoubleSpinBox(this);
            // Decimals and range come before the value, since the spin box rounds and clamps it to
            // what is set at that time: under Qt's default range up to 99.99 a resolution of 300
            // would become 99.99.
            spin->setDecimals(Decimals(option.step));
            spin->setRange(option.minimum, option.maximum);
            if (option.step > 0.0)
                spin->setSingleStep(option.step);
            spin->setValue(option.value.toDouble());
            spin->setObjectName(option.name);
            form->addRow(label, spin);
            m_fields.push_back(spin);
        }
    }
    layout->addLayout(form);
    layout->addWidget(OkCancel(this));
}

std::vector<ScanSetting> ScannerOptionsDialog::Settings() const
{
    std::vector<ScanSetting> settings;
    for (size_t i = 0; i < m_options.size(); ++i) {
        QString value;
        // The 'g' format drops trailing zeros and the number is written with a point in every
        // locale: 300.00 becomes "300" and 12.50 becomes "12.5".
        if (auto* box = qobject_cast<QComboBox*>(m_fields[i]))
            value = box->currentText();
        else if (auto* spin = qobject_cast<QDoubleSpinBox*>(m_fields[i]))
            value = QString::number(spin->value(), 'g', 10);
        settings.emplace_back(m_options[i].name, value);
    }
    return settings;
}

} // namespace Older
