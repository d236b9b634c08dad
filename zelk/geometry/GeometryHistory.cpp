/*
 * Records parameter changes for undo and sends the notifications that belong to them. Changes may
 * nest: BeginParameterChange counts the depth, and only the outermost one copies the parameters,
 * while EndParameterChange at depth zero adds the command and notifies once. Every Begin therefore
 * needs its End, or nothing later is recorded or announced.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <cmath>

namespace Zelk::Geometry {

void Geometry::AddParametersToHistory(History::HistorySet* set)
{
    // Must be created before the parameters change. With a set it becomes part of that step;
    // without one it goes to the manager as a step of its own.
    auto* command = new HistoryCommandGeometry(set, HistoryCommandGeometry::Parameters, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
}

bool Geometry::ChangeParameterWithin(float& field, float value, History::HistorySet* set)
{
    // A difference of exactly the tolerance still counts as no change: nothing is recorded and the
    // field keeps its old value.
    if (std::fabs(field - value) <= GeometryParameters::kPlacementTolerance)
        return false;
    AddParametersToHistory(set);
    field = value;
    return true;
}

void Geometry::BeginParameterChange(History::HistorySet* set, unsigned rule)
{
    const bool records = (rule & (kUndo | kUndoWithin)) != 0;
    if (m_change.depth++ > 0) {
        // An inner change joins the outer one, which records and notifies.
        m_change.recorded = m_change.recorded || records;
        // The set and the other rule bits of an inner change are ignored; those of the outermost
        // one hold.
        m_change.marks |= rule & kNotifyAll;
        return;
    }
    m_change.before = m_parameters;
    m_change.set = set;
    m_change.recorded = false;
    m_change.recordedAtOpening = false;
    m_change.callerNotifies = (rule & kCallerNotifies) != 0;
    m_change.intoSetOnly = (rule & kIntoSetOnly) != 0;
    m_change.marks = rule & kNotifyAll;
    if (records) {
        AddParametersToHistory(GetParameterChangeSet());
        m_change.recordedAtOpening = true;
    }
}

History::HistorySet* Geometry::GetParameterChangeSet()
{
    if (!m_change.set) {
        m_change.own = std::make_unique<History::HistorySet>();
        m_change.set = m_change.own.get();
    }
    return m_change.set;
}

void Geometry::EndParameterChange()
{
    if (--m_change.depth > 0)
        return;
    // An inner change asked for recording after the outer one had opened without it. The current
    // values may be altered by now, so the command gets the copy taken at the opening.
    if (m_change.recorded && !m_change.recordedAtOpening) {
        History::HistorySet* set = GetParameterChangeSet();
        set->AddCommand(new HistoryCommandGeometry(set, HistoryCommandGeometry::Parameters, this, &m_change.before));
    }
    // Without a set of the caller's, the change's own: an undo step, or thrown away when the change
    // records into its set only.
    if (m_change.own && !m_change.own->IsEmpty() && !m_change.intoSetOnly)
        History::HistoryManager::Instance().AddHistorySet(m_change.own.release());
    m_change.own.reset();
    m_change.set = nullptr;
    m_change.before = GeometryParameters();
    // Read before the marks are cleared, and sent last: by then the bookkeeping is reset, so a
    // listener can open a new change.
    const unsigned marks = m_change.callerNotifies ? 0u : m_change.marks;
    m_change.marks = 0;
    NotifyParameterChange(marks);
}

bool Geometry::SetSetupStepState(const SetupStepState& state, History::HistorySet* set)
{
    const SetupStepState& now = m_setupStepState;
    if (now.translationStep == state.translationStep && now.rotationStep == state.rotationStep
        && now.sliderStep == state.sliderStep)
        return false;
    auto* command = new HistoryCommandGeometry(set, HistoryCommandGeometry::SetupStep, this);
    if (set)
        set->AddCommand(command);
    else
        History::HistoryManager::Instance().AddCommand(command);
    m_setupStepState = state;
    NotifyParameterChange(kNotifyModified | kNotifyGeometry | kNotifyComponents);
    return true;
}

void Geometry::NotifyParameterChange(unsigned rule)
{
    if (rule & kNotifyModified)
        NotifyModified();
    if (rule & kNotifyGeometry)
        NotifyGeometryChanged();
    if (rule & kNotifyComponents)
        NotifyComponentsChanged();
    if (rule & kNotifyRepaint)
        NotifyRepaint();
}

} // namespace Zelk::Geometry
