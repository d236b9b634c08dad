#pragma once

#include "zelk/geometry/GeometryParameterRule.h"

namespace Zelk::Geometry {

// The tools a tab runs on the scene while it is shown: its picks, handles, drags and drawing. A tab
// starts its tools when it is shown and ends them when it is left; the scene asks only whether a
// tool is on. Several tabs may start the same tool.
enum class SceneTool : unsigned {
    // The measurement page's own tools: its pick tools, custom planes, labels and measurement picks.
    MeasurementEditing,
    // The measurements drawn with their point handles (in the analysis only the incisor relations).
    MeasurementHandles,
    // The guide lines, drawn and dragged.
    GuideLines,
    // The macro program's points, picked, drawn and dragged.
    MacroPoints,
    // The current analysis: its tooth-width and symmetry picks, drawing and drags.
    AnalysisPicking,
    // The region brush and the notes drawn on the objects.
    NoteRegions,
    // The drill-guide plane and outline points, picked, dragged and drawn.
    DrillGuidePicking,
    // The implant planning of the section views.
    ImplantSections,
    // The set-up editing: tooth contours and their points, the set-up colours, curves and axes, and
    // the brackets and arches shown beside them.
    ContourEditing,
    // The brackets drawn, picked and placed with their handles; the move manipulator stays off.
    BracketHandles,
    // The arch curves drawn and placed with their handles; the move manipulator stays off.
    ArchHandles,
    // The tooth motions drawn and placed with their handles.
    MotionHandles,
    // The virtual articulator's controls; nothing in the scene reads it, starting or ending it
    // refreshes the scene.
    ArticulatorControls,
};

// A set of tools, one bit each.
class SceneTools {
public:
    constexpr SceneTools() = default;
    constexpr SceneTools(SceneTool tool)
        : m_bits(Bit(tool))
    {
    }
    constexpr bool Has(SceneTool tool) const { return (m_bits & Bit(tool)) != 0; }
    constexpr SceneTools operator|(SceneTools other) const { return FromBits(m_bits | other.m_bits); }
    constexpr bool operator==(SceneTools other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(SceneTools other) const { return m_bits != other.m_bits; }
    constexpr bool Empty() const { return m_bits == 0; }

private:
    static constexpr unsigned Bit(SceneTool tool) { return 1u << static_cast<unsigned>(tool); }
    static constexpr SceneTools FromBits(unsigned bits)
    {
        SceneTools tools;
        tools.m_bits = bits;
        return tools;
    }
    unsigned m_bits = 0;
};

constexpr SceneTools operator|(SceneTool a, SceneTool b) { return SceneTools(a) | b; }

// What starting or ending a tool does besides switching it: the scene's notifications, named as for
// the parameter block (kView: the tabs and the views refresh), and what only a tool asks for. A tool
// is view state: it is never undone or saved and never marks the study modified.
enum SceneToolRule : unsigned {
    kToolNotifyTabs = 1u << 8,
    // The next drawing refreshes the scene first.
    kToolRefresh = 1u << 9,
    // The arch curves are built if they are drawn now and have no points yet.
    kToolArchCurves = 1u << 10,
};

// The union of the rules of the tools of a set (SceneTools.cpp holds each tool's).
unsigned RuleOfTools(SceneTools tools);

} // namespace Zelk::Geometry
