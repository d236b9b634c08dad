/*
 * Sets up the scene's default colours and manipulator quadrants and provides the small helpers
 * that the drawing and the measures lean on. The drawing takes the lower jaw's frame from
 * GetJawBaseMatrix, and it orders transparent sub-objects by passing the results of GetMaxViewZ to
 * SortByKey.
 */
#include "programs/plexa/PlexaObject.h"

#include <algorithm>
#include <new>

namespace Plexa {

namespace {

// Blends linearly between neighbouring keys, 36 steps to each of the 7 intervals, which fills
// entries 0 to 251; the last four are set to white. Entry 18 lies halfway between the first two
// keys and becomes (0, 0, 0.5).
void FillColorMap(float (&map)[3][256])
{
    static const unsigned char keys[8][3] = { { 0, 0, 255 }, { 0, 0, 0 }, { 233, 68, 9 }, { 247, 163, 0 },
        { 255, 234, 0 }, { 255, 255, 73 }, { 255, 255, 178 }, { 255, 255, 255 } };
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 36; ++j) {
            const double t = j / 36.0;
            for (int c = 0; c < 3; ++c)
                map[c][36 * i + j]
                    = static_cast<float>((1.0 - t) * (keys[i][c] / 255.0) + t * (keys[i + 1][c] / 255.0));
        }
    for (int c = 0; c < 3; ++c)
        for (int e = 252; e < 256; ++e)
            map[c][e] = 1.0f;
}

} // namespace

CMyObject::CMyObject()
{
    FillColorMap(colorMap);
    // The quadrant picks the axis directions in DrawAxes. Lower jaw slots are offset by 256, so
    // 287 to 295 are slots 31 to 39 of that jaw.
    for (int slot = 11; slot <= 19; ++slot)
        subObjects[slot].manipulator.quadrant = 0;
    for (int slot = 21; slot <= 29; ++slot)
        subObjects[slot].manipulator.quadrant = 1;
    for (int slot = 287; slot <= 295; ++slot)
        subObjects[slot].manipulator.quadrant = 2;
    for (int slot = 297; slot <= 305; ++slot)
        subObjects[slot].manipulator.quadrant = 3;
    const CMyColor3 gum = CMyColor3::FromPacked(0xB6BCE9);
    subObjects[kGumSlot].color = gum;
    subObjects[kLowerJaw + kGumSlot].color = gum;
    const CMyColor3 red(1, 0, 0), blue(0, 0, 1), yellow(1, 1, 0), magenta(1, 0, 1);
    const CMyColor3 segmentColors[kRefSegments] = { red, red, red, red, blue, blue, blue, red, yellow, yellow, magenta,
        magenta };
    for (int i = 0; i < kRefSegments; ++i)
        refSegments[i].color = segmentColors[i];
    const CMyColor3 planeColors[kRefPlanes] = { blue, red, CMyColor3(0, 1, 0), yellow, magenta };
    for (int i = 0; i < kRefPlanes; ++i)
        refPlanes[i].color = planeColors[i];
}

CMyObject::~CMyObject()
{
    for (CMySubObject& subObject : subObjects)
        ResetSubObject(subObject);
    selectedMeasure = nullptr;
}

// RenderScene passes alpha with the current colour and not from the buffers, so the new value
// shows without a refill.
void CMyObject::SetTransparency(float value)
{
    for (CMySubObject& subObject : subObjects)
        subObject.alpha = value;
}

void CMyObject::UpdateNextMeasureId()
{
    // Ids of -1 are passed over: 3, -1 and 7 give 8.
    nextMeasureId = 0;
    for (const auto& measure : measures)
        if (measure->id != -1 && measure->id >= nextMeasureId)
            nextMeasureId = measure->id + 1;
}

// Buffers already filled keep their old triangles until the scene's buffersStale is set, which
// this function cannot reach.
void ResetSubObject(CMySubObject& subObject)
{
    for (CMyFace& face : subObject.faces)
        face.flags |= CMyFace::Shown;
    subObject.ownVertices.clear();
    subObject.extraFacesA.clear();
    subObject.extraFacesB.clear();
    subObject.edges.clear();
}

void SortByKey(std::vector<CMySort>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const CMySort& a, const CMySort& b) { return a.key > b.key; });
}

CMyMatrix GetJawBaseMatrix(const CMyObject& object)
{
    const CMySubObject& lowerJaw = object.subObjects[CMyObject::kLowerJaw];
    return lowerJaw.faceCount != 0 ? lowerJaw.matrix : object.subObjects[CMyObject::kLowerBaseSlot].matrix;
}

float GetMaxViewZ(const CMySubObject& subObject, const CMyMatrix& matrix)
{
    const CMyPoint& lo = subObject.boundBox.min;
    const CMyPoint& hi = subObject.boundBox.max;
    float best = 0.0f;
    // Without this flag a box wholly at negative z, say -8 to -3, would return the initial 0
    // instead of -3.
    bool first = true;
    for (int corner = 0; corner < 8; ++corner) {
        const CMyPoint p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y, (corner & 4) ? hi.z : lo.z);
        const float z = TransformPoint(p, matrix).z;
        if (first || z > best)
            best = z;
        first = false;
    }
    return best;
}

} // namespace Plexa
