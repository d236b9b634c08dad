#pragma once

// Scene objects made from the generated meshes of BooleanMeshes.h, released the way the scene does.
#include "BooleanMeshes.h"

#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/geometry/GeometryObject.h"

#include <memory>

namespace BooleanMeshes {

struct Releaser {
    void operator()(Zelk::Geometry::GeometryObject* object) const
    {
        if (object && object->Release())
            delete object;
    }
};
using ObjectPtr = std::unique_ptr<Zelk::Geometry::GeometryObject, Releaser>;

// extraVertices: vertices no face uses, left at the origin.
inline ObjectPtr MakeObject(Zelk::Geometry::Geometry& scene, const Mesh& mesh, unsigned extraVertices = 0)
{
    ObjectPtr object(new Zelk::Geometry::GeometryObject(&scene, false));
    object->CreateVertices(static_cast<unsigned>(mesh.positions.size()) + extraVertices);
    object->CreateFaces(static_cast<unsigned>(mesh.faces.size()));
    for (std::size_t i = 0; i < mesh.positions.size(); ++i)
        object->GetVertices()[i].position = Zelk::Math::Point(mesh.positions[i]);
    for (std::size_t i = 0; i < mesh.faces.size(); ++i)
        object->GetFaces()[i] = mesh.faces[i];
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return object;
}

} // namespace BooleanMeshes
