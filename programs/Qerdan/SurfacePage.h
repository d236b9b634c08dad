#pragma once

#include <QObject>

class QMouseEvent;

namespace Qerdan {

class WorkFrame;

// Base of the frame's pages that edit the picture with the mouse: the frame's surface (whichever
// the frame shows now) hands the page its presses, moves and releases, and Delete or Backspace.
// The page is a child of the frame.
class SurfacePage : public QObject {
    Q_OBJECT
public:
    explicit SurfacePage(WorkFrame& frame);

protected:
    // The surface follows the pointer without a button held, takes the focus on a click and hands
    // this page its input.
    void ListenToSurface();
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void Press(QMouseEvent& event) = 0;
    virtual void Move(QMouseEvent& event) = 0;
    virtual void Release() {}
    // Delete or Backspace on the surface; true when the page used the key.
    virtual bool DeletePressed() = 0;

    WorkFrame& m_frame;
};

} // namespace Qerdan
