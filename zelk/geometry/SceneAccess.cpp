/*
 * Free functions over a Geometry scene: most hand their arguments to the member of the same name
 * and give back its answer unchanged, while a small group turns the scene into one of its base
 * classes. Nothing is stored here, so the state they share is the scene passed in, and the checks
 * and the order of work lie in Geometry's members. Strings, vectors and unique pointers taken by
 * value are moved on, which saves a second copy or hands over ownership. Functions with a scene
 * reference need a live scene, while those with a scene pointer accept null and return null.
 */
#include "zelk/geometry/SceneAccess.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SetupDistances.h"
#include "zelk/math/BoundingBox.h"

#include <utility>

namespace Zelk::Geometry::Scene {

// The list cannot be changed through this reference, but the objects in it can: the elements are
// plain Moveable pointers even when the scene is const.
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

// The vector is the caller's own, so it can be sorted or trimmed without touching the group. The
// pointers in it still lead to the scene's items.
std::vector<Moveable*> GetGroupMembers(const Geometry& scene, int groupId)
{
    return scene.GetGroupMembers(groupId);
}

// The constness of the scene picks the overload: a modifiable scene gives an object that can be
// changed, a const one gives a const object.
GeometryObject* GetGeometryObjectOfType(Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

const GeometryObject* GetGeometryObjectOfType(const Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

// A const scene still yields a modifiable object here. The result can be null, and
// RestoreApplianceCuts tests for that before it asks for the surface.
GeometryObject* GetToothObjectOrJaw(const Geometry& scene, unsigned toothIndex)
{
    return scene.GetToothObjectOrJaw(toothIndex);
}

Moveable* GetGeometryGroupByID(const Geometry& scene, int id)
{
    return scene.GetGeometryGroupByID(id);
}

// The object comes back const, so a caller that means to change the selected object has to go
// through one of the scene's own operations.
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

// The ItemRelease value belongs with the item: RemoveItem and TakeOutItem return one, and
// AddObject, AddGroup and RestoreRemovedItem take one, so a caller can hand back the value it was
// given.
void AddObject(Geometry& scene, Moveable* object, ItemRelease release)
{
    scene.AddObject(object, release);
}

void AddGroup(Geometry& scene, Moveable* group, ItemRelease release)
{
    scene.AddGroup(group, release);
}

// The object to move comes first and the one it goes before second. Both are Moveable pointers, so
// swapped arguments still compile.
void MoveObjectBefore(Geometry& scene, Moveable* object, Moveable* before)
{
    scene.MoveObjectBefore(object, before);
}

ItemRelease RemoveItem(Geometry& scene, Moveable* item)
{
    return scene.RemoveItem(item);
}

// Keep the returned value together with the item and the list number, since RestoreRemovedItem
// takes all three to put the item back.
ItemRelease TakeOutItem(Geometry& scene, Moveable* item, int list)
{
    return scene.TakeOutItem(item, list);
}

void RestoreRemovedItem(Geometry& scene, Moveable* item, int list, ItemRelease release)
{
    scene.RestoreRemovedItem(item, list, release);
}

// The listed object comes first and its replacement second; both have the same type, so the
// compiler does not notice a swap. The bool is the member's own answer and is passed on.
bool ReplaceListedObject(Geometry& scene, GeometryObject* listed, GeometryObject* replacement)
{
    return scene.ReplaceListedObject(listed, replacement);
}

// Works on one listed object and takes no history set, unlike SwapCutHalves, which is given the
// whole scene and a set.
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

// The set and the undo choice are separate arguments and both reach the member unchanged; a null
// set is not turned into withUndo being false.
void RestoreUncutObjects(Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.RestoreUncutObjects(set, withUndo);
}

const GeometryParameters& GetParameters(const Geometry& scene)
{
    return scene.GetParameters();
}

// The state is const here. To change one value, copy the state, edit the copy and pass the whole
// of it to SetSetupStepState.
const SetupStepState& GetSetupStepState(const Geometry& scene)
{
    return scene.GetSetupStepState();
}

void SetSetupStepState(Geometry& scene, const SetupStepState& state)
{
    scene.SetSetupStepState(state);
}

void SetSetupTranslationStep(Geometry& scene, int step)
{
    scene.SetSetupTranslationStep(step);
}

void AddParametersToHistory(Geometry& scene, History::HistorySet* set)
{
    scene.AddParametersToHistory(set);
}

// The other parameters are passed as a modifiable reference, so the caller's object can hold
// different values after the call. Pass a copy if the old ones are still needed.
void ExchangeParameters(Geometry& scene, GeometryParameters& other)
{
    scene.ExchangeParameters(other);
}

// The points are taken by value and moved on. A caller that passes a named vector pays for one
// copy and keeps its own; one that passes a temporary or moves its vector in pays for none.
void SetPlanePoints(Geometry& scene, std::vector<Math::Point> value)
{
    scene.SetPlanePoints(std::move(value));
}

// The reference is modifiable although the scene is const, so a const scene does not protect its
// treatment state from the caller.
SceneTreatmentState& GetTreatmentState(const Geometry& scene)
{
    return scene.GetTreatmentState();
}

int GetModelState(const Geometry& scene)
{
    return scene.GetModelState();
}

// The step is unsigned here while GetContourStep returns an int, so a negative step passed on from
// an int would arrive as a very large number.
void SetContourStep(Geometry& scene, unsigned step, History::HistorySet* set)
{
    scene.SetContourStep(step, set);
}

// SetupDistances is taken by value and moved, which needs its full definition and not just a
// declaration; that is what the SetupDistances.h include gives.
void SetSetupDistances(Geometry& scene, SetupDistances value)
{
    scene.SetSetupDistances(std::move(value));
}

// Takes the value alone. The choices about history and reloading belong to SetXRayIndex, which
// goes to a different member.
void StoreXRayIndex(Geometry& scene, int value)
{
    scene.StoreXRayIndex(value);
}

// Two bools stand side by side, history first and reload second, so a swapped pair compiles
// without a word.
void SetXRayIndex(Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set)
{
    scene.SetXRayIndex(index, addToHistory, reload, set);
}

void SetSelectedImplant(Geometry& scene, int index, History::HistorySet* set)
{
    scene.SetSelectedImplant(index, set);
}

// Here the history set comes before the addToHistory flag, the reverse of the order in
// SetXRayIndex.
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

// Matrices are returned by value in this group, so a caller can multiply into the result without
// moving anything in the scene.
Math::Matrix GetGlobalMatrix(const Geometry& scene)
{
    return scene.GetGlobalMatrix();
}

Math::Matrix GetGeometryObjectMatrix(const Geometry& scene, int code)
{
    return scene.GetGeometryObjectMatrix(code);
}

// There are two answers: the matrix is returned, and the visibility goes through the reference, so
// the caller must supply a bool variable of its own.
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

// The notices from here to NotifyPicturesChanged go to separate members, and none of these
// functions calls another. A caller picks the notice that fits its change.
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

// The list is const but the pictures in it are not, so a picture can be edited through this while
// adding or removing one needs AddInternalImage or RemoveInternalImage.
const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry& scene)
{
    return scene.GetInternalImages();
}

const std::vector<Measurements::Analyse*>& GetAnalyses(const Geometry& scene)
{
    return scene.GetAnalyses();
}

// This overload gives the list itself, so what a caller adds or erases changes the scene at once.
// Growing the vector can move its elements, so do not keep a reference to one across an insertion.
std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(Geometry& scene)
{
    return scene.GetMeasurements();
}

// Only the list is const: each shared pointer still leads to a modifiable measurement. A copied
// pointer keeps its measurement alive even after the entry has left the list.
const std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(const Geometry& scene)
{
    return scene.GetMeasurements();
}

// Look ids up with find: operator[] on a std::map adds an empty shared pointer for a key that is
// not there, and here that would change the scene's own map.
std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry& scene)
{
    return scene.GetToothMeasurements();
}

const std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(const Geometry& scene)
{
    return scene.GetToothMeasurements();
}

// Needs a modifiable scene, so code that holds a const one asks FindToothMeasurement for a single
// id. The id is unsigned in both, while the map above is keyed by int.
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

// The answer comes in two parts, the returned bool and the index written through the reference.
// Test the bool before using the index.
bool GetCustomPlaneIndex(const Geometry& scene, const Measurements::CustomPlane* plane, int& index)
{
    return scene.GetCustomPlaneIndex(plane, index);
}

bool HasCustomPlane(const Geometry& scene, const Measurements::CustomPlane* plane)
{
    return scene.HasCustomPlane(plane);
}

// A const overload with a const list stands further down; which of the two runs depends on the
// constness of the scene.
std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(Geometry& scene)
{
    return scene.GetGuideLines();
}

// Returns a reference and needs a modifiable scene. FindMacroPrograms takes a const scene and
// returns a pointer, which the caller should test before use.
Measurements::MacroPrograms& GetMacroPrograms(Geometry& scene)
{
    return scene.GetMacroPrograms();
}

// Region notes and consultation notes share the type RegionNoteMap, so a mix-up with the next
// function compiles and edits the wrong map.
RegionNoteMap& GetRegionNotes(Geometry& scene)
{
    return scene.GetRegionNotes();
}

RegionNoteMap& GetConsultationNotes(Geometry& scene)
{
    return scene.GetConsultationNotes();
}

// The bracket can be changed even through a const scene. Test the result for null, as
// RestoreApplianceCuts does with the scene's answer.
Brackets::ToothBracket* GetToothBracket(const Geometry& scene, int toothIndex)
{
    return scene.GetToothBracket(toothIndex);
}

Brackets::Motion* GetToothMotion(const Geometry& scene, int toothIndex)
{
    return scene.GetToothMotion(toothIndex);
}

// Ownership passes to the scene: the caller's unique pointer is empty afterwards. A caller that
// still needs the bracket fetches it again with GetToothBracket, which lends a plain pointer.
void SetToothBracket(Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket)
{
    scene.SetToothBracket(toothIndex, std::move(bracket));
}

// The reverse of SetToothBracket: the caller becomes the owner, and a result that is dropped
// destroys the bracket. To move one to another index, take it here and set it there.
std::unique_ptr<Brackets::ToothBracket> TakeToothBracket(Geometry& scene, int toothIndex)
{
    return scene.TakeToothBracket(toothIndex);
}

// The indices are a copy, so a loop over them is not upset when motions are changed on the way.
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

// Asking for the grid needs a modifiable scene; asking whether it is shown does not.
Grid* GetGrid(Geometry& scene)
{
    return scene.GetGrid();
}

bool IsGridShown(const Geometry& scene)
{
    return scene.IsGridShown();
}

// The text is returned by reference. Copy it if it must outlast the scene or a change to it.
const std::wstring& GetChunk9990Text(const Geometry& scene)
{
    return scene.GetChunk9990Text();
}

Utils::Progress* GetProgress(const Geometry& scene)
{
    return scene.GetProgress();
}

// Has the same arguments as SetCephalometryRecord but goes to another member, so the two are not
// interchangeable although a mix-up compiles.
void SetCephalometryRecordPointer(Geometry& scene, Cephalometry::Cephalometry* record)
{
    scene.SetCephalometryRecordPointer(record);
}

// A static member does the work, so no scene is needed. This and its inverse below take unsigned
// and return int, so check the sign before feeding one's result to the other: -1 would arrive as
// 4294967295 with a 32-bit unsigned.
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

// No scene is passed, as the surface is worked out from the tooth alone by a static member. It is
// returned by value, which needs the full ToothSurface type.
Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth)
{
    return Geometry::GetToothSurface(tooth);
}

// Geometry derives from HistoryUpdateCounter, so the scene itself is returned as its base. No
// counter is made, and the reference is good as long as the scene lives.
History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene)
{
    return scene;
}

// The conversion to a base class keeps null as null, so this can be called without a scene. The
// address may differ from the scene's own, since a base can lie inside the object, so do not get
// the same result by a reinterpreting cast.
NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene)
{
    return scene;
}

const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene)
{
    return scene;
}

// Gives const access only; there is no overload here for a modifiable scene.
const GeometryObjectScene* ObjectSceneOf(const Geometry* scene)
{
    return scene;
}

// The counterpart for brackets takes a modifiable scene only, so code that holds a const scene
// uses GetToothBracket for a single tooth.
Brackets::BracketScene* BracketsOf(Geometry* scene)
{
    return scene;
}

const Contours::ContourScene* ContoursOf(const Geometry* scene)
{
    return scene;
}
// Both overloads return the same base of the same scene, and the constness of the pointer passed
// in carries over to the result.
Measurements::MeasurementScene* MeasurementsOf(Geometry* scene)
{
    return scene;
}
const Measurements::MeasurementScene* MeasurementsOf(const Geometry* scene)
{
    return scene;
}

// The const partner of the earlier overload: the list is fixed, but the guide lines behind the
// shared pointers can still be changed.
const std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(const Geometry& scene)
{
    return scene.GetGuideLines();
}
const RegionNoteMap& GetRegionNotes(const Geometry& scene)
{
    return scene.GetRegionNotes();
}
const RegionNoteMap& GetConsultationNotes(const Geometry& scene)
{
    return scene.GetConsultationNotes();
}

// Returns a modifiable study from a const scene, so a const scene says nothing about the study it
// belongs with.
Studies::Study* GetStudy(const Geometry& scene)
{
    return scene.GetStudy();
}
const std::wstring& GetName(const Geometry& scene)
{
    return scene.GetName();
}

Selection* GetFaceSelection(Geometry& scene)
{
    return scene.GetFaceSelection();
}

const Measurements::MacroPrograms* FindMacroPrograms(const Geometry& scene)
{
    return scene.FindMacroPrograms();
}

bool IsCephalometryMode(const Geometry& scene)
{
    return scene.IsCephalometryMode();
}
bool IsActiveObjectSelected(const Geometry& scene)
{
    return scene.IsActiveObjectSelected();
}
void SetBracketDisplayMode(Geometry& scene, int mode)
{
    scene.SetBracketDisplayMode(mode);
}

// The type is unsigned here but an int in GetGeometryObjectOfType, so a code held as an int is
// converted on the way in.
void RemoveGeometryObjectOfType(Geometry& scene, unsigned type, History::HistorySet* set, bool silent)
{
    scene.RemoveGeometryObjectOfType(type, set, silent);
}

// Chooses the implant by pointer, where SetSelectedImplant takes an index. Both pass the caller's
// history set on.
void SelectImplant(Geometry& scene, const Moveable* implant, History::HistorySet* set)
{
    scene.SelectImplant(implant, set);
}

void RemoveImplant(Geometry& scene, int index, History::HistorySet* set)
{
    scene.RemoveImplant(index, set);
}
// Takes no history set, so a caller that gathers several changes into one set uses RemoveImplant
// with an index instead.
void RemoveSelectedImplant(Geometry& scene)
{
    scene.RemoveSelectedImplant();
}
void SetSelectedImplantLeadingAbutment(Geometry& scene)
{
    scene.SetSelectedImplantLeadingAbutment();
}

void SetWorkMode(Geometry& scene, WorkMode mode)
{
    scene.SetWorkMode(mode);
}
void SetCutPermille(Geometry& scene, int permille)
{
    scene.SetCutPermille(permille);
}

// Plane comes before picture and addToHistory before flag. Each pair has one type, so only the
// order tells them apart.
void SetPicturePlane(
    Geometry& scene, int plane, int picture, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.SetPicturePlane(plane, picture, addToHistory, flag, set);
}

void ResetPicturePlanes(Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.ResetPicturePlanes(addToHistory, flag, set);
}

const std::wstring& GetDescriptionText(const Geometry& scene)
{
    return scene.GetDescriptionText();
}
const std::wstring& GetConsultationNote(const Geometry& scene)
{
    return scene.GetConsultationNote();
}
// The note is moved into the scene. GetConsultationNote returns a reference, so copy an earlier
// text before setting a new one if it is still needed.
void SetConsultationNote(Geometry& scene, std::wstring note)
{
    scene.SetConsultationNote(std::move(note));
}
// The scene's own vector is returned for editing. Adding an attachment can move the others, which
// makes references and iterators taken earlier invalid.
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry& scene)
{
    return scene.GetNoteAttachments();
}

std::vector<int> GetTouchingTeethOfJaw(const Geometry& scene, int code)
{
    return scene.GetTouchingTeethOfJaw(code);
}
// This is a question, yet it needs a modifiable scene and modifiable objects, so it cannot be
// called from code that has const access.
bool IsCollisionBetween(Geometry& scene, GeometryObject* a, GeometryObject* b)
{
    return scene.IsCollisionBetween(a, b);
}
void DetectCollisionsOfObject(Geometry& scene, GeometryObject* tooth)
{
    scene.DetectCollisionsOfObject(tooth);
}

std::uint32_t GetModificationCounter(const Geometry& scene)
{
    return scene.GetModificationCounter();
}
// The result goes into the caller's digest object and nothing is returned. The scene is const, so
// a digest can be taken from code that may not edit it.
void ComputeStateDigest(const Geometry& scene, Math::MD5& digest)
{
    scene.ComputeStateDigest(digest);
}
void SetName(Geometry& scene, std::wstring name)
{
    scene.SetName(std::move(name));
}
void SetSetupCopy(Geometry& scene, bool setupCopy)
{
    scene.SetSetupCopy(setupCopy);
}
Studies::RusianData* GetClinicalCard(const Geometry& scene)
{
    return scene.GetClinicalCard();
}
bool GenerateMedicalCard(Geometry& scene, Studies::Study* study)
{
    return scene.GenerateMedicalCard(study);
}

// Rotation comes before translation, the opposite of SetCamera. Both are Vectors, so a swap would
// compile and exchange the two results.
bool GetGroupCommonPoints(
    const Geometry& scene, const Moveable* group, Math::Vector& rotation, Math::Vector& translation)
{
    return scene.GetGroupCommonPoints(group, rotation, translation);
}
void ClearPickedPoints(Geometry& scene)
{
    scene.ClearPickedPoints();
}
void RemoveHiddenObjects(Geometry& scene)
{
    scene.RemoveHiddenObjects();
}
// Both ends are type codes and are passed as first, then last; nothing here reorders a pair given
// the wrong way round.
void ShowOnlyTypeRange(Geometry& scene, unsigned first, unsigned last)
{
    scene.ShowOnlyTypeRange(first, last);
}
bool IsCuttingPolygonTool(const Geometry& scene)
{
    return scene.IsCuttingPolygonTool();
}
bool IsMeasurementPickActive(const Geometry& scene)
{
    return scene.IsMeasurementPickActive();
}
bool CanPickNervePoint(const Geometry& scene)
{
    return scene.CanPickNervePoint();
}
void StartCoordinateSystemPoints(Geometry& scene)
{
    scene.StartCoordinateSystemPoints();
}
void OrientByTwoPorionPoints(Geometry& scene)
{
    scene.OrientByTwoPorionPoints();
}
void OrientByTwoOrbitalePoints(Geometry& scene)
{
    scene.OrientByTwoOrbitalePoints();
}

// The history set and the picture notice are separate choices, so a caller that adds several
// pictures can decide for each whether to notify.
void AddInternalImage(
    Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures)
{
    scene.AddInternalImage(picture, set, notifyPictures);
}

// Asked apart from HasImplantsMovementLock: each goes to its own member, so do not take one answer
// for the other.
bool IsImplantsMovementLocked(const Geometry& scene)
{
    return scene.IsImplantsMovementLocked();
}
void SetImplantLayerSwitch(Geometry& scene, int layer, bool value)
{
    scene.SetImplantLayerSwitch(layer, value);
}
void SetImplantsTabShown(Geometry& scene, bool shown)
{
    scene.SetImplantsTabShown(shown);
}
// Failure is reported by the bool alone, so a caller that ignores it cannot tell whether the
// export worked. The same holds for the sleeves below.
bool MergeInsertsAndExport(Geometry& scene, const std::wstring& path)
{
    return scene.MergeInsertsAndExport(path);
}
bool MergeSleevesAndExport(Geometry& scene, const std::wstring& path)
{
    return scene.MergeSleevesAndExport(path);
}

int GetToothMeasurementMode(const Geometry& scene)
{
    return scene.GetToothMeasurementMode();
}
// There are two answers, the int returned and the text handed back through the reference;
// atSetupStep comes after the text.
int GetExtrusionIntrusion(const Geometry& scene, const GeometryObject* tooth, QString& text, bool atSetupStep)
{
    return scene.GetExtrusionIntrusion(tooth, text, atSetupStep);
}
// The value is an out argument and the bool comes with it; check the bool before showing the
// number. The id is an int here, but unsigned in GetToothMeasurement.
bool GetToothMeasurementValue(const Geometry& scene, int toothId, float& value)
{
    return scene.GetToothMeasurementValue(toothId, value);
}
// The stages go in the order upper, lower, common. All are ints, so a wrong order is not caught by
// the compiler.
void SetAlignerDisplay(Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage)
{
    scene.SetAlignerDisplay(display, upperStage, lowerStage, commonStage);
}
// The flag says disabled, as in the next two functions: a switch that means shown has to be
// negated before it is passed.
void SetAttachmentsDisabled(Geometry& scene, bool disabled)
{
    scene.SetAttachmentsDisabled(disabled);
}
void SetNegativeAttachmentsDisabled(Geometry& scene, bool disabled)
{
    scene.SetNegativeAttachmentsDisabled(disabled);
}
void SetOtherAttachmentsDisabled(Geometry& scene, bool disabled)
{
    scene.SetOtherAttachmentsDisabled(disabled);
}

// Carries text alone; SetJobTextAndProgress takes a progress object and a text in one call.
void SetMessage(Geometry& scene, const std::wstring& message)
{
    scene.SetMessage(message);
}
void SetProgress(Geometry& scene, Utils::Progress* progress)
{
    scene.SetProgress(progress);
}
WorkMode GetWorkMode(const Geometry& scene)
{
    return scene.GetWorkMode();
}
bool IsEditingAllowed(const Geometry& scene)
{
    return scene.IsEditingAllowed();
}
bool IsMeasurementsPageShown(const Geometry& scene)
{
    return scene.IsMeasurementsPageShown();
}
// With newUndoStep a caller says whether this move begins its own undo step, which matters when a
// single drag arrives as many small moves.
void MoveSelectedByMatrix(Geometry& scene, const Math::Matrix& m, bool newUndoStep)
{
    scene.MoveSelectedByMatrix(m, newUndoStep);
}
// Takes the same arguments as MoveSelectedByMatrix but moves the pivot, so a mix-up compiles and
// shows only in the scene.
void MoveSelectedPivotByMatrix(Geometry& scene, const Math::Matrix& m, bool newUndoStep)
{
    scene.MoveSelectedPivotByMatrix(m, newUndoStep);
}
// The value set here is a PickTool, and the matching question is GetPickTool; there is no
// GetPickMode in this group.
void SetPickMode(Geometry& scene, PickTool tool, History::HistorySet* set)
{
    scene.SetPickMode(tool, set);
}
void SetOverbiteMeasurementMode(Geometry& scene)
{
    scene.SetOverbiteMeasurementMode();
}
void SetOverjetMeasurementMode(Geometry& scene)
{
    scene.SetOverjetMeasurementMode();
}
void InverseSelectedObjectPoints(Geometry& scene)
{
    scene.InverseSelectedObjectPoints();
}
void MoveUpToFirstContact(Geometry& scene)
{
    scene.MoveUpToFirstContact();
}
void StartIntraoralSetPoints(Geometry& scene)
{
    scene.StartIntraoralSetPoints();
}
void StartNerveObjectPoints(Geometry& scene)
{
    scene.StartNerveObjectPoints();
}
bool ExportToSTL(Geometry& scene, const std::wstring& path)
{
    return scene.ExportToSTL(path);
}
bool ExportForUpload(Geometry& scene, const std::wstring& path)
{
    return scene.ExportForUpload(path);
}
// The picture is named by its unsigned index, not by pointer, so an index kept from before another
// removal may no longer fit.
void RemoveInternalImage(Geometry& scene, unsigned index, Studies::Study* study)
{
    scene.RemoveInternalImage(index, study);
}

Measurements::CustomPlane* GetCurrentCustomPlane(const Geometry& scene)
{
    return scene.GetCurrentCustomPlane();
}
// The point is written to out and the bool says how the query went. The plane is passed by
// reference, so test a pointer from GetCurrentCustomPlane before following it.
bool GetCustomPlaneDefiningPoint(
    const Geometry& scene, const Measurements::CustomPlane& plane, int index, Math::Point& out)
{
    return scene.GetCustomPlaneDefiningPoint(plane, index, out);
}

Cephalometry::Cephalometry* GetCurrentCephalometry(const Geometry& scene)
{
    return scene.GetCurrentCephalometry();
}
void ResetCephalometricTracing(Geometry& scene)
{
    scene.ResetCephalometricTracing();
}
void SetCephalometryMode(Geometry& scene, bool on, bool updateVisibility, History::HistorySet* set)
{
    scene.SetCephalometryMode(on, updateVisibility, set);
}

Arches::Arch* GetUpperArch(const Geometry& scene)
{
    return scene.GetUpperArch();
}
Arches::Arch* GetLowerArch(const Geometry& scene)
{
    return scene.GetLowerArch();
}
const Arches::GavartArch& GetGavartArch(const Geometry& scene)
{
    return scene.GetGavartArch();
}
// The array has a fixed size of 8, so valid indices are 0 to 7, and operator[] does not check
// them.
const std::array<float, 8>& GetBeforeSetupLengths(const Geometry& scene)
{
    return scene.GetBeforeSetupLengths();
}
// This overload hands out the scene's own array for writing. No history set is involved, so a
// change made through it is not recorded by this call.
std::array<float, 8>& GetBeforeSetupLengths(Geometry& scene)
{
    return scene.GetBeforeSetupLengths();
}
bool IsMovementRestricted(const Geometry& scene)
{
    return scene.IsMovementRestricted();
}
void SetCollisionDetection(Geometry& scene, bool on)
{
    scene.SetCollisionDetection(on);
}
void SetStrippingForAllTeeth(Geometry& scene, bool on)
{
    scene.SetStrippingForAllTeeth(on);
}
// The maxilla comes first and the mandible second; both are floats, so only the order separates
// them.
void SetWaferHeights(Geometry& scene, float maxillaHeight, float mandibleHeight)
{
    scene.SetWaferHeights(maxillaHeight, mandibleHeight);
}
void SetCurrentMotionTooth(Geometry& scene, int tooth)
{
    scene.SetCurrentMotionTooth(tooth);
}
bool HasUpperToothMovementAtStage(const Geometry& scene, int stage)
{
    return scene.HasUpperToothMovementAtStage(stage);
}
bool HasLowerToothMovementAtStage(const Geometry& scene, int stage)
{
    return scene.HasLowerToothMovementAtStage(stage);
}
// Each entry is a pair of ints whose order is kept as given. The vector is moved in and takes no
// extra copy here.
void SetAlignerIndexPairs(Geometry& scene, std::vector<std::pair<int, int>> value)
{
    scene.SetAlignerIndexPairs(std::move(value));
}

// Returns an int although SetContourStep takes an unsigned, so convert on purpose when a step is
// read, changed and set again.
int GetContourStep(const Geometry& scene)
{
    return scene.GetContourStep();
}
// Three functions in a row take one bool for the contour tab, and each goes to a member of its
// own. Keep to the one the surrounding code uses.
void SetContourTabShown(Geometry& scene, bool shown)
{
    scene.SetContourTabShown(shown);
}
void SetContourTabVisible(Geometry& scene, bool value)
{
    scene.SetContourTabVisible(value);
}
void SetContourTabShownOwn(Geometry& scene, bool shown)
{
    scene.SetContourTabShownOwn(shown);
}
Contours::ToothContour* GetToothContourOfIndex(const Geometry& scene, int toothIndex)
{
    return scene.GetToothContourOfIndex(toothIndex);
}

bool HasImplantsMovementLock(const Geometry& scene)
{
    return scene.HasImplantsMovementLock();
}
bool HasObjectMovementLock(const Geometry& scene)
{
    return scene.HasObjectMovementLock();
}
bool HasObjectGroupingLock(const Geometry& scene)
{
    return scene.HasObjectGroupingLock();
}
bool IsObjectMovementLocked(const Geometry& scene)
{
    return scene.IsObjectMovementLocked();
}
bool IsObjectGroupingLocked(const Geometry& scene)
{
    return scene.IsObjectGroupingLocked();
}
// Password comes first and owner second. Both are strings, so a swap compiles and sets a lock that
// the intended password does not match.
void SetImplantsMovementLock(Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetImplantsMovementLock(password, owner);
}
void SetObjectMovementLock(Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetObjectMovementLock(password, owner);
}
void SetObjectGroupingLock(Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetObjectGroupingLock(password, owner);
}
// Nothing is returned, so a caller that needs to know the outcome asks IsImplantsMovementLocked
// afterwards. The same pattern holds for the two unlock functions below with their own questions.
void UnlockImplantsMovement(Geometry& scene, const std::string& password)
{
    scene.UnlockImplantsMovement(password);
}
void UnlockObjectMovement(Geometry& scene, const std::string& password)
{
    scene.UnlockObjectMovement(password);
}
void UnlockObjectGrouping(Geometry& scene, const std::string& password)
{
    scene.UnlockObjectGrouping(password);
}
// The six strings are returned as a copy in a fixed-size array, so changing them does not alter
// the stored locks.
std::array<std::string, 6> GetStoredLockDigests(const Geometry& scene)
{
    return scene.GetStoredLockDigests();
}

void SetSelectedImplantLeading(Geometry& scene)
{
    scene.SetSelectedImplantLeading();
}
void SetSelectedImplantColor(Geometry& scene, const Math::Color& colour)
{
    scene.SetSelectedImplantColor(colour);
}
void SetSelectedImplantName(Geometry& scene, const std::wstring& name)
{
    scene.SetSelectedImplantName(name);
}

bool IsNotesTabShown(const Geometry& scene)
{
    return scene.IsNotesTabShown();
}
bool IsSelectedMoveableMovable(const Geometry& scene)
{
    return scene.IsSelectedMoveableMovable();
}
// The object is passed in, so it need not be the selected one. The bool is the member's answer and
// is handed straight back.
bool ResetObjectTransformation(Geometry& scene, GeometryObject* object)
{
    return scene.ResetObjectTransformation(object);
}
bool ResetGroupTransformation(Geometry& scene, Moveable* group)
{
    return scene.ResetGroupTransformation(group);
}
// Rotation comes before translation and both are Points, so a swap would compile. Whether the axes
// are the object's own is settled before the history choice in the argument order.
void TransformSelectedFromPanel(Geometry& scene, const Math::Point& rotationAngles,
    const Math::Point& translation, bool localAxes, bool addToHistory)
{
    scene.TransformSelectedFromPanel(rotationAngles, translation, localAxes, addToHistory);
}

void PlaceToothBracket(Geometry& scene, int toothIndex, double height, bool flag)
{
    scene.PlaceToothBracket(toothIndex, height, flag);
}
// Mirrors PlaceToothBracket argument for argument; only the function name decides which kind of
// appliance is placed.
void PlaceToothMotion(Geometry& scene, int toothIndex, double height, bool flag)
{
    scene.PlaceToothMotion(toothIndex, height, flag);
}
void SetSelectedMotionAngulation(Geometry& scene, float degrees, bool addToHistory)
{
    scene.SetSelectedMotionAngulation(degrees, addToHistory);
}
void SetSelectedMotionType(Geometry& scene, int type)
{
    scene.SetSelectedMotionType(type);
}
// Returns a bool, unlike SetSelectedMotionType, so the caller can react when the set is not taken.
// It also accepts a history set.
bool SetSelectedMotionSet(Geometry& scene, int library, History::HistorySet* set)
{
    return scene.SetSelectedMotionSet(library, set);
}

// Translation comes before rotation. SetCameraXYZ has the same parameters but goes to a different
// member, so values prepared for one should not be passed to the other.
void SetCamera(Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation, float zoom,
    History::HistorySet* set)
{
    scene.SetCamera(translation, rotation, zoom, set);
}
void SetCameraXYZ(Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation, float zoom,
    History::HistorySet* set)
{
    scene.SetCameraXYZ(translation, rotation, zoom, set);
}
void SetMovementRestriction(Geometry& scene, bool on)
{
    scene.SetMovementRestriction(on);
}
void DetectCollisionsOfGroup(Geometry& scene, int groupId)
{
    scene.DetectCollisionsOfGroup(groupId);
}
void ReapplyCuttingPlanes(Geometry& scene, History::HistorySet* set)
{
    scene.ReapplyCuttingPlanes(set);
}

void SetCurrentMeasurementIndex(Geometry& scene, int index)
{
    scene.SetCurrentMeasurementIndex(index);
}
void SetCurrentPlaneIndex(Geometry& scene, int index)
{
    scene.SetCurrentPlaneIndex(index);
}
void SetMeasurementsTabShown(Geometry& scene, bool visible, int currentPage)
{
    scene.SetMeasurementsTabShown(visible, currentPage);
}
PickTool GetPickTool(const Geometry& scene)
{
    return scene.GetPickTool();
}
Measurements::Symetry& GetSymetry(Geometry& scene)
{
    return scene.GetSymetry();
}
void SetCurrentAnalyse(Geometry& scene, unsigned index)
{
    scene.SetCurrentAnalyse(index);
}
// Takes a history set but no flag, while StartSymmetryPoints below also asks whether the work is
// its own step.
void StartToothMeasurement(Geometry& scene, unsigned id, History::HistorySet* set)
{
    scene.StartToothMeasurement(id, set);
}
void StartSymmetryPoints(Geometry& scene, History::HistorySet* set, bool ownStep)
{
    scene.StartSymmetryPoints(set, ownStep);
}

// An id alone is not enough here: isObject says whether it names an object or a group.
// SelectGeometryItemById takes the id by itself.
void SelectGeometryItem(Geometry& scene, int id, bool isObject, History::HistorySet* set)
{
    scene.SelectGeometryItem(id, isObject, set);
}
void SelectGeometryItemById(Geometry& scene, int id)
{
    scene.SelectGeometryItemById(id);
}
void SetSelectionIsObject(Geometry& scene, bool value)
{
    scene.SetSelectionIsObject(value);
}
void RemoveTemporaryGroup(Geometry& scene)
{
    scene.RemoveTemporaryGroup();
}

bool AreImplantsVisible(const Geometry& scene)
{
    return scene.AreImplantsVisible();
}
bool AreNervesVisible(const Geometry& scene)
{
    return scene.AreNervesVisible();
}
bool HasNerves(const Geometry& scene)
{
    return scene.HasNerves();
}
void InverseDrillGuides(Geometry& scene)
{
    scene.InverseDrillGuides();
}
// The additional height and the height below are separate values with the same parameter types, so
// take care which one a control is wired to.
void SetDrillGuideAdditionalHeight(Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideAdditionalHeight(value, addToHistory);
}
void SetDrillGuideHeight(Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideHeight(value, addToHistory);
}
void SetDrillGuideTabShown(Geometry& scene, bool shown)
{
    scene.SetDrillGuideTabShown(shown);
}
void SetDrillGuideThickness(Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideThickness(value, addToHistory);
}
void SetInsertDiameter(Geometry& scene, float value, bool addToHistory)
{
    scene.SetInsertDiameter(value, addToHistory);
}
void SetInsertHeightToStopper(Geometry& scene, float value, bool addToHistory)
{
    scene.SetInsertHeightToStopper(value, addToHistory);
}

// From here to SetRightCondyleRotationAngle the history choice is a plain bool and no set can be
// given, so these changes cannot be gathered into a caller's set through these functions.
void SetArticulatorExamineFrame(Geometry& scene, int frame, bool addToHistory)
{
    scene.SetArticulatorExamineFrame(frame, addToHistory);
}
void SetArticulatorRotationAngle(Geometry& scene, float value, bool addToHistory)
{
    scene.SetArticulatorRotationAngle(value, addToHistory);
}
void SetBothCondylesProtrusion(Geometry& scene, float value, bool addToHistory)
{
    scene.SetBothCondylesProtrusion(value, addToHistory);
}
void SetLeftCondyleRotationAngle(Geometry& scene, float value, bool addToHistory)
{
    scene.SetLeftCondyleRotationAngle(value, addToHistory);
}
void SetRightCondyleRotationAngle(Geometry& scene, float value, bool addToHistory)
{
    scene.SetRightCondyleRotationAngle(value, addToHistory);
}
void SetOcclusionDisplayKind(Geometry& scene, int value)
{
    scene.SetOcclusionDisplayKind(value);
}
void SetOcclusionShown(Geometry& scene, bool value)
{
    scene.SetOcclusionShown(value);
}
void UpdateOcclusion(Geometry& scene)
{
    scene.UpdateOcclusion();
}

bool IsAttachmentDisabled(const Geometry& scene, const GeometryObject* object)
{
    return scene.IsAttachmentDisabled(object);
}
void SetRootsAdjustment(Geometry& scene, bool on)
{
    scene.SetRootsAdjustment(on);
}
// Upper and lower are independent bools, so both, one or neither can be asked for; the result says
// how the member fared.
bool CreateGroup(Geometry& scene, bool upper, bool lower)
{
    return scene.CreateGroup(upper, lower);
}
void DuplicateSelectedGroup(Geometry& scene, bool mirror)
{
    scene.DuplicateSelectedGroup(mirror);
}
void DuplicateSelectedObject(Geometry& scene, bool mirror)
{
    scene.DuplicateSelectedObject(mirror);
}
void HideAllItems(Geometry& scene)
{
    scene.HideAllItems();
}
void RemoveSelectedGroup(Geometry& scene)
{
    scene.RemoveSelectedGroup();
}
void RemoveSelectedObject(Geometry& scene)
{
    scene.RemoveSelectedObject();
}

bool IsManualSegmentation(const Geometry& scene)
{
    return scene.IsManualSegmentation();
}
// Takes the history set directly, with no separate flag for recording the change.
void SetManualSegmentation(Geometry& scene, bool manual, History::HistorySet* set)
{
    scene.SetManualSegmentation(manual, set);
}
void SetModelState(Geometry& scene, int state, History::HistorySet* set)
{
    scene.SetModelState(state, set);
}
void UpdateSavedVisibility(Geometry& scene)
{
    scene.UpdateSavedVisibility();
}
void RemoveCurrentContour(Geometry& scene)
{
    scene.RemoveCurrentContour();
}
void SetConeSize(Geometry& scene, int size, bool addToHistory)
{
    scene.SetConeSize(size, addToHistory);
}
// The tooth is unsigned here, while GetToothContourOfIndex takes an int index.
void SetCurrentContourTooth(Geometry& scene, unsigned tooth, History::HistorySet* set)
{
    scene.SetCurrentContourTooth(tooth, set);
}
void SetCutWindowMode(Geometry& scene, bool mode)
{
    scene.SetCutWindowMode(mode);
}
void SetToothPositionFrom(Geometry& scene, bool value)
{
    scene.SetToothPositionFrom(value);
}
void StartAddContourPoint(Geometry& scene)
{
    scene.StartAddContourPoint();
}
void StartRemoveContourPoint(Geometry& scene)
{
    scene.StartRemoveContourPoint();
}

Cephalometry::Cephalometry* GetCephalometryRecord(const Geometry& scene)
{
    return scene.GetCephalometryRecord();
}
bool IsSecondTracingPartShown(const Geometry& scene, int part)
{
    return scene.IsSecondTracingPartShown(part);
}
void SetCephalometryCompareMode(Geometry& scene, bool on)
{
    scene.SetCephalometryCompareMode(on);
}
void SetCephalometryRecord(Geometry& scene, Cephalometry::Cephalometry* record)
{
    scene.SetCephalometryRecord(record);
}
// Four bools follow the tracing: shown, lines, points and contours, in that order. Naming them at
// the call helps, as a shifted argument still compiles.
void SetSecondTracing(
    Geometry& scene, Cephalometry::Cephalometry* tracing, bool shown, bool lines, bool points, bool contours)
{
    scene.SetSecondTracing(tracing, shown, lines, points, contours);
}
bool GetDrawSoftTissueMode(const Geometry& scene)
{
    return scene.GetDrawSoftTissueMode();
}
bool IsCephalometryHelpLineTool(const Geometry& scene)
{
    return scene.IsCephalometryHelpLineTool();
}
void SetSecondTracingPartShown(Geometry& scene, int part, bool shown)
{
    scene.SetSecondTracingPartShown(part, shown);
}
// Five ints in a row, brightness, contrast, gamma, point size and label size, are all set
// together, so a caller that changes one must pass the current values of the others.
void SetXRayAdjustments(
    Geometry& scene, int brightness, int contrast, int gamma, int pointSize, int labelSize, bool addToHistory)
{
    scene.SetXRayAdjustments(brightness, contrast, gamma, pointSize, labelSize, addToHistory);
}

bool GetArchWidthLine(const Geometry& scene, int line)
{
    return scene.GetArchWidthLine(line);
}
// The jaw is an int here and in SetArchPositioningMode, but SetCurrentArchJaw takes a bool for
// upper. Do not pass one where the other is meant: any nonzero int converts to true.
bool IsArchPositioningMode(const Geometry& scene, int jaw)
{
    return scene.IsArchPositioningMode(jaw);
}
bool IsCurrentArchUpper(const Geometry& scene)
{
    return scene.IsCurrentArchUpper();
}
bool IsLowerJawShown(const Geometry& scene)
{
    return scene.IsLowerJawShown();
}
bool IsShowArchesGlobal(const Geometry& scene)
{
    return scene.IsShowArchesGlobal();
}
bool IsUpperJawShown(const Geometry& scene)
{
    return scene.IsUpperJawShown();
}
void SetArchPositioningMode(Geometry& scene, int jaw, bool on)
{
    scene.SetArchPositioningMode(jaw, on);
}
void SetArchWidthLine(Geometry& scene, int line, bool on)
{
    scene.SetArchWidthLine(line, on);
}
void SetCurrentArchJaw(Geometry& scene, bool upper)
{
    scene.SetCurrentArchJaw(upper);
}
// Without a history set the three-argument member runs.
void SetJawsVisibility(Geometry& scene, bool upper, bool lower)
{
    scene.SetJawsVisibility(upper, lower);
}
// The fourth argument selects this overload even when it is null, so passing nullptr is not the
// same call as leaving the set out.
void SetJawsVisibility(Geometry& scene, bool upper, bool lower, History::HistorySet* set)
{
    scene.SetJawsVisibility(upper, lower, set);
}
void SetShowArchesGlobal(Geometry& scene, bool show)
{
    scene.SetShowArchesGlobal(show);
}
void SetShowBracketsInArches(Geometry& scene, bool show)
{
    scene.SetShowBracketsInArches(show);
}

// The path is taken by value and moved, unlike the other exports here, which take it by const
// reference.
bool ProduceBracketsXml(Geometry& scene, std::wstring path)
{
    return scene.ProduceBracketsXml(std::move(path));
}
void SelectTooth(Geometry& scene, int toothIndex)
{
    scene.SelectTooth(toothIndex);
}
void SetBracketAxisHandles(Geometry& scene, bool on)
{
    scene.SetBracketAxisHandles(on);
}
void SetBracketsShown(Geometry& scene, bool value)
{
    scene.SetBracketsShown(value);
}
// Angulation is a float, so fractions of a degree are kept on the way to the scene.
void SetSelectedBracketAngulation(Geometry& scene, float degrees, bool addToHistory)
{
    scene.SetSelectedBracketAngulation(degrees, addToHistory);
}
void SetSelectedBracketDistanceToPrevious(Geometry& scene, float distance, bool addToHistory)
{
    scene.SetSelectedBracketDistanceToPrevious(distance, addToHistory);
}
void SetSelectedBracketNumber(Geometry& scene, int number)
{
    scene.SetSelectedBracketNumber(number);
}
void SetSelectedBracketParam2(Geometry& scene, float value, bool addToHistory)
{
    scene.SetSelectedBracketParam2(value, addToHistory);
}
void SetSelectedBracketParam3(Geometry& scene, float value, bool addToHistory)
{
    scene.SetSelectedBracketParam3(value, addToHistory);
}
// Torque is an int: a float passed here loses its fraction, so 12.7 arrives as 12 and -12.7 as
// -12. Round first where that matters.
void SetSelectedBracketTorque(Geometry& scene, int torque)
{
    scene.SetSelectedBracketTorque(torque);
}
void SetToothMeasurementMode(Geometry& scene, int mode)
{
    scene.SetToothMeasurementMode(mode);
}
// Goes to another member than DetectCollisionsOfObject, though both take a scene and one tooth
// object.
void CalculateToothCollisions(Geometry& scene, GeometryObject* tooth)
{
    scene.CalculateToothCollisions(tooth);
}
// The collision check comes before the position reset in the arguments; both are bools and easily
// exchanged.
void PutOnWire(Geometry& scene, bool checkCollisions, bool resetPosition, History::HistorySet* set)
{
    scene.PutOnWire(checkCollisions, resetPosition, set);
}
// The parameters are in the reverse order of the name: the progress object first, then the text.
void SetJobTextAndProgress(Geometry& scene, Utils::Progress* progress, const std::wstring& text)
{
    scene.SetJobTextAndProgress(progress, text);
}
void SetSelectedBracketLibrary(Geometry& scene, int library)
{
    scene.SetSelectedBracketLibrary(library);
}

// Keeps the set and the undo choice apart, in the same order as RestoreUncutObjects.
void ClearCuttingPlanes(Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.ClearCuttingPlanes(set, withUndo);
}
bool HasCutObjects(const Geometry& scene)
{
    return scene.HasCutObjects();
}
void InverseLastSection(Geometry& scene, History::HistorySet* set)
{
    scene.InverseLastSection(set);
}
// Takes neither a plane nor a history set: the scene's active plane is used, so it has to be
// chosen beforehand.
void SectionByActivePlane(Geometry& scene)
{
    scene.SectionByActivePlane();
}
// The mode functions from here on take no argument beyond the scene, and each starts one mode.
// There is no off switch among their parameters.
void SetAngleMeasurementMode(Geometry& scene)
{
    scene.SetAngleMeasurementMode();
}
void SetFrontalPlaneMode(Geometry& scene)
{
    scene.SetFrontalPlaneMode();
}
void SetGuideMode(Geometry& scene)
{
    scene.SetGuideMode();
}
void SetHorizontalPlaneMode(Geometry& scene)
{
    scene.SetHorizontalPlaneMode();
}
void SetOcclusionMeasurementMode(Geometry& scene)
{
    scene.SetOcclusionMeasurementMode();
}
void SetPointToPlaneMeasurementMode(Geometry& scene)
{
    scene.SetPointToPlaneMeasurementMode();
}
void SetPointToPointMeasurementMode(Geometry& scene)
{
    scene.SetPointToPointMeasurementMode();
}
void SetReferencePointMeasurementMode(Geometry& scene)
{
    scene.SetReferencePointMeasurementMode();
}
void SetSagittalPlaneMode(Geometry& scene)
{
    scene.SetSagittalPlaneMode();
}
void SetSegmentAreaMeasurementMode(Geometry& scene)
{
    scene.SetSegmentAreaMeasurementMode();
}
void SetSegmentMeasurementMode(Geometry& scene)
{
    scene.SetSegmentMeasurementMode();
}
void SetShowBracketsWhileMeasuring(Geometry& scene, bool show)
{
    scene.SetShowBracketsWhileMeasuring(show);
}
// Covers the scene's cut objects in one call and passes a history set on; SwapCutHalf is the call
// for a single listed object.
void SwapCutHalves(Geometry& scene, History::HistorySet* set)
{
    scene.SwapCutHalves(set);
}

// The shared pointer is returned by reference. Copy it to keep the data alive if the scene may
// change its own pointer meanwhile, and test it, as a shared pointer can be empty.
const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData(const Geometry& scene)
{
    return scene.GetJawMotionData();
}
void SetDuzirurud(Geometry& scene, bool value)
{
    scene.SetDuzirurud(value);
}
void SetFrontXRayPictureIndex(Geometry& scene, int index, bool addToHistory)
{
    scene.SetFrontXRayPictureIndex(index, addToHistory);
}
void SetJawMotionIndex(Geometry& scene, int index, bool addToHistory)
{
    scene.SetJawMotionIndex(index, addToHistory);
}
// The left and right points are set by separate calls, so a caller that moves both makes two
// changes to the scene.
void SetLeftCondylePoint(Geometry& scene, const Math::Point& value)
{
    scene.SetLeftCondylePoint(value);
}
void SetRightCondylePoint(Geometry& scene, const Math::Point& value)
{
    scene.SetRightCondylePoint(value);
}
void StartCondylePoints(Geometry& scene)
{
    scene.StartCondylePoints();
}

// Works on the name alone through a static member, so it can be used before a scene exists. The
// result is a new string and the name passed in stays as it was.
std::wstring MakeExportFileName(const std::wstring& name)
{
    return Geometry::MakeExportFileName(name);
}

} // namespace Zelk::Geometry::Scene
