#pragma once

#include "zelk/studies/StudyModelAppliances.h"

#include <string>

namespace Zelk::Studies {

// What the study file stores of a model besides its scene: the note text and the appliance records
// the scene has no place for yet. One record per model (Study::GetModelAids).
struct StudyModelAids {
    std::wstring noteText;
    StudyModelAppliances appliances;
};

} // namespace Zelk::Studies
