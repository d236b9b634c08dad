// Laboratory model files: opened as a case of their own, or replacing the study-model objects of
// the model the user works on.
#include "zelk/studies/Study.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/utils/Log.h"

#include <cstddef>
#include <cstdint>

namespace Zelk::Studies {

namespace {

// One mesh object of the scene from a laboratory object; false when its arrays cannot be made.
bool AddLabObject(Geometry::Geometry& scene, const Geometry::LabObject& source, const Math::Matrix& matrix)
{
    auto* object = new Geometry::GeometryObject(&scene, false, &scene);
    scene.AdoptObject(object);
    object->SetType(static_cast<unsigned>(source.type));
    object->SetNameValue(source.name);
    Geometry::GeometryObjectParameters& parameters = object->GetObjectParameters();
    parameters.color = source.color;
    parameters.secondColor = source.color;
    parameters.visible = source.visible;
    parameters.lowerJaw = source.lowerJaw;
    if (source.hasPivot)
        parameters.points[0] = source.pivot;
    object->SetMatrix(matrix);
    const std::size_t vertexCount = source.GetVertexCount();
    const std::size_t faceCount = source.GetFaceCount();
    if (!object->CreateVertices(static_cast<unsigned>(vertexCount))
        || !object->CreateFaces(static_cast<unsigned>(faceCount)))
        return false;
    for (std::size_t i = 0; i < vertexCount; ++i)
        object->GetVertices()[i].position
            = Math::Point(source.vertices[3 * i], source.vertices[3 * i + 1], source.vertices[3 * i + 2]);
    for (std::size_t i = 0; i < faceCount; ++i) {
        Geometry::RenderableFace& face = object->GetFaces()[i];
        for (int k = 0; k < 3; ++k)
            face.indices[k] = source.faces[3 * i + k];
        face.flags = i < source.faceFlags.size() ? static_cast<std::uint8_t>(source.faceFlags[i] & 1) : 1;
        if (i < source.faceRegions.size())
            face.regionId = source.faceRegions[i];
    }
    object->CalculateNormals();
    object->CalculateBoundBoxLimits();
    return true;
}

} // namespace

bool Study::LoadLabModel(bool dropPictures)
{
    m_labModelLoaded = false;
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::LabModel lab;
    Geometry::LabModelReader reader(lab, model->GetParameters().globalMatrix);
    if (!reader.LoadZELKFile(m_sourcePath, m_progress, dropPictures))
        return false;
    for (const Geometry::LabObject& object : lab.objects)
        if (!AddLabObject(*model, object, object.matrix))
            return false;
    Geometry::AddLabModelRecordsToScene(lab, *model);
    model->AddLabModelRecords(lab);
    if (!lab.name.empty())
        model->SetName(lab.name);
    model->SetModificationCounter(lab.modificationCounter);
    m_labModelLoaded = true;
    return true;
}

bool Study::ReplaceZELKFile()
{
    m_labModelLoaded = false;
    // The user replaces the models of the case in front of them, which after a save is not the
    // last model written.
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model) {
        Utils::Log("Study::ReplaceZELKFile no current model");
        return false;
    }
    // The scene reads the file before it touches its objects and makes the swap one undo step.
    if (!Geometry::ReplaceSceneModelFromFile(m_sourcePath, *model, m_progress))
        return false;
    m_labModelLoaded = true;
    m_modified = true;
    return true;
}

} // namespace Zelk::Studies
