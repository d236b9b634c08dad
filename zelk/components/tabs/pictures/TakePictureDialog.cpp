/*
 * Collects the settings for a picture and keeps its size in pixels and in inches at the same time.
 * An edit in one size box first adjusts its partner when the proportion is kept, and then
 * Recalculate derives the other unit at the current DPI. Setting a spin box from code emits the
 * same signal as typing, so m_updating marks the dialog's own changes and the size slots ignore
 * them. The caller reads the results through the getters, and the size it gets is the one in the
 * pixel boxes, whichever unit was edited.
 */
#include "zelk/components/tabs/pictures/TakePictureDialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Zelk::Components {

TakePictureDialog::TakePictureDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(400, 550);
    setWindowTitle(tr("Take picture"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);

    // Radio buttons with the same parent exclude one another. The two group boxes are separate
    // parents, so choosing a location does not disturb the choice of unit.
    auto* location = new QGroupBox(tr("Picture location"), this);
    auto* locationLayout = new QVBoxLayout(location);
    locationLayout->setSpacing(2);
    m_inside = new QRadioButton(tr("Inside model file"), location);
    m_global = new QRadioButton(tr("In global picture directory"), location);
    m_inside->setChecked(true);
    locationLayout->addWidget(m_inside);
    locationLayout->addWidget(m_global);
    layout->addWidget(location);

    auto* form = new QFormLayout();
    form->setSpacing(2);
    m_name = new QLineEdit(this);
    m_description = new QTextEdit(this);
    form->addRow(tr("Name"), m_name);
    form->addRow(tr("Description"), m_description);
    layout->addLayout(form);

    auto* size = new QGroupBox(tr("Size"), this);
    auto* sizeLayout = new QGridLayout(size);
    sizeLayout->setSpacing(2);
    m_keepProportion = new QCheckBox(tr("Keep proportion"), size);
    m_keepProportion->setChecked(true);
    sizeLayout->addWidget(m_keepProportion, 0, 0);
    m_dpi = new QDoubleSpinBox(size);
    m_dpi->setRange(10, 600);
    m_dpi->setValue(300);
    sizeLayout->addWidget(new QLabel(tr("DPI"), size), 1, 0);
    sizeLayout->addWidget(m_dpi, 1, 1);
    m_pixels = new QRadioButton(tr("Pixels"), size);
    m_inches = new QRadioButton(tr("Inches"), size);
    m_inches->setChecked(true);
    sizeLayout->addWidget(m_pixels, 2, 1);
    sizeLayout->addWidget(m_inches, 2, 2);
    m_pixelWidth = new QSpinBox(size);
    m_pixelHeight = new QSpinBox(size);
    m_inchWidth = new QDoubleSpinBox(size);
    m_inchHeight = new QDoubleSpinBox(size);
    // Inches are checked above before any signal is connected, so sizeToggledSlot does not run for
    // that. The pixel boxes are disabled here by hand to match it. Setting the range also lifts
    // their value from 0 to 50.
    for (QSpinBox* box : { m_pixelWidth, m_pixelHeight }) {
        box->setRange(50, 9999);
        box->setEnabled(false);
        box->setMinimumHeight(20);
    }
    for (QDoubleSpinBox* box : { m_inchWidth, m_inchHeight }) {
        box->setRange(0.01, 9999);
        box->setMinimumHeight(20);
    }
    m_dpi->setMinimumHeight(20);
    sizeLayout->addWidget(new QLabel(tr("Width"), size), 3, 0);
    sizeLayout->addWidget(m_pixelWidth, 3, 1);
    sizeLayout->addWidget(m_inchWidth, 3, 2);
    sizeLayout->addWidget(new QLabel(tr("Height"), size), 4, 0);
    sizeLayout->addWidget(m_pixelHeight, 4, 1);
    sizeLayout->addWidget(m_inchHeight, 4, 2);
    layout->addWidget(size);

    auto* quality = new QGroupBox(tr("Quality"), this);
    auto* qualityLayout = new QGridLayout(quality);
    qualityLayout->addWidget(new QLabel(tr("Low"), quality), 0, 0);
    qualityLayout->addWidget(new QLabel(tr("High"), quality), 0, 1, Qt::AlignRight);
    m_quality = new QSlider(Qt::Horizontal, quality);
    m_quality->setRange(1, 100);
    m_quality->setValue(90);
    m_quality->setFixedWidth(300);
    qualityLayout->addWidget(m_quality, 1, 0, 1, 2, Qt::AlignCenter);
    layout->addWidget(quality);

    auto* buttons = new QHBoxLayout();
    m_ok = new QPushButton(QStringLiteral(" ") + tr("Ok") + QStringLiteral(" "), this);
    m_cancel = new QPushButton(QStringLiteral(" ") + tr("Cancel") + QStringLiteral(" "), this);
    m_ok->setFixedWidth(100);
    m_cancel->setFixedWidth(100);
    // The name starts empty, so Ok stays off until NameTextEditedSlot sees some text.
    m_ok->setEnabled(false);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons);

    // The signals are connected last, when the controls the slots touch exist and have their
    // starting values. The textEdited signal comes from the user's typing only: a name put in with
    // setText leaves the Ok button as it was.
    connect(m_name, &QLineEdit::textEdited, this, &TakePictureDialog::NameTextEditedSlot);
    connect(m_inches, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(m_pixels, &QRadioButton::toggled, this, &TakePictureDialog::sizeToggledSlot);
    connect(m_dpi, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &TakePictureDialog::DPIValueChangedSlot);
    connect(m_pixelWidth, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &TakePictureDialog::PixelsWidthValueChangedSlot);
    connect(m_pixelHeight, QOverload<int>::of(&QSpinBox::valueChanged), this,
        &TakePictureDialog::PixelsHeightValueChangedSlot);
    connect(m_inchWidth, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &TakePictureDialog::InchesWidthValueChangedSlot);
    connect(m_inchHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
        &TakePictureDialog::InchesHeightValueChangedSlot);
    connect(m_keepProportion, &QCheckBox::stateChanged, this, &TakePictureDialog::KeepProportionStateChangedSlot);
    connect(m_ok, &QPushButton::clicked, this, &TakePictureDialog::OkClickSlot);
    connect(m_cancel, &QPushButton::clicked, this, &TakePictureDialog::CancelClickSlot);
    // Fills the inch boxes from the starting pixels: 50 pixels at 300 DPI show as 0.17 inches.
    Recalculate(true);
}

// Expects the size in pixels and makes its ratio the one that the proportion option keeps. A 1600
// x 800 view gives 2.0, and a height of 0 gives 1.0 instead of a division by zero. The boxes hold
// the values within 50 to 9999, while the ratio comes from the size as given.
void TakePictureDialog::SetSize(int width, int height, bool insideModelAllowed)
{
    m_baseWidth = width;
    m_baseHeight = height;
    m_proportion = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // Without the flag, setting the width would make its slot overwrite the height and start a
    // recalculation halfway through.
    m_updating = true;
    m_pixelWidth->setValue(width);
    m_pixelHeight->setValue(height);
    m_updating = false;
    m_inside->setEnabled(insideModelAllowed);
    // Checking the global button is what moves the choice, since the two buttons exclude one
    // another. A later call that allows the model file enables its button again but leaves the
    // choice where it is.
    if (!insideModelAllowed) {
        m_inside->setChecked(false);
        m_global->setChecked(true);
    }
    Recalculate(true);
}

bool TakePictureDialog::IsInsideModelFile() const { return m_inside->isChecked(); }

QString TakePictureDialog::GetName() const { return m_name->text(); }

QString TakePictureDialog::GetDescription() const { return m_description->toPlainText(); }

int TakePictureDialog::GetPixelWidth() const { return m_pixelWidth->value(); }

int TakePictureDialog::GetPixelHeight() const { return m_pixelHeight->value(); }

int TakePictureDialog::GetQuality() const { return m_quality->value(); }

void TakePictureDialog::NameTextEditedSlot(const QString& text) { m_ok->setEnabled(!text.isEmpty()); }

// Both radio buttons are connected here, so one switch of unit calls this twice. The state is read
// from m_inches and not from the argument, which makes the repeated call harmless. No value needs
// converting, because both units are kept up to date all the time.
void TakePictureDialog::sizeToggledSlot(bool)
{
    const bool inches = m_inches->isChecked();
    m_pixelWidth->setEnabled(!inches);
    m_pixelHeight->setEnabled(!inches);
    m_inchWidth->setEnabled(inches);
    m_inchHeight->setEnabled(inches);
}

// The unit being edited stays fixed and the other follows. With inches chosen, 2 inches go from
// 600 to 300 pixels when the DPI drops from 300 to 150; with pixels chosen, 600 pixels go from 2
// to 4 inches.
void TakePictureDialog::DPIValueChangedSlot(double) { Recalculate(!m_inches->isChecked()); }

void TakePictureDialog::PixelsWidthValueChangedSlot(int value)
{
    if (m_updating)
        return;
    if (m_keepProportion->isChecked()) {
        m_updating = true;
        // The result is cut to whole pixels: at a proportion of 2.0 a width of 1001 gives 500.5
        // and so a height of 500.
        m_pixelHeight->setValue(static_cast<int>(static_cast<float>(value) / m_proportion));
        m_updating = false;
    }
    // Runs after the partner box is set, so that both inch values come from the final pixels.
    Recalculate(true);
}

void TakePictureDialog::PixelsHeightValueChangedSlot(int value)
{
    if (m_updating)
        return;
    if (m_keepProportion->isChecked()) {
        m_updating = true;
        m_pixelWidth->setValue(static_cast<int>(static_cast<float>(value) * m_proportion));
        m_updating = false;
    }
    Recalculate(true);
}

void TakePictureDialog::InchesWidthValueChangedSlot(double value)
{
    if (m_updating)
        return;
    if (m_keepProportion->isChecked()) {
        m_updating = true;
        // Inches are divided as doubles and not cut to whole numbers; the box itself rounds to two
        // decimals.
        m_inchHeight->setValue(value / static_cast<double>(m_proportion));
        m_updating = false;
    }
    Recalculate(false);
}

void TakePictureDialog::InchesHeightValueChangedSlot(double value)
{
    if (m_updating)
        return;
    if (m_keepProportion->isChecked()) {
        m_updating = true;
        m_inchWidth->setValue(value * static_cast<double>(m_proportion));
        m_updating = false;
    }
    Recalculate(false);
}

void TakePictureDialog::KeepProportionStateChangedSlot(int)
{
    if (m_inches->isChecked())
        PixelsWidthValueChangedSlot(m_pixelWidth->value());
    else
        InchesWidthValueChangedSlot(m_inchWidth->value());
}

// Only one direction may run for an edit, because a round trip loses precision: 240 pixels at 72
// DPI show as 3.33 inches, which would come back as 239 pixels. The flag is cleared at the end
// whatever it was before, so a caller must not count on it staying set across this call.
void TakePictureDialog::Recalculate(bool fromPixels)
{
    const double dpi = m_dpi->value();
    m_updating = true;
    if (fromPixels) {
        m_inchWidth->setValue(m_pixelWidth->value() / dpi);
        m_inchHeight->setValue(m_pixelHeight->value() / dpi);
    } else {
        m_pixelWidth->setValue(static_cast<int>(m_inchWidth->value() * dpi));
        m_pixelHeight->setValue(static_cast<int>(m_inchHeight->value() * dpi));
    }
    m_updating = false;
}

void TakePictureDialog::OkClickSlot() { accept(); }

void TakePictureDialog::CancelClickSlot() { reject(); }

} // namespace Zelk::Components
