#include "zelk/implants/Implant.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/Vector.h"

#include <GL/gl.h>

namespace Zelk::Implants {

namespace {

struct DrawnPart {
    unsigned layerType;
    int layerSwitch; // index into the scene's implant layer switches
    Geometry::Color colour;
};

Geometry::Color FromBytes(int r, int g, int b) { return Geometry::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

void DrawTriangles(const std::vector<Math::Point>& corners)
{
    glBegin(GL_TRIANGLES);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Math::Vector normal
            = Math::Vector(corners[i + 1] - corners[i]).Cross(Math::Vector(corners[i + 2] - corners[i]));
        normal.Normalize();
        glNormal3f(normal.x, normal.y, normal.z);
        for (std::size_t k = 0; k < 3; ++k)
            glVertex3f(corners[i + k].x, corners[i + k].y, corners[i + k].z);
    }
    glEnd();
}

} // namespace

void Implant::Draw(const Math::Matrix& sceneMatrix, float alpha, bool, bool) const
{
    if (!IsVisible() || !m_owner || !m_definition)
        return;
    const bool* shown = m_owner->GetParameters().implantLayers;
    // Switches: 0 implants, 1 abutments, 2 inserts, 3 sleeves; parts in ascending layer type.
    const DrawnPart parts[] = { { 0u, 0, m_parameters.color }, { 1u, 1, FromBytes(255, 127, 80) },
        { 3u, 3, FromBytes(213, 52, 134) }, { 8u, 2, FromBytes(21, 196, 202) } };
    glPushMatrix();
    glMultMatrixd(sceneMatrix.Data());
    glMultMatrixd(GetModelMatrix().Data());
    for (const DrawnPart& part : parts) {
        if (!shown[part.layerSwitch])
            continue;
        const ImplantLayer* layer = m_definition->GetLayer(part.layerType);
        if (!layer || layer->triangles.size() < 3)
            continue;
        glColor4f(part.colour.r, part.colour.g, part.colour.b, alpha);
        DrawTriangles(layer->triangles);
    }
    glPopMatrix();
}

} // namespace Zelk::Implants
