// The union of the first two implants of the scene as objects of their own.
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryJobBoolean.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/geometry/SceneImplant.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::Geometry {

namespace {

constexpr unsigned kUnionLayer = 4;

// The layer's triangles placed by the implant; null when the implant has no such layer.
GeometryObject* MakeLayerObject(Geometry& scene, const SceneImplant& implant, const Moveable& placement)
{
    // Three consecutive corners form one triangle.
    std::vector<Math::Point> corners;
    if (!implant.GetLayerTriangles(kUnionLayer, corners))
        return nullptr;
    // Cuts off an incomplete last triangle: 8 corners become 8 / 3 * 3 = 6. Without this, 2 faces
    // would be created while v / 3 reached 2, one past the last face.
    corners.resize(corners.size() / 3 * 3);
    if (corners.empty())
        return nullptr;
    const Math::Matrix matrix = placement.GetModelMatrix();
    auto* object = new GeometryObject(&scene, false);
    object->CreateVertices(static_cast<unsigned>(corners.size()));
    object->CreateFaces(static_cast<unsigned>(corners.size() / 3));
    for (unsigned v = 0; v < corners.size(); ++v) {
        // Corners are not shared between triangles, so vertex v belongs to one face only: v = 4 is
        // corner 1 of face 1.
        object->GetVertices()[v].position = corners[v] * matrix;
        object->GetFaces()[v / 3].indices[v % 3] = v;
    }
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return object;
}

// Gives up one reference and deletes the object if that was the last one; null is accepted, so a
// half-built pair can be passed as it is.
void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

bool Geometry::UniteFirstTwoImplants()
{
    const std::vector<Moveable*>& implants = GetImplants();
    if (implants.size() < 2)
        return false;
    const SceneImplant* first = GetSceneImplant(0);
    const SceneImplant* second = GetSceneImplant(1);
    // Either can be null although the list has two items, because an item need not be a
    // SceneImplant.
    if (!first || !second)
        return false;
    GeometryObject* a = MakeLayerObject(*this, *first, *implants[0]);
    GeometryObject* b = MakeLayerObject(*this, *second, *implants[1]);
    if (!a || !b) {
        Drop(a);
        Drop(b);
        return false;
    }
    GeometryJobBoolean job(this, 0.01);
    job.SetOperands(a, b, GeometryJobBoolean::Union);
    job.Run(nullptr, L"filling holes...");
    GeometryObject* result = job.TakeResultObject();
    // Until this point the operands belong to this function, so a failed union has to drop both.
    if (!result) {
        Drop(a);
        Drop(b);
        return false;
    }
    // The operands stay in the scene as objects beside the result. Each type is requested after
    // the previous object has been adopted, and none of the three is released here because the
    // scene takes them over.
    for (GeometryObject* object : { result, a, b }) {
        object->SetType(static_cast<unsigned>(GetNewGeometryObjectType()));
        AdoptObject(object);
    }
    NotifyComponentsChanged();
    NotifyRepaint();
    return true;
}

} // namespace Zelk::Geometry
