/*
 * One class serves three contour tools, told apart by m_kind, which the constructor sets. Only the
 * tracing kind passes a picked point on to the tooth contour.
 */
#include "zelk/geometry/picktools/ContourPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"
#include "zelk/geometry/picktools/PickToolCanvas.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool ContourPickTool::IsAvailable(const Geometry& scene) const
{
    // Also true for AddContourPoint while contour editing is on, although AddPoint returns false
    // for that kind.
    return m_kind != RemoveContourPoint && scene.IsToolOn(SceneTool::ContourEditing);
}

bool ContourPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return m_kind == TraceContour && GeometryMeasurements::AddToothContourPoint(scene, point);
}

void ContourPickTool::Draw(const Geometry& scene, PickToolCanvas& canvas) const
{
    switch (m_kind) {
    case TraceContour:
        // This footnote depends on the contour editing mode; the other two are written whenever
        // their tool is drawn.
        if (IsAvailable(scene))
            canvas.WriteFootnote(QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick contour point"));
        return;
    case AddContourPoint:
        canvas.WriteFootnote(QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to add new point"));
        return;
    case RemoveContourPoint:
        canvas.WriteFootnote(QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to remove this point"));
        return;
    }
}

} // namespace Zelk::Geometry
