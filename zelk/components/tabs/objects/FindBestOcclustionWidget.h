#pragma once

#include "zelk/geometry/BestOcclusionParameters.h"

#include <QDialog>

#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class DoubleSpinBox;

// The best-occlusion search set up: the object or outermost group to move, the translation and
// rotation grid, and the number of positions that grid tries. "Calculate" accepts.
class FindBestOcclustionWidget : public QDialog {
    Q_OBJECT
public:
    explicit FindBestOcclustionWidget(QWidget* parent);

    // The outermost groups holding a model object, then the free model objects; comparison models
    // (codes from 0x20000 up) are left out.
    void SetObjects(Geometry::Geometry* scene);
    Geometry::BestOcclusionParameters GetParameters() const;
    // Positions the grid tries: the product of the steps of every counted axis, 0 without one.
    int GetStepCount() const;

    QComboBox* GetObjectsComboBox() const { return m_objects; }
    QCheckBox* GetUseTranslationCheckBox() const { return m_translation.use; }
    QCheckBox* GetUseRotationCheckBox() const { return m_rotation.use; }
    QLabel* GetStepsLabel() const { return m_stepsLabel; }
    QPushButton* GetCalculateButton() const { return m_calculate; }

public slots:
    void stateChangedSlot(int state);
    void valueChangedSlot(int value);
    void CalculateClickSlot();

private:
    struct Axes {
        QCheckBox* use = nullptr;
        QCheckBox* axis[3] = { nullptr, nullptr, nullptr };
        QSpinBox* steps = nullptr;
        DoubleSpinBox* stepSize = nullptr;
    };
    QWidget* BuildAxes(Axes& axes, bool rotation);
    void UpdateSteps();

    QComboBox* m_objects;
    Axes m_translation;
    Axes m_rotation;
    QLabel* m_stepsLabel;
    QPushButton* m_calculate;
    // Parallel to the combo box: whether the entry is a group, and its id or type code.
    std::vector<std::pair<bool, int>> m_targets;
};

} // namespace Zelk::Components
