#pragma once

#include "zelk/geometry/SceneForward.h"
#include "zelk/geometry/SceneTools.h"

namespace Zelk::Studies {

// The tools each tab starts on the scene while it is shown: the study's switches start them on every
// model (StudyTabSwitches.cpp), the contour and drill-guide tabs on the scene they work on. Every
// set is a tab's own: a tab that shows another's tools starts that tab's set.
namespace TabTools {

using Geometry::SceneTool;

inline constexpr Geometry::SceneTools kMeasurementsPage
    = SceneTool::MeasurementEditing | SceneTool::MeasurementHandles | SceneTool::GuideLines;
inline constexpr Geometry::SceneTools kMacroPage = SceneTool::MacroPoints | SceneTool::GuideLines;
// The analysis edits the overjet and overbite among the measurements.
inline constexpr Geometry::SceneTools kAnalysis = SceneTool::AnalysisPicking | SceneTool::MeasurementHandles;
inline constexpr Geometry::SceneTools kNotes = SceneTool::NoteRegions;
inline constexpr Geometry::SceneTools kBrackets = SceneTool::BracketHandles;
inline constexpr Geometry::SceneTools kArches = SceneTool::ArchHandles;
inline constexpr Geometry::SceneTools kMotion = SceneTool::MotionHandles;
inline constexpr Geometry::SceneTools kImplants = SceneTool::ImplantSections;
inline constexpr Geometry::SceneTools kArticulator = SceneTool::ArticulatorControls;
inline constexpr Geometry::SceneTools kContour = SceneTool::ContourEditing;
// The drill guide is planned in the section views as the implants are.
inline constexpr Geometry::SceneTools kDrillGuide = SceneTool::DrillGuidePicking | SceneTool::ImplantSections;

// Starts the tools when the tab is shown, ends them when it is left.
void Switch(Geometry::Geometry& scene, Geometry::SceneTools tools, bool shown);

} // namespace TabTools

} // namespace Zelk::Studies
