/*
 * Shows a picture in a scroll area and, on request, a side panel that rescales it to a fixed
 * number of pixels per millimetre. An event filter on the canvas turns mouse presses into picks;
 * two picks enable "Calibrate", which builds a scaled copy beside the shown picture and enables
 * "Ok". "Ok" hides the window and announces the copy, which the owner then fetches with
 * GetImage(). The picks, the calibrated flag and the copy are the state these steps share.
 */
#include "zelk/components/ViewPictureWidget.h"

#include "zelk/components/PictureWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Fixes the scale of the calibrated copy: a 20 mm distance spans 80 pixels in it.
constexpr double kPixelsPerMillimetre = 4.0;
constexpr int kPanelWidth = 200;

} // namespace

ViewPictureWidget::ViewPictureWidget(QWidget* holder, bool hideOnClick, bool cephalometryMode)
    : QWidget(holder)
    , m_holder(holder)
    , m_hideOnClick(hideOnClick)
{
    // Also a floor for the resize in SetImage: a smaller picture still gets a window of 800 by
    // 600.
    if (cephalometryMode)
        setMinimumSize(800, 600);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_calibrationPanel = new QGroupBox(tr("Calibrate"), this);
    m_calibrationPanel->setFixedWidth(kPanelWidth);
    m_calibrationPanel->hide();
    outer->addWidget(m_calibrationPanel);
    m_scrollArea = new QScrollArea(this);
    m_canvas = new PictureWidget(m_scrollArea);
    m_scrollArea->setWidget(m_canvas);
    // Presses land on the canvas, not on this widget, so they have to be caught by a filter.
    m_canvas->installEventFilter(this);
    outer->addWidget(m_scrollArea);

    auto* panelLayout = new QVBoxLayout(m_calibrationPanel);
    auto* grid = new QGridLayout();
    panelLayout->addLayout(grid);
    // The large stretch takes the spare height and keeps the controls at the top of the panel.
    panelLayout->addStretch(5000);
    m_lengthBox = new QSpinBox(m_calibrationPanel);
    // The lower bound of 1 keeps the scale computed in CalibrateClickedSlot above zero.
    m_lengthBox->setRange(1, 999);
    m_lengthBox->setValue(20);
    grid->addWidget(new QLabel(tr("Length [mm]"), m_calibrationPanel), 0, 0);
    grid->addWidget(m_lengthBox, 0, 1);
    m_cephalometryBox = new QCheckBox(tr("Set picture as cephalometry"), m_calibrationPanel);
    grid->addWidget(m_cephalometryBox, 1, 0, 1, 2);
    m_noseDirectionPanel = new QGroupBox(tr("Nose direction"), m_calibrationPanel);
    auto* noseLayout = new QHBoxLayout(m_noseDirectionPanel);
    m_noseRight = new QRadioButton(tr("Right"), m_noseDirectionPanel);
    m_noseLeft = new QRadioButton(tr("Left"), m_noseDirectionPanel);
    m_noseRight->setChecked(true);
    noseLayout->addWidget(m_noseRight);
    noseLayout->addWidget(m_noseLeft);
    grid->addWidget(m_noseDirectionPanel, 2, 0, 1, 2);
    m_calibrateButton = new QPushButton(tr("Calibrate"), m_calibrationPanel);
    m_okButton = new QPushButton(tr("Ok"), m_calibrationPanel);
    m_cancelButton = new QPushButton(tr("Cancel"), m_calibrationPanel);
    grid->addWidget(m_calibrateButton, 3, 0, 1, 2);
    grid->addWidget(m_okButton, 4, 0);
    grid->addWidget(m_cancelButton, 4, 1);
    m_calibrateButton->setEnabled(false);
    m_okButton->setEnabled(false);
    // Set before the signals are connected, so the nose panel's visibility is set by hand two
    // lines below.
    m_cephalometryBox->setChecked(cephalometryMode);
    m_cephalometryBox->setVisible(cephalometryMode);
    m_noseDirectionPanel->setVisible(cephalometryMode);

    connect(m_calibrateButton, &QPushButton::clicked, this, &ViewPictureWidget::CalibrateClickedSlot);
    connect(m_okButton, &QPushButton::clicked, this, &ViewPictureWidget::OkClickedSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &ViewPictureWidget::CancelClickedSlot);
    connect(m_cephalometryBox, &QCheckBox::stateChanged, this, &ViewPictureWidget::SetAsCephalometryChanged);
}

void ViewPictureWidget::SetImage(const QImage& picture)
{
    m_canvas->SetImage(picture);
    // With the canvas as large as the picture, a mouse position on it can serve as a picture
    // pixel.
    m_canvas->setFixedSize(picture.size());
    // Counts the panel only if calibration mode is already on, so call SetCalibrationMode first. A
    // 600 by 400 picture gives 610 by 410, or 810 by 410 with the panel.
    resize(picture.width() + 10 + (m_calibrationMode ? kPanelWidth : 0), picture.height() + 10);
}

void ViewPictureWidget::SetCalibrationMode(bool on)
{
    m_calibrationMode = on;
    m_calibrationPanel->setVisible(on);
}

bool ViewPictureWidget::IsSetAsCephalometry() const
{
    return m_cephalometryBox->isChecked();
}

bool ViewPictureWidget::IsNoseDirectionRight() const
{
    // Right is the answer unless "Left" is checked, which matches the initial choice.
    return !m_noseLeft->isChecked();
}

void ViewPictureWidget::PickPoint(const QPointF& point)
{
    if (m_points.size() >= 2)
        m_points.clear();
    m_points.push_back(point);
    m_calibrateButton->setEnabled(m_points.size() == 2);
}

void ViewPictureWidget::SetLength(int millimetres)
{
    // The spin box pulls values outside 1 to 999 to the nearer bound.
    m_lengthBox->setValue(millimetres);
}

// Two picks 160 pixels apart with a length of 20 mm give 20 * 4 / 160 = 0.5, so an 800 by 600
// picture yields a copy of 400 by 300. The canvas keeps the source picture, so calibrating again
// starts from that and not from the scaled copy.
void ViewPictureWidget::CalibrateClickedSlot()
{
    if (m_points.size() != 2)
        return;
    const QImage& source = m_canvas->GetImage();
    const QPointF d = m_points[1] - m_points[0];
    const double distance = std::hypot(d.x(), d.y());
    // The picks are used up even when no scale comes out of them; the next attempt needs two new
    // ones.
    m_points.clear();
    m_calibrateButton->setEnabled(false);
    // Two picks on one pixel give no scale.
    if (!(distance > 0.0) || source.isNull())
        return;
    const double scale = m_lengthBox->value() * kPixelsPerMillimetre / distance;
    // A side that would round to 0 is kept at 1 pixel, since an empty size would give a null
    // image.
    const QSize size(std::max(1, int(std::lround(source.width() * scale))),
        std::max(1, int(std::lround(source.height() * scale))));
    m_calibratedImage = source.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_calibrated = true;
    m_okButton->setEnabled(true);
}

void ViewPictureWidget::HideHolder()
{
    if (m_holder)
        m_holder->hide();
}

void ViewPictureWidget::OkClickedSlot()
{
    // A holder takes this child widget out of sight with it; without one the widget hides itself.
    if (m_holder)
        m_holder->hide();
    else
        hide();
    // Emitted last, when the calibrated copy is already stored for the receiver to read.
    if (m_calibrated)
        emit CalibrationDone();
}

// Sends no signal; a copy from an earlier calibration stays available.
void ViewPictureWidget::CancelClickedSlot()
{
    HideHolder();
    hide();
}

void ViewPictureWidget::SetAsCephalometryChanged(int)
{
    m_noseDirectionPanel->setVisible(m_cephalometryBox->isChecked());
}

bool ViewPictureWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_canvas && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Left and middle presses go on to the canvas; any other button picks or closes.
        const bool picking = mouse->button() != Qt::LeftButton && mouse->button() != Qt::MiddleButton;
        if (m_calibrationMode && picking) {
            PickPoint(mouse->localPos());
            m_canvas->update();
            // True ends the event here, so the canvas does not handle the same press again.
            return true;
        }
        if (!m_calibrationMode && picking && m_hideOnClick) {
            HideHolder();
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace Zelk::Components
