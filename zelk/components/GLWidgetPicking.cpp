/*
 * Decides whether a view has something to pick and turns a press into at most one signal: an
 * object point, a view ray for the cutting polygon, or an additional point. Positions are
 * normalised and tested with the full view matrix, the same transform the scene is drawn with.
 */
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
    // Reached when objects gave no reason to pick, for instance because they are hidden: tool 3
    // still counts if the owner shows the volume here, tool 5 does not.
    return (m_secondModelView || IsVolumeTool(scene->GetPickTool())) && m_owner->IsVolumeShownIn(this);
}

bool GLWidget::PickGeometryObjectPoint(float nx, float ny, const Math::Matrix& m, Math::GeometryObjectPoint& out)
{
    Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !m_owner || !scene)
        return false;
    // The owner's type range limits the pick to what this view offers; PickAtPress falls back to a
    // full range without an owner.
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

void GLWidget::PickAtPress(const QPoint& position)
{
    m_rightButtonHeld = true;
    Geometry::Geometry* scene = GetGeometry();
    if (!m_study || !scene)
        return;
    float nx = 0.0f, ny = 0.0f;
    ToNormalized(position.x(), position.y(), nx, ny);
    Math::Matrix view;
    GetViewMatrix(view, true, true, true);
    const bool objects = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    Math::GeometryObjectPoint objectPoint;
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    bool objectHit = objects && scene->PickGeometryObjectPoint(nx, ny, view, objectPoint, first, last);
    Math::Point additional;
    bool additionalHit = scene->PickAdditionalPoint(nx, ny, view, additional);
    if (objectHit && additionalHit) {
        // The nearer of the two under the view matrix; a tie keeps the additional point.
        Math::Point a = objectPoint.position * scene->GetGeometryObjectMatrix(objectPoint.objectType);
        Math::Point b = additional;
        a.Transform(view);
        b.Transform(view);
        if (a.z < b.z)
            additionalHit = false;
        else
            objectHit = false;
    }
    if ((m_secondModelView || scene->IsCurrentToolAvailable()) && objects && objectHit) {
        // Set before the signal, because directly connected slots run inside the emit.
        m_pendingObjectPick = true;
        emit GeometryObjectPointPicked(this, objectPoint);
        return;
    }
    if (scene->IsCuttingPolygonTool() && objects) {
        Math::Point nearPoint, farPoint;
        if (GetPickRay(nx, ny, view, nearPoint, farPoint)) {
            // The direction keeps the distance between the two points as its length; it is not
            // normalised.
            const Math::Point d = farPoint - nearPoint;
            emit ViewPointPicked(this, nearPoint, Math::Vector(d.x, d.y, d.z));
        }
        // With the polygon tool an additional point is not reported, even if one was hit.
        return;
    }
    if (additionalHit)
        emit AdditionalPointPicked(this, additional);
}

} // namespace Zelk::Components
