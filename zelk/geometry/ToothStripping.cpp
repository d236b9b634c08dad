/*
 * Changes gaps on the arch curves or the 3D arch and moves the teeth to match. An edit reads the
 * set-up frames of the bracketed teeth, alters the arch, reads the frames again and carries each
 * tooth by the difference, so the first reading must come before the change. Parameters, arch,
 * tooth matrices and soft tissue share one history set, after which the distances are measured
 * again and listeners notified. The picking half turns a point into a tooth and a kind, and the
 * value getter and setter use that kind to choose between contact distance and stripping.
 */
#include "zelk/geometry/ToothStripping.h"

#include "zelk/arches/ArchCurve.h"
#include "zelk/arches/GavartArch.h"
#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/ArchSetups.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/SoftTissueSimulation.h"
#include "zelk/geometry/ToothDistanceTable.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandGavartArch.h"
#include "zelk/math/ToothCodes.h"
#include "zelk/utils/Log.h"

#include <map>
#include <memory>

namespace Zelk::Geometry {

namespace {

// With steps of 0.1 this caps the spacing at about 50, so a search that never reaches its distance
// still ends.
constexpr int kMaximumRaises = 500;
constexpr float kSpacingStep = 0.1f;

// Gives null when the type maps to no tooth index; callers take null to mean that the tooth cannot
// be seated and pass over it.
const Brackets::ToothBracket* GetBracketOf(const Geometry& scene, const GeometryObject& object)
{
    const int index = Arches::ArchCurve::GetToothIdOfType(object.GetType());
    return index >= 0 ? scene.GetToothBracket(index) : nullptr;
}

// The set-up frame of every bracketed tooth on the arch curves (or the 3D arch) as they are now, by
// type code.
std::map<int, Math::Matrix> GetToothFrames(const Geometry& scene, bool on3DArch = false)
{
    // Keyed by type code so that a map read before a change and one read after it can be matched
    // tooth by tooth; a tooth without a bracket has no entry.
    std::map<int, Math::Matrix> frames;
    for (Moveable* item : scene.GetObjects()) {
        const auto* tooth = dynamic_cast<const GeometryObject*>(item);
        if (tooth && !tooth->IsAttachment() && GeometryObjectTypes::IsToothType(tooth->GetType())
            && GetBracketOf(scene, *tooth))
            frames[tooth->GetType()]
                = on3DArch ? GetToothFrameOn3DArch(scene, *tooth) : GetToothFrameOnArch(scene, *tooth);
    }
    return frames;
}

// The tooth's matrix carried from its old frame on the arch to its new one.
Math::Matrix MoveBetweenFrames(
    const Brackets::ToothBracket& bracket, const Math::Matrix& from, const Math::Matrix& to, const Math::Matrix& model)
{
    // Solves B(to) * result = B(from) * model, where B is the bracket matrix in a frame: the tooth
    // keeps its place relative to the bracket while the frame moves. With equal frames the model
    // matrix comes back, up to rounding.
    Math::Matrix result = bracket.GetBracketMatrix(to);
    // A bracket matrix without an inverse leaves the tooth where it stands.
    if (!result.Invert())
        return model;
    result.Multiply(bracket.GetBracketMatrix(from));
    result.Multiply(model);
    return result;
}

// Both maps must be read from the same kind of arch, otherwise the offset between the two arches
// would be added to every move. The set may be null on the unrecorded path.
void SeatTeeth(Geometry& scene, const std::map<int, Math::Matrix>& before, const std::map<int, Math::Matrix>& after,
    History::HistorySet* set)
{
    for (Moveable* item : scene.GetObjects()) {
        auto* tooth = dynamic_cast<GeometryObject*>(item);
        if (!tooth)
            continue;
        const auto from = before.find(tooth->GetType());
        const auto to = after.find(tooth->GetType());
        const Brackets::ToothBracket* bracket = GetBracketOf(scene, *tooth);
        // A tooth moves only with a frame in both maps and a bracket; without one of them there is
        // no difference to carry it by.
        if (from == before.end() || to == after.end() || !bracket)
            continue;
        tooth->SetCurrentMatrix(MoveBetweenFrames(*bracket, from->second, to->second, tooth->GetModelMatrix()), set);
        tooth->CalculateLocalAxes();
    }
}

// The 3D arch as it is now goes into the set; its tables come back on undo.
void RecordGavartArch(Geometry& scene, History::HistorySet* set)
{
    // Call this before altering the arch, as the command has to take the tables in their old
    // state.
    Arches::GavartArch& arch = scene.GetGavartArch();
    set->AddCommand(new History::Arches::HistoryCommandGavartArch(set, 0, &arch, &arch));
}

} // namespace

void SetToothStrippingOn3DArch(Geometry& scene, int toothType, int kind, int side, float value)
{
    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    // Any kind other than 2 leaves the arch as it is, so both readings agree and the teeth stay
    // put up to rounding.
    const std::map<int, Math::Matrix> before = GetToothFrames(scene, true);
    if (kind == 2) {
        RecordGavartArch(scene, set.get());
        scene.GetGavartArch().SetToothValue(toothType, side, value);
    }
    SeatTeeth(scene, before, GetToothFrames(scene, true), set.get());
    UpdateSoftTissueMovement(scene, GeometryObjectTypes::IsUpperJawType(toothType),
        GeometryObjectTypes::IsLowerJawType(toothType), set.get());
    // The release hands the set over to the history; nothing may be added to it here afterwards.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.UpdateToothDistances();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

void SetToothStrippingOnArch(
    Geometry& scene, int toothType, int kind, int side, float value, History::HistorySet* set, bool commit)
{
    // Without a set the same steps run unrecorded, and the soft tissue takes its own unrecorded
    // route below.
    if (set)
        scene.AddParametersToHistory(set);
    const std::map<int, Math::Matrix> before = GetToothFrames(scene);
    if (kind == 2) {
        const bool upperTooth = GeometryObjectTypes::IsUpperJawType(toothType);
        // A type outside the upper jaw falls to the lower curve. If the jaw has no curve, no value
        // is written and the teeth are seated on unchanged frames.
        Arches::ArchCurve* curve = upperTooth ? scene.GetUpperArchCurve() : scene.GetLowerArchCurve();
        if (curve)
            curve->SetToothValue(toothType, side, value, set);
    }
    SeatTeeth(scene, before, GetToothFrames(scene), set);
    const bool upper = GeometryObjectTypes::IsUpperJawType(toothType);
    const bool lower = GeometryObjectTypes::IsLowerJawType(toothType);
    if (set)
        UpdateSoftTissueMovement(scene, upper, lower, set);
    else
        UpdateSoftTissueMovementUnrecorded(scene, upper, lower);
    // Without commit the teeth have moved but the set stays with the caller, and the distances and
    // listeners are not updated.
    if (!commit)
        return;
    if (set)
        History::HistoryManager::Instance().AddHistorySet(set);
    scene.UpdateToothDistances();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

namespace {

// The minimum distance on the arch curves or, with on3DArch, on the 3D arch.
void SetMinimumToothDistance(Geometry& scene, int fromIndex, int toIndex, float minimum, bool on3DArch)
{
    GeometryObject* a = scene.GetToothObjectOrJaw(static_cast<unsigned>(fromIndex));
    GeometryObject* b = scene.GetToothObjectOrJaw(static_cast<unsigned>(toIndex));
    if (!a || !b) {
        Utils::Log("Stripping: from or to object not found");
        return;
    }
    // The lookup can answer with a jaw instead of a tooth, and a jaw has no gap to set.
    if (!GeometryObjectTypes::IsToothType(a->GetType()) || !GeometryObjectTypes::IsToothType(b->GetType())) {
        Utils::Log("Stripping: from or to object are not tooth");
        return;
    }
    // With the first index in 0 to 7 or 16 to 23 the second tooth gets the spacing, otherwise the
    // first: the pair 2, 3 changes 3, the pair 10, 9 changes 10.
    const bool towardsMidline = (fromIndex >= 0 && fromIndex <= 7) || (fromIndex >= 16 && fromIndex <= 23);
    const int changing = towardsMidline ? toIndex : fromIndex;
    const bool lower = GeometryObjectTypes::IsLowerJawType(b->GetType());
    Arches::ArchCurve* curve = lower ? scene.GetLowerArchCurve() : scene.GetUpperArchCurve();
    // Only the curve path needs a curve. Returning here, before the set exists, leaves nothing
    // changed or recorded.
    if (!curve && !on3DArch)
        return;
    Arches::GavartArch& arch = scene.GetGavartArch();
    // The 3D arch takes the type code without its low byte: 0x1500 becomes 21.
    const int changingKind = GetTypeOfToothIndex(static_cast<unsigned>(changing)) / 256;
    // The 3D arch records every raise; the curve's first record already brings it back on undo.
    const auto setSpacing = [&](float spacing, History::HistorySet* set, bool first) {
        if (!on3DArch) {
            curve->SetToothGap(changing, spacing, first ? set : nullptr);
            return;
        }
        RecordGavartArch(scene, set);
        arch.SetToothGap(changingKind, spacing);
    };
    const Brackets::ToothBracket* bracketA = GetBracketOf(scene, *a);
    const Brackets::ToothBracket* bracketB = GetBracketOf(scene, *b);

    auto set = std::make_unique<History::HistorySet>();
    scene.AddParametersToHistory(set.get());
    const std::map<int, Math::Matrix> before = GetToothFrames(scene, on3DArch);
    // The old gap is cleared first, so the result depends on the wanted distance alone and may end
    // up smaller than the gap that was there.
    float spacing = 0.0f;
    setSpacing(spacing, set.get(), true);
    std::map<int, Math::Matrix> after = GetToothFrames(scene, on3DArch);
    for (int raises = 0;;) {
        if (bracketA && bracketB && before.count(a->GetType()) && after.count(a->GetType())
            && before.count(b->GetType()) && after.count(b->GetType())) {
            // Each trial starts from the untouched model matrix and the first frames, so rounding
            // does not pile up over the raises.
            const Math::Matrix ma = MoveBetweenFrames(
                *bracketA, before.at(a->GetType()), after.at(a->GetType()), a->GetModelMatrix());
            const Math::Matrix mb = MoveBetweenFrames(
                *bracketB, before.at(b->GetType()), after.at(b->GetType()), b->GetModelMatrix());
            // The test is strict: a distance equal to the minimum gets one more raise. If each
            // step widened a closed contact by 0.1, a minimum of 0.25 would stop at a spacing of
            // 0.3.
            if (ComputeToothDistance(&scene, a, ma, b, mb).distance > minimum)
                break;
        }
        spacing += kSpacingStep;
        setSpacing(spacing, set.get(), false);
        // Read again after each raise, including the last, so the frames used for seating belong
        // to the gap the arch now holds.
        after = GetToothFrames(scene, on3DArch);
        if (++raises == kMaximumRaises)
            break;
    }
    SeatTeeth(scene, before, after, set.get());
    UpdateSoftTissueMovement(scene, !lower, lower, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.UpdateToothDistances();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace

void SetMinimumToothDistanceOnArch(Geometry& scene, int fromIndex, int toIndex, float minimum)
{
    SetMinimumToothDistance(scene, fromIndex, toIndex, minimum, false);
}

void SetMinimumToothDistanceOn3DArch(Geometry& scene, int fromIndex, int toIndex, float minimum)
{
    SetMinimumToothDistance(scene, fromIndex, toIndex, minimum, true);
}

// Looks the pair up by its first tooth, turns both types into indices and runs the search on the
// 3D arch if that is complete, else on the curves.
void SetMinimumDistance(Geometry& scene, int toothType, float minimum)
{
    const ToothDistanceTable& table = scene.GetParameters().toothDistances;
    for (const auto& [pair, index] : table.pairIndex) {
        (void)index;
        if (pair.first != toothType)
            continue;
        const int from = GetToothIndexOfType(static_cast<unsigned>(pair.first));
        const int to = GetToothIndexOfType(static_cast<unsigned>(pair.second));
        if (scene.GetGavartArch().IsComplete())
            SetMinimumToothDistanceOn3DArch(scene, from, to, minimum);
        else
            SetMinimumToothDistanceOnArch(scene, from, to, minimum);
        // Leaving at once also keeps the loop from walking on through the table after a call that
        // updates the tooth distances.
        return;
    }
}

bool AreToothDistancesShown(const Geometry& scene)
{
    const GeometryParameters& p = scene.GetParameters();
    return p.showCurves && (p.showCurvesInGlobalScope || scene.IsToolOn(SceneTool::ContourEditing));
}

ToothDistanceHit PickToothDistance(const Geometry& scene, float x, float y, const Math::Matrix& view)
{
    // Each miss returns this value, so callers can test for kind 0.
    ToothDistanceHit none { GeometryObjectTypes::GetNoneType(), 0 };
    if (!AreToothDistancesShown(scene))
        return none;
    const Geometry::ContextItem item = scene.PickContextItem(x, y, view);
    if (item.kind == 1)
        return { item.id, 1 };
    // The force-vector arch answers with the tooth's type code.
    if (item.kind == 2 && item.id > 31 && GeometryObjectTypes::IsToothType(item.id))
        return { item.id, 2 };
    // An arch answers with its tooth number, quadrant by quadrant (0 is tooth 11), or with the
    // whole arch, which is no tooth.
    if (item.kind == 2 && item.id >= 0 && item.id < 32) {
        // Number 9 gives quadrant 2 and tooth 22; number 31 gives quadrant 4 and tooth 48.
        const int quadrant = item.id / 8 + 1;
        const int fdi = quadrant * 10 + item.id % 8 + 1;
        return { Math::ToothTypeOfFdi(fdi), 2 };
    }
    return none;
}

float GetToothDistanceValue(const Geometry& scene, int toothType, int kind, int side)
{
    // The contact distance comes from the table whichever arch is in use; only stripping depends
    // on the arch.
    if (kind == 1)
        return scene.GetParameters().toothDistances.GetDistanceOfTooth(toothType);
    if (kind != 2)
        return 0.0f;
    // The arch the stripping is written to: the force-vector arch once it is complete.
    if (scene.GetGavartArch().IsComplete())
        return scene.GetGavartArch().GetToothValue(toothType, side);
    const Arches::ArchCurve* curve
        = GeometryObjectTypes::IsUpperJawType(toothType) ? scene.GetUpperArchCurve() : scene.GetLowerArchCurve();
    return curve ? curve->GetToothValue(toothType, side) : 0.0f;
}

int GetStrippingSide(int toothType, bool distal)
{
    // The two ranges are the second and fourth quadrants, where the sides swap: for 0x1500 distal
    // is side 1 and mesial side 2, while for a type outside both ranges distal is side 2 and
    // mesial side 1.
    const bool secondOrFourth
        = (toothType >= 0x1500 && toothType <= 0x1CFF) || (toothType >= 0x12900 && toothType <= 0x130FF);
    return secondOrFourth == distal ? 1 : 2;
}

void SetToothDistanceValue(Geometry& scene, int toothType, int kind, int side, float value)
{
    if (kind == 1) {
        if (!scene.GetParameters().toothDistances.IsEmpty())
            SetMinimumDistance(scene, toothType, value);
        return;
    }
    // Must choose the arch by the same test as GetToothDistanceValue, or a value written here
    // would not be the one read back.
    if (scene.GetGavartArch().IsComplete())
        SetToothStrippingOn3DArch(scene, toothType, kind, side, value);
    else
        SetToothStrippingOnArch(scene, toothType, kind, side, value, new History::HistorySet(), true);
}

} // namespace Zelk::Geometry
