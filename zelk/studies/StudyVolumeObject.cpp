/*
 * Turns the study's volume into a triangle object in the current scene. The container builds a
 * surface, which is copied into an object inside a separate staging scene; only a finished object
 * is moved to the current scene, and the study is then told of the change. A failure on the way
 * therefore leaves the current scene without a half-built object.
 */
#include "zelk/studies/StudyVolumeObject.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/VolumeSurface.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <memory>

namespace Zelk::Studies {

bool CreateObjectFromVolume(Study& study, const std::wstring& name, int quality, bool& memoryFailure)
{
    memoryFailure = false;
    Geometry::Geometry* scene = study.GetCurrentGeometry();
    if (!scene)
        return true;
    Layers::VolumeSurface surface;
    if (!study.GetLayerContainer().Create3DObject(quality, surface)) {
        memoryFailure = surface.memoryFailure;
        return false;
    }
    // Made in a scene of its own, then moved over as one undo step.
    const Geometry::OwnedScene stagingOwner = Geometry::MakeScene();
    Geometry::Geometry& staging = *stagingOwner;
    auto* object = new Geometry::GeometryObject(&staging, false, NamedMatricesOf(&staging));
    ItemsOf(staging).AdoptObject(object);
    const unsigned vertexCount = unsigned(surface.vertices.size());
    // The triangle list is flat, three indices to a face: face 2 takes entries 6, 7 and 8.
    const unsigned faceCount = unsigned(surface.triangles.size() / 3);
    if (!object->CreateVertices(vertexCount) || !object->CreateFaces(faceCount)) {
        Utils::Log("Study::CreateObjectFromVolume memory error");
        memoryFailure = true;
        return false;
    }
    Geometry::RenderableVertex* vertices = object->GetVertices();
    for (unsigned i = 0; i < vertexCount; ++i) {
        // Volume points are scene points with x and z mirrored.
        const Math::Point& p = surface.vertices[i];
        // Negating two axes is a half turn about y, not a reflection, so the triangles keep their
        // winding and the indices can be copied in their order.
        vertices[i] = Geometry::RenderableVertex(Math::Point(-p.x, p.y, -p.z));
    }
    Geometry::RenderableFace* faces = object->GetFaces();
    for (unsigned f = 0; f < faceCount; ++f) {
        faces[f] = Geometry::RenderableFace();
        for (int k = 0; k < 3; ++k)
            faces[f].indices[k] = surface.triangles[std::size_t(f) * 3 + std::size_t(k)];
    }
    object->CalculateNormals();
    // The type number comes from the scene that will receive the object, since the staging scene
    // knows nothing of the types in use there.
    object->SetType(unsigned(ItemsOf(*scene).GetNewGeometryObjectType()));
    object->SetNameValue(name);
    Math::Matrix transform = ItemsOf(*scene).GetGlobalMatrix();
    transform.Invert();
    object->SetMatrix(transform);
    object->CalculateBoundBoxLimits();
    ItemsOf(*scene).AdoptObjectsOf(staging);
    // The views draw the new object and the tabs list it.
    study.GeometryChanged();
    study.ComponentsChanged();
    return true;
}

} // namespace Zelk::Studies
