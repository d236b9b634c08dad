#pragma once

#include <QColor>
#include <QPixmap>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

// Shows a picture fitted to the widget, shades everything outside a crop rectangle and lets the user
// move the rectangle and drag its edges and corners, freely or keeping a width-to-height proportion.
// The part of the full picture under the rectangle is read with getCroppedImage.
class ImageCropper : public QWidget {
    Q_OBJECT
public:
    // The part of the rectangle under the pointer.
    enum Zone {
        ZoneNone = 0,
        ZoneInside,
        ZoneTop,
        ZoneBottom,
        ZoneLeft,
        ZoneRight,
        ZoneTopLeft,
        ZoneTopRight,
        ZoneBottomLeft,
        ZoneBottomRight,
    };

    explicit ImageCropper(QWidget* parent = nullptr);

    // The full-resolution part of the picture under the rectangle, clipped to the picture; a null
    // pixmap when the rectangle lies wholly off the picture.
    QPixmap getCroppedImage() const;

    // The rectangle in widget coordinates; null until the first paint.
    QRectF GetCroppingRect() const { return m_croppingRect; }
    // The zone of the rectangle at a widget position.
    Zone GetZoneAt(const QPointF& position) const { return ZoneAt(m_croppingRect, position); }

public slots:
    // The rectangle stays where it is.
    void setImage(const QPixmap& image);
    void setBackgroundColor(const QColor& color);
    void setCroppingRectBorderColor(const QColor& color);
    void setProportion(const QSizeF& proportion);
    void setProportionFixed(bool fixed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    static Zone ZoneAt(const QRectF& rect, const QPointF& position);
    QRectF ComputeCropRect(const QRectF& start, Zone zone, const QPointF& delta) const;
    QRectF ResizeKeepingProportion(const QRectF& start, Zone zone, const QPointF& delta) const;
    void UpdateCursorShape(const QPointF& position);
    // The fitted picture's size and its offset in the widget.
    QSize ScaledSize() const;
    QPoint ScaledOffset(const QSize& scaled) const;

    QPixmap m_image;
    QRectF m_croppingRect;
    QRectF m_startCroppingRect;
    Zone m_zone = ZoneNone;
    bool m_mousePressed = false;
    bool m_proportionFixed = false;
    QPointF m_startMousePos;
    QSizeF m_proportion { 1.0, 1.0 };
    // Width over height and height over width of the proportion.
    QSizeF m_deltas { 1.0, 1.0 };
    QColor m_backgroundColor = Qt::black;
    QColor m_croppingRectBorderColor = Qt::white;
};
