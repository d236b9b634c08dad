/*
 * Undoes changes to an object by exchanging its whole parameter block, then rebuilds what the
 * command's kind derives from that block. The object is counted as updating from Prepare until
 * Finish, which sends the notifications.
 */
#include "zelk/geometry/HistoryCommandGeometryObject.h"

#include "zelk/geometry/GeometryObject.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandGeometryObject::HistoryCommandGeometryObject(
    History::HistorySet* set, int kind, GeometryObject* object)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_object(object)
    , m_stored(object->GetObjectParameters())
{
    m_object->AddRef();
}

HistoryCommandGeometryObject::~HistoryCommandGeometryObject()
{
    // Release returning true leaves the deletion to this caller, as when the object has already
    // left the scene.
    if (m_object->Release())
        delete m_object;
}

void HistoryCommandGeometryObject::Prepare()
{
    m_object->Increment();
}

void HistoryCommandGeometryObject::SwapState()
{
    std::swap(m_stored, m_object->GetObjectParameters());
    // The tube and the soft-tissue offsets are derived from the block: bring them in line with it.
    if (m_kind == NerveTube) {
        m_object->CreateNerveMesh();
    } else if (m_kind == SoftTissue) {
        // Read after the swap, so the movement applied is the one just put back.
        const auto& parameters = m_object->GetObjectParameters();
        m_object->ApplySoftTissueMovement(parameters.softTissueMovement, parameters.softTissueSecondMap);
    }
}

void HistoryCommandGeometryObject::Finish()
{
    m_object->Decrement();
    // Done ahead of the notifications, so that listeners find axes matching the swapped block.
    m_object->CalculateLocalAxes();
    m_object->NotifyGeometryChanged();
    m_object->NotifyObjectChanged();
    m_object->NotifyStateChanged();
    m_object->NotifyViewChanged();
    m_object->NotifyModified();
}

} // namespace Zelk::Geometry
