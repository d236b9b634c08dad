#include "zelk/geometry/SceneTabs.h"

namespace Zelk::Geometry {

namespace {

// In the order of SceneTab. The tabs the study switches together with a refresh of its own
// (brackets, arches, motion) send nothing.
constexpr unsigned kRules[] = {
    /* MeasurementsPage */ kTabNotifyTabs,
    /* MacroPage */ kTabNotifyTabs,
    /* Analysis */ kTabNotifyTabs,
    /* Notes */ kTabNotifyTabs,
    /* DrillGuide */ kView,
    /* Contour */ kView | kTabArchCurves,
    /* Brackets */ 0,
    /* Arches */ 0,
    /* Motion */ 0,
    /* Implants */ kView | kTabKept,
    /* Articulator */ kNotifyGeometry | kNotifyComponents | kTabRefresh,
};
constexpr unsigned kTabCount = sizeof(kRules) / sizeof(kRules[0]);
static_assert(static_cast<unsigned>(SceneTab::Articulator) + 1 == kTabCount, "a rule for every tab");

constexpr bool RecordsNothing()
{
    for (unsigned rule : kRules)
        if (rule & (kUndo | kUndoWithin | kNotifyModified))
            return false;
    return true;
}
static_assert(RecordsNothing(), "a tab shown is no edit of the study");

} // namespace

unsigned RuleOfTabs(SceneTabs tabs)
{
    unsigned rule = 0;
    for (unsigned index = 0; index < kTabCount; ++index)
        if (tabs.Has(static_cast<SceneTab>(index)))
            rule |= kRules[index];
    return rule;
}

SceneTabs TabsWithRule(unsigned rule)
{
    SceneTabs tabs;
    for (unsigned index = 0; index < kTabCount; ++index)
        tabs = tabs.With(static_cast<SceneTab>(index), (kRules[index] & rule) == rule);
    return tabs;
}

} // namespace Zelk::Geometry
