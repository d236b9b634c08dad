/*
 * Measures how deep teeth run into their neighbours and keeps the overlaps in the setup distance
 * table, with one row per setup stage and one entry per pair of teeth. CalculateToothCollisions
 * does the work; finishing a group move, updating the selection and the lookup by tooth index all
 * lead to it. ConfirmSetupChange guards the aligner data, which a changed setup would no longer
 * match.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryConfirmation.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/ToothPenetrationDepth.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/mesh/DepthMeasures.h"

#include <algorithm>
#include <limits>

namespace Zelk::Geometry {

namespace {

// Building the mesh on demand is why the object can't be const. The centre goes through the same
// combined matrix that is handed over with the mesh, so both describe the tooth in one space.
Mesh::DepthObject MakeDepthObject(const Geometry& scene, GeometryObject& object)
{
    if (!object.IsMeshBuilt())
        object.CreateMesh(false);
    Mesh::DepthObject depth;
    depth.mesh = object.GetMesh();
    depth.matrix = GeometryObjectIndirectMatrix(&scene, GeometryObjectIndirectMatrix::Full).GetMatrix(&object);
    depth.matrix.Multiply(scene.GetParameters().globalMatrix);
    depth.matrix.Multiply(object.GetModelMatrix());
    depth.center = object.GetBoundBox().GetCenter() * depth.matrix;
    return depth;
}

} // namespace

Mesh::DepthResult MeasureToothPenetrationDepth(const Geometry& scene, GeometryObject& first, GeometryObject& second)
{
    return Mesh::CalculatePenetrationDept(MakeDepthObject(scene, first), MakeDepthObject(scene, second));
}

// Not a number stands for "could not be measured". It compares false with every limit, so callers
// must test for it explicitly instead of reading it as no contact.
float CalculateToothPenetrationDepth(const Geometry& scene, GeometryObject& first, GeometryObject& second)
{
    const Mesh::DepthResult depth = MeasureToothPenetrationDepth(scene, first, second);
    return depth.status == Mesh::DepthStatus::Measured ? depth.distance : std::numeric_limits<float>::quiet_NaN();
}

bool Geometry::IsPenetrationTooth(const GeometryObject* object)
{
    return object && GeometryObjectTypes::IsToothType(object->GetType()) && !object->IsAttachment();
}

// Ends the move of each group member still transforming, through the member function passed in,
// and only then measures it, so the depth belongs to the finished move. Members that are not
// geometry objects become null in the cast and are turned away by IsPenetrationTooth.
void Geometry::FinishGroupTeeth(int groupId, void (Moveable::*finished)(), bool withPenetrations)
{
    for (Moveable* item : m_objects) {
        if (!item->IsInGroup() || item->GetGroupId() != groupId)
            continue;
        if (item->IsTransforming())
            (item->*finished)();
        auto* object = dynamic_cast<GeometryObject*>(item);
        if (withPenetrations && IsPenetrationTooth(object))
            CalculateToothCollisions(object);
    }
}

void Geometry::CalculateToothCollisions(GeometryObject* tooth)
{
    if (!IsPenetrationTooth(tooth))
        return;
    const int code = tooth->GetType();
    const std::vector<int> neighbours = GetTouchingTeethOfJaw(code);
    // The set-up stage table: one row per named matrix, the penetrations of that stage.
    const int stage = static_cast<int>(GetFinalMatrixID());
    auto& rows = m_parameters.setupDistances.finalRows;
    auto row = std::find_if(rows.begin(), rows.end(), [stage](const ToothDistances& r) { return r.id == stage; });
    if (row == rows.end())
        row = rows.insert(rows.end(), ToothDistances(stage));
    auto& values = row->values;
    // All pairs holding this tooth go first, so a neighbour it no longer overlaps leaves no old
    // depth behind. erase returns the following entry, so the iterator advances by itself only
    // past entries that stay.
    for (auto entry = values.begin(); entry != values.end();)
        entry = entry->first.first == code || entry->first.second == code ? values.erase(entry) : std::next(entry);
    for (int neighbourCode : neighbours) {
        GeometryObject* neighbour = GetGeometryObjectOfType(neighbourCode);
        if (!neighbour)
            continue;
        const Mesh::DepthResult depth
            = Mesh::CalculatePenetrationDept(MakeDepthObject(*this, *neighbour), MakeDepthObject(*this, *tooth));
        // Only a negative distance is an overlap: -0.2 is stored, 0.1 is not. Ordering the two
        // codes gives a pair one key from either side; codes 3 and 5 make (3, 5) whichever tooth
        // was moved.
        if (depth.status == Mesh::DepthStatus::Measured && depth.distance < 0.0f)
            values[{ std::min(code, neighbourCode), std::max(code, neighbourCode) }] = depth.distance;
    }
}

void Geometry::UpdateSelectedObjectCollisions()
{
    // A selection that is no object becomes null, which CalculateToothCollisions accepts and
    // ignores.
    GeometryObject* selected
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    DetectCollisionsOfObject(selected);
    CalculateToothCollisions(selected);
}

// Returns whether the setup change may stand. It must be called after the change is in the
// history, because a refusal takes that step back and discards it. Without aligner data there is
// nothing to ask, and without anyone to ask the answer counts as no.
bool Geometry::ConfirmSetupChange()
{
    GeometryParameters& p = m_parameters;
    if (p.alignerMapA.empty() && p.alignerMapB.empty() && p.alignerIndexPairs.empty())
        return true;
    GeometryConfirmation* confirmation = GeometryConfirmation::For(m_confirmation);
    const bool keep = confirmation
        && confirmation->Confirm(L"Warning",
            L"Setup has been modified. Applying changes will remove existing aligners data. Do you want to "
            L"continue?");
    if (!keep) {
        History::HistoryManager::Instance().UndoAndDiscard();
        return false;
    }
    // The pairs are compared and stored only: the block is recorded whichever list holds data.
    AddParametersToHistory(nullptr);
    {
        // The inner block ends the store-only scope before the aligner display is set again.
        ParameterChange stored(*this, nullptr, kStoreOnly);
        SetAlignerMapA({});
        SetAlignerMapB({});
        SetAlignerIndexPairs({});
    }
    SetAlignerDisplay(m_alignerDisplay, 0, 0, -1);
    return true;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

bool Geometry::ChecksToothCollisions() const
{
    return m_parameters.collisionDetection;
}

void Geometry::CalculateToothIndexCollisions(int toothIndex)
{
    // This check must precede the cast: -1 as unsigned would become a huge index.
    if (toothIndex < 0 || toothIndex > 31)
        return;
    const int code = GetTypeOfToothIndex(static_cast<unsigned>(toothIndex));
    for (Moveable* item : m_objects) {
        auto* object = dynamic_cast<GeometryObject*>(item);
        // Testing for a tooth inside the loop lets the search go on past an attachment with the
        // same type code.
        if (object && object->GetType() == code && IsPenetrationTooth(object)) {
            CalculateToothCollisions(object);
            return;
        }
    }
}

} // namespace Zelk::Geometry
