#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The scene's objects and groups: the lists, lookups by code and tooth, adding and taking out
// items, selecting, grouping, moving and the collisions between them.
class SceneObjects {
public:
    // No-selection id that SelectGeometryItem writes into the id of the kind not selected.
    static constexpr int kUnselectedId = 9999;
    // A group's own id; -1 for an item that is no group of this scene.
    using GroupIdOf = int (*)(const Moveable*);
    virtual void SetGroupIdReader(GroupIdOf reader) = 0;

    using ItemRelease = void (*)(Moveable*);

    // Appends an object that the scene holds one reference of and observes (see Geometry::AdoptObject).
    virtual void AdoptObject(GeometryObject* object) = 0;
    // Appends a group that the scene deletes when it dies (see Geometry::AdoptGroup).
    virtual void AdoptGroup(GeometryGroup* group) = 0;

    // Appends an item that stays its creator's (release null): the scene only lists it.
    virtual void AddObject(Moveable* object, ItemRelease release = nullptr) = 0;

    // Moves a listed object to just before another listed one (to the end when before is null or
    // not listed).
    virtual void MoveObjectBefore(Moveable* object, Moveable* before) = 0;
    virtual void AddGroup(Moveable* group, ItemRelease release = nullptr) = 0;

    // Takes the item out of the lists without releasing it: whoever removes it (an undo command)
    // takes over the scene's reference or ownership. Returns that release, null for a listed item.
    virtual ItemRelease RemoveItem(Moveable* item) = 0;
    virtual const std::vector<Moveable*>& GetObjects() const = 0;
    virtual const std::vector<Moveable*>& GetGroups() const = 0;

    // The objects, then the groups, whose group id equals groupId, in list order.
    virtual std::vector<Moveable*> GetGroupMembers(int groupId) const = 0;

    // Upper-left 3x3 of the first mandible-gingiva object's transformation, the rest identity.
    virtual Math::Matrix GetMandibleGingivaRotation() const = 0;

    // The bracket of the tooth a code of any serial names; null for other codes.
    virtual const GeometryObjectBracket* GetToothBracketOfType(int type) const = 0;
    virtual Math::Matrix GetGlobalMatrix() const = 0;

    // The selected object while the selection is an object; null otherwise.
    virtual const GeometryObject* GetSelectedGeometryObject() const = 0;

    // First geometry object of the list with exactly this code; null for -1 and when there is none.
    // Items of the list that are no geometry objects are not found.
    virtual GeometryObject* GetGeometryObjectOfType(int code) = 0;
    virtual const GeometryObject* GetGeometryObjectOfType(int code) const = 0;

    // The tooth object; else the jaw (0, 0x10000), else its gingiva (0x700, 0x10700); null from 32 on.
    virtual GeometryObject* GetToothObjectOrJaw(unsigned toothIndex) const = 0;

    // A new code: one more than the largest code (signed), at least 0x20001, and past the
    // comparison-model codes 0x20000 to 0x203FF, which the superimposition reads as the two compared
    // models; GetNoneType (-1) when no free code is left, never a code in use.
    virtual int GetNewGeometryObjectType() const = 0;
    virtual Selection* GetFaceSelection() = 0;

    // One group of the visible top-level items that pass the jaw choice; one undo step. Nothing is
    // made while the grouping lock is in force or when no item would join.
    virtual bool CreateGroup(bool upper, bool lower) = 0;
    virtual void RemoveTemporaryGroup() = 0;
    virtual bool GetGroupCommonPoints(
        const Moveable* group, Math::Vector& rotation, Math::Vector& translation) const = 0;
    virtual void HideAllItems() = 0;

    // Indirect correction x global matrix x model matrix; identity for -1 and a missing code.
    virtual Math::Matrix GetGeometryObjectMatrix(int code) const = 0;
    virtual Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const = 0;
    virtual Math::Matrix GetMoveableWorldMatrix(const Moveable* item) const = 0;

    // Every object, a cut one by the object it was cut from; GetBoundingBoxOfAll without cuts.
    virtual Math::BoundingBox GetSceneBoundingBox() const = 0;
    virtual bool HasSeparateTeeth() const = 0;
    virtual bool IsActiveObjectSelected() const = 0;

    // Other teeth of the tooth's jaw whose oriented boxes overlap its own; attachments never count.
    virtual std::vector<int> GetTouchingTeethOfJaw(int code) const = 0;
    virtual void SelectGeometryItem(int id, bool isObject, History::HistorySet* set) = 0;

    // What a click on the object selects: its outermost group when grouped, else the object.
    virtual void SelectGeometryItemById(int id) = 0;
    virtual Moveable* GetGeometryGroupByID(int id) const = 0;

    // Moves the lower jaw one step while the jaws do not collide; one undo step per call.
    virtual void MoveUpToFirstContact() = 0;

    // Adds a copy of the selected object (mirrored in x on request) with a free code next to its
    // source's, selects it; one undo step. Nothing without an object selection.
    virtual void DuplicateSelectedObject(bool mirror) = 0;

    // The same for the selected group with everything in it; the new group becomes the selection.
    virtual void DuplicateSelectedGroup(bool mirror) = 0;

    // Removes the first object of the code with its attachments and force-vector companions. Into
    // set (no notification), or as own undo steps. A tooth asks first unless silent.
    virtual void RemoveGeometryObjectOfType(unsigned type, History::HistorySet* set, bool silent) = 0;
    virtual void RemoveSelectedObject() = 0;

    // Hidden objects that belong to no group.
    virtual void RemoveHiddenObjects() = 0;

    // Dissolves the selected group; its members stay.
    virtual void RemoveSelectedGroup() = 0;
    virtual const std::vector<Moveable*>& GetImplants() const = 0;

    // Undo support: puts a removed item back at the end of its list, or takes it out again.
    virtual void RestoreRemovedItem(Moveable* item, int list, ItemRelease release) = 0;
    virtual ItemRelease TakeOutItem(Moveable* item, int list) = 0;
    virtual bool ResetObjectTransformation(GeometryObject* object) = 0;
    virtual bool ResetGroupTransformation(Moveable* group) = 0;
    virtual void SetCollisionDetection(bool on) = 0;
    virtual void SetMovementRestriction(bool on) = 0;
    virtual bool IsMovementRestricted() const = 0;
    virtual void ShowOnlyTypeRange(unsigned first, unsigned last) = 0;
    virtual bool IsSelectedMoveableMovable() const = 0;
    virtual bool IsCollisionBetween(GeometryObject* a, GeometryObject* b) = 0;
    virtual void DetectCollisionsOfObject(GeometryObject* tooth) = 0;
    virtual void DetectCollisionsOfGroup(int groupId) = 0;

    // m is given in scene coordinates; one undo step. The Unrecorded ones record nothing: a later
    // change of a gesture whose first change made the step.
    virtual void MoveSelectedByMatrix(const Math::Matrix& m) = 0;
    virtual void MoveSelectedByMatrixUnrecorded(const Math::Matrix& m) = 0;
    virtual void MoveSelectedPivotByMatrix(const Math::Matrix& m) = 0;
    virtual void MoveSelectedPivotByMatrixUnrecorded(const Math::Matrix& m) = 0;

    // The objects tab's boxes, angles in degrees; no lock or editing check. In scene axes the item
    // ends up placed exactly as the boxes say. An undo step, which a gesture's later moves join.
    virtual void TransformSelectedFromPanel(
        const Math::Point& rotationAngles, const Math::Point& translation, bool localAxes)
        = 0;

    // Puts replacement into the listed object's slot, the scene's reference passing over; false
    // when listed is not an owned entry of the list. Used by the section undo steps.
    virtual bool ReplaceListedObject(GeometryObject* listed, GeometryObject* replacement) = 0;

    // The current stage's penetration depths of the tooth with its touching neighbours; no undo.
    // Needs a current OpenGL context; without one the pairs are only removed.
    virtual void CalculateToothCollisions(GeometryObject* tooth) = 0;

    // The implant list entry as the implant interface; null outside the list or for other items.
    virtual SceneImplant* GetSceneImplant(int index) const = 0;

    // The selected object's two intraoral rim points change places, one undo step.
    virtual void InverseSelectedObjectPoints() = 0;

    // Stable: objects of one code keep their order.
    virtual void SortGeometryObjectsByType() = 0;

    // Implants: listed items released like objects; removal is undoable.
    virtual void AddImplant(Moveable* implant, ItemRelease release = nullptr) = 0;
    // Lets go of every object and group; no undo, no notification. Objects that undo steps still
    // reference outlive it.
    virtual void Clear() = 0;
    virtual GeometryObject* GetToothObjectOfIndex(unsigned toothIndex) const = 0;
    // First object whose kind is the FDI number, any serial.
    virtual GeometryObject* GetToothObjectOfNumber(int fdi) const = 0;
    virtual std::vector<GeometryObject*> GetRetainedObjects() const = 0;
    // Snapshots, as one undo step, the picked item (key: its group id, or its code when ungrouped),
    // its group's members and the temporary group with its members.
    virtual void SaveMovingItemsForUndo(int key) = 0;
    // Visible objects of visible groups, every vertex and box corner through extra x world matrix.
    virtual Math::BoundingBox GetVisibleBoundingBoxOfTypeRange(
        unsigned first, unsigned last, int& count, const Math::Matrix& extra) const = 0;
    virtual int CountVisibleObjects() const = 0;
    // Binds two picked objects, or their top-level groups, into the temporary group; one undo step.
    // The group is locked against moving when a member is, or while the movement lock is in force.
    virtual bool CreateTemporaryGroup(Moveable* first, Moveable* second) = 0;
    // Asked before a tooth is removed; without one the removal is refused. Not owned.
    virtual void SetConfirmation(GeometryConfirmation* confirmation) = 0;
    // Replaces the retained list by the current objects, each holding one more reference.
    virtual void RetainCurrentObjects() = 0;
    // Commits a stroke of the face-selection brush (pick tool 31) as one undo command.
    virtual void FinishFaceSelection() = 0;
    virtual void RemoveAllGroups() = 0;
    // The points picked on the selected object (its intraoral set points); 0 without a selected object.
    virtual int GetSelectedObjectPointCount() const = 0;
    virtual void SetGlobalMatrix(const Math::Matrix& w) = 0;
    // Teeth (not attachments) and groups take their base colour back; no undo.
    virtual void RestoreColors() = 0;

    // From start upward within its kind, the first unused code; GetNewGeometryObjectType when the
    // start is 0x20000 or more or the kind is full.
    virtual int GetFreeTypeFrom(unsigned start) const = 0;
    // Enables the clip planes that cut the object while it is drawn; false: the object is not drawn.
    virtual bool SetupClipPlanesForObject(int code) const = 0;
    virtual bool IsOwned(const Moveable* item) const = 0;
    // Undoes the turn of the global matrix; views 4 and 5 look from behind and from below.
    virtual Math::Matrix GetViewCorrectionMatrix(int viewKind) const = 0;
    // False when the point must not join the ones picked before it.
    virtual bool AddPickedObjectPoint(const Math::GeometryObjectPoint& point) = 0;
    // The condyle and incisal points with the condyle shapes, eminence lines and labels while the
    // articulator is active; the wafer plane points, the plane and, with its outline, the slab.
    virtual void PaintArticulator() = 0;
    virtual void PaintWafer() = 0;
    // One STL file per visible object, prefix + safe name + ".stl"; false when any file failed.
    virtual bool ExportVisibleObjectsSeperately(const std::wstring& prefix) = 0;
    // The nearest implant, object or object's outermost group under the screen point; one undo step.
    // An implant becomes the selected implant and leaves the object or group selection. Empty space
    // clears the selection without one and answers false when there was nothing to clear.
    virtual bool SelectMoveableAt(float x, float y, Math::Matrix view, bool& implantSelected) = 0;
    // Repairs a selection that names no existing item.
    virtual void ValidateSelection(History::HistorySet* set) = 0;
    // matrix x lower jaw correction x its model matrix; the jaw is 0x10000, else its gingiva.
    virtual Math::Matrix ApplyLowerJawMatrix(const Math::Matrix& matrix) const = 0;
    // Moves every object of the other scene into this one as one undo step and sorts the list by
    // code; the caller notifies.
    virtual void AdoptObjectsOf(Geometry& other) = 0;
    // 1 when the last point in superimposition mode lay on the first comparison model, else 0.
    virtual std::uint8_t GetLastPickSide() const = 0;
    virtual int GetNewVectorType() const = 0;
    virtual int GetNewGroupID() const = 0;
    virtual bool HaveCommonTransform() const = 0;
    // Turns the object's largest connected part so its dominant face direction points down -Z and
    // the second towards +Y, centred in X and Y with its top at z = 0. Identity when the part has
    // fewer than two face directions.
    virtual Math::Matrix OrientByDominantPlanes(GeometryObject*& object) = 0;
    // The equations SetClipPlanes loads for planes 0 to 2, and which of them it sets.
    virtual void GetClipPlaneEquations(double equations[3][4], bool used[3]) const = 0;
    // World box of the objects with codes in [first, last] (unsigned); zero box when none.
    virtual Math::BoundingBox GetBoundingBoxOfTypeRange(unsigned first, unsigned last, int& count) const = 0;
    // The code and every object of the other jaw whose oriented box overlaps its own.
    virtual std::set<int> GetOpposingJawContacts(int code) const = 0;
    virtual void SetSuperimpositionMode(bool on) = 0;
    virtual void SetSuperimpositionMode() = 0;
    virtual bool AddPickedVolumePoint(const Math::VolumePoint& point) = 0;
    // Load and withdraw the clip-plane equations around the object passes of a frame.
    virtual void SetClipPlanes() = 0;
    virtual void ResetClipPlanes() = 0;
    virtual int CountTopLevelVisibleItems() const = 0;
    virtual int CountTopLevelItems() const = 0;
    virtual int CountHiddenTopLevelObjects() const = 0;
    virtual std::vector<Moveable*> GetGeometryObjectsOfGroup(int id) const = 0;
    // One undo step: the occlusion display off and the next set-up step of the list shown.
    virtual void ShowNextRequiredStep() = 0;
    // Groups first, then objects, in list order.
    virtual void SelectGeometryItemByIndex(int index) = 0;
    virtual int GetNewDrillGuideType() const = 0;
    virtual int GetNewForceApplicationType() const = 0;
    virtual int GetNewSpecialObjectType() const = 0;
    // Without the indirect correction.
    virtual Math::Matrix GetGeometryObjectSceneMatrix(int code) const = 0;
    virtual Math::BoundingBox GetBoundingBoxOfAll() const = 0;
    // The objects' own boxes without any matrix.
    virtual Math::BoundingBox GetLocalObjectsBoundingBox() const = 0;

    // What the views write after "Selected: ": the selected object's shown name, else the selected
    // group's name, else the translated "None".
    virtual std::wstring GetSelectionDescription() const = 0;
    virtual bool IsSetupSuperimpositionEnabled() const = 0;

    // The set-up page's overlay of another model ("Second maxilla", "Second mandible") is switched on.
    virtual void SetSetupSuperimpositionEnabled(bool on) = 0;
    virtual void SetSuperimpositionView(bool shown) = 0;
    // A group's own id through the reader the group class registers; -1 without one.
    virtual int GetGroupOwnId(const Moveable* group) const = 0;

protected:
    ~SceneObjects() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneObjects& ItemsOf(Geometry& scene);
const SceneObjects& ItemsOf(const Geometry& scene);

} // namespace Zelk::Geometry
