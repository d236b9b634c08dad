/*
 * Lays out an application-modal picture window with a side column of panels and a scrollable
 * canvas, and passes the user's actions on to that canvas. The canvas holds the picture, the
 * picked points and the calibrated copy, while this widget holds the mode flags and the controls.
 * Picked points come back as signals that update the hint and enable "Calibrate". A successful
 * calibration enables "Ok", which hides the window and emits CalibrationDone. Callers then read
 * the result through GetImage and the two cephalometry questions.
 */
#include "zelk/components/pictures/ViewPictureWidget.h"

#include "zelk/components/tabframe/UserDialogs.h"
#include "zelk/components/views/PictureWidget.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Least width of a side panel in pixels; the constructor raises it where a translated caption
// needs more.
constexpr int kPanelWidth = 200;

} // namespace

ViewPictureWidget::ViewPictureWidget(QWidget* holder, bool hideOnClick, bool cephalometryMode)
    : QWidget(holder)
    , m_holder(holder)
    , m_hideOnClick(hideOnClick)
{
    if (cephalometryMode)
        setMinimumSize(800, 600);
    // Has to be set before the window is first shown: Qt does not apply a change of modality to a
    // visible window.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(tr("View picture"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* side = new QWidget(this);
    auto* sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    m_calibrationPanel = new QGroupBox(tr("Calibrate"), side);
    m_adjustmentsPanel = new QGroupBox(tr("Adjustments"), side);
    // Both panels start hidden until SetCalibrationMode or ShowAdjustments shows them. The width
    // given here is provisional, because the panels are still empty and their real need is
    // measured once they are filled.
    for (QGroupBox* panel : { m_calibrationPanel, m_adjustmentsPanel }) {
        panel->setFixedWidth(kPanelWidth);
        panel->hide();
        sideLayout->addWidget(panel);
    }
    outer->addWidget(side);
    m_scrollArea = new QScrollArea(this);
    m_canvas = new PictureWidget(m_scrollArea);
    // The scroll area takes ownership of the canvas and, as it is not told to resize its widget,
    // leaves the canvas at its own size and scrolls when that is larger than the view.
    m_scrollArea->setWidget(m_canvas);
    outer->addWidget(m_scrollArea);

    auto* panelLayout = new QVBoxLayout(m_calibrationPanel);
    m_hintLabel = new QLabel(m_calibrationPanel);
    m_hintLabel->setWordWrap(true);
    panelLayout->addWidget(m_hintLabel);
    auto* grid = new QGridLayout();
    panelLayout->addLayout(grid);
    // The large stretch takes all spare height, so the hint and the fields stay together at the
    // top.
    panelLayout->addStretch(5000);
    m_lengthBox = new QSpinBox(m_calibrationPanel);
    // The lower bound of 1 keeps zero and negative lengths out of the unsigned cast in
    // CalibrateClickedSlot.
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
    // The two radio buttons share a parent and so exclude each other; with one checked from the
    // start there is an answer even if the user touches neither.
    m_noseRight->setChecked(true);
    noseLayout->addWidget(m_noseRight);
    noseLayout->addWidget(m_noseLeft);
    // Each as wide as its caption in a wider panel: a click on the caption is a click on the button.
    noseLayout->addStretch(1);
    grid->addWidget(m_noseDirectionPanel, 2, 0, 1, 2);
    m_calibrateButton = new QPushButton(tr("Calibrate"), m_calibrationPanel);
    m_okButton = new QPushButton(tr("Ok"), m_calibrationPanel);
    m_cancelButton = new QPushButton(tr("Cancel"), m_calibrationPanel);
    grid->addWidget(m_calibrateButton, 3, 0, 1, 2);
    grid->addWidget(m_okButton, 4, 0);
    grid->addWidget(m_cancelButton, 4, 1);
    // "Calibrate" waits for CalibratePointsReady and "Ok" for the first successful calibration.
    m_calibrateButton->setEnabled(false);
    m_okButton->setEnabled(false);
    // Set before stateChanged is connected, so SetAsCephalometryChanged does not run for it and
    // the nose panel's visibility has to be set here as well.
    m_cephalometryBox->setChecked(cephalometryMode);
    m_cephalometryBox->setVisible(cephalometryMode);
    m_noseDirectionPanel->setVisible(cephalometryMode);

    auto* adjustmentsLayout = new QVBoxLayout(m_adjustmentsPanel);
    m_mirrorVertically = new QPushButton(tr("Mirror vertically"), m_adjustmentsPanel);
    m_mirrorHorizontally = new QPushButton(tr("Mirror horizontally"), m_adjustmentsPanel);
    adjustmentsLayout->addWidget(m_mirrorVertically);
    adjustmentsLayout->addWidget(m_mirrorHorizontally);
    adjustmentsLayout->addWidget(new QWidget(m_adjustmentsPanel), 5000);
    // As wide as their longest caption in the user's language needs ("Ustaw zdjęcie jako cefalometrię").
    for (QGroupBox* panel : { m_calibrationPanel, m_adjustmentsPanel })
        panel->setFixedWidth(std::max(kPanelWidth, panel->minimumSizeHint().width()));

    connect(m_canvas, &PictureWidget::CalibratePointsReady, this, &ViewPictureWidget::CalibratePointsReadySlot);
    connect(m_canvas, &PictureWidget::CalibratePointsCleared, this, &ViewPictureWidget::CalibratePointsClearedSlot);
    connect(m_canvas, &PictureWidget::Clicked, this, &ViewPictureWidget::ClickedSlot);
    connect(m_calibrateButton, &QPushButton::clicked, this, &ViewPictureWidget::CalibrateClickedSlot);
    connect(m_okButton, &QPushButton::clicked, this, &ViewPictureWidget::OkClickedSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &ViewPictureWidget::CancelClickedSlot);
    connect(m_mirrorVertically, &QPushButton::clicked, this, &ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot);
    connect(m_mirrorHorizontally, &QPushButton::clicked, this,
        &ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot);
    connect(m_cephalometryBox, &QCheckBox::stateChanged, this, &ViewPictureWidget::SetAsCephalometryChanged);
    connect(m_canvas, &PictureWidget::CalibratePointsChanged, this, &ViewPictureWidget::UpdateHint);
    // No point signal has come yet, so the first hint is set by hand.
    UpdateHint();
}

// Derives the hint from the canvas's point count at each CalibratePointsChanged and keeps no step
// of its own, so the text cannot drift from the points held.
void ViewPictureWidget::UpdateHint()
{
    // The picking button is any but the two that drag the picture: the right one for most users.
    switch (m_canvas->GetPointCount()) {
    case 0:
        m_hintLabel->setText(tr("Right mouse click to pick first calibration point"));
        break;
    case 1:
        m_hintLabel->setText(tr("Right mouse click to pick second calibration point"));
        break;
    default:
        m_hintLabel->setText(tr("Set the distance of the points in Length [mm] and press Calibrate"));
        break;
    }
}

// Fits the window to the picture plus 10 pixels each way, and plus the calibration panel if that
// mode is on: a 600 x 400 picture beside a 200 pixel panel asks for 810 x 410. SetCalibrationMode
// does not resize, so it has to be called first for the panel's room to be counted.
void ViewPictureWidget::SetImage(const QImage& picture)
{
    m_canvas->SetImage(picture);
    resize(picture.width() + 10 + (m_calibrationMode ? m_calibrationPanel->minimumWidth() : 0), picture.height() + 10);
}

void ViewPictureWidget::SetCalibrationMode(bool on)
{
    m_calibrationMode = on;
    m_canvas->SetCalibrationMode(on);
    m_calibrationPanel->setVisible(on);
}

// The flag is kept apart from the panel's visibility because a child widget reports itself as not
// visible while its window is hidden.
void ViewPictureWidget::ShowAdjustments(bool on)
{
    m_adjustmentsShown = on;
    m_canvas->SetOrientationLabelsVisible(on);
    m_adjustmentsPanel->setVisible(on);
}

QImage ViewPictureWidget::GetImage() const
{
    return m_canvas->GetCalibratedImage();
}

bool ViewPictureWidget::IsSetAsCephalometry() const
{
    return m_cephalometryBox->isChecked();
}

bool ViewPictureWidget::IsNoseDirectionRight() const
{
    return !m_noseLeft->isChecked();
}

// Rounds to the nearest pixel, halves away from zero: (10.5, 3.4) picks (11, 3).
void ViewPictureWidget::PickPoint(const QPointF& point)
{
    m_canvas->PickPoint(QPoint(int(std::lround(point.x())), int(std::lround(point.y()))));
}

// The spin box clamps the value to its range: 0 becomes 1 and 1500 becomes 999.
void ViewPictureWidget::SetLength(int millimetres)
{
    m_lengthBox->setValue(millimetres);
}

void ViewPictureWidget::CalibratePointsReadySlot()
{
    m_calibrateButton->setEnabled(true);
}

void ViewPictureWidget::CalibratePointsClearedSlot()
{
    m_calibrateButton->setEnabled(false);
}

// Hides the holder and this widget, but only if the constructor was told to hide on a click;
// otherwise the click has no effect here.
void ViewPictureWidget::ClickedSlot()
{
    if (!m_hideOnClick)
        return;
    if (m_holder)
        m_holder->hide();
    hide();
}

void ViewPictureWidget::CalibrateClickedSlot()
{
    const PictureWidget::CalibrationResult result = m_canvas->Calibrate(static_cast<unsigned>(m_lengthBox->value()));
    // Switched off after every attempt, refused or not, so the next one waits for another
    // CalibratePointsReady.
    m_calibrateButton->setEnabled(false);
    // A refused calibration keeps the earlier copy and leaves "Ok" as it was.
    if (result == PictureWidget::CalibrationResult::TooLarge)
        UserDialogs::Current().ShowWarning(this, tr("Calibration"),
            tr("The calibrated picture would be larger than a picture may be stored. Pick two points further "
               "apart or give a shorter length."));
    if (result != PictureWidget::CalibrationResult::Calibrated)
        return;
    m_okButton->setEnabled(true);
    // Nothing in this class sets the flag back, so a later refused attempt still lets "Ok"
    // announce the earlier copy.
    m_calibrated = true;
}

void ViewPictureWidget::OkClickedSlot()
{
    if (m_holder)
        m_holder->hide();
    else
        hide();
    // Emitted after the hiding, so a directly connected listener runs with the window already
    // gone.
    if (m_calibrated)
        emit CalibrationDone();
}

// Hides like "Ok" but emits nothing, so listeners of CalibrationDone are not called.
void ViewPictureWidget::CancelClickedSlot()
{
    if (m_holder)
        m_holder->hide();
    hide();
}

void ViewPictureWidget::MirrorVerticallyPushButtonClickedSlot()
{
    m_canvas->MirrorVertically();
}

void ViewPictureWidget::MirrorHorizontallyPushButtonClickedSlot()
{
    m_canvas->MirrorHorizontally();
}

void ViewPictureWidget::SetAsCephalometryChanged(int)
{
    m_noseDirectionPanel->setVisible(m_cephalometryBox->isChecked());
}

} // namespace Zelk::Components
