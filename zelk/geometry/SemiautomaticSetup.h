#pragma once

#include "zelk/geometry/ToothCutFailure.h"

#include <string>
#include <vector>

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// The scan to a first set-up in one command (SemiautomaticSetup.cpp). GUI thread.
namespace Zelk::Geometry::SemiautomaticSetup {

// The teeth the caller shows the user to look at; names are each followed by a blank.
struct Failures {
    // Teeth closed although one of their crown steps failed.
    std::wstring crownSteps;
    // Crowns cut out and kept although not whole, each with why and where.
    std::vector<ToothCutFailure> crownDefects;
    // A failed segmentation: the teeth it names, the tooth the cut stopped at and every tooth whose
    // contour could not be traced.
    std::wstring names;
    // Why each tooth the cut names could not be cut, as the cut found it.
    std::vector<ToothCutFailure> cuts;
    // The teeth whose contour could not be traced, without a blank.
    std::vector<std::wstring> untraced;
    // Not one tooth could be cut at all.
    bool foundNoTooth = false;
};

// Segments the teeth, puts each jaw's bracket library on its teeth, arranges them on the wires with
// collision checks, hides the gingiva and places the arches from the brackets of the premolars and
// first molars. Everything is one undo step; the history before it stays. Each step goes on when
// the one before it found nothing to do; a failed segmentation ends it (false), the scene as it
// was but for the failed tooth opened for picking again. failures, when given, gets the teeth to
// look at.
bool RunSemiautomaticSetup(Geometry& scene, int upperLibrary, int lowerLibrary, Failures* failures = nullptr);

// The arches from the brackets of 15 and 25 (front points) and 16 and 26 (sides), the lower one from
// 35, 45, 36 and 46; an arch whose four brackets are not all placed stays. No undo.
void PositionArchesFromBrackets(Geometry& scene);

} // namespace Zelk::Geometry::SemiautomaticSetup
