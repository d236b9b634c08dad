#include "zelk/geometry/picktools/ContourPickTool.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryToothMeasurementPicks.h"

#include <QtGlobal>

namespace Zelk::Geometry {

bool ContourPickTool::IsAvailable(const Geometry& scene) const
{
    return m_kind != RemoveContourPoint && scene.IsTabShown(SceneTab::Contour);
}

bool ContourPickTool::AddPoint(Geometry& scene, const Math::GeometryObjectPoint& point) const
{
    return m_kind == TraceContour && GeometryMeasurements::AddToothContourPoint(scene, point);
}

const char* ContourPickTool::GetContourHint(const Geometry& scene) const
{
    switch (m_kind) {
    case TraceContour:
        return IsAvailable(scene) ? QT_TRANSLATE_NOOP("QLabel", "Right mouse click to pick contour point") : nullptr;
    case AddContourPoint: return QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to add new point");
    case RemoveContourPoint: return QT_TRANSLATE_NOOP("QLabel", "Right mouse click on contour point to remove this point");
    }
    return nullptr;
}

} // namespace Zelk::Geometry
