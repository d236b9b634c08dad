#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Zelk::Math {
class Matrix;
class Vector;
} // namespace Zelk::Math

namespace Zelk::Arches {

class ArchScene;

// The ideal arch of one jaw: its control points and the jaw's extra spaces per tooth.
class ArchCurve {
public:
    // The scene creates the upper curve with starts 8 and 0, the lower with 16 and 24.
    ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart);

    ArchScene* GetScene() const { return m_scene; }

    // Index of the first control point whose projection (z dropped) lies closer than 0.01 to (x, y);
    // -1 when none.
    int HitTestPoint(float x, float y, const Math::Matrix& matrix) const;
    // Moves control point index by delta; with mirror (Shift held) the point at count - 1 - index
    // moves by (-delta.x, delta.y, delta.z) as well. An index outside the points is ignored. Undo is
    // recorded by the caller.
    void MovePoint(int index, const Math::Vector& delta, bool mirror);
    // Every sample of the interpolated curve except the first control point itself.
    std::vector<Math::Point> GetCurveInterpolationPoints() const;
    // Calls visit(newer, older) for consecutive samples of the cubic spans through the control
    // points; visit returns false to end the walk.
    void WalkCurve(const std::function<bool(const Math::Point&, const Math::Point&)>& visit) const;
    // Control points and curve at the given alpha, with the caller's matrix loaded; GUI thread with
    // the view's context current.
    void OGLRender(float alpha) const;
    // Faint through the models, full where in front.
    void Render() const;

    bool Upper;
    std::vector<Math::Point> Points; // from the hind end of the second side over the midline
    ArchToothTable ToothTable;
    std::int32_t FirstSideStart;
    std::int32_t SecondSideStart;

private:
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
