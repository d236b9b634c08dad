/*
 * Takes the paint of one note region off the scene's meshes, recording the faces in a history set
 * that ClearRegion makes an undo step of its own and that another caller of UnpaintRegion can
 * supply itself.
 */
#include "zelk/geometry/RegionPaint.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandFaceFlags.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"

#include <memory>

namespace Zelk::Geometry::RegionPaint {

bool UnpaintRegion(Geometry& scene, std::uint8_t region, History::HistorySet& set)
{
    bool unpainted = false;
    for (Moveable* item : ItemsOf(scene).GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object)
            continue;
        HistoryCommandFaceFlags* command = nullptr;
        RenderableFace* faces = object->GetFaces();
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            RenderableFace& face = faces[f];
            if (!(face.flags & RenderableFace::InRegion) || face.regionId != region)
                continue;
            // Made at the first matching face, so an object without paint of this region adds no
            // command.
            if (!command)
                command = new HistoryCommandFaceFlags(&set, &scene, object);
            command->AddFaceFlags(f);
            // Only the InRegion bit goes; the other flags stay. The bit, not the number, marks a
            // face as painted, since 0 is itself a valid region.
            face.flags = static_cast<std::uint8_t>(face.flags & ~RenderableFace::InRegion);
            face.regionId = 0;
        }
        if (command) {
            set.AddCommand(command);
            object->SetBuffersDirty(true);
            unpainted = true;
        }
    }
    return unpainted;
}

void ClearRegion(Geometry& scene, std::uint8_t region)
{
    if (!RecordsOf(scene).GetRegionNotes().count(region))
        return;
    auto set = std::make_unique<History::HistorySet>();
    // With no painted face the set is freed here, before the history or the notifications are
    // reached.
    if (!UnpaintRegion(scene, region, *set))
        return;
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotificationsOf(scene).NotifyModified();
    DisplayOf(scene).InvalidateObjects(true);
    NotificationsOf(scene).NotifyRepaint();
    NotificationsOf(scene).NotifyComponentsChanged();
}

} // namespace Zelk::Geometry::RegionPaint
