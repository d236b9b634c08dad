// The study's mesh imports: a file read as the upper or the lower jaw of the current model, or as one
// more object of it, with the options of the import dialog.
#include "zelk/studies/Study.h"

#include "zelk/geometry/GeometryImport.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

void Study::SetSourceMeshFile(
    const std::wstring& path, const Geometry::Importers::ImportOptions& options, Utils::Progress* progress)
{
    m_sourceKind = 4;
    m_importPath = path;
    m_meshOptions = options;
    m_progress = progress;
}

void Study::SetSourceMeshFileAsModel(
    const std::wstring& path, const Geometry::Importers::ImportOptions& options, Utils::Progress* progress)
{
    m_sourceKind = 5;
    m_importPath = path;
    m_meshOptions = options;
    m_progress = progress;
}

void Study::SetSourceMeshImport(const std::wstring& path, const Geometry::Importers::ImportOptions& options,
    const std::wstring& texturePath, Utils::Progress* progress)
{
    m_sourceKind = 7;
    m_importPath = path;
    m_meshOptions = options;
    m_importTexturePath = texturePath;
    m_progress = progress;
}

// The jaws go into the model the user sees, the one the window asked about replacing its jaw.
bool Study::ImportMaxillaMesh()
{
    m_meshImported = false;
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model) {
        Utils::Log("Study::Load no current model to import '%ls' into", m_importPath.c_str());
        return false;
    }
    m_meshImported = Geometry::ImportMaxillaMesh(*model, m_importPath, m_meshOptions, m_progress);
    return m_meshImported;
}

bool Study::ImportMandibleMesh()
{
    m_meshImported = false;
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model) {
        Utils::Log("Study::Load no current model to import '%ls' into", m_importPath.c_str());
        return false;
    }
    m_meshImported = Geometry::ImportMandibleMesh(*model, m_importPath, m_meshOptions, m_progress);
    return m_meshImported;
}

bool Study::ImportMesh(History::HistorySet* history, bool importFlag)
{
    m_meshImported = false;
    Geometry::Geometry* model = GetCurrentGeometry();
    if (!model) {
        Utils::Log("Study::Load no current model to import '%ls' into", m_importPath.c_str());
        return false;
    }
    if (m_phantomToothNumber >= 0) {
        if (Geometry::ImportGeometryObjects(*model, m_importPath, m_meshOptions, m_progress, m_phantomToothNumber,
                std::wstring(), history, true)) {
            m_meshImported = true;
            m_phantomToothNumber = -1;
        }
    } else if (Geometry::ImportMeshFile(*model, m_importPath, m_meshOptions, m_progress, m_newObjectType,
                   m_importTexturePath, history, importFlag)) {
        m_meshImported = true;
        m_newObjectType = -1;
    }
    // The outcome is meshImported; the load itself reports false.
    return false;
}

} // namespace Zelk::Studies
