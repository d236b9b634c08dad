#pragma once

#include "zelk/components/tabframe/TabVisibility.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class QStackedWidget;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Components {

// The right-panel tab that orients the scene by the Frankfort plane (type id 8): choose the point
// set, pick four points on the models, confirm. The scene keeps the picking state and the points;
// the tab only reads them at each refresh. Three more buttons ask for a natural head position from
// the front, left or right, which nothing in the program acts on yet. No window places the tab.
class OrientationTabWidget : public TabVisibility {
    Q_OBJECT
public:
    OrientationTabWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags);

    // Keeps the study and opens the buttons by the current scene's picking state.
    void UpdateComponents(Studies::Study* study);
    void SetStudy(Studies::Study* study) override { UpdateComponents(study); }
    void RetranslateUi();
    QSize sizeHint() const override { return QSize(150, 0); }

    QComboBox* GetMethodComboBox() const { return m_method; }
    QStackedWidget* GetPicturesStack() const { return m_pictures; }
    QPushButton* GetPickButton() const { return m_pick; }
    QPushButton* GetDoneButton() const { return m_done; }
    QPushButton* GetCancelButton() const { return m_cancel; }
    QPushButton* GetFrontButton() const { return m_front; }
    QPushButton* GetLeftButton() const { return m_left; }
    QPushButton* GetRightButton() const { return m_right; }

signals:
    // The yaw of the view the head is seen from: 0 front, 90 left, -90 right.
    void SetNaturalHeadPositioningFromCurrentView(float yAngle);

public slots:
    void FrankfortMethodIndexChangedSlot(int index);
    void PickFrankfurtPointsButtonClickedSlot();
    void DonePickFrankfurtPointsButtonClickedSlot();
    void CancelPickFrankfurtPointsButtonClickedSlot();
    void SetNaturalHeadPositioningFromFront() { emit SetNaturalHeadPositioningFromCurrentView(0.0f); }
    void SetNaturalHeadPositioningFromLeft() { emit SetNaturalHeadPositioningFromCurrentView(90.0f); }
    void SetNaturalHeadPositioningFromRight() { emit SetNaturalHeadPositioningFromCurrentView(-90.0f); }

protected:
    void changeEvent(QEvent* event) override;

private:
    Geometry::Geometry* Scene() const;

    QComboBox* m_method;
    QStackedWidget* m_pictures;
    QPushButton* m_pick;
    QPushButton* m_cancel;
    QPushButton* m_done;
    QGroupBox* m_headPosition;
    QPushButton* m_front;
    QPushButton* m_left;
    QPushButton* m_right;
};

} // namespace Zelk::Components
