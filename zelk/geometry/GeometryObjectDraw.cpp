/*
 * Draws a geometry object and its aids with fixed-function OpenGL, and needs a current context.
 * OGLRender is the main path: it refreshes the buffers, stacks the matrices, draws the mesh from
 * the vertex buffer or face by face, and adds the box of a selected tooth. After popping the
 * matrix it draws the overlay of planes and movement traces, and in section mode the cross-section
 * lines. Most state is switched by hand and set back to a fixed value, so the order of the calls
 * matters.
 */
#include "zelk/geometry/GeometryObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/geometry/Axis.h"
#include "zelk/geometry/ForceCalculations.h"
#include "zelk/brackets/GeometryObjectBracket.h"
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/geometry/ScrewMovementDraw.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Plane.h"
#include "zelk/opengl/Extensions.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Zelk::Geometry {

namespace {

// OpenGL multiplies on the right, so the matrix passed last acts on a vertex first. Callers
// therefore go from the outermost frame to the object's own.
void MultMatrix(const Math::Matrix& m)
{
    glMultMatrixd(m.Data());
}

void Vertex(const Math::Point& p)
{
    glVertex3f(p.x, p.y, p.z);
}

// Expects corners 0 to 3 in order round one face and 4 to 7 in the same order on the opposite one.
// Each pass draws one edge of either face and the edge joining them, twelve in all.
void DrawOutline(const Math::BoundingBox& box)
{
    Math::Point c[8];
    box.GetCorners(c);
    glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i) {
        Vertex(c[i]), Vertex(c[(i + 1) % 4]);
        Vertex(c[4 + i]), Vertex(c[4 + (i + 1) % 4]);
        Vertex(c[i]), Vertex(c[i + 4]);
    }
    glEnd();
}

} // namespace

// An object that is not visible, or a call with sectionOnly, skips the mesh but still reaches the
// overlay and section code at the end. The two early returns skip those as well, and both come
// before any matrix is pushed or depth testing is switched off.
void GeometryObject::OGLRender(const Math::Matrix& global, const Math::Matrix& indirect, bool vertexColours,
    bool regionColours, bool paintToolActive, float, bool sectionOnly)
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    if (IsVisible() && !sectionOnly) {
        UpdateBuffers(vertexColours, regionColours);
        if (m_parameters.isAttachment && m_scene && m_scene->AreAttachmentsHidden())
            return;
        const bool forceVector = IsVectorType(m_type) || IsForceType(m_type) || IsForceApplicationType(m_type)
            || IsMomentType(m_type);
        Color forceColour = m_parameters.color;
        if (forceVector) {
            ForceCalculations* calculations = FindForceCalculations(m_scene);
            // Without calculations the state is -1: the object is still drawn, but without its
            // plane. State 0 hides it.
            const int state = calculations ? calculations->GetState(m_parameters.gavartIndex) : -1;
            if (!settings.GetScrewMovement() || state == 0)
                return;
            // Force objects show through whatever lies in front of them. The matching enable is
            // after the matrix is popped, so a return added in between would leave depth testing
            // off and the matrix stack unbalanced.
            glDisable(GL_DEPTH_TEST);
            if (IsForceApplicationType(m_type) && state >= 0) {
                Math::Point plane[3];
                if (calculations->GetPlane(m_parameters.gavartIndex, plane)) {
                    // The plane's points are not in the object's own space, so only indirect and
                    // global are applied, without the model matrix.
                    glMatrixMode(GL_MODELVIEW);
                    glPushMatrix();
                    MultMatrix(indirect);
                    MultMatrix(global);
                    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
                    glEnable(GL_BLEND);
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                    gl->Color4f(Color(forceColour.r, forceColour.g, forceColour.b, 0.3f));
                    glBegin(GL_TRIANGLES);
                    for (const Math::Point& p : plane)
                        glVertex3f(p.x, p.y, p.z);
                    glEnd();
                    glPopAttrib();
                    glPopMatrix();
                }
                // In OpenGL's default modulate mode the current colour tints a texture; white
                // shows it unchanged while the alpha is kept.
                if (GetTextureCoordinateCount() > 0)
                    forceColour = Color(1.0f, 1.0f, 1.0f, m_parameters.color.a);
                gl->Color4f(forceColour);
            }
        }
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        MultMatrix(indirect);
        MultMatrix(global);
        MultMatrix(GetModelMatrix());

        // The line runs along the object's own z axis, 100 units either way from its origin, since
        // the model matrix is already applied.
        if (IsForceType(m_type) && ForceCalculations::AreLinesShown()) {
            // Unlit, in the force's colour: a lit line has no normal of its own and may come out
            // black.
            glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
            glDisable(GL_LIGHTING);
            gl->Color4f(Color(forceColour.r, forceColour.g, forceColour.b, 1.0f));
            glBegin(GL_LINES);
            glVertex3f(0.0f, 0.0f, 100.0f);
            glVertex3f(0.0f, 0.0f, -100.0f);
            glEnd();
            glPopAttrib();
        }

        const bool colours = vertexColours || regionColours || paintToolActive;
        // For objects other than force types this method has set no mesh colour, so the current
        // colour, and with it the alpha tested here, is the caller's.
        if (m_buffersAllocated && !colours && !m_drawOrder.facePlaces.empty()) {
            // Drawn see-through in the current colour: the blend needs the file's order of faces.
            GLfloat current[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
            glGetFloatv(GL_CURRENT_COLOR, current);
            if (current[3] < 0.9999f) {
                // UpdateBuffers has already run above, so the buffers are marked dirty and rebuilt
                // before this draw. The flag is not cleared here, so later draws keep the face
                // order too.
                m_keepFaceOrder = true;
                m_buffersDirty = true;
                UpdateBuffers(vertexColours, regionColours);
            }
        }
        if (m_buffersAllocated) {
            unsigned mask = OpenGL::VertexBuffer::Positions | OpenGL::VertexBuffer::Normals;
            if (colours)
                mask |= OpenGL::VertexBuffer::Colors;
            const bool textured = GetTextureCoordinateCount() > 0;
            if (textured) {
                mask |= OpenGL::VertexBuffer::TextureCoordinates;
                glBindTexture(GL_TEXTURE_2D, GetTextureName());
                glEnable(GL_TEXTURE_2D);
            }
            m_vertexBuffer.OGLRender(mask);
            if (textured)
                glDisable(GL_TEXTURE_2D);
        } else if (GetFaces() && GetVertices()) {
            // Without buffers the triangles are sent one by one. A flat face sends its normal once
            // for three corners, while a smooth one sends each vertex's own.
            const RenderableVertex* vertices = GetVertices();
            const RenderableFace* faces = GetFaces();
            glBegin(GL_TRIANGLES);
            for (unsigned i = 0; i < GetFaceCount(); ++i) {
                const RenderableFace& face = faces[i];
                const bool smooth = face.flags & RenderableFace::Smooth;
                if (!smooth)
                    glNormal3f(face.normal.x, face.normal.y, face.normal.z);
                for (int k = 0; k < 3; ++k) {
                    const RenderableVertex& v = vertices[face.indices[k]];
                    if (smooth)
                        glNormal3f(v.normal.x, v.normal.y, v.normal.z);
                    if (colours) {
                        gl->Color4f(v.color.r, v.color.g, v.color.b, v.color.a * 0.5f);
                        Vertex(v.position + GetSoftTissueOffset(face.indices[k]));
                    } else {
                        Vertex(v.position);
                    }
                }
            }
            glEnd();
        }

        // The box is in the object's own coordinates, so it has to be drawn before the matrix is
        // popped.
        if (m_scene && m_scene->HasSeparateTeeth() && IsToothType(m_type)) {
            bool isObject = false;
            int id = -1;
            m_scene->GetSelection(isObject, id);
            // A click on a grouped tooth selects its outermost group: the teeth of nested groups
            // belong to it too.
            if ((isObject && id == m_type)
                || (!isObject && IsInGroup() && (id == GetGroupId() || id == m_scene->GetOutermostGroupID(this))))
                OGLRenderBoundBox();
        }
        glPopMatrix();
        if (forceVector)
            glEnable(GL_DEPTH_TEST);
    }

    // The model matrix is popped by now, so the overlay is drawn in the caller's frame.
    if (m_scene) {
        const GeometryObject* selected = m_scene->GetSelectedGeometryObject();
        if (selected && selected->GetType() == m_type)
            OGLRenderOverlay();
    }
    if (IsMaxillaType(m_type) || IsMandibleType(m_type))
        OGLRenderOverlay();
    if (sectionOnly) {
        glDisable(GL_LIGHTING);
        const Color& c = m_parameters.color;
        // The colour getters run from 0 to 255 and OpenGL wants 0 to 1, so 51 becomes 0.2; alpha
        // is already a fraction.
        glColor4f(c.GetRed() / 255.0f, c.GetGreen() / 255.0f, c.GetBlue() / 255.0f, c.a);
        glBegin(GL_LINES);
        for (const auto& segment : m_crossSection)
            Vertex(segment.first), Vertex(segment.second);
        glEnd();
        glEnable(GL_LIGHTING);
    }
}

// Draws in the current matrix, which OGLRender has set to the object's space. Lighting is off so
// that the lines keep their plain colour, and it is on when the method returns, whatever it was
// before.
void GeometryObject::OGLRenderBoundBox()
{
    if ((m_scene && m_scene->IsBoundBoxOutlineSuppressed()) || m_parameters.isPhantom)
        return;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    OpenGL::Extensions::GetInstance()->Color4f(0.4f, 0.7f, 0.4f, 1.0f);
    DrawOutline(m_boundBox);
    glPointSize(1.0f);
    glEnable(GL_LIGHTING);
}

// Draws the box, then its children in turn, each with their own; a box without children ends the
// descent. The unused flag is only passed along.
void GeometryObject::OGLRenderBoundBoxCells(bool unused, const Math::BoundingBox& box)
{
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    OpenGL::Extensions::GetInstance()->Color4f(0.4f, 0.7f, 0.4f, 1.0f);
    DrawOutline(box);
    glEnable(GL_LIGHTING);
    for (const Math::BoundingBox& cell : box.children)
        OGLRenderBoundBoxCells(unused, cell);
}

// The plane and the traces depend on separate settings, so either can show without the other.
void GeometryObject::OGLRenderOverlay()
{
    const auto& settings = ApplicationSettings::ApplicationSettings::Instance();
    const std::vector<Math::Point>& blue = m_ridgePoints[2];
    // Three points are needed to define a plane, and the code below reads the first three.
    if (blue.size() > 2 && settings.GetBiomechanicsPlane()) {
        Math::Plane plane;
        plane.SetByPoints(blue[0], blue[1], blue[2]);
        const std::vector<Math::PointD> c = plane.GetSquareCorners(10.0);
        if (c.size() == 4) {
            glDisable(GL_DEPTH_TEST);
            glColor4f(1.0f, 1.0f, 0.0f, 0.1f);
            glBegin(GL_TRIANGLES);
            // The square is two triangles, listed once in each winding, so it stays visible from
            // both sides even with face culling on.
            const int order[4][3] = { { 0, 1, 2 }, { 0, 2, 3 }, { 0, 2, 1 }, { 0, 3, 2 } };
            for (const auto& t : order)
                for (int k : t)
                    glVertex3d(c[k].x, c[k].y, c[k].z);
            glEnd();
            glEnable(GL_DEPTH_TEST);
        }
    }
    if (!settings.GetScrewMovement())
        return;
    // The linked object's overlay is drawn first. An object linked to itself is skipped, as it
    // would otherwise call itself without end.
    if (m_parameters.overlayLink && m_parameters.overlayLink != this)
        m_parameters.overlayLink->OGLRenderOverlay();
    DrawScrewMovementTraces(m_ridgePoints[1], m_ridgePoints[2], m_ridgePoints[3], m_ridgePoints[4]);
}

// Draws the swept angle as a filled fan with an outline, from m_rotationStartAngle to
// m_rotationAngle, in degrees; it does nothing unless a rotation is under way.
void GeometryObject::OGLRenderRotationSector()
{
    if (!m_isRotating)
        return;
    const GeometryObjectBracket* bracket = GetBracket();
    Math::Point r[4];
    Math::Point m;
    if (bracket) {
        for (int i = 0; i < 4; ++i)
            r[i] = bracket->GetReferencePoint(i);
        m = bracket->GetComputedPositionPoint(0);
    }
    Math::Vector u(r[1] - r[3]);
    u.Normalize();
    u *= 20.0f;
    Math::Vector w(r[0] - r[1]);
    w.Normalize();
    w *= 20.0f;
    const Math::Point p = m_parameters.points[m_parameters.currentPoint];
    constexpr double kRadians = Math::kPi / 180.0;
    // With u and w at right angles this gives a point on a circle of radius 20: 0 degrees lies
    // along w and 90 degrees along u.
    auto at = [&](const Math::Point& centre, float degrees) {
        const float s = static_cast<float>(std::sin(degrees * kRadians));
        const float c = static_cast<float>(std::cos(degrees * kRadians));
        return centre + u * s + w * c;
    };
    const OpenGL::Extensions& gl = *OpenGL::Extensions::GetInstance();
    const Axis* axis = Brackets::GetSagittalAxis();
    // Steps of five degrees, with the last cut short to end on the exact angle: from 0 to 12 it
    // draws 0-5, 5-10 and 10-12. The test is at the end, so at least one step is drawn.
    for (float a = m_rotationStartAngle;; a += 5.0f) {
        const bool last = a + 5.0f > m_rotationAngle;
        const Math::Point q0 = at(p, a);
        const Math::Point q1 = at(p, last ? m_rotationAngle : a + 5.0f);
        axis->SetGLColor(gl, 0.5f);
        glBegin(GL_LINES);
        Vertex(q0), Vertex(q1);
        glEnd();
        axis->SetGLColor(gl, 0.25f);
        glBegin(GL_TRIANGLES);
        // Both windings are sent so that the fan is seen from either side.
        Vertex(m), Vertex(q0), Vertex(q1);
        Vertex(m), Vertex(q1), Vertex(q0);
        glEnd();
        if (last)
            break;
    }
    axis->SetGLColor(gl, 0.5f);
    glBegin(GL_LINES);
    Vertex(m), Vertex(at(m, m_rotationStartAngle));
    Vertex(m), Vertex(at(m, m_rotationAngle));
    glEnd();
}

// Returns the eye-space z of the bounding box corner nearest the viewer. The eye looks along
// negative z, so nearer means larger: corners between -120 and -80 give -80. The result depends on
// the modelview matrix current at the time of the call.
float GeometryObject::GetMaxDepth(const Math::Matrix& first, const Math::Matrix& second) const
{
    Math::Matrix modelView;
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
    // A corner goes through the object's transformation, then first, then second, and last the
    // current modelview matrix. In OGLRender's terms, first takes the place of global and second
    // that of indirect.
    modelView.Multiply(second);
    modelView.Multiply(first);
    modelView.Multiply(m_parameters.transformation);
    Math::Point corners[8];
    m_boundBox.GetCorners(corners);
    float depth = -1e30f;
    for (const Math::Point& c : corners) {
        const Math::Point e = c * modelView;
        depth = std::max(depth, e.z);
    }
    return depth;
}

} // namespace Zelk::Geometry
