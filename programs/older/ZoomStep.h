#pragma once

#include <QString>

namespace Older {

// The zoom of the drawing controls of the older programs: "+" and "-" step along 0.1, 0.2, ..., 3.0; "1" resets it.
class ZoomStep {
public:
    // Any other command, or a zoom outside the step's range, leaves the zoom as it is.
    static float Step(const QString& command, float zoom);
};

} // namespace Older
