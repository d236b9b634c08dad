#pragma once

#include "zelk/brackets/ToothBracket.h"
#include "zelk/math/GavartVectors.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Zelk::Studies {

// The bracket-workflow and aligner data of one model that the scene has no place for yet:
// attachment placements and aligner limits by object type.
struct StudyModelAppliances {
    std::map<int, Brackets::ToothBracket> attachmentPlacements;
    bool collisionCheckPending = false;
    std::map<int, std::map<std::int32_t, float>> alignerLimitations;
    std::map<int, std::map<std::int32_t, std::pair<float, float>>> alignerMaxMoveRotation;
    // The force-vector method's calculations and the switch the segmentation tab reads; its arch is
    // the scene's.
    std::vector<std::unique_ptr<Math::GavartVectors>> gavartVectors;
    bool forceVectorFlag = false;
};

} // namespace Zelk::Studies
