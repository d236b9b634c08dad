#pragma once

#include <map>
#include <memory>

namespace Zelk::Contours {

class ToothContour;

// Tooth index 0 to 31 -> contour; at most one contour per tooth.
using ToothContourMap = std::map<int, std::shared_ptr<ToothContour>>;

} // namespace Zelk::Contours
