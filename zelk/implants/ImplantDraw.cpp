#include "zelk/geometry/GeometryParameters.h"
#include "zelk/implants/Implant.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneObjects.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/implants/ImplantLayer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Vector.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Zelk::Implants {

namespace {

struct DrawnPart {
    unsigned layerType;
    int layerSwitch; // index into the scene's implant layer switches
    Geometry::Color colour;
};

// The scene's switches of the guiding and of the scan bodies.
constexpr int kGuidingSwitch = 4;
constexpr int kScanBodySwitch = 5;

Geometry::Color FromBytes(int r, int g, int b) { return Geometry::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

// The layer's box widens the box; false when there was none yet and the layer has no vertices.
bool ExtendBox(const ImplantLayer& layer, Math::Point& low, Math::Point& high, bool started)
{
    if (layer.GetVertexCount() == 0)
        return started;
    for (const Math::Point& p : { layer.GetBox().min, layer.GetBox().max }) {
        if (!started) {
            low = high = p;
            started = true;
            continue;
        }
        low = Math::Point(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high = Math::Point(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
    return started;
}

void DrawBoxEdges(const Math::Point& low, const Math::Point& high)
{
    const float xs[2] = { low.x, high.x }, ys[2] = { low.y, high.y }, zs[2] = { low.z, high.z };
    glBegin(GL_LINES);
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            glVertex3f(xs[0], ys[a], zs[b]);
            glVertex3f(xs[1], ys[a], zs[b]);
            glVertex3f(xs[a], ys[0], zs[b]);
            glVertex3f(xs[a], ys[1], zs[b]);
            glVertex3f(xs[a], ys[b], zs[0]);
            glVertex3f(xs[a], ys[b], zs[1]);
        }
    glEnd();
}

// The layer's mesh object when it has one, else its profile mesh, under the caller's colour and matrix.
void DrawLayer(ImplantLayer& layer, Geometry::GeometryObject* mesh)
{
    if (!mesh) {
        layer.Draw();
        return;
    }
    // Catalogue meshes are small; they are drawn flat, in the caller's colour.
    const Geometry::RenderableVertex* vertices = mesh->GetVertices();
    const Geometry::RenderableFace* faces = mesh->GetFaces();
    glBegin(GL_TRIANGLES);
    for (unsigned f = 0; f < mesh->GetFaceCount(); ++f) {
        const Geometry::RenderableFace& face = faces[f];
        glNormal3f(face.normal.x, face.normal.y, face.normal.z);
        for (const std::uint32_t index : face.indices) {
            const Math::Point& p = vertices[index].position;
            glVertex3f(p.x, p.y, p.z);
        }
    }
    glEnd();
}

} // namespace

void Implant::Draw(const Math::Matrix& sceneMatrix, float alpha, bool showImplantAxis, bool showAbutmentAxis) const
{
    if (!IsVisible() || !m_owner || !m_definition)
        return;
    const bool* shown = Geometry::ParametersOf(*m_owner).GetParameters().implantLayers;
    // Switches: 0 implants, 1 abutments, 2 inserts, 3 sleeves; parts in ascending layer type.
    const DrawnPart parts[] = { { 0u, 0, m_parameters.color }, { 1u, 1, FromBytes(255, 127, 80) },
        { 3u, 3, FromBytes(213, 52, 134) }, { 8u, 2, FromBytes(21, 196, 202) } };
    glPushMatrix();
    glMultMatrixd(sceneMatrix.Data());
    glMultMatrixd(GetModelMatrix().Data());
    const auto& implants = Geometry::ItemsOf(*m_owner).GetImplants();
    const int selected = Geometry::ParametersOf(*m_owner).GetParameters().selectedImplant;
    if (selected >= 0 && selected < static_cast<int>(implants.size())
        && implants[static_cast<std::size_t>(selected)] == static_cast<const Geometry::Moveable*>(this)) {
        Math::Point low, high;
        bool found = false;
        for (const DrawnPart& part : parts)
            if (const ImplantLayer* layer = m_definition->GetLayer(part.layerType))
                found = ExtendBox(*layer, low, high, found);
        if (found) {
            glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
            glDisable(GL_LIGHTING);
            glLineWidth(1.0f);
            glColor4f(0.4f, 0.7f, 0.4f, 1.0f);
            DrawBoxEdges(low, high);
            glPopAttrib();
        }
    }
    bool bodyDrawn = false;
    // The abutment's tilt, the height its axis starts from and its turn; set only when it has heights.
    const ImplantLayer* abutment = nullptr;
    for (const DrawnPart& part : parts) {
        if (!shown[part.layerSwitch])
            continue;
        ImplantLayer* layer = m_definition->GetLayer(part.layerType);
        if (!layer)
            continue;
        // A body from the catalogue's mesh file is drawn as that mesh.
        Geometry::GeometryObject* mesh = part.layerType == 0u ? layer->BuildMeshObject() : nullptr;
        if (!mesh && layer->GetFaceCount() == 0)
            continue;
        glColor4f(part.colour.r, part.colour.g, part.colour.b, alpha);
        DrawLayer(*layer, mesh);
        bodyDrawn = bodyDrawn || part.layerType == 0u;
        if (part.layerType == 1u && !layer->heightVector.empty())
            abutment = layer;
    }
    if (shown[kGuidingSwitch])
        if (auto* guiding = dynamic_cast<GuidingLayer*>(m_definition->GetLayer(9)); guiding && guiding->GetFaceCount() > 0) {
            const Geometry::Color colour = FromBytes(255, 127, 80);
            glColor4f(colour.r, colour.g, colour.b, alpha);
            glPushMatrix();
            glRotated(guiding->rotationAngle, 0.0, 0.0, 1.0);
            if (guiding->dual) {
                // The two cylinders of a dual guiding stand apart across x.
                const double half = 0.5 * guiding->sleeveSpacing;
                for (double shift : { half, -half }) {
                    glPushMatrix();
                    glTranslated(shift, 0.0, 0.0);
                    guiding->Draw();
                    glPopMatrix();
                }
            } else {
                guiding->Draw();
            }
            glPopMatrix();
        }
    if (shown[kScanBodySwitch])
        if (ImplantLayer* scanBody = m_definition->GetLayer(11);
            scanBody && (scanBody->BuildMeshObject() || scanBody->GetFaceCount() > 0)) {
            glColor4f(m_parameters.color.r, m_parameters.color.g, m_parameters.color.b, 0.5f * alpha);
            glPushMatrix();
            glRotated(-90.0, 1.0, 0.0, 0.0);
            // A scan body's mesh file stands on the implant at the layer's offset, as the upload puts
            // it; a profile mesh carries its offset already.
            if (scanBody->GetMeshObject())
                glTranslated(0.0, scanBody->offset, 0.0);
            glRotated(scanBody->rotationAngle, 0.0, 1.0, 0.0);
            DrawLayer(*scanBody, scanBody->GetMeshObject());
            glPopMatrix();
        }
    Math::Point low, high;
    const bool bodyBox = ExtendBox(*m_definition->GetLayer(0), low, high, false);
    const bool implantAxis = showImplantAxis && bodyDrawn && bodyBox;
    const float x = 0.5f * (low.x + high.x), y = 0.5f * (low.y + high.y);
    if (implantAxis) {
        // Ten 1 mm dashes with 1 mm gaps up from the top of the body, on its middle vertical.
        const Geometry::Color axis = FromBytes(67, 179, 61);
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
        glDisable(GL_LIGHTING);
        glLineWidth(4.5f);
        glColor4f(axis.r, axis.g, axis.b, alpha);
        glBegin(GL_LINES);
        for (int k = 0; k < 10; ++k) {
            glVertex3f(x, y, high.z + 2.0f * float(k));
            glVertex3f(x, y, high.z + 2.0f * float(k) + 1.0f);
        }
        glEnd();
        glPopAttrib();
    }
    const double tilt = abutment ? std::tan(abutment->topSegmentAngle * Math::kPi / 180.0) : 0.0;
    // A straight abutment's axis would lie on the implant's; it is drawn only when that one is not.
    if (showAbutmentAxis && abutment && (!implantAxis || std::fabs(tilt) > 1e-4)) {
        const float z0 = high.z + float(-abutment->heightVector.front() - abutment->offset);
        const Geometry::Color axis = FromBytes(208, 202, 51);
        glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT);
        glDisable(GL_LIGHTING);
        glLineWidth(4.5f);
        glColor4f(axis.r, axis.g, axis.b, alpha);
        glPushMatrix();
        glRotated(abutment->rotationAngle, 0.0, 0.0, 1.0);
        glBegin(GL_LINES);
        for (int k = 0; k < 10; ++k)
            for (float above : { 2.0f * float(k), 2.0f * float(k) + 1.0f })
                glVertex3f(x + float(tilt) * above, y, z0 + above);
        glEnd();
        glPopMatrix();
        glPopAttrib();
    }
    glPopMatrix();
}

} // namespace Zelk::Implants
