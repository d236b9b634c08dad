#pragma once

namespace Zelk::Geometry {

class Geometry;

// While the arch curves are drawn, builds each jaw's curve from its measured teeth when it has none
// yet, then lays the bracketed teeth out on it and spaces them. Called when the measurements change
// or the curves come into view, never while painting. GUI thread.
void BuildArchCurves(Geometry& scene);

} // namespace Zelk::Geometry
