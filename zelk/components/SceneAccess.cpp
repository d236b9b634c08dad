#include "zelk/components/SceneAccess.h"

#include "zelk/brackets/ToothSurface.h"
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

Geometry::GeometryObject* GetGeometryObjectOfType(Geometry::Geometry& scene, int code)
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

const Geometry::GeometryObjectScene& AsObjectScene(const Geometry::Geometry& scene)
{
    return scene;
}
Measurements::MeasurementScene& AsMeasurementScene(Geometry::Geometry& scene)
{
    return scene;
}
const Measurements::MeasurementScene& AsMeasurementScene(const Geometry::Geometry& scene)
{
    return scene;
}

std::uint32_t GetModificationCounter(const Geometry::Geometry& scene)
{
    return scene.GetModificationCounter();
}
void ComputeStateDigest(const Geometry::Geometry& scene, Math::MD5& digest)
{
    scene.ComputeStateDigest(digest);
}
void SetName(Geometry::Geometry& scene, std::wstring name)
{
    scene.SetName(std::move(name));
}
void SetSetupCopy(Geometry::Geometry& scene, bool setupCopy)
{
    scene.SetSetupCopy(setupCopy);
}
void RestoreUncutObjects(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo)
{
    scene.RestoreUncutObjects(set, withUndo);
}
Studies::RusianData* GetClinicalCard(const Geometry::Geometry& scene)
{
    return scene.GetClinicalCard();
}
bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* study)
{
    return scene.GenerateMedicalCard(study);
}
Geometry::SetupStepState& GetSetupStepState(Geometry::Geometry& scene)
{
    return scene.GetSetupStepState();
}

Geometry::Moveable* GetGeometryGroupByID(const Geometry::Geometry& scene, int id)
{
    return scene.GetGeometryGroupByID(id);
}
bool GetGroupCommonPoints(const Geometry::Geometry& scene, const Geometry::Moveable* group,
    Math::Vector& rotation, Math::Vector& translation)
{
    return scene.GetGroupCommonPoints(group, rotation, translation);
}
Geometry::GeometryObject* GetToothObjectOrJaw(const Geometry::Geometry& scene, unsigned toothIndex)
{
    return scene.GetToothObjectOrJaw(toothIndex);
}
void ClearPickedPoints(Geometry::Geometry& scene)
{
    scene.ClearPickedPoints();
}
void RemoveHiddenObjects(Geometry::Geometry& scene)
{
    scene.RemoveHiddenObjects();
}
void ShowOnlyTypeRange(Geometry::Geometry& scene, unsigned first, unsigned last)
{
    scene.ShowOnlyTypeRange(first, last);
}
bool IsCuttingPolygonTool(const Geometry::Geometry& scene)
{
    return scene.IsCuttingPolygonTool();
}
bool IsMeasurementPickActive(const Geometry::Geometry& scene)
{
    return scene.IsMeasurementPickActive();
}
bool CanPickNervePoint(const Geometry::Geometry& scene)
{
    return scene.CanPickNervePoint();
}
void StartCoordinateSystemPoints(Geometry::Geometry& scene)
{
    scene.StartCoordinateSystemPoints();
}
void OrientByTwoPorionPoints(Geometry::Geometry& scene)
{
    scene.OrientByTwoPorionPoints();
}
void OrientByTwoOrbitalePoints(Geometry::Geometry& scene)
{
    scene.OrientByTwoOrbitalePoints();
}

void AddInternalImage(
    Geometry::Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures)
{
    scene.AddInternalImage(picture, set, notifyPictures);
}
void SetXRayIndex(
    Geometry::Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set)
{
    scene.SetXRayIndex(index, addToHistory, reload, set);
}

bool IsImplantsMovementLocked(const Geometry::Geometry& scene)
{
    return scene.IsImplantsMovementLocked();
}
void SetSelectedImplant(Geometry::Geometry& scene, int index, History::HistorySet* set)
{
    scene.SetSelectedImplant(index, set);
}
void SetImplantLayerSwitch(Geometry::Geometry& scene, int layer, bool value)
{
    scene.SetImplantLayerSwitch(layer, value);
}
void SetImplantsTabShown(Geometry::Geometry& scene, bool shown)
{
    scene.SetImplantsTabShown(shown);
}
bool MergeInsertsAndExport(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.MergeInsertsAndExport(path);
}
bool MergeSleevesAndExport(Geometry::Geometry& scene, const std::wstring& path)
{
    return scene.MergeSleevesAndExport(path);
}

Brackets::ToothBracket* GetToothBracket(const Geometry::Geometry& scene, int toothIndex)
{
    return scene.GetToothBracket(toothIndex);
}
Brackets::Motion* GetToothMotion(const Geometry::Geometry& scene, int toothIndex)
{
    return scene.GetToothMotion(toothIndex);
}
int GetToothMeasurementMode(const Geometry::Geometry& scene)
{
    return scene.GetToothMeasurementMode();
}
int GetExtrusionIntrusion(
    const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text, bool atSetupStep)
{
    return scene.GetExtrusionIntrusion(tooth, text, atSetupStep);
}
bool GetToothMeasurementValue(const Geometry::Geometry& scene, int toothId, float& value)
{
    return scene.GetToothMeasurementValue(toothId, value);
}
void SetAlignerDisplay(
    Geometry::Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage)
{
    scene.SetAlignerDisplay(display, upperStage, lowerStage, commonStage);
}
void SetAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetAttachmentsDisabled(disabled);
}
void SetNegativeAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetNegativeAttachmentsDisabled(disabled);
}
void SetOtherAttachmentsDisabled(Geometry::Geometry& scene, bool disabled)
{
    scene.SetOtherAttachmentsDisabled(disabled);
}

int GetToothIndexOfType(unsigned code)
{
    return Geometry::Geometry::GetToothIndexOfType(code);
}
std::wstring MakeExportFileName(const std::wstring& name)
{
    return Geometry::Geometry::MakeExportFileName(name);
}
Brackets::ToothSurface GetToothSurface(const Geometry::GeometryObject& tooth)
{
    return Geometry::Geometry::GetToothSurface(tooth);
}

} // namespace Zelk::Components::SceneAccess
