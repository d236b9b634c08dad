#pragma once

#include "zelk/math/Point.h"

namespace Zelk::Mesh {

class Mesh;

// Steps of the base pipelines, run in this order when their bit is set.
enum BaseStep : int {
    BaseStepSmoothFaces = 1,  // flat 0 on every live triangle
    BaseStepFillNotch = 2,    // FindBorderNotch and FillBorderNotch
    BaseStepLevelWalls = 4,   // BaseExtrude (ends given) or BaseExtrudeAuto to the box's top + 0.5
    BaseStepTemplateBase = 8, // BuildTemplateBase at GetBaseOutlineSize
    BaseStepFillHoles = 16,   // flat fill of every border loop left
    BaseStepAll = 31,
};

// Optional ends of the level walls: points near the first and last border vertex of their run.
struct ExtrudeEnds {
    bool present = false;
    Math::Point from;
    Math::Point to;
};

// Turns an open jaw scan into a closed model with a base by the steps set in the mask.
void BuildJawBase(Mesh& mesh, bool upper, int steps, const ExtrudeEnds& ends);

// Both jaws step by step, sharing the level of the walls (the higher of the two) and the outline
// scale (the larger of the two), so the bases match.
void BuildJawBases(Mesh& upperMesh, Mesh& lowerMesh, int steps, const ExtrudeEnds& upperEnds, const ExtrudeEnds& lowerEnds);

} // namespace Zelk::Mesh
