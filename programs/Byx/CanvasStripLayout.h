#pragma once

#include <QLayout>
#include <QList>

class QLayoutItem;

namespace Byx {

// The items of a canvas tool strip left to right, each centred in its line's height; what does not
// fit the strip's width goes on to a further line, so that no caption or text is squeezed. A gap
// that would start a line is left out.
class CanvasStripLayout : public QLayout {
public:
    explicit CanvasStripLayout(QWidget* parent);
    ~CanvasStripLayout() override;

    // A fixed gap of width pixels before the next item.
    void addSpacing(int width);

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in rect (when place is set) and gives the height they take.
    int Arrange(const QRect& rect, bool place) const;

    QList<QLayoutItem*> m_items;
};

} // namespace Byx
