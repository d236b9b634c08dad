// Objects, groups and stages entering the scene.
#include "zelk/geometry/GeometrySceneObjects.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

#include "zelk/geometry/GeometryGroup.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/HistoryCommandAddedItem.h"
#include "zelk/geometry/HistoryCommandGeometryObject.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/utils/GetNextObjectColor.h"

#include <QDebug>
#include <QObject>

#include <memory>
#include <new>

namespace Zelk::Geometry {

namespace {

// Builds an object with its type, name and matrix set but not yet listed in the scene, so the
// caller picks the list by adopting it. Null when the allocation fails.
GeometryObject* MakeObject(Geometry* scene, bool nerve, int type, const std::wstring& name, const Math::Matrix& matrix)
{
    auto* object = new (std::nothrow) GeometryObject(scene, nerve, scene);
    if (!object)
        return nullptr;
    object->SetType(static_cast<unsigned>(type));
    object->SetNameValue(name);
    object->SetMatrix(matrix);
    return object;
}

} // namespace

GeometryGroup* AddGeometryGroup(Geometry& scene)
{
    auto* group = new (std::nothrow) GeometryGroup(&scene);
    scene.AdoptGroup(group);
    return group;
}

GeometryObject* AddGeometryObject(Geometry& scene, int type, const std::wstring& name, const Math::Matrix& matrix)
{
    GeometryObject* object = MakeObject(&scene, false, type, name, matrix);
    scene.AdoptObject(object);
    return object;
}

GeometryObject* AddBackupGeometryObject(
    Geometry& scene, int type, const std::wstring& name, const Math::Matrix& matrix)
{
    GeometryObject* object = MakeObject(&scene, false, type, name, matrix);
    scene.AdoptRetainedObject(object);
    return object;
}

void AddGeometryObjectToHistory(GeometryObject* object, History::HistorySet* set)
{
    if (!object)
        return;
    if (!set) {
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandGeometryObject(nullptr, HistoryCommandGeometryObject::Parameters, object));
        return;
    }
    set->AddCommand(new HistoryCommandGeometryObject(set, HistoryCommandGeometryObject::Parameters, object));
}

GeometryObject* AddNerve(Geometry& scene, const std::wstring& name)
{
    const GeometryParameters& p = scene.GetParameters();
    // The inverse of the global matrix cancels the scene's own transformation, so the nerve's
    // coordinates are world ones; if it cannot be inverted, the global matrix itself is used.
    Math::Matrix inverse = p.globalMatrix;
    if (!inverse.Invert())
        inverse = p.globalMatrix;
    // Asked for once and kept: the same code marks the object, the selection and the tool below.
    const int type = scene.GetNewGeometryObjectType();
    GeometryObject* nerve = MakeObject(&scene, true, type, name, inverse);
    if (!nerve)
        return nullptr;
    std::wstring colourName;
    nerve->GetObjectParameters().color.SetFromRGB(Utils::GetNextObjectColor(colourName));
    // Adopted before the command below, which records an item already listed in the scene.
    scene.AdoptObject(nerve);

    // One undo step: the nerve, selected, with its points tool.
    ParameterChange change(scene, nullptr, kWorkingState);
    // change lives to the end of the function, so the command and the setters after it share its
    // set.
    change.Set()->AddCommand(
        new HistoryCommandAddedItem(change.Set(), &scene, nerve, HistoryCommandAddedItem::Objects));
    scene.SetSelectionIsObject(true);
    scene.SetSelectedObjectType(type);
    scene.SetToolObjectType(type);
    // Points and polygons left by an earlier tool are emptied before the nerve tool takes over.
    scene.SetCoordinateSystemPoints({});
    scene.SetCuttingPolygon({});
    scene.SetPlanePoints({});
    scene.SwitchPickTool(PickTool::NerveObjectPoints);
    return nerve;
}

void AddNewIntermediateMatrix(Geometry& scene)
{
    auto set = std::make_unique<History::HistorySet>();
    // The id returned is the key under which each tooth's matrix is stored below, so the stage
    // must exist first.
    const std::uint32_t id = scene.AddNamedMatrix(QObject::tr("Intermediate").toStdWString(), set.get());
    qDebug() << "New intermediate stage id:" << id;
    for (Moveable* item : scene.GetObjects()) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Attachments are passed over, so the stage holds a matrix for the teeth alone.
        if (object && GeometryObjectTypes::IsToothType(object->GetType()) && !object->IsAttachment())
            scene.SetOwnerMatrix(object, id, object->GetModelMatrix(), set.get());
    }
    // The step is complete and in the history before the observers are told, so they find the new
    // stage and its undo step together.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    scene.NotifyGeometryChanged();
    scene.NotifyRepaint();
    scene.NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
