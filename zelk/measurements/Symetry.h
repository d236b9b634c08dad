#pragma once

#include "zelk/math/GeometryObjectPoint.h"

#include <vector>

namespace Zelk::Measurements {

class MeasurementScene;

// The symmetry tool's settings, copied and exchanged whole by its undo command.
struct SymetryParameters {
    // false: the maxilla list is the active one.
    bool mandible = false;
    // The highlighted pair (free mode) or tooth position (teeth mode).
    int currentPair = 0;
    bool showAll = false;
    // Pairs picked by the user rather than teeth of the tooth-measurement table.
    bool freeMode = true;
};

// The picked points of a model's symmetry analysis.
struct Symetry {
    // The scene that shows the tool; not owned, may be null.
    MeasurementScene* scene = nullptr;
    SymetryParameters parameters;
    std::vector<Math::GeometryObjectPoint> axisPoints;
    std::vector<Math::GeometryObjectPoint> upperJawPoints;
    std::vector<Math::GeometryObjectPoint> lowerJawPoints;
    // Set with the marker points of the last pick; any undone change clears it.
    bool resultShown = false;

    // The axis through its points and the two point lists. GUI thread, context current.
    void Paint() const;
};

} // namespace Zelk::Measurements
