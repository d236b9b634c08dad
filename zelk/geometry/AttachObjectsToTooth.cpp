/*
 * Turns loose objects into attachments of one tooth. For each object a code is fetched, the object
 * is tied to the tooth and adopted by the scene, and its arrival is recorded; the finished set
 * then becomes a single undo step.
 */
#include "zelk/geometry/AttachObjectsToTooth.h"

#include "zelk/geometry/AttachmentsOnTeeth.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/Log.h"

#include <memory>

namespace Zelk::Geometry {

int AttachObjectsToTooth(Geometry& scene, GeometryObject& tooth, const std::vector<GeometryObject*>& objects)
{
    auto set = std::make_unique<History::HistorySet>();
    // Recorded before the loop adds to the tooth's attachment list, so undo finds the old list.
    set->AddCommand(new HistoryCommandGeometryObject(set.get(), HistoryCommandGeometryObject::Parameters, &tooth));
    int attached = 0;
    for (GeometryObject* object : objects) {
        if (!object)
            continue;
        // Asked anew for each object, because GetNextAttachmentCode looks at the scene's objects:
        // the one before must already be adopted, or both would get the same code.
        const int code = AttachmentsOnTeeth::GetNextAttachmentCode(scene, tooth);
        if (code == 0) {
            Utils::Log("AttachObjectsToTooth: tooth %d carries no more attachments", tooth.GetType());
            if (object->Release())
                delete object;
            continue;
        }
        object->SetAttachmentOf(static_cast<unsigned>(code), &tooth);
        object->GetObjectParameters().lowerJaw = tooth.GetObjectParameters().lowerJaw;
        object->CalculateLocalAxes();
        ItemsOf(scene).AdoptObject(object);
        set->AddCommand(new HistoryCommandAddedItem(set.get(), &scene, object, HistoryCommandAddedItem::Objects));
        tooth.GetObjectParameters().attachments.push_back(object);
        ++attached;
    }
    // Nothing was adopted, so the set is discarded and no empty undo step appears.
    if (attached == 0)
        return 0;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotificationsOf(scene).NotifyModified();
    NotificationsOf(scene).NotifyGeometryChanged();
    NotificationsOf(scene).NotifyComponentsChanged();
    NotificationsOf(scene).NotifyRepaint();
    return attached;
}

} // namespace Zelk::Geometry
