#include "zelk/layers/PanoramicCurves.h"

namespace Zelk::Layers {

void PanoramicCurves::SetCurrentJaw(int jaw)
{
    m_currentJaw = jaw == 1 ? 1 : 0;
    for (ToothPositionOnCurve& position : m_curves[1 - m_currentJaw].toothPositions)
        position.selected = false;
}

void PanoramicCurves::AddPoint(const Math::Point& point)
{
    for (Curve& curve : m_curves) {
        curve.controlPoints.push_back(point);
        curve.toothPositions.clear();
    }
}

void PanoramicCurves::CalculateTeethPositions()
{
    m_curves[m_currentJaw].toothPositions.clear();
}

} // namespace Zelk::Layers
