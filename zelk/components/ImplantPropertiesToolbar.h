#pragma once

#include <QObject>

class QAction;
class QToolBar;
class QToolButton;

namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// The controls of the implant properties tool bar: the implant, its abutment and its guiding. The
// tool bar and the controls belong to the window that holds the tool bar; this object owns none of
// them.
class ImplantPropertiesToolbar : public QObject {
    Q_OBJECT
public:
    enum Control {
        Brand, Type, Diameter, Length,
        AbutmentAngle, AbutmentRotation, GingivalLength, CrownLength,
        GuidingType, GuidingLength, CylinderDistance, InnerDiameter, GuidingRotation, HeightAboveImplant,
        ControlCount
    };

    // Makes the controls as children of the tool bar, which must be set before; does not place them.
    void CreateControls();
    QToolButton* GetControl(Control control) const { return m_controls[control]; }

    QToolBar* toolBar = nullptr;
    Studies::Study* study = nullptr;
    QAction* lockImplantsAction = nullptr;

public slots:
    // Toggles the movement lock of the current scene's selected implant, one undo step. The lock
    // action's icon shows the state from before the click until the controls are next filled.
    void LockSelectedImplantTriggered();
    // After the safety check, the models named "Model" and "Set-up" and a cylinder for every
    // implant's guiding sleeve go into the upload folder as STL files named after the workstation,
    // the time and the part. The set is written under passing names and moved into place at the
    // end, so a failure leaves none of it; the sleeves' cylinders stay in the study.
    void ExportGuidingTriggered();

private:
    QToolButton* m_controls[ControlCount] = {};
};

} // namespace Zelk::Components
