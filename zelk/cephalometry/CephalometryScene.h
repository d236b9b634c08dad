#pragma once

namespace Zelk::Cephalometry {

// The scene that shows the traced picture: it hears of the tracing's changes.
class CephalometryScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;
    // true: the current point changed, the tab shows its help picture.
    virtual void NotifyCephalometryChanged(bool currentPoint) = 0;

protected:
    ~CephalometryScene() = default;
};

} // namespace Zelk::Cephalometry
