#pragma once

#include "programs/older/HoverWidget.h"

#include <QColor>

class QLabel;

namespace Byx {

// A caption-only push button drawn as a rounded face with a lower band and a shadow; it turns
// orange while the mouse is over it. A left button released on it raises Click; other buttons and a
// disabled button raise nothing, and a disabled one greys its caption.
class HoverButton : public Older::HoverWidget {
    Q_OBJECT
public:
    explicit HoverButton(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    QString Caption() const;
    bool IsLit() const { return IsHovering(); }
    // The colours the faces are drawn in now: border, face, band and shadow fill.
    QColor BorderColor() const;
    QColor FaceColor() const;
    QColor BandColor() const;
    QLabel* CaptionLabel() const { return m_caption; }

signals:
    void Click();

protected:
    void HoverChanged(bool hovering) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Layout();

    QLabel* m_caption = nullptr;
};

} // namespace Byx
