// Page 4 of the clinical card: the tooth formula by surfaces and the dental arches.
#include "zelk/studies/RusianCardPages.h"
#include "zelk/studies/RusianCardPainter.h"
#include "zelk/studies/RusianData.h"

#include <cstddef>

namespace Zelk::Geometry {

namespace {

using Align = RusianCardPainter::Align;

// An offset from the tooth's anchor plus a size. A negative dy puts the box above the anchor, as
// the top surfaces need.
struct SurfaceBox {
    int dx;
    int dy;
    int width;
    int height;
};

// The boxes of one kind of tooth around its anchor: left, top, right, bottom, then the centre (or
// its left and right halves).
struct ToothShape {
    // How many of the six boxes are in use. It also decides how many surface texts the tooth
    // consumes, so it must agree with the record's layout.
    int count;
    SurfaceBox boxes[6];
};

// Four boxes and no centre. For tooth 11, anchored at (2222, 842), the top box starts at 2222 + 76
// = 2298 and 842 - 62 = 780.
const ToothShape kIncisor { 4, { { 0, 0, 50, 50 }, { 76, -62, 90, 80 }, { 193, 0, 50, 55 }, { 76, 28, 90, 80 } } };
const ToothShape kCanine { 5,
    { { 0, 0, 65, 85 }, { 65, -65, 85, 64 }, { 150, 0, 65, 85 }, { 65, 81, 85, 65 }, { 65, 0, 85, 85 } } };
const ToothShape kLowerCanine { 5,
    { { 0, 0, 65, 85 }, { 65, -65, 85, 64 }, { 150, 0, 65, 85 }, { 65, 80, 85, 65 }, { 65, 0, 85, 85 } } };
const ToothShape kPremolar { 5,
    { { 0, 0, 70, 100 }, { 62, -72, 83, 70 }, { 140, 0, 70, 100 }, { 62, 100, 83, 72 }, { 62, 0, 83, 100 } } };
// The centre is split into two halves 40 wide that meet at dx 107, which makes six boxes.
const ToothShape kMolar { 6, { { 0, 0, 62, 115 }, { 67, -90, 84, 97 }, { 151, 0, 62, 115 }, { 67, 116, 62, 115 },
                                 { 67, 0, 40, 115 }, { 107, 0, 40, 115 } } };
const ToothShape kPrimaryIncisor { 4, { { 0, 0, 34, 85 }, { 65, -35, 80, 75 }, { 175, 0, 34, 85 }, { 65, 45, 88, 75 } } };
const ToothShape kPrimaryCanine { 5,
    { { 0, 0, 60, 73 }, { 60, -56, 74, 56 }, { 134, 0, 60, 73 }, { 60, 73, 74, 56 }, { 60, 0, 74, 73 } } };
const ToothShape kFirstPrimaryMolar { 5,
    { { 0, 0, 55, 90 }, { 55, -60, 70, 60 }, { 125, 0, 55, 90 }, { 55, 90, 70, 60 }, { 55, 0, 70, 90 } } };
const ToothShape kSecondPrimaryMolar { 6, { { 0, 0, 60, 86 }, { 64, -64, 60, 64 }, { 132, 0, 60, 86 },
                                              { 64, 86, 60, 64 }, { 60, 5, 35, 64 }, { 95, 5, 35, 64 } } };

// Teeth of the same kind point to one shared shape, so editing a shape moves the boxes of all the
// teeth that use it.
struct ToothPlace {
    const ToothShape* shape;
    int x;
    int y;
};

// In the record's order: 11-18, 21-28, 31-38, 41-48, 51-55, 61-65, 71-75, 81-85.
const ToothPlace kTeeth[52] = {
    { &kIncisor, 2222, 842 }, { &kIncisor, 1947, 842 }, { &kCanine, 1705, 868 }, { &kPremolar, 1459, 910 },
    { &kPremolar, 1221, 910 }, { &kMolar, 983, 955 }, { &kMolar, 739, 955 }, { &kMolar, 495, 955 },
    { &kIncisor, 2582, 842 }, { &kIncisor, 2854, 841 }, { &kCanine, 3126, 868 }, { &kPremolar, 3367, 910 },
    { &kPremolar, 3613, 910 }, { &kMolar, 3845, 955 }, { &kMolar, 4090, 955 }, { &kMolar, 4336, 955 },
    { &kIncisor, 2577, 2557 }, { &kIncisor, 2852, 2557 }, { &kLowerCanine, 3126, 2500 }, { &kPremolar, 3367, 2442 },
    { &kPremolar, 3613, 2442 }, { &kMolar, 3840, 2370 }, { &kMolar, 4090, 2370 }, { &kMolar, 4336, 2370 },
    { &kIncisor, 2222, 2557 }, { &kIncisor, 1947, 2557 }, { &kLowerCanine, 1705, 2500 }, { &kPremolar, 1459, 2442 },
    { &kPremolar, 1221, 2442 }, { &kMolar, 985, 2370 }, { &kMolar, 742, 2370 }, { &kMolar, 500, 2370 },
    { &kPrimaryIncisor, 2257, 1339 }, { &kPrimaryIncisor, 2008, 1339 }, { &kPrimaryCanine, 1778, 1384 },
    { &kFirstPrimaryMolar, 1560, 1423 }, { &kSecondPrimaryMolar, 1347, 1430 },
    { &kPrimaryIncisor, 2581, 1339 }, { &kPrimaryIncisor, 2831, 1339 }, { &kPrimaryCanine, 3075, 1384 },
    { &kFirstPrimaryMolar, 3295, 1430 }, { &kSecondPrimaryMolar, 3505, 1430 },
    { &kPrimaryIncisor, 2580, 2025 }, { &kPrimaryIncisor, 2831, 2025 }, { &kPrimaryCanine, 3075, 2001 },
    { &kFirstPrimaryMolar, 3290, 1930 }, { &kSecondPrimaryMolar, 3505, 1928 },
    { &kPrimaryIncisor, 2257, 2025 }, { &kPrimaryIncisor, 2008, 2025 }, { &kPrimaryCanine, 1780, 2000 },
    { &kFirstPrimaryMolar, 1564, 1932 }, { &kSecondPrimaryMolar, 1347, 1928 },
};

// The surface texts form one flat list, read in the order of kTeeth and, within a tooth, in the
// order of its boxes. Tooth 11 takes entries 0 to 3, tooth 12 takes 4 to 7 and tooth 13, with five
// boxes, takes 8 to 12.
void PaintToothFormula(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // Runs on across teeth and is never reset. A permanent quadrant uses 41 texts and a primary
    // one 24, so the loops read 4 * 41 + 4 * 24 = 260 entries. Changing a count or the order of
    // teeth shifts the texts of those that follow.
    std::size_t text = 0;
    for (const ToothPlace& tooth : kTeeth)
        for (int i = 0; i < tooth.shape->count; ++i) {
            const SurfaceBox& box = tooth.shape->boxes[i];
            marks.BoxText(tooth.x + box.dx, tooth.y + box.dy, box.width, box.height,
                CardText(card.toothSurfaces[text++]), Align::Centre);
        }
}

void PaintArches(RusianCardPainter& marks, const Studies::RusianData& card)
{
    // The rows are unevenly spaced on the form, so each y is listed instead of being computed from
    // a step.
    static const int sizeRows[12] = { 3580, 3775, 3983, 4178, 4390, 4583, 4920, 5120, 5322, 5520, 5720, 5922 };
    for (std::size_t i = 0; i < 12; ++i)
        marks.BoxText(1998, sizeRows[i], 235, 90, CardFixed(card.dentalArchSizes[i]), Align::Left);

    // The arch forms: none chosen in the first row has a small box of its own.
    static const int formColumns[5][2] = { { 2907, 3615 }, { 3502, 3615 }, { 4097, 3615 }, { 3196, 4140 }, { 3815, 4140 } };
    // The lower arch's boxes lie this much below the upper arch's. A lower form of 4 uses index 3
    // and is crossed at (3196, 4140 + 76 = 4216).
    static const int secondRowShift[5] = { 71, 71, 71, 76, 76 };
    for (std::size_t row = 0; row < 2; ++row) {
        const int code = row == 0 ? card.upperArchForm : card.lowerArchForm;
        if (row == 0 && code == 0)
            marks.Cross(3865, 3294);
        // Guards the table lookup: a code outside 1 to 5 has no column and gets no cross here.
        if (code >= 1 && code <= 5) {
            const std::size_t i = std::size_t(code - 1);
            marks.Cross(formColumns[i][0], formColumns[i][1] + (row == 1 ? secondRowShift[i] : 0), 76, 80);
        }
    }

    marks.CrossIf(card.adjacentContactsNormal, 3990, 4713);
    // The width is printed only with its flag, so a number left in the record after the flag is
    // cleared stays off the page.
    if (card.upperDiastema)
        marks.BoxText(4142, 4040, 165, 90, CardFixed(card.upperDiastemaWidth), Align::Centre);
    if (card.lowerDiastema)
        marks.BoxText(4142, 5015, 165, 90, CardFixed(card.lowerDiastemaWidth), Align::Centre);
    // The group has no box of its own; it only lets the two jaw flags through.
    if (card.tremas) {
        marks.CrossIf(card.tremasUpper, 3632, 5127);
        marks.CrossIf(card.tremasLower, 3965, 5127);
    }
    // Six sites in two rows of three, stored row by row. Site 4 gives column 4 % 3 = 1 and row 4 /
    // 3 = 1, so its cross is at (4245, 5268).
    if (card.crowding) {
        static const int crowdingColumns[3] = { 4189, 4245, 4309 };
        static const int crowdingRows[2] = { 5212, 5268 };
        for (std::size_t i = 0; i < 6; ++i)
            marks.CrossIf(card.crowdingSites[i], crowdingColumns[i % 3], crowdingRows[i / 3]);
    }
    // Preserved wins if both flags are set. A disturbed sequence shows only as its text, with no
    // cross, and with neither flag the item stays blank.
    if (card.sequencePreserved)
        marks.Cross(3608, 5538);
    else if (card.sequenceDisturbed)
        marks.BoxText(2980, 5640, 1400, 90, CardText(card.sequenceDisturbanceDetails), Align::Left);
    // Preserved takes precedence here too, but a disturbed symmetry gets both a cross and its
    // details.
    if (card.symmetryPreserved) {
        marks.Cross(3001, 5931);
    } else if (card.symmetryDisturbed) {
        marks.Cross(3540, 5936);
        marks.BoxText(4033, 5935, 390, 90, CardText(card.symmetryDisturbanceDetails), Align::Centre);
    }
}

} // namespace

// The two parts use separate fields of the record, and neither hands anything to the other.
void PaintCardFormulaPage(RusianCardPainter& marks, const Studies::RusianData& card)
{
    PaintToothFormula(marks, card);
    PaintArches(marks, card);
}

} // namespace Zelk::Geometry
