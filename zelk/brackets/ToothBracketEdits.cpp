/*
 * Changes one bracket's settings in answer to user edits: clicked points, catalogue choice,
 * offsets, wire spacing and display flags. Setters that keep history hand the old settings to
 * AddSettingsToHistory before touching m_settings, so the step holds the state to return to. Where
 * the pose depends on the value they then call Recalculate, and the scene is told last. Clicked
 * points fill slots through counters kept in the settings, and the click that completes a set
 * derives the long axis.
 */
#include "zelk/brackets/ToothBracket.h"

#include "zelk/brackets/BracketCatalogue.h"
#include "zelk/brackets/BracketScene.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/Log.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Brackets {

namespace {

// How near the cursor a measurement point must be to be taken (view units).
constexpr float kMeasurementPointReach = 0.03f;

} // namespace

void ToothBracket::NotifyEdited() const
{
    if (!m_model)
        return;
    m_model->NotifyModified();
    m_model->NotifyRepaint();
    m_model->NotifyComponentsChanged();
}

// Leaves out NotifyModified, which NotifyEdited sends, so a display switch is not reported as a
// modification from here.
void ToothBracket::NotifyDisplayChanged() const
{
    if (!m_model)
        return;
    m_model->NotifyGeometryChanged();
    m_model->NotifyComponentsChanged();
}

// Without a tooth the settings stay changed and the pose stays as it was. The false asks for the
// full seating with both rockings, not the drop alone.
void ToothBracket::Recalculate(const ToothSurface* tooth)
{
    if (tooth)
        CalculatePosition(*tooth, false);
}

Math::Point ToothBracket::GetSortedReferencePoint(int index) const
{
    // A negative tooth index gives false here, just as the indices from 16 up do.
    return m_settings.GetOrderedReferencePoint(index, GetToothIndex() >= 0 && GetToothIndex() <= 15);
}

// The two slots take turns, so a third point replaces the first. No history is recorded here; that
// is the caller's part.
void ToothBracket::AddReferencePoint(const Math::GeometryObjectPoint& point)
{
    int& next = m_settings.nextReferencePoint;
    m_settings.SetReferencePoint(point, next);
    next = next == 0 ? 1 : 0;
}

// A null set records nothing here, while other setters pass their null on to AddSettingsToHistory.
// AddRoundPoint relies on that, having recorded its own step already.
void ToothBracket::AddMeasurementPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    if (set)
        AddSettingsToHistory(set);
    int& next = m_settings.nextMeasurementPoint;
    m_settings.SetMeasurementPoint(point, next);
    // Three points are taken in the order 0, 1, 2; the counter coming back to 0 tells that the
    // third has just been stored.
    if (IsIncisorOrCanine()) {
        next = (next + 1) % 3;
        if (next == 0)
            m_settings.ComputeLongAxisFromThreePoints();
        return;
    }
    // Mesial and distal edge first, then the two cusps.
    static constexpr int kNext[4] = { 2, 3, 1, 0 };
    const int previous = next;
    // Starting at 0, the slots fill in the order 0, 2, 1, 3. The mask keeps the table index within
    // 0 to 3.
    next = kNext[previous & 3];
    // Slot 3 is the last in that order, so storing it completes the four points the long axis is
    // computed from.
    if (previous == 3)
        m_settings.ComputeLongAxisFromFourPoints();
}

// Clicks gather in roundPoints and leave the live points alone until the round is full. Then the
// first two become reference points and the rest measurement points. True is returned for that
// completing click alone.
bool ToothBracket::AddRoundPoint(const Math::GeometryObjectPoint& point, History::HistorySet* set)
{
    BracketSettings& s = m_settings;
    const int length = GetRoundLength();
    // The last click re-seats the bracket: its undo places it again where it was.
    AddSettingsToHistory(set, s.roundTaken + 1 >= length ? History::kStateAndSeat : History::kState);
    // The cap keeps the write at index 5 or below, whatever the counter says.
    s.roundPoints[std::min<int>(s.roundTaken, 5)] = point;
    if (++s.roundTaken < length)
        return false;
    s.roundTaken = 0;
    for (int i = 0; i < 4; ++i) {
        s.referencePointSet[i] = false;
        s.measurementPointSet[i] = 0;
    }
    s.toothMeasured = 0;
    // Both counters must be 0 before the points are added again, because the two Add methods write
    // to the slot the counter names. A counter left at 1 would put the round's first reference
    // point into slot 1.
    s.nextReferencePoint = s.nextMeasurementPoint = 0;
    AddReferencePoint(s.roundPoints[0]);
    AddReferencePoint(s.roundPoints[1]);
    // In a round of six on a four-point tooth, clicks 2, 3, 4 and 5 land in measurement slots 0,
    // 2, 1 and 3.
    for (int i = 2; i < length; ++i)
        AddMeasurementPoint(s.roundPoints[i], nullptr);
    return true;
}

// Each point is taken to the view and its depth dropped, so the reach is measured across the view
// alone. The first index within reach wins even if a later one is nearer, and -1 means none was.
int ToothBracket::PickMeasurementPoint(float x, float y, const Math::Matrix& toothWorld, const Math::Matrix& view) const
{
    Utils::Log("Measurement point under %f %f", double(x), double(y));
    for (int i = 0; i < 4; ++i) {
        Math::Point p = m_settings.measurementPoints[i] * toothWorld * view;
        p.z = 0.0f;
        if (p.Distance(Math::Point(x, y, 0.0f)) < kMeasurementPointReach)
            return i;
    }
    return -1;
}

void ToothBracket::RecalculateLongAxis()
{
    if (IsToothMeasured())
        m_settings.ComputeLongAxisFromPositionPoints();
}

std::string ToothBracket::GetCatalogNr() const
{
    return BracketCatalogue::GetCatalogNumber(m_settings.library, m_settings.type, m_settings.tork);
}

std::string ToothBracket::GetCatalogNrAdditonalInfo() const
{
    return BracketCatalogue::GetAdditionalInfo(m_settings.library, m_settings.type, m_settings.tork);
}

float ToothBracket::GetDistanceToEdgeOfPack() const
{
    return BracketCatalogue::GetDistanceToEdge(m_settings.library, m_settings.type, m_settings.tork);
}

void ToothBracket::UpdateAvailableBrackets(int library)
{
    m_availableBrackets.clear();
    // The remainder test leaves out 7, 15, 23 and 31, so at most 28 numbers are listed. They come
    // out ascending, which the search in SetLibrary depends on.
    for (int number = 0; number < 32; ++number)
        if (number % 8 != 7 && BracketCatalogue::IsBracketAvailable(library, number, 0))
            m_availableBrackets.push_back(number);
}

// Without a set a step of its own is made. When notify is true the step goes to the history
// manager and must not be deleted here; otherwise an own step is deleted again, and a given one
// stays with the caller.
void ToothBracket::SetUsed(bool used, History::HistorySet* set, bool notify)
{
    History::HistorySet* step = set ? set : new History::HistorySet();
    AddSettingsToHistory(step);
    m_settings.use = used;
    if (notify) {
        History::HistoryManager::Instance().AddHistorySet(step);
        NotifyEdited();
    } else if (!set) {
        delete step;
    }
}

void ToothBracket::SetAccepted(bool accepted)
{
    AddSettingsToHistory(nullptr);
    BracketSettings& s = m_settings;
    s.SetAccepted(accepted);
    // Accepting hides the axes and withdrawing the acceptance shows them again. The two refinement
    // axes follow only in after-positioning mode.
    s.showXAxis = s.showYAxis = s.showZAxis = !accepted;
    if (IsAfterPositioningMode())
        s.showAfterPositioningAxis1 = s.showAfterPositioningAxis2 = !accepted;
    if (m_model) {
        m_model->NotifyGeometryChanged();
        m_model->NotifyComponentsChanged();
        m_model->NotifyModified();
    }
}

void ToothBracket::SetLibrary(int library, const ToothSurface* tooth, History::HistorySet* set)
{
    AddSettingsToHistory(set);
    ReleasePickMesh();
    BracketSettings& s = m_settings;
    s.SetLibraryNr(library);
    UpdateAvailableBrackets(library);
    if (!m_availableBrackets.empty()) {
        // The nearest offered number at or below the current one; the first when all lie above.
        int chosen = m_availableBrackets.front();
        // With 0, 2 and 5 offered and type 4, chosen goes 0, 2 and stays at 2. With 3 and 5
        // offered and type 1 it stays at the first, 3. An empty list leaves the type untouched.
        for (int number : m_availableBrackets)
            if (number <= s.type)
                chosen = number;
        s.type = chosen;
    }
    s.tork = 0;
    s.accept = 0;
    s.showXAxis = s.showYAxis = s.showZAxis = true;
    // With a set given, neither the seat nor the scene is brought up to date; the caller must do
    // it, as SeatMeasured does by placing the bracket afterwards.
    if (!set) {
        Recalculate(tooth);
        NotifyEdited();
    }
}

// Returns the library from before the call, so -1 tells that one has just been filled in. The last
// used library may itself be negative, which SeatMeasured checks for.
int ToothBracket::EnsureLibrary(History::HistorySet* set)
{
    const int old = m_settings.library;
    if (old != -1)
        return old;
    if (set)
        AddSettingsToHistory(set);
    m_settings.library = BracketSettings::GetLastUsedLibrary();
    m_settings.tork = 0;
    return old;
}

// Choosing another bracket withdraws the acceptance and shows the three axes, the same flags
// SetAccepted(false) leaves. The tork index goes back to 0 along with the new number.
void ToothBracket::SetBracketNr(int number, const ToothSurface* tooth)
{
    AddSettingsToHistory(nullptr);
    ReleasePickMesh();
    BracketSettings& s = m_settings;
    s.type = number;
    s.tork = 0;
    s.accept = 0;
    s.showXAxis = s.showYAxis = s.showZAxis = true;
    Recalculate(tooth);
    NotifyEdited();
}

void ToothBracket::SetTork(int torkIndex, const ToothSurface* tooth)
{
    AddSettingsToHistory(nullptr);
    ReleasePickMesh();
    BracketSettings& s = m_settings;
    s.tork = torkIndex;
    s.accept = 0;
    s.showXAxis = s.showYAxis = s.showZAxis = true;
    Recalculate(tooth);
    NotifyEdited();
}

// Recorded with kStateAndSeat, so the undo also puts the bracket back in its place, as for the
// last click of a round.
void ToothBracket::SetMesialDistalCenter(const ToothSurface* tooth, float value)
{
    AddSettingsToHistory(nullptr, History::kStateAndSeat);
    m_settings.SetMesialDistalCenter(value);
    Recalculate(tooth);
    NotifyEdited();
}

void ToothBracket::SetBracketOffset(const ToothSurface* tooth, float value)
{
    AddSettingsToHistory(nullptr, History::kStateAndSeat);
    m_settings.SetBracketOffset(value);
    Recalculate(tooth);
    NotifyEdited();
}

void ToothBracket::SetDistanceToPrevious(float distance, bool putOnWire)
{
    AddSettingsToHistory(nullptr);
    m_settings.distanceToPrevious = distance;
    if (putOnWire && m_model) {
        BracketScene* scene = m_model;
        // The wire pass comes before the collision check, so that the check works on the brackets
        // as the pass has left them.
        scene->PutOnWire(false, false, nullptr);
        if (scene->ChecksToothCollisions())
            scene->CalculateToothIndexCollisions(GetBracketNr());
    }
    NotifyDisplayChanged();
}

void ToothBracket::SetSlotPlay(float play, bool putOnWire)
{
    AddSettingsToHistory(nullptr);
    m_settings.slotPlay = play;
    if (putOnWire && m_model)
        m_model->PutOnWire(false, false, nullptr);
    NotifyDisplayChanged();
}

void ToothBracket::SetXAxisShown(bool shown)
{
    AddSettingsToHistory(nullptr);
    m_settings.showXAxis = shown;
    NotifyDisplayChanged();
}

void ToothBracket::SetYAxisShown(bool shown)
{
    AddSettingsToHistory(nullptr);
    m_settings.showYAxis = shown;
    NotifyDisplayChanged();
}

void ToothBracket::SetZAxisShown(bool shown)
{
    AddSettingsToHistory(nullptr);
    m_settings.showZAxis = shown;
    NotifyDisplayChanged();
}

void ToothBracket::SetAxialRingShown(bool shown)
{
    AddSettingsToHistory(nullptr);
    m_settings.SetShowAxialRing(shown);
    NotifyDisplayChanged();
}

void ToothBracket::SetCoronalRingShown(bool shown)
{
    AddSettingsToHistory(nullptr);
    m_settings.SetShowCoronalRing(shown);
    NotifyDisplayChanged();
}

// The section is a list of segments with two ends each. It counts as closed when the last
// segment's end is the first one's start, or the reverse, since the list may run either way. The
// comparison is exact, so ends that differ by rounding count as open.
bool ToothBracket::IsCrossSectionClosed() const
{
    if (m_section.empty())
        return false;
    return m_section.back().second == m_section.front().first || m_section.back().first == m_section.front().second;
}

} // namespace Zelk::Brackets
