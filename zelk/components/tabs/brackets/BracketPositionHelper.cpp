/*
 * Shows six buttons and two step fields and turns each button press into one signal carrying a
 * signed step. The window holds no bracket and changes no model; whoever connects to Rotate,
 * MoveUpDown and MoveLeftRight does the work. The steps are read from the spin boxes at the moment
 * of the press, so an edited step counts from the next press on. The English source text of a
 * button serves as its object name, which both the translation and GetButton rely on.
 */
#include "zelk/components/tabs/brackets/BracketPositionHelper.h"

#include "zelk/components/tabframe/FloatingOpacity.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Zelk::Components {

BracketPositionHelper::BracketPositionHelper(QWidget* parent)
    : QWidget(parent)
    , m_moveStepEdit(new QDoubleSpinBox(this))
    , m_rotateStepEdit(new QDoubleSpinBox(this))
    , m_moveStepLabel(new QLabel(this))
    , m_rotateStepLabel(new QLabel(this))
{
    FloatingOpacity::MakeFloating(this);
    setMouseTracking(true);
    resize(300, 200);

    m_moveStepEdit->setDecimals(2);
    // A move step of 0 is allowed and makes a press send a zero move, while the rotation step
    // cannot go below 1 degree.
    m_moveStepEdit->setRange(0.0, 2.0);
    m_moveStepEdit->setSingleStep(0.1);
    m_moveStepEdit->setValue(0.2);
    m_rotateStepEdit->setDecimals(2);
    m_rotateStepEdit->setRange(1.0, 45.0);
    m_rotateStepEdit->setSingleStep(1.0);
    m_rotateStepEdit->setValue(5.0);

    auto* grid = new QGridLayout(this);
    // The button gets no text here, only its name; RetranslateUi turns that name into the visible
    // text. QT_TR_NOOP in the calls marks the strings for the translation tools, which cannot see
    // them in a tr call with a runtime argument.
    const auto button = [this, grid](const char* text, int row, int column, void (BracketPositionHelper::*slot)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(text));
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, row, column);
    };
    button(QT_TR_NOOP("Up"), 0, 1, &BracketPositionHelper::MoveUp);
    button(QT_TR_NOOP("Rotate CW"), 0, 2, &BracketPositionHelper::RotateCWClickedSlot);
    button(QT_TR_NOOP("Left"), 1, 0, &BracketPositionHelper::MoveLeft);
    button(QT_TR_NOOP("Right"), 1, 2, &BracketPositionHelper::MoveRight);
    button(QT_TR_NOOP("Rotate CCW"), 2, 0, &BracketPositionHelper::RotateCCWClickedSlot);
    button(QT_TR_NOOP("Down"), 2, 1, &BracketPositionHelper::MoveDown);
    grid->addWidget(m_moveStepLabel, 3, 0, 1, 2);
    grid->addWidget(m_moveStepEdit, 3, 2);
    grid->addWidget(m_rotateStepLabel, 4, 0, 1, 2);
    grid->addWidget(m_rotateStepEdit, 4, 2);
    // Must follow the creation of the buttons and labels, which have no text until this call.
    RetranslateUi();
}

void BracketPositionHelper::RetranslateUi()
{
    setWindowTitle(tr("Bracket position"));
    // Each button is named by its source text.
    for (QPushButton* button : findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setText(tr(button->objectName().toLatin1().constData()));
    m_moveStepLabel->setText(tr("Move step [mm]"));
    m_rotateStepLabel->setText(tr("Rotate step [angles]"));
}

void BracketPositionHelper::changeEvent(QEvent* event)
{
    // A window of its own: the language change reaches it as a top-level window, not through the tab.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QWidget::changeEvent(event);
}

QPushButton* BracketPositionHelper::GetButton(const QString& text) const
{
    // The layout does not become a parent, so the buttons are direct children of the window and no
    // deeper search is needed.
    return findChild<QPushButton*>(text, Qt::FindDirectChildrenOnly);
}

float BracketPositionHelper::MoveStep() const { return static_cast<float>(m_moveStepEdit->value()); }

float BracketPositionHelper::RotateStep() const { return static_cast<float>(m_rotateStepEdit->value()); }

// Clockwise is the positive direction: with the initial step of 5, this sends 5 and the
// counterclockwise slot sends -5.
void BracketPositionHelper::RotateCWClickedSlot() { emit Rotate(RotateStep()); }

void BracketPositionHelper::RotateCCWClickedSlot() { emit Rotate(-RotateStep()); }

void BracketPositionHelper::MoveUp() { emit MoveUpDown(MoveStep()); }

void BracketPositionHelper::MoveDown() { emit MoveUpDown(-MoveStep()); }

void BracketPositionHelper::MoveLeft() { emit MoveLeftRight(MoveStep()); }

void BracketPositionHelper::MoveRight() { emit MoveLeftRight(-MoveStep()); }

} // namespace Zelk::Components
