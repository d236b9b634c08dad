#pragma once

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/ParametersFill.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/HistorySet.h"

namespace SceneTest {

// Arranges fields of a scene's parameter block as the study reader fills them: no undo step, no
// notification, no rule.
template <class Edit> void EditParameters(Zelk::Geometry::Geometry& scene, Edit edit)
{
    Zelk::Geometry::ParametersFill fill(scene);
    edit(fill.Block());
}

// Stores fields through their setters as an operation that is no undo step does: what their rules
// record is thrown away; their notifications are sent.
template <class Store> void Unrecorded(Zelk::Geometry::SceneParameters& scene, Store store)
{
    Zelk::History::HistorySet discarded;
    Zelk::Geometry::ParameterChange change(scene, &discarded);
    store(scene);
}

// Stores fields through their setters as an operation that records and refreshes its whole change
// itself does: no undo step, no notification.
template <class Store> void Quietly(Zelk::Geometry::SceneParameters& scene, Store store)
{
    Zelk::Geometry::ParameterChange stored(scene, nullptr, Zelk::Geometry::kStoreOnly);
    store(scene);
}

// A fixture's current tool, stored as the study reader would: no undo step, no notification.
inline void ArrangePickTool(Zelk::Geometry::Geometry& scene, Zelk::Geometry::PickTool tool)
{
    EditParameters(scene, [tool](Zelk::Geometry::GeometryParameters& p) { p.pickTool = tool; });
}

// A fixture's selected implant, stored as the study reader would: no undo step, no notification,
// the index not checked against the list.
inline void ArrangeSelectedImplant(Zelk::Geometry::Geometry& scene, int index)
{
    EditParameters(scene, [index](Zelk::Geometry::GeometryParameters& p) { p.selectedImplant = index; });
}

} // namespace SceneTest
