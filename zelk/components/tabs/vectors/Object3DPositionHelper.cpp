/*
 * Lets the user type a turn and a shift in six spin boxes and sends them out as Rotate and
 * Translate signals, so that the receiver decides what object they act on. A button's click reads
 * its three boxes at that moment and emits one signal with x, y and z; the boxes are not reset, so
 * a second click sends the same step again. A spin box here accepts a number outside its range
 * while it is typed and clamps it when the edit ends. Window opacity follows the pointer through
 * the enter and leave events.
 */
#include "zelk/components/tabs/vectors/Object3DPositionHelper.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace Zelk::Components {

namespace {

// A number typed beyond the range is taken and brought to the range's end when the typing ends,
// instead of the key being refused.
class ClampingSpinBox final : public QDoubleSpinBox {
public:
    // The range is set in code, so the limits used by fixup are the ones given here.
    ClampingSpinBox(double low, double high, QWidget* parent) : QDoubleSpinBox(parent)
    {
        setRange(low, high);
        setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    }
    // The base class answers Invalid for a number that can't fit, and Qt then refuses the key.
    // Answering Intermediate lets the text stand until fixup runs: 500 in a box that ends at 360
    // can be typed. Text that is no number keeps the base class's answer.
    QValidator::State validate(QString& text, int& position) const override
    {
        const QValidator::State state = QDoubleSpinBox::validate(text, position);
        bool number = false;
        locale().toDouble(text, &number);
        return state == QValidator::Invalid && number ? QValidator::Intermediate : state;
    }
    // Runs when the edit ends with text that is still Intermediate. In the rotation boxes 500
    // becomes 360 and -500 becomes -360, written with the box's own decimals; text that is no
    // number is left to the base class.
    void fixup(QString& text) const override
    {
        bool number = false;
        const double value = locale().toDouble(text, &number);
        if (number)
            text = textFromValue(qBound(minimum(), value, maximum()));
        else
            QDoubleSpinBox::fixup(text);
    }
};

} // namespace

// With a null parent this is a window of its own, and whoever made it has to delete it.
Object3DPositionHelper::Object3DPositionHelper(QWidget* parent)
    : QWidget(parent, Qt::WindowStaysOnTopHint)
{
    setWindowTitle(tr("Object position"));
    setWindowOpacity(0.5);
    setMouseTracking(true);
    resize(300, 200);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("Units"), this), 0, 0);
    layout->addWidget(new QLabel(tr("(degrees)"), this), 0, 1);
    m_mmLabel = new QLabel(tr("(mm)"), this);
    layout->addWidget(m_mmLabel, 0, 2);
    const char* const axes[3] = { "X", "Y", "Z" };
    // Row 0 holds the unit headings, so axis n sits in row n + 1, with its turn in column 1 and
    // its shift in column 2, above the button that sends that column.
    for (int axis = 0; axis < 3; ++axis) {
        m_axisLabels[axis] = new QLabel(QLatin1String(axes[axis]), this);
        layout->addWidget(m_axisLabels[axis], axis + 1, 0);
        m_rotation[axis] = new ClampingSpinBox(-360.0, 360.0, this);
        layout->addWidget(m_rotation[axis], axis + 1, 1);
        m_translation[axis] = new ClampingSpinBox(-999.0, 999.0, this);
        layout->addWidget(m_translation[axis], axis + 1, 2);
    }
    m_rotateButton = new QPushButton(tr("Rotate"), this);
    layout->addWidget(m_rotateButton, 4, 1);
    m_translateButton = new QPushButton(tr("Translate"), this);
    layout->addWidget(m_translateButton, 4, 2);
    connect(m_rotateButton, &QPushButton::clicked, this, &Object3DPositionHelper::RotateClicked);
    connect(m_translateButton, &QPushButton::clicked, this, &Object3DPositionHelper::TranslateClicked);
}

void Object3DPositionHelper::RotateClicked()
{
    emit Rotate(static_cast<float>(m_rotation[0]->value()), static_cast<float>(m_rotation[1]->value()),
        static_cast<float>(m_rotation[2]->value()));
}

void Object3DPositionHelper::TranslateClicked()
{
    emit Translate(static_cast<float>(m_translation[0]->value()), static_cast<float>(m_translation[1]->value()),
        static_cast<float>(m_translation[2]->value()));
}

void Object3DPositionHelper::enterEvent(QEvent* event)
{
    setWindowOpacity(0.9);
    QWidget::enterEvent(event);
}

void Object3DPositionHelper::leaveEvent(QEvent* event)
{
    setWindowOpacity(0.5);
    QWidget::leaveEvent(event);
}

} // namespace Zelk::Components
