#pragma once

#include "zelk/components/tabframe/TabVisibility.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Point.h"

#include <vector>

class QDoubleSpinBox;
class QPushButton;

namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
} // namespace Zelk::Geometry

namespace Zelk::Components {

// The centre of a jaw's arch: the midpoint of the central incisors' reference points, else the
// centroid of four or more of the six front teeth's, else the centroid of the ridge; in world
// coordinates.
Math::Point findArchSymmetryCenter(Geometry::Geometry* geometry, const std::vector<Math::Point>& ridge, bool isUpperJaw);

// The right-panel tab of the automatic set-up (type id 26): one button brings the teeth to the
// final set-up, puts brackets on them, builds the WALA ridge of both jaws and lines the lower
// teeth up on the smoothed lower ridge with their torques, as one undo step.
class AutoSetupTabWidget : public TabVisibility {
    Q_OBJECT
public:
    AutoSetupTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void UpdateComponents(Studies::Study* study) { SetStudy(study); }
    QDoubleSpinBox* GetWalkDistanceBox() const { return m_pWalkDistanceSpin; }
    QPushButton* GetCreateRidgeButton() const { return m_pCreateRidgeButton; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void CreateWallaRidgeButtonClicked();
    std::vector<std::vector<Math::Point>> CreateWallaRidge(Geometry::GeometryObject* object, std::vector<int> tooths);
    Math::Point FindClosestPointOnRidge(Math::Point point, std::vector<Math::Point>& ridge);
    Math::Point FindMiddleOfRidge(std::vector<Math::Point>& ridge, Geometry::Geometry* geometry, bool isUpperJaw);
    // With a set the tooth's placement before the move is recorded into it.
    void MoveObjectToRidge(Geometry::GeometryObject* object, std::vector<Math::Point>& ridge,
        Geometry::Geometry* geometry, History::HistorySet* set = nullptr);
    float GetTorqueAngleForTooth(int toothNumber);
    void RotateObjectToRidgePlane(Geometry::GeometryObject* object, Math::Plane ridgePlane,
        Geometry::Geometry* geometry, float additionalTorqueDegrees, History::HistorySet* set = nullptr);

private:
    QDoubleSpinBox* m_pWalkDistanceSpin;
    QPushButton* m_pCreateRidgeButton;
};

} // namespace Zelk::Components
