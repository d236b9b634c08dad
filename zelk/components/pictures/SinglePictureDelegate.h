#pragma once

#include <QPixmap>
#include <QWidget>

namespace Zelk::Images {
class InternalImage;
}

namespace Zelk::Components {

class PictureListView;

// One item of a PictureListView: the picture at its index in the list's picture list, scaled into
// the item under its name, highlighted while selected. A press selects it, a double click selects it
// and tells the list's listeners.
class SinglePictureDelegate : public QWidget {
public:
    SinglePictureDelegate(int pictureIndex, PictureListView* list, int position);

    int GetPictureIndex() const { return m_pictureIndex; }
    int GetPosition() const { return m_position; }
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    // The picture this item shows now; null when its index is past the list's pictures.
    Images::InternalImage* GetPicture() const;
    // The line over the picture: "Model", the model's letter and the picture's caption, or the
    // picture file's name; empty when the item shows its background only.
    QString GetCaption() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int m_pictureIndex;
    PictureListView* m_list;
    int m_position;
    bool m_selected = false;
    // Decoding is slow: the scaled copy is kept while picture and room stay the same.
    mutable const void* m_shownPicture = nullptr;
    mutable QPixmap m_shown;
    mutable QSize m_shownRoom;
};

} // namespace Zelk::Components
