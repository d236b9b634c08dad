/*
 * Lets a window read and change a scene it receives by reference, through free functions, while
 * the scene class itself stays a forward declaration. No state is declared here: whatever one call
 * changes and another reads back lives in the scene passed to both. Undo is reached in two ways,
 * by a HistorySet the caller hands in or by a flag such as addToHistory, and some functions take
 * both. The forward declarations suffice for the signatures, but a caller that looks inside a
 * returned object has to include that type's own header. The last four functions take no scene and
 * work from their argument alone.
 */
#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/math/Matrix.h"

#include <array>
#include <cstdint>
#include <map>

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Declared at global scope, outside the Zelk namespaces, so that it names Qt's own class. It is
// used below only as a reference parameter, so no Qt header is needed here.
class QString;

namespace Zelk::Arches {
class Arch;
class ArchCurve;
// Keep struct or class here the same as in the definition. The language accepts a mismatch, but
// the Microsoft compiler puts the keyword into the linker name, so functions that mention the type
// could then fail to link.
struct GavartArch;
} // namespace Zelk::Arches
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Contours {
class ContourScene;
class ToothContour;
} // namespace Zelk::Contours
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Brackets {
class BracketScene;
class Motion;
class ToothBracket;
// GetToothSurface returns this by value. Declaring such a function with an incomplete type is
// legal, but calling it is not, so a caller includes the definition first.
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::Math {
struct Color;
class MD5;
class Point;
class Vector;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class Analyse;
class CustomPlane;
class Measurement;
struct GuideLine;
class MeasurementScene;
struct MacroPrograms;
struct Symetry;
} // namespace Zelk::Measurements
namespace Zelk::NamedMatrices {
class NamedMatricesManager;
}
namespace Zelk::Notes {
struct NoteAttachment;
// RegionNoteMap holds these through unique_ptr, which accepts an incomplete type until something
// has to delete the note. Code that erases, replaces or clears entries therefore needs the full
// definition.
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
struct JawMotionData;
}

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
class GeometryObjectScene;
class Grid;
class Moveable;
class SceneImplant;
class SceneTreatmentState;
// SetSetupDistances takes this by value, so a caller needs the complete type to build the
// argument, although the declaration below compiles without it.
class SetupDistances;
class Selection;
struct GeometryParameters;
struct SetupStepState;
} // namespace Zelk::Geometry

// The scene operations that the windows call, for windows that need nothing else of the scene
// class: each does what the scene's operation of the same name does. A window that uses only these includes
// this header instead of Geometry.h, which most of the tree would otherwise rebuild on every edit of the
// scene. GUI thread.
namespace Zelk::Components::SceneAccess {

// Returns a reference, so a caller that writes plain auto takes a copy and stops following the
// scene. Bind it to const auto& to read the current values, and do not keep it longer than the
// scene lives.
const Geometry::GeometryParameters& GetParameters(const Geometry::Geometry& scene);
Studies::Study* GetStudy(const Geometry::Geometry& scene);
// Null outside a job.
Utils::Progress* GetProgress(const Geometry::Geometry& scene);
const std::wstring& GetName(const Geometry::Geometry& scene);

Geometry::Grid* GetGrid(Geometry::Geometry& scene);
Geometry::Selection* GetFaceSelection(Geometry::Geometry& scene);
// The scene is const here but the state comes back as a mutable reference, so holding a const
// scene does not stop a caller from changing the treatment state.
Geometry::SceneTreatmentState& GetTreatmentState(const Geometry::Geometry& scene);
// The const covers the vector and not the images: a caller cannot add, remove or reorder entries
// through it, but can modify the images that the pointers lead to.
const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry::Geometry& scene);
// The planes are shared. A caller that needs one beyond the next change of the list should copy
// its shared_ptr, which keeps the plane alive even after its entry is gone; a reference to the
// entry does not.
const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(
    const Geometry::Geometry& scene);
const Measurements::MacroPrograms* FindMacroPrograms(const Geometry::Geometry& scene);

// Null when the scene has no object of the type code.
const Geometry::GeometryObject* GetGeometryObjectOfType(const Geometry::Geometry& scene, int code);
// Chosen when the scene is not const, and null under the same condition as the const overload.
// Code that only reads should hold a const scene, so that the compiler picks the overload whose
// result cannot be modified.
Geometry::GeometryObject* GetGeometryObjectOfType(Geometry::Geometry& scene, int code);
Math::Matrix GetMoveableWorldMatrix(const Geometry::Geometry& scene, const Geometry::Moveable* item);

bool IsCephalometryMode(const Geometry::Geometry& scene);
bool IsActiveObjectSelected(const Geometry::Geometry& scene);
// 0 none, 1 to 7 the bracket measurement the brackets show.
void SetBracketDisplayMode(Geometry::Geometry& scene, int mode);

const std::vector<Geometry::Moveable*>& GetObjects(const Geometry::Geometry& scene);
const std::vector<Geometry::Moveable*>& GetGroups(const Geometry::Geometry& scene);
// The type code is unsigned here but int in GetGeometryObjectOfType. Check for a negative "no
// type" value before calling: with a 32-bit unsigned, -1 arrives as 4294967295 and no longer tests
// as negative.
void RemoveGeometryObjectOfType(
    Geometry::Geometry& scene, unsigned type, History::HistorySet* set, bool silent);

const std::vector<Geometry::Moveable*>& GetImplants(const Geometry::Geometry& scene);
// Null outside the implant list.
Geometry::SceneImplant* GetSceneImplant(const Geometry::Geometry& scene, int index);
// Names the implant by pointer, where SetSelectedImplant and RemoveImplant use an index and
// RemoveSelectedImplant uses the current selection. Do not mix an index with a pointer that was
// read before the list changed.
void SelectImplant(Geometry::Geometry& scene, const Geometry::Moveable* implant, History::HistorySet* set);
// GetImplants hands out a reference to a vector, and erasing from a vector invalidates its
// iterators and shifts later indices. Do not call this inside a loop over that reference; if 1 and
// 3 must both go, remove 3 first, so that 1 still names the same implant.
void RemoveImplant(Geometry::Geometry& scene, int index, History::HistorySet* set);
void RemoveSelectedImplant(Geometry::Geometry& scene);
void SetSelectedImplantLeadingAbutment(Geometry::Geometry& scene);

bool IsGridShown(const Geometry::Geometry& scene);
// WorkMode and PickTool are passed by value and are not among the forward declarations above, so
// they have to come from the headers included at the top.
void SetWorkMode(Geometry::Geometry& scene, Geometry::WorkMode mode);
// The unit is thousandths, not percent: 250 is a quarter and 1000 the whole. A percentage has to
// be multiplied by ten first.
void SetCutPermille(Geometry::Geometry& scene, int permille);
Arches::ArchCurve* GetUpperArchCurve(const Geometry::Geometry& scene);
// Plane comes before picture, and addToHistory before flag. Each pair shares one type, so the
// compiler accepts swapped arguments without a word.
void SetPicturePlane(Geometry::Geometry& scene, int plane, int picture, bool addToHistory, bool flag,
    History::HistorySet* set);
void ResetPicturePlanes(Geometry::Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set);

const std::wstring& GetDescriptionText(const Geometry::Geometry& scene);
const std::wstring& GetConsultationNote(const Geometry::Geometry& scene);
// The note is taken by value, so a caller that has finished with its string can pass it with
// std::move and spare a copy of a long text.
void SetConsultationNote(Geometry::Geometry& scene, std::wstring note);
// Gives direct access to the list: edits made through the reference run no function of this
// header, so any notification is up to the caller. Adding an entry can reallocate the vector, so
// do not hold a reference to an attachment across a push_back.
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry::Geometry& scene);
// The scene's region and consultation notes by their numbers, as the scene keeps them.
using RegionNoteMap = std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>;
// The keys are 8-bit, so note numbers run from 0 to 255 and a larger int is cut down on
// conversion: 256 becomes 0 and 257 becomes 1. Iteration goes in ascending order of number.
const RegionNoteMap& GetRegionNotes(const Geometry::Geometry& scene);
// Look notes up with find. On this mutable map operator[] inserts a missing number with a null
// pointer, so a mere lookup would leave an empty entry for later loops to dereference.
RegionNoteMap& GetRegionNotes(Geometry::Geometry& scene);

// This and the next three notifiers receive only the scene, with no word of which object changed.
// They are separate calls, so a caller picks the one that fits the change it made.
void NotifyGeometryChanged(Geometry::Geometry& scene);
void NotifyComponentsChanged(Geometry::Geometry& scene);
void NotifyRepaint(Geometry::Geometry& scene);
void NotifyModified(Geometry::Geometry& scene);

// The scene as its contour part; null for a null scene.
const Contours::ContourScene* AsContourScene(const Geometry::Geometry* scene);
// The scene as what its brackets ask of it; null for a null scene.
Brackets::BracketScene* AsBracketScene(Geometry::Geometry* scene);
// The scene as what its objects and measurements ask of it.
const Geometry::GeometryObjectScene& AsObjectScene(const Geometry::Geometry& scene);
// A caller that sees only forward declarations cannot convert the scene itself, because the
// compiler does not know how the types are related. Do not replace these functions with
// reinterpret_cast: it skips the address adjustment that a base class away from the start of the
// object needs.
Measurements::MeasurementScene& AsMeasurementScene(Geometry::Geometry& scene);
const Measurements::MeasurementScene& AsMeasurementScene(const Geometry::Geometry& scene);
// The scene as the keeper of its named object matrices (the set-up stages).
NamedMatrices::NamedMatricesManager& AsNamedMatrices(Geometry::Geometry& scene);
const NamedMatrices::NamedMatricesManager& AsNamedMatrices(const Geometry::Geometry& scene);

void SetSetupDistances(Geometry::Geometry& scene, Geometry::SetupDistances value);
std::vector<int> GetTouchingTeethOfJaw(const Geometry::Geometry& scene, int code);
// Needs a mutable scene although it only reports a bool, so it cannot be called from code that
// holds the scene as const.
bool IsCollisionBetween(Geometry::Geometry& scene, Geometry::GeometryObject* a, Geometry::GeometryObject* b);
void DetectCollisionsOfObject(Geometry::Geometry& scene, Geometry::GeometryObject* tooth);

// Compare two readings for equality, not for order. The value is 32 bits wide and unsigned, so an
// increment past 4294967295 gives 0, and a "greater than" test would then take the newer reading
// for the older.
std::uint32_t GetModificationCounter(const Geometry::Geometry& scene);
// The result goes into the caller's MD5 object, not into a return value, so the caller creates the
// digest and keeps it alive. MD5 depends on the order of its input, so anything else fed into the
// same object must be added at a fixed point.
void ComputeStateDigest(const Geometry::Geometry& scene, Math::MD5& digest);
void SetName(Geometry::Geometry& scene, std::wstring name);
void SetSetupCopy(Geometry::Geometry& scene, bool setupCopy);
void RestoreUncutObjects(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo);
Studies::RusianData* GetClinicalCard(const Geometry::Geometry& scene);
bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* study);
Geometry::SetupStepState& GetSetupStepState(Geometry::Geometry& scene);

// Null for an unknown id.
Geometry::Moveable* GetGeometryGroupByID(const Geometry::Geometry& scene, int id);
// Rotation comes before translation here, the reverse of SetCamera. Both are Vector references, so
// swapped variables compile.
bool GetGroupCommonPoints(const Geometry::Geometry& scene, const Geometry::Moveable* group,
    Math::Vector& rotation, Math::Vector& translation);
Geometry::GeometryObject* GetToothObjectOrJaw(const Geometry::Geometry& scene, unsigned toothIndex);
void ClearPickedPoints(Geometry::Geometry& scene);
void RemoveHiddenObjects(Geometry::Geometry& scene);
void ShowOnlyTypeRange(Geometry::Geometry& scene, unsigned first, unsigned last);
bool IsCuttingPolygonTool(const Geometry::Geometry& scene);
bool IsMeasurementPickActive(const Geometry::Geometry& scene);
bool CanPickNervePoint(const Geometry::Geometry& scene);
void StartCoordinateSystemPoints(Geometry::Geometry& scene);
void OrientByTwoPorionPoints(Geometry::Geometry& scene);
void OrientByTwoOrbitalePoints(Geometry::Geometry& scene);

void AddInternalImage(
    Geometry::Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures);
// The two flags sit side by side as addToHistory, then reload, and the history set comes last. A
// HistorySet pointer put in a flag's place would convert to bool and read as true.
void SetXRayIndex(
    Geometry::Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set);

bool IsImplantsMovementLocked(const Geometry::Geometry& scene);
void SetSelectedImplant(Geometry::Geometry& scene, int index, History::HistorySet* set);
void SetImplantLayerSwitch(Geometry::Geometry& scene, int layer, bool value);
void SetImplantsTabShown(Geometry::Geometry& scene, bool shown);
bool MergeInsertsAndExport(Geometry::Geometry& scene, const std::wstring& path);
bool MergeSleevesAndExport(Geometry::Geometry& scene, const std::wstring& path);

// Null when the tooth has none.
Brackets::ToothBracket* GetToothBracket(const Geometry::Geometry& scene, int toothIndex);
Brackets::Motion* GetToothMotion(const Geometry::Geometry& scene, int toothIndex);
int GetToothMeasurementMode(const Geometry::Geometry& scene);
// -1 and "-" for a null tooth; atSetupStep: the tooth at the current set-up step, not where it is shown.
int GetExtrusionIntrusion(
    const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text, bool atSetupStep);
bool GetToothMeasurementValue(const Geometry::Geometry& scene, int toothId, float& value);
void SetAlignerDisplay(
    Geometry::Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage);
// The sense is negative in this and the next two switches: true turns the attachments off. A check
// box that means "show" has to pass its inverted state.
void SetAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);
void SetNegativeAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);
void SetOtherAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);

// Jobs: the text the progress window shows and the window itself (null: none).
void SetMessage(Geometry::Geometry& scene, const std::wstring& message);
// The scene is given a plain pointer, which GetProgress hands out again. Pass null before the
// window is destroyed, otherwise later readers get a pointer to a dead object.
void SetProgress(Geometry::Geometry& scene, Utils::Progress* progress);
Geometry::WorkMode GetWorkMode(const Geometry::Geometry& scene);
bool IsEditingAllowed(const Geometry::Geometry& scene);
bool IsMeasurementsPageShown(const Geometry::Geometry& scene);
Math::Matrix GetGeometryObjectMatrix(const Geometry::Geometry& scene, int code);
void MoveSelectedByMatrix(Geometry::Geometry& scene, const Math::Matrix& m, bool newUndoStep);
void MoveSelectedPivotByMatrix(Geometry::Geometry& scene, const Math::Matrix& m, bool newUndoStep);
void SetPickMode(Geometry::Geometry& scene, Geometry::PickTool tool, History::HistorySet* set);
// The PAR-index overbite and overjet tools on or off.
void SetOverbiteMeasurementMode(Geometry::Geometry& scene);
// Takes no on or off argument, so the call cannot ask for a definite state. GetPickTool tells
// which tool is active when that matters.
void SetOverjetMeasurementMode(Geometry::Geometry& scene);
void InverseSelectedObjectPoints(Geometry::Geometry& scene);
void MoveUpToFirstContact(Geometry::Geometry& scene);
void StartIntraoralSetPoints(Geometry::Geometry& scene);
void StartNerveObjectPoints(Geometry::Geometry& scene);
bool ExportToSTL(Geometry::Geometry& scene, const std::wstring& path);
bool ExportForUpload(Geometry::Geometry& scene, const std::wstring& path);
void NotifyPicturesChanged(Geometry::Geometry& scene);
void RemoveInternalImage(Geometry::Geometry& scene, unsigned index, Studies::Study* study);

// Null when there is none.
Measurements::CustomPlane* GetCurrentCustomPlane(const Geometry::Geometry& scene);
// The plane is a reference, so the pointer from GetCurrentCustomPlane must be checked for null
// before it is dereferenced for this call. The point leaves through out and the bool is a separate
// answer, so test it before using the point.
bool GetCustomPlaneDefiningPoint(
    const Geometry::Geometry& scene, const Measurements::CustomPlane& plane, int index, Math::Point& out);

Cephalometry::Cephalometry* GetCurrentCephalometry(const Geometry::Geometry& scene);
void ResetCephalometricTracing(Geometry::Geometry& scene);
void SetCephalometryMode(Geometry::Geometry& scene, bool on, bool updateVisibility, History::HistorySet* set);

Arches::Arch* GetUpperArch(const Geometry::Geometry& scene);
Arches::Arch* GetLowerArch(const Geometry::Geometry& scene);
Arches::ArchCurve* GetLowerArchCurve(const Geometry::Geometry& scene);
const Arches::GavartArch& GetGavartArch(const Geometry::Geometry& scene);
// The size is part of the type: valid indices are 0 to 7, and operator[] does not check them.
// Assigning the result to a std::array copies all eight values, which is a simple way to keep a
// snapshot.
const std::array<float, 8>& GetBeforeSetupLengths(const Geometry::Geometry& scene);
std::array<float, 8>& GetBeforeSetupLengths(Geometry::Geometry& scene);
bool IsMovementRestricted(const Geometry::Geometry& scene);
void SetCollisionDetection(Geometry::Geometry& scene, bool on);
void SetStrippingForAllTeeth(Geometry::Geometry& scene, bool on);
// The upper jaw's height comes first. Both are float, so exchanged values go unnoticed by the
// compiler.
void SetWaferHeights(Geometry::Geometry& scene, float maxillaHeight, float mandibleHeight);
void SetCurrentMotionTooth(Geometry::Geometry& scene, int tooth);
bool HasUpperToothMovementAtStage(const Geometry::Geometry& scene, int stage);
bool HasLowerToothMovementAtStage(const Geometry::Geometry& scene, int stage);
void SetAlignerIndexPairs(Geometry::Geometry& scene, std::vector<std::pair<int, int>> value);

int GetModelState(const Geometry::Geometry& scene);
int GetContourStep(const Geometry::Geometry& scene);
void SetContourTabShown(Geometry::Geometry& scene, bool shown);
// A separate operation from SetContourTabShown despite the similar name and the same signature.
// Calling one does not stand in for the other.
void SetContourTabVisible(Geometry::Geometry& scene, bool value);
// Null when the tooth has no contour.
Contours::ToothContour* GetToothContourOfIndex(const Geometry::Geometry& scene, int toothIndex);

// The study's locks: a password set by an owner on implant movement, object movement or grouping.
bool HasImplantsMovementLock(const Geometry::Geometry& scene);
bool HasObjectMovementLock(const Geometry::Geometry& scene);
bool HasObjectGroupingLock(const Geometry::Geometry& scene);
bool IsObjectMovementLocked(const Geometry::Geometry& scene);
bool IsObjectGroupingLocked(const Geometry::Geometry& scene);
// Password first, then owner, in all three lock setters. Both are narrow strings, so swapped
// arguments compile, and text from a wide or Qt string must be converted in the same way here and
// when unlocking, or the bytes differ.
void SetImplantsMovementLock(
    Geometry::Geometry& scene, const std::string& password, const std::string& owner);
void SetObjectMovementLock(Geometry::Geometry& scene, const std::string& password, const std::string& owner);
void SetObjectGroupingLock(Geometry::Geometry& scene, const std::string& password, const std::string& owner);
// Returns nothing, so a caller learns whether the password was accepted by asking
// IsImplantsMovementLocked afterwards. The other two unlock calls pair with IsObjectMovementLocked
// and IsObjectGroupingLocked in the same way.
void UnlockImplantsMovement(Geometry::Geometry& scene, const std::string& password);
void UnlockObjectMovement(Geometry::Geometry& scene, const std::string& password);
void UnlockObjectGrouping(Geometry::Geometry& scene, const std::string& password);
// The strings come back by value, so the array is a snapshot: a later lock or unlock does not
// alter it.
std::array<std::string, 6> GetStoredLockDigests(const Geometry::Geometry& scene);

void SetSelectedImplantLeading(Geometry::Geometry& scene);
void SetSelectedImplantColor(Geometry::Geometry& scene, const Math::Color& colour);
void SetSelectedImplantName(Geometry::Geometry& scene, const std::wstring& name);

bool IsNotesTabShown(const Geometry::Geometry& scene);
bool IsSelectedMoveableMovable(const Geometry::Geometry& scene);
bool ResetObjectTransformation(Geometry::Geometry& scene, Geometry::GeometryObject* object);
bool ResetGroupTransformation(Geometry::Geometry& scene, Geometry::Moveable* group);
// Rotation angles precede the translation, and both are Point, so their order is all that tells
// them apart.
void TransformSelectedFromPanel(Geometry::Geometry& scene, const Math::Point& rotationAngles,
    const Math::Point& translation, bool localAxes, bool addToHistory);

void PlaceToothBracket(Geometry::Geometry& scene, int toothIndex, double height, bool flag);
void PlaceToothMotion(Geometry::Geometry& scene, int toothIndex, double height, bool flag);
// The angle is in degrees. A right angle is 90; its value in radians, about 1.57, would be taken
// as a tilt of under two degrees.
void SetSelectedMotionAngulation(Geometry::Geometry& scene, float degrees, bool addToHistory);
void SetSelectedMotionType(Geometry::Geometry& scene, int type);
bool SetSelectedMotionSet(Geometry::Geometry& scene, int library, History::HistorySet* set);

const RegionNoteMap& GetConsultationNotes(const Geometry::Geometry& scene);
// Has the same type as the region notes, so the compiler cannot tell the two maps apart. Take care
// which getter a number came from before looking it up.
RegionNoteMap& GetConsultationNotes(Geometry::Geometry& scene);
void InvalidateObjects(Geometry::Geometry& scene, bool geometry);

// The camera of the current view, held back while an undo step replays.
void SetCamera(Geometry::Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation,
    float zoom, History::HistorySet* set);
// Has the same parameter list as SetCamera, with translation before rotation, so the function name
// alone separates the two.
void SetCameraXYZ(Geometry::Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation,
    float zoom, History::HistorySet* set);
void SetMovementRestriction(Geometry::Geometry& scene, bool on);
void DetectCollisionsOfGroup(Geometry::Geometry& scene, int groupId);
void ReapplyCuttingPlanes(Geometry::Geometry& scene, History::HistorySet* set);

const std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(const Geometry::Geometry& scene);
// Use find here as well: operator[] with an unused key adds an entry that holds a null shared_ptr.
// There is no overload for a const scene, so read-only code cannot reach this map.
std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry::Geometry& scene);
void SetCurrentMeasurementIndex(Geometry::Geometry& scene, int index);
void SetCurrentPlaneIndex(Geometry::Geometry& scene, int index);
void SetMeasurementsTabShown(Geometry::Geometry& scene, bool visible, int currentPage);
Geometry::PickTool GetPickTool(const Geometry::Geometry& scene);
const std::vector<Measurements::Analyse*>& GetAnalyses(const Geometry::Geometry& scene);
Measurements::Symetry& GetSymetry(Geometry::Geometry& scene);
void SetCurrentAnalyse(Geometry::Geometry& scene, unsigned index);
void StartToothMeasurement(Geometry::Geometry& scene, unsigned id, History::HistorySet* set);
void StartSymmetryPoints(Geometry::Geometry& scene, History::HistorySet* set, bool ownStep);

// The id alone does not say whether an object or a group is meant, so isObject has to match the
// list the id was taken from. SelectGeometryItemById takes no such flag.
void SelectGeometryItem(Geometry::Geometry& scene, int id, bool isObject, History::HistorySet* set);
void SelectGeometryItemById(Geometry::Geometry& scene, int id);
void SetSelectionIsObject(Geometry::Geometry& scene, bool value);
void RemoveTemporaryGroup(Geometry::Geometry& scene);

// Drill guides and nerves.
bool AreImplantsVisible(const Geometry::Geometry& scene);
bool AreNervesVisible(const Geometry::Geometry& scene);
bool HasNerves(const Geometry::Geometry& scene);
void InverseDrillGuides(Geometry::Geometry& scene);
// Like its neighbours, it takes only a history flag and no HistorySet. Passing a set pointer as
// the last argument still compiles, because a pointer converts to bool, and any non-null set then
// just means true.
void SetDrillGuideAdditionalHeight(Geometry::Geometry& scene, float value, bool addToHistory);
void SetDrillGuideHeight(Geometry::Geometry& scene, float value, bool addToHistory);
void SetDrillGuideTabShown(Geometry::Geometry& scene, bool shown);
void SetDrillGuideThickness(Geometry::Geometry& scene, float value, bool addToHistory);
void SetInsertDiameter(Geometry::Geometry& scene, float value, bool addToHistory);
void SetInsertHeightToStopper(Geometry::Geometry& scene, float value, bool addToHistory);

// The articulator and the occlusion colouring.
void SetArticulatorExamineFrame(Geometry::Geometry& scene, int frame, bool addToHistory);
// The set comes before addToHistory here, while SetPicturePlane and SetXRayIndex have them the
// other way round. Check the order when copying a call.
void SetArticulatorRotateAround(
    Geometry::Geometry& scene, int condyle, History::HistorySet* set, bool addToHistory);
void SetArticulatorRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory);
void SetBothCondylesProtrusion(Geometry::Geometry& scene, float value, bool addToHistory);
void SetLeftCondyleRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory);
void SetRightCondyleRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory);
void SetOcclusionDisplayKind(Geometry::Geometry& scene, int value);
void SetOcclusionShown(Geometry::Geometry& scene, bool value);
void UpdateOcclusion(Geometry::Geometry& scene);

// Objects and groups of the 3D objects tab.
std::vector<Geometry::Moveable*> GetMembersOfGroup(const Geometry::Geometry& scene, int id);
bool IsAttachmentDisabled(const Geometry::Geometry& scene, const Geometry::GeometryObject* object);
void SetObjectListChanged(Geometry::Geometry& scene, bool value);
void SetRootsAdjustment(Geometry::Geometry& scene, bool on);
bool CreateGroup(Geometry::Geometry& scene, bool upper, bool lower);
void DuplicateSelectedGroup(Geometry::Geometry& scene, bool mirror);
void DuplicateSelectedObject(Geometry::Geometry& scene, bool mirror);
void HideAllItems(Geometry::Geometry& scene);
void RemoveSelectedGroup(Geometry::Geometry& scene);
void RemoveSelectedObject(Geometry::Geometry& scene);

// The segmentation steps and contours.
bool IsManualSegmentation(const Geometry::Geometry& scene);
// The step is unsigned, but GetContourStep returns int. Test a computed step such as "current
// minus one" before passing it: from step 0 it would wrap to a huge number.
void SetContourStep(Geometry::Geometry& scene, unsigned step, History::HistorySet* set);
void SetManualSegmentation(Geometry::Geometry& scene, bool manual, History::HistorySet* set);
void SetModelState(Geometry::Geometry& scene, int state, History::HistorySet* set);
void UpdateSavedVisibility(Geometry::Geometry& scene);
void RemoveCurrentContour(Geometry::Geometry& scene);
void SetConeSize(Geometry::Geometry& scene, int size, bool addToHistory);
void SetCurrentContourTooth(Geometry::Geometry& scene, unsigned tooth, History::HistorySet* set);
void SetCutWindowMode(Geometry::Geometry& scene, bool mode);
void SetToothPositionFrom(Geometry::Geometry& scene, bool value);
void StartAddContourPoint(Geometry::Geometry& scene);
void StartRemoveContourPoint(Geometry::Geometry& scene);

// Cephalometric tracing.
Cephalometry::Cephalometry* GetCephalometryRecord(const Geometry::Geometry& scene);
bool IsSecondTracingPartShown(const Geometry::Geometry& scene, int part);
void SetCephalometryCompareMode(Geometry::Geometry& scene, bool on);
void SetCephalometryRecord(Geometry::Geometry& scene, Cephalometry::Cephalometry* record);
// The four flags follow the order shown, lines, points, contours. Being all bool they can be
// exchanged unnoticed, so named variables are clearer than literals at the call.
void SetSecondTracing(Geometry::Geometry& scene, Cephalometry::Cephalometry* tracing, bool shown, bool lines,
    bool points, bool contours);
bool GetDrawSoftTissueMode(const Geometry::Geometry& scene);
bool IsCephalometryHelpLineTool(const Geometry::Geometry& scene);
void SetSecondTracingPartShown(Geometry::Geometry& scene, int part, bool shown);
// Five int values in a row, in the order brightness, contrast, gamma, point size, label size; only
// the position tells them apart.
void SetXRayAdjustments(Geometry::Geometry& scene, int brightness, int contrast, int gamma, int pointSize,
    int labelSize, bool addToHistory);

// Arches and jaws shown.
bool GetArchWidthLine(const Geometry::Geometry& scene, int line);
// The jaw is an int here and in SetArchPositioningMode, but a bool named upper in
// SetCurrentArchJaw. A bool converts to 0 or 1 without a warning, so do not pass the result of
// IsCurrentArchUpper as the jaw.
bool IsArchPositioningMode(const Geometry::Geometry& scene, int jaw);
bool IsCurrentArchUpper(const Geometry::Geometry& scene);
bool IsLowerJawShown(const Geometry::Geometry& scene);
bool IsShowArchesGlobal(const Geometry::Geometry& scene);
bool IsUpperJawShown(const Geometry::Geometry& scene);
void SetArchPositioningMode(Geometry::Geometry& scene, int jaw, bool on);
void SetArchWidthLine(Geometry::Geometry& scene, int line, bool on);
void SetCurrentArchJaw(Geometry::Geometry& scene, bool upper);
void SetJawsVisibility(Geometry::Geometry& scene, bool upper, bool lower);
// The fourth argument selects this overload, even when it is nullptr. Leaving it out calls the
// version above, which is a different function and not this one with a default.
void SetJawsVisibility(Geometry::Geometry& scene, bool upper, bool lower, History::HistorySet* set);
void SetShowArchesGlobal(Geometry::Geometry& scene, bool show);
void SetShowBracketsInArches(Geometry::Geometry& scene, bool show);

// Brackets.
bool ProduceBracketsXml(Geometry::Geometry& scene, std::wstring path);
void SelectTooth(Geometry::Geometry& scene, int toothIndex);
void SetBracketAxisHandles(Geometry::Geometry& scene, bool on);
void SetBracketsShown(Geometry::Geometry& scene, bool value);
void SetSelectedBracketAngulation(Geometry::Geometry& scene, float degrees, bool addToHistory);
void SetSelectedBracketDistanceToPrevious(Geometry::Geometry& scene, float distance, bool addToHistory);
void SetSelectedBracketNumber(Geometry::Geometry& scene, int number);
void SetSelectedBracketParam2(Geometry::Geometry& scene, float value, bool addToHistory);
void SetSelectedBracketParam3(Geometry::Geometry& scene, float value, bool addToHistory);
// Torque is a whole number, unlike the float angulation. A fractional argument loses its fraction
// on conversion, so 12.7 arrives as 12; round first if the nearest value is wanted.
void SetSelectedBracketTorque(Geometry::Geometry& scene, int torque);
void SetToothMeasurementMode(Geometry::Geometry& scene, int mode);
void CalculateToothCollisions(Geometry::Geometry& scene, Geometry::GeometryObject* tooth);
void PutOnWire(Geometry::Geometry& scene, bool checkCollisions, bool resetPosition, History::HistorySet* set);
// The window comes before the text, and both go in one call, where SetMessage and SetProgress take
// them separately.
void SetJobTextAndProgress(Geometry::Geometry& scene, Utils::Progress* progress, const std::wstring& text);
void SetSelectedBracketLibrary(Geometry::Geometry& scene, int library);
// Ownership of the bracket passes in: the caller moves its unique_ptr, which is null afterwards.
// The caller also needs the full ToothBracket definition, since the by-value parameter must be
// destroyed. Fetch the bracket again with GetToothBracket after this call, as an older pointer for
// the tooth may no longer be valid.
void SetToothBracket(
    Geometry::Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket);

// Measuring tools and cuts.
void ClearCuttingPlanes(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo);
bool HasCutObjects(const Geometry::Geometry& scene);
void InverseLastSection(Geometry::Geometry& scene, History::HistorySet* set);
void SectionByActivePlane(Geometry::Geometry& scene);
void SetAngleMeasurementMode(Geometry::Geometry& scene);
void SetFrontalPlaneMode(Geometry::Geometry& scene);
void SetGuideMode(Geometry::Geometry& scene);
void SetHorizontalPlaneMode(Geometry::Geometry& scene);
void SetOcclusionMeasurementMode(Geometry::Geometry& scene);
void SetPointToPlaneMeasurementMode(Geometry::Geometry& scene);
void SetPointToPointMeasurementMode(Geometry::Geometry& scene);
void SetReferencePointMeasurementMode(Geometry::Geometry& scene);
void SetSagittalPlaneMode(Geometry::Geometry& scene);
void SetSegmentAreaMeasurementMode(Geometry::Geometry& scene);
void SetSegmentMeasurementMode(Geometry::Geometry& scene);
void SetShowBracketsWhileMeasuring(Geometry::Geometry& scene, bool show);
void SwapCutHalves(Geometry::Geometry& scene, History::HistorySet* set);

// The virtual articulator's records.
const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData(const Geometry::Geometry& scene);
void SetDuzirurud(Geometry::Geometry& scene, bool value);
void SetFrontXRayPictureIndex(Geometry::Geometry& scene, int index, bool addToHistory);
void SetJawMotionIndex(Geometry::Geometry& scene, int index, bool addToHistory);
void SetLeftCondylePoint(Geometry::Geometry& scene, const Math::Point& value);
void SetRightCondylePoint(Geometry::Geometry& scene, const Math::Point& value);
void StartCondylePoints(Geometry::Geometry& scene);

// What the scene computes from a type code or a name alone.
int GetToothIndexOfType(unsigned code);
// Maps the opposite way to GetToothIndexOfType. Both take unsigned and return int, so when
// chaining them check the first result for a negative value before it is converted for the second.
int GetTypeOfToothIndex(unsigned toothIndex);
std::wstring MakeExportFileName(const std::wstring& name);
// Takes a reference, so a tooth obtained as a pointer, for example from GetToothObjectOrJaw, must
// be checked for null first. The surface is returned by value and belongs to the caller.
Brackets::ToothSurface GetToothSurface(const Geometry::GeometryObject& tooth);

} // namespace Zelk::Components::SceneAccess
