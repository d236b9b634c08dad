/*
 * Describes fixed views of a jaw, fits them to its bounding box and draws them offscreen into
 * images. StandardViews gives the directions, FrameView adds the frame and pixel size, and
 * RenderView needs both before it can draw. RenderView reuses the viewer's RenderScene, so it
 * works on the shared OpenGL state and changes which jaws the scene shows.
 */
#include "programs/plexa/PlexaModelViews.h"

#include "programs/plexa/PlexaObject.h"
#include "programs/plexa/PlexaRender.h"

#include "zelk/opengl/TiledRendering.h"
#include "zelk/utils/Log.h"

#include <QOpenGLFramebufferObject>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Plexa::Models {

namespace {

constexpr int kTileSize = 1024;
constexpr int kLargestPicture = 20000;

double Dot(const CMyVector& a, const CMyPoint& p) { return double(a.x) * p.x + double(a.y) * p.y + double(a.z) * p.z; }

// Projects the eight corners on the axis and keeps the extremes, so an axis of either sign works.
// Bits 0, 1 and 2 of the corner number choose max over min for x, y and z: corner 5 is (max.x,
// min.y, max.z).
void RangeOver(const ModelBox& box, const CMyVector& axis, double& low, double& high)
{
    low = std::numeric_limits<double>::max();
    high = std::numeric_limits<double>::lowest();
    for (int corner = 0; corner < 8; ++corner) {
        const CMyPoint p((corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
            (corner & 4) ? box.max.z : box.min.z);
        low = std::min(low, Dot(axis, p));
        high = std::max(high, Dot(axis, p));
    }
}

} // namespace

void ModelBox::Add(const CMyPoint& p)
{
    // The first point has to replace both corners, or their initial values would count as part of
    // the box.
    if (empty) {
        min = max = p;
        empty = false;
        return;
    }
    min = CMyPoint(std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z));
    max = CMyPoint(std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z));
}

std::vector<ModelView> StandardViews()
{
    const CMyVector x(1, 0, 0);
    const CMyVector y(0, 1, 0);
    const CMyVector z(0, 0, 1);
    const CMyVector minusX(-1, 0, 0);
    const CMyVector minusY(0, -1, 0);
    const CMyVector minusZ(0, 0, -1);
    std::vector<ModelView> views;
    for (const bool upper : { true, false }) {
        const QString jaw = upper ? QStringLiteral("UPPER_") : QStringLiteral("LOWER_");
        // Both occlusal pictures have x to the right and y up: the upper jaw seen from below, the lower
        // one from above (a mirror image). The front looks from +y, the left side from +x.
        views.push_back({ jaw + QStringLiteral("OCCLUSAL.bmp"), upper, x, y, upper ? z : minusZ });
        views.push_back({ jaw + QStringLiteral("FRONT.BMP"), upper, x, z, minusY });
        views.push_back({ jaw + QStringLiteral("LEFT.BMP"), upper, minusY, z, minusX });
        views.push_back({ jaw + QStringLiteral("RIGHT.BMP"), upper, y, z, x });
    }
    return views;
}

bool FrameView(ModelView& view, const ModelBox& jaw, double margin, double scale)
{
    ModelBox box = jaw;
    if (box.empty) {
        box.Add(CMyPoint(-5, -5, -5));
        box.Add(CMyPoint(5, 5, 5));
    }
    box.min = CMyPoint(float(box.min.x - margin), float(box.min.y - margin), float(box.min.z - margin));
    box.max = CMyPoint(float(box.max.x + margin), float(box.max.y + margin), float(box.max.z + margin));
    double high = 0;
    RangeOver(box, view.right, view.minH, high);
    // The 1e-9 keeps rounding noise from adding a pixel to a whole result. A range of 24.03 at
    // scale 10 gives 240.3, so 241 pixels, and maxH then lies 24.1 beyond minH.
    const double width = std::ceil((high - view.minH) * scale - 1e-9);
    RangeOver(box, view.up, view.minV, high);
    const double height = std::ceil((high - view.minV) * scale - 1e-9);
    RangeOver(box, view.forward, view.minF, view.maxF);
    // Written as a negated test so that NaN fails too. The minimums and the depth range are
    // already overwritten when this returns false.
    if (!(width >= 1 && height >= 1 && width <= kLargestPicture && height <= kLargestPicture))
        return false;
    view.width = int(width);
    view.height = int(height);
    view.maxH = view.minH + width / scale;
    view.maxV = view.minV + height / scale;
    return true;
}

bool RenderView(CMyObject& object, const CMyMatrix& toModel, const ModelView& view, QImage& picture)
{
    const int tileWidth = std::min(view.width, kTileSize);
    const int tileHeight = std::min(view.height, kTileSize);
    QOpenGLFramebufferObject frame(tileWidth, tileHeight, QOpenGLFramebufferObject::Depth);
    if (!frame.isValid() || !frame.bind()) {
        Zelk::Utils::Log("Plexa models: no frame buffer of %d x %d", tileWidth, tileHeight);
        return false;
    }
    picture = QImage(view.width, view.height, QImage::Format_RGB32);
    if (picture.isNull())
        return false;
    // Model coordinates to the camera: rows right, up, forward; a mirror turns the triangles' winding.
    CMyMatrix camera;
    const CMyVector rows[3] = { view.right, view.up, view.forward };
    // The matrix is stored column by column, so m[row], m[4 + row] and m[8 + row] form one row:
    // the dot product with one view direction.
    for (int row = 0; row < 3; ++row) {
        camera.m[row] = rows[row].x;
        camera.m[4 + row] = rows[row].y;
        camera.m[8 + row] = rows[row].z;
    }
    CMyVector across;
    Cross(across, view.right, view.up);
    // A negative triple product means that right, up and forward are left-handed. Among the
    // standard views that is the lower occlusal one, where x cross y is z but forward is -z.
    const bool mirrored = double(across.x) * view.forward.x + double(across.y) * view.forward.y
            + double(across.z) * view.forward.z < 0;
    camera.Multiply(toModel);

    CMyViewport viewport;
    object.visibleJaws = view.upper ? 2 : 1;
    QPainter painter(&picture);
    // Blending in the scene can leave partial alpha in the frame; Source mode replaces the
    // picture's pixels instead of mixing with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    Zelk::OpenGL::BeginTiledRendering(view.width, view.height, tileWidth, tileHeight);
    do {
        glViewport(0, 0, tileWidth, tileHeight);
        glScissor(0, 0, tileWidth, tileHeight);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        Zelk::OpenGL::TileOrtho(view.minH, view.maxH, view.minV, view.maxV, view.minF - 1, view.maxF + 1);
        // Mirrors z as PaintViewport does, so larger forward values lie farther away and the
        // far-first sorting in RenderScene holds.
        glScalef(1, 1, -1);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(camera.m);
        glFrontFace(mirrored ? GL_CCW : GL_CW);
        glEnable(GL_DEPTH_TEST);
        RenderScene(object, viewport);
        glFinish();
        painter.drawImage(Zelk::OpenGL::GetTileOffsetX(), Zelk::OpenGL::GetTileOffsetY(), frame.toImage());
    } while (Zelk::OpenGL::NextTile());
    // Goes back to the winding that SetUpViewerContext sets once and PaintViewport relies on.
    glFrontFace(GL_CW);
    frame.release();
    if (const GLenum error = glGetError())
        Zelk::Utils::Log("Plexa models: OpenGL error 0x%x after %s", unsigned(error), qPrintable(view.picture));
    return true;
}

} // namespace Plexa::Models
