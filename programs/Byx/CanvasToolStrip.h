#pragma once

#include <QWidget>

#include <initializer_list>
#include <vector>

namespace Older {
class IconToolButton;
}

namespace Byx {

class CanvasStripLayout;

// A tool button of a canvas strip: its index and the letters of its stand-in picture.
struct CanvasTool {
    int index;
    const char* command; // the word of its icon and text (programs/older/CommandIcons)
};

// The white strip above a drawing canvas ("picImageTbar"): its items go on to a further line where
// the strip is too narrow for them, and it says so when the height it needs changes.
class CanvasStrip : public QWidget {
    Q_OBJECT
public:
    // least: its height while its items take one line.
    CanvasStrip(int least, QWidget* parent);
    // The height its items take at width, never under the least.
    int HeightFor(int width) const;

signals:
    // A text or a button shown or hidden needs another height at the strip's width.
    void HeightWanted();

protected:
    bool event(QEvent* event) override;

private:
    int m_least;
};

// The strip, least pixels high on one line, with its tool buttons left to right, 28 pixels square;
// the caller connects them and adds what follows them to row.
CanvasStrip* MakeCanvasToolStrip(QWidget* parent, int least, std::initializer_list<CanvasTool> tools,
    CanvasStripLayout*& row, std::vector<Older::IconToolButton*>& buttons);
// The white area the canvas scrolls in ("picContenitore").
QWidget* MakeCanvasViewport(QWidget* parent);

} // namespace Byx
