/*
 * Sets up the state shared by all measurements and decides when one is complete.
 */
#include "zelk/measurements/Measurement.h"

namespace Zelk::Measurements {

Measurement::Measurement(Type type, int kind, std::size_t pointCount)
    : m_type(type)
    , m_kind(kind)
{
    m_parameters.points.resize(pointCount);
}

Measurement::~Measurement() = default;

bool Measurement::IsComplete() const
{
    // Tested first, so a skipped measurement is complete with points still unpicked; one with no
    // points is complete too.
    if (m_parameters.skipped)
        return true;
    for (const MeasurementPoint& p : m_parameters.points)
        if (!p.defined)
            return false;
    return true;
}

} // namespace Zelk::Measurements
