#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// Chooses, per group of measurements, the custom plane they are projected on; OK applies the
// choice to the scene as one undo step.
class ProjectOnPlaneWidget : public QDialog {
    Q_OBJECT
public:
    explicit ProjectOnPlaneWidget(QWidget* parent);

    // Each list offers "none", then the scene's planes; the plane holding a role is chosen.
    void SetGeometry(Geometry::Geometry* scene);

    QComboBox* GetMeasurementsList() const { return m_measurements; }
    QComboBox* GetMaxillaList() const { return m_maxilla; }
    QComboBox* GetMandibleList() const { return m_mandible; }
    QPushButton* GetOkButton() const { return m_ok; }

public slots:
    void OkClickSlot();

private:
    Geometry::Geometry* m_scene = nullptr;
    QComboBox* m_measurements;
    QComboBox* m_maxilla;
    QComboBox* m_mandible;
    QPushButton* m_ok;
};

} // namespace Zelk::Components
