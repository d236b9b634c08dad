/*
 * Covers two ends of a gesture: recording the items a move will affect, and committing a brush
 * stroke over faces.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/Selection.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

namespace Zelk::Geometry {

namespace {

constexpr int kTemporaryGroup = -6;

} // namespace

// Call it before the items move, so the commands can take the old state. The key is matched
// against types and group ids alike: 12 selects an object of type 12, the objects in group 12 and
// the group whose own id is 12.
void Geometry::SaveMovingItemsForUndo(int key)
{
    auto* set = new History::HistorySet();
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        const int group = object->GetGroupId();
        if (group == kTemporaryGroup || object->GetType() == key || group == key)
            set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, object));
    }
    for (Moveable* group : m_groups) {
        const auto* geometryGroup = dynamic_cast<const GeometryGroup*>(group);
        // Groups that are not GeometryGroup have their id read through the scene helper.
        const int id = geometryGroup ? geometryGroup->GetId() : GetGroupOwnId(group);
        if (group->GetGroupId() == kTemporaryGroup || id == key || id == kTemporaryGroup)
            group->AddToHistory(set);
    }
    History::HistoryManager::Instance().AddHistorySet(set);
}

void Geometry::FinishFaceSelection()
{
    if (GetPickTool() != PickTool::BrushSelection)
        return;
    for (Moveable* item : m_objects) {
        // The buffers are marked before the repaint request, so that drawing finds them outdated.
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            object->SetBuffersDirty(true);
    }
    GetFaceSelection()->CommitStroke();
    NotifyRepaint();
    NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
