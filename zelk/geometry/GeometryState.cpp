#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/GeometryObjectTypes.h"

namespace Zelk::Geometry {

namespace {

// Model state of a model whose teeth were separated before the objects are there.
constexpr int kSeparatedTeethState = 5;

} // namespace

bool Geometry::HasSeparateTeeth() const
{
    for (const Moveable* item : m_objects)
        if (GeometryObjectTypes::IsToothType(GetItemType(item)))
            return true;
    return m_parameters.modelState == kSeparatedTeethState;
}

bool Geometry::IsToothSelected() const
{
    return m_parameters.selectionIsObject && GeometryObjectTypes::IsToothType(m_parameters.selectedObjectType);
}

bool Geometry::IsActiveObjectSelected() const
{
    return m_parameters.pickTool == 27 && m_parameters.selectionIsObject
        && m_parameters.selectedObjectType == m_parameters.toolObjectType;
}

bool Geometry::CanPickNervePoint() const
{
    const GeometryObject* selected = GetSelectedGeometryObject();
    return selected && selected->IsNerve() && IsActiveObjectSelected() && !IsImplantsMovementLocked();
}

bool Geometry::IsObjectOfTypeVisible(int code) const
{
    const GeometryObject* object = FindObjectOfType(code);
    return object && object->IsVisible();
}

bool Geometry::AreCurvesDrawn() const
{
    return m_parameters.showCurves && (m_parameters.contourTabVisible || m_parameters.showCurvesInGlobalScope);
}

bool Geometry::IsCurrentArchUpper() const
{
    return m_parameters.currentArch && m_parameters.currentArch == m_upperArch;
}

} // namespace Zelk::Geometry
