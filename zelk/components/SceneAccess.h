#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/math/Matrix.h"

#include <cstdint>
#include <map>

#include <memory>
#include <string>
#include <vector>

class QString;

namespace Zelk::Arches {
class ArchCurve;
}
namespace Zelk::Contours {
class ContourScene;
}
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Images {
class InternalImage;
}
namespace Zelk::Brackets {
class Motion;
class ToothBracket;
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::Math {
class MD5;
class Vector;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class CustomPlane;
class MeasurementScene;
struct MacroPrograms;
} // namespace Zelk::Measurements
namespace Zelk::Notes {
struct NoteAttachment;
struct RegionNote;
} // namespace Zelk::Notes
namespace Zelk::Studies {
struct RusianData;
class Study;
} // namespace Zelk::Studies
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
class GeometryObjectScene;
class Grid;
class Moveable;
class SceneImplant;
class SceneTreatmentState;
class Selection;
struct GeometryParameters;
struct SetupStepState;
} // namespace Zelk::Geometry

// The few scene operations that windows call which need nothing else of the scene class: each does
// what the scene's operation of the same name does. A window that uses only these includes this
// header instead of Geometry.h, which most of the tree would otherwise rebuild on every edit of the
// scene. GUI thread.
namespace Zelk::Components::SceneAccess {

const Geometry::GeometryParameters& GetParameters(const Geometry::Geometry& scene);
Studies::Study* GetStudy(const Geometry::Geometry& scene);
// Null outside a job.
Utils::Progress* GetProgress(const Geometry::Geometry& scene);
const std::wstring& GetName(const Geometry::Geometry& scene);

Geometry::Grid* GetGrid(Geometry::Geometry& scene);
Geometry::Selection* GetFaceSelection(Geometry::Geometry& scene);
Geometry::SceneTreatmentState& GetTreatmentState(const Geometry::Geometry& scene);
const std::vector<Images::InternalImage*>& GetInternalImages(const Geometry::Geometry& scene);
const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes(
    const Geometry::Geometry& scene);
const Measurements::MacroPrograms* FindMacroPrograms(const Geometry::Geometry& scene);

// Null when the scene has no object of the type code.
const Geometry::GeometryObject* GetGeometryObjectOfType(const Geometry::Geometry& scene, int code);
Geometry::GeometryObject* GetGeometryObjectOfType(Geometry::Geometry& scene, int code);
Math::Matrix GetMoveableWorldMatrix(const Geometry::Geometry& scene, const Geometry::Moveable* item);

bool IsCephalometryMode(const Geometry::Geometry& scene);
bool IsActiveObjectSelected(const Geometry::Geometry& scene);
// 0 none, 1 to 7 the bracket measurement the brackets show.
void SetBracketDisplayMode(Geometry::Geometry& scene, int mode);

const std::vector<Geometry::Moveable*>& GetObjects(const Geometry::Geometry& scene);
const std::vector<Geometry::Moveable*>& GetGroups(const Geometry::Geometry& scene);
void RemoveGeometryObjectOfType(
    Geometry::Geometry& scene, unsigned type, History::HistorySet* set, bool silent);

const std::vector<Geometry::Moveable*>& GetImplants(const Geometry::Geometry& scene);
// Null outside the implant list.
Geometry::SceneImplant* GetSceneImplant(const Geometry::Geometry& scene, int index);
void SelectImplant(Geometry::Geometry& scene, const Geometry::Moveable* implant, History::HistorySet* set);
void RemoveImplant(Geometry::Geometry& scene, int index, History::HistorySet* set);
void RemoveSelectedImplant(Geometry::Geometry& scene);
void SetSelectedImplantLeadingAbutment(Geometry::Geometry& scene);

bool IsGridShown(const Geometry::Geometry& scene);
void SetWorkMode(Geometry::Geometry& scene, Geometry::WorkMode mode);
void SetCutPermille(Geometry::Geometry& scene, int permille);
Arches::ArchCurve* GetUpperArchCurve(const Geometry::Geometry& scene);
void SetPicturePlane(Geometry::Geometry& scene, int plane, int picture, bool addToHistory, bool flag,
    History::HistorySet* set);
void ResetPicturePlanes(Geometry::Geometry& scene, bool addToHistory, bool flag, History::HistorySet* set);

const std::wstring& GetDescriptionText(const Geometry::Geometry& scene);
const std::wstring& GetConsultationNote(const Geometry::Geometry& scene);
void SetConsultationNote(Geometry::Geometry& scene, std::wstring note);
std::vector<Notes::NoteAttachment>& GetNoteAttachments(Geometry::Geometry& scene);
const std::map<std::uint8_t, std::unique_ptr<Notes::RegionNote>>& GetRegionNotes(
    const Geometry::Geometry& scene);

void NotifyGeometryChanged(Geometry::Geometry& scene);
void NotifyComponentsChanged(Geometry::Geometry& scene);
void NotifyRepaint(Geometry::Geometry& scene);
void NotifyModified(Geometry::Geometry& scene);

// The scene as its contour part; null for a null scene.
const Contours::ContourScene* AsContourScene(const Geometry::Geometry* scene);
// The scene as what its objects and measurements ask of it.
const Geometry::GeometryObjectScene& AsObjectScene(const Geometry::Geometry& scene);
Measurements::MeasurementScene& AsMeasurementScene(Geometry::Geometry& scene);
const Measurements::MeasurementScene& AsMeasurementScene(const Geometry::Geometry& scene);

std::uint32_t GetModificationCounter(const Geometry::Geometry& scene);
void ComputeStateDigest(const Geometry::Geometry& scene, Math::MD5& digest);
void SetName(Geometry::Geometry& scene, std::wstring name);
void SetSetupCopy(Geometry::Geometry& scene, bool setupCopy);
void RestoreUncutObjects(Geometry::Geometry& scene, History::HistorySet* set, bool withUndo);
Studies::RusianData* GetClinicalCard(const Geometry::Geometry& scene);
bool GenerateMedicalCard(Geometry::Geometry& scene, Studies::Study* study);
Geometry::SetupStepState& GetSetupStepState(Geometry::Geometry& scene);

// Null for an unknown id.
Geometry::Moveable* GetGeometryGroupByID(const Geometry::Geometry& scene, int id);
bool GetGroupCommonPoints(const Geometry::Geometry& scene, const Geometry::Moveable* group,
    Math::Vector& rotation, Math::Vector& translation);
Geometry::GeometryObject* GetToothObjectOrJaw(const Geometry::Geometry& scene, unsigned toothIndex);
void ClearPickedPoints(Geometry::Geometry& scene);
void RemoveHiddenObjects(Geometry::Geometry& scene);
void ShowOnlyTypeRange(Geometry::Geometry& scene, unsigned first, unsigned last);
bool IsCuttingPolygonTool(const Geometry::Geometry& scene);
bool IsMeasurementPickActive(const Geometry::Geometry& scene);
bool CanPickNervePoint(const Geometry::Geometry& scene);
void StartCoordinateSystemPoints(Geometry::Geometry& scene);
void OrientByTwoPorionPoints(Geometry::Geometry& scene);
void OrientByTwoOrbitalePoints(Geometry::Geometry& scene);

void AddInternalImage(
    Geometry::Geometry& scene, Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures);
void SetXRayIndex(
    Geometry::Geometry& scene, int index, bool addToHistory, bool reload, History::HistorySet* set);

bool IsImplantsMovementLocked(const Geometry::Geometry& scene);
void SetSelectedImplant(Geometry::Geometry& scene, int index, History::HistorySet* set);
void SetImplantLayerSwitch(Geometry::Geometry& scene, int layer, bool value);
void SetImplantsTabShown(Geometry::Geometry& scene, bool shown);
bool MergeInsertsAndExport(Geometry::Geometry& scene, const std::wstring& path);
bool MergeSleevesAndExport(Geometry::Geometry& scene, const std::wstring& path);

// Null when the tooth has none.
Brackets::ToothBracket* GetToothBracket(const Geometry::Geometry& scene, int toothIndex);
Brackets::Motion* GetToothMotion(const Geometry::Geometry& scene, int toothIndex);
int GetToothMeasurementMode(const Geometry::Geometry& scene);
// -1 and "-" for a null tooth; atSetupStep: the tooth at the current set-up step, not where it is shown.
int GetExtrusionIntrusion(
    const Geometry::Geometry& scene, const Geometry::GeometryObject* tooth, QString& text, bool atSetupStep);
bool GetToothMeasurementValue(const Geometry::Geometry& scene, int toothId, float& value);
void SetAlignerDisplay(
    Geometry::Geometry& scene, bool display, int upperStage, int lowerStage, int commonStage);
void SetAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);
void SetNegativeAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);
void SetOtherAttachmentsDisabled(Geometry::Geometry& scene, bool disabled);

// What the scene computes from a type code or a name alone.
int GetToothIndexOfType(unsigned code);
std::wstring MakeExportFileName(const std::wstring& name);
Brackets::ToothSurface GetToothSurface(const Geometry::GeometryObject& tooth);

} // namespace Zelk::Components::SceneAccess
