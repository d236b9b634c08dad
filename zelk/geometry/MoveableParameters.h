#pragma once

#include "zelk/math/Color.h"
#include "zelk/geometry/Item3DParameters.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <cstdint>
#include <map>

namespace Zelk::Geometry {

// The persistent placement state of a movable item. Undo commands copy it whole and the study file
// stores parts of it, so everything here is document state.
struct MoveableParameters : Item3DParameters {
    Math::Matrix transformation;
    // The gizmo axes as they were when the last ring rotation or scale step started.
    Math::Vector savedSagittalAxis;
    Math::Vector savedAxialAxis;
    Math::Vector savedCoronalAxis;
    // Scene coordinates; points[currentPoint] is the pivot. Points 0 to 2 follow every move and
    // rotation, points 3 and 4 are carried unchanged.
    Math::Point points[5];
    // Moves and turns the gizmo frame alone (pivot-only edits).
    Math::Matrix pivotMatrix;
    // Applied before transformation.
    Math::Matrix scaleMatrix;
    Math::Matrix auxiliaryMatrix;
    // Running totals of the axis drags, shown next to the gizmo; scaling clamps them to [-10, 10].
    float axisOffsetSagittal = 0.0f;
    float axisOffsetAxial = 0.0f;
    float axisOffsetCoronal = 0.0f;
    int currentPoint = 0;
    // Degree on the rotation ring where the last hit test found the mouse.
    int ringHalfStart = 0;
    bool visible = true;
    Color color { 1.0f, 1.0f, 1.0f, 1.0f };
    Color secondColor { 1.0f, 1.0f, 1.0f, 1.0f };
    bool lowerJaw = true;
    bool movementLocked = false;
    bool scalable = true;
    std::map<int, Math::Matrix> alignerMatrices;
    std::map<int, float> alignerValuesA;
    std::map<int, float> alignerValuesB;
    std::map<int, std::int32_t> alignerMapC;
    std::map<int, std::int32_t> alignerMapD;

    // One scale-drag step along the axis of the handle flags (1, 2 or 4) about centre (scene
    // coordinates). The step is dropped when a column of the new scale matrix would leave [0.2, 5];
    // the running total keeps its new value. direction is not used.
    void AddScale(
        const Math::Vector& delta, const Math::Point& centre, int flags, const Math::Vector& direction);
    // Scales along direction weighted by delta; flags are not used.
    void AddScale2(
        const Math::Vector& delta, const Math::Point& centre, int flags, const Math::Vector& direction);

    const Math::Point& GetPivot() const { return points[currentPoint]; }
};

} // namespace Zelk::Geometry
