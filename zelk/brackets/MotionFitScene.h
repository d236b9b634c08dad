#pragma once

#include "zelk/math/Matrix.h"

#include <functional>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Brackets {

class JawDistanceIndex;
class ToothBracket;
struct ToothSurface;

// What fitting a motion appliance reads of its scene besides its own tooth; the scene fills it in.
// Everything is optional: without a jaw the arm finds no free angle, without a canine the appliance
// is not turned towards it.
struct MotionFitScene {
    // The jaw's model, teeth and gingiva in the frame of the appliance's tooth. Asked for only when
    // the arm is swept, as building it costs more than the rest of a fit.
    std::function<const JawDistanceIndex*()> jaw;
    // The bracket of the canine three teeth forward, its tooth's mesh and the matrix that takes the
    // canine's coordinates into those of the appliance's tooth.
    ToothBracket* canine = nullptr;
    const ToothSurface* canineTooth = nullptr;
    Math::Matrix canineToTooth;
    // The canine's new seat is recorded into this step when one is given (the job's undo step).
    History::HistorySet* history = nullptr;
};

} // namespace Zelk::Brackets
