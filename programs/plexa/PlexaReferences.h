#pragma once

#include "programs/plexa/PlexaTypes.h"

namespace Plexa {

class CMyObject;

// A reference segment of the scene: two ends, each drawn once it is set, joined when both are.
struct CMyRefSegment {
    CMyPoint ends[2];
    bool endSet[2] = { false, false };
    CMyColor3 color { 0, 1, 1 };
};

// A reference plane of the scene: a quad of four corners, drawn from both sides while visible.
struct CMyRefPlane {
    CMyPoint corners[4];
    bool visible = false;
    bool second = false;
    CMyPoint points[3];
    CMyVector direction;
    float values[3] = { 1.0f, 0.0f, 0.0f };
    CMyPlane plane;
    CMyColor3 color;
    CMyVector offset;
};

// Segments 4 to 6 and 8 to 11 in their colours with the alpha: each set end as a point, a line
// between two set ends. The others are not drawn here.
void DrawReferenceSegments(const CMyObject& object, float alpha);
// The visible planes in their colours with the alpha: 0 to 2 always; 3 with the first plane option
// or a general option while the upper jaw is shown, 4 likewise with the second plane option and the
// lower jaw.
void DrawReferencePlanes(const CMyObject& object, float alpha);
// The segments that DrawReferenceSegments draws, and whether the plane is drawn for the scene's
// options and shown jaws; the drawing and its tests share them.
bool IsDrawnSegment(int index);
bool IsDrawnPlane(const CMyObject& object, int index);

} // namespace Plexa
