#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QEvent;
class QLabel;
class QPushButton;

namespace Zelk::Components {

// The floating "Bracket position" window of the brackets tab: moves the current bracket up, down,
// left and right by the move step (mm) and turns it by the rotation step (degrees). Left sends the
// positive step and Right the negative one; the tab gives the sign its meaning per jaw.
class BracketPositionHelper : public QWidget {
    Q_OBJECT
public:
    explicit BracketPositionHelper(QWidget* parent);

    QDoubleSpinBox* GetMoveStepEdit() const { return m_moveStepEdit; }
    QDoubleSpinBox* GetRotateStepEdit() const { return m_rotateStepEdit; }
    // "Up", "Down", "Left", "Right", "Rotate CW", "Rotate CCW"; null for any other text.
    QPushButton* GetButton(const QString& text) const;

signals:
    void Rotate(float value);
    void MoveUpDown(float value);
    void MoveLeftRight(float value);

public slots:
    void RotateCWClickedSlot();
    void RotateCCWClickedSlot();
    void MoveUp();
    void MoveDown();
    void MoveLeft();
    void MoveRight();

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();
    float MoveStep() const;
    float RotateStep() const;

    QDoubleSpinBox* m_moveStepEdit;
    QDoubleSpinBox* m_rotateStepEdit;
    QLabel* m_moveStepLabel;
    QLabel* m_rotateStepLabel;
};

} // namespace Zelk::Components
