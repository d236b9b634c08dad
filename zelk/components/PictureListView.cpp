/*
 * Keeps borrowed picture pointers in the order they were added and shows their names as rows.
 * AddPicture fills only the vector; rows appear when UpdateLayout runs, and row n then stands for
 * picture n.
 */
#include "zelk/components/PictureListView.h"

#include "zelk/images/InternalImage.h"

namespace Zelk::Components {

PictureListView::PictureListView(QWidget* parent)
    : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void PictureListView::Clear()
{
    m_pictures.clear();
    clear();
}

void PictureListView::AddPicture(Images::InternalImage* picture)
{
    if (picture)
        m_pictures.push_back(picture);
}

void PictureListView::UpdateLayout()
{
    clear();
    for (const Images::InternalImage* picture : m_pictures)
        addItem(QString::fromStdWString(picture->GetName()));
}

Images::InternalImage* PictureListView::GetSelectedPicture() const
{
    const int row = currentRow();
    // currentRow is -1 when no row is current.
    return row >= 0 && row < static_cast<int>(m_pictures.size()) ? m_pictures[std::size_t(row)] : nullptr;
}

} // namespace Zelk::Components
