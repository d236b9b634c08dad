#pragma once

#include "zelk/arches/ArchScene.h"
#include "zelk/brackets/BracketScene.h"
#include "zelk/contours/ContourScene.h"
#include "zelk/geometry/AxisHandle.h"
#include "zelk/geometry/GeometryGroupObserver.h"
#include "zelk/geometry/GeometryObjectObserver.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/OwnedParameterRule.h"
#include "zelk/geometry/SceneAppliances.h"
#include "zelk/geometry/SceneArches.h"
#include "zelk/geometry/SceneArticulator.h"
#include "zelk/geometry/SceneCephalometry.h"
#include "zelk/geometry/SceneCodes.h"
#include "zelk/geometry/SceneDisplay.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneLocks.h"
#include "zelk/geometry/SceneMeasuring.h"
#include "zelk/geometry/SceneModes.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/ScenePicking.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/geometry/SceneSegmentation.h"
#include "zelk/geometry/SetupStepState.h"
#include "zelk/history/HistoryUpdateCounter.h"
#include "zelk/images/ExternalImageObserver.h"
#include "zelk/images/InternalImageObserver.h"
#include "zelk/math/Color.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/VectorD.h"
#include "zelk/measurements/MeasurementScene.h"
#include "zelk/namedmatrices/NamedMatricesManager.h"
#include "zelk/utils/ThreadJob.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class QPointF;
class QString;

namespace Zelk::Arches {
class Arch;
class ArchCurve;
struct GavartArch;
} // namespace Zelk::Arches
namespace Zelk::Contours {
class ToothContour;
}
namespace Zelk::Brackets {
class Motion;
class ToothBracket;
struct ToothSurface;
} // namespace Zelk::Brackets
namespace Zelk::History {
class HistorySet;
}
namespace Zelk::Math {
class BoundingBox;
class MD5;
class Vector;
struct VolumePoint;
} // namespace Zelk::Math
namespace Zelk::Measurements {
class Analyse;
class Measurement;
class PARIndexAnalyse;
struct GuideLine;
struct MacroPrograms;
struct Symetry;
} // namespace Zelk::Measurements
namespace Zelk::OpenGL {
class BigImage;
class BigImageWithMatrix;
} // namespace Zelk::OpenGL
namespace Zelk::Cephalometry {
class Cephalometry;
}
namespace Zelk::Images {
class InternalImage;
}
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
namespace Zebris {
struct JawMotionData;
}

namespace Zelk::Geometry {

struct AttachedFile;
class GeometryConfirmation;
class GeometryJob;
class GeometryObserver;
class Moveable;
class PickToolHandler;
class SceneImplant;
class Grid;
struct LabModel;
class SceneDisplayState;
class SceneTreatmentState;
class Selection;
struct ToothLayoutRequest;

// Whether items of type T take an observer of type O, so adopting them can register the scene.
template <class T, class = void> struct HasClearObservers : std::false_type {
};
template <class T>
struct HasClearObservers<T, std::void_t<decltype(std::declval<T&>().ClearObservers())>> : std::true_type {
};
template <class T, class = void> struct HasSetScene : std::false_type {
};
template <class T>
struct HasSetScene<T,
    std::void_t<decltype(std::declval<T&>().SetScene(std::declval<const GeometryObjectScene*>()))>>
    : std::true_type {
};
template <class T, class O, class = void> struct HasAddObserver : std::false_type {
};
template <class T, class O>
struct HasAddObserver<T, O, std::void_t<decltype(std::declval<T&>().AddObserver(std::declval<O*>()))>>
    : std::true_type {
};

// The scene of one model of a study: its objects and groups, what is planned on them, and the
// undoable interaction state of the tabs that edit them. Every view and tab works on the study's
// current scene; nothing outside the scene owns scene content. GUI thread only, no locks.
//
// The scene is the observer of everything it owns and turns their events into one broadcast to its
// GeometryObservers (the study). While its update counter is raised (an undo or redo restoring
// state) it holds most of that broadcast back; see the notification operations.
//
// The implementation is split by topic: Geometry.cpp (construction, ownership, lists),
// GeometryNotifications.cpp (observers and broadcast), GeometryHistory.cpp (undoable parameter
// changes), GeometryPlacement.cpp (what objects ask to place themselves), GeometryTypeLookups.cpp
// (lookups by type code and tooth index, new codes).
class Geometry final : public GeometryObjectObserver,
                       public GeometryGroupObserver,
                       public History::HistoryUpdateCounter,
                       public Utils::ThreadJob,
                       public Images::InternalImageObserver,
                       public Images::ExternalImageObserver,
                       public NamedMatrices::NamedMatricesManager,
                       public Arches::ArchScene,
                       public Brackets::BracketScene,
                       public Measurements::MeasurementScene,
                       public Contours::ContourScene,
                       public GeometryObjectScene,
                       public SceneObjects,
                       public SceneNotifications,
                       public SceneRecords,
                       public SceneMeasuring,
                       public ScenePicking,
                       public SceneAppliances,
                       public SceneArches,
                       public SceneSegmentation,
                       public SceneCephalometry,
                       public SceneArticulator,
                       public SceneDisplay,
                       public SceneLocks,
                       public SceneParameters {
public:
    // Releases an owned item when the scene lets go of it.
    using ItemRelease = SceneObjects::ItemRelease;

    static constexpr int kNoTooth = GeometryParameters::kNoTooth;

    explicit Geometry(Studies::Study* study = nullptr);
    // Releases every owned object (deleting those whose last reference that was), deletes the owned
    // groups and everything else the scene owns. Objects still referenced elsewhere, such as by undo
    // commands, outlive it.
    ~Geometry() override;
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    // ---- Objects and groups -------------------------------------------------------------------

    // Appends an object that the scene holds one reference of and observes: the scene releases it
    // when it dies and deletes it when that was the last reference; an object that lives on loses
    // its observers and its scene. T needs bool Release() (true when the count reached zero) and a
    // destructor reachable through T.
    template <class T> void AdoptObject(T* object)
    {
        static_assert(
            std::is_same_v<decltype(std::declval<T&>().Release()), bool>, "T must be reference-counted");
        if (!object)
            return;
        if constexpr (HasAddObserver<T, GeometryObjectObserver>::value)
            object->AddObserver(this);
        if constexpr (HasSetScene<T>::value)
            object->SetScene(this);
        AddObject(object, [](Moveable* item) {
            T* held = static_cast<T*>(item);
            if (held->Release()) {
                delete held;
                return;
            }
            // Undo steps may keep it beyond the scene: it must not report to a dead scene.
            if constexpr (HasClearObservers<T>::value)
                held->ClearObservers();
            if constexpr (HasSetScene<T>::value)
                held->SetScene(nullptr);
            held->SetGeometry(nullptr);
        });
    }
    void AdoptObject(GeometryObject* object) override;
    // Appends a group that the scene deletes when it dies.
    template <class T> void AdoptGroup(T* group)
    {
        if (!group)
            return;
        if constexpr (HasAddObserver<T, GeometryGroupObserver>::value)
            group->AddObserver(this);
        AddGroup(group, [](Moveable* item) { delete static_cast<T*>(item); });
    }
    void AdoptGroup(GeometryGroup* group) override;
    void AddObject(Moveable* object, ItemRelease release = nullptr) override;
    void MoveObjectBefore(Moveable* object, Moveable* before) override;
    void AddGroup(Moveable* group, ItemRelease release = nullptr) override;
    ItemRelease RemoveItem(Moveable* item) override;
    const std::vector<Moveable*>& GetObjects() const override { return m_objects; }
    const std::vector<Moveable*>& GetGroups() const override { return m_groups; }
    bool IsOwned(const Moveable* item) const override;

    std::vector<Moveable*> GetGroupMembers(int groupId) const override;

    // Transformation of the first mandible or mandible-gingiva object; identity when there is none.
    Math::Matrix GetMandibleMatrix() const override;
    Math::Matrix GetMandibleGingivaRotation() const override;

    // Called with 1 after an item's transform or pivot changed at the end of a drag.
    void OnObjectTransformChanged(int reason) const override;

    // ---- Parameters and state -----------------------------------------------------------------

    const GeometryParameters& GetParameters() const override { return m_parameters; }
    const SetupStepState& GetSetupStepState() const override { return m_setupStepState; }
    bool SetSetupStepState(const SetupStepState& state, History::HistorySet* set = nullptr) override;
    void StoreSetupStepState(const SetupStepState& state) override { m_setupStepState = state; }
    void SetSetupTranslationStep(int step) override { m_setupStepState.translationStep = step; }
    void SetSetupRotationStep(int step) override { m_setupStepState.rotationStep = step; }
    void SetSetupSliderStep(int step) override { m_setupStepState.sliderStep = step; }
    // Undo and redo trade the recorded copy for the live state.
    void ExchangeSetupStepState(SetupStepState& other) { std::swap(m_setupStepState, other); }

    void AddParametersToHistory(History::HistorySet* set) override;
    void ExchangeParameters(GeometryParameters& other) override { std::swap(m_parameters, other); }
    void BeginParameterChange(History::HistorySet* set, unsigned rule = 0) override;
    void EndParameterChange() override;
    History::HistorySet* GetParameterChangeSet() override;
    // A tool started from a command: the points every tool left (the coordinate-system points, the
    // cutting polygon, the plane points and the drill-guide region) go, then SwitchPickTool, which
    // starts the tool also when it is the current one. One change: recorded and notified by the
    // enclosing ParameterChange, or as a step of its own.
    void RestartPickTool(PickTool tool);
    void UpdateToothDistances() override;
    void ClearToothDistances() { m_parameters.toothDistances.Clear(); }
    void StoreAlignerDistanceRows(std::vector<ToothDistances> rows) override
    {
        m_parameters.setupDistances.initialRows = std::move(rows);
    }
    void StoreSetupDistanceRows(std::vector<ToothDistances> rows) override
    {
        m_parameters.setupDistances.finalRows = std::move(rows);
    }
    void ClearSetupDistanceRows(History::HistorySet* set) override;
    void CopySetupDistanceRow(std::uint32_t source, std::uint32_t copy, History::HistorySet& set) override;
    void RemoveSetupDistanceRow(std::uint32_t layout, History::HistorySet& set) override;
    void SwapSetupDistanceRows(std::uint32_t a, std::uint32_t b, History::HistorySet& set) override;
    void MarkObjectListChanged() override;
    bool TakeObjectListChanged() override { return std::exchange(m_parameters.objectListChanged, false); }

    // The setters of the field table (SceneParameters.h).
#define ZELK_PARAMETER_SETTER(Type, name, setter, rule, ...)                                                 \
    bool setter(decltype(GeometryParameters::name) value, History::HistorySet* set = nullptr) override       \
    {                                                                                                        \
        return ChangeField<rule>(m_parameters.name, std::move(value), set);                                  \
    }
#define ZELK_PARAMETER_ELEMENT_SETTER(Type, name, setter, rule, ...)                                         \
    bool setter(int index, std::remove_extent_t<decltype(GeometryParameters::name)> value,                   \
        History::HistorySet* set = nullptr) override                                                         \
    {                                                                                                        \
        return ChangeField<rule>(m_parameters.name[index], std::move(value), set);                           \
    }
#define ZELK_PARAMETER_NO_SETTER(...)
    ZELK_GEOMETRY_PARAMETERS(ZELK_PARAMETER_SETTER, ZELK_PARAMETER_ELEMENT_SETTER, ZELK_PARAMETER_NO_SETTER)
#undef ZELK_PARAMETER_NO_SETTER
#undef ZELK_PARAMETER_ELEMENT_SETTER
#undef ZELK_PARAMETER_SETTER

private:
    void RestoreParameters(GeometryParameters parameters) override { m_parameters = std::move(parameters); }
    // The drill guide's height, additional height or thickness, under its field's rule; the objects
    // draw the guide's outline again.
    void StoreDrillGuideDimensions(DrillGuideRegion region);
    // The scene's own store of a field without a setter (an O row of the table), under the row's rule
    // as a setter applies it; StoreElement for an element of an array field. True when it changed.
    template <auto Field, class T>
    bool Store(T value, History::HistorySet* set = nullptr)
    {
        using Member = std::remove_reference_t<decltype(m_parameters.*Field)>;
        return ChangeField<OwnedParameterRule<Field>::kRule>(m_parameters.*Field, Member(std::move(value)), set);
    }
    template <auto Field, class T>
    bool StoreElement(int index, T value, History::HistorySet* set = nullptr)
    {
        using Element = std::remove_extent_t<std::remove_reference_t<decltype(m_parameters.*Field)>>;
        return ChangeField<OwnedParameterRule<Field>::kRule>((m_parameters.*Field)[index], Element(value), set);
    }
    template <unsigned Rule, class T>
    bool ChangeField(T& field, T value, History::HistorySet* set)
    {
        static_assert((Rule & kUndoWithin) == 0 || std::is_same_v<T, float>, "a tolerance is for floats");
        if (m_change.depth > 0)
            return MarkField<Rule>(field, std::move(value));
        bool changed = true;
        if constexpr ((Rule & kUndoWithin) != 0) {
            changed = ChangeParameterWithin(field, value, set);
        } else if constexpr ((Rule & kUndo) != 0) {
            changed = ChangeParameter(field, value, set);
        } else {
            static_cast<void>(set);
            // A view state compares too, so that an equal value sends nothing.
            if constexpr (Rule != kPlain)
                changed = !(field == value);
            field = std::move(value);
        }
        if constexpr ((Rule & kNotifyAll) != 0) {
            if (changed)
                NotifyParameterChange(Rule);
        }
        return changed;
    }
    // Inside a ParameterChange: the field compares and stores, and marks what the change's end
    // records and sends.
    template <unsigned Rule, class T>
    bool MarkField(T& field, T value)
    {
        if constexpr ((Rule & kUndoWithin) != 0) {
            if (std::fabs(field - value) <= GeometryParameters::kPlacementTolerance)
                return false;
        } else if constexpr (Rule != kPlain) {
            if (field == value)
                return false;
        }
        field = std::move(value);
        if ((Rule & (kUndo | kUndoWithin)) != 0)
            m_change.recorded = true;
        m_change.marks |= Rule & kNotifyAll;
        return true;
    }
    // The notifications a rule names, in the order modified, geometry, components, repaint.
    void NotifyParameterChange(unsigned rule);
    // The pattern of the scene's undoable operations. field is a field of this scene's parameter
    // block: nothing happens when it already holds value; otherwise the block is recorded first
    // (into set, or as an undo step of its own that a gesture's later changes merge into), then the
    // field changes. True when it changed. The notifications are the caller's.
    template <class T, class U>
    bool ChangeParameter(T& field, const U& value, History::HistorySet* set)
    {
        if (field == value)
            return false;
        AddParametersToHistory(set);
        field = value;
        return true;
    }
    // For the picture placements and drill-guide dimensions, where a difference up to
    // GeometryParameters::kPlacementTolerance counts as none.
    bool ChangeParameterWithin(float& field, float value, History::HistorySet* set);

public:
    Studies::Study* GetStudy() const override
    {
        return m_study;
    }
    Utils::Progress* GetProgress() const override
    {
        return m_progress;
    }
    void SetProgress(Utils::Progress* progress) override
    {
        m_progress = progress;
    }
    WorkMode GetWorkMode() const override
    {
        return m_workMode;
    }
    bool IsEditingEnabled() const override { return m_editEnabled; }
    bool IsUpperJawShown() const override
    {
        return m_upperJawShown;
    }
    bool IsLowerJawShown() const override
    {
        return m_lowerJawShown;
    }
    void SetJawsVisibility(bool upper, bool lower) override
    {
        m_upperJawShown = upper;
        m_lowerJawShown = lower;
    }
    bool IsGridShown() const override
    {
        return m_gridShown;
    }
    void SetGridShown(bool shown) override { m_gridShown = shown; }
    bool GetSetupPictureControl() const override { return m_parameters.setupPictureControl; }
    float GetSetupPictureTilt() const override { return m_parameters.setupPictureRotation; }
    bool IsSetupCopy() const override { return m_setupCopy; }
    void SetSetupCopy(bool setupCopy) override
    {
        m_setupCopy = setupCopy;
    }
    const std::wstring& GetName() const override
    {
        return m_modelName;
    }
    void SetName(std::wstring name) override { m_modelName = std::move(name); }
    bool RenameModel(std::wstring name) override;
    const std::wstring& GetConsultationNote() const override
    {
        return m_consultationNote;
    }
    void SetConsultationNote(std::wstring note) override
    {
        m_consultationNote = std::move(note);
    }
    std::uint32_t GetModificationCounter() const override
    {
        return m_modificationCounter;
    }
    void SetModificationCounter(std::uint32_t counter) override { m_modificationCounter = counter; }
    const std::array<std::uint8_t, 16>& GetModelDigest() const override { return m_modelDigest; }
    void SetModelDigest(const std::array<std::uint8_t, 16>& digest) override { m_modelDigest = digest; }
    int GetCurrentSegmentationTooth() const override { return m_currentSegmentationTooth; }
    int GetBracketDisplayMode() const override { return m_bracketDisplayMode; }
    void SetBracketDisplayMode(int mode) override
    {
        m_bracketDisplayMode = mode;
    }

    OpenGL::BigImageWithMatrix& GetSliceFrame(int index) const override { return *m_sliceFrames.at(index); }
    // Textures of the X-ray pictures and of the set-up picture.
    OpenGL::BigImage& GetXRayImage(int index) const { return *m_xrayImages.at(index); }
    OpenGL::BigImage& GetSetupPictureImage() const { return *m_setupPictureImage; }

    const std::vector<Measurements::Analyse*>& GetAnalyses() const override
    {
        return m_analyses;
    }

    Arches::Arch* GetUpperArch() const override
    {
        return m_upperArch;
    }
    Arches::Arch* GetLowerArch() const override
    {
        return m_lowerArch;
    }
    Arches::ArchCurve* GetUpperArchCurve() const override
    {
        return m_upperArchCurve.get();
    }
    Arches::ArchCurve* GetLowerArchCurve() const override
    {
        return m_lowerArchCurve.get();
    }
    Arches::GavartArch& GetGavartArch() override
    {
        return *m_gavartArch;
    }
    const Arches::GavartArch& GetGavartArch() const override
    {
        return *m_gavartArch;
    }

    const std::wstring& GetChunk9990Text() const override
    {
        return m_chunk9990Text;
    }
    void SetChunk9990Text(const std::wstring& text) override { m_chunk9990Text = text; }

    // ThreadJob: runs the job kind stored with SetJobKind.
    void DoThreadJob() override;
    void SetJobKind(int kind) override { m_jobKind = kind; }
    bool GetJobResult() const override { return m_jobResult; }

    // NamedMatricesManager: the matrix-owner part of each object, in object order.
    std::vector<NamedMatrices::NamedMatricesOwner*> GetOwners() const override;

    // ---- What objects ask to place themselves (GeometryPlacement.cpp) ----------------------------

    const GeometryObjectBracket* GetToothBracketOfType(int type) const override;
    Math::Matrix GetGlobalMatrix() const override { return m_parameters.globalMatrix; }
    int GetSetupStep() const override { return m_setupStepState.translationStep; }
    // The set-up tooth slider moves the selected tooth alone, through the rotation step.
    int GetSelectedToothStep() const override
    {
        return m_setupStepState.rotationStep;
    }
    const GeometryObject* GetSelectedGeometryObject() const override;
    int GetSelectedObjectPointCount() const override;
    bool IsStageMode() const override { return m_alignerDisplay; }
    int GetStageIndex(int which) const override;
    bool IsScrewMovement() const override { return m_screwMovement; }
    void SetScrewMovement(bool screw) { m_screwMovement = screw; }
    // The gizmo shows while either manipulator flag is set.
    bool IsGizmoHidden() const override { return !m_parameters.gizmoFlags[0] && !m_parameters.gizmoFlags[1]; }
    // Both the objects' view of the scene and the articulator's own read this one state.
    const ArticulatorState& GetArticulator() const override { return m_parameters.articulator; }
    // Set by each view to its own superimposition property while it paints or handles the mouse.
    bool IsSuperimpositionShown() const override { return m_superimpositionView; }
    void SetSuperimpositionView(bool shown) override { m_superimpositionView = shown; }
    // The code of the object under the first superimposition point; false without points.
    bool GetSuperimpositionPointType(int& type) const override;
    bool IsTeethOnWire() const override { return m_parameters.bracketsOnWires; }
    void SetAlignerDisplay(bool display, int upperStage, int lowerStage, int commonStage) override;

    // ---- Notifications (GeometryNotifications.cpp) --------------------------------------------

    void AddObserver(GeometryObserver* observer) override;
    void RemoveObserver(GeometryObserver* observer) override;
    const std::vector<GeometryObserver*>& GetObservers() const { return m_observers; }

    void NotifyGeometryChanged() override;
    void NotifyComponentsChanged() override;
    void NotifyRepaint() override;
    void NotifyViewsChanged() override;
    void NotifyModified() override;
    void NotifyCephalometryHelp(bool value) override;
    void NotifyCephalometryLiveTable(bool value) override;
    void NotifyTabsChanged() override;
    void SetCameraXYZ(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) override;
    void SetCameraOfView(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        int view, History::HistorySet* set) override;
    void SetCamera(const Math::Vector& translation, const Math::Vector& rotation, float zoom,
        History::HistorySet* set) override;
    void SetJawsVisibilityOfView(bool upper, bool lower, int view, History::HistorySet* set) override;
    void SetJawsVisibility(bool upper, bool lower, History::HistorySet* set) override;
    void GetCamera(Math::Vector& translation, Math::Vector& rotation, float& zoom) override;
    void DrawOverlay(const QPointF& anchor, const QPointF& textPoint, const std::wstring& text,
        int colour, int fontSize, int flag) override;
    void DrawText(float x, float y, const std::wstring& text, int colour, float pointSize) override;
    void DrawTextAtPixel(int x, int y, const std::wstring& text, int colour, float pointSize) override;
    int GetTextWidth(const std::wstring& text) override;
    void NotifyPicturesChanged() override;
    void NotifySelectedImplantChanged(int index) override;

    // ---- Type codes and tooth indices (GeometryTypeLookups.cpp) --------------------------------

    GeometryObject* GetGeometryObjectOfType(int code) override;
    const GeometryObject* GetGeometryObjectOfType(int code) const override;
    GeometryObject* GetToothObjectOrJaw(unsigned toothIndex) const override;
    GeometryObject* GetToothObjectOfIndex(unsigned toothIndex) const override;
    GeometryObject* GetToothObjectOfNumber(int fdi) const override;

    // The same for serial-0 codes only.
    static int GetToothIndexOfExactType(unsigned code);
    static int GetTypeOfLabKey(std::uint8_t jawByte, std::uint8_t partByte);
    // Steps along the arch 7..0, 8..15 (lower 23..16, 24..31); false, index unchanged, at the ends
    // 15 and 31 and for any other value.
    static bool GetNextToothIndex(int& toothIndex);
    static bool IsLowerToothIndex(int toothIndex) { return toothIndex >= 16 && toothIndex <= 31; }

    // Tooth index under which a per-tooth map keys the tooth code, or 99999 when the map has no
    // entry for it (0 is tooth 11, so it cannot mean "none").
    template <class Map> static int GetToothIndexInMap(const Map& map, unsigned code)
    {
        const int index = GetToothIndexOfType(code);
        return index != kNoTooth && map.count(index) ? index : kNoTooth;
    }

    // New codes. Each returns GetNoneType (-1) when its range has no free code left, never a code in
    // use.
    int GetNewGeometryObjectType() const override;
    int GetFreeTypeFrom(unsigned start) const override;
    int GetNewVectorType() const override;
    int GetNewForceApplicationType() const override;
    int GetNewDrillGuideType() const override;
    int GetNewSpecialObjectType() const override;

    // ---- Measurement grid and face selection (Grid.cpp, Selection.cpp) -------------------------

    Grid* GetGrid() override;
    Selection* GetFaceSelection() override;
    Selection* GetSelectionObject() { return GetFaceSelection(); }

    // ---- Groups of objects (GeometryGroups.cpp) -----------------------------------------------

    // Makes a new, empty group of this scene with the id, observed by the scene; the scene lets go
    // of it through the release given with SetGroupMaker. Set by the group class's owner.
    using GroupMake = Moveable* (*)(Geometry& scene, int id, bool temporary);
    void SetGroupMaker(GroupMake make, ItemRelease release)
    {
        m_groupMake = make;
        m_groupRelease = release;
    }
    bool CreateGroup(bool upper, bool lower) override;
    bool CreateTemporaryGroup(Moveable* first, Moveable* second) override;
    void RemoveTemporaryGroup() override;
    int GetNewGroupID() const override;
    std::vector<Moveable*> GetGeometryObjectsOfGroup(int id) const override;
    std::vector<Moveable*> GetMembersOfGroup(int id) const { return GetGroupMembers(id); }
    bool GetGroupCommonPoints(
        const Moveable* group, Math::Vector& rotation, Math::Vector& translation) const override;
    int CountTopLevelVisibleItems() const override;
    int CountTopLevelItems() const override;
    int CountHiddenTopLevelObjects() const override;
    int CountVisibleObjects() const override;
    void HideAllItems() override;
    bool HaveCommonTransform() const override;
    bool IsSelectedItemVisible() const;

    // ---- Adding objects and picked points (GeometryAdd.cpp) ------------------------------------

    void AdoptObjectsOf(Geometry& other) override;
    bool AddPickedObjectPoint(const Math::GeometryObjectPoint& point) override;
    bool AddPickedVolumePoint(const Math::VolumePoint& point) override;
    std::uint8_t GetLastPickSide() const override { return m_lastPickSide; }
    void SwapCutHalves(History::HistorySet* set) override;
    bool SwapCutHalf(GeometryObject* listed) override;
    bool HasCutObjects() const override;
    void SetSuperimpositionMode(bool on) override { m_superimpositionMode = on; }
    void SetSetupSuperimpositionEnabled(bool on) override { m_setupSuperimpositionEnabled = on; }
    bool IsSetupSuperimpositionEnabled() const override { return m_setupSuperimpositionEnabled; }

    // ---- Refresh (GeometryRefresh.cpp) --------------------------------------------------------

    void UpdateOcclusion() override;
    void InvalidateObjects(bool geometry) override;
    void UpdateSavedVisibility() override;
    void InvalidateXRayTexture() override { m_xrayReload = true; }
    bool HasUpperToothMovementAtStage(const int& stage) const override;

    // ---- Study locks (GeometryLocks.cpp) -----------------------------------------------------------

    void SetImplantsMovementLock(const std::string& password, const std::string& owner) override;
    void SetObjectMovementLock(const std::string& password, const std::string& owner) override;
    void SetObjectGroupingLock(const std::string& password, const std::string& owner) override;
    void UnlockImplantsMovement(const std::string& password) override;
    void UnlockObjectMovement(const std::string& password) override;
    void UnlockObjectGrouping(const std::string& password) override;
    void SetCurrentOwner(const std::string& owner) override;
    bool HasImplantsMovementLock() const override
    {
        return HasStudyLock(ImplantsMovementLock);
    }
    bool HasObjectMovementLock() const override
    {
        return HasStudyLock(ObjectMovementLock);
    }
    bool HasObjectGroupingLock() const override
    {
        return HasStudyLock(ObjectGroupingLock);
    }
    bool IsImplantsMovementLocked() const override
    {
        return IsStudyLocked(ImplantsMovementLock);
    }
    bool IsObjectMovementLocked() const override
    {
        return IsStudyLocked(ObjectMovementLock);
    }
    bool IsObjectGroupingLocked() const override
    {
        return IsStudyLocked(ObjectGroupingLock);
    }
    bool IsAnyLockOwnedByOther() const override;
    std::array<std::string, 6> GetStoredLockDigests() const override;
    void SetStoredLockDigests(const std::array<std::string, 6>& digests) override;
    bool IsItemMovementBlocked(const Moveable* item) const override;

    // ---- World matrices and boxes (GeometryWorld.cpp) -------------------------------------------

    Math::Matrix GetGeometryObjectMatrix(int code) const override;
    Math::Matrix GetGeometryObjectMatrixAndVisibility(int code, bool& visible) const override;
    Math::Matrix GetGeometryObjectSceneMatrix(int code) const override;
    Math::Matrix GetMoveableWorldMatrix(const Moveable* item) const override;
    Math::Matrix ApplyLowerJawMatrix(const Math::Matrix& matrix) const override;
    Math::BoundingBox GetBoundingBoxOfTypeRange(unsigned first, unsigned last, int& count) const override;
    Math::BoundingBox GetBoundingBoxOfAll() const override;
    Math::BoundingBox GetSceneBoundingBox() const override;
    Math::BoundingBox GetLocalObjectsBoundingBox() const override;
    Math::BoundingBox GetVisibleBoundingBoxOfTypeRange(
        unsigned first, unsigned last, int& count, const Math::Matrix& extra) const override;
    Math::Matrix GetViewCorrectionMatrix(int viewKind) const override;
    std::set<int> GetOpposingJawContacts(int code) const override;

    // ---- Work modes and pick tools (GeometryModes.cpp) -----------------------------------------

    void SetWorkMode(WorkMode mode) override
    {
        m_workMode = mode;
    }
    PickTool GetPickTool() const override
    {
        return m_parameters.pickTool;
    }
    const PickToolHandler& GetPickToolHandler() const override;
    bool SwitchPickTool(PickTool tool, History::HistorySet* set = nullptr) override;
    void SetPickMode(PickTool tool, History::HistorySet* set) override;
    void TogglePickTool(PickTool tool) override;
    void ClearPickedPoints() override;
    void SetPointToPointMeasurementMode() override
    {
        TogglePickTool(PickTool::PointToPointMeasurement);
    }
    void SetSegmentMeasurementMode() override
    {
        TogglePickTool(PickTool::SegmentMeasurement);
    }
    void SetSegmentAreaMeasurementMode() override
    {
        TogglePickTool(PickTool::SegmentAreaMeasurement);
    }
    void SetAngleMeasurementMode() override
    {
        TogglePickTool(PickTool::AngleMeasurement);
    }
    void SetPointToPlaneMeasurementMode() override
    {
        TogglePickTool(PickTool::PointToPlaneMeasurement);
    }
    void SetSagittalPlaneMode() override
    {
        TogglePickTool(PickTool::SagittalPlane);
    }
    void SetFrontalPlaneMode() override
    {
        TogglePickTool(PickTool::FrontalPlane);
    }
    void SetHorizontalPlaneMode() override
    {
        TogglePickTool(PickTool::HorizontalPlane);
    }
    void SetGuideMode() override
    {
        TogglePickTool(PickTool::GuideLine);
    }
    void SetReferencePointMeasurementMode() override
    {
        TogglePickTool(PickTool::ReferencePoint);
    }
    void SetOcclusionMeasurementMode() override
    {
        TogglePickTool(PickTool::OcclusionMeasurement);
    }
    void SetOverbiteMeasurementMode() override
    {
        TogglePickTool(PickTool::Overbite);
    }
    void SetOverjetMeasurementMode() override
    {
        TogglePickTool(PickTool::Overjet);
    }
    void StartCoordinateSystemPoints() override;
    void StartCondylePoints() override;
    void StartAdditionalPoints() override;
    void StartIntraoralSetPoints() override;
    void StartNerveObjectPoints() override;
    void StartAddContourPoint() override
    {
        StartContourTool(PickTool::AddContourPoint);
    }
    void StartRemoveContourPoint() override
    {
        StartContourTool(PickTool::RemoveContourPoint);
    }
    void StartMacroMeasurementPoints(History::HistorySet* set) override;
    void StartCephalometryHelpLine() override { SetPickMode(PickTool::CephalometryHelpLine, nullptr); }
    void StartEraseSoftTissue() override { SetPickMode(PickTool::EraseSoftTissue, nullptr); }
    void StartCephalometryPointStep(History::HistorySet* set) override
    {
        SetPickMode(PickTool::CephalometricStepPoint, set);
    }
    void StartCephalometricPointPick(History::HistorySet* set) override
    {
        SetPickMode(PickTool::CephalometricPointPosition, set);
    }
    bool IsCurrentToolAvailable() const override;
    bool IsMeasurementPickActive() const override;
    bool IsEditingAllowed() const override;
    bool GetDrawSoftTissueMode() const override
    {
        return GetPickTool() == PickTool::DrawSoftTissue;
    }
    bool IsCuttingPolygonTool() const override
    {
        return GetPickTool() == PickTool::CuttingPolygon;
    }
    bool IsArticulatorPoseActive() const override { return m_articulatorPoseActive; }
    void SetCephalometryMode(bool on, bool updateVisibility, History::HistorySet* set) override;
    bool IsCephalometryMode() const override
    {
        return m_cephalometryMode;
    }
    bool IsPickingToolOn() const override;
    // The restore of uncut objects that some tools start with; set by the cutting code.
    using UncutRestore = void (*)(Geometry&, History::HistorySet*);
    void SetUncutRestore(UncutRestore restore) { m_uncutRestore = restore; }

    // ---- State queries (GeometryState.cpp) ----------------------------------------------------

    bool HasSeparateTeeth() const override;
    bool IsToothSelected() const;
    bool IsActiveObjectSelected() const override;
    bool CanPickNervePoint() const override;
    bool IsObjectOfTypeVisible(int code) const;
    bool IsCephalometryHelpLineTool() const override
    {
        return GetPickTool() == PickTool::CephalometryHelpLine;
    }
    bool IsOcclusionColouringShown() const override {
        return m_parameters.occlusionShown && m_parameters.occlusionDisplayKind == 1;
    }
    bool AreCurvesDrawn() const override;
    bool IsCurrentArchUpper() const override;
    bool IsAttachmentDisabled(const GeometryObject* object) const override;
    // The first object turns about its second pivot.
    bool GetUseSecondPivotPoint() const;
    std::vector<int> GetTouchingTeethOfJaw(int code) const override;

    // ---- Selection (GeometrySelection.cpp) ----------------------------------------------------

    void SelectGeometryItem(int id, bool isObject, History::HistorySet* set) override;
    void SelectGeometryItemById(int id) override;
    void SelectGeometryItemByIndex(int index) override;
    void ValidateSelection(History::HistorySet* set) override;
    std::wstring GetSelectionDescription() const override;
    // The outermost group holding the item, or the item itself when it is in no group.
    Moveable* GetOutermostGroup(Moveable* item) const;
    int GetOutermostGroupID(const Moveable* item) const override;
    // The selection as the objects draw it: an object's type code, or a group's id.
    bool GetSelection(bool& isObject, int& id) const override;
    void SetGroupIdReader(GroupIdOf reader) override { m_groupIdOf = reader; }
    Moveable* GetGeometryGroupByID(int id) const override;
    bool SelectMoveableAt(float x, float y, Math::Matrix view, bool& implantSelected) override;
    void SetSelectedImplant(int index, History::HistorySet* set) override;
    void SelectImplantInStep(int index, History::HistorySet& set) override;
    void SelectImplant(const Moveable* implant, History::HistorySet* set) override;
    int GetToothMeasurementMode() const override
    {
        return m_toothMeasurementMode;
    }
    void SetToothMeasurementMode(int mode) override
    {
        m_toothMeasurementMode = mode;
    }

    // ---- X-ray picture (GeometryPictures.cpp) -------------------------------------------------

    void SetXRayIndex(int index, bool reload, History::HistorySet* set) override;
    // One value of the side (or the front) picture's placement, under its field's rule.
    void PlacePicture(bool front, int index, float value);
    void SetXRayPositionY(float value) override { PlacePicture(false, 0, value); }
    void SetXRayPositionZ(float value) override { PlacePicture(false, 1, value); }
    void SetXRayRotation(float value) override { PlacePicture(false, 2, value); }
    bool IsXRayReloadPending() const override { return m_xrayReload; }
    bool HasPictureControl() const override;
    int CheckPictureDrag(const Math::Matrix& view, float x, float y, bool rotate) override;
    void RotatePictureStep(const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first) override;
    void MovePictureStep(const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first) override;
    void MovePictureCenterStep(
        const Math::Matrix& view, const Math::Point& last, const Math::Vector& delta, bool first) override;
    void EndPictureHandle() override;
    // Moves every picture index of the block past a removed picture: the study-wide indices (X-ray,
    // front X-ray, set-up picture) against its study-wide position, the picture planes against its
    // position in this scene's own list (-1: not this scene's picture). The removed picture's index
    // becomes -1, later ones step down. True when an X-ray index changed.
    static bool RenumberPictureIndices(GeometryParameters& parameters, int removed, int removedHere);
    void OnStudyPictureRemoved(int removed, int removedHere, History::HistorySet* set) override;
    // The study-wide indices that named one of the pictures from the study-wide position inserted on
    // (of count pictures before the insertion) step up with it; an index past the list is left, as
    // it may be waiting for the inserted picture. One undo record into set, or none.
    void OnStudyPictureInserted(int inserted, int count, History::HistorySet* set);

    // ---- Clearing, clip switches, orientation, digest, exports, gesture steps -------------------
    // (GeometryClear.cpp, GeometryClipSwitches.cpp, GeometryOrientation.cpp, GeometryExports.cpp,
    // GeometryGestureSteps.cpp, GeometryFaceOrientation.cpp)

    void Clear() override;
    void RestoreColors() override;
    void MoveUpToFirstContact() override;
    bool HasLowerToothMovementAtStage(const int& stage) const override;
    void InverseDrillGuides() override;
    void ShowNextRequiredStep() override;
    void PaintArticulator() override;
    void PaintWafer() override;
    // The translated name of articulator point 0 to 2, with the drag distance while it is dragged.
    static std::wstring GetArticulatorLabel(int index, bool dragged, float accumulator);
    // Lines between points 1-2, 3-4, ...; an odd last point is left out.
    static void PaintLinePairs(const std::vector<Math::Point>& points);
    // Cubic spans through the points, max(10, length / 5) steps each; the first point, then every
    // step's end.
    static std::vector<Math::Point> GetSmoothCurvePoints(const std::vector<Math::Point>& points);
    static void PaintSmoothCurve(const std::vector<Math::Point>& points);
    bool SetupClipPlanesForObject(int code) const override;
    void SetClipPlanes() override;
    void ResetClipPlanes() override;
    void GetClipPlaneEquations(double equations[3][4], bool used[3]) const override;
    // The jaw clip's planes, kept side up: [0] over the lower jaw, [1] under the upper jaw; used
    // says which jaws are there. Painting and picking share them, so a pick meets what is drawn.
    void GetJawClipPlanes(Math::Plane planes[2], bool used[2]) const;
    void DuplicateSelectedObject(bool mirror) override;
    void DuplicateSelectedGroup(bool mirror) override;
    void RetainCurrentObjects() override;
    std::vector<GeometryObject*> GetRetainedObjects() const override;

    // The global matrix becomes translation(origin) x inverse(axes from a and b); every object keeps
    // its world place. One undo step.
    void SetCoordinateSystemFromAxes(const Math::Point& origin, const Math::Vector& a, const Math::Vector& b);
    void SetGlobalMatrix(const Math::Matrix& w) override;
    void OrientByTwoPorionPoints() override;
    void OrientByTwoOrbitalePoints() override;
    void ComputeStateDigest(Math::MD5& digest) const override;

    bool ExportToSTL(const std::wstring& path) override;
    bool ExportForUpload(const std::wstring& path) override;
    bool ExportVisibleObjectsSeperately(const std::wstring& prefix) override;

    void SaveMovingItemsForUndo(int key) override;
    void FinishFaceSelection() override;

    Math::Matrix OrientByDominantPlanes(GeometryObject*& object) override;
    // Mean normals of the two face-direction clusters with the largest areas; false when the faces
    // form fewer than two clusters. faces empty means every face.
    static bool GetDominantNormals(const GeometryObject& object, const std::vector<std::uint32_t>& faces,
        Math::Vector& first, Math::Vector& second);
    // Faces of the connected part with the most faces (corners shared by index); the earlier part
    // on a tie.
    static std::vector<std::uint32_t> GetLargestPartFaces(const GeometryObject& object);

    // ---- Removing and restoring objects (GeometryRemove.cpp) ----------------------------------

    void SetConfirmation(GeometryConfirmation* confirmation) override { m_confirmation = confirmation; }
    void RemoveGeometryObjectOfType(unsigned type, History::HistorySet* set, bool silent) override;
    void RemoveSelectedObject() override;
    void RemoveHiddenObjects() override;
    void RemoveSelectedGroup() override;
    void RemoveAllGroups() override;
    void RemoveFirstObjectOfType(int type, History::HistorySet* set);
    void AddImplant(Moveable* implant, ItemRelease release = nullptr) override;
    const std::vector<Moveable*>& GetImplants() const override
    {
        return m_implants.items;
    }
    void RemoveImplant(int index, History::HistorySet* set) override;
    void RemoveSelectedImplant() override;
    void RestoreRemovedItem(Moveable* item, int list, ItemRelease release) override;
    ItemRelease TakeOutItem(Moveable* item, int list) override;
    bool ResetObjectTransformation(GeometryObject* object) override;
    bool ResetGroupTransformation(Moveable* group) override;
    int GetGroupOwnId(const Moveable* group) const override { return m_groupIdOf ? m_groupIdOf(group) : -1; }

    // ---- Scene setters (GeometrySetters.cpp) ----------------------------------------------------

    void SetDrillGuideHeight(float value) override;
    void SetDrillGuideAdditionalHeight(float value) override;
    void SetDrillGuideThickness(float value) override;
    void SetImplantLayerSwitch(int layer, bool value) override;
    void SetCollisionDetection(bool on) override;
    bool GetHideBases() const override { return m_parameters.basesHidden; }
    int GetHiddenSide() const override { return m_parameters.hiddenSide; }
    bool AreScanColorsShown() const override { return m_parameters.scanColorsShown; }
    std::vector<int>& GetAlignerRowSelections() override { return m_alignerRowSelections; }
    bool UniteFirstTwoImplants() override;
    void SetAttachmentsDisabled(bool disabled) override;
    void SetNegativeAttachmentsDisabled(bool disabled) override;
    void SetOtherAttachmentsDisabled(bool disabled) override;
    void SetConeSize(int size) override;
    // The contour workflow flag the study keeps; the block recorded into set first when given (the
    // caller's step notifies), else only stored.
    void SetContourWorkflowFlag(bool value, History::HistorySet* set);
    void SetRequiredMaxDistance(float value);
    void SetRequiredMaxRotation(float value);
    void SetPicturePlane(
        int plane, int picture, bool flag, History::HistorySet* set) override;
    void ResetPicturePlanes(bool flag, History::HistorySet* set) override;
    void SetXRayAdjustments(
        int brightness, int contrast, int gamma, int pointSize, int labelSize) override;
    void SetCurrentArch(Arches::Arch* arch, History::HistorySet* set);
    void SetCutWindowMode(bool mode) override
    {
        m_cutWindowMode = mode;
    }
    bool IsCutWindowMode() const override { return m_cutWindowMode; }
    void SetSuperimpositionMode() override { m_superimpositionMode = true; }
    void SetMovementRestriction(bool on) override
    {
        m_movementRestriction = on;
    }
    bool IsMovementRestricted() const override
    {
        return m_movementRestriction;
    }
    void SetCurrentSegmentationTooth(int tooth) { m_currentSegmentationTooth = tooth; }
    void SetJawsVisibilityFlags(bool upper, bool lower) override { SetJawsVisibility(upper, lower); }
    void SetWaferHeights(float maxillaHeight, float mandibleHeight) override;
    void SetInsertDiameter(float value) override;
    void SetInsertHeightToStopper(float value) override;
    void RegenerateImplants() override;
    void SetCurrentArchJaw(bool upper) override;
    // Teeth back to opaque white, without undo.
    void ResetToothColors();
    void ShowOnlyTypeRange(unsigned first, unsigned last) override;
    void ClearMoveTraces();
    void SetJobTextAndProgress(Utils::Progress* progress, const std::wstring& text) override;
    const std::wstring& GetJobText() const { return m_jobText; }
    void SetAllObjectsColor(const Color& colour, History::HistorySet* set) override;
    static std::vector<Math::Point> OrderByNearestNeighbour(const std::vector<Math::Point>& points);
    // Two decimals, rounded to nearest.
    static float RoundToHundredths(float value);
    // Degrees of the turn whose cosine is given, the cosine clamped to [-1, 1]; two decimals.
    static float GetStepAngleDegrees(double cosine);
    bool IsPictureFlagSet() const override { return m_pictureFlag; }

    // ---- Virtual articulator (GeometryArticulator.cpp) -----------------------------------------

    bool SetRightCondylePoint(Math::Point point, History::HistorySet* set = nullptr) override
    {
        return ChangeField<ArticulatorState::kFrameRule>(m_parameters.articulator.rightCondylePoint, point, set);
    }
    bool SetLeftCondylePoint(Math::Point point, History::HistorySet* set = nullptr) override
    {
        return ChangeField<ArticulatorState::kFrameRule>(m_parameters.articulator.leftCondylePoint, point, set);
    }
    void SetArticulatorHandlesHidden(bool hidden) override
    {
        ChangeField<ArticulatorState::kHandlesRule>(m_parameters.articulator.handlesHidden, hidden, nullptr);
    }
    void SetArticulatorRotationAngle(float value) override;
    void SetLeftCondyleRotationAngle(float value) override;
    void SetRightCondyleRotationAngle(float value) override;
    void SetLeftCondyleEminenceAngle(float value) override;
    void SetRightCondyleEminenceAngle(float value) override;
    void SetBothCondylesProtrusion(float value) override;
    void SetArticulatorRotateAround(int condyle, History::HistorySet* set) override;
    void SetArticulatorExamineFrame(int frame) override;
    void SetJawMotionIndex(int index) override;
    void SetFrontXRayPictureIndex(int index) override;
    void SetFrontXRayPictureY(float value) override
    {
        PlacePicture(true, 0, value);
    }
    void SetFrontXRayPictureX(float value) override
    {
        PlacePicture(true, 1, value);
    }
    void SetFrontXRayPictureZ(float value) override
    {
        PlacePicture(true, 2, value);
    }
    void SetFrontXRayPictureRotation(float value) override
    {
        PlacePicture(true, 3, value);
    }

    // ---- Teeth-segmentation steps (GeometrySegmentation.cpp) -----------------------------------

    void SetContourStep(unsigned step, History::HistorySet* set) override;
    // The wizard at no step (0); the block recorded into set first when given, else only stored. The
    // caller's step notifies.
    void ClearContourStep(History::HistorySet* set);
    // The tooth whose contour the user picks (kNoTooth: none), the current contour tooth cleared with
    // it, as the segmentation steps leave them; the steps call it inside their ParameterChange.
    void SetContouredTooth(int tooth)
    {
        Store<&GeometryParameters::contourTooth>(tooth);
        Store<&GeometryParameters::currentContourTooth>(kNoTooth);
    }
    bool GetContourStepView(ContourStepView& view) const override;
    void SetCurrentContourTooth(unsigned tooth, History::HistorySet* set) override;
    void SetModelState(int state, History::HistorySet* set) override;
    int GetModelState() const override
    {
        return m_parameters.modelState;
    }
    int GetContourStep() const override
    {
        return m_parameters.contourStep;
    }
    void SetManualSegmentation(bool manual, History::HistorySet* set) override;
    bool IsManualSegmentation() const override
    {
        return m_parameters.manualSegmentation;
    }
    const std::vector<unsigned>& GetSegmentationWalkOrder() const override { return m_segmentationWalkOrder; }
    void SetSegmentationWalkOrder(std::vector<unsigned> order) override { m_segmentationWalkOrder = std::move(order); }
    bool IsSegmentationEditing() const override { return m_segmentationEditing; }

    // ---- Handles: hit test and dragging (GeometryHandles.cpp) ----------------------------------

    // Arm lengths of the tripods of the point handles.
    static constexpr float kPlaneTripod = 21.5f;
    static constexpr float kPositioningTripod = 1.0f;
    // Which tripod arm (1, 2, 4) of the point p lies under (x, y), 0 for none.
    static int PickAxisHandleNear(const Math::Point& p, float length, const Math::Matrix& matrix, float x, float y);
    bool CheckMoveAdditionalPoint(float x, float y, const Math::Matrix& view, int width, int height, bool testOnly) override;
    int CheckMoveSelectionAxis(const Math::Matrix& view, float x, float y, bool modeOne, bool modeFour) override;
    int CheckMoveImplantAxis(const Math::Matrix& view, float x, float y, bool modeOne) override;
    void MoveAdditionalPoint(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
        const Math::Vector& delta, bool firstMove) override;
    void MoveAdditionalPointFinished() override;
    const HandleState& GetHandleState() const override
    {
        return m_handle;
    }
    bool IsArticulatorDragging() const override { return m_articulatorDrag; }
    float GetArticulatorDragAccumulator() const override { return m_articulatorAccumulator; }
    AxisHandle& GetSliceFrameHandle(int index) override;
    void SetArchPositioningMode(int jaw, bool on) override
    {
        m_archPositioning[jaw] = on;
    }
    bool IsArchPositioningMode(int jaw) const override
    {
        return m_archPositioning[jaw];
    }
    void SetArticulatorActive(bool on) override { m_articulatorActive = on; }
    void SetHasJawMotion(bool has) override { m_hasJawMotion = has; }

    // ---- Dragging picked points, drill-guide points and checks (GeometryDragPoints.cpp) ---------

    bool CheckMoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, bool grab) override;
    int GetPointDragKind() const override { return m_pointDrag.kind; }
    int GetPointDragIndex() const override { return m_pointDrag.point; }
    void MoveGeometryObjectPointFinished() override { m_pointDrag.kind = 0; }
    bool MoveDrillGuidePlanePoint(const Math::Point& p) override;
    bool MoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType) override;
    bool CheckMoveCoordinateSystemPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab) override;
    bool MoveCoordinateSystemPointTo(const Math::GeometryObjectPoint& hit) override;
    bool MoveCoordinateSystemPoint(float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType);
    void MoveCoordinateSystemPointFinished() override { m_listDrag[kCoordinateList] = false; }
    bool CheckMoveSuperimpositionPoint(
        float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType, bool grab) override;
    bool CheckMoveSuperimpositionVolumePoint(float x, float y, const Math::Matrix& view, bool grab) override;
    bool MoveSuperimpositionPointTo(const Math::GeometryObjectPoint& hit) override;
    bool MoveSuperimpositionPoint(float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType) override;
    bool MoveSuperimpositionVolumePoint(const Math::VolumePoint& p) override;
    void MoveSuperimpositionPointFinished() override {
        m_listDrag[kModelList] = false;
        m_listDrag[kReferenceList] = false;
    }
    bool IsListPointDragged(int list) const override { return m_listDrag.at(static_cast<std::size_t>(list)); }
    int GetListDragIndex(int list) const override
    {
        return m_listDragIndex.at(static_cast<std::size_t>(list));
    }
    bool AddAdditionalPoint(const Math::Point& p) override;
    // An outline point of the drill guide's region, one undo step; false when it would cross the
    // outline or the plane is not complete.
    bool AddDrillGuideOutlinePoint(const Math::Point& p);
    bool AreImplantsVisible() const override;
    bool HasNerves() const override;
    bool AreNervesVisible() const override;

    // ---- Painting, labels, picking, dragging, collisions, moves by matrices -------------------
    // (GeometryPaint.cpp, GeometryPaintLabels.cpp, GeometryPicking.cpp, GeometryDrag.cpp,
    // GeometryCollisions.cpp, GeometryMoveByMatrix.cpp, GeometryCuttingPolygon.cpp)

    // One object of the object pass with the colour and texture flag it is drawn with; a textured
    // object is drawn white.
    struct PaintEntry {
        GeometryObject* object = nullptr;
        bool textured = false;
        Color colour;
    };
    // The objects of the pass in drawing order: the opaque ones, then the transparent non-teeth,
    // then the transparent teeth, each in list order.
    void CollectPaintEntries(unsigned firstType, unsigned lastType, std::vector<PaintEntry>& opaque,
        std::vector<PaintEntry>& transparent) const;
    void PaintObjects(unsigned firstType, unsigned lastType, bool previewView) override;
    void PaintAllObjects() override;
    void PaintSettingsMarkers();
    void PaintCurveValues() override;
    void PaintToothContourPoints() override;
    void PaintToothContours() override;
    void PaintManipulator(bool first, bool second, bool third) override;
    void PaintAuxiliaryPoints() override;
    void PaintDrillGuideRegion() override;
    void PaintIntraoralSetPoints() override;
    std::vector<Math::Point>& GetAuxiliaryPoints(int list) override { return m_auxiliaryPoints.at(static_cast<std::size_t>(list)); }
    void PaintText(const Math::Point& at, const wchar_t* text, int colour, int placement, float scale) override;
    // Eye-space anchor of a label of length characters at the origin of modelView.
    static Math::Point GetTextAnchor(const Math::Matrix& modelView, std::size_t length, int placement);
    void PaintOcclusionHistogram(int x, int y) override;
    std::array<int, 200>& GetOcclusionHistogram() override { return m_occlusionHistogram; }

    bool PassesClipPlanes(const Math::Point& ndcPoint, const Math::Matrix& view) const override;
    bool PickGeometryObjectPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out,
        unsigned firstType, unsigned lastType) override;
    bool PickShownGeometryObjectPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out,
        unsigned firstType, unsigned lastType, bool upperShown, bool lowerShown) override;
    // The view a pick at (x, y) is made through: the way from it toward the view's eye, in the frame
    // of the object of the given type, of unit length; zero without the object.
    Math::VectorD EyewardOfPick(float x, float y, const Math::Matrix& view, int objectType) const;
    // The view the last pick that met an object was made through, for the point it picked (in that
    // point's object's frame); false for any other point, as for one no pick gave.
    bool GetViewOfPick(const Math::GeometryObjectPoint& point, Math::VectorD& eyeward) const;
    bool PickPoint(float x, float y, float& depth, const Math::Matrix& view, Math::GeometryObjectPoint& out) override;
    bool IsOnSelected(const Math::Matrix& view, float x, float y) const override;
    bool PickProductionMeasurePoint(float, float, const Math::Matrix&, Math::GeometryObjectPoint&) { return false; }

    void DragSelectedMove(const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first) override;
    void DragSelectedRotate(const Math::Matrix& view, const Math::Point& point, const Math::Vector& a,
        const Math::Vector& b, bool first) override;
    void FinishSelectedMove() override;
    void FinishSelectedRotate() override;
    void DragSelectedPivot(const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first) override;
    void FinishSelectedPivot() override;
    void DragSelectedScale(const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector, bool first) override;
    void FinishSelectedScale() override;
    void WheelMoveSelected(int& handle, int& delta) override;
    void DropOcclusionDisplay(History::HistorySet* set);
    void RecordOcclusionDisplay(History::HistorySet* set);
    void SetManipulatorSwitch(int which, bool on) override { m_manipulatorSwitches.at(which) = on; }
    bool IsMouseEditingEnabled() const;
    bool IsSelectedMoveableMovable() const override;
    void SetRestrictionPoints(bool lower, std::vector<Math::Point> points) override;
    bool HasMovedSelection() const override { return m_moved; }
    const std::set<int>& GetCollidingObjects() const override { return m_collidingObjects; }

    // Exact intersection of two triangles; coplanar ones never intersect.
    static bool IsTriangleCollision(const Math::Point a[3], const Math::Point b[3]);
    bool IsCollisionBetween(GeometryObject* a, GeometryObject* b) override;
    void DetectCollisionsOfObject(GeometryObject* tooth) override;
    void DetectCollisionsOfGroup(int groupId) override;

    void MoveSelectedByMatrix(const Math::Matrix& m) override;
    void MoveSelectedByMatrixUnrecorded(const Math::Matrix& m) override;
    void MoveSelectedPivotByMatrix(const Math::Matrix& m) override;
    void MoveSelectedPivotByMatrixUnrecorded(const Math::Matrix& m) override;
    void NudgeSelected(const Math::Matrix& view, float dx, float dy) override;
    void TransformSelectedFromPanel(const Math::Point& rotationAngles, const Math::Point& translation,
        bool localAxes) override;

    bool IsPickingBesideObjectsMode() const override;
    bool PickAdditionalPoint(float x, float y, const Math::Matrix& view, Math::Point& out) override;
    const Math::Point& GetCutPosition() const override { return m_cutPosition; }
    void SetCutPosition(const Math::Point& at) override { m_cutPosition = at; }
    int GetCutPermille() const override { return m_cutPermille; }
    void SetCutPermille(int permille) override
    {
        m_cutPermille = permille;
    }
    bool IsCutPositionHintShown() const override { return m_cutPositionHint; }
    void SetCutPositionHint(bool shown) override { m_cutPositionHint = shown; }
    // Permille of the arc length where the polyline comes nearest to p, and that point; -1 for an
    // empty curve.
    static int GetNearestCurvePermille(const std::vector<Math::Point>& curve, const Math::Point& p, Math::Point& at);

    bool AddViewPoint(const Math::Point& point, const Math::Vector& direction) override;
    bool CheckMoveCuttingPolygon(
        const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection, bool grab) override;
    void MoveCuttingPolygon(const Math::Matrix& view, const Math::Point& rayStart, const Math::Vector& rayDirection) override;
    void MoveCuttingPolygonFinished() override;
    bool IsCuttingPolygonDragged() const override { return m_polygonDrag; }
    int GetCuttingPolygonHandle() const override { return m_polygonHandle; }
    int GetCuttingPolygonRingFlags() const override { return m_polygonRingFlags; }

    // Markers and point sets (GeometryPaintMarkers.cpp); labels through PaintText.
    void PaintAxisMarker(const Math::Point& at, float length, float coneRadius, float coneHeight);
    void PaintCuttingPolygon() override;
    void PaintSuperimpositionModelPoints() override;
    void PaintSuperimpositionReferencePoints() override;
    void PaintCoordinateSystemPoints() override;
    // The 5-degree steps of a ring sweep from start to end; at least one.
    static std::vector<std::pair<float, float>> GetRingSweepSteps(float start, float end);

protected:
    // Calls op on every observer in registration order unless held back.
    template <class Op> void Broadcast(bool holdBack, Op op)
    {
        if (holdBack && GetUpdateCounter() != 0)
            return;
        // By index: an observer may register another one while it is called.
        for (std::size_t i = 0; i < m_observers.size(); ++i)
            op(*m_observers[i]);
    }

private:
    struct Owned {
        ItemRelease release;
    };

    void ReleaseOwnedItems();
    // The analyses and arches, in this order; safe on a partly built scene.
    void DeleteOwnedMembers();
    void PlaceSliceFrames();
    GeometryObject* FindObjectOfType(int code) const;
    // Any listed item with a type code counts, so no allocator hands out a code in use.
    bool IsCodeUsed(int code) const;
    // First unused code of [first, last], or -1.
    int FindUnusedCode(int first, int last) const;
    // One more than the largest code in [first, last], first when there is none, -1 when full.
    int NextCodeInRange(int first, int last) const;
    // The moves by matrix with their undo records in set; false when the selection may not move.
    bool ApplyMatrixToSelected(const Math::Matrix& m, History::HistorySet& set);
    void ApplyMatrixToSelectedPivot(const Math::Matrix& m, History::HistorySet& set);

    // Declaration order follows the construction order of the scene.
    WorkMode m_workMode = WorkMode::Default;
    std::vector<Measurements::Analyse*> m_analyses; // owned
    Arches::Arch* m_upperArch = nullptr; // owned
    Arches::Arch* m_lowerArch = nullptr; // owned
    std::unique_ptr<Arches::ArchCurve> m_upperArchCurve;
    std::unique_ptr<Arches::ArchCurve> m_lowerArchCurve;
    std::unique_ptr<Arches::GavartArch> m_gavartArch;
    std::vector<unsigned> m_bracketWalkOrder;
    std::vector<unsigned> m_segmentationWalkOrder;
    std::vector<unsigned> m_measurementWalkOrder;
    int m_currentSegmentationTooth = kNoTooth;
    std::vector<Moveable*> m_groups;
    std::vector<Moveable*> m_objects;
    // How each owned entry of the two lists is let go; listed-only items have no entry.
    std::map<const Moveable*, Owned> m_owned;
    std::vector<GeometryObserver*> m_observers;
    std::wstring m_chunk9990Text;
    bool m_upperJawShown = true;
    bool m_lowerJawShown = true;
    bool m_gridShown = false;
    bool m_bracketAxisHandles = false;
    std::array<std::vector<Math::Point>, 5> m_pointLists;
    std::set<int> m_collidingObjects;
    bool m_moved = false;
    bool m_collisionsPending = false;
    bool m_movementRestriction = false;
    bool m_setupSuperimpositionEnabled = false;
    GeometryParameters m_parameters;
    SetupStepState m_setupStepState;
    // The open ParameterChange: its depth, the block as it opened, its undo step and its marks.
    struct OpenParameterChange {
        int depth = 0;
        GeometryParameters before;
        History::HistorySet* set = nullptr;
        std::unique_ptr<History::HistorySet> own;
        bool recorded = false;
        bool recordedAtOpening = false;
        bool callerNotifies = false;
        bool intoSetOnly = false;
        unsigned marks = 0;
    } m_change;
    std::array<std::unique_ptr<OpenGL::BigImage>, 3> m_xrayImages;
    std::array<std::unique_ptr<OpenGL::BigImageWithMatrix>, 4> m_sliceFrames;
    std::unique_ptr<OpenGL::BigImage> m_setupPictureImage;
    Studies::Study* m_study;
    bool m_rotationRingPress = false;
    std::vector<Math::Point> m_upperRestrictionPoints;
    std::vector<Math::Point> m_lowerRestrictionPoints;
    bool m_alignerDisplay = false;
    std::vector<int> m_alignerRowSelections;
    int m_alignerUpperStage = 0;
    int m_alignerLowerStage = 0;
    int m_alignerBothStage = -1;
    bool m_screwMovement = false;
    bool m_archesShownGlobally = false;
    bool m_articulatorPoseActive = false;
    Utils::Progress* m_progress = nullptr;
    int m_jobKind = 0;
    bool m_jobResult = false;
    bool m_superimpositionView = false;
    bool m_superimpositionMode = false;
    bool m_setupCopy = false;
    bool m_editEnabled = true;
    bool m_gingivaHidden = false;
    std::uint32_t m_modificationCounter = 0;
    std::array<std::uint8_t, 16> m_modelDigest {};
    std::wstring m_chunk6200Text;
    // Lock digests and texts of the three study locks.
    std::array<std::string, 10> m_studyLocks;
    std::wstring m_modelName;
    std::wstring m_consultationNote;
    int m_bracketDisplayMode = 0;
    std::array<float, 8> m_beforeSetupLengths {};
    std::array<bool, 4> m_archWidthSwitches { true, true, true, true };
    // Deleters set by the accessors, so this header needs neither class.
    std::unique_ptr<Grid, void (*)(Grid*)> m_grid { nullptr, nullptr };
    std::unique_ptr<Selection, void (*)(Selection*)> m_faceSelection { nullptr, nullptr };
    // Each holds one reference, released when the list is replaced or the scene dies.
    std::vector<std::unique_ptr<GeometryObject, void (*)(GeometryObject*)>> m_retainedObjects;
    // Objects without a code get a free one from their source's; the list is sorted by code.
    void AssignFreeTypesAndSort();
    bool m_dominantPlaneFlip = false;

    // Study locks, tab flags, tools and selection helpers (GeometryLocks.cpp ... GeometryPictures.cpp).
    enum StudyLockKind { ImplantsMovementLock = 0, ObjectMovementLock = 1, ObjectGroupingLock = 2 };
    bool HasStudyLock(int lock) const;
    bool IsStudyLocked(int lock) const;
    void SetStudyLock(int lock, const std::string& password, const std::string& owner);
    void UnlockStudyLock(int lock, const std::string& password);
    void ClearToolPoints();
    void StartContourTool(PickTool tool);
    void StartTool(PickTool tool, bool articulatorPose);
    bool m_cephalometryMode = false;
    bool m_xrayReload = false;
    int m_toothMeasurementMode = 0;
    UncutRestore m_uncutRestore = &RestoreUncutObjectsOf;
    // The scene's own groups unless a caller sets other ones.
    static int GetDefaultGroupId(const Moveable* group);
    static Moveable* MakeDefaultGroup(Geometry& scene, int id, bool temporary);
    static void ReleaseDefaultGroup(Moveable* group);
    GroupIdOf m_groupIdOf = &GetDefaultGroupId;
    GroupMake m_groupMake = &MakeDefaultGroup;
    ItemRelease m_groupRelease = &ReleaseDefaultGroup;
    std::uint8_t m_lastPickSide = 0;
    // Whether the object takes part in a group of the given jaw choice.
    bool IsGroupCandidate(const Moveable* object, bool upper, bool lower) const;
    // Records into set; false, with nothing recorded, when there is no temporary group.
    bool RemoveTemporaryGroup(History::HistorySet* set);

    // Removing, setters, articulator, segmentation, handles and point drags (GeometryRemove.cpp ...
    // GeometryDragPoints.cpp).
    // The tooth index's measurement and bracket reset of a removed tooth; no records here yet.
    void ResetToothRecordsOfRemoved(int toothIndex, History::HistorySet* set);
    void TakeOutObjectWithUndo(Moveable* object, History::HistorySet* set);
    template <auto Field>
    void SetAttachmentKindDisabled(bool value, int kind);
    void SetArticulatorValue(float& field, float value);
    void SetArticulatorSample(int& field, int value);
    void MoveAxisStep(Math::Point& scenePoint, int axis, const Math::Vector& delta);
    // The set-up grab of a tooth or attachment with Shift or Ctrl; true when one was grabbed.
    bool CheckSetupToothHandle(float x, float y, const Math::Matrix& view, bool testOnly);
    void MoveSetupTooth(const Math::Matrix& view, const Math::Point& from, const Math::Point& to, bool firstMove);
    struct PointDrag {
        int kind = 0;
        int point = 0;
    };
    GeometryConfirmation* m_confirmation = nullptr;
    // Implants with how each is let go; released when the scene dies.
    struct ImplantList {
        std::vector<Moveable*> items;
        std::map<const Moveable*, ItemRelease> releases;
        ImplantList() = default;
        ImplantList(const ImplantList&) = delete;
        ImplantList& operator=(const ImplantList&) = delete;
        ~ImplantList()
        {
            for (Moveable* item : items) {
                const auto found = releases.find(item);
                if (found != releases.end() && found->second)
                    found->second(item);
            }
        }
    };
    ImplantList m_implants;
    bool m_cutWindowMode = false;
    bool m_pictureFlag = false;
    bool m_segmentationEditing = false;
    std::wstring m_jobText;
    std::array<std::vector<Math::Point>, 2> m_moveTraces;
    HandleState m_handle;
    bool m_articulatorDrag = false;
    float m_articulatorAccumulator = 0.0f;
    bool m_archPositioning[2] = { false, false };
    bool m_articulatorActive = false;
    bool m_hasJawMotion = false;
    std::array<AxisHandle, 4> m_sliceFrameHandles;
    PointDrag m_pointDrag;
    int FindListPoint(const std::vector<Math::GeometryObjectPoint>& list, float x, float y,
        const Math::Matrix& view, unsigned firstType, unsigned lastType) const;
    void GrabListPoint(int list, int index);
    // Superimposition single mode: a model point stays on the same group, jaw or object.
    bool IsSameLandmarkKind(int storedType, int hitType) const;
    std::array<bool, 3> m_listDrag { false, false, false };
    // The first two lists share one index.
    std::array<int, 3> m_listDragIndex { 0, 0, 0 };

    // Painting, picking, dragging, collisions and moves by matrices (GeometryPaint.cpp ...
    // GeometryMoveByMatrix.cpp).
    struct CollisionContact {
        GeometryObject* other = nullptr;
        bool boxesOverlap = false;
        bool colliding = false;
        float change = 0.0f;
        Math::Point toothCentre, otherCentre, toothNear, otherNear;
    };
    // Tests one pair and updates both contact maps.
    CollisionContact MeasureContact(GeometryObject* tooth, GeometryObject* other);
    static Color GetContactColour(const CollisionContact& contact);
    Math::Matrix GetPickMatrix(const Math::Matrix& view, const GeometryObject* object) const;
    // View x indirect matrix of the selected item x global matrix.
    Math::Matrix GetDragMatrix(const Math::Matrix& view, Moveable* item) const;
    // The four picked orientation points in model space; false unless exactly four are picked.
    bool GetCoordinateSystemPoints(Math::Point (&p)[4]);
    // The selected object a drag step acts on, with the drag's working matrix; null when the step
    // does nothing. The first step picks the axis (0 move, 1 turn) and opens the set, which records the
    // occlusion display and a mandible's place; later steps need the axis still picked.
    GeometryObject* StartObjectDragStep(const Math::Matrix& view, const Math::Point& point, int axis, bool first,
        Math::Matrix& working, std::unique_ptr<History::HistorySet>& set);
    // The selected group a drag step acts on, the set opened at the first step; null when it is gone
    // or hidden.
    Moveable* StartGroupDragStep(bool first, std::unique_ptr<History::HistorySet>& set);
    // After an object drag step: the gum follows, parameters into the history, occlusion display and
    // change notices.
    void CompleteObjectDragStep(GeometryObject* object, std::unique_ptr<History::HistorySet> set, bool first);
    // After a group drag step: collisions, occlusion display, history and change notices.
    void CompleteGroupDragStep(Moveable* group, std::unique_ptr<History::HistorySet> set);
    // Ends a selected move or rotation with the given finishing call.
    void FinishSelectedTransform(void (Moveable::*finished)());
    // The selected object or group, whichever the selection names; null when it is gone.
    const Moveable* GetSelectedMoveable() const;
    Moveable* GetSelectedMoveable()
    {
        return const_cast<Moveable*>(static_cast<const Geometry*>(this)->GetSelectedMoveable());
    }
    bool IsRestrictedMoveAllowed(const GeometryObject* object, const Math::Vector& offset) const;
    // A group's own id, -1 without a reader.
    int OwnGroupId(const Moveable* group) const { return m_groupIdOf ? m_groupIdOf(group) : -1; }
    std::array<int, 200> m_occlusionHistogram {};
    std::array<std::vector<Math::Point>, 2> m_auxiliaryPoints;
    std::array<bool, 4> m_manipulatorSwitches { false, false, false, false };
    int m_nudgeStepId = 0;
    Math::Point m_cutPosition;
    int m_cutPermille = -1;
    bool m_cutPositionHint = false;
    // Segments (first list only), crosses, spheres and numbers of one landmark list; entries whose
    // object is gone are skipped but keep their numbers.
    void PaintLandmarks(const std::vector<std::pair<bool, Math::Point>>& points, const Color& colour, int labelColour,
        bool twoSidedCross, const std::wstring& labelPrefix);
    // Degrees of the mouse about the polygon's centre in the plane of the grabbed ring.
    float GetPolygonRingAngle(const Math::Point& rayStart, const Math::Vector& rayDirection) const;
    bool m_polygonDrag = false;
    int m_polygonHandle = 0;
    int m_polygonRingFlags = 0;
    float m_polygonRingStart = 0.0f;
    float m_polygonRingCurrent = 0.0f;
    float m_polygonRingApplied = 0.0f;
    bool m_polygonRingActive = false;
public:
    // ---- Region notes, pictures, attached files, cephalometric tracing and the clinical card ------
    // (GeometryNotes.cpp, GeometryInternalImages.cpp, GeometryCephalometry.cpp, GeometryCard.cpp)

    // Ascending number; the scene owns the notes.
    using RegionNoteMap = SceneRecords::RegionNoteMap;
    RegionNoteMap& GetRegionNotes() override;
    const RegionNoteMap& GetRegionNotes() const override;
    RegionNoteMap& GetConsultationNotes() override;
    const RegionNoteMap& GetConsultationNotes() const override;
    bool GetFreeRegionNumber(std::uint8_t& number) const override;
    Notes::RegionNote* AddRegionNote(std::uint8_t number) override;
    Notes::RegionNote* AddConsultationNote(std::uint8_t number) override;
    void DeleteRegionNotes() override;
    void PaintRegionNotes(int width, int height) override;

    const std::vector<Images::InternalImage*>& GetInternalImages() const override;
    void AddInternalImage(
        Images::InternalImage* picture, History::HistorySet* set, bool notifyPictures) override;
    void RemoveInternalImage(unsigned index, Studies::Study* study) override;
    void InsertInternalImage(Images::InternalImage* picture, int index) override;
    Images::InternalImage* TakeInternalImage(int index) override;
    // The study's list of the pictures of all models, which the picture indices of the parameter
    // block index; without a source set by the study, this scene's own pictures.
    using PictureListSource = std::function<std::vector<Images::InternalImage*>()>;
    void SetPictureListSource(PictureListSource source);
    std::vector<Images::InternalImage*> GetStudyPictureList() const override;
    // The other scenes of the study, which renumber with this one when a picture goes.
    using SceneListSource = std::function<std::vector<Geometry*>()>;
    void SetSceneListSource(SceneListSource source);
    // The study's scenes in model order, this one among them.
    std::vector<Geometry*> StudyScenes();

    std::vector<AttachedFile>& GetAttachedFiles() override;
    std::vector<Notes::NoteAttachment>& GetNoteAttachments() override;
    const std::wstring& GetDescriptionText() const override
    {
        return m_chunk6200Text;
    }
    void SetDescriptionText(std::wstring text) override { m_chunk6200Text = std::move(text); }
    bool HasIpaValue() const;
    std::uint32_t GetIpaValue() const override;
    void SetIpaValue(std::uint32_t value) override;
    // Frees the region notes, pictures, attached files and note attachments; part of Clear.
    void ClearPatientRecords();

    Cephalometry::Cephalometry* GetCurrentCephalometry() const override;
    bool PickCephalometryPicturePoint(
        float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out, bool bounded) override;
    // A pick on the picture that acts on the tracing by the pick tool; true when the picture was hit.
    bool PickCephalometryPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out,
        bool selectOnly, bool dragging);
    void SetCephalometryCompareMode(bool on) override
    {
        m_cephalometryCompare = on;
    }
    bool IsCephalometryCompareMode() const override { return m_cephalometryCompare; }
    // The contour (or help line) and point of a grabbed soft-tissue or help-line point; -1 for none.
    int GetCephalometryContourIndex() const { return m_cephalometryIndices[0]; }
    int GetCephalometryPointIndex() const override { return m_cephalometryIndices[1]; }
    TracingStroke BeginSoftTissueStroke(const Math::Matrix& view, float x, float y, bool primaryMode) override;
    void ContinueSoftTissueStroke(const Math::Matrix& view, const Math::Point& point, const Math::Vector& vector,
        bool first) override;
    void EndSoftTissueStroke() override;
    void ResetCephalometricTracing() override;
    void PaintXRayPictures() override;
    void PaintSetupPicture();
    void PaintCephalometry(Studies::Study* study, bool first, bool second) override;
    void SetCephalometryRecord(Cephalometry::Cephalometry* record) override;
    Cephalometry::Cephalometry* GetCephalometryRecord() const override
    {
        return m_cephalometryRecordLife.expired() ? nullptr : m_cephalometryRecord;
    }
    void SetCephalometryRecordPointer(Cephalometry::Cephalometry* record) override;
    void AttachCephalometryToPicture(std::unique_ptr<Cephalometry::Cephalometry> tracing) override;
    void SetSecondTracing(
        Cephalometry::Cephalometry* tracing, bool shown, bool lines, bool points, bool contours) override;
    bool IsSecondTracingPartShown(int part) const override
    {
        return m_secondTracingFlags[std::size_t(part)];
    }
    void SetSecondTracingPartShown(int part, bool shown) override
    {
        m_secondTracingFlags[std::size_t(part)] = shown;
    }
    void InvalidateSetupPicture() { m_setupPictureRebuild = true; }
    bool IsSetupPictureRebuildPending() const { return m_setupPictureRebuild; }

    Studies::RusianData* GetClinicalCard() const override
    {
        return m_clinicalCard;
    }
    void SetClinicalCard(Studies::RusianData* card) override
    {
        m_clinicalCard = card;
    }
    bool GenerateMedicalCard(Studies::Study* study) override;

private:
    struct PatientRecords;
    PatientRecords& GetPatientRecords() const;
    bool CheckRegionNoteHandles(float x, float y, int width, int height, bool testOnly);
    void MoveRegionNoteLabel(const Math::Point& from, const Math::Point& to, bool firstMove);
    bool CheckCephalometryHandles(float x, float y, const Math::Matrix& view, bool testOnly);
    void MoveCephalometryHandle(const Math::Matrix& view, const Math::Point& to, bool firstMove);
    bool m_cephalometryCompare = false;
    std::array<int, 2> m_cephalometryIndices { -1, -1 };
    bool m_setupPictureRebuild = true;
    Studies::RusianData* m_clinicalCard = nullptr;
    Cephalometry::Cephalometry* m_secondTracing = nullptr;
    Cephalometry::Cephalometry* m_cephalometryRecord = nullptr;
    // Both tracings belong to pictures, possibly of another model; these see them go.
    std::weak_ptr<const void> m_secondTracingLife;
    std::weak_ptr<const void> m_cephalometryRecordLife;
    bool m_secondTracingShown = false;
    std::array<bool, 3> m_secondTracingFlags { true, true, true };
    // Made on first use; the deleter keeps the record types out of this header.
    mutable std::unique_ptr<PatientRecords, void (*)(PatientRecords*)> m_patientRecords { nullptr, nullptr };

public:
    // ---- Cutting planes, custom planes, tooth penetrations, contact labels, merged implant parts
    // (GeometryCuttingPlanes.cpp, GeometryCustomPlanes.cpp, GeometryToothPenetrations.cpp,
    // GeometryPaintContacts.cpp, GeometryMergedExports.cpp)

    void CutObjectsByPlane(
        const Math::Point& p1, const Math::Point& p2, const Math::Point& p3, History::HistorySet* set) override;
    void SectionByActivePlane() override;
    void ReapplyCuttingPlanes(History::HistorySet* set) override;
    void RestoreUncutObjects(History::HistorySet* set) override;
    void ClearCuttingPlanes(History::HistorySet* set) override;
    void InverseLastSection(History::HistorySet* set) override;
    bool ReplaceListedObject(GeometryObject* listed, GeometryObject* replacement) override;

    std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes() override
    {
        return m_customPlanes;
    }
    const std::vector<std::shared_ptr<Measurements::CustomPlane>>& GetCustomPlanes() const override
    {
        return m_customPlanes;
    }
    Measurements::CustomPlane* GetCurrentCustomPlane() const override;
    Measurements::CustomPlane* GetActiveCustomPlane() const override;
    bool HasCustomPlane(const Measurements::CustomPlane* plane) const override;
    bool GetCustomPlaneIndex(const Measurements::CustomPlane* plane, int& index) const override;
    bool GetCustomPlaneDefiningPoint(
        const Measurements::CustomPlane& plane, int index, Math::Point& out) const override;
    // Shifts the plane by distance along its normal, one undo step; nothing for an incomplete plane.
    void MoveCustomPlane(Measurements::CustomPlane& plane, float distance);
    void MoveCurrentCustomPlane(float distance) override;

    void CalculateToothCollisions(GeometryObject* tooth) override;
    void UpdateSelectedObjectCollisions();
    bool ConfirmSetupChange() override;

    // One label of the contact pass: a leader from anchor to textPoint, both in scene coordinates.
    struct ContactLabel {
        Math::Point anchor;
        Math::Point textPoint;
        std::vector<std::wstring> lines;
        Color colour;
        int fontSize = 15;
        int secondColour = 0;
        // The object pair an overlap label belongs to; -1, -1 for a movement marker.
        std::pair<int, int> pair { -1, -1 };
    };
    // The aligner-stage overlaps, movement-limit markers and set-up stage overlaps that a view
    // looking from the top, from the bottom or from neither shows, in drawing order.
    std::vector<ContactLabel> GetContactLabels(bool topView, bool bottomView) const;
    void PaintContactValues() override;
    // What lies under the mouse for the view's context menu: kind 1 an overlap label (id the first
    // code of its pair), kind 2 an arch point (id the arch's hit value), kind 0 nothing (id -1).
    struct ContextItem {
        int id = -1;
        int kind = 0;
    };
    ContextItem PickContextItem(float x, float y, const Math::Matrix& view) const;
    const std::map<std::pair<int, int>, Math::Point>& GetContactLabelPositions() const override {
        return m_contactLabelPositions;
    }
    void ClearContactLabelPositions() { m_contactLabelPositions.clear(); }
    // What a distance shows: an overlap rounded to tenths, 0 for a gap or an overlap under 0.05.
    static float GetShownContactValue(float distance);
    // One decimal and " mm".
    static std::wstring FormatContactValue(float shown);
    std::map<int, ToothMovement>& GetToothMovements() override
    {
        return m_toothMovements;
    }
    const std::map<int, ToothMovement>& GetToothMovements() const override
    {
        return m_toothMovements;
    }
    bool GetMovementWarningColor(const GeometryObject* tooth, Color& colour) const override;

    bool MergeInsertsAndExport(const std::wstring& path) override;
    bool MergeSleevesAndExport(const std::wstring& path) override;

private:
    // A tooth that is no attachment: the objects that have penetration depths.
    static bool IsPenetrationTooth(const GeometryObject* object);
    // Ends the drag of every member of the group; with penetrations the teeth among them get theirs.
    void FinishGroupTeeth(int groupId, void (Moveable::*finished)(), bool withPenetrations);
    bool MergeImplantLayersAndExport(bool inserts, const std::wstring& path);
    std::map<int, ToothMovement> m_toothMovements;
    std::map<std::pair<int, int>, Math::Point> m_contactLabelPositions;
    // The view's camera turn against the occlusal views of the two jaws.
    void GetContactViewKinds(bool& topView, bool& bottomView);
    // Centre of the object's box through its model matrix, with its indirect matrix when asked.
    Math::Point GetContactCentre(const GeometryObject* object, bool indirect) const;
    void AddAlignerStageLabels(int stage, bool lower, std::vector<ContactLabel>& labels) const;
    // The hook the tools call before they work on whole models.
    static void RestoreUncutObjectsOf(Geometry& scene, History::HistorySet* set);
    // Cuts object slot i; false when it stays whole.
    bool CutObjectAt(std::size_t i, const Math::ClipPlane& plane, bool flip, History::HistorySet* set);
    std::vector<std::shared_ptr<Measurements::CustomPlane>> m_customPlanes;

public:
    // ---- Brackets and motion appliances in the scene (GeometryBrackets.cpp,
    // GeometryBracketHandles.cpp, GeometryPaintBrackets.cpp)

    Brackets::ToothBracket* GetToothBracket(int toothIndex) const override;
    int GetToothIndexOfBracket(unsigned code) const override;
    int GetToothBracketCount() const override { return static_cast<int>(m_toothBrackets.size()); }
    Brackets::Motion* GetToothMotion(int toothIndex) const override;
    int GetToothIndexOfMotion(unsigned code) const override;
    int GetToothMotionCount() const override { return static_cast<int>(m_toothMotions.size()); }
    void SetToothBracket(int toothIndex, std::unique_ptr<Brackets::ToothBracket> bracket) override;
    std::unique_ptr<Brackets::ToothBracket> TakeToothBracket(int toothIndex) override;
    bool AddToothMotion(int toothIndex, std::unique_ptr<Brackets::Motion> motion) override;
    void ClearBrackets() override;
    void ClearMotions() override;
    void CheckLabBracketsAxes() override;
    const std::vector<int>& PrepareBracketsTeethList() override;
    void PlaceToothBracket(int toothIndex, double height) override;
    void PlaceToothMotion(int toothIndex, double height) override;
    void NudgeSelectedBracketRight() override { NudgeSelectedBracket(1, 0); }
    void NudgeSelectedBracketLeft() override { NudgeSelectedBracket(-1, 0); }
    void NudgeSelectedBracketUp() override { NudgeSelectedBracket(0, 1); }
    void NudgeSelectedBracketDown() override { NudgeSelectedBracket(0, -1); }
    bool PickBracketPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out) override;
    bool PickMotionPoint(float x, float y, const Math::Matrix& view, Math::GeometryObjectPoint& out) override;
    void SetBracketAxisHandles(bool on) override
    {
        m_bracketAxisHandles = on;
    }
    bool IsBracketAxisHandlesShown() const { return m_bracketAxisHandles; }
    void SetRootsAdjustment(bool on) override
    {
        m_rootsAdjustment = on;
    }
    bool IsRootsAdjustment() const { return m_rootsAdjustment; }
    void PaintBrackets();
    void PaintMotions();
    void PaintSelectedBracketAxis();
    void PaintRootAxis() override;
    void PaintSelectedContourAxis() override;
    bool ProduceBracketsXml(std::wstring path) override;
    bool SaveZELKLabBrackets(std::ostream& out, int progressBase, int progressStep, Utils::Progress* progress) const override;
    bool SaveZELKTeethPoints(std::ostream& out, int progressStep, int progressBase, Utils::Progress* progress) const override;

private:
    void NudgeSelectedBracket(int turn, int axial);
    // One STL file per used bracket, prefix + "bracket-" + tooth index + ".stl", from its catalogue
    // shape placed on its tooth; false when a file failed. Brackets without a shape are left out.
    bool ExportBracketsSeparately(const std::wstring& prefix);
    // The bracket and motion handles: tripods of the bracket's axis points, then the appliances'
    // gizmos; r is view x global matrix.
    bool CheckBracketHandles(float x, float y, const Math::Matrix& view, bool testOnly);
    // The bracket and motion handle kinds; false for any other kind.
    bool MoveBracketHandle(const Math::Matrix& view, const Math::Point& from, const Math::Point& to,
        const Math::Vector& delta, bool firstMove);
    // The release of a bracket or motion gizmo.
    void FinishBracketHandle();
    // The tooth world matrix view x indirect x global x model; false without a tooth object.
    bool GetToothPickMatrix(const Math::Matrix& view, int toothIndex, Math::Matrix& out) const;
    // The nearest mesh depth under (x, y) over the visible objects.
    float GetNearestMeshDepth(float x, float y, const Math::Matrix& view, bool clip);
    using ToothBracketPtr = std::unique_ptr<Brackets::ToothBracket, void (*)(Brackets::ToothBracket*)>;
    using MotionPtr = std::unique_ptr<Brackets::Motion, void (*)(Brackets::Motion*)>;
    std::map<int, ToothBracketPtr> m_toothBrackets;
    std::map<int, MotionPtr> m_toothMotions;
    std::vector<int> m_bracketsTeethList;
    bool m_rootsAdjustment = false;

public:
    // ---- Implants, attachment dragging, forwarders and stages, tooth selection, hover queries
    // (GeometryImplants.cpp, GeometryAttachmentDrag.cpp, GeometryForwarders.cpp, GeometryStages.cpp,
    // GeometryToothSelection.cpp, GeometryHover.cpp)

    bool FinishSelectedImplantMovement() override;
    bool FinishSelectedImplantPivotMovement() override;
    bool FinishSelectedImplantRotation() override;
    bool StartSelectedImplantMovement(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value) override;
    bool MoveSelectedImplant(const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value) override;
    bool StartSelectedImplantPivotMovement(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second) override;
    bool MoveSelectedImplantPivot(
        const Math::Matrix& view, const Math::Point& screenPoint, const Math::Point& second) override;
    // The rotation's drag steps, first and later as for the movement.
    bool StartSelectedImplantRotation(const Math::Matrix& view, const Math::Point& screenPoint,
        const Math::Vector& value, const Math::Vector& data);
    bool RotateSelectedImplant(const Math::Matrix& view, const Math::Point& screenPoint, const Math::Vector& value,
        const Math::Vector& data);
    SceneImplant* GetSceneImplant(int index) const override;

    void SetSelectedImplantLeading() override;
    void SetSelectedImplantLeadingAbutment() override;
    void SetSelectedImplantColor(const Color& colour) override;
    void SetSelectedImplantName(const std::wstring& name) override;

    bool IsOverRotationRing(const Math::Matrix& view, float x, float y) override;
    bool HoverSelectedHandles(const Math::Matrix& view, float x, float y) override;
    int GetGrabbedHandleBits() const override;

    // One X-ray adjustment each, always one undo step that first shows the whole objects again.
    void SetXRayBrightness(int value);
    void SetXRayContrast(int value);
    void SetXRayGamma(int value);
    void SetXRayPointSize(int value);
    void SetXRayLabelSize(int value);
    bool GetAutoRotateModelBracket() const;
    void SetAutoRotateModelBracket(bool on);
    void ApplyDefaultColors() override;
    void SetPlaneRoles(int first, int second, int third) override;
    void InverseSelectedObjectPoints() override;
    bool AttachCephalometryToPicture(Cephalometry::Cephalometry* record) override;

    // Named-matrix stages. Into set, or one undo step of its own that then notifies.
    void SetCurrentStage(int stage, History::HistorySet* set);
    // Every object takes its stored matrix of the stage, identity where it has none.
    void ApplyStage(int stage, History::HistorySet* set);
    void ApplyStageToTeeth(int stage) override;
    void StoreCurrentStage() override;
    void CalculateToothStepMovements(GeometryObject* tooth) override;

    void SelectTooth(int toothIndex) override;
    void StartToothAlignment() override;
    void TogglePickedTooth(int tooth) override;
    void SetSelectedBracketAngulation(float degrees) override;
    void SetSelectedBracketDistanceToPrevious(float distance) override;
    void SetSelectedBracketLibrary(int library) override;
    void SetSelectedBracketTorque(int torque) override;
    void SetSelectedBracketNumber(int number) override;
    void SetSelectedMotionAngulation(float degrees) override;
    void SetSelectedMotionType(int type) override;
    bool SetSelectedMotionSet(int library, History::HistorySet* set) override;

    // Dragging a fixed attachment over its tooth: the press grabs a handle of its attachment gizmo
    // and records the object for undo, the moves turn its placement record, the release re-places it
    // when the placement moved. The placement records are the owner's: it hands them out by code.
    using AttachmentPlacementLookup = std::function<Brackets::ToothBracket*(int code)>;
    void SetAttachmentPlacementLookup(AttachmentPlacementLookup lookup) { m_attachmentPlacements = std::move(lookup); }
    void AttachmentDragStart(const Math::Matrix& view, const Math::Point& screenPoint) override;
    void AttachmentDrag(const Math::Matrix& view, const Math::Point& from, const Math::Point& to) override;
    void AttachmentDragFinished() override;

    void RemoveCurrentContour() override;
    void HoldContourPoint(int tooth, int index) override;
    int GetHeldContourPoint() const override { return m_heldContourPoint; }
    void ApplyAddContourPoint() override { ApplyContourPointEdit(true); }
    void ApplyRemoveContourPoint() override { ApplyContourPointEdit(false); }

private:
    // With add, the new point keeps the view the press was made through (none when zero).
    void ApplyContourPointEdit(bool add, const Math::VectorD& view = {});
    // A press or hover on a drawn contour point of a shown jaw, while the contours are checked;
    // with grab the add- and remove-point tools edit at it, any other tool starts its drag.
    bool CheckMoveContourPoint(float x, float y, const Math::Matrix& view, bool grab);
    // One move of a contour point's drag: the first only selects its tooth.
    bool MoveContourPoint(float x, float y, const Math::Matrix& view, unsigned firstType, unsigned lastType);
    // The point-drag kind of a contour point.
    static constexpr int kContourPointDrag = 7;
    int m_activeContourTooth = kNoTooth;
    int m_heldContourPoint = -1;
    bool m_contourSelecting = false;
    // The last pick that met an object: where, and the view it was made through.
    struct LastPick {
        Math::GeometryObjectPoint point;
        float x = 0.0f, y = 0.0f;
        Math::Matrix view;
        bool made = false;
    } m_lastPick;
    // The selected object when it is an attachment with its tooth.
    bool GetDraggedAttachment(GeometryObject*& attachment, GeometryObject*& tooth) const;
    Brackets::ToothBracket* GetAttachmentPlacement(const GeometryObject* attachment) const;
    void PlaceAttachmentByPlacement(GeometryObject& attachment, const Brackets::ToothBracket& placement);
    AttachmentPlacementLookup m_attachmentPlacements;
    void SetXRayAdjustment(int& field, int value);
    // The points whose displacement measures a tooth's movement: its measurement points, else the
    // corners of its own box.
    std::vector<Math::Point> GetToothMovementPoints(const GeometryObject& tooth) const;
    // The parameter block and the stage change in one step; the per-stage caches are emptied.
    void ChangeStage(History::HistorySet* set, const std::function<void(History::HistorySet*)>& change);
    // The objects with the selected code (while an object is selected), then the groups with the
    // selected group id.
    std::vector<Moveable*> GetSelectedHandleItems() const;
    int HoverHandleOf(const Math::Matrix& view, Moveable* item, float x, float y);
    // The implant handle test, after the objects with their running depth: grabs the
    // selected implant when it is nearer than every hit so far; a nearer other implant cancels.
    bool CheckImplantHandle(float x, float y, const Math::Matrix& view, float& depth);
    void MoveImplantHandle(const Math::Matrix& view, const Math::Point& from, const Math::Point& to, bool firstMove);
    void FinishImplantHandle();
    // A set-up tooth released: the drag marks of the tooth, or of its outermost group, go back to zero.
    void FinishSetupToothHandle();
    // The selected implant when the implant drag steps may act on it.
    Moveable* GetDraggableSelectedImplant() const;
    // A drag step on the selected implant. The first grabs the handle under the point (pickMode as
    // Moveable::PickAxis) and records step's changes as one undo step; a later one needs a held
    // handle and gives step no set.
    using ImplantStep = std::function<void(Moveable&, const Math::Matrix&, History::HistorySet*)>;
    bool StartSelectedImplantStep(
        const Math::Matrix& view, const Math::Point& screenPoint, int pickMode, const ImplantStep& step);
    bool ContinueSelectedImplantStep(const Math::Matrix& view, const ImplantStep& step);
    void NotifyImplantStepped();

public:
    // ---- Tooth contours, retained objects, before-set-up lengths (GeometryToothContours.cpp)

    ToothContourMap& GetToothContourMap(ToothContourSet set = CurrentToothContours) override;
    const ToothContourMap& GetToothContourMap(ToothContourSet set = CurrentToothContours) const override;
    Contours::ToothContour* GetToothContourOfIndex(int toothIndex) const override;
    void AdoptRetainedObject(GeometryObject* object) override;
    std::array<float, 8>& GetBeforeSetupLengths() override
    {
        return m_beforeSetupLengths;
    }
    const std::array<float, 8>& GetBeforeSetupLengths() const override
    {
        return m_beforeSetupLengths;
    }

    // What the tooth contours ask of their scene (GeometryContourScene.cpp).
    History::HistoryUpdateCounter* GetContourUpdateCounter() override { return this; }
    bool GetContourMesh(int typeCode, Contours::ContourMesh& mesh, bool withConcavity) override;
    ToothContourMap& GetCurrentToothContours() override { return m_toothContourMaps[CurrentToothContours]; }
    void RestoreUncutContourObjects(History::HistorySet* set) override;
    int GetSelectedContourTooth() const override;
    void SelectRememberedContourTooth(History::HistorySet* set) override;
    int GetConeSize() const override;
    bool GetToothAxis(int toothIndex, Math::Point axis[2]) const override;
    bool GetToothReferencePoints(int toothIndex, Math::GeometryObjectPoint points[4]) const override;
    bool GetToothAxisGuide(int toothIndex, Math::Point& a, Math::Point& b) const override;
    // A tooth without a bracket record gets one numbered after the tooth.
    bool SetToothAxisFromContour(int toothIndex, const Math::Point& centroid, const Math::Vector& inward, int typeCode,
        History::HistorySet* set) override;
    void ResetPickTool() override;

private:
    ToothContourMap m_toothContourMaps[3];

public:
    // ---- Measurements, guide lines, symmetry points and PAR scores; the laboratory records in the
    // scene; arch and arch-curve handles; their paint passes; model replacement
    // (GeometryMeasurementLists.cpp, GeometryLabRecords.cpp, GeometryArchHandles.cpp,
    // GeometryPaintMeasurements.cpp, GeometryReplaceModel.cpp)

    using MeasurementList = SceneMeasuring::MeasurementList;
    // By tooth-measurement id (GeometryParameters::eTOOTH_MEASUREMENT and the ids past it).
    using ToothMeasurementMap = SceneMeasuring::ToothMeasurementMap;
    using GuideLineList = SceneMeasuring::GuideLineList;
    MeasurementList& GetMeasurements() override { return m_measurements; }
    const MeasurementList& GetMeasurements() const override
    {
        return m_measurements;
    }
    History::HistoryUpdateCounter& GetHistoryUpdateCounter() override
    {
        return *this;
    }
    Measurements::Measurement* GetToothMeasurement(unsigned id) override;
    const Measurements::Measurement* FindToothMeasurement(unsigned id) const override;
    float GetMeasurementValue(const Measurements::Measurement& measurement) const override;
    bool GetMeasurementPointPosition(
        const Measurements::Measurement& measurement, int index, Math::Point& out) const override;
    ToothMeasurementMap& GetToothMeasurements() override
    {
        return m_toothMeasurements;
    }
    const ToothMeasurementMap& GetToothMeasurements() const override
    {
        return m_toothMeasurements;
    }
    GuideLineList& GetGuideLines() override
    {
        return m_guideLines;
    }
    const GuideLineList& GetGuideLines() const override
    {
        return m_guideLines;
    }
    Measurements::GuideLine* GetGuideLine(int index) const override;
    Measurements::Symetry& GetSymetry() override;
    Measurements::MacroPrograms& GetMacroPrograms() override;
    const Measurements::MacroPrograms* FindMacroPrograms() const override
    {
        return m_macroPrograms.get();
    }
    Measurements::PARIndexAnalyse* GetPARIndexAnalyse() const override;
    void ClearMeasurementRecords() override;
    // ArchScene: the distance of the two points of the tooth's width measurement, when both are
    // defined and the measurement is not skipped.
    bool GetToothWidth(int toothId, float& width) const override;
    bool GetToothMeasurementValue(int toothId, float& value) const override;
    bool GetToothMark(int toothId, Math::Point& mark, int& typeCode) const override;
    // BracketScene: the collision switch of the parameters, and the collisions of a tooth by index.
    bool ChecksToothCollisions() const override;
    void CalculateToothIndexCollisions(int toothIndex) override;
    // ArchScene for the arch curves (GeometryTemporaryLayout.cpp): a width point in the tooth's own
    // coordinates; the bracketed teeth laid out on both curves in the "Temporary layout" stage, not
    // an undo step; objects and collisions by type code; a tooth's spaces on its jaw's curve, after
    // which the temporary layout follows.
    bool GetToothWidthPoint(int toothId, int index, Math::Point& point) const override;
    void ApplyTemporaryLayout() override;
    bool HasObjectOfType(int typeCode) const override;
    bool IsCollisionBetweenTypes(int typeA, int typeB) override;
    void SetToothArchValue(int toothType, int target, int kind, float value, History::HistorySet* set) override;
    Math::Matrix CalculateToothMatrixOnArch(const ToothLayoutRequest& request) const override;

    void AddLabModelRecords(const LabModel& model) override;

    void ReplaceModelObjects(Geometry* source) override;

    bool SaveCompressedZELKData(std::ostream& out, int progressBase, Utils::Progress* progress) const override;
    bool SaveZELKToothMeasurements(std::ostream& out, std::uint32_t chunkId, int first, int end,
        int progressBase, int progressStep, Utils::Progress* progress) const override;

    void PaintMeasurements() override;
    void PaintAnalysis() override;
    void PaintArches() override;
    void PaintArchCurves() override;
    void SetShowArchesGlobal(bool show) override
    {
        m_archesShownGlobally = show;
    }
    bool IsShowArchesGlobal() const override
    {
        return m_archesShownGlobally;
    }
    bool GetArchWidthLine(int line) const override
    {
        return m_archWidthSwitches[std::size_t(line)];
    }
    void SetArchWidthLine(int line, bool on) override
    {
        m_archWidthSwitches[std::size_t(line)] = on;
    }

private:
    // The handles of the arch curves and of the arches, upper and lower.
    bool CheckArchCurveHandles(float x, float y, const Math::Matrix& r, const Math::Matrix& view, bool testOnly);
    bool CheckArchHandles(float x, float y, const Math::Matrix& r, const Math::Matrix& view, bool testOnly);
    void MoveArchHandle(
        const Math::Matrix& view, const Math::Point& from, const Math::Point& to, const Math::Vector& delta, bool firstMove);
    void MoveArchCurveHandle(const Math::Vector& delta, bool firstMove);
    // Releasing an arch handle refreshes the occlusion once, not on every move.
    void FinishArchHandleDrag();
    // The arch of the jaw (0 upper, 1 lower) placed from its four positioning points, once all four
    // are picked.
    void PositionArchFromPoints(int jaw);
    // Through the upper jaw: its indirect matrix; through the lower jaw: its indirect and model matrix.
    Math::Matrix GetJawPaintMatrix(bool lower) const;
    // The read contours join the current ones; a tooth that has one keeps it.
    void AddLabToothContours(const LabModel& model);
    MeasurementList m_measurements;
    ToothMeasurementMap m_toothMeasurements;
    GuideLineList m_guideLines;
    std::shared_ptr<Measurements::Symetry> m_symetry;
    std::shared_ptr<Measurements::MacroPrograms> m_macroPrograms;

    // ---- Bracket seating and settings undo (GeometryBracketSeating.cpp) -------------------------
public:
    Brackets::BracketSettings* FindApplianceSettings(int toothIndex, bool motion) const override;
    void OnApplianceSettingsRestored(int toothIndex, bool motion, bool recalculate) override;

    // ---- The tabs' tools and marks the study sets on its models (GeometryStudySwitches.cpp) -----
public:
    bool IsToolOn(SceneTool tool) const override { return m_toolsOn.Has(tool); }
    void StartTools(SceneTools tools) override { SwitchTools({}, tools); }
    void EndTools(SceneTools tools) override { SwitchTools(tools, {}); }
    void SwitchTools(SceneTools ended, SceneTools started) override;
    void SetPendingRefresh() { m_pendingRefresh = true; }
    bool IsRefreshPending() const override { return m_pendingRefresh; }
    void SetShowBracketsInArches(bool show) override
    {
        m_showBracketsInArches = show;
    }
    bool IsShowBracketsInArches() const override { return m_showBracketsInArches; }
    void SetShowBracketsWhileMeasuring(bool show) override
    {
        m_showBracketsWhileMeasuring = show;
    }
    bool IsShowBracketsWhileMeasuring() const override
    {
        return m_showBracketsWhileMeasuring;
    }
    void SetComparisonModel() override { m_comparisonModel = true; }
    bool IsComparisonModel() const override { return m_comparisonModel; }
    void SortGeometryObjectsByType() override;

private:
    // The sets the tabs have started, and the union of their tools.
    std::vector<SceneTools> m_startedTools;
    SceneTools m_toolsOn;
    bool m_pendingRefresh = false;
    bool m_showBracketsInArches = false;
    bool m_showBracketsWhileMeasuring = false;
    bool m_comparisonModel = false;

    // ---- Treatment operations: set-up stages, tooth distances, previews, superimposition ----
public:
    SceneTreatmentState& GetTreatmentState() const override
    {
        return *m_treatmentState;
    }
    // The registration of the picked superimposition point pairs (SuperimposeByPoints.cpp).
    Math::Matrix GetSuperimpositionMatrix() const override;
    // The placement of the jaw's arch: its translation, then its turns about x, y and z.
    Math::Matrix GetArchPlacementMatrix(bool lower) const override;
    void PutOnWire(bool checkCollisions, bool resetPosition, History::HistorySet* set) override;
    void StartWireStep(History::HistorySet& set, bool onWires, bool firstCheckDue) override;
    void FinishWireStep(bool onWires) override;

private:
    std::unique_ptr<SceneTreatmentState> m_treatmentState;

    // ---- The scene's appliance lists as the study file walks them (GeometryStudyRecords.cpp) ----
public:
    std::vector<int> GetToothBracketIndices() const override;
    std::vector<int> GetToothMotionIndices() const override;

    // ---- Refining the picked tooth's bracket, tooth movement grades (GeometryBracketRefine.cpp,
    // GeometryToothMovements.cpp)
public:
    void SetSelectedBracketParam2(float value) override;
    void SetSelectedBracketParam3(float value) override;
    void SetSelectedBracketOffset1(float value) override;
    void SetSelectedBracketOffset2(float value) override;
    void SetSelectedBracketOffset3(float value) override;
    int GetAPMovement(const GeometryObject* tooth, QString& text) const override;
    int GetExtrusionIntrusion(const GeometryObject* tooth, QString& text, bool atSetupStep) const override;
    int GetRootMovement(const GeometryObject* tooth, QString& text) const override;
    int GetRotationMovement(const GeometryObject* tooth, QString& text) const override;
    void PaintImplants(float alpha) override;

private:
    // The picked tooth's bracket and the mesh it sits on (the jaw's when the tooth is missing).
    Brackets::ToothBracket* GetSelectedBracketAndSurface(Brackets::ToothSurface& surface) const;

    // ---- The current analysis, tooth-measurement and symmetry picking, the jaw-motion recording,
    // display state outside the undoable block (GeometryAnalysisPicks.cpp, GeometryDisplayState.cpp)
public:
    void SetCurrentAnalyse(unsigned index) override;
    void StartToothMeasurement(unsigned id, History::HistorySet* set) override;
    void StartSymmetryPoints(History::HistorySet* set) override;
    // MeasurementScene: world positions and visibility of picked points, lines out to the scene's box.
    bool GetGeometryObjectPointWorldPosition(const Math::GeometryObjectPoint& point, Math::Point& out) const override;
    bool IsGeometryObjectPointVisible(const Math::GeometryObjectPoint& point) const override;
    void ExtendLineToBoundingBox(Math::Point& a, Math::Point& b) const override;
    void SetJawMotionData(std::shared_ptr<Zebris::JawMotionData> data) override;
    bool LoadArticulatorFile(const std::wstring& path, Utils::Progress* progress) override;
    const std::shared_ptr<Zebris::JawMotionData>& GetJawMotionData() const override;
    SceneDisplayState& GetDisplayState() const override;
    // Whether the superimposition compares two studies rather than a model with volume data; a
    // comparison scene always does.
    bool IsSuperimpositionCompare() const { return m_superimpositionMode || m_comparisonModel; }
    // The implants, 3D objects or vectors editing or contour editing is on: the views'
    // mouse edits the selected item.
    bool IsObjectEditingOn() const
    {
        return m_manipulatorSwitches[0] || m_manipulatorSwitches[1] || m_manipulatorSwitches[3]
            || IsToolOn(SceneTool::ContourEditing);
    }

private:
    mutable std::unique_ptr<SceneDisplayState, void (*)(SceneDisplayState*)> m_displayState { nullptr, nullptr };
};

} // namespace Zelk::Geometry
