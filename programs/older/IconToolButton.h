#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace Older {

// The older programs' tool-bar button: an icon with a bold caption beside it, lit while the mouse is
// over it and kept lit while Selected. A left release raises ClickSignal with the button's index in
// its tool bar; other buttons and a disabled control raise nothing.
class IconToolButton : public QWidget {
    Q_OBJECT
public:
    enum class HighlightStyle { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

    explicit IconToolButton(int index = 0, QWidget* parent = nullptr);

    int Index() const { return m_index; }
    void SetCaption(const QString& caption);
    QString Caption() const;
    void SetPicture(const QPixmap& picture);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }
    // The highlight is shown.
    bool IsLit() const { return m_lit; }
    void SetHighlightColors(const QColor& fill, const QColor& border);
    void SetHighlightStyle(HighlightStyle style);

signals:
    void ClickSignal(int index);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    void SetLit(bool lit);
    void Leave();

    int m_index = 0;
    QLabel* m_icon = nullptr;
    QLabel* m_caption = nullptr;
    bool m_selected = false;
    bool m_lit = false;
    bool m_hovering = false;
    QColor m_fill = QColor(0xC0, 0xFF, 0xFF);
    QColor m_border = QColor(0xFF, 0xC0, 0x80);
    HighlightStyle m_style = HighlightStyle::RoundedRectangle;
};

} // namespace Older
