#pragma once

#include <cstdint>

namespace Zelk::Geometry {

// The set-up step a scene shows, kept beside its parameter block; 0 is the initial position, 1000
// the final set-up.
struct SetupStepState {
    std::int32_t translationStep = 0;
    std::int32_t rotationStep = 0;
    // Last step chosen on a set-up step slider.
    std::int32_t sliderStep = 0;
};

} // namespace Zelk::Geometry
