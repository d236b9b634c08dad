/*
 * Builds view matrices, fits the zoom by trial and converts scene units to pixels for the ruler.
 * ProjectionMatrix gives the base to which ComposeViewMatrix adds the chosen parts of the camera;
 * the fits compose such a matrix for each trial zoom, project the content with it and write the
 * result into the caller's camera. DrawRuler takes its scale from PixelsPerUnit and the height of
 * its numbers from OverlayTextLayout. One call draws either the numbers or the lines, so a whole
 * ruler takes two.
 */
#include "zelk/components/views/ViewCamera.h"

#include "zelk/components/views/ViewTextColour.h"
#include "zelk/geometry/OwnedScene.h"
#include "zelk/geometry/SceneAllInterfaces.h"
#include "zelk/math/BoundingBox.h"
#include "zelk/math/MathConstants.h"
#include "zelk/opengl/Extensions.h"
#include "zelk/opengl/TiledRendering.h"

#include <QFontMetrics>
#include <QPainter>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Zelk::Components::ViewCamera {

namespace {

// Largest number of zoom steps the fit tries; a box of 0.001 mm fills the view long before.
constexpr int kMostFitSteps = 200000;

} // namespace

Math::Matrix OrthoMatrix(double l, double r, double b, double t, double n, double f)
{
    // Only the entries that differ from identity are set; m[15] has to stay 1 so that w is 1 and
    // depth does not change the size.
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
    // Puts -z into w, so the later division by w shrinks what is farther away. For that m[15] must
    // be 0 instead of the identity's 1.
    m[11] = -1.0;
    m[14] = -2.0 * f * n / (f - n);
    m[15] = 0.0;
    return m;
}

Math::Matrix ProjectionMatrix(int width, int height, bool perspective)
{
    // A height of 0 counts as a square view, which avoids the division by zero.
    const double aspect = height > 0 ? static_cast<double>(width) / height : 1.0;
    Math::Matrix projection;
    if (perspective) {
        // The vertical angle is 30 degrees divided by the aspect, halved by the 360. At 800 by 400
        // the aspect is 2, the half angle 7.5 degrees and t about 0.13; the half width of about
        // 0.26 keeps the horizontal angle near 30 degrees.
        const double t = std::tan(30.0 / aspect * Math::kPiTo5Places / 360.0);
        projection = FrustumMatrix(-aspect * t, aspect * t, -t, t, 1.0, 50.0);
    } else {
        projection = OrthoMatrix(-aspect, aspect, -1.0, 1.0, 1.0, 50.0);
    }
    // Both matrices look along -z; the flip makes +z the viewing direction, which the shift by +10
    // in ComposeViewMatrix relies on.
    projection.Scale(1.0f, 1.0f, -1.0f);
    return projection;
}

Math::Matrix ComposeViewMatrix(const Math::Matrix& projection, const GLWidget::CameraState& camera,
    bool withRotation, bool withZoom, bool withTranslation)
{
    // The step added last acts first on a point: rotation, pan, zoom, the 0.05 scale, then the
    // move to depth 10, between the planes at 1 and 50. The pan is therefore in scene units along
    // the view's axes, and zooming keeps the middle of the view in place.
    Math::Matrix out = projection;
    out.Translate(0.0f, 0.0f, 10.0f);
    out.Scale(0.05f, 0.05f, 0.05f);
    if (withZoom)
        out.Scale(camera.zoom, camera.zoom, camera.zoom);
    if (withTranslation)
        out.Translate(camera.translation.x, camera.translation.y, camera.translation.z);
    if (withRotation)
        out.Multiply(camera.rotation);
    return out;
}

namespace {

// Grows the zoom until the screen box of the content fills the view, then centres it.
bool FitScreenBox(const std::function<Math::BoundingBox(const Math::Matrix&)>& screenBox,
    const Math::Matrix& projection, GLWidget::CameraState& camera)
{
    const GLWidget::CameraState before = camera;
    Math::BoundingBox screen;
    // The visible range is -1 to 1, so a box wider or higher than 2 no longer fits. In a square
    // orthographic view a box 30 units wide measures 1.5 times the zoom: it first exceeds 2 at
    // zoom 1.35, and the step back below leaves 1.30.
    camera.zoom = 0.1f;
    for (int step = 0; step < kMostFitSteps; ++step) {
        screen = screenBox(ComposeViewMatrix(projection, camera, true, true, true));
        if (screen.max.x - screen.min.x > 2.0f || screen.max.y - screen.min.y > 2.0f)
            break;
        camera.zoom += 0.05f;
    }
    if (!std::isfinite(camera.zoom)) {
        camera = before;
        return false;
    }

    // Centre: the screen centre of the box moves to the view's centre. The shift is taken at the
    // box's own depth: at the origin's depth a model far from the origin stays off centre in
    // perspective and the fitted zoom cuts part of it off.
    const Math::Point centre = screen.GetCenter();
    // Rotation is left out because the pan is applied after it: the difference of the two
    // unprojected points is then already in the pan's own axes. A matrix that cannot be inverted
    // leaves the pan as it was.
    Math::Matrix unproject = ComposeViewMatrix(projection, camera, false, true, true);
    if (unproject.Invert()) {
        Math::Point from(centre.x, centre.y, centre.z);
        Math::Point to(0.0f, 0.0f, centre.z);
        from.Transform(unproject);
        to.Transform(unproject);
        camera.translation += to - from;
    }
    // Returns to the last zoom that still fitted; the floor covers content that is too large at
    // the very first step.
    camera.zoom = std::max(0.1f, camera.zoom - 0.05f);
    return true;
}

bool IsFlat(const Math::BoundingBox& box)
{
    // One thin axis is enough, so a sheet of 50 by 50 by 0 is refused, as is an inverted box with
    // its negative extents.
    const Math::Point extent = box.max - box.min;
    return extent.x < 0.001f || extent.y < 0.001f || extent.z < 0.001f;
}

Math::BoundingBox CornersOnScreen(const Math::BoundingBox& box, const Math::Matrix& view)
{
    // All eight corners are needed, since after a turn any of them can be the outermost. The first
    // one resets the box, so its initial state does not count.
    Math::Point corners[8];
    box.GetCorners(corners);
    Math::BoundingBox screen;
    for (int i = 0; i < 8; ++i) {
        Math::Point p = corners[i];
        p.Transform(view);
        if (i == 0)
            screen.Reset(p);
        else
            screen.AddPoint(p);
    }
    return screen;
}

} // namespace

bool FitZoom(const Geometry::Geometry& scene, unsigned first, unsigned last, bool turnedSagittally,
    const Math::Matrix& projection, GLWidget::CameraState& camera)
{
    int count = 0;
    // The identity matrix measures the box in scene coordinates, once, before any zoom is tried.
    const Math::BoundingBox box = ItemsOf(scene).GetVisibleBoundingBoxOfTypeRange(first, last, count, Math::Matrix());
    if (count == 0 || IsFlat(box))
        return false;
    if (!turnedSagittally)
        return FitScreenBox([&box](const Math::Matrix& view) { return CornersOnScreen(box, view); }, projection, camera);
    // Each zoom step asks the scene again with the full view matrix, which costs a pass over the
    // objects per step. The count is ignored here because an empty range has already returned.
    return FitScreenBox(
        [&](const Math::Matrix& view) {
            int transformed = 0;
            return ItemsOf(scene).GetVisibleBoundingBoxOfTypeRange(first, last, transformed, view);
        },
        projection, camera);
}

void CompensateSceneOrientation(const Geometry::Geometry* scene, Math::Matrix& rotation, GLWidget::CameraState& camera)
{
    // Reset first, so that without a scene the pan is the origin and the rotation stays untouched.
    camera.translation = Math::Point();
    if (!scene)
        return;
    const Math::Matrix global = ItemsOf(*scene).GetGlobalMatrix();
    Math::Point angles;
    global.GetEulerAngles(angles);
    // The turn back goes into the caller's matrix; camera.rotation is not written here, so the
    // caller has to store it.
    rotation.RotateX(-angles.x);
    rotation.RotateY(-angles.y);
    rotation.RotateZ(-angles.z);
    global.GetTranslation(camera.translation);
}

bool FitZoomToBox(const Math::BoundingBox& box, const Math::Matrix& projection, GLWidget::CameraState& camera)
{
    if (IsFlat(box))
        return false;
    return FitScreenBox([&box](const Math::Matrix& view) { return CornersOnScreen(box, view); }, projection, camera);
}

float PixelsPerUnit(const Math::Matrix& zoomOnly, int width)
{
    Math::Matrix inverse = zoomOnly;
    if (width <= 0 || !inverse.Invert())
        return 0.0f;
    // The origin is projected only to learn its depth; e is the right edge of the view at that
    // depth. Unprojected, their distance f is half the view's width in scene units. An
    // orthographic view of 800 by 400 at zoom 1 gives f = 40, so 800 / 80 = 10 pixels per unit. In
    // perspective this holds at the origin's depth only.
    Math::Point o;
    o.Transform(zoomOnly);
    Math::Point e(1.0f, 0.0f, o.z);
    o.Transform(inverse);
    e.Transform(inverse);
    const float f = std::fabs(e.x - o.x);
    return f > 0.0f ? width / (2.0f * f) : 0.0f;
}

namespace {

int LineStep(const QFontMetrics& metrics) { return std::max(14, metrics.lineSpacing()); }

} // namespace

OverlayText OverlayTextLayout(const QFontMetrics& metrics)
{
    // The ticks reach 20 pixels down from the top edge.
    constexpr int kTicksBottom = 20;
    OverlayText layout;
    // The numbers' ink, brackets of "[mm]" the highest, starts a little below them.
    const int numbersTop = metrics.tightBoundingRect(QStringLiteral("0123456789 [mm]")).top();
    // The top of the ink is negative, measured up from the baseline: with -10 the baseline is 20 +
    // 2 + 10 = 32, which leaves 2 pixels below the ticks.
    layout.rulerBaseline = std::max(30, kTicksBottom + 2 - numbersTop);
    layout.step = LineStep(metrics);
    const int gap = std::max(3, metrics.lineSpacing() / 4);
    layout.firstBaseline = std::max(45, layout.rulerBaseline + metrics.descent() + gap + metrics.ascent());
    return layout;
}

int OverlayLineStep(const QPainter& painter) { return LineStep(painter.fontMetrics()); }

void DrawRuler(QPainter* painter, const Math::Matrix& zoomOnly, int width, int height, bool printWhite)
{
    // The negated test also catches a NaN, which would otherwise reach the step choice and the
    // loop.
    const float pixelsPerUnit = PixelsPerUnit(zoomOnly, width);
    if (!(pixelsPerUnit > 0.0f))
        return;
    const bool print = OpenGL::IsTiledRendering() && printWhite;
    int step = 1, parts = 10;
    // Scene units across 1024 pixels.
    GLWidget::GetRulerStep(1024.0f / pixelsPerUnit, step, parts);
    const int h = height;
    if (painter) {
        painter->setPen(print ? QColor(Qt::black) : ViewTextColour(QColor(204, 204, 204)));
    } else {
        if (print)
            OpenGL::Extensions::GetInstance()->Color4f(0.0f, 0.0f, 0.0f, 0.8f);
        else
            OpenGL::Extensions::GetInstance()->Color4f(0.8f, 0.8f, 0.8f, 0.8f);
        // Here y counts from the bottom, so h - 10 is 10 pixels below the top edge, while the
        // painter's baseline counts down from it.
        glBegin(GL_LINES);
        glVertex2i(10, h - 10);
        glVertex2i(width - 20, h - 10);
        glEnd();
    }
    float x = 0.0f;
    int value = 0;
    // Far out (an empty case) the major ticks stand closer than their numbers are wide: a number is
    // written only where the one before it has ended.
    float free = 0.0f;
    const int gap = painter ? painter->fontMetrics().horizontalAdvance(QLatin1Char(' ')) : 0;
    const int baseline = painter ? OverlayTextLayout(painter->fontMetrics()).rulerBaseline : 0;
    while (x <= width - 30) {
        if (painter && x >= free) {
            const QString text = value == 0 ? QString("%1 [mm]").arg(value) : QString::number(value);
            DrawViewText(*painter, QPointF(static_cast<int>(x), baseline), text);
            free = x + painter->fontMetrics().horizontalAdvance(text) + gap;
        }
        value += step;
        // Taken from the whole value instead of summed up, so rounding errors do not grow along
        // the ruler and the number and line passes agree. At 10 pixels per unit and a step of 10
        // the major ticks stand at 0, 100 and 200.
        const float next = pixelsPerUnit * value;
        if (!painter) {
            glBegin(GL_LINES);
            glVertex2f(x, h - 10.0f);
            glVertex2f(x, h - 20.0f);
            for (int i = 1; i < parts; ++i) {
                const float minor = x + i * (next - x) / parts;
                if (minor > width - 30)
                    break;
                glVertex2f(minor, h - 10.0f);
                glVertex2f(minor, h - 15.0f);
            }
            glEnd();
        }
        x = next;
    }
}

} // namespace Zelk::Components::ViewCamera
