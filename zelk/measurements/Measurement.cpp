#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

Measurement::Measurement(Type type, int kind, std::size_t pointCount)
    : m_type(type)
    , m_kind(kind)
    , m_points(pointCount)
{
}

Measurement::~Measurement() = default;

} // namespace Zelk::Measurements
