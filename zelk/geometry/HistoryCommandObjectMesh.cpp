/*
 * Exchanges an object's mesh with a stored copy by rebuilding the object in place, so pointers to
 * it stay valid.
 */
#include "zelk/geometry/HistoryCommandObjectMesh.h"

#include "zelk/geometry/GeometryObject.h"

namespace Zelk::Geometry {

namespace {

GeometryObject* CopyMesh(const GeometryObject& source)
{
    auto* copy = new GeometryObject(nullptr, false, nullptr);
    copy->RebuildFromRenderable(source);
    return copy;
}

void Drop(GeometryObject* object)
{
    if (object && object->Release())
        delete object;
}

} // namespace

HistoryCommandObjectMesh::HistoryCommandObjectMesh(History::HistorySet* set, GeometryObject* object)
    : HistoryCommand(set)
    , m_object(object)
    , m_stored(CopyMesh(*object))
{
    // Keeps the object alive for as long as the command may still rebuild it.
    m_object->AddRef();
}

HistoryCommandObjectMesh::~HistoryCommandObjectMesh()
{
    Drop(m_stored);
    Drop(m_object);
}

void HistoryCommandObjectMesh::Prepare() { m_object->Increment(); }

void HistoryCommandObjectMesh::SwapState()
{
    // The live mesh is copied first because the rebuild overwrites it; the old copy is dropped
    // only after the rebuild has read it.
    GeometryObject* live = CopyMesh(*m_object);
    m_object->RebuildFromRenderable(*m_stored);
    Drop(m_stored);
    m_stored = live;
}

void HistoryCommandObjectMesh::Finish()
{
    m_object->Decrement();
    m_object->NotifyGeometryChanged();
    m_object->NotifyObjectChanged();
    m_object->NotifyViewChanged();
    m_object->NotifyModified();
}

} // namespace Zelk::Geometry
