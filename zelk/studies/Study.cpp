/*
 * Keeps a study's models wired to it: a model made or added here gets the study as observer and
 * callbacks that reach back for pictures, sibling scenes and attachment placements, and the
 * destructor cuts those ties for the listed models. The current model is tracked by index, so
 * removal has to adjust it, while the loading model is a shared pointer that may sit outside the
 * list. The source and save setters read and write no file; they record a kind, paths and the
 * progress runner for a later load or save.
 */
#include "zelk/studies/Study.h"

#include "zelk/studies/CustomViewPanes.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/StudyModelAids.h"
#include "zelk/studies/StudyModelAppliances.h"
#include "zelk/studies/StudyModelEntries.h"
#include "zelk/utils/FileUtils.h"

#include <algorithm>

namespace Zelk::Studies {

namespace {

// What a scene reads from its study. The picture indices of a scene count the pictures of every
// model of its study, and removing a picture renumbers every scene.
void BindStudySources(Study& study, Geometry::Geometry& model)
{
    model.SetPictureListSource([&study]() { return study.GetStudyPictures(); });
    model.SetSceneListSource([&study]() {
        std::vector<Geometry::Geometry*> scenes;
        for (std::size_t i = 0; i < study.GetGeometryCount(); ++i)
            if (Geometry::Geometry* scene = study.GetGeometry(static_cast<unsigned>(i)))
                scenes.push_back(scene);
        return scenes;
    });
    // The scene reaches its attachments' placement records, which the study keeps by code.
    Geometry::Geometry* scene = &model;
    // The scene is captured as a raw pointer: a shared one stored in the model's own callback
    // would keep the model alive forever. The result points into the study's record, so it must
    // not outlive that entry.
    model.SetAttachmentPlacementLookup([&study, scene](int code) -> Brackets::ToothBracket* {
        StudyModelAppliances* appliances = study.GetModelAppliances(scene);
        if (!appliances)
            return nullptr;
        const auto found = appliances->attachmentPlacements.find(code);
        return found != appliances->attachmentPlacements.end() ? &found->second : nullptr;
    });
}

} // namespace

Study::Study(bool createFirstModel)
    : m_fileSignature(ApplicationSettings::ApplicationSettings::Instance().GetStudySignature())
{
    m_currentModelIndex = 0;
    if (createFirstModel) {
        std::shared_ptr<Geometry::Geometry> model = CreateModel();
        m_models.push_back(model);
        // Both pointers share one model, so chunk readers fill the model that the list already
        // shows.
        m_loadingModel = model;
    }
}

Study::~Study()
{
    // Undo steps or other holders may keep a model alive past its study.
    for (const auto& model : m_models) {
        if (model) {
            // The callbacks hold this study by reference; a surviving model that called one later
            // would reach a destroyed object.
            model->RemoveObserver(this);
            model->SetPictureListSource(nullptr);
            model->SetSceneListSource(nullptr);
            model->SetAttachmentPlacementLookup(nullptr);
        }
    }
}

void Study::AddObserver(StudyObserver* observer)
{
    if (observer)
        m_observers.push_back(observer);
}

std::shared_ptr<Geometry::Geometry> Study::CreateModel()
{
    auto model = std::make_shared<Geometry::Geometry>(this);
    model->AddObserver(this);
    BindStudySources(*this, *model);
    return model;
}

StudyModelAids* Study::GetModelAids(const Geometry::Geometry* model)
{
    if (!model)
        return nullptr;
    if (StudyModelAids* found = FindModelEntry(m_modelAids, model))
        return found;
    std::shared_ptr<Geometry::Geometry> held = FindHeldModel(model);
    if (!held)
        return nullptr;
    // The entry holds the model weakly, so its aids do not prolong the model's life. The aids sit
    // in their own allocation, and the returned pointer stays valid when the vector grows.
    m_modelAids.emplace_back(held, std::make_unique<StudyModelAids>());
    return m_modelAids.back().second.get();
}

std::shared_ptr<Geometry::Geometry> Study::FindHeldModel(const Geometry::Geometry* model) const
{
    std::shared_ptr<Geometry::Geometry> held;
    // A model being read may not be in the list yet, so the loading pointer is checked as well.
    if (m_loadingModel.get() == model)
        held = m_loadingModel;
    for (const auto& candidate : m_models)
        if (candidate.get() == model)
            held = candidate;
    return held;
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
    // An index of -1 turns into the largest unsigned value, which is past the list, so
    // GetCurrentGeometry then gives null.
    m_currentModelIndex = static_cast<unsigned>(index);
}

void Study::AddGeometry(std::shared_ptr<Geometry::Geometry> model)
{
    // A null model is not wired up but still takes a slot in the list, which is why the searches
    // here test each entry.
    if (model) {
        model->AddObserver(this);
        BindStudySources(*this, *model);
    }
    // Has to come before the push below, whose move leaves model empty.
    if (!m_loadingModel)
        m_loadingModel = model;
    m_models.push_back(std::move(model));
}

void Study::RemoveGeometry(unsigned index)
{
    // The current model stays current when one before it goes.
    if (index == m_currentModelIndex)
        m_currentModelIndex = 0;
    else if (index < m_currentModelIndex)
        --m_currentModelIndex;
    m_models[index].reset();
    m_models.erase(m_models.begin() + index);
    // Panes of the custom view keep pointing at the same models.
    Components::CustomViewPanes::RemoveModel(m_customViewLayout, static_cast<int>(index));
}

void Study::SwapGeometries(unsigned a, unsigned b)
{
    // The current index is not touched, so if it equals a or b, the other model becomes current.
    std::swap(m_models[a], m_models[b]);
}

Geometry::Geometry* Study::FindSetupGeometry() const
{
    if (m_comparison || m_models.empty() || m_emptyStudy)
        return nullptr;
    Geometry::Geometry* current = GetCurrentGeometry();
    if (current && current->IsSetupCopy())
        return current;
    for (const auto& model : m_models)
        if (model && model->IsSetupCopy())
            return model.get();
    return nullptr;
}

Geometry::Geometry* Study::GetSetupGeometry()
{
    if (Geometry::Geometry* setup = FindSetupGeometry())
        return setup;
    // The search also gives null where a set-up is not allowed, so those conditions are tested
    // again before one is made. The first model must exist because it is the one copied.
    if (m_comparison || m_models.empty() || m_emptyStudy || !m_models.front())
        return nullptr;
    // The raw pointer outlives the temporary shared pointer because the new copy is appended to
    // the study's list.
    Geometry::Geometry* setup = CreateSetupGeometry().get();
    ComponentsChanged();
    return setup;
}

// Moves only the index and tells no observer; without any set-up copy the current model stays.
void Study::SelectFirstSetupGeometry()
{
    const Geometry::Geometry* current = GetCurrentGeometry();
    if (current && current->IsSetupCopy())
        return;
    for (std::size_t i = 0; i < m_models.size(); ++i) {
        if (m_models[i] && m_models[i]->IsSetupCopy()) {
            m_currentModelIndex = static_cast<unsigned>(i);
            return;
        }
    }
}

void Study::SetSourceStudyFile(const std::wstring& path, Utils::Progress* progress)
{
    m_sourceKind = 1;
    m_studyPath = path;
    // An opened study is saved back to its own file by default. The laboratory model, model file,
    // jaw motion and folder setters below leave the save path as it was.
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
    // Kept apart from the general source path, which this setter does not change.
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
    // The setting holds the extension without its dot, so the dot is added above; whatever
    // extension the caller's path had is replaced.
    m_savePath = Utils::FileUtils::ChangeExtension(path, extension);
    m_progress = progress;
}

} // namespace Zelk::Studies
