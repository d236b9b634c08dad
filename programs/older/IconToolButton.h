#pragma once

#include "programs/older/HoverWidget.h"

#include <QColor>
#include <QPixmap>

class QLabel;
class QPainter;

namespace Older {

// The older programs' tool-bar button: an icon with a bold caption beside it, lit while the mouse is
// over it and kept lit while Selected. A left press and release raises ClickSignal with the button's
// index in its tool bar; a release after the pointer left the button since the press, other buttons
// and a disabled control raise nothing. The framed face (the calculation program's) paints a cut-corner frame, cool when
// plain and warm when lit, in place of the highlight shape.
class IconToolButton : public HoverWidget {
    Q_OBJECT
public:
    enum class HighlightStyle { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    explicit IconToolButton(int index = 0, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    // A caption is also the button's tool tip.
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetPicture(const QPixmap& picture);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    // The highlight is shown.
    bool IsLit() const { return m_lit; }
    void SetHighlightColors(const QColor& fill, const QColor& border);
    void SetHighlightStyle(HighlightStyle style);
    void SetFramedFace(bool framed);
    bool IsFramedFace() const { return m_framed; }
    // The icon's side in pixels (32 unless set) and the caption's weight (bold unless set).
    void SetIconSide(int side);
    int IconSide() const;
    void SetCaptionBold(bool bold);
    // The width that shows the icon and the caption's widest word at the caption's full size.
    int WidthForCaption() const;
    // The command word the host looks up on a click.
    void SetKey(const QString& key) { m_key = key; }
    const QString& Key() const { return m_key; }

signals:
    void ClickSignal(int index);

protected:
    void HoverChanged(bool hovering) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    // The picture, faded while the button is disabled.
    void ShowPicture();
    void FitCaption(int captionWidth);
    void SetLit(bool lit);
    void PaintFramedFace(QPainter& painter) const;

    int m_index = 0;
    QPixmap m_picture;
    QLabel* m_icon = nullptr;
    QLabel* m_caption = nullptr;
    bool m_selected = false;
    bool m_lit = false;
    QColor m_fill = QColor(0xC0, 0xFF, 0xFF);
    QColor m_border = QColor(0xFF, 0xC0, 0x80);
    HighlightStyle m_style = HighlightStyle::RoundedRectangle;
    bool m_framed = false;
    bool m_pressedInside = false; // a left press the pointer has not left since
    QString m_key;
};

} // namespace Older
