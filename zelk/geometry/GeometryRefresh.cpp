/*
 * Recolours the occlusion, marks mesh buffers stale, saves visibility flags and looks for upper
 * tooth movement at a stage. The loops walk m_objects, which holds Moveables of several kinds, and
 * a cast to GeometryObject decides which of them count. UpdateOcclusion borrows the members that
 * steer the threaded job and puts them back before it returns.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"

#include <cfloat>

namespace Zelk::Geometry {

void Geometry::UpdateOcclusion()
{
    if (!IsOcclusionColouringShown())
        return;
    // Without a runner the job runs inline, so the colours are there when this returns.
    Utils::Progress* runner = m_progress;
    m_progress = nullptr;
    m_collidingObjects.clear();
    // m_jobKind is shared with the scene's other jobs, so its value is kept here and put back once
    // the occlusion run is done.
    const int kind = m_jobKind;
    m_jobKind = JobOcclusion;
    DoThreadJob();
    m_jobKind = kind;
    NotifyGeometryChanged();
    NotifyComponentsChanged();
    m_progress = runner;
}

void Geometry::InvalidateObjects(bool geometry)
{
    // The objects keep one stale flag, and rebuilding their buffers also recomputes the vertex
    // colours, so both requests mark the buffers.
    static_cast<void>(geometry);
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            object->SetBuffersDirty(true);
}

void Geometry::UpdateSavedVisibility()
{
    for (Moveable* item : m_objects)
        if (auto* object = dynamic_cast<GeometryObject*>(item))
            object->GetObjectParameters().savedVisible = object->GetMoveableParameters().visible;
}

bool Geometry::HasUpperToothMovementAtStage(const int& stage) const
{
    if (stage < 0)
        return false;
    for (const Moveable* item : m_objects) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || object->IsAttachment() || !GeometryObjectTypes::IsToothType(object->GetType())
            || !GeometryObjectTypes::IsUpperJawType(object->GetType()))
            continue;
        const MoveableParameters& p = object->GetMoveableParameters();
        if (static_cast<std::size_t>(stage) >= p.alignerValuesA.size())
            continue;
        // Reads one stage without adding an entry to the map; a stage the map lacks counts as 0,
        // thus as no movement.
        auto at = [stage](const std::map<int, float>& values) {
            const auto found = values.find(stage);
            return found == values.end() ? 0.0f : found->second;
        };
        if (at(p.alignerValuesA) > FLT_EPSILON || at(p.alignerValuesB) > FLT_EPSILON)
            return true;
    }
    return false;
}

} // namespace Zelk::Geometry
