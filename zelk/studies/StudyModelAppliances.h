#pragma once

#include "zelk/brackets/ToothBracket.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Studies {

// The bracket-workflow and aligner data of one model that the scene has no place for yet:
// attachment placements and aligner limits by object type.
struct StudyModelAppliances {
    std::map<int, Brackets::ToothBracket> attachmentPlacements;
    std::map<int, std::map<std::int32_t, float>> alignerLimitations;
    std::map<int, std::map<std::int32_t, std::pair<float, float>>> alignerMaxMoveRotation;
    // The force-vector switch the segmentation tab reads; the arch and the calculations are the
    // scene's.
    bool forceVectorFlag = false;
};

} // namespace Zelk::Studies
