/*
 * Computes ring points, hit tests and drag angles for the handles, without any state of its own.
 * Picking projects ring chords with the caller's matrix and compares them with the cursor in the
 * plane, while dragging goes the other way and takes the cursor back through the inverse matrix
 * onto the ring plane.
 */
#include "zelk/brackets/BracketGizmo.h"

#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Brackets::BracketGizmo {

namespace {

Math::Point Flat(const Math::Point& p, const Math::Matrix& view)
{
    Math::Point s = p * view;
    s.z = 0.0f;
    return s;
}

} // namespace

Math::Point GetRingPoint(const Math::Point& centre, const Math::Vector& sine, const Math::Vector& cosine, float a)
{
    const float r = a * kRingPi / 180.0f;
    return centre + sine * std::sin(r) + cosine * std::cos(r);
}

bool IsNearProjectedSegment(const Math::Point& a, const Math::Point& b, const Math::Point& cursor, float tolerance)
{
    const Math::Point s1(a.x, a.y, 0.0f);
    const Math::Point s2(b.x, b.y, 0.0f);
    const Math::Point j(cursor.x, cursor.y, 0.0f);
    const float span = s1.Distance(s2);
    // Written as a negation so that a NaN length is refused along with zero.
    if (!(span > 0.0f))
        return false;
    Math::Plane line;
    // The third point lifts the line into a plane upright on the screen. The distance to it
    // ignores the segment's ends, so the span tests bound it: with ends at x 0 and 10, a cursor at
    // x 12 is 12 from the first and fails.
    line.SetByPoints(s1, s2, s2 + Math::Vector(0.0f, 0.0f, 1.0f));
    return line.GetDistance(j) < tolerance && j.Distance(s1) <= span && j.Distance(s2) <= span;
}

int PickRingChord(const Math::Point& centre, const Math::Vector& sine, const Math::Vector& cosine,
    const Math::Matrix& view, const Math::Point& cursor, float tolerance)
{
    // The chord from 350 to 360 closes the ring. Where chords overlap on screen, the lowest angle
    // wins, not the nearest chord.
    for (int a = 0; a <= 350; a += 10) {
        const Math::Point p = Flat(GetRingPoint(centre, sine, cosine, float(a)), view);
        const Math::Point q = Flat(GetRingPoint(centre, sine, cosine, float(a + 10)), view);
        if (IsNearProjectedSegment(p, q, cursor, tolerance))
            return a;
    }
    return -1;
}

float GetDragAngle(const Math::Matrix& view, const Math::Point& centre, Math::Vector a, Math::Vector b,
    Math::Point& screenPoint)
{
    a.Normalize();
    b.Normalize();
    Math::Plane ring;
    ring.SetByPoints(centre, centre + b, centre + a);
    Math::Matrix inverse = view;
    inverse.Invert();
    // Two depths under the same cursor position give the line to intersect; both must be read
    // before screenPoint is overwritten.
    const Math::Point near = Math::Point(screenPoint.x, screenPoint.y, -0.75f) * inverse;
    const Math::Point far = Math::Point(screenPoint.x, screenPoint.y, -0.5f) * inverse;
    screenPoint = ring.IntersectLine(near, far);
    Math::Vector d(screenPoint - centre);
    d.Normalize();
    // Rounding can push the product past 1, where acos gives NaN.
    const float cosine = std::clamp(d.Dot(-a), -1.0f, 1.0f);
    const float g = std::acos(cosine) * 180.0f / kRingPi;
    // The sign along b tells the two half circles apart. A hit towards -a gives -90, towards b 0,
    // towards a 90 and towards -b 360 - 90 - 90 = 180.
    return (d.Dot(b) < 0.0f ? 360.0f - g : g) - 90.0f;
}

Math::Vector ScaledDirection(const Math::Point& a, const Math::Point& b, float length)
{
    Math::Vector v(a - b);
    v.Normalize();
    return v * length;
}

} // namespace Zelk::Brackets::BracketGizmo
