#pragma once

#include "zelk/brackets/AttachmentShapeSource.h"

namespace ZelkTest {

// A box 0.5 deep and 1 wide and high, standing on x = 0: the attachment the test packs hand out.
inline void FillBoxAttachment(Zelk::Brackets::AttachmentShape& out)
{
    for (int i = 0; i < 8; ++i)
        out.mesh.points.emplace_back((i & 1) ? 0.5f : 0.0f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    out.mesh.faces = { 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1,
        3, 7, 1, 7, 5 };
}

// Library 1000 hands out the box for every size; the other libraries have nothing.
inline bool BoxAttachmentPack(int library, int /*size*/, Zelk::Brackets::AttachmentShape& out)
{
    if (library != 1000)
        return false;
    FillBoxAttachment(out);
    return true;
}

// The same box, seated by the four corners of its base.
inline bool SeatedBoxAttachmentPack(int library, int size, Zelk::Brackets::AttachmentShape& out)
{
    if (!BoxAttachmentPack(library, size, out))
        return false;
    using Zelk::Math::Point;
    out.criticalPoints = { Point(0, -0.5f, -0.5f), Point(0, 0.5f, -0.5f), Point(0, 0.5f, 0.5f), Point(0, -0.5f, 0.5f) };
    return true;
}

} // namespace ZelkTest
