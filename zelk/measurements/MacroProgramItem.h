#pragma once

#include "zelk/measurements/Measurement.h"

#include <memory>

namespace Zelk::Measurements {

// One step of a macro program: a measurement (point to point, angle, overjet or overbite) and the
// camera and jaws it is taken with. The item owns its measurement; an undo step may share it while
// the item holds another.
struct MacroProgramItem {
    std::shared_ptr<Measurement> measurement;
    float rotate[3] = { 0.0f, 0.0f, 0.0f }; // RotateX, RotateY, RotateZ, degrees
    float translation[3] = { 0.0f, 0.0f, 0.0f }; // TranslationX, TranslationY, TranslationZ
    float scale = 1.0f;
    bool maxilla = true;
    bool mandible = true;
};

} // namespace Zelk::Measurements
