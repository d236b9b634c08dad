#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Components {

class ToothSelectionWidget;

// The right-panel tab of the wax-up shapes (type id 23): a click on a tooth of the grid adds that
// tooth's shape to the current model at the tooth's place on its jaw's panoramic curve, one undo
// step. No window of the program places it yet.
class WaxUpTabWidget : public TabVisibility {
    Q_OBJECT
public:
    WaxUpTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Keeps the study; the grid is open only with one.
    void UpdateComponents(Studies::Study* study);
    void SetStudy(Studies::Study* study) override { UpdateComponents(study); }
    QSize sizeHint() const override { return QSize(150, 0); }
    ToothSelectionWidget* GetToothGrid() const { return m_grid; }
    // Where the shape of a tooth goes: its place on its jaw's curve, facing across it, a lower
    // tooth turned over; the identity (turned over below) without a place on a curve.
    static Math::Matrix GetToothPlacement(Studies::Study& study, const QString& number);

public slots:
    void visibilityChangedSlot(bool visible) override { TabVisibility::visibilityChangedSlot(visible); }
    void ToothButtonClicked(const QString& number);

private:
    ToothSelectionWidget* m_grid;
};

} // namespace Zelk::Components
