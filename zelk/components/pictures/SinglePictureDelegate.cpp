/*
 * Paints one entry of the picture list, a caption above a scaled image, and passes mouse clicks
 * back to the list. The entry stores an index and asks the list for the picture behind it whenever
 * it needs one, trying the study's pictures first and the picture files second. The scaled pixmap
 * is kept between paints and rebuilt when the picture or the available size changes. Selection is
 * decided by the list; the entry only reports its own position.
 */
#include "zelk/components/pictures/SinglePictureDelegate.h"

#include "zelk/components/pictures/PictureListView.h"
#include "zelk/components/views/PicturesItemDelegate.h"
#include "zelk/images/ExternalImage.h"
#include "zelk/images/InternalImage.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace Zelk::Components {

namespace {

constexpr int kMargin = 4;

} // namespace

SinglePictureDelegate::SinglePictureDelegate(int pictureIndex, PictureListView* list, int position)
    : QWidget(list ? list->GetInnerWidget() : nullptr)
    , m_pictureIndex(pictureIndex)
    , m_list(list)
    , m_position(position)
{
    const int height = list ? list->GetItemHeight() : 200;
    setMinimumHeight(height);
    setMaximumHeight(height);
}

Images::InternalImage* SinglePictureDelegate::GetPicture() const
{
    if (!m_list || m_pictureIndex < 0)
        return nullptr;
    // Fetched again on each call, so no picture pointer is used after the study or filter has
    // changed.
    const std::vector<Images::InternalImage*> pictures = m_list->GetPictureList();
    return m_pictureIndex < static_cast<int>(pictures.size()) ? pictures[std::size_t(m_pictureIndex)] : nullptr;
}

QString SinglePictureDelegate::GetCaption() const
{
    if (!m_list || !m_list->GetExternalImageList())
        return QString();
    if (const Images::InternalImage* picture = GetPicture())
        return PicturesItemDelegate::GetModelCaption(m_list->GetStudy(), *picture);
    const Images::ExternalImage* file = m_list->GetExternalPicture(m_pictureIndex);
    return file ? QString::fromStdWString(file->GetName()) : QString();
}

void SinglePictureDelegate::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(m_selected ? QPalette::Highlight : QPalette::Base));
    // A list without its picture-file list shows the items' backgrounds only.
    if (!m_list || !m_list->GetExternalImageList())
        return;
    const Images::InternalImage* picture = GetPicture();
    // A file is looked up only when the index names no study picture, so at most one of the two
    // pointers is set.
    Images::ExternalImage* file = picture ? nullptr : m_list->GetExternalPicture(m_pictureIndex);
    if (!picture && !file)
        return;
    painter.setPen(palette().color(m_selected ? QPalette::HighlightedText : QPalette::Text));
    const int line = fontMetrics().height();
    const QString caption = GetCaption();
    painter.drawText(QRect(kMargin, kMargin, width() - 2 * kMargin, line), Qt::AlignHCenter | Qt::AlignTop, caption);
    // Three margins are taken off the height: above the caption, below it and under the image. An
    // item of 300x200 with a 16-pixel line leaves 292x172. The lower bound of 1 keeps the size
    // valid in a very small widget.
    const QSize room(std::max(1, width() - 2 * kMargin), std::max(1, height() - line - 3 * kMargin));
    // The address serves only to recognise the picture behind m_shown and is never read through.
    // As void pointers, both kinds of picture share one field.
    const void* shownPicture = picture ? static_cast<const void*>(picture) : static_cast<const void*>(file);
    if (m_shownPicture != shownPicture || m_shownRoom != room) {
        // Only an image of the item's own size is kept: a study picture is decoded at that size, a
        // picture file comes from its thumbnail.
        if (picture) {
            m_shown = QPixmap::fromImage(picture->GetImageToFit(room));
        } else {
            // A file without a thumbnail yields an empty pixmap, so only its caption is drawn.
            const QImage* small = file->GetSmallImageVersion();
            m_shown = small ? QPixmap::fromImage(small->scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation))
                            : QPixmap();
        }
        m_shownPicture = shownPicture;
        m_shownRoom = room;
    }
    // Centred across the width. In the example above the top is 16 + 8 = 24, and a full 172 pixels
    // end at 196, leaving the bottom margin.
    if (!m_shown.isNull())
        painter.drawPixmap((width() - m_shown.width()) / 2, line + 2 * kMargin, m_shown);
}

void SinglePictureDelegate::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // m_position has to match this item's slot in the list, or another entry would be highlighted.
    if (m_list)
        m_list->SetSelectedItem(static_cast<unsigned>(m_position), false);
}

void SinglePictureDelegate::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    // Selects before the list emits its signal, so a receiver already finds this entry selected.
    if (m_list)
        m_list->SetSelectedItem(static_cast<unsigned>(m_position), true);
}

} // namespace Zelk::Components
