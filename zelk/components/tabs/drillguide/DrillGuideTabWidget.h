#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

class DoubleSpinBox;

// The right-panel tab of the drill guide (type id 6): the region picked on the model, the guide's
// dimensions, the tool's, the implant parts shown, and the guide built after its checks (nerves,
// implant visibility, the safety-zone setting and the safety zones themselves). Every value lives
// in the current scene; the tab only shows it and hands changes on.
class DrillGuideTabWidget : public TabVisibility {
    Q_OBJECT
public:
    DrillGuideTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    void SetStudy(Studies::Study* study) override;
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    // The controls, for the window's refresh and its tests.
    QPushButton* GetPickButton() const { return m_pickButton; }
    QPushButton* GetCreateButton() const { return m_createButton; }
    QPushButton* GetCancelButton() const { return m_cancelButton; }
    QPushButton* GetInverseButton() const { return m_inverseButton; }
    DoubleSpinBox* GetHeightBox() const { return m_heightBox; }
    DoubleSpinBox* GetOffsetBox() const { return m_offsetBox; }
    DoubleSpinBox* GetThicknessBox() const { return m_thicknessBox; }
    DoubleSpinBox* GetToolDiameterBox() const { return m_toolDiameterBox; }
    DoubleSpinBox* GetStopperHeightBox() const { return m_stopperHeightBox; }
    QCheckBox* GetShowBox(int layer) const { return m_showBoxes[layer]; }
    QCheckBox* GetAddSleevesBox() const { return m_addSleevesBox; }
    QCheckBox* GetFillRegionBox() const { return m_fillRegionBox; }

public slots:
    void visibilityChangedSlot(bool visible) override;
    void PickDrillGuideRegionClickSlot();
    void CreateDrillGuidesClickSlot();
    void CancelCreateDrillGuidesClickSlot();
    void InverseDrillGuidesClickSlot();
    void HeightValueChangedSlot(double fValue);
    void AdditionalHeightValueChangedSlot(double fValue);
    void ThicknessValueChangedSlot(double fValue);
    void InsertDiameterValueChangedSlot(double fValue);
    void InsertHeightToStopperValueChangedSlot(double fValue);
    void ShowImplantsCheckBoxStateChangedSlot(int nValue);
    void ShowAbutmentsCheckBoxStateChangedSlot(int nValue);
    void ShowInsertsCheckBoxStateChangedSlot(int nValue);
    void ShowSleevesCheckBoxStateChangedSlot(int nValue);

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* GetScene() const;
    void SetShownLayer(int layer);
    // The question about missing or hidden nerves and hidden implants; true to go on.
    bool ConfirmNervesAndImplants(Geometry::Geometry& scene);

    bool m_updating = false;
    DoubleSpinBox* m_toolDiameterBox;
    DoubleSpinBox* m_stopperHeightBox;
    DoubleSpinBox* m_heightBox;
    DoubleSpinBox* m_offsetBox;
    DoubleSpinBox* m_thicknessBox;
    QCheckBox* m_showBoxes[4];
    QCheckBox* m_fillRegionBox;
    QCheckBox* m_addSleevesBox;
    QPushButton* m_pickButton;
    QPushButton* m_inverseButton;
    QPushButton* m_cancelButton;
    QPushButton* m_createButton;
    QLabel* m_labels[5];
};

} // namespace Zelk::Components
