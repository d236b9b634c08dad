#pragma once

#include "zelk/components/views/GLWidget.h"
#include "zelk/math/Matrix.h"

class QFontMetrics;
class QPainter;

namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::Math {
class BoundingBox;
}

namespace Zelk::Components {

// The camera arithmetic shared by the on-screen view and the offscreen frame buffer: both project
// the same way, fit the zoom the same way and measure their ruler the same way.
namespace ViewCamera {

Math::Matrix OrthoMatrix(double left, double right, double bottom, double top, double nearPlane, double farPlane);
Math::Matrix FrustumMatrix(double left, double right, double bottom, double top, double nearPlane, double farPlane);
// The projection of a view of this size: perspective or orthographic, looking along +z.
Math::Matrix ProjectionMatrix(int width, int height, bool perspective);
// Projection times the base modelview and the parts of the camera asked for.
Math::Matrix ComposeViewMatrix(const Math::Matrix& projection, const GLWidget::CameraState& camera,
    bool withRotation, bool withZoom, bool withTranslation);

// A view direction taken relative to the oriented model: the rotation is turned back by the scene's
// global turn, and the camera's pan starts at the scene's global translation (at the origin without
// a scene).
void CompensateSceneOrientation(const Geometry::Geometry* scene, Math::Matrix& rotation, GLWidget::CameraState& camera);

// Grows the zoom from 0.1 until the visible objects of the type range fill the view, then moves
// them to its centre and backs off one step. False, and the camera untouched, for an empty or flat
// scene. A sagittally turned view measures every vertex instead of the box corners.
bool FitZoom(const Geometry::Geometry& scene, unsigned firstType, unsigned lastType, bool turnedSagittally,
    const Math::Matrix& projection, GLWidget::CameraState& camera);

// The same fit for one box in scene coordinates, such as the volume's.
bool FitZoomToBox(const Math::BoundingBox& box, const Math::Matrix& projection, GLWidget::CameraState& camera);

// Screen pixels per scene unit across a view of this width; 0 when the matrix (rotation off, zoom
// on, translation off) cannot be measured.
float PixelsPerUnit(const Math::Matrix& zoomOnly, int width);

// Where the texts of a view's upper left corner stand, from the font's measures: the ruler's
// numbers below its ticks, "Selected:" below them with a clear gap (a quarter of a line) between the
// numbers' descent and its ascent, and each further line a line below, at least the 14 pixels the
// views were first laid out for. A larger font, a high-DPI screen's, moves the lines apart instead
// of writing one into the next.
struct OverlayText {
    int rulerBaseline;
    int firstBaseline;
    int step;
};
OverlayText OverlayTextLayout(const QFontMetrics& metrics);
int OverlayLineStep(const QPainter& painter);

// The ruler along the top edge in pixel coordinates: with a painter its labels, without one its
// lines. Black when a picture for print on white is tiled.
void DrawRuler(QPainter* painter, const Math::Matrix& zoomOnly, int width, int height, bool printWhite = false);

} // namespace ViewCamera

} // namespace Zelk::Components
