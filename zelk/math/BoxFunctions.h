/*
 * Holds the box geometry once for both precisions, as templates over the box, point and plane
 * types. AddPoint and AddBox widen a box in place, while the other functions leave their boxes
 * unchanged. The overlap test makes and moves the corners, lays planes through them by index, and
 * sorts each box's corners by the other's planes. GetCorners and SetFacePlanes therefore have to
 * agree on the corner numbering.
 */
#pragma once

// Shared bodies of BoundingBox and BoundingBoxD; included only by their sources.

#include <cmath>

namespace Zelk::Math::BoxFunctions {

template <typename Box, typename P>
void GetCorners(const Box& box, P out[8])
{
    const P& lo = box.min;
    const P& hi = box.max;
    out[0] = P(lo.x, lo.y, lo.z);
    out[1] = P(hi.x, lo.y, lo.z);
    out[2] = P(hi.x, hi.y, lo.z);
    out[3] = P(lo.x, hi.y, lo.z);
    out[4] = P(lo.x, lo.y, hi.z);
    out[5] = P(hi.x, lo.y, hi.z);
    out[6] = P(hi.x, hi.y, hi.z);
    out[7] = P(lo.x, hi.y, hi.z);
}

// Compares with the present bounds, so the box needs a real starting extent, as Reset gives. A NaN
// coordinate fails both comparisons and leaves its axis alone.
template <typename Box, typename P>
void AddPoint(Box& box, const P& p)
{
    if (p.x < box.min.x)
        box.min.x = p.x;
    if (p.y < box.min.y)
        box.min.y = p.y;
    if (p.z < box.min.z)
        box.min.z = p.z;
    if (p.x > box.max.x)
        box.max.x = p.x;
    if (p.y > box.max.y)
        box.max.y = p.y;
    if (p.z > box.max.z)
        box.max.z = p.z;
}

template <typename Box>
void AddBox(Box& box, const Box& other)
{
    if (other.min.x < box.min.x)
        box.min.x = other.min.x;
    if (other.min.y < box.min.y)
        box.min.y = other.min.y;
    if (other.min.z < box.min.z)
        box.min.z = other.min.z;
    if (other.max.x > box.max.x)
        box.max.x = other.max.x;
    if (other.max.y > box.max.y)
        box.max.y = other.max.y;
    if (other.max.z > box.max.z)
        box.max.z = other.max.z;
}

template <typename Box, typename T>
bool Contains(const Box& box, const T& px, const T& py, const T& pz, T margin)
{
    // The margin is added in the box's own precision, so far from the origin it may round away.
    const T loX = box.min.x - margin, loY = box.min.y - margin, loZ = box.min.z - margin;
    const T hiX = box.max.x + margin, hiY = box.max.y + margin, hiZ = box.max.z + margin;
    // A NaN coordinate fails these comparisons, so such a point is not contained.
    return px >= loX && px <= hiX && py >= loY && py <= hiY && pz >= loZ && pz <= hiZ;
}

// With x from 0 to 1, corners at x = 2, 3 and 4 are rejected, while -1, 2 and 3 pass on that axis
// even if the triangle misses the box.
template <typename Box, typename P>
bool MayIntersectTriangle(const Box& box, const P& a, const P& b, const P& c)
{
    const P& lo = box.min;
    const P& hi = box.max;
    if (a.x < lo.x && b.x < lo.x && c.x < lo.x)
        return false;
    if (a.x > hi.x && b.x > hi.x && c.x > hi.x)
        return false;
    if (a.y < lo.y && b.y < lo.y && c.y < lo.y)
        return false;
    if (a.y > hi.y && b.y > hi.y && c.y > hi.y)
        return false;
    if (a.z < lo.z && b.z < lo.z && c.z < lo.z)
        return false;
    if (a.z > hi.z && b.z > hi.z && c.z > hi.z)
        return false;
    return true;
}

// The six face planes of a moved box, as three pairs of parallel planes with equal orientation.
template <typename PlaneT, typename P>
void SetFacePlanes(const P c[8], PlaneT planes[6])
{
    // Each pair takes matching corners of opposite faces in the same order, so both normals point
    // the same way. Turning one round would make AllCornersOutsideOneFace read inside as outside.
    planes[0].SetByPoints(c[0], c[1], c[2]);
    planes[1].SetByPoints(c[4], c[5], c[6]);
    planes[2].SetByPoints(c[0], c[3], c[4]);
    planes[3].SetByPoints(c[1], c[2], c[5]);
    planes[4].SetByPoints(c[0], c[1], c[4]);
    planes[5].SetByPoints(c[3], c[2], c[7]);
}

// True when all eight corners lie outside one face: on the outer side of the same plane of a pair.
// The same test as the planes' IsPointOnOrAbove, with each plane's normal length taken once.
template <typename PlaneT, typename P>
bool AllCornersOutsideOneFace(const PlaneT planes[6], const P corners[8], double tolerance)
{
    double length[6];
    for (int k = 0; k < 6; ++k)
        length[k] = std::sqrt(planes[k].a * planes[k].a + planes[k].b * planes[k].b + planes[k].c * planes[k].c);
    const auto isOnOrAbove = [&](int k, const P& q) {
        const PlaneT& plane = planes[k];
        const double s = (plane.a * q.x + plane.b * q.y + plane.c * q.z + plane.d) / length[k];
        // The negated less-than makes a NaN distance count as on or above, like a corner up to
        // tolerance below the plane.
        return !(s < -tolerance);
    };
    int onOrAbove[3] = { 0, 0, 0 };
    int below[3] = { 0, 0, 0 };
    for (int i = 0; i < 8; ++i) {
        for (int pair = 0; pair < 3; ++pair) {
            const bool sa = isOnOrAbove(2 * pair, corners[i]);
            const bool sb = isOnOrAbove(2 * pair + 1, corners[i]);
            // Differing answers mean the corner lies between the two planes. For faces at z = 0
            // and z = 1 with normals up, z = 0.5 gets different answers, while z = 2 is above both
            // and z = -1 below both.
            if (sa != sb)
                continue;
            if (sa)
                ++onOrAbove[pair];
            else
                ++below[pair];
        }
    }
    for (int pair = 0; pair < 3; ++pair) {
        // Four corners beyond each side, as when a long box passes right through, do not separate
        // the boxes.
        if (onOrAbove[pair] == 8 || below[pair] == 8)
            return true;
    }
    return false;
}

// Callers have to name the plane and point types, since no parameter lets them be deduced.
template <typename PlaneT, typename Box, typename P, typename M>
bool Intersects(const Box& box, const M& m, const Box& other, const M& otherM, double tolerance)
{
    P mine[8];
    P theirs[8];
    GetCorners(box, mine);
    GetCorners(other, theirs);
    for (int i = 0; i < 8; ++i) {
        mine[i] = mine[i] * m;
        theirs[i] = theirs[i] * otherM;
    }
    PlaneT myPlanes[6];
    PlaneT theirPlanes[6];
    SetFacePlanes(mine, myPlanes);
    SetFacePlanes(theirs, theirPlanes);
    // Both directions are needed: the planes of one box may fail to separate a pair that the
    // planes of the other do.
    if (AllCornersOutsideOneFace(myPlanes, theirs, tolerance))
        return false;
    return !AllCornersOutsideOneFace(theirPlanes, mine, tolerance);
}

} // namespace Zelk::Math::BoxFunctions
