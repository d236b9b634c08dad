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

    // An implant that is not in the list is ignored.
    virtual void SelectImplant(const Moveable* implant, History::HistorySet* set) = 0;

    // Whether a lower tooth (not an attachment) moves or turns at the aligner stage.
    virtual bool HasLowerToothMovementAtStage(const int& stage) const = 0;

    // Exchanges the first and the third additional point; one undo step; needs three points.
    virtual void InverseDrillGuides() = 0;
    virtual void RemoveImplant(int index, History::HistorySet* set) = 0;
    virtual void RemoveSelectedImplant() = 0;
    virtual void SetDrillGuideHeight(float value, bool addToHistory) = 0;
    virtual void SetDrillGuideAdditionalHeight(float value, bool addToHistory) = 0;
    virtual void SetDrillGuideThickness(float value, bool addToHistory) = 0;
    virtual void SetAttachmentsDisabled(bool disabled) = 0;
    virtual void SetNegativeAttachmentsDisabled(bool disabled) = 0;
    virtual void SetOtherAttachmentsDisabled(bool disabled) = 0;
    virtual void SetWaferHeights(float maxillaHeight, float mandibleHeight) = 0;
    virtual void SetInsertDiameter(float value, bool addToHistory) = 0;
    virtual void SetInsertHeightToStopper(float value, bool addToHistory) = 0;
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
    virtual void PlaceToothBracket(int toothIndex, double height, bool flag) = 0;
    virtual void PlaceToothMotion(int toothIndex, double height, bool flag) = 0;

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

    // Forwarders to the picked tooth's bracket and the current motion tooth's appliance; each records
    // the appliance's settings.
    virtual void SetSelectedBracketAngulation(float degrees, bool addToHistory) = 0;
    virtual void SetSelectedBracketDistanceToPrevious(float distance, bool addToHistory) = 0;
    virtual void SetSelectedBracketLibrary(int library) = 0;
    virtual void SetSelectedBracketTorque(int torque) = 0;
    virtual void SetSelectedBracketNumber(int number) = 0;
    virtual void SetSelectedMotionAngulation(float degrees, bool addToHistory) = 0;
    virtual void SetSelectedMotionType(int type) = 0;

    // The current motion tooth's appliance takes the library with the length it offers nearest to
    // the molar-canine distance (the appliance's own length without both brackets), refitted; into
    // set, or one undo step of its own. False, changing nothing, without an appliance or a length
    // for its side and jaw.
    virtual bool SetSelectedMotionSet(int library, History::HistorySet* set) = 0;

    // Gives every used bracket a place on its jaw's wire (TeethOnWire.cpp); with checkCollisions
    // through the job runner, as one undo step of bracket settings.
    virtual void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set) = 0;
    virtual std::vector<int> GetToothMotionIndices() const = 0;

    // Where the bracket sits across the tooth, 0.01 to 0.99; the bracket is placed again.
    virtual void SetSelectedBracketParam2(float value, bool addToHistory) = 0;

    // The distance along the crown from its edge, at least 1; the bracket is placed again.
    virtual void SetSelectedBracketParam3(float value, bool addToHistory) = 0;


    // Members outside code calls besides those above.
    // Takes the appliance over unless the map already holds one for the tooth: then it is deleted
    // and the answer is false.
    virtual bool AddToothMotion(int toothIndex, std::unique_ptr<Brackets::Motion> motion) = 0;
    // Ascending tooth indices that have a bracket (a motion appliance).
    virtual std::vector<int> GetToothBracketIndices() const = 0;
    virtual void AttachmentDrag(const Math::Matrix& view, const Math::Point& from, const Math::Point& to) = 0;
    virtual int GetToothBracketCount() const = 0;

protected:
    ~SceneAppliances() = default;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneAppliances& AppliancesOf(Geometry& scene);
const SceneAppliances& AppliancesOf(const Geometry& scene);

} // namespace Zelk::Geometry
