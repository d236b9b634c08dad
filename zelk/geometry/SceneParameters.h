#pragma once

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneForward.h"

#include <type_traits>

namespace Zelk::Geometry {

// The scene's parameter block: read whole, written through one setter per field of the table in
// GeometryParameterFields.h, each applying the field's rule, and the set-up step state beside it.
class SceneParameters {
public:
    // Every write goes through a named operation of the scene or a setter of the field table.
    virtual const GeometryParameters& GetParameters() const = 0;
    virtual const SetupStepState& GetSetupStepState() const = 0;

    // The set-up step state the user chose: when it differs, an undo step (or a record into set)
    // and the notifications of a changed pose. True when it changed.
    virtual bool SetSetupStepState(const SetupStepState& state, History::HistorySet* set = nullptr) = 0;
    // The same state for a computation at another step that puts the user's back afterwards: no
    // undo record and no notification.
    virtual void StoreSetupStepState(const SetupStepState& state) = 0;
    virtual void SetSetupTranslationStep(int step) = 0;

    // Records a complete copy of the parameter block before a change: into set, or as an undo step
    // of its own when set is null (GeometryHistory.cpp).
    virtual void AddParametersToHistory(History::HistorySet* set) = 0;

    // Undo and redo trade the recorded copy for the live block.
    virtual void ExchangeParameters(GeometryParameters& other) = 0;

    // The scene's side of ParameterChange (ParameterChange.h), which is how callers use them; rule is
    // the change's own (ParameterChange's third argument).
    virtual void BeginParameterChange(History::HistorySet* set, unsigned rule = 0) = 0;
    virtual void EndParameterChange() = 0;
    virtual History::HistorySet* GetParameterChangeSet() = 0;

    // Their state lives in a record of its own (SceneTreatmentState.h), so that it grows without
    // touching this header.
    virtual SceneTreatmentState& GetTreatmentState() const = 0;

    // One setter per field of the table, named there, applying the field's rule and nothing else:
    // the field changes only when the value differs, an undoable one recording the block first into
    // set (an undo step of its own when null), then the field's notifications follow. Inside a
    // ParameterChange the change records and notifies instead (set is not read): the way to batch
    // several fields, or to store them for an operation that records and notifies its whole change
    // itself (ParameterChange with kStoreOnly). True when the field changed.
#define ZELK_PARAMETER_SETTER(Type, name, setter, rule, ...)                                                 \
    virtual bool setter(decltype(GeometryParameters::name) value, History::HistorySet* set = nullptr) = 0;
#define ZELK_PARAMETER_ELEMENT_SETTER(Type, name, setter, rule, ...)                                         \
    virtual bool setter(int index, std::remove_extent_t<decltype(GeometryParameters::name)> value,           \
        History::HistorySet* set = nullptr)                                                                  \
        = 0;
#define ZELK_PARAMETER_NO_SETTER(...)
    ZELK_GEOMETRY_PARAMETERS(ZELK_PARAMETER_SETTER, ZELK_PARAMETER_ELEMENT_SETTER, ZELK_PARAMETER_NO_SETTER)
#undef ZELK_PARAMETER_NO_SETTER
#undef ZELK_PARAMETER_ELEMENT_SETTER
#undef ZELK_PARAMETER_SETTER

    // The scene's list of objects and groups changed: marked for the objects tab, whose next refresh
    // rebuilds its lists, and the tabs and the views refresh. Nothing is recorded.
    virtual void MarkObjectListChanged() = 0;
    // Whether the list changed since the last call, and the mark cleared; sends nothing, so that the
    // objects tab may ask from its refresh.
    virtual bool TakeObjectListChanged() = 0;

    virtual void SetSetupRotationStep(int step) = 0;
    virtual bool IsEditingEnabled() const = 0;
    virtual int GetCurrentSegmentationTooth() const = 0;

    // Job kinds of DoThreadJob, handed to SetJobKind.
    enum JobKind {
        JobWafer = 0,
        JobCutObjects = 1,
        JobBestOcclusion = 2,
        JobOcclusion = 3,
        JobCollisions = 4,
        JobTeethOnWire = 5
    };

    virtual bool GetJobResult() const = 0;
    virtual void SetJobKind(int kind) = 0;
    // The set-up's gap labels measured anew, or dropped until the next measurement; no undo.
    virtual void UpdateToothDistances() = 0;
    // The set-up's distance tables (SetupDistances.h). A measurement stores its rows as it leaves them,
    // the aligner stages' (initial) or the set-up layouts' (final): no undo record and no
    // notification, the one who asked for it records and refreshes.
    virtual void StoreAlignerDistanceRows(std::vector<ToothDistances> rows) = 0;
    virtual void StoreSetupDistanceRows(std::vector<ToothDistances> rows) = 0;
    // The set-up-distance rows dropped before they are measured again; the block recorded first (into
    // set, or as an undo step of its own when null), or by the open ParameterChange.
    virtual void ClearSetupDistanceRows(History::HistorySet* set) = 0;
    // The rows follow the set-up's layouts: a layout copied under the id copy takes its source's
    // row, a removed one loses its row, two swapped ones swap their rows' values. The block is
    // recorded into set first, with the layouts' own change; the caller refreshes.
    virtual void CopySetupDistanceRow(std::uint32_t source, std::uint32_t copy, History::HistorySet& set) = 0;
    virtual void RemoveSetupDistanceRow(std::uint32_t layout, History::HistorySet& set) = 0;
    virtual void SwapSetupDistanceRows(std::uint32_t a, std::uint32_t b, History::HistorySet& set) = 0;

    virtual void SetSetupSliderStep(int step) = 0;
    // The teeth-segmentation tab's set-up picture control and the picture's angle, which tilts the
    // front and oblique views while it is on.
    virtual bool GetSetupPictureControl() const = 0;
    virtual float GetSetupPictureTilt() const = 0;

protected:
    ~SceneParameters() = default;

private:
    // What a file stored: the whole block at once, no undo, no notification (ParametersFill.h).
    friend class ParametersFill;
    virtual void RestoreParameters(GeometryParameters parameters) = 0;
};

// The scene as this part; code that includes Geometry.h calls the members on the scene itself.
SceneParameters& ParametersOf(Geometry& scene);
const SceneParameters& ParametersOf(const Geometry& scene);

} // namespace Zelk::Geometry
