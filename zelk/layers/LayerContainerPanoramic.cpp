// Panoramic pictures along the current jaw's curve and the undoable editing of its control points.
#include "zelk/layers/LayerContainer.h"

#include "zelk/history/HistoryManager.h"
#include "zelk/history/HistorySet.h"
#include "zelk/images/ImageBuffer.h"
#include "zelk/layers/SlicesPane.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/ValueForms.h"
#include "zelk/utils/SliceUtils.h"

#include <algorithm>
#include <cmath>

namespace Zelk::Layers {

namespace {

// The three methods that add points refuse to go beyond this number and then leave no undo step.
constexpr int kMaxControlPoints = 5;
constexpr float kDegreesToRadians = Math::kPiTo4PlacesF / 180.0f;

// A stored distance below the minimum would stall the walk along the curve.
float CutStep(float distance) { return distance >= 0.1f ? distance : 0.1f; }

Math::Point Midpoint(const Math::Point& a, const Math::Point& b) { return (a + b) * 0.5f; }

// Walks the projected curve as a polyline and hands every cut (from K to I) to the visitor; a
// visitor returning false ends the walk. arc and cut end as the walked length and the last cut's.
template <class Visit>
void WalkCuts(const std::vector<Math::Point>& samples, float step, double& arc, double& cut, Math::Point& k, Visit visit)
{
    // The samples must not be empty. With a step of 1 and a curve 2.5 long, the visitor gets cuts
    // at 1 and 2, and the walk ends with arc 2.5 and cut 2, leaving 0.5 for the caller to deal
    // with.
    arc = 0.0;
    cut = 0.0;
    k = samples.front();
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Math::Point& w = samples[i - 1];
        const Math::Point& v = samples[i];
        const Math::Vector along = Math::Between(w, v);
        const double d = along.Length();
        // Both lengths run on across segments, so one shorter than the step may give no cut but
        // still counts towards the next. The comparison is strict: a curve exactly 2 long with a
        // step of 1 is cut at 1 only. Coincident samples have d = 0 and never get here, so no zero
        // vector is normalised.
        while (arc + d > cut + step) {
            // The distance is measured from the segment's start: with arc 0.7, cut 0 and step 1
            // the point lies 0.3 into the segment.
            const Math::Point cutPoint = w + Math::Unit(along) * float(cut + step - arc);
            const Math::Point from = k;
            cut += step;
            k = cutPoint;
            if (!visit(from, cutPoint))
                return;
        }
        arc += d;
    }
}

} // namespace

void LayerContainer::GetProjectedCurve(std::vector<Math::Point>& out, const Math::Vector& normal) const
{
    out.clear();
    const PanoramicCurves::Curve& curve = viewState.panoramicCurves.GetCurrentCurve();
    // Control points are scene points: mirrored into the volume and laid onto the panoramic plane.
    auto project = [&normal](const Math::Point& p) {
        Math::Point volumePoint = p;
        Utils::MirrorPoint(volumePoint);
        // The normal must have unit length, or the point misses the plane. With normal (0, 0, 1) a
        // mirrored point (3, 4, 5) becomes (3, 4, 0), so the curve lies in the plane through the
        // origin and its height is lost.
        return volumePoint - normal * Math::Vector(volumePoint).Dot(normal);
    };
    PanoramicCurves::WalkControlPoints(
        curve.controlPoints, [&out](int&, Math::Point* pair) { out.push_back(pair[0]); }, project);
}

// Gives the signed distance of the section's centre from the origin along the plane normal.
// RenderPanoramicSlices uses it to restore the height that GetProjectedCurve removes.
float LayerContainer::GetSectionHeight(bool usePanoramicSection) const
{
    Math::Vector u, v;
    GetPanoramicAxes(u, v, usePanoramicSection);
    const Math::Vector n = Math::Unit(u.Cross(v));
    return Math::Vector(GetChosenSection(usePanoramicSection).center).Dot(n);
}

float LayerContainer::GetPanoramicViewScale(unsigned width, unsigned height) const
{
    // RenderPanoramicImage rejects a scale that is not positive, so passing this -1 on draws
    // nothing.
    if (viewState.panoramicCurves.GetCurrentCurve().controlPoints.size() < 2)
        return -1.0f;
    Math::Vector u, v;
    GetPanoramicAxes(u, v, true);
    return GetSectionScale(width, height, u, Math::Unit(u.Cross(v)), false);
}

float LayerContainer::GetSliceScale(unsigned width, unsigned height) const
{
    const float size = viewState.slicesPaneSize;
    if (std::fabs(size) < 1e-4f)
        return 1.0f;
    // An empty grid or a pane narrower than a pixel counts as one pixel.
    const unsigned paneWidth = std::max(1u, width / unsigned(std::max(1, viewState.slicesColumns)));
    const unsigned paneHeight = std::max(1u, height / unsigned(std::max(1, viewState.slicesRows)));
    // The coarser scale wins, so the full size fits both ways. Size 30 in a 600x300 window with 3
    // columns and 2 rows gives panes of 200x150, scales 0.15 and 0.2, and the result 0.2.
    return std::max(size / float(paneWidth), size / float(paneHeight));
}

// Works in two passes: the walk first lays out the strips, then each is rendered and pasted. The
// second pass needs the directions of both neighbours, which are known only once the list is
// complete. The list also goes back to the caller.
void LayerContainer::RenderPanoramicImage(
    Images::ImageBuffer* out, float scale, const float offset[2], std::vector<SlicesPane>& strips)
{
    strips.clear();
    // Written as a negation so that a NaN scale is refused along with zero and negative ones; the
    // scale is a divisor below.
    if (!out || viewState.panoramicCurves.GetCurrentCurve().controlPoints.size() < 2 || !(scale > 0.0f))
        return;
    Math::Vector u, v;
    GetPanoramicAxes(u, v, true);
    const Math::Vector n = Math::Unit(u.Cross(v));
    std::vector<Math::Point> samples;
    GetProjectedCurve(samples, n);
    if (samples.empty())
        return;
    const float step = CutStep(viewState.slicesDistance);
    const float length = GetPanoramicCurveLength();
    const int narrow = int(step / scale);
    const int height = out->GetHeight();
    // Centres the curve in the picture before the offset is added: width 800, length 100 and scale
    // 0.4 give 400 - 125 = column 275.
    const int startColumn = int(float(out->GetWidth() / 2) + offset[0] - length * 0.5f / scale);
    const int rowOffset = int(offset[1]);
    // In float, as the stored values are: 1 mm at 0.4 mm a pixel is 2.5 pixels, not a hair less.
    const float perStrip = step / scale;
    // ideal is the exact width so far and placed the whole pixels handed out. A strip gets one
    // extra pixel when the shortfall reaches a full one, so rounding does not add up: at 2.5
    // pixels a strip the widths run 2, 3, 2, 3.
    float ideal = 0.0f;
    int placed = 0;
    // Starts as u so that a curve too short for a single cut still has a direction for its closing
    // strip.
    Math::Vector lastDirection = u;
    double arc = 0.0, cut = 0.0;
    Math::Point k;
    WalkCuts(samples, step, arc, cut, k, [&](const Math::Point& from, const Math::Point& to) {
        const Math::Vector s = Math::Unit(Math::Between(from, to));
        const int width = perStrip + ideal - float(placed) - float(narrow) >= 1.0f ? narrow + 1 : narrow;
        if (startColumn + placed + width != 0)
            strips.push_back({ s, n, Midpoint(from, to), Math::Point(0, 0, 0), startColumn + placed, rowOffset, width, height });
        placed += width;
        ideal += perStrip;
        lastDirection = s;
        return true;
    });
    // The walk leaves a remainder after the last cut. From 1 upwards it gets a closing strip in
    // the last direction; a shorter one is dropped.
    if (arc - cut >= 1.0)
        strips.push_back({ lastDirection, n, Midpoint(k, samples.back()), Math::Point(0, 0, 0), startColumn + placed,
            rowOffset, int((arc - cut) / scale), height });

    // Neighbouring strips share the slab direction at their common edge, so the slab bends smoothly.
    Images::ImageBuffer strip;
    const Math::Point stripOffset(0.0f, float(rowOffset), 0.0f);
    for (std::size_t i = 0; i < strips.size(); ++i) {
        const SlicesPane& pane = strips[i];
        // Width 0 is normal when a step is narrower than a pixel: step 0.1 at scale 0.4 fills a
        // column about every fourth strip. The empty ones stay in the list and still count as
        // neighbours for the slab direction.
        if (pane.width <= 0 || pane.height <= 0)
            continue;
        auto across = [&strips](std::size_t j) { return Math::Unit(strips[j].axisU.Cross(strips[j].axisV)); };
        const Math::Vector q = across(i);
        const Math::Vector left = (i == 0 ? q : Math::Unit(across(i - 1) + q)) * viewState.panoramicThickness;
        const Math::Vector right = (i + 1 == strips.size() ? q : Math::Unit(q + across(i + 1))) * viewState.panoramicThickness;
        // The buffer is reused while the size stays the same. If resizing fails, only this strip
        // is missing from the picture.
        if ((strip.GetWidth() != pane.width || strip.GetHeight() != pane.height) && !strip.Resize(pane.width, pane.height))
            continue;
        const Math::Vector axes[4] = { pane.axisU, pane.axisV, left, right };
        RenderSection(strip, axes, scale, scale, stripOffset, pane.centre, 0);
        // Pasted at row 0 because the vertical offset is already in stripOffset; adding pane.y
        // here would apply it twice.
        out->Paste(pane.x, 0, strip);
    }
}

// A null out asks only for the list: then no leading cuts are skipped, the grid does not limit the
// count, and every cut is listed with an empty pane rectangle.
void LayerContainer::RenderPanoramicSlices(Images::ImageBuffer* out, float scale, const Math::Point& offset,
    std::vector<SlicesPane>& strips, int sharpenLevel, bool usePanoramicSection)
{
    strips.clear();
    if (viewState.panoramicCurves.GetCurrentCurve().controlPoints.size() < 2)
        return;
    Math::Vector u, v;
    GetPanoramicAxes(u, v, usePanoramicSection);
    const Math::Vector n = Math::Unit(u.Cross(v));
    const Math::Vector lift = u.Cross(v) * GetSectionHeight(usePanoramicSection);
    std::vector<Math::Point> samples;
    GetProjectedCurve(samples, n);
    if (samples.empty())
        return;
    const int columns = std::max(1, viewState.slicesColumns), rows = std::max(1, viewState.slicesRows);
    const int paneWidth = out ? out->GetWidth() / columns : 0;
    const int paneHeight = out ? out->GetHeight() / rows : 0;
    // The scroll position is the number of leading cuts passed over. With position 4 and a grid of
    // 3 by 2, the picture shows the fifth to the tenth cut, row by row.
    int skip = out ? viewState.slicesPosition : 0;
    int i = 0, j = 0;
    const float theta = float(viewState.slicesRotation) * kDegreesToRadians;
    const Math::Point paneOffset = out ? offset : Math::Point(0, 0, 0);
    Images::ImageBuffer pane;
    if (out && paneWidth > 0 && paneHeight > 0 && !pane.Resize(paneWidth, paneHeight))
        return;
    double arc = 0.0, cut = 0.0;
    Math::Point k;
    WalkCuts(samples, CutStep(viewState.slicesDistance), arc, cut, k, [&](const Math::Point& from, const Math::Point& to) {
        // Turns the slice about n. For a curve running along x with n along z, a is -y and e is
        // -x: at 0 degrees g is -y, straight across the curve, and at 90 degrees it is x, along
        // it. t stays perpendicular to g, so the slab thickness turns with the slice.
        const Math::Vector a = Math::Unit(Math::Unit(Math::Between(from, to)).Cross(n));
        const Math::Vector e = a.Cross(n);
        const Math::Vector g = a * std::cos(theta) - e * std::sin(theta);
        const Math::Vector t = Math::Unit(g.Cross(n)) * viewState.slicesThickness;
        const Math::Point centre = Midpoint(from, to) + lift;
        if (skip > 0) {
            --skip;
            return true;
        }
        strips.push_back({ g, n, centre, paneOffset, i * paneWidth, j * paneHeight, paneWidth, paneHeight });
        if (!out)
            return true;
        if (paneWidth > 0 && paneHeight > 0) {
            const Math::Vector axes[4] = { g, n, t, t };
            RenderSection(pane, axes, scale, scale, offset, centre, sharpenLevel);
            out->Paste(i * paneWidth, j * paneHeight, pane);
        }
        if (++i < columns)
            return true;
        // The last pane is filled, so returning false ends the walk instead of running through the
        // rest of the curve.
        if (j + 1 >= rows)
            return false;
        i = 0;
        ++j;
        return true;
    });
}

void LayerContainer::RecentreSlicesPosition()
{
    const float step = CutStep(viewState.slicesDistance);
    // Makes the middle cut the first one shown: length 100 with step 1 gives 49. A curve shorter
    // than a step gives -1 / 2, which integer division truncates to 0, so the position does not go
    // negative.
    viewState.slicesPosition = (int(GetPanoramicCurveLength() / step) - 1) / 2;
}

void LayerContainer::AddPanoramicPoint(const Math::Point& p, const Math::Vector& u, const Math::Vector& v)
{
    PanoramicCurves& curves = viewState.panoramicCurves;
    if (curves.GetCurrentCurve().controlPoints.size() >= std::size_t(kMaxControlPoints))
        return;
    // Recorded after the guard, so a refused point leaves no undo step, and before the first
    // change, so undo has the former curve to return to. The other edits of the curve keep the
    // same order.
    RecordCommand(History::kState, nullptr);
    curves.AddPoint(p);
    // The plane of the latest point replaces the curve's earlier one; OffsetPanoramicCurve takes
    // its sideways direction from these two vectors.
    curves.GetCurrentCurve().planeVectorA = u;
    curves.GetCurrentCurve().planeVectorB = v;
    RecentreSlicesPosition();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

void LayerContainer::AddPointAfterPanoramicPoint(unsigned index)
{
    PanoramicCurves& curves = viewState.panoramicCurves;
    std::vector<Math::Point>& points = curves.GetCurrentCurve().controlPoints;
    if (index >= points.size() || points.size() >= std::size_t(kMaxControlPoints))
        return;
    RecordCommand(History::kState, nullptr);
    // After the last point there is no neighbour to halve the distance to, so the new point starts
    // as a duplicate on top of it. It is passed as a temporary copy because a reference into the
    // list could dangle when the list grows.
    if (index + 1 == points.size())
        curves.AddPoint(Math::Point(points.back()));
    else
        points.insert(points.begin() + index + 1, Midpoint(points[index], points[index + 1]));
    RecentreSlicesPosition();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

void LayerContainer::AddPointBeforePanoramicPoint(unsigned index)
{
    std::vector<Math::Point>& points = viewState.panoramicCurves.GetCurrentCurve().controlPoints;
    if (index >= points.size() || points.size() >= std::size_t(kMaxControlPoints))
        return;
    RecordCommand(History::kState, nullptr);
    // Before the first point the new one is a duplicate of it. The value is copied out first,
    // since the insertion shifts the elements.
    const Math::Point inserted = index == 0 ? points.front() : Midpoint(points[index - 1], points[index]);
    points.insert(points.begin() + index, inserted);
    RecentreSlicesPosition();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

// With a set the removal is one part of a larger undo step, and the caller has to send the
// notifications once it is finished.
void LayerContainer::RemoveAllPanoramicPoints(History::HistorySet* set)
{
    RecordCommand(History::kState, set);
    viewState.slicesPosition = 0;
    PanoramicCurves::Curve& curve = viewState.panoramicCurves.GetCurrentCurve();
    curve.controlPoints.clear();
    curve.toothPositions.clear();
    if (!set) {
        NotifyComponentsChanged();
        NotifyVolumeViewsChanged();
    }
}

void LayerContainer::MovePanoramicPoint(unsigned index, const Math::Vector& delta)
{
    PanoramicCurves& curves = viewState.panoramicCurves;
    std::vector<Math::Point>& points = curves.GetCurrentCurve().controlPoints;
    if (index >= points.size())
        return;
    RecordCommand(History::kState, nullptr);
    points[index] += delta;
    // Tooth positions derive from the control points and must follow them. The slice position is
    // left alone, so dragging a point does not scroll the slices.
    curves.CalculateTeethPositions();
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
}

// Returns the id of the first command in the undo step, or 0 when the curve has fewer than two
// points and nothing moved.
std::uint32_t LayerContainer::OffsetPanoramicCurve(float distance)
{
    PanoramicCurves& curves = viewState.panoramicCurves;
    PanoramicCurves::Curve& curve = curves.GetCurrentCurve();
    std::vector<Math::Point>& points = curve.controlPoints;
    if (points.size() < 2)
        return 0;
    auto* set = new History::HistorySet();
    RecordCommand(History::kState, set);
    const Math::Vector m = curve.planeVectorB.Cross(curve.planeVectorA);
    // Directions are taken from this copy; reading points already moved would skew each following
    // one.
    const std::vector<Math::Point> before = points;
    for (std::size_t k = 0; k < before.size(); ++k) {
        // Both directions point towards the start of the curve, and the end points have only one.
        // The shift follows their bisector: with plane vectors x and y and a curve along x,
        // distance 2 moves points 2 along y. The distance applies to the points, so beside a
        // right-angled bend the segments shift only about 0.71 of it there.
        const Math::Vector back = k > 0 ? Math::Unit(Math::Between(before[k], before[k - 1])) : Math::Vector();
        const Math::Vector ahead = k + 1 < before.size() ? Math::Unit(Math::Between(before[k + 1], before[k])) : Math::Vector();
        points[k] += Math::Unit(m.Cross(Math::Unit(back + ahead))) * distance;
    }
    curves.CalculateTeethPositions();
    // Read before the set is handed over, since the history manager owns it afterwards.
    const std::uint32_t id = std::uint32_t(set->GetFirstCommandID());
    History::HistoryManager::Instance().AddHistorySet(set);
    NotifyComponentsChanged();
    NotifyVolumeViewsChanged();
    return id;
}

} // namespace Zelk::Layers
