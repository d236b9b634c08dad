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
namespace Zelk::Studies {
class Study;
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
    // The one caption of a study picture wherever it is listed: its name, " (CA)" when calibrated,
    // " (*)" when it is the X-ray picture of the model that holds it (an X-ray index is a position in
    // the study's list of all models' pictures), then its date as " [yyyy-MM-dd]" or " [no date]".
    static QString GetCaption(const Studies::Study* study, const Images::InternalImage& picture);
    // The caption after "Model", a blank, the model's letter and " - ": the picture list's items.
    static QString GetModelCaption(const Studies::Study* study, const Images::InternalImage& picture);
    // The caption of the picture at a row (a position in the study's list of all models' pictures);
    // empty without a picture.
    static QString GetCaption(const Geometry::Geometry* scene, int row);

private:
    const Images::InternalImage* GetPicture(int row) const;

    Geometry::Geometry* m_scene = nullptr;
    // Decoding is slow: each picture is decoded once per scene.
    mutable QHash<const Images::InternalImage*, QPixmap> m_thumbnails;
};

} // namespace Zelk::Components
