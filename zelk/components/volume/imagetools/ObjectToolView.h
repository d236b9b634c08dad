#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <QSize>

namespace Zelk::Components {

// What an object tool asks of the slice view it works in: where a pixel lies in the volume, and the
// changes of the scene's selected object or group, each recorded as an undo step; the Unrecorded
// ones (a drag's later moves, an arrow key after the first) are undone with the last one.
class ObjectToolView {
public:
    ObjectToolView() = default;
    ObjectToolView(const ObjectToolView&) = delete;
    ObjectToolView& operator=(const ObjectToolView&) = delete;
    virtual ~ObjectToolView();

    // A volume point (mm) of the pixel.
    virtual Math::Point GetVolumePointAt(int x, int y) const = 0;
    virtual QSize GetToolViewSize() const = 0;
    // Moves the selected object or group, or its pivot, by the scene step.
    virtual void TranslateSelected(const Math::Vector& sceneStep) = 0;
    virtual void TranslateSelectedUnrecorded(const Math::Vector& sceneStep) = 0;
    virtual void TranslateSelectedPivot(const Math::Vector& sceneStep) = 0;
    virtual void TranslateSelectedPivotUnrecorded(const Math::Vector& sceneStep) = 0;
    // Turns it about the view's normal through its pivot.
    virtual void RotateSelectedBy(float degrees) = 0;
    virtual void RotateSelectedByUnrecorded(float degrees) = 0;
    // Grows it by f along the screen's axes (shrinks for a negative f); false when nothing visible
    // is selected.
    virtual bool ScaleSelectedBy(float f) = 0;
    virtual bool ScaleSelectedByUnrecorded(float f) = 0;
};

} // namespace Zelk::Components
