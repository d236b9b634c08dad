#include "zelk/geometry/Geometry.h"

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

const GeometryObjectBracket* Geometry::GetToothBracketOfType(int) const
{
    return nullptr;
}

const GeometryObject* Geometry::GetSelectedGeometryObject() const
{
    if (!m_parameters.selectionIsObject)
        return nullptr;
    return dynamic_cast<const GeometryObject*>(
        GetGeometryObjectOfType(static_cast<unsigned>(m_parameters.selectedObjectType)));
}

int Geometry::GetStageIndex(int which) const
{
    switch (which) {
    case 0:
        return m_alignerBothStage;
    case 1:
        return m_alignerUpperStage;
    case 2:
        return m_alignerLowerStage;
    default:
        return -1;
    }
}

void Geometry::SetAlignerDisplay(bool display, int upperStage, int lowerStage, int commonStage)
{
    m_alignerDisplay = display;
    m_alignerUpperStage = upperStage;
    m_alignerLowerStage = lowerStage;
    m_alignerBothStage = commonStage;
}

} // namespace Zelk::Geometry
