/*
 * Undoes a brush stroke by exchanging remembered face bytes with the live ones. Entries are
 * gathered with AddFaceFlags as the stroke runs, and each swap turns them into the values for the
 * opposite direction.
 */
#include "zelk/geometry/HistoryCommandFaceFlags.h"

#include "zelk/geometry/GeometryObject.h"
#include "zelk/geometry/SceneInterfaces.h"
#include "zelk/geometry/SceneNotifications.h"
#include "zelk/history/HistoryUpdateCounter.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandFaceFlags::HistoryCommandFaceFlags(History::HistorySet* set, Geometry* scene, GeometryObject* object)
    : HistoryCommand(set)
    , m_scene(scene)
    , m_object(object)
{
    if (m_object)
        m_object->AddRef();
}

HistoryCommandFaceFlags::~HistoryCommandFaceFlags()
{
    if (m_object && m_object->Release())
        delete m_object;
}

void HistoryCommandFaceFlags::AddFaceFlags(std::uint32_t faceIndex)
{
    if (!m_object || faceIndex >= m_object->GetFaceCount())
        return;
    const RenderableFace& face = m_object->GetFaces()[faceIndex];
    // One entry per face is assumed: a second entry for the same face would be swapped on top of
    // the first.
    m_faces.push_back(Entry { faceIndex, face.flags, face.regionId });
}

void HistoryCommandFaceFlags::Prepare()
{
    // Finish tests the same pointers in the same order, so the counter raised here is the one
    // lowered there.
    if (m_scene)
        UpdateCounterOf(*m_scene).Increment();
    else if (m_object)
        m_object->Increment();
}

void HistoryCommandFaceFlags::SwapState()
{
    if (!m_object)
        return;
    const unsigned count = m_object->GetFaceCount();
    RenderableFace* faces = m_object->GetFaces();
    for (Entry& entry : m_faces) {
        // Faces rebuilt outside recorded steps may be fewer now.
        if (entry.face >= count)
            continue;
        // With 1 stored and 3 live, undo leaves 1 in the face and 3 in the entry, ready for redo.
        std::swap(faces[entry.face].flags, entry.flags);
        std::swap(faces[entry.face].regionId, entry.label);
    }
    m_object->SetBuffersDirty(true);
}

void HistoryCommandFaceFlags::Finish()
{
    if (m_scene) {
        UpdateCounterOf(*m_scene).Decrement();
        NotificationsOf(*m_scene).NotifyComponentsChanged();
        NotificationsOf(*m_scene).NotifyRepaint();
    } else if (m_object) {
        m_object->Decrement();
        m_object->NotifyViewChanged();
    }
}

} // namespace Zelk::Geometry
