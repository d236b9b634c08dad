/*
 * Renders a study's scene into an offscreen buffer and reads it back as a picture, tile by tile
 * when the picture is larger than the buffer. SetStudy has to come before SetViewDirection,
 * because turning the camera and fitting its zoom both read the study's current geometry. The
 * camera stored there is what Render applies to each frame. RenderToImage drives the rest: for
 * each tile it calls RenderTile, reads the pixels and paints them into one image, with the print
 * settings deciding on background and alpha.
 */
#include "zelk/components/views/GLFramebufferObject.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QImage>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zelk::Components {

namespace {

// RenderTile asks this before it binds the buffer; Render itself does not, so a direct caller has
// to.
bool IsRenderingAllowed() { return OpenGL::Extensions::GetInstance()->IsRenderingEnabled(); }

const ApplicationSettings::ApplicationSettings& Settings()
{
    return ApplicationSettings::ApplicationSettings::Instance();
}

constexpr unsigned kLastType = 0xFFFFFFFEu;

} // namespace

// The direction is just stored here; the camera gets its rotation from SetViewDirection. The fit
// starts from a quarter of the given zoom, so 0.7 gives 0.175. A negative rotation in the settings
// counts as 0.
GLFramebufferObject::GLFramebufferObject(int width, int height, int viewDirection, float zoom)
    : QGLFramebufferObject(width, height, QGLFramebufferObject::Depth, GL_TEXTURE_2D, GL_RGBA8)
    , m_viewDirection(viewDirection)
    , m_sagittalRotation(static_cast<float>(std::max(0, Settings().GetGeneral().initialSagitalViewRotation)))
    , m_fitZoom(zoom * 0.25f)
{
    m_camera.zoom = zoom;
    m_camera.upperJawShown = true;
    m_camera.lowerJawShown = true;
}

GLFramebufferObject::~GLFramebufferObject() = default;

float GLFramebufferObject::SetViewDirection(int direction)
{
    // The 0 returned here comes with an unchanged camera, and the new direction is not stored
    // either.
    if (!IsRenderingAllowed())
        return 0.0f;
    m_viewDirection = direction;
    glViewport(0, 0, width(), height());
    Math::Matrix rotation;
    bool upper = true;
    bool lower = true;
    switch (direction) {
    case 0:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-180.0f);
        break;
    case 1:
        rotation.RotateX(-90.0f);
        break;
    case 2:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-90.0f);
        // Both turns are about the same axis and add up: with a sagittal rotation of 10 degrees
        // direction 2 turns by -100 and direction 3 by +100. At 0 degrees direction 2 has the same
        // rotation as direction 9.
        rotation.RotateZ(-m_sagittalRotation);
        break;
    case 3:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(90.0f);
        rotation.RotateZ(m_sagittalRotation);
        break;
    case 4:
        rotation.RotateX(-180.0f);
        rotation.RotateZ(-180.0f);
        // Directions 4 and 5 look at a single jaw, so the other one, which would cover it, is
        // switched off.
        upper = false;
        break;
    case 5:
        rotation.RotateZ(-180.0f);
        lower = false;
        break;
    case 6:
        rotation.RotateX(-110.0f);
        rotation.RotateZ(120.0f);
        break;
    case 7:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(135.0f);
        break;
    case 8:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-135.0f);
        break;
    case 9:
        rotation.RotateX(-90.0f);
        rotation.RotateZ(-90.0f);
        break;
    // An unknown direction keeps the identity rotation with both jaws shown, and still gets a
    // fitted zoom.
    default:
        break;
    }
    m_camera.upperJawShown = upper;
    m_camera.lowerJawShown = lower;
    // The oriented model is seen as if its global turn had not been made.
    ViewCamera::CompensateSceneOrientation(m_study ? m_study->GetCurrentGeometry() : nullptr, rotation, m_camera);
    m_camera.rotation = rotation;
    // Starting over from the stored value keeps a second call from building on the zoom the first
    // one left, margin included. If FitZoom returns early, this value is what the margin below is
    // taken from.
    m_camera.zoom = m_fitZoom;
    FitZoom();
    // The fitted zoom is reduced to leave a margin: 0.70 becomes 0.65 here and 0.55 for the side
    // directions below. Directions 6, 7 and 8 keep the fitted zoom but return 0, so their zoom
    // must be read from the camera state.
    if (direction == 0 || direction == 1 || direction == 4 || direction == 5) {
        m_camera.zoom -= 0.05f;
        return m_camera.zoom;
    }
    if (direction == 2 || direction == 3 || direction == 9) {
        m_camera.zoom -= 0.15f;
        return m_camera.zoom;
    }
    return 0.0f;
}

void GLFramebufferObject::FitZoom()
{
    const Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr;
    if (!scene || !IsRenderingAllowed())
        return;
    ViewCamera::FitZoom(*scene, 0u, kLastType, std::fabs(m_sagittalRotation) > 0.01f, GetProjectionMatrix(), m_camera);
}

Math::Matrix GLFramebufferObject::GetProjectionMatrix() const
{
    // No perspective, in agreement with the orthographic volume of SetupProjection; if the two
    // differed, the fitted zoom and the ruler would not match the drawn scene.
    return ViewCamera::ProjectionMatrix(width(), height(), false);
}

void GLFramebufferObject::GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const
{
    if (!IsRenderingAllowed()) {
        out.SetIdentity();
        return;
    }
    out = ViewCamera::ComposeViewMatrix(GetProjectionMatrix(), m_camera, withRotation, withZoom, withTranslation);
}

void GLFramebufferObject::SetupProjection()
{
    // The height spans -1 to 1 and the width follows the aspect, so a buffer of 800 x 400 spans -2
    // to 2 across. A height of 0 counts as square.
    const double aspect = height() > 0 ? static_cast<double>(width()) / height() : 1.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileOrtho(-aspect, aspect, -1.0, 1.0, 1.0, 50.0);
    // Turns z round, so that the scene origin, moved to +10 below, lies in front of the eye
    // between the clipping distances 1 and 50.
    glScalef(1.0f, 1.0f, -1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, 10.0f);
    // At zoom 1 the half height of 1 covers 20 scene units; at zoom 0.5 it covers 40.
    glScalef(0.05f, 0.05f, 0.05f);
}

void GLFramebufferObject::SetupPixelProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileOrtho(0.0, width(), 0.0, height(), -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The small shift keeps integer coordinates off the pixel borders, where rounding could move a
    // line by one pixel.
    glTranslatef(0.375f, 0.375f, 0.0f);
}

void GLFramebufferObject::Render()
{
    const OpenGL::Extensions* extensions = OpenGL::Extensions::GetInstance();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const GLfloat light[4] = { extensions->GetRedMultiplier(), extensions->GetGreenMultiplier(),
        extensions->GetBlueMultiplier(), 1.0f };
    const GLfloat none[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
    // No view set this context up: the two directional lights are placed here, as a view places
    // its own when its context is made.
    const GLfloat front[4] = { 0.0f, 0.0f, 100.0f, 0.0f };
    const GLfloat back[4] = { 0.0f, 0.0f, -100.0f, 0.0f };
    // OpenGL transforms a light's position by the modelview matrix in force at the call, so a
    // matrix left from an earlier frame would turn the lights.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    for (GLenum lightId : { GL_LIGHT0, GL_LIGHT1 }) {
        glLightfv(lightId, GL_AMBIENT, none);
        glLightfv(lightId, GL_DIFFUSE, light);
        glLightfv(lightId, GL_SPECULAR, light);
    }
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_DIFFUSE);
    glMaterialfv(GL_FRONT, GL_SPECULAR, Settings().GetGeneral().showShiningModel ? light : none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, light);
    glMaterialf(GL_FRONT, GL_SHININESS, 100.0f);
    // The zoom and the scale of SetupProjection also shorten the normals; without renormalizing,
    // the brightness would change with the zoom.
    glEnable(GL_NORMALIZE);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);

    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    SetupProjection();
    // The calls act on a point in reverse: it is rotated, then moved, then zoomed. The translation
    // is thus in unzoomed units, and a shift of 2 at zoom 0.5 appears as 1.
    glScalef(m_camera.zoom, m_camera.zoom, m_camera.zoom);
    glTranslatef(m_camera.translation.x, m_camera.translation.y, m_camera.translation.z);
    glMultMatrixd(m_camera.rotation.Data());

    if (Geometry::Geometry* scene = m_study ? m_study->GetCurrentGeometry() : nullptr) {
        // Jaw visibility is set on the scene, which the study owns and others may draw, so it is
        // set anew for each frame.
        ArchesOf(*scene).SetJawsVisibility(m_camera.upperJawShown, m_camera.lowerJawShown);
        DisplayOf(*scene).PaintObjects(0u, kLastType, false);
    }

    // With the depth test off, the ruler is not hidden by the model.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    SetupPixelProjection();
    if (!Settings().GetGeneral().showRuler || !BaseViewWidget::PrintDrawRuler)
        return;
    // The pass without a painter needs the pixel projection just set, so it runs before a QPainter
    // opens on the buffer and changes the OpenGL state.
    DrawRuler(nullptr);
    QPainter painter;
    if (painter.begin(this)) {
        DrawRuler(&painter);
        painter.end();
    }
}

void GLFramebufferObject::DrawRuler(QPainter* painter)
{
    // The ruler is laid out for the buffer's size, not that of the whole picture, so a picture of
    // several tiles gets none.
    if (!m_study || OpenGL::GetCurrentTileCount() > 1)
        return;
    Math::Matrix m;
    // Zoom alone decides how long a unit appears; rotation and translation are left out.
    GetViewMatrix(m, false, true, false);
    ViewCamera::DrawRuler(painter, m, width(), height(), m_printRender.white);
}

void GLFramebufferObject::RenderTile()
{
    if (!IsRenderingAllowed())
        return;
    glViewport(0, 0, width(), height());
    bind();
    const Geometry::Color background = Settings().GetColor(0);
    const float alpha = BaseViewWidget::TransparentBackground ? 0.0f : 1.0f;
    if (OpenGL::IsTiledRendering() && m_printRender.white)
        glClearColor(1.0f, 1.0f, 1.0f, alpha);
    else
        glClearColor(background.r, background.g, background.b, alpha);
    // The clear in Render obeys the colour mask, so a mask left by other drawing would keep old
    // values in the blocked channels.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_stereoEye = 0.0f;
    Render();
    release();
}

QImage GLFramebufferObject::ReadPixels(int width, int height, bool keepAlpha)
{
    QImage pixels(width, height, QImage::Format_ARGB32);
    if (pixels.isNull())
        return pixels;
    // Rows of four-byte pixels already end on a four-byte boundary, so the data fits the image's
    // scan lines without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bits());
    // GL gives RGBA bytes with the bottom row first; an opaque picture keeps the colours as drawn.
    pixels = pixels.rgbSwapped().mirrored(false, true);
    return keepAlpha ? pixels : pixels.convertToFormat(QImage::Format_RGB32);
}

QImage* GLFramebufferObject::RenderToImage(int imageWidth, int imageHeight, float& pixelsPerUnit)
{
    // Set before anything can fail, so the caller has the scale even when null is returned. It
    // refers to the buffer's width, not to imageWidth.
    Math::Matrix zoomOnly;
    GetViewMatrix(zoomOnly, false, true, false);
    pixelsPerUnit = ViewCamera::PixelsPerUnit(zoomOnly, width());

    // A negative size is raised to 0, and an image of zero size is null, so both end in the logged
    // failure below.
    auto image = std::make_unique<QImage>(std::max(0, imageWidth), std::max(0, imageHeight), QImage::Format_ARGB32);
    if (image->isNull()) {
        Utils::Log("GLWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    const Geometry::Color background = Settings().GetColor(0);
    image->fill(m_printRender.white
            ? QColor(255, 255, 255, 0)
            : QColor::fromRgbF(background.r, background.g, background.b, 0.0));
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("GLWidget::ScreenShot Memory error (2)");
        return nullptr;
    }
    OpenGL::BeginTiledRendering(imageWidth, imageHeight, width(), height());
    do {
        RenderTile();
        // RenderTile releases the buffer when it is done, while ReadPixels takes whatever is
        // bound, so the buffer is bound again for the reading and then left as it was found.
        const bool wasBound = isBound();
        if (!wasBound)
            bind();
        const QImage tile = ReadPixels(width(), height(), !m_printRender.opaque);
        if (!wasBound)
            release();
        painter.drawImage(OpenGL::GetTileOffsetX(), OpenGL::GetTileOffsetY(), tile);
    } while (OpenGL::NextTile());
    // The painter has to finish before the image leaves the function, as it still refers to it.
    painter.end();
    return image.release();
}

} // namespace Zelk::Components
