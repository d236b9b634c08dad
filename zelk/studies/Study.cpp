#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/StoredModel.h"
#include "zelk/studies/StoredObject.h"
#include "zelk/utils/FileUtils.h"

#include <algorithm>

namespace Zelk::Studies {

Study::Study(bool createFirstModel)
    : m_fileSignature(ApplicationSettings::ApplicationSettings::Instance().GetStudySignature())
{
    m_currentModelIndex = 0;
    if (createFirstModel) {
        std::shared_ptr<Geometry::Geometry> model = CreateModel();
        m_models.push_back(model);
        m_loadingModel = model;
    }
}

Study::~Study() = default;

void Study::AddObserver(StudyObserver* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

std::shared_ptr<Geometry::Geometry> Study::CreateModel()
{
    auto model = std::make_shared<Geometry::Geometry>();
    m_storedModels.emplace_back(model, std::make_unique<StoredModel>());
    return model;
}

StoredModel* Study::GetStoredModel(const Geometry::Geometry* model) const
{
    if (!model)
        return nullptr;
    for (const auto& entry : m_storedModels) {
        const std::shared_ptr<Geometry::Geometry> held = entry.first.lock();
        if (held.get() == model)
            return entry.second.get();
    }
    return nullptr;
}

StoredModel* Study::GetLoadingStoredModel() const
{
    return GetStoredModel(m_loadingModel.get());
}

void Study::ReleaseUnusedStoredModels()
{
    m_storedModels.erase(std::remove_if(m_storedModels.begin(), m_storedModels.end(),
                             [](const auto& entry) { return entry.first.expired(); }),
        m_storedModels.end());
}

Geometry::Geometry* Study::GetGeometry(unsigned index) const
{
    if (index == static_cast<unsigned>(-1))
        return GetCurrentGeometry();
    return index < m_models.size() ? m_models[index].get() : nullptr;
}

Geometry::Geometry* Study::GetCurrentGeometry() const
{
    return m_currentModelIndex < m_models.size() ? m_models[m_currentModelIndex].get() : nullptr;
}

void Study::SetCurrentGeometryIndex(int index)
{
    m_currentModelIndex = static_cast<unsigned>(index);
}

void Study::AddGeometry(std::shared_ptr<Geometry::Geometry> model)
{
    if (model && !GetStoredModel(model.get()))
        m_storedModels.emplace_back(model, std::make_unique<StoredModel>());
    if (!m_loadingModel)
        m_loadingModel = model;
    m_models.push_back(std::move(model));
}

void Study::RemoveGeometry(unsigned index)
{
    if (index == m_currentModelIndex)
        m_currentModelIndex = 0;
    m_models[index].reset();
    m_models.erase(m_models.begin() + index);
    ReleaseUnusedStoredModels();
}

void Study::SwapGeometries(unsigned a, unsigned b)
{
    std::swap(m_models[a], m_models[b]);
}

Geometry::Geometry* Study::GetSetupGeometry()
{
    if (m_comparison || m_models.empty() || m_emptyStudy)
        return nullptr;
    Geometry::Geometry* current = GetCurrentGeometry();
    const StoredModel* stored = GetStoredModel(current);
    if (stored && stored->setup)
        return current;
    for (const auto& model : m_models) {
        stored = GetStoredModel(model.get());
        if (stored && stored->setup)
            return model.get();
    }
    // Making a set-up copy of the first model needs the model copy operation, which the scene does
    // not offer yet; until then a study without a set-up model has none.
    return nullptr;
}

void Study::SelectFirstSetupGeometry()
{
    const StoredModel* stored = GetStoredModel(GetCurrentGeometry());
    if (stored && stored->setup)
        return;
    for (std::size_t i = 0; i < m_models.size(); ++i) {
        stored = GetStoredModel(m_models[i].get());
        if (stored && stored->setup) {
            m_currentModelIndex = static_cast<unsigned>(i);
            return;
        }
    }
}

void Study::SetSourceStudyFile(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 1;
    m_studyPath = path;
    m_savePath = path;
    m_progress = progress;
}

void Study::SetSourceLabModelFile(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 2;
    m_sourcePath = path;
    m_progress = progress;
}

void Study::SetSourceModelFile(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 3;
    m_sourcePath = path;
    m_progress = progress;
}

void Study::SetSourceJawMotion(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 6;
    m_jawMotionPath = path;
    m_progress = progress;
}

void Study::SetSourceStudyFolder(const std::wstring& folder, Utils::Progress* progress)
{
    m_sourceKind = 8;
    m_sourcePath = folder;
    m_progress = progress;
}

void Study::SetSavePath(const std::wstring& path, Utils::Progress* progress, bool adopt)
{
    m_adoptSavePath = adopt;
    const std::wstring extension
        = L"." + ApplicationSettings::ApplicationSettings::Instance().GetStudyFileExtension().toStdWString();
    m_savePath = Utils::FileUtils::ChangeExtension(path, extension);
    m_progress = progress;
}

} // namespace Zelk::Studies
