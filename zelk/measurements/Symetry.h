#pragma once

#include "zelk/math/GeometryObjectPoint.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <vector>

namespace Zelk::Math {
class Matrix;
}

namespace Zelk::Measurements {

class MeasurementScene;

// The symmetry tool's settings, copied and exchanged whole by its undo command.
struct SymetryParameters {
    // false: the maxilla list is the active one.
    bool mandible = false;
    // The highlighted pair (free mode) or tooth position (teeth mode).
    int currentPair = 0;
    bool showAll = false;
    // Pairs picked by the user rather than teeth of the tooth-measurement table.
    bool freeMode = true;
};

// The picked points of a model's symmetry analysis: an axis of up to three points and, per jaw, the
// pairs of corresponding left and right points. Seen from above, the first two axis points give the
// symmetry plane S (vertical, through both), the third the transverse plane T (vertical, through it,
// square to S). Positions are in the frame of their object; the scene gives their world positions.
// The undoable edits are the scene's (SymetryEdits); this record only reads and paints.
struct Symetry {
    // Seven tooth positions per jaw in teeth mode: 11..17 against 21..27, 41..47 against 31..37.
    static constexpr int kToothPositions = 7;
    // Within this of a screen point (normalised device units) a point is under the cursor.
    static constexpr float kPickDistance = 0.01f;

    // The scene that shows the tool; not owned, may be null.
    MeasurementScene* scene = nullptr;
    SymetryParameters parameters;
    std::vector<Math::GeometryObjectPoint> axisPoints;
    std::vector<Math::GeometryObjectPoint> upperJawPoints;
    std::vector<Math::GeometryObjectPoint> lowerJawPoints;
    // Set with the marker points of the last pick; any undone change clears it.
    bool resultShown = false;

    // The pair list the tool works on: the mandible's when its flag is set.
    std::vector<Math::GeometryObjectPoint>& GetActivePoints()
    {
        return parameters.mandible ? lowerJawPoints : upperJawPoints;
    }
    const std::vector<Math::GeometryObjectPoint>& GetActivePoints() const
    {
        return parameters.mandible ? lowerJawPoints : upperJawPoints;
    }

    // Through the scene's matrix of the point's object; the stored position without a scene or
    // without such an object.
    Math::Point GetWorldPosition(const Math::GeometryObjectPoint& point) const;
    bool IsPointVisible(const Math::GeometryObjectPoint& point) const;
    // S from two axis points on, T with exactly three; false, plane untouched, otherwise.
    bool GetSymmetryPlane(Math::Plane& plane) const;
    bool GetTransversePlane(Math::Plane& plane) const;
    // Whether a picked point may join the active list: one that completes a pair must lie on the
    // other side of S than the pair's first point; one that starts a pair on the side of the list's
    // first point. Always true before two axis points exist.
    bool AcceptsPairPoint(const Math::GeometryObjectPoint& point) const;
    // The tooth of a teeth-mode position (0..6) on the first or second side: the midpoint of its
    // width points and their direction (point 0 minus point 1, unit). False for a tooth that is
    // missing, skipped or not measured.
    bool GetToothReference(int position, bool secondSide, Math::Point& midpoint, Math::Vector& direction) const;
    // Index of the point under the screen point (x, y): axis points first, then, in free mode, the
    // shown points of the active list counted after the axis points; -1 for none.
    int FindPointAt(float x, float y, const Math::Matrix& view) const;
    // Per point (free mode) or tooth position (teeth mode), seen from above: (distance to S, distance
    // to T, angle of the tooth to the axis in degrees, 0 for points); first-side entries in first,
    // the others in second. Both empty unless the axis has three points; teeth mode always gives
    // seven entries each, (0, 0, 0) for a tooth that does not take part.
    void CalculateDistances(std::vector<Math::Vector>& first, std::vector<Math::Vector>& second) const;

    // The axis, and the current pair's or every pair's perpendiculars to both planes. GUI thread,
    // context current.
    void Paint() const;
};

} // namespace Zelk::Measurements
