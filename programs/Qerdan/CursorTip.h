#pragma once

#include <QFrame>

class QLabel;
class QPoint;
class QString;

namespace Qerdan {

// The green box of a page's instructions or of a measure, over the picture's viewport. It follows
// the pointer and lets its events through to the picture.
class CursorTip : public QFrame {
public:
    explicit CursorTip(QWidget* viewport);

    QLabel* Label() const { return m_label; }
    // Shows the text at the viewport's top left corner, in front of the picture.
    void Start(const QString& text);
    // New text where the box stands, the box fitted to it.
    void SetText(const QString& text);
    // While shown, the box stands 16 pixels right of and below the pointer, in viewport pixels.
    void Follow(const QPoint& pointer);

private:
    QLabel* m_label = nullptr;
};

} // namespace Qerdan
