#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Zelk::Arches {
class ArchCurve;
}
namespace Zelk::Brackets {
class BracketScene;
class Motion;
class ToothBracket;
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::History {
class HistorySet;
class HistoryUpdateCounter;
} // namespace Zelk::History
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Math {
class BoundingBox;
class Matrix;
class Point;
struct Color;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
class Measurement;
struct GuideLine;
struct MacroPrograms;
} // namespace Zelk::Measurements
namespace Zelk::NamedMatrices {
class NamedMatricesManager;
}
namespace Zelk::Notes {
struct RegionNote;
}
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {

class Geometry;
class GeometryObject;
class GeometryObjectBracket;
class GeometryObjectScene;
class Grid;
class Moveable;
class SceneImplant;
class SceneTreatmentState;
class SetupDistances;
class GeometryParameters;
struct SetupStepState;

// The scene operations that most code outside the scene's own files calls, reachable with the scene
// only declared, so that such code does not compile the whole scene class. Each does what the scene
// member of the same name does (Geometry.h documents them); the scene's own files call the members.
namespace Scene {

using ItemRelease = void (*)(Moveable*);
using RegionNoteMap = std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>;

// Lists and lookups.
const std::vector<Moveable*>& GetObjects(const Geometry& scene);
const std::vector<Moveable*>& GetGroups(const Geometry& scene);
const std::vector<Moveable*>& GetImplants(const Geometry& scene);
std::vector<Moveable*> GetGroupMembers(const Geometry& scene, int groupId);
GeometryObject* GetGeometryObjectOfType(Geometry& scene, int code);
const GeometryObject* GetGeometryObjectOfType(const Geometry& scene, int code);
GeometryObject* GetToothObjectOrJaw(const Geometry& scene, unsigned toothIndex);
Moveable* GetGeometryGroupByID(const Geometry& scene, int id);
const GeometryObject* GetSelectedGeometryObject(const Geometry& scene);
const GeometryObjectBracket* GetToothBracketOfType(const Geometry& scene, int type);
SceneImplant* GetSceneImplant(const Geometry& scene, int index);
int GetNewGeometryObjectType(const Geometry& scene);
bool HasSeparateTeeth(const Geometry& scene);
bool AreCurvesDrawn(const Geometry& scene);

// Adding, moving and taking out items.
void AdoptObject(Geometry& scene, GeometryObject* object);
void AddObject(Geometry& scene, Moveable* object, ItemRelease release = nullptr);
void AddGroup(Geometry& scene, Moveable* group, ItemRelease release = nullptr);
void MoveObjectBefore(Geometry& scene, Moveable* object, Moveable* before);
ItemRelease RemoveItem(Geometry& scene, Moveable* item);
ItemRelease TakeOutItem(Geometry& scene, Moveable* item, int list);
void RestoreRemovedItem(Geometry& scene, Moveable* item, int list, ItemRelease release);
bool ReplaceListedObject(Geometry& scene, GeometryObject* listed, GeometryObject* replacement);
bool SwapCutHalf(Geometry& scene, GeometryObject* listed);
void SetObjectListChanged(Geometry& scene, bool value);
void SortGeometryObjectsByType(Geometry& scene);
void RestoreUncutObjects(Geometry& scene, History::HistorySet* set, bool withUndo);

// The parameter block and the set-up step state.
const GeometryParameters& GetParameters(const Geometry& scene);
SetupStepState& GetSetupStepState(Geometry& scene);
const SetupStepState& GetSetupStepState(const Geometry& scene);
void AddParametersToHistory(Geometry& scene, History::HistorySet* set);
void ExchangeParameters(Geometry& scene, GeometryParameters& other);
void SetPlanePoints(Geometry& scene, std::vector<Math::Point> value);
SceneTreatmentState& GetTreatmentState(const Geometry& scene);
int GetModelState(const Geometry& scene);
void SetContourStep(Geometry& scene, unsigned step, History::HistorySet* set);
void SetSetupDistances(Geometry& scene, SetupDistances value);
void StoreXRayIndex(Geometry& scene, int value);
void SetXRayIndex(Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set);
void SetSelectedImplant(Geometry& scene, int index, History::HistorySet* set);
void SetArticulatorRotateAround(Geometry& scene, int condyle, History::HistorySet* set, bool addToHistory);
void SetAllObjectsColor(Geometry& scene, const Math::Color& colour, History::HistorySet* set);
void InvalidateObjects(Geometry& scene, bool geometry);

// World matrices and boxes.
Math::Matrix GetGlobalMatrix(const Geometry& scene);
Math::Matrix GetGeometryObjectMatrix(const Geometry& scene, int code);
Math::Matrix GetGeometryObjectMatrixAndVisibility(const Geometry& scene, int code, bool& visible);
Math::Matrix GetMandibleGingivaRotation(const Geometry& scene);
Math::Matrix GetMoveableWorldMatrix(const Geometry& scene, const Moveable* item);
Math::BoundingBox GetSceneBoundingBox(const Geometry& scene);

// Notifications.
void NotifyGeometryChanged(Geometry& scene);
void NotifyComponentsChanged(Geometry& scene);
void NotifyRepaint(Geometry& scene);
void NotifyModified(Geometry& scene);
void NotifyPicturesChanged(Geometry& scene);

// Records the scene owns.
const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry& scene);
const std::vector<Measurements::Analyse*>& GetAnalyses(const Geometry& scene);
std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(Geometry& scene);
const std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(const Geometry& scene);
std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry& scene);
const std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(const Geometry& scene);
Measurements::Measurement* GetToothMeasurement(Geometry& scene, unsigned id);
const Measurements::Measurement* FindToothMeasurement(const Geometry& scene, unsigned id);
std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(Geometry& scene);
const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(const Geometry& scene);
bool GetCustomPlaneIndex(const Geometry& scene, const Measurements::CustomPlane* plane, int& index);
bool HasCustomPlane(const Geometry& scene, const Measurements::CustomPlane* plane);
std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(Geometry& scene);
Measurements::MacroPrograms& GetMacroPrograms(Geometry& scene);
RegionNoteMap& GetRegionNotes(Geometry& scene);
RegionNoteMap& GetConsultationNotes(Geometry& scene);
Brackets::ToothBracket* GetToothBracket(const Geometry& scene, int toothIndex);
Brackets::Motion* GetToothMotion(const Geometry& scene, int toothIndex);
void SetToothBracket(Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket);
std::unique_ptr<Brackets::ToothBracket> TakeToothBracket(Geometry& scene, int toothIndex);
std::vector<int> GetToothMotionIndices(const Geometry& scene);
Arches::ArchCurve* GetUpperArchCurve(const Geometry& scene);
Arches::ArchCurve* GetLowerArchCurve(const Geometry& scene);
Grid* GetGrid(Geometry& scene);
bool IsGridShown(const Geometry& scene);
const std::wstring& GetChunk9990Text(const Geometry& scene);
Utils::Progress* GetProgress(const Geometry& scene);
void SetCephalometryRecordPointer(Geometry& scene, Cephalometry::Cephalometry* record);

// Tooth codes and indices.
int GetTypeOfToothIndex(unsigned toothIndex);
int GetToothIndexOfType(unsigned code);
int GetItemType(const Moveable* item);
Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth);

// The scene as the interfaces it implements: the undo update counter, the named-matrix manager, the
// scene its objects ask to place themselves and the appliances' scene.
History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene);
NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene);
const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene);
const GeometryObjectScene* ObjectSceneOf(const Geometry* scene);
Brackets::BracketScene* BracketsOf(Geometry* scene);

} // namespace Scene
} // namespace Zelk::Geometry
