// The undoable changes of the volume's view state: value windows, sections, the panoramic curve and
// cross-section settings, and the orientation swaps of the whole volume.
#include "zelk/layers/LayerContainer.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/history/CommandsSet.h"
#include "zelk/history/HistoryCommand.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

// A stored distance of 0 would stall the walk along the curve and divide the grid by zero.
constexpr float kMinSlicesDistance = 0.1f;
// Applied when a distance is set; GridStep enforces only the lower bound on reading.
constexpr float kMaxSlicesDistance = 8.0f;

// Older states may hold any distance; the grid arithmetic never divides by less than the minimum.
float GridStep(float distance) { return distance >= kMinSlicesDistance ? distance : kMinSlicesDistance; }

} // namespace

LayerContainer::CommandFactory LayerContainer::s_commandFactory = nullptr;

// Makes one undo command and files it in the given set, or straight in the history manager when
// there is none. The setters here call it before they write, so the command is created while the
// old values are still in place. Returns 0 when nothing was recorded; the callers make their
// change either way.
std::uint32_t LayerContainer::RecordCommand(History::Kind kind, History::HistorySet* set)
{
    if (!s_commandFactory) {
        Utils::Log("LayerContainer: no undo commands for the volume, change not recorded");
        return 0;
    }
    // Only a state command is handed the view state; the orientation swaps are told apart by their
    // kind alone.
    History::HistoryCommand* command = s_commandFactory(set, kind, this, kind == History::kState ? &viewState : nullptr);
    if (!command)
        return 0;
    // Read before the hand-over, so the pointer is not used once the set or the manager has it.
    const std::uint32_t id = std::uint32_t(command->GetID());
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    return id;
}

// Returns a reference into the live view state, so a command must be recorded before writing
// through it. The panoramic sections are indexed by jaw; slot 2 is the section not tied to a jaw.
LayerSection& LayerContainer::GetChosenSection(bool usePanoramicSection)
{
    return viewState.sections[usePanoramicSection ? viewState.panoramicCurves.GetCurrentJaw() : 2];
}

// The window ends are stored with an offset of 0x8000 and the settings take them signed: 33768 is
// written as 1000, 0 as -32768.
void LayerContainer::WriteValueRangesToSettings() const
{
    ApplicationSettings::ApplicationSettings::Instance().SetValueRanges(int(viewState.imageRange[0]) - 0x8000,
        int(viewState.imageRange[1]) - 0x8000, int(viewState.volumeRange[0]) - 0x8000,
        int(viewState.volumeRange[1]) - 0x8000);
}

void LayerContainer::SetImageRange(std::uint16_t start, std::uint16_t end)
{
    // While the newest undo set still holds the command of the previous window change, no further
    // one is made, so a drag through many values leaves a single command, made before its first
    // step.
    if ((start != viewState.imageRange[0] || end != viewState.imageRange[1])
        && !History::HistoryManager::Instance().LastUndoSetHasID(int(m_lastImageRangeCommand)))
        m_lastImageRangeCommand = RecordCommand(History::kState, nullptr);
    viewState.imageRange[0] = start;
    viewState.imageRange[1] = end;
    WriteValueRangesToSettings();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    NotifyVolumeModified();
}

void LayerContainer::SetVolumeRange(std::uint16_t start, std::uint16_t end)
{
    if ((start != viewState.volumeRange[0] || end != viewState.volumeRange[1])
        && !History::HistoryManager::Instance().LastUndoSetHasID(int(m_lastVolumeRangeCommand)))
        m_lastVolumeRangeCommand = RecordCommand(History::kState, nullptr);
    viewState.volumeRange[0] = start;
    viewState.volumeRange[1] = end;
    WriteValueRangesToSettings();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    NotifyView3DChanged();
    NotifyVolumeModified();
}

// Moves the window with its width kept, stopping at either end of the 16-bit range. 100 to 500
// shifted by -300 becomes 0 to 400; 65000 to 65400 shifted by 300 would end at 65700 and is pulled
// back by 165, to 65135 and 65535.
void LayerContainer::ShiftImageRange(int widthDelta, int offset)
{
    const int start = viewState.imageRange[0], end = viewState.imageRange[1];
    int newStart = 0, newEnd = 0;
    if (start + offset >= 0) {
        newStart = start + offset;
        newEnd = end + offset;
    } else {
        newStart = 0;
        newEnd = end - start;
    }
    if (newEnd > 0xFFFF) {
        newStart -= newEnd - 0xFFFF;
        newEnd = 0xFFFF;
    }
    newEnd = std::clamp(newEnd + widthDelta, newStart + 1, newStart + 0xFFFF);
    // Zero is RecordCommand's answer for no command; dropping the old id keeps the shift from
    // being looked up under an earlier window change.
    m_lastImageRangeCommand = 0;
    SetImageRange(std::uint16_t(newStart), std::uint16_t(newEnd));
}

// The set's observers are updated only once the new rotation is in place. Without a set this
// method notifies nobody itself.
void LayerContainer::SetSection(const Math::Vector& angles, History::HistorySet* set, bool usePanoramicSection)
{
    RecordCommand(History::kState, set);
    GetChosenSection(usePanoramicSection).SetRotation(angles);
    if (set) {
        set->UpdateObserver0();
        set->UpdateObserver1();
    }
}

void LayerContainer::SetSectionCenter(const Math::Point& p, History::HistorySet* set, bool usePanoramicSection)
{
    RecordCommand(History::kState, set);
    GetChosenSection(usePanoramicSection).center = p;
    if (set) {
        set->UpdateObserver0();
        set->UpdateObserver1();
    }
}

void LayerContainer::SetSectionThickness(const Math::Vector& t, bool usePanoramicSection)
{
    RecordCommand(History::kState, nullptr);
    NotifyComponentsChanged();
    GetChosenSection(usePanoramicSection).SetThickness(t);
    NotifyVolumeViewsChanged();
}

// Without a set the section is reset with no undo command.
void LayerContainer::ResetSection(History::HistorySet* set, bool usePanoramicSection)
{
    if (set)
        RecordCommand(History::kState, set);
    GetChosenSection(usePanoramicSection).Reset();
}

// Switching the curve off also deselects the teeth of both jaws, under the same command as the
// flag.
void LayerContainer::SetPanoramicCurveEnabled(bool on)
{
    History::CommandsSet scope(true);
    RecordCommand(History::kState, &scope);
    PanoramicCurves& curves = viewState.panoramicCurves;
    curves.enabled = on;
    if (!on) {
        for (int jaw = 0; jaw < 2; ++jaw)
            for (PanoramicCurves::ToothPositionOnCurve& tooth : curves.GetCurve(jaw).toothPositions)
                tooth.selected = false;
    }
    scope.UpdateObserver0();
    scope.UpdateObserver1();
}

void LayerContainer::RemovePanoramicPoint(unsigned index)
{
    std::vector<Math::Point>& points = viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    // Checked before recording, so a bad index leaves no undo step without a change.
    if (index >= points.size())
        return;
    RecordCommand(History::kState, nullptr);
    points.erase(points.begin() + index);
    // The curve has changed, so the position returns to the middle of the new grid: length 40 at
    // spacing 1 gives a last index of 39 and position 19. Length 0 gives -1, and -1 / 2 truncates
    // to 0.
    const int last = int(GetPanoramicCurveLength() / GridStep(viewState.slicesDistance) - 1.0f);
    viewState.slicesPosition = last / 2;
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

void LayerContainer::MoveToothPosition(int toothNumber, const Math::Point& p)
{
    RecordCommand(History::kState, nullptr);
    viewState.panoramicCurves.MoveTooth(toothNumber, p);
    NotifyVolumeViewsChanged();
}

void LayerContainer::SelectTooth(int toothNumber, bool toggle, History::HistorySet* set)
{
    RecordCommand(History::kState, set);
    viewState.panoramicCurves.SelectTooth(toothNumber, toggle);
    if (set) {
        set->UpdateObserver0();
        set->UpdateObserver1();
    }
}

void LayerContainer::SetSlicesDistance(float distance)
{
    RecordCommand(History::kState, nullptr);
    // NaN needs its own test because the comparisons in std::clamp would let it through. 0.02
    // becomes 0.1 and 20 becomes 8.
    viewState.slicesDistance
        = std::isnan(distance) ? kMinSlicesDistance : std::clamp(distance, kMinSlicesDistance, kMaxSlicesDistance);
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
}

void LayerContainer::SetPanoramicThickness(float thickness)
{
    RecordCommand(History::kState, nullptr);
    viewState.panoramicThickness = thickness;
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
}

void LayerContainer::SetSlicesThickness(float thickness)
{
    RecordCommand(History::kState, nullptr);
    viewState.slicesThickness = thickness;
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
}

// Unlike the section setters, this one leaves all notification to the caller when a set is given.
void LayerContainer::SetSlicesPaneSize(float size, History::HistorySet* set)
{
    RecordCommand(History::kState, set);
    viewState.slicesPaneSize = size;
    if (!set) {
        NotifyComponentsChanged();
        NotifyVolumeViewsChanged();
    }
}

void LayerContainer::SetSlicesGrid(int mode, int columns, int rows)
{
    History::CommandsSet scope(true);
    RecordCommand(History::kState, &scope);
    viewState.slicesGridMode = mode;
    // -1 keeps the current count, for columns and rows alike.
    if (columns != -1)
        viewState.slicesColumns = columns;
    if (rows != -1)
        viewState.slicesRows = rows;
    scope.UpdateObserver1();
    scope.UpdateObserver0();
}

std::uint32_t LayerContainer::SetSlicesPosition(int position)
{
    // Slices run from 0 to last: length 30 at spacing 2 gives 14, so a request for 20 ends at 14.
    // The outer max keeps last at 0 for a curve shorter than two steps.
    const int last = std::max(int(GetPanoramicCurveLength() / GridStep(viewState.slicesDistance) - 1.0f), 0);
    const int value = std::min(std::max(position, 0), last);
    if (value == viewState.slicesPosition)
        return 0;
    std::uint32_t id = 0;
    {
        // The block ends the set's life before the position is written and the views are told;
        // only the id outlives it.
        History::CommandsSet scope(true);
        id = RecordCommand(History::kState, &scope);
    }
    viewState.slicesPosition = value;
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
    return id;
}

std::uint32_t LayerContainer::SetSlicesImplantOffset(int offset)
{
    if (offset == viewState.slicesImplantOffset)
        return 0;
    const std::uint32_t id = RecordCommand(History::kState, nullptr);
    viewState.slicesImplantOffset = offset;
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
    return id;
}

// Records even when the angle is unchanged, unlike the position and the implant offset, and stores
// the angle without wrapping it.
std::uint32_t LayerContainer::SetSlicesRotation(int degrees)
{
    const std::uint32_t id = RecordCommand(History::kState, nullptr);
    viewState.slicesRotation = degrees;
    NotifyVolumeViewsChanged();
    NotifyComponentsChanged();
    return id;
}

// Like the other two swaps, returns true even when no undo command could be made.
bool LayerContainer::SwapFrontWithBackLayers()
{
    RecordCommand(History::kRowsMirrored, nullptr);
    MirrorRows();
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    NotifyView3DChanged();
    return true;
}

bool LayerContainer::SwapRightLeftDICOMPixels()
{
    RecordCommand(History::kColumnsMirrored, nullptr);
    MirrorColumns();
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    NotifyView3DChanged();
    return true;
}

bool LayerContainer::SwapTopWithBottomLayers()
{
    RecordCommand(History::kLayersReversed, nullptr);
    ReverseLayers();
    NotifyVolumeModified();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    NotifyView3DChanged();
    return true;
}

} // namespace Zelk::Layers
