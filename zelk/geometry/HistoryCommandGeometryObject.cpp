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
}

void HistoryCommandGeometryObject::Finish()
{
    m_object->Decrement();
    m_object->CalculateLocalAxes();
    m_object->NotifyGeometryChanged();
    m_object->NotifyObjectChanged();
    m_object->NotifyStateChanged();
    m_object->NotifyViewChanged();
    m_object->NotifyModified();
}

} // namespace Zelk::Geometry
