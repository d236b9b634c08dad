/*
 * Draws one frame of a 3D view. OGLRender sets up blending, material and lights, clears the
 * buffers, applies the camera, has PaintScenePasses draw the study's scene, and then switches to
 * pixel coordinates for marks and overlays. Scene content goes through Pass, which hands it to the
 * painter installed with SetScenePasses or to a shared default. The steps communicate through
 * OpenGL state: depth mask, depth function, lighting and blending left by one step are what the
 * next one draws with. Without a study no scene is drawn, but the frame is still cleared and the
 * pixel marks still run.
 */
#include "zelk/geometry/GeometryObjectScene.h"
#include "zelk/components/views/GLWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GeometryScenePasses.h"
#include "zelk/components/views/VolumeViewPass.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace Zelk::Components {

namespace {

// The function-local static is built on first use and then shared by the widgets that have no
// passes of their own, so state kept in it is common to them.
GeometryScenePasses& DefaultPasses()
{
    static GeometryScenePasses passes;
    return passes;
}

ScenePassArguments Alpha(float alpha)
{
    ScenePassArguments arguments;
    arguments.alpha = alpha;
    return arguments;
}

// The three flags have no fixed meaning: the pass they are sent with decides how they are read, so
// check the receiving pass before reordering them.
ScenePassArguments Flags(bool first, bool second, bool third = false)
{
    ScenePassArguments arguments;
    arguments.first = first;
    arguments.second = second;
    arguments.third = third;
    return arguments;
}

} // namespace

// Keeps a plain pointer and deletes nothing, so the caller must keep the passes alive while this
// widget paints. Null goes back to the shared default.
void GLWidget::SetScenePasses(ScenePasses* passes) { m_passes = passes; }

void GLWidget::Pass(Geometry::Geometry& scene, ScenePass pass, const ScenePassArguments& arguments)
{
    (m_passes ? *m_passes : static_cast<ScenePasses&>(DefaultPasses())).Paint(scene, m_study, pass, arguments);
}

void GLWidget::OGLRender()
{
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Ordinary alpha blending, which makes the result depend on drawing order. It stays on through
    // the pixel marks, whose strokes fade by alpha.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_COLOR_MATERIAL);
    // Colour calls replace the diffuse part alone, so the specular and ambient values set below
    // hold for objects of whatever colour.
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    // Both lights in the colour of the table's multipliers; the material takes its diffuse colour
    // from the objects.
    const GLfloat light[4] = { extensions->GetRedMultiplier(), extensions->GetGreenMultiplier(),
        extensions->GetBlueMultiplier(), 1.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    for (GLenum lightId : { GL_LIGHT0, GL_LIGHT1 }) {
        glLightfv(lightId, GL_DIFFUSE, light);
        glLightfv(lightId, GL_SPECULAR, light);
    }
    // Switching the shine off is done by a black specular material; the lights keep their specular
    // colour either way.
    glMaterialfv(GL_FRONT, GL_SPECULAR, settings.GetGeneral().showShiningModel ? light : none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, light);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);

    SetupProjection();
    // OpenGL applies these to a vertex in reverse order: rotation first, then translation, then
    // zoom. The translation is therefore scaled too: at zoom 2 a shift of 3 units moves the
    // picture by 6. Swapping the calls would change what the stored camera values mean.
    glScalef(m_camera.zoom, m_camera.zoom, m_camera.zoom);
    glTranslatef(m_camera.translation.x, m_camera.translation.y, m_camera.translation.z);
    glMultMatrixd(m_camera.rotation.Data());

    // A widget without an owner has nobody to ask and shows its objects.
    const bool objectsShown = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    Geometry::Geometry* scene = m_study ? GetGeometry() : nullptr;
    if (m_study) {
        UpdateSetupSlider(scene);
        PaintScenePasses(scene, objectsShown);
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // glClear obeys the depth mask, so a mask left off here would keep the next frame from
    // clearing its depth buffer.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);

    // From here on coordinates are pixels of the widget, which the corner and frame marks count
    // on.
    SetupPixelProjection();
    // The corners and the active frame mark the state of the interactive view, so a tiled
    // rendering leaves them out.
    if (!OpenGL::IsTiledRendering()) {
        DrawRotationCorners();
        DrawActiveFrame();
    }
    if (scene && m_owner && m_showOverlays && objectsShown) {
        // Both sides must exceed 400 pixels before the histogram gets its place 250 pixels in from
        // the right edge; a view 401 wide puts it at x = 151.
        if (DisplayOf(*scene).IsOcclusionColouringShown() && width() > 400 && height() > 400) {
            ScenePassArguments at;
            at.x = width() - 250;
            at.y = 20;
            Pass(*scene, ScenePass::OcclusionHistogram, at);
        }
        ScenePassArguments size;
        size.x = width();
        size.y = height();
        Pass(*scene, ScenePass::RegionNotes, size);
    }
    if (settings.GetGeneral().showCoordinate || m_showAxes)
        DrawCoordinateAxes(nullptr);
    if (settings.GetGeneral().showRuler && !m_previewView)
        DrawRuler(nullptr);
    // Blending and culling were switched on for the 3D part and are taken back before the overlays
    // are painted.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    PaintOverlays(scene, objectsShown);
}

// The scene's passes in the order its drawing relies on: what lies behind drawn surfaces first,
// the see-through layers twice around the objects, labels last.
void GLWidget::PaintScenePasses(Geometry::Geometry* scene, bool objectsShown)
{
    if (!scene)
        return;
    // The owner limits which object types this view draws; without one the range runs from 0 to
    // 0xFFFFFFFE.
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    const bool manipulatorAllowed = m_owner && m_owner->AllowsImplantGizmo();
    const int mode = m_camera.objectMouseMode;
    // Mode 1 sets the first flag, modes 2 and 3 the second, other modes neither. Both Cephalometry
    // passes below use the same value so that they agree.
    const ScenePassArguments cephalometry = Flags(mode == 1, mode == 2 || mode == 3);

    // The highlight set here covers the passes that follow; the same pass is sent again near the
    // end with both flags false.
    Pass(*scene, ScenePass::SuperimpositionView, Flags(m_superimpositionHighlight, false));
    Pass(*scene, ScenePass::JawsVisibility, Flags(m_camera.upperJawShown, m_camera.lowerJawShown));

    // Implants behind drawn surfaces show through.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    Pass(*scene, ScenePass::Implants, Alpha(0.4f));
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);

    // Used before the objects with pictures and after them without, because the pictures get a
    // pass of their own near the end, whether or not objects are shown.
    const auto toothPasses = [&](bool withPictures) {
        Pass(*scene, ScenePass::Analysis);
        Pass(*scene, ScenePass::CurveValues);
        if (withPictures) {
            Pass(*scene, ScenePass::XRayPictures);
            Pass(*scene, ScenePass::PicturePlanes);
        }
        Pass(*scene, ScenePass::ToothContourPoints);
        Pass(*scene, ScenePass::SelectedContourAxis);
        Pass(*scene, ScenePass::ToothContours);
        Pass(*scene, ScenePass::RootAxis);
    };

    // These layers are blended without writing depth, so they do not block the objects drawn later
    // at the same place.
    glDepthMask(GL_FALSE);
    Pass(*scene, ScenePass::Measurements);
    if (objectsShown)
        toothPasses(true);
    glDepthMask(GL_TRUE);

    // The opaque implants do write depth, and the layers are then repeated so that they are tested
    // against it.
    Pass(*scene, ScenePass::Implants, Alpha(1.0f));
    glDepthMask(GL_FALSE);
    Pass(*scene, ScenePass::Measurements);
    Pass(*scene, ScenePass::Analysis);
    Pass(*scene, ScenePass::CurveValues);
    Pass(*scene, ScenePass::Cephalometry, cephalometry);
    Pass(*scene, ScenePass::XRayPictures);
    Pass(*scene, ScenePass::PicturePlanes);
    Pass(*scene, ScenePass::ToothContourPoints);
    Pass(*scene, ScenePass::SelectedContourAxis);
    Pass(*scene, ScenePass::ToothContours);
    Pass(*scene, ScenePass::RootAxis);
    glDepthMask(GL_TRUE);

    if (m_pivotMarkerShown)
        DrawPivotMarker();

    if (objectsShown) {
        ScenePassArguments range;
        range.firstType = first;
        range.lastType = last;
        range.third = m_previewView;
        Pass(*scene, ScenePass::Objects, range);
        // The objects' depth is now in the buffer, so this round reaches the parts that lie in
        // front of them.
        toothPasses(false);
        if (m_showAnnotations)
            Pass(*scene, ScenePass::CuttingPolygon);
        Pass(*scene, ScenePass::Measurements);
        if (RecordsOf(*scene).IsGridShown())
            Pass(*scene, ScenePass::Grid);
        // Modes 1 to 4 show the manipulator, as does a hidden gizmo in other modes. The flags for
        // mode 1 are true, true, false; for mode 2 or 3 true, false, false; for mode 4 false,
        // false, true; otherwise all are false.
        if (manipulatorAllowed && !m_previewView && ((mode >= 1 && mode <= 4) || ObjectSceneOf(scene)->IsGizmoHidden()))
            Pass(*scene, ScenePass::Manipulator, Flags(mode >= 1 && mode <= 3, mode == 1, mode == 4));
    } else {
        Pass(*scene, ScenePass::Measurements);
    }

    // The volume is see-through: after the solid objects, so they show inside it.
    if (m_owner && m_owner->IsVolumeShownIn(this))
        PaintVolumeInView(*m_study, m_drawSlicePlane);

    if (m_showSuperimpositionPointsB)
        Pass(*scene, ScenePass::SuperimpositionReferencePoints);
    if (objectsShown && m_showSuperimpositionPointsA)
        Pass(*scene, ScenePass::SuperimpositionModelPoints);

    // Repeated after the volume, which would otherwise be blended over them.
    Pass(*scene, ScenePass::Cephalometry, cephalometry);
    Pass(*scene, ScenePass::XRayPictures);
    Pass(*scene, ScenePass::PicturePlanes);
    Pass(*scene, ScenePass::Articulator);
    if (m_showOrientationAids)
        Pass(*scene, ScenePass::CoordinateSystemPoints);
    Pass(*scene, ScenePass::SuperimpositionView, Flags(false, false));
    DrawCutPlane();
    DrawArchCentrePoints(*scene);
}

// The radius is divided by the zoom that the view matrix multiplies in again: at zoom 2 it is 0.1,
// drawn as 0.2. The zoom must not be zero. The matrix is pushed and popped so that the shift to
// the pivot does not reach later passes.
void GLWidget::DrawPivotMarker()
{
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    glPushMatrix();
    glTranslatef(m_pivotPoint.x, m_pivotPoint.y, m_pivotPoint.z);
    OpenGL::Extensions::GetInstance()->Color4f(1.0f, 0.0f, 0.0f, 1.0f);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    // Keeps its size on screen whatever the zoom.
    gluSphere(quadric, 0.2 / m_camera.zoom, 16, 16);
    glPopMatrix();
    gluDeleteQuadric(quadric);
}

void GLWidget::DrawRotationCorners()
{
    if (m_camera.viewMouseMode != 1)
        return;
    const OpenGL::Extensions* gl = OpenGL::Extensions::GetInstance();
    const Geometry::Color colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(27);
    const int w = width();
    const int h = height();
    // In a view of 800 by 600 the corners stand at 200, 150 and 600, 450, with strokes 100 long
    // across and 75 long up and down.
    const int x1 = w / 4, y1 = h / 4, x2 = w * 3 / 4, y2 = h * 3 / 4, dx = w / 8, dy = h / 8;
    // Both ends get their own alpha, so each stroke fades from 0.8 at the corner to 0.1 at its
    // tip.
    const auto stroke = [&](int ax, int ay, int bx, int by) {
        gl->Color4f(colour.r, colour.g, colour.b, 0.8f);
        glVertex2i(ax, ay);
        gl->Color4f(colour.r, colour.g, colour.b, 0.1f);
        glVertex2i(bx, by);
    };
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    stroke(x1, y1, x1 + dx, y1);
    stroke(x1, y1, x1, y1 + dy);
    stroke(x1, y2, x1 + dx, y2);
    stroke(x1, y2, x1, y2 - dy);
    stroke(x2, y1, x2 - dx, y1);
    stroke(x2, y1, x2, y1 + dy);
    stroke(x2, y2, x2 - dx, y2);
    stroke(x2, y2, x2, y2 - dy);
    glEnd();
    glLineWidth(1.0f);
}

void GLWidget::DrawActiveFrame()
{
    // The frame goes to the one widget the owner's view state names as active, found by comparing
    // pointers.
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled() || !m_owner
        || m_owner->GetViewState().activeGLWidget != this)
        return;
    const Geometry::Color colour = ApplicationSettings::ApplicationSettings::Instance().GetColor(27);
    OpenGL::Extensions::GetInstance()->Color4f(colour.r, colour.g, colour.b, 1.0f);
    // The last pixel column and row are width - 1 and height - 1; lines at the full size would
    // fall outside the view.
    const int w = width() - 1;
    const int h = height() - 1;
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    glVertex2i(0, 0);
    glVertex2i(0, h);
    glVertex2i(w, 0);
    glVertex2i(w, h);
    glVertex2i(0, 0);
    glVertex2i(w, 0);
    glVertex2i(0, h);
    glVertex2i(w, h);
    glEnd();
}

} // namespace Zelk::Components
