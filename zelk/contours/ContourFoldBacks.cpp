#include "zelk/contours/ContourFoldBacks.h"

#include "zelk/math/PointD.h"
#include "zelk/math/ValueForms.h"
#include "zelk/math/VectorD.h"

#include <algorithm>
#include <cstddef>

namespace Zelk::Contours {

namespace {

// cos 165 degrees: a line turning by more than this at a point runs back over itself (where it runs
// into a narrow groove and out, its two runs lie on the groove's two walls and turn by less).
constexpr double kFoldCosine = -0.966;

bool TurnsBack(const Math::Point& before, const Math::Point& at, const Math::Point& after)
{
    const Math::VectorD in = Math::Between(Math::PointD(before), Math::PointD(at));
    const Math::VectorD out = Math::Between(Math::PointD(at), Math::PointD(after));
    const double lengths = in.Length() * out.Length();
    return lengths > 0.0 && in.Dot(out) < kFoldCosine * lengths;
}

} // namespace

std::vector<Math::Point> RemoveFoldBacks(std::vector<Math::GeometryObjectPoint>& points,
    const Math::VectorD& towardTheFeet, const std::vector<bool>& kept)
{
    std::vector<Math::Point> removed;
    std::vector<bool> keep = kept;
    keep.resize(points.size(), false);
    const auto depth
        = [&towardTheFeet](const Math::Point& p) { return towardTheFeet.Dot(Math::VectorD(p.x, p.y, p.z)); };
    // A removal can leave its neighbours turning back: round again until a pass removes none.
    for (bool again = true; again && points.size() > 3;) {
        again = false;
        for (std::size_t k = 0; k < points.size() && points.size() > 3;) {
            const std::size_t n = points.size(), previous = (k + n - 1) % n, next = (k + 1) % n;
            const Math::Point &before = points[previous].position, &at = points[k].position,
                              &after = points[next].position;
            std::size_t gone = n;
            if (TurnsBack(before, at, after)) {
                // Turned back at the deepest point, the line runs down to the foot and back up
                // over itself: the shorter run goes, the longer one reaches the foot. Turned back
                // up the crown, the point it turns at goes.
                const bool deepest = depth(at) > depth(before) && depth(at) > depth(after);
                const double runIn = Math::Between(Math::PointD(before), Math::PointD(at)).SquaredLength();
                const double runOut = Math::Between(Math::PointD(at), Math::PointD(after)).SquaredLength();
                const std::size_t back = runIn < runOut ? previous : next;
                if (deepest && !keep[back])
                    gone = back;
                else if (!deepest && !keep[k])
                    gone = k;
            }
            if (gone == n) {
                ++k;
                continue;
            }
            removed.push_back(points[gone].position);
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(gone));
            keep.erase(keep.begin() + static_cast<std::ptrdiff_t>(gone));
            again = true;
            // The point before the one removed now turns where it did: look again from there.
            k = gone > 0 ? std::min(gone - 1, points.size() - 1) : 0;
        }
    }
    return removed;
}

void RemoveFoldBacksTogether(std::vector<std::vector<Math::GeometryObjectPoint>>& contours,
    const Math::VectorD& towardTheFeet, const std::function<bool(std::size_t, const Math::Point&)>& byHand)
{
    std::vector<Math::Point> gone;
    // A point that goes from another contour may leave this one turning back in turn.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t c = 0; c < contours.size(); ++c) {
            std::vector<Math::GeometryObjectPoint>& own = contours[c];
            std::vector<Math::GeometryObjectPoint> staying;
            std::vector<bool> kept;
            for (const Math::GeometryObjectPoint& p : own) {
                const bool placed = byHand && byHand(c, p.position);
                if (!placed && std::find(gone.begin(), gone.end(), p.position) != gone.end())
                    continue;
                staying.push_back(p);
                kept.push_back(placed);
            }
            if (staying.size() < 3)
                continue;
            const std::vector<Math::Point> removed = RemoveFoldBacks(staying, towardTheFeet, kept);
            if (staying.size() != own.size()) {
                own.swap(staying);
                gone.insert(gone.end(), removed.begin(), removed.end());
                again = again || !removed.empty();
            }
        }
    }
}

} // namespace Zelk::Contours
