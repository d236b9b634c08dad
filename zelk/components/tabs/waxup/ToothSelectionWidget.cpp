/*
 * Places the tooth buttons by hand, without a layout, from one table of columns per side and one
 * row function shared by both arches. The caption doubles as the key: a click sends it and
 * GetButton searches for it, so it must stay the bare number.
 */
#include "zelk/components/tabs/waxup/ToothSelectionWidget.h"

#include <QPushButton>

namespace Zelk::Components {

ToothSelectionWidget::ToothSelectionWidget(QWidget* parent, int w, int h)
    : QWidget(parent)
{
    setFixedSize(8 * w, 15 * h + 6);
    const int mid = 8 * w / 2, twoThirds = 2 * w / 3, third = w / 3, quarter = w / 4, half = h / 2;
    const int bottom = 14 * h + 6;
    // Across from the middle: each tooth of a quadrant a step further out than the one before.
    const int inward[8] = { 0, w, twoThirds, twoThirds, third, quarter, 0, 0 };
    int rightX[8], leftX[8];
    rightX[0] = mid - w;
    leftX[0] = mid;
    rightX[1] = mid - 2 * w;
    leftX[1] = mid + w;
    // With w = 32 the right side runs 96, 64, 43, 22, 12, 4, 4, 4 and the left side mirrors it
    // from 128 to 220.
    for (int i = 2; i < 8; ++i) {
        rightX[i] = rightX[i - 1] - inward[i];
        leftX[i] = leftX[i - 1] + inward[i];
    }
    // With h = 27 the rows start at 0, 13, 40 and so on to 175; the lower arch counts the same
    // steps up from 384.
    const auto upperY = [&](int i) { return i == 0 ? 0 : half + (i - 1) * h; };
    m_buttons.reserve(32);
    for (int quadrant = 1; quadrant <= 4; ++quadrant)
        for (int i = 0; i < 8; ++i) {
            const QString number = QString::number(quadrant * 10 + i + 1);
            auto* button = new QPushButton(number, this);
            button->setStyleSheet(QStringLiteral("min-width: 10px; padding:1px 1px;"));
            const bool right = quadrant == 1 || quadrant == 4;
            const bool upper = quadrant <= 2;
            const int x = right ? rightX[i] : leftX[i];
            const int y = upper ? upperY(i) : bottom - upperY(i);
            button->setGeometry(x, y, w, h);
            connect(button, &QPushButton::clicked, this, [this, number] { emit ToothButtonClicked(number); });
            m_buttons.push_back(button);
        }
}

QPushButton* ToothSelectionWidget::GetButton(const QString& number) const
{
    for (QPushButton* button : m_buttons)
        if (button->text() == number)
            return button;
    return nullptr;
}

} // namespace Zelk::Components
