// The volume in the 3D view: the slice stack that faces the viewer, drawn from the texture set and
// picked on, and the outlines of a section's three planes inside the volume box.
#include "zelk/layers/LayerContainer.h"

#include "zelk/layers/Layer.h"
#include "zelk/layers/VolumeDrawing.h"
#include "zelk/layers/VolumePick.h"
#include "zelk/layers/VolumeTextures.h"
#include "zelk/math/EdgeVertexMap.h"
#include "zelk/math/IndexedTriangle.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#ifndef GL_TEXTURE_3D
// Some platforms' gl.h stops at OpenGL 1.1, which has no 3D textures; this is the standard value
// of the token.
#define GL_TEXTURE_3D 0x806F
#endif

namespace Zelk::Layers {

// Returns the axis the slices are stacked along: 0 for layers, 1 for rows, 2 for columns, or -1
// with an empty list when there are no layers. The quads come farthest first, the order blending
// in DrawVolume needs, and each holds its corners both as voxel indices and as volume points.
int LayerContainer::GetVolumeSliceStack(const Math::Matrix& viewRotation, std::vector<VolumeSliceQuad>& out) const
{
    out.clear();
    if (m_layers.empty())
        return -1;
    const Math::Vector ax = Math::Vector(1, 0, 0) * viewRotation;
    const Math::Vector ay = Math::Vector(0, 1, 0) * viewRotation;
    const Math::Vector az = Math::Vector(0, 0, 1) * viewRotation;
    // The z part of a turned axis tells how far it points along the line of sight. With no
    // rotation the three are 0, 0 and 1, so the layers are chosen and s is 1.
    const float x = std::fabs(ax.z), y = std::fabs(ay.z), z = std::fabs(az.z);
    int direction = 2;
    float s = ax.z;
    if (z > x && z > y) {
        direction = 0;
        s = az.z;
    } else if (x < y && z < y) {
        direction = 1;
        s = ay.z;
    }
    const float w = float(m_layers.front()->GetWidth()), h = float(m_layers.front()->GetHeight());
    const float d = float(m_layers.size());
    const int count = direction == 0 ? int(d) : direction == 1 ? int(h) : int(w);
    out.reserve(std::size_t(count));
    // Each slice through the centres of its voxels; volume points grow with the voxel indices, so a
    // view that sees the stack axis pointing at it (s > 0) meets the low slices first from behind.
    for (int n = 0; n < count; ++n) {
        // With four slices and s at or below zero the order is 3, 2, 1, 0.
        const int i = s > 0.0f ? n : count - 1 - n;
        const float c = float(i) + 0.5f;
        VolumeSliceQuad quad;
        if (direction == 0) {
            // Corners run round the rectangle, here and in the other two cases. GL_QUADS needs
            // that order, and so does the split into triangles 0-1-2 and 0-2-3 in PickVolumePoint.
            const Math::Point v[4] = { { 0, 0, c }, { w, 0, c }, { w, h, c }, { 0, h, c } };
            std::copy(v, v + 4, quad.voxels);
        } else if (direction == 1) {
            const Math::Point v[4] = { { 0, c, 0 }, { w, c, 0 }, { w, c, d }, { 0, c, d } };
            std::copy(v, v + 4, quad.voxels);
        } else {
            const Math::Point v[4] = { { c, 0, 0 }, { c, h, 0 }, { c, h, d }, { c, 0, d } };
            std::copy(v, v + 4, quad.voxels);
        }
        for (int k = 0; k < 4; ++k)
            quad.corners[k] = VoxelToVolumePoint(quad.voxels[k]);
        out.push_back(quad);
    }
    return direction;
}

// Draws the stack from back to front with blending, so each nearer slice is laid over those behind
// it. Nothing is drawn until the textures are built. All early returns come before glPushAttrib,
// which keeps push and pop paired.
void LayerContainer::DrawVolume(const Math::Matrix& viewRotation)
{
    const VolumeTextures& t = *m_textures;
    if (!t.built || t.volumeNames.empty() || m_layers.empty())
        return;
    std::vector<VolumeSliceQuad> stack;
    const int direction = GetVolumeSliceStack(viewRotation, stack);
    const bool use3D = s_use3DTextures && t.volumeNames.size() == 1;
    // A stack of 2D textures serves only the direction it was built for.
    if (!use3D && (direction != t.direction || stack.size() != t.volumeNames.size()))
        return;
    const float w = float(m_layers.front()->GetWidth()), h = float(m_layers.front()->GetHeight());
    const float d = float(m_layers.size());
    // At least 1, because the texture coordinate below divides by it.
    const int slices = std::max(t.textureSize[2], 1);
    glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Slices are still tested against the depth already drawn but leave none of their own, so a
    // translucent slice does not hide what is drawn after it.
    glDepthMask(GL_FALSE);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // The texture is multiplied by the current colour, so white leaves it unchanged.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    if (use3D) {
        glEnable(GL_TEXTURE_3D);
        glBindTexture(GL_TEXTURE_3D, t.volumeNames.front());
        glBegin(GL_QUADS);
        for (const VolumeSliceQuad& quad : stack)
            for (int k = 0; k < 4; ++k) {
                const Math::Point& v = quad.voxels[k];
                // Texture slice i holds layer i x (depth - 1) / (slices - 1): the layer's centre back.
                const float layer = std::clamp(v.z - 0.5f, 0.0f, d - 1.0f);
                // With 100 layers in 50 texture slices, layer 99 gives 99 x 49 / 99 = 49, and (49
                // + 0.5) / 50 = 0.99, the centre of the last texture slice. A single layer takes
                // the middle, which avoids dividing by zero.
                const float r = d > 1.0f ? (layer * float(slices - 1) / (d - 1.0f) + 0.5f) / float(slices) : 0.5f;
                glTexCoord3f(v.x / w, v.y / h, r);
                glVertex3f(quad.corners[k].x, quad.corners[k].y, quad.corners[k].z);
            }
        glEnd();
        glBindTexture(GL_TEXTURE_3D, 0);
    } else {
        glEnable(GL_TEXTURE_2D);
        for (const VolumeSliceQuad& quad : stack) {
            const Math::Point& first = quad.voxels[0];
            // The stacked coordinate is the same at all four corners and lies at a voxel centre,
            // so dropping the fraction gives back the slice number: 7.5 becomes 7. It stays within
            // volumeNames because the sizes were compared above.
            const int index = int(direction == 0 ? first.z : direction == 1 ? first.y : first.x);
            glBindTexture(GL_TEXTURE_2D, t.volumeNames[std::size_t(index)]);
            glBegin(GL_QUADS);
            for (int k = 0; k < 4; ++k) {
                const Math::Point& v = quad.voxels[k];
                // The texture coordinates are the two axes that lie in the slice; the stacked one
                // has already chosen the texture.
                if (direction == 0)
                    glTexCoord2f(v.x / w, v.y / h);
                else if (direction == 1)
                    glTexCoord2f(v.x / w, v.z / d);
                else
                    glTexCoord2f(v.y / h, v.z / d);
                glVertex3f(quad.corners[k].x, quad.corners[k].y, quad.corners[k].z);
            }
            glEnd();
        }
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glPopAttrib();
}

// Tests the screen point against the same quads DrawVolume would use for this view, two triangles
// to a quad. Returns false when there are no layers or no triangle is hit.
bool LayerContainer::PickVolumePoint(
    const Math::Matrix& viewRotation, float x, float y, const Math::Matrix& toScreen, VolumePick& out) const
{
    std::vector<VolumeSliceQuad> stack;
    if (GetVolumeSliceStack(viewRotation, stack) < 0)
        return false;
    Math::Matrix fromScreen = toScreen;
    fromScreen.Invert();
    float best = 10000.0f;
    bool hit = false;
    for (const VolumeSliceQuad& quad : stack) {
        static const int kTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
        for (const auto& corners : kTriangles) {
            // Both arrays take the same corners in the same order, so a place within the triangle
            // means the same in volume points and in voxel indices.
            const Math::Point model[3] = { quad.corners[corners[0]], quad.corners[corners[1]], quad.corners[corners[2]] };
            const Math::Point index[3] = { quad.voxels[corners[0]], quad.voxels[corners[1]], quad.voxels[corners[2]] };
            // The call stands left of the || so that it runs for each triangle even after a hit;
            // the other way round, the search would stop at the first one.
            hit = PickOnSliceQuad(x, y, best, toScreen, fromScreen, model, index, out) || hit;
        }
    }
    return hit;
}

// Cuts the triangles to the volume box and adds the border of what is left to out. It does not
// clear out, since GetSectionOutlines gathers three planes by calling it once for each. The plane
// number is only passed through to the edges.
void LayerContainer::GetClippedOutline(
    const std::vector<Math::IndexedTriangle>& triangles, int plane, std::vector<SectionOutlineEdge>& out) const
{
    const Layer* first = m_layers.empty() ? nullptr : m_layers.front().get();
    if (!first)
        return;
    // Half extents of a box centred on the origin: 512 columns of 0.2 reach from -51.2 to 51.2.
    const float hx = float(first->GetWidth()) * m_voxelSize[0] * 0.5f;
    const float hy = float(first->GetHeight()) * m_voxelSize[1] * 0.5f;
    const float hz = float(m_layers.size()) * m_voxelSize[2] * 0.5f;
    // The six faces with their normals into the box.
    const std::pair<Math::Point, Math::Vector> faces[6] = {
        { { 0, 0, hz }, { 0, 0, -1 } },
        { { 0, 0, -hz }, { 0, 0, 1 } },
        { { 0, hy, 0 }, { 0, -1, 0 } },
        { { 0, -hy, 0 }, { 0, 1, 0 } },
        { { hx, 0, 0 }, { -1, 0, 0 } },
        { { -hx, 0, 0 }, { 1, 0, 0 } },
    };
    // Edges are matched by vertex id below, so a point cut on an edge shared by two triangles must
    // carry one id in both. One map therefore serves all six faces.
    Math::EdgeVertexMap keys(4);
    std::vector<Math::IndexedTriangle> current = triangles, clipped;
    for (const auto& face : faces) {
        Math::Plane clip;
        clip.SetByPointAndNormal(face.first, face.second);
        ClipTriangles(clipped, current, clip, keys);
        // Each face's result becomes the next face's input, so after the last face the outcome is
        // in current.
        current.swap(clipped);
    }
    // An edge of one triangle only is on the boundary of the clipped polygon.
    std::map<std::pair<int, int>, std::pair<int, std::pair<Math::Point, Math::Point>>> edges;
    for (const Math::IndexedTriangle& t : current) {
        const std::pair<int, Math::Point> c[3] = { { t.id0, t.p0 }, { t.id1, t.p1 }, { t.id2, t.p2 } };
        for (int i = 0; i < 3; ++i) {
            const auto& a = c[i];
            const auto& b = c[(i + 1) % 3];
            // Sorted, so that both directions of an edge give one key. For a quad cut as 0-1-2 and
            // 2-3-0 the diagonal is met as 2-0 and 0-2 and counted twice, while the four sides are
            // counted once. The pair refers into c and is copied when the map is indexed.
            const auto key = std::minmax(a.first, b.first);
            auto& entry = edges[key];
            ++entry.first;
            // A later triangle overwrites the points, which does no harm: only edges met once are
            // used.
            entry.second = { a.second, b.second };
        }
    }
    for (const auto& edge : edges) {
        if (edge.second.first != 1)
            continue;
        SectionOutlineEdge e;
        e.a = SceneToVolume(edge.second.second.first);
        e.b = SceneToVolume(edge.second.second.second);
        e.plane = plane;
        out.push_back(e);
    }
}

// Lays three planes at right angles through the chosen section's centre, turns them by its
// rotation and collects where each one meets the volume box. Without layers the list is left
// empty.
void LayerContainer::GetSectionOutlines(bool usePanoramicSection, std::vector<SectionOutlineEdge>& out) const
{
    out.clear();
    const Layer* first = m_layers.empty() ? nullptr : m_layers.front().get();
    if (!first)
        return;
    const LayerSection& section = GetChosenSection(usePanoramicSection);
    Math::Matrix r;
    // The order of the turns matters: the same three angles applied in another order give other
    // planes.
    r.RotateZ(section.rotation.z);
    r.RotateY(section.rotation.y);
    r.RotateX(section.rotation.x);
    // Ten times the half extent, so that the sides of a plane fall well outside the box even when
    // it is turned or off centre. A side ending inside the box would itself be drawn as part of
    // the outline.
    const float b = float(first->GetWidth()) * m_voxelSize[0] * 0.5f * 10.0f;
    const float d = float(first->GetHeight()) * m_voxelSize[1] * 0.5f * 10.0f;
    const float g = float(m_layers.size()) * m_voxelSize[2] * 0.5f * 10.0f;
    // The order fixes the plane numbers: 0 is across x, 1 across z and 2 across y before turning,
    // drawn by DrawEdges in red, yellow and blue.
    const Math::Point quads[3][4] = {
        { { 0, -d, -g }, { 0, d, -g }, { 0, d, g }, { 0, -d, g } },
        { { -b, -d, 0 }, { b, -d, 0 }, { b, d, 0 }, { -b, d, 0 } },
        { { -b, 0, -g }, { b, 0, -g }, { b, 0, g }, { -b, 0, g } },
    };
    const Math::Point& c = section.center;
    for (int plane = 0; plane < 3; ++plane) {
        Math::Point p[4];
        for (int k = 0; k < 4; ++k) {
            const Math::Point q = quads[plane][k] * r;
            // Turned about the origin first and moved afterwards, so the planes still cross at the
            // section's centre.
            p[k] = Math::Point(c.x + q.x, c.y + q.y, c.z + q.z);
        }
        // Corners 0 and 2 keep their ids in both triangles, which lets the shared diagonal be
        // recognised and dropped.
        const std::vector<Math::IndexedTriangle> triangles
            = { Math::IndexedTriangle(p[0], p[1], p[2], 0, 1, 2), Math::IndexedTriangle(p[2], p[3], p[0], 2, 3, 0) };
        GetClippedOutline(triangles, plane, out);
    }
}

namespace {

// Thin everywhere, thick where nothing hides the outline.
void DrawEdges(const std::vector<SectionOutlineEdge>& edges, bool colourByPlane)
{
    static const float kColours[3][4] = { { 1, 0, 0, 1 }, { 1, 1, 0, 1 }, { 0, 0, 1, 1 } };
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            glDisable(GL_DEPTH_TEST);
        else
            glEnable(GL_DEPTH_TEST);
        // OpenGL does not accept a change of line width or depth test between glBegin and glEnd,
        // so each pass has its own pair.
        glLineWidth(pass == 0 ? 1.0f : 2.0f);
        glBegin(GL_LINES);
        for (const SectionOutlineEdge& e : edges) {
            // Without this the lines take whatever colour the caller has set. The clamp keeps an
            // unexpected plane number inside the table.
            if (colourByPlane)
                glColor4fv(kColours[std::clamp(e.plane, 0, 2)]);
            glVertex3f(e.a.x, e.a.y, e.a.z);
            glVertex3f(e.b.x, e.b.y, e.b.z);
        }
        glEnd();
    }
    glLineWidth(1.0f);
    glPopAttrib();
}

} // namespace

void LayerContainer::DrawSectionOutlines(bool usePanoramicSection)
{
    std::vector<SectionOutlineEdge> edges;
    GetSectionOutlines(usePanoramicSection, edges);
    if (!edges.empty())
        DrawEdges(edges, true);
}

void LayerContainer::DrawClippedOutline(const std::vector<Math::IndexedTriangle>& triangles)
{
    std::vector<SectionOutlineEdge> edges;
    // The plane number 0 has no effect here, as the edges are drawn without colouring by plane.
    GetClippedOutline(triangles, 0, edges);
    if (!edges.empty())
        DrawEdges(edges, false);
}

} // namespace Zelk::Layers
