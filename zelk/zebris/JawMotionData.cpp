#include "zelk/zebris/JawMotionData.h"

namespace Zebris {

JawMotionData::JawMotionData() = default;

} // namespace Zebris
