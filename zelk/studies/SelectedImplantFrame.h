#pragma once

namespace Zelk::Math {
class Point;
}

namespace Zelk::Studies {

class Study;

// The frame the implant sections of the volume views are laid through, in volume coordinates (mm):
// the middle of the selected implant's body, a point one unit along its axis (towards larger local z
// while the volume's slices grid mode is 1, the other way otherwise) and a point one unit along the
// implant's horizontal direction turned by the volume's slices rotation; bodyLength is the body's
// height. False, outputs untouched, without a current scene or a selected implant.
bool GetSelectedImplantFrame(Study& study, Math::Point& centre, Math::Point& axisPoint, Math::Point& sidePoint,
    float& bodyLength);

} // namespace Zelk::Studies
