#pragma once

namespace Zelk::Brackets {
class ToothBracket;
}

namespace Zelk::Geometry {

class GeometryObject;

// Grows the tooth's root again on the long axis of its bracket record, starting from the tooth's
// unedited crown, and hands the mesh back to the object for drawing. False, the drawing left as
// it was, when the crown has no open border.
bool RegrowToothRoot(GeometryObject& tooth, const Brackets::ToothBracket& bracket, unsigned toothIndex);

} // namespace Zelk::Geometry
