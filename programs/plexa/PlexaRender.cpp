/*
 * Draws the scene with fixed-function OpenGL, for the viewer's viewports and for offscreen
 * pictures alike. SetUpViewerContext prepares the lasting state once per context; PaintViewport
 * then sets projection and model view and calls RenderScene, which relies on both. RenderScene
 * refreshes stale vertex buffers, draws selection marks and arch curves, then the meshes with
 * opaque ones first, and last the overlays. The helpers pass lighting, line width and the current
 * colour along as shared state, so their order matters.
 */
#include "programs/plexa/PlexaRender.h"

#include "programs/plexa/PlexaObject.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace Plexa {

namespace {

using Zelk::OpenGL::VertexBuffer;

constexpr float kSelectedColor[3] = { 0.9f, 1.0f, 0.9f };
// Signs of the x, y and z axes for each manipulator quadrant, as DrawAxes uses them.
constexpr int kAxisSigns[4][3] = { { 1, -1, -1 }, { -1, -1, -1 }, { -1, 1, -1 }, { 1, 1, -1 } };

// UpdateVertexBuffers skips kind 0 alone, so objects of kind 1 have filled buffers but are not
// drawn.
bool IsDrawable(std::int32_t kind) { return kind != 0 && kind != 1; }

// Teeth and the further objects of each jaw, which the drawing order puts first.
bool IsToothClass(int index)
{
    // Both jaws use the same slot numbers within their 256: index 287 is slot 31 of the lower jaw
    // and counts as a tooth, while 263 is slot 7 and does not.
    const int slot = index % 256;
    if (slot >= 64)
        return true;
    if (index < CMyObject::kLowerJaw)
        return (slot >= 11 && slot <= 18) || (slot >= 21 && slot <= 28);
    return (slot >= 31 && slot <= 38) || (slot >= 41 && slot <= 48);
}

void PutCorner(float* out, const CMyPoint& p)
{
    out[0] = p.x;
    out[1] = p.y;
    out[2] = p.z;
}

void PutNormal(float* out, const CMyVector& n)
{
    out[0] = n.x;
    out[1] = n.y;
    out[2] = n.z;
}

const CMyColor3& MaterialColor(const CMyObject& object, std::uint8_t material)
{
    // The table has 255 entries: material 255 takes the last.
    return object.colorEntries[std::min<std::size_t>(material, object.colorEntries.size() - 1)].color;
}

// Writes three separate corners per shown face, since a corner's normal and colour can differ from
// face to face. The arrays are sized by faceCount, which must therefore be no smaller than the
// number of shown faces, and vertex indices must lie within the scene's shared array.
bool FillMainBuffer(const CMyObject& object, CMySubObject& subObject)
{
    VertexBuffer& buffer = subObject.buffer;
    if (!buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals | VertexBuffer::Colors, subObject.faceCount))
        return false;
    buffer.SetFilledCount(0);
    float* positions = buffer.GetPositions();
    float* normals = buffer.GetNormals();
    float* colors = buffer.GetColors();
    unsigned triangles = 0;
    for (const CMyFace& face : subObject.faces) {
        if (!(face.flags & CMyFace::Shown))
            continue;
        for (int k = 0; k < 3; ++k) {
            const CMyVertex& vertex = object.vertices[face.vertexIndex[k]];
            // A triangle takes 9 floats of positions and of normals and 12 of colours: corner 1 of
            // triangle 2 starts at 21 in the first two and at 28 in the colours.
            if (positions)
                PutCorner(positions + 9 * triangles + 3 * k, vertex.position);
            if (normals)
                PutNormal(normals + 9 * triangles + 3 * k, (face.flags & CMyFace::Smooth) ? vertex.normal : face.normal);
            if (colors) {
                const CMyColor3& c = (face.flags & CMyFace::ByMaterial) ? MaterialColor(object, face.material) : subObject.color;
                float* out = colors + 12 * triangles + 4 * k;
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
                out[3] = subObject.alpha;
            }
        }
        // Counts shown faces only, so hidden ones leave no gap in the arrays.
        ++triangles;
    }
    buffer.SetFilledCount(triangles);
    buffer.Upload();
    return true;
}

// Like the main buffer, but the indices refer to the vertex list passed in, each face takes its
// own flat normal, and the Shown flag plays no part.
bool FillExtraBuffer(VertexBuffer& buffer, const std::vector<CMyFace>& faces, const std::vector<CMyVertex>& vertices)
{
    const unsigned count = static_cast<unsigned>(faces.size());
    // An unchanged face count reuses the storage. The second test covers a buffer whose capacity
    // matches but which has no position array at the moment.
    if (count != buffer.GetCapacity() && !buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals, count))
        return false;
    if (count == buffer.GetCapacity() && count && !buffer.GetPositions()
        && !buffer.Allocate(VertexBuffer::Positions | VertexBuffer::Normals, count))
        return false;
    buffer.SetFilledCount(0);
    float* positions = buffer.GetPositions();
    float* normals = buffer.GetNormals();
    unsigned triangles = 0;
    for (const CMyFace& face : faces) {
        for (int k = 0; k < 3; ++k) {
            if (positions)
                PutCorner(positions + 9 * triangles + 3 * k, vertices[face.vertexIndex[k]].position);
            if (normals)
                PutNormal(normals + 9 * triangles + 3 * k, face.normal);
        }
        ++triangles;
    }
    buffer.SetFilledCount(triangles);
    buffer.Upload();
    return true;
}

void Sphere(float radius, int slices, bool inside)
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    if (inside)
        gluQuadricOrientation(quadric, GLU_INSIDE);
    gluSphere(quadric, radius, slices, slices);
    gluDeleteQuadric(quadric);
}

void DrawBox(const CMyBoundBox& box)
{
    const CMyPoint& a = box.min;
    const CMyPoint& b = box.max;
    const float xs[2] = { a.x, b.x }, ys[2] = { a.y, b.y }, zs[2] = { a.z, b.z };
    glBegin(GL_LINES);
    // Each pass draws one edge along x, one along y and one along z, so the four passes give the
    // box's twelve edges.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            glVertex3f(xs[0], ys[i], zs[j]);
            glVertex3f(xs[1], ys[i], zs[j]);
            glVertex3f(xs[i], ys[0], zs[j]);
            glVertex3f(xs[i], ys[1], zs[j]);
            glVertex3f(xs[i], ys[j], zs[0]);
            glVertex3f(xs[i], ys[j], zs[1]);
        }
    glEnd();
}

// The calls act on a point in reverse: it turns about z, then x, then y, and then moves to the
// position. This changes the current matrix, so callers push before and pop after.
void TurnTo(const CMyManipulator& manipulator)
{
    glTranslatef(manipulator.position.x, manipulator.position.y, manipulator.position.z);
    glRotatef(manipulator.angles.y, 0, 1, 0);
    glRotatef(manipulator.angles.x, 1, 0, 0);
    glRotatef(manipulator.angles.z, 0, 0, 1);
}

// The three shaded axes of a manipulator, from its own origin.
void DrawAxes(const CMyManipulator& manipulator)
{
    // The mask keeps the index inside the four-row table. Quadrant 2 puts the tips at x = -25, y =
    // 25 and z = -25, and each line fades from alpha 0.8 at the origin to 0.1 at its tip.
    const int* signs = kAxisSigns[manipulator.quadrant & 3];
    const float colours[3][3] = { { 0, 0, 1 }, { 1, 0, 0 }, { 1, 1, 0 } };
    glBegin(GL_LINES);
    for (int axis = 0; axis < 3; ++axis) {
        float tip[3] = { 0, 0, 0 };
        tip[axis] = 25.0f * signs[axis];
        glColor4f(colours[axis][0], colours[axis][1], colours[axis][2], 0.8f);
        glVertex3f(0, 0, 0);
        glColor4f(colours[axis][0], colours[axis][1], colours[axis][2], 0.1f);
        glVertex3fv(tip);
    }
    glEnd();
}

// Starts from the object's frame and makes the manipulator turn itself, so it is called after the
// matrix used for DrawAxes is popped. The length of axisDirection is the length of the line, 30
// along z by default.
void DrawAxisLine(const CMyManipulator& manipulator)
{
    glPushMatrix();
    TurnTo(manipulator);
    glTranslatef(manipulator.offset.x, manipulator.offset.y, manipulator.offset.z);
    glColor3f(0, 1, 1);
    const CMyPoint& p = manipulator.axisPoint;
    const CMyVector& d = manipulator.axisDirection;
    glBegin(GL_LINES);
    glVertex3f(p.x, p.y, p.z);
    glVertex3f(p.x + d.x, p.y + d.y, p.z + d.z);
    glEnd();
    glPopMatrix();
}

// Marks selected sub-objects in the given index range and then selected groups, which the range
// does not limit. Leaves lighting off.
void DrawSelection(const CMyObject& object, const CMyViewport& viewport, int first, int end)
{
    glDisable(GL_LIGHTING);
    for (int index = first; index < end; ++index) {
        const CMySubObject& subObject = object.subObjects[index];
        if (!IsDrawable(subObject.kind) || !subObject.selected)
            continue;
        // A selected group shows one manipulator of its own, so its members show none.
        if (subObject.groupIndex >= 0 && object.groups[subObject.groupIndex].selected)
            continue;
        glPushMatrix();
        glMultMatrixd(subObject.matrix.m);
        glColor4f(1, 1, 1, 0.5f);
        glLineWidth(1);
        DrawBox(subObject.boundBox);
        glLineWidth(2);
        glPushMatrix();
        TurnTo(subObject.manipulator);
        // Lighting is on for the sphere alone; the lines have no normals and keep their plain
        // colours.
        glEnable(GL_LIGHTING);
        glColor3f(0, 0, 1);
        Sphere(ManipulatorSphereRadius(viewport), 10, false);
        glDisable(GL_LIGHTING);
        DrawAxes(subObject.manipulator);
        glPopMatrix();
        DrawAxisLine(subObject.manipulator);
        glLineWidth(1);
        glPopMatrix();
    }
    for (const CMyGroup& group : object.groups) {
        if (!IsDrawable(group.kind) || !group.selected)
            continue;
        glPushMatrix();
        glMultMatrixd(group.matrix.m);
        glLineWidth(4);
        glPushMatrix();
        TurnTo(group.manipulator);
        DrawAxes(group.manipulator);
        glPopMatrix();
        DrawAxisLine(group.manipulator);
        glLineWidth(1);
        glPopMatrix();
    }
}

void DrawCurve(const std::vector<CMyPoint>& curve, const CMyMatrix& frame, const CMyColor3& colour, float alpha)
{
    glPushMatrix();
    glMultMatrixd(frame.m);
    glColor4f(colour.r, colour.g, colour.b, alpha);
    glBegin(GL_LINES);
    // Comparing i + 1 with the size keeps an empty curve from wrapping the unsigned count; a
    // single point draws nothing.
    for (std::size_t i = 0; i + 1 < curve.size(); ++i) {
        // Curve points are stored with x opposite to the frame they are drawn in; DrawPointSphere
        // negates x in the same way.
        glVertex3f(-curve[i].x, curve[i].y, curve[i].z);
        glVertex3f(-curve[i + 1].x, curve[i + 1].y, curve[i + 1].z);
    }
    glEnd();
    glPopMatrix();
}

void DrawPointSphere(const CMyPoint& p, float radius, int slices)
{
    glTranslatef(-p.x, p.y, p.z);
    Sphere(radius, slices, true);
    // Undoes the first move, so that the next point starts from the jaw's frame again.
    glTranslatef(p.x, -p.y, -p.z);
}

} // namespace

// Cancels the view's zoom above scale 1, which keeps the sphere from growing on screen: scale 4
// gives 0.25, scale 0.5 still gives 1.
float ManipulatorSphereRadius(const CMyViewport& viewport) { return std::min(1.0f, 1.0f / viewport.scale.x); }

// Refills the buffers when the scene is marked stale or the viewport mode differs from the last
// one. Code that changes faces, vertices or Shown flags must set buffersStale to have the change
// drawn. When a fill fails, the flag and the recorded mode stay as they were, so the next drawing
// tries again.
bool UpdateVertexBuffers(CMyObject& object, const CMyViewport& viewport)
{
    if (!object.buffersStale && viewport.GetMode() == object.lastViewKind)
        return true;
    for (CMySubObject& subObject : object.subObjects) {
        if (subObject.kind == 0)
            continue;
        if (!FillMainBuffer(object, subObject) || !FillExtraBuffer(subObject.bufferB, subObject.extraFacesB, subObject.ownVertices)
            || !FillExtraBuffer(subObject.bufferA, subObject.extraFacesA, subObject.ownVertices))
            return false;
    }
    object.buffersStale = false;
    object.lastViewKind = viewport.GetMode();
    return true;
}

// Draws each visible jaw's curve in that jaw's frame, then spheres at its listed points: lists 0
// and 1 belong to the upper jaw, 2 and 3 to the lower. Switches lighting off for its own drawing
// and leaves it on.
bool DrawArchCurves(const CMyObject& object, const CMyViewport& viewport, float alpha)
{
    const bool upper = object.visibleJaws & 2;
    const bool lower = object.visibleJaws & 1;
    const CMyMatrix lowerFrame = GetJawBaseMatrix(object);
    glDisable(GL_LIGHTING);
    glLineWidth(object.upperArchWidth);
    if (upper && !object.upperArchCurve.empty())
        DrawCurve(object.upperArchCurve, object.subObjects[0].matrix, object.upperArchColor, alpha);
    glLineWidth(object.lowerArchWidth);
    if (lower && !object.lowerArchCurve.empty())
        DrawCurve(object.lowerArchCurve, lowerFrame, object.lowerArchColor, alpha);
    glLineWidth(1);
    const float shrink = viewport.scale.x > 1.0f ? viewport.scale.x : 1.0f;
    for (int k = 0; k < 4; ++k) {
        if (!(k < 2 ? upper : lower))
            continue;
        const std::vector<CMyPoint>& points = object.pointLists[k];
        glPushMatrix();
        glMultMatrixd(k < 2 ? object.subObjects[0].matrix.m : lowerFrame.m);
        // Points are taken in pairs, and a last one without a partner is passed over. The pairs
        // starting at 4 and 10 get a yellow first sphere, larger and with only 3 slices.
        for (std::size_t i = 0; i + 1 < points.size(); i += 2) {
            const bool marked = i == 4 || i == 10;
            if (marked)
                glColor4f(1, 1, 0.3f, alpha);
            else
                glColor4f(0.57f, 0.19f, 0.19f, alpha);
            DrawPointSphere(points[i], (marked ? 0.45f : 0.35f) / shrink, marked ? 3 : 10);
            // When a pair ends within 0.1 of where the next begins, its end sphere is left out, as
            // the next pair's first sphere stands in the same place.
            const bool joinsNext = i + 2 < points.size() && Length(Difference(points[i + 1], points[i + 2])) < 0.1;
            if (!joinsNext)
                DrawPointSphere(points[i + 1], 0.35f / shrink, 10);
        }
        glPopMatrix();
    }
    glEnable(GL_LIGHTING);
    return true;
}

namespace {

// The reference segments faint where the scene hides them and full where it does not, then the
// planes, faint too.
void DrawReferences(const CMyObject& object)
{
    glDepthFunc(GL_GREATER);
    DrawReferenceSegments(object, 0.5f);
    // GL_LESS must return here, both for the full-strength pass and for the drawing that follows.
    glDepthFunc(GL_LESS);
    glLineWidth(2);
    DrawReferenceSegments(object, 1.0f);
    glLineWidth(1);
    DrawReferencePlanes(object, 0.25f);
}

// The shown picture, its tiles uploaded again when it changed.
void DrawPicture(CMyObject& object)
{
    if (object.shownPicture < 0 || object.shownPicture >= static_cast<int>(object.pictures.size()))
        return;
    // The flag is cleared only after a successful upload, so a picture that cannot be decoded is
    // tried again at each drawing and nothing is shown. Choosing another picture needs the flag
    // set, or the old tiles are drawn.
    if (object.reloadPicture) {
        if (!LoadTiles(object.pictureTiles, object.pictures[object.shownPicture].get(), CMyObject::kFirstPictureTexture))
            return;
        object.reloadPicture = false;
    }
    glColor4f(1, 1, 1, 0.9f);
    DrawTiles(object.pictureTiles, object.pictureZ, object.pictureX, object.pictureAngle);
}

} // namespace

// Needs the caller's projection and model view in place, since sub-object matrices are multiplied
// onto the latter. With no jaw visible nothing is drawn, not even the overlays.
bool RenderScene(CMyObject& object, const CMyViewport& viewport)
{
    if (object.visibleJaws == 0)
        return true;
    UpdateVertexBuffers(object, viewport);
    // Turns the jaw bits into one index range: 3 gives 0 to 511, 2 gives 0 to 255 and 1 gives 256
    // to 511.
    const int first = (object.visibleJaws & 2) ? 0 : CMyObject::kLowerJaw;
    const int end = (object.visibleJaws & 1) ? CMyObject::kSubObjects : CMyObject::kLowerJaw;
    DrawSelection(object, viewport, first, end);
    glEnable(GL_LIGHTING);

    DrawArchCurves(object, viewport, 1.0f);
    std::vector<CMySort> opaque;
    std::vector<CMySort> teeth;
    std::vector<CMySort> others;
    for (int index = first; index < end; ++index) {
        const CMySubObject& subObject = object.subObjects[index];
        if (!IsDrawable(subObject.kind))
            continue;
        // The depth test settles the order of opaque meshes, so they need no key.
        if (subObject.alpha >= 1.0f) {
            opaque.push_back({ index, 0.0f });
            continue;
        }
        glPushMatrix();
        glMultMatrixd(subObject.matrix.m);
        CMyMatrix modelView;
        // Reads back the combined matrix to measure depth as seen in this view; a fixed model
        // depth would sort wrongly once the view turns.
        glGetDoublev(GL_MODELVIEW_MATRIX, modelView.m);
        glPopMatrix();
        (IsToothClass(index) ? teeth : others).push_back({ index, GetMaxViewZ(subObject, modelView) });
    }
    SortByKey(teeth);
    SortByKey(others);
    // Transparent meshes write depth too, so what is drawn later cannot hide what came before.
    // Teeth therefore precede the others, such as the gum slots, and show through them. Within
    // each list the farthest comes first for blending.
    std::vector<CMySort> draw = opaque;
    draw.insert(draw.end(), teeth.begin(), teeth.end());
    draw.insert(draw.end(), others.begin(), others.end());
    for (const CMySort& entry : draw) {
        CMySubObject& subObject = object.subObjects[entry.index];
        glPushMatrix();
        glMultMatrixd(subObject.matrix.m);
        const float colour[4] = { subObject.selected ? kSelectedColor[0] : subObject.color.r,
            subObject.selected ? kSelectedColor[1] : subObject.color.g,
            subObject.selected ? kSelectedColor[2] : subObject.color.b, subObject.alpha };
        glColor4fv(colour);
        // The colour array is left out so that the current colour applies, which carries the
        // selection tint and the present alpha.
        subObject.buffer.OGLRender(VertexBuffer::Positions | VertexBuffer::Normals);
        glPopMatrix();
    }
    // The second pass ignores depth, so parts of the curves behind the meshes show through
    // faintly. It switches lighting on again, which is why that is turned off just below.
    glDisable(GL_DEPTH_TEST);
    DrawArchCurves(object, viewport, 0.3f);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    DrawReferences(object);
    DrawPicture(object);
    // The viewer draws no measure of its own yet: its list stays empty after a load.
    glLineWidth(1);
    return true;
}

void SetUpViewerContext()
{
    glEnable(GL_DEPTH_TEST);
    // The model view scales by 0.05 and by the zoom, which would shorten or lengthen normals and
    // falsify the lighting.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    // The projection mirrors z, which turns every triangle's winding on screen and puts the viewer on
    // the -z side: counter-clockwise outsides face the viewer as clockwise triangles, lit from -z.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glMatrixMode(GL_MODELVIEW);
    // A light's position is transformed by the model view current at this call, so the identity
    // ties the light to the viewer and not to the model. The fourth component 0 makes it a
    // direction.
    glLoadIdentity();
    const GLfloat towardsViewer[4] = { 0.0f, 0.0f, -100.0f, 0.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    const GLfloat white[4] = { 1.0f, 1.0f, 1.0f, 1.0f };
    glLightfv(GL_LIGHT0, GL_POSITION, towardsViewer);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, white);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // glClear ignores the viewport but obeys the scissor box, so each viewport clears just its own
    // area.
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Set before the enable: the default mode also tracks ambient, and enabling first would
    // overwrite the black ambient above with the current colour.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glEnable(GL_COLOR_MATERIAL);
    glPointSize(4);
}

// Folds the pending angles into the stored rotation, using the model view matrix for the product,
// and then builds the real matrix. New turns are multiplied on the left, so they act about the
// screen's axes whatever the earlier rotation.
void LoadViewportModelView(CMyViewport& viewport)
{
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(viewport.angles.x, 1, 0, 0);
    glRotatef(viewport.angles.y, 0, 1, 0);
    glRotatef(viewport.angles.z, 0, 0, 1);
    glMultMatrixd(viewport.rotationMatrix.m);
    glGetDoublev(GL_MODELVIEW_MATRIX, viewport.rotationMatrix.m);
    // Without this reset the same turn would be added again at each repaint.
    viewport.angles = CMyVector(0, 0, 0);
    glLoadIdentity();
    // A point is rotated, panned, scaled and then pushed 10 along z, between the planes at 1 and
    // 50. With scale 2 and no turn or pan, (0, 0, 20) ends at z = 10 + 20 * 2 * 0.05 = 12.
    glTranslatef(0, 0, 10);
    glScalef(0.05f, 0.05f, 0.05f);
    glScalef(viewport.scale.x, viewport.scale.y, viewport.scale.z);
    glTranslatef(viewport.translation.x, viewport.translation.y, viewport.translation.z);
    glMultMatrixd(viewport.rotationMatrix.m);
}

void PaintViewport(CMyObject* object, CMyViewport& viewport, int x, int y, int width, int height)
{
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Dividing by the aspect keeps the horizontal angle near 30 degrees: an aspect of 2 gives 15
    // vertically. The aspect must not be zero.
    gluPerspective(30.0 / viewport.aspect, viewport.aspect, 1.0, 50.0);
    // Mirrored z: depth grows away from the viewer.
    glScalef(1, 1, -1);
    LoadViewportModelView(viewport);
    // Cleared before the object is tested, so a viewport without a scene still becomes empty.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    if (!object)
        return;
    // Written into the shared scene at each paint, so viewports with different jaw settings can
    // show the same object in turn.
    object->visibleJaws = static_cast<std::uint8_t>((viewport.showUpperJaw ? 2 : 0) + (viewport.showLowerJaw ? 1 : 0));
    object->setupComparison = viewport.afterSetup;
    RenderScene(*object, viewport);
}

} // namespace Plexa
