#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/HistoryCommandGeometry.h"
#include "zelk/geometry/Moveable.h"
#include "zelk/history/HistoryManager.h"

#include <algorithm>

namespace Zelk::Geometry {

namespace {

constexpr int kDrillGuidePlanePointDrag = 9;
constexpr int kDrillGuideTool = 26;

} // namespace

bool Geometry::CheckMoveGeometryObjectPoint(float x, float y, const Math::Matrix& view, bool grab)
{
    if (grab)
        m_pointDrag.kind = 0;
    if (m_drillGuideTabShown) {
        const int point = m_parameters.additionalPoints.PickPlanePoint(x, y, view);
        if (point >= 0) {
            if (grab) {
                m_pointDrag.kind = kDrillGuidePlanePointDrag;
                m_pointDrag.point = point;
                AddParametersToHistory(nullptr);
                NotifyRepaint();
                NotifyComponentsChanged();
            }
            return true;
        }
    }
    return false;
}

bool Geometry::MoveDrillGuidePlanePoint(const Math::Point& p)
{
    if (!m_drillGuideTabShown || m_pointDrag.kind != kDrillGuidePlanePointDrag)
        return false;
    m_parameters.additionalPoints.SetPlanePoint(m_pointDrag.point, p);
    NotifyGeometryChanged();
    return true;
}

bool Geometry::AddAdditionalPoint(const Math::Point& p)
{
    if (!m_picksWithoutObjects || !m_drillGuideTabShown || m_parameters.pickTool != kDrillGuideTool)
        return false;
    const GeometryParameters before = m_parameters;
    if (m_parameters.additionalPoints.AddPoint(p))
        History::HistoryManager::Instance().AddCommand(
            new HistoryCommandGeometry(nullptr, HistoryCommandGeometry::Parameters, this, &before));
    NotifyComponentsChanged();
    NotifyGeometryChanged();
    return false;
}

bool Geometry::AreImplantsVisible() const
{
    return std::all_of(m_implants.items.begin(), m_implants.items.end(),
        [](const Moveable* implant) { return implant->GetMoveableParameters().visible; });
}

bool Geometry::HasNerves() const
{
    return std::any_of(m_objects.begin(), m_objects.end(), [](const Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        return object && object->IsNerve();
    });
}

bool Geometry::AreNervesVisible() const
{
    return std::all_of(m_objects.begin(), m_objects.end(), [](const Moveable* item) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        return !object || !object->IsNerve() || object->GetMoveableParameters().visible;
    });
}

} // namespace Zelk::Geometry
