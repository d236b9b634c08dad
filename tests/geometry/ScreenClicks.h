#pragma once

// Clicks on the scene as a view takes them: a camera looking at the jaws (orthographic or in
// perspective, turned any way), the pixel a user clicks to hit a place and the scene's own pick
// through that camera, which keeps the view each point was picked through.
#include "zelk/geometry/Geometry.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/PointD.h"
#include "zelk/math/VectorD.h"

namespace ScreenClicks {

// The window's view: its size in pixels.
constexpr int kViewWidth = 1000, kViewHeight = 800;
// The step's view of a jaw at the zoom it opens with: about 8 pixels a millimetre.
constexpr double kStepPixelsPerMm = 8.0;

// A camera: it looks at a point from the eye's side (eyeward, unit, from the point toward the eye);
// orthographic, or in perspective from the eye that far from the point (mm); so many pixels a
// millimetre at the point it looks at.
struct Camera {
    Zelk::Math::VectorD eyeward { 0.0, 0.0, 1.0 };
    Zelk::Math::PointD lookAt;
    double distance = 0.0; // 0: orthographic
    double pixelsPerMm = kStepPixelsPerMm;
    // The matrix the view draws and picks with, from the scene to its normalised screen, nearer the
    // eye lower in depth.
    Zelk::Math::Matrix ViewMatrix() const;
};

// A click: the camera and the place on its screen, normalised as the view reads a mouse event.
struct ScreenClick {
    Camera camera;
    float x = 0.0f, y = 0.0f;
};

// The click a user makes to hit a place of the scene through the camera: where on the screen the
// camera draws it, after the hand strays by (right, up) mm across the screen at the place's depth.
// Not rounded to a pixel: the hand's stray stands for the click's imprecision.
ScreenClick ClickOn(const Camera& camera, const Zelk::Math::PointD& place, double right = 0.0, double up = 0.0);

// The point the view picks for the click, as a right click on the view does: the nearest shown jaw
// of the step (the upper one or the lower one) under the pixel. The scene keeps the camera's view
// of it for the point added next. False where the click meets no jaw.
bool Pick(Zelk::Geometry::Geometry& scene, const ScreenClick& click, bool upper, Zelk::Math::GeometryObjectPoint& out);

} // namespace ScreenClicks
