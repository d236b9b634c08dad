#pragma once

namespace Zelk::Geometry {

// What the best-occlusion search moves and how: the axes, the number of positions on each and
// their spacing (mm, degrees), and the target, a group id or an object's type code.
struct BestOcclusionParameters {
    bool useTranslation = false;
    bool translateX = false;
    bool translateY = false;
    bool translateZ = false;
    int translationSteps = 0;
    float translationStep = 0.0f;
    bool useRotation = false;
    bool rotateX = false;
    bool rotateY = false;
    bool rotateZ = false;
    int rotationSteps = 0;
    float rotationStep = 0.0f;
    int targetId = 0;
    bool targetIsGroup = false;
};

} // namespace Zelk::Geometry
