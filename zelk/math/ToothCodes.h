#pragma once

namespace Zelk::Math {

// Object type codes of the jaws and their teeth. A tooth's code is its FDI number, plus 256 in the
// lower jaw (quadrants 3 and 4), shifted left by 8; the low byte is left free for copies.
constexpr int kUpperJawType = 0;
constexpr int kLowerJawType = 0x10000;

// A permanent tooth: quadrant 1 to 4, place 1 to 8.
constexpr bool IsFdiTooth(int fdi)
{
    return fdi >= 11 && fdi <= 48 && fdi % 10 >= 1 && fdi % 10 <= 8;
}

constexpr bool IsLowerJawFdiTooth(int fdi) { return IsFdiTooth(fdi) && fdi >= 31; }

// The tooth's code, or -1 (no type) for a number that names no permanent tooth.
constexpr int ToothTypeOfFdi(int fdi)
{
    return IsFdiTooth(fdi) ? (fdi + (IsLowerJawFdiTooth(fdi) ? 256 : 0)) << 8 : -1;
}

} // namespace Zelk::Math
