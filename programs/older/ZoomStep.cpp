#include "programs/older/ZoomStep.h"

#include <cmath>

namespace Older {

float ZoomStep::Step(const QString& command, float zoom)
{
    // The ladder's entries are n / 10 for n = 1..30, taken as singles.
    const auto entry = [](double index) { return static_cast<float>(std::lround(index) / 10.0); };
    if (command == QLatin1String("1"))
        return 1.f;
    if (command == QLatin1String("+"))
        return zoom >= 0.1f && zoom <= 2.9f ? entry(static_cast<double>(zoom) * 10.0 + 1.0) : zoom;
    if (command == QLatin1String("-"))
        return zoom >= 0.2f && zoom <= 3.0f ? entry(static_cast<double>(zoom) * 10.0 - 1.0) : zoom;
    return zoom;
}

} // namespace Older
