/*
 * Forwards free-function calls to the scene: a function calls the Geometry member of its own name
 * with the remaining arguments in the same order and returns what that member returns. The As...
 * functions instead convert the scene to one of its base classes, and the last four call static
 * members and need no scene. No state is kept and no argument is tested here, so preconditions,
 * ranges and effects are those of the members. A function that takes a const scene can reach const
 * members only.
 */
#include "zelk/components/SceneAccess.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/SetupDistances.h"

#include <utility>

namespace Zelk::Components::SceneAccess {

// The reference is passed on without a copy. A caller that needs the values as they were before a
// change of the scene has to copy them first.
const Geometry::GeometryParameters& GetParameters(const Geometry::Geometry& scene)
{
    return scene.GetParameters();
}
// A const scene still yields a pointer to a non-const study, since constness does not reach
// through a pointer. Test it before use, as PicturesItemDelegate::GetPicture does with the same
// member.
Studies::Study* GetStudy(const Geometry::Geometry& scene)
{
    return scene.GetStudy();
}
Utils::Progress* GetProgress(const Geometry::Geometry& scene)
{
    return scene.GetProgress();
}
const std::wstring& GetName(const Geometry::Geometry& scene)
{
    return scene.GetName();
}

Geometry::Grid* GetGrid(Geometry::Geometry& scene)
{
    return scene.GetGrid();
}
Geometry::Selection* GetFaceSelection(Geometry::Geometry& scene)
{
    return scene.GetFaceSelection();
}
// The scene is const but the state comes back as a writable reference, so a const scene does not
// protect it. GetSetupStepState, in contrast, demands a non-const scene.
Geometry::SceneTreatmentState& GetTreatmentState(const Geometry::Geometry& scene)
{
    return scene.GetTreatmentState();
}

// The list itself is read-only, while its elements are pointers to non-const pictures, which can
// be changed through it. Positions in it count within this one scene.
const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry::Geometry& scene)
{
    return scene.GetInternalImages();
}

// The elements are shared pointers: copying one keeps that plane alive, whereas a reference into
// the vector is good only while the vector stays as it is.
const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(
    const Geometry::Geometry& scene)
{
    return scene.GetCustomPlanes();
}

const Measurements::MacroPrograms* FindMacroPrograms(const Geometry::Geometry& scene)
{
    return scene.FindMacroPrograms();
}

// The constness of the scene picks the overload: a const scene gives a const object, a non-const
// scene a writable one.
const Geometry::GeometryObject* GetGeometryObjectOfType(const Geometry::Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

Geometry::GeometryObject* GetGeometryObjectOfType(Geometry::Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

// The matrix is returned by value, so the caller may change it without touching the scene or the
// item.
Math::Matrix GetMoveableWorldMatrix(const Geometry::Geometry& scene, const Geometry::Moveable* item)
{
    return scene.GetMoveableWorldMatrix(item);
}

bool IsCephalometryMode(const Geometry::Geometry& scene)
{
    return scene.IsCephalometryMode();
}
bool IsActiveObjectSelected(const Geometry::Geometry& scene)
{
    return scene.IsActiveObjectSelected();
}
void SetBracketDisplayMode(Geometry::Geometry& scene, int mode)
{
    scene.SetBracketDisplayMode(mode);
}

const std::vector<Geometry::Moveable*>& GetObjects(const Geometry::Geometry& scene)
{
    return scene.GetObjects();
}
const std::vector<Geometry::Moveable*>& GetGroups(const Geometry::Geometry& scene)
{
    return scene.GetGroups();
}

// The type is unsigned here but an int in GetGeometryObjectOfType. A "none" value of -1 would
// arrive as 4294967295 with a 32-bit unsigned, so rule it out before the call. The history set
// also comes before the flag, not last as in SelectImplant.
void RemoveGeometryObjectOfType(
    Geometry::Geometry& scene, unsigned type, History::HistorySet* set, bool silent)
{
    scene.RemoveGeometryObjectOfType(type, set, silent);
}

const std::vector<Geometry::Moveable*>& GetImplants(const Geometry::Geometry& scene)
{
    return scene.GetImplants();
}
Geometry::SceneImplant* GetSceneImplant(const Geometry::Geometry& scene, int index)
{
    return scene.GetSceneImplant(index);
}

// Names the implant by pointer; SetSelectedImplant does it by index. The history set is handed on
// as it is, null included.
void SelectImplant(Geometry::Geometry& scene, const Geometry::Moveable* implant, History::HistorySet* set)
{
    scene.SelectImplant(implant, set);
}

// Works on the given index and takes a history set. RemoveSelectedImplant takes neither, so a
// caller that has to supply a set needs this one.
void RemoveImplant(Geometry::Geometry& scene, int index, History::HistorySet* set)
{
    scene.RemoveImplant(index, set);
}
void RemoveSelectedImplant(Geometry::Geometry& scene)
{
    scene.RemoveSelectedImplant();
}
void SetSelectedImplantLeadingAbutment(Geometry::Geometry& scene)
{
    scene.SetSelectedImplantLeadingAbutment();
}

bool IsGridShown(const Geometry::Geometry& scene)
{
    return scene.IsGridShown();
}
void SetWorkMode(Geometry::Geometry& scene, Geometry::WorkMode mode)
{
    scene.SetWorkMode(mode);
}
void SetCutPermille(Geometry::Geometry& scene, int permille)
{
    scene.SetCutPermille(permille);
}
Arches::ArchCurve* GetUpperArchCurve(const Geometry::Geometry& scene)
{
    return scene.GetUpperArchCurve();
}

// Plane and picture are neighbouring ints, and addToHistory and flag neighbouring bools. Swapping
// either pair still compiles, so check the order at the call.
void SetPicturePlane(
    Geometry::Geometry& scene, int plane, int picture, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.SetPicturePlane(plane, picture, addToHistory, flag, set);
}

void ResetPicturePlanes(Geometry::Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.ResetPicturePlanes(addToHistory, flag, set);
}

// Three accessors are easily confused: this one and GetConsultationNote return a single text,
// while GetConsultationNotes returns a map.
const std::wstring& GetDescriptionText(const Geometry::Geometry& scene)
{
    return scene.GetDescriptionText();
}
const std::wstring& GetConsultationNote(const Geometry::Geometry& scene)
{
    return scene.GetConsultationNote();
}
// The note is taken by value and moved on: a caller that passes a temporary or uses std::move
// avoids copying the text, and one that passes a named string keeps its own unchanged.
void SetConsultationNote(Geometry::Geometry& scene, std::wstring note)
{
    scene.SetConsultationNote(std::move(note));
}
// Gives direct write access to the vector. Nothing is notified from here when it is edited, and
// adding an element can move the others, so references to single attachments should not be held
// across a push_back.
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry::Geometry& scene)
{
    return scene.GetNoteAttachments();
}

const RegionNoteMap& GetRegionNotes(const Geometry::Geometry& scene)
{
    return scene.GetRegionNotes();
}
// A non-const scene selects this overload even for plain reading. Pass the scene as const, for
// example through std::as_const, to get the read-only map.
RegionNoteMap& GetRegionNotes(Geometry::Geometry& scene)
{
    return scene.GetRegionNotes();
}

// The notifications for geometry, components, repaint and modification are separate calls, and
// this layer does not chain them. NotifyPicturesChanged, further down, is a fifth.
void NotifyGeometryChanged(Geometry::Geometry& scene)
{
    scene.NotifyGeometryChanged();
}
void NotifyComponentsChanged(Geometry::Geometry& scene)
{
    scene.NotifyComponentsChanged();
}
void NotifyRepaint(Geometry::Geometry& scene)
{
    scene.NotifyRepaint();
}
void NotifyModified(Geometry::Geometry& scene)
{
    scene.NotifyModified();
}

// A derived-to-base conversion, which the compiler can do only where the full definition of
// Geometry is included. As a pointer conversion it turns a null scene into a null result.
const Contours::ContourScene* AsContourScene(const Geometry::Geometry* scene)
{
    return scene;
}

// The writable counterpart for brackets; null stays null here as well.
Brackets::BracketScene* AsBracketScene(Geometry::Geometry* scene)
{
    return scene;
}
// From here on the conversions work on references, so the caller must already have a scene and
// cannot express "no scene".
const Geometry::GeometryObjectScene& AsObjectScene(const Geometry::Geometry& scene)
{
    return scene;
}
Measurements::MeasurementScene& AsMeasurementScene(Geometry::Geometry& scene)
{
    return scene;
}
const Measurements::MeasurementScene& AsMeasurementScene(const Geometry::Geometry& scene)
{
    return scene;
}

// The result is the scene itself seen as a base class: it lives as long as the scene and must not
// be deleted separately. With several base classes its address may differ from the scene's, so a
// reinterpret_cast is no substitute.
NamedMatrices::NamedMatricesManager& AsNamedMatrices(Geometry::Geometry& scene)
{
    return scene;
}
const NamedMatrices::NamedMatricesManager& AsNamedMatrices(const Geometry::Geometry& scene)
{
    return scene;
}

// Taking the value by copy needs the complete type, which is why SetupDistances.h is included
// above.
void SetSetupDistances(Geometry::Geometry& scene, Geometry::SetupDistances value)
{
    scene.SetSetupDistances(std::move(value));
}
// Returned by value: the vector is the caller's own and does not follow later changes of the
// scene.
std::vector<int> GetTouchingTeethOfJaw(const Geometry::Geometry& scene, int code)
{
    return scene.GetTouchingTeethOfJaw(code);
}
// Needs a non-const scene although it answers a yes-or-no question, so code that holds only a
// const scene cannot ask it.
bool IsCollisionBetween(Geometry::Geometry& scene, Geometry::GeometryObject* a, Geometry::GeometryObject* b)
{
    return scene.IsCollisionBetween(a, b);
}
void DetectCollisionsOfObject(Geometry::Geometry& scene, Geometry::GeometryObject* tooth)
{
    scene.DetectCollisionsOfObject(tooth);
}

// The value is an unsigned 32-bit number, whose arithmetic wraps from 4294967295 to 0. To detect a
// change, compare a stored value with != and not with <.
std::uint32_t GetModificationCounter(const Geometry::Geometry& scene)
{
    return scene.GetModificationCounter();
}
// The digest object belongs to the caller and is handed on by reference. Since the scene is const,
// the result comes back only through that object.
void ComputeStateDigest(const Geometry::Geometry& scene, Math::MD5& digest)
{
    scene.ComputeStateDigest(digest);
}
void SetName(Geometry::Geometry& scene, std::wstring name)
{
    scene.SetName(std::move(name));
}
void SetSetupCopy(Geometry::Geometry& scene, bool setupCopy)
{
    scene.SetSetupCopy(setupCopy);
}
// The history set stands before the undo flag, the same order as in ClearCuttingPlanes.
void RestoreUncutObjects(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.RestoreUncutObjects(set, withUndo);
}
Studies::RusianData* GetClinicalCard(const Geometry::Geometry& scene)
{
    return scene.GetClinicalCard();
}
// The outcome is reported only by the returned bool; the card itself is read with GetClinicalCard.
bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* study)
{
    return scene.GenerateMedicalCard(study);
}
// A writable reference: assigning to its fields changes the state directly, with no setter or
// notification called here.
Geometry::SetupStepState& GetSetupStepState(Geometry::Geometry& scene)
{
    return scene.GetSetupStepState();
}

Geometry::Moveable* GetGeometryGroupByID(const Geometry::Geometry& scene, int id)
{
    return scene.GetGeometryGroupByID(id);
}
// Rotation is the first output and translation the second. SetCamera takes two vectors of the same
// type in the opposite order, so passing these results on by position would compile and exchange
// them.
bool GetGroupCommonPoints(const Geometry::Geometry& scene, const Geometry::Moveable* group,
    Math::Vector& rotation, Math::Vector& translation)
{
    return scene.GetGroupCommonPoints(group, rotation, translation);
}
// The tooth index is unsigned here but an int in GetToothBracket and GetToothMotion, so exclude a
// negative index before the call.
Geometry::GeometryObject* GetToothObjectOrJaw(const Geometry::Geometry& scene, unsigned toothIndex)
{
    return scene.GetToothObjectOrJaw(toothIndex);
}
void ClearPickedPoints(Geometry::Geometry& scene)
{
    scene.ClearPickedPoints();
}
void RemoveHiddenObjects(Geometry::Geometry& scene)
{
    scene.RemoveHiddenObjects();
}
void ShowOnlyTypeRange(Geometry::Geometry& scene, unsigned first, unsigned last)
{
    scene.ShowOnlyTypeRange(first, last);
}
bool IsCuttingPolygonTool(const Geometry::Geometry& scene)
{
    return scene.IsCuttingPolygonTool();
}
bool IsMeasurementPickActive(const Geometry::Geometry& scene)
{
    return scene.IsMeasurementPickActive();
}
bool CanPickNervePoint(const Geometry::Geometry& scene)
{
    return scene.CanPickNervePoint();
}
void StartCoordinateSystemPoints(Geometry::Geometry& scene)
{
    scene.StartCoordinateSystemPoints();
}
void OrientByTwoPorionPoints(Geometry::Geometry& scene)
{
    scene.OrientByTwoPorionPoints();
}
void OrientByTwoOrbitalePoints(Geometry::Geometry& scene)
{
    scene.OrientByTwoOrbitalePoints();
}

// The picture is passed as a bare pointer, so the signature does not say who owns it, unlike
// SetToothBracket with its unique_ptr. The counterpart RemoveInternalImage names the picture by
// index.
void AddInternalImage(
    Geometry::Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures)
{
    scene.AddInternalImage(picture, set, notifyPictures);
}
// The index counts through the pictures of the whole study, not of one model: if the first model
// has 3 pictures, the picture at position 1 of the second model has index 3 + 1 = 4.
// PictureTabWidget::Place keeps both numbers for this reason.
void SetXRayIndex(
    Geometry::Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set)
{
    scene.SetXRayIndex(index, addToHistory, reload, set);
}

bool IsImplantsMovementLocked(const Geometry::Geometry& scene)
{
    return scene.IsImplantsMovementLocked();
}
// Selects by number, in contrast to SelectImplant, which takes the object.
void SetSelectedImplant(Geometry::Geometry& scene, int index, History::HistorySet* set)
{
    scene.SetSelectedImplant(index, set);
}
void SetImplantLayerSwitch(Geometry::Geometry& scene, int layer, bool value)
{
    scene.SetImplantLayerSwitch(layer, value);
}
void SetImplantsTabShown(Geometry::Geometry& scene, bool shown)
{
    scene.SetImplantsTabShown(shown);
}
// The scene is non-const, so the export may change it; success is reported only by the returned
// bool. The same holds for MergeSleevesAndExport.
bool MergeInsertsAndExport(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.MergeInsertsAndExport(path);
}
bool MergeSleevesAndExport(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.MergeSleevesAndExport(path);
}

// The pointer is for use, not for keeping: ownership is given through SetToothBracket's
// unique_ptr. Do not delete it, and fetch it again after a bracket has been set for the tooth.
Brackets::ToothBracket* GetToothBracket(const Geometry::Geometry& scene, int toothIndex)
{
    return scene.GetToothBracket(toothIndex);
}
Brackets::Motion* GetToothMotion(const Geometry::Geometry& scene, int toothIndex)
{
    return scene.GetToothMotion(toothIndex);
}
int GetToothMeasurementMode(const Geometry::Geometry& scene)
{
    return scene.GetToothMeasurementMode();
}
// Gives two results, the returned int and the text written to the caller's string. The flag is the
// last argument, after the output.
int GetExtrusionIntrusion(
    const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text, bool atSetupStep)
{
    return scene.GetExtrusionIntrusion(tooth, text, atSetupStep);
}
// The reading arrives in value and the bool tells whether to use it. Give value a defined start so
// that a false result does not leave it uninitialised.
bool GetToothMeasurementValue(const Geometry::Geometry& scene, int toothId, float& value)
{
    return scene.GetToothMeasurementValue(toothId, value);
}
// The three stages are plain ints in the order upper, lower, common; the compiler cannot notice an
// exchange.
void SetAlignerDisplay(
    Geometry::Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage)
{
    scene.SetAlignerDisplay(display, upperStage, lowerStage, commonStage);
}
// The argument states that attachments are off, so a control that means "shown" has to be inverted
// first: shown = true becomes disabled = false. The next two setters have the same sense.
void SetAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetAttachmentsDisabled(disabled);
}
void SetNegativeAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetNegativeAttachmentsDisabled(disabled);
}
void SetOtherAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetOtherAttachmentsDisabled(disabled);
}

void SetMessage(Geometry::Geometry& scene, const std::wstring& message)
{
    scene.SetMessage(message);
}
// Only a pointer is handed over, and no ownership with it. SetJobTextAndProgress passes a progress
// object the same way.
void SetProgress(Geometry::Geometry& scene, Utils::Progress* progress)
{
    scene.SetProgress(progress);
}
Geometry::WorkMode GetWorkMode(const Geometry::Geometry& scene)
{
    return scene.GetWorkMode();
}
bool IsEditingAllowed(const Geometry::Geometry& scene)
{
    return scene.IsEditingAllowed();
}
bool IsMeasurementsPageShown(const Geometry::Geometry& scene)
{
    return scene.IsMeasurementsPageShown();
}
Math::Matrix GetGeometryObjectMatrix(const Geometry::Geometry& scene, int code)
{
    return scene.GetGeometryObjectMatrix(code);
}
// Has the same parameters as MoveSelectedPivotByMatrix, so only the name tells a move of the
// selection from a move of its pivot.
void MoveSelectedByMatrix(Geometry::Geometry& scene, const Math::Matrix& m, bool newUndoStep)
{
    scene.MoveSelectedByMatrix(m, newUndoStep);
}
void MoveSelectedPivotByMatrix(Geometry::Geometry& scene, const Math::Matrix& m, bool newUndoStep)
{
    scene.MoveSelectedPivotByMatrix(m, newUndoStep);
}
// The tool set here is read back with GetPickTool; GetWorkMode returns a different enumeration.
void SetPickMode(Geometry::Geometry& scene, Geometry::PickTool tool, History::HistorySet* set)
{
    scene.SetPickMode(tool, set);
}
void SetOverbiteMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetOverbiteMeasurementMode();
}
void SetOverjetMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetOverjetMeasurementMode();
}
void InverseSelectedObjectPoints(Geometry::Geometry& scene)
{
    scene.InverseSelectedObjectPoints();
}
void MoveUpToFirstContact(Geometry::Geometry& scene)
{
    scene.MoveUpToFirstContact();
}
void StartIntraoralSetPoints(Geometry::Geometry& scene)
{
    scene.StartIntraoralSetPoints();
}
void StartNerveObjectPoints(Geometry::Geometry& scene)
{
    scene.StartNerveObjectPoints();
}
bool ExportToSTL(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.ExportToSTL(path);
}
bool ExportForUpload(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.ExportForUpload(path);
}
void NotifyPicturesChanged(Geometry::Geometry& scene)
{
    scene.NotifyPicturesChanged();
}
// The index is unsigned, whereas PictureTabWidget::Place starts its positions at -1 for "not
// found". That -1 would become 4294967295 with a 32-bit unsigned, so test the position before the
// call.
void RemoveInternalImage(Geometry::Geometry& scene, unsigned index, Studies::Study* study)
{
    scene.RemoveInternalImage(index, study);
}

Measurements::CustomPlane* GetCurrentCustomPlane(const Geometry::Geometry& scene)
{
    return scene.GetCurrentCustomPlane();
}
// The point is an output and the bool says whether it was found; read out only after a true
// result.
bool GetCustomPlaneDefiningPoint(
    const Geometry::Geometry& scene, const Measurements::CustomPlane& plane, int index, Math::Point& out)
{
    return scene.GetCustomPlaneDefiningPoint(plane, index, out);
}

// Returns the same type as GetCephalometryRecord but calls another member, so the two are not
// interchangeable.
Cephalometry::Cephalometry* GetCurrentCephalometry(const Geometry::Geometry& scene)
{
    return scene.GetCurrentCephalometry();
}
void ResetCephalometricTracing(Geometry::Geometry& scene)
{
    scene.ResetCephalometricTracing();
}
// Two bools stand side by side: the mode first, then whether visibility is updated.
void SetCephalometryMode(Geometry::Geometry& scene, bool on, bool updateVisibility, History::HistorySet* set)
{
    scene.SetCephalometryMode(on, updateVisibility, set);
}

Arches::Arch* GetUpperArch(const Geometry::Geometry& scene)
{
    return scene.GetUpperArch();
}
Arches::Arch* GetLowerArch(const Geometry::Geometry& scene)
{
    return scene.GetLowerArch();
}
Arches::ArchCurve* GetLowerArchCurve(const Geometry::Geometry& scene)
{
    return scene.GetLowerArchCurve();
}
// Comes back as a reference and needs no null test, unlike the arch and curve getters above it,
// which return pointers.
const Arches::GavartArch& GetGavartArch(const Geometry::Geometry& scene)
{
    return scene.GetGavartArch();
}
// The array has eight entries, so valid indices are 0 to 7; operator[] does not check them, at()
// does.
const std::array<float, 8>& GetBeforeSetupLengths(const Geometry::Geometry& scene)
{
    return scene.GetBeforeSetupLengths();
}
// Chosen for a non-const scene; assigning to an entry changes the scene's lengths in place.
std::array<float, 8>& GetBeforeSetupLengths(Geometry::Geometry& scene)
{
    return scene.GetBeforeSetupLengths();
}
// The matching setter is SetMovementRestriction, near the camera functions.
bool IsMovementRestricted(const Geometry::Geometry& scene)
{
    return scene.IsMovementRestricted();
}
void SetCollisionDetection(Geometry::Geometry& scene, bool on)
{
    scene.SetCollisionDetection(on);
}
void SetStrippingForAllTeeth(Geometry::Geometry& scene, bool on)
{
    scene.SetStrippingForAllTeeth(on);
}
// Both heights are floats: upper jaw first, lower jaw second.
void SetWaferHeights(Geometry::Geometry& scene, float maxillaHeight, float mandibleHeight)
{
    scene.SetWaferHeights(maxillaHeight, mandibleHeight);
}
void SetCurrentMotionTooth(Geometry::Geometry& scene, int tooth)
{
    scene.SetCurrentMotionTooth(tooth);
}
bool HasUpperToothMovementAtStage(const Geometry::Geometry& scene, int stage)
{
    return scene.HasUpperToothMovementAtStage(stage);
}
bool HasLowerToothMovementAtStage(const Geometry::Geometry& scene, int stage)
{
    return scene.HasLowerToothMovementAtStage(stage);
}
// The list is moved on, so a long one costs no copy when the caller gives it up with std::move.
void SetAlignerIndexPairs(Geometry::Geometry& scene, std::vector<std::pair<int, int>> value)
{
    scene.SetAlignerIndexPairs(std::move(value));
}

int GetModelState(const Geometry::Geometry& scene)
{
    return scene.GetModelState();
}
// Returns an int, but SetContourStep takes an unsigned. A negative step read here cannot be handed
// back as it is, because it would convert to a very large number.
int GetContourStep(const Geometry::Geometry& scene)
{
    return scene.GetContourStep();
}
// SetContourTabShown and SetContourTabVisible call two different members despite their near-equal
// names; do not merge them.
void SetContourTabShown(Geometry::Geometry& scene, bool shown)
{
    scene.SetContourTabShown(shown);
}
void SetContourTabVisible(Geometry::Geometry& scene, bool value)
{
    scene.SetContourTabVisible(value);
}
Contours::ToothContour* GetToothContourOfIndex(const Geometry::Geometry& scene, int toothIndex)
{
    return scene.GetToothContourOfIndex(toothIndex);
}

// Each lock has two queries: Has...Lock and Is...Locked call separate members. Pick the one that
// is meant, since a lock being present and a lock being in force are asked apart.
bool HasImplantsMovementLock(const Geometry::Geometry& scene)
{
    return scene.HasImplantsMovementLock();
}
bool HasObjectMovementLock(const Geometry::Geometry& scene)
{
    return scene.HasObjectMovementLock();
}
bool HasObjectGroupingLock(const Geometry::Geometry& scene)
{
    return scene.HasObjectGroupingLock();
}
bool IsObjectMovementLocked(const Geometry::Geometry& scene)
{
    return scene.IsObjectMovementLocked();
}
bool IsObjectGroupingLocked(const Geometry::Geometry& scene)
{
    return scene.IsObjectGroupingLocked();
}
// Password and owner are both std::string, so an exchange compiles without a word. They are narrow
// strings, unlike names and paths, which are std::wstring.
void SetImplantsMovementLock(Geometry::Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetImplantsMovementLock(password, owner);
}
void SetObjectMovementLock(Geometry::Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetObjectMovementLock(password, owner);
}
void SetObjectGroupingLock(Geometry::Geometry& scene, const std::string& password, const std::string& owner)
{
    scene.SetObjectGroupingLock(password, owner);
}
// Returns nothing, so the call itself does not tell whether the password was accepted.
// IsImplantsMovementLocked reads the state afterwards; the other two unlock functions have their
// own query in the same way.
void UnlockImplantsMovement(Geometry::Geometry& scene, const std::string& password)
{
    scene.UnlockImplantsMovement(password);
}
void UnlockObjectMovement(Geometry::Geometry& scene, const std::string& password)
{
    scene.UnlockObjectMovement(password);
}
void UnlockObjectGrouping(Geometry::Geometry& scene, const std::string& password)
{
    scene.UnlockObjectGrouping(password);
}
// Returns an array of six strings by value, indices 0 to 5; changing it does not change the scene.
std::array<std::string, 6> GetStoredLockDigests(const Geometry::Geometry& scene)
{
    return scene.GetStoredLockDigests();
}

// Not the same call as SetSelectedImplantLeadingAbutment; the two names differ only in their
// ending.
void SetSelectedImplantLeading(Geometry::Geometry& scene)
{
    scene.SetSelectedImplantLeading();
}
void SetSelectedImplantColor(Geometry::Geometry& scene, const Math::Color& colour)
{
    scene.SetSelectedImplantColor(colour);
}
void SetSelectedImplantName(Geometry::Geometry& scene, const std::wstring& name)
{
    scene.SetSelectedImplantName(name);
}

bool IsNotesTabShown(const Geometry::Geometry& scene)
{
    return scene.IsNotesTabShown();
}
bool IsSelectedMoveableMovable(const Geometry::Geometry& scene)
{
    return scene.IsSelectedMoveableMovable();
}
// The bool is the only report of the outcome, for objects here and for groups in the next
// function.
bool ResetObjectTransformation(Geometry::Geometry& scene, Geometry::GeometryObject* object)
{
    return scene.ResetObjectTransformation(object);
}
bool ResetGroupTransformation(Geometry::Geometry& scene, Geometry::Moveable* group)
{
    return scene.ResetGroupTransformation(group);
}
// Rotation comes first and translation second, both as Math::Point, so a swapped call compiles.
// The two flags after them can be exchanged unnoticed as well.
void TransformSelectedFromPanel(Geometry::Geometry& scene, const Math::Point& rotationAngles,
    const Math::Point& translation, bool localAxes, bool addToHistory)
{
    scene.TransformSelectedFromPanel(rotationAngles, translation, localAxes, addToHistory);
}

// Shares its parameter list with PlaceToothMotion, so a copied call compiles for the wrong kind.
// The height is a double here, while most settings below are floats.
void PlaceToothBracket(Geometry::Geometry& scene, int toothIndex, double height, bool flag)
{
    scene.PlaceToothBracket(toothIndex, height, flag);
}
void PlaceToothMotion(Geometry::Geometry& scene, int toothIndex, double height, bool flag)
{
    scene.PlaceToothMotion(toothIndex, height, flag);
}
void SetSelectedMotionAngulation(Geometry::Geometry& scene, float degrees, bool addToHistory)
{
    scene.SetSelectedMotionAngulation(degrees, addToHistory);
}
void SetSelectedMotionType(Geometry::Geometry& scene, int type)
{
    scene.SetSelectedMotionType(type);
}
// Unlike the two motion setters above, it returns a bool and takes a history set.
bool SetSelectedMotionSet(Geometry::Geometry& scene, int library, History::HistorySet* set)
{
    return scene.SetSelectedMotionSet(library, set);
}

// The map has the same type as the one from GetRegionNotes, so the compiler does not notice when
// one is used for the other.
const RegionNoteMap& GetConsultationNotes(const Geometry::Geometry& scene)
{
    return scene.GetConsultationNotes();
}
RegionNoteMap& GetConsultationNotes(Geometry::Geometry& scene)
{
    return scene.GetConsultationNotes();
}
void InvalidateObjects(Geometry::Geometry& scene, bool geometry)
{
    scene.InvalidateObjects(geometry);
}

// Translation comes before rotation, the reverse of TransformSelectedFromPanel. SetCameraXYZ has
// the same parameters but calls a different member, so keep the one that fits the rotation in
// hand.
void SetCamera(Geometry::Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation,
    float zoom, History::HistorySet* set)
{
    scene.SetCamera(translation, rotation, zoom, set);
}
void SetCameraXYZ(Geometry::Geometry& scene, const Math::Vector& translation, const Math::Vector& rotation,
    float zoom, History::HistorySet* set)
{
    scene.SetCameraXYZ(translation, rotation, zoom, set);
}
void SetMovementRestriction(Geometry::Geometry& scene, bool on)
{
    scene.SetMovementRestriction(on);
}
void DetectCollisionsOfGroup(Geometry::Geometry& scene, int groupId)
{
    scene.DetectCollisionsOfGroup(groupId);
}
void ReapplyCuttingPlanes(Geometry::Geometry& scene, History::HistorySet* set)
{
    scene.ReapplyCuttingPlanes(set);
}

// The vector is read-only, but its shared pointers lead to non-const guide lines; copy a pointer
// to keep a line alive beyond the vector.
const std::vector<std::shared_ptr<Measurements::GuideLine>>& GetGuideLines(const Geometry::Geometry& scene)
{
    return scene.GetGuideLines();
}
// Returns the writable map of shared pointers. Look up with find: operator[] on an absent key
// would add an entry with a null pointer.
std::map<int, std::shared_ptr<Measurements::Measurement>>& GetToothMeasurements(Geometry::Geometry& scene)
{
    return scene.GetToothMeasurements();
}
void SetCurrentMeasurementIndex(Geometry::Geometry& scene, int index)
{
    scene.SetCurrentMeasurementIndex(index);
}
void SetCurrentPlaneIndex(Geometry::Geometry& scene, int index)
{
    scene.SetCurrentPlaneIndex(index);
}
void SetMeasurementsTabShown(Geometry::Geometry& scene, bool visible, int currentPage)
{
    scene.SetMeasurementsTabShown(visible, currentPage);
}
Geometry::PickTool GetPickTool(const Geometry::Geometry& scene)
{
    return scene.GetPickTool();
}
const std::vector<Measurements::Analyse*>& GetAnalyses(const Geometry::Geometry& scene)
{
    return scene.GetAnalyses();
}
Measurements::Symetry& GetSymetry(Geometry::Geometry& scene)
{
    return scene.GetSymetry();
}
// The index is unsigned; the -1 that widgets use for "no current row" has to be filtered out
// before the call.
void SetCurrentAnalyse(Geometry::Geometry& scene, unsigned index)
{
    scene.SetCurrentAnalyse(index);
}
// The id is unsigned here and an int in GetToothMeasurementValue.
void StartToothMeasurement(Geometry::Geometry& scene, unsigned id, History::HistorySet* set)
{
    scene.StartToothMeasurement(id, set);
}
void StartSymmetryPoints(Geometry::Geometry& scene, History::HistorySet* set, bool ownStep)
{
    scene.StartSymmetryPoints(set, ownStep);
}

// Takes an id together with a flag that tells an object from another kind of item.
// SelectGeometryItemById passes the id alone and takes no history set.
void SelectGeometryItem(Geometry::Geometry& scene, int id, bool isObject, History::HistorySet* set)
{
    scene.SelectGeometryItem(id, isObject, set);
}
void SelectGeometryItemById(Geometry::Geometry& scene, int id)
{
    scene.SelectGeometryItemById(id);
}
void SetSelectionIsObject(Geometry::Geometry& scene, bool value)
{
    scene.SetSelectionIsObject(value);
}
void RemoveTemporaryGroup(Geometry::Geometry& scene)
{
    scene.RemoveTemporaryGroup();
}

bool AreImplantsVisible(const Geometry::Geometry& scene)
{
    return scene.AreImplantsVisible();
}
bool AreNervesVisible(const Geometry::Geometry& scene)
{
    return scene.AreNervesVisible();
}
bool HasNerves(const Geometry::Geometry& scene)
{
    return scene.HasNerves();
}
void InverseDrillGuides(Geometry::Geometry& scene)
{
    scene.InverseDrillGuides();
}
// The value is a float. A double from a QDoubleSpinBox is rounded on the way, 0.1 becoming about
// 0.1000000015, so compare a value read back with a tolerance. The other float settings here
// behave the same.
void SetDrillGuideAdditionalHeight(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideAdditionalHeight(value, addToHistory);
}
void SetDrillGuideHeight(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideHeight(value, addToHistory);
}
void SetDrillGuideTabShown(Geometry::Geometry& scene, bool shown)
{
    scene.SetDrillGuideTabShown(shown);
}
void SetDrillGuideThickness(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetDrillGuideThickness(value, addToHistory);
}
void SetInsertDiameter(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetInsertDiameter(value, addToHistory);
}
void SetInsertHeightToStopper(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetInsertHeightToStopper(value, addToHistory);
}

void SetArticulatorExamineFrame(Geometry::Geometry& scene, int frame, bool addToHistory)
{
    scene.SetArticulatorExamineFrame(frame, addToHistory);
}
// The history set stands between the condyle and the flag. The neighbouring articulator setters
// take only a value and the flag.
void SetArticulatorRotateAround(
    Geometry::Geometry& scene, int condyle, History::HistorySet* set, bool addToHistory)
{
    scene.SetArticulatorRotateAround(condyle, set, addToHistory);
}
void SetArticulatorRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetArticulatorRotationAngle(value, addToHistory);
}
void SetBothCondylesProtrusion(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetBothCondylesProtrusion(value, addToHistory);
}
void SetLeftCondyleRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetLeftCondyleRotationAngle(value, addToHistory);
}
void SetRightCondyleRotationAngle(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetRightCondyleRotationAngle(value, addToHistory);
}
void SetOcclusionDisplayKind(Geometry::Geometry& scene, int value)
{
    scene.SetOcclusionDisplayKind(value);
}
void SetOcclusionShown(Geometry::Geometry& scene, bool value)
{
    scene.SetOcclusionShown(value);
}
void UpdateOcclusion(Geometry::Geometry& scene)
{
    scene.UpdateOcclusion();
}

// The vector is a copy, so the caller may loop over it while changing the group. The pointers in
// it still lead to the scene's own items.
std::vector<Geometry::Moveable*> GetMembersOfGroup(const Geometry::Geometry& scene, int id)
{
    return scene.GetMembersOfGroup(id);
}
bool IsAttachmentDisabled(const Geometry::Geometry& scene, const Geometry::GeometryObject* object)
{
    return scene.IsAttachmentDisabled(object);
}
void SetObjectListChanged(Geometry::Geometry& scene, bool value)
{
    scene.SetObjectListChanged(value);
}
void SetRootsAdjustment(Geometry::Geometry& scene, bool on)
{
    scene.SetRootsAdjustment(on);
}
// The two flags mean upper and lower, in that order, and the bool returned is the only sign of
// success.
bool CreateGroup(Geometry::Geometry& scene, bool upper, bool lower)
{
    return scene.CreateGroup(upper, lower);
}
void DuplicateSelectedGroup(Geometry::Geometry& scene, bool mirror)
{
    scene.DuplicateSelectedGroup(mirror);
}
void DuplicateSelectedObject(Geometry::Geometry& scene, bool mirror)
{
    scene.DuplicateSelectedObject(mirror);
}
void HideAllItems(Geometry::Geometry& scene)
{
    scene.HideAllItems();
}
void RemoveSelectedGroup(Geometry::Geometry& scene)
{
    scene.RemoveSelectedGroup();
}
void RemoveSelectedObject(Geometry::Geometry& scene)
{
    scene.RemoveSelectedObject();
}

bool IsManualSegmentation(const Geometry::Geometry& scene)
{
    return scene.IsManualSegmentation();
}
// Takes the step as unsigned and can record into a history set; GetContourStep returns it as an
// int.
void SetContourStep(Geometry::Geometry& scene, unsigned step, History::HistorySet* set)
{
    scene.SetContourStep(step, set);
}
void SetManualSegmentation(Geometry::Geometry& scene, bool manual, History::HistorySet* set)
{
    scene.SetManualSegmentation(manual, set);
}
void SetModelState(Geometry::Geometry& scene, int state, History::HistorySet* set)
{
    scene.SetModelState(state, set);
}
void UpdateSavedVisibility(Geometry::Geometry& scene)
{
    scene.UpdateSavedVisibility();
}
void RemoveCurrentContour(Geometry::Geometry& scene)
{
    scene.RemoveCurrentContour();
}
void SetConeSize(Geometry::Geometry& scene, int size, bool addToHistory)
{
    scene.SetConeSize(size, addToHistory);
}
// The tooth is unsigned, whereas SelectTooth takes an int.
void SetCurrentContourTooth(Geometry::Geometry& scene, unsigned tooth, History::HistorySet* set)
{
    scene.SetCurrentContourTooth(tooth, set);
}
void SetCutWindowMode(Geometry::Geometry& scene, bool mode)
{
    scene.SetCutWindowMode(mode);
}
void SetToothPositionFrom(Geometry::Geometry& scene, bool value)
{
    scene.SetToothPositionFrom(value);
}
void StartAddContourPoint(Geometry::Geometry& scene)
{
    scene.StartAddContourPoint();
}
void StartRemoveContourPoint(Geometry::Geometry& scene)
{
    scene.StartRemoveContourPoint();
}

Cephalometry::Cephalometry* GetCephalometryRecord(const Geometry::Geometry& scene)
{
    return scene.GetCephalometryRecord();
}
bool IsSecondTracingPartShown(const Geometry::Geometry& scene, int part)
{
    return scene.IsSecondTracingPartShown(part);
}
void SetCephalometryCompareMode(Geometry::Geometry& scene, bool on)
{
    scene.SetCephalometryCompareMode(on);
}
void SetCephalometryRecord(Geometry::Geometry& scene, Cephalometry::Cephalometry* record)
{
    scene.SetCephalometryRecord(record);
}
// Four bools in a row follow the tracing: shown, lines, points, contours. An exchange among them
// compiles, so name them at the call when they are literals.
void SetSecondTracing(Geometry::Geometry& scene, Cephalometry::Cephalometry* tracing, bool shown, bool lines,
    bool points, bool contours)
{
    scene.SetSecondTracing(tracing, shown, lines, points, contours);
}
bool GetDrawSoftTissueMode(const Geometry::Geometry& scene)
{
    return scene.GetDrawSoftTissueMode();
}
bool IsCephalometryHelpLineTool(const Geometry::Geometry& scene)
{
    return scene.IsCephalometryHelpLineTool();
}
void SetSecondTracingPartShown(Geometry::Geometry& scene, int part, bool shown)
{
    scene.SetSecondTracingPartShown(part, shown);
}
// Five ints follow one another: brightness, contrast, gamma, point size, label size. They are
// passed together, so a caller that changes one must supply the other four as well.
void SetXRayAdjustments(Geometry::Geometry& scene, int brightness, int contrast, int gamma, int pointSize,
    int labelSize, bool addToHistory)
{
    scene.SetXRayAdjustments(brightness, contrast, gamma, pointSize, labelSize, addToHistory);
}

// Returns whether the line is on, not a width; SetArchWidthLine sets that same kind of flag.
bool GetArchWidthLine(const Geometry::Geometry& scene, int line)
{
    return scene.GetArchWidthLine(line);
}
bool IsArchPositioningMode(const Geometry::Geometry& scene, int jaw)
{
    return scene.IsArchPositioningMode(jaw);
}
bool IsCurrentArchUpper(const Geometry::Geometry& scene)
{
    return scene.IsCurrentArchUpper();
}
bool IsLowerJawShown(const Geometry::Geometry& scene)
{
    return scene.IsLowerJawShown();
}
bool IsShowArchesGlobal(const Geometry::Geometry& scene)
{
    return scene.IsShowArchesGlobal();
}
bool IsUpperJawShown(const Geometry::Geometry& scene)
{
    return scene.IsUpperJawShown();
}
void SetArchPositioningMode(Geometry::Geometry& scene, int jaw, bool on)
{
    scene.SetArchPositioningMode(jaw, on);
}
void SetArchWidthLine(Geometry::Geometry& scene, int line, bool on)
{
    scene.SetArchWidthLine(line, on);
}
void SetCurrentArchJaw(Geometry::Geometry& scene, bool upper)
{
    scene.SetCurrentArchJaw(upper);
}
void SetJawsVisibility(Geometry::Geometry& scene, bool upper, bool lower)
{
    scene.SetJawsVisibility(upper, lower);
}
// Differs from the function above only by the history set. Passing nullptr as fourth argument
// still selects this overload and not the shorter one.
void SetJawsVisibility(Geometry::Geometry& scene, bool upper, bool lower, History::HistorySet* set)
{
    scene.SetJawsVisibility(upper, lower, set);
}
void SetShowArchesGlobal(Geometry::Geometry& scene, bool show)
{
    scene.SetShowArchesGlobal(show);
}
void SetShowBracketsInArches(Geometry::Geometry& scene, bool show)
{
    scene.SetShowBracketsInArches(show);
}

// The path is taken by value and moved on, unlike ExportToSTL, which takes a const reference.
bool ProduceBracketsXml(Geometry::Geometry& scene, std::wstring path)
{
    return scene.ProduceBracketsXml(std::move(path));
}
void SelectTooth(Geometry::Geometry& scene, int toothIndex)
{
    scene.SelectTooth(toothIndex);
}
void SetBracketAxisHandles(Geometry::Geometry& scene, bool on)
{
    scene.SetBracketAxisHandles(on);
}
void SetBracketsShown(Geometry::Geometry& scene, bool value)
{
    scene.SetBracketsShown(value);
}
void SetSelectedBracketAngulation(Geometry::Geometry& scene, float degrees, bool addToHistory)
{
    scene.SetSelectedBracketAngulation(degrees, addToHistory);
}
void SetSelectedBracketDistanceToPrevious(Geometry::Geometry& scene, float distance, bool addToHistory)
{
    scene.SetSelectedBracketDistanceToPrevious(distance, addToHistory);
}
void SetSelectedBracketNumber(Geometry::Geometry& scene, int number)
{
    scene.SetSelectedBracketNumber(number);
}
void SetSelectedBracketParam2(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetSelectedBracketParam2(value, addToHistory);
}
void SetSelectedBracketParam3(Geometry::Geometry& scene, float value, bool addToHistory)
{
    scene.SetSelectedBracketParam3(value, addToHistory);
}
// Torque is an int, while angulation and distance are floats. A fractional value loses its
// fraction towards zero on the way in: 7.9 becomes 7 and -7.9 becomes -7. Round before the call if
// that matters.
void SetSelectedBracketTorque(Geometry::Geometry& scene, int torque)
{
    scene.SetSelectedBracketTorque(torque);
}
void SetToothMeasurementMode(Geometry::Geometry& scene, int mode)
{
    scene.SetToothMeasurementMode(mode);
}
void CalculateToothCollisions(Geometry::Geometry& scene, Geometry::GeometryObject* tooth)
{
    scene.CalculateToothCollisions(tooth);
}
void PutOnWire(Geometry::Geometry& scene, bool checkCollisions, bool resetPosition, History::HistorySet* set)
{
    scene.PutOnWire(checkCollisions, resetPosition, set);
}
// The progress object comes first and the text second, the reverse of the order in the function's
// name.
void SetJobTextAndProgress(Geometry::Geometry& scene, Utils::Progress* progress, const std::wstring& text)
{
    scene.SetJobTextAndProgress(progress, text);
}
void SetSelectedBracketLibrary(Geometry::Geometry& scene, int library)
{
    scene.SetSelectedBracketLibrary(library);
}
void SetToothBracket(
    Geometry::Geometry& scene, int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket)
{
    // A unique_ptr cannot be copied, so the move is required. Once the function is called the
    // caller no longer owns the bracket. Destroying the parameter needs the complete type, hence
    // ToothBracket.h among the includes.
    scene.SetToothBracket(toothIndex, std::move(bracket));
}

void ClearCuttingPlanes(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.ClearCuttingPlanes(set, withUndo);
}
bool HasCutObjects(const Geometry::Geometry& scene)
{
    return scene.HasCutObjects();
}
// InverseLastSection and SwapCutHalves have the same parameters but are two different operations
// of the scene.
void InverseLastSection(Geometry::Geometry& scene, History::HistorySet* set)
{
    scene.InverseLastSection(set);
}
void SectionByActivePlane(Geometry::Geometry& scene)
{
    scene.SectionByActivePlane();
}
// This and the other measurement, plane and guide mode functions below take no history set.
// SetPickMode is the one to use when the caller has a set to pass along.
void SetAngleMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetAngleMeasurementMode();
}
void SetFrontalPlaneMode(Geometry::Geometry& scene)
{
    scene.SetFrontalPlaneMode();
}
void SetGuideMode(Geometry::Geometry& scene)
{
    scene.SetGuideMode();
}
void SetHorizontalPlaneMode(Geometry::Geometry& scene)
{
    scene.SetHorizontalPlaneMode();
}
void SetOcclusionMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetOcclusionMeasurementMode();
}
void SetPointToPlaneMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetPointToPlaneMeasurementMode();
}
void SetPointToPointMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetPointToPointMeasurementMode();
}
void SetReferencePointMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetReferencePointMeasurementMode();
}
void SetSagittalPlaneMode(Geometry::Geometry& scene)
{
    scene.SetSagittalPlaneMode();
}
void SetSegmentAreaMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetSegmentAreaMeasurementMode();
}
void SetSegmentMeasurementMode(Geometry::Geometry& scene)
{
    scene.SetSegmentMeasurementMode();
}
void SetShowBracketsWhileMeasuring(Geometry::Geometry& scene, bool show)
{
    scene.SetShowBracketsWhileMeasuring(show);
}
void SwapCutHalves(Geometry::Geometry& scene, History::HistorySet* set)
{
    scene.SwapCutHalves(set);
}

// A reference to the scene's shared pointer: copy the pointer to keep the data alive if the scene
// takes on other data. Test it before use, since a shared pointer may be empty.
const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData(const Geometry::Geometry& scene)
{
    return scene.GetJawMotionData();
}
void SetDuzirurud(Geometry::Geometry& scene, bool value)
{
    scene.SetDuzirurud(value);
}
void SetFrontXRayPictureIndex(Geometry::Geometry& scene, int index, bool addToHistory)
{
    scene.SetFrontXRayPictureIndex(index, addToHistory);
}
void SetJawMotionIndex(Geometry::Geometry& scene, int index, bool addToHistory)
{
    scene.SetJawMotionIndex(index, addToHistory);
}
// Left and right have a setter each with the same point type, so only the function name tells the
// sides apart.
void SetLeftCondylePoint(Geometry::Geometry& scene, const Math::Point& value)
{
    scene.SetLeftCondylePoint(value);
}
void SetRightCondylePoint(Geometry::Geometry& scene, const Math::Point& value)
{
    scene.SetRightCondylePoint(value);
}
void StartCondylePoints(Geometry::Geometry& scene)
{
    scene.StartCondylePoints();
}

// This function and GetToothIndexOfType take an unsigned and return an int. Check a result before
// feeding it to the other: a negative one would convert to a huge unsigned, -1 to 4294967295 with
// 32 bits.
int GetTypeOfToothIndex(unsigned toothIndex)
{
    return Geometry::Geometry::GetTypeOfToothIndex(toothIndex);
}
int GetToothIndexOfType(unsigned code)
{
    return Geometry::Geometry::GetToothIndexOfType(code);
}
// Works from the name alone and returns a new string; the argument stays unchanged and no scene is
// read.
std::wstring MakeExportFileName(const std::wstring& name)
{
    return Geometry::Geometry::MakeExportFileName(name);
}
// Returns the surface by value, which needs its complete type and so the ToothSurface.h include.
// It depends on the tooth passed in, with no scene to look it up.
Brackets::ToothSurface GetToothSurface(const Geometry::GeometryObject& tooth)
{
    return Geometry::Geometry::GetToothSurface(tooth);
}

} // namespace Zelk::Components::SceneAccess
