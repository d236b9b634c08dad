#pragma once

namespace Zelk::Geometry {

class Geometry;

// How far the teeth travel between the initial position and the scene's current set-up step:
// displacements (mm) of their measurement points, or of their box's corners where their bracket is
// not measured, and the cosines of their turns. The scene's step record is the same after every
// call as before it. GUI thread.

// Over all teeth: the selected tooth's, the lower and the upper teeth's smallest and largest
// displacement and smallest cosine. Fills the scene's tooth movement map (largest displacement and
// largest turn in degrees per tooth). Minimums without any tooth read 0, cosines 1.
void GetTeethMovementRange(Geometry& scene, float* selMin, float* selMax, float* lowerMin, float* upperMin,
    float* lowerMax, float* upperMax, float* selMinCos, float* lowerMinCos, float* upperMinCos);
// The same over one jaw (1 upper, 2 lower, otherwise all); the movement map is left alone.
void GetJawMovementRange(
    Geometry& scene, float* selMin, float* selMax, float* min, float* max, float* selMinCos, float* minCos, int jaw);
// One tooth between the initial position and translation step t, rotation step r.
void GetToothMovementBetweenSteps(
    Geometry& scene, const int* type, const int* t, const int* r, float* maxDisplacement, float* minCos);
void GetToothMovementAtCurrentStep(Geometry& scene, const int* type, float* maxDisplacement, float* minCos);

} // namespace Zelk::Geometry
