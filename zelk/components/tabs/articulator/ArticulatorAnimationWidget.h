#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTimer;

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Studies {
class Study;
}

namespace Zelk::Components {

// Animates one movement of the current scene's virtual articulator by 1 (mm, degree or sample) a
// tick between a minimum and a maximum, once or in a loop, forwards or back and forth. Stopping or
// closing puts the moved value and the rotation condyle back as they were at "Play"; no step of the
// animation is recorded for undo.
class ArticulatorAnimationWidget : public QDialog {
    Q_OBJECT
public:
    enum Type { Protrusion = 0, RotationAroundCondyles = 1, RightCondyle = 2, LeftCondyle = 3, Examine = 4 };

    ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study);

    QComboBox* GetTypeCombo() const { return m_type; }
    QDoubleSpinBox* GetMinimumSpin() const { return m_minimum; }
    QDoubleSpinBox* GetMaximumSpin() const { return m_maximum; }
    QSpinBox* GetIntervalSpin() const { return m_interval; }
    QCheckBox* GetPingPongBox() const { return m_pingPong; }
    QCheckBox* GetLoopBox() const { return m_loop; }
    QCheckBox* GetOcclusionBox() const { return m_occlusion; }
    QPushButton* GetPlayButton() const { return m_play; }
    QPushButton* GetStopButton() const { return m_stop; }
    QLabel* GetUnitLabel() const { return m_minimumUnit; }
    bool IsRunning() const;
    // The value the chosen movement has in the scene now.
    static float ReadValue(const Geometry::Geometry& scene, int type);

public slots:
    void PlayButtonClicked();
    void StopButtonClicked();
    void TimerTimeoutSlot();
    void TypeChanged(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Geometry::Geometry* GetScene() const;
    void ApplyValue(Geometry::Geometry& scene, float value) const;
    void SetInputsEnabled(bool enabled);
    void Restore();

    Studies::Study* m_study;
    QComboBox* m_type;
    QDoubleSpinBox* m_minimum;
    QDoubleSpinBox* m_maximum;
    QSpinBox* m_interval;
    QCheckBox* m_pingPong;
    QCheckBox* m_loop;
    QCheckBox* m_occlusion;
    QLabel* m_minimumUnit;
    QLabel* m_maximumUnit;
    float m_current = 0.0f;
    bool m_forward = true;
    float m_savedValue = 0.0f;
    int m_savedCondyle = 0;
    // Only a run that started has anything to put back.
    bool m_saved = false;
    QTimer* m_timer;
    QPushButton* m_play;
    QPushButton* m_stop;
    QPushButton* m_cancel;
};

} // namespace Zelk::Components
