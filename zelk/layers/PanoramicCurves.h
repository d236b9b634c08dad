#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <functional>
#include <vector>

namespace Zelk::Layers {

// The panoramic curves of both jaws (0 maxilla, 1 mandible): a smooth chain of Bezier segments
// through the control points, with the sixteen tooth positions of the jaw laid out along it. Copied
// whole with the view state for undo, so it holds no pointers.
class PanoramicCurves {
public:
    struct ToothPositionOnCurve {
        Math::Point position;
        Math::Vector direction; // across the curve
        int toothNumber = 0; // FDI
        float halfWidth = 0.0f; // mm
        float distance = 0.0f; // of the tooth centre from the curve start, mm
        bool selected = false;
    };
    struct Curve {
        std::vector<Math::Point> controlPoints;
        std::vector<ToothPositionOnCurve> toothPositions;
        // View axes U and V of the last edit, as the study file stores them.
        Math::Vector planeVectorA;
        Math::Vector planeVectorB;
        // The view axes turned by the jaw's section when the curve was started (U0, V0): the tooth
        // directions come from them.
        Math::Vector startU;
        Math::Vector startV;
    };
    // Gets (sample index within its segment, {current sample, previous sample}); index 0 starts a
    // segment, so a pair with index 0 is no piece of the curve.
    using SampleVisitor = std::function<void(int& sampleIndex, Math::Point* samplePair)>;

    int GetCurrentJaw() const { return m_currentJaw; }
    // Makes the jaw current; the other jaw's tooth positions lose their selected marks.
    void SetCurrentJaw(int jaw);
    // Switches the current jaw and touches nothing else.
    void SwitchJaw(int jaw) { m_currentJaw = jaw == 1 ? 1 : 0; }
    Curve& GetCurve(int jaw) { return m_curves[jaw == 1 ? 1 : 0]; }
    const Curve& GetCurve(int jaw) const { return m_curves[jaw == 1 ? 1 : 0]; }
    Curve& GetCurrentCurve() { return m_curves[m_currentJaw]; }
    const Curve& GetCurrentCurve() const { return m_curves[m_currentJaw]; }

    // Appends to the current jaw, whose teeth are laid out afresh.
    void AddPoint(const Math::Point& point);
    // Appends to both jaws, which lose their tooth positions; nothing is laid out.
    void AddPointToBothJaws(const Math::Point& point);
    // A U of five points around the centre, opening towards +v, for a jaw without points.
    void CreateDefaultCurve(int viewWidth, int viewHeight, float scale, const Math::Point& centre,
        const Math::Vector& startU, const Math::Vector& startV);
    float GetCurrentLength() const;
    // Lays the current jaw's teeth out along its curve: the defaults for a jaw without teeth, scaled
    // down when the curve is shorter than the teeth, kept apart and placed on the curve.
    void CalculateTeethPositions();
    void MoveTooth(int toothNumber, const Math::Point& point);
    void MoveToothClosestTo(std::vector<ToothPositionOnCurve>::iterator tooth, const Math::Point& point);
    // In both jaws: only that tooth selected, or (toggle) that tooth flipped.
    void SelectTooth(int toothNumber, bool toggle);
    // The first record with the number, maxilla first; zeros when none has it.
    ToothPositionOnCurve GetToothPosition(int toothNumber) const;
    std::vector<ToothPositionOnCurve> GetSelectedToothPositions() const;
    float GetTeethWidthSum() const;
    void WalkCurve(const SampleVisitor& visitor) const;
    // The one Bezier chain of the curves, their projections and their drawings: the control points
    // go through the transform (when given) before the handles are formed.
    static void WalkControlPoints(const std::vector<Math::Point>& points, const SampleVisitor& visitor,
        const std::function<Math::Point(const Math::Point&)>& transform = nullptr);
    // Whether a control point can lie in a scanned volume: finite and within kControlPointReach
    // millimetres of the origin on every axis. A file's points are checked before they are walked.
    static bool IsPlausibleControlPoint(const Math::Point& point);
    static constexpr float kControlPointReach = 10000.0f;

    float halfLength[2] = { 0.0f, 0.0f };
    float scale[2] = { 1.0f, 1.0f }; // of the tooth widths, 0 < scale <= 1
    bool enabled = false;

private:
    void CreateDefaultTeethPositions();
    void SeparateTeethPositions();
    void PlaceTeeth();
    Math::Vector GetStartNormal() const;

    int m_currentJaw = 0;
    Curve m_curves[2];
};

} // namespace Zelk::Layers
