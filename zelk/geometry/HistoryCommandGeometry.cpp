/*
 * Undoes scene settings by exchanging the stored parameter block or set-up step state with the
 * live one, or by running a contact colouring again. SwapState does the exchange and notes which
 * notifications the changed fields ask for; Finish sends them once the scene's counter is lowered.
 */
#include "zelk/geometry/HistoryCommandGeometry.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/geometry/GeometryContactColouring.h"
#include "zelk/geometry/GeometryParameterDifference.h"
#include "zelk/geometry/GeometryParameterRule.h"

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
    // Occlusion and Collisions exchange nothing here; their work is the colouring job in Finish.
    if (m_kind == Parameters) {
        // Compared while the two blocks still hold their values from before the exchange; Finish
        // uses the result.
        m_notifications = NotificationsOfDifference(m_parameters, m_scene->GetParameters());
        m_scene->ExchangeParameters(m_parameters);
    } else if (m_kind == SetupStep)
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
    if (m_kind != Parameters) {
        m_scene->NotifyGeometryChanged();
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyModified();
        return;
    }
    // The block's fields notify as their rules say: undoing a selection leaves the study unmodified.
    if (m_notifications & kNotifyModified)
        m_scene->NotifyModified();
    if (m_notifications & kNotifyGeometry)
        m_scene->NotifyGeometryChanged();
    if (m_notifications & kNotifyComponents)
        m_scene->NotifyComponentsChanged();
    // Each bit is tested by itself, so a swap whose mask holds just this one sends a repaint and
    // nothing else.
    if (m_notifications & kNotifyRepaint)
        m_scene->NotifyRepaint();
}

} // namespace Zelk::Geometry
