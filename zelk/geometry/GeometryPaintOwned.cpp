/*
 * Moves the set-up display on to the next required step, and draws point lists as separate lines
 * or as one smoothed curve. ShowNextRequiredStep files a history set before it changes the step
 * state, then sends its notifications. PaintSmoothCurve takes its points from
 * GetSmoothCurvePoints, which draws nothing itself. Both painters use the current OpenGL colour
 * and need a current context.
 */
#include "zelk/geometry/Geometry.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/math/Vector.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

void Geometry::ShowNextRequiredStep()
{
    auto* set = new History::HistorySet();
    RecordOcclusionDisplay(set);
    AddParametersToHistory(set);
    DropOcclusionDisplay(set);
    History::HistoryManager::Instance().AddHistorySet(set);

    const std::vector<int>& steps = m_parameters.setupSteps;
    // Takes the first listed step above the current one, else the last; an empty list gives 0.
    // With steps 3, 5, 8 a state of 5 moves to 8, and 8 stays at 8.
    int next = 0;
    if (!steps.empty()) {
        next = steps.back();
        const auto later = std::find_if(steps.begin(), steps.end(),
            [this](int step) { return step > m_setupStepState.translationStep; });
        if (later != steps.end())
            next = *later;
    }
    m_setupStepState.translationStep = next;
    m_setupStepState.rotationStep = next;
    NotifyModified();
    NotifyGeometryChanged();
    NotifyComponentsChanged();
}

void Geometry::PaintLinePairs(const std::vector<Math::Point>& points)
{
    // An odd last point has no partner and is left out.
    glBegin(GL_LINES);
    // The size is unsigned, so the test adds to i: size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
        glVertex3f(points[i].x, points[i].y, points[i].z);
        glVertex3f(points[i + 1].x, points[i + 1].y, points[i + 1].z);
    }
    glEnd();
}

std::vector<Math::Point> Geometry::GetSmoothCurvePoints(const std::vector<Math::Point>& points)
{
    const std::size_t n = points.size();
    if (n < 2)
        return points;
    const auto span = [&](std::size_t i) {
        const Math::Point& a = points[i];
        const Math::Point& b = points[i + 1];
        return Math::Vector(b.x - a.x, b.y - a.y, b.z - a.z);
    };
    // Tangents: zero at the ends; inside along the mean of the two span directions.
    std::vector<Math::Vector> tangents(n);
    for (std::size_t j = 1; j + 1 < n; ++j) {
        Math::Vector before = span(j - 1);
        Math::Vector after = span(j);
        const float a = static_cast<float>(before.Length());
        const float b = static_cast<float>(after.Length());
        // A repeated point gives a span without direction, so the division is skipped and the
        // tangent stays zero.
        if (a <= 0.0f || b <= 0.0f)
            continue;
        Math::Vector direction = before * (1.0f / a) + after * (1.0f / b);
        direction.Normalize();
        // The factor equals -0.7ab / (a + b), which weighs both spans alike: lengths 10 and 30
        // give -5.25. The minus sign turns the tangent backwards, which is why p1 below subtracts
        // it and p2 adds it.
        tangents[j] = direction * ((1.0f - a / (a + b)) * -0.7f * a);
    }
    std::vector<Math::Point> curve { points.front() };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Math::Point& p0 = points[i];
        const Math::Point& p3 = points[i + 1];
        const Math::Point p1 = p0 - tangents[i];
        const Math::Point p2 = p3 + tangents[i + 1];
        // At least 10 segments, and more from a length of 55 on: a span of 100 gets 20.
        const int steps = std::max(10, static_cast<int>(span(i).Length() / 5.0));
        // Starts at 1 because the span's first point is already in the curve. The last step has t
        // = 1 and lands on p3, so the curve passes through each given point.
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            const float u = 1.0f - t;
            curve.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
        }
    }
    return curve;
}

void Geometry::PaintSmoothCurve(const std::vector<Math::Point>& points)
{
    const std::vector<Math::Point> curve = GetSmoothCurvePoints(points);
    glBegin(GL_LINE_STRIP);
    for (const Math::Point& p : curve)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}

} // namespace Zelk::Geometry
