/*
 * Keeps a camera of rotation, pan and zoom over a scene looked up through the study, and draws
 * that scene with fixed-function OpenGL. Choosing a direction sets the rotation and then fits pan
 * and zoom to the visible objects; left drags afterwards change the rotation. Painting runs from
 * paintGL or ScreenShot through RenderFrame and OGLRender to the scene's passes. The same
 * transform is built twice, by GL calls for drawing and as a plain matrix in GetViewMatrix for
 * fitting and picking, so the two have to change together. A camera set before the view has a size
 * is marked and set again on resize.
 */
#include "zelk/components/GLWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/BaseViewWidget.h"
#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/Grid.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/studies/Study.h"

#include <QMouseEvent>
#include <QPointer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace Zelk::Components {

namespace {

// Every view shares the first one's context, so textures and lists are common to all.
QPointer<GLWidget> g_shareWidget;

QGLFormat ViewFormat()
{
    QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba);
    return format;
}

// Entries are stored by column, the layout glLoadMatrixd reads, so 12 to 14 hold the offsets.
// Entry 15 keeps the 1 of the default identity matrix.
Math::Matrix OrthoMatrix(double l, double r, double b, double t, double n, double f)
{
    Math::Matrix m;
    m[0] = 2.0 / (r - l);
    m[5] = 2.0 / (t - b);
    m[10] = -2.0 / (f - n);
    m[12] = -(r + l) / (r - l);
    m[13] = -(t + b) / (t - b);
    m[14] = -(f + n) / (f - n);
    return m;
}

Math::Matrix FrustumMatrix(double l, double r, double b, double t, double n, double f)
{
    Math::Matrix m;
    m[0] = 2.0 * n / (r - l);
    m[5] = 2.0 * n / (t - b);
    m[8] = (r + l) / (r - l);
    m[9] = (t + b) / (t - b);
    m[10] = -(f + n) / (f - n);
    m[11] = -1.0;
    m[14] = -2.0 * f * n / (f - n);
    // The default matrix has a 1 here, which would be added to w; the perspective division needs w
    // to be -z alone.
    m[15] = 0.0;
    return m;
}

// Largest number of zoom steps the fit tries; a box of 0.001 mm fills the view long before.
constexpr int kMostFitSteps = 200000;

} // namespace

GLWidget::GLWidget(QWidget* parent, BaseViewWidget* ownerView, int viewDirection, float initialZoom, int index)
    : QGLWidget(ViewFormat(), parent, g_shareWidget.data())
    , m_owner(ownerView)
    , m_viewIndex(index)
    , m_initialViewDirection(viewDirection)
    , m_fitZoom(initialZoom * 0.25f)
{
    // The first view has no partner to share with and becomes the partner of later ones. The
    // QPointer turns null when that view is destroyed, so a later constructor is not handed a dead
    // widget.
    if (!g_shareWidget)
        g_shareWidget = this;
    // SetViewDirection replaces this with m_fitZoom, a quarter of it: 0.7 here gives 0.175 there.
    m_camera.zoom = initialZoom;
    setFocusPolicy(Qt::StrongFocus);
    // With automatic swapping off, paintGL has to swap the buffers itself.
    setAutoBufferSwap(false);
    setAutoFillBackground(false);
    // Moves now arrive with no button held as well, so mouseMoveEvent has to check the buttons.
    setMouseTracking(true);
    OpenGL::Extensions::GetInstance()->AddGLWidget(this);
}

GLWidget::~GLWidget() = default;

Geometry::Geometry* GLWidget::GetGeometry() const
{
    // An index of -1 becomes the largest unsigned value here, which the study has to read as its
    // current scene.
    return m_study ? m_study->GetGeometry(static_cast<unsigned>(m_geometryIndex)) : nullptr;
}

void GLWidget::SetStudy(Studies::Study* study, int viewDirection)
{
    // Has to come before SetViewDirection, which finds the scene to fit through this pointer.
    m_study = study;
    m_camera.viewMouseMode = 1;
    m_camera.objectMouseMode = 1;
    SetViewDirection(viewDirection, true);
}

void GLWidget::GetCamera(Math::Point& translation, Math::Point& rotationAngles, float& zoom) const
{
    translation = m_camera.translation;
    m_camera.rotation.GetEulerAngles(rotationAngles);
    zoom = m_camera.zoom;
}

// Replaces rotation, pan and zoom together. While rendering is switched off globally it returns at
// once and the old camera stays. A direction outside 0 to 6 starts from no rotation and leaves the
// jaw flags as they were.
void GLWidget::SetViewDirection(int direction, bool repaint)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    Math::Matrix rotation;
    switch (direction) {
    case Front:
        // Each call is appended on the right, as in OpenGL, so the last one acts on the scene
        // first: here a half turn about z, then the tilt about x.
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-180.0f);
        break;
    case Back:
        rotation.RotateX(-90.0f);
        break;
    case Left:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-90.0f);
        // The extra angle has opposite signs in Left and Right, which keeps the two views opposed:
        // 10 degrees gives -100 here and +100 there.
        rotation.RotateZ(-m_sagittalRotation);
        break;
    case Right:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(90.0f);
        rotation.RotateZ(m_sagittalRotation);
        break;
    case Bottom:
        rotation.RotateX(-180.0f);
        rotation.RotateZ(-180.0f);
        break;
    case Top:
        rotation.RotateZ(-180.0f);
        break;
    case Oblique:
        rotation.RotateX(-110.0f);
        rotation.RotateZ(120.0f);
        break;
    default:
        break;
    }
    if (direction >= 0 && direction <= 6) {
        // Bottom hides the upper jaw and Top the lower one; the other directions switch both on
        // again.
        m_camera.upperJawShown = direction != Bottom;
        m_camera.lowerJawShown = direction != Top;
    }
    m_camera.translation = Math::Point();
    if (const Geometry::Geometry* scene = GetGeometry()) {
        // The direction is taken relative to the oriented model.
        const Math::Matrix global = scene->GetGlobalMatrix();
        Math::Point angles;
        global.GetEulerAngles(angles);
        // Appended last, the negated angles act on the scene first and take out the model's own
        // orientation before the turn chosen above.
        rotation.RotateX(-angles.x);
        rotation.RotateY(-angles.y);
        rotation.RotateZ(-angles.z);
        // Only a starting pan: FitZoom corrects it, or leaves it when there is nothing to fit.
        global.GetTranslation(m_camera.translation);
    }
    m_camera.rotation = rotation;
    // The zoom that remains when FitZoom returns early for an empty or flat scene.
    m_camera.zoom = m_fitZoom;
    // The flag stays set while the view is hidden or under 2 pixels in a direction, so resizeGL
    // tries again.
    m_fitPending = !isVisible() || width() < 2 || height() < 2;
    FitZoom();
    // Leaves a margin around the fitted box: a fitted 1.00 becomes 0.85 from the sides and 0.95
    // from front, back, top or bottom. Oblique keeps the fitted value.
    if (direction == Left || direction == Right)
        m_camera.zoom -= 0.15f;
    else if (direction == Front || direction == Back || direction == Bottom || direction == Top)
        m_camera.zoom -= 0.05f;
    if (repaint)
        update();
}

void GLWidget::ResetView(History::HistorySet* /*set*/)
{
    SetViewDirection(m_initialViewDirection, true);
    m_camera.viewMouseMode = 1;
    m_camera.objectMouseMode = 1;
}

// Projects the eight corners of the visible box at growing zoom until they overflow the view, then
// shifts the pan and goes back one step. Rotation and starting pan must be set before, as the
// projected corners depend on both.
void GLWidget::FitZoom()
{
    Geometry::Geometry* scene = GetGeometry();
    if (!scene)
        return;
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    int count = 0;
    const Math::BoundingBox box = scene->GetVisibleBoundingBoxOfTypeRange(first, last, count, Math::Matrix());
    const Math::Point extent = box.max - box.min;
    if (count == 0 || extent.x < 0.001f || extent.y < 0.001f || extent.z < 0.001f)
        return;
    Math::Point corners[8];
    box.GetCorners(corners);

    Math::Matrix view;
    Math::BoundingBox screen;
    m_camera.zoom = 0.1f;
    for (int step = 0; step < kMostFitSteps; ++step) {
        GetViewMatrix(view, true, true, true);
        for (int i = 0; i < 8; ++i) {
            Math::Point p = corners[i];
            p.Transform(view);
            // The first corner restarts the box, so nothing of the previous zoom step remains in
            // it.
            if (i == 0)
                screen.Reset(p);
            else
                screen.AddPoint(p);
        }
        // Normalised coordinates run from -1 to 1, so 2 is the full width or height. Leaving
        // before the increment keeps view, screen and the camera's zoom from the same step, as the
        // centring below needs.
        if (screen.max.x - screen.min.x > 2.0f || screen.max.y - screen.min.y > 2.0f)
            break;
        m_camera.zoom += 0.05f;
    }

    // Centre: the screen centre of the box moves to the view's centre, at the depth of the origin.
    Math::Point origin;
    origin.Transform(view);
    const Math::Point centre = screen.GetCenter();
    Math::Matrix unproject;
    // Left without rotation because the pan is applied outside the rotation; the difference of the
    // two unprojected points is then already in pan units.
    GetViewMatrix(unproject, false, true, true);
    if (unproject.Invert()) {
        Math::Point from(centre.x, centre.y, origin.z);
        Math::Point to(0.0f, 0.0f, origin.z);
        from.Transform(unproject);
        to.Transform(unproject);
        m_camera.translation += to - from;
    }
    // Back to the last step that fitted: an overflow first seen at 1.20 gives 1.15, one at the
    // very first step stays at 0.1.
    m_camera.zoom = std::max(0.1f, m_camera.zoom - 0.05f);
}

Math::Matrix GLWidget::GetProjectionMatrix() const
{
    const double aspect = height() > 0 ? static_cast<double>(width()) / height() : 1.0;
    const bool perspective = m_owner ? m_owner->GetViewState().perspective : true;
    Math::Matrix projection;
    if (perspective) {
        // Half the vertical opening angle, which is 30 degrees divided by the aspect. A square
        // view gets t = 0.268; at 2:1 t is 0.132 and the horizontal half 0.263, so the width shows
        // about the same angle.
        const double t = std::tan(30.0 / aspect * 3.14159 / 360.0);
        projection = FrustumMatrix(-aspect * t, aspect * t, -t, t, 1.0, 50.0);
    } else {
        projection = OrthoMatrix(-aspect, aspect, -1.0, 1.0, 1.0, 50.0);
    }
    // Turns the viewing direction to +z, so the offset of +10 in the modelview puts the scene in
    // front of the viewer, between the planes at 1 and 50.
    projection.Scale(1.0f, 1.0f, -1.0f);
    return projection;
}

// Has to repeat the constants and the order of SetupProjection and OGLRender, or picks would land
// beside what is drawn.
void GLWidget::GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const
{
    out = GetProjectionMatrix();
    out.Translate(0.0f, 0.0f, 10.0f);
    out.Scale(0.05f, 0.05f, 0.05f);
    if (withZoom)
        out.Scale(m_camera.zoom, m_camera.zoom, m_camera.zoom);
    // Follows the zoom, so the pan is scaled with it: a pan of 10 at zoom 2 moves the scene by 10
    // * 2 * 0.05 = 1 unit.
    if (withTranslation)
        out.Translate(m_camera.translation.x, m_camera.translation.y, m_camera.translation.z);
    if (withRotation)
        out.Multiply(m_camera.rotation);
}

void GLWidget::SetupProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(GetProjectionMatrix().Data());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, 10.0f);
    glScalef(0.05f, 0.05f, 0.05f);
}

void GLWidget::SetupPixelProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One unit is one widget pixel with y growing upwards, while mouse positions count y from the
    // top.
    glOrtho(0.0, width(), 0.0, height(), -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Integer vertices fall on pixel centres.
    glTranslatef(0.375f, 0.375f, 0.0f);
}

void GLWidget::ToNormalized(int x, int y, float& nx, float& ny) const
{
    const int halfWidth = width() / 2;
    const int halfHeight = height() / 2;
    // A side under 2 pixels has a half size of 0 and gives 0 instead of a division by zero.
    nx = halfWidth > 0 ? static_cast<float>(x - halfWidth) / halfWidth : 0.0f;
    ny = halfHeight > 0 ? static_cast<float>(halfHeight - y) / halfHeight : 0.0f;
}

// Unprojects one view position at two depths; the points only fix the line and its direction. In
// perspective they lie about 1.14 and 1.32 in front of the viewer, well before the scene's centre
// at 10.
bool GLWidget::GetPickRay(float nx, float ny, const Math::Matrix& viewMatrix, Math::Point& nearPoint,
    Math::Point& farPoint)
{
    Math::Matrix inverse = viewMatrix;
    inverse.Invert();
    nearPoint = Math::Point(nx, ny, -0.75f);
    farPoint = Math::Point(nx, ny, -0.5f);
    nearPoint.Transform(inverse);
    farPoint.Transform(inverse);
    return true;
}

void GLWidget::initializeGL()
{
    // The table may have been made before any context existed, which resolves nothing.
    OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    if (!extensions->IsResolved(OpenGL::Extensions::GenBuffersARB))
        extensions->Reload();
    const GLfloat front[4] = { 0.0f, 0.0f, 100.0f, 0.0f };
    const GLfloat back[4] = { 0.0f, 0.0f, -100.0f, 0.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    // GL transforms a light's position by the modelview current at the call, so the identity ties
    // both lights to the viewer and not to the turning scene. Their w of 0 makes them directional.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_AMBIENT, none);
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    // The modelview scales by 0.05 and the zoom, normals included; without renormalising, the
    // brightness would change with the zoom.
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GLWidget::resizeGL(int /*width*/, int /*height*/)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    // The viewport is in device pixels, the widget's size is not: 500 wide at a ratio of 1.5 needs
    // 750.
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, static_cast<GLint>(width() * ratio), static_cast<GLint>(height() * ratio));
    SetupProjection();
    // A view that had no size could not fit its camera yet.
    if (m_fitPending && GetGeometry())
        SetViewDirection(m_initialViewDirection, false);
}

void GLWidget::RenderFrame()
{
    const qreal ratio = devicePixelRatioF();
    glViewport(0, 0, static_cast<GLint>(width() * ratio), static_cast<GLint>(height() * ratio));
    const Geometry::Color background = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    glClearColor(background.r, background.g, background.b, 1.0f);
    // Unlike the global switch, which makes paintGL leave the window untouched, this one still
    // paints the background.
    if (!m_renderingEnabled) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    OpenGL::Extensions::GetInstance()->SetSharedGLWidget(this);
    // glClear obeys the colour mask, so all channels have to be open before OGLRender clears.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    OGLRender();
}

void GLWidget::paintGL()
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    RenderFrame();
    swapBuffers();
}

QImage GLWidget::ScreenShot()
{
    // Qt makes the context current only for its own GL handlers. The frame is not swapped, so the
    // window keeps its picture.
    makeCurrent();
    RenderFrame();
    glFinish();
    return grabFrameBuffer(false);
}

void GLWidget::OGLRender()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_CULL_FACE);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    // Both lights in the colour of the table's multipliers; the material takes its diffuse colour
    // from the objects.
    const OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    const GLfloat light[4] = { extensions->GetRedMultiplier(), extensions->GetGreenMultiplier(),
        extensions->GetBlueMultiplier(), 1.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    for (GLenum lightId : { GL_LIGHT0, GL_LIGHT1 }) {
        glLightfv(lightId, GL_DIFFUSE, light);
        glLightfv(lightId, GL_SPECULAR, light);
    }
    glMaterialfv(GL_FRONT, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, light);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    SetupProjection();
    // SetupProjection has just loaded the base modelview; zoom, pan and rotation go on top in the
    // order of GetViewMatrix.
    glScalef(m_camera.zoom, m_camera.zoom, m_camera.zoom);
    glTranslatef(m_camera.translation.x, m_camera.translation.y, m_camera.translation.z);
    glMultMatrixd(m_camera.rotation.Data());
    if (Geometry::Geometry* scene = GetGeometry())
        PaintSceneFrame(*scene);
    // The passes change depth state. Writes must be on again before the next frame, since glClear
    // leaves the depth buffer alone while they are off.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

// The scene's passes in the order the scene relies on; passes it does not have yet are left out.
void GLWidget::PaintSceneFrame(Geometry::Geometry& scene)
{
    const bool objectsShown = m_owner ? m_owner->AreObjectsShownIn(this) : true;
    const unsigned first = m_owner ? m_owner->GetFirstPickType(this) : 0u;
    const unsigned last = m_owner ? m_owner->GetLastPickType(this) : 0xFFFFFFFEu;
    // Views of one study can draw the same scene object, so each frame first hands over its own
    // camera's jaw flags.
    scene.SetJawsVisibility(m_camera.upperJawShown, m_camera.lowerJawShown);

    // Implants behind drawn surfaces show through.
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_GREATER);
    scene.PaintImplants(0.4f);

    glDepthFunc(GL_LESS);
    // Depth is tested but not written, so what is painted here cannot hide later passes.
    glDepthMask(GL_FALSE);
    scene.PaintMeasurements();
    // Where the owner hides objects, this group and the object pass are skipped, but the group
    // after the solid implants is still painted.
    if (objectsShown) {
        scene.PaintAnalysis();
        scene.PaintXRayPictures();
        scene.PaintSelectedContourAxis();
        scene.PaintRootAxis();
    }

    glDepthMask(GL_TRUE);
    scene.PaintImplants(1.0f);
    glDepthMask(GL_FALSE);
    scene.PaintMeasurements();
    scene.PaintAnalysis();
    scene.PaintCephalometry(m_study, false, false);
    scene.PaintXRayPictures();
    scene.PaintSelectedContourAxis();
    scene.PaintRootAxis();
    // Writes are on again for the objects, so that nearer surfaces can cover farther ones and the
    // passes that follow.
    glDepthMask(GL_TRUE);

    if (objectsShown) {
        scene.PaintObjects(first, last, false);
        scene.PaintAnalysis();
        scene.PaintSelectedContourAxis();
        scene.PaintRootAxis();
    }
    scene.PaintMeasurements();
    if (objectsShown && scene.IsGridShown()) {
        if (const Geometry::Grid* grid = scene.GetGrid())
            grid->Paint();
    }

    scene.PaintCephalometry(m_study, false, false);
    scene.PaintXRayPictures();
    scene.PaintArticulator();
    scene.PaintCoordinateSystemPoints();
    scene.SetSuperimpositionView(false);
}

void GLWidget::mousePressEvent(QMouseEvent* event)
{
    m_lastMousePosition = event->pos();
    if (event->button() == Qt::LeftButton)
        m_leftDragActive = true;
    event->accept();
}

void GLWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->pos();
    // Both checks are needed: the flag says that the drag began in this view, the button state
    // that it is still going on.
    if (m_leftDragActive && (event->buttons() & Qt::LeftButton) && m_camera.viewMouseMode == 1
        && !(m_owner && m_owner->IsCameraLocked(this))) {
        const float dx = static_cast<float>(position.x() - m_lastMousePosition.x());
        const float dy = static_cast<float>(position.y() - m_lastMousePosition.y());
        // Screen-space turn, one degree per pixel: dy about (-1, 0, 0), then dx about (0, -1, 0).
        Math::Matrix step;
        step.RotateY(-dx);
        step.RotateX(-dy);
        // The step stands left of the stored rotation and so acts after it; the other way round, a
        // drag would turn about the model's own axes.
        step.Multiply(m_camera.rotation);
        m_camera.rotation = step;
        update();
    }
    // Updated even when nothing turns, so the next turn starts from the latest position without a
    // jump.
    m_lastMousePosition = position;
}

void GLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_leftDragActive = false;
}

// Qt's default handler would pass this on to mousePressEvent; without that the second press starts
// no drag.
void GLWidget::mouseDoubleClickEvent(QMouseEvent* /*event*/) { emit DoubleClick(this); }

void GLWidget::focusInEvent(QFocusEvent* event)
{
    QGLWidget::focusInEvent(event);
    emit FocusIn(this);
}

} // namespace Zelk::Components
