// Page 5 of the clinical card: the occlusion, the X-ray findings and the functional tests.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

void PaintSagittal(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // The no-anomaly flags stand for a clear group: the anomalies print only without them.
    const auto& front = card.frontSagittalFlags;
    if (front[0]) {
        marks.Cross(1723, 654);
    } else {
        if (front[1]) {
            marks.Cross(718, 774);
            marks.BoxText(3202, 786, 177, 60, CardGeneral(card.frontSagittalValues[0]), Align::Centre);
        }
        marks.CrossIf(front[2], 718, 886);
        if (front[3]) {
            marks.Cross(718, 998);
            marks.BoxText(3437, 1010, 177, 60, CardGeneral(card.frontSagittalValues[1]), Align::Centre);
        }
    }
    const auto& lateral = card.lateralSagittal;
    if (lateral[0]) {
        marks.Cross(1658, 1116);
    } else {
        marks.CrossIf(lateral[1], 1714, 1231);
        marks.CrossIf(lateral[2], 2124, 1231);
        marks.CrossIf(lateral[3], 1723, 1346);
        marks.CrossIf(lateral[4], 2135, 1346);
    }
}

void PaintVertical(RusianCardPainter& marks, const Studies::RusianData& card)
{
    const auto& front = card.frontVerticalFlags;
    marks.CrossIf(front[7], 1725, 1578);
    if (front[0]) {
        marks.Cross(723, 1689);
        marks.BoxText(2868, 1711, 120, 60, CardNumber(card.frontVerticalValues[0]), Align::Centre);
        marks.BoxText(3685, 1711, 120, 60, CardNumber(card.frontVerticalValues[1]), Align::Centre);
    }
    marks.CrossIf(front[1], 720, 1807);
    if (front[2]) {
        marks.Cross(720, 1922);
        marks.CrossIf(front[4], 3043, 1922); // more than a third
        marks.CrossIf(front[3], 3383, 1922); // more than a half
    }
    if (front[5]) {
        marks.Cross(723, 2035);
        marks.CrossIf(front[6], 2220, 2035);
    }
    const auto& lateral = card.lateralVertical;
    marks.CrossIf(lateral[1], 1660, 2151);
    if (lateral[0]) {
        marks.CrossIf(lateral[2], 2740, 2151);
        marks.CrossIf(lateral[3], 3152, 2151);
    }
}

void PaintTransversal(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // Flags: shift group, normal, upper left, lower left, lower right, upper right; shifts upper, lower.
    const auto& front = card.frontTransversalFlags;
    marks.CrossIf(front[1], 1722, 2386);
    if (front[0]) {
        marks.CrossIf(front[5], 2209, 2466);
        marks.CrossIf(front[4], 2209, 2525);
        if (front[3] || front[4])
            marks.BoxText(3080, 2515, 170, 60, CardNumber(card.frontTransversalValues[1]), Align::Centre);
        marks.CrossIf(front[2], 2605, 2466);
        marks.CrossIf(front[3], 2605, 2525);
        if (front[2] || front[5])
            marks.BoxText(3080, 2515, 170, 60, CardNumber(card.frontTransversalValues[0]), Align::Centre);
    }
    // Left side first in the record, then the right; the form's right column is the nearer one.
    static const int rows[4] = { 3013, 3152, 3286, 3377 };
    for (std::size_t i = 0; i < 4; ++i) {
        marks.CrossIf(card.lateralTransversal[i + 4], 2887, rows[i]);
        marks.CrossIf(card.lateralTransversal[i], 3423, rows[i]);
    }
}

void PaintXrays(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.BoxText(2459, 3618, 150, 60, CardDate(card.panoramicXrayDate), Align::Centre);
    // Upper, lower, joints, none.
    marks.CrossIf(card.jawAsymmetry[0], 2306, 3699);
    marks.CrossIf(card.jawAsymmetry[1], 2306, 3753);
    marks.CrossIf(card.jawAsymmetry[2], 4004, 3726);
    marks.CrossIf(card.jawAsymmetry[3], 4299, 3726);
    // None, alveolar process, palate, right-sided, left-sided, both sides.
    marks.CrossIf(card.cleft[1], 1928, 3844);
    marks.CrossIf(card.cleft[2], 3123, 3841);
    marks.CrossIf(card.cleft[0], 3479, 3841);
    marks.CrossIf(card.cleft[3], 771, 3956);
    marks.CrossIf(card.cleft[4], 1583, 3956);
    marks.CrossIf(card.cleft[5], 2338, 3956);
    // The two flags say "none found".
    marks.CrossIf(card.boneDestruction, 4267, 4069);
    marks.BoxText(2761, 4040, 1050, 90, CardText(card.boneDestructionTeeth), Align::Centre);
    marks.CrossIf(card.septumAtrophy, 4288, 4189);
    marks.BoxText(2566, 4155, 1245, 90, CardText(card.septumAtrophyTeeth), Align::Centre);
    marks.BoxText(3150, 4394, 500, 90, CardDate(card.lateralCephDate), Align::Centre);
    marks.BoxText(3134, 4501, 500, 90, CardDate(card.frontalCephDate), Align::Centre);
}

void PaintFunctionalTests(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.CrossAtChoice(card.eschlerBittnerTest, { { 1221, 5223 }, { 1818, 5223 }, { 2518, 5223 }, { 3120, 5223 } });
    // Only the first answer of each question has a box on the form; the others print nothing
    // rather than a cross that would read as that first answer.
    marks.CrossAtChoice(card.ilyinaMarkosyanTests[0], { { 854, 5568 } });
    marks.CrossAtChoice(card.ilyinaMarkosyanTests[1], { { 857, 5797 } });
    marks.CrossAtChoice(card.lipTest, { { 1561, 6027 }, { 2335, 6027 } });
    marks.BoxText(2879, 6234, 170, 90, CardFixed(card.verticalGap[0]), Align::Centre);
    marks.BoxText(2734, 6352, 170, 90, CardFixed(card.verticalGap[1]), Align::Centre);
}

} // namespace

void PaintCardOcclusionPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    PaintSagittal(marks, card);
    PaintVertical(marks, card);
    PaintTransversal(marks, card);
    PaintXrays(marks, card);
    PaintFunctionalTests(marks, card);
}

} // namespace Zelk::Geometry
