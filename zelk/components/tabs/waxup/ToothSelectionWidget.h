#pragma once

#include <QWidget>

#include <vector>

class QPushButton;

namespace Zelk::Components {

// A grid of 32 tooth buttons laid out as the two arches: the upper one opening down from the top
// edge, the lower one up from the bottom, the patient's right on the left. Each button shows its
// FDI number and a click sends it.
class ToothSelectionWidget : public QWidget {
    Q_OBJECT
public:
    // w and h are one button's size; the grid is 8w x (15h + 6).
    ToothSelectionWidget(QWidget* parent, int w, int h);

    // The button of an FDI number ("11" .. "48"), or null.
    QPushButton* GetButton(const QString& number) const;

signals:
    void ToothButtonClicked(const QString& number);

private:
    // In creation order 11-18, 21-28, 31-38, 41-48.
    std::vector<QPushButton*> m_buttons;
};

} // namespace Zelk::Components
