#pragma once

#include <string>
#include <vector>

namespace Zelk::Math {
class Point;
}
namespace Zelk::Geometry {
class Geometry;
}

namespace Zelk::OpenGL {

// Texts in the 3D views are painted by the view, not by OpenGL: these turn a 3D anchor into
// normalised device coordinates under the current OpenGL matrices and hand the text to the scene.
// colour is packed RGB with red in the low byte. Both leave the matrix stack as they found it and
// send nothing when the scene is null. Need a current context; GUI thread.

// The text centred a little below the anchor, at a distance that follows the zoom.
void DrawTextAtPoint(const Math::Point& anchor, const wchar_t* text, int colour, Geometry::Geometry* scene);

// A multi-line label of the segment a-b; where the lines go between the points is the view's.
void DrawTextBetweenPoints(const Math::Point& a, const Math::Point& b, const std::vector<std::wstring>& lines,
    int colour, Geometry::Geometry* scene, int size, int extra);

} // namespace Zelk::OpenGL
