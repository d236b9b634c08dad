#include "zelk/geometry/GeometryObject.h"

#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/math/MathConstants.h"

#include <cmath>

namespace Zelk::Geometry {

namespace {

void ScaleTo20(Math::Vector& v)
{
    v.Normalize();
    v *= 20.0f;
}

} // namespace

const GeometryObjectBracket* GeometryObject::GetBracket() const
{
    return m_scene ? m_scene->GetToothBracketOfType(m_type) : nullptr;
}

void GeometryObject::CalculateLocalAxes()
{
    if (GetVertexCount() == 0)
        return;
    const Math::Matrix model = GetModelMatrix();
    Math::Point* points = m_parameters.points;
    Math::Point& pivot = points[m_parameters.currentPoint];
    const bool tooth = IsToothType(m_type);
    const GeometryObjectBracket* bracket = tooth ? GetBracket() : nullptr;

    if (tooth && !m_parameters.isAttachment && points[1] == Math::Point() && bracket) {
        m_parameters.pivotsFromBracket = true;
        points[1] = bracket->GetLongAxisPoint(0) * model;
        points[2] = points[1];
    }

    if (IsVectorType(m_type)) {
        const Math::Point origin = Math::Point() * model;
        const Math::Point tip = Math::Point(0.0f, 0.0f, 0.1f * m_parameters.vectorValue) * model;
        const Math::Point y = Math::Point(0.0f, 1.0f, 0.0f) * model;
        m_axialAxis = Math::Vector(tip - origin);
        m_coronalAxis = Math::Vector(y - origin);
        m_sagittalAxis = m_coronalAxis.Cross(m_axialAxis);
        pivot = origin;
    } else if (m_parameters.isAttachment || IsForceType(m_type) || IsForceApplicationType(m_type)) {
        pivot = m_boundBox.GetCenter() * model;
        const GeometryObject* owner = m_parameters.attachmentTooth;
        if (!m_parameters.bracket.allowFreeMovement && owner) {
            m_axialAxis = owner->m_axialAxis;
            m_coronalAxis = owner->m_coronalAxis;
            m_sagittalAxis = owner->m_sagittalAxis;
        } else {
            m_axialAxis = Math::Vector(pivot - Math::Point(0.0f, 0.0f, -20.0f) * model);
            m_coronalAxis = Math::Vector(pivot - Math::Point(0.0f, -20.0f, 0.0f) * model);
            m_sagittalAxis = m_coronalAxis.Cross(m_axialAxis);
        }
    } else if (bracket && bracket->IsToothMeasured()) {
        points[0] = Math::Point();
        m_axialAxis
            = Math::Vector(bracket->GetLongAxisPoint(0) * model - bracket->GetLongAxisPoint(1) * model);
        m_sagittalAxis
            = Math::Vector(bracket->GetReferencePoint(0) * model - bracket->GetReferencePoint(1) * model);
        m_coronalAxis = m_axialAxis.Cross(m_sagittalAxis);
        m_sagittalAxis = m_coronalAxis.Cross(m_axialAxis);
    }
    ScaleTo20(m_axialAxis);
    ScaleTo20(m_sagittalAxis);
    ScaleTo20(m_coronalAxis);
}

Math::Point GeometryObject::GetRotationCenter() const
{
    const GeometryObjectBracket* bracket = GetBracket();
    if (!bracket)
        return GetCenter();
    const Math::Point m0 = bracket->GetMeasurementPoint(0);
    const Math::Point m1 = bracket->GetMeasurementPoint(1);
    const Math::Point m2 = bracket->GetMeasurementPoint(2);
    const float width = m1.Distance(m0);
    const Math::Point q = IsFrontToothType(m_type) ? m1 : (m1 + m2) * 0.5f;
    Math::Vector u(q - bracket->GetLongAxisPoint(1));
    u.Normalize();
    return q + u * (2.0f * width);
}

} // namespace Zelk::Geometry
