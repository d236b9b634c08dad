#pragma once

#include "zelk/measurements/Measurement.h"
#include "zelk/studies/RusianData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Zelk::Studies {

// What the study file stores of a model that its scene has no list for yet. One record per model
// (Study::GetModelRecords).
struct StudyModelRecords {
    // The study's clinical card, kept by its first model only.
    std::unique_ptr<RusianData> clinicalCard;
};

} // namespace Zelk::Studies
