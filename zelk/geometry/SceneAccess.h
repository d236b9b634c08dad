/*
 * Declares free functions that read or change a scene handed in by the caller, so no state is held
 * here. The classes they mention are forward-declared, and a caller includes the definition of
 * each type it actually creates, copies or opens. A const scene argument marks a call that leaves
 * the scene's own interface read-only, yet several of these still return pointers or references to
 * changeable items. Changes that can join the undo history take a HistorySet pointer, an
 * addToHistory flag or both. Items travel as raw Moveable pointers, and an optional release
 * function goes with them when they enter or leave the scene.
 */
#pragma once

#include "zelk/geometry/SceneModes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Declared outside the namespaces because the Qt class is global; declared inside Zelk it would
// name a different, unrelated type. A reference parameter needs no more than this, but a caller
// must include the Qt header to create the string it passes.
class QString;

namespace Zelk::Arches {
class Arch;
class ArchCurve;
struct GavartArch;
} // namespace Zelk::Arches
namespace Zelk::Brackets {
class BracketScene;
class Motion;
class ToothBracket;
// Returned by value from GetToothSurface. Declaring such a function with an incomplete type is
// legal, but calling it is not, so callers need the definition of this struct.
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours
namespace Zelk::History {
class HistorySet;
class HistoryUpdateCounter;
} // namespace Zelk::History
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Math {
// Boxes and matrices are returned by value below, and points are also passed inside a vector. Code
// that makes those calls must include the definitions, while code that merely passes references on
// can do with these declarations.
class BoundingBox;
struct Color;
class MD5;
class Matrix;
class Point;
class Vector;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
struct GuideLine;
struct MacroPrograms;
class Measurement;
class MeasurementScene;
struct Symetry;
} // namespace Zelk::Measurements
namespace Zelk::NamedMatrices {
class NamedMatricesManager;
}
namespace Zelk::Notes {
struct NoteAttachment;
// Held through unique_ptr in RegionNoteMap. Code that erases entries or destroys such a map needs
// the full definition, because the default deleter refuses to delete an incomplete type.
struct RegionNote;
} // namespace Zelk::Notes
namespace Zelk::Studies {
struct RusianData;
class Study;
} // namespace Zelk::Studies
namespace Zelk::Utils {
class Progress;
}
namespace Zebris {
// Lives in a top-level namespace, not under Zelk, so the declaration has to stand outside the Zelk
// blocks to name the same type.
struct JawMotionData;
}

namespace Zelk::Geometry {

// With this declaration alone, scene.Member() does not compile, which is why the functions below
// take the scene as an argument.
class Geometry;
class GeometryObject;
class GeometryObjectBracket;
class GeometryObjectScene;
class GeometryParameters;
class Grid;
class Moveable;
class SceneImplant;
class SceneTreatmentState;
class Selection;
// Passed by value to SetSetupDistances, so the calling code needs its definition, unlike the types
// that are passed by reference.
class SetupDistances;
struct SetupStepState;

// The scene operations that most code outside the scene's own files calls, reachable with the scene
// only declared, so that such code does not compile the whole scene class. Each does what the scene
// member of the same name does (Geometry.h documents them); the scene's own files call the members.
namespace Scene {

using ItemRelease = void (*)(Moveable*);
using RegionNoteMap = std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>;

// Lists and lookups.
const std::vector<Moveable*>& GetObjects(const Geometry& scene);
// The list comes back by reference and its elements are changeable even though the list is const.
// A loop that adds or takes out items should run over a copy, since changing a vector while
// iterating over it can invalidate the iterators.
const std::vector<Moveable*>& GetGroups(const Geometry& scene);
const std::vector<Moveable*>& GetImplants(const Geometry& scene);
// The vector is the caller's own copy and can be sorted or trimmed freely, but its pointers still
// refer to the items themselves and give the caller no ownership of them.
std::vector<Moveable*> GetGroupMembers(const Geometry& scene, int groupId);
GeometryObject* GetGeometryObjectOfType(Geometry& scene, int code);
// Overload chosen for a const scene; it keeps the object read-only as well. GetToothObjectOrJaw,
// in contrast, returns a changeable object from a const scene.
const GeometryObject* GetGeometryObjectOfType(const Geometry& scene, int code);
// The index is unsigned, so a negative int converts silently: with a 32-bit unsigned, -1 arrives
// as 4294967295. Check the sign of a computed index before the call.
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
// The release argument is a plain function pointer: a free function or a lambda without captures
// fits, while a capturing lambda does not compile. Leaving it out passes null, so code that later
// receives a release function must test it before calling it.
void AddObject(Geometry& scene, Moveable* object, ItemRelease release = nullptr);
void AddGroup(Geometry& scene, Moveable* group, ItemRelease release = nullptr);
void MoveObjectBefore(Geometry& scene, Moveable* object, Moveable* before);
ItemRelease RemoveItem(Geometry& scene, Moveable* item);
// The returned function belongs with the item and the list number. RestoreRemovedItem asks for all
// three, so a caller that may put the item back has to keep them together.
ItemRelease TakeOutItem(Geometry& scene, Moveable* item, int list);
// Takes the same list number that was given to TakeOutItem and the release function that call
// returned. Passing null in its place would lose the way the item is to be released.
void RestoreRemovedItem(Geometry& scene, Moveable* item, int list, ItemRelease release);
bool ReplaceListedObject(Geometry& scene, GeometryObject* listed, GeometryObject* replacement);
bool SwapCutHalf(Geometry& scene, GeometryObject* listed);
void SetObjectListChanged(Geometry& scene, bool value);
void SortGeometryObjectsByType(Geometry& scene);
void RestoreUncutObjects(Geometry& scene, History::HistorySet* set, bool withUndo);

// The parameter block and the set-up step state.
const GeometryParameters& GetParameters(const Geometry& scene);
// Gives read access only. To change one field, copy the state, edit the copy and pass it to
// SetSetupStepState, which takes the state as a whole.
const SetupStepState& GetSetupStepState(const Geometry& scene);
void SetSetupStepState(Geometry& scene, const SetupStepState& state);
void SetSetupTranslationStep(Geometry& scene, int step);
void AddParametersToHistory(Geometry& scene, History::HistorySet* set);
// The other block is a non-const reference, so it must be a changeable variable of the caller; a
// temporary or a const block does not compile.
void ExchangeParameters(Geometry& scene, GeometryParameters& other);
// Taken by value: a caller that no longer needs its points can std::move them in and save a copy,
// and otherwise its own vector stays as it was.
void SetPlanePoints(Geometry& scene, std::vector<Math::Point> value);
// The scene is const here but the returned state is not, so constness of the scene does not stop a
// caller from changing the treatment state.
SceneTreatmentState& GetTreatmentState(const Geometry& scene);
int GetModelState(const Geometry& scene);
void SetContourStep(Geometry& scene, unsigned step, History::HistorySet* set);
void SetSetupDistances(Geometry& scene, SetupDistances value);
void StoreXRayIndex(Geometry& scene, int value);
// Numbers and flags convert into each other without an error, so the order matters: passing (true,
// false, 2, set) after the scene compiles and means index 1, no history, reload on.
void SetXRayIndex(Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set);
void SetSelectedImplant(Geometry& scene, int index, History::HistorySet* set);
void SetArticulatorRotateAround(Geometry& scene, int condyle, History::HistorySet* set, bool addToHistory);
void SetAllObjectsColor(Geometry& scene, const Math::Color& colour, History::HistorySet* set);
void InvalidateObjects(Geometry& scene, bool geometry);

// World matrices and boxes.
Math::Matrix GetGlobalMatrix(const Geometry& scene);
Math::Matrix GetGeometryObjectMatrix(const Geometry& scene, int code);
// The visibility comes back through the last argument, so it needs a bool variable; the matrix is
// the return value.
Math::Matrix GetGeometryObjectMatrixAndVisibility(const Geometry& scene, int code, bool& visible);
Math::Matrix GetMandibleGingivaRotation(const Geometry& scene);
// The matrix is a separate value, a snapshot of the moment of the call. Ask again after the item
// or the scene has moved instead of keeping an old result.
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
// The caller gets the vector itself and can add or remove entries. Copying a shared_ptr out of it
// keeps that measurement alive even after its entry is removed.
std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(Geometry& scene);
// The const covers the vector and its pointers, not what they point to: the measurements can still
// be changed through this overload.
const std::vector<std::shared_ptr<Measurements::Measurement>>& GetMeasurements(const Geometry& scene);
// Keyed by int. Looking up with operator[] inserts an empty pointer for a missing key, so use find
// when the map must not grow.
std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry& scene);
const std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(const Geometry& scene);
Measurements::Measurement* GetToothMeasurement(Geometry& scene, unsigned id);
const Measurements::Measurement* FindToothMeasurement(const Geometry& scene, unsigned id);
std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(Geometry& scene);
const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(const Geometry& scene);
// The bool is the answer and index is an output; use index only after the call has returned true.
bool GetCustomPlaneIndex(const Geometry& scene, const Measurements::CustomPlane* plane, int& index);
bool HasCustomPlane(const Geometry& scene, const Measurements::CustomPlane* plane);
std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(Geometry& scene);
Measurements::MacroPrograms& GetMacroPrograms(Geometry& scene);
// Keys are 8 bits wide, 0 to 255, and a larger int wraps: 256 becomes 0 and would hit another
// entry. The map owns its notes, so erasing an entry deletes the note and leaves raw pointers to
// it dangling.
RegionNoteMap& GetRegionNotes(Geometry& scene);
RegionNoteMap& GetConsultationNotes(Geometry& scene);
Brackets::ToothBracket* GetToothBracket(const Geometry& scene, int toothIndex);
Brackets::Motion* GetToothMotion(const Geometry& scene, int toothIndex);
// Ownership passes into the call, so the caller must std::move its pointer, which is null
// afterwards. Keep no use of the old pointer beyond this line.
void SetToothBracket(Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket);
// The caller becomes the owner of the result. Ignoring the return value destroys the bracket at
// once, because the temporary unique_ptr deletes it.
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
// Returns a signed int while GetTypeOfToothIndex takes an unsigned one. Test the result for a
// negative value before feeding it back, or it turns into a very large index.
int GetToothIndexOfType(unsigned code);
// Needs no scene, since the item alone is the input.
int GetItemType(const Moveable* item);
Brackets::ToothSurface GetToothSurface(const GeometryObject& tooth);

// The scene as the interfaces it implements: the undo update counter, the named-matrix manager, the
// scene its objects ask to place themselves and the appliances' scene.
History::HistoryUpdateCounter& UpdateCounterOf(Geometry& scene);
// Turning a scene pointer into a pointer to one of its bases needs the complete class, so it is
// done behind this call. A reinterpret_cast in the caller would be wrong: with several bases, the
// base part may lie at another address than the scene.
NamedMatrices::NamedMatricesManager* NamedMatricesOf(Geometry* scene);
const NamedMatrices::NamedMatricesManager* NamedMatricesOf(const Geometry* scene);
const GeometryObjectScene* ObjectSceneOf(const Geometry* scene);
Brackets::BracketScene* BracketsOf(Geometry* scene);

// The scene as its contour and measurement parts.
const Contours::ContourScene* ContoursOf(const Geometry* scene);
Measurements::MeasurementScene* MeasurementsOf(Geometry* scene);
const Measurements::MeasurementScene* MeasurementsOf(const Geometry* scene);

// What the windows and tabs call besides.
const std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(const Geometry& scene);
// A const map cannot gain or lose entries, but each unique_ptr in it still gives a changeable
// note.
const RegionNoteMap& GetRegionNotes(const Geometry& scene);
const RegionNoteMap& GetConsultationNotes(const Geometry& scene);
Studies::Study* GetStudy(const Geometry& scene);
// Copy the text if it is needed beyond a later SetName, because a reference follows or outlives
// the string it refers to and does not preserve the old name.
const std::wstring& GetName(const Geometry& scene);

Selection* GetFaceSelection(Geometry& scene);
// Returns a read-only pointer where GetMacroPrograms returns a changeable reference; test it for
// null before use.
const Measurements::MacroPrograms* FindMacroPrograms(const Geometry& scene);

bool IsCephalometryMode(const Geometry& scene);
bool IsActiveObjectSelected(const Geometry& scene);
// 0 none, 1 to 7 the bracket measurement the brackets show.
void SetBracketDisplayMode(Geometry& scene, int mode);

void RemoveGeometryObjectOfType(Geometry& scene, unsigned type, History::HistorySet* set, bool silent);

void SelectImplant(Geometry& scene, const Moveable* implant, History::HistorySet* set);
void RemoveImplant(Geometry& scene, int index, History::HistorySet* set);
void RemoveSelectedImplant(Geometry& scene);
void SetSelectedImplantLeadingAbutment(Geometry& scene);

// WorkMode, like PickTool, is not declared above but comes from SceneModes.h, the one project
// header included here.
void SetWorkMode(Geometry& scene, WorkMode mode);
void SetCutPermille(Geometry& scene, int permille);
// Plane comes before picture and both are plain ints, so swapped arguments compile. The same holds
// for the two flags that follow.
void SetPicturePlane(
    Geometry& scene, int plane, int picture, bool addToHistory, bool flag, History::HistorySet* set);
void ResetPicturePlanes(Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set);
// Draws the picture of each picture plane on its slice frame, see-through; a plane whose index names
// no picture of the scene's own list draws nothing. GUI thread, the view's context current.
void PaintPicturePlanes(Geometry& scene);

const std::wstring& GetDescriptionText(const Geometry& scene);
const std::wstring& GetConsultationNote(const Geometry& scene);
void SetConsultationNote(Geometry& scene, std::wstring note);
// Adding to this vector can reallocate it, which invalidates references and pointers to
// attachments obtained earlier.
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry& scene);

std::vector<int> GetTouchingTeethOfJaw(const Geometry& scene, int code);
bool IsCollisionBetween(Geometry& scene, GeometryObject* a, GeometryObject* b);
void DetectCollisionsOfObject(Geometry& scene, GeometryObject* tooth);

// An unsigned 32-bit value goes from 4294967295 back to 0, so compare two readings for being
// different, not for which is greater.
std::uint32_t GetModificationCounter(const Geometry& scene);
void ComputeStateDigest(const Geometry& scene, Math::MD5& digest);
void SetName(Geometry& scene, std::wstring name);
void SetSetupCopy(Geometry& scene, bool setupCopy);
Studies::RusianData* GetClinicalCard(const Geometry& scene);
bool GenerateMedicalCard(Geometry& scene, Studies::Study* study);

// Both vectors are outputs, rotation first and translation second. SetCamera has the two in the
// opposite order, and since the type is the same the compiler does not notice a mix-up.
bool GetGroupCommonPoints(
    const Geometry& scene, const Moveable* group, Math::Vector& rotation, Math::Vector& translation);
void ClearPickedPoints(Geometry& scene);
void RemoveHiddenObjects(Geometry& scene);
void ShowOnlyTypeRange(Geometry& scene, unsigned first, unsigned last);
bool IsCuttingPolygonTool(const Geometry& scene);
bool IsMeasurementPickActive(const Geometry& scene);
bool CanPickNervePoint(const Geometry& scene);
void StartCoordinateSystemPoints(Geometry& scene);
void OrientByTwoPorionPoints(Geometry& scene);
void OrientByTwoOrbitalePoints(Geometry& scene);

void AddInternalImage(
    Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures);

bool IsImplantsMovementLocked(const Geometry& scene);
void SetImplantLayerSwitch(Geometry& scene, int layer, bool value);
void SetImplantsTabShown(Geometry& scene, bool shown);
bool MergeInsertsAndExport(Geometry& scene, const std::wstring& path);
bool MergeSleevesAndExport(Geometry& scene, const std::wstring& path);

int GetToothMeasurementMode(const Geometry& scene);
// -1 and "-" for a null tooth; atSetupStep: the tooth at the current set-up step, not where it is shown.
int GetExtrusionIntrusion(
    const Geometry& scene, const GeometryObject* tooth, QString& text, bool atSetupStep);
// Read value only when the call returns true; it is an output and the result tells whether it
// counts.
bool GetToothMeasurementValue(const Geometry& scene, int toothId, float& value);
void SetAlignerDisplay(Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage);
void SetAttachmentsDisabled(Geometry& scene, bool disabled);
void SetNegativeAttachmentsDisabled(Geometry& scene, bool disabled);
void SetOtherAttachmentsDisabled(Geometry& scene, bool disabled);

// Jobs: the text the progress window shows and the window itself (null: none).
void SetMessage(Geometry& scene, const std::wstring& message);
// The window is passed as a raw pointer, so it has to outlive its use by the scene. Pass null
// before destroying it, or GetProgress could hand out a dangling pointer.
void SetProgress(Geometry& scene, Utils::Progress* progress);
WorkMode GetWorkMode(const Geometry& scene);
bool IsEditingAllowed(const Geometry& scene);
bool IsMeasurementsPageShown(const Geometry& scene);
void MoveSelectedByMatrix(Geometry& scene, const Math::Matrix& m, bool newUndoStep);
void MoveSelectedPivotByMatrix(Geometry& scene, const Math::Matrix& m, bool newUndoStep);
void SetPickMode(Geometry& scene, PickTool tool, History::HistorySet* set);
// The PAR-index overbite and overjet tools on or off.
void SetOverbiteMeasurementMode(Geometry& scene);
void SetOverjetMeasurementMode(Geometry& scene);
void InverseSelectedObjectPoints(Geometry& scene);
void MoveUpToFirstContact(Geometry& scene);
void StartIntraoralSetPoints(Geometry& scene);
void StartNerveObjectPoints(Geometry& scene);
bool ExportToSTL(Geometry& scene, const std::wstring& path);
bool ExportForUpload(Geometry& scene, const std::wstring& path);
void RemoveInternalImage(Geometry& scene, unsigned index, Studies::Study* study);

// Null when there is none.
Measurements::CustomPlane* GetCurrentCustomPlane(const Geometry& scene);
// The plane is a reference, so a possibly null result of GetCurrentCustomPlane must be checked
// before it is dereferenced for this call.
bool GetCustomPlaneDefiningPoint(
    const Geometry& scene, const Measurements::CustomPlane& plane, int index, Math::Point& out);

Cephalometry::Cephalometry* GetCurrentCephalometry(const Geometry& scene);
void ResetCephalometricTracing(Geometry& scene);
void SetCephalometryMode(Geometry& scene, bool on, bool updateVisibility, History::HistorySet* set);

Arches::Arch* GetUpperArch(const Geometry& scene);
Arches::Arch* GetLowerArch(const Geometry& scene);
const Arches::GavartArch& GetGavartArch(const Geometry& scene);
const std::array<float, 8>& GetBeforeSetupLengths(const Geometry& scene);
// Exactly eight floats, valid indices 0 to 7. operator[] does not check the range, whereas at(8)
// throws std::out_of_range.
std::array<float, 8>& GetBeforeSetupLengths(Geometry& scene);
bool IsMovementRestricted(const Geometry& scene);
void SetCollisionDetection(Geometry& scene, bool on);
void SetStrippingForAllTeeth(Geometry& scene, bool on);
void SetWaferHeights(Geometry& scene, float maxillaHeight, float mandibleHeight);
void SetCurrentMotionTooth(Geometry& scene, int tooth);
bool HasUpperToothMovementAtStage(const Geometry& scene, int stage);
bool HasLowerToothMovementAtStage(const Geometry& scene, int stage);
void SetAlignerIndexPairs(Geometry& scene, std::vector<std::pair<int, int>> value);

int GetContourStep(const Geometry& scene);
void SetContourTabShown(Geometry& scene, bool shown);
void SetContourTabVisible(Geometry& scene, bool value);
// The tab's own flag: the contour points and contours are drawn while it is set.
void SetContourTabShownOwn(Geometry& scene, bool shown);
// Null when the tooth has no contour.
Contours::ToothContour* GetToothContourOfIndex(const Geometry& scene, int toothIndex);

// The study's locks: a password set by an owner on implant movement, object movement or grouping.
bool HasImplantsMovementLock(const Geometry& scene);
bool HasObjectMovementLock(const Geometry& scene);
bool HasObjectGroupingLock(const Geometry& scene);
// Asks a different question from HasObjectMovementLock, so the two are not interchangeable. The
// matching query for implants, IsImplantsMovementLocked, stands further up with the implant
// functions.
bool IsObjectMovementLocked(const Geometry& scene);
bool IsObjectGroupingLocked(const Geometry& scene);
// Password comes before owner, and as both are strings a swap compiles. These are narrow strings,
// unlike the wide names elsewhere, so convert typed text the same way when locking and when
// unlocking.
void SetImplantsMovementLock(Geometry& scene, const std::string& password, const std::string& owner);
void SetObjectMovementLock(Geometry& scene, const std::string& password, const std::string& owner);
void SetObjectGroupingLock(Geometry& scene, const std::string& password, const std::string& owner);
// Returns nothing, so ask IsImplantsMovementLocked afterwards to learn whether movement is still
// locked.
void UnlockImplantsMovement(Geometry& scene, const std::string& password);
void UnlockObjectMovement(Geometry& scene, const std::string& password);
void UnlockObjectGrouping(Geometry& scene, const std::string& password);
std::array<std::string, 6> GetStoredLockDigests(const Geometry& scene);

void SetSelectedImplantLeading(Geometry& scene);
void SetSelectedImplantColor(Geometry& scene, const Math::Color& colour);
void SetSelectedImplantName(Geometry& scene, const std::wstring& name);

bool IsNotesTabShown(const Geometry& scene);
bool IsSelectedMoveableMovable(const Geometry& scene);
bool ResetObjectTransformation(Geometry& scene, GeometryObject* object);
bool ResetGroupTransformation(Geometry& scene, Moveable* group);
// Rotation comes before translation here, and both are Points, so the compiler does not catch
// swapped arguments.
void TransformSelectedFromPanel(Geometry& scene, const Math::Point& rotationAngles,
    const Math::Point& translation, bool localAxes, bool addToHistory);

void PlaceToothBracket(Geometry& scene, int toothIndex, double height, bool flag);
void PlaceToothMotion(Geometry& scene, int toothIndex, double height, bool flag);
void SetSelectedMotionAngulation(Geometry& scene, float degrees, bool addToHistory);
void SetSelectedMotionType(Geometry& scene, int type);
bool SetSelectedMotionSet(Geometry& scene, int library, History::HistorySet* set);

// The camera of the current view, held back while an undo step replays.
void SetCamera(Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation, float zoom,
    History::HistorySet* set);
// Has the same parameter list as SetCamera, translation before rotation, so only the function name
// tells the two calls apart.
void SetCameraXYZ(Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation, float zoom,
    History::HistorySet* set);
void SetMovementRestriction(Geometry& scene, bool on);
void DetectCollisionsOfGroup(Geometry& scene, int groupId);
void ReapplyCuttingPlanes(Geometry& scene, History::HistorySet* set);

void SetCurrentMeasurementIndex(Geometry& scene, int index);
void SetCurrentPlaneIndex(Geometry& scene, int index);
void SetMeasurementsTabShown(Geometry& scene, bool visible, int currentPage);
PickTool GetPickTool(const Geometry& scene);
Measurements::Symetry& GetSymetry(Geometry& scene);
void SetCurrentAnalyse(Geometry& scene, unsigned index);
void StartToothMeasurement(Geometry& scene, unsigned id, History::HistorySet* set);
void StartSymmetryPoints(Geometry& scene, History::HistorySet* set, bool ownStep);

// The id is read together with isObject, since groups and objects are both looked up by number:
// the same number can name one or the other depending on the flag.
void SelectGeometryItem(Geometry& scene, int id, bool isObject, History::HistorySet* set);
void SelectGeometryItemById(Geometry& scene, int id);
void SetSelectionIsObject(Geometry& scene, bool value);
void RemoveTemporaryGroup(Geometry& scene);

// Drill guides and nerves.
bool AreImplantsVisible(const Geometry& scene);
bool AreNervesVisible(const Geometry& scene);
bool HasNerves(const Geometry& scene);
void InverseDrillGuides(Geometry& scene);
// Takes a history flag but no HistorySet, so a caller cannot direct this change into a set of its
// own, as it can with SetPicturePlane.
void SetDrillGuideAdditionalHeight(Geometry& scene, float value, bool addToHistory);
void SetDrillGuideHeight(Geometry& scene, float value, bool addToHistory);
void SetDrillGuideTabShown(Geometry& scene, bool shown);
void SetDrillGuideThickness(Geometry& scene, float value, bool addToHistory);
void SetInsertDiameter(Geometry& scene, float value, bool addToHistory);
void SetInsertHeightToStopper(Geometry& scene, float value, bool addToHistory);

// The articulator and the occlusion colouring.
void SetArticulatorExamineFrame(Geometry& scene, int frame, bool addToHistory);
void SetArticulatorRotationAngle(Geometry& scene, float value, bool addToHistory);
void SetBothCondylesProtrusion(Geometry& scene, float value, bool addToHistory);
void SetLeftCondyleRotationAngle(Geometry& scene, float value, bool addToHistory);
void SetRightCondyleRotationAngle(Geometry& scene, float value, bool addToHistory);
void SetOcclusionDisplayKind(Geometry& scene, int value);
void SetOcclusionShown(Geometry& scene, bool value);
void UpdateOcclusion(Geometry& scene);

bool IsAttachmentDisabled(const Geometry& scene, const GeometryObject* object);
void SetRootsAdjustment(Geometry& scene, bool on);
bool CreateGroup(Geometry& scene, bool upper, bool lower);
void DuplicateSelectedGroup(Geometry& scene, bool mirror);
void DuplicateSelectedObject(Geometry& scene, bool mirror);
void HideAllItems(Geometry& scene);
void RemoveSelectedGroup(Geometry& scene);
void RemoveSelectedObject(Geometry& scene);

// The segmentation steps and contours.
bool IsManualSegmentation(const Geometry& scene);
void SetManualSegmentation(Geometry& scene, bool manual, History::HistorySet* set);
void SetModelState(Geometry& scene, int state, History::HistorySet* set);
void UpdateSavedVisibility(Geometry& scene);
void RemoveCurrentContour(Geometry& scene);
void SetConeSize(Geometry& scene, int size, bool addToHistory);
void SetCurrentContourTooth(Geometry& scene, unsigned tooth, History::HistorySet* set);
void SetCutWindowMode(Geometry& scene, bool mode);
void SetToothPositionFrom(Geometry& scene, bool value);
void StartAddContourPoint(Geometry& scene);
void StartRemoveContourPoint(Geometry& scene);

// Cephalometric tracing.
Cephalometry::Cephalometry* GetCephalometryRecord(const Geometry& scene);
bool IsSecondTracingPartShown(const Geometry& scene, int part);
void SetCephalometryCompareMode(Geometry& scene, bool on);
void SetCephalometryRecord(Geometry& scene, Cephalometry::Cephalometry* record);
void SetSecondTracing(
    Geometry& scene, Cephalometry::Cephalometry* tracing, bool shown, bool lines, bool points, bool contours);
bool GetDrawSoftTissueMode(const Geometry& scene);
bool IsCephalometryHelpLineTool(const Geometry& scene);
void SetSecondTracingPartShown(Geometry& scene, int part, bool shown);
// Five ints in a row, so a wrong order compiles. Gamma is an int too: passing 1.8 would be cut to
// 1.
void SetXRayAdjustments(Geometry& scene, int brightness, int contrast, int gamma, int pointSize,
    int labelSize, bool addToHistory);

// Arches and jaws shown.
bool GetArchWidthLine(const Geometry& scene, int line);
bool IsArchPositioningMode(const Geometry& scene, int jaw);
bool IsCurrentArchUpper(const Geometry& scene);
bool IsLowerJawShown(const Geometry& scene);
bool IsShowArchesGlobal(const Geometry& scene);
bool IsUpperJawShown(const Geometry& scene);
void SetArchPositioningMode(Geometry& scene, int jaw, bool on);
void SetArchWidthLine(Geometry& scene, int line, bool on);
// Takes a bool, whereas SetArchPositioningMode takes a jaw number. Passing such a number here
// turns every nonzero value into true, so 1 and 2 would both mean upper.
void SetCurrentArchJaw(Geometry& scene, bool upper);
void SetJawsVisibility(Geometry& scene, bool upper, bool lower);
// The number of arguments picks the overload: passing nullptr as the set still calls this one, not
// the shorter form.
void SetJawsVisibility(Geometry& scene, bool upper, bool lower, History::HistorySet* set);
void SetShowArchesGlobal(Geometry& scene, bool show);
void SetShowBracketsInArches(Geometry& scene, bool show);

// Brackets.
bool ProduceBracketsXml(Geometry& scene, std::wstring path);
void SelectTooth(Geometry& scene, int toothIndex);
void SetBracketAxisHandles(Geometry& scene, bool on);
void SetBracketsShown(Geometry& scene, bool value);
void SetSelectedBracketAngulation(Geometry& scene, float degrees, bool addToHistory);
void SetSelectedBracketDistanceToPrevious(Geometry& scene, float distance, bool addToHistory);
void SetSelectedBracketNumber(Geometry& scene, int number);
void SetSelectedBracketParam2(Geometry& scene, float value, bool addToHistory);
void SetSelectedBracketParam3(Geometry& scene, float value, bool addToHistory);
// Whole numbers only, unlike the float angulation: 12.7 would arrive as 12.
void SetSelectedBracketTorque(Geometry& scene, int torque);
void SetToothMeasurementMode(Geometry& scene, int mode);
void CalculateToothCollisions(Geometry& scene, GeometryObject* tooth);
void PutOnWire(Geometry& scene, bool checkCollisions, bool resetPosition, History::HistorySet* set);
void SetJobTextAndProgress(Geometry& scene, Utils::Progress* progress, const std::wstring& text);
void SetSelectedBracketLibrary(Geometry& scene, int library);

// Measuring tools and cuts.
void ClearCuttingPlanes(Geometry& scene, History::HistorySet* set, bool withUndo);
bool HasCutObjects(const Geometry& scene);
void InverseLastSection(Geometry& scene, History::HistorySet* set);
void SectionByActivePlane(Geometry& scene);
// Has no on or off argument, so the call cannot state which is wanted. SetPickMode names the tool
// explicitly.
void SetAngleMeasurementMode(Geometry& scene);
void SetFrontalPlaneMode(Geometry& scene);
void SetGuideMode(Geometry& scene);
void SetHorizontalPlaneMode(Geometry& scene);
void SetOcclusionMeasurementMode(Geometry& scene);
void SetPointToPlaneMeasurementMode(Geometry& scene);
void SetPointToPointMeasurementMode(Geometry& scene);
void SetReferencePointMeasurementMode(Geometry& scene);
void SetSagittalPlaneMode(Geometry& scene);
void SetSegmentAreaMeasurementMode(Geometry& scene);
void SetSegmentMeasurementMode(Geometry& scene);
void SetShowBracketsWhileMeasuring(Geometry& scene, bool show);
void SwapCutHalves(Geometry& scene, History::HistorySet* set);

// The virtual articulator's records.
const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData(const Geometry& scene);
void SetDuzirurud(Geometry& scene, bool value);
void SetFrontXRayPictureIndex(Geometry& scene, int index, bool addToHistory);
void SetJawMotionIndex(Geometry& scene, int index, bool addToHistory);
void SetLeftCondylePoint(Geometry& scene, const Math::Point& value);
void SetRightCondylePoint(Geometry& scene, const Math::Point& value);
void StartCondylePoints(Geometry& scene);

// Works from the name alone, without a scene, and returns a new string; the argument is left
// unchanged.
std::wstring MakeExportFileName(const std::wstring& name);

} // namespace Scene
} // namespace Zelk::Geometry
