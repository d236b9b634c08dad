#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

namespace Zelk::Geometry {

// The undoable state of a scene's measurement grid, copied whole by its undo command. A new block
// takes its values from the application settings.
struct GridParameters {
    Math::Point position; // mm, scene axes
    Math::Vector rotation; // degrees about x, then y, then z
    bool showXY = false;
    bool showYZ = false;
    bool showZX = false;

    GridParameters();
    // The settings keep the grid in the settings dialog's axes; this takes them into scene axes.
    void ReadFromSettings();
};

} // namespace Zelk::Geometry
