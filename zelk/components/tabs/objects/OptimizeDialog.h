#pragma once

#include <QDialog>

class QDialogButtonBox;
class QDoubleSpinBox;
class QSpinBox;

namespace Zelk::Components {

// The parameters of the selected object's mesh optimisation: the face count below which a part
// goes, and the smallest angle and edge the simplified faces keep.
class OptimizeDialog : public QDialog {
    Q_OBJECT
public:
    explicit OptimizeDialog(QWidget* parent);

    void SetFaceThreshold(int faces, int step);
    void SetMinAngle(double degrees);
    void SetMinTriangleEdge(double millimetres);
    int GetFaceThreshold() const;
    float GetMinAngle() const;
    float GetMinTriangleEdge() const;

    QSpinBox* GetFaceThresholdBox() const { return m_faceThreshold; }
    QDoubleSpinBox* GetMinAngleBox() const { return m_minAngle; }
    QDoubleSpinBox* GetMinTriangleEdgeBox() const { return m_minEdge; }
    QDialogButtonBox* GetButtons() const { return m_buttons; }

private:
    QSpinBox* m_faceThreshold;
    QDoubleSpinBox* m_minAngle;
    QDoubleSpinBox* m_minEdge;
    QDialogButtonBox* m_buttons;
};

} // namespace Zelk::Components
