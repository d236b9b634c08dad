#pragma once

#include <string>

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// The scan to a first set-up in one command (SemiautomaticSetup.cpp). GUI thread.
namespace Zelk::Geometry::SemiautomaticSetup {

// Segments the teeth, puts each jaw's bracket library on its teeth, arranges them on the wires with
// collision checks, hides the gingiva and places the arches from the brackets of the premolars and
// first molars. Everything is one undo step; the history before it stays. Each step goes on when
// the one before it found nothing to do; a failed segmentation ends it (false), the scene as it
// was but for the failed tooth opened for picking again. crownStepFailures, when given, gets the names
// of the teeth closed although one of their crown steps failed, and failedNames those of the teeth a
// failed segmentation names, each followed by a blank, for the caller to show: the tooth the cut
// stopped at and every tooth whose contour could not be traced. foundNoTooth tells a failure in
// which no tooth could be cut at all.
bool RunSemiautomaticSetup(Geometry& scene, int upperLibrary, int lowerLibrary,
    std::wstring* crownStepFailures = nullptr, std::wstring* failedNames = nullptr, bool* foundNoTooth = nullptr);

// The arches from the brackets of 15 and 25 (front points) and 16 and 26 (sides), the lower one from
// 35, 45, 36 and 46; an arch whose four brackets are not all placed stays. No undo.
void PositionArchesFromBrackets(Geometry& scene);

} // namespace Zelk::Geometry::SemiautomaticSetup
