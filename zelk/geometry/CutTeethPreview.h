#pragma once

#include "zelk/mesh/SectionSegment.h"
#include "zelk/math/Point.h"

#include <vector>

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Geometry {

class Geometry;

// The cut-teeth preview: a vertical section through the teeth at the scene's cut position (per
// mille of the upper arch curve's length), kept per tooth. GUI thread.

// Turns the preview on or off; with it off the sections stay as they are.
void SetCutPreviewShown(Geometry& scene, bool shown);
// Recomputes the section of every tooth through the plane holding the scene's z axis and the arch
// curve's point at the cut position. Nothing while the preview is off.
void UpdateCutPreview(Geometry& scene);
// The section of the tooth of that type from the last preview; empty for none.
const std::vector<Mesh::SectionSegment>& GetCutPreviewSection(const Geometry& scene, int type);

// Section of one face with the plane n.q = 0, marks sU, sV, sW the sides of its corners (-1, 0, 1):
// at most one segment, with its case code. False when the face adds none.
bool CutFaceWithPlane(const Math::Point& u, const Math::Point& v, const Math::Point& w, int sU, int sV, int sW,
    const Math::Vector& normal, Mesh::SectionSegment& out);

} // namespace Zelk::Geometry
