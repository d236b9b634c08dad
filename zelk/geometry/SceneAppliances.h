#pragma once

#include "zelk/geometry/SceneForward.h"

namespace Zelk::Geometry {

// The appliances planned on the teeth: brackets and motions, implants with their drill guides,
// inserts and sleeves, nerves, aligners and attachments, the wire and the wafer.
class SceneAppliances {
public:
    // The aligner stages the views show; a common stage below 0 leaves upper and lower apply.
    virtual void SetAlignerDisplay(bool display, int upperStage, int lowerStage, int commonStage) = 0;
    virtual bool HasUpperToothMovementAtStage(const int& stage) const = 0;
    virtual bool IsImplantsMovementLocked() const = 0;

    // An attachment whose kind the segmentation tab switched off.
    virtual bool IsAttachmentDisabled(const GeometryObject* object) const = 0;

    // Ignores indices outside the implant list and the selected one. With a set only the implant
    // report goes out.
    virtual void SetSelectedImplant(int index, History::HistorySet* set) = 0;

    // For an operation that adds or removes implants: records the block into its step, then keeps
    // index unchecked (the implant may be added right after). The operation notifies its whole
    // change; the implant report is not sent, so the panoramic cut stays where it is.
    virtual void SelectImplantInStep(int index, History::HistorySet& set) = 0;

    // An implant that is not in the list is ignored.
    virtual void SelectImplant(const Moveable* implant, History::HistorySet* set) = 0;

    // Whether a lower tooth (not an attachment) moves or turns at the aligner stage.
    virtual bool HasLowerToothMovementAtStage(const int& stage) const = 0;

    // Exchanges the first and the third additional point; one undo step; needs three points.
    virtual void InverseDrillGuides() = 0;
    virtual void RemoveImplant(int index, History::HistorySet* set) = 0;
    virtual void RemoveSelectedImplant() = 0;
    virtual void SetDrillGuideHeight(float value) = 0;
    virtual void SetDrillGuideAdditionalHeight(float value) = 0;
    virtual void SetDrillGuideThickness(float value) = 0;
    virtual void SetAttachmentsDisabled(bool disabled) = 0;
    virtual void SetNegativeAttachmentsDisabled(bool disabled) = 0;
    virtual void SetOtherAttachmentsDisabled(bool disabled) = 0;
    virtual void SetWaferHeights(float maxillaHeight, float mandibleHeight) = 0;
    virtual void SetInsertDiameter(float value) = 0;
    virtual void SetInsertHeightToStopper(float value) = 0;
    virtual bool HasNerves() const = 0;

    // The insert (or sleeve) layers of every visible implant, placed by their implants, as one
    // STL file; false when the file could not be written.
    virtual bool MergeInsertsAndExport(const std::wstring& path) = 0;
    virtual bool MergeSleevesAndExport(const std::wstring& path) = 0;

    // Tooth index 0 to 31 -> the one bracket or motion appliance of the tooth, owned by the scene.
    virtual Brackets::ToothBracket* GetToothBracket(int toothIndex) const = 0;
    virtual Brackets::Motion* GetToothMotion(int toothIndex) const = 0;

    // Takes the bracket over; one the map held for the tooth is deleted. Null removes the entry.
    virtual void SetToothBracket(int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket) = 0;

    // The tooth's bracket leaves the scene and goes to the caller; null when the tooth has none.
    virtual std::unique_ptr<Brackets::ToothBracket> TakeToothBracket(int toothIndex) = 0;

    // Places the tooth's bracket (motion appliance) at the height on its visible tooth; then
    // components-changed, geometry-changed and modified. Nothing without a tooth object or jaw.
    virtual void PlaceToothBracket(int toothIndex, double height) = 0;
    virtual void PlaceToothMotion(int toothIndex, double height) = 0;

    // The 3D objects tab's roots-adjustment switch.
    virtual void SetRootsAdjustment(bool on) = 0;

    // The used brackets with their catalogue texts and placement values as XML, through the progress
    // runner, after the positions of the placed brackets are worked out again here on the caller's
    // thread. False, with the old file kept, when the file cannot be written.
    virtual bool ProduceBracketsXml(std::wstring path) = 0;

    // Implant forwarders: every implant's leading flag becomes (its index = the selected one), one
    // step; colour and name of the selected implant with its own undo.
    virtual void SetSelectedImplantLeading() = 0;
    virtual void SetSelectedImplantLeadingAbutment() = 0;
    virtual void SetSelectedImplantColor(const Math::Color& colour) = 0;
    virtual void SetSelectedImplantName(const std::wstring& name) = 0;

    // The tooth whose bracket the brackets tab edits, one undo step; a bracket without a library gets
    // the last used one and is placed. With "AutoRotateModelBracket" the views turn toward the tooth.
    // Teeth without a bracket are ignored.
    virtual void SelectTooth(int toothIndex) = 0;
    // In the alignment mode the picked tooth's right clicks measure it for its bracket: its width,
    // then its axis points, and then the bracket is seated (one undo step). Nothing outside the mode.
    virtual void StartToothAlignment() = 0;

    // Forwarders to the picked tooth's bracket and the current motion tooth's appliance; each records
    // the appliance's settings.
    virtual void SetSelectedBracketAngulation(float degrees) = 0;
    virtual void SetSelectedBracketDistanceToPrevious(float distance) = 0;
    virtual void SetSelectedBracketLibrary(int library) = 0;
    virtual void SetSelectedBracketTorque(int torque) = 0;
    virtual void SetSelectedBracketNumber(int number) = 0;
    virtual void SetSelectedMotionAngulation(float degrees) = 0;
    virtual void SetSelectedMotionType(int type) = 0;

    // The current motion tooth's appliance takes the library with the length it offers nearest to
    // the molar-canine distance (the appliance's own length without both brackets), refitted; into
    // set, or one undo step of its own. False, changing nothing, without an appliance or a length
    // for its side and jaw.
    virtual bool SetSelectedMotionSet(int library, History::HistorySet* set) = 0;

    // Gives every used bracket a place on its jaw's wire (TeethOnWire.cpp); with checkCollisions
    // through the job runner, as one undo step of bracket settings.
    virtual void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set) = 0;

    // For an operation that puts the teeth on the wires or takes them off, at the start of its step:
    // records the block into set before the commands the operation adds (PutOnWire's among them),
    // so undo puts back the block the step found; then keeps whether the teeth stand on the wires
    // and whether the first collision check on them is still due. The operation notifies its change.
    virtual void StartWireStep(History::HistorySet& set, bool onWires, bool firstCheckDue) = 0;
    // Later in a step StartWireStep recorded: keeps whether the teeth stand on the wires, nothing
    // recorded (the step already holds the block it found).
    virtual void FinishWireStep(bool onWires) = 0;
    virtual std::vector<int> GetToothMotionIndices() const = 0;

    // Where the bracket sits across the tooth, 0.01 to 0.99; the bracket is placed again.
    virtual void SetSelectedBracketParam2(float value) = 0;

    // The distance along the crown from its edge, at least 1; the bracket is placed again.
    virtual void SetSelectedBracketParam3(float value) = 0;

    // Takes the appliance over unless the map already holds one for the tooth: then it is deleted
    // and the answer is false.
    virtual bool AddToothMotion(int toothIndex, std::unique_ptr<Brackets::Motion> motion) = 0;
    // Ascending tooth indices that have a bracket (a motion appliance).
    virtual std::vector<int> GetToothBracketIndices() const = 0;
    virtual void AttachmentDrag(const Math::Matrix& view, const Math::Point& from, const Math::Point& to) = 0;
    virtual int GetToothBracketCount() const = 0;

    virtual void AttachmentDragStart(const Math::Matrix& view, const Math::Point& screenPoint) = 0;
    // The first step of a drag grabs the handle under the screen point and is one undo step; a later
    // one moves the handle held and records nothing (the first step holds the state before the drag).
    virtual bool StartSelectedImplantMovement(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value)
        = 0;
    virtual bool MoveSelectedImplant(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value)
        = 0;
    virtual void AttachmentDragFinished() = 0;
    // Asks the selected items' handles at the point in hover mode, so they highlight; false when no
    // item was asked.
    virtual bool HoverSelectedHandles(const Math::Matrix& view, float x, float y) = 0;
    // The axis (1, 2, 4) of the grabbed handle for the view's cursor; 0 while none is grabbed.
    virtual int GetGrabbedHandleBits() const = 0;
    // Custom plane i receives ordinary, upper and lower tooth measurement projections when i is first,
    // second or third (-1 none); the planes that change are one undo step.
    virtual void SetPlaneRoles(int first, int second, int third) = 0;
    // Jaws and gingiva take the settings colours, teeth their base colours; no undo, no notification.
    virtual void ApplyDefaultColors() = 0;
    // The tooth's per-step movement (largest displacement of its measurement points, two decimals)
    // and turn (degrees, two decimals) between consecutive aligner steps, from its matrix of each
    // step (its aligner matrices); step 0 is 0. Empty when the tooth has matrices for fewer than two
    // steps.
    virtual void CalculateToothStepMovements(GeometryObject* tooth) = 0;
    // Another tooth is selected; the picked one is let go (one undo step).
    virtual void TogglePickedTooth(int tooth) = 0;
    // Implant drag steps of the 3D view. Each needs the setting "MoveAndRotateImplantsIn3DView", no
    // implants-movement lock and a visible selected implant; false when it did nothing.
    virtual bool FinishSelectedImplantMovement() = 0;
    virtual bool FinishSelectedImplantPivotMovement() = 0;
    // The pivot's drag steps, first and later as for the movement.
    virtual bool StartSelectedImplantPivotMovement(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second)
        = 0;
    virtual bool MoveSelectedImplantPivot(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second)
        = 0;
    virtual void ClearBrackets() = 0;
    virtual void ClearMotions() = 0;
    // The contour point a press on a contour holds for pick tools 19 and 20; -1 for none.
    virtual void HoldContourPoint(int tooth, int index) = 0;
    // A point inserted after, or the removal of, the held point of the active contour; then pick tool
    // 0 and no held point. Neither is recorded for undo.
    virtual void ApplyAddContourPoint() = 0;
    virtual void ApplyRemoveContourPoint() = 0;
    virtual int GetHeldContourPoint() const = 0;
    // Whether the point lies on a rotation ring of the selected item's handles; an arrow of the first
    // item asked answers false.
    virtual bool IsOverRotationRing(const Math::Matrix& view, float x, float y) = 0;
    // Teeth (not attachments) only; no undo, no notification.
    virtual void ApplyStageToTeeth(int stage) = 0;
    // Every object's live matrix becomes its matrix of the current stage.
    virtual void StoreCurrentStage() = 0;
    virtual bool FinishSelectedImplantRotation() = 0;

    // Every visible implant in list order, while any of the four implant layer switches is on.
    virtual void PaintImplants(float alpha) = 0;
    // In, left-right and up-down offsets of a bracket in after-positioning mode: a value that brings
    // the bracket too near its tooth is refused.
    virtual void SetSelectedBracketOffset1(float value) = 0;
    // The nearest bracket hit goes into out with the tooth index as its type; the lowest tooth
    // index wins among brackets hit.
    virtual bool PickBracketPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out)
        = 0;
    // The axis markers of the current contour tooth's bracket while its contour is edited (model
    // state 3); the contour draws its own axis.
    virtual void PaintSelectedContourAxis() = 0;
    virtual int GetToothMotionCount() const = 0;
    // A motion appliance hit selects its tooth as the current motion tooth, or deselects it (one
    // undo step) when it already was.
    virtual bool PickMotionPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out)
        = 0;
    // Movement grades of a tooth from its bracket record: 0 within, 1 warning, 2 beyond the limit.
    // The text gets the name and the value; a tooth without a record leaves it and answers 0.
    virtual int GetAPMovement(const GeometryObject* tooth, QString& text) const = 0;
    virtual void SetSelectedBracketOffset2(float value) = 0;
    virtual void SetSelectedBracketOffset3(float value) = 0;
    // Arrow keys in work mode 1 on the picked tooth's bracket; each change is an undo step.
    virtual void NudgeSelectedBracketRight() = 0;
    virtual int GetRootMovement(const GeometryObject* tooth, QString& text) const = 0;
    // From the tooth's largest rotation in the movement map.
    virtual int GetRotationMovement(const GeometryObject* tooth, QString& text) const = 0;
    // The tooth index when the bracket map has an entry for the tooth code, else 0.
    virtual int GetToothIndexOfBracket(unsigned code) const = 0;
    virtual int GetToothIndexOfMotion(unsigned code) const = 0;
    // Lab-placed brackets whose reference point 0 lies below the plane of their measurement points
    // get reference points 0 and 1 exchanged.
    virtual void CheckLabBracketsAxes() = 0;
    // Tooth indices with a bracket whose position is defined, in the order 7..0, 8..15, 23..16,
    // 24..31; the key step walks it.
    virtual const std::vector<int>& PrepareBracketsTeethList() = 0;
    // Laboratory chunks from the scene's brackets: chunks 6020 and 6022, and chunk 1236 of the
    // teeth's measurement and long-axis points; zero records for teeth without a bracket.
    virtual bool SaveZELKLabBrackets(
        std::ostream& out, int progressBase, int progressStep, Utils::Progress* progress) const = 0;
    virtual bool SaveZELKTeethPoints(
        std::ostream& out, int progressStep, int progressBase, Utils::Progress* progress) const = 0;

    virtual void NudgeSelectedBracketUp() = 0;
    virtual void NudgeSelectedBracketDown() = 0;
    virtual void NudgeSelectedBracketLeft() = 0;
    virtual void PaintRootAxis() = 0;

protected:
    ~SceneAppliances() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneAppliances& AppliancesOf(Geometry& scene);
const SceneAppliances& AppliancesOf(const Geometry& scene);

} // namespace Zelk::Geometry
