#include "zelk/geometry/HistoryCommandGeometry.h"

#include "zelk/geometry/Geometry.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGeometry::HistoryCommandGeometry(
    History::HistorySet* set, int kind, Geometry* scene, const GeometryParameters* parameters)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_parameters(parameters ? *parameters : scene->GetParameters())
    , m_setupStep(scene->GetSetupStepState())
{
}

void HistoryCommandGeometry::Prepare()
{
    m_scene->Increment();
}

void HistoryCommandGeometry::SwapState()
{
    if (m_kind == Parameters)
        std::swap(m_parameters, m_scene->GetParameters());
    else if (m_kind == SetupStep)
        std::swap(m_setupStep, m_scene->GetSetupStepState());
}

void HistoryCommandGeometry::Finish()
{
    m_scene->Decrement();
    if (m_kind == Marker)
        return;
    // The occlusion and collision colourings are not recalculated here yet: the calculations are
    // not part of the scene so far.
    m_scene->NotifyGeometryChanged();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyModified();
}

} // namespace Zelk::Geometry
