/*
 * Looks up tooth measurements in the scene by id and turns them into flags, values and distances
 * for the derived analyses. The group helpers go through the virtual single-id methods, so an
 * override also changes them.
 */
#include "zelk/measurements/Analyse.h"

#include "zelk/math/Point.h"
#include "zelk/measurements/Measurement.h"
#include "zelk/measurements/MeasurementScene.h"

namespace Zelk::Measurements {

Analyse::~Analyse() = default;

bool Analyse::IsToothMeasured(unsigned id) const
{
    const Measurement* m = m_scene ? m_scene->FindToothMeasurement(id) : nullptr;
    return m && m->IsComplete();
}

float Analyse::GetToothMeasurementValue(unsigned id) const
{
    // Completeness is not tested here; the scene decides what an unfinished measurement yields.
    const Measurement* m = m_scene ? m_scene->FindToothMeasurement(id) : nullptr;
    return m ? m_scene->GetMeasurementValue(*m) : 0.0f;
}

float Analyse::GetToothMeasurementDistance(unsigned id) const
{
    const Measurement* m = m_scene ? m_scene->FindToothMeasurement(id) : nullptr;
    if (!m || m->GetMeasurementType() != Measurement::Type::PointToPoint)
        return 0.0f;
    Math::Point a;
    Math::Point b;
    // Both positions must resolve before a distance is formed.
    if (!m_scene->GetMeasurementPointPosition(*m, 0, a) || !m_scene->GetMeasurementPointPosition(*m, 1, b))
        return 0.0f;
    return a.Distance(b);
}

bool Analyse::AreToothMeasured(std::initializer_list<unsigned> ids) const
{
    // An empty list counts as measured.
    for (unsigned id : ids)
        if (!IsToothMeasured(id))
            return false;
    return true;
}

float Analyse::SumToothMeasurementValues(std::initializer_list<unsigned> ids) const
{
    // Unmeasured ids are not rejected, so callers check AreToothMeasured first.
    float sum = 0.0f;
    for (unsigned id : ids)
        sum += GetToothMeasurementValue(id);
    return sum;
}

} // namespace Zelk::Measurements
