#pragma once

#include "zelk/math/Matrix.h"

namespace Zelk::Cephalometry {

// The scene that shows the traced picture: it hears of the tracing's changes.
class CephalometryScene {
public:
    virtual void NotifyComponentsChanged() = 0;
    virtual void NotifyRepaint() = 0;
    virtual void NotifyModified() = 0;
    // true: the current point changed, the tab shows its help picture.
    virtual void NotifyCephalometryChanged(bool currentPoint) = 0;
    // World matrix of the scene object of that type; a tooth point follows it. Identity when the
    // scene has no such object.
    virtual Math::Matrix GetObjectMatrix(int objectType) const
    {
        static_cast<void>(objectType);
        return Math::Matrix();
    }

protected:
    ~CephalometryScene() = default;
};

} // namespace Zelk::Cephalometry
