/*
 * Swaps the live selection state with a stored one and sets or clears the Selected flag on the
 * faces the step changed. The two face lists are copied from the stored state at construction,
 * because that state is exchanged on every swap while the lists must stay the same. Finish then
 * invalidates the objects named in both lists and notifies the scene, if there is one.
 */
#include "zelk/geometry/HistoryCommandSelection.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneNotifications.h"

#include <utility>

namespace Zelk::History::Geometry {

using Zelk::Geometry::GeometryObject;
using Zelk::Geometry::RenderableFace;

HistoryCommandSelection::HistoryCommandSelection(HistorySet* set, Zelk::Geometry::Selection* selection)
    : HistoryCommand(set)
    , m_selection(selection)
    , m_stored(selection->GetState())
    , m_selected(m_stored.newlySelected)
    , m_deselected(m_stored.newlyDeselected)
{
}

void HistoryCommandSelection::ApplyFaces(const Zelk::Geometry::Selection::ChangeMap& changes, bool select)
{
    for (const auto& [object, faces] : changes) {
        // An object the scene has let go of since may be gone.
        if (!m_selection->IsInScene(object))
            continue;
        RenderableFace* records = object->GetFaces();
        const unsigned count = object->GetFaceCount();
        for (std::uint32_t f : faces) {
            // A face index can lie past the end if the object now has fewer faces; index 120 of
            // 120 faces is skipped.
            if (f >= count)
                continue;
            if (select)
                records[f].flags |= RenderableFace::Selected;
            else
                records[f].flags &= static_cast<std::uint8_t>(~RenderableFace::Selected);
        }
    }
}

void HistoryCommandSelection::SwapState()
{
    std::swap(m_stored, m_selection->GetState());
    // The first swap makes m_undone true, so faces the step selected are cleared and those it
    // deselected are set; the second swap does the reverse.
    m_undone = !m_undone;
    ApplyFaces(m_selected, !m_undone);
    ApplyFaces(m_deselected, m_undone);
}

void HistoryCommandSelection::Finish()
{
    std::vector<GeometryObject*> touched;
    for (const auto* changes : { &m_selected, &m_deselected })
        for (const auto& entry : *changes)
            touched.push_back(entry.first);
    m_selection->InvalidateObjects(touched, false);
    if (Zelk::Geometry::Geometry* scene = m_selection->GetScene())
        Zelk::Geometry::NotificationsOf(*scene).NotifyComponentsChanged();
}

} // namespace Zelk::History::Geometry
