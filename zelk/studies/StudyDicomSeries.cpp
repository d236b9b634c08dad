// A DICOM series as a new study's volume, and the volume's reports relayed to the study's observers.
#include "zelk/studies/Study.h"

#include "zelk/layers/LayerContainer.h"
#include "zelk/layers/LayerContainerDICOMLoader.h"
#include "zelk/utils/Log.h"

namespace Zelk::Studies {

void Study::SetSourceDicomSeries(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 0;
    if (!m_dicomLoader)
        m_dicomLoader = std::make_shared<Layers::LayerContainerDICOMLoader>();
    m_dicomLoader->SetSourceFolder(path, progress);
}

void Study::SetSourceDicomFile(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 0;
    if (!m_dicomLoader)
        m_dicomLoader = std::make_shared<Layers::LayerContainerDICOMLoader>();
    m_dicomLoader->SetSourceFile(path, progress);
}

bool Study::LoadDicomSeries()
{
    m_loadingModel = CreateModel();
    if (!m_dicomLoader || !m_dicomLoader->Execute(&GetLayerContainer())) {
        Utils::Log("Error durring loading DICOMs");
        if (m_dicomLoader)
            m_loadFailure = m_dicomLoader->GetFailure();
        m_loadingModel.reset();
        return false;
    }
    m_loadNotice = m_dicomLoader->GetNotice();
    // A series carries no windows of ours: the last ones used, kept in the settings.
    GetLayerContainer().ResetValueRanges(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, false);
    m_models.push_back(m_loadingModel);
    m_currentModelIndex = static_cast<unsigned>(m_models.size() - 1);
    Utils::Log("Study::Load dicom Set active geometry %d/%d", int(m_currentModelIndex), int(m_models.size()));
    m_loaded = true;
    m_modified = true;
    m_hasFile = false;
    GenerateMissingCephalometryPictures();
    // Numbered now, as the case's other pictures: a save and a reopening give them the same numbers.
    NumberInternalImages();
    InitializeNamedMatricesOfModels();
    return true;
}

void Study::VolumeViewsChanged() { ViewsChanged(); }

void Study::ImageViewsChanged() { ViewsHook2(); }

void Study::View3DChanged() { VolumeChanged(); }

void Study::VolumeModified() { m_modified = true; }

} // namespace Zelk::Studies
