/*
 * Finds, sets and clears the points of measures and picks the flags each is drawn with. SetPoint
 * changes the measured position only; HitTest compares viewPosition, the drawn one.
 */
#include "programs/plexa/PlexaMeasures.h"

namespace Plexa {

int CMyPointToPointMeasure::HitTest(const CMyMatrix& matrix, float x, float y, float tolerance) const
{
    if (!complete)
        return -1;
    for (int index = 0; index < 2; ++index) {
        // One SetPoint already makes the measure complete, so the other end may still be unset.
        if (!points[index].isSet)
            continue;
        const CMyPoint p = TransformPoint(points[index].viewPosition, matrix);
        // The borders are excluded: x 100 with tolerance 3 takes p.x between 97 and 103, not 97
        // itself. Where both points fit, index 0 wins.
        if (p.x > x - tolerance && p.x < x + tolerance && p.y > y - tolerance && p.y < y + tolerance)
            return index;
    }
    return -1;
}

void CMyPointToPointMeasure::SetPoint(std::uint8_t tag1, std::uint8_t tag2, const CMyPoint& point, int index)
{
    if (index < 0 || index > 1)
        return;
    complete = true;
    CMyMeasurePoint& target = points[index];
    target.isSet = true;
    target.position = point;
    target.tag1 = tag1;
    target.tag2 = tag2;
}

bool CMyPointToPointMeasure::IsPointSet(int index) const { return index >= 0 && index <= 1 && points[index].isSet; }

void CMyPointToPointMeasure::Reset()
{
    points[0].isSet = points[1].isSet = false;
    value = 0;
}

void CMyTeethMeasure::Reset()
{
    distances[0].Reset();
    distances[1].Reset();
}

int MeasureDrawFlags(const CMyBasicMeasure& measure, const CMyBasicMeasure* current, int flags)
{
    // Compared by address; a null current matches no measure.
    if (&measure != current)
        return flags;
    // Flags 0 become 5, flags 2 become 3.
    return (flags & 2) ? flags | 1 : flags | 1 | 4;
}

void DrawMeasures(const std::vector<std::unique_ptr<CMyBasicMeasure>>& measures, const CMyBasicMeasure* current,
    int flags, const std::function<void(const CMyBasicMeasure&, int)>& draw)
{
    for (const auto& measure : measures)
        if (measure->visible)
            draw(*measure, MeasureDrawFlags(*measure, current, flags));
}

} // namespace Plexa
