/*
 * Answers small queries about tooth brackets, the selection, superimposition points and aligner
 * stages from state the scene already holds. Missing things are reported by null, 0, false or -1
 * instead of an error, so callers must check the result. Only SetAlignerDisplay changes anything,
 * and it sends no notification and records no history.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/brackets/ToothBracket.h"
#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

const GeometryObjectBracket* Geometry::GetToothBracketOfType(int type) const
{
    const int index = GetToothIndexOfType(static_cast<unsigned>(type));
    return index == kNoTooth ? nullptr : GetToothBracket(index);
}

// Null while a group is selected, which also makes GetSelectedObjectPointCount return 0.
const GeometryObject* Geometry::GetSelectedGeometryObject() const
{
    return m_parameters.selectionIsObject ? FindObjectOfType(m_parameters.selectedObjectType) : nullptr;
}

int Geometry::GetSelectedObjectPointCount() const
{
    const GeometryObject* object = GetSelectedGeometryObject();
    return object ? static_cast<int>(object->GetIntraoralSetFaces().size()) : 0;
}

// Reads the type of the first point only; without points, type keeps the caller's value.
bool Geometry::GetSuperimpositionPointType(int& type) const
{
    if (m_parameters.superimpositionPoints.empty())
        return false;
    type = m_parameters.superimpositionPoints.front().objectType;
    return true;
}

// Here 0 selects the common stage, though SetAlignerDisplay takes that one last.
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
