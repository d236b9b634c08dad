/*
 * Runs a timer-driven movement of the articulator in the study's current scene. Play stores the
 * chosen movement's value and the rotation condyle, sets m_current to the minimum and starts the
 * timer; each tick writes m_current to the scene and then works out the value for the next one.
 * Stop, the end of a run without Loop and closing the dialog all stop the timer and go through
 * Restore. The type and limits are read from the controls on each tick, so these stay disabled for
 * as long as a run lasts.
 */
#include "zelk/components/tabs/articulator/ArticulatorAnimationWidget.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/SceneArticulator.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/history/Gesture.h"
#include "zelk/studies/Study.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace Zelk::Components {

// The child widgets and the timer belong to the dialog through their Qt parent. The study is only
// pointed to, so it must stay alive while the dialog uses it; it may be null.
ArticulatorAnimationWidget::ArticulatorAnimationWidget(QWidget* parent, Studies::Study* study)
    : QDialog(parent)
    , m_study(study)
    , m_type(new QComboBox(this))
    , m_minimum(new QDoubleSpinBox(this))
    , m_maximum(new QDoubleSpinBox(this))
    , m_interval(new QSpinBox(this))
    , m_pingPong(new QCheckBox(tr("Ping - pong"), this))
    , m_loop(new QCheckBox(tr("Loop"), this))
    , m_occlusion(new QCheckBox(tr("Calculate oclusion"), this))
    , m_minimumUnit(new QLabel(this))
    , m_maximumUnit(new QLabel(this))
    , m_timer(new QTimer(this))
    , m_play(new QPushButton(tr("Play"), this))
    , m_stop(new QPushButton(tr("Stop"), this))
    , m_cancel(new QPushButton(tr("Cancel"), this))
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Virtual articulator animation"));
    setFixedSize(300, 230);
    for (QDoubleSpinBox* spin : { m_minimum, m_maximum })
        spin->setRange(-20.0, 20.0);
    m_minimum->setValue(0.0);
    m_maximum->setValue(20.0);
    // The range has to come before the value: a new QSpinBox ends at 99 and would cut 100 down to
    // 99.
    m_interval->setRange(0, 1000);
    m_interval->setValue(100);
    m_pingPong->setChecked(true);
    m_loop->setChecked(true);
    m_stop->setEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setAlignment(Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Type"), this), 0, 0);
    grid->addWidget(m_type, 0, 1, 1, 2);
    grid->addWidget(new QLabel(tr("Minimum value"), this), 1, 0);
    grid->addWidget(m_minimum, 1, 1);
    grid->addWidget(m_minimumUnit, 1, 2);
    grid->addWidget(new QLabel(tr("Maximum value"), this), 2, 0);
    grid->addWidget(m_maximum, 2, 1);
    grid->addWidget(m_maximumUnit, 2, 2);
    grid->addWidget(new QLabel(tr("Interval"), this), 3, 0);
    grid->addWidget(m_interval, 3, 1);
    grid->addWidget(new QLabel(tr("ms"), this), 3, 2);
    grid->addWidget(m_pingPong, 4, 1, 1, 3);
    grid->addWidget(m_loop, 5, 1, 1, 3);
    grid->addWidget(m_occlusion, 6, 1, 1, 3);
    grid->addWidget(m_play, 7, 0);
    grid->addWidget(m_stop, 7, 1);
    grid->addWidget(m_cancel, 7, 2);

    // The entries stand in the order of the Type enum, because the combo index is used directly as
    // the type.
    for (const char* text : { QT_TR_NOOP("Protrusion"), QT_TR_NOOP("Rotation around condyles"),
             QT_TR_NOOP("Rotation around right condyle"), QT_TR_NOOP("Rotation around left condyle"),
             QT_TR_NOOP("Articulator examine") })
        m_type->addItem(QIcon(), tr(text));
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ArticulatorAnimationWidget::TypeChanged);
    for (QPushButton* button : { m_play, m_stop, m_cancel })
        button->setFixedWidth(100);
    connect(m_play, &QPushButton::clicked, this, &ArticulatorAnimationWidget::PlayButtonClicked);
    connect(m_stop, &QPushButton::clicked, this, &ArticulatorAnimationWidget::StopButtonClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(m_timer, &QTimer::timeout, this, &ArticulatorAnimationWidget::TimerTimeoutSlot);
    // The first addItem moved the index to 0 before the signal was connected, so the unit labels
    // get their first text from this call.
    TypeChanged(m_type->currentIndex());
}

Geometry::Geometry* ArticulatorAnimationWidget::GetScene() const
{
    return m_study ? m_study->GetCurrentGeometry() : nullptr;
}

// The Stop button's enabled state is the run flag. The timer cannot serve for this, as it is
// stopped during each tick that calculates occlusion.
bool ArticulatorAnimationWidget::IsRunning() const { return m_stop->isEnabled(); }

void ArticulatorAnimationWidget::TypeChanged(int index)
{
    const QString unit = index == Protrusion ? tr("mm") : index == Examine ? QString() : tr("degrees");
    m_minimumUnit->setText(unit);
    m_maximumUnit->setText(unit);
}

float ArticulatorAnimationWidget::ReadValue(const Geometry::Geometry& scene, int type)
{
    const Geometry::ArticulatorState& articulator = Geometry::ArticulatorOf(scene).GetArticulator();
    switch (type) {
    case Protrusion: return articulator.condylesProtrusion;
    case RotationAroundCondyles: return articulator.openingAngle;
    case RightCondyle: return articulator.rightCondyleRotationAngle;
    case LeftCondyle: return articulator.leftCondyleRotationAngle;
    default: return float(articulator.jawMotionSample);
    }
}

// For the two single-condyle movements the condyle to turn around is selected first, 2 for right
// and 1 for left, and the angle is set after it. This changes rotateAround in the scene, which is
// why Play saves it beside the value.
void ArticulatorAnimationWidget::ApplyValue(Geometry::Geometry& scene, float value) const
{
    // A frame passes: the animation puts the pose back itself when it stops.
    const History::GestureScope unrecorded(History::kUnrecorded);
    switch (m_type->currentIndex()) {
    case Protrusion:
        Geometry::ArticulatorOf(scene).SetBothCondylesProtrusion(value);
        break;
    case RotationAroundCondyles:
        Geometry::ArticulatorOf(scene).SetArticulatorRotationAngle(value);
        break;
    case RightCondyle:
        Geometry::ArticulatorOf(scene).SetArticulatorRotateAround(2, nullptr);
        Geometry::ArticulatorOf(scene).SetRightCondyleRotationAngle(value);
        break;
    case LeftCondyle:
        Geometry::ArticulatorOf(scene).SetArticulatorRotateAround(1, nullptr);
        Geometry::ArticulatorOf(scene).SetLeftCondyleRotationAngle(value);
        break;
    default:
        // The sample number drops the fraction: with a minimum of 0.5 the ticks carry 0.5, 1.5,
        // 2.5 and set frames 0, 1, 2.
        Geometry::ArticulatorOf(scene).SetArticulatorExamineFrame(int(value));
        break;
    }
}

// Disabling the type matters most: ApplyValue and Restore both switch on its current index, so a
// change during a run would write the saved value into another movement. Cancel is left out and
// stays usable.
void ArticulatorAnimationWidget::SetInputsEnabled(bool enabled)
{
    m_play->setEnabled(enabled);
    m_stop->setEnabled(!enabled);
    for (QWidget* input : std::initializer_list<QWidget*> { m_minimum, m_maximum, m_interval, m_pingPong, m_loop,
             m_occlusion, m_type })
        input->setEnabled(enabled);
}

void ArticulatorAnimationWidget::PlayButtonClicked()
{
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    if (m_occlusion->isChecked()) {
        {
            // Shown, not recorded: the colouring follows each step of the run.
            Geometry::ParameterChange stored(Geometry::ParametersOf(*scene), nullptr, Geometry::kStoreOnly);
            Geometry::ParametersOf(*scene).SetOcclusionShown(true);
            Geometry::ParametersOf(*scene).SetOcclusionDisplayKind(1);
        }
        Geometry::ArticulatorOf(*scene).UpdateOcclusion();
    }
    if (m_minimum->value() > m_maximum->value())
        return;
    m_current = float(m_minimum->value());
    // Must be read before the first tick overwrites the value. Equal limits get this far too, as
    // only a minimum above the maximum is turned away.
    m_savedValue = ReadValue(*scene, m_type->currentIndex());
    m_savedCondyle = Geometry::ArticulatorOf(*scene).GetArticulator().rotateAround;
    m_saved = true;
    m_forward = true;
    m_timer->start(m_interval->value());
    SetInputsEnabled(false);
}

void ArticulatorAnimationWidget::TimerTimeoutSlot()
{
    const bool occlusion = m_occlusion->isChecked();
    // With occlusion on, each tick restarts the timer itself after the calculation, so a slow
    // calculation lengthens the gap between frames and the interval counts from its end.
    if (occlusion)
        m_timer->stop();
    Geometry::Geometry* scene = GetScene();
    if (!scene)
        return;
    ApplyValue(*scene, m_current);
    const float minimum = float(m_minimum->value());
    const float maximum = float(m_maximum->value());
    // Values that pass a limit are set to it. With Loop and Ping - pong on and limits 0 and 2.5,
    // the frames are 0, 1, 2, 2.5, 1.5, 0.5, 0, 1 and so on.
    if (m_forward) {
        m_current += 1.0f;
        if (m_current >= maximum) {
            m_current = maximum;
            if (m_pingPong->isChecked())
                m_forward = false;
            else
                m_current = minimum;
            if (!m_loop->isChecked())
                StopButtonClicked();
        }
    } else {
        m_current -= 1.0f;
        if (m_current <= minimum) {
            m_current = minimum;
            if (m_pingPong->isChecked())
                m_forward = true;
            if (!m_loop->isChecked())
                StopButtonClicked();
        }
    }
    if (occlusion) {
        // If the run has just ended above, Restore has already put the pose back, so this
        // calculates the occlusion of the restored pose. The IsRunning check then keeps the timer
        // from starting again.
        Geometry::ArticulatorOf(*scene).UpdateOcclusion();
        if (IsRunning())
            m_timer->start(m_interval->value());
    }
}

void ArticulatorAnimationWidget::Restore()
{
    Geometry::Geometry* scene = GetScene();
    // m_saved makes a second call do nothing, for example when the dialog is closed after Stop.
    // Without it, closing a dialog that never played would write the initial zeros into the scene.
    if (!scene || !m_saved)
        return;
    const int type = m_type->currentIndex();
    const History::GestureScope unrecorded(History::kUnrecorded);
    switch (type) {
    case Protrusion:
        Geometry::ArticulatorOf(*scene).SetBothCondylesProtrusion(m_savedValue);
        break;
    case RotationAroundCondyles:
        Geometry::ArticulatorOf(*scene).SetArticulatorRotationAngle(m_savedValue);
        break;
    case RightCondyle:
        Geometry::ArticulatorOf(*scene).SetRightCondyleRotationAngle(m_savedValue);
        break;
    case LeftCondyle:
        Geometry::ArticulatorOf(*scene).SetLeftCondyleRotationAngle(m_savedValue);
        break;
    default:
        Geometry::ArticulatorOf(*scene).SetArticulatorExamineFrame(int(m_savedValue));
        break;
    }
    // Comes after the angle, so the value goes back while the animated condyle is still selected;
    // the selection from before the run follows for every type.
    Geometry::ArticulatorOf(*scene).SetArticulatorRotateAround(m_savedCondyle, nullptr);
    m_saved = false;
}

void ArticulatorAnimationWidget::StopButtonClicked()
{
    m_timer->stop();
    SetInputsEnabled(true);
    Restore();
}

void ArticulatorAnimationWidget::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The timer stops before Restore so that no later tick can move the restored pose; closing
    // merely hides a dialog unless it is set to be deleted, and its timer would run on.
    m_timer->stop();
    Restore();
    SetInputsEnabled(true);
}

} // namespace Zelk::Components
