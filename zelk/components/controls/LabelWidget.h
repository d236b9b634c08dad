#pragma once

#include <QRect>
#include <QWidget>

namespace Zelk::Components {

// One painted line of text that acts as a link: while clickable, the pointer over the text turns
// it into the highlighted colour and a press on it emits Clicked.
class LabelWidget : public QWidget {
    Q_OBJECT
public:
    LabelWidget();

    void SetText(const QString& text);
    const QString& GetText() const { return m_text; }
    void SetClickable(bool clickable) { m_clickable = clickable; }
    void SetRightAligned(bool rightAligned) { m_rightAligned = rightAligned; }
    bool IsHovered() const { return m_hovered; }
    // As the last paint measured it.
    const QRect& GetTextRect() const { return m_textRect; }

signals:
    void Clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_clickable = true;
    bool m_hovered = false;
    bool m_rightAligned = false;
    QString m_text;
    QRect m_textRect;
};

} // namespace Zelk::Components
