#pragma once

#include "zelk/arches/ArchToothTable.h"
#include "zelk/math/Point.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace Zelk::Math {
class Matrix;
class Vector;
} // namespace Zelk::Math

namespace Zelk::History {
class HistorySet;
}

namespace Zelk::Arches {

class ArchScene;

// The ideal arch of one jaw: a piecewise cubic curve through control points built from the centres
// of the measured teeth, along which the teeth are laid out for a set-up, with the jaw's extra spaces
// per tooth. Millimetres of the model; GUI thread.
class ArchCurve {
public:
    // Per tooth id its two points along the curve, first the one farther from the first control point.
    using ToothEnds = std::map<int, std::pair<Math::Point, Math::Point>>;
    // Receives (newer, older) sample; false ends the walk.
    using Visit = std::function<bool(const Math::Point&, const Math::Point&)>;

    // The scene creates the upper curve with starts 8 and 0, the lower with 16 and 24.
    ArchCurve(ArchScene* scene, std::int32_t firstSideStart, std::int32_t secondSideStart);

    ArchScene* GetScene() const { return m_scene; }

    // Builds the control points from the measured teeth when there are none yet (at least three
    // measured teeth on each side); with arrange the bracketed teeth are laid out and spaced after.
    // Called when the measurements or the tab ask, never from painting.
    void BuildCurve(bool arrange);
    // Every sample of the interpolated curve except the first control point itself.
    std::vector<Math::Point> GetCurveInterpolationPoints() const;
    // Calls visit(newer, older) for consecutive samples of the cubic spans through the control
    // points, from the first to the last (WalkCurve) or back (WalkCurveBackward).
    void WalkCurve(const Visit& visit) const;
    void WalkCurveBackward(const Visit& visit) const;
    // The measured widths laid along the curve from half its length outward, with the table's gaps
    // and spaces; a tooth that runs past the curve's end gets no entry.
    ToothEnds GetBoltonPoints() const;
    // The point at permille / 1000 of the sampled length; the origin without samples or at 1000.
    // An empty curve is built first (without layout).
    Math::Point GetPointAtPermille(int permille);
    // Permille of the arc length where the vertical plane through the z axis and the point crosses
    // the curve nearest to the point; 0 without a crossing, -1 without samples.
    int GetPermilleOfPoint(const Math::Point& point);

    // Kind 1 the tooth's mesial space, kind 2 its distal space; a tooth type code (FDI << 8, plus
    // 65536 for the lower jaw). With a set the curve is recorded into it first, whatever the kind.
    void SetToothValue(int toothType, int kind, float value, History::HistorySet* history);
    float GetToothValue(int toothType, int kind) const;
    void SetToothGap(int toothId, float value, History::HistorySet* history);
    float GetMesialSpace(int toothId) const { return ToothTable.GetMesialSpace(toothId); }
    float GetDistalSpace(int toothId) const { return ToothTable.GetDistalSpace(toothId); }
    float GetGapBefore(int toothId) const { return ToothTable.GetGapBefore(toothId); }

    // Index of the first control point whose projection (z dropped) lies closer than 0.01 to (x, y);
    // -1 when none.
    int HitTestPoint(float x, float y, const Math::Matrix& matrix) const;
    // Type code of the bracketed tooth whose mark lies within 0.02 of (x, y) on the screen, the first
    // side before the second; -1 when none.
    int FindToothMarkAt(float x, float y, const Math::Matrix& matrix) const;
    // A drag's first move of a control point, an undo step of its own; the later moves, Unrecorded,
    // are undone with it. While Shift is held the mirrored point moves too. The teeth are laid out
    // again.
    void MovePoint(int index, const Math::Vector& delta);
    void MovePointUnrecorded(int index, const Math::Vector& delta);
    // Moves control point index by delta; with mirror the point at count - 1 - index moves by
    // (-delta.x, delta.y, delta.z) as well. An index outside the points is ignored.
    void MoveControlPoint(int index, const Math::Vector& delta, bool mirror);
    // Every control point onto the plane through the first, the middle and the last one; then the
    // teeth are laid out again.
    void ProjectOntoPlane();
    void SetPoints(const std::vector<Math::Point>& points);

    // Control points and curve at the given alpha, with the caller's matrix loaded; GUI thread with
    // the view's context current. Only reads the curve.
    void OGLRender(float alpha) const;
    // Faint through the models, full where in front, with the marks of the bracketed teeth. Only
    // reads the curve: an empty one draws nothing (the scene builds it when the measurements or the
    // tab ask).
    void Render() const;

    // The scene places the bracketed teeth on both jaws' curves in its "Temporary layout" stage.
    void ApplyTemporaryLayout();
    // Widens each tooth's space on the curve in 0.05 mm steps until it no longer collides with its
    // neighbour toward the midline, up to about 3 mm; one undo step for the whole jaw.
    void SpaceTeethAlongCurve(bool upper);

    // The first measured tooth from id on, or after it (Next); the id moves to it. Measured means the
    // scene gives its width.
    bool GetFirstMeasuredTooth(int& toothId, float& width) const;
    bool GetNextMeasuredTooth(int& toothId, float& width) const;
    // Advances 0..6, 8..14, 16..22, 24..30 by one; false for the quadrant's last id and every other.
    static bool NextToothId(int& toothId);
    // The tooth id 0..31 of a tooth type code, -1 for any other code.
    static int GetToothIdOfType(int toothType);

    bool Upper;
    std::vector<Math::Point> Points; // from the hind end of the second side over the midline
    ArchToothTable ToothTable;
    std::int32_t FirstSideStart;
    std::int32_t SecondSideStart;

private:
    // The mean of the tooth's available measurement points; false when it has none.
    bool GetToothCentre(int toothId, Math::Point& centre) const;
    ArchScene* m_scene;
};

} // namespace Zelk::Arches
