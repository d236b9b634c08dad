#include "zelk/components/GLWidget.h"

#include "zelk/components/BaseViewWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/studies/Study.h"

namespace Zelk::Components {

namespace {

// Pick tools that take their point in the volume.
bool IsVolumeTool(int tool) { return tool == 2 || tool == 3 || tool == 4 || (tool >= 7 && tool <= 10); }

} // namespace

bool GLWidget::HasVisibleGeometry() const
{
    const Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !m_owner || !scene)
        return false;
    const bool objects = m_owner->AreObjectsShownIn(this);
    if (m_owner->IsViewPointPickingAllowed(this) && scene->IsCuttingPolygonTool() && objects)
        return true;
    if ((m_secondModelView || scene->IsCurrentToolAvailable()) && objects)
        return true;
    return (m_secondModelView || IsVolumeTool(scene->GetPickTool())) && m_owner->IsVolumeShownIn(this);
}

bool GLWidget::PickGeometryObjectPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out)
{
    Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !m_owner || !scene)
        return false;
    return scene->PickGeometryObjectPoint(nx, ny, m, out, m_owner->GetFirstPickType(this), m_owner->GetLastPickType(this));
}

bool GLWidget::PickAdditionalPoint(float nx, float ny, const Math::Matrix& m, Math::Point& out)
{
    Geometry::Geometry* scene = GetGeometry();
    return m_study && m_owner && scene && scene->PickAdditionalPoint(nx, ny, m, out);
}

bool GLWidget::PickBracketPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out)
{
    Geometry::Geometry* scene = GetGeometry();
    return m_study && m_owner && scene && scene->PickBracketPoint(nx, ny, m, out);
}

} // namespace Zelk::Components
