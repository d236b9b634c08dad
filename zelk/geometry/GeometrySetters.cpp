/*
 * Changes the scene's parameter block, and the objects that depend on it, in response to user
 * settings. Setters write through Store or StoreElement, and a ParameterChange opened around
 * several stores ties them into one change with a chosen history set and notification rule. Where
 * a method passes kStoreOnly, recording and notifying lie outside that change, so the method or
 * its caller does them. State is recorded before it is overwritten, and views are told after the
 * new values are in place. A few methods at the end of each half work on object colours, traces or
 * plain numbers instead.
 */
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/ParameterChange.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometryWaferPlane.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {


// Copies the whole region and replaces one dimension, so the other dimensions and the points
// already stored are handed on unchanged.
void Geometry::SetDrillGuideHeight(float value)
{
    DrillGuideRegion region = m_parameters.additionalPoints;
    region.height = value;
    StoreDrillGuideDimensions(std::move(region));
}

void Geometry::SetDrillGuideAdditionalHeight(float value)
{
    DrillGuideRegion region = m_parameters.additionalPoints;
    region.additionalHeight = value;
    StoreDrillGuideDimensions(std::move(region));
}

void Geometry::SetDrillGuideThickness(float value)
{
    DrillGuideRegion region = m_parameters.additionalPoints;
    region.thickness = value;
    StoreDrillGuideDimensions(std::move(region));
}

// Common end of the three dimension setters. The region is taken by value so it can be moved
// onward, and the geometry notification goes out only when SetAdditionalPoints returns true.
void Geometry::StoreDrillGuideDimensions(DrillGuideRegion region)
{
    // The objects draw the guide's outline.
    if (SetAdditionalPoints(std::move(region)))
        NotifyGeometryChanged();
}

// The leading :: picks the free function over the class's own members. It works directly on the
// distances in the block; nothing is recorded or notified at this level.
void Geometry::UpdateToothDistances()
{
    ::Zelk::Geometry::RecomputeToothDistances(m_parameters.toothDistances, this);
}

void Geometry::SetImplantLayerSwitch(int layer, bool value)
{
    // Derived from the array itself, so the range check below follows if the number of layers
    // changes.
    constexpr int kLayers = static_cast<int>(sizeof(m_parameters.implantLayers) / sizeof(bool));
    // An index outside the array is ignored silently, and an equal value ends here before anything
    // is stored.
    if (layer < 0 || layer >= kLayers || m_parameters.implantLayers[layer] == value)
        return;
    StoreElement<&GeometryParameters::implantLayers>(layer, value);
}

void Geometry::SetCollisionDetection(bool on)
{
    {
        // An undo step when it changes; notified below, changed or not.
        ParameterChange stored(*this, nullptr, kCallerNotifies);
        Store<&GeometryParameters::collisionDetection>(on);
    }
    if (on) {
        // The selected type counts only while the selection is an object; otherwise there is
        // nothing to test for collisions yet.
        GeometryObject* selected = m_parameters.selectionIsObject
            ? GetGeometryObjectOfType(m_parameters.selectedObjectType)
            : nullptr;
        if (selected && GeometryObjectTypes::IsToothType(selected->GetType())) {
            DetectCollisionsOfObject(selected);
            CalculateToothCollisions(selected);
        }
    } else {
        // Collision colouring goes: teeth return to white.
        const Color white { 1.0f, 1.0f, 1.0f, 1.0f };
        for (Moveable* item : m_objects) {
            auto* object = dynamic_cast<GeometryObject*>(item);
            if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType()))
                continue;
            // A reference into the object's own parameters: the assignment below changes the tooth
            // directly, without a history call here.
            Color& colour = object->GetObjectParameters().color;
            if (!(colour == white))
                colour = white;
        }
    }
    NotifyComponentsChanged();
    NotifyRepaint();
}

// Field is the flag to set and kind the attachmentType it governs; the two must match the pairs
// IsAttachmentDisabled reads (1, 2 and 3). Being defined here, the template is usable only by
// callers in this file, which are the three setters below.
template <auto Field>
void Geometry::SetAttachmentKindDisabled(bool value, int kind)
{
    if (m_parameters.*Field == value)
        return;
    // Negative attachments (kind 2) recess their tooth: the tooth made opaque again joins their step.
    const bool recess = kind == 2;
    HistoryStepScope scope(nullptr);
    // Only kind 2 may also change a tooth, so only then do the block and the tooth share the
    // scope's set. Kinds 1 and 3 pass null to the recording call.
    History::HistorySet* set = recess ? scope.Get() : nullptr;
    // Must come before the stores below, so that the recorded block still holds the old flag and
    // the old selection.
    AddParametersToHistory(set);
    {
        // Recorded above; notified below.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        Store<Field>(value);
        Store<&GeometryParameters::attachmentsChanged>(true);
        GeometryObject* selected
            = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
        // Only a selected attachment of the kind being switched is deselected; a selected tooth or
        // an attachment of another kind stays selected.
        if (selected && selected->IsAttachment() && selected->GetObjectParameters().attachmentType == kind) {
            SetSelectedObjectType(GeometryParameters::kNoObjectType);
            SetSelectionIsObject(false);
            // A hidden negative attachment must not leave its tooth see-through.
            GeometryObject* tooth = selected->GetObjectParameters().attachmentTooth;
            if (recess && tooth && tooth->GetObjectParameters().color.a != 1.0f) {
                // Recorded before alpha is raised, so undo brings back the earlier transparency.
                tooth->AddToHistory(set);
                tooth->GetObjectParameters().color.a = 1.0f;
            }
        }
    }
    // Sent after the inner change has closed, with the rule that belongs to the flag itself.
    NotifyParameterChange(OwnedParameterRule<Field>::kRule);
}

void Geometry::SetAttachmentsDisabled(bool disabled)
{
    SetAttachmentKindDisabled<&GeometryParameters::attachmentsDisabled>(disabled, 1);
}

void Geometry::SetNegativeAttachmentsDisabled(bool disabled)
{
    SetAttachmentKindDisabled<&GeometryParameters::negativeAttachmentsDisabled>(disabled, 2);
}

void Geometry::SetOtherAttachmentsDisabled(bool disabled)
{
    SetAttachmentKindDisabled<&GeometryParameters::otherAttachmentsDisabled>(disabled, 3);
}

void Geometry::SetConeSize(int size)
{
    // Out-of-range sizes are pulled to the nearest limit rather than refused: 14 stores 10 and -3
    // stores 0.
    Store<&GeometryParameters::coneSize>(std::clamp(size, 0, 10));
}

void Geometry::SetContourWorkflowFlag(bool value, History::HistorySet* set)
{
    // Into the caller's set, or unrecorded; the caller notifies.
    ParameterChange stored(*this, set, kStoreOnly);
    Store<&GeometryParameters::contourWorkflowFlag>(value);
}

void Geometry::ClearContourStep(History::HistorySet* set)
{
    ParameterChange stored(*this, set, kStoreOnly);
    Store<&GeometryParameters::contourStep>(0);
}

namespace {

// Finds the first row whose id equals the layout number, or returns rows.end(). The result is an
// iterator into the vector, so it must not be used after rows are added or removed.
std::vector<ToothDistances>::iterator FindDistanceRow(std::vector<ToothDistances>& rows, std::uint32_t layout)
{
    return std::find_if(rows.begin(), rows.end(),
        [layout](const ToothDistances& row) { return row.id == static_cast<int>(layout); });
}

} // namespace

void Geometry::ClearSetupDistanceRows(History::HistorySet* set)
{
    // The rows have no comparison of their own: an open change records the block at its end.
    if (m_change.depth > 0) {
        // Inside an open change the passed set is not used. The change is flagged as recorded, and
        // the mask adds only the notification bits of the field's rule to its marks.
        m_change.recorded = true;
        m_change.marks |= OwnedParameterRule<&GeometryParameters::setupDistances>::kRule & kNotifyAll;
    } else {
        // Without an open change the block is recorded at once, before the rows are cleared.
        AddParametersToHistory(set);
    }
    m_parameters.setupDistances.finalRows.clear();
}

void Geometry::CopySetupDistanceRow(std::uint32_t source, std::uint32_t copy, History::HistorySet& set)
{
    AddParametersToHistory(&set);
    std::vector<ToothDistances>& rows = m_parameters.setupDistances.finalRows;
    // Starts as a row with the new id and no copied values, so a source without a row still yields
    // a row for the copy.
    ToothDistances row(static_cast<int>(copy));
    if (const auto found = FindDistanceRow(rows, source); found != rows.end())
        row.values = found->values;
    // Appended last, because growing the vector can invalidate the iterator found above.
    rows.push_back(std::move(row));
}

void Geometry::RemoveSetupDistanceRow(std::uint32_t layout, History::HistorySet& set)
{
    AddParametersToHistory(&set);
    std::vector<ToothDistances>& rows = m_parameters.setupDistances.finalRows;
    if (const auto found = FindDistanceRow(rows, layout); found != rows.end())
        rows.erase(found);
}

void Geometry::SwapSetupDistanceRows(std::uint32_t a, std::uint32_t b, History::HistorySet& set)
{
    AddParametersToHistory(&set);
    std::vector<ToothDistances>& rows = m_parameters.setupDistances.finalRows;
    const auto rowA = FindDistanceRow(rows, a);
    const auto rowB = FindDistanceRow(rows, b);
    // Only the values change places; the ids stay where they are, so each layout keeps its row. If
    // either row is absent, neither is touched.
    if (rowA != rows.end() && rowB != rows.end())
        std::swap(rowA->values, rowB->values);
}

// Returns whether the name really changed, so an equal name does not mark the scene as modified.
bool Geometry::RenameModel(std::wstring name)
{
    if (m_modelName == name)
        return false;
    m_modelName = std::move(name);
    NotifyModified();
    return true;
}

// Writes the flag directly instead of through Store, so the view notification goes out even when
// the flag was already set.
void Geometry::MarkObjectListChanged()
{
    m_parameters.objectListChanged = true;
    NotifyParameterChange(kView);
}

void Geometry::SetRequiredMaxDistance(float value)
{
    Store<&GeometryParameters::requiredMaxDistance>(value);
}

void Geometry::SetRequiredMaxRotation(float value)
{
    Store<&GeometryParameters::requiredMaxRotation>(value);
}

void Geometry::SetPicturePlane(int plane, int picture, bool flag, History::HistorySet* set)
{
    // Planes run from 0 to 3. Any other index returns before the picture flag is touched.
    if (plane < 0 || plane > 3)
        return;
    // Set ahead of the store, and outside the parameter block, so it takes effect even when the
    // picture index is unchanged.
    m_pictureFlag = flag;
    StoreElement<&GeometryParameters::picturePlaneIndices>(plane, picture, set);
}

void Geometry::ResetPicturePlanes(bool flag, History::HistorySet* set)
{
    m_pictureFlag = flag;
    // Holds the four stores below together as one change in the given set; each plane ends with
    // index -1.
    ParameterChange change(*this, set);
    for (int plane = 0; plane < 4; ++plane)
        StoreElement<&GeometryParameters::picturePlaneIndices>(plane, -1);
}

void Geometry::SetXRayAdjustments(int brightness, int contrast, int gamma, int pointSize, int labelSize)
{
    const GeometryParameters& p = m_parameters;
    // All five values must match to return early, which also avoids a needless reload of the
    // pictures.
    if (p.xrayBrightness == brightness && p.xrayContrast == contrast && p.xrayGamma == gamma
        && p.xrayPointSize == pointSize && p.xrayLabelSize == labelSize)
        return;
    // The pictures reload before the views are told.
    m_xrayReload = true;
    // Spans the restore and the five stores, so they end as one step rather than five.
    ParameterChange change(*this);
    // Whole objects are shown again, in the same step.
    if (m_uncutRestore)
        m_uncutRestore(*this, change.Set());
    Store<&GeometryParameters::xrayBrightness>(brightness);
    Store<&GeometryParameters::xrayContrast>(contrast);
    Store<&GeometryParameters::xrayGamma>(gamma);
    Store<&GeometryParameters::xrayPointSize>(pointSize);
    Store<&GeometryParameters::xrayLabelSize>(labelSize);
}

void Geometry::SetCurrentArch(Arches::Arch* arch, History::HistorySet* set)
{
    // Without a set nothing is stored, so callers have to bring their own history set. A null arch
    // never replaces the current one.
    if (!arch || !set || m_parameters.currentArch == arch)
        return;
    ParameterChange stored(*this, set, kStoreOnly);
    Store<&GeometryParameters::currentArch>(arch);
}

void Geometry::SetWaferHeights(float maxillaHeight, float mandibleHeight)
{
    // One step with the outline the heights give.
    ParameterChange change(*this, nullptr, kUndo | kNotifyGeometry);
    Store<&GeometryParameters::waferHeightA>(maxillaHeight);
    Store<&GeometryParameters::waferHeightB>(mandibleHeight);
    // Runs after both heights are stored, since the outline is derived from them, and before the
    // change closes.
    UpdateWaferOutline(*this);
}

// Both bounds are inclusive: with 11 and 18, type 15 is shown and type 21 hidden. Items in a group
// are skipped and keep their visibility.
void Geometry::ShowOnlyTypeRange(unsigned first, unsigned last)
{
    auto set = std::make_unique<History::HistorySet>();
    for (Moveable* item : m_objects) {
        if (item->IsInGroup())
            continue;
        // The unsigned cast turns a negative type into a very large number, so it falls outside
        // any ordinary range and is hidden.
        const auto type = static_cast<unsigned>(GetItemType(item));
        item->AddToHistory(set.get());
        item->GetMoveableParameters().visible = first <= type && type <= last;
    }
    // Nothing was recorded, for instance because every item is in a group; the unique_ptr then
    // frees the set.
    if (set->IsEmpty())
        return;
    // release() hands ownership of the set to the history manager.
    History::HistoryManager::Instance().AddHistorySet(set.release());
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::ClearMoveTraces()
{
    for (auto& trace : m_moveTraces)
        trace.clear();
    NotifyComponentsChanged();
    NotifyRepaint();
}

// Greedy ordering: starts at the first point and repeatedly appends the nearest one not yet taken.
// Points on a line at 0, 5, 1, 3 come out as 0, 1, 3, 5. The time grows with the square of the
// number of points, and the path is not necessarily the shortest overall.
std::vector<Math::Point> Geometry::OrderByNearestNeighbour(const std::vector<Math::Point>& points)
{
    std::vector<Math::Point> ordered;
    if (points.empty())
        return ordered;
    ordered.reserve(points.size());
    std::vector<std::uint8_t> taken(points.size(), 0);
    std::size_t last = 0;
    taken[0] = 1;
    ordered.push_back(points[0]);
    for (std::size_t n = 1; n < points.size(); ++n) {
        // The size serves as "none found yet". Each round has at least one untaken point, so best
        // is a valid index after the inner loop.
        std::size_t best = points.size();
        float bestDistance = 0.0f;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (taken[i])
                continue;
            const float d = Math::Distance(points[last], points[i]);
            // Strictly nearer only, so ties keep the earlier point.
            if (best == points.size() || d < bestDistance) {
                best = i;
                bestDistance = d;
            }
        }
        taken[best] = 1;
        ordered.push_back(points[best]);
        last = best;
    }
    return ordered;
}

// Computes in double to limit rounding error before the result is narrowed. Halves go away from
// zero: 0.125 becomes 12.5, then 13, then 0.13, and -0.125 gives -0.13.
float Geometry::RoundToHundredths(float value)
{
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

float Geometry::GetStepAngleDegrees(double cosine)
{
    // Rounding can push a computed cosine slightly beyond 1, where acos would return NaN; the
    // clamp makes that an angle of 0. A cosine of 0.5 gives 60 degrees.
    const double alpha = std::acos(std::clamp(cosine, -1.0, 1.0));
    return RoundToHundredths(static_cast<float>(alpha * 180.0 / Math::kPi));
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

void Geometry::SetInsertDiameter(float value)
{
    // The implants are built anew before the views are told.
    ParameterChange change(*this);
    if (Store<&GeometryParameters::insertDiameter>(value))
        RegenerateImplants();
}

// Same pattern as the diameter: implants are regenerated only when Store reports a change, and
// while the change is still open.
void Geometry::SetInsertHeightToStopper(float value)
{
    ParameterChange change(*this);
    if (Store<&GeometryParameters::insertHeightToStopper>(value))
        RegenerateImplants();
}

void Geometry::RegenerateImplants()
{
    for (std::size_t i = 0; i < m_implants.items.size(); ++i)
        if (SceneImplant* implant = GetSceneImplant(static_cast<int>(i)))
            implant->Generate();
    NotifyRepaint();
}

void Geometry::SetCurrentArchJaw(bool upper)
{
    // With no current arch IsCurrentArchUpper is false, so a request for the lower jaw returns
    // here and one for the upper jaw goes on.
    if (upper == IsCurrentArchUpper())
        return;
    {
        // Arch, jaw visibility and camera go into this one set, and the block closes before the
        // views are notified.
        HistoryStepScope scope(nullptr);
        History::HistorySet* set = scope.Get();
        {
            // Notified below.
            ParameterChange stored(*this, set, kStoreOnly);
            Store<&GeometryParameters::currentArch>(upper ? m_upperArch : m_lowerArch);
        }
        SetJawsVisibility(upper, !upper, set);
        const Math::Vector rotation = upper ? Math::Vector(0, 0, 180) : Math::Vector(180, 0, 180);
        SetCameraXYZ(Math::Vector(0, 0, 0), rotation, -1.0f, set);
    }
    NotifyRepaint();
    NotifyComponentsChanged();
}

// Whitens teeth only; attachments keep their colour. It neither records nor notifies, so the
// caller has to take care of both where needed.
void Geometry::ResetToothColors()
{
    const Color white { 1.0f, 1.0f, 1.0f, 1.0f };
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType()))
            continue;
        Color& colour = object->GetObjectParameters().color;
        if (!(colour == white))
            colour = white;
    }
}

void Geometry::SetJobTextAndProgress(Utils::Progress* progress, const std::wstring& text)
{
    // The caller may pass the stored text itself, for example to change only the progress object.
    if (&text != &m_jobText)
        m_jobText = text;
    // Only the pointer is kept, so the object must stay alive until another call replaces it or it
    // is no longer used.
    m_progress = progress;
}

void Geometry::SetAllObjectsColor(const Color& colour, History::HistorySet* set)
{
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            object->ChangeColor(colour, set);
    // Called once after the loop instead of once per object.
    InvalidateObjects(true);
}

} // namespace Zelk::Geometry

