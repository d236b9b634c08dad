#pragma once

namespace Zelk::History {

// Receiver of the undo core's refresh categories 0 to 6, one operation per category, in category
// order. The study observer interface extends it; the main window registers itself with the
// HistoryNotifier.
class HistoryObserver {
public:
    virtual void ComponentsChanged() = 0; // 0: actions, tabs, panels
    virtual void ViewsChanged() = 0; // 1
    virtual void ViewsHook2() = 0; // 2
    virtual void VolumeChanged() = 0; // 3
    virtual void GeometryChanged() = 0; // 4
    virtual void RepaintViews() = 0; // 5: repaint every view
    virtual void ViewsHook6() = 0; // 6

protected:
    ~HistoryObserver() = default;
};

} // namespace Zelk::History
