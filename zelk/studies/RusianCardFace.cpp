// Page 3 of the clinical card: the face, the soft tissues of the mouth and the tooth-anomaly table.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianCardText.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>
#include <initializer_list>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

void PaintFace(RusianCardPainter& marks, const Studies::RusianData& card)
{
    marks.BoxText(3000, 690, 200, 90, CardNumber(card.faceWidthZyZy), Align::Left);
    marks.BoxText(2940, 805, 170, 90, CardNumber(card.faceHeightNMe), Align::Left);
    marks.BoxText(3470, 805, 160, 90, CardNumber(card.faceHeightNSn), Align::Left);
    marks.BoxText(4060, 805, 160, 90, CardNumber(card.faceHeightSnMe), Align::Left);
    marks.CrossAtChoice(card.faceSymmetric, { { 3010, 910 }, { 3230, 910 } });
    marks.CrossAtChoice(card.chinShift, { { 2985, 1030 }, { 3405, 1030 }, { 3775, 1030 } });
    marks.CrossAtChoice(card.mentalFoldMarked, { { 4005, 1140 }, { 4230, 1140 } });
    marks.CrossAtChoice(card.lipsClosed, { { 2750, 1255 }, { 2975, 1255 } });
    marks.CrossAtChoice(card.gummySmile, { { 3395, 1370 }, { 3620, 1370 } });
    marks.CrossAtChoice(card.profileType, { { 2575, 1870 }, { 3160, 1870 }, { 3870, 1870 } });
    marks.CrossAtChoice(card.upperLipPosition, { { 2580, 2095 }, { 3145, 2095 }, { 3635, 2095 } });
    marks.CrossAtChoice(card.lowerLipPosition, { { 2580, 2330 }, { 3145, 2330 }, { 3637, 2330 } });
    // The form has no box for the third answer, "правильное"; it prints nothing rather than a
    // cross that would read as "ретрогения".
    marks.CrossAtChoice(card.chinPosition, { { 2578, 2559 }, { 3126, 2559 } });
}

// The flags crossed at the columns on one line, pairwise.
void CrossFlags(
    RusianCardPainter& marks, std::initializer_list<bool> flags, std::initializer_list<int> xs, int y)
{
    const bool* flag = flags.begin();
    for (int x : xs)
        marks.CrossIf(*flag++, x, y);
}

void PaintSoftTissues(RusianCardPainter& marks, const Studies::RusianData& card)
{
    CrossFlags(marks,
        { card.upperLipFrenulumShort, card.upperLipFrenulumWide, card.upperLipFrenulumLow,
            card.upperLipFrenulumNormal },
        { 1789, 2298, 2795, 3740 }, 2905);
    CrossFlags(marks,
        { card.lowerLipFrenulumShort, card.lowerLipFrenulumWide, card.lowerLipFrenulumLow,
            card.lowerLipFrenulumNormal },
        { 1772, 2281, 2780, 3786 }, 3019);
    CrossFlags(marks, { card.tongueFrenulumShort, card.tongueFrenulumWide, card.tongueFrenulumNormal },
        { 1456, 1967, 2464 }, 3139);
    marks.CrossAtChoice(card.tongueSize, { { 1061, 3248 }, { 1772, 3248 }, { 2496, 3248 } });
    marks.CrossAtChoice(card.vestibuleDepth, { { 1880, 3363 }, { 2308, 3363 } });
    CrossFlags(marks,
        { card.mucosaHyperaemic, card.mucosaOedematous, card.mucosaHypertrophied, card.mucosaAphthae,
            card.mucosaUlcers },
        { 1699, 2520, 2931, 3854, 4202 }, 3482);
    CrossFlags(marks, { card.mucosaAngularCheilitis, card.mucosaNormal }, { 781, 1156 }, 3594);
    marks.CrossAtChoice(card.dentitionStage, { { 1601, 3939 }, { 2468, 3939 }, { 3128, 3939 } });
    marks.CrossAtChoice(card.oralHygiene, { { 1721, 4056 }, { 2217, 4056 }, { 3208, 4056 } });
}

// The two tables mirror each other about the middle of the page: the upper jaw's first row at the
// top, the lower jaw's at the bottom.
void PaintToothAnomalies(RusianCardPainter& marks, const Studies::RusianData& card)
{
    static const int columns[16]
        = { 1271, 1519, 1728, 1935, 2140, 2347, 2559, 2763, 2982, 3175, 3384, 3591, 3793, 4000, 4207, 4417 };
    for (std::size_t jaw = 0; jaw < 2; ++jaw)
        for (std::size_t column = 0; column < 16; ++column)
            for (unsigned kind = 0; kind < 6; ++kind) {
                const int y = jaw == 0 ? 4368 + 100 * int(kind) : 6074 - 100 * int(kind);
                const int code = card.toothAnomalyCodes[jaw * 6 + kind][column];
                marks.BoxText(columns[column], y, column == 0 ? 241 : 200, 90,
                    QString::fromStdWString(ToothAnomalySymbol(kind, code)), Align::Centre);
            }
}

} // namespace

void PaintCardFacePage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    PaintFace(marks, card);
    PaintSoftTissues(marks, card);
    PaintToothAnomalies(marks, card);
}

} // namespace Zelk::Geometry
