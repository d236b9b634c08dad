#pragma once

#include "zelk/cephalometry/HistoryCommandOnAnalysis.h"
#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Point.h"


namespace Zelk::Cephalometry {

class Cephalometry;

// Undo of one contour of a tracing, found by its place in the analysis's contour list:
// - kind 0: a point held by the command goes back into the contour at its index (then kind 1);
// - kind 1: the point at the index leaves the contour into the command (then kind 0);
// - kind 2: the point at the index is exchanged with the kept one;
// - kind 3: the contour's placement (matrix, pivot, ring) is exchanged with the kept one.
// Indices are checked at every swap, and an analysis gone with its picture leaves it idle.
class HistoryCommandCephalometryContour : public HistoryCommandOnAnalysis {
public:
    enum Kind { PointOut = 0, PointIn = 1, PointMoved = 2, Placement = 3 };

    // Keeps the point at index when there is one there, and the contour's placement.
    HistoryCommandCephalometryContour(
        History::HistorySet* set, int kind, Cephalometry* analysis, int contour, int index);

    void SwapState() override;

    int GetKind() const { return m_kind; }

private:
    int m_kind;
    int m_contour;
    int m_index;
    Math::GeometryObjectPoint m_point;
    Math::Matrix m_matrix;
    Math::Point m_pivot;
    float m_ringRadius = 7.0f;
};

} // namespace Zelk::Cephalometry
