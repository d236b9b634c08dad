/*
 * Shows three radio buttons and an OK button in one centred column. The choice lives only in the
 * radio buttons: the three queries read them directly, so they answer at any time, also after the
 * dialog has closed. OK runs through its slot to accept().
 */
#include "zelk/components/window/TextureQualityDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace Zelk::Components {

TextureQualityDialog::TextureQualityDialog(QWidget* parent)
    : QDialog(parent)
    , m_ok(new QPushButton(tr("OK"), this))
    , m_low(new QRadioButton(tr("Low quality"), this))
    , m_standard(new QRadioButton(tr("Standard quality"), this))
    , m_high(new QRadioButton(tr("High quality (requires more VRAM on graphics card)"), this))
{
    setWindowTitle(tr("Volume texture quality"));
    setWindowModality(Qt::WindowModal);
    setMinimumSize(300, 150);
    // With the minimum above, this pins the height at 150 and lets the width vary from 300 to 400.
    setMaximumSize(400, 150);
    auto* heading = new QLabel(tr("Select quality of volume visualization"), this);
    heading->setStyleSheet(QStringLiteral("font: bold"));
    heading->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_ok->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // One parent: the three buttons exclude each other.
    m_standard->setChecked(true);
    connect(m_ok, &QPushButton::clicked, this, &TextureQualityDialog::OkPushButtonClickedSlot);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    // The list type is spelled out because the pointers have different classes, from which a plain
    // braced list could not deduce one type.
    for (QWidget* widget : std::initializer_list<QWidget*> { heading, m_low, m_standard, m_high, m_ok })
        layout->addWidget(widget, 0, Qt::AlignHCenter);
}

bool TextureQualityDialog::IsLowQuality() const { return m_low->isChecked(); }

bool TextureQualityDialog::IsStandardQuality() const { return m_standard->isChecked(); }

bool TextureQualityDialog::IsHighQuality() const { return m_high->isChecked(); }

// Ends the dialog with the Accepted result. Escape rejects it but leaves the ticked button as it
// is, so only the result tells a confirmed choice.
void TextureQualityDialog::OkPushButtonClickedSlot() { accept(); }

} // namespace Zelk::Components
