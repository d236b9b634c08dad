#include "zelk/arches/ArchCurve.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Vector.h"

#include <QtGui/qopengl.h>

#include <algorithm>
#include <cmath>

namespace Zelk::Arches {

namespace {

constexpr float kPointPickDistance = 0.01f;

Math::Vector ToVector(const Math::Point& p)
{
    return Math::Vector(p.x, p.y, p.z);
}

// Bisecting direction of the two spans meeting at an inner point, zero when they cancel.
Math::Vector Bisector(const Math::Point& before, const Math::Point& at, const Math::Point& after)
{
    Math::Vector a = ToVector(at - before);
    Math::Vector b = ToVector(after - at);
    a.Normalize();
    b.Normalize();
    Math::Vector sum = a + b;
    sum.Normalize();
    return sum;
}

} // namespace

ArchCurve::ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart)
    : Upper(firstSideStart == 8)
    , ToothTable(firstSideStart, secondSideStart)
    , FirstSideStart(firstSideStart)
    , SecondSideStart(secondSideStart)
    , m_scene(scene)
{
}

int ArchCurve::HitTestPoint(float x, float y, const Math::Matrix& matrix) const
{
    const Math::Point q(x, y, 0.0f);
    for (std::size_t i = 0; i < Points.size(); ++i) {
        Math::Point p = Points[i] * matrix;
        p.z = 0.0f;
        if (p.Distance(q) < kPointPickDistance)
            return static_cast<int>(i);
    }
    return -1;
}

void ArchCurve::MovePoint(int index, const Math::Vector& delta, bool mirror)
{
    const int count = static_cast<int>(Points.size());
    if (index < 0 || index >= count)
        return;
    Points[static_cast<std::size_t>(index)] += delta;
    if (mirror)
        Points[static_cast<std::size_t>(count - 1 - index)] += Math::Vector(-delta.x, delta.y, delta.z);
}

void ArchCurve::WalkCurve(const std::function<bool(const Math::Point&, const Math::Point&)>& visit) const
{
    const std::size_t count = Points.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const Math::Point& p0 = Points[i];
        const Math::Point& p1 = Points[i + 1];
        const float b = p1.Distance(p0);
        Math::Vector t0(0.0f, 0.0f, 0.0f);
        Math::Vector t1(0.0f, 0.0f, 0.0f);
        if (i > 0) {
            const float a = p0.Distance(Points[i - 1]);
            if (a + b > 0.0f)
                t0 = Bisector(Points[i - 1], p0, p1) * (0.7f * a * (1.0f - a / (a + b)));
        }
        if (i + 2 < count) {
            const float e = Points[i + 2].Distance(p1);
            if (b + e > 0.0f)
                t1 = Bisector(p0, p1, Points[i + 2]) * (-0.7f * e * (1.0f - e / (b + e)));
        }
        const Math::Point c0 = p0 + t0;
        const Math::Point c1 = p1 + t1;
        const int n = std::max(20, static_cast<int>(b / 5.0f));
        Math::Point previous = p0;
        for (int j = 1; j < n; ++j) {
            const double t = static_cast<float>(j) / static_cast<float>(n - 1);
            const double u = 1.0 - t;
            const double w0 = u * u * u;
            const double w1 = 3.0 * t * u * u;
            const double w2 = 3.0 * t * t * u;
            const double w3 = t * t * t;
            const Math::Point sample(static_cast<float>(w0 * p0.x + w1 * c0.x + w2 * c1.x + w3 * p1.x),
                static_cast<float>(w0 * p0.y + w1 * c0.y + w2 * c1.y + w3 * p1.y),
                static_cast<float>(w0 * p0.z + w1 * c0.z + w2 * c1.z + w3 * p1.z));
            if (!visit(sample, previous))
                return;
            previous = sample;
        }
    }
}

std::vector<Math::Point> ArchCurve::GetCurveInterpolationPoints() const
{
    std::vector<Math::Point> samples;
    WalkCurve([&samples](const Math::Point& newer, const Math::Point&) {
        samples.push_back(newer);
        return true;
    });
    return samples;
}

void ArchCurve::OGLRender(float alpha) const
{
    glPointSize(5.0f);
    glDisable(GL_LIGHTING);
    glColor4f(1.0f, 0.0f, 0.0f, alpha);
    glBegin(GL_POINTS);
    for (const Math::Point& p : Points)
        glVertex3f(p.x, p.y, p.z);
    glEnd();
    glColor4f(0.4f, 0.0f, 0.0f, alpha);
    glBegin(GL_LINES);
    WalkCurve([](const Math::Point& newer, const Math::Point& older) {
        glVertex3f(newer.x, newer.y, newer.z);
        glVertex3f(older.x, older.y, older.z);
        return true;
    });
    glEnd();
}

void ArchCurve::Render() const
{
    glDisable(GL_DEPTH_TEST);
    OGLRender(0.4f);
    glEnable(GL_DEPTH_TEST);
    OGLRender(1.0f);
}

} // namespace Zelk::Arches
