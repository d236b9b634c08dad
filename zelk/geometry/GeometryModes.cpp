/*
 * Switches the scene's pick tool and keeps the picked points in step with it. The methods that
 * start, toggle or clear a tool go through RestartPickTool, which drops the old points and then
 * lets SwitchPickTool end the running tool, store the new one and start it. Each of them holds a
 * ParameterChange open for its whole body, so the nested steps run inside the outer change. What
 * is special to a tool is asked of its handler in the shared registry. The remaining methods set
 * the cephalometry mode and answer whether picking or editing is possible.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/ParameterChange.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/picktools/PickToolRegistry.h"
#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

#include <memory>

namespace Zelk::Geometry {

void Geometry::ClearToolPoints()
{
    ParameterChange change(*this);
    SetCoordinateSystemPoints({});
    SetCuttingPolygon({});
    SetPlanePoints({});
    // The drill guide's region and dimensions stay for the guide's tab: its tool starts a new
    // region itself.
}

bool Geometry::SwitchPickTool(PickTool tool, History::HistorySet* set)
{
    ParameterChange change(*this, set);
    const PickToolRegistry& tools = PickToolRegistry::Shared();
    // End must run before the new tool is stored, because the running tool is looked up through
    // GetPickTool. Start follows the store, so a handler already sees itself as the current tool.
    // Both run even if the tool stays the same, which restarts it.
    tools.Find(GetPickTool()).End(*this);
    const bool changed = Store<&GeometryParameters::pickTool>(tool, set);
    tools.Find(tool).Start(*this);
    return changed;
}

void Geometry::RestartPickTool(PickTool tool)
{
    ParameterChange change(*this);
    ClearToolPoints();
    SwitchPickTool(tool);
}

void Geometry::SetPickMode(PickTool tool, History::HistorySet* set)
{
    ParameterChange change(*this, set);
    RestartPickTool(tool);
    // Every tool but this one ends the articulator pose; this one leaves the flag as it was.
    if (tool != PickTool::CephalometricPointPosition)
        m_articulatorPoseActive = false;
}

void Geometry::TogglePickTool(PickTool tool)
{
    // What the tool's action does beside the switch is the tool's, with the same undo step.
    ParameterChange change(*this);
    // Choosing the tool that is already on switches to None. Toggled is then still called on the
    // handler of the tool passed in, after the switch, so it can read from the current tool
    // whether it went on or off.
    RestartPickTool(GetPickTool() != tool ? tool : PickTool::None);
    PickToolRegistry::Shared().Find(tool).Toggled(*this, *change.Set());
}

void Geometry::StartContourTool(PickTool tool)
{
    ParameterChange change(*this, nullptr, kWorkingState);
    // The callback is optional. It runs ahead of the restart and writes into the set of this
    // change, so both belong together.
    if (m_uncutRestore)
        m_uncutRestore(*this, change.Set());
    RestartPickTool(tool);
}

void Geometry::StartTool(PickTool tool, bool articulatorPose)
{
    ParameterChange change(*this);
    RestartPickTool(tool);
    m_articulatorPoseActive = articulatorPose;
}

void Geometry::StartCoordinateSystemPoints()
{
    // The pose flag stays as it is for this tool.
    StartTool(PickTool::CoordinateSystemPoints, m_articulatorPoseActive);
}

void Geometry::StartCondylePoints()
{
    StartTool(PickTool::RightCondylePoint, true);
}

void Geometry::StartAdditionalPoints()
{
    StartTool(PickTool::DrillGuideRegionPoints, false);
}

void Geometry::StartIntraoralSetPoints()
{
    StartTool(PickTool::IntraoralSetPoints, false);
}

void Geometry::StartNerveObjectPoints()
{
    // The object the tool works on is recorded with the tool: the change opens before either changes.
    ParameterChange change(*this);
    // Without a selected object the tool gets the explicit no-object type, not the type left over
    // from an earlier selection.
    SetToolObjectType(m_parameters.selectionIsObject ? m_parameters.selectedObjectType
                                                     : GeometryParameters::kNoObjectType);
    StartTool(PickTool::NerveObjectPoints, m_articulatorPoseActive);
}

void Geometry::StartMacroMeasurementPoints(History::HistorySet* set)
{
    if (set) {
        // Into a caller's set the notifications are the caller's.
        ParameterChange stored(*this, set, kStoreOnly);
        RestartPickTool(PickTool::MacroMeasurementPoint);
        return;
    }
    ParameterChange change(*this);
    RestartPickTool(PickTool::MacroMeasurementPoint);
}

void Geometry::ClearPickedPoints()
{
    GeometryParameters& p = m_parameters;
    // With no points and no tool there is nothing to clear, and leaving before the change opens
    // avoids recording anything.
    if (p.coordinateSystemPoints.empty() && p.cuttingPolygon.empty() && p.planePoints.empty()
        && GetPickTool() == PickTool::None)
        return;
    ParameterChange change(*this);
    SetToolObjectType(p.selectedObjectType);
    RestartPickTool(PickTool::None);
}

const PickToolHandler& Geometry::GetPickToolHandler() const
{
    return PickToolRegistry::Shared().Find(GetPickTool());
}

bool Geometry::IsCurrentToolAvailable() const { return GetPickToolHandler().IsAvailable(*this); }

bool Geometry::IsMeasurementPickActive() const
{
    if (IsToolOn(SceneTool::MeasurementEditing) && GetPickToolHandler().IsMeasurementPageTool())
        return true;
    return CanPickNervePoint();
}

bool Geometry::IsEditingAllowed() const
{
    // Three points define the plane, and from the third on editing is closed: two points still
    // allow it.
    return m_parameters.planePoints.size() < 3 && m_editEnabled;
}

} // namespace Zelk::Geometry

namespace Zelk::Geometry {

void Geometry::SetCephalometryMode(bool on, bool updateVisibility, History::HistorySet* set)
{
    m_cephalometryMode = on;
    if (updateVisibility) {
        // A set is created only if the caller brought none. Only that own set is handed to the
        // history manager, which takes it over; a caller's set remains the caller's to add.
        auto own = set ? nullptr : std::make_unique<History::HistorySet>();
        History::HistorySet* target = set ? set : own.get();
        // The X-ray views show no jaws.
        for (int view = 0; view < 6; ++view)
            SetJawsVisibilityOfView(!on, !on, view, target);
        if (own)
            History::HistoryManager::Instance().AddHistorySet(own.release());
    }
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

bool Geometry::IsPickingToolOn() const
{
    // The bracket handles count only while a tooth measurement mode is chosen, and the brush
    // counts although it is a pick tool and not a scene tool.
    return IsToolOn(SceneTool::MeasurementHandles) || IsToolOn(SceneTool::MacroPoints)
        || IsToolOn(SceneTool::ContourEditing) || IsToolOn(SceneTool::NoteRegions)
        || IsToolOn(SceneTool::DrillGuidePicking) || GetPickTool() == PickTool::BrushSelection
        || (IsToolOn(SceneTool::BracketHandles) && m_toothMeasurementMode != 0);
}

} // namespace Zelk::Geometry
