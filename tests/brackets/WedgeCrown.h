#pragma once

#include "zelk/brackets/ToothBracket.h"
#include "zelk/brackets/ToothSurface.h"

namespace WedgeCrown {

// The biting end of an upper crown as a wedge 8 wide (x): its outer face runs from (y 12, z top)
// down to the edge at (y 10.2, z top - height) and its inner face back up to (y 8, z top). Faces
// wind counter-clockwise seen from outside; those of each side share their diagonal.
inline Zelk::Brackets::ToothSurface Crown(float top = 5.0f, float height = 5.0f)
{
    using Zelk::Math::Point;
    Zelk::Brackets::ToothSurface tooth;
    tooth.vertices = { Point(-4, 12, top), Point(4, 12, top), Point(-4, 10.2f, top - height), Point(4, 10.2f, top - height),
        Point(-4, 8, top), Point(4, 8, top) };
    tooth.faces = { 0, 1, 3, 0, 3, 2, 2, 3, 5, 2, 5, 4 };
    return tooth;
}

// A bracket of tooth 3 with width points on either side of the crown and front-back points inside
// and outside, all above its end; centred both ways.
inline Zelk::Brackets::ToothBracket MakeBracket(float offset)
{
    using Zelk::Math::Point;
    Zelk::Brackets::ToothBracket bracket(nullptr, 3, 0);
    auto& s = bracket.GetSettings();
    const Point r[4] = { Point(-4, 10, 6), Point(4, 10, 6), Point(0, 8, 5), Point(0, 12, 5) };
    for (int i = 0; i < 4; ++i) {
        s.referencePoints[i].position = r[i];
        s.referencePointSet[i] = true;
    }
    s.mesialDistalCenter = 0.5f;
    s.frontBackCenter = 0.5f;
    s.bracketOffset = offset;
    return bracket;
}

} // namespace WedgeCrown
