#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <vector>

namespace Zelk::Layers {

// The panoramic curves of both jaws (0 maxilla, 1 mandible) with the tooth positions placed on them.
class PanoramicCurves {
public:
    struct ToothPositionOnCurve {
        Math::Point position;
        Math::Vector direction;
        int toothNumber = 0; // FDI
        float values[2] = { 0.0f, 0.0f };
        bool selected = false;
    };
    struct Curve {
        std::vector<Math::Point> controlPoints;
        std::vector<ToothPositionOnCurve> toothPositions;
        Math::Vector planeVectorA;
        Math::Vector planeVectorB;
    };

    int GetCurrentJaw() const { return m_currentJaw; }
    // Makes the jaw current; the other jaw's tooth positions lose their selected marks.
    void SetCurrentJaw(int jaw);
    // Switches the current jaw and touches nothing else.
    void SwitchJaw(int jaw) { m_currentJaw = jaw == 1 ? 1 : 0; }
    Curve& GetCurve(int jaw) { return m_curves[jaw == 1 ? 1 : 0]; }
    const Curve& GetCurve(int jaw) const { return m_curves[jaw == 1 ? 1 : 0]; }
    Curve& GetCurrentCurve() { return m_curves[m_currentJaw]; }
    // Appends the point to both jaws' curves; both lose their tooth positions.
    void AddPoint(const Math::Point& point);
    // Places the tooth positions of the current jaw afresh from its curve. The placement belongs to
    // the volume views; until they exist the jaw is left without positions.
    void CalculateTeethPositions();

private:
    int m_currentJaw = 0;
    Curve m_curves[2];
};

} // namespace Zelk::Layers
