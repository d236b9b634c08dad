#pragma once

#include <QWidget>

namespace Older {

// A widget that follows the pointer over it, the base of the programs' hand-drawn buttons. The hover
// starts when the pointer moves inside an enabled widget, which then holds the mouse so that it sees
// the pointer go; it ends when the pointer moves out or leaves. HoverChanged tells the subclass.
class HoverWidget : public QWidget {
    Q_OBJECT
public:
    explicit HoverWidget(QWidget* parent = nullptr);

    bool IsHovering() const { return m_hovering; }

protected:
    virtual void HoverChanged(bool hovering) = 0;
    // Ends the hover and lets the mouse go without telling HoverChanged: a release or a disabling
    // decides itself what the widget shows then.
    void ForgetHover();
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void EndHover();

    bool m_hovering = false;
};

} // namespace Older
