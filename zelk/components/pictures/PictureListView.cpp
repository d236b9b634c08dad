/*
 * Keeps a column of picture items in a scroll area and tracks which one is selected. Items hold
 * only a picture index; the pictures are looked up in the study on each request, so an index means
 * something only for the current study, filter and model flag. Indexes past the study's pictures
 * continue into the list of picture files. Selection is a position in m_items and is mirrored in
 * the items' own selected flags, which must change together.
 */
#include "zelk/components/pictures/PictureListView.h"

#include "zelk/components/pictures/SinglePictureDelegate.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Zelk::Components {

PictureListView::PictureListView(QWidget* parent)
    : QWidget(parent)
{
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setWidgetResizable(true);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_inner = new QWidget();
    m_itemLayout = new QVBoxLayout(m_inner);
    m_itemLayout->setContentsMargins(0, 0, 0, 0);
    m_itemLayout->setSpacing(0);
    m_scrollArea->setWidget(m_inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_scrollArea);
    for (Qt::GestureType gesture : { Qt::CustomGesture, Qt::PanGesture, Qt::PinchGesture, Qt::SwipeGesture,
             Qt::TapAndHoldGesture, Qt::TapGesture })
        m_scrollArea->grabGesture(gesture);
}

PictureListView::~PictureListView()
{
    Clear();
}

void PictureListView::AddPicture(int pictureIndex)
{
    // The item is told its position before it is appended, so the current count is exactly the
    // slot it will take.
    auto* item = new SinglePictureDelegate(pictureIndex, this, static_cast<int>(m_items.size()));
    m_items.push_back(item);
    m_itemLayout->addWidget(item);
}

void PictureListView::UpdateLayout()
{
    // A position kept through Clear marks its item again, or goes when the list got shorter, so no
    // command acts on a picture the user does not see selected.
    if (m_selected >= static_cast<int>(m_items.size()))
        m_selected = -1;
    else if (m_selected >= 0)
        m_items[std::size_t(m_selected)]->SetSelected(true);
    // Five items give 1000 pixels. Minimum and maximum are both set because the scroll area
    // resizes its widget and would otherwise stretch the column.
    const int height = GetItemHeight() * static_cast<int>(m_items.size());
    m_inner->setMinimumHeight(height);
    m_inner->setMaximumHeight(height);
    RepaintItems();
}

void PictureListView::RepaintItems()
{
    for (SinglePictureDelegate* item : m_items)
        item->repaint();
}

void PictureListView::Clear()
{
    for (SinglePictureDelegate* item : m_items) {
        m_itemLayout->removeWidget(item);
        delete item;
    }
    m_items.clear();
}

// A position past the end leaves the old selection as it is. Being unsigned, a negative number
// passed in becomes a huge one and fails the same test.
void PictureListView::SetSelectedItem(unsigned position, bool emitSignal)
{
    if (position < m_items.size()) {
        // Every item is checked, not just the one at m_selected, so no stale highlight survives.
        for (SinglePictureDelegate* item : m_items)
            if (item->IsSelected()) {
                item->SetSelected(false);
                item->repaint();
            }
        m_items[position]->SetSelected(true);
        m_items[position]->repaint();
        m_selected = static_cast<int>(position);
    }
    if (emitSignal)
        emit mouseDoubleClicked();
}

bool PictureListView::HasSelection() const
{
    return m_selected >= 0 && m_selected < static_cast<int>(m_items.size());
}

int PictureListView::GetSelectedPictureIndex() const
{
    return HasSelection() ? m_items[std::size_t(m_selected)]->GetPictureIndex() : 0;
}

SinglePictureDelegate* PictureListView::GetItem(int position) const
{
    return position >= 0 && position < static_cast<int>(m_items.size()) ? m_items[std::size_t(position)] : nullptr;
}

std::vector<Images::InternalImage*> PictureListView::GetPictureList() const
{
    if (!m_study)
        return {};
    return m_study->GetInternalImageList(m_onlyActiveModel, m_filterText, false);
}

Images::ExternalImage* PictureListView::GetExternalPicture(int pictureIndex) const
{
    if (!m_external || pictureIndex < 0)
        return nullptr;
    // With 5 study pictures and 3 files, index 6 gives file 1, while 4 and 8 give null.
    const std::size_t internal = GetPictureList().size();
    const std::size_t index = std::size_t(pictureIndex);
    if (index < internal || index - internal >= m_external->GetPictures().size())
        return nullptr;
    return m_external->GetPictures()[index - internal].get();
}

Images::InternalImage* PictureListView::GetSelectedPicture() const
{
    if (!HasSelection())
        return nullptr;
    const std::vector<Images::InternalImage*> pictures = GetPictureList();
    const int index = GetSelectedPictureIndex();
    // The list is computed anew and may be shorter than when the items were added; an item
    // standing for a picture file also ends here as null.
    return index >= 0 && index < static_cast<int>(pictures.size()) ? pictures[std::size_t(index)] : nullptr;
}

void PictureListView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Items accept their own double-clicks, so the signal is not sent a second time from here.
    // This path leaves the selection alone.
    event->accept();
    emit mouseDoubleClicked();
}

} // namespace Zelk::Components
