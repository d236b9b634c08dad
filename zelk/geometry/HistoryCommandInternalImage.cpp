/*
 * Exchanges a picture's record, its bytes or its place in the scene's list with what the command
 * holds, so one SwapState serves both undo and redo. With a scene, Prepare and Finish bracket the
 * swap with the scene's update counter. The command keeps a raw pointer, so a weak life token
 * taken at construction is checked before the picture is used or deleted later.
 */
#include "zelk/geometry/HistoryCommandInternalImage.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"

#include <utility>

namespace Zelk::Geometry {

HistoryCommandInternalImage::HistoryCommandInternalImage(
    History::HistorySet* set, Kind kind, Geometry* scene, Images::InternalImage* picture, int index)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_picture(picture)
    , m_alive(picture ? picture->WatchLife() : std::weak_ptr<const void>())
    , m_index(index)
{
    if (m_kind == Removed && m_picture)
        m_picture->ClearObservers();
}

HistoryCommandInternalImage::HistoryCommandInternalImage(History::HistorySet* set, Kind kind, Geometry* scene,
    Images::InternalImage* picture, const Images::InternalImageRecord* state)
    : HistoryCommand(set)
    , m_kind(kind)
    , m_scene(scene)
    , m_picture(picture)
    , m_alive(picture ? picture->WatchLife() : std::weak_ptr<const void>())
{
    if (!m_picture)
        return;
    // When no state is given the record is read now, so the command must then be made before the
    // edit. A caller that has already changed the picture passes the earlier record.
    if (m_kind == Record)
        m_record = state ? *state : m_picture->GetRecord();
    else if (m_kind == Data)
        m_bytes = m_picture->GetData();
}

void HistoryCommandInternalImage::Prepare()
{
    if (m_scene)
        m_scene->Increment();
}

void HistoryCommandInternalImage::SwapState()
{
    // Covers a null picture too: its token is an empty weak_ptr, which counts as expired.
    if (m_alive.expired())
        return;
    switch (m_kind) {
    case Record: {
        Images::InternalImageRecord live = m_picture->GetRecord();
        m_picture->SetRecord(m_record);
        m_record = std::move(live);
        break;
    }
    case Data:
        // Writable access to the bytes drops the picture's decoded caches.
        std::swap(m_bytes, m_picture->GetData());
        break;
    case Added: {
        if (!m_scene)
            return;
        // Only a picture the step takes out of the list becomes the step's own.
        const auto& pictures = m_scene->GetInternalImages();
        // Searched by pointer, since the picture may have moved in the list. If it is not found
        // the kind stays Added, and Discard leaves the picture alone.
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] == m_picture) {
                m_scene->TakeInternalImage(static_cast<int>(i));
                m_kind = Removed;
                break;
            }
        break;
    }
    case Removed:
        if (!m_scene)
            return;
        m_scene->InsertInternalImage(m_picture, m_index);
        m_kind = Added;
        break;
    }
}

void HistoryCommandInternalImage::Finish()
{
    // Without a scene the list kinds change nothing, so only the record and byte kinds have
    // something to tell.
    if (m_scene) {
        m_scene->Decrement();
        m_scene->NotifyComponentsChanged();
        m_scene->NotifyPicturesChanged();
        m_scene->NotifyRepaint();
        m_scene->NotifyModified();
    } else if ((m_kind == Record || m_kind == Data) && !m_alive.expired()) {
        m_picture->NotifyChanged();
    }
}

void HistoryCommandInternalImage::Discard()
{
    // Out of the list nobody else holds the picture.
    if (m_kind == Removed && !m_alive.expired())
        delete m_picture;
    m_picture = nullptr;
}

} // namespace Zelk::Geometry
