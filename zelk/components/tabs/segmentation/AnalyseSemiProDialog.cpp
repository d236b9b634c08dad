/*
 * Asks one window-modal question with a message line and three buttons, and lets the model state
 * choose the wording and which buttons can be pressed. Each button's slot stores its mode and
 * closes with accept(), so the dialog's result code does not tell the choices apart and
 * GetSelectedMode() has to be read. The state can be set again later through SetModelStateText(),
 * which also refits the fixed size to the new text.
 */
#include "zelk/components/tabs/segmentation/AnalyseSemiProDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QVBoxLayout>

namespace Zelk::Components {

namespace {

// The least size, not the final one: a layout that asks for 560 x 90 makes the dialog 560 x 100.
constexpr QSize kSize(500, 100);

} // namespace

AnalyseSemiProDialog::AnalyseSemiProDialog(int modelState, QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    setFixedSize(kSize);
    setWindowTitle(tr("Analyse result"));
    // Made without a parent, like the buttons; adding them to the layouts below gives them one,
    // which then deletes them.
    m_infoLabel = new QLabel();
    m_infoLabel->setObjectName(QStringLiteral("InfoLabel"));
    m_infoLabel->setStyleSheet(QStringLiteral("font: bold"));
    m_infoLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const auto makeButton = [this](const char* name, const QString& text, void (AnalyseSemiProDialog::*slot)()) {
        auto* button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, slot);
        return button;
    };
    m_automaticButton = makeButton("AutomaticModeButton", tr("Semi automatic segmentation"),
        &AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot);
    m_manualButton
        = makeButton("ManualModeButton", tr("Manual segmentation"), &AnalyseSemiProDialog::ManualModePushButtonClickedSlot);
    m_cancelButton = makeButton("CancelButton", tr("Cancel"), &AnalyseSemiProDialog::CancelPushButtonClickedSlot);

    auto* buttons = new QWidget();
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(0, 5, 0, 0);
    for (QPushButton* button : { m_automaticButton, m_manualButton, m_cancelButton })
        row->addWidget(button, 0, Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_infoLabel, 0, Qt::AlignCenter);
    layout->addWidget(buttons, 0, Qt::AlignTop);

    // Has to follow the widgets and the layout, since it writes to the label and buttons and
    // measures the layout.
    SetModelStateText(modelState);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void AnalyseSemiProDialog::SetModelStateText(int modelState)
{
    // Both start enabled so that nothing is left over from an earlier state: after 5, a call with
    // 1 makes both usable again.
    m_automaticButton->setEnabled(true);
    m_manualButton->setEnabled(true);
    switch (modelState) {
    case 0:
    case 2:
        m_infoLabel->setText(
            tr("Automatic segmentation is not possible for this model.\nTry manually define teeth contours."));
        m_automaticButton->setEnabled(false);
        break;
    case 1:
    case 3:
        m_infoLabel->setText(tr("Choose the mode of segmentation."));
        break;
    case 4:
        m_infoLabel->setText(tr("Teeth are cliped.\n Go to 'Teeth segmentation' to add cones."));
        m_automaticButton->setEnabled(false);
        break;
    case 5:
        m_infoLabel->setText(tr("Teeth semgentation is finished!"));
        m_automaticButton->setEnabled(false);
        m_manualButton->setEnabled(false);
        break;
    // An unknown state keeps the text shown before and leaves both modes on offer.
    default:
        break;
    }
    // Its own size unless the language's words need more: then the room they take, so that no
    // button or line is cut.
    setFixedSize(kSize.expandedTo(layout()->totalSizeHint()));
}

void AnalyseSemiProDialog::AutomaticModePushButtonClickedSlot()
{
    m_selectedMode = 1;
    accept();
}

void AnalyseSemiProDialog::ManualModePushButtonClickedSlot()
{
    m_selectedMode = 2;
    accept();
}

void AnalyseSemiProDialog::CancelPushButtonClickedSlot()
{
    // Cancel is an accept() too; only the mode 0 marks it.
    m_selectedMode = 0;
    accept();
}

} // namespace Zelk::Components
