/*
 * Paints the rows of a picture list by looking up each row's picture in the scene's study and
 * drawing its caption and thumbnail. Captions by row and thumbnails share one lookup, which
 * answers null for a missing scene, study or row; such a row shows only its background. The
 * study-based caption functions are static and need no delegate, while thumbnails go through a
 * cache that lasts until the next SetGeometry.
 */
#include "zelk/components/views/PicturesItemDelegate.h"

#include "zelk/geometry/GeometryParameters.h"
#include "zelk/geometry/SceneParameters.h"
#include "zelk/geometry/SceneRecords.h"
#include "zelk/images/InternalImage.h"
#include "zelk/studies/ModelLetter.h"
#include "zelk/studies/Study.h"

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace Zelk::Components {

PicturesItemDelegate::PicturesItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

// The cache is keyed by picture address, and an address can be reused once its picture is gone, so
// no entry may outlive a change of scene.
void PicturesItemDelegate::SetGeometry(Geometry::Geometry* scene)
{
    m_scene = scene;
    m_thumbnails.clear();
}

namespace {

const Images::InternalImage* FindPicture(const Geometry::Geometry* scene, int row)
{
    const Studies::Study* study = scene ? Geometry::RecordsOf(*scene).GetStudy() : nullptr;
    if (!study || row < 0)
        return nullptr;
    // The list is fetched anew for each lookup, so a row means the position in the study's current
    // list.
    const std::vector<Images::InternalImage*> pictures = study->GetInternalImageList();
    return static_cast<std::size_t>(row) < pictures.size() ? pictures[static_cast<std::size_t>(row)] : nullptr;
}

} // namespace

const Images::InternalImage* PicturesItemDelegate::GetPicture(int row) const
{
    return FindPicture(m_scene, row);
}

QString PicturesItemDelegate::GetCaption(const Geometry::Geometry* scene, int row)
{
    const Images::InternalImage* picture = FindPicture(scene, row);
    return picture ? GetCaption(Geometry::RecordsOf(*scene).GetStudy(), *picture) : QString();
}

QString PicturesItemDelegate::GetCaption(const Studies::Study* study, const Images::InternalImage& picture)
{
    QString caption = QString::fromStdWString(picture.GetName());
    if (picture.IsCalibrated())
        caption += QStringLiteral(" (CA)");
    if (study) {
        // The listing stamps the picture with its model; the X-ray index counts over all models.
        const std::vector<Images::InternalImage*> all = study->GetInternalImageList();
        const auto found = std::find(all.begin(), all.end(), &picture);
        // A negative index means no owning model and therefore no X-ray mark. If model 1 has X-ray
        // index 3, only the fourth picture of the whole list can get the mark, and only if it
        // belongs to model 1.
        const int model = picture.GetModelIndex();
        const Geometry::Geometry* owner = model >= 0 ? study->GetGeometry(static_cast<unsigned>(model)) : nullptr;
        if (found != all.end() && owner
            && Geometry::ParametersOf(*owner).GetParameters().xrayIndex == int(found - all.begin()))
            caption += QStringLiteral(" (*)");
    }
    if (picture.HasDate()) {
        // GetDate fills day, month, year, while QDate takes them in reverse; 5 March 2020 becomes
        // " [2020-03-05]".
        int day = 0, month = 0, year = 0;
        picture.GetDate(day, month, year);
        caption += QDate(year, month, day).toString(QStringLiteral(" [yyyy-MM-dd]"));
    } else {
        caption += QCoreApplication::translate("PicturesItemDelegate", " [no date]");
    }
    return caption;
}

QString PicturesItemDelegate::GetModelCaption(const Studies::Study* study, const Images::InternalImage& picture)
{
    // The caption is built first because listing the pictures there sets the model index read
    // below for the letter. A negative index is shown as the first model.
    const QString caption = GetCaption(study, picture);
    return QCoreApplication::translate("PicturesItemDelegate", "Model") + QLatin1Char(' ')
        + Studies::ModelLetter(std::max(0, picture.GetModelIndex())) + QStringLiteral(" - ") + caption;
}

QPixmap PicturesItemDelegate::GetThumbnail(int row) const
{
    const Images::InternalImage* picture = GetPicture(row);
    if (!picture)
        return QPixmap();
    const auto found = m_thumbnails.constFind(picture);
    if (found != m_thumbnails.constEnd())
        return found.value();
    QPixmap thumbnail;
    // Decoded at thumbnail size: the list keeps no whole picture.
    if (const QImage* small = picture->GetSmallImageVersion())
        thumbnail = QPixmap::fromImage(*small);
    // A null thumbnail is stored too, so a picture that fails to decode is not tried again at
    // every paint.
    m_thumbnails.insert(picture, thumbnail);
    return thumbnail;
}

void PicturesItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!painter)
        return;
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled
        ? (option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive)
        : QPalette::Disabled;
    // The view uses the same painter for its other rows, so pen and font are restored at the end.
    painter->save();
    painter->fillRect(option.rect, option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window));
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    const QRect& r = option.rect;
    const QString caption = GetCaption(m_scene, index.row());
    const QFontMetrics metrics(option.font);
    // Text is placed by its baseline, one font height below the row's top. A caption wider than
    // the row gets a negative offset and sticks out on both sides.
    painter->drawText(r.left() + (r.right() - r.left() - metrics.horizontalAdvance(caption)) / 2,
        r.top() + metrics.height(), caption);
    const QPixmap thumbnail = GetThumbnail(index.row());
    if (!thumbnail.isNull())
        painter->drawPixmap(r.left() + (r.right() - r.left() - thumbnail.width()) / 2, r.bottom() - thumbnail.height(),
            thumbnail);
    painter->restore();
}

QSize PicturesItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // With a 16 pixel font the row is 16 + 8 + 150 = 174 high; the extra half line leaves room for
    // descenders between the caption's baseline and the thumbnail.
    const int line = QFontMetrics(option.font).height();
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), line + line / 2 + kThumbnailHeight);
}

} // namespace Zelk::Components
