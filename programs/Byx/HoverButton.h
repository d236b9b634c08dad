#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace Byx {

// A caption-only push button drawn as a rounded face with a lower band and a shadow; it turns
// orange while the mouse is over it. A left button released on it raises Click; other buttons and a
// disabled button raise nothing, and a disabled one greys its caption.
class HoverButton : public QWidget {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    bool IsLit() const { return m_lit; }
    // The colours the faces are drawn in now: border, face, band and shadow fill.
    QColor BorderColor() const;
    QColor FaceColor() const;
    QColor BandColor() const;
    QLabel* CaptionLabel() const { return m_caption; }

signals:
    void Click();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();
    void SetLit(bool lit);

    QLabel* m_caption = nullptr;
    bool m_lit = false;
};

} // namespace Byx
