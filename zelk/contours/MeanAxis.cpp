// The one axis several contours are seen along alike.
#include "zelk/contours/MeanAxis.h"

namespace Zelk::Contours {

Math::VectorD GetMeanAxis(const std::vector<Math::VectorD>& axes)
{
    Math::VectorD mean;
    for (const Math::VectorD& axis : axes)
        mean += axes.front().Dot(axis) >= 0.0 ? axis : -axis;
    if (!(mean.Normalize() > 0.0))
        return Math::VectorD();
    return mean;
}

} // namespace Zelk::Contours
