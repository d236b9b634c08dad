#pragma once

#include "zelk/math/Point.h"
#include "zelk/math/Vector.h"

#include <map>

namespace Zelk::Geometry {

class Geometry;

// Where two neighbouring bracketed teeth of a jaw meet, and the frame they share there, for the
// gingiva between them. Keyed by the object type of the pair's first tooth in arch order.
struct NeighbourContact {
    Math::Point contact;
    float weight = 1.0f;
};
struct NeighbourFrame {
    Math::Vector axis; // the mean long axis of the two teeth
    Math::Vector across; // the mean direction across them, reference point 0 to 1
};
using NeighbourContacts = std::map<unsigned, NeighbourContact>;
using NeighbourFrames = std::map<unsigned, NeighbourFrame>;

// One pair by FDI numbers (11 to 48): nothing unless both teeth are in the scene, neither is a
// phantom and both have a bracket record. The contact lies midway between reference point 0 of
// the first tooth and reference point 1 of the second, each placed by its tooth's model matrix.
void AddNeighbourContact(
    const Geometry& scene, int fdiFirst, int fdiSecond, NeighbourContacts& contacts, NeighbourFrames& frames);
// Every neighbour pair of one jaw, from the right third molar round to the left one.
void CollectNeighbourContacts(const Geometry& scene, bool lower, NeighbourContacts& contacts, NeighbourFrames& frames);
// The frames as a gingiva keeps them beside its movements: the axis under the first tooth's type,
// the across direction under that type + 1 (tooth types leave their low byte free).
std::map<unsigned, Math::Vector> FlattenNeighbourFrames(const NeighbourFrames& frames);

} // namespace Zelk::Geometry
