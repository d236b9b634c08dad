/*
 * Cuts the triangles of visible objects with the plane x = 0 and draws the cuts as coloured lines.
 * Draw asks its source for the scene, Collect turns that into segments and Paint sends them to
 * OpenGL. Nothing is kept between draws, so the segments are worked out afresh each time.
 */
#include "zelk/geometry/CrossSectionOutline.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"

#include <GL/gl.h>

namespace Zelk::Geometry {

CrossSectionOutline::~CrossSectionOutline() = default;

void CrossSectionOutline::Draw() const
{
    // Calling an empty std::function throws, so without a source nothing is drawn.
    if (!m_sceneSource)
        return;
    if (const Geometry* scene = m_sceneSource())
        Paint(Collect(*scene));
}

std::vector<CrossSectionOutline::Segment> CrossSectionOutline::Collect(const Geometry& scene)
{
    constexpr double kTolerance = Math::kEpsilonD;
    Math::Plane plane;
    plane.SetByPointAndNormal(Math::Point(0.0f, 0.0f, 0.0f), Math::Vector(1.0f, 0.0f, 0.0f));
    std::vector<Segment> segments;
    for (const Moveable* item : ItemsOf(scene).GetObjects()) {
        const auto* object = dynamic_cast<const GeometryObject*>(item);
        if (!object || !object->IsVisible())
            continue;
        Color color = object->GetMoveableParameters().color;
        if (object->IsInGroup()) {
            // An object whose group is not found is still drawn, in its own colour.
            if (const Moveable* group = ItemsOf(scene).GetGeometryGroupByID(object->GetGroupId())) {
                if (!group->IsVisible())
                    continue;
                color = group->GetMoveableParameters().color;
            }
        }
        color.a = 1.0f;
        const Math::Matrix m = object->GetExportMatrix();
        const RenderableVertex* vertices = object->GetVertices();
        const RenderableFace* faces = object->GetFaces();
        for (unsigned f = 0; f < object->GetFaceCount(); ++f) {
            Math::Point p[3];
            bool above[3];
            for (int k = 0; k < 3; ++k) {
                p[k] = vertices[faces[f].indices[k]].position * m;
                above[k] = plane.IsPointOnOrAbove(p[k], kTolerance);
            }
            // The corner alone on its side; the two edges leaving it cross the plane.
            int alone = -1;
            // With above = {true, false, false}, corner 0 differs from both others, so alone = 0.
            // If all three agree, alone stays -1 and the face gives no segment.
            for (int k = 0; k < 3; ++k) {
                if (above[k] != above[(k + 1) % 3] && above[k] != above[(k + 2) % 3])
                    alone = k;
            }
            if (alone < 0)
                continue;
            const Math::Point& v = p[alone];
            // For alone = 2 the other corners are (2 + 1) % 3 = 0 and (2 + 2) % 3 = 1.
            segments.push_back({ plane.IntersectLine(v, p[(alone + 1) % 3]),
                plane.IntersectLine(v, p[(alone + 2) % 3]), color });
        }
    }
    return segments;
}

void CrossSectionOutline::Paint(const std::vector<Segment>& segments)
{
    for (const Segment& s : segments) {
        glBegin(GL_LINES);
        // OpenGL gives each vertex the current colour, so this comes before both; the last
        // segment's colour stays current afterwards.
        glColor3f(s.color.r, s.color.g, s.color.b);
        glVertex3f(s.a.x, s.a.y, s.a.z);
        glVertex3f(s.b.x, s.b.y, s.b.z);
        glEnd();
    }
}

} // namespace Zelk::Geometry
