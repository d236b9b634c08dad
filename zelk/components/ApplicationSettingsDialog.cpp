/*
 * Edits three application-wide settings through a form. The constructor fills the controls from
 * the settings singleton, and StoreSettings writes them back. In between, changes live only in the
 * controls, so closing with Cancel needs no undoing. The study is just kept for GetStudy and plays
 * no part in storing.
 */
#include "zelk/components/ApplicationSettingsDialog.h"

#include "zelk/applicationsettings/ApplicationSettings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace Zelk::Components {

ApplicationSettingsDialog::ApplicationSettingsDialog(QWidget* parent, Studies::Study* study)
    : QDialog(parent)
    , m_study(study)
{
    setWindowTitle(tr("Application settings"));
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    auto* layout = new QFormLayout(this);
    m_decimalDot = new QCheckBox(this);
    m_decimalDot->setChecked(settings.GetDecimalSeparator());
    layout->addRow(tr("Dot as decimal separator"), m_decimalDot);
    m_maximumRed = new QSpinBox(this);
    // Set before the value, because a spin box clamps setValue to its current range, which ends at
    // 99 by default: a stored 200 would otherwise show as 99.
    m_maximumRed->setRange(0, 255);
    m_maximumRed->setValue(settings.GetGeneral().maximumRedColorInStereoMode);
    layout->addRow(tr("Maximum red in stereo mode"), m_maximumRed);
    m_maximumCyan = new QSpinBox(this);
    m_maximumCyan->setRange(0, 255);
    m_maximumCyan->setValue(settings.GetGeneral().maximumCyanColorInStereoMode);
    layout->addRow(tr("Maximum cyan in stereo mode"), m_maximumCyan);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    // Slots run in the order they were connected, so the settings are already stored when accept
    // closes the dialog and its callers learn of it.
    connect(buttons, &QDialogButtonBox::accepted, this, &ApplicationSettingsDialog::StoreSettings);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ApplicationSettingsDialog::StoreSettings()
{
    auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    settings.SetDecimalSeparator(m_decimalDot->isChecked());
    settings.ChangeGeneral().maximumRedColorInStereoMode = m_maximumRed->value();
    settings.ChangeGeneral().maximumCyanColorInStereoMode = m_maximumCyan->value();
}

} // namespace Zelk::Components
