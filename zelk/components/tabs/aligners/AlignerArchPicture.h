#pragma once

#include <vector>

class QImage;

namespace Zelk::Components {

// Where a tooth sits on the aligner report's arch picture, in picture pixels: its centre and the
// size of the box a missing tooth's cross spans.
struct AlignerArchTooth {
    int fdi;
    int x;
    int y;
    int width;
    int height;
};

// The 28 teeth of the picture (no wisdom teeth): upper 17..11 and 21..27 above, lower below.
const std::vector<AlignerArchTooth>& AlignerArchTeeth();

// Both arches seen from the occlusal side, 1600 x 616: an outline and the number of each tooth, R
// and L at the ends of the midline between the rows, and a tick at every contact between
// neighbours, above the upper row and below the lower.
QImage DrawAlignerArchPicture();

} // namespace Zelk::Components
