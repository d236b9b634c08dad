#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QPushButton;

namespace Zelk::Components {

// The floating "Object position" window: a turn in degrees about x, y and z, or a shift in
// millimetres along them, typed and sent with a button. It keeps no model state and keeps its
// values between uses; nearly opaque under the pointer, half transparent beside it.
class Object3DPositionHelper : public QWidget {
    Q_OBJECT
public:
    explicit Object3DPositionHelper(QWidget* parent = nullptr);

    // Axis 0 x, 1 y, 2 z.
    QDoubleSpinBox* GetRotationSpinBox(int axis) const { return m_rotation[axis]; }
    QDoubleSpinBox* GetTranslationSpinBox(int axis) const { return m_translation[axis]; }
    QPushButton* GetRotateButton() const { return m_rotateButton; }
    QPushButton* GetTranslateButton() const { return m_translateButton; }

signals:
    void Rotate(float x, float y, float z);
    void Translate(float x, float y, float z);

private slots:
    void RotateClicked();
    void TranslateClicked();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QLabel* m_axisLabels[3];
    QLabel* m_mmLabel;
    QDoubleSpinBox* m_rotation[3];
    QPushButton* m_rotateButton;
    QDoubleSpinBox* m_translation[3];
    QPushButton* m_translateButton;
};

} // namespace Zelk::Components
