#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"
#include "zelk/geometry/GeometrySegmentationSteps.h"
#include "zelk/geometry/HistoryStepScope.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

namespace {

struct StepView {
    int modelState; // -1: unchanged
    bool upper;
    bool lower;
    Math::Vector rotation;
    int firstTooth; // -1: none
    bool startContour;
};
// Each view fits its zoom to the jaw it shows: one zoom for both projections cut the arch off in the
// parallel one (at one zoom the perspective one shows more, how much more by the view's shape).
constexpr float kSegmentationZoom = 0.0f;

const StepView kSteps[7] = {
    { 2, true, false, Math::Vector(180, 180, 0), 0, true },
    { 2, false, true, Math::Vector(0, 180, 0), 16, true },
    { 2, true, false, Math::Vector(180, 180, 0), 0, false },
    { 2, false, true, Math::Vector(0, 180, 0), 16, false },
    { 3, true, false, Math::Vector(180, 180, 0), 0, false },
    { 3, false, true, Math::Vector(0, 180, 0), 16, false },
    { 5, true, true, Math::Vector(90, 180, 0), -1, false },
};

} // namespace

bool Geometry::GetContourStepView(ContourStepView& view) const { return GetContourStepViewOf(m_parameters.contourStep, view); }

bool SceneSegmentation::GetContourStepViewOf(int step, ContourStepView& view)
{
    if (step < 1 || step > 7)
        return false;
    const StepView& entry = kSteps[step - 1];
    view.upper = entry.upper;
    view.lower = entry.lower;
    view.rotation[0] = entry.rotation.x;
    view.rotation[1] = entry.rotation.y;
    view.rotation[2] = entry.rotation.z;
    view.zoom = kSegmentationZoom;
    return true;
}

void Geometry::SetModelState(int state, History::HistorySet* set)
{
    // Into the caller's set, or unrecorded; the caller notifies.
    ParameterChange stored(*this, set, kStoreOnly);
    Store<&GeometryParameters::modelState>(state);
}

void Geometry::SetManualSegmentation(bool manual, History::HistorySet* set)
{
    ParameterChange stored(*this, set, kStoreOnly);
    Store<&GeometryParameters::manualSegmentation>(manual);
}

void Geometry::SetContourStep(unsigned step, History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    History::HistorySet* s = set;
    if (!s) {
        own = std::make_unique<History::HistorySet>();
        s = own.get();
    }
    // The block as it was, for the whole step; notified below.
    AddParametersToHistory(s);
    {
        ParameterChange stored(*this, nullptr, kStoreOnly);
        Store<&GeometryParameters::contourStep>(static_cast<int>(step));
    }
    SetWorkMode(WorkMode::Segmentation);

    if (step >= 1 && step <= 7) {
        const StepView& view = kSteps[step - 1];
        SetModelState(view.modelState, s);
        SetJawsVisibility(view.upper, view.lower, s);
        SetCameraXYZ(Math::Vector(0, 0, 0), view.rotation, kSegmentationZoom, s);
        if (view.firstTooth >= 0)
            SetCurrentContourTooth(static_cast<unsigned>(view.firstTooth), s);
        // The picking steps take the user's clicks at once as points of the tooth shown.
        if (view.startContour) {
            ParameterChange stored(*this, nullptr, kStoreOnly);
            SwitchPickTool(PickTool::ToothContour);
        }
    } else if (step == 8) {
        // The set-up starts from fresh stages; this reset is not undoable.
        m_segmentationEditing = true;
        ClearNamedMatrices();
        InitializeNamedMatrices(nullptr);
    }
    // The walk order of the step entered: a list left from the step before would turn the view to
    // the other jaw.
    GeometrySegmentationSteps::PrepareSegmentationTeethList(*this);
    if (!m_segmentationWalkOrder.empty())
        SetCurrentContourTooth(m_segmentationWalkOrder.front(), s);
    if (set)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    NotifyComponentsChanged();
    NotifyGeometryChanged();
}

void Geometry::SetCurrentContourTooth(unsigned tooth, History::HistorySet* set)
{
    std::unique_ptr<History::HistorySet> own;
    History::HistorySet* s = set;
    if (!s) {
        own = std::make_unique<History::HistorySet>();
        s = own.get();
    }
    // The sections are undone first, so the whole teeth are seen.
    if (m_uncutRestore)
        m_uncutRestore(*this, s);
    // The notifications below are this operation's own.
    ParameterChange change(*this, s, kUndo | kCallerNotifies);
    Store<&GeometryParameters::currentContourTooth>(static_cast<int>(tooth));
    if (m_parameters.modelState > 3) {
        SwitchPickTool(PickTool::None);
        Store<&GeometryParameters::contourTooth>(kNoTooth);
    }
    if (tooth <= 15)
        SetJawsVisibility(true, false, s);
    else if (tooth <= 31)
        SetJawsVisibility(false, true, s);
    // The views name the selected object: an object of the jaw hidden gives way to the jaw shown.
    const bool upper = tooth <= 15;
    if (tooth <= 31 && m_parameters.selectionIsObject && FindObjectOfType(m_parameters.selectedObjectType)
        && GeometryObjectTypes::IsInHiddenJaw(m_parameters.selectedObjectType, upper, !upper)) {
        const int jaw = upper ? GeometryObjectTypes::GetMaxillaType() : GeometryObjectTypes::GetMandibleType();
        const GeometryObject* shown = FindObjectOfType(jaw);
        SetSelectedObjectType(shown && !shown->IsInGroup() ? jaw : kUnselectedId);
    }
    if (!own)
        return;
    History::HistoryManager::Instance().AddHistorySet(own.release());
    NotifyRepaint();
    NotifyComponentsChanged();
}

} // namespace Zelk::Geometry
