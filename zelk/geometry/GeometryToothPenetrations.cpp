#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectIndirectMatrix.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/mesh/DepthMeasures.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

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

void Geometry::CalculateToothCollisions(GeometryObject* tooth)
{
    if (!tooth || !GeometryObjectTypes::IsToothType(tooth->GetType()) || tooth->IsAttachment())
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
    for (auto entry = values.begin(); entry != values.end();)
        entry = entry->first.first == code || entry->first.second == code ? values.erase(entry) : std::next(entry);
    for (int neighbourCode : neighbours) {
        GeometryObject* neighbour = GetGeometryObjectOfType(neighbourCode);
        if (!neighbour)
            continue;
        const Mesh::DepthResult depth
            = Mesh::CalculatePenetrationDept(MakeDepthObject(*this, *neighbour), MakeDepthObject(*this, *tooth));
        if (depth.status == Mesh::DepthStatus::Measured && depth.distance < 0.0f)
            values[{ std::min(code, neighbourCode), std::max(code, neighbourCode) }] = depth.distance;
    }
}

void Geometry::UpdateSelectedObjectCollisions()
{
    GeometryObject* selected
        = m_parameters.selectionIsObject ? GetGeometryObjectOfType(m_parameters.selectedObjectType) : nullptr;
    DetectCollisionsOfObject(selected);
    CalculateToothCollisions(selected);
}

} // namespace Zelk::Geometry
