#pragma once

#include "zelk/math/Vector.h"

#include <cstdint>

namespace Zelk::Arches {

class ArchShape;

// The arch's state that undo captures and restores whole; read directly by the tab, the scene and
// the study file.
struct ArchParameters {
    ArchShape* CurrentShape = nullptr; // one of the arch's shapes, not owned
    bool Locked = false;
    float BeginClipping = 0.0f;
    float EndClipping = 0.0f;
    Math::Vector Scale { 1.0f, 1.0f, 1.0f };
    Math::Point Position { 0.0f, -20.0f, 0.0f };
    Math::Vector Rotation; // degrees about x, y, z
    bool ShowBolton = false;
    float MiddlePointOffset = 0.0f;
    std::int32_t BoltonDisplayMode = 0; // 0 tooth numbers, 1 tooth widths, 2 none
    float ToothGaps[16] = {};
};

} // namespace Zelk::Arches
