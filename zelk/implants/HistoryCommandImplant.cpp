#include "zelk/implants/HistoryCommandImplant.h"

#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::History::Implants {

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, int kind, Zelk::Implants::Implant* implant)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_implant(implant)
    , m_stored(implant->GetImplantParameters())
{
}

HistoryCommandImplant::HistoryCommandImplant(HistorySet* set, Zelk::Geometry::Geometry* scene,
    Zelk::Implants::Implant* implant, std::unique_ptr<Zelk::Implants::ImplantDefinition> held)
    : HistoryCommand(set)
    , m_kind(Definition)
    , m_scene(scene)
    , m_implant(implant)
    , m_definition(std::move(held))
{
}

void HistoryCommandImplant::Prepare()
{
    if (m_scene)
        Geometry::UpdateCounterOf(*m_scene).Increment();
}

void HistoryCommandImplant::SwapState()
{
    if (!m_implant)
        return;
    if (m_kind == Parameters) {
        std::swap(m_stored, m_implant->GetImplantParameters());
    } else if (m_kind == Definition && m_definition) {
        m_definition = m_implant->ExchangeDefinition(std::move(m_definition));
        // The sleeve fitted over the body and the meshes belong to the definition in place.
        m_implant->Generate();
    }
}

void HistoryCommandImplant::Finish()
{
    if (!m_implant)
        return;
    if (m_scene) {
        Geometry::UpdateCounterOf(*m_scene).Decrement();
        Geometry::NotificationsOf(*m_scene).NotifyComponentsChanged();
        Geometry::NotificationsOf(*m_scene).NotifyRepaint();
        return;
    }
    m_implant->CalculateLocalAxes();
    m_implant->NotifyGeometryChanged();
    m_implant->NotifyStateChanged();
    m_implant->NotifyModified();
}

} // namespace Zelk::History::Implants
