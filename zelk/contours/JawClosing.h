#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Zelk::Geometry {
struct WorkingFace;
struct WorkingVertexD;
} // namespace Zelk::Geometry

namespace Zelk::Contours {

class ToothContour;

// The gum left once a jaw's crowns are cut out, closed where they stood. The teeth come with their
// contours, ascending; step, when given, is called as the work goes on (once a tooth and phase).
using JawClosingTeeth = std::vector<std::pair<int, ToothContour*>>;
using ClosingStep = std::function<void()>;

// The crowns' faces leave the list; along each contact a strip of the gum between the neighbours
// is cut away, small pieces are dropped, and each tooth finds the pair of gum vertices its contact
// gap is bridged between.
void CutContactStrips(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawClosingTeeth& teeth, const ClosingStep& step = {});

// Each contact gap bridged and its shorter side filled, along the arch from its one end to the other
// (upper 18 to 11 then 21 to 28, lower 38 to 31 then 41 to 48). The index of the first fill face
// comes back.
unsigned CloseContactGaps(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices,
    const JawClosingTeeth& teeth, bool upper, const ClosingStep& step = {});

// Every hole left filled, the fill from firstFill on cleaned of short edges and smoothed, removed
// faces dropped.
void FillJawHoles(std::vector<Geometry::WorkingFace>& faces, std::vector<Geometry::WorkingVertexD>& vertices, unsigned firstFill);

} // namespace Zelk::Contours
