#include "zelk/geometry/HistoryCommandGeometry.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"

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
        m_scene->ExchangeParameters(m_parameters);
    else if (m_kind == SetupStep)
        m_scene->ExchangeSetupStepState(m_setupStep);
}

void HistoryCommandGeometry::Finish()
{
    m_scene->Decrement();
    // The colours follow the objects as undo and redo put them back.
    if (m_kind == Occlusion)
        GeometryContactColouring::RunJob(*m_scene, Geometry::JobOcclusion);
    else if (m_kind == Collisions)
        GeometryContactColouring::RunJob(*m_scene, Geometry::JobCollisions);
    m_scene->NotifyGeometryChanged();
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyModified();
}

} // namespace Zelk::Geometry
