// What a tab turns on or off on every model of the study at once. Each scene setter notifies its own
// observers (among them this study) when its value changes.
#include "zelk/studies/Study.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/history/Gesture.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/StudyTabTools.h"

#include <vector>

namespace Zelk::Studies {

namespace {

template <class Op>
void ForEachModel(const std::vector<std::shared_ptr<Geometry::Geometry>>& models, Op op)
{
    for (const auto& model : models)
        if (model)
            op(*model);
}

// Brackets and motion work on whole teeth: cuts are undone and their sections forgotten, without undo.
void RestoreUncut(Geometry::Geometry& model)
{
    const History::GestureScope unrecorded(History::kUnrecorded);
    MeasuringOf(model).RestoreUncutObjects(nullptr);
    MeasuringOf(model).ClearCuttingPlanes(nullptr);
}

// From no current point on: the first point the user still has to place (computed points are
// placed by their definitions); the point count when every one is placed.
int FirstPointToPlace(const Cephalometry::Cephalometry& tracing)
{
    const auto& points = tracing.GetPoints();
    int index = 0;
    for (; index < static_cast<int>(points.size()); ++index) {
        const Cephalometry::CephalometryPoint& point = points[std::size_t(index)];
        if (point.function <= 0 && !point.placed)
            break;
    }
    return index;
}

} // namespace

void TabTools::Switch(Geometry::Geometry& scene, Geometry::SceneTools tools, bool shown)
{
    if (shown)
        DisplayOf(scene).StartTools(tools);
    else
        DisplayOf(scene).EndTools(tools);
}

void Study::InvalidateCurrentModel()
{
    if (Geometry::Geometry* model = GetCurrentGeometry())
        DisplayOf(*model).InvalidateObjects(true);
}

void Study::SetBracketsTabActive(bool on)
{
    ForEachModel(m_models, [on](Geometry::Geometry& model) {
        TabTools::Switch(model, TabTools::kBrackets, on);
        RestoreUncut(model);
    });
    GeometryChanged();
}

void Study::SetMotionTabActive(bool on)
{
    ForEachModel(m_models, [on](Geometry::Geometry& model) {
        TabTools::Switch(model, TabTools::kMotion, on);
        RestoreUncut(model);
    });
    GeometryChanged();
}

void Study::SetAnalysisTabActive(bool on)
{
    ForEachModel(
        m_models, [on](Geometry::Geometry& model) { TabTools::Switch(model, TabTools::kAnalysis, on); });
}

void Study::SetArchesTabActive(bool on)
{
    const bool brackets = on && ApplicationSettings::ApplicationSettings::Instance().GetShowBracketsInArchTab();
    ForEachModel(m_models, [on, brackets](Geometry::Geometry& model) {
        TabTools::Switch(model, TabTools::kArches, on);
        ArchesOf(model).SetShowBracketsInArches(brackets);
    });
}

void Study::SetCephalometryTabActive(bool on)
{
    const std::vector<Images::InternalImage*> pictures = GetStudyPictures();
    ForEachModel(m_models, [on, &pictures](Geometry::Geometry& model) {
        // The tracing of the picture the model shows as its X-ray.
        const int index = ParametersOf(model).GetParameters().xrayIndex;
        Cephalometry::Cephalometry* tracing = index >= 0 && std::size_t(index) < pictures.size()
            ? pictures[std::size_t(index)]->GetCephalometry()
            : nullptr;
        if (tracing && on) {
            DisplayOf(model).SetJawsVisibilityFlags(false, false);
            tracing->SetCurrentPointIndex(FirstPointToPlace(*tracing));
        } else {
            DisplayOf(model).SetJawsVisibilityFlags(true, true);
        }
        CephalometryOf(model).SetCephalometryMode(on, false, nullptr);
    });
}

void Study::SetImplantsTabActive(bool)
{
    // Once the tab has been in play what it made available stays so after it is left: any switch,
    // to shown or hidden, starts its tools for good.
    ForEachModel(
        m_models, [](Geometry::Geometry& model) { DisplayOf(model).StartTools(TabTools::kImplants); });
}

void Study::SetMeasurementsTabActive(bool first, bool second)
{
    // The tools of the page the tab shows, the other page's ended in the same change; the first
    // page wins when both are asked for.
    ForEachModel(m_models, [first, second](Geometry::Geometry& model) {
        if (first) {
            DisplayOf(model).SwitchTools(TabTools::kMacroPage, TabTools::kMeasurementsPage);
        } else if (second) {
            DisplayOf(model).SwitchTools(TabTools::kMeasurementsPage, TabTools::kMacroPage);
        } else {
            DisplayOf(model).EndTools(TabTools::kMeasurementsPage);
            DisplayOf(model).EndTools(TabTools::kMacroPage);
        }
    });
}

void Study::SetNotesTabActive(bool on)
{
    ForEachModel(m_models, [on](Geometry::Geometry& model) {
        const bool changed = DisplayOf(model).IsToolOn(Geometry::SceneTool::NoteRegions) != on;
        TabTools::Switch(model, TabTools::kNotes, on);
        if (changed)
            DisplayOf(model).InvalidateObjects(true);
    });
}

void Study::SetArticulatorTabActive(bool on)
{
    ForEachModel(
        m_models, [on](Geometry::Geometry& model) { TabTools::Switch(model, TabTools::kArticulator, on); });
}

} // namespace Zelk::Studies
