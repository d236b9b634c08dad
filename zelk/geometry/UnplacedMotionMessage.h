#pragma once

#include <QString>

namespace Zelk::Brackets {
class Motion;
} // namespace Zelk::Brackets

namespace Zelk::Geometry {

// A used motion appliance left unplaced because the cut across its crown never gets as far from
// the edge as the distance asked (mm): the tooth by its number, both lengths and what to do, in the
// program's language. Empty when it was placed or failed for another reason.
QString UnplacedMotionMessage(const Brackets::Motion& motion, float distance);

} // namespace Zelk::Geometry
