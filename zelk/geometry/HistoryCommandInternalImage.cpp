#include "zelk/geometry/HistoryCommandInternalImage.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"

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
}

void HistoryCommandInternalImage::SwapState()
{
    if (m_alive.expired())
        return;
    if (m_kind == Added) {
        // Only a picture the step takes out of the list becomes the step's own.
        const auto& pictures = m_scene->GetInternalImages();
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i] == m_picture) {
                m_scene->TakeInternalImage(static_cast<int>(i));
                m_kind = Removed;
                break;
            }
    } else {
        m_scene->InsertInternalImage(m_picture, m_index);
        m_kind = Added;
    }
}

void HistoryCommandInternalImage::Finish()
{
    m_scene->NotifyComponentsChanged();
    m_scene->NotifyPicturesChanged();
    m_scene->NotifyModified();
}

void HistoryCommandInternalImage::Discard()
{
    // Out of the list nobody else holds the picture.
    if (m_kind == Removed)
        delete m_picture;
    m_picture = nullptr;
}

} // namespace Zelk::Geometry
