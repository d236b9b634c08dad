#pragma once

#include "zelk/components/TabVisibility.h"

class QCheckBox;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
}

namespace Zelk::Components {

class CutTeethFloatingWindow;

// The right-panel tab of the teeth segmentation (type id 5). Of its editor only what the scene and
// the undo history reach is here yet: the neighbour count of contour-point drags, the arch collision
// switch, the three set-ups made in one go, the "Cut teeth" window, which the contour code finds
// through its process-wide slot, and the wizard's steps forward up to the clipping with cones
// (ContourTabWidgetSteps.cpp).
class ContourTabWidget : public TabVisibility {
    Q_OBJECT
public:
    static constexpr int kMaximumNeighbourPoints = 10;
    static constexpr int kNextButtons = 7;

    ContourTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);
    ~ContourTabWidget() override;

    // Keeps the study, gives its current scene the tab's neighbour count and shows the next button
    // of the set-up model's segmentation step.
    void SetStudy(Studies::Study* study) override;
    // The next button of the step (the first for steps 0 and 1, "Finish" for 7); none above 7, and
    // the whole navigation hidden for a negative step.
    void ShowStepButtons(int step);
    int GetNeighbourPoints() const { return m_neighbourPoints; }
    // The undo command's exchange: the tab's value becomes value, value the tab's old one.
    void SwapNeighbourPoints(int& value);
    QSpinBox* GetNeighbourPointsBox() const { return m_neighbourBox; }
    QCheckBox* GetArchCollisionBox() const { return m_archCollisionBox; }
    CutTeethFloatingWindow* GetCutTeethWindow() const { return m_cutTeethWindow; }
    QPushButton* GetNewAttachmentButton() const { return m_newAttachmentButton; }

signals:
    void claerAligners();

public slots:
    // Clamps n to 0 to 10 and stores it; with addHistory the old value is one undo step of its own.
    void valueChangedSpinBoxSlot(int n, bool addHistory);
    void Check3DArchCollisionCheckBoxClicked(bool checked);
    // On the study's set-up model, which is made when the study has none.
    void CopyFromBracketsButtonClickedSlot();
    // These two on the current model.
    void CopyFrom3DArchButtonClickedSlot();
    void CopyFromArchButtonClickedSlot();
    // The preview follows the window's slider.
    void CutTeethSlot();
    // An attachment from the attachment libraries on the selected tooth, or on one the user names.
    void NewLoadAttachmentActionTriggered();
    // One step forward on the set-up model. Past the cone steps the teeth are clipped and closed with
    // cones; the teeth that failed are named in a box, also those closed although one of their crown
    // steps failed. Steps 0 and 7 only notify yet.
    void NextStep();

private slots:
    void NeighbourBoxChanged(int n);

private:
    void SetControl(int n);
    void CreateStepNavigation(QVBoxLayout* layout);
    void UpdateStepButtons();
    void SegmentTeeth(Geometry::Geometry& scene);
    // The selected tooth; otherwise the tooth the user picks by name, null when none is picked.
    Geometry::GeometryObject* ChooseParentTooth(Geometry::Geometry& scene);

    int m_neighbourPoints = 3;
    // True while the tab sets its own controls: their signals change nothing.
    bool m_filling = false;
    QSpinBox* m_neighbourBox;
    QCheckBox* m_archCollisionBox;
    QPushButton* m_newAttachmentButton;
    QWidget* m_stepNavigation = nullptr;
    QPushButton* m_nextButtons[kNextButtons] = {};
    CutTeethFloatingWindow* m_cutTeethWindow;
};

} // namespace Zelk::Components
