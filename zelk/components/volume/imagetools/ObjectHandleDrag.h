#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Components {

class ObjectToolHandler;

// A drag of the manipulator handle from its press to the release: the tool that took the press and
// where each kind of drag last was. The slice view holds one; the tools keep no state of their own.
struct ObjectHandleDrag {
    // Which volume point a translating drag follows: the cursor's, or the cursor's along the
    // widget's centre row or centre column only (the handle's arms).
    enum class Follow { Cursor, CentreRow, CentreColumn };

    const ObjectToolHandler* tool = nullptr;
    int mode = 0; // the tool's answer to the press, the view's drag mode
    Follow follow = Follow::Cursor;
    Math::Point lastVolumePoint; // under the last step of a translating drag
    Math::Point scaleStartPoint; // widget point of the last step of a scale drag
    // A turn drag that grabbed the ring: where, and where the cursor is now, for the swept arc.
    bool ringGrabbed = false;
    Math::Point ringGrabPoint;
    Math::Point rotationCurrentPoint;
};

} // namespace Zelk::Components
