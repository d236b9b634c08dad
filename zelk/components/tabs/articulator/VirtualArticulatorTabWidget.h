#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class ArticulatorAnimationWidget;
class ComboBox;
class DoubleSpinBox;
class GroupBox;
class ListWidget;
class SpinBox;

// The right-panel tab of the virtual articulator (type id 17): the condyles' protrusion, opening
// and turns, the eminence angles, the two X-ray pictures' places, the jaw-motion sample shown,
// the condyle points from a scanned device (type 513) and the animation dialog. Every value lives
// in the current model's scene, whose operations record the undo steps; the tab reads them back
// at each refresh. The first model of a study is never moved: there every control is closed.
class VirtualArticulatorTabWidget : public TabVisibility {
    Q_OBJECT
public:
    VirtualArticulatorTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~VirtualArticulatorTabWidget() override;

    void UpdateComponents(Studies::Study* study);
    void SetStudy(Studies::Study* study) override { UpdateComponents(study); }
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    DoubleSpinBox* GetProtrusionSpinBox() const { return m_protrusion; }
    DoubleSpinBox* GetRotationSpinBox() const { return m_rotation; }
    DoubleSpinBox* GetRightRotationSpinBox() const { return m_rightRotation; }
    DoubleSpinBox* GetLeftRotationSpinBox() const { return m_leftRotation; }
    DoubleSpinBox* GetRightEminenceSpinBox() const { return m_rightEminence; }
    DoubleSpinBox* GetLeftEminenceSpinBox() const { return m_leftEminence; }
    QRadioButton* GetRightCondyleRadioButton() const { return m_aroundRight; }
    QRadioButton* GetLeftCondyleRadioButton() const { return m_aroundLeft; }
    QPushButton* GetPickButton() const { return m_pick; }
    QPushButton* GetDoneButton() const { return m_done; }
    QPushButton* GetDuzirurudButton() const { return m_duzirurud; }
    QPushButton* GetShowAnimationButton() const { return m_showAnimation; }
    SpinBox* GetExamineSpinBox() const { return m_examine; }
    QComboBox* GetExamineComboBox() const { return m_examineCombo; }
    ComboBox* GetXRayComboBox() const { return m_xray; }
    ComboBox* GetFrontXRayComboBox() const { return m_frontXray; }
    // Position y, position z, rotation of the lateral picture; x, y, z, rotation of the frontal one.
    DoubleSpinBox* GetXRaySpinBox(int i) const { return m_xrayBoxes[i]; }
    DoubleSpinBox* GetFrontXRaySpinBox(int i) const { return m_frontXrayBoxes[i]; }
    ListWidget* GetObjectList() const { return m_objects; }
    ArticulatorAnimationWidget* GetAnimationDialog() const { return m_animation; }

public slots:
    void visibilityChangedSlot(bool visible) override;

    void BoothCondyleProtrusionValueChangedSlot(double value);
    void RotationAngleChangedSlot(double value);
    void RightCondyleRotationAngleChangedSlot(double value);
    void LeftCondyleRotationAngleChangedSlot(double value);
    void RightCondyleEmminenceAngleChangedSlot(double value);
    void LeftCondyleEmminenceAngleChangedSlot(double value);
    void RotateAroundRightCondyleClickedSlot(bool);
    void RotateAroundLeftCondyleClickedSlot(bool);
    void PickCondylePointsButtonClickedSlot();
    void CancelPickCondylePointsButtonClickedSlot();
    void ArticulatorExamineValueChangedSlot(int value);
    void HandleSelectionChanged(int index);
    void XRayImageCurrentIndexChangedSlot(int value);
    void FrontXRayImageCurrentIndexChangedSlot(int value);
    void XRayImagePositionYChangedSlot(double value);
    void XRayImagePositionZChangedSlot(double value);
    void XRayImageRotationChangedSlot(double value);
    void FrontXRayImagePositionXChangedSlot(double value);
    void FrontXRayImagePositionYChangedSlot(double value);
    void FrontXRayImagePositionZChangedSlot(double value);
    void FrontXRayImageRotationChangedSlot(double value);
    void ItemChanged(QListWidgetItem* item);
    void currentRowChanged(int row);
    // Switches the device mode; switched on, the condyle points come from the device's extreme
    // vertices across x, as one undo step. A side without vertices keeps its point and the user
    // is told.
    void DuzirurudClickedSlot();
    void ShowAnimationButtonClickedSlot();

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Scene() const;
    // Every control closed and emptied: no study, no model, or the study's first model.
    void CloseControls();
    void FillExamineCombo(const Geometry::Geometry& scene);
    void RefreshObjectList(Geometry::Geometry& scene);
    void RefreshPictures(const Geometry::Geometry& scene);

    bool m_updatingList = false;
    bool m_updatingXRay = false;
    bool m_updatingExamine = false;
    QPushButton* m_pick;
    QPushButton* m_done;
    QLabel* m_protrusionLabel;
    DoubleSpinBox* m_protrusion;
    QLabel* m_rotationLabel;
    DoubleSpinBox* m_rotation;
    QRadioButton* m_aroundRight;
    DoubleSpinBox* m_rightRotation;
    QRadioButton* m_aroundLeft;
    DoubleSpinBox* m_leftRotation;
    QLabel* m_examineLabel;
    SpinBox* m_examine;
    QComboBox* m_examineCombo;
    QPushButton* m_duzirurud;
    QPushButton* m_showAnimation;
    QLabel* m_degreeLabels[5];
    QLabel* m_mmLabel;
    QGroupBox* m_rightEminenceGroup;
    DoubleSpinBox* m_rightEminence;
    QGroupBox* m_leftEminenceGroup;
    DoubleSpinBox* m_leftEminence;
    GroupBox* m_xrayGroup;
    ComboBox* m_xray;
    DoubleSpinBox* m_xrayBoxes[3];
    QLabel* m_xrayLabels[3];
    GroupBox* m_frontXrayGroup;
    ComboBox* m_frontXray;
    DoubleSpinBox* m_frontXrayBoxes[4];
    QLabel* m_frontXrayLabels[4];
    ListWidget* m_objects;
    ArticulatorAnimationWidget* m_animation = nullptr;
};

} // namespace Zelk::Components
