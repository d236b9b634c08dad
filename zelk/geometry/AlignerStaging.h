#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Zelk::History {
class HistorySet;
} // namespace Zelk::History

namespace Zelk::Geometry {

class Geometry;

// A translation step and a rotation step, each 0 (initial layout) to 1000 (final layout).
using StepPair = std::pair<int, int>;

// The displacement (mm, the farthest moved point) and the turn (degrees) of a tooth at a step pair,
// both from its initial position.
using StepChange = std::function<void(const StepPair& pair, float& displacement, float& degrees)>;

// A tooth's aligner positions: (0, 0), the pairs at which either measure has grown by its threshold
// since the last pair taken, by the schedule that takes fewest (simultaneous before rotation-first
// before translation-first on equal counts), and (1000, 1000).
std::vector<StepPair> ChooseAlignerPositions(const StepChange& change, double maxMove, double maxRotation);

enum class StagedJaws { Both = 0, Upper = 1, Lower = 2 };

struct AlignerStagingOptions {
    StagedJaws jaws = StagedJaws::Both;
    // Whether the staged jaws' position names are emptied first (a jaw choice was made).
    bool emptyNames = true;
    double maxMove = 0.25;
    double maxRotation = 2.0;
};

// What a staging did: the teeth staged by the corners of their box and the relative turn because
// they have no measured bracket, by type code.
struct AlignerStagingResult {
    std::vector<int> teethWithoutMeasurements;
    int upperPositions = 0;
    int lowerPositions = 0;
};

// Stages the chosen jaws' teeth between the initial and the final layout: each tooth gets a matrix
// per aligner position, each staged jaw its position names (an unstaged jaw without names gets its
// initial position). One undo step into the set (the parameter block and every tooth whose aligner
// matrices change); a null set makes one of its own. Leaves the set-up steps at the final layout.
AlignerStagingResult StageAligners(Geometry& scene, const AlignerStagingOptions& options, History::HistorySet* set);

} // namespace Zelk::Geometry
