#pragma once

#include <QHash>
#include <QPixmap>
#include <QStyledItemDelegate>

namespace Zelk::Geometry {
class Geometry;
}
namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

// Paints the rows of a list of the study's pictures (row = position in the study's picture list):
// the background by selection, the picture's caption at the top and its thumbnail, 150 pixels high,
// standing on the row's bottom edge. Offers no editor.
class PicturesItemDelegate : public QStyledItemDelegate {
public:
    static constexpr int kThumbnailHeight = 150;

    explicit PicturesItemDelegate(QObject* parent);

    // The model whose study's pictures the rows are; null paints text only.
    void SetGeometry(Geometry::Geometry* scene);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }

    // The thumbnail of a row; null when the row has no picture or it does not decode.
    QPixmap GetThumbnail(int row) const;
    // The row's caption: the picture's name, " (CA)" when calibrated, " (*)" when it is the scene's
    // X-ray picture, then its date as " [yyyy-MM-dd]" or " [no date]"; empty without a picture.
    static QString GetCaption(const Geometry::Geometry* scene, int row);

private:
    const Images::InternalImage* GetPicture(int row) const;

    Geometry::Geometry* m_scene = nullptr;
    // Decoding is slow: each picture is decoded once per scene.
    mutable QHash<const Images::InternalImage*, QPixmap> m_thumbnails;
};

} // namespace Zelk::Components
