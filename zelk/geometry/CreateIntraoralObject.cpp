/*
 * Takes the selected object through three stages: a hole filling job builds a new object from
 * three picked faces, the result gets its own parameters, type, colour and bounds, and only then
 * is it adopted by the scene, recorded for undo and announced. Both early returns come before the
 * adoption, so a null result leaves no new history entry behind.
 */
#include "zelk/geometry/CreateIntraoralObject.h"

#include "zelk/geometry/GeometryJobFillHoles.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/GetNextObjectColor.h"

#include <QCoreApplication>

#include <memory>
#include <string>

namespace Zelk::Geometry {

GeometryObject* CreateIntraoralObject(Geometry& scene, Utils::Progress* runner)
{
    // The job only reads its input.
    auto* source = const_cast<GeometryObject*>(ItemsOf(scene).GetSelectedGeometryObject());
    if (!source || source->GetIntraoralSetFaces().size() != 3)
        return nullptr;
    // A copy, so the three indices stay fixed whatever happens to the source's own list.
    const std::vector<unsigned> picks = source->GetIntraoralSetFaces();
    GeometryObject* result = nullptr;
    {
        GeometryJobFillHoles job(&scene);
        job.SetObject(source);
        job.SetPickedFaces(picks[0], picks[1], picks[2]);
        job.Run(runner, QCoreApplication::translate("Geometry", "filling holes...").toStdWString());
        result = job.TakeResultObject();
    }
    if (!result)
        return nullptr;
    // This must come before the lines below: it brings in the source's rim points and colour,
    // which are then cleared and replaced.
    result->SetParameters(source->GetObjectParameters());
    result->GetObjectParameters().holeRimPoints.clear();
    result->SetType(static_cast<unsigned>(ItemsOf(scene).GetNewGeometryObjectType()));
    std::wstring colourName;
    result->GetObjectParameters().color.SetFromRGB(Utils::GetNextObjectColor(colourName));
    result->SetNameValue(colourName);
    result->CalculateBoundBoxLimits();
    result->CalculateLocalAxes();
    ItemsOf(scene).AdoptObject(result);
    auto set = std::make_unique<History::HistorySet>();
    // The command is given its set, so the set has to exist first; release() then gives up
    // ownership to the history manager.
    set->AddCommand(new HistoryCommandAddedItem(set.get(), &scene, result, HistoryCommandAddedItem::Objects));
    History::HistoryManager::Instance().AddHistorySet(set.release());
    ItemsOf(scene).SortGeometryObjectsByType();
    NotificationsOf(scene).NotifyRepaint();
    NotificationsOf(scene).NotifyComponentsChanged();
    return result;
}

} // namespace Zelk::Geometry
