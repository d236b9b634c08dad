#pragma once

#include "zelk/geometry/SceneModes.h"
#include "zelk/math/Matrix.h"

#include <cstdint>
#include <map>

#include <memory>
#include <string>
#include <vector>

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
namespace Zelk::Measurements {
class CustomPlane;
struct MacroPrograms;
} // namespace Zelk::Measurements
namespace Zelk::Notes {
struct NoteAttachment;
struct RegionNote;
} // namespace Zelk::Notes
namespace Zelk::Studies {
class Study;
}
namespace Zelk::Utils {
class Progress;
}

namespace Zelk::Geometry {
class Geometry;
class GeometryObject;
class Grid;
class Moveable;
class SceneImplant;
class SceneTreatmentState;
class Selection;
struct GeometryParameters;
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

} // namespace Zelk::Components::SceneAccess
