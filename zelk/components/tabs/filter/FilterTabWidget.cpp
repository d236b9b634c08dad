/*
 * Lets the user set a study's value window through a range selector, spin boxes, presets and two
 * sliders, and starts 3D object creation and mask editing on that study. The window is kept as
 * 16-bit sample values, which the spin boxes show shifted by kZero. The selector, spin boxes and
 * preset list bring one another in line and report through EmitWindow, while the sliders write
 * straight to the layer container. m_updatingControls keeps changes made by code from being taken
 * for user input; m_settingStudy does so for the mask row and brush size while a study is being
 * set. m_imageMode chooses between the image and the volume range.
 */
#include "zelk/components/tabs/filter/FilterTabWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/controls/GroupBox.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/tabs/filter/GradientWidget.h"
#include "zelk/components/tabs/filter/RangeSelectWidget.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerMaskContainer.h"
#include "zelk/studies/Study.h"
#include "zelk/studies/StudyVolumeObject.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace Zelk::Components {

namespace {

// The volume's samples hold 0 at 32768; the spin boxes show signed values.
constexpr int kZero = 32768;

// While set, the value slots return at once.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    // Writes false rather than the value found at the start, so scopes on one flag must not be
    // nested: the inner one would end the outer one's protection. That is why SetVolumeHistogram
    // closes its scope before calling UpdateControls.
    ~UpdatingScope() { m_flag = false; }

private:
    bool& m_flag;
};

// Takes long long so that a sum beyond the 16-bit range is limited instead of wrapped: 67500
// becomes 65535 and -40000 becomes 0.
std::uint16_t Clamp16(long long value) { return std::uint16_t(std::clamp<long long>(value, 0, 65535)); }

} // namespace

FilterTabWidget::FilterTabWidget(const QString& title, QWidget* parent)
    : TabVisibility(title, parent, Qt::WindowFlags(), 7)
{
    setObjectName("Filters");
    setMinimumSize(150, 100);
    // Makes an action owned by this widget and ties it to a slot. The text is left out because
    // RetranslateUi sets it, at the start and on each language change.
    const auto action = [this](void (FilterTabWidget::*slot)()) {
        auto* a = new QAction(this);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_createMaskAction = action(&FilterTabWidget::CreateMaskActionTriggered);
    m_createEmptyMaskAction = action(&FilterTabWidget::CreatEmptyMaskActionTriggered);
    m_addMaskPointAction = action(&FilterTabWidget::AddMaskPointActionTriggered);
    m_removeMaskPointAction = action(&FilterTabWidget::RemoveMaskPointActionTriggered);
    m_changeMaskNameAction = action(&FilterTabWidget::ChangeMaskNameActionTriggered);
    m_changeMaskColorAction = action(&FilterTabWidget::ChangeMaskColorActionTriggered);
    m_removeMaskAction = action(&FilterTabWidget::RemoveMaskActionTriggered);
    m_addMaskPointAction->setCheckable(true);
    m_removeMaskPointAction->setCheckable(true);

    m_minimumLabel = new QLabel(this);
    m_maximumLabel = new QLabel(this);
    m_presetLabel = new QLabel(this);
    m_contrastLabel = new QLabel(this);
    m_brightnessLabel = new QLabel(this);

    // Created without a parent, like the gradient below; adding them to the main layout at the end
    // makes this widget their owner.
    m_rangeSelect = new RangeSelectWidget();
    connect(m_rangeSelect, &RangeSelectWidget::RangeChangedSignal, this, &FilterTabWidget::RangeChangedSlot);
    m_gradient = new GradientWidget();

    m_thresholdGroup = new QGroupBox(this);
    auto* threshold = new QGridLayout(m_thresholdGroup);
    threshold->setContentsMargins(GetContentsMargins());
    threshold->setSpacing(GetSpacing());
    m_minimumSpin = new QSpinBox(m_thresholdGroup);
    m_maximumSpin = new QSpinBox(m_thresholdGroup);
    for (QSpinBox* spin : { m_minimumSpin, m_maximumSpin }) {
        spin->setRange(-kZero, 32767);
        spin->setEnabled(false);
    }
    connect(m_minimumSpin, qOverload<int>(&QSpinBox::valueChanged), this, &FilterTabWidget::RangeStartValueChangedSlot);
    connect(m_maximumSpin, qOverload<int>(&QSpinBox::valueChanged), this, &FilterTabWidget::RangeEndValueChangedSlot);
    m_presetCombo = new QComboBox(m_thresholdGroup);
    // The empty entries give RetranslateUi rows to name. They are added before the signal is
    // connected, because the first one moves the current index from -1 to 0.
    for (int i = 0; i < 5; ++i)
        m_presetCombo->addItem(QString());
    m_presetCombo->setEnabled(false);
    // The order must match the preset names in RetranslateUi. Less kZero, the last three are -600
    // to 700, 700 to 7000 and 3000 to 7000. Entry 0 is a placeholder that the preset slot does not
    // apply, and entry 1 is replaced by the volume's own limits in SetVolumeHistogram.
    m_presetRanges = { { kZero, kZero }, { kZero, kZero }, { 32168, 33468 }, { 33468, 39768 }, { 35768, 39768 } };
    connect(m_presetCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &FilterTabWidget::PredefinedValuesIndexChangedSlot);
    threshold->addWidget(m_minimumLabel, 0, 0);
    threshold->addWidget(m_minimumSpin, 0, 1);
    threshold->addWidget(m_maximumLabel, 1, 0);
    threshold->addWidget(m_maximumSpin, 1, 1);
    threshold->addWidget(m_presetLabel, 2, 0);
    threshold->addWidget(m_presetCombo, 2, 1);

    m_adjustmentsGroup = new GroupBox(this);
    auto* adjustmentsLayout = new QHBoxLayout(m_adjustmentsGroup);
    adjustmentsLayout->setContentsMargins(0, 0, 0, 0);
    adjustmentsLayout->setSpacing(0);
    auto* content = new QWidget(m_adjustmentsGroup);
    auto* adjustments = new QGridLayout(content);
    adjustments->setContentsMargins(GetContentsMargins());
    adjustments->setSpacing(GetSpacing());
    m_brightnessSlider = new Slider(Qt::Horizontal, content);
    m_contrastSlider = new Slider(Qt::Horizontal, content);
    for (Slider* slider : { m_brightnessSlider, m_contrastSlider }) {
        slider->setRange(0, 100);
        slider->setValue(0);
    }
    connect(m_brightnessSlider, &Slider::valueReported, this,
        &FilterTabWidget::BrightnessSliderValueChangedSlot);
    connect(m_contrastSlider, &Slider::valueReported, this,
        &FilterTabWidget::ContrastSliderValueChangedSlot);
    adjustments->addWidget(m_brightnessLabel, 0, 0);
    adjustments->addWidget(m_brightnessSlider, 0, 1);
    adjustments->addWidget(m_contrastLabel, 1, 0);
    adjustments->addWidget(m_contrastSlider, 1, 1);
    adjustmentsLayout->addWidget(content);
    m_adjustmentsGroup->SetContentWidget(content);
    // The stored state is restored before ColapseChanged is connected, so restoring it does not
    // write the setting back.
    m_adjustmentsGroup->SetExpanded(ApplicationSettings::ApplicationSettings::Instance().GetFilterAdjustmentsColapse());
    connect(m_adjustmentsGroup, &GroupBox::ColapseChanged, this, &FilterTabWidget::AdjustmentsColapseChanged);

    m_create3DGroup = new QGroupBox(this);
    auto* create = new QGridLayout(m_create3DGroup);
    create->setContentsMargins(GetContentsMargins());
    create->setSpacing(GetSpacing());
    for (int i = 0; i < 5; ++i) {
        m_qualityButtons[i] = new QRadioButton(m_create3DGroup);
        create->addWidget(m_qualityButtons[i], i, 0);
    }
    m_qualityButtons[0]->setChecked(true);
    m_createButton = new QPushButton(m_create3DGroup);
    m_createButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    create->addWidget(m_createButton, 5, 0, Qt::AlignCenter);
    connect(m_createButton, &QPushButton::clicked, this, &FilterTabWidget::Create3DObjectClickSlot);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->setSpacing(0);
    for (QWidget* w : std::initializer_list<QWidget*> { m_rangeSelect, m_gradient, m_thresholdGroup, m_adjustmentsGroup,
             m_create3DGroup })
        layout->addWidget(w, 0, Qt::AlignTop);
    // The empty widget's large stretch takes the spare height and keeps the groups together at the
    // top.
    layout->addWidget(new QWidget(this), 5000);

    // Has to come after the widgets and actions are built, since it writes to them without
    // checking for null.
    RetranslateUi();
    m_imageMode = true;
    SetTabVisibleFlag(false);
}

FilterTabWidget::~FilterTabWidget() = default;

// Gives null for a quality outside 0 to 4, so the result needs a check when the number is not
// known to be in range.
QRadioButton* FilterTabWidget::GetQualityButton(int quality) const
{
    return quality >= 0 && quality < 5 ? m_qualityButtons[quality] : nullptr;
}

void FilterTabWidget::RetranslateUi()
{
    m_minimumLabel->setText(tr("Minimum value"));
    m_maximumLabel->setText(tr("Maximum value"));
    m_presetLabel->setText(tr("Predefined"));
    m_contrastLabel->setText(tr("Contrast"));
    m_brightnessLabel->setText(tr("Brightness"));
    m_thresholdGroup->setTitle(tr("Threshold values"));
    m_adjustmentsGroup->setTitle(tr("Adjustments"));
    m_create3DGroup->setTitle(tr("Create 3D object"));
    const QString qualities[5] = { tr("Low"), tr("Normal"), tr("High"), tr("Very high"), tr("Very high (3D printer only)") };
    for (int i = 0; i < 5; ++i)
        m_qualityButtons[i]->setText(qualities[i]);
    m_createButton->setText(tr("Create"));
    const QString presets[5] = { tr("Custom"), tr("All"), tr("Soft tissue"), tr("Bones"), tr("Teeth") };
    for (int i = 0; i < 5; ++i)
        m_presetCombo->setItemText(i, presets[i]);
    m_createMaskAction->setText(tr("Create mask"));
    m_createEmptyMaskAction->setText(tr("Create empty mask"));
    m_addMaskPointAction->setText(tr("Add mask point"));
    m_removeMaskPointAction->setText(tr("Remove mask point"));
    m_changeMaskNameAction->setText(tr("Change mask name"));
    m_changeMaskColorAction->setText(tr("Change mask color"));
    m_removeMaskAction->setText(tr("Remove mask"));
}

void FilterTabWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    TabVisibility::changeEvent(event);
}

void FilterTabWidget::visibilityChangedSlot(bool visible) { SetTabVisibleFlag(visible); }

void FilterTabWidget::SetStudy(Studies::Study* study, bool imageMode)
{
    // Held while the base class takes the study, so that row and brush size changes arising from
    // the switch do not select a mask or change the brush.
    m_settingStudy = true;
    TabVisibility::SetStudy(study);
    m_imageMode = imageMode;
    m_create3DGroup->setEnabled(!imageMode);
    m_settingStudy = false;
}

void FilterTabWidget::SetVolumeHistogram(const std::vector<int>& histogram, std::uint16_t rangeStart,
    std::uint16_t rangeEnd, std::uint16_t minimum, std::uint16_t maximum)
{
    {
        UpdatingScope scope(m_updatingControls);
        // Makes the second preset cover this volume's whole range. It must be set before
        // UpdateControls looks the window up, or a full window would be matched against the
        // previous volume's limits.
        m_presetRanges[1] = { minimum, maximum };
        std::vector<std::uint32_t> counts(histogram.size());
        // Negative counts become 0 first; a plain conversion would turn -1 into 4294967295 and
        // dwarf the real bars.
        std::transform(histogram.begin(), histogram.end(), counts.begin(),
            [](int n) { return std::uint32_t(std::max(n, 0)); });
        m_rangeSelect->SetData(counts, rangeStart, rangeEnd, minimum, maximum);
    }
    // Follows SetData because the controls are enabled according to whether the selector has a
    // histogram.
    UpdateControls(rangeStart, rangeEnd, minimum, maximum);
}

void FilterTabWidget::SetGradient(const std::vector<Images::ColorStop>& stops) { m_gradient->SetGradient(stops); }

// Needs an exact match at both ends; otherwise the answer is 0, the custom entry. If two presets
// hold the same range, the lower index wins.
int FilterTabWidget::FindPreset(std::uint16_t start, std::uint16_t end) const
{
    for (std::size_t i = 0; i < m_presetRanges.size(); ++i)
        if (m_presetRanges[i].first == start && m_presetRanges[i].second == end)
            return int(i);
    return 0;
}

// Expresses the window's width as a share of the sample range, with a narrower window giving more
// contrast. For samples 30000 to 40000 and a window of 32000 to 34500 it is -2500 * 100 / 10000 +
// 100 = 75. An empty sample range gives 0 instead of dividing by zero. GetContrastWindow is the
// inverse, apart from rounding.
int FilterTabWidget::GetContrastValue(int start, int end, int minimum, int maximum)
{
    return maximum == minimum ? 0 : (start - end) * 100 / (maximum - minimum) + 100;
}

int FilterTabWidget::GetBrightnessValue(int start, int minimum, int maximum)
{
    // b0 lies one range width below the minimum, so the scale spans two widths: a start at b0 is
    // 100, at the minimum 50 and at the maximum 0. For samples 30000 to 40000, b0 is 20000 and a
    // start of 32000 gives 100 - 12000 * 100 / 20000 = 40.
    const int b0 = 2 * minimum - maximum;
    return maximum == b0 ? 0 : 100 - std::max(start - b0, 0) * 100 / (maximum - b0);
}

std::pair<std::uint16_t, std::uint16_t> FilterTabWidget::GetBrightnessWindow(
    int brightness, int start, int end, int minimum, int maximum)
{
    // Undoes GetBrightnessValue: brightness 40 over samples 30000 to 40000 gives 12000 + 60000 -
    // 40000 = 32000. The window moves as a whole, so 2500 wide it ends at 34500.
    const long long newStart = 2LL * (maximum - minimum) * (100 - brightness) / 100 + 2LL * minimum - maximum;
    long long newEnd = newStart + (end - start);
    long long first = newStart;
    // Moved back inside the sample range instead of wrapping round it, keeping the width.
    if (first < 0) {
        newEnd -= first;
        first = 0;
    }
    // With samples 30000 to 65000, brightness 0 and a width of 2500, the window would be 65000 to
    // 67500; it becomes 63035 to 65535.
    if (newEnd > 65535) {
        first -= newEnd - 65535;
        newEnd = 65535;
    }
    const std::uint16_t s = Clamp16(first), e = Clamp16(newEnd);
    return { s, std::max(s, e) };
}

std::pair<std::uint16_t, std::uint16_t> FilterTabWidget::GetContrastWindow(int contrast, int start, int minimum, int maximum)
{
    const std::uint16_t s = Clamp16(start);
    // The start stays put and the end moves. Contrast 75 over samples 30000 to 40000 from 32000
    // ends at 34500; contrast 100 closes the window to a single value. An end beyond 65535 is cut
    // off, so here the width can shrink.
    const std::uint16_t e = Clamp16(start + (long long)(maximum - minimum) * (100 - contrast) / 100);
    return { s, std::max(s, e) };
}

// Brings the controls in line with a window set from outside, without reporting it back. The
// caller passes the sample limits because the slider positions are relative to them.
void FilterTabWidget::UpdateControls(std::uint16_t start, std::uint16_t end, std::uint16_t minimum, std::uint16_t maximum)
{
    UpdatingScope scope(m_updatingControls);
    m_rangeSelect->SetRange(start, end);
    // Each spin box is limited by the other end of the window, so start cannot pass end. The range
    // comes before the value because QSpinBox clamps a new value to the range it has at that
    // moment.
    m_minimumSpin->setRange(-kZero, int(end) - kZero);
    m_minimumSpin->setValue(int(start) - kZero);
    m_maximumSpin->setRange(int(start) - kZero, 32767);
    m_maximumSpin->setValue(int(end) - kZero);
    const bool enabled = m_rangeSelect->HasHistogram();
    m_minimumSpin->setEnabled(enabled);
    m_maximumSpin->setEnabled(enabled);
    m_presetCombo->setEnabled(enabled);
    m_presetCombo->setCurrentIndex(FindPreset(start, end));
    m_contrastSlider->setValue(GetContrastValue(start, end, minimum, maximum));
    m_brightnessSlider->setValue(GetBrightnessValue(start, minimum, maximum));
}

void FilterTabWidget::EmitWindow()
{
    // Read back from the spin boxes, so what is reported is what they show after their own limits.
    // Callers must have set both first.
    const std::uint16_t start = std::uint16_t(m_minimumSpin->value() + kZero);
    const std::uint16_t end = std::uint16_t(m_maximumSpin->value() + kZero);
    if (m_imageMode)
        emit ImageRangeChangedSignal(start, end);
    else
        emit VolumeRangeChangedSignal(start, end);
}

// Takes a window dragged in the selector to the spin boxes and the preset list. The selector
// itself is left alone, as it already shows the new range.
void FilterTabWidget::RangeChangedSlot(std::uint16_t start, std::uint16_t end)
{
    if (m_updatingControls)
        return;
    {
        UpdatingScope scope(m_updatingControls);
        m_minimumSpin->setMaximum(int(end) - kZero);
        m_minimumSpin->setValue(int(start) - kZero);
        m_maximumSpin->setMinimum(int(start) - kZero);
        m_maximumSpin->setValue(int(end) - kZero);
        m_presetCombo->setCurrentIndex(
            FindPreset(std::uint16_t(m_minimumSpin->value() + kZero), std::uint16_t(m_maximumSpin->value() + kZero)));
    }
    // Sent after the scope has closed, so receivers run with the flag down and may call
    // UpdateControls, which raises it itself.
    EmitWindow();
}

// Serves both spin boxes, since RangeEndValueChangedSlot forwards here. The argument is ignored
// and both ends are read from the boxes, so it does not matter which one changed.
void FilterTabWidget::RangeStartValueChangedSlot(int)
{
    if (m_updatingControls)
        return;
    {
        UpdatingScope scope(m_updatingControls);
        const std::uint16_t start = std::uint16_t(m_minimumSpin->value() + kZero);
        const std::uint16_t end = std::uint16_t(m_maximumSpin->value() + kZero);
        m_rangeSelect->SetRange(start, end);
        m_presetCombo->setCurrentIndex(FindPreset(start, end));
    }
    EmitWindow();
}

void FilterTabWidget::RangeEndValueChangedSlot(int value) { RangeStartValueChangedSlot(value); }

void FilterTabWidget::PredefinedValuesIndexChangedSlot(int index)
{
    // Index 0 means a custom window and has no range of its own, so picking it leaves the window
    // as it is; -1, for no selection, is turned away too.
    if (m_updatingControls || index < 1 || std::size_t(index) >= m_presetRanges.size())
        return;
    {
        UpdatingScope scope(m_updatingControls);
        const auto [start, end] = m_presetRanges[std::size_t(index)];
        m_rangeSelect->SetRange(start, end);
        // The limits are opened to the new window before the values are set. Going from 700..7000
        // to -600..700, the maximum box could not accept 700 or less if its minimum still stood
        // higher.
        m_minimumSpin->setMaximum(int(end) - kZero);
        m_maximumSpin->setMinimum(int(start) - kZero);
        m_minimumSpin->setValue(int(start) - kZero);
        m_maximumSpin->setValue(int(end) - kZero);
    }
    EmitWindow();
}

// Uses the study without checking it; both slider slots return early when there is none.
void FilterTabWidget::SetVolumeWindow(std::uint16_t start, std::uint16_t end)
{
    Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
    if (m_imageMode)
        volume.SetImageRange(start, end);
    else
        volume.SetVolumeRange(start, end);
}

void FilterTabWidget::BrightnessSliderValueChangedSlot(int value)
{
    if (m_updatingControls || !GetStudy())
        return;
    UpdatingScope scope(m_updatingControls);
    const Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
    // The window is taken from the study rather than from the spin boxes, so the slider works on
    // the range in force for the current mode. Brightness keeps that window's width, while
    // contrast below keeps its start.
    const std::uint16_t* window = m_imageMode ? volume.viewState.imageRange : volume.viewState.volumeRange;
    const auto [start, end]
        = GetBrightnessWindow(value, window[0], window[1], volume.GetMinValue(), volume.GetMaxValue());
    SetVolumeWindow(start, end);
}

void FilterTabWidget::ContrastSliderValueChangedSlot(int value)
{
    if (m_updatingControls || !GetStudy())
        return;
    UpdatingScope scope(m_updatingControls);
    const Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
    const std::uint16_t* window = m_imageMode ? volume.viewState.imageRange : volume.viewState.volumeRange;
    const auto [start, end] = GetContrastWindow(value, window[0], volume.GetMinValue(), volume.GetMaxValue());
    SetVolumeWindow(start, end);
}

void FilterTabWidget::AdjustmentsColapseChanged()
{
    ApplicationSettings::ApplicationSettings::Instance().SetFilterAdjustmentsColapse(m_adjustmentsGroup->IsExpanded());
}

int FilterTabWidget::AskClearHistory()
{
    return QMessageBox::question(this, tr("Creating 3D object error"),
        tr("Not enough memory. Do you want to clear undo history and try again ?"), QMessageBox::Yes | QMessageBox::No);
}

// memory picks the message: advice to lower the quality helps only when memory ran out.
void FilterTabWidget::ShowCreationFailed(bool memory)
{
    QMessageBox::critical(this, tr("Creating 3D object error"),
        memory ? tr("Not enough memory. Try to use lower quality settings.") : tr("Creating the 3D object failed."),
        QMessageBox::Ok);
}

// Tries once and, if memory ran out and there is history to give up, asks the user and tries once
// more. The second attempt is the last, whatever its outcome, so there is no loop.
void FilterTabWidget::Create3DObjectClickSlot()
{
    Studies::Study* study = GetStudy();
    if (!study)
        return;
    int quality = 0;
    // The button's position is the quality passed on, 0 for the first to 4 for the last.
    for (int i = 0; i < 5; ++i)
        if (m_qualityButtons[i]->isChecked()) {
            quality = i;
            break;
        }
    const std::wstring name = tr("Volume range ").toStdWString();
    bool memoryFailure = false;
    if (Studies::CreateObjectFromVolume(*study, name, quality, memoryFailure))
        return;
    // Clearing the history frees memory only when memory was what failed; otherwise the history
    // stays and the user hears what happened.
    History::HistoryManager& history = History::HistoryManager::Instance();
    if (!memoryFailure) {
        ShowCreationFailed(false);
        return;
    }
    // With no undo or redo steps there is nothing to free, so the question would be pointless and
    // the user gets the memory message at once.
    if (history.GetUndoCount() + history.GetRedoCount() == 0) {
        ShowCreationFailed(true);
        return;
    }
    if (AskClearHistory() != QMessageBox::Yes)
        return;
    history.Clear();
    study->ComponentsChanged();
    // The flag is passed again, so the message describes the second failure and not the first.
    if (!Studies::CreateObjectFromVolume(*study, name, quality, memoryFailure))
        ShowCreationFailed(memoryFailure);
}

void FilterTabWidget::CreateMaskActionTriggered()
{
    if (GetStudy())
        GetStudy()->GetLayerContainer().CreateNewMaskFromFilter();
}

void FilterTabWidget::CreatEmptyMaskActionTriggered()
{
    if (GetStudy())
        GetStudy()->GetLayerContainer().CreateNewemptyMask();
}

void FilterTabWidget::AddMaskPointActionTriggered()
{
    if (!GetStudy())
        return;
    Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
    // Acts as a toggle: in mode 1 the action ends editing, while from any other mode, erasing
    // included, it starts painting. RemoveMaskPointActionTriggered mirrors this with mode 2.
    if (volume.GetMaskEditMode() == 1)
        volume.StopMaskEditing();
    else
        volume.StartMaskPainting();
}

void FilterTabWidget::RemoveMaskPointActionTriggered()
{
    if (!GetStudy())
        return;
    Layers::LayerContainer& volume = GetStudy()->GetLayerContainer();
    if (volume.GetMaskEditMode() == 2)
        volume.StopMaskEditing();
    else
        volume.StartMaskErasing();
}

void FilterTabWidget::ChangeMaskNameActionTriggered()
{
    if (!GetStudy())
        return;
    Layers::LayerMaskContainer* mask = GetStudy()->GetLayerContainer().GetCurrentMask();
    if (!mask)
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, tr("Change mask name"), tr("New name:"), QLineEdit::Normal, QString::fromStdWString(mask->GetName()), &ok);
    // Cancelling the input leaves the name alone; ok is what tells that apart from a confirmed
    // empty text.
    if (ok)
        mask->SetName(name.toStdWString());
}

void FilterTabWidget::ChangeMaskColorActionTriggered()
{
    if (!GetStudy())
        return;
    Layers::LayerMaskContainer* mask = GetStudy()->GetLayerContainer().GetCurrentMask();
    if (!mask)
        return;
    const Layers::MaskColor old = mask->GetColor();
    const QColor chosen = QColorDialog::getColor(QColor::fromRgbF(old.red, old.green, old.blue), this, QString());
    // QColorDialog returns an invalid colour when cancelled, and the mask then keeps its own.
    if (!chosen.isValid())
        return;
    Layers::MaskColor colour;
    colour.red = float(chosen.redF());
    colour.green = float(chosen.greenF());
    colour.blue = float(chosen.blueF());
    // The dialog is opened without an alpha option, so the mask is made fully opaque whatever its
    // alpha was.
    colour.alpha = 1.0f;
    mask->SetColor(colour);
}

void FilterTabWidget::RemoveMaskActionTriggered()
{
    if (GetStudy())
        GetStudy()->GetLayerContainer().RemoveCurrentMask();
}

void FilterTabWidget::currentRowChanged(int row)
{
    // Rows run one ahead of mask indices: row 3 selects mask 2, and row 0 passes -1.
    if (!m_settingStudy && GetStudy())
        GetStudy()->GetLayerContainer().SelectMask(row - 1);
}

void FilterTabWidget::BrushSizeComboBoxChangedSlot(int index)
{
    if (m_settingStudy || !GetStudy())
        return;
    static const float kSizes[9] = { 0.25f, 0.5f, 1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 10.0f, 20.0f };
    // Index 3 gives 2.0; an index outside the table, such as -1 for no selection, falls back to
    // the smallest size.
    GetStudy()->GetLayerContainer().SetBrushSize(index >= 0 && index < 9 ? kSizes[index] : 0.25f);
}

} // namespace Zelk::Components
