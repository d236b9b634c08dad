#pragma once

namespace Zelk::Geometry {

class Geometry;

// Whether the occlusion colours follow every move of a tooth. A change is one undo step; switched
// on, the colours are brought up to date at once. The same value changes nothing. GUI thread.
void SwitchAutomaticOcclusionUpdate(Geometry& scene, bool on);

} // namespace Zelk::Geometry
