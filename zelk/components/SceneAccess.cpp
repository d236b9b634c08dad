#include "zelk/components/SceneAccess.h"

#include "zelk/geometry/Geometry.h"

#include <utility>

namespace Zelk::Components::SceneAccess {

const Geometry::GeometryParameters& GetParameters(const Geometry::Geometry& scene)
{
    return scene.GetParameters();
}
Studies::Study* GetStudy(const Geometry::Geometry& scene)
{
    return scene.GetStudy();
}
Utils::Progress* GetProgress(const Geometry::Geometry& scene)
{
    return scene.GetProgress();
}
const std::wstring& GetName(const Geometry::Geometry& scene)
{
    return scene.GetName();
}

Geometry::Grid* GetGrid(Geometry::Geometry& scene)
{
    return scene.GetGrid();
}
Geometry::Selection* GetFaceSelection(Geometry::Geometry& scene)
{
    return scene.GetFaceSelection();
}
Geometry::SceneTreatmentState& GetTreatmentState(const Geometry::Geometry& scene)
{
    return scene.GetTreatmentState();
}

const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry::Geometry& scene)
{
    return scene.GetInternalImages();
}

const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(
    const Geometry::Geometry& scene)
{
    return scene.GetCustomPlanes();
}

const Measurements::MacroPrograms* FindMacroPrograms(const Geometry::Geometry& scene)
{
    return scene.FindMacroPrograms();
}

const Geometry::GeometryObject* GetGeometryObjectOfType(const Geometry::Geometry& scene, int code)
{
    return scene.GetGeometryObjectOfType(code);
}

Math::Matrix GetMoveableWorldMatrix(const Geometry::Geometry& scene, const Geometry::Moveable* item)
{
    return scene.GetMoveableWorldMatrix(item);
}

bool IsCephalometryMode(const Geometry::Geometry& scene)
{
    return scene.IsCephalometryMode();
}
bool IsActiveObjectSelected(const Geometry::Geometry& scene)
{
    return scene.IsActiveObjectSelected();
}
void SetBracketDisplayMode(Geometry::Geometry& scene, int mode)
{
    scene.SetBracketDisplayMode(mode);
}

const std::vector<Geometry::Moveable*>& GetObjects(const Geometry::Geometry& scene)
{
    return scene.GetObjects();
}
const std::vector<Geometry::Moveable*>& GetGroups(const Geometry::Geometry& scene)
{
    return scene.GetGroups();
}

void RemoveGeometryObjectOfType(
    Geometry::Geometry& scene, unsigned type, History::HistorySet* set, bool silent)
{
    scene.RemoveGeometryObjectOfType(type, set, silent);
}

const std::vector<Geometry::Moveable*>& GetImplants(const Geometry::Geometry& scene)
{
    return scene.GetImplants();
}
Geometry::SceneImplant* GetSceneImplant(const Geometry::Geometry& scene, int index)
{
    return scene.GetSceneImplant(index);
}

void SelectImplant(Geometry::Geometry& scene, const Geometry::Moveable* implant, History::HistorySet* set)
{
    scene.SelectImplant(implant, set);
}

void RemoveImplant(Geometry::Geometry& scene, int index, History::HistorySet* set)
{
    scene.RemoveImplant(index, set);
}
void RemoveSelectedImplant(Geometry::Geometry& scene)
{
    scene.RemoveSelectedImplant();
}
void SetSelectedImplantLeadingAbutment(Geometry::Geometry& scene)
{
    scene.SetSelectedImplantLeadingAbutment();
}

bool IsGridShown(const Geometry::Geometry& scene)
{
    return scene.IsGridShown();
}
void SetWorkMode(Geometry::Geometry& scene, Geometry::WorkMode mode)
{
    scene.SetWorkMode(mode);
}
void SetCutPermille(Geometry::Geometry& scene, int permille)
{
    scene.SetCutPermille(permille);
}
Arches::ArchCurve* GetUpperArchCurve(const Geometry::Geometry& scene)
{
    return scene.GetUpperArchCurve();
}

void SetPicturePlane(
    Geometry::Geometry& scene, int plane, int picture, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.SetPicturePlane(plane, picture, addToHistory, flag, set);
}

void ResetPicturePlanes(Geometry::Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set)
{
    scene.ResetPicturePlanes(addToHistory, flag, set);
}

const std::wstring& GetDescriptionText(const Geometry::Geometry& scene)
{
    return scene.GetDescriptionText();
}
const std::wstring& GetConsultationNote(const Geometry::Geometry& scene)
{
    return scene.GetConsultationNote();
}
void SetConsultationNote(Geometry::Geometry& scene, std::wstring note)
{
    scene.SetConsultationNote(std::move(note));
}
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry::Geometry& scene)
{
    return scene.GetNoteAttachments();
}

const std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>& GetRegionNotes(
    const Geometry::Geometry& scene)
{
    return scene.GetRegionNotes();
}

void NotifyGeometryChanged(Geometry::Geometry& scene)
{
    scene.NotifyGeometryChanged();
}
void NotifyComponentsChanged(Geometry::Geometry& scene)
{
    scene.NotifyComponentsChanged();
}
void NotifyRepaint(Geometry::Geometry& scene)
{
    scene.NotifyRepaint();
}
void NotifyModified(Geometry::Geometry& scene)
{
    scene.NotifyModified();
}

const Contours::ContourScene* AsContourScene(const Geometry::Geometry* scene)
{
    return scene;
}

} // namespace Zelk::Components::SceneAccess
