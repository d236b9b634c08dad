/*
 * Draws the scene's reference segments and planes in immediate mode, each in its own colour with
 * the caller's alpha. Two predicates decide what is drawn, from the index alone for segments and
 * also from the scene's options and shown jaws for planes. The caller sets depth test, line width
 * and lighting.
 */
#include "programs/plexa/PlexaReferences.h"

#include "programs/plexa/PlexaObject.h"

#include <GL/gl.h>

namespace Plexa {

namespace {

void Vertex(const CMyPoint& p) { glVertex3f(p.x, p.y, p.z); }

} // namespace

bool IsDrawnSegment(int index) { return (index >= 4 && index <= 6) || (index >= 8 && index <= 11); }

bool IsDrawnPlane(const CMyObject& object, int index)
{
    // The range test comes first because the index is used on refPlanes in the same condition.
    if (index < 0 || index >= CMyObject::kRefPlanes || !object.refPlanes[index].visible)
        return false;
    const bool general = object.generalOptions[0] || object.generalOptions[1];
    if (index == 3)
        return (object.planeOptions[0] || general) && (object.visibleJaws & 2);
    if (index == 4)
        return (object.planeOptions[1] || general) && (object.visibleJaws & 1);
    return true;
}

void DrawReferenceSegments(const CMyObject& object, float alpha)
{
    for (int index = 0; index < CMyObject::kRefSegments; ++index) {
        if (!IsDrawnSegment(index))
            continue;
        const CMyRefSegment& segment = object.refSegments[index];
        glColor4f(segment.color.r, segment.color.g, segment.color.b, alpha);
        glBegin(GL_POINTS);
        for (int end = 0; end < 2; ++end)
            if (segment.endSet[end])
                Vertex(segment.ends[end]);
        glEnd();
        if (segment.endSet[0] && segment.endSet[1]) {
            glBegin(GL_LINES);
            Vertex(segment.ends[0]);
            Vertex(segment.ends[1]);
            glEnd();
        }
    }
}

void DrawReferencePlanes(const CMyObject& object, float alpha)
{
    for (int index = 0; index < CMyObject::kRefPlanes; ++index) {
        if (!IsDrawnPlane(object, index))
            continue;
        const CMyRefPlane& plane = object.refPlanes[index];
        const CMyPoint* c = plane.corners;
        glColor4f(plane.color.r, plane.color.g, plane.color.b, alpha);
        // Both windings, so face culling leaves the quad seen from either side.
        glBegin(GL_TRIANGLES);
        // The corners must run round the quad: 0-1-2 and 2-3-0 share the diagonal 0-2, and the
        // last six indices are the same triangles reversed. With culling on, one of each pair
        // remains, so the alpha is blended once.
        for (const int i : { 0, 1, 2, 2, 3, 0, 2, 1, 0, 0, 3, 2 })
            Vertex(c[i]);
        glEnd();
    }
}

} // namespace Plexa
