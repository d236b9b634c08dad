#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

#include <array>

class QCheckBox;
class QFormLayout;
class QGroupBox;

namespace Zelk::Geometry {
class Grid;
}

namespace Zelk::Components {

class DoubleSpinBox;

// The right-panel tab of the scene's reference grid (type id 9): the three grid planes on or off,
// the grid's position and turn in the user's axes. Its controls are enabled only while the scene
// shows the grid. No window places it yet.
class GridTabWidget : public TabVisibility {
    Q_OBJECT
public:
    GridTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Stores the study; fills the controls when its current scene shows the grid, else disables
    // them and leaves their values.
    void SetStudy(Studies::Study* study) override;
    void UpdateComponents(Studies::Study* study) { SetStudy(study); }
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    // 0 XY, 1 YZ, 2 ZX.
    QCheckBox* GetPlaneBox(int plane) const { return m_planes[std::size_t(plane)]; }
    DoubleSpinBox* GetPositionBox(int axis) const { return m_position[std::size_t(axis)]; }
    DoubleSpinBox* GetRotationBox(int axis) const { return m_rotation[std::size_t(axis)]; }

public slots:
    void XYGridCheckBoxChangedSlot(int nIndex);
    void YZGridCheckBoxChangedSlot(int nIndex);
    void ZXGridCheckBoxChangedSlot(int nIndex);
    void PositionXChangedSlot(double fValue);
    void PositionYChangedSlot(double fValue);
    void PositionZChangedSlot(double fValue);
    void RotationXChangedSlot(double fValue);
    void RotationYChangedSlot(double fValue);
    void RotationZChangedSlot(double fValue);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The current scene's grid, or null while refreshing or without a study or scene.
    Geometry::Grid* EditedGrid() const;
    void ChangePosition(int axis, double value);
    void ChangeRotation(int axis, double value);

    bool m_refreshing = false;
    std::array<QCheckBox*, 3> m_planes {};
    QGroupBox* m_positionGroup = nullptr;
    QGroupBox* m_rotationGroup = nullptr;
    QFormLayout* m_positionForm = nullptr;
    QFormLayout* m_rotationForm = nullptr;
    std::array<DoubleSpinBox*, 3> m_position {};
    std::array<DoubleSpinBox*, 3> m_rotation {};
};

} // namespace Zelk::Components
