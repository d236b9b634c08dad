// Page 5 of the clinical card: the occlusion, the X-ray findings and the functional tests.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

// The front and side groups are decided separately, so a clear front group can stand beside side
// anomalies. In the front group a gap width prints only along with the cross of its own
// disocclusion.
void PaintSagittal(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // The no-anomaly flags stand for a clear group: the anomalies print only without them.
    if (card.anteriorSagittalNormal) {
        marks.Cross(1723, 654);
    } else {
        // The incisor findings are tested one by one, not as alternatives, so several can be
        // crossed together.
        if (card.sagittalIncisorDisocclusion) {
            marks.Cross(718, 774);
            marks.BoxText(3202, 786, 177, 60, CardGeneral(card.sagittalIncisorGap), Align::Centre);
        }
        marks.CrossIf(card.reverseIncisorOcclusion, 718, 886);
        if (card.reverseIncisorDisocclusion) {
            marks.Cross(718, 998);
            marks.BoxText(3437, 1010, 177, 60, CardGeneral(card.reverseIncisorGap), Align::Centre);
        }
    }
    if (card.lateralSagittalNormal) {
        marks.Cross(1658, 1116);
    } else {
        // Right and left have separate boxes on one line, and both may be crossed for a two-sided
        // finding.
        marks.CrossIf(card.distalOcclusionRight, 1714, 1231);
        marks.CrossIf(card.distalOcclusionLeft, 2124, 1231);
        marks.CrossIf(card.mesialOcclusionRight, 1723, 1346);
        marks.CrossIf(card.mesialOcclusionLeft, 2135, 1346);
    }
}

// Unlike the sagittal part, the normal flags here suppress nothing: a finding that is also set in
// the record is printed next to them. The details nested under a finding still depend on that
// finding.
void PaintVertical(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.CrossIf(card.verticalAnteriorNormal, 1725, 1578);
    // Two numbers go with this cross, the gap in millimetres and the count of teeth; both stay off
    // the page without the flag.
    if (card.verticalIncisorDisocclusion) {
        marks.Cross(723, 1689);
        marks.BoxText(2868, 1711, 120, 60, CardNumber(card.verticalGapMm), Align::Centre);
        marks.BoxText(3685, 1711, 120, 60, CardNumber(card.verticalGapTeeth), Align::Centre);
    }
    marks.CrossIf(card.edgeToEdgeIncisorOcclusion, 720, 1807);
    // The overlap degrees are refinements of the deep occlusion. One left set after the main flag
    // is cleared does not print.
    if (card.deepIncisorOcclusion) {
        marks.Cross(720, 1922);
        marks.CrossIf(card.deepOverlapOverThird, 3043, 1922);
        marks.CrossIf(card.deepOverlapOverHalf, 3383, 1922);
    }
    if (card.deepIncisorDisocclusion) {
        marks.Cross(723, 2035);
        marks.CrossIf(card.traumaticOcclusion, 2220, 2035);
    }
    marks.CrossIf(card.verticalLateralNormal, 1660, 2151);
    // The group flag draws nothing itself. With no side chosen the line stays empty, and with both
    // sides set both boxes are crossed.
    if (card.lateralDisocclusion) {
        marks.CrossIf(card.lateralDisocclusionRight, 2740, 2151);
        marks.CrossIf(card.lateralDisocclusionLeft, 3152, 2151);
    }
}

void PaintTransversal(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // As in the vertical part, this cross does not hold back the findings below it.
    marks.CrossIf(card.transversalAnteriorNormal, 1722, 2386);
    if (card.midlineShift) {
        marks.CrossIf(card.upperMidlineShiftRight, 2209, 2466);
        marks.CrossIf(card.lowerMidlineShiftRight, 2209, 2525);
        if (card.lowerMidlineShiftLeft || card.lowerMidlineShiftRight)
            marks.BoxText(3080, 2515, 170, 60, CardNumber(card.lowerMidlineShiftMm), Align::Centre);
        marks.CrossIf(card.upperMidlineShiftLeft, 2605, 2466);
        marks.CrossIf(card.lowerMidlineShiftLeft, 2605, 2525);
        if (card.upperMidlineShiftLeft || card.upperMidlineShiftRight)
            marks.BoxText(3080, 2515, 170, 60, CardNumber(card.upperMidlineShiftMm), Align::Centre);
    }
    // The item's own box: a crossbite was found.
    marks.CrossIf(card.crossbite, 2263, 2611);
    // Left side first in the record, then the right; the form's right column is the nearer one.
    const bool left[4] = { card.palatoocclusionLeft, card.linguoocclusionLeft,
        card.upperVestibuloocclusionLeft, card.lowerVestibuloocclusionLeft };
    // Same order as left, since one index serves both arrays and the row table. Index 2 on the
    // right, the upper vestibuloocclusion, is crossed at (2887, 3286), and on the left at (3423,
    // 3286).
    const bool right[4] = { card.palatoocclusionRight, card.linguoocclusionRight,
        card.upperVestibuloocclusionRight, card.lowerVestibuloocclusionRight };
    static const int rows[4] = { 3013, 3152, 3286, 3377 };
    // The sides are printed from their own flags, without looking at the crossbite flag above.
    for (std::size_t i = 0; i < 4; ++i) {
        marks.CrossIf(right[i], 2887, rows[i]);
        marks.CrossIf(left[i], 3423, rows[i]);
    }
}

// Nearly flat: each finding prints from its own field, with no group flag to gate it. The "none"
// answers are boxes like the rest and do not clear the findings beside them.
void PaintXrays(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.BoxText(2459, 3618, 150, 60, CardDate(card.panoramicDate), Align::Centre);
    marks.CrossIf(card.asymmetryUpperJaw, 2306, 3699);
    marks.CrossIf(card.asymmetryLowerJaw, 2306, 3753);
    marks.CrossIf(card.asymmetryTmj, 4004, 3726);
    marks.CrossIf(card.asymmetryNone, 4299, 3726);
    marks.CrossIf(card.alveolarCleft, 1928, 3844);
    marks.CrossIf(card.palateCleft, 3123, 3841);
    marks.CrossIf(card.cleftNone, 3479, 3841);
    // The side of the cleft is taken from the record as it stands; neither cleft flag above is
    // consulted.
    marks.CrossIf(card.cleftRightSided, 771, 3956);
    marks.CrossIf(card.cleftLeftSided, 1583, 3956);
    marks.CrossIf(card.cleftBilateral, 2338, 3956);
    // The two flags say "none found".
    marks.CrossIf(card.boneDestructionAbsent, 4267, 4069);
    // The list of teeth is passed on even when the absent flag is set.
    marks.BoxText(2761, 4040, 1050, 90, CardText(card.boneDestructionTeeth), Align::Centre);
    marks.CrossIf(card.septalAtrophyAbsent, 4288, 4189);
    marks.BoxText(2566, 4155, 1245, 90, CardText(card.septalAtrophyTeeth), Align::Centre);
    marks.BoxText(3150, 4394, 500, 90, CardDate(card.lateralCephDate), Align::Centre);
    marks.BoxText(3134, 4501, 500, 90, CardDate(card.frontalCephDate), Align::Centre);
}

// The first four items are stored choices drawn as crosses; the last two are measured gaps printed
// as numbers in boxes of the same size.
void PaintFunctionalTests(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.CrossAtChoice(
        card.eschlerBitnerProfile, { { 1221, 5223 }, { 1818, 5223 }, { 2518, 5223 }, { 3120, 5223 } });
    // Only the first answer of each question has a box on the form; the others print nothing
    // rather than a cross that would read as that first answer.
    marks.CrossAtChoice(card.mandibleRetrusionTest, { { 854, 5568 } });
    marks.CrossAtChoice(card.midlineOnOpening, { { 857, 5797 } });
    // This question has two boxes on the form, so both of its places are listed.
    marks.CrossAtChoice(card.lipClosureTest, { { 1561, 6027 }, { 2335, 6027 } });
    marks.BoxText(2879, 6234, 170, 90, CardFixed(card.incisorGapMaxOpening), Align::Centre);
    marks.BoxText(2734, 6352, 170, 90, CardFixed(card.incisorGapAtRest), Align::Centre);
}

} // namespace

// Runs down the page in the form's order. The parts share only the painter and the record, and
// none returns a result that a later one uses.
void PaintCardOcclusionPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    PaintSagittal(marks, card);
    PaintVertical(marks, card);
    PaintTransversal(marks, card);
    PaintXrays(marks, card);
    PaintFunctionalTests(marks, card);
}

} // namespace Zelk::Geometry
