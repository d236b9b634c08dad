// Laboratory model files: opened as a case of their own, or replacing the study-model objects of
// the model the user works on.
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/studies/Study.h"

#include "zelk/geometry/LabModel.h"
#include "zelk/geometry/LabModelReader.h"
#include "zelk/geometry/LabModelScene.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

bool Study::LoadLabModel(bool dropPictures)
{
    m_labModelLoaded = false;
    Geometry::Geometry* model = m_loadingModel.get();
    if (!model)
        return false;
    Geometry::LabModel lab;
    Geometry::LabModelReader reader(lab, Geometry::ParametersOf(*model).GetParameters().globalMatrix);
    if (!reader.LoadZELKFile(m_sourcePath, m_progress, dropPictures))
        return false;
    // One builder makes a scene of a laboratory model, whoever opened the file.
    Geometry::AddLabModelToScene(lab, *model);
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
