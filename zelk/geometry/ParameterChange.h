#pragma once

#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/geometry/SceneParameters.h"

namespace Zelk::Geometry {

// One edit of several fields of the scene's parameter block, as one undo step and one notification.
// While it is open each setter compares and marks: the block as it was when the change opened is
// recorded once, at its end, if a field whose rule records changed (into set, or as an undo step of
// its own when set is null), and each notification a changed field's rule names is sent once.
// Changes nest: an inner one joins the outer one.
class ParameterChange {
public:
    explicit ParameterChange(SceneParameters& scene, History::HistorySet* set = nullptr)
        : m_scene(scene)
    {
        m_scene.BeginParameterChange(set);
    }
    // An operation's own rule, for what its fields' rules cannot say: an operation that is one undo
    // step whatever it changes (the tool starters), or one that also changes what lies outside the
    // block (measurements, planes, notes, objects) and names those notifications. When rule records,
    // the block is recorded as the change opens (so whatever is recorded into set later undoes
    // first), and rule's notifications are sent at its end with the fields'. With kCallerNotifies
    // the change sends nothing: the caller that gave set does. With kStoreOnly it stores the fields
    // of an operation that records and refreshes its whole change itself: what the fields' rules
    // record goes into set (nowhere when set is null) and nothing is sent.
    ParameterChange(SceneParameters& scene, History::HistorySet* set, unsigned rule)
        : m_scene(scene)
    {
        m_scene.BeginParameterChange(set, rule);
    }
    ~ParameterChange() { m_scene.EndParameterChange(); }
    ParameterChange(const ParameterChange&) = delete;
    ParameterChange& operator=(const ParameterChange&) = delete;

    // The change's undo step, for the commands that belong with it (made on first use).
    History::HistorySet* Set() { return m_scene.GetParameterChangeSet(); }

private:
    SceneParameters& m_scene;
};

} // namespace Zelk::Geometry
