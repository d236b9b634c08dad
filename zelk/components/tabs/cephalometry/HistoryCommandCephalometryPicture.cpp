/*
 * Keeps one earlier state of a picture, either its analysis or its bytes with two flags, and
 * exchanges it with the live one. AttachAnalysis sets up the first exchange for the analysis kind;
 * SwapState then serves undo and redo alike, since a second call restores what the first replaced.
 */
#include "zelk/components/tabs/cephalometry/HistoryCommandCephalometryPicture.h"

#include "zelk/cephalometry/Cephalometry.h"
#include "zelk/images/InternalImage.h"

namespace Zelk::Components {

HistoryCommandCephalometryPicture::HistoryCommandCephalometryPicture(
    History::HistorySet* set, Images::InternalImage* picture, Kind kind)
    : HistoryCommand(set)
    , m_picture(picture)
    , m_alive(picture->WatchLife())
    , m_kind(kind)
{
    if (kind == Kind::Image) {
        // A copy taken now: the command must be built before the picture's bytes are changed.
        m_data = picture->GetData();
        m_calibrated = picture->IsCalibrated();
        m_noseRight = picture->IsNoseDirectionRight();
    }
}

HistoryCommandCephalometryPicture::~HistoryCommandCephalometryPicture() = default;

void HistoryCommandCephalometryPicture::AttachAnalysis(std::unique_ptr<Cephalometry::Cephalometry> analysis)
{
    // m_picture is a plain pointer, so it may be used only while the weak pointer shows the
    // picture alive.
    if (m_alive.expired())
        return;
    m_analysis = m_picture->TakeCephalometry();
    m_picture->SetCephalometry(std::move(analysis));
}

void HistoryCommandCephalometryPicture::SwapState()
{
    if (m_alive.expired())
        return;
    if (m_kind == Kind::Analysis) {
        std::unique_ptr<Cephalometry::Cephalometry> live = m_picture->TakeCephalometry();
        m_picture->SetCephalometry(std::move(m_analysis));
        m_analysis = std::move(live);
        return;
    }
    m_picture->GetData().swap(m_data);
    const bool calibrated = m_picture->IsCalibrated();
    const bool noseRight = m_picture->IsNoseDirectionRight();
    m_picture->SetCalibrated(m_calibrated);
    m_picture->SetNoseDirectionRight(m_noseRight);
    m_calibrated = calibrated;
    m_noseRight = noseRight;
    m_picture->NotifyChanged();
}

} // namespace Zelk::Components
