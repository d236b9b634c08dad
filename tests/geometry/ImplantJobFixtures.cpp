/*
 * Builds triangle objects and fake implants for tests and registers them with the scene through
 * ItemsOf, returning raw pointers for further setup.
 */
#include "ImplantJobFixtures.h"

#include "zelk/geometry/ImplantLayerObject.h"

namespace ImplantJobs {

Zelk::Geometry::GeometryObject* MakeObject(Zelk::Geometry::Geometry& scene, const std::vector<Point>& triangles)
{
    Zelk::Geometry::GeometryObject* object = Zelk::Geometry::CreateImplantLayerObject(&scene, triangles, Matrix());
    // A failed creation leaves the scene unchanged and passes null on to the caller.
    if (object) {
        object->SetType(static_cast<unsigned>(ItemsOf(scene).GetNewGeometryObjectType()));
        ItemsOf(scene).AdoptObject(object);
    }
    return object;
}

FakeImplant* AddImplant(Zelk::Geometry::Geometry& scene, float x, float y, float z, bool visible)
{
    auto* implant = new FakeImplant(&scene);
    Matrix m;
    m.Translate(x, y, z);
    implant->SetTransformation(m);
    implant->GetMoveableParameters().visible = visible;
    // The scene holds the implant as a Moveable, so the deleter casts back to the concrete type
    // before deleting.
    ItemsOf(scene).AddImplant(implant, [](Zelk::Geometry::Moveable* item) { delete static_cast<FakeImplant*>(item); });
    return implant;
}

} // namespace ImplantJobs
