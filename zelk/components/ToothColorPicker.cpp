/*
 * Embeds Qt's colour dialog as a plain child widget above a check box and this dialog's own Ok and
 * Cancel. Both getters read the child widgets directly, so they give the current choice while the
 * dialog is open and after it has closed.
 */
#include "zelk/components/ToothColorPicker.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace Zelk::Components {

ToothColorPicker::ToothColorPicker(const QColor& initial, QWidget* parent)
    : QDialog(parent)
    , m_colors(new QColorDialog(initial, this))
    , m_applyToAll(new QCheckBox(tr("Apply to all teeth"), this))
{
    setWindowTitle(tr("Tooth color"));
    // The colour widget lives inside this dialog; its own buttons would close only itself.
    m_colors->setWindowFlags(Qt::Widget);
    // A native colour dialog is a window of the system and could not sit in this layout, so Qt's
    // own is required.
    m_colors->setOptions(QColorDialog::NoButtons | QColorDialog::DontUseNativeDialog);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_colors);
    layout->addWidget(m_applyToAll);
    layout->addWidget(buttons);
}

QColor ToothColorPicker::GetColor() const { return m_colors->currentColor(); }

bool ToothColorPicker::IsApplyToAllTeeth() const { return m_applyToAll->isChecked(); }

} // namespace Zelk::Components
