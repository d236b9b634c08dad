/*
 * Builds one table of pick tool handlers, indexed by the numeric value of PickTool, and looks
 * handlers up in it. The constructor fills the table through Add on the first call to Shared, and
 * callers then get only const access. Find falls back to m_none for values that have no entry, so
 * it always returns a usable handler.
 */
#include "zelk/geometry/picktools/PickToolRegistry.h"

#include "zelk/geometry/picktools/BrushSelectionPickTool.h"
#include "zelk/geometry/picktools/CondylePickTool.h"
#include "zelk/geometry/picktools/ContourPickTool.h"
#include "zelk/geometry/picktools/CoordinateSystemPickTool.h"
#include "zelk/geometry/picktools/CustomPlanePickTool.h"
#include "zelk/geometry/picktools/CuttingPolygonPickTool.h"
#include "zelk/geometry/picktools/DrillGuidePickTool.h"
#include "zelk/geometry/picktools/GuideLinePickTool.h"
#include "zelk/geometry/picktools/IntraoralPointsPickTool.h"
#include "zelk/geometry/picktools/MacroPointPickTool.h"
#include "zelk/geometry/picktools/NervePointsPickTool.h"
#include "zelk/geometry/picktools/NoteRegionPickTool.h"
#include "zelk/geometry/picktools/OcclusionPickTool.h"
#include "zelk/geometry/picktools/OverMeasurementPickTool.h"
#include "zelk/geometry/picktools/PickToolHandler.h"
#include "zelk/geometry/picktools/PointMeasurementPickTools.h"
#include "zelk/geometry/picktools/PointToPlanePickTool.h"
#include "zelk/geometry/picktools/ReferencePointPickTool.h"
#include "zelk/geometry/picktools/SplitObjectPickTool.h"
#include "zelk/geometry/picktools/SymmetryPickTool.h"
#include "zelk/geometry/picktools/ToothMeasurementPickTool.h"
#include "zelk/geometry/picktools/TracingPickTools.h"

#include <cstddef>

namespace Zelk::Geometry {

// m_none is a plain PickToolHandler with only the defaults. It stays outside the table, so a gap
// in the table can be told from an entry.
PickToolRegistry::PickToolRegistry() : m_none(std::make_unique<PickToolHandler>())
{
    // PickTool::None has an entry of its own, so with no tool chosen Find returns the landmark
    // handler and not m_none.
    Add(PickTool::None, std::make_unique<TracingLandmarkPickTool>());
    Add(PickTool::CephalometricStepPoint, std::make_unique<TracingLandmarkPickTool>());
    Add(PickTool::CuttingPolygon, std::make_unique<CuttingPolygonPickTool>());
    Add(PickTool::CoordinateSystemPoints, std::make_unique<CoordinateSystemPickTool>());
    Add(PickTool::RightCondylePoint, std::make_unique<CondylePickTool>(true));
    Add(PickTool::LeftCondylePoint, std::make_unique<CondylePickTool>(false));
    Add(PickTool::SplitObject, std::make_unique<SplitObjectPickTool>());
    Add(PickTool::PointToPointMeasurement, std::make_unique<PointToPointPickTool>());
    // One class serves two tools here, told apart by the constructor's flag: false for the
    // segment, true for its area.
    Add(PickTool::SegmentMeasurement, std::make_unique<SegmentPickTool>(false));
    Add(PickTool::SegmentAreaMeasurement, std::make_unique<SegmentPickTool>(true));
    Add(PickTool::AngleMeasurement, std::make_unique<AnglePickTool>());
    Add(PickTool::PointToPlaneMeasurement, std::make_unique<PointToPlanePickTool>());
    Add(PickTool::SagittalPlane, std::make_unique<CustomPlanePickTool>(CustomPlanePickTool::Sagittal));
    Add(PickTool::FrontalPlane, std::make_unique<CustomPlanePickTool>(CustomPlanePickTool::Frontal));
    Add(PickTool::HorizontalPlane, std::make_unique<CustomPlanePickTool>(CustomPlanePickTool::Horizontal));
    Add(PickTool::ToothMeasurement, std::make_unique<ToothMeasurementPickTool>());
    Add(PickTool::SymmetryPoints, std::make_unique<SymmetryPickTool>());
    Add(PickTool::Overbite, std::make_unique<OverMeasurementPickTool>(true));
    Add(PickTool::Overjet, std::make_unique<OverMeasurementPickTool>(false));
    // Three contour tools share one class and differ in the mode given here. Each has its own
    // instance, and the order of the Add calls does not affect lookup.
    Add(PickTool::AddContourPoint, std::make_unique<ContourPickTool>(ContourPickTool::AddContourPoint));
    Add(PickTool::ConsultationNoteRegion, std::make_unique<NoteRegionPickTool>());
    Add(PickTool::GuideLine, std::make_unique<GuideLinePickTool>());
    Add(PickTool::ToothContour, std::make_unique<ContourPickTool>(ContourPickTool::TraceContour));
    Add(PickTool::RemoveContourPoint, std::make_unique<ContourPickTool>(ContourPickTool::RemoveContourPoint));
    Add(PickTool::MacroMeasurementPoint, std::make_unique<MacroPointPickTool>());
    Add(PickTool::ReferencePoint, std::make_unique<ReferencePointPickTool>());
    Add(PickTool::DrillGuideRegionPoints, std::make_unique<DrillGuidePickTool>());
    Add(PickTool::NerveObjectPoints, std::make_unique<NervePointsPickTool>());
    Add(PickTool::IntraoralSetPoints, std::make_unique<IntraoralPointsPickTool>());
    Add(PickTool::BrushSelection, std::make_unique<BrushSelectionPickTool>());
    Add(PickTool::CephalometryHelpLine, std::make_unique<HelpLinePickTool>());
    Add(PickTool::DrawSoftTissue, std::make_unique<DrawSoftTissuePickTool>());
    Add(PickTool::EraseSoftTissue, std::make_unique<EraseSoftTissuePickTool>());
    Add(PickTool::CephalometricPointPosition, std::make_unique<TracingToothPointPickTool>());
    Add(PickTool::OcclusionMeasurement, std::make_unique<OcclusionPickTool>());
}

// Defined here because destroying the unique_ptr members needs the complete PickToolHandler type,
// which the header only declares.
PickToolRegistry::~PickToolRegistry() = default;

const PickToolRegistry& PickToolRegistry::Shared()
{
    // A function-local static is built once, on first use, even when several threads call at the
    // same time.
    static const PickToolRegistry registry;
    return registry;
}

const PickToolHandler& PickToolRegistry::Find(PickTool tool) const
{
    // Any int may arrive through a stored study: values outside the list take nothing.
    const auto index = static_cast<std::size_t>(static_cast<int>(tool));
    // A value of -1 fails the sign test, one equal to the table's size fails the range test, and a
    // gap inside the table holds null. All three end at m_none.
    if (static_cast<int>(tool) >= 0 && index < m_handlers.size() && m_handlers[index])
        return *m_handlers[index];
    return *m_none;
}

// Takes ownership of the handler. The tool's value must not be negative, as the cast would turn it
// into a huge index.
void PickToolRegistry::Add(PickTool tool, std::unique_ptr<PickToolHandler> handler)
{
    const auto index = static_cast<std::size_t>(static_cast<int>(tool));
    // Grows the table just far enough: adding value 5 to a table of 3 makes it 6 long, with 3 and
    // 4 null until they are added.
    if (index >= m_handlers.size())
        m_handlers.resize(index + 1);
    // Adding the same value again would destroy the earlier handler, so each tool is registered
    // once.
    m_handlers[index] = std::move(handler);
}

} // namespace Zelk::Geometry
