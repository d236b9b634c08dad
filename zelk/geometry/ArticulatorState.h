#pragma once

#include "zelk/geometry/GeometryParameterRule.h"
#include "zelk/math/Point.h"

namespace Zelk::Geometry {

// The virtual articulator as the study keeps it: its frame (the condyles and the incisal point),
// the jaw's pose and the examined sample of the recorded jaw motion. One field of the scene's
// parameter block, so that undo restores it with the rest and the study file stores it; only the
// scene's articulator operations (SceneArticulator.h) write it, each by one of the rules below.
struct ArticulatorState {
    Math::Point rightCondylePoint { 45.0f, 25.0f, 36.0f };
    Math::Point leftCondylePoint { -45.0f, 25.0f, 36.0f };
    Math::Point incisalPoint { 0.0f, -15.0f, 0.0f };
    bool handlesHidden = false;
    float openingAngle = 0.0f;
    float leftCondyleRotationAngle = 0.0f;
    float rightCondyleRotationAngle = 0.0f;
    float leftCondyleEminenceAngle = 40.0f;
    float rightCondyleEminenceAngle = 40.0f;
    float condylesProtrusion = 0.0f;
    int rotateAround = 1; // 1 left condyle, 2 right
    int jawMotionSample = 0;
    int jawMotionIndex = 0;

    // A condyle point picked or placed: an edit of the plan, compared first.
    static constexpr unsigned kFrameRule = kEdit;
    // An angle, the protrusion or the examined sample: never compared (the same value again is a
    // step of its own, or joins its gesture's); the study is marked modified and the jaw and the
    // tabs follow, also for an unrecorded pose.
    static constexpr unsigned kPoseRule = kUndo | kNotifyModified | kNotifyGeometry | kNotifyComponents;
    // The condyle the jaw turns about: compared first; the tabs and the views hear of it only from
    // a step of its own (a caller's set notifies with its whole change).
    static constexpr unsigned kPivotRule = kWorkingState;
    // Whether the handles are drawn: only the views follow.
    static constexpr unsigned kHandlesRule = kNotifyRepaint;
};

} // namespace Zelk::Geometry
