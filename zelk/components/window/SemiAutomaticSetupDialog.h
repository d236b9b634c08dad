#pragma once

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// Precedes the semi-automatic set-up: shows both arches' current contour length, widths 3-3 and
// 6-6 and height, and lets the user choose one bracket library per arch. "Start" records the shown
// values as the scene's arches before treatment and accepts. The scene is not owned.
class SemiAutomaticSetupDialog : public QDialog {
    Q_OBJECT
public:
    SemiAutomaticSetupDialog(Geometry::Geometry* scene, QWidget* parent);

    // Valid after the dialog was accepted.
    int GetUpperLibraryId() const { return m_upperLibrary; }
    int GetLowerLibraryId() const { return m_lowerLibrary; }

    // Upper contour length, width 3-3, width 6-6, height, then the same of the lower arch.
    const float* GetMeasuredValues() const { return m_values; }
    QComboBox* GetUpperCombo() const { return m_upperCombo; }
    QComboBox* GetLowerCombo() const { return m_lowerCombo; }
    QPushButton* GetStartButton() const { return m_startButton; }
    QPushButton* GetCancelButton() const { return m_cancelButton; }
    QLabel* GetValueLabel(int index) const { return index >= 0 && index < 8 ? m_labels[index] : nullptr; }

public slots:
    // An upper library chosen preselects it for the lower arch.
    void BracketsChange(int nState);
    void OkButtonClickedSlot();

private:
    void MeasureArches();

    Geometry::Geometry* m_scene;
    std::vector<int> m_libraries;
    int m_upperLibrary = -1;
    int m_lowerLibrary = -1;
    float m_values[8] = { 0, 0, 0, 0, 0, 0, 0, 0 };
    // Whether each value was measured; the contour length always is.
    bool m_measured[8] = { true, true, true, true, true, true, true, true };
    QLabel* m_labels[8] = {};
    QComboBox* m_upperCombo;
    QComboBox* m_lowerCombo;
    QPushButton* m_startButton;
    QPushButton* m_cancelButton;
};

} // namespace Zelk::Components
