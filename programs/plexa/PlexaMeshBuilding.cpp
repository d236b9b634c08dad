/*
 * Turns the loaded face array into per-part meshes with normals and boxes. BuildObjectFaceLists
 * has to run first: ComputeNormals walks the faces it hands out, and ComputeBounds walks its
 * vertex lists and skips parts whose kind is still 0. All parts index the one shared vertex array
 * of the object.
 */
#include "programs/plexa/PlexaMeshBuilding.h"

#include "programs/plexa/PlexaObject.h"

#include <algorithm>
#include <new>

namespace Plexa {

namespace {

// -1 for a face of neither jaw.
int SlotOf(const CMyLoadedFace& face)
{
    // The lower jaw's slots follow from kLowerJaw on. The result indexes subObjects directly, so
    // slotLow must keep it in range.
    if (face.jaw == 1)
        return CMyObject::kLowerJaw + face.slotLow;
    if (face.jaw == 2)
        return face.slotLow;
    return -1;
}

void Include(CMyBoundBox& box, const CMyPoint& p)
{
    box.min.x = std::min(box.min.x, p.x);
    box.min.y = std::min(box.min.y, p.y);
    box.min.z = std::min(box.min.z, p.z);
    box.max.x = std::max(box.max.x, p.x);
    box.max.y = std::max(box.max.y, p.y);
    box.max.z = std::max(box.max.z, p.z);
}

} // namespace

bool BuildObjectFaceLists(CMyObject& object)
{
    // Counting first lets each face list be reserved in one go. The counts are added to, so they
    // must be zero on entry.
    for (const CMyLoadedFace& face : object.loadedFaces) {
        const int slot = SlotOf(face);
        if (slot >= 0)
            ++object.subObjects[slot].faceCount;
    }
    try {
        for (CMySubObject& subObject : object.subObjects) {
            if (subObject.faceCount == 0)
                continue;
            subObject.faces.reserve(subObject.faceCount);
            // Kind 0 would make the later loops pass over this part; a kind set before is kept.
            if (subObject.kind == 0)
                subObject.kind = 2;
            // The count starts again because the next loop raises it with each face it stores.
            subObject.faceCount = 0;
        }
        for (const CMyLoadedFace& loaded : object.loadedFaces) {
            const int slot = SlotOf(loaded);
            if (slot < 0)
                continue;
            CMySubObject& subObject = object.subObjects[slot];
            CMyFace face;
            std::copy(loaded.vertexIndex, loaded.vertexIndex + 3, face.vertexIndex);
            face.flags = loaded.flags;
            subObject.faces.push_back(face);
            ++subObject.faceCount;
        }
        // Each used vertex once, ascending: a sort of the corners rather than a pass over every
        // vertex of the file per sub-object.
        for (CMySubObject& subObject : object.subObjects) {
            if (subObject.kind == 0)
                continue;
            // Faces 0,1,2 and 2,1,3 give six corners, sorted 0,1,1,2,2,3, and leave 0,1,2,3 with a
            // count of 4.
            std::vector<std::uint32_t>& list = subObject.vertexIndices;
            list.reserve(std::size_t(subObject.faceCount) * 3);
            for (const CMyFace& face : subObject.faces)
                list.insert(list.end(), face.vertexIndex, face.vertexIndex + 3);
            // unique removes only neighbouring duplicates, so the sort must come before it.
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            list.shrink_to_fit();
            subObject.vertexIndexCount = static_cast<std::uint32_t>(list.size());
        }
    } catch (const std::bad_alloc&) {
        // The lists may be half filled at this point.
        return false;
    }
    return true;
}

bool ComputeNormals(CMyObject& object)
{
    std::vector<CMyVertex>& vertices = object.vertices;
    // The normals are summed below, so what an earlier run left must go.
    for (CMyVertex& vertex : vertices)
        vertex.normal = CMyVector(0, 0, 0);
    for (CMySubObject& subObject : object.subObjects)
        for (CMyFace& face : subObject.faces) {
            const CMyPoint& p0 = vertices[face.vertexIndex[0]].position;
            const CMyPoint& p1 = vertices[face.vertexIndex[1]].position;
            const CMyPoint& p2 = vertices[face.vertexIndex[2]].position;
            Cross(face.normal, Difference(p2, p1), Difference(p0, p1));
            // Brought to unit length before summing, so a large face weighs no more than a small
            // one at a shared vertex.
            Normalize(face.normal);
            if (face.flags & CMyFace::Smooth)
                for (const std::uint32_t index : face.vertexIndex)
                    vertices[index].normal += face.normal;
        }
    for (CMyVertex& vertex : vertices)
        Normalize(vertex.normal);
    return true;
}

bool ComputeBounds(CMyObject& object)
{
    // The box starts from the first used vertex, not from zeros: with x from 5 to 9 a zero box
    // would give 0 to 9. Without used vertices sceneBounds stays as it was.
    bool first = true;
    for (CMySubObject& subObject : object.subObjects) {
        if (subObject.kind == 0)
            continue;
        for (std::size_t k = 0; k < subObject.vertexIndices.size(); ++k) {
            const CMyPoint& p = object.vertices[subObject.vertexIndices[k]].position;
            if (first) {
                object.sceneBounds.min = object.sceneBounds.max = p;
                first = false;
            } else {
                Include(object.sceneBounds, p);
            }
            if (k == 0)
                subObject.boundBox.min = subObject.boundBox.max = p;
            else
                Include(subObject.boundBox, p);
        }
    }
    return true;
}

} // namespace Plexa
