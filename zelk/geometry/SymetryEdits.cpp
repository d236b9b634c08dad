/*
 * Edits the symmetry tool's point lists and switches and records how to undo each edit. The axis
 * list is filled first; once it holds three points, free mode sends further points to the list of
 * the active jaw. Point indices run through the axis points and then on through the active jaw's
 * points, which picking, grabbing and moving have to agree on. A drag is a grab, which records the
 * undo command, followed by moves, which record nothing. Commands that save a state are created
 * before that state changes, while those for an appended point follow the append.
 */
#include "zelk/geometry/SymetryEdits.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/history/commands/HistoryCommandSymetry.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/measurements/Symetry.h"
#include "zelk/utils/Log.h"

#include <memory>
#include <new>
#include <vector>

namespace Zelk::Geometry::SymetryEdits {

namespace {

using Command = History::Measurements::HistoryCommandSymetry;
using PointList = std::vector<Math::GeometryObjectPoint>;

// Undo kinds by list: appended, held, moved.
struct ListKinds {
    // The numbers are the kinds handed to HistoryCommandSymetry, so they must stay in step with
    // that class. The three lists use separate triples, which is how a command knows the list it
    // belongs to.
    int added;
    int held;
    int moved;
};
constexpr ListKinds kAxisKinds { 2, 1, 3 };
constexpr ListKinds kMaxillaKinds { 5, 4, 6 };
constexpr ListKinds kMandibleKinds { 8, 7, 9 };

// The edits of points end here, after their undo step has been handed over. The switches send
// their own notifications in SetParameter.
void NotifyEdited(Geometry& scene)
{
    scene.NotifyModified();
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

// Appends a copy; false, with the log line, when there is no memory for it.
bool Append(PointList& list, const Math::GeometryObjectPoint& point, const char* failure)
{
    // Running out of memory is reported as a failed pick, so the caller can return before it
    // records an addition that never happened.
    try {
        list.push_back(point);
    } catch (const std::bad_alloc&) {
        Utils::Log("%s", failure);
        return false;
    }
    return true;
}

// Takes every point of the list out, last first, each with a command that puts it back.
void RemoveAll(Measurements::Symetry& symetry, PointList& list, int heldKind, History::HistorySet* set)
{
    // The command is built before pop_back because it is given the address of the last point,
    // which is invalid afterwards. Undoing a set in reverse order then puts the points back first
    // to last.
    while (!list.empty()) {
        set->AddCommand(new Command(set, heldKind, &symetry, &list.back()));
        list.pop_back();
    }
}

template <class T> void SetParameter(Geometry& scene, T Measurements::SymetryParameters::*field, T value, bool resetPair)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    // Choosing the value already held must not leave an empty undo step or restart the picking.
    if (symetry.parameters.*field == value)
        return;
    auto set = std::make_unique<History::HistorySet>();
    // The settings are recorded before the field and the current pair change, so one command
    // covers both.
    set->AddCommand(new Command(set.get(), &symetry, nullptr));
    symetry.parameters.*field = value;
    if (resetPair)
        symetry.parameters.currentPair = 0;
    // Restarting the picking receives the same set, so what it records is undone together with the
    // switch. It has to run before the set is released.
    scene.StartSymmetryPoints(set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyGeometryChanged();
    scene.NotifyComponentsChanged();
}

} // namespace

bool AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    if (symetry.axisPoints.size() < 3) {
        if (!Append(symetry.axisPoints, point, "Symetry::AddPoint memory error(0)"))
            return false;
        // No set is needed for a single command. It follows the append, so a failed append leaves
        // no undo step.
        History::HistoryManager::Instance().AddCommand(new Command(nullptr, kAxisKinds.added, &symetry, nullptr));
    } else if (symetry.parameters.freeMode) {
        // The side of the plane is tested before a set exists, so a refused point leaves neither a
        // change nor a step.
        if (!symetry.AcceptsPairPoint(point))
            return false;
        const bool mandible = symetry.parameters.mandible;
        PointList& list = symetry.GetActivePoints();
        auto set = std::make_unique<History::HistorySet>();
        // This command keeps the settings with the old current pair, which changes below. If the
        // append fails, the set is dropped with it and nothing reaches the history.
        set->AddCommand(new Command(set.get(), &symetry, nullptr));
        if (!Append(list, point, mandible ? "Symetry::AddPoint memory error(2)" : "Symetry::AddPoint memory error(1)"))
            return false;
        set->AddCommand(
            new Command(set.get(), mandible ? kMandibleKinds.added : kMaxillaKinds.added, &symetry, nullptr));
        // Shows the pair the new point belongs to: the first and second points give pair 0, the
        // third and fourth pair 1.
        symetry.parameters.currentPair = static_cast<int>((list.size() - 1) / 2);
        History::HistoryManager::Instance().AddHistorySet(set.release());
    }
    NotifyEdited(scene);
    return true;
}

void AxisFromGrid(Geometry& scene)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    auto set = std::make_unique<History::HistorySet>();
    // The old axis goes first, as the standard points are appended and would otherwise land behind
    // it.
    RemoveAll(symetry, symetry.axisPoints, kAxisKinds.held, set.get());
    static const char* const kFailures[3] = { "Symetry::AxisFromGrid memory error(0)",
        "Symetry::AxisFromGrid memory error(1)", "Symetry::AxisFromGrid memory error(2)" };
    const Math::GeometryObjectPoint grid[3]
        = { { 0.0f, 0.0f, 0.0f }, { 0.0f, 10.0f, 0.0f }, { -10.0f, 0.0f, 0.0f } };
    for (int i = 0; i < 3; ++i) {
        if (!Append(symetry.axisPoints, grid[i], kFailures[i])) {
            // What was recorded so far still undoes the removals and additions made.
            History::HistoryManager::Instance().AddHistorySet(set.release());
            return;
        }
        set->AddCommand(new Command(set.get(), kAxisKinds.added, &symetry, nullptr));
    }
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyEdited(scene);
}

void NewAxis(Geometry& scene)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    auto set = std::make_unique<History::HistorySet>();
    // The three lists share one set, so a single undo restores the axis and both jaws.
    RemoveAll(symetry, symetry.axisPoints, kAxisKinds.held, set.get());
    RemoveAll(symetry, symetry.upperJawPoints, kMaxillaKinds.held, set.get());
    RemoveAll(symetry, symetry.lowerJawPoints, kMandibleKinds.held, set.get());
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyEdited(scene);
}

int PickPoint(Geometry& scene, float x, float y, const Math::Matrix& view)
{
    return scene.GetSymetry().FindPointAt(x, y, view);
}

int GrabPoint(Geometry& scene, float x, float y, const Math::Matrix& view)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    const int index = symetry.FindPointAt(x, y, view);
    // A press beside the points records nothing.
    if (index < 0)
        return index;
    const int axisCount = static_cast<int>(symetry.axisPoints.size());
    // Indices below the axis count mean axis points. With three axis points, index 4 is the active
    // jaw's point 1, since the command wants the position within its own list.
    const int kind = index < axisCount ? kAxisKinds.moved
                                       : (symetry.parameters.mandible ? kMandibleKinds.moved : kMaxillaKinds.moved);
    const int at = index < axisCount ? index : index - axisCount;
    History::HistoryManager::Instance().AddCommand(new Command(nullptr, kind, &symetry, nullptr, at));
    return index;
}

void MovePoint(Geometry& scene, int index, const Math::GeometryObjectPoint& point)
{
    Measurements::Symetry& symetry = scene.GetSymetry();
    const int axisCount = static_cast<int>(symetry.axisPoints.size());
    PointList* list = nullptr;
    int at = index;
    // The index is checked again because the lists may have changed since the pick. A pair point
    // can be moved in free mode alone, while axis points move in either mode.
    if (index >= 0 && index < axisCount) {
        list = &symetry.axisPoints;
    } else if (symetry.parameters.freeMode && index >= axisCount
        && index - axisCount < static_cast<int>(symetry.GetActivePoints().size())) {
        list = &symetry.GetActivePoints();
        at = index - axisCount;
    }
    if (!list)
        return;
    (*list)[static_cast<std::size_t>(at)] = point;
    NotifyEdited(scene);
}

void SetFreeMode(Geometry& scene, bool freeMode)
{
    SetParameter(scene, &Measurements::SymetryParameters::freeMode, freeMode, true);
}

void SetMaxilla(Geometry& scene, bool maxilla)
{
    // The stored flag names the other jaw, hence the negation.
    SetParameter(scene, &Measurements::SymetryParameters::mandible, !maxilla, true);
}

void SetShowAll(Geometry& scene, bool showAll)
{
    SetParameter(scene, &Measurements::SymetryParameters::showAll, showAll, false);
}

void SetCurrentPair(Geometry& scene, int pair)
{
    SetParameter(scene, &Measurements::SymetryParameters::currentPair, pair, false);
}

} // namespace Zelk::Geometry::SymetryEdits
