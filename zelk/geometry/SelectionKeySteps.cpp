/*
 * Turns wheel and key input into scene edits: the wheel rotates the selected object or group, the
 * key moves the picked tooth along a list. A rotation is applied first, then finished, and only
 * then is the set-up change confirmed, which decides whether tooth collisions are calculated.
 */
#include "zelk/geometry/SelectionKeySteps.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace Zelk::Geometry {

namespace {

// Accepts null, so the result of a failed cast can be passed straight in.
bool IsPenetrationTooth(const GeometryObject* object)
{
    return object && GeometryObjectTypes::IsToothType(object->GetType()) && !object->IsAttachment();
}

} // namespace

void RotateSelectedByWheel(Geometry& scene, int handle, int steps)
{
    if (!scene.IsMouseEditingEnabled() || !scene.IsSelectedMoveableMovable())
        return;
    if (!scene.IsEditingAllowed() || scene.IsObjectMovementLocked()) {
        scene.NotifyRepaint();
        return;
    }
    const GeometryParameters& parameters = scene.GetParameters();
    const float step = static_cast<float>(steps) * 0.05f;
    if (parameters.selectionIsObject) {
        GeometryObject* object = scene.GetGeometryObjectOfType(parameters.selectedObjectType);
        if (!object)
            return;
        const int type = object->GetType();
        float angle = GeometryObjectTypes::IsUpperJawType(type) ? step : -step;
        // Jaw and type range each flip the sign. Two steps give 0.1 for an upper type within 5376
        // to 75519 and -0.1 outside it; for a lower type the signs are reversed.
        if (type < 5376 || type > 75519)
            angle = -angle;
        object->SetSelectedAxis(handle);
        object->RotateInLocalSpaceByAngle(angle, nullptr, object->IsAttachment());
        if (!object->IsAttachment())
            scene.DetectCollisionsOfObject(object);
        object->RotationFinished();
        // The order matters: the confirmation is asked only for a tooth that is no attachment.
        if (IsPenetrationTooth(object) && scene.ConfirmSetupChange())
            scene.CalculateToothCollisions(object);
    } else if (Moveable* group = scene.GetGeometryGroupByID(parameters.selectedGroupId)) {
        const int groupId = parameters.selectedGroupId;
        group->SetSelectedAxis(handle);
        group->SetDragging(true);
        auto set = std::make_unique<History::HistorySet>();
        group->RotateInLocalSpaceByAngle(step, set.get(), false);
        History::HistoryManager::Instance().AddHistorySet(set.release());
        if (group->IsTransforming()) {
            group->RotationFinished();
            // Asked once for the whole group; the answer then holds for every member.
            const bool confirmed = scene.ConfirmSetupChange();
            // The group's teeth end their turn with it.
            for (Moveable* item : scene.GetObjects()) {
                if (!item->IsInGroup() || item->GetGroupId() != groupId)
                    continue;
                if (item->IsTransforming())
                    item->RotationFinished();
                auto* object = dynamic_cast<GeometryObject*>(item);
                if (confirmed && IsPenetrationTooth(object))
                    scene.CalculateToothCollisions(object);
            }
        }
        scene.DetectCollisionsOfGroup(groupId);
    }
    scene.NotifyRepaint();
}

void TabKeyPressed(Geometry& scene)
{
    if (scene.GetWorkMode() != WorkMode::Brackets)
        return;
    const std::vector<int> walk = scene.PrepareBracketsTeethList();
    if (walk.empty())
        return;
    const auto at = std::find(walk.begin(), walk.end(), scene.GetParameters().pickedTooth);
    // The end test comes first because std::next must not be applied to end. With a walk of 3, 5,
    // 7, a picked 5 gives 7, while 7 or an unlisted 9 gives 3.
    const int next = at == walk.end() || std::next(at) == walk.end() ? walk.front() : *std::next(at);
    scene.SelectTooth(next);
}

} // namespace Zelk::Geometry
