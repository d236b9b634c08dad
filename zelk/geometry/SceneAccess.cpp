#include "zelk/geometry/SceneAccess.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/math/BoundingBox.h"

namespace Zelk::Geometry::Scene {

const std::vector<Moveable*>& GetObjects(const Geometry& scene)
{
    return scene.GetObjects();
}

const std::vector<Moveable*>& GetGroups(const Geometry& scene)
{
    return scene.GetGroups();
}

const std::vector<Moveable*>& GetImplants(const Geometry& scene)
{
    return scene.GetImplants();
}

std::vector<Moveable*> GetGroupMembers(const Geometry& scene, int groupId)
{
    return scene.GetGroupMembers(groupId);
}

GeometryObject* GetGeometryObjectOfType(Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

const GeometryObject* GetGeometryObjectOfType(const Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

GeometryObject* GetToothObjectOrJaw(const Geometry& scene, unsigned toothIndex)
{
    return scene.GetToothObjectOrJaw(toothIndex);
}

Moveable* GetGeometryGroupByID(const Geometry& scene, int id)
{
    return scene.GetGeometryGroupByID(id);
}

const GeometryObject* GetSelectedGeometryObject(const Geometry& scene)
{
    return scene.GetSelectedGeometryObject();
}

const GeometryObjectBracket* GetToothBracketOfType(const Geometry& scene, int type)
{
    return scene.GetToothBracketOfType(type);
}

SceneImplant* GetSceneImplant(const Geometry& scene, int index)
{
    return scene.GetSceneImplant(index);
}

int GetNewGeometryObjectType(const Geometry& scene)
{
    return scene.GetNewGeometryObjectType();
}

bool HasSeparateTeeth(const Geometry& scene)
{
    return scene.HasSeparateTeeth();
}

bool AreCurvesDrawn(const Geometry& scene)
{
    return scene.AreCurvesDrawn();
}

void AdoptObject(Geometry& scene, GeometryObject* object)
{
    scene.AdoptObject(object);
}

void AddObject(Geometry& scene, Moveable* object, ItemRelease release)
{
    scene.AddObject(object, release);
}

void AddGroup(Geometry& scene, Moveable* group, ItemRelease release)
{
    scene.AddGroup(group, release);
}

void MoveObjectBefore(Geometry& scene, Moveable* object, Moveable* before)
{
    scene.MoveObjectBefore(object, before);
}

ItemRelease RemoveItem(Geometry& scene, Moveable* item)
{
    return scene.RemoveItem(item);
}

ItemRelease TakeOutItem(Geometry& scene, Moveable* item, int list)
{
    return scene.TakeOutItem(item, list);
}

void RestoreRemovedItem(Geometry& scene, Moveable* item, int list, ItemRelease release)
{
    scene.RestoreRemovedItem(item, list, release);
}

bool ReplaceListedObject(Geometry& scene, GeometryObject* listed, GeometryObject* replacement)
{
    return scene.ReplaceListedObject(listed, replacement);
}

bool SwapCutHalf(Geometry& scene, GeometryObject* listed)
{
    return scene.SwapCutHalf(listed);
}

void SetObjectListChanged(Geometry& scene, bool value)
{
    scene.SetObjectListChanged(value);
}

void SortGeometryObjectsByType(Geometry& scene)
{
    scene.SortGeometryObjectsByType();
}

void RestoreUncutObjects(Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.RestoreUncutObjects(set, withUndo);
}

const GeometryParameters& GetParameters(const Geometry& scene)
{
    return scene.GetParameters();
}

SetupStepState& GetSetupStepState(Geometry& scene)
{
    return scene.GetSetupStepState();
}

const SetupStepState& GetSetupStepState(const Geometry& scene)
{
    return scene.GetSetupStepState();
}

void AddParametersToHistory(Geometry& scene, History::HistorySet* set)
{
    scene.AddParametersToHistory(set);
}

void ExchangeParameters(Geometry& scene, GeometryParameters& other)
{
    scene.ExchangeParameters(other);
}

void SetPlanePoints(Geometry& scene, std::vector<Math::Point> value)
{
    scene.SetPlanePoints(std::move(value));
}

SceneTreatmentState& GetTreatmentState(const Geometry& scene)
{
    return scene.GetTreatmentState();
}

int GetModelState(const Geometry& scene)
{
    return scene.GetModelState();
}

void SetContourStep(Geometry& scene, unsigned step, History::HistorySet* set)
{
    scene.SetContourStep(step, set);
}

void SetSetupDistances(Geometry& scene, SetupDistances value)
{
    scene.SetSetupDistances(std::move(value));
}

void StoreXRayIndex(Geometry& scene, int value)
{
    scene.StoreXRayIndex(value);
}

void SetXRayIndex(Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set)
{
    scene.SetXRayIndex(index, addToHistory, reload, set);
}

void SetSelectedImplant(Geometry& scene, int index, History::HistorySet* set)
{
    scene.SetSelectedImplant(index, set);
}

void SetArticulatorRotateAround(Geometry& scene, int condyle, History::HistorySet* set, bool addToHistory)
{
    scene.SetArticulatorRotateAround(condyle, set, addToHistory);
}

void SetAllObjectsColor(Geometry& scene, const Math::Color& colour, History::HistorySet* set)
{
    scene.SetAllObjectsColor(colour, set);
}

void InvalidateObjects(Geometry& scene, bool geometry)
{
    scene.InvalidateObjects(geometry);
}

Math::Matrix GetGlobalMatrix(const Geometry& scene)
{
    return scene.GetGlobalMatrix();
}

Math::Matrix GetGeometryObjectMatrix(const Geometry& scene, int code)
{
    return scene.GetGeometryObjectMatrix(code);
}

Math::Matrix GetGeometryObjectMatrixAndVisibility(const Geometry& scene, int code, bool& visible)
{
    return scene.GetGeometryObjectMatrixAndVisibility(code, visible);
}

Math::Matrix GetMandibleGingivaRotation(const Geometry& scene)
{
    return scene.GetMandibleGingivaRotation();
}

Math::Matrix GetMoveableWorldMatrix(const Geometry& scene, const Moveable* item)
{
    return scene.GetMoveableWorldMatrix(item);
}

Math::BoundingBox GetSceneBoundingBox(const Geometry& scene)
{
    return scene.GetSceneBoundingBox();
}

void NotifyGeometryChanged(Geometry& scene)
{
    scene.NotifyGeometryChanged();
}

void NotifyComponentsChanged(Geometry& scene)
{
    scene.NotifyComponentsChanged();
}

void NotifyRepaint(Geometry& scene)
{
    scene.NotifyRepaint();
}

void NotifyModified(Geometry& scene)
{
    scene.NotifyModified();
}

void NotifyPicturesChanged(Geometry& scene)
{
    scene.NotifyPicturesChanged();
}

const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry& scene)
{
    return scene.GetInternalImages();
}

const std::vector<Measurements::Analyse*>& GetAnalyses(const Geometry& scene)
{
    return scene.GetAnalyses();
}

std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(Geometry& scene)
{
    return scene.GetMeasurements();
}

const std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(const Geometry& scene)
{
    return scene.GetMeasurements();
}

std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry& scene)
{
    return scene.GetToothMeasurements();
}

const std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(const Geometry& scene)
{
    return scene.GetToothMeasurements();
}

Measurements::Measurement* GetToothMeasurement(Geometry& scene, unsigned id)
{
    return scene.GetToothMeasurement(id);
}

const Measurements::Measurement* FindToothMeasurement(const Geometry& scene, unsigned id)
{
    return scene.FindToothMeasurement(id);
}

std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(Geometry& scene)
{
    return scene.GetCustomPlanes();
}

const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(const Geometry& scene)
{
    return scene.GetCustomPlanes();
}

bool GetCustomPlaneIndex(const Geometry& scene, const Measurements::CustomPlane* plane, int& index)
{
    return scene.GetCustomPlaneIndex(plane, index);
}

bool HasCustomPlane(const Geometry& scene, const Measurements::CustomPlane* plane)
{
    return scene.HasCustomPlane(plane);
}

std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(Geometry& scene)
{
    return scene.GetGuideLines();
}

Measurements::MacroPrograms& GetMacroPrograms(Geometry& scene)
{
    return scene.GetMacroPrograms();
}

RegionNoteMap& GetRegionNotes(Geometry& scene)
{
    return scene.GetRegionNotes();
}

RegionNoteMap& GetConsultationNotes(Geometry& scene)
{
    return scene.GetConsultationNotes();
}

Brackets::ToothBracket* GetToothBracket(const Geometry& scene, int toothIndex)
{
    return scene.GetToothBracket(toothIndex);
}

Brackets::Motion* GetToothMotion(const Geometry& scene, int toothIndex)
{
    return scene.GetToothMotion(toothIndex);
}

void SetToothBracket(Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket)
{
    scene.SetToothBracket(toothIndex, std::move(bracket));
}

std::unique_ptr<Brackets::ToothBracket> TakeToothBracket(Geometry& scene, int toothIndex)
{
    return scene.TakeToothBracket(toothIndex);
}

std::vector<int> GetToothMotionIndices(const Geometry& scene)
{
    return scene.GetToothMotionIndices();
}

Arches::ArchCurve* GetUpperArchCurve(const Geometry& scene)
{
    return scene.GetUpperArchCurve();
}

Arches::ArchCurve* GetLowerArchCurve(const Geometry& scene)
{
    return scene.GetLowerArchCurve();
}

Grid* GetGrid(Geometry& scene)
{
    return scene.GetGrid();
}

bool IsGridShown(const Geometry& scene)
{
    return scene.IsGridShown();
}

const std::wstring& GetChunk9990Text(const Geometry& scene)
{
    return scene.GetChunk9990Text();
}

Utils::Progress* GetProgress(const Geometry& scene)
{
    return scene.GetProgress();
}

void SetCephalometryRecordPointer(Geometry& scene, Cephalometry::Cephalometry* record)
{
    scene.SetCephalometryRecordPointer(record);
}

int GetTypeOfToothIndex(unsigned toothIndex)
{
    return Geometry::GetTypeOfToothIndex(toothIndex);
}

int GetToothIndexOfType(unsigned code)
{
    return Geometry::GetToothIndexOfType(code);
}

int GetItemType(const Moveable* item)
{
    return Geometry::GetItemType(item);
}

Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth)
{
    return Geometry::GetToothSurface(tooth);
}

History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene)
{
    return scene;
}

NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene)
{
    return scene;
}

const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene)
{
    return scene;
}

const GeometryObjectScene* ObjectSceneOf(const Geometry* scene)
{
    return scene;
}

Brackets::BracketScene* BracketsOf(Geometry* scene)
{
    return scene;
}

} // namespace Zelk::Geometry::Scene
