/*
 * Lays the teeth of both jaws along their arch forms and answers queries about the result. The
 * picked point pairs in pointLists give the tooth widths, the two tables add spaces and gaps, and
 * Recompute turns them into laidPoints through LaySide and PolylineCursor. The setters change a
 * table and then recompute, so GetToothMatrix sees the change. List order matters throughout: 0
 * and 1 are the upper sides from ids 0 and 8, 2 and 3 the lower sides from ids 24 and 16.
 */
#include "zelk/arches/GavartArch.h"

#include "zelk/arches/ArchToothMarks.h"
#include "zelk/math/MathConstants.h"
#include "zelk/math/Matrix.h"
#include "zelk/math/Plane.h"
#include "zelk/math/Vector.h"

#include <cmath>

namespace Zelk::Arches {

namespace {

constexpr float kMissingWidth = 0.01f;

// A position on a polyline walked in one direction: a segment of the walking order and the offset
// along it. Successive walks go on from the last result.
class PolylineCursor {
public:
    // reverse: walk from the polyline's end towards its start.
    PolylineCursor(const std::vector<Math::Point>& line, bool reverse)
        : m_line(line)
        , m_reverse(reverse)
    {
    }

    // Among the segments whose slab holds x, the one whose start is nearest; at equal distance the
    // later one. False when none does.
    bool Start(const Math::Point& x)
    {
        // The cast comes before the subtraction, so an empty line gives -1 and the loop is
        // skipped, where an unsigned size would wrap round.
        const int segments = static_cast<int>(m_line.size()) - 1;
        bool found = false;
        float best = 0.0f;
        for (int j = 0; j < segments; ++j) {
            const Math::Point& a = At(j);
            const Math::Point& b = At(j + 1);
            Math::Plane atStart, atEnd;
            // Both normals point into the segment, so x lies in the slab when it is on or above
            // both planes. The tolerance lets a point on a straight joint count for both
            // neighbours.
            atStart.SetByPointAndNormal(a, Math::Vector(b - a));
            atEnd.SetByPointAndNormal(b, Math::Vector(a - b));
            if (!atStart.IsPointOnOrAbove(x, Math::kEpsilonD) || !atEnd.IsPointOnOrAbove(x, Math::kEpsilonD))
                continue;
            const float distance = a.Distance(x);
            if (!found || distance <= best) {
                found = true;
                best = distance;
                m_segment = j;
                m_offset = static_cast<float>(atStart.GetDistance(x));
            }
        }
        m_placed = found;
        return found;
    }

    // The point length farther along; false (and no position any more) past the last point.
    bool Walk(float length, Math::Point& out)
    {
        if (!m_placed)
            return false;
        const int segments = static_cast<int>(m_line.size()) - 1;
        // Measured from the current segment's start. From offset 2 on a segment of 5, a walk of 4
        // gives 6: that segment ends at 5, so the point lies 1 into the next.
        const float target = length + m_offset;
        float walked = 0.0f;
        for (int j = m_segment; j < segments; ++j) {
            const Math::Point& a = At(j);
            Math::Vector direction(At(j + 1) - a);
            const float segmentLength = static_cast<float>(direction.Length());
            // Strictly greater, so a target on a joint starts the next segment at offset 0, and a
            // target on the very last point counts as past the end.
            if (segmentLength + walked > target) {
                m_segment = j;
                m_offset = target - walked;
                direction.Normalize();
                out = a + direction * m_offset;
                return true;
            }
            walked += segmentLength;
        }
        m_placed = false;
        return false;
    }

private:
    const Math::Point& At(int i) const
    {
        return m_line[static_cast<std::size_t>(m_reverse ? static_cast<int>(m_line.size()) - 1 - i : i)];
    }

    // Held by reference, so the line must outlive the cursor and keep its points while it walks.
    const std::vector<Math::Point>& m_line;
    bool m_reverse;
    bool m_placed = false;
    int m_segment = 0;
    float m_offset = 0.0f;
};

// One side of one jaw: each real pair takes its gap and then its width plus spaces along the arch
// form, starting where the previous tooth ended; a missing tooth takes no room.
void LaySide(const std::vector<Math::Point>& line, const std::vector<Math::Point>& picked,
    const ArchToothTable& table, int startId, bool backward, std::vector<Math::Point>& laid)
{
    laid.clear();
    PolylineCursor cursor(line, backward);
    bool started = false;
    for (std::size_t k = 0; 2 * k + 1 < picked.size(); ++k) {
        const Math::Point& first = picked[2 * k];
        const float width = first.Distance(picked[2 * k + 1]);
        if (width < kMissingWidth) {
            // Two default points keep the pair of tooth k at 2k and 2k + 1, where GetToothMatrix
            // looks for it.
            laid.emplace_back();
            laid.emplace_back();
            continue;
        }
        if (!started) {
            if (!cursor.Start(first))
                return;
            started = true;
        }
        const int id = startId + static_cast<int>(k);
        Math::Point gap, end;
        // With gap 0.5, width 8 and spaces 0.2 and 0.3, the pair runs from 0.5 to 9 past the
        // previous end. Running off the form ends the side, so laid stays shorter than picked and
        // the later teeth have no pair.
        if (!cursor.Walk(table.GetGapBefore(id), gap)
            || !cursor.Walk(table.GetMesialSpace(id) + width + table.GetDistalSpace(id), end))
            return;
        laid.push_back(gap);
        laid.push_back(end);
    }
}

bool HasRealPair(const std::vector<Math::Point>& list, std::size_t k)
{
    return 2 * k + 1 < list.size() && list[2 * k].Distance(list[2 * k + 1]) > kMissingWidth;
}

bool IsUpperType(int toothType)
{
    return (toothType & 65536) == 0;
}

// The tooth-width measurement id of a tooth type code (FDI << 8, plus 65536 below): 11..18 -> 0..7,
// 21..28 -> 8..15, 31..38 -> 16..23, 41..48 -> 24..31; -1 otherwise.
int ToothIdOfType(int toothType)
{
    // The mask drops the lower-jaw bit, which the shift leaves at 256: 74752 gives 292, then 36,
    // so quadrant 3, tooth 6 and id 21.
    const int fdi = (toothType >> 8) & 0xFF;
    const int quadrant = fdi / 10, tooth = fdi % 10;
    if (quadrant < 1 || quadrant > 4 || tooth < 1 || tooth > 8)
        return -1;
    return (quadrant - 1) * 8 + tooth - 1;
}

} // namespace

bool GavartArch::IsComplete() const
{
    for (const auto& list : pointLists)
        if (list.empty())
            return false;
    return true;
}

void GavartArch::Recompute()
{
    LaySide(upperPoints, pointLists[0], upperTable, 0, true, laidPoints[0]);
    LaySide(upperPoints, pointLists[1], upperTable, 8, false, laidPoints[1]);
    LaySide(lowerPoints, pointLists[2], lowerTable, 24, true, laidPoints[2]);
    LaySide(lowerPoints, pointLists[3], lowerTable, 16, false, laidPoints[3]);
}

// Kind 292 gives 292 - 271 = 21, the same id ToothIdOfType finds for type 74752. An unlisted kind
// such as 18 gets 99999, for which the table reads 0 and drops writes.
ArchToothTable& GavartArch::GetTableOfKind(int toothKind, int& toothId)
{
    if (toothKind >= 11 && toothKind <= 17)
        toothId = toothKind - 11;
    else if (toothKind >= 21 && toothKind <= 27)
        toothId = toothKind - 13;
    else if (toothKind >= 287 && toothKind <= 293)
        toothId = toothKind - 271;
    else if (toothKind >= 297 && toothKind <= 303)
        toothId = toothKind - 273;
    else
        toothId = 99999;
    return toothKind >= 287 ? lowerTable : upperTable;
}

void GavartArch::SetToothValue(int toothType, int kind, float value)
{
    ArchToothTable& table = IsUpperType(toothType) ? upperTable : lowerTable;
    const int id = ToothIdOfType(toothType);
    // Other kinds, and types without an id, change no entry, though the layout is still
    // recomputed.
    if (kind == 1)
        table.SetMesialSpace(id, value);
    else if (kind == 2)
        table.SetDistalSpace(id, value);
    Recompute();
}

float GavartArch::GetToothValue(int toothType, int kind) const
{
    const ArchToothTable& table = IsUpperType(toothType) ? upperTable : lowerTable;
    const int id = ToothIdOfType(toothType);
    return kind == 1 ? table.GetMesialSpace(id) : kind == 2 ? table.GetDistalSpace(id) : 0.0f;
}

float GavartArch::GetToothGap(int toothKind) const
{
    int id = 0;
    const ArchToothTable& table = const_cast<GavartArch*>(this)->GetTableOfKind(toothKind, id);
    return table.GetGapBefore(id);
}

void GavartArch::SetToothGap(int toothKind, float value)
{
    int id = 0;
    GetTableOfKind(toothKind, id).SetGapBefore(id, value);
    Recompute();
}

void GavartArch::ClearGaps()
{
    upperTable.ClearGaps();
    lowerTable.ClearGaps();
    Recompute();
}

void GavartArch::CopyFrom(const GavartArch& other)
{
    // The laid points are copied along with their inputs, so no recompute is needed; toothMarks
    // stays as it was.
    upperPoints = other.upperPoints;
    lowerPoints = other.lowerPoints;
    upperTable.CopyValues(other.upperTable);
    lowerTable.CopyValues(other.lowerTable);
    for (int i = 0; i < 4; ++i) {
        pointLists[i] = other.pointLists[i];
        laidPoints[i] = other.laidPoints[i];
    }
}

Math::Plane GavartArch::GetOcclusalPlane() const
{
    Math::Plane plane;
    if (!IsComplete())
        return plane;
    const Math::Point front = (pointLists[0][0] + pointLists[3][0]) * 0.5f;
    auto hindmost = [this](int upper, int lower) {
        // Going from the back forwards, the first position with a real tooth in both jaws wins: if
        // pair 6 is missing in one jaw, pair 5 is tried, at index 10. Stopping at 1 keeps the
        // unsigned k from wrapping. With no match the default point is returned.
        for (std::size_t k = 6; k >= 1; --k)
            if (HasRealPair(pointLists[upper], k) && HasRealPair(pointLists[lower], k))
                return (pointLists[upper][2 * k] + pointLists[lower][2 * k]) * 0.5f;
        return Math::Point();
    };
    const Math::Point right = hindmost(0, 2);
    const Math::Point left = hindmost(1, 3);
    plane.SetByPoints(front, left, right);
    return plane;
}

Math::Matrix GavartArch::GetToothMatrix(int toothKind, const Math::Vector& normal) const
{
    Math::Matrix result;
    if (!IsComplete())
        return result;
    int list = -1, k = 0;
    if (toothKind >= 11 && toothKind <= 17)
        list = 0, k = toothKind - 11;
    else if (toothKind >= 21 && toothKind <= 27)
        list = 1, k = toothKind - 21;
    else if (toothKind >= 287 && toothKind <= 293)
        list = 3, k = toothKind - 287;
    else if (toothKind >= 297 && toothKind <= 303)
        list = 2, k = toothKind - 297;
    if (list < 0)
        return result;
    const std::vector<Math::Point>& laid = laidPoints[list];
    Math::Point mid;
    Math::Vector p;
    const auto index = static_cast<std::size_t>(2 * k);
    // LaySide may have stopped early, leaving this tooth without a pair; mid and p then keep their
    // default values.
    if (index + 1 < laid.size()) {
        mid = (laid[index] + laid[index + 1]) * 0.5f;
        // Towards the polyline's start on both sides.
        const bool secondSide = list == 0 || list == 2;
        p = secondSide ? Math::Vector(laid[index + 1] - laid[index])
                       : Math::Vector(laid[index] - laid[index + 1]);
    }
    p.Normalize();
    // q is at right angles to normal and p, and r is normal with its part along p removed, so the
    // axes are square even when normal leans. normal must not run parallel to p.
    Math::Vector q = normal.Cross(p);
    q.Normalize();
    Math::Vector r = p.Cross(q);
    r.Normalize();
    const Math::Vector axes[3] = { p, q, r };
    for (int c = 0; c < 3; ++c) {
        // Each axis fills one row and the position goes into the fourth, as the point * matrix
        // products used with these matrices expect.
        result.m[4 * c] = axes[c].x;
        result.m[4 * c + 1] = axes[c].y;
        result.m[4 * c + 2] = axes[c].z;
    }
    result.m[12] = mid.x;
    result.m[13] = mid.y;
    result.m[14] = mid.z;
    return result;
}

int GavartArch::FindToothMarkAt(float x, float y, const Math::Matrix& m) const
{
    if (!toothMarks)
        return -1;
    // An upper tooth within reach wins over a nearer lower one.
    const int upper = Arches::FindToothMarkAt(upperTable, *toothMarks, x, y, m);
    return upper != -1 ? upper : Arches::FindToothMarkAt(lowerTable, *toothMarks, x, y, m);
}

} // namespace Zelk::Arches
