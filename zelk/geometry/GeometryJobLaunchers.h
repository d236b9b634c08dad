#pragma once

#include <string>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {
class Geometry;
} // namespace Zelk::Geometry

// What the tabs call to run the scene-wide jobs (GeometryJobLaunchers.cpp). Each job runs through
// the scene's progress runner, inline without one; the observers hear of the result afterwards.
namespace Zelk::Geometry::GeometryJobLaunchers {

// Brackets of one library on every tooth of the chosen jaws; library 0 takes them off. With a null
// set the run is one undo step of its own. Always true.
bool ApplyBracketLibraryToAllTeeth(Geometry& scene, int library, bool upper, bool lower, bool resetPositions,
    History::HistorySet* set);
// Motion appliances of one library on the first molars of the chosen jaws, as one undo step when no
// set is given. Always true; errorText, when given, receives what the molars that could not be
// fitted say (empty when all went well), for the caller to show in a critical box titled "Error".
bool ApplyMotionSetToAllTeeth(Geometry& scene, int library, bool upper, bool lower, bool resetPositions,
    History::HistorySet* set, std::wstring* errorText = nullptr);
// The set-up steps within the scene's two per-step limits become its step list, as one undo step;
// false, changing nothing, when a single thousandth already exceeds a limit.
bool CalculateRequiredSteps(Geometry& scene);
// The analysis of the teeth contour job; an analysed model gets state 1, otherwise every bracket
// record recalculates its long axis.
bool RunModelAnalysis(Geometry& scene);
// The gaps between neighbouring teeth of both arches measured again, as one undo step.
void CalculateTeethDistances(Geometry& scene);

} // namespace Zelk::Geometry::GeometryJobLaunchers
