#pragma once

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QPushButton;

namespace Zelk::Measurements {
class CustomPlane;
}

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// Chooses the two custom planes of a plane-to-plane measurement: the scene's first two planes to
// begin with, and OK only while two different planes are chosen.
class PlaneToPlaneMeasurementWidget : public QDialog {
    Q_OBJECT
public:
    explicit PlaneToPlaneMeasurementWidget(QWidget* parent);

    // Both boxes list the planes by name, in the scene's order.
    void Fill(const std::vector<std::shared_ptr<Measurements::CustomPlane>>& planes);
    int GetFirstIndex() const;
    // Asks for the two planes of the scene (through UserDialogs) and, when the user accepts, adds
    // the measurement between them as one undo step; false when cancelled or refused by the scene.
    static bool AddMeasurement(QWidget* parent, Geometry::Geometry& scene);
    int GetSecondIndex() const;
    int GetFirstPlaneIndex() const { return GetFirstIndex(); }
    int GetSecondPlaneIndex() const { return GetSecondIndex(); }
    QPushButton* GetOkButton() const { return m_ok; }
    QComboBox* GetFirstBox() const { return m_first; }
    QComboBox* GetSecondBox() const { return m_second; }

private:
    void UpdateOk();

    QComboBox* m_first;
    QComboBox* m_second;
    QPushButton* m_ok;
};

} // namespace Zelk::Components
