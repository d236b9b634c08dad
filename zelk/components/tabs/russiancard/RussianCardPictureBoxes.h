#pragma once

// Where the clinical card's marking pictures have their boxes and text fields, in picture pixels.
// The widgets hit-test and cross the boxes; the build draws the stand-in artwork from the same
// table, so the two cannot drift apart.
namespace Zelk::Components::RussianCardPictureBoxes {

// Both corners belong to the box.
struct Box {
    int x1, y1, x2, y2;
    constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

struct Size {
    int width, height;
};

// Arch form k (1 to 5) is entry k - 1: the upper box for the first choice, the lower for the second.
constexpr Box kArcBoxes[5][2] = {
    { { 111, 103, 141, 133 }, { 111, 140, 141, 170 } },
    { { 386, 103, 415, 133 }, { 386, 140, 415, 170 } },
    { { 660, 103, 689, 133 }, { 660, 140, 689, 170 } },
    { { 245, 345, 276, 376 }, { 245, 381, 276, 412 } },
    { { 528, 345, 558, 376 }, { 528, 381, 558, 412 } },
};
constexpr Size kArcSize { 800, 550 };

// Jaw position and inclination, left to right.
constexpr Box kOcclusionBoxes[3] = { { 198, 110, 208, 120 }, { 384, 110, 395, 120 }, { 575, 110, 586, 120 } };
constexpr Size kOcclusionSize { 785, 130 };

// Growth type prognosis, left to right.
constexpr Box kGrowthBoxes[3] = { { 249, 3, 260, 14 }, { 463, 3, 475, 14 }, { 648, 3, 659, 14 } };
constexpr Size kGrowthSize { 785, 190 };

// The diary: mark 3g + n is group g in column n. A group is one row of boxes; its x range depends
// on its place within the column. Groups 13 and 14 are drawn 14 above 13.
struct DiaryGroup {
    int y1, y2;
    int x[3][2];
};
constexpr DiaryGroup kDiaryGroups[16] = {
    { 49, 60, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 79, 90, { { 401, 413 }, { 558, 570 }, { 716, 728 } } },
    { 79, 90, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 79, 90, { { 460, 472 }, { 617, 629 }, { 775, 786 } } },
    { 106, 118, { { 416, 428 }, { 574, 586 }, { 732, 744 } } },
    { 106, 118, { { 444, 457 }, { 603, 614 }, { 760, 772 } } },
    { 138, 150, { { 401, 413 }, { 558, 570 }, { 716, 728 } } },
    { 138, 150, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 138, 150, { { 460, 472 }, { 617, 629 }, { 775, 786 } } },
    { 172, 185, { { 401, 413 }, { 558, 570 }, { 716, 728 } } },
    { 172, 185, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 172, 185, { { 460, 472 }, { 617, 629 }, { 775, 786 } } },
    { 205, 216, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 264, 273, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 233, 244, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
    { 291, 302, { { 430, 442 }, { 588, 599 }, { 746, 758 } } },
};
constexpr int kDiaryMarks = 48;
constexpr Box DiaryBox(int mark)
{
    const DiaryGroup& group = kDiaryGroups[mark / 3];
    return { group.x[mark % 3][0], group.y1, group.x[mark % 3][1], group.y2 };
}
constexpr Size kDiarySize { 850, 330 };

// The stabilometry picture's text fields: x, y, width, height. 0 to 9 on the left half, 10 to 19
// mirrored on the right.
struct Field {
    int x, y, width, height;
};
constexpr Field kFootFields[20] = {
    { 128, 82, 50, 55 }, { 243, 82, 50, 55 }, { 38, 165, 50, 55 }, { 335, 165, 50, 55 }, { 53, 278, 320, 60 },
    { 97, 357, 50, 55 }, { 275, 357, 50, 55 }, { 98, 482, 70, 30 }, { 177, 482, 70, 30 }, { 259, 482, 70, 30 },
    { 551, 82, 50, 55 }, { 666, 82, 50, 55 }, { 461, 165, 50, 55 }, { 758, 165, 50, 55 }, { 476, 278, 320, 60 },
    { 520, 357, 50, 55 }, { 698, 357, 50, 55 }, { 521, 482, 70, 30 }, { 600, 482, 70, 30 }, { 682, 482, 70, 30 },
};
constexpr Size kFootSize { 800, 550 };

} // namespace Zelk::Components::RussianCardPictureBoxes
