#include "zelk/components/views/GLWidget.h"

#include "zelk/applicationsettings/ApplicationSettings.h"
#include "zelk/components/views/WindowEventArrivals.h"
#include "zelk/components/views/BaseViewWidget.h"
#include "zelk/components/views/GLFramebufferObject.h"
#include "zelk/components/controls/Slider.h"
#include "zelk/components/views/ViewCamera.h"
#include "zelk/layers/LayerContainer.h"
#include "zelk/math/MathConstants.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/TiledRendering.h"
#include "zelk/studies/Study.h"
#include "zelk/utils/Log.h"

#include <QGLFramebufferObject>
#include <QMenu>
#include <QPainter>
#include <QPointer>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <QWindow>

namespace Zelk::Components {

bool GLWidget::OrthographicForPrint = false;

namespace {

// Every view shares the first one's context, so textures and lists are common to all.
QPointer<GLWidget> g_shareWidget;
int g_instanceCount = 0;

QGLFormat ViewFormat()
{
    QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::Rgba);
    return format;
}

} // namespace

GLWidget::GLWidget(QWidget* parent, BaseViewWidget* ownerView, int viewDirection, float initialZoom, int index)
    : QGLWidget(ViewFormat(), parent, g_shareWidget.data())
    , m_owner(ownerView)
    , m_viewIndex(index)
    , m_initialViewDirection(viewDirection)
    , m_fitZoom(initialZoom * 0.25f)
{
    if (!g_shareWidget) {
        g_shareWidget = this;
        qRegisterMetaType<Math::GeometryObjectPoint>("Zelk::Math::GeometryObjectPoint");
        qRegisterMetaType<Math::Point>("Zelk::Math::Point");
        qRegisterMetaType<Math::Vector>("Zelk::Math::Vector");
    }
    ++g_instanceCount;
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    m_camera.zoom = initialZoom;
    m_camera.gridShown = settings.GetGeneral().showGridAtStartup;
    m_sagittalRotation = static_cast<float>(std::max(0, settings.GetGeneral().initialSagitalViewRotation));
    setFocusPolicy(Qt::StrongFocus);
    setAutoBufferSwap(false);
    setAutoFillBackground(false);
    // No translucent-background attribute: under a compositor it makes a child view see-through.
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_MouseNoMask);
    setMouseTracking(true);
    grabGesture(Qt::PanGesture);
    grabGesture(Qt::PinchGesture);
    OpenGL::Extensions::GetInstance()->AddGLWidget(this);
    // From the first view on, so that the reports of every view's window are seen.
    WindowEventArrivals::Watch();
    CreateActions();
}

GLWidget::~GLWidget() { --g_instanceCount; }

int GLWidget::GetInstanceCount() { return g_instanceCount; }

Geometry::Geometry* GLWidget::GetGeometry() const
{
    return m_study ? m_study->GetGeometry(static_cast<unsigned>(m_geometryIndex)) : nullptr;
}

bool GLWidget::IsCameraLocked() const { return m_owner && m_owner->IsCameraLocked(this); }

bool GLWidget::IsPerspective() const
{
    if (OrthographicForPrint && OpenGL::IsTiledRendering())
        return false;
    return m_owner ? m_owner->GetViewState().perspective : true;
}

bool GLWidget::IsStereo() const { return m_owner && m_owner->GetViewState().stereo; }

void GLWidget::SetPivotMarker(bool shown, const Math::Point& at)
{
    m_pivotMarkerShown = shown;
    m_pivotPoint = at;
}

Math::Matrix GLWidget::GetProjectionMatrix() const
{
    return ViewCamera::ProjectionMatrix(width(), height(), IsPerspective());
}

void GLWidget::GetViewMatrix(Math::Matrix& out, bool withRotation, bool withZoom, bool withTranslation) const
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled()) {
        out.SetIdentity();
        return;
    }
    out = ViewCamera::ComposeViewMatrix(GetProjectionMatrix(), m_camera, withRotation, withZoom, withTranslation);
}

void GLWidget::SetupProjection()
{
    const double aspect = height() > 0 ? static_cast<double>(width()) / height() : 1.0;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (IsPerspective()) {
        const double t = std::tan(30.0 / aspect * Math::kPiTo5Places / 360.0);
        OpenGL::TileFrustum(-aspect * t, aspect * t, -t, t, 1.0, 50.0);
    } else {
        OpenGL::TileOrtho(-aspect, aspect, -1.0, 1.0, 1.0, 50.0);
    }
    // The view looks along +z of its modelview.
    glScalef(1.0f, 1.0f, -1.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.0f, 0.0f, 10.0f);
    if (IsStereo() && m_stereoEye != 0.0f) {
        const double eyes = ApplicationSettings::ApplicationSettings::Instance().GetGeneral().eyesDistanceInStereoMode;
        const double b = m_stereoEye * 0.005 * eyes;
        const double angle = std::asin(std::fabs(b / std::sqrt(b * b + 100.0))) * Math::kStereoRadiansToDegrees;
        glTranslated(-b * std::sin(angle * Math::kPiTo4Places / 180.0), 0.0, 0.0);
        glRotated(angle * m_stereoEye, 0.0, 1.0, 0.0);
    }
    glScalef(0.05f, 0.05f, 0.05f);
}

void GLWidget::SetupPixelProjection()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    OpenGL::TileOrtho(0.0, width(), 0.0, height(), -500.0, 500.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Integer vertices fall on pixel centres.
    glTranslatef(0.375f, 0.375f, 0.0f);
}

void GLWidget::ToNormalized(int x, int y, float& nx, float& ny) const
{
    const int halfWidth = width() / 2;
    const int halfHeight = height() / 2;
    nx = halfWidth > 0 ? static_cast<float>(x - halfWidth) / halfWidth : 0.0f;
    ny = halfHeight > 0 ? static_cast<float>(halfHeight - y) / halfHeight : 0.0f;
}

Math::Point GLWidget::ToNormalizedPoint(int x, int y, float z) const
{
    Math::Point p(0.0f, 0.0f, z);
    ToNormalized(x, y, p.x, p.y);
    return p;
}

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

int GLWidget::ToDevicePixels(int logical) const
{
    return static_cast<int>(std::lround(logical * devicePixelRatioF()));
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
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, front);
    glLightfv(GL_LIGHT1, GL_POSITION, back);
    glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    glLightfv(GL_LIGHT1, GL_AMBIENT, none);
    glDisable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_DEPTH_TEST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // What the volume drawing may use is asked once, here where a context is current.
    Layers::LayerContainer::OGLInit();
}

void GLWidget::resizeGL(int /*width*/, int /*height*/)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    SwapFirstBackground();
    glViewport(0, 0, ToDevicePixels(width()), ToDevicePixels(height()));
    SetupProjection();
    if (m_setupSlider) {
        m_setupSlider->setFixedWidth(static_cast<int>(width() * 0.5));
        m_setupSlider->setFixedHeight(static_cast<int>(height() * 0.03));
    }
    // A view that had no size could not fit its camera yet.
    if (m_fitPending && (GetGeometry() || (m_study && m_study->GetLayerContainer().GetLayerCount() > 0)))
        SetViewDirection(m_initialViewDirection, false);
    update();
}

float GLWidget::SetBackgroundClear()
{
    glViewport(0, 0, ToDevicePixels(width()), ToDevicePixels(height()));
    const ApplicationSettings::ApplicationSettings& settings = ApplicationSettings::ApplicationSettings::Instance();
    const float alpha = BaseViewWidget::TransparentBackground ? 0.0f : 1.0f;
    const Geometry::Color background = settings.GetColor(0);
    glClearColor(background.r, background.g, background.b, alpha);
    return alpha;
}

namespace {
GLWidget* g_paintingView = nullptr;
}

GLWidget* GLWidget::GetPaintingView()
{
    return g_paintingView;
}

void GLWidget::RenderFrame()
{
    // Whatever the scene writes while this frame is drawn goes into this view (GetPaintingView).
    struct PaintingScope {
        GLWidget* outer;
        ~PaintingScope() { g_paintingView = outer; }
    } painting { std::exchange(g_paintingView, this) };
    const float alpha = SetBackgroundClear();
    if (!m_renderingEnabled) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    if (OpenGL::IsTiledRendering() && m_printRender.white)
        glClearColor(1.0f, 1.0f, 1.0f, alpha);
    OpenGL::Extensions::GetInstance()->SetSharedGLWidget(this);
    if (IsStereo()) {
        // Red-cyan anaglyph: the left eye writes red, the right eye green and blue.
        m_stereoEye = -1.0f;
        glColorMask(GL_TRUE, GL_FALSE, GL_FALSE, GL_TRUE);
        OGLRender();
        m_stereoEye = 1.0f;
        glColorMask(GL_FALSE, GL_TRUE, GL_TRUE, GL_TRUE);
        OGLRender();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    } else {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        m_stereoEye = 0.0f;
        OGLRender();
    }
    m_stereoEye = 0.0f;
}

void GLWidget::paintGL()
{
    if (GetUpdateCounter() > 0 || !OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return;
    if (QWindow* window = windowHandle(); window && window != m_watchedWindow) {
        window->installEventFilter(this);
        m_watchedWindow = window;
    }
    const qint64 started = WindowEventArrivals::Now();
    // Tiles are read from the back buffer, so a tiled frame is not swapped.
    if (OpenGL::IsTiledRendering()) {
        m_painting = true;
        RenderFrame();
        m_painting = false;
        return;
    }
    // A window not on screen shows no frame: the one drawn when it is exposed is its first.
    if (!IsOnScreen())
        return;
    SwapFirstBackground();
    m_painting = true;
    RenderFrame();
    m_painting = false;
    swapBuffers();
    m_shownFrameStart = started;
    m_shownFrameSize = QSize(ToDevicePixels(width()), ToDevicePixels(height()));
}

bool GLWidget::IsOnScreen() const
{
    const QWindow* window = windowHandle();
    return window && window->isExposed();
}

bool GLWidget::IsExposeAlreadyDrawn() const
{
    // A newly mapped window is exposed twice, once by Qt as it is mapped and once by the X server:
    // a whole frame begun after every report that could have cost the window its picture has drawn
    // all that either asks for.
    if (m_shownFrameStart < 0 || m_shownFrameSize != QSize(ToDevicePixels(width()), ToDevicePixels(height())))
        return false;
    const qint64 reported = WindowEventArrivals::GetLatest(static_cast<quint32>(winId()));
    return reported >= 0 && reported < m_shownFrameStart;
}

bool GLWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watchedWindow && event->type() == QEvent::Expose && m_painting)
        return true;
    if (watched == m_watchedWindow && event->type() == QEvent::Expose && windowHandle() == m_watchedWindow
        && m_watchedWindow->isExposed() && IsExposeAlreadyDrawn())
        return true;
    return QGLWidget::eventFilter(watched, event);
}

void GLWidget::SwapFirstBackground()
{
    // The software renderer takes a window's size for its buffers when the context is first made
    // current on it, and again only after a swap: a view made hidden, at a size not its own, would
    // draw its first frame into buffers of that size, unseen. One swap of the background sizes them
    // anew; it waits until the window is exposed, where a swap is defined, and the frame drawn
    // right after it follows at once.
    if (m_swapped || OpenGL::IsTiledRendering() || !IsOnScreen())
        return;
    SetBackgroundClear();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    swapBuffers();
    m_swapped = true;
}

QPaintDevice* GLWidget::GetPaintDevice() { return m_paintDevice ? m_paintDevice : this; }

QImage GLWidget::RenderOffscreen(bool keepAlpha)
{
    if (!OpenGL::Extensions::GetInstance()->IsRenderingEnabled())
        return QImage();
    makeCurrent();
    const QSize size(ToDevicePixels(width()), ToDevicePixels(height()));
    if (size.isEmpty())
        return QImage();
    if (!m_offscreen || m_offscreen->size() != size) {
        m_offscreen.reset();
        m_offscreen = std::make_unique<QGLFramebufferObject>(size, QGLFramebufferObject::Depth, GL_TEXTURE_2D, GL_RGBA8);
    }
    if (!m_offscreen->isValid() || !m_offscreen->bind()) {
        Utils::Log("GLWidget: no offscreen buffer of %dx%d for a picture of the view", size.width(), size.height());
        m_offscreen.reset();
        return QImage();
    }
    m_paintDevice = m_offscreen.get();
    RenderFrame();
    m_paintDevice = nullptr;
    // The painter may have left its own buffer bound.
    m_offscreen->bind();
    const QImage image = GLFramebufferObject::ReadPixels(size.width(), size.height(), keepAlpha);
    m_offscreen->release();
    return image;
}

QImage GLWidget::ScreenShot() { return RenderOffscreen(false); }

float GLWidget::GetPixelsPerUnit() const
{
    Math::Matrix zoomOnly;
    GetViewMatrix(zoomOnly, false, true, false);
    return ViewCamera::PixelsPerUnit(zoomOnly, width());
}

QImage* GLWidget::ScreenShot(int imageWidth, int imageHeight, float& pixelsPerUnit)
{
    pixelsPerUnit = GetPixelsPerUnit();
    auto image = std::make_unique<QImage>(std::max(0, imageWidth), std::max(0, imageHeight), QImage::Format_ARGB32);
    if (image->isNull()) {
        Utils::Log("GLWidget::ScreenShot Memory error (1)");
        return nullptr;
    }
    const Geometry::Color background = ApplicationSettings::ApplicationSettings::Instance().GetColor(0);
    image->fill(m_printRender.white ? QColor(255, 255, 255, 0)
                                               : QColor::fromRgbF(background.r, background.g, background.b, 0.0));
    QPainter painter;
    if (!painter.begin(image.get())) {
        Utils::Log("GLWidget::ScreenShot Memory error (2)");
        return nullptr;
    }
    // This view alone; the layouts compose several views the same way.
    const int tileWidth = std::max(1, ToDevicePixels(width()));
    const int tileHeight = std::max(1, ToDevicePixels(height()));
    OpenGL::BeginTiledRendering(imageWidth, imageHeight, tileWidth, tileHeight);
    do {
        const QImage tile = RenderOffscreen(!m_printRender.opaque);
        painter.drawImage(OpenGL::GetTileOffsetX(), OpenGL::GetTileOffsetY(), tile);
    } while (OpenGL::NextTile());
    painter.end();
    return image.release();
}

void GLWidget::focusInEvent(QFocusEvent* event)
{
    QGLWidget::focusInEvent(event);
    emit FocusIn(this);
}

} // namespace Zelk::Components
