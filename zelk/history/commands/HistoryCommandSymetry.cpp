/*
 * Undoes and redoes changes to the settings and point lists of the symmetry tool. The kind number
 * encodes both the list and the action, which ListOfKind and SwapState extract by division and
 * remainder. Prepare and Finish bracket the swap with the scene's update counter, and Finish then
 * asks for a repaint.
 */
#include "zelk/history/commands/HistoryCommandSymetry.h"

#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/measurements/MeasurementScene.h"

#include <utility>

namespace Zelk::History::Measurements {

HistoryCommandSymetry::HistoryCommandSymetry(
    HistorySet* set, Zelk::Measurements::Symetry* symetry, const Zelk::Measurements::SymetryParameters* state)
    : HistoryCommand(set)
    , m_kind(0)
    , m_symetry(symetry)
    , m_index(-1)
{
    if (state)
        m_parameters = *state;
    else if (symetry)
        m_parameters = symetry->parameters;
}

HistoryCommandSymetry::HistoryCommandSymetry(HistorySet* set, int kind, Zelk::Measurements::Symetry* symetry,
    const Math::GeometryObjectPoint* point, int index)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_symetry(symetry)
    , m_index(index)
{
    if (point) {
        m_point = *point;
        return;
    }
    // ListOfKind reads m_kind and m_symetry, so it can be called only once the initializers have
    // set them. An index outside the list leaves m_point as default constructed.
    const std::vector<Math::GeometryObjectPoint>* list = ListOfKind();
    if (list && (kind == 3 || kind == 6 || kind == 9) && index >= 0 && index < static_cast<int>(list->size()))
        m_point = (*list)[static_cast<std::size_t>(index)];
}

std::vector<Math::GeometryObjectPoint>* HistoryCommandSymetry::ListOfKind() const
{
    if (!m_symetry || m_kind < 1 || m_kind > 9)
        return nullptr;
    // Three kinds in a row share a list. Kind 5 gives (5 - 1) / 3 = 1, the upper jaw, and in
    // SwapState (5 - 1) % 3 = 1, the last point leaves.
    switch ((m_kind - 1) / 3) {
    case 0:
        return &m_symetry->axisPoints;
    case 1:
        return &m_symetry->upperJawPoints;
    default:
        return &m_symetry->lowerJawPoints;
    }
}

void HistoryCommandSymetry::Prepare()
{
    if (m_symetry && m_symetry->scene)
        m_symetry->scene->GetHistoryUpdateCounter().Increment();
}

void HistoryCommandSymetry::SwapState()
{
    if (!m_symetry)
        return;
    if (m_kind == 0) {
        std::swap(m_symetry->parameters, m_parameters);
    } else if (std::vector<Math::GeometryObjectPoint>* list = ListOfKind()) {
        switch ((m_kind - 1) % 3) {
        case 0: // held: back at the end
            list->push_back(m_point);
            ++m_kind;
            break;
        case 1: // the list's last point leaves
            // With nothing to take out, the kind stays as it is, so a later swap does not append a
            // point that was never removed.
            if (list->empty())
                return;
            m_point = list->back();
            list->pop_back();
            --m_kind;
            break;
        default: // a moved point
            if (m_index < 0 || m_index >= static_cast<int>(list->size()))
                return;
            std::swap((*list)[static_cast<std::size_t>(m_index)], m_point);
            break;
        }
    } else {
        return;
    }
    // Reached only after a real exchange; the early returns above leave the shown result alone.
    m_symetry->resultShown = false;
}

void HistoryCommandSymetry::Finish()
{
    if (!m_symetry || !m_symetry->scene)
        return;
    m_symetry->scene->GetHistoryUpdateCounter().Decrement();
    m_symetry->scene->NotifyComponentsChanged();
    m_symetry->scene->NotifyRepaint();
}

} // namespace Zelk::History::Measurements
