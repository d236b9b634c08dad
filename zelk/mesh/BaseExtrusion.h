#pragma once

#include "zelk/math/GenericPoint.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// Model bases of jaw scans. upper is true for the upper jaw; x runs across the model with 0 at its
// middle, y is the height axis along which the level walls grow, and the base lies beyond the
// model along z (towards greater z for the upper jaw, smaller z for the lower).
namespace Zelk::Mesh {

class Mesh;

// A run of the border as FindBorderNotch finds it.
struct OptionalLoop {
    std::vector<int> vertices;
    std::int32_t start = -1; // the run's lowest vertex
    std::uint8_t present = 0;
};

struct ToothPoint {
    Math::Point point;
    float radius = 0.0f;
};

// Keyed by two-digit tooth number.
using ToothMap = std::unordered_map<int, ToothPoint>;

// Grows walls from the border run between the border vertices nearest to from and to (the whole
// loop when both are nearest to one vertex) up to y = level in five smoothed rings, then grows the
// rest of the border three rings towards an inclined surface beyond the model along z. A mesh
// without a border, or an empty run, is left unchanged ("Extrude list empty" on the debug output).
void BaseExtrude(Mesh& mesh, bool upper, float level, const Math::GenericPoint<3, float>& from, const Math::GenericPoint<3, float>& to);

// BaseExtrude with the run's ends chosen on the border: the highest vertices of either side,
// ordered so the run does not pass the border's lowest vertex, then moved outwards while |x| does
// not drop (for at most one turn of the border).
void BaseExtrudeAuto(Mesh& mesh, bool upper, float level);

// Fills out with the run of the border that dips more than 5 below the lower of its two side tops;
// present 0 and an empty run when there is none or the mesh has no border. upper is not read.
void FindBorderNotch(const Mesh& mesh, bool upper, OptionalLoop& out);

// The scale at which the base outline, placed with its rear ends at the border's top level,
// keeps every live vertex at least 1 inside each of its segments, plus 0.5. Searched in steps of
// 0.1 from the border's half-width at the top level over 0.86, giving up past 50. 0.5 for a mesh
// without a border.
float GetBaseOutlineSize(const Mesh& mesh, bool upper);

// Cuts the jaw along a closed path through the gums of the listed teeth and clips it by a plane
// near the path's ends. Stops without a change when no listed tooth is present or the cut finds no
// side to keep.
void CutBaseAlongTeeth(Mesh& mesh, bool upper, const ToothMap& teeth);

} // namespace Zelk::Mesh
