#include "zelk/geometry/SceneTools.h"

namespace Zelk::Geometry {

namespace {

// In the order of SceneTool. The handles of the tabs the study switches together with a refresh of
// its own (brackets, arches, motion) send nothing.
constexpr unsigned kRules[] = {
    /* MeasurementEditing */ kToolNotifyTabs,
    /* MeasurementHandles */ kToolNotifyTabs,
    /* GuideLines */ kToolNotifyTabs,
    /* MacroPoints */ kToolNotifyTabs,
    /* AnalysisPicking */ kToolNotifyTabs,
    /* NoteRegions */ kToolNotifyTabs,
    /* DrillGuidePicking */ kView,
    /* ImplantSections */ kView,
    /* ContourEditing */ kView | kToolArchCurves,
    /* BracketHandles */ 0,
    /* ArchHandles */ 0,
    /* MotionHandles */ 0,
    /* ArticulatorControls */ kNotifyGeometry | kNotifyComponents | kToolRefresh,
};
constexpr unsigned kToolCount = sizeof(kRules) / sizeof(kRules[0]);
static_assert(
    static_cast<unsigned>(SceneTool::ArticulatorControls) + 1 == kToolCount, "a rule for every tool");

constexpr bool RecordsNothing()
{
    for (unsigned rule : kRules)
        if (rule & (kUndo | kUndoWithin | kNotifyModified))
            return false;
    return true;
}
static_assert(RecordsNothing(), "a tool started is no edit of the study");

} // namespace

unsigned RuleOfTools(SceneTools tools)
{
    unsigned rule = 0;
    for (unsigned index = 0; index < kToolCount; ++index)
        if (tools.Has(static_cast<SceneTool>(index)))
            rule |= kRules[index];
    return rule;
}

} // namespace Zelk::Geometry
