/*
 * Replays a face reversal by doing it again: two reversals cancel out, so no copy of the faces is
 * kept. The object must not be null, since the constructor already takes a reference on it.
 */
#include "zelk/geometry/HistoryCommandReverseFaces.h"

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

HistoryCommandReverseFaces::HistoryCommandReverseFaces(History::HistorySet* set, GeometryObject* object)
    : HistoryCommand(set)
    , m_object(object)
{
    m_object->AddRef();
}

HistoryCommandReverseFaces::~HistoryCommandReverseFaces()
{
    if (m_object->Release())
        delete m_object;
}

void HistoryCommandReverseFaces::SwapState()
{
    m_object->ReverseFacesNoHistory();
}

void HistoryCommandReverseFaces::Finish()
{
    m_object->NotifyViewChanged();
    m_object->NotifyModified();
}

} // namespace Zelk::Geometry
