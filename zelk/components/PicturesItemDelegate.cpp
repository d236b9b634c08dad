/*
 * Draws picture rows and tells the view how large they are. Both paint and sizeHint get the
 * thumbnail through GetThumbnail, which finds the picture by row in the study's list and decodes
 * it on first use into a cache keyed by picture pointer. The two methods share the margin and font
 * arithmetic, so a change to one layout formula needs the same change in the other.
 */
#include "zelk/components/PicturesItemDelegate.h"

#include "zelk/geometry/Geometry.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/Study.h"

#include <QStyle>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace Zelk::Components {

namespace {

constexpr int kMargin = 2;

} // namespace

PicturesItemDelegate::PicturesItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

void PicturesItemDelegate::SetGeometry(Geometry::Geometry* scene)
{
    m_scene = scene;
    // The keys are plain pointers into the old scene's study, so they must not survive a change of
    // scene. Setting the same scene again also empties the cache and makes the pictures decode
    // anew.
    m_thumbnails.clear();
}

const Images::InternalImage* PicturesItemDelegate::GetPicture(int row) const
{
    const Studies::Study* study = m_scene ? m_scene->GetStudy() : nullptr;
    if (!study || row < 0)
        return nullptr;
    // The vector is local, but it holds plain pointers, so the picture returned outlives it.
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    return static_cast<std::size_t>(row) < pictures.size() ? pictures[static_cast<std::size_t>(row)] : nullptr;
}

QPixmap PicturesItemDelegate::GetThumbnail(int row) const
{
    const Images::InternalImage* picture = GetPicture(row);
    if (!picture)
        return QPixmap();
    const auto found = m_thumbnails.constFind(picture);
    if (found != m_thumbnails.constEnd())
        return found.value();
    QImage decoded;
    QPixmap thumbnail;
    const std::string& bytes = picture->GetData();
    if (decoded.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size())))
        thumbnail = QPixmap::fromImage(decoded.scaledToHeight(kThumbnailHeight, Qt::SmoothTransformation));
    // A failed decode is stored too, as a null pixmap, so broken data is not decoded again on each
    // repaint.
    m_thumbnails.insert(picture, thumbnail);
    return thumbnail;
}

void PicturesItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const bool selected = option.state & QStyle::State_Selected;
    // Saved and restored so that the pen set here does not carry over to the next row.
    painter->save();
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());
    painter->setPen(selected ? option.palette.highlightedText().color() : option.palette.text().color());
    const QFontMetrics metrics(option.font);
    const QRect textRect(option.rect.left(), option.rect.top() + kMargin, option.rect.width(), metrics.height());
    painter->drawText(textRect, Qt::AlignHCenter | Qt::AlignTop, index.data(Qt::DisplayRole).toString());
    const QPixmap thumbnail = GetThumbnail(index.row());
    if (!thumbnail.isNull()) {
        const QRect available = option.rect.adjusted(kMargin, metrics.height() + 2 * kMargin, -kMargin, -kMargin);
        // Only shrinks: a 400 x 150 thumbnail in 200 pixels of width becomes 200 x 75, while a
        // narrow one keeps its size.
        QPixmap shown = thumbnail.width() > available.width()
            ? thumbnail.scaledToWidth(available.width(), Qt::SmoothTransformation)
            : thumbnail;
        // Centred at the bottom of the row.
        const QPoint corner(available.left() + (available.width() - shown.width()) / 2,
            available.bottom() + 1 - shown.height());
        painter->drawPixmap(corner, shown);
    }
    painter->restore();
}

QSize PicturesItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QPixmap thumbnail = GetThumbnail(index.row());
    if (!thumbnail.isNull()) {
        size.setWidth(std::max(size.width(), thumbnail.width() + 2 * kMargin));
        // With a font 16 pixels high this gives 16 + 150 + 6 = 172. In paint, 20 pixels go above
        // the picture area and 2 below it, which leaves exactly 150.
        size.setHeight(QFontMetrics(option.font).height() + kThumbnailHeight + 3 * kMargin);
    }
    return size;
}

} // namespace Zelk::Components
