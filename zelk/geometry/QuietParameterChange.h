#pragma once

#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistorySet.h"

namespace Zelk::Geometry {

// The fields an operation stores on its way, when the operation records and refreshes its whole
// change itself: what the fields' rules record goes into the operation's set (thrown away when
// there is none: the operation is no undo step, or an undo step of its own with OwnStep), and
// nothing is sent.
class QuietParameterChange {
public:
    struct OwnStep {};

    explicit QuietParameterChange(SceneParameters& scene, History::HistorySet* set = nullptr)
        : m_change(scene, set ? set : &m_discarded, kCallerNotifies)
    {
    }
    QuietParameterChange(SceneParameters& scene, OwnStep) : m_change(scene, nullptr, kCallerNotifies) { }
    QuietParameterChange(const QuietParameterChange&) = delete;
    QuietParameterChange& operator=(const QuietParameterChange&) = delete;

private:
    History::HistorySet m_discarded;
    ParameterChange m_change;
};

} // namespace Zelk::Geometry
